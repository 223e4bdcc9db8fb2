#include "print/modThermal.h"

#include "app/modCLShare.h"
#include "print/clsDrawContext.h"

namespace modThermal {

bool writeRectangle(clsDrawContext* context, const clsRectangle& rectangle, qint32 xMin, qint32 yMin, qint32 xMax,
                    qint32 yMax, double lineWidth, int fillPattern, quint32 fillColour)
{
    Q_UNUSED(rectangle);
    Q_UNUSED(xMin);
    Q_UNUSED(yMin);
    Q_UNUSED(xMax);
    Q_UNUSED(yMax);
    Q_UNUSED(lineWidth);
    Q_UNUSED(fillPattern);
    Q_UNUSED(fillColour);
    if (!context)
        return false;
    // The EPL2 and ZPL2 writers are not built yet: nothing goes to the printer, and the log says so.
    modCLShare::writeLogLine(QStringLiteral("modThermal.writeRectangle: the thermal printer languages are not built; "
                                            "the rectangle was not sent."),
                             1);
    return false;
}

} // namespace modThermal
