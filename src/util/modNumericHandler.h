#pragma once

#include <QtGlobal>

// Conversions of numbers to whole numbers as stored values expect them.
namespace modNumericHandler {

// The nearest whole number (a half to the even neighbour); 0 when the value does not fit in 32 bits.
qint32 getLongFromDouble(double value);

} // namespace modNumericHandler
