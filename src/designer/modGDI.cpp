/*
 * Draws lines, outlines, arcs and regions on a QPainter from integer coordinates in the manner of
 * the GDI calls. The outline shapes and the arc use the pen and brush already set on the painter,
 * while lines and region fills bring their own and restore the painter afterwards. A null painter
 * gives false and draws nothing.
 */
#include "designer/modGDI.h"

#include "platform/DrawSurface.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace modGDI {

namespace {
// The outline rectangle of two corners whose right and bottom are exclusive: a one-pixel pen
// stroked round it covers exactly the pixels from the first corner up to the second.
QRectF outline(int x1, int y1, int x2, int y2)
{
    // The corners may come in either order: 10 and 20, or 20 and 10, give left 10 and width 9,
    // which the pen covers as pixels 10 to 19.
    const int left = qMin(x1, x2);
    const int top = qMin(y1, y2);
    return QRectF(left, top, qAbs(x2 - x1) - 1, qAbs(y2 - y1) - 1);
}

QBrush brushOf(bool hatched, int hatchStyle, quint32 colour)
{
    return hatched ? QBrush(DrawSurface::toQColor(colour), DrawSurface::hatchStyleOf(hatchStyle))
                   : QBrush(DrawSurface::toQColor(colour));
}

double angleOf(double cx, double cy, double x, double y)
{
    // Device y grows downwards but Qt counts angles counterclockwise, so y is negated: a point
    // straight above the centre gives 90.
    return std::atan2(-(y - cy), x - cx) * 180.0 / M_PI;
}
}

bool gdiDrawLine(QPainter* dc, int x1, int y1, int x2, int y2, int drawStyle, int width, quint32 colour,
                 int extraPenBits)
{
    if (!dc)
        return false;
    // At least 1 wide, since Qt treats a width of 0 as a cosmetic pen.
    QPen pen(QBrush(DrawSurface::toQColor(colour)), qMax(1, width), DrawSurface::penStyleOf(drawStyle));
    pen.setJoinStyle(Qt::MiterJoin);
    // Flat wins when both bits are set; with neither the ends are round.
    pen.setCapStyle((extraPenBits & ecFlat) ? Qt::FlatCap : (extraPenBits & ecSquare) ? Qt::SquareCap : Qt::RoundCap);
    dc->save();
    dc->setRenderHint(QPainter::Antialiasing, false);
    dc->setPen(pen);
    dc->drawLine(QPoint(x1, y1), QPoint(x2, y2));
    dc->restore();
    return true;
}

bool gdiRectangle(QPainter* dc, int x1, int y1, int x2, int y2)
{
    if (!dc)
        return false;
    dc->drawRect(outline(x1, y1, x2, y2));
    return true;
}

bool gdiEllipse(QPainter* dc, int x1, int y1, int x2, int y2)
{
    if (!dc)
        return false;
    dc->drawEllipse(outline(x1, y1, x2, y2));
    return true;
}

bool gdiRoundRect(QPainter* dc, int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    if (!dc)
        return false;
    // The corner sizes are full ellipse diameters and Qt wants radii: 20 becomes 10.
    dc->drawRoundedRect(outline(x1, y1, x2, y2), qAbs(cornerWidth) / 2.0, qAbs(cornerHeight) / 2.0, Qt::AbsoluteSize);
    return true;
}

bool gdiArc(QPainter* dc, int x1, int y1, int x2, int y2, int xRadial1, int yRadial1, int xRadial2, int yRadial2)
{
    if (!dc)
        return false;
    const double cx = (x1 + x2) / 2.0;
    const double cy = (y1 + y2) / 2.0;
    const double start = angleOf(cx, cy, xRadial1, yRadial1);
    double span = angleOf(cx, cy, xRadial2, yRadial2) - start;
    // The arc runs counterclockwise from the first radial to the second: from 90 to 0 the
    // difference of -90 becomes 270. Equal radials give 360, the full ellipse.
    while (span <= 0)
        span += 360.0;
    // Qt takes sixteenths of a degree, so 270 is passed as 4320.
    dc->drawArc(outline(x1, y1, x2, y2), qRound(start * 16), qRound(span * 16));
    return true;
}

bool gdiFillRegion(QPainter* dc, const QRegion& region, bool hatched, int hatchStyle, quint32 colour)
{
    if (!dc)
        return false;
    QPainterPath path;
    path.addRegion(region);
    dc->save();
    dc->setRenderHint(QPainter::Antialiasing, false);
    dc->fillPath(path, brushOf(hatched, hatchStyle, colour));
    dc->restore();
    return true;
}

bool gdiFrameRegion(QPainter* dc, const QRegion& region, bool hatched, int hatchStyle, quint32 colour, int frameWidth,
                    int frameHeight)
{
    if (!dc)
        return false;
    // The border is what the region loses when it shrinks by the frame's width and height.
    const int w = qMax(1, frameWidth);
    const int h = qMax(1, frameHeight);
    // A pixel is inner when its neighbours at that distance on all four sides belong to the
    // region. For a rectangle 100 wide and w of 3, the two sideways shifts take 3 columns off each
    // side and leave 94.
    const QRegion inner = region.intersected(region.translated(w, 0))
                              .intersected(region.translated(-w, 0))
                              .intersected(region.translated(0, h))
                              .intersected(region.translated(0, -h));
    return gdiFillRegion(dc, region.subtracted(inner), hatched, hatchStyle, colour);
}

} // namespace modGDI
