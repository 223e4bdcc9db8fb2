/*
 * Draws rectangles, lines, ellipses, gradients and short texts given in a surface's own units,
 * converting them to device pixels. Shape calls first store style, width and colours on the
 * DrawSurface, whose selected pen and brush the modGDI calls then use; those settings stay on the
 * surface afterwards. The region makers return pixel regions, which the fill, frame and gradient
 * calls take as they are. Texts pass through a leased rich-text box that is filled, formatted and,
 * where it must be centred, measured before it is drawn.
 */
#include "render/modGraphics.h"

#include <QHash>

#include "base/clsBoundingBox.h"
#include "base/modCLShare.h"
#include "base/modDrawStatus.h"
#include "platform/AngleUtilities.h"
#include "platform/DrawSurface.h"
#include "platform/MeasuringUnits.h"
#include "platform/NumberUtilities.h"
#include "platform/RichTextBox.h"
#include "render/clsClipControl.h"
#include "render/clsRtfBox.h"
#include "render/modColorGraphics.h"
#include "render/modFontRendering.h"
#include "render/modGDI.h"

#include <QPainter>
#include <QPainterPath>

namespace modGraphics {

using MeasuringUnits::heightToPixels;
using MeasuringUnits::widthToPixels;
using MeasuringUnits::xToPixels;
using MeasuringUnits::yToPixels;

namespace {
// Goes with the text "Object variable not set": reported for a missing device or painter, but also
// for an arc point or token box that could not be had.
constexpr int kErrNoObject = 91;
// The winding fill mode of polygon regions.
constexpr int kWindingFill = 2;

// Only reports: the caller must still return its own failure value, false or an empty region.
void reportNoDevice(const char* procedure)
{
    modDrawStatus::reportError(QString::fromLatin1(procedure), kErrNoObject, QStringLiteral("Object variable not set"));
}

// Sets the five draw and fill properties, which the device context's pen and brush follow.
void setDrawProperties(DrawSurface* device, int drawStyle, qint32 drawWidth, quint32 foreColour, int fillStyle,
                       quint32 fillColour)
{
    // The width arrives in surface units and is stored in pixels. Selecting comes last, because
    // the pen and brush are to follow the fields set above it; a field set after it would not
    // reach the next shape.
    device->fillStyle = fillStyle;
    device->drawStyle = drawStyle;
    device->drawWidth = widthToPixels(device, drawWidth);
    device->foreColor = foreColour;
    device->fillColor = fillColour;
    device->selectPenAndBrush();
}

// Two converted corners as a rectangle whose right and bottom are exclusive.
QRect pixelRect(int x1, int y1, int x2, int y2)
{
    // The corners may come in either order: x values 10 and 4 give left 4 and width 6, so pixels 4
    // to 9. Equal values give a width of 0, an empty rectangle.
    const int left = qMin(x1, x2);
    const int top = qMin(y1, y2);
    return QRect(left, top, qAbs(x2 - x1), qAbs(y2 - y1));
}

// The corner sizes are whole ellipse diameters, halved into radii: a width of 10 rounds with a
// radius of 5. The curve is flattened into a polygon of whole-pixel points, since a region holds
// no curves.
QRegion roundRectRegion(const QRect& rect, int cornerWidth, int cornerHeight)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(rect), qAbs(cornerWidth) / 2.0, qAbs(cornerHeight) / 2.0, Qt::AbsoluteSize);
    return QRegion(path.toFillPolygon().toPolygon(), Qt::WindingFill);
}
}

bool wkvRectangle(DrawSurface* device, qint32 x1, qint32 y1, qint32 x2, qint32 y2, int drawStyle, qint32 drawWidth,
                  quint32 foreColour, int fillStyle, quint32 fillColour)
{
    if (!device || !device->painter()) {
        reportNoDevice("wkvRectangle");
        return false;
    }
    setDrawProperties(device, drawStyle, drawWidth, foreColour, fillStyle, fillColour);
    // Each corner is converted by itself, not a corner and a size, so that two rectangles sharing
    // an edge value land on the same pixel there.
    return modGDI::gdiRectangle(device->painter(), xToPixels(device, x1), yToPixels(device, y1),
                                xToPixels(device, x2), yToPixels(device, y2));
}

// Each QRect carries two corners in surface units, read back through left, top, right and bottom.
// It must be built from two points: built from a position and a size, its right and bottom would
// lie one unit short of the intended corner.
bool wkvFillRectangles(DrawSurface* device, const QList<QRect>& corners, quint32 colour)
{
    if (!device || !device->painter()) {
        reportNoDevice("wkvFillRectangles");
        return false;
    }
    // The fills below take their colour directly, so this serves the state left on the device,
    // which changes as it does after the other shape calls.
    setDrawProperties(device, 0, 0, colour, 0, colour);
    // Filled without a stroke: the same pixels as the one-pixel outline and its fill, far faster.
    QPainter* painter = device->painter();
    const QColor fill = DrawSurface::toQColor(colour);
    // Symbols put their corners on a few grid lines: each is converted once.
    QHash<qint32, qint32> xs, ys;
    // Nine boxes in a 3 by 3 grid share four x lines, so they cost four x conversions, not
    // eighteen. The tables live for this call only, because the pixel values hold just for this
    // device and its present scale.
    const auto px = [&](qint32 x) {
        auto it = xs.constFind(x);
        return it != xs.constEnd() ? it.value() : xs.insert(x, xToPixels(device, x)).value();
    };
    const auto py = [&](qint32 y) {
        auto it = ys.constFind(y);
        return it != ys.constEnd() ? it.value() : ys.insert(y, yToPixels(device, y)).value();
    };
    for (const QRect& c : corners) {
        const QRect r = pixelRect(px(c.left()), py(c.top()), px(c.right()), py(c.bottom()));
        // Corners that differ in surface units can still fall on the same pixel; such a box covers
        // nothing and is skipped, and the call still succeeds.
        if (r.width() > 0 && r.height() > 0)
            painter->fillRect(r, fill);
    }
    return true;
}

bool wkvRoundRect(DrawSurface* device, qint32 x1, qint32 y1, qint32 x2, qint32 y2, int drawStyle, qint32 drawWidth,
                  quint32 foreColour, int fillStyle, quint32 fillColour, qint32 cornerWidth, qint32 cornerHeight)
{
    // Without a rounding in both directions this is a plain rectangle. wkvRectangle makes its own
    // device check, so a missing device is then reported under that name.
    if (cornerWidth <= 0 || cornerHeight <= 0)
        return wkvRectangle(device, x1, y1, x2, y2, drawStyle, drawWidth, foreColour, fillStyle, fillColour);
    if (!device || !device->painter()) {
        reportNoDevice("wkvRoundRect");
        return false;
    }
    setDrawProperties(device, drawStyle, drawWidth, foreColour, fillStyle, fillColour);
    // Both corner sizes go through the horizontal conversion, as the shape call takes them.
    return modGDI::gdiRoundRect(device->painter(), xToPixels(device, x1), yToPixels(device, y1),
                                xToPixels(device, x2), yToPixels(device, y2), widthToPixels(device, cornerWidth),
                                widthToPixels(device, cornerHeight));
}

// The result tells whether modGDI drew a geometric line: both the dot and the fallback below
// return false.
bool wkvDrawLine(DrawSurface* device, qint32 x1, qint32 y1, qint32 x2, qint32 y2, int drawStyle, qint32 drawWidth,
                 quint32 colour, int endCapBits)
{
    // Compared before conversion: two different points that fall on one pixel still take the
    // line's way.
    if (x1 == x2 && y1 == y2) {
        // A dot: a box of the line's colour at the point.
        wkvRectangle(device, x1, y1, x2, y2, drawStyle, drawWidth, colour, fsSolid, colour);
        return false;
    }
    if (!device || !device->painter()) {
        reportNoDevice("wkvDrawLine");
        return false;
    }
    if (modGDI::gdiDrawLine(device->painter(), xToPixels(device, x1), yToPixels(device, y1), xToPixels(device, x2),
                            yToPixels(device, y2), drawStyle, widthToPixels(device, drawWidth), colour, endCapBits))
        return true;
    // Reached when gdiDrawLine refuses: a draw style outside 0 to 6, an end cap that is none of
    // the three, or a painter that is not active. The surface's own line is handed the unconverted
    // coordinates, while the width field is set in pixels.
    device->drawStyle = drawStyle;
    device->drawWidth = widthToPixels(device, drawWidth);
    device->foreColor = colour;
    device->line(x1, y1, x2, y2, colour);
    return false;
}

// Needs the device for its scale only, not for a painter. The region is in device pixels, with
// right and bottom exclusive.
QRegion wkvCreateRectRgn(const DrawSurface* device, qint32 x1, qint32 y1, qint32 x2, qint32 y2)
{
    if (!device) {
        reportNoDevice("Graphics.wkvCreateRectRgn");
        return {};
    }
    return QRegion(pixelRect(xToPixels(device, x1), yToPixels(device, y1), xToPixels(device, x2),
                             yToPixels(device, y2)));
}

QRegion wkvCreateEllipticRgn(const DrawSurface* device, qint32 x1, qint32 y1, qint32 x2, qint32 y2)
{
    if (!device) {
        reportNoDevice("Graphics.wkvCreateEllipticRgn");
        return {};
    }
    return QRegion(pixelRect(xToPixels(device, x1), yToPixels(device, y1), xToPixels(device, x2),
                             yToPixels(device, y2)),
                   QRegion::Ellipse);
}

QRegion wkvCreateRoundRectRgn(const DrawSurface* device, qint32 x1, qint32 y1, qint32 x2, qint32 y2,
                              qint32 cornerWidth, qint32 cornerHeight)
{
    // A corner size of zero or less in either direction gives the plain rectangle, as in
    // wkvRoundRect.
    if (cornerWidth <= 0 || cornerHeight <= 0)
        return wkvCreateRectRgn(device, x1, y1, x2, y2);
    if (!device) {
        reportNoDevice("Graphics.wkvCreateRoundRectRgn");
        return {};
    }
    const QRect rect =
        pixelRect(xToPixels(device, x1), yToPixels(device, y1), xToPixels(device, x2), yToPixels(device, y2));
    // Here the corner height goes through the vertical conversion, unlike in wkvRoundRect.
    return roundRectRegion(rect, widthToPixels(device, cornerWidth), heightToPixels(device, cornerHeight));
}

QRegion wkvCreatePolygonRgn(const DrawSurface* device, const QPolygon& points, int fillMode)
{
    // Too few points give an empty region without a report, even when the device is missing too.
    if (points.size() < 2)
        return {};
    if (!device) {
        reportNoDevice("Graphics.wkvCreatePolygonRgn");
        return {};
    }
    QPolygon polygon;
    for (const QPoint& p : points)
        polygon << QPoint(xToPixels(device, p.x()), yToPixels(device, p.y()));
    // Each mode other than winding counts as odd-even. A five-pointed star drawn in one stroke
    // shows the difference: winding fills its middle, odd-even leaves it open.
    return QRegion(polygon, fillMode == kWindingFill ? Qt::WindingFill : Qt::OddEvenFill);
}

bool wkvFillRegion(DrawSurface* device, const QRegion& region, int fillStyle, quint32 colour)
{
    // Nothing to paint counts as success, so this comes before the device check.
    if (fillStyle == fsTransparent)
        return true;
    if (!device || !device->painter()) {
        reportNoDevice("Graphics.wkvFillRegion");
        return false;
    }
    // Hatched fill styles start at 2, hatch styles at 0: style 2 becomes 0, horizontal, and 7
    // becomes 5, diagonal cross. Style 9 becomes 7, which has no brush, so the call returns false.
    // For a solid fill the number is ignored.
    return modGDI::gdiFillRegion(device->painter(), region, fillStyle != fsSolid, fillStyle - 2, colour);
}

bool wkvFrameRegion(DrawSurface* device, const QRegion& region, int fillStyle, quint32 colour, qint32 frameWidth,
                    qint32 frameHeight)
{
    if (fillStyle == fsTransparent)
        return true;
    if (!device || !device->painter()) {
        reportNoDevice("Graphics.wkvFrameRegion");
        return false;
    }
    // The frame lies inside the region's edge. gdiFrameRegion raises each size to at least one
    // pixel, so a thin frame does not vanish when its width converts to 0.
    return modGDI::gdiFrameRegion(device->painter(), region, fillStyle != fsSolid, fillStyle - 2, colour,
                                  widthToPixels(device, frameWidth), heightToPixels(device, frameHeight));
}

bool wkvDrawEllipse(DrawSurface* device, qint32 x1, qint32 y1, qint32 x2, qint32 y2, int drawStyle, qint32 drawWidth,
                    quint32 foreColour, int fillStyle, quint32 fillColour, qint32 startAngle, qint32 endAngle,
                    int arcDirection)
{
    // An ellipse without width or height draws nothing and counts as success, with or without a
    // device.
    if (y1 == y2 || x1 == x2)
        return true;
    if (!device || !device->painter()) {
        reportNoDevice("wkvDrawEllipse");
        return false;
    }
    setDrawProperties(device, drawStyle, drawWidth, foreColour, fillStyle, fillColour);
    clsBoundingBox pixels;
    pixels.setCornerPoints(xToPixels(device, x1), yToPixels(device, y1), xToPixels(device, x2),
                           yToPixels(device, y2));
    QPainter* dc = device->painter();
    // Angles a whole turn apart, such as 0 and 360 or 45 and 405, mean the full ellipse, which is
    // also filled with the brush. An arc is only stroked.
    if (startAngle % 360 == endAngle % 360)
        return modGDI::gdiEllipse(dc, pixels.getXMin(), pixels.getYMin(), pixels.getXMax(), pixels.getYMax());
    return wkvDrawGhostArc(dc, pixels, startAngle, endAngle, arcDirection);
}

// The box is already in device pixels, and the arc is drawn with whatever pen the painter holds;
// nothing is selected here.
bool wkvDrawGhostArc(QPainter* deviceContext, const clsBoundingBox& screenBox, qint32 startAngle, qint32 endAngle,
                     int arcDirection)
{
    const auto start = screenBox.getArcPoint(startAngle, arcDirection);
    const auto end = screenBox.getArcPoint(endAngle, arcDirection);
    if (!deviceContext || !start || !end) {
        reportNoDevice("wkvDrawGhostArc");
        return false;
    }
    // gdiArc runs counter-clockwise from its first point to its second. A clockwise arc covers the
    // same curve when walked backwards, so its end point is passed first.
    const auto& first = arcDirection == adCounterClockwise ? start : end;
    const auto& second = arcDirection == adCounterClockwise ? end : start;
    return modGDI::gdiArc(deviceContext, screenBox.getXMin(), screenBox.getYMin(), screenBox.getXMax(),
                          screenBox.getYMax(), first->getX(), first->getY(), second->getX(), second->getY());
}

bool wkvDrawGhostRectangle(const DrawSurface* canvas, QPainter* deviceContext, clsBoundingBox& box,
                           qint32 cornerWidth, qint32 cornerHeight)
{
    if (!canvas || !deviceContext) {
        reportNoDevice("wkvDrawGhostRectangle");
        return false;
    }
    // Changes the caller's box, and must come before the conversion, which works from the
    // normalized corners. The canvas supplies only the scale; the drawing goes to the other
    // context.
    box.normalizeBox();
    const auto screen = box.getScreenAbsoluteBox(canvas);
    return modGDI::gdiRoundRect(deviceContext, screen->getXMin(), screen->getYMin(), screen->getXMax(),
                                screen->getYMax(), widthToPixels(canvas, cornerWidth),
                                widthToPixels(canvas, cornerHeight));
}

bool wkvDrawGradientRect(DrawSurface* device, qint32 x1, qint32 y1, qint32 x2, qint32 y2, quint32 startColour,
                         quint32 endColour, int gradientType, qint32 cornerWidth, qint32 cornerHeight)
{
    if (!device || !device->painter()) {
        reportNoDevice("wkvDrawGradientRect");
        return false;
    }
    // The gradient fills exactly what the rectangle itself would fill: its rounded outline is the
    // clip. Its width and height must be whole numbers, as a rectangle's box holds them.
    NumberUtilities::StepFailure failure{};
    // The sums are thrown away: they run only to see whether they fail. The extent is x2 - x1 + 1,
    // so 10 to 19 gives 10. On a failure its number and text are reported and nothing is drawn.
    if (!NumberUtilities::runStep(
            [&] {
                (void)NumberUtilities::add(NumberUtilities::sub(x2, x1), 1);
                (void)NumberUtilities::add(NumberUtilities::sub(y2, y1), 1);
            },
            &failure)) {
        modDrawStatus::reportError(QStringLiteral("wkvDrawGradientRect"), failure.number,
                                   QString::fromLatin1(failure.description));
        return false;
    }
    return wkvDrawGradientInRegion(device, x1, y1, x2, y2, startColour, endColour, gradientType,
                                   wkvCreateRoundRectRgn(device, x1, y1, x2, y2, cornerWidth, cornerHeight));
}

// The corners are in surface units but the clip region is in device pixels, as the region makers
// above return it. The corners set the run of the colours, the region what shows of it.
bool wkvDrawGradientInRegion(DrawSurface* device, qint32 x1, qint32 y1, qint32 x2, qint32 y2, quint32 startColour,
                             quint32 endColour, int gradientType, const QRegion& clipRegion)
{
    if (!device || !device->painter()) {
        reportNoDevice("wkvDrawGradientInRegion");
        return false;
    }
    clsClipControl clip;
    clip.setClipRegion(device, clsClipControl::ctDeviceContext, clipRegion, clsClipControl::cmAnd);
    modColorGraphics::drawGradient(device, x1, y1, x2, y2, startColour, endColour, gradientType);
    // Without this, later drawing on the device would stay cut to the region; a return added
    // before it must restore the clip as well.
    clip.restoreClipRegion();
    return true;
}

namespace {
const QString kTokenFontName = QStringLiteral("Arial");
constexpr double kTokenFontSize = 8;
constexpr quint32 kTokenHighlight = 0x80FF80; // red 128, green 255, blue 128

// A rich-text box holding the token text in the default font, or none (the pool reported why).
bool prepareToken(RichTextBox* box, const QString& text, quint32 colour, bool bold)
{
    if (!box)
        return false;
    // The order matters: the font, colour, size and weight apply to the selected characters, so
    // the text is set first and then selected whole. A leased box may still hold a former text,
    // which is replaced here.
    box->setText(text);
    box->setSelStart(0);
    box->setSelLength(box->getTextLength());
    box->setSelFontName(kTokenFontName);
    box->setSelColor(colour);
    box->setSelFontSize(kTokenFontSize);
    box->setSelBold(bold);
    return true;
}

}

void wkvDrawTokenStr(DrawSurface* device, qint32 x, qint32 y, double angle, const QString& text, quint32 colour)
{
    // Keeps the box leased until the function ends. The drawing below asks the lease again and
    // relies on getting the same box that was prepared here.
    clsRtfBox lease;
    if (!prepareToken(lease.getRtfBox().get(), text, colour, false)) {
        modDrawStatus::reportError(QStringLiteral("wkvDrawTokenStr"), kErrNoObject, QStringLiteral("Object variable not set"));
        return;
    }
    // An angle that does not fit a 32-bit whole number is taken as 0, so the text is drawn
    // unturned.
    modFontRendering::drawTextAt(device, true, x, y, lease.getRtfBox().get(),
                                 NumberUtilities::toInt32(angle).value_or(0), 0.0, 1.0);
}

void wkvDrawTokenBox(DrawSurface* device, const clsBoundingBox& box, double angle, const QString& text, quint32 colour,
                     bool highlight)
{
    if (!device) {
        reportNoDevice("wkvDrawTokenBox");
        return;
    }
    // Only the branch without highlight changes this flag, and the last lines put it back. A
    // return added in between would leave it changed for later texts.
    const bool fontTransparent = device->fontTransparent;
    if (highlight)
        wkvRectangle(device, box.getXMin(), box.getYMin(), box.getXMax(), box.getYMax(), 0, 1, 0, fsSolid, kTokenHighlight);
    else
        device->fontTransparent = false;
    clsRtfBox lease;
    // The bare pointer is used up to the last drawing call, so the lease must stay in scope until
    // then.
    RichTextBox* rtf = lease.getRtfBox().get();
    if (prepareToken(rtf, text, colour, true)) {
        qint32 w = 0, h = 0;
        // Measures the text unturned; the switch below accounts for the turn.
        modFontRendering::computeTextExtent(device, true, rtf, 0.0, 1.0, w, h);
        const int q = AngleUtilities::getQuarterTurns(angle);
        const auto round = [](double v) { return NumberUtilities::toInt32(v).value_or(0); };
        const double width = box.getWidth();
        const double height = box.getHeight();
        qint32 x = 0, y = 0;
        // Finds the start corner that centres the text. On turns 1 and 3 it runs along the box's
        // height, so w and h change places. With a box from 0, 0, width 100 and height 80, and a
        // text of 60 by 10, the start is 20, 35 unturned, then 45, 70 for turn 1, 80, 45 for turn
        // 2 and 55, 10 for turn 3.
        switch (q) {
        case 1: x = round(box.getXMin() + (width - h) / 2.0); y = round(box.getYMax() - (height - w) / 2.0); break;
        case 2: x = round(box.getXMax() - (width - w) / 2.0); y = round(box.getYMax() - (height - h) / 2.0); break;
        case 3: x = round(box.getXMax() - (width - h) / 2.0); y = round(box.getYMin() + (height - w) / 2.0); break;
        default: x = round(box.getXMin() + (width - w) / 2.0); y = round(box.getYMin() + (height - h) / 2.0); break;
        }
        // Drawn at the quarter turn, not at the given angle, because the start point was worked
        // out for that turn.
        modFontRendering::drawTextAt(device, true, x, y, rtf, q * 90, 0.0, 1.0);
    } else {
        modDrawStatus::reportError(QStringLiteral("wkvDrawTokenBox"), kErrNoObject, QStringLiteral("Object variable not set"));
    }
    if (!highlight)
        device->fontTransparent = fontTransparent;
}

} // namespace modGraphics
