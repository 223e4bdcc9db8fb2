/*
 * Converts raw memory to text, filters characters, and reads and writes boolean words. The boolean
 * parsers all normalise their input with lowerTrimmed and share the same word tests, differing in
 * the literals they return and in whether yes and no count. No state is kept here, but the
 * accepted words depend on the language modCLShare translates to at the time of the call.
 */
#include "util/modString.h"

#include "base/modCLShare.h"

#include <cstring>

namespace modString {
namespace {

QString lowerTrimmed(const QString& text) { return text.trimmed().toLower(); }

// The words in the user's language too, as the captions "True", "False", "Yes" and "No" show them.
QString translatedWord(const char* english) { return lowerTrimmed(modCLShare::translate(QString::fromLatin1(english))); }

// Expects text that has already been through lowerTrimmed; the translation gets the same
// treatment, so a plain comparison is enough.
bool isTrueWord(const QString& t) { return t == u"true" || t == translatedWord("True"); }
bool isFalseWord(const QString& t) { return t == u"false" || t == translatedWord("False"); }

QString cutPart(const QString& text, int maxLength)
{
    // The dots come on top of the limit: "abcdef" cut to 4 gives "abcd...", seven characters. A
    // negative limit keeps no characters and leaves just the dots.
    return text.size() > maxLength ? text.left(qMax(0, maxLength)) + QStringLiteral("...") : text;
}

} // namespace

QString stringFromPointer(const char* address, int maxLength)
{
    if (!address || maxLength <= 0)
        return {};
    // strnlen looks at no more than maxLength bytes, so the text needs no terminator within that
    // length. The limit counts bytes, which in a multi-byte encoding can be more than the
    // characters.
    return QString::fromLocal8Bit(address, qsizetype(strnlen(address, size_t(maxLength))));
}

QString stringFromAnsiPointer(const char* address) { return address ? QString::fromLocal8Bit(address) : QString(); }

QString stringFromUnicodePointer(const char16_t* address) { return address ? QString::fromUtf16(address) : QString(); }

quint32 pointerAtAddress(const void* address)
{
    quint32 value = 0;
    // Copied bytewise because the address need not be aligned for a 32-bit read; four readable
    // bytes must be there.
    if (address)
        std::memcpy(&value, address, sizeof value);
    return value;
}

QString filterNumbers(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            digits += c;
    return digits;
}

QString filterCharacters(const QString& text, const QString& allowedCharacters)
{
    QString kept;
    for (QChar c : text)
        if (allowedCharacters.contains(c))
            kept += c;
    return kept;
}

bool parseBoolean(const QString& text, bool defaultValue)
{
    const QString t = lowerTrimmed(text);
    if (t.isEmpty())
        return defaultValue;
    if (isTrueWord(t) || t == u"yes" || t == translatedWord("Yes"))
        return true;
    if (isFalseWord(t) || t == u"no" || t == translatedWord("No"))
        return false;
    return defaultValue;
}

int parseBooleanToBit(const QString& text, int defaultValue)
{
    const QString t = lowerTrimmed(text);
    // The words yes and no are not tested here, so "yes" gives the default although parseBoolean
    // takes it as true.
    return isTrueWord(t) ? 1 : isFalseWord(t) ? 0 : defaultValue;
}

QString parseBooleanToXBase(const QString& text, const QString& defaultValue)
{
    const QString t = lowerTrimmed(text);
    return isTrueWord(t) ? QStringLiteral(".T.") : isFalseWord(t) ? QStringLiteral(".F.") : defaultValue;
}

int parseBooleanToInteger(const QString& text, int defaultValue)
{
    const QString t = lowerTrimmed(text);
    // True is -1, all bits set, where parseBooleanToBit gives 1; the two are not interchangeable.
    return isTrueWord(t) ? -1 : isFalseWord(t) ? 0 : defaultValue;
}

// The words stay English whatever the user's language, and parseBoolean accepts these in every
// language.
QString booleanText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

QString getActionRuleSummary(const QString& filterText, const QString& locationsText, const QString& hoursText,
                             int maxPartLength)
{
    return cutPart(filterText, maxPartLength) + QStringLiteral("; ") + cutPart(locationsText, maxPartLength)
        + QStringLiteral("; ") + cutPart(hoursText, maxPartLength);
}

void splitAtLength(const QString& text, int length, QString& head, QString& tail)
{
    // Neither output is cleared, so the caller's earlier values survive when nothing is split.
    if (length <= 0 || text.size() < length)
        return;
    head = text.left(length);
    // "ABCDE" at 3 gives "ABC" and "DE". The tail is cut after head was assigned, so head must not
    // be the same string as text.
    if (text.size() > length)
        tail = text.mid(length);
}

} // namespace modString
