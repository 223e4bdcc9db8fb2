/*
 * Reduces a text to the characters of an allowed set while keeping embedded tags whole.
 * getInputCharset supplies the set for a filter type. filterText then walks the plain text from
 * tag to tag, using findNextTag to find the next one and filterCharacters to clean the stretch
 * before it. An empty set means no filter, and positions count from 1 while QString indexes count
 * from 0.
 */
#include "objects/modInputFilter.h"

#include "objects/modCompositeText.h"
#include "platform/TaggedTextSerializer.h"

namespace modInputFilter {

namespace {
const QString kDigits = QStringLiteral("0123456789");
const QString kLower = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString kUpper = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

QString printableAscii()
{
    QString s;
    for (char16_t c = 32; c <= 126; ++c)
        s += QChar(c);
    return s;
}

QString gs1()
{
    QString s = kDigits + kLower + kUpper;
    // Code 32 is not in the list, so a space is dropped under this set but kept by printableAscii.
    for (char16_t c : {33, 34, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 58, 59, 60, 61, 62, 63, 95})
        s += QChar(c);
    return s;
}

bool findSpecialTag(const QString& text, int from, int& start, int& end)
{
    int close = 0;
    if (!TaggedTextSerializer::instance().findTagPair(text, from, QStringLiteral("[["), QStringLiteral("]]"), start, close))
        return false;
    // The end position is that of the tag's last character, and the closing mark has two: in
    // "a[[b]]" start is 2, close is 5 and end is 6.
    end = close + 1;
    return true;
}
} // namespace

QString getInputCharset(int filterType)
{
    switch (filterType) {
    case icDigits: return kDigits;
    case icDigitsDashParens: return kDigits + QStringLiteral("-()");
    case icDigitsPointComma: return kDigits + QStringLiteral(".,");
    case icDigitsDashParensPointComma: return kDigits + QStringLiteral("-().,");
    case icDigitsDashParensPointCommaDollar: return kDigits + QStringLiteral("-().,$");
    case icLowerCase: return kLower;
    case icUpperCase: return kUpper;
    case icLetters: return kLower + kUpper;
    case icAlphanumeric: return kDigits + kLower + kUpper;
    case icCode39: return kDigits + kUpper + QStringLiteral("-. $/+%");
    case icPrintableAscii: return printableAscii();
    case icGs1: return gs1();
    case icDigitsParens: return kDigits + QStringLiteral("()");
    case icCodabar: return kDigits + QStringLiteral("-$:/.+abcdABCD");
    case icAustraliaPost: return kDigits + kLower + kUpper + QStringLiteral(" #");
    case icRoyalMail: return kDigits + kUpper;
    case icDigitsDash: return kDigits + QStringLiteral("-");
    // The empty result switches filtering off, so for type 0 the caller has to pass the box's own
    // set.
    default: return {};
    }
}

QString toPlainText(const QString& text) { return modCompositeText::toPlainText(text); }

QString filterCharacters(const QString& text, const QString& allowed)
{
    QString s = toPlainText(text);
    if (allowed.isEmpty())
        return s;
    QString out;
    out.reserve(s.size());
    for (QChar c : std::as_const(s)) {
        // An exact match is tried first, so a set holding both cases leaves letters as typed. With
        // the set "ABC", "a1b" becomes "AB". Letters outside ASCII are not switched; they stay
        // only when the set lists them.
        if (allowed.contains(c))
            out += c;
        else if (kUpper.contains(c) && allowed.contains(c.toLower()))
            out += c.toLower();
        else if (kLower.contains(c) && allowed.contains(c.toUpper()))
            out += c.toUpper();
    }
    return out;
}

bool findNextTag(const QString& text, int from, int& tagStart, int& tagEnd, bool allowSpecialTags, bool allowFieldTags)
{
    bool found = false;
    int start = 0, end = 0;
    if (allowFieldTags && modCompositeText::findNextFieldTag(text, from, start, end)) {
        tagStart = start;
        tagEnd = end;
        found = true;
    }
    // The strict comparison takes a special tag only when it starts earlier, which leaves a tie to
    // the field tag.
    if (allowSpecialTags && findSpecialTag(text, from, start, end) && (!found || start < tagStart)) {
        tagStart = start;
        tagEnd = end;
        found = true;
    }
    return found;
}

QString filterText(const QString& text, const QString& allowed, bool allowSpecialTags, bool allowFieldTags)
{
    QString s = toPlainText(text);
    if (allowed.isEmpty())
        return s;
    int pos = 1;
    while (pos <= s.size()) {
        int start = 0, end = 0;
        if (!findNextTag(s, pos, start, end, allowSpecialTags, allowFieldTags))
            break;
        // A tag right at the position has nothing before it to filter, so it is stepped over.
        if (start == pos) {
            pos = end + 1;
            continue;
        }
        const QString kept = filterCharacters(s.mid(pos - 1, start - pos), allowed);
        const QString tag = s.mid(start - 1, end - start + 1);
        s = s.left(pos - 1) + kept + tag + s.mid(end);
        // The new position is counted from the kept text, since end refers to the string before it
        // shrank. With digits allowed, "a1[[x]]b2" becomes "1[[x]]b2" and the position moves to 7,
        // the "b".
        pos = pos + int(kept.size()) + int(tag.size());
    }
    // The rest after the last tag; when the text ends in a tag, the position is already past the
    // end.
    if (pos <= s.size())
        s = s.left(pos - 1) + filterCharacters(s.mid(pos - 1), allowed);
    return s;
}

} // namespace modInputFilter
