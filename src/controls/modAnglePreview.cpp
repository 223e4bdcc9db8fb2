/*
 * Works out the points and arc angles of an angle preview from the size of its area; the radius
 * depends on the height alone.
 */
#include "controls/modAnglePreview.h"

#include "platform/AngleUtilities.h"
#include "platform/NumberUtilities.h"

#include <cmath>

namespace modAnglePreview {

namespace {
int whole(double value) { return int(NumberUtilities::roundHalfEven(value)); }
constexpr double kPi = 3.14159265358979;
}

Geometry compute(int width, int height, int angle, int direction)
{
    Geometry g;
    const int cx = whole(width / 2.0);
    const int cy = whole(height / 2.0);
    // With a height of 41 the centre is at 20 and the radius is 20, so the circle spans rows 0 to
    // 40.
    const int r = whole((height - 1) / 2.0);
    g.centre = QPoint(cx, cy);
    g.radius = r;
    g.referenceEnd = QPoint(cx + r, cy);
    const int a = AngleUtilities::normalizeAngle(angle);
    if (direction == 0) {
        g.theta = a;
        g.arcStart = 0;
        g.arcEnd = g.theta;
    } else {
        // An angle of 90 gives 270, with the arc from 270 to 360. An angle of 0 gives 360 and an
        // arc of no extent.
        g.theta = 360 - a;
        g.arcStart = g.theta;
        g.arcEnd = 360;
    }
    const double radians = g.theta * kPi / 180;
    // The sine is subtracted because y grows downward.
    g.angleEnd = QPoint(whole(cx + r * std::cos(radians)), whole(cy - r * std::sin(radians)));
    g.arcRadius = qMax(2, whole(r / 4.0));
    return g;
}

} // namespace modAnglePreview
