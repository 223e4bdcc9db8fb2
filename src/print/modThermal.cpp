#include "print/modThermal.h"

#include "base/modCLShare.h"
#include "print/clsDrawContext.h"
#include "render/modDrawStatus.h"

namespace modThermal {

namespace {
// The EPL2 and ZPL2 writers are not built yet: nothing goes to the printer, the log says so, and
// the drawing notes that its object did not print.
bool notSent(clsDrawContext* context, const char* what)
{
    if (!context)
        return false;
    const QString text = QStringLiteral("modThermal: the thermal printer languages are not built; the %1 was not sent.")
                             .arg(QString::fromLatin1(what));
    modCLShare::writeLogLine(text, 1);
    modDrawStatus::noteFailure(QStringLiteral("modThermal"), 0, text);
    return false;
}
}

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
    return notSent(context, "rectangle");
}


bool drawThermalLine(clsDrawContext* context, qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 lineWidth)
{
    Q_UNUSED(x1);
    Q_UNUSED(y1);
    Q_UNUSED(x2);
    Q_UNUSED(y2);
    Q_UNUSED(lineWidth);
    return notSent(context, "line");
}

bool printPicture(clsDrawContext* context, const PicturePtr& picture, qint32 x, qint32 y, qint32 width, qint32 height,
                  bool keepAspect)
{
    Q_UNUSED(picture);
    Q_UNUSED(x);
    Q_UNUSED(y);
    Q_UNUSED(width);
    Q_UNUSED(height);
    Q_UNUSED(keepAspect);
    return notSent(context, "picture");
}

bool printTextObject(clsDrawContext* context, infTextLayout* layout, const QString& textRTF, qint32 left, qint32 top,
                     qint32 width, qint32 height)
{
    Q_UNUSED(layout);
    Q_UNUSED(textRTF);
    Q_UNUSED(left);
    Q_UNUSED(top);
    Q_UNUSED(width);
    Q_UNUSED(height);
    return notSent(context, "text");
}

} // namespace modThermal
