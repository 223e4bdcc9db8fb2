#pragma once

#include <QPoint>

// The picture beside an angle spinner: a reference ray to the right of the centre, a ray at the
// angle and a short arc between them, in pixels with y pointing down. Counterclockwise (direction
// 0) the arc runs from 0 to the angle; clockwise from 360 minus the angle to 360.
namespace modAnglePreview {

struct Geometry
{
    QPoint centre;
    int radius = 0;
    QPoint referenceEnd;
    QPoint angleEnd;
    int arcRadius = 0;
    // Degrees, counterclockwise from the reference ray.
    double arcStart = 0;
    double arcEnd = 0;
    // The turn of the sample text, degrees counterclockwise.
    double theta = 0;
};

Geometry compute(int width, int height, int angle, int direction);

} // namespace modAnglePreview
