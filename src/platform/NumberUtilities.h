#pragma once

#include <QString>

#include <optional>

// Whole-number arithmetic of the geometry: 32-bit, checked, and rounding halves to the even
// neighbour. A step whose result does not fit (or divides by zero) throws StepFailure; the
// operation that runs the step catches it at its own boundary, skips the step and goes on.
namespace NumberUtilities {

constexpr int kErrOverflow = 6;
constexpr int kErrDivisionByZero = 11;

struct StepFailure {
    int number;
    const char* description;
};

[[noreturn]] void fail(int number, const char* description);

qint32 add(qint32 a, qint32 b);
qint32 sub(qint32 a, qint32 b);
qint32 mul(qint32 a, qint32 b);
// Integer division truncating toward zero.
qint32 divide(qint32 a, qint32 b);
qint32 absolute(qint32 a);

// Nearest whole number, a half going to the even neighbour (2.5 gives 2, -1.5 gives -2).
double roundHalfEven(double value);
// The same as a 32-bit integer; fails when the value is no number or does not fit.
qint32 roundToInt32(double value);
// The same, or none instead of failing.
std::optional<qint32> toInt32(double value);

// The number at the start of a text as older stored texts were read: blanks, tabs and line feeds
// are skipped wherever they stand, an optional sign, digits with one decimal point and an
// exponent are taken up to the first character that cannot continue them, "&H" and "&O" start
// hexadecimal and octal digits; a text without a number gives 0.
double readLeadingNumber(const QString& text);

inline qint32 larger(qint32 a, qint32 b) { return a >= b ? a : b; }
inline qint32 smaller(qint32 a, qint32 b) { return a <= b ? a : b; }
inline double larger(double a, double b) { return a >= b ? a : b; }
inline double smaller(double a, double b) { return a <= b ? a : b; }

// Runs one step; false when it failed (the failure is kept in *failure when asked for).
template <class Step>
bool runStep(Step&& step, StepFailure* failure = nullptr)
{
    try {
        step();
        return true;
    } catch (const StepFailure& f) {
        if (failure)
            *failure = f;
        return false;
    }
}

} // namespace NumberUtilities
