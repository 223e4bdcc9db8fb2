#pragma once

#include "render/modGDI.h"

#include <QList>

class DrawSurface;
class QPainter;

// Two-colour gradient fills of a rectangle, and the colour conversions and painting of the colour
// dialog's colour plane (hue across, saturation down) and value bar. Colours are 0x00BBGGRR.
namespace modColorGraphics {

// 0 horizontal, 1 vertical, 2 centred horizontal, 3 centred vertical, 4 radial, 5 diagonal
// upward, 6 diagonal downward, 7 top left, 8 top right, 9 bottom left, 10 bottom right.
enum GradientType : int {
    gtHorizontal = 0, gtVertical, gtCenteredHorizontal, gtCenteredVertical, gtRadial, gtDiagonalUpward,
    gtDiagonalDownward, gtTopLeft, gtTopRight, gtBottomLeft, gtBottomRight
};

// The captions of the gradient types, in type order.
QStringList getGradientTypeCaptions();

// Fills the rectangle (the device's logical units) with the gradient; a type outside 0 to 10
// leaves the device as it was. The device's clip confines the fill.
void drawGradient(DrawSurface* device, qint32 x1, qint32 y1, qint32 x2, qint32 y2, quint32 startColour,
                  quint32 endColour, int gradientType);
// The vertices of a gradient type over pixel corners.
void computeGradientVertices(QList<modGDI::GradientVertex>& vertices, qint32 x1, qint32 y1, qint32 x2, qint32 y2,
                             quint32 startColour, quint32 endColour, int gradientType);

// Channels 0.0 to 1.0. Hue in degrees, -1 for black.
void rgbToHsv(double red, double green, double blue, double& hue, double& saturation, double& value);
void rgbToCmyk(double red, double green, double blue, double& cyan, double& magenta, double& yellow, double& black);
void hsvToRgb(double hue, double saturation, double value, double& red, double& green, double& blue);

// The colour plane: six segments of 60 degrees of hue across the box, saturation 1 at the top to
// 0 at the bottom, at the given value.
void drawColorPlane(DrawSurface* box, double value);
void fillQuadGradient(QPainter* deviceContext, qint32 x1, qint32 y1, qint32 x2, qint32 y2, double hue,
                      double saturation, double valueAtY2, double valueAtY1);
void fillHueSaturationQuad(QPainter* deviceContext, qint32 x1, qint32 y1, qint32 x2, qint32 y2, double hueAtX1,
                           double hueAtX2, double saturationAtY2, double saturationAtY1, double value);

} // namespace modColorGraphics
