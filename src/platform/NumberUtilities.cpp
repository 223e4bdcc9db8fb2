#include "platform/NumberUtilities.h"

#include <cmath>
#include <limits>

namespace NumberUtilities {

void fail(int number, const char* description) { throw StepFailure{number, description}; }

namespace {
qint32 checked(qint64 value)
{
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        fail(kErrOverflow, "Overflow");
    return qint32(value);
}
}

qint32 add(qint32 a, qint32 b) { return checked(qint64(a) + b); }
qint32 sub(qint32 a, qint32 b) { return checked(qint64(a) - b); }
qint32 mul(qint32 a, qint32 b) { return checked(qint64(a) * b); }
qint32 absolute(qint32 a) { return checked(a < 0 ? -qint64(a) : qint64(a)); }

qint32 divide(qint32 a, qint32 b)
{
    if (b == 0)
        fail(kErrDivisionByZero, "Division by zero");
    return checked(qint64(a) / b);
}

double roundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5)
        return lower;
    if (diff > 0.5)
        return lower + 1.0;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

std::optional<qint32> toInt32(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = roundHalfEven(value);
    if (r < double(std::numeric_limits<qint32>::min()) || r > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(r);
}

qint32 roundToInt32(double value)
{
    const std::optional<qint32> r = toInt32(value);
    if (!r)
        fail(kErrOverflow, "Overflow");
    return *r;
}

} // namespace NumberUtilities
