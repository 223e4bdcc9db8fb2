/*
 * Supplies the allowed characters of each filter type and reduces texts to them. filterText sends
 * each character through convertCharacter before testing it, so a letter in the wrong case is
 * converted where possible and not lost. An empty set means no restriction in both functions.
 */
#include "controls/modFilterSets.h"

namespace modFilterSets {

namespace {
const QString kDigits = QStringLiteral("0123456789");
const QString kLower = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString kUpper = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

QString asciiRange(char from, char to)
{
    // Both ends are included. The upper end must stay below the largest char value, or the
    // condition could not turn false.
    QString s;
    for (char c = from; c <= to; ++c)
        s += QLatin1Char(c);
    return s;
}

QString identifierSet()
{
    QString s = kDigits + kLower + kUpper;
    // These are character codes: 33 is "!" and 95 is "_". The blank, "#" and "$" (32, 35 and 36)
    // are not among them.
    for (int code : {33, 34, 37, 38, 39, 42, 43, 44, 45, 46, 47, 58, 59, 60, 61, 62, 63, 95})
        s += QChar(code);
    return s;
}
} // namespace

// Relies on the enum running without gaps from ftCustom to ftCurrency; a type added after the last
// one needs this bound moved.
bool isKnownType(int filterType) { return filterType >= ftCustom && filterType <= ftCurrency; }

QString getTypeSet(int filterType)
{
    switch (filterType) {
    case ftDigits: return kDigits;
    case ftLowerCase: return kLower;
    case ftUpperCase: return kUpper;
    case ftLetters: return kLower + kUpper;
    case ftLettersDigits: return kDigits + kLower + kUpper;
    case ftCode39: return kDigits + kUpper + QStringLiteral("-. $/+%");
    case ftPrintableAscii: return asciiRange(32, 126);
    case ftCodabar: return QStringLiteral("0123456789-$:/.+");
    case ftIdentifier: return identifierSet();
    case ftLettersDigitsBlankHash: return kDigits + kLower + kUpper + QStringLiteral(" #");
    case ftDigitsUpperCase: return kDigits + kUpper;
    // Whole and decimal types share one set, decimal point included. A set limits characters only,
    // not their order or number.
    case ftSignedWhole:
    case ftSignedDecimal: return QStringLiteral("0123456789.,-()");
    case ftUnsignedWhole:
    case ftUnsignedDecimal: return QStringLiteral("0123456789.,()");
    case ftCurrency: return QStringLiteral("0123456789.,-()$");
    // ftCustom also ends here, so its caller has to bring its own set; the empty one would let
    // everything through.
    default: return QString();
    }
}

QChar convertCharacter(QChar character, const QString& allowedSet)
{
    if (allowedSet.isEmpty() || allowedSet.contains(character))
        return character;
    // Only the 26 unaccented letters change case, because the test looks in kUpper and kLower.
    if (kUpper.contains(character) && allowedSet.contains(character.toLower()))
        return character.toLower();
    if (kLower.contains(character) && allowedSet.contains(character.toUpper()))
        return character.toUpper();
    return character;
}

QString filterText(const QString& text, const QString& allowedSet)
{
    // Without this return the loop would find no character in the empty set and drop the whole
    // text.
    if (allowedSet.isEmpty())
        return text;
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        // With the set of ftDigitsUpperCase, "ab-1" becomes "AB1": the letters are converted and
        // the hyphen is dropped.
        const QChar converted = convertCharacter(c, allowedSet);
        if (allowedSet.contains(converted))
            kept += converted;
    }
    return kept;
}

} // namespace modFilterSets
