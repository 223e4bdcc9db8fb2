/*
 * Maps lower-cased class names to creator functions and builds objects by name from that map; an
 * unknown name, or a creator that throws, gives null.
 */
#include "document/modClasses.h"

#include "app/modCLShare.h"
#include "platform/AppLogger.h"

#include <QHash>

namespace modClasses {
namespace {
// Built on first use, so a static Registrar in another source file can register during start-up,
// whatever order the files are initialised in.
QHash<QString, Creator>& registry()
{
    static QHash<QString, Creator> creators;
    return creators;
}
}

void registerClass(const QString& className, Creator creator)
{
    registry().insert(className.toLower(), std::move(creator));
}

PersistentPtr createObjectFromClassName(const QString& className)
{
    const auto it = registry().constFind(className.trimmed().toLower());
    if (it == registry().constEnd())
        return nullptr;
    // A creator is registered from outside and may throw (a constructor that cannot allocate).
    try {
        return it.value()();
    } catch (...) {
        modCLShare::writeLogLine(QStringLiteral("modClasses.createObjectFromClassName(") + className
                                     + QStringLiteral("): ") + AppLogger::currentExceptionText(), llError);
        return nullptr;
    }
}

bool isClassRegistered(const QString& className) { return registry().contains(className.trimmed().toLower()); }

} // namespace modClasses
