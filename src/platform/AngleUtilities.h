#pragma once

#include "platform/NumberUtilities.h"

// Angles in degrees as quarter turns.
namespace AngleUtilities {

// 0, 1, 2 or 3 for 0, 90, 180 and 270 degrees (and their multiples of 360); other angles go to
// the nearest quarter turn.
inline int getQuarterTurns(double angle)
{
    const std::optional<qint32> turns = NumberUtilities::toInt32(angle / 90.0);
    if (!turns)
        return 0;
    const int q = *turns % 4;
    return q < 0 ? q + 4 : q;
}

// Whole degrees reduced into 0 to 359; exactly 360 stays 360, so that a full turn keeps its span.
inline int normalizeAngle(qint64 degrees)
{
    if (degrees == 360)
        return 360;
    const qint64 reduced = degrees % 360;
    return int(reduced < 0 ? reduced + 360 : reduced);
}

} // namespace AngleUtilities
