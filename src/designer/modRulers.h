#pragma once

#include <QList>
#include <QString>

// The ticks and labels of a document window's rulers for a measuring unit and the visible part of
// the canvas along one axis.
namespace modRulers {

// Tick sizes, as fractions of the ruler's depth: labelled 0.4, then 0.3, 0.2 and 0.1.
enum TickLevel : int { tlLabelled = 0, tlHalf = 1, tlQuarter = 2, tlMinor = 3 };

struct Tick {
    double position = 0; // document units
    int level = tlMinor;
    double length = 0.1; // fraction of the ruler's depth
    QString label;       // labelled ticks only
};

// Tick steps in one labelled interval, and the factor by which intervals grow, per unit.
int getTickCount(int unit);
int getIntervalBase(int unit);
// The measuring unit the rulers show.
int getMeasuringUnit();
// The labelled interval (display units) for a visible length L (display units) and base B.
double computeIntervalSize(double length, int base);
// The ticks from the start to the end of the visible part (document units). The first tick index
// is the start over the spacing rounded, so the first tick may lie before the start.
QList<Tick> getRulerTicks(int unit, double zoom, double start, double end);
// The number as a ruler prints it: "." decimals, no trailing zeros, a blank before zero and
// positive numbers.
QString formatLabel(double value);

} // namespace modRulers
