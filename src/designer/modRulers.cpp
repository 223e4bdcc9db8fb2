/*
 * Works out a ruler's ticks from the visible stretch of canvas. getRulerTicks converts that
 * stretch to display units, lets computeIntervalSize pick the labelled interval, divides it by the
 * unit's tick count and walks tick indices from start to end. The index alone decides a tick's
 * position, size and label, so scrolling does not shift the ticks.
 */
#include "designer/modRulers.h"

#include "base/modCLShare.h"
#include "platform/MeasuringUnits.h"
#include "util/modDefaults.h"

#include <cmath>

namespace modRulers {

namespace {
int roundEven(double value) { return int(std::nearbyint(value)); }

double tickLength(int m, int count, int& level)
{
    if (m == 0) {
        level = tlLabelled;
        return 0.4;
    }
    // With 8 ticks, 4 is the half and 2 and 6 are quarters. With 10, 5 is the half, while 2 and 8
    // (2.5 and 7.5 rounded to even) stay minor because 10 has no exact quarter.
    if (m == roundEven(count / 2.0)) {
        level = count % 2 == 0 ? tlHalf : tlMinor;
        return count % 2 == 0 ? 0.3 : 0.1;
    }
    if (m == roundEven(count / 4.0) || m == roundEven(3.0 * count / 4.0)) {
        level = count % 4 == 0 ? tlQuarter : tlMinor;
        return count % 4 == 0 ? 0.2 : 0.1;
    }
    level = tlMinor;
    return 0.1;
}
}

int getTickCount(int unit)
{
    switch (unit) {
    case MeasuringUnits::muInches: return 8;
    case MeasuringUnits::muPicas: return 6;
    case MeasuringUnits::muPoints: return 4;
    default: return 10;
    }
}

int getIntervalBase(int unit) { return unit == MeasuringUnits::muInches ? 2 : 10; }

int getMeasuringUnit() { return modDefaults::getDefaultDisplayUnits(); }

double computeIntervalSize(double length, int base)
{
    if (length <= 0)
        return 1;
    if (base <= 1)
        return length;
    double r = 1;
    // Long stretches multiply the interval: 30 at base 2 goes 15, 7 and gives 4. Short ones divide
    // it: 8.5 at base 2 becomes 17 after one step and gives 1.
    if (length >= 12) {
        double x = length;
        while (x >= 12) {
            r *= base;
            x = std::floor(std::nearbyint(x) / base);
        }
        return r;
    }
    r = base;
    double x = length;
    while (x < 12) {
        r /= base;
        x *= base;
    }
    return r;
}

QString formatLabel(double value)
{
    const double rounded = std::nearbyint(value * 1000.0) / 1000.0;
    QString text = QString::number(rounded, 'f', 3);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return rounded >= 0 || text == QLatin1String("0") ? QLatin1Char(' ') + text : text;
}

QList<Tick> getRulerTicks(int unit, double zoom, double start, double end)
{
    Q_UNUSED(zoom);
    QList<Tick> ticks;
    const int count = getTickCount(unit);
    const double length = MeasuringUnits::fromThousandths(end - start, unit);
    const double interval = computeIntervalSize(length, getIntervalBase(unit));
    const double intervalUnits = MeasuringUnits::toThousandths(unit, interval);
    const double spacing = intervalUnits / count;
    // Written as a negation so that NaN is turned away too.
    if (!(spacing > 0))
        return ticks;
    long long i = std::llround(std::nearbyint(start / spacing));
    // Multiplying the index afresh keeps rounding errors from adding up along the ruler.
    for (double x = i * spacing; x <= end; ++i, x = i * spacing) {
        Tick tick;
        tick.position = x;
        // Left of zero the remainder is negative; its absolute value mirrors the tick pattern.
        const int m = int(std::llabs(i % count));
        tick.length = tickLength(m, count, tick.level);
        if (tick.level == tlLabelled)
            tick.label = formatLabel(double(i) / count * interval);
        ticks.append(tick);
        if (ticks.size() > 100000)
            break;
    }
    return ticks;
}

} // namespace modRulers
