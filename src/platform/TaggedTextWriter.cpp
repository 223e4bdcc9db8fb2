#include "platform/TaggedTextWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Room for n more characters at the end of out, to be written through the pointer; the string
// grows as append grows it, so a document's many small items cost one copy each.
QChar* extend(QString& out, qsizetype n)
{
    const qsizetype at = out.size();
    out.resize(at + n);
    return out.data() + at;
}

QChar* put(QChar* at, QStringView text)
{
    std::memcpy(static_cast<void*>(at), text.data(), size_t(text.size()) * sizeof(QChar));
    return at + text.size();
}

QChar* put(QChar* at, QLatin1StringView text)
{
    for (const char c : text)
        *at++ = QLatin1Char(c);
    return at;
}

// "<name>" and "</name>" around what fill writes, in one step.
template <typename Fill>
void appendItem(QString& out, QStringView key, qsizetype contentSize, Fill fill)
{
    QChar* at = extend(out, 2 * key.size() + 5 + contentSize);
    *at++ = u'<';
    at = put(at, key);
    *at++ = u'>';
    at = fill(at);
    *at++ = u'<';
    *at++ = u'/';
    at = put(at, key);
    *at = u'>';
}

// The decimal digits of value as QString::number writes them, at the end of buf; their start.
char* wholeNumberDigits(qint64 value, char* end)
{
    char* at = end;
    // Counted in the negative range, where the smallest qint64 fits as well.
    qint64 n = value < 0 ? value : -value;
    do {
        *--at = char('0' - n % 10);
        n /= 10;
    } while (n != 0);
    if (value < 0)
        *--at = '-';
    return at;
}

void appendNumberItem(QString& out, QStringView key, qint64 value)
{
    char buf[24];
    char* end = buf + sizeof buf;
    const QLatin1StringView digits(wholeNumberDigits(value, end), end);
    appendItem(out, key, digits.size(), [&](QChar* at) { return put(at, digits); });
}

bool needsEscape(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'&' || u == u'<' || u == u'>' || u == u'"' || u == u'\'';
}
} // namespace

void TaggedTextWriter::appendOpenTag(QString& out, QStringView name)
{
    QChar* at = extend(out, name.size() + 2);
    *at++ = u'<';
    at = put(at, name);
    *at = u'>';
}

void TaggedTextWriter::appendCloseTag(QString& out, QStringView name)
{
    QChar* at = extend(out, name.size() + 3);
    *at++ = u'<';
    *at++ = u'/';
    at = put(at, name);
    *at = u'>';
}

void TaggedTextWriter::appendEscaped(QString& out, QStringView text)
{
    qsizetype plain = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QLatin1StringView entity;
        switch (text[i].unicode()) {
        case '&': entity = QLatin1StringView("&amp;"); break;
        case '<': entity = QLatin1StringView("&lt;"); break;
        case '>': entity = QLatin1StringView("&gt;"); break;
        case '"': entity = QLatin1StringView("&quot;"); break;
        case '\'': entity = QLatin1StringView("&apos;"); break;
        default: continue;
        }
        out += text.sliced(plain, i - plain);
        out += entity;
        plain = i + 1;
    }
    out += text.sliced(plain);
}

void TaggedTextWriter::appendValue(QString& out, QStringView key, qint64 value)
{
    appendNumberItem(out, key, value);
}

void TaggedTextWriter::appendValue(QString& out, QStringView key, double value)
{
    // A whole number below 10^15 is written with its digits alone by the 17-digit general form
    // too; -0 and every other value take that form itself.
    if (value == std::trunc(value) && std::fabs(value) < 1e15 && (value != 0 || !std::signbit(value))) {
        appendNumberItem(out, key, qint64(value));
        return;
    }
    const QString text = QString::number(value, 'g', 17);
    appendItem(out, key, text.size(), [&](QChar* at) { return put(at, text); });
}

void TaggedTextWriter::appendString(QString& out, QStringView key, QStringView value)
{
    if (std::any_of(value.begin(), value.end(), needsEscape)) {
        appendOpenTag(out, key);
        appendEscaped(out, value);
        appendCloseTag(out, key);
        return;
    }
    appendItem(out, key, value.size(), [&](QChar* at) { return put(at, value); });
}

void TaggedTextWriter::appendBoolean(QString& out, QStringView key, bool value)
{
    const QLatin1StringView text = value ? QLatin1StringView("True") : QLatin1StringView("False");
    appendItem(out, key, text.size(), [&](QChar* at) { return put(at, text); });
}

void TaggedTextWriter::openBlock(QString& out, QStringView name)
{
    QChar* at = extend(out, name.size() + 4);
    *at++ = u'<';
    at = put(at, name);
    *at++ = u'>';
    *at++ = u'\r';
    *at = u'\n';
}

void TaggedTextWriter::closeBlock(QString& out, QStringView name)
{
    QChar* at = extend(out, name.size() + 5);
    *at++ = u'\r';
    *at++ = u'\n';
    *at++ = u'<';
    *at++ = u'/';
    at = put(at, name);
    *at = u'>';
}
