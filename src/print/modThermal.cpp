#include "print/modThermal.h"

#include "base/modCLShare.h"
#include "base/modDrawStatus.h"
#include "objects/infThermalWriter.h"
#include "objects/modThermalWriters.h"

namespace modThermal {

namespace {
// The EPL2 and ZPL2 writers are not built yet.
class PendingWriter : public infThermalWriter
{
public:
    bool writeRectangle(clsDrawContext&, const clsRectangle&, qint32, qint32, qint32, qint32, double, int,
                        quint32) override
    {
        return notSent("rectangle");
    }
    bool writeLine(clsDrawContext&, qint32, qint32, qint32, qint32, qint32) override { return notSent("line"); }
    bool writePicture(clsDrawContext&, const PicturePtr&, qint32, qint32, qint32, qint32, bool) override
    {
        return notSent("picture");
    }
    bool writeText(clsDrawContext&, infTextLayout*, const QString&, qint32, qint32, qint32, qint32) override
    {
        return notSent("text");
    }

private:
    static bool notSent(const char* what)
    {
        const QString text = QStringLiteral("modThermal: the thermal printer languages are not built; the %1 was not sent.")
                                 .arg(QString::fromLatin1(what));
        modCLShare::writeLogLine(text, 1);
        modDrawStatus::noteFailure(QStringLiteral("modThermal"), 0, text);
        return false;
    }
};

const bool installed = [] {
    installWriters();
    return true;
}();
}

void installWriters() { modThermalWriters::installDefaultWriter(std::make_shared<PendingWriter>()); }

} // namespace modThermal
