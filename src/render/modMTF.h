#pragma once

#include <QString>

class DrawSurface;
class RichTextBox;

// Draws rich text whose characters differ in format within a line: it finds the runs of one
// format, measures and draws each with the single-format renderer, and builds lines whose height
// and baseline follow the tallest format on them; in a box, at a point and along an ellipse.
// Paragraphs that turn out to be of one format go to the single-format renderer whole.
namespace modMTF {

bool drawTextInBox(DrawSurface* device, bool wysiwyg, qint32 x, qint32 y, qint32 width, qint32 height,
                   RichTextBox* box, qint32 angle, double spacing, double widthScale, bool wordWrap,
                   qint32& totalHeight);
bool drawTextAt(DrawSurface* device, bool wysiwyg, qint32 x, qint32 y, RichTextBox* box, qint32 angle, double spacing,
                double widthScale);
bool computeTextExtent(DrawSurface* device, bool wysiwyg, RichTextBox* box, double spacing, double widthScale,
                       qint32& width, qint32& height);
bool drawCircularText(DrawSurface* device, bool wysiwyg, RichTextBox* box, qint32 centreX, qint32 centreY,
                      qint32 radiusX, qint32 radiusY, qint32 startAngle, bool clockwise, double spacing);
// One paragraph (the whole box) wrapped into lines of the width; false when its first line does
// not fit the remaining height or drawing failed.
bool drawWrappedParagraph(DrawSurface* device, bool wysiwyg, qint32 x, qint32 y, qint32 width, qint32 remainingHeight,
                          RichTextBox* box, qint32 angle, double spacing, double widthScale, bool wordWrap,
                          qint32& height);
bool drawLineRuns(DrawSurface* device, bool wysiwyg, qint32 x, qint32 y, RichTextBox* box, int first, int last,
                  double angle, double spacing, double widthScale, double startOffset);
bool measureLineRuns(DrawSurface* device, bool wysiwyg, RichTextBox* box, int first, int last, double spacing,
                     double widthScale, double& width, double& height, double& ascent);
// The width of the word of the rich text that starts at the position.
double getWordWidth(DrawSurface* device, bool wysiwyg, const QString& textRTF, double spacing, double widthScale,
                    int start);
// The radii and starting angle offset of a line of circular text at a depth; false when the
// line's ascent is not smaller than a radius.
bool getCircularLineGeometry(double totalHeight, double ascent, qint32 centreX, qint32 centreY, qint32 radiusX,
                             qint32 radiusY, bool clockwise, double depth, double alignmentOffset, qint32& lineRadiusX,
                             qint32& lineRadiusY, double& angleOffset);
bool drawCircularLine(DrawSurface* device, bool wysiwyg, RichTextBox* box, int first, int last, qint32 centreX,
                      qint32 centreY, qint32 radiusX, qint32 radiusY, double startAngle, bool clockwise,
                      double spacing);

} // namespace modMTF
