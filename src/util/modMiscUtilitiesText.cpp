/*
 * Converts between text, character codes and special-character tags, and applies simple formats to
 * data. Both code listings go through joinCodes, which first replaces the tags with their
 * characters. Unusable input is skipped, kept as text or turned into an empty result; no function
 * here reports an error.
 */
#include "util/modMiscUtilitiesText.h"

#include "util/modCompression.h"
#include "platform/SpecialCharacterTable.h"

namespace modMiscUtilities {
namespace {

const QString kTagOpen = QStringLiteral("[[");
const QString kTagClose = QStringLiteral("]]");

// The Windows-1252 code of a character; "?" for one the code page does not hold.
int ansiCode(QChar c)
{
    // These ranges have the same codes in Windows-1252 and Unicode. For the rest the position in
    // the table gives the code: the euro sign comes first and gives 0x80, or 128.
    const ushort u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    static const QString high = [] {
        QByteArray bytes;
        for (int b = 0x80; b <= 0x9F; ++b)
            bytes.append(char(b));
        return modCompression::windows1252ToText(bytes);
    }();
    const qsizetype at = high.indexOf(c);
    return at >= 0 ? int(0x80 + at) : int('?');
}

// The letter A and a euro sign give "41 20AC" in hexadecimal, the Unicode values, but "65 128" in
// decimal, the Windows-1252 codes.
QString joinCodes(const QString& text, bool hex)
{
    QStringList codes;
    codes.reserve(text.size());
    for (QChar c : replaceSpecialTags(text)) {
        if (hex)
            codes.append(QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper());
        else
            codes.append(QString::number(ansiCode(c)));
    }
    return codes.join(u' ');
}

} // namespace

QString variantToText(const QVariant& value)
{
    if (!value.isValid() || value.isNull() || !value.canConvert<QString>())
        return {};
    return value.toString();
}

QString replaceSpecialTags(const QString& text)
{
    QString out;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = text.indexOf(kTagOpen, from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(kTagClose, open + kTagOpen.size());
        if (close < 0)
            break;
        const int code = SpecialCharacterTable::getCharacterCode(text.mid(open + kTagOpen.size(), close - open - kTagOpen.size()));
        if (code < 0) {
            // Not a tag of the table: its opening brackets stay as text.
            out += QStringView(text).mid(from, open + 1 - from);
            // Only one bracket is passed, so a tag can still start at the second: after "[[[x]]"
            // fails, "[[x]]" is tried.
            from = open + 1;
            continue;
        }
        out += QStringView(text).mid(from, open - from);
        out += QChar(code);
        from = close + kTagClose.size();
    }
    out += QStringView(text).mid(from);
    return out;
}

QString textToAsciiHexString(const QString& text) { return joinCodes(text, true); }

QString textToAsciiString(const QString& text) { return joinCodes(text, false); }

QString asciiCodesToText(const QString& codes)
{
    QString out;
    for (const QString& part : codes.split(u' ')) {
        bool ok = false;
        const int code = part.toInt(&ok);
        if (!ok || code < 0 || code > 0xFFFF)
            continue;
        // Codes up to 255 are read as Windows-1252 and higher ones as Unicode, so 128 and 8364
        // both give the euro sign.
        out += code <= 0xFF ? modCompression::windows1252ToText(QByteArray(1, char(code))) : QString(QChar(code));
    }
    return out;
}

QString getTextForFormat(const QString& format, const QString& data)
{
    if (data.isEmpty())
        return {};
    QString out;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'?') {
            if (next < data.size())
                out += data.at(next++);
        } else if (c == u'^') {
            if (next < data.size())
                ++next;
        } else if (c == u'\\') {
            out += i + 1 < format.size() ? format.at(++i) : c;
        } else {
            out += c;
        }
    }
    out += QStringView(data).mid(next);
    return out;
}

// Inner empty items stay and quotes have no special meaning: "a,,b,," gives "a", an empty item and
// "b".
QStringList csvToCollection(const QString& text)
{
    QString t = text.trimmed();
    while (t.endsWith(u','))
        t.chop(1);
    if (t.isEmpty())
        return {};
    return t.split(u',');
}

} // namespace modMiscUtilities
