#pragma once

#include "platform/LogFont.h"

#include <QList>
#include <QPoint>
#include <QSizeF>
#include <QString>
#include <QStringList>

class DrawSurface;
class RichTextBox;

// Lays out and draws rich text whose characters share one format: measures strings and lines,
// places the lines it is given with tab stops every 500 units and paragraph alignment, turns the
// whole block about its origin, and draws single-format text along an ellipse. Lengths are
// thousandths of an inch, y downward; angles in degrees, counter-clockwise on the page. With
// WYSIWYG on, text is measured at the screen's resolution and spaced to keep that width on every
// device. The source box's selection names the format and is moved as the drawing goes.
namespace modSTF {

constexpr double kTabStop = 500;
constexpr double kFitTolerance = 20;

bool drawTextInBox(DrawSurface* device, bool wysiwyg, qint32 x, qint32 y, qint32 width, qint32 height,
                   RichTextBox* box, qint32 angle, double spacing, double widthScale, bool wordWrap,
                   qint32& totalHeight);
bool drawTextAt(DrawSurface* device, bool wysiwyg, qint32 x, qint32 y, RichTextBox* box, qint32 angle, double spacing,
                double widthScale);
bool computeTextExtent(DrawSurface* device, bool wysiwyg, RichTextBox* box, double spacing, double widthScale,
                       qint32& width, qint32& height);
// One line from x, y (the start of its baseline), each tab-separated piece at its tab stop
// counted from startOffset before the line's start.
bool drawTabbedLine(DrawSurface* device, bool wysiwyg, qint32 x, qint32 y, RichTextBox* box, const QString& line,
                    double angle, double spacing, double widthScale, double startOffset);
bool drawCircularLine(DrawSurface* device, bool wysiwyg, RichTextBox* box, const QString& line, qint32 centreX,
                      qint32 centreY, qint32 radiusX, qint32 radiusY, double startAngle, bool clockwise, double spacing);
bool drawStringAt(DrawSurface* device, bool wysiwyg, const LogFont& font, qint32 x, qint32 y, int horizontalAlign,
                  int verticalAlign, RichTextBox* box, const QString& text, double angle, double spacing,
                  double widthScale);
qint32 getAlignmentOffset(qint32 width, qint32 lineWidth, int alignment);
double getLineWidth(DrawSurface* device, bool wysiwyg, const LogFont& font, double startX, double spacing,
                    double widthScale, const QString& text);
double getTextHeight(DrawSurface* device, bool wysiwyg, const LogFont& font, const QString& text);
QStringList splitAtTabs(const QString& text);
// Metrics in document units (all zero without a device).
TextMetrics getTextMetrics(DrawSurface* device, const LogFont& font);
QSizeF measureString(DrawSurface* device, bool wysiwyg, const LogFont& font, double spacing, double widthScale,
                     const QString& text);
QSizeF measureStringOnDevice(DrawSurface* device, const LogFont& font, double spacing, double widthScale,
                             const QString& text);
// Pixel advances of the characters, spreading the difference between the reference width and the
// device's width evenly.
QList<double> getCharacterWidths(DrawSurface* device, bool wysiwyg, const LogFont& font, const QString& text,
                                 double spacing, double widthScale);

// The point (u, v) of a block turned by the angle about its origin (x, y).
QPoint rotatedPoint(qint32 x, qint32 y, double u, double v, double angle);
// Draws "Error:" and "Text doesn't fit" in red at the point and notes that text was lost.
void drawOverflowMark(DrawSurface* device, qint32 x, qint32 y, double angle);

} // namespace modSTF
