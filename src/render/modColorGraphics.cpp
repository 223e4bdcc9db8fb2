/*
 * Paints two-colour gradients and the hue and saturation plane by giving colours to corner
 * vertices and letting modGDI blend between them. A gradient goes from logical units to pixels,
 * then to a vertex list, then to index lists that pick rectangles or triangles out of it, so
 * vertex order and indices must change together. The plane and the value quads take the same road,
 * but get their corner colours from the HSV conversion. No state is kept between calls.
 */
#include "render/modColorGraphics.h"

#include "base/modCLShare.h"
#include "platform/DrawSurface.h"
#include "platform/MeasuringUnits.h"
#include "platform/NumberUtilities.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace modColorGraphics {

using modGDI::GradientVertex;

namespace {
// Widens a colour byte to the 16-bit range of a gradient vertex: 255 becomes 65280. The mask drops
// higher bytes, so callers may pass a shifted colour as it is.
quint16 channel(quint32 eightBits) { return quint16((eightBits & 0xFF) * 256); }

quint16 channelOfFraction(double fraction)
{
    // A fraction that does not convert to an integer gives 0, and the clamp keeps the product
    // within 16 bits: 1.2 gives 306, is held at 255 and becomes 65280.
    const std::optional<qint32> v = NumberUtilities::toInt32(fraction * 255.0);
    return v ? quint16(qBound(0, *v, 255) * 256) : 0;
}

GradientVertex vertex(qint32 x, qint32 y, quint32 colour)
{
    GradientVertex v;
    v.x = x;
    v.y = y;
    v.red = channel(colour);
    v.green = channel(colour >> 8);
    v.blue = channel(colour >> 16);
    return v;
}

GradientVertex hsvVertex(qint32 x, qint32 y, double hue, double saturation, double value)
{
    double r = 0, g = 0, b = 0;
    hsvToRgb(hue, saturation, value, r, g, b);
    GradientVertex v;
    v.x = x;
    v.y = y;
    v.red = channelOfFraction(r);
    v.green = channelOfFraction(g);
    v.blue = channelOfFraction(b);
    return v;
}

// The sum is taken in double because two large coordinates could overflow 32 bits. Halves go to
// the even neighbour: 0 and 5 give 2, 1 and 6 give 4.
qint32 midpoint(qint32 a, qint32 b) { return qint32(NumberUtilities::roundHalfEven((double(a) + double(b)) / 2.0)); }
}

QStringList getGradientTypeCaptions()
{
    // A caption's position is its gradient type, so a new type needs its caption at the same
    // position as in the enumeration.
    return {QStringLiteral("Horizontal"),        QStringLiteral("Vertical"),          QStringLiteral("Centered Horizontal"),
            QStringLiteral("Centered Vertical"), QStringLiteral("Radial"),            QStringLiteral("Diagonal Upward"),
            QStringLiteral("Diagonal Downward "), QStringLiteral("Top Left"),         QStringLiteral("Top Right"),
            QStringLiteral("Bottom Left"),       QStringLiteral("Bottom Right")};
}

void computeGradientVertices(QList<GradientVertex>& vertices, qint32 x1, qint32 y1, qint32 x2, qint32 y2,
                             quint32 startColour, quint32 endColour, int gradientType)
{
    const quint32 S = startColour;
    const quint32 E = endColour;
    const qint32 mx = midpoint(x1, x2);
    const qint32 my = midpoint(y1, y2);
    // The plain types list four corners. The centred ones add two midpoints carrying the end
    // colour, and the radial one adds the centre as vertex 4. drawGradient addresses these
    // vertices by position.
    switch (gradientType) {
    case gtHorizontal: vertices = {vertex(x1, y1, S), vertex(x2, y1, E), vertex(x2, y2, E), vertex(x1, y2, S)}; break;
    case gtVertical: vertices = {vertex(x1, y1, S), vertex(x1, y2, E), vertex(x2, y2, E), vertex(x2, y1, S)}; break;
    case gtCenteredHorizontal:
        vertices = {vertex(x1, y1, S), vertex(mx, y1, E), vertex(x2, y1, S),
                    vertex(x2, y2, S), vertex(mx, y2, E), vertex(x1, y2, S)};
        break;
    case gtCenteredVertical:
        vertices = {vertex(x1, y1, S), vertex(x2, y1, S), vertex(x2, my, E),
                    vertex(x2, y2, S), vertex(x1, y2, S), vertex(x1, my, E)};
        break;
    case gtRadial:
        vertices = {vertex(x1, y1, S), vertex(x2, y1, S), vertex(x2, y2, S), vertex(x1, y2, S), vertex(mx, my, E)};
        break;
    case gtDiagonalUpward: vertices = {vertex(x1, y1, S), vertex(x2, y1, E), vertex(x2, y2, S), vertex(x1, y2, E)}; break;
    case gtDiagonalDownward: vertices = {vertex(x1, y1, E), vertex(x2, y1, S), vertex(x2, y2, E), vertex(x1, y2, S)}; break;
    // A corner type starts from the corner it is named after: only the opposite corner gets the
    // end colour, the other three the start colour.
    case gtTopLeft: vertices = {vertex(x1, y1, S), vertex(x2, y1, S), vertex(x2, y2, E), vertex(x1, y2, S)}; break;
    case gtTopRight: vertices = {vertex(x1, y1, S), vertex(x2, y1, S), vertex(x2, y2, S), vertex(x1, y2, E)}; break;
    case gtBottomLeft: vertices = {vertex(x1, y1, S), vertex(x2, y1, E), vertex(x2, y2, S), vertex(x1, y2, S)}; break;
    case gtBottomRight: vertices = {vertex(x1, y1, E), vertex(x2, y1, S), vertex(x2, y2, S), vertex(x1, y2, S)}; break;
    default: vertices.clear();
    }
}

void drawGradient(DrawSurface* device, qint32 x1, qint32 y1, qint32 x2, qint32 y2, quint32 startColour,
                  quint32 endColour, int gradientType)
{
    QPainter* dc = device ? device->painter() : nullptr;
    if (!dc) {
        modCLShare::reportError(QStringLiteral("drawGradient "), 91, QStringLiteral("Object variable not set"));
        return;
    }
    // Tested before any vertices are made, because the default branch below would index into an
    // empty list.
    if (gradientType < gtHorizontal || gradientType > gtBottomRight)
        return;
    QList<GradientVertex> vertices;
    computeGradientVertices(vertices, MeasuringUnits::xToPixels(device, x1), MeasuringUnits::yToPixels(device, y1),
                            MeasuringUnits::xToPixels(device, x2), MeasuringUnits::yToPixels(device, y2), startColour,
                            endColour, gradientType);
    switch (gradientType) {
    // The two triangles of a plain horizontal or vertical gradient make one linear fill: drawn as one.
    case gtHorizontal: modGDI::gdiGradientFillRect(dc, vertices, {{0, 2}}, modGDI::gfRectHorizontal); break;
    case gtVertical: modGDI::gdiGradientFillRect(dc, vertices, {{0, 2}}, modGDI::gfRectVertical); break;
    // Each index pair names opposite corners of one half: 0 and 4 span the left edge to the
    // middle, 2 and 4 the right edge to the middle, both ending in the end colour.
    case gtCenteredHorizontal: modGDI::gdiGradientFillRect(dc, vertices, {{0, 4}, {2, 4}}, modGDI::gfRectHorizontal); break;
    case gtCenteredVertical: modGDI::gdiGradientFillRect(dc, vertices, {{0, 2}, {3, 5}}, modGDI::gfRectVertical); break;
    case gtRadial: modGDI::gdiGradientFillTri(dc, vertices, {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {0, 3, 4}}); break;
    // The rectangle is split along the diagonal that touches the end-coloured corners, here 1 to 3
    // and in the default branch 0 to 2. Split the other way, a corner type would have one triangle
    // wholly in the start colour and so without a gradient.
    case gtDiagonalUpward:
    case gtTopRight:
    case gtBottomLeft: modGDI::gdiGradientFillTri(dc, vertices, {{0, 1, 3}, {1, 2, 3}}); break;
    default: modGDI::gdiGradientFillTri(dc, vertices, {{0, 3, 2}, {0, 1, 2}}); break;
    }
}

void rgbToHsv(double red, double green, double blue, double& hue, double& saturation, double& value)
{
    const double mn = std::min({red, green, blue});
    const double mx = std::max({red, green, blue});
    value = mx;
    const double delta = mx - mn;
    // Black leaves before the division by the maximum. Its hue of -1 is what hsvToRgb takes as
    // having no hue.
    if (mx == 0) {
        saturation = 0;
        hue = -1;
        return;
    }
    saturation = delta / mx;
    if (delta <= 0)
        hue = 0;
    else if (red == mx)
        hue = (green - blue) / delta;
    else if (green == mx)
        hue = 2 + (blue - red) / delta;
    else
        hue = 4 + (red - green) / delta;
    // So far hue counts sixths of the circle, and is negative between magenta and red. Red 1,
    // green 0, blue 0.5 gives -0.5, then -30, and ends as 330.
    hue *= 60;
    if (hue < 0)
        hue += 360;
}

void rgbToCmyk(double red, double green, double blue, double& cyan, double& magenta, double& yellow, double& black)
{
    const double c = 1 - red;
    const double m = 1 - green;
    const double y = 1 - blue;
    // The share common to all three inks moves to black: 0.8, 0.6, 0.2 gives inks 0.2, 0.4, 0.8,
    // so black 0.2, cyan 0, magenta 0.2, yellow 0.6. The rest is not rescaled by the black.
    black = std::min({c, m, y});
    cyan = c - black;
    magenta = m - black;
    yellow = y - black;
}

void hsvToRgb(double hue, double saturation, double value, double& red, double& green, double& blue)
{
    // Greys, and the hue of -1 that rgbToHsv gives for black, have the value in all three
    // channels.
    if (saturation <= 0 || hue < 0) {
        red = green = blue = value;
        return;
    }
    double h = std::fmod(hue, 360.0) / 60.0;
    if (h < 0)
        h += 6;
    // Hue 360 wraps to sector 0, so the plane's right edge is the same red as its left. Hue 330
    // gives 5.5: sector 5 with f 0.5, where at full saturation and value red is 1, green 0 and
    // blue 0.5.
    const int sector = int(std::floor(h)) % 6;
    const double f = h - std::floor(h);
    const double p = value * (1 - saturation);
    const double q = value * (1 - saturation * f);
    const double t = value * (1 - saturation * (1 - f));
    switch (sector) {
    case 0: red = value; green = t; blue = p; break;
    case 1: red = q; green = value; blue = p; break;
    case 2: red = p; green = value; blue = t; break;
    case 3: red = p; green = q; blue = value; break;
    case 4: red = t; green = p; blue = value; break;
    default: red = value; green = p; blue = q; break;
    }
}

void fillHueSaturationQuad(QPainter* deviceContext, qint32 x1, qint32 y1, qint32 x2, qint32 y2, double hueAtX1,
                           double hueAtX2, double saturationAtY2, double saturationAtY1, double value)
{
    // The saturation for y2 comes before the one for y1 in the parameters. x1 may lie right of x2,
    // which turns the diagonal shared by the two triangles the other way.
    const QList<GradientVertex> vertices = {hsvVertex(x1, y1, hueAtX1, saturationAtY1, value),
                                            hsvVertex(x2, y1, hueAtX2, saturationAtY1, value),
                                            hsvVertex(x2, y2, hueAtX2, saturationAtY2, value),
                                            hsvVertex(x1, y2, hueAtX1, saturationAtY2, value)};
    modGDI::gdiGradientFillTri(deviceContext, vertices, {{0, 1, 2}, {2, 3, 0}});
}

void fillQuadGradient(QPainter* deviceContext, qint32 x1, qint32 y1, qint32 x2, qint32 y2, double hue,
                      double saturation, double valueAtY2, double valueAtY1)
{
    // Hue and saturation are the same at all corners, so the channels scale with the value alone
    // and a linear blend from y1 to y2 passes through the right colours.
    const QList<GradientVertex> vertices = {hsvVertex(x1, y1, hue, saturation, valueAtY1),
                                            hsvVertex(x2, y1, hue, saturation, valueAtY1),
                                            hsvVertex(x2, y2, hue, saturation, valueAtY2),
                                            hsvVertex(x1, y2, hue, saturation, valueAtY2)};
    modGDI::gdiGradientFillTri(deviceContext, vertices, {{0, 1, 2}, {2, 3, 0}});
}

void drawColorPlane(DrawSurface* box, double value)
{
    QPainter* dc = box ? box->painter() : nullptr;
    if (!dc)
        return;
    const float w = float(box->scaleWidth());
    const float h = float(box->scaleHeight());
    const auto round = [](double v) { return NumberUtilities::roundHalfEven(v); };
    // Sixty degrees is the widest step in which, at full saturation, only one channel changes, so
    // corner colours suffice along the top edge. A segment's right edge and the next one's left
    // come from the same expression, so they meet without a gap: at width 1000 both are 167.
    for (int i = 0; i < 6; ++i) {
        const qint32 left = MeasuringUnits::xToPixels(box, round(double(w) * i / 6.0));
        const qint32 right = MeasuringUnits::xToPixels(box, round(double(w) * (i + 1) / 6.0));
        const qint32 top = MeasuringUnits::yToPixels(box, 0);
        const qint32 bottom = MeasuringUnits::yToPixels(box, round(double(h)));
        // Even segments list their left edge first, odd ones their right edge.
        if (i % 2 == 0)
            fillHueSaturationQuad(dc, left, top, right, bottom, i * 60.0, i * 60.0 + 60.0, 0.0, 1.0, value);
        else
            fillHueSaturationQuad(dc, right, top, left, bottom, i * 60.0 + 60.0, i * 60.0, 0.0, 1.0, value);
    }
}

} // namespace modColorGraphics
