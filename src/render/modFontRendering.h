#pragma once

#include "platform/LogFont.h"

#include <QFont>
#include <QString>

class DrawSurface;
class RichTextBox;

// The one door through which text is measured and drawn: rich text of several formats goes to the
// mixed-format renderer, rich text of one format to the single-format one, circular text always
// to the mixed-format one; plain strings in a font are measured through the single-format
// renderer. Lengths in thousandths of an inch, angles in degrees counter-clockwise.
namespace modFontRendering {

double getTextWidth(DrawSurface* device, bool wysiwyg, const QFont& font, const QString& text);
double getTextHeight(DrawSurface* device, bool wysiwyg, const QFont& font, const QString& text);
bool computeTextExtent(DrawSurface* device, bool wysiwyg, RichTextBox* box, double spacing, double widthScale,
                       qint32& width, qint32& height);
bool drawTextAt(DrawSurface* device, bool wysiwyg, qint32 x, qint32 y, RichTextBox* box, qint32 angle, double spacing,
                double widthScale);
bool drawTextInBox(DrawSurface* device, bool wysiwyg, qint32 x, qint32 y, qint32 width, qint32 height,
                   RichTextBox* box, qint32 angle, double spacing, double widthScale, bool wordWrap);
bool drawCircularText(DrawSurface* device, bool wysiwyg, RichTextBox* box, qint32 centreX, qint32 centreY,
                      qint32 radiusX, qint32 radiusY, qint32 startAngle, bool clockwise, double spacing);
// The extent of rich text measured on a scratch picture box at the screen's resolution, as the
// text layouts measure: false when it could not be measured.
bool computeRichTextExtent(const QString& textRTF, bool wysiwyg, double spacing, double widthScale, qint32& width,
                           qint32& height);
// The logical font of a font object on the device.
LogFont getLogFontFromFont(const QFont& font, const DrawSurface* device);

} // namespace modFontRendering
