#pragma once

#include <QString>

// Date constants in condition texts: "$NOW", "$DATE" and "$TIME" stand for the current date and
// time when the text is used.
namespace modDBConstants {

QString getReplacedDBConstantsText(const QString& text);
// "NOW", "DATE" or "TIME" when that name stands in the text at the 1-based position; else empty.
QString getDCFieldPresentAtPosition(const QString& text, int position);

} // namespace modDBConstants
