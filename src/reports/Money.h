#pragma once

#include <QtGlobal>

#include <cmath>

// A fixed-point amount with four places, held as a 64-bit count of ten-thousandths. Sums,
// differences and whole multiples are exact; a floating-point value becomes money rounded to
// the nearest ten-thousandth, ties to even.
struct Money {
    qint64 units = 0;

    static Money fromDouble(double value) { return Money{qint64(std::nearbyint(value * 10000.0))}; }
    // Rounded half to even at the second decimal before it becomes money.
    static Money fromDoubleToCents(double value) { return fromDouble(std::nearbyint(value * 100.0) / 100.0); }
    double toDouble() const { return double(units) / 10000.0; }

    Money operator+(Money o) const { return Money{units + o.units}; }
    Money operator-(Money o) const { return Money{units - o.units}; }
    Money operator*(qint64 n) const { return Money{units * n}; }
    Money& operator+=(Money o) { units += o.units; return *this; }
    Money& operator-=(Money o) { units -= o.units; return *this; }
    auto operator<=>(const Money&) const = default;
};
