#pragma once

#include <QString>
#include <QStringList>

// Small text procedures that many subsystems share.
namespace modString {

// Texts out of memory that a system or library call handed back: an 8-bit text in the system's
// encoding, at most maxLength characters, or NUL-terminated; a NUL-terminated UTF-16 text. Empty
// for no address.
QString stringFromPointer(const char* address, int maxLength);
QString stringFromAnsiPointer(const char* address);
QString stringFromUnicodePointer(const char16_t* address);
// The 32-bit value stored at the address; 0 for no address.
quint32 pointerAtAddress(const void* address);

// The digits of the text, in order.
QString filterNumbers(const QString& text);
// The text with only the allowed characters left.
QString filterCharacters(const QString& text, const QString& allowedCharacters);

// "true"/"yes" (any case, and their translations) give true, "false"/"no" false, anything else the default.
bool parseBoolean(const QString& text, bool defaultValue);
// Only "true" and "false" (and their translations) count for the database literals: 1 or 0,
// ".T." or ".F.", -1 or 0; anything else gives the default.
int parseBooleanToBit(const QString& text, int defaultValue);
QString parseBooleanToXBase(const QString& text, const QString& defaultValue);
int parseBooleanToInteger(const QString& text, int defaultValue);
// The boolean text that parseBoolean reads back.
QString booleanText(bool value);

// One line for an action rule: its filter, locations and hours, each cut to maxPartLength
// characters followed by "..." when longer, joined by "; ".
QString getActionRuleSummary(const QString& filterText, const QString& locationsText, const QString& hoursText,
                             int maxPartLength);
// The same for a rule object that answers the three display texts; empty text for no rule.
template <class Rule>
QString getActionRuleSummary(const Rule* rule, int maxPartLength)
{
    if (!rule)
        return {};
    return getActionRuleSummary(rule->getFilterDisplayString(), rule->getLocationsDisplayString(),
                                rule->getHoursDisplayString(), maxPartLength);
}

// Splits at the length: head gets the first length characters and tail the rest. A text shorter
// than the length, or a length of 0 or less, assigns nothing; a length equal to the text's fills
// only the head.
void splitAtLength(const QString& text, int length, QString& head, QString& tail);

} // namespace modString
