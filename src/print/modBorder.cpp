/*
 * Draws a label's outline on a picture and its crop marks on picture or printer. drawCropMarks is
 * the way in: it frames the shape first, then draws a dotted box, corner crosses or marks at the
 * page edges. The device's drawStyle is put back afterwards, while foreColor and drawWidth keep
 * the values set for the marks.
 */
#include "print/modBorder.h"

#include "base/modCLShare.h"
#include "document/clsPageSettings.h"
#include "platform/DrawSurface.h"

#include <cmath>

namespace modBorder {
namespace {
constexpr double kMark = 100;
constexpr quint32 kBlack = 0;
constexpr quint32 kLightInterface = 0xC0C0C0;

// Under the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
double whole(double v) { return std::nearbyint(v); }

void line(DrawSurface* device, double x1, double y1, double x2, double y2)
{
    device->line(whole(x1), whole(y1), whole(x2), whole(y2), kBlack);
}

// The label's shape framed on a picture; the printer gets none.
bool drawLabelOutline(DrawSurface* device, const clsPageSettings* pageSettings, double x, double y)
{
    // True, not false, because false would make drawCropMarks stop before the marks.
    if (device->kind() == DrawSurface::Kind::Printer)
        return true;
    const QPainterPath shape = pageSettings->getClipWin32Region();
    if (shape.isEmpty())
        return false;
    QPainter* painter = device->painter();
    if (!painter)
        return false;
    // The shape is in thousandths from the label's corner; the device maps them to its pixels.
    QTransform toPixels;
    // The later call acts on points first, so the shape is scaled and then moved to the label's
    // corner. If 1000 units are 96 pixels, the factor is 0.096 and a point at 500 lands 48 pixels
    // from the corner.
    toPixels.translate(device->toPixelX(whole(x)), device->toPixelY(whole(y)));
    toPixels.scale(device->toPixelWidth(1000) / 1000.0, device->toPixelHeight(1000) / 1000.0);
    painter->save();
    // Width 0 gives a cosmetic pen, one pixel wide at any scale.
    painter->setPen(QPen(DrawSurface::toQColor(kLightInterface), 0));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(toPixels.map(shape));
    painter->restore();
    return true;
}

void displayBorders(DrawSurface* device, int kind, double x, double y, double width, double height)
{
    device->foreColor = kBlack;
    device->drawWidth = 1;
    if (kind == cmDotted) {
        const int style = device->drawStyle;
        const int fill = device->fillStyle;
        device->drawStyle = 2;
        device->fillStyle = 1;
        device->lineBox(whole(x), whole(y), whole(x + width), whole(y + height), kBlack, false);
        device->drawStyle = style;
        device->fillStyle = fill;
        return;
    }
    // One cross per corner, reaching kMark to each side, so each stroke is 200 units long.
    for (const auto& [cx, cy] : {std::pair{x, y}, {x + width, y}, {x, y + height}, {x + width, y + height}}) {
        line(device, cx, cy - kMark, cx, cy + kMark);
        line(device, cx - kMark, cy, cx + kMark, cy);
    }
}

void displayEdgeMarkedBorder(DrawSurface* device, double left, double right, double top, double bottom, double x,
                             double y, double width, double height, int row, int column)
{
    device->foreColor = kBlack;
    device->drawWidth = 1;
    const double w = device->scaleWidth();
    const double h = device->scaleHeight();
    // Top marks are drawn for the first row only, and left marks for the first column only.
    if (row == 1) {
        line(device, x, 0, x, top + kMark);
        line(device, x + width, 0, x + width, top + kMark);
    }
    if (column == 1) {
        line(device, 0, y, left + kMark, y);
        line(device, 0, y + height, left + kMark, y + height);
    }
    // With a height of 16000 and a bottom offset of 500, these run from 15400 to 16000.
    line(device, x, h - kMark - bottom, x, h);
    line(device, x + width, h - kMark - bottom, x + width, h);
    line(device, w - kMark - right, y, w, y);
    line(device, w - kMark - right, y + height, w, y + height);
}
} // namespace

bool drawCropMarks(DrawSurface* device, const clsPageSettings* pageSettings, int cropMarks, double leftOffset,
                   double rightOffset, double topOffset, double bottomOffset, double x, double y, double width,
                   double height, int row, int column)
{
    if (!device || !pageSettings) {
        modCLShare::reportError(QStringLiteral("drawCropMarks"), 91, QStringLiteral("Object variable not set"));
        return false;
    }
    if (!drawLabelOutline(device, pageSettings, x, y))
        return false;
    const int style = device->drawStyle;
    // Marks need style 0 whatever the caller had set; displayBorders changes it for the dotted box
    // alone.
    device->drawStyle = 0;
    if (cropMarks == cmDotted || cropMarks == cmCross)
        displayBorders(device, cropMarks, x, y, width, height);
    else if (cropMarks == cmEdge)
        displayEdgeMarkedBorder(device, leftOffset, rightOffset, topOffset, bottomOffset, x, y, width, height, row,
                                column);
    device->drawStyle = style;
    return true;
}
} // namespace modBorder
