/*
 * Measures and draws the text of a rich-text box on a surface: straight, rotated, wrapped into a
 * box or along an ellipse. Positions and sizes are lengths that become pixels when a string is
 * measured or drawn. The drawing functions take font and colour from the box's current selection,
 * so selecting the right characters must come before drawing. In wysiwyg mode widths are measured
 * at the screen's resolution and the characters are then spaced to match, which keeps line breaks
 * alike across devices.
 */
#include "render/modSTF.h"

#include "base/clsBoundingBox.h"
#include "base/modDrawStatus.h"
#include "platform/DrawSurface.h"
#include "platform/MeasuringUnits.h"
#include "platform/NumberUtilities.h"
#include "platform/RichTextBox.h"
#include "render/modGDI.h"
#include "render/modGraphics.h"
#include "render/modRTB.h"
#include "text/modMessages.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace modSTF {

namespace {
constexpr double kPi = 3.14159265358979;
constexpr quint32 kOverflowRed = 255;

double round(double v) { return NumberUtilities::roundHalfEven(v); }
// A value that cannot be converted to 32 bits becomes 0.
qint32 whole(double v) { return NumberUtilities::toInt32(v).value_or(0); }

// A copy of the font at another pixel height.
LogFont withHeight(const LogFont& font, double height)
{
    LogFont f = font;
    f.lfHeight = whole(height);
    return f;
}

// Fonts of the reference resolution measure without a device: pixel heights do not depend on one.
QSizeF referenceExtent(const LogFont& font, double widthScale, const QString& text)
{
    const QFontMetricsF m(modGDI::fontOf(font));
    // Ascent and descent are rounded separately, so 11.4 and 3.4 give 14, not 15. An empty text
    // still has this height.
    const double height = std::round(m.ascent()) + std::round(m.descent());
    if (text.isEmpty())
        return {0, height};
    return {m.horizontalAdvance(text) * (widthScale > 0 ? widthScale : 1.0), height};
}

double referenceDpi() { return DrawSurface::screenDotsPerInchY(); }
}

// Here u runs along the text and v down from it. As y grows downwards, a positive angle turns
// counter-clockwise: at 90 degrees, u = 100 moves the point up by 100.
QPoint rotatedPoint(qint32 x, qint32 y, double u, double v, double angle)
{
    const double a = angle * kPi / 180.0;
    return QPoint(x + whole(u * std::cos(a) + v * std::sin(a)), y + whole(v * std::cos(a) - u * std::sin(a)));
}

void drawOverflowMark(DrawSurface* device, qint32 x, qint32 y, double angle)
{
    modDrawStatus::noteFailure(QStringLiteral("Text"), 0, QStringLiteral("The text does not fit its box."));
    modGraphics::wkvDrawTokenStr(device, x, y, angle, modMessages::getMsgTextDoesNotFit(), kOverflowRed);
}

QStringList splitAtTabs(const QString& text)
{
    // An empty text gives no pieces, where split would give one empty piece.
    if (text.isEmpty())
        return {};
    return text.split(u'\t');
}

TextMetrics getTextMetrics(DrawSurface* device, const LogFont& font)
{
    TextMetrics tm;
    if (!device || !device->painter())
        return tm;
    const double scale = MeasuringUnits::getFontScale(device);
    // The font is enlarged by the surface's zoom for measuring, and the conversions below bring
    // the pixels back to lengths.
    const TextMetrics px = modGDI::getFontTextMetrics(device->painter(), withHeight(font, font.lfHeight * scale));
    const auto v = [&](qint32 pixels) { return whole(MeasuringUnits::pixelsToVerticalLength(device, pixels)); };
    const auto h = [&](qint32 pixels) { return whole(MeasuringUnits::pixelsToHorizontalLength(device, pixels)); };
    // Copying the whole structure first carries over the fields that are not lengths; those that
    // are get replaced below.
    tm = px;
    tm.tmHeight = v(px.tmHeight);
    tm.tmAscent = v(px.tmAscent);
    tm.tmDescent = v(px.tmDescent);
    tm.tmInternalLeading = v(px.tmInternalLeading);
    tm.tmExternalLeading = v(px.tmExternalLeading);
    tm.tmAveCharWidth = h(px.tmAveCharWidth);
    tm.tmMaxCharWidth = h(px.tmMaxCharWidth);
    tm.tmOverhang = h(px.tmOverhang);
    return tm;
}

QSizeF measureStringOnDevice(DrawSurface* device, const LogFont& font, double spacing, double widthScale,
                             const QString& text)
{
    if (!device || !device->painter())
        return {};
    // The surface's zoom enlarges its fonts; its scale turns the pixels back into lengths.
    const double scale = MeasuringUnits::getFontScale(device);
    const QSizeF px =
        modGDI::getScaledTextExtent(device->painter(), withHeight(font, font.lfHeight * scale), widthScale, text);
    // Spacing is already a length and is added once per character, the last included: 5 characters
    // at 10 add 50.
    return {round(spacing * text.size() + MeasuringUnits::pixelsToHorizontalLength(device, px.width())),
            round(MeasuringUnits::pixelsToVerticalLength(device, px.height()))};
}

QSizeF measureString(DrawSurface* device, bool wysiwyg, const LogFont& font, double spacing, double widthScale,
                     const QString& text)
{
    if (!device)
        return {};
    if (!wysiwyg)
        return measureStringOnDevice(device, font, spacing, widthScale, text);
    // At the reference resolution (the screen's, in thousandths of an inch), whatever the device.
    const double dpi = referenceDpi();
    // A device that reports no resolution is treated as having the screen's.
    const double deviceDpi = device->dotsPerInchY() > 0 ? device->dotsPerInchY() : dpi;
    // The font height is in the device's pixels and is converted to the screen's: -100 at 600 dots
    // per inch becomes -16 at 96. The surface's zoom plays no part on this path.
    const QSizeF px = referenceExtent(withHeight(font, round(dpi / deviceDpi * font.lfHeight)), widthScale, text);
    // Pixels become thousandths of an inch, so 48 pixels at 96 dots per inch are 500.
    return {round(spacing * text.size() + px.width() * 1000.0 / dpi), round(px.height() * 1000.0 / dpi)};
}

// The start position shifts the tab stops but is not part of the returned width.
double getLineWidth(DrawSurface* device, bool wysiwyg, const LogFont& font, double startX, double spacing,
                    double widthScale, const QString& text)
{
    if (!device)
        return 0;
    // A piece that is nothing but a line end takes no width, not even spacing.
    const auto measured = [&](const QString& piece) {
        return piece.isEmpty() || piece == u"\r\n" || piece == u"\n" || piece == u"\r"
            ? 0.0
            : measureString(device, wysiwyg, font, spacing, widthScale, piece).width();
    };
    double sum = 0;
    // Wrapping measures a line's text at every length: most hold no tab to split at.
    if (!text.contains(u'\t')) {
        sum += measured(text);
        return sum;
    }
    const QStringList pieces = splitAtTabs(text);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        sum += measured(pieces.at(i));
        // A tab advances to the next stop. With stops every 500 and the text at 620, it adds 380;
        // text exactly on a stop moves a full stop further. A tab at the end counts too, because
        // splitting leaves an empty last piece.
        if (i + 1 < pieces.size())
            sum += kTabStop - std::fmod(startX + sum, kTabStop);
    }
    return sum;
}

double getTextHeight(DrawSurface* device, bool wysiwyg, const LogFont& font, const QString& text)
{
    return measureString(device, wysiwyg, font, 0, 1.0, text).height();
}

// These are the box's alignment numbers, 1 right and 2 centre, the reverse of HAlignment in
// modRTF. A width of 1000 and a line of 600 give 400 and 200; a line wider than the box gives a
// negative offset.
qint32 getAlignmentOffset(qint32 width, qint32 lineWidth, int alignment)
{
    switch (alignment) {
    case 1: return width - lineWidth;
    case 2: return (width - lineWidth) / 2;
    default: return 0;
    }
}

QList<double> getCharacterWidths(DrawSurface* device, bool wysiwyg, const LogFont& font, const QString& text,
                                 double spacing, double widthScale)
{
    QList<double> widths;
    if (!device || text.isEmpty())
        return widths;
    const double reference = measureString(device, wysiwyg, font, spacing, widthScale, text).width();
    const double natural = measureStringOnDevice(device, font, spacing, widthScale, text).width();
    // The difference between the reference width and the device's own is spread evenly: 1050
    // against 1000 over 10 characters adds 5 to each.
    const double per = (reference - natural) / text.size();
    double previous = 0;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        // Each position comes from the width of the whole prefix, and a character's width is the
        // step from the previous position. Rounding errors therefore do not add up, and the widths
        // sum to the reference width in device units.
        const double prefix = measureStringOnDevice(device, font, spacing, widthScale, text.left(i)).width();
        const double position = MeasuringUnits::horizontalLengthToDeviceUnits(device, i * per + prefix);
        widths.append(position - previous);
        previous = position;
    }
    return widths;
}

bool drawStringAt(DrawSurface* device, bool wysiwyg, const LogFont& font, qint32 x, qint32 y, int horizontalAlign,
                  int verticalAlign, RichTextBox* box, const QString& text, double angle, double spacing,
                  double widthScale)
{
    // Blank text counts as drawn, even without a device, so the callers' loops go on.
    if (text.trimmed().isEmpty())
        return true;
    QPainter* dc = device ? device->painter() : nullptr;
    if (!dc)
        return false;
    // The height stays negative and at least one pixel, so a strong reduction cannot bring it to
    // 0.
    const LogFont scaled = withHeight(font, std::min(-1.0, round(font.lfHeight * MeasuringUnits::getFontScale(device))));
    const qint32 px = MeasuringUnits::xToPixels(device, x);
    const qint32 py = MeasuringUnits::yToPixels(device, y);
    const int background = device->fontTransparent ? modGDI::bmTransparent : modGDI::bmOpaque;
    // The colour is that of the current selection, and 0 when the selection mixes colours.
    const quint32 colour = modRTB::getSelectionColor(box);
    // The widths are computed from the unscaled font, because the measuring functions apply the
    // zoom themselves; passing the scaled one would apply it twice.
    if (wysiwyg)
        return modGDI::drawTextWithCharacterWidths(dc, scaled, px, py, horizontalAlign, verticalAlign, text, angle,
                                                   widthScale, background, colour,
                                                   getCharacterWidths(device, true, font, text, spacing, widthScale));
    return modGDI::drawJustifiedText(dc, scaled, px, py, horizontalAlign, verticalAlign, text, angle,
                                     MeasuringUnits::horizontalLengthToDeviceUnits(device, spacing), widthScale,
                                     background, colour, 0);
}

bool drawTabbedLine(DrawSurface* device, bool wysiwyg, qint32 x, qint32 y, RichTextBox* box, const QString& line,
                    double angle, double spacing, double widthScale, double startOffset)
{
    if (!device || !box)
        return false;
    const LogFont font = modRTB::getSelectionLogFont(box, device);
    const double a = angle * kPi / 180.0;
    double s = 0;
    for (const QString& piece : splitAtTabs(line)) {
        // Each piece starts s along the rotated baseline; the sine is subtracted because y grows
        // downwards.
        if (!drawStringAt(device, wysiwyg, font, whole(x + s * std::cos(a)), whole(y - s * std::sin(a)), modGDI::taLeft,
                          modGDI::taBaseline, box, piece, angle, spacing, widthScale))
            return false;
        // Measuring the piece with a tab appended moves s to the next stop. Adding the line's
        // offset keeps the stops fixed to the box's left edge, not to the start of an aligned
        // line.
        s += getLineWidth(device, wysiwyg, font, startOffset + s, spacing, widthScale, piece + u'\t');
    }
    return true;
}

bool computeTextExtent(DrawSurface* device, bool wysiwyg, RichTextBox* box, double spacing, double widthScale,
                       qint32& width, qint32& height)
{
    width = 0;
    height = 0;
    if (!device || !box)
        return false;
    modRTB::selectCharacter(box, 0);
    // The first character's font measures the whole text. It must be read before getParagraphs,
    // which moves the selection.
    const LogFont font = modRTB::getSelectionLogFont(box, device);
    const TextMetrics tm = getTextMetrics(device, font);
    const QStringList paragraphs = modRTB::getParagraphs(box);
    double widest = 0;
    for (const QString& p : paragraphs)
        widest = std::max(widest, getLineWidth(device, wysiwyg, font, 0, spacing, widthScale, p));
    // Each paragraph takes one line, empty ones included: 3 paragraphs with a height of 150 and an
    // external leading of 10 give 480.
    height = qint32(paragraphs.size()) * (tm.tmHeight + tm.tmExternalLeading);
    width = whole(widest + tm.tmOverhang + spacing);
    return true;
}

bool drawTextAt(DrawSurface* device, bool wysiwyg, qint32 x, qint32 y, RichTextBox* box, qint32 angle, double spacing,
                double widthScale)
{
    if (!device || !box)
        return false;
    // This test leaves the whole text selected, which is why the first character is selected again
    // before its font is read.
    const bool leftAligned = modRTB::isTextLeftAligned(box);
    qint32 extentWidth = 0, extentHeight = 0;
    // The extent serves as the width to align within, so left-aligned text can do without
    // measuring it.
    if (!leftAligned)
        computeTextExtent(device, wysiwyg, box, spacing, widthScale, extentWidth, extentHeight);
    modRTB::selectCharacter(box, 0);
    const LogFont font = modRTB::getSelectionLogFont(box, device);
    const TextMetrics tm = getTextMetrics(device, font);
    const QStringList paragraphs = modRTB::getParagraphs(box);
    int p = 0;
    qint32 t = 0;
    for (const QString& paragraph : paragraphs) {
        qint32 o = 0;
        if (!leftAligned) {
            // Alignment is read from the selection, so the paragraph is selected first;
            // drawTabbedLine then takes its font and colour from the same characters.
            modRTB::setSelection(box, p, int(paragraph.size()));
            o = getAlignmentOffset(extentWidth,
                                   whole(getLineWidth(device, wysiwyg, font, 0, spacing, widthScale, paragraph)),
                                   modRTB::getSelectionAlignment(box));
        }
        // Strings are drawn on their baseline, so the ascent is added to the line's top; offset
        // and depth are rotated together about the text's origin.
        const QPoint at = rotatedPoint(x, y, o, t + tm.tmAscent, angle);
        if (!drawTabbedLine(device, wysiwyg, at.x(), at.y(), box, paragraph, angle, spacing, widthScale, o))
            return false;
        // The two extra characters are the CR and LF, which getParagraphs leaves out.
        p += int(paragraph.size()) + 2;
        t += tm.tmHeight + tm.tmExternalLeading;
    }
    return true;
}

bool drawTextInBox(DrawSurface* device, bool wysiwyg, qint32 x, qint32 y, qint32 width, qint32 height,
                   RichTextBox* box, qint32 angle, double spacing, double widthScale, bool wordWrap,
                   qint32& totalHeight)
{
    totalHeight = 0;
    if (!device || !box)
        return false;
    const bool leftAligned = modRTB::isTextLeftAligned(box);
    modRTB::selectCharacter(box, 0);
    const LogFont font = modRTB::getSelectionLogFont(box, device);
    const TextMetrics tm = getTextMetrics(device, font);
    // Wrapping measures with the selected font, so the first character must still be selected at
    // this point.
    const QStringList lines = modRTB::getWrappedLines(box, device, wysiwyg, width, wordWrap);
    const QString text = box->getText();
    int p = 0;
    qint32 t = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // The test uses the line's bottom edge: a third line of height 160 ends at 480. If even
        // the first line does not fit, the mark is drawn in its place; later lines are left out
        // and noted. Both cases still return true, with the height of the lines drawn.
        if (t + tm.tmHeight + tm.tmExternalLeading > height + kFitTolerance) {
            if (i == 0)
                drawOverflowMark(device, x, y, angle);
            else
                modDrawStatus::noteFailure(QStringLiteral("Text"), 0,
                                           QStringLiteral("Lines of the text do not fit its box."));
            break;
        }
        qint32 o = 0;
        if (!leftAligned) {
            modRTB::setSelection(box, p, int(line.size()));
            o = getAlignmentOffset(width, whole(getLineWidth(device, wysiwyg, font, 0, spacing, widthScale, line)),
                                   modRTB::getSelectionAlignment(box));
        }
        const QPoint at = rotatedPoint(x, y, o, t + tm.tmAscent, angle);
        drawTabbedLine(device, wysiwyg, at.x(), at.y(), box, line, angle, spacing, widthScale, o);
        t += tm.tmHeight + tm.tmExternalLeading;
        if (!leftAligned) {
            const int next = p + int(line.size());
            // The step passes what ended the line: two characters for CR LF, one for a blank. For
            // "ab cd" broken after "ab", p goes from 0 to 3. It is kept for selecting lines, so
            // left-aligned text does not need it.
            p += int(line.size()) + (next < text.size() && text.at(next) == u'\r' ? 2 : 1);
        }
    }
    totalHeight = t;
    return true;
}

bool drawCircularLine(DrawSurface* device, bool wysiwyg, RichTextBox* box, const QString& line, qint32 centreX,
                      qint32 centreY, qint32 radiusX, qint32 radiusY, double startAngle, bool clockwise, double spacing)
{
    if (line.trimmed().isEmpty())
        return true;
    if (!device || !box)
        return false;
    const LogFont font = modRTB::getSelectionLogFont(box, device);
    clsBoundingBox ellipse;
    ellipse.setCornerPoints(centreX - radiusX, centreY - radiusY, centreX + radiusX, centreY + radiusY);
    // Angles grow counter-clockwise, so clockwise text moves towards smaller ones.
    const double s = clockwise ? -1.0 : 1.0;
    const auto fixed = [](double v) { return NumberUtilities::roundHalfEven(v * 10000.0) / 10000.0; };
    double a = fixed(startAngle);
    for (const QChar c : line) {
        const double w = getLineWidth(device, wysiwyg, font, 0, spacing, 1.0, QString(c));
        // On an ellipse the curvature changes along the line, so the radius is taken anew at each
        // character's starting angle. A radius of 0 would make the division below fail.
        const double r = ellipse.getRadiusOfCurvature(a);
        if (r == 0)
            return false;
        // The character's width is treated as an arc and turned into degrees: 100 on a radius of
        // 1000 gives 5.7296.
        const double dA = fixed(180.0 * w / (r * kPi));
        // The character is centred on the middle of its arc, which matches the centre alignment
        // used to draw it.
        const double middle = fixed(a + s * dA / 2.0);
        const double cosM = fixed(std::cos(middle * kPi / 180.0));
        const double sinM = fixed(std::sin(middle * kPi / 180.0));
        const qint32 ax = centreX + whole(radiusX * cosM);
        const qint32 ay = centreY - whole(radiusY * sinM);
        // The baseline is at right angles to the radius. Clockwise text at the top has its middle
        // at 90 degrees and is drawn at 0, upright; counter-clockwise text is upright at the
        // bottom, 270 plus 90. Spacing is passed as 0 because the arc already includes it.
        if (!drawStringAt(device, wysiwyg, font, ax, ay, modGDI::taCenter, modGDI::taBaseline, box, QString(c),
                          fixed(a + s * (dA / 2.0 + 90.0)), 0, 1.0))
            return false;
        // The running angle holds whole degrees between characters.
        a = double(whole(a + s * dA) % 360);
    }
    return true;
}

} // namespace modSTF
