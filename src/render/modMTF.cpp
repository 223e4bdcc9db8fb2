/*
 * Walks rich text paragraph by paragraph, splits lines into runs of one format, and leaves the
 * measuring and drawing of a run to modSTF. The box, point and ellipse entry points choose for
 * each paragraph between that renderer and the run-by-run code here, then move down by the height
 * used. The box's selection is shared working state: formats are read from it, and measuring or
 * drawing runs leaves it somewhere else, so callers select again before asking for a format or
 * alignment. Character positions count two places between paragraphs, and the last position of a
 * range is inclusive.
 */
#include "render/modMTF.h"

#include "base/clsBoundingBox.h"
#include "base/modDrawStatus.h"
#include "platform/NumberUtilities.h"
#include "platform/RichTextBox.h"
#include "render/clsRtfBox.h"
#include "render/modRTB.h"
#include "render/modSTF.h"

#include <cmath>

namespace modMTF {

namespace {
constexpr double kPi = 3.14159265358979;
// Slack in logical units when a line is tested against the box: with a width of 1000, a line of
// 1020 still fits and one of 1021 is broken.
constexpr double kFitTolerance = 20;

// A value that cannot be converted to 32 bits becomes 0 instead of stopping the drawing.
qint32 whole(double v) { return NumberUtilities::toInt32(v).value_or(0); }
// Rounds to four decimals, so that tiny floating-point remainders vanish; the cosine of 90
// degrees, for instance, becomes exactly 0.
double fixed(double v) { return NumberUtilities::roundHalfEven(v * 10000.0) / 10000.0; }
}

// The point is the start of the baseline. Each run is placed at the distance s already covered,
// turned by the angle; y is reduced because it grows downwards while angles grow
// counter-clockwise. At 90 degrees a run that starts 500 along the line is drawn 500 above the
// point.
bool drawLineRuns(DrawSurface* device, bool wysiwyg, qint32 x, qint32 y, RichTextBox* box, int first, int last,
                  double angle, double spacing, double widthScale, double startOffset)
{
    // An empty paragraph arrives as a range whose last position is one before its first; it counts
    // as drawn.
    if (last < first)
        return true;
    if (!box)
        return false;
    const double a = angle * kPi / 180.0;
    double s = 0;
    int position = first;
    while (position <= last) {
        modRTB::selectFormatRun(box, position, last);
        const QString text = modRTB::getSelectedText(box);
        const int length = box->getSelLength();
        const LogFont font = modRTB::getSelectionLogFont(box, device);
        const double t = modSTF::getLineWidth(device, wysiwyg, font, s, spacing, widthScale, text);
        if (!modSTF::drawTabbedLine(device, wysiwyg, whole(x + s * std::cos(a)), whole(y - s * std::sin(a)), box, text,
                                    angle, spacing, widthScale, startOffset))
            return false;
        // At least one position is advanced even if the selected run is empty, otherwise the loop
        // would never end.
        position += std::max(1, length);
        s += t;
    }
    return true;
}

// Widths add up, while height and ascent are separate maxima that may come from different runs:
// runs with height 130 and ascent 100, and height 140 and ascent 90, give a line of height 140 and
// ascent 100. The last run stays selected afterwards.
bool measureLineRuns(DrawSurface* device, bool wysiwyg, RichTextBox* box, int first, int last, double spacing,
                     double widthScale, double& width, double& height, double& ascent)
{
    // The results are cleared before the box is checked, so a caller that ignores the return value
    // still reads zeros.
    width = 0;
    height = 0;
    ascent = 0;
    if (!box)
        return false;
    int position = first;
    while (position <= last) {
        modRTB::selectFormatRun(box, position, last);
        const QString text = modRTB::getSelectedText(box);
        const int length = box->getSelLength();
        const LogFont font = modRTB::getSelectionLogFont(box, device);
        const TextMetrics tm = modSTF::getTextMetrics(device, font);
        // The width so far is also passed as the starting position of the run, so it must be the
        // sum of the runs before it and nothing else.
        width += modSTF::getLineWidth(device, wysiwyg, font, width, spacing, widthScale, text);
        height = std::max(height, double(tm.tmHeight + tm.tmExternalLeading));
        ascent = std::max(ascent, double(tm.tmAscent));
        position += std::max(1, length);
    }
    return true;
}

double getWordWidth(DrawSurface* device, bool wysiwyg, const QString& textRTF, double spacing, double widthScale,
                    int start)
{
    // The text is loaded into a second box, because stepping through the word would move the
    // selection that drawWrappedParagraph uses as its reading position.
    clsRtfBox lease;
    RichTextBox* box = lease.getRtfBox().get();
    if (!box)
        return 0;
    box->setTextRTF(textRTF);
    const int n = box->getTextLength();
    double sum = 0;
    modRTB::selectCharacter(box, start);
    while (box->getSelStart() < n && !modRTB::isSelectedTextEmpty(box)) {
        const LogFont font = modRTB::getSelectionLogFont(box, device);
        sum += modSTF::getLineWidth(device, wysiwyg, font, 0, spacing, widthScale, modRTB::getSelectedCharacter(box));
        modRTB::selectCharacter(box, box->getSelStart() + 1);
    }
    return sum;
}

// Reads the paragraph character by character, with the box's selection start as the reading
// position. Characters are added to the line while they fit; the first that does not, or the end
// of the text, causes the line to be drawn and a new one begun. Without word wrap a line may break
// at any character.
bool drawWrappedParagraph(DrawSurface* device, bool wysiwyg, qint32 x, qint32 y, qint32 width, qint32 remainingHeight,
                          RichTextBox* box, qint32 angle, double spacing, double widthScale, bool wordWrap,
                          qint32& height)
{
    height = 0;
    if (!device || !box)
        return false;
    const int n = box->getTextLength();
    modRTB::selectCharacter(box, 0);
    int lineStart = 0;
    double top = 0, lineWidth = 0, lineHeight = 0, lineAscent = 0;
    bool inWord = false;
    // One pass more than there are characters: the last one finds no character and so draws the
    // line still pending.
    for (int k = 0; k <= n; ++k) {
        const LogFont font = modRTB::getSelectionLogFont(box, device);
        const TextMetrics tm = modSTF::getTextMetrics(device, font);
        const QString c = box->getSelStart() < n ? modRTB::getSelectedCharacter(box) : QString();
        const double characterWidth = modSTF::getLineWidth(device, wysiwyg, font, lineWidth, spacing, widthScale, c);
        double needed = lineWidth + characterWidth;
        // A blank ends the word, so that the next character is measured as the start of a new one.
        if (wordWrap && modRTB::isSelectedTextEmpty(box)) {
            inWord = false;
        } else if (wordWrap && !inWord) {
            // At the start of a word its whole width decides. With a width of 1000 and 900 used, a
            // word of 300 needs 1200 and moves to the next line as a whole.
            double word = getWordWidth(device, wysiwyg, box->getTextRTF(), spacing, widthScale, box->getSelStart());
            // A word longer than a whole line starts on the current line and is broken by characters.
            if (word > width && lineWidth == 0)
                word = 0;
            // Stays set across a line break, so a word moved to the next line is not measured
            // again; its characters are then fitted one by one, which also lets an overlong word
            // break there.
            inWord = true;
            needed = lineWidth + word;
        }
        if (needed <= width + kFitTolerance && !c.isEmpty()) {
            lineWidth += characterWidth;
            lineHeight = std::max(lineHeight, tm.tmExternalLeading + modSTF::getTextHeight(device, wysiwyg, font, c));
            lineAscent = std::max(lineAscent, double(tm.tmAscent));
            modRTB::selectCharacter(box, box->getSelStart() + 1);
            continue;
        }
        // The height is tested before the line is drawn. With 300 remaining and lines of 160, the
        // second ends at 320 and still fits, the third is dropped. If even the first does not fit,
        // the result is false; later the lines already drawn count as success and their height is
        // returned.
        if (top + lineHeight > remainingHeight + kFitTolerance) {
            if (top == 0)
                return false;
            modDrawStatus::noteFailure(QStringLiteral("Text"), 0, QStringLiteral("Lines of the text do not fit its box."));
            height = whole(top);
            return true;
        }
        // The end must be read before the selection is changed for the alignment and by
        // drawLineRuns.
        const int lineEnd = box->getSelStart();
        modRTB::setSelection(box, lineStart, lineEnd - lineStart);
        const int alignment = modRTB::getSelectionAlignment(box);
        // Not even one character fitted the width. The line is given the height of a letter so
        // that top grows and the height test ends the loop; with no height the same character
        // would be tried forever.
        if (lineEnd == lineStart && lineHeight == 0 && lineEnd < n) {
            lineHeight = modSTF::getTextHeight(device, wysiwyg, font, QStringLiteral("A"));
            if (lineHeight <= 0)
                return top > 0;
        }
        const qint32 offset = modSTF::getAlignmentOffset(width, whole(lineWidth), alignment);
        // The baseline lies below the line's top by the largest ascent, so runs of different size
        // stand on one baseline.
        const QPoint at = modSTF::rotatedPoint(x, y, offset, top + lineAscent, angle);
        if (!drawLineRuns(device, wysiwyg, at.x(), at.y(), box, lineStart, lineEnd - 1, angle, spacing, widthScale,
                          offset))
            return false;
        top += lineHeight;
        lineWidth = lineHeight = lineAscent = 0;
        if (!c.isEmpty()) {
            // Drawing moved the selection, so the reading position is put back on the character
            // that did not fit.
            modRTB::selectCharacter(box, lineEnd);
            --k; // the character starts the next line
        } else {
            modRTB::selectCharacter(box, lineEnd + 2);
        }
        lineStart = box->getSelStart();
    }
    height = whole(top);
    return true;
}

// Copies each paragraph into a scratch box and draws it in the height left by those before it. The
// total height is set only when all paragraphs succeed; after a failure it stays 0, though earlier
// paragraphs may already be drawn.
bool drawTextInBox(DrawSurface* device, bool wysiwyg, qint32 x, qint32 y, qint32 width, qint32 height,
                   RichTextBox* box, qint32 angle, double spacing, double widthScale, bool wordWrap,
                   qint32& totalHeight)
{
    totalHeight = 0;
    if (!device || !box)
        return false;
    clsRtfBox lease;
    RichTextBox* scratch = lease.getRtfBox().get();
    if (!scratch)
        return false;
    const QStringList paragraphs = modRTB::getParagraphs(box);
    qint32 top = 0;
    int position = 0;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const int length = int(paragraphs.at(i).size());
        modRTB::setSelection(box, position, length);
        scratch->setTextRTF(box->getSelRTF());
        modRTB::selectAll(scratch);
        // The alignment is carried over explicitly; a selection that reports none gets 0.
        scratch->setSelAlignment(box->getSelAlignment().value_or(0));
        const QPoint origin = modSTF::rotatedPoint(x, y, 0, top, angle);
        qint32 used = 0;
        const bool drawn = modRTB::isSelectionMixedFormat(box)
            ? drawWrappedParagraph(device, wysiwyg, origin.x(), origin.y(), width, height - top, scratch, angle, spacing,
                                   widthScale, wordWrap, used)
            : modSTF::drawTextInBox(device, wysiwyg, origin.x(), origin.y(), width, height - top, scratch, angle,
                                    spacing, widthScale, wordWrap, used);
        if (!drawn) {
            // Only a failure in the first paragraph puts the overflow mark at the box's origin;
            // later ones are noted as a failure, since text is already visible there.
            if (i == 0)
                modSTF::drawOverflowMark(device, x, y, angle);
            else
                modDrawStatus::noteFailure(QStringLiteral("Text"), 0, QStringLiteral("Lines of the text do not fit its box."));
            return false;
        }
        top += used;
        position += length + 2;
    }
    totalHeight = top;
    return true;
}

// Takes each paragraph as one unwrapped line: the width is that of the widest, the height the sum.
// Both start at 1, so an extent is never empty; two paragraphs of height 150 give 301.
bool computeTextExtent(DrawSurface* device, bool wysiwyg, RichTextBox* box, double spacing, double widthScale,
                       qint32& width, qint32& height)
{
    width = 1;
    height = 1;
    if (!device || !box)
        return false;
    const QStringList paragraphs = modRTB::getParagraphs(box);
    double widest = 1;
    double total = 1;
    int position = 0;
    for (const QString& paragraph : paragraphs) {
        const int length = int(paragraph.size());
        modRTB::setSelection(box, position, length);
        if (modRTB::isSelectionMixedFormat(box)) {
            double w = 0, h = 0, ascent = 0;
            measureLineRuns(device, wysiwyg, box, position, position + length - 1, spacing, widthScale, w, h, ascent);
            widest = std::max(widest, w);
            total += h;
        } else {
            const LogFont font = modRTB::getSelectionLogFont(box, device);
            const TextMetrics tm = modSTF::getTextMetrics(device, font);
            widest = std::max(widest, modSTF::getLineWidth(device, wysiwyg, font, 0, spacing, widthScale, paragraph));
            total += tm.tmHeight + tm.tmExternalLeading;
        }
        position += length + 2;
    }
    width = whole(widest);
    height = whole(total);
    return true;
}

// Draws each paragraph as one unwrapped line. Other than left-aligned text is aligned within the
// widest paragraph, as there is no box width to align to, and only then is the extent measured.
bool drawTextAt(DrawSurface* device, bool wysiwyg, qint32 x, qint32 y, RichTextBox* box, qint32 angle, double spacing,
                double widthScale)
{
    if (!device || !box)
        return false;
    const QStringList paragraphs = modRTB::getParagraphs(box);
    const bool leftAligned = modRTB::isTextLeftAligned(box);
    qint32 extentWidth = 0, extentHeight = 0;
    if (!leftAligned)
        computeTextExtent(device, wysiwyg, box, spacing, widthScale, extentWidth, extentHeight);
    int position = 0;
    double top = 0;
    for (const QString& paragraph : paragraphs) {
        const int length = int(paragraph.size());
        modRTB::setSelection(box, position, length);
        if (modRTB::isSelectionMixedFormat(box)) {
            double w = 0, h = 0, ascent = 0;
            measureLineRuns(device, wysiwyg, box, position, position + length - 1, spacing, widthScale, w, h, ascent);
            // Measuring left only the last run selected; the alignment is to be read from the
            // whole paragraph.
            modRTB::setSelection(box, position, length);
            const qint32 offset =
                leftAligned ? 0 : modSTF::getAlignmentOffset(extentWidth, whole(w), modRTB::getSelectionAlignment(box));
            const QPoint at = modSTF::rotatedPoint(x, y, offset, top + ascent, angle);
            if (!drawLineRuns(device, wysiwyg, at.x(), at.y(), box, position, position + length - 1, angle, spacing,
                              widthScale, offset))
                return false;
            top += h;
        } else {
            const LogFont font = modRTB::getSelectionLogFont(box, device);
            const TextMetrics tm = modSTF::getTextMetrics(device, font);
            const double w = modSTF::getLineWidth(device, wysiwyg, font, 0, spacing, widthScale, paragraph);
            const qint32 offset =
                leftAligned ? 0 : modSTF::getAlignmentOffset(extentWidth, whole(w), modRTB::getSelectionAlignment(box));
            const QPoint at = modSTF::rotatedPoint(x, y, offset, top + tm.tmAscent, angle);
            if (!modSTF::drawTabbedLine(device, wysiwyg, at.x(), at.y(), box, paragraph, angle, spacing, widthScale,
                                        offset))
                return false;
            top += tm.tmHeight + tm.tmExternalLeading;
        }
        position += length + 2;
    }
    return true;
}

// Gives the radii of the ellipse on which the line's baseline runs. The angle offset is assigned
// only on success.
bool getCircularLineGeometry(double totalHeight, double ascent, qint32 centreX, qint32 centreY, qint32 radiusX,
                             qint32 radiusY, bool clockwise, double depth, double alignmentOffset, qint32& lineRadiusX,
                             qint32& lineRadiusY, double& angleOffset)
{
    if (ascent >= radiusX || ascent >= radiusY)
        return false;
    double rx = 0, ry = 0;
    // Clockwise lines are stacked inwards from the ellipse, counter-clockwise ones outwards, with
    // the whole block ending at it. With radius 1000, total height 300 and ascent 100, the
    // baseline at depth 0 is at 900 clockwise and 800 counter-clockwise; at depth 150 it is at 750
    // and 950.
    if (clockwise) {
        rx = std::min(std::max(radiusX - depth - ascent, 1.0), radiusX - ascent);
        ry = std::min(std::max(radiusY - depth - ascent, 1.0), radiusY - ascent);
    } else {
        rx = std::min(std::max(radiusX - totalHeight + depth + ascent, ascent), double(radiusX));
        ry = std::min(std::max(radiusY - totalHeight + depth + ascent, ascent), double(radiusY));
    }
    lineRadiusX = whole(rx);
    lineRadiusY = whole(ry);
    clsBoundingBox ellipse;
    ellipse.setCornerPoints(centreX - lineRadiusX, centreY - lineRadiusY, centreX + lineRadiusX, centreY + lineRadiusY);
    // The curvature at 45 degrees serves for the whole ellipse when the offset is turned from a
    // length into an angle. On a circle of radius 1000 an offset of 500 gives about 28.65 degrees,
    // negative when clockwise.
    const double r = ellipse.getRadiusOfCurvature(45);
    if (r == 0)
        return false;
    angleOffset = alignmentOffset / r * 180.0 / kPi;
    if (clockwise)
        angleOffset = -angleOffset;
    return true;
}

// Places each character by the middle of the angle it covers and turns it to the tangent there. On
// a circle of radius 1000 a character 100 wide covers 5.7296 degrees; clockwise from 90 its middle
// is at 87.1352 and it is turned by -2.8648 degrees.
bool drawCircularLine(DrawSurface* device, bool wysiwyg, RichTextBox* box, int first, int last, qint32 centreX,
                      qint32 centreY, qint32 radiusX, qint32 radiusY, double startAngle, bool clockwise,
                      double spacing)
{
    if (!device || !box)
        return false;
    clsBoundingBox ellipse;
    ellipse.setCornerPoints(centreX - radiusX, centreY - radiusY, centreX + radiusX, centreY + radiusY);
    const double s = clockwise ? -1.0 : 1.0;
    double a = fixed(startAngle);
    for (int i = first; i <= last; ++i) {
        modRTB::selectCharacter(box, i);
        const QString c = modRTB::getSelectedCharacter(box);
        const LogFont font = modRTB::getSelectionLogFont(box, device);
        const double w = modSTF::getLineWidth(device, wysiwyg, font, 0, spacing, 1.0, c);
        // Curvature is taken anew for each character, since on an ellipse the same width covers
        // different angles at different places.
        const double r = ellipse.getRadiusOfCurvature(a);
        if (r == 0)
            return false;
        const double dA = fixed(180.0 * w / (r * kPi));
        const double middle = fixed(a + s * dA / 2.0);
        const qint32 ax = centreX + whole(radiusX * fixed(std::cos(middle * kPi / 180.0)));
        const qint32 ay = centreY - whole(radiusY * fixed(std::sin(middle * kPi / 180.0)));
        if (!modSTF::drawStringAt(device, wysiwyg, font, ax, ay, 6, 24, box, c, fixed(a + s * (dA / 2.0 + 90.0)), 0, 1.0))
            return false;
        a = double(whole(a + s * dA) % 360);
    }
    return true;
}

bool drawCircularText(DrawSurface* device, bool wysiwyg, RichTextBox* box, qint32 centreX, qint32 centreY,
                      qint32 radiusX, qint32 radiusY, qint32 startAngle, bool clockwise, double spacing)
{
    if (!device || !box)
        return false;
    const QStringList paragraphs = modRTB::getParagraphs(box);
    const bool leftAligned = modRTB::isTextLeftAligned(box);
    // The whole text is measured before anything is drawn: counter-clockwise lines need the total
    // height to find their radius, and alignment needs the widest paragraph.
    qint32 widest = 0, total = 0;
    if (modRTB::isTextMixedFormat(box))
        computeTextExtent(device, wysiwyg, box, spacing, 1.0, widest, total);
    else
        modSTF::computeTextExtent(device, wysiwyg, box, spacing, 1.0, widest, total);
    double depth = 0;
    int position = 0;
    for (const QString& paragraph : paragraphs) {
        const int length = int(paragraph.size());
        modRTB::setSelection(box, position, length);
        const bool mixed = modRTB::isSelectionMixedFormat(box);
        double w = 0, h = 0, ascent = 0;
        if (mixed) {
            measureLineRuns(device, wysiwyg, box, position, position + length - 1, spacing, 1.0, w, h, ascent);
            modRTB::setSelection(box, position, length);
        } else {
            const LogFont font = modRTB::getSelectionLogFont(box, device);
            const TextMetrics tm = modSTF::getTextMetrics(device, font);
            w = modSTF::getLineWidth(device, wysiwyg, font, 0, spacing, 1.0, paragraph);
            h = tm.tmHeight + tm.tmExternalLeading;
            ascent = tm.tmAscent;
        }
        const qint32 offset =
            leftAligned ? 0 : modSTF::getAlignmentOffset(widest, whole(w), modRTB::getSelectionAlignment(box));
        qint32 lineRx = 0, lineRy = 0;
        double angleOffset = 0;
        if (getCircularLineGeometry(total, ascent, centreX, centreY, radiusX, radiusY, clockwise, depth, offset, lineRx,
                                    lineRy, angleOffset)) {
            const bool drawn = mixed
                ? drawCircularLine(device, wysiwyg, box, position, position + length - 1, centreX, centreY, lineRx,
                                   lineRy, startAngle + angleOffset, clockwise, spacing)
                : modSTF::drawCircularLine(device, wysiwyg, box, paragraph, centreX, centreY, lineRx, lineRy,
                                           startAngle + angleOffset, clockwise, spacing);
            if (!drawn)
                return false;
        } else {
            // A paragraph too tall for the radii leaves a mark at the corner of the ellipse's box
            // and does not stop the others; its height still counts towards the depth.
            modSTF::drawOverflowMark(device, centreX - radiusX, centreY - radiusY, 0);
        }
        depth += h;
        position += length + 2;
    }
    return true;
}

} // namespace modMTF
