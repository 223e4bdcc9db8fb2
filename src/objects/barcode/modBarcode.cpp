/*
 * Paints bar patterns and readable text in the unrotated coordinates of a barcode's box and leaves
 * turning and scaling to the painter's transform. Each painting function sets up a BoxPainter,
 * which saves the device's painter, installs the matrix from boxToDevice and restores the painter
 * when it goes out of scope. drawHumanReadableText picks a layout by alignment; left, right and
 * centred text end in drawTextLine, while justified text paints its characters itself. Nothing is
 * kept between calls, and a device without a painter makes the painting functions answer false.
 */
#include "objects/barcode/modBarcode.h"

#include "objects/barcode/clsBarcodeProperties.h"
#include "objects/barcode/modBarcodeAttributes.h"
#include "platform/AngleUtilities.h"
#include "platform/BarcodeEncoder.h"
#include "platform/DrawSurface.h"
#include "platform/NumberUtilities.h"

#include <QFontMetricsF>
#include <QPainter>

namespace modBarcode {

namespace {
using NumberUtilities::roundHalfEven;

qint32 whole(double value) { return qint32(roundHalfEven(value)); }

// Without properties the box counts as unturned.
int quadrantOf(const clsBarcodeProperties* properties)
{
    return properties ? AngleUtilities::getQuarterTurns(properties->getAngle()) : 0;
}

// Placement 1 puts the band at the foot of the box: height 1000 and text height 150 give 850. Any
// other placement gives 0. Callers must end or start their bars at the same line to keep bars and
// text apart.
qint32 textBandTop(const clsBarcodeProperties* properties, int placement, qint32 height)
{
    return placement == 1 ? height - properties->getHRTextProperties()->computeTextHeight() : 0;
}

// Paints in the box's own coordinates while it lives.
class BoxPainter
{
public:
    BoxPainter(DrawSurface* device, qint32 offsetX, qint32 offsetY, qint32 width, qint32 height, int quadrant)
        : m_painter(device ? device->painter() : nullptr)
    {
        // Leaves before save, so the destructor's test of the same pointer keeps save and restore
        // paired.
        if (!m_painter)
            return;
        m_painter->save();
        // Smoothed edges would turn into grey fringes that blur the widths of bars and spaces.
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        // This replaces the painter's current transform instead of adding to it, so the matrix has
        // to hold the whole way from box to pixels.
        m_painter->setTransform(boxToDevice(device, offsetX, offsetY, width, height, quadrant));
    }
    ~BoxPainter()
    {
        if (m_painter)
            m_painter->restore();
    }
    // A copy would call restore a second time for a single save.
    BoxPainter(const BoxPainter&) = delete;
    BoxPainter& operator=(const BoxPainter&) = delete;
    QPainter* painter() const { return m_painter; }

private:
    // Borrowed from the device, and null when there is nothing to paint on; callers test it
    // through painter().
    QPainter* m_painter;
};
}

// Turns the box first and then scales it to pixels. The translation in each case brings the turned
// box's top-left corner back to the offset. In quadrant 1, with width 1000 and height 300, the
// point (0, 0) lands at (l, t + 1000) and (1000, 300) at (l + 300, t), so the code runs upwards in
// an area 300 wide and 1000 high.
QTransform boxToDevice(const DrawSurface* device, qint32 offsetX, qint32 offsetY, qint32 width, qint32 height,
                       int quadrant)
{
    const double l = offsetX, t = offsetY, w = width, h = height;
    QTransform box;
    switch (quadrant) {
    case 1: box = QTransform(0, -1, 1, 0, l, t + w); break;
    case 2: box = QTransform(-1, 0, 0, -1, l + w, t + h); break;
    case 3: box = QTransform(0, 1, -1, 0, l + h, t); break;
    default: box = QTransform(1, 0, 0, 1, l, t);
    }
    // A zero scale would divide by zero below, so the matrix then stays in box units.
    if (!device || device->scaleWidth() == 0 || device->scaleHeight() == 0)
        return box;
    const double sx = device->pixelWidth() / device->scaleWidth();
    const double sy = device->pixelHeight() / device->scaleHeight();
    // Qt applies the left matrix first. With scaleLeft 100 and sx 0.5, a turned x of 300 becomes
    // pixel 300 * 0.5 - 50 = 100.
    return box * QTransform(sx, 0, 0, sy, -device->scaleLeft() * sx, -device->scaleTop() * sy);
}

// Walks the pattern once, with x at the unreduced left edge of the current element. Each kind sets
// its own top, bottom and advance before the rectangle is filled.
bool drawBarPattern(DrawSurface* device, qint32 offsetX, qint32 offsetY, qint32 width, qint32 height,
                    const QString& pattern, qint32 startX, qint32 moduleWidth, qint32 barBottom, qint32 barTop,
                    const clsBarcodeProperties* properties)
{
    if (!properties)
        return false;
    const QString bars = pattern.trimmed();
    // A blank pattern has nothing to draw and counts as success, even without a painter.
    if (bars.isEmpty())
        return true;
    const auto hrText = properties->getHRTextProperties();
    BoxPainter box(device, offsetX, offsetY, width, height, quadrantOf(properties));
    QPainter* p = box.painter();
    if (!p)
        return false;
    const QColor colour = DrawSurface::toQColor(properties->getForeColor());
    // The reduction is held to half a module so that a single bar keeps at least half its width,
    // and values below 1 are dropped. For module 10, a setting of 8 becomes 5 and one of 0.4
    // becomes 0.
    double reduction = std::min(properties->getBarReduction(), moduleWidth / 2.0);
    if (reduction < 1.0)
        reduction = 0;
    const qint32 th = hrText->computeTextHeight();
    const bool textBelow = hrText->getTextPlacement() == 1;
    double x = startX;
    for (qsizetype i = 0; i < bars.size(); ++i) {
        const QChar c = bars[i];
        const int kind = c.isDigit() ? c.digitValue() : 0;
        qint32 run = 1;
        // Neighbouring modules of one kind form a single bar, or the reduction would cut gaps into
        // it. "111" with module 10 and reduction 2 becomes one bar 28 wide, starting 1 right of x.
        // Postal and four-state kinds stay single because each carries its own gap.
        if (kind == 1 || kind == 2 || kind == 5) {
            while (i + 1 < bars.size() && bars[i + 1] == c) {
                ++run;
                ++i;
            }
        }
        // At least 1 wide, so rounding cannot make a bar vanish.
        const qint32 w = std::max<qint32>(1, whole(run * double(moduleWidth) - reduction));
        const qint32 left = whole(x + reduction / 2);
        qint32 top = barTop, bottom = barBottom;
        double advance = run * double(moduleWidth);
        switch (kind) {
        // Guard bars reach half a text height into the text band.
        case 2:
            if (textBelow)
                bottom = barBottom + th / 2;
            else
                top = barTop - th / 2;
            break;
        // Postal bars stand on barBottom, 50 or 125 high, and are followed by a gap of 25.
        // renderPostal computes its text span from these advances, so both must change together.
        case 3: top = barBottom - 50; advance = moduleWidth + 25; break;
        case 4: top = barBottom - 125; advance = moduleWidth + 25; break;
        // Add-on bars give up one text height at the end away from the main text, which is where
        // the add-on digits go.
        case 5:
            if (textBelow)
                top = barTop + th;
            else
                bottom = barBottom - th;
            break;
        // Kinds 6 to 9 share the strip from 120 to 80 above barBottom; 6 and 9 extend it up to
        // 200, 7 and 9 down to barBottom.
        case 6: top = barBottom - 200; bottom = barBottom - 80; advance = moduleWidth + 21; break;
        case 7: top = barBottom - 120; advance = moduleWidth + 21; break;
        case 8: top = barBottom - 120; bottom = barBottom - 80; advance = moduleWidth + 21; break;
        case 9: top = barBottom - 200; advance = moduleWidth + 21; break;
        default: break;
        }
        // Kind 0 and characters that are not digits paint nothing but still move x by one module.
        if (kind >= 1 && kind <= 9)
            p->fillRect(QRectF(left, top, w, bottom - top + 1), colour);
        // The advance ignores the reduction, so narrower bars do not shift the ones after them.
        x += advance;
    }
    return true;
}

bool drawBar(DrawSurface* device, qint32 offsetX, qint32 offsetY, qint32 x1, qint32 y1, qint32 x2, qint32 y2,
             qint32 width, qint32 height, quint32 colour, double angle)
{
    BoxPainter box(device, offsetX, offsetY, width, height, AngleUtilities::getQuarterTurns(angle));
    if (!box.painter())
        return false;
    // The corners may come in either order, and both are included: x from 12 to 10 fills 3 units.
    box.painter()->fillRect(QRectF(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1),
                            DrawSurface::toQColor(colour));
    return true;
}

bool drawTextLine(DrawSurface* device, qint32 offsetX, qint32 offsetY, qint32 x, qint32 y, const QString& text,
                  qint32 width, qint32 height, const clsBarcodeProperties* properties)
{
    if (!properties)
        return false;
    BoxPainter box(device, offsetX, offsetY, width, height, quadrantOf(properties));
    QPainter* p = box.painter();
    if (!p)
        return false;
    const QFont font = properties->getHRTextProperties()->getFontObject();
    p->setFont(font);
    p->setPen(DrawSurface::toQColor(properties->getForeColor()));
    // drawText expects the baseline, so the ascent is added to the top edge.
    p->drawText(QPointF(x, y + QFontMetricsF(font).ascent()), text);
    return true;
}

bool drawTextLeftOrRight(DrawSurface* device, qint32 offsetX, qint32 offsetY, qint32 width, qint32 height,
                         int alignment, int placement, qint32 startX, qint32 spanWidth, const QString& text,
                         const clsBarcodeProperties* properties, qint32 bandShift)
{
    if (!properties)
        return false;
    qint32 x = startX;
    // Right alignment ends the text at the end of the span: start 100, span 400 and text width 150
    // give x 350. Text wider than the span begins left of startX.
    if (alignment == 2) {
        const double textWidth = QFontMetricsF(properties->getHRTextProperties()->getFontObject()).horizontalAdvance(text);
        x = whole(startX + spanWidth - textWidth);
    }
    return drawTextLine(device, offsetX, offsetY, x, textBandTop(properties, placement, height) + bandShift, text, width, height,
                        properties);
}

bool drawTextCentered(DrawSurface* device, qint32 offsetX, qint32 offsetY, qint32 width, qint32 height, int placement,
                      qint32 startX, qint32 spanWidth, const QString& text, const clsBarcodeProperties* properties,
                      qint32 bandShift)
{
    if (!properties)
        return false;
    const qint32 tw = whole(QFontMetricsF(properties->getHRTextProperties()->getFontObject()).horizontalAdvance(text));
    // Start 100, span 400 and text width 150 give x 225; text wider than the span overhangs on
    // both sides.
    return drawTextLine(device, offsetX, offsetY, startX + (spanWidth - tw) / 2,
                        textBandTop(properties, placement, height) + bandShift, text, width, height, properties);
}

bool drawTextJustified(DrawSurface* device, qint32 offsetX, qint32 offsetY, qint32 width, qint32 height, int placement,
                       qint32 startX, qint32 spanWidth, const QString& text, const clsBarcodeProperties* properties,
                      qint32 bandShift)
{
    // Empty text fails here, before its length is used as a divisor.
    if (!properties || text.isEmpty())
        return false;
    const QFont font = properties->getHRTextProperties()->getFontObject();
    const QFontMetricsF metrics(font);
    // Whole units only: a span of 100 over 7 characters gives cells of 14, and the last 2 units
    // stay free on the right.
    const qint32 cell = spanWidth / qint32(text.size());
    const qint32 y = textBandTop(properties, placement, height) + bandShift;
    // One painter set-up for the whole run of characters.
    BoxPainter box(device, offsetX, offsetY, width, height, quadrantOf(properties));
    QPainter* p = box.painter();
    if (!p)
        return false;
    p->setFont(font);
    p->setPen(DrawSurface::toQColor(properties->getForeColor()));
    const double baseline = y + metrics.ascent();
    qint32 start = startX;
    for (const QChar c : text) {
        // Centres the character in its cell: a cell of 70 and a character 50 wide give an indent
        // of 10.
        const qint32 x = start + whole(cell - metrics.horizontalAdvance(c)) / 2;
        p->drawText(QPointF(x, baseline), QString(c));
        start += cell;
    }
    return true;
}

bool drawHumanReadableText(DrawSurface* device, qint32 offsetX, qint32 offsetY, qint32 width, qint32 height,
                           int alignment, int placement, qint32 startX, qint32 spanWidth, const QString& text,
                           const clsBarcodeProperties* properties, qint32 bandShift)
{
    switch (alignment) {
    case 0:
    case 2:
        return drawTextLeftOrRight(device, offsetX, offsetY, width, height, alignment, placement, startX, spanWidth,
                                   text, properties, bandShift);
    case 1:
        return drawTextCentered(device, offsetX, offsetY, width, height, placement, startX, spanWidth, text, properties,
                                bandShift);
    case 3:
        return drawTextJustified(device, offsetX, offsetY, width, height, placement, startX, spanWidth, text,
                                 properties, bandShift);
    default: return false;
    }
}

bool getBarRatioAsFraction(double ratio, int& numerator, int& denominator)
{
    BarcodeEncoder::ratioAsFraction(ratio, numerator, denominator);
    return true;
}

qint32 getFontTextHeight(const QString& fontName, int fontSize)
{
    return clsHRTextProperties::textLineHeight(fontName, fontSize);
}

qint32 getTextLineHeight(const QString& fontName, int fontSize) { return getFontTextHeight(fontName, fontSize); }

BoxEntries getSymbologyEntries()
{
    BoxEntries out;
    // The same code range as the attribute table. Before that table is built the codes are still
    // listed, but with empty names.
    for (int code = 0; code <= 20; ++code)
        out.entries.append({modBarcodeAttributes::getBarcodeIdentifier(code), code});
    out.selectFirstWhenNone = true;
    return out;
}

} // namespace modBarcode
