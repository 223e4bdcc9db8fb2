#pragma once

#include <QString>

namespace modString {
// "true"/"yes" (any case, and their translations) give true, "false"/"no" false, anything else the default.
bool parseBoolean(const QString& text, bool defaultValue);
// The boolean text that parseBoolean reads back.
QString booleanText(bool value);
}
