#pragma once

#include <QString>

// The character sets of the filtered text box and the filtering of typed and pasted text.
namespace modFilterSets {

enum FilterType : int {
    ftCustom = 0, ftDigits = 1, ftLowerCase = 2, ftUpperCase = 3, ftLetters = 4, ftLettersDigits = 5, ftCode39 = 6,
    ftPrintableAscii = 7, ftCodabar = 8, ftIdentifier = 9, ftLettersDigitsBlankHash = 10, ftDigitsUpperCase = 11,
    ftNoRestriction = 12, ftSignedWhole = 13, ftUnsignedWhole = 14, ftSignedDecimal = 15, ftUnsignedDecimal = 16,
    ftCurrency = 17,
};

constexpr const char* kDefaultCustomSet = "0123456789";

bool isKnownType(int filterType);
// The set of a filter type from 1 to 17; empty for every other value (no restriction for 12).
QString getTypeSet(int filterType);
// The character that a typed one becomes: itself when allowed (or the set is empty), else its other
// case when that is allowed, else itself (the filtering then removes it).
QChar convertCharacter(QChar character, const QString& allowedSet);
// The text as the box keeps it: each character converted as a typed one is, then only the allowed
// characters in their order; an empty set keeps the text.
QString filterText(const QString& text, const QString& allowedSet);

} // namespace modFilterSets
