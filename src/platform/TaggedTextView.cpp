#include "platform/TaggedTextView.h"

#include "platform/TaggedTextSerializer.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <vector>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
// The deepest nesting of blocks of one name that a text may hold, as the string readers allow.
constexpr int kMaxNesting = 256;

bool startsWithCrLf(QStringView text) { return text.size() >= 2 && text[0] == u'\r' && text[1] == u'\n'; }
bool endsWithCrLf(QStringView text)
{
    return text.size() >= 2 && text[text.size() - 2] == u'\r' && text[text.size() - 1] == u'\n';
}
} // namespace

// Every tag of the text: each stretch "<...>" holding no other "<" or ">", which is where a
// search for "<name>" or "</name>" can match, listed by name in text order.
struct TaggedTextView::Index
{
    // Kept small: a document lists some ten thousand of them at each opening.
    struct Tag
    {
        qsizetype at; // the "<"
        qint32 length;
        bool closing;
        qsizetype end() const { return at + length; } // after the ">"
    };
    // The tags of one name, in text order.
    struct Tags
    {
        const Tag* first = nullptr;
        const Tag* last = nullptr;
        // Where the last search among these tags ended.
        std::atomic<qint32>* hint = nullptr;
        const Tag* begin() const { return first; }
        const Tag* end() const { return last; }

        // The first tag at or after from. Objects read their items in text order, so the answer
        // mostly lies at or just after the last one: looked for there before the whole list is
        // searched.
        const Tag* from(qsizetype at) const
        {
            if (!hint)
                return last;
            const Tag* low = first;
            const Tag* high = last;
            const Tag* near = first + hint->load(std::memory_order_relaxed);
            const Tag* found = nullptr;
            if (near < last && near->at < at) {
                low = near + 1;
                for (int step = 0; step < 4 && low < last && low->at < at; ++step)
                    ++low;
                if (low == last || low->at >= at)
                    found = low;
            } else if (near < last) {
                if (near == first || (near - 1)->at < at)
                    found = near;
                high = near;
            }
            if (!found)
                found = std::lower_bound(low, high, at, [](const Tag& t, qsizetype value) { return t.at < value; });
            hint->store(qint32(found - first), std::memory_order_relaxed);
            return found;
        }
    };

    QString text;

    explicit Index(const QString& source)
        : text(source)
    {
        listTags();
    }

    // The tags of name; none when the text holds no tag of that name.
    Tags find(QStringView name) const
    {
        const int id = findName(name, hashOf(name));
        if (id < 0)
            return {};
        const Name& n = m_names[size_t(id)];
        return {n.tags.data(), n.tags.data() + n.tags.size(), &m_hints[size_t(id)]};
    }

private:
    struct Name
    {
        QStringView name;
        quint32 hash;
        // Grown one by one: many lists of a few tags each take memory the allocator keeps at hand,
        // where one list of all of them would take fresh pages at every opening.
        std::vector<Tag> tags;
    };

    // Looked up thousands of times at each opening: a hash of the length and four characters, not
    // a walk over every character; names that share them are told apart by comparing.
    static quint32 hashOf(QStringView name)
    {
        const qsizetype n = name.size();
        if (n == 0)
            return 0;
        const char16_t* c = name.utf16();
        quint32 h = quint32(n) ^ (quint32(c[0]) << 7) ^ (quint32(c[n / 2]) << 13) ^ (quint32(c[n - 1]) << 19)
            ^ (quint32(c[n > 1 ? n - 2 : 0]) << 3);
        h *= 0x9E3779B1u;
        return h ^ (h >> 15);
    }

    // Names are a few characters long: compared here rather than by the library's general compare.
    static bool sameName(QStringView a, QStringView b)
    {
        if (a.size() != b.size())
            return false;
        const char16_t* x = a.utf16();
        const char16_t* y = b.utf16();
        for (qsizetype k = 0; k < a.size(); ++k) {
            if (x[k] != y[k])
                return false;
        }
        return true;
    }

    int findName(QStringView name, quint32 hash) const
    {
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const int id = m_slots[i];
            if (id < 0)
                return -1;
            const Name& n = m_names[size_t(id)];
            if (n.hash == hash && sameName(n.name, name))
                return id;
        }
    }

    int addName(QStringView name)
    {
        const quint32 hash = hashOf(name);
        const int known = findName(name, hash);
        if (known >= 0)
            return known;
        // Kept at most half full, so that a search for an absent name ends soon.
        if (2 * (m_names.size() + 1) > m_slots.size()) {
            std::vector<int> table(2 * m_slots.size(), -1);
            const size_t mask = table.size() - 1;
            for (size_t id = 0; id < m_names.size(); ++id) {
                size_t i = m_names[id].hash & mask;
                while (table[i] >= 0)
                    i = (i + 1) & mask;
                table[i] = int(id);
            }
            m_slots.swap(table);
        }
        const size_t mask = m_slots.size() - 1;
        size_t i = hash & mask;
        while (m_slots[i] >= 0)
            i = (i + 1) & mask;
        m_slots[i] = int(m_names.size());
        m_names.push_back({name, hash, {}});
        return int(m_names.size() - 1);
    }

    void listTags()
    {
        const QStringView all(text);
        const char16_t* d = all.utf16();
        const qsizetype n = text.size();
        QStringView lastName;
        int lastId = -1;
        qsizetype i = 0;
        while (i < n) {
            // Values between tags are mostly short: a plain look first, the library's search
            // for a long one (a picture's data).
            qsizetype lt = i;
            const qsizetype near = qMin(n, i + 32);
            while (lt < near && d[lt] != u'<')
                ++lt;
            if (lt == near)
                lt = near < n ? all.indexOf(u'<', near) : -1;
            if (lt < 0)
                break;
            qsizetype j = lt + 1;
            while (j < n && d[j] != u'<' && d[j] != u'>')
                ++j;
            if (j >= n)
                break;
            if (d[j] == u'<') {
                i = j;
                continue;
            }
            const bool closing = j > lt + 1 && d[lt + 1] == u'/';
            const qsizetype nameAt = lt + 1 + (closing ? 1 : 0);
            const QStringView name(d + nameAt, j - nameAt);
            // An item's closing tag mostly follows its opening tag: skip the second look-up.
            if (lastId < 0 || !sameName(name, lastName)) {
                lastId = addName(name);
                lastName = name;
            }
            // A tag longer than a whole number holds is no name any reader asks for.
            if (j + 1 - lt <= std::numeric_limits<qint32>::max())
                m_names[size_t(lastId)].tags.push_back({lt, qint32(j + 1 - lt), closing});
            i = j + 1;
        }
        m_hints = std::make_unique<std::atomic<qint32>[]>(m_names.size());
    }

    std::vector<Name> m_names;
    std::vector<int> m_slots = std::vector<int>(64, -1);
    // One per name, for Tags::from; atomic because views of one text may be read on two threads.
    std::unique_ptr<std::atomic<qint32>[]> m_hints;
};

TaggedTextView::TaggedTextView(const QString& text)
    : m_index(std::make_shared<const Index>(text))
    , m_begin(0)
    , m_end(text.size())
{
}

TaggedTextView::TaggedTextView(std::shared_ptr<const Index> index, qsizetype begin, qsizetype end)
    : m_index(std::move(index))
    , m_begin(begin)
    , m_end(end)
{
}

const TaggedTextView::Range* TaggedTextView::holeAt(qsizetype at) const
{
    for (const Range& hole : m_holes) {
        if (at >= hole.first && at < hole.second)
            return &hole;
    }
    return nullptr;
}

bool TaggedTextView::overlapsHole(qsizetype begin, qsizetype end) const
{
    for (const Range& hole : m_holes) {
        if (hole.first < end && hole.second > begin)
            return true;
    }
    return false;
}

QString TaggedTextView::visibleText(qsizetype begin, qsizetype end) const
{
    const QStringView all(m_index->text);
    QString out;
    qsizetype at = begin;
    for (const Range& hole : m_holes) {
        if (hole.second <= at || hole.first >= end)
            continue;
        if (hole.first > at)
            out += all.sliced(at, hole.first - at);
        at = hole.second;
    }
    if (at < end)
        out += all.sliced(at, end - at);
    // Empty but not null, as a string cut from a text is.
    return out.isNull() ? QStringLiteral("") : out;
}

bool TaggedTextView::isEmpty() const
{
    if (!m_index)
        return true;
    qsizetype hidden = 0;
    for (const Range& hole : m_holes)
        hidden += hole.second - hole.first;
    return m_end - m_begin - hidden <= 0;
}

QString TaggedTextView::toString() const
{
    if (!m_index)
        return {};
    if (!hasHoles() && m_begin == 0 && m_end == m_index->text.size())
        return m_index->text;
    return visibleText(m_begin, m_end);
}

bool TaggedTextView::isPlainName(QStringView name)
{
    if (name.isEmpty() || name.front() == u'/')
        return false;
    for (const QChar c : name) {
        if (c == u'<' || c == u'>')
            return false;
    }
    return true;
}

bool TaggedTextView::findItem(QStringView name, qsizetype from, qsizetype& openAt, qsizetype& contentBegin,
                              qsizetype& contentEnd, qsizetype& closeEnd) const
{
    if (!m_index)
        return false;
    const Index::Tags tags = m_index->find(name);
    auto tag = tags.from(from);
    while (tag != tags.end() && tag->end() <= m_end && (tag->closing || isHidden(tag->at)))
        ++tag;
    if (tag == tags.end() || tag->end() > m_end)
        return false;
    openAt = tag->at;
    contentBegin = tag->end();
    // The closing tag that balances this one, so that blocks of one name may nest; nesting deeper
    // than any document holds is a damaged text, not a block.
    int depth = 1;
    for (++tag; tag != tags.end() && tag->end() <= m_end; ++tag) {
        if (isHidden(tag->at))
            continue;
        if (!tag->closing) {
            if (++depth > kMaxNesting)
                return false;
        } else if (--depth == 0) {
            contentEnd = tag->at;
            closeEnd = tag->end();
            return true;
        }
    }
    return false;
}

bool TaggedTextView::rawItem(QStringView name, QStringView& raw, QString& copy) const
{
    qsizetype openAt = 0;
    qsizetype contentBegin = 0;
    qsizetype contentEnd = 0;
    qsizetype closeEnd = 0;
    if (!findItem(name, m_begin, openAt, contentBegin, contentEnd, closeEnd))
        return false;
    if (overlapsHole(contentBegin, contentEnd)) {
        copy = visibleText(contentBegin, contentEnd);
        raw = copy;
    } else {
        raw = QStringView(m_index->text).sliced(contentBegin, contentEnd - contentBegin);
    }
    return true;
}

bool TaggedTextView::hasTag(QStringView name) const
{
    if (!m_index || name.isEmpty())
        return false;
    if (!isPlainName(name))
        return TaggedTextSerializer::instance().hasTag(toString(), name.toString());
    const Index::Tags tags = m_index->find(name);
    auto tag = tags.from(m_begin);
    for (; tag != tags.end() && tag->end() <= m_end; ++tag) {
        if (!tag->closing && !isHidden(tag->at))
            return true;
    }
    return false;
}

bool TaggedTextView::startsWithTag(QStringView name) const
{
    if (!m_index)
        return false;
    if (hasHoles())
        return toString().trimmed().startsWith(TaggedTextSerializer::openTag(name.toString()));
    // Every list asks this as it is read: "<name>" is compared in place rather than built.
    const QStringView body = QStringView(m_index->text).sliced(m_begin, m_end - m_begin).trimmed();
    return body.size() >= name.size() + 2 && body.front() == u'<' && body.sliced(1, name.size()) == name
           && body[name.size() + 1] == u'>';
}

QVariant TaggedTextView::readValue(QStringView key, const QVariant& defaultValue) const
{
    if (!isPlainName(key))
        return TaggedTextSerializer::instance().readValue(toString(), key.toString(), defaultValue);
    QStringView raw;
    QString copy;
    if (!rawItem(key, raw, copy))
        return defaultValue;
    return QVariant(TaggedTextSerializer::unescape(raw.trimmed().toString()));
}

int TaggedTextView::readInt(QStringView key, int defaultValue) const
{
    QStringView raw;
    QString copy;
    if (!isPlainName(key) || !rawItem(key, raw, copy) || raw.contains(u'&'))
        return TaggedTextSerializer::instance().readInt(toString(), key.toString(), defaultValue);
    bool ok = false;
    const int value = raw.trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

namespace {
// A whole number of at most 15 digits, an optional minus before it: exactly the double that
// QString::toDouble makes of it, without its general parse.
bool readPlainWholeNumber(QStringView text, double& value)
{
    const bool negative = text.startsWith(u'-');
    const QStringView digits = negative ? text.sliced(1) : text;
    if (digits.isEmpty() || digits.size() > 15)
        return false;
    qint64 n = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return false;
        n = n * 10 + (c.unicode() - u'0');
    }
    value = negative ? -double(n) : double(n);
    return true;
}
} // namespace

std::optional<double> TaggedTextView::readNumber(QStringView key) const
{
    QStringView raw;
    QString copy;
    bool ok = false;
    if (!isPlainName(key) || !rawItem(key, raw, copy) || raw.contains(u'&')) {
        const QVariant value = readValue(key);
        if (!value.isValid())
            return std::nullopt;
        const double number = value.toString().trimmed().toDouble(&ok);
        return ok ? std::optional<double>(number) : std::nullopt;
    }
    const QStringView trimmed = raw.trimmed();
    double number = 0;
    if (readPlainWholeNumber(trimmed, number))
        return number;
    number = trimmed.toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

QString TaggedTextView::readString(QStringView key, const QString& defaultValue) const
{
    if (!isPlainName(key))
        return TaggedTextSerializer::instance().readString(toString(), key.toString(), defaultValue);
    QStringView raw;
    QString copy;
    if (!rawItem(key, raw, copy))
        return defaultValue;
    return TaggedTextSerializer::unescape(raw.toString());
}

bool TaggedTextView::readBoolean(QStringView key, bool defaultValue) const
{
    if (!isPlainName(key))
        return TaggedTextSerializer::instance().readBoolean(toString(), key.toString(), defaultValue);
    QStringView raw;
    QString copy;
    if (!rawItem(key, raw, copy))
        return defaultValue;
    const QString v = raw.trimmed().toString().toLower();
    if (v == u"true" || v == u"1" || v == u"-1" || v == u"yes")
        return true;
    if (v == u"false" || v == u"0" || v == u"no")
        return false;
    return defaultValue;
}

TaggedTextView TaggedTextView::blockContent(qsizetype contentBegin, qsizetype contentEnd,
                                            bool* bothBreaksDropped) const
{
    if (overlapsHole(contentBegin, contentEnd)) {
        QString raw = visibleText(contentBegin, contentEnd);
        const bool leading = startsWithCrLf(raw);
        if (leading)
            raw.remove(0, 2);
        const bool trailing = endsWithCrLf(raw);
        if (trailing)
            raw.chop(2);
        if (bothBreaksDropped)
            *bothBreaksDropped = leading && trailing;
        return TaggedTextView(raw);
    }
    const QStringView all(m_index->text);
    qsizetype begin = contentBegin;
    qsizetype end = contentEnd;
    const bool leading = startsWithCrLf(all.sliced(begin, end - begin));
    if (leading)
        begin += 2;
    const bool trailing = endsWithCrLf(all.sliced(begin, end - begin));
    if (trailing)
        end -= 2;
    if (bothBreaksDropped)
        *bothBreaksDropped = leading && trailing;
    return TaggedTextView(m_index, begin, end);
}

TaggedTextView TaggedTextView::readBlock(QStringView name) const
{
    if (!isPlainName(name))
        return TaggedTextView(TaggedTextSerializer::instance().readBlock(toString(), name.toString()));
    qsizetype openAt = 0;
    qsizetype contentBegin = 0;
    qsizetype contentEnd = 0;
    qsizetype closeEnd = 0;
    if (!findItem(name, m_begin, openAt, contentBegin, contentEnd, closeEnd))
        return {};
    return blockContent(contentBegin, contentEnd, nullptr);
}

TaggedTextView TaggedTextView::rewrappedBlock(QStringView name) const
{
    const auto& s = TaggedTextSerializer::instance();
    qsizetype openAt = 0;
    qsizetype contentBegin = 0;
    qsizetype contentEnd = 0;
    qsizetype closeEnd = 0;
    if (isPlainName(name) && findItem(name, m_begin, openAt, contentBegin, contentEnd, closeEnd)
        && !overlapsHole(contentBegin, contentEnd)) {
        bool bothBreaksDropped = false;
        blockContent(contentBegin, contentEnd, &bothBreaksDropped);
        // Written as it was read: the item itself.
        if (bothBreaksDropped)
            return TaggedTextView(m_index, openAt, closeEnd);
    }
    return TaggedTextView(s.writeBlock(name.toString(), readBlock(name).toString()));
}

TaggedTextView TaggedTextView::readTaggedBlock(QStringView name) const
{
    if (readBlock(name).isEmpty())
        return {};
    return rewrappedBlock(name);
}

TaggedTextView TaggedTextView::readStoredBlock(QStringView name) const
{
    qsizetype openAt = 0;
    qsizetype contentBegin = 0;
    qsizetype contentEnd = 0;
    qsizetype closeEnd = 0;
    if (isPlainName(name) && findItem(name, m_begin, openAt, contentBegin, contentEnd, closeEnd)
        && !overlapsHole(contentBegin, contentEnd)) {
        const QStringView raw = QStringView(m_index->text).sliced(contentBegin, contentEnd - contentBegin);
        if (raw.isEmpty())
            return {};
        if (startsWithCrLf(raw) && endsWithCrLf(raw))
            return TaggedTextView(m_index, openAt, closeEnd);
    }
    const QString open = TaggedTextSerializer::openTag(name.toString());
    const QString close = TaggedTextSerializer::closeTag(name.toString());
    const QString raw = TaggedTextSerializer::instance().textBetween(toString(), 1, open, close);
    if (raw.isEmpty())
        return {};
    return TaggedTextView(open + (startsWithCrLf(raw) ? QString() : kCrLf) + raw
                          + (endsWithCrLf(raw) ? QString() : kCrLf) + close);
}

QList<TaggedTextView> TaggedTextView::readBlocks(QStringView name) const
{
    QList<TaggedTextView> blocks;
    if (!isPlainName(name)) {
        for (const QString& block : TaggedTextSerializer::instance().readBlocks(toString(), name.toString()))
            blocks.append(TaggedTextView(block));
        return blocks;
    }
    qsizetype from = m_begin;
    qsizetype openAt = 0;
    qsizetype contentBegin = 0;
    qsizetype contentEnd = 0;
    qsizetype closeEnd = 0;
    while (findItem(name, from, openAt, contentBegin, contentEnd, closeEnd)) {
        blocks.append(blockContent(contentBegin, contentEnd, nullptr));
        from = closeEnd;
    }
    return blocks;
}

void TaggedTextView::addHole(qsizetype begin, qsizetype end)
{
    // A hole holds whole items, so holes already made lie wholly inside it or apart from it.
    auto keep = std::remove_if(m_holes.begin(), m_holes.end(),
                               [&](const Range& hole) { return hole.first >= begin && hole.second <= end; });
    m_holes.erase(keep, m_holes.end());
    auto at = std::lower_bound(m_holes.begin(), m_holes.end(), begin,
                               [](const Range& hole, qsizetype value) { return hole.first < value; });
    m_holes.insert(at, Range(begin, end));
}

TaggedTextView TaggedTextView::takeBlock(QStringView name)
{
    if (!m_index || name.isEmpty())
        return {};
    qsizetype openAt = 0;
    qsizetype contentBegin = 0;
    qsizetype contentEnd = 0;
    qsizetype closeEnd = 0;
    bool seamMayMakeTag = !isPlainName(name);
    if (!seamMayMakeTag) {
        if (!findItem(name, m_begin, openAt, contentBegin, contentEnd, closeEnd))
            return {};
        // The text on either side of the block meets: a "<" left open before it could start a tag
        // that the text did not hold. Then the block is taken out of a copy, as the string readers do.
        const QChar* d = m_index->text.constData();
        for (qsizetype i = openAt - 1; i >= m_begin; --i) {
            if (const Range* hole = holeAt(i)) {
                i = hole->first; // steps over the hole at once
                continue;
            }
            if (d[i] == u'>')
                break;
            if (d[i] == u'<') {
                seamMayMakeTag = true;
                break;
            }
        }
    }
    if (seamMayMakeTag) {
        QString rest = toString();
        const QString block = TaggedTextSerializer::instance().takeBlock(rest, name.toString());
        *this = TaggedTextView(rest);
        return block.isEmpty() ? TaggedTextView() : TaggedTextView(block);
    }
    TaggedTextView block = overlapsHole(openAt, closeEnd) ? TaggedTextView(visibleText(openAt, closeEnd))
                                                          : TaggedTextView(m_index, openAt, closeEnd);
    addHole(openAt, closeEnd);
    return block;
}

TaggedTextView TaggedTextView::withoutBlocks(std::initializer_list<QStringView> names) const
{
    TaggedTextView rest = *this;
    for (const QStringView name : names)
        rest.takeBlock(name);
    return rest;
}

TaggedTextView TaggedTextView::mid(qsizetype from, qsizetype length) const
{
    if (!m_index)
        return {};
    if (hasHoles())
        return TaggedTextView(toString().mid(from, length));
    const qsizetype begin = qBound(m_begin, m_begin + from, m_end);
    const qsizetype end = qBound(begin, begin + length, m_end);
    return TaggedTextView(m_index, begin, end);
}
