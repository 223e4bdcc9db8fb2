#pragma once

#include <QString>

// The characters a filtered text box accepts, chosen by a filter type: 0 the box's own set, 1 to
// 17 the built-in sets, 18 and any other number no filter. Field tags "<<…>>" and special tags
// "[[…]]" stay whole.
namespace modInputFilter {

enum InputCharset : int {
    icCustom = 0, icDigits = 1, icDigitsDashParens = 2, icDigitsPointComma = 3, icDigitsDashParensPointComma = 4,
    icDigitsDashParensPointCommaDollar = 5, icLowerCase = 6, icUpperCase = 7, icLetters = 8, icAlphanumeric = 9,
    icCode39 = 10, icPrintableAscii = 11, icGs1 = 12, icDigitsParens = 13, icCodabar = 14, icAustraliaPost = 15,
    icRoyalMail = 16, icDigitsDash = 17, icAny = 18
};

// The allowed characters of types 1 to 17; empty for the others.
QString getInputCharset(int filterType);
// The plain text with every character outside the set deleted, or case-switched when the other
// case of an ASCII letter is allowed; tags of the allowed kinds are left whole.
QString filterText(const QString& text, const QString& allowed, bool allowSpecialTags, bool allowFieldTags);
QString filterCharacters(const QString& text, const QString& allowed);
// Positions from 1; a field tag wins over a special tag that starts at the same place.
bool findNextTag(const QString& text, int from, int& tagStart, int& tagEnd, bool allowSpecialTags, bool allowFieldTags);
QString toPlainText(const QString& text);

} // namespace modInputFilter
