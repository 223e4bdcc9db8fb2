#pragma once

#include <QPolygon>
#include <QRegion>

class DrawSurface;
class QPainter;
class clsBoundingBox;

// The drawing primitives of design objects, page borders and the print engine. Coordinates and
// lengths are whole numbers in the surface's logical units (thousandths of an inch) and become
// pixels through MeasuringUnits: x positions, y positions, widths and heights each through their
// own conversion. Draw styles are pen styles (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot,
// 5 no line); fill styles 0 solid, 1 transparent, 2 to 7 hatches. A failure is reported under the
// primitive's name and gives false or an empty region.
namespace modGraphics {

enum FillStyle : int { fsSolid = 0, fsTransparent = 1 };
enum ArcDirection : int { adCounterClockwise = 0, adClockwise = 1 };

bool wkvDrawLine(DrawSurface* device, qint32 x1, qint32 y1, qint32 x2, qint32 y2, int drawStyle, qint32 drawWidth,
                 quint32 colour, int endCapBits);
bool wkvRoundRect(DrawSurface* device, qint32 x1, qint32 y1, qint32 x2, qint32 y2, int drawStyle, qint32 drawWidth,
                  quint32 foreColour, int fillStyle, quint32 fillColour, qint32 cornerWidth, qint32 cornerHeight);
bool wkvRectangle(DrawSurface* device, qint32 x1, qint32 y1, qint32 x2, qint32 y2, int drawStyle, qint32 drawWidth,
                  quint32 foreColour, int fillStyle, quint32 fillColour);
// Many solid rectangles of one colour, each as wkvRectangle draws it (corners x1, y1, x2, y2 in
// a QRect's left, top, right and bottom), with the pen and brush chosen once.
bool wkvFillRectangles(DrawSurface* device, const QList<QRect>& corners, quint32 colour);

// Regions in the device's pixels; the converted right and bottom are exclusive.
QRegion wkvCreateEllipticRgn(const DrawSurface* device, qint32 x1, qint32 y1, qint32 x2, qint32 y2);
QRegion wkvCreateRectRgn(const DrawSurface* device, qint32 x1, qint32 y1, qint32 x2, qint32 y2);
// The polygon of the points (logical units); empty with fewer than two points. Fill mode 1
// alternate, 2 winding.
QRegion wkvCreatePolygonRgn(const DrawSurface* device, const QPolygon& points, int fillMode);
QRegion wkvCreateRoundRectRgn(const DrawSurface* device, qint32 x1, qint32 y1, qint32 x2, qint32 y2,
                              qint32 cornerWidth, qint32 cornerHeight);

bool wkvFillRegion(DrawSurface* device, const QRegion& region, int fillStyle, quint32 colour);
bool wkvFrameRegion(DrawSurface* device, const QRegion& region, int fillStyle, quint32 colour, qint32 frameWidth,
                    qint32 frameHeight);

// A full ellipse when both angles name the same direction, else only the arc from the start to
// the end angle (counter-clockwise for direction 0).
bool wkvDrawEllipse(DrawSurface* device, qint32 x1, qint32 y1, qint32 x2, qint32 y2, int drawStyle, qint32 drawWidth,
                    quint32 foreColour, int fillStyle, quint32 fillColour, qint32 startAngle, qint32 endAngle,
                    int arcDirection);

// Ghost outlines while something is dragged, on a device context prepared by the caller (its
// pen, no brush); the box is in screen pixels for the arc and in document units for the
// rectangle, which is normalised in place and placed on the screen through the canvas.
bool wkvDrawGhostArc(QPainter* deviceContext, const clsBoundingBox& screenBox, qint32 startAngle, qint32 endAngle,
                     int arcDirection);
bool wkvDrawGhostRectangle(const DrawSurface* canvas, QPainter* deviceContext, clsBoundingBox& box,
                           qint32 cornerWidth, qint32 cornerHeight);

// Fills the box with a gradient from the start to the end colour (modColorGraphics), confined to
// exactly the region the rounded rectangle itself fills, within the device's current clip, which
// is in force again afterwards.
bool wkvDrawGradientRect(DrawSurface* device, qint32 x1, qint32 y1, qint32 x2, qint32 y2, quint32 startColour,
                         quint32 endColour, int gradientType, qint32 cornerWidth, qint32 cornerHeight);

// The same confined to a region in the device's pixels: the shape's own (an ellipse, arc, pie or
// ring sector gives its region).
bool wkvDrawGradientInRegion(DrawSurface* device, qint32 x1, qint32 y1, qint32 x2, qint32 y2, quint32 startColour,
                             quint32 endColour, int gradientType, const QRegion& clipRegion);

// Token marks: short marker texts in the default font (overflow marks, placeholder captions).
// A text at a point, turned by the angle (degrees).
void wkvDrawTokenStr(DrawSurface* device, qint32 x, qint32 y, double angle, const QString& text, quint32 colour);
// A bold text centred in the box and turned with it by quarter turns; with the highlight the box
// is first filled light green with a black outline.
void wkvDrawTokenBox(DrawSurface* device, const clsBoundingBox& box, double angle, const QString& text, quint32 colour,
                     bool highlight);

} // namespace modGraphics
