#pragma once

#include <QString>
#include <QVariant>

#include <functional>

// The automatic field-update formulas (an AutoUpdateFormula) worked out: the value a formula gives
// a field, the parameter asked only when the formula uses it.
namespace modWDOUpdateFormula {

// The new value for a field holding currentValue. No value (an invalid variant) for formula 0 and
// unknown codes, Null for the removing formulas. Dates and times come typed (QDate for the day
// formulas, QDateTime for the others), so no regional text reaches a date column. The location
// and the operator are the current ones of the running program.
QVariant getUpdatedValue(int formula, const std::function<QString()>& parameter, const QVariant& currentValue);
// A number typed in the regional format or in the program's own; false when the text is none.
bool readNumber(const QString& text, double& value);

} // namespace modWDOUpdateFormula
