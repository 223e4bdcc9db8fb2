#include "util/modNumericHandler.h"

#include "platform/NumberUtilities.h"

namespace modNumericHandler {

qint32 getLongFromDouble(double value) { return NumberUtilities::toInt32(value).value_or(0); }

} // namespace modNumericHandler
