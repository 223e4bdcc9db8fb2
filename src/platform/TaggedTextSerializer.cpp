/*
 * Turns values into text between named tags and finds them again by searching for those tags,
 * without building a tree. The item and block readers rest on findBalanced, which pairs an opening
 * tag with the closing tag that balances it; findTagPair serves markers that do not nest. Internal
 * searches count from 0, while the public position functions count from 1 and use 0 for not found.
 * String values are escaped on writing, so their brackets cannot pass for tags, whereas block
 * content goes in as it is and must already be tagged text. The shared instance holds no state.
 */
#include "platform/TaggedTextSerializer.h"

#include <QLocale>
#include <QVarLengthArray>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
// The tag around each element of a collection; writeCollection and readCollection must agree on
// it, or stored lists read back empty.
const QString kValueTag = QStringLiteral("V");
}

namespace {
// The deepest nesting of blocks of one name that a text may hold.
constexpr int kMaxNesting = 256;
} // namespace

TaggedTextSerializer& TaggedTextSerializer::instance()
{
    static TaggedTextSerializer serializer;
    return serializer;
}

QString TaggedTextSerializer::openTag(const QString& name) { return u'<' + name + u'>'; }
QString TaggedTextSerializer::closeTag(const QString& name) { return QStringLiteral("</") + name + u'>'; }

// Goes over the source characters once, so the ampersands of the entities it adds are not escaped
// again.
QString TaggedTextSerializer::escape(const QString& text)
{
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        case '\'': out += QStringLiteral("&apos;"); break;
        default: out += c;
        }
    }
    return out;
}

QString TaggedTextSerializer::unescape(const QString& text)
{
    if (!text.contains(u'&'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'&') {
            out += c;
            continue;
        }
        // The known entities are at most four letters long, so the semicolon is looked for only
        // that far: a text of many bare ampersands stays linear.
        const qsizetype semi = QStringView(text).first(qMin(text.size(), i + 6)).indexOf(u';', i + 1);
        const QStringView entity = semi < 0 ? QStringView() : QStringView(text).sliced(i + 1, semi - i - 1);
        QChar replacement;
        if (entity == u"amp") replacement = u'&';
        else if (entity == u"lt") replacement = u'<';
        else if (entity == u"gt") replacement = u'>';
        else if (entity == u"quot") replacement = u'"';
        else if (entity == u"apos") replacement = u'\'';
        if (replacement.isNull()) {
            out += c; // an ampersand that opens no known entity stays as written
        } else {
            out += replacement;
            // Goes on after the semicolon, so the result is not decoded twice: "&amp;lt;" becomes
            // "&lt;", not "<".
            i = semi;
        }
    }
    return out;
}

QString TaggedTextSerializer::renameTag(const QString& text, const QString& oldName, const QString& newName)
{
    QString out = text;
    // The brackets are part of the search, so renaming Name leaves a tag such as <NameList> alone.
    out.replace(openTag(oldName), openTag(newName), Qt::CaseInsensitive);
    out.replace(closeTag(oldName), closeTag(newName), Qt::CaseInsensitive);
    return out;
}

// Looks for the opening tag only, in exact letter case; an item whose closing tag is missing
// counts here, though the readers will not find it.
bool TaggedTextSerializer::hasTag(const QString& text, const QString& name) const
{
    return !name.isEmpty() && text.contains(openTag(name));
}

namespace {

// "<name>" or "</name>", built without a heap allocation for the short names items carry.
class TagText
{
public:
    TagText(QStringView name, bool closing)
    {
        m_chars.append(u'<');
        if (closing)
            m_chars.append(u'/');
        m_chars.append(name.data(), name.size());
        m_chars.append(u'>');
    }
    QStringView view() const { return QStringView(m_chars.data(), m_chars.size()); }

private:
    // A closing tag adds three characters to the name, so names of up to 61 characters fit without
    // the heap.
    QVarLengthArray<QChar, 64> m_chars;
};

// The first balanced block of the tags at or after from (0-based): where its opening tag starts
// and its closing tag starts.
bool findBalanced(QStringView text, qsizetype from, QStringView openingTag, QStringView closingTag,
                  qsizetype& openAt, qsizetype& closeAt)
{
    // Only the first opening tag is tried: if it has no balancing closing tag the search fails,
    // even when a complete block follows or lies inside it, as in "<a><a>x</a>".
    const qsizetype open = text.indexOf(openingTag, from);
    if (open < 0)
        return false;
    // The closing tag that balances this opening tag, so blocks of one name may nest. An opening
    // tag counts only when it starts before the next closing tag, so it is looked for only up to
    // there: each stretch of the text is scanned once and an item costs its own length, not the
    // rest of the text. Nesting deeper than any document holds is a damaged text, not a block.
    qsizetype pos = open + openingTag.size();
    // In "<a><a>x</a></a>" the tag at 3 raises the depth to 2, the closing tag at 7 lowers it to 1
    // and the one at 11 to 0, which gives openAt 0 and closeAt 11.
    int depth = 1;
    qsizetype nextClose = text.indexOf(closingTag, pos);
    while (nextClose >= 0) {
        // An opening tag that starts just before nextClose ends at most openingTag.size() - 1
        // characters past it, so this reach admits those that start earlier and no others.
        const qsizetype reach = qMin(text.size(), nextClose + openingTag.size() - 1);
        const qsizetype nextOpen = reach > pos ? text.first(reach).indexOf(openingTag, pos) : -1;
        if (nextOpen >= 0) {
            if (++depth > kMaxNesting)
                return false;
            pos = nextOpen + openingTag.size();
            // The closing tag already found stays valid unless the opening tag just passed runs
            // over it; only then is it searched for again.
            if (nextClose < pos)
                nextClose = text.indexOf(closingTag, pos);
            continue;
        }
        if (--depth == 0) {
            openAt = open;
            closeAt = nextClose;
            return true;
        }
        pos = nextClose + closingTag.size();
        nextClose = text.indexOf(closingTag, pos);
    }
    return false;
}

// The raw text of the first item of name, as a view into text; false when absent.
bool rawItemView(QStringView text, QStringView name, QStringView& raw)
{
    if (name.isEmpty())
        return false;
    const TagText open(name, false);
    const TagText close(name, true);
    qsizetype openAt = 0;
    qsizetype closeAt = 0;
    if (!findBalanced(text, 0, open.view(), close.view(), openAt, closeAt))
        return false;
    const qsizetype contentStart = openAt + open.view().size();
    raw = text.mid(contentStart, closeAt - contentStart);
    return true;
}

} // namespace

// For "<a>x</a>" this gives openPos 1 and closePos 5. Both are 0 on failure, and a start below 1
// counts as 1.
bool TaggedTextSerializer::findTagged(const QString& text, int start, const QString& openingTag,
                                      const QString& closingTag, int& openPos, int& closePos) const
{
    openPos = 0;
    closePos = 0;
    if (openingTag.isEmpty() || closingTag.isEmpty())
        return false;
    qsizetype openAt = 0;
    qsizetype closeAt = 0;
    if (!findBalanced(text, qMax(0, start - 1), openingTag, closingTag, openAt, closeAt))
        return false;
    openPos = int(openAt) + 1;
    closePos = int(closeAt) + 1;
    return true;
}

QString TaggedTextSerializer::textBetween(const QString& text, int start, const QString& openingTag,
                                          const QString& closingTag) const
{
    int openPos = 0;
    int closePos = 0;
    if (!findTagged(text, start, openingTag, closingTag, openPos, closePos))
        return {};
    // Turns the position from 1 into an index from 0 and steps over the opening tag: with openPos
    // 1, closePos 5 and "<a>", one character is taken from index 3.
    const int contentStart = openPos - 1 + int(openingTag.size());
    return text.mid(contentStart, closePos - 1 - contentStart);
}

// Opening markers inside the pair are not counted: in "<<a<<b>>" the pair is at 1 and 7, and the
// text between is "a<<b".
bool TaggedTextSerializer::findTagPair(const QString& text, int start, const QString& openingMarker,
                                       const QString& closingMarker, int& openPos, int& closePos) const
{
    openPos = 0;
    closePos = 0;
    if (openingMarker.isEmpty() || closingMarker.isEmpty())
        return false;
    const qsizetype open = text.indexOf(openingMarker, qMax(0, start - 1));
    if (open < 0)
        return false;
    const qsizetype close = text.indexOf(closingMarker, open + openingMarker.size());
    if (close < 0)
        return false;
    openPos = int(open) + 1;
    closePos = int(close) + 1;
    return true;
}

QString TaggedTextSerializer::getTextBetween(const QString& text, int start, const QString& openingMarker,
                                             const QString& closingMarker) const
{
    // Absent markers and a pair with nothing between both give empty text; a caller that must tell
    // them apart needs the result of findTagPair.
    int openPos = 0;
    int closePos = 0;
    if (!findTagPair(text, start, openingMarker, closingMarker, openPos, closePos))
        return {};
    const int contentStart = openPos - 1 + int(openingMarker.size());
    return text.mid(contentStart, closePos - 1 - contentStart);
}

// Copies the item out still escaped and untrimmed; raw keeps its former value when the item is
// absent.
bool TaggedTextSerializer::rawItem(const QString& text, const QString& name, QString& raw) const
{
    QStringView view;
    if (!rawItemView(text, name, view))
        return false;
    raw = view.toString();
    return true;
}

QString TaggedTextSerializer::writeValue(const QString& key, qint64 value) const
{
    return openTag(key) + QString::number(value) + closeTag(key);
}

QString TaggedTextSerializer::writeValue(const QString& key, double value) const
{
    // Shortest text that reads back as the same double, never in the user's locale.
    return openTag(key) + QString::number(value, 'g', 17) + closeTag(key);
}

QVariant TaggedTextSerializer::readValue(const QString& text, const QString& key,
                                         const QVariant& defaultValue) const
{
    QStringView raw;
    if (!rawItemView(text, key, raw))
        return defaultValue;
    // The variant holds a string whatever was written, so the caller converts it. Blanks around
    // the value are dropped here, while readString keeps them.
    return QVariant(unescape(raw.trimmed().toString()));
}

int TaggedTextSerializer::readInt(const QString& text, const QString& key, int defaultValue) const
{
    bool ok = false;
    // An absent key gives an invalid variant, whose empty text fails to convert like "12.5" or a
    // number beyond the range of int; each of these ends in the default.
    const int value = readValue(text, key).toString().toInt(&ok);
    return ok ? value : defaultValue;
}

QString TaggedTextSerializer::writeString(const QString& key, const QString& value) const
{
    return openTag(key) + escape(value) + closeTag(key);
}

// An item that is present but empty gives empty text, not the default.
QString TaggedTextSerializer::readString(const QString& text, const QString& key,
                                         const QString& defaultValue) const
{
    QString raw;
    if (!rawItem(text, key, raw))
        return defaultValue;
    return unescape(raw);
}

QString TaggedTextSerializer::writeBoolean(const QString& key, bool value) const
{
    return openTag(key) + (value ? QStringLiteral("True") : QStringLiteral("False")) + closeTag(key);
}

bool TaggedTextSerializer::readBoolean(const QString& text, const QString& key, bool defaultValue) const
{
    QString raw;
    if (!rawItem(text, key, raw))
        return defaultValue;
    const QString v = raw.trimmed().toLower();
    if (v == u"true" || v == u"1" || v == u"-1" || v == u"yes")
        return true;
    if (v == u"false" || v == u"0" || v == u"no")
        return false;
    // A text that is neither a known yes nor a known no counts as absent.
    return defaultValue;
}

QString TaggedTextSerializer::writeDate(const QString& key, const QDateTime& value) const
{
    // An invalid date is written as an empty item, which readDate answers with its default.
    return openTag(key) + value.toString(Qt::ISODateWithMs) + closeTag(key);
}

QDateTime TaggedTextSerializer::readDate(const QString& text, const QString& key,
                                         const QDateTime& defaultValue) const
{
    QString raw;
    if (!rawItem(text, key, raw))
        return defaultValue;
    const QDateTime d = QDateTime::fromString(raw.trimmed(), Qt::ISODateWithMs);
    return d.isValid() ? d : defaultValue;
}

QString TaggedTextSerializer::writeCollection(const QString& key, const QVariantList& values) const
{
    QString body;
    for (const QVariant& v : values)
        body += writeString(kValueTag, v.toString());
    return openTag(key) + body + closeTag(key);
}

QVariantList TaggedTextSerializer::readCollection(const QString& text, const QString& key) const
{
    QVariantList values;
    QString raw;
    if (!rawItem(text, key, raw))
        return values;
    const QString open = openTag(kValueTag);
    const QString close = closeTag(kValueTag);
    int start = 1;
    int openPos = 0;
    int closePos = 0;
    while (findTagged(raw, start, open, close, openPos, closePos)) {
        const int contentStart = openPos - 1 + int(open.size());
        values.append(unescape(raw.mid(contentStart, closePos - 1 - contentStart)));
        // Resumes just after the closing tag: in "<V>a</V><V>b</V>" the first closePos is 5, so
        // the next search starts at 9, where the second element opens.
        start = closePos + int(close.size());
    }
    return values;
}

QString TaggedTextSerializer::writeBlock(const QString& name, const QString& content) const
{
    // Built in one allocation: the blocks near the top hold the whole document, and each + of
    // QString would copy it again.
    QString out;
    // The 9 counts what is neither name nor content: two characters of the opening tag, three of
    // the closing tag and two line breaks of two each.
    out.reserve(2 * name.size() + content.size() + 9);
    out += u'<';
    out += name;
    out += u'>';
    out += kCrLf;
    out += content;
    out += kCrLf;
    out += u"</";
    out += name;
    out += u'>';
    return out;
}

QString TaggedTextSerializer::readBlock(const QString& text, const QString& name) const
{
    QString raw;
    if (!rawItem(text, name, raw))
        return {};
    // Removes at most one line break at either end, the ones writeBlock adds, so further breaks
    // belonging to the content survive. Blocks written without these breaks are read as well.
    if (raw.startsWith(kCrLf))
        raw.remove(0, 2);
    if (raw.endsWith(kCrLf))
        raw.chop(2);
    return raw;
}

QString TaggedTextSerializer::readTaggedBlock(const QString& text, const QString& name) const
{
    const QString content = readBlock(text, name);
    // Written anew rather than cut out, so a block stored without its line breaks gets them.
    return content.isEmpty() ? QString() : writeBlock(name, content);
}

QString TaggedTextSerializer::takeBlock(QString& text, const QString& name) const
{
    int openPos = 0;
    int closePos = 0;
    const QString close = closeTag(name);
    if (name.isEmpty() || !findTagged(text, 1, openTag(name), close, openPos, closePos))
        return {};
    // Spans from the opening tag through the closing one: in "x<a>y</a>z" the positions are 2 and
    // 6, so 6 - 2 + 4 = 8 characters go and "xz" remains. Line breaks around the block stay.
    const int length = closePos - openPos + int(close.size());
    const QString block = text.mid(openPos - 1, length);
    text.remove(openPos - 1, length);
    return block;
}

QString TaggedTextSerializer::withoutBlocks(const QString& text, const QStringList& names) const
{
    QString rest = text;
    // Each name is searched in what the earlier ones left, so a name listed twice removes two
    // blocks, and a part inside a block already removed is gone with it.
    for (const QString& name : names)
        takeBlock(rest, name);
    return rest;
}

QStringList TaggedTextSerializer::readBlocks(const QString& text, const QString& name) const
{
    QStringList blocks;
    const QString open = openTag(name);
    const QString close = closeTag(name);
    int start = 1;
    int openPos = 0;
    int closePos = 0;
    // Only tags of this name are looked at, so a block inside one of another name is listed too.
    // The list ends at the first opening tag that has no balancing closing tag.
    while (findTagged(text, start, open, close, openPos, closePos)) {
        const int contentStart = openPos - 1 + int(open.size());
        QString raw = text.mid(contentStart, closePos - 1 - contentStart);
        if (raw.startsWith(kCrLf))
            raw.remove(0, 2);
        if (raw.endsWith(kCrLf))
            raw.chop(2);
        blocks.append(raw);
        // Moving past the whole block is what keeps nested blocks of the same name from being
        // listed separately.
        start = closePos + int(close.size());
    }
    return blocks;
}
