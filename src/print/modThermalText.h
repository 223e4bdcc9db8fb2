#pragma once

#include "util/modMiscUtilitiesText.h"

#include <QString>

// Text pieces both printer languages share.
namespace modThermalText {

// A decimal number as the printer languages write it: no padding, "-" when negative.
inline QString num(qint64 value) { return QString::number(value); }

// The special-character tags of the data ("[[GS]]") as their characters, in the printer's code page.
inline QString resolveTags(const QString& data)
{
    return modMiscUtilities::asciiCodesToText(modMiscUtilities::textToAsciiString(data));
}

} // namespace modThermalText
