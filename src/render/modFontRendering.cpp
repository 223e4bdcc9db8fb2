#include "render/modFontRendering.h"

#include "objects/clsPreciseRect.h"
#include "objects/clsRTFCtrlPts.h"
#include "objects/modRTB.h"
#include "platform/DrawSurface.h"
#include "platform/NumberUtilities.h"
#include "platform/RichTextBox.h"
#include "render/clsRtfBox.h"
#include "render/modMTF.h"
#include "render/modSTF.h"

#include <cmath>

namespace modFontRendering {

namespace {
constexpr double kPi = 3.14159265358979;
qint32 whole(double v) { return NumberUtilities::toInt32(v).value_or(0); }
}

LogFont getLogFontFromFont(const QFont& font, const DrawSurface* device)
{
    LogFont lf;
    if (device) {
        // The size as a fixed-point value of four decimals.
        const double size = NumberUtilities::roundHalfEven(font.pointSizeF() * 10000.0) / 10000.0;
        lf.lfHeight = whole(size * device->dotsPerInchY() / -72.0);
    }
    lf.lfFaceName = font.family();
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
    width = 0;
    height = 0;
    // An inch square at the screen's resolution, in thousandths of an inch; it is only measured on.
    static DrawSurface measuring(qRound(DrawSurface::screenDotsPerInchX()), qRound(DrawSurface::screenDotsPerInchY()));
    clsRtfBox text;
    if (!text.getRtfBox())
        return false;
    text.getRtfBox()->setTextRTF(textRTF);
    return computeTextExtent(&measuring, wysiwyg, text.getRtfBox().get(), spacing, widthScale, width, height);
}

void rotateTextControlPoints(const clsPreciseRect& rect, double angle, clsRTFCtrlPts& points)
{
    const qint32 whole360 = whole(angle) % 360;
    const double theta = -whole360 * kPi / 180.0;
    const double cx = (rect.getLeft() + rect.getRight()) / 2.0;
    const double cy = (rect.getTop() + rect.getBottom()) / 2.0;
    const double corners[4][2] = {{rect.getLeft(), rect.getTop()},
                                  {rect.getRight(), rect.getTop()},
                                  {rect.getRight(), rect.getBottom()},
                                  {rect.getLeft(), rect.getBottom()}};
    const float c = float(std::cos(theta));
    const float s = float(std::sin(theta));
    qint32 out[4][2];
    for (int i = 0; i < 4; ++i) {
        const float x = float(whole(corners[i][0] - cx));
        const float y = float(whole(corners[i][1] - cy));
        const qint32 rx = whole(double(x * c - y * s));
        const qint32 ry = whole(double(x * s + y * c));
        out[i][0] = whole(rx + cx);
        out[i][1] = whole(ry + cy);
    }
    points.setP1(out[0][0], out[0][1]);
    points.setP2(out[1][0], out[1][1]);
    points.setP3(out[2][0], out[2][1]);
    points.setP4(out[3][0], out[3][1]);
}

} // namespace modFontRendering
