/*
 * Chooses the renderer for text and hands the call on, returning its result unchanged. Measuring
 * and drawing ask the same question of the box, whether its format is mixed, so a text is drawn by
 * the renderer that measured it as long as its formatting stays the same between the calls. Plain
 * strings first have their font turned into a logical font for the device.
 */
#include "render/modFontRendering.h"

#include "platform/DrawSurface.h"
#include "platform/NumberUtilities.h"
#include "platform/RichTextBox.h"
#include "render/clsRtfBox.h"
#include "render/modMTF.h"
#include "render/modRTB.h"
#include "render/modSTF.h"

#include <cmath>

namespace modFontRendering {

namespace {
// A value that does not convert to a 32-bit integer becomes 0.
qint32 whole(double v) { return NumberUtilities::toInt32(v).value_or(0); }
}

LogFont getLogFontFromFont(const QFont& font, const DrawSurface* device)
{
    // Without a device there is no resolution to scale by, so lfHeight keeps its initial value.
    LogFont lf;
    if (device) {
        // The size as a fixed-point value of four decimals.
        const double size = NumberUtilities::roundHalfEven(font.pointSizeF() * 10000.0) / 10000.0;
        // Points become device pixels at 72 to the inch. The minus sign follows the Windows
        // convention for character height without internal leading: 12 points at 300 dots per inch
        // give -50.
        lf.lfHeight = whole(size * device->dotsPerInchY() / -72.0);
    }
    lf.lfFaceName = font.family();
    // Only two weights are passed on; lighter or heavier ones fall to 400 or 700.
    lf.lfWeight = font.bold() ? 700 : 400;
    lf.lfItalic = font.italic() ? 1 : 0;
    lf.lfUnderline = font.underline() ? 1 : 0;
    lf.lfOutPrecision = 4;
    lf.lfClipPrecision = 16;
    return lf;
}

double getTextWidth(DrawSurface* device, bool wysiwyg, const QFont& font, const QString& text)
{
    return modSTF::getLineWidth(device, wysiwyg, getLogFontFromFont(font, device), 0, 0.0, 1.0, text);
}

double getTextHeight(DrawSurface* device, bool wysiwyg, const QFont& font, const QString& text)
{
    return modSTF::getTextHeight(device, wysiwyg, getLogFontFromFont(font, device), text);
}

bool computeTextExtent(DrawSurface* device, bool wysiwyg, RichTextBox* box, double spacing, double widthScale,
                       qint32& width, qint32& height)
{
    if (modRTB::isTextMixedFormat(box))
        return modMTF::computeTextExtent(device, wysiwyg, box, spacing, widthScale, width, height);
    return modSTF::computeTextExtent(device, wysiwyg, box, spacing, widthScale, width, height);
}

bool drawTextAt(DrawSurface* device, bool wysiwyg, qint32 x, qint32 y, RichTextBox* box, qint32 angle, double spacing,
                double widthScale)
{
    if (modRTB::isTextMixedFormat(box))
        return modMTF::drawTextAt(device, wysiwyg, x, y, box, angle, spacing, widthScale);
    return modSTF::drawTextAt(device, wysiwyg, x, y, box, angle, spacing, widthScale);
}

bool drawTextInBox(DrawSurface* device, bool wysiwyg, qint32 x, qint32 y, qint32 width, qint32 height,
                   RichTextBox* box, qint32 angle, double spacing, double widthScale, bool wordWrap)
{
    // The renderers report the height of the laid-out text here; it is not passed on to the
    // caller.
    qint32 totalHeight = 0;
    if (modRTB::isTextMixedFormat(box))
        return modMTF::drawTextInBox(device, wysiwyg, x, y, width, height, box, angle, spacing, widthScale, wordWrap,
                                     totalHeight);
    return modSTF::drawTextInBox(device, wysiwyg, x, y, width, height, box, angle, spacing, widthScale, wordWrap,
                                 totalHeight);
}

bool drawCircularText(DrawSurface* device, bool wysiwyg, RichTextBox* box, qint32 centreX, qint32 centreY,
                      qint32 radiusX, qint32 radiusY, qint32 startAngle, bool clockwise, double spacing)
{
    return modMTF::drawCircularText(device, wysiwyg, box, centreX, centreY, radiusX, radiusY, startAngle, clockwise,
                                    spacing);
}

bool computeRichTextExtent(const QString& textRTF, bool wysiwyg, double spacing, double widthScale, qint32& width,
                           qint32& height)
{
    // Set first, so that a caller reads zeros when no scratch box could be had.
    width = 0;
    height = 0;
    // An inch square at the screen's resolution, in thousandths of an inch; it is only measured on.
    static DrawSurface measuring(qRound(DrawSurface::screenDotsPerInchX()), qRound(DrawSurface::screenDotsPerInchY()));
    // The lease must last until the measuring is done; it ends on return, after the result has
    // been computed.
    clsRtfBox text;
    if (!text.getRtfBox())
        return false;
    text.getRtfBox()->setTextRTF(textRTF);
    return computeTextExtent(&measuring, wysiwyg, text.getRtfBox().get(), spacing, widthScale, width, height);
}

} // namespace modFontRendering
