/*
 * Keeps one process-wide table of thermal writers by printer type with a fallback beside it, and
 * picks the writer for a drawing context. Installation has to come before the lookup, which
 * otherwise notes a failure and returns null.
 */
#include "objects/modThermalWriters.h"

#include "base/modDrawStatus.h"
#include "objects/infThermalWriter.h"
#include "render/clsDrawContext.h"

#include <QHash>

namespace modThermalWriters {

namespace {
struct Writers {
    QHash<int, std::shared_ptr<infThermalWriter>> byPrinterType;
    std::shared_ptr<infThermalWriter> fallback;
};

Writers& writers()
{
    // Built on first use, so installing from another file's static initialisation works in
    // whatever order the files load.
    static Writers installed;
    return installed;
}
}

void installWriter(int printerType, std::shared_ptr<infThermalWriter> writer)
{
    writers().byPrinterType.insert(printerType, std::move(writer));
}

void installDefaultWriter(std::shared_ptr<infThermalWriter> writer) { writers().fallback = std::move(writer); }

infThermalWriter* getWriter(const clsDrawContext& context)
{
    const Writers& installed = writers();
    // An unknown type yields a null pointer and falls through to the fallback. The table keeps
    // ownership of the writer returned.
    if (const auto writer = installed.byPrinterType.value(context.getPrinterType()))
        return writer.get();
    if (installed.fallback)
        return installed.fallback.get();
    modDrawStatus::noteFailure(QStringLiteral("modThermalWriters.getWriter"), 0,
                               QStringLiteral("No thermal writer is installed for printer type %1.")
                                   .arg(context.getPrinterType()));
    return nullptr;
}

} // namespace modThermalWriters
