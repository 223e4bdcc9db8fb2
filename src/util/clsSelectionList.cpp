/*
 * Stores a selection of whole-number positions as a list of ranges, each including both ends,
 * within a lower and an upper limit. Adding and deleting keep the ranges ascending, with no two
 * overlapping or adjacent, and the counting, lookup and text methods walk them in that order.
 * Range text, toggling and selecting all are built on those two operations. When the limits
 * change, synchronize trims or extends the selection to fit, while setLimits alone leaves the
 * ranges untouched.
 */
#include "util/clsSelectionList.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <limits>
#include <optional>

RALLYON_REGISTER_CLASS(clsSelectionList);

namespace {
using RangePtr = clsSelectionList::RangePtr;

bool rangesOverlap(const RangePtr& a, const RangePtr& b)
{
    return a && b && !(a->getLast() < b->getFirst() || b->getLast() < a->getFirst());
}

// Overlapping or adjacent: neither ends more than one position before the other begins.
bool rangesTouch(const RangePtr& a, const RangePtr& b)
{
    // The sum is done in 64 bits because a range may end at the largest int, where adding one
    // would overflow.
    return a && b && !(qint64(a->getLast()) + 1 < b->getFirst() || qint64(b->getLast()) + 1 < a->getFirst());
}

bool rangesEqual(const RangePtr& a, const RangePtr& b)
{
    return a && b && a->getFirst() == b->getFirst() && a->getLast() == b->getLast();
}

RangePtr mergeRanges(const RangePtr& a, const RangePtr& b)
{
    // Builds a new range and leaves both inputs unchanged; if they do not touch, the result is
    // simply a copy of the first.
    auto merged = std::make_shared<clsSelectionRange>(a->getFirst(), a->getLast());
    if (rangesTouch(a, b))
        merged->setRange(std::min(a->getFirst(), b->getFirst()), std::max(a->getLast(), b->getLast()));
    return merged;
}

// What is left of a range after removing another: zero, one or two ranges in ascending order.
QList<RangePtr> subtractRange(const RangePtr& range, const RangePtr& removed)
{
    // Taking 4-6 from 1-10 leaves 1-3 and 7-10; taking 1-10 from 4-6 leaves nothing. Both ranges
    // must overlap, which the caller checks, or the pieces would reach beyond the original range.
    QList<RangePtr> pieces;
    if (range->getFirst() < removed->getFirst())
        pieces << std::make_shared<clsSelectionRange>(range->getFirst(), removed->getFirst() - 1);
    if (range->getLast() > removed->getLast())
        pieces << std::make_shared<clsSelectionRange>(removed->getLast() + 1, range->getLast());
    return pieces;
}

QString rangeToText(int first, int last)
{
    return first == last ? QString::number(first) : QString::number(first) + u'-' + QString::number(last);
}

// A number of the range-list text: the user's locale, blanks allowed, rounded to the nearest
// whole number with halves to the even neighbour; none when it cannot be read.
std::optional<int> readPosition(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    double value = QLocale().toDouble(t, &ok);
    if (!ok)
        value = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    value = std::nearbyint(value);
    // Values beyond int are capped before the cast, because converting an out-of-range double to
    // int is undefined.
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}
} // namespace

int clsSelectionList::clipToLimits(int position) const
{
    if (position < m_listMin)
        return m_listMin;
    if (position > m_listMax)
        return m_listMax;
    return position;
}

void clsSelectionList::assignObject(const clsSelectionList* other)
{
    if (!other || other == this)
        return;
    m_listMin = other->m_listMin;
    m_listMax = other->m_listMax;
    m_ranges.assignObject(&other->m_ranges);
}

bool clsSelectionList::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsSelectionList*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

clsSelectionList::RangePtr clsSelectionList::getRange(int index) const
{
    return m_ranges.getItemAs<clsSelectionRange>(index);
}

void clsSelectionList::addRange(int first, int last)
{
    // A range wholly outside the limits is dropped before clipping. With limits 1 to 10, clipping
    // 15-20 would otherwise select position 10, while 8-20 rightly becomes 8-10.
    if ((first < m_listMin && last < m_listMin) || (first > m_listMax && last > m_listMax))
        return;
    const int clippedFirst = clipToLimits(first);
    const int clippedLast = clipToLimits(last);
    // Reversed ends and negative positions are ignored, not reordered; selectRangeList sorts its
    // ends before it calls.
    if (clippedLast < clippedFirst || clippedFirst < 0)
        return;
    const auto added = std::make_shared<clsSelectionRange>(clippedFirst, clippedLast);
    for (int i = 1; i <= getNumberOfRanges(); ++i) {
        const RangePtr range = getRange(i);
        if (rangesTouch(added, range)) {
            if (rangesEqual(added, range))
                return;
            RangePtr merged = mergeRanges(added, range);
            // Later ranges need comparing only with the added one: stored ranges never touch each
            // other, so only the new range can bridge a gap. With 1-3, 5-7 and 10-12 stored,
            // adding 4-8 merges with 1-3 into 1-8, absorbs 5-7 and stops at 10-12, because 9 is
            // still free.
            while (i + 1 <= getNumberOfRanges() && rangesTouch(added, getRange(i + 1))) {
                merged = mergeRanges(merged, getRange(i + 1));
                m_ranges.remove(i + 1);
            }
            // The merged range goes in at i and pushes the one it replaces to i + 1, where it is
            // removed.
            m_ranges.addBefore(i, merged);
            m_ranges.remove(i + 1);
            return;
        }
        // The first range lying wholly behind the new one marks its place in ascending order.
        if (range && added->getLast() < range->getFirst()) {
            m_ranges.addBefore(i, added);
            return;
        }
    }
    // Reached when the new range lies behind all stored ones, or the list is empty.
    m_ranges.add(added);
}

void clsSelectionList::deleteRange(int first, int last)
{
    if (last < first || first < 0)
        return;
    const auto removed = std::make_shared<clsSelectionRange>(first, last);
    bool deleted = false;
    int i = 1;
    while (i <= getNumberOfRanges()) {
        const RangePtr range = getRange(i);
        if (rangesOverlap(range, removed)) {
            const QList<RangePtr> pieces = subtractRange(range, removed);
            // The pieces go in behind the old range, which is then removed, so they move up into
            // its place. For 1-10 without 4-6 at i = 1, the pieces end at 1 and 2, and i becomes
            // 3. With no pieces i stays, as the next range has moved to it.
            for (int k = 0; k < pieces.size(); ++k)
                m_ranges.addAfter(i + k, pieces.at(k));
            m_ranges.remove(i);
            i += int(pieces.size());
            deleted = true;
            continue;
        }
        // The ranges are sorted: nothing after the deleted ones can overlap.
        if (deleted)
            return;
        ++i;
    }
}

void clsSelectionList::toggleRange(int first, int last)
{
    if (last < first)
        return;
    // The 64-bit counter lets the loop end even when last is the largest int. Each position is
    // switched by itself: with 3-5 selected, toggling 4-7 leaves 3 and 6-7.
    for (qint64 p = first; p <= last; ++p) {
        if (isSelected(int(p)))
            deleteRange(int(p), int(p));
        else
            addRange(int(p), int(p));
    }
}

void clsSelectionList::selectRangeList(const QString& text)
{
    // The text replaces the selection instead of adding to it, so empty text selects nothing.
    clear();
    if (text.isEmpty())
        return;
    for (const QString& item : text.split(u',')) {
        const QStringList parts = item.split(u'-');
        const std::optional<int> first = readPosition(parts.at(0));
        // An item of one part, or of three or more, stands for the single position of its first part.
        const std::optional<int> other = parts.size() == 2 ? readPosition(parts.at(1)) : first;
        // An end that cannot be read leaves the other one alone; an item with neither is skipped.
        const std::optional<int> a = first ? first : other;
        const std::optional<int> b = other ? other : first;
        if (!a || !b)
            continue;
        // Ends may come in either order, so "5-2" selects 2 to 5. "7-" selects 7 alone, and so
        // "-4" selects 4, since the dash is a separator and not a sign.
        addRange(std::min(*a, *b), std::max(*a, *b));
    }
}

// Writes the form selectRangeList reads, for example "1-3,7".
QString clsSelectionList::getRangeList() const
{
    QStringList texts;
    for (int i = 1; i <= getNumberOfRanges(); ++i)
        if (const RangePtr range = getRange(i))
            texts << rangeToText(range->getFirst(), range->getLast());
    return texts.join(u',');
}

int clsSelectionList::getNumberOfItems() const
{
    qint64 count = 0;
    for (int i = 1; i <= getNumberOfRanges(); ++i)
        if (const RangePtr range = getRange(i))
            count += range->getCount();
    // Summed in 64 bits and capped, since the total may exceed what int can hold.
    return int(std::min<qint64>(count, std::numeric_limits<int>::max()));
}

int clsSelectionList::getIndex(int position) const
{
    qint64 before = 0;
    for (int i = 1; i <= getNumberOfRanges(); ++i) {
        const RangePtr range = getRange(i);
        if (!range)
            continue;
        // Gives the 1-based place among the selected positions. With 2-4 and 8-9 selected,
        // position 8 has three before it and gets 4; an unselected position gets 0.
        if (position >= range->getFirst() && position <= range->getLast())
            return int(before + (position - range->getFirst()) + 1);
        before += range->getCount();
    }
    return 0;
}

int clsSelectionList::getItem(int ordinal) const
{
    if (ordinal < 1)
        return 0;
    qint64 before = 0;
    for (int i = 1; i <= getNumberOfRanges(); ++i) {
        const RangePtr range = getRange(i);
        if (!range || range->getCount() <= 0)
            continue;
        // The reverse of getIndex: with 2-4 and 8-9 selected, item 4 is in the second range, and 8
        // + (4 - 3) - 1 gives 8. Numbers past the last item give 0.
        if (before + range->getCount() >= ordinal)
            return int(range->getFirst() + (ordinal - before) - 1);
        before += range->getCount();
    }
    return 0;
}

bool clsSelectionList::isSelected(int position) const { return getIndex(position) > 0; }

void clsSelectionList::setLimits(int lowest, int highest)
{
    if (highest < lowest)
        return;
    m_listMin = lowest;
    m_listMax = highest;
}

void clsSelectionList::selectAll()
{
    clear();
    addRange(m_listMin, m_listMax);
}

bool clsSelectionList::synchronize(int lowest, int highest)
{
    if (highest == 0)
        clear();
    // Must be decided while the old limits are still set. The text comparison holds only when one
    // range spans exactly those limits, which works because touching ranges are merged.
    const bool everything = getNumberOfRanges() > 0 && getRangeList() == rangeToText(m_listMin, m_listMax);
    // A partial selection loses what falls outside the new limits: going from 1-10 to 1-8 deletes
    // 9-10.
    if (!everything) {
        if (highest < m_listMax)
            deleteRange(highest + 1, m_listMax);
        if (m_listMin < lowest)
            deleteRange(m_listMin, lowest - 1);
    }
    setLimits(lowest, highest);
    // A full selection stays full and grows with the limits: all of 1-10 becomes 1-15 for an upper
    // limit of 15, while a selected 1-5 remains 1-5.
    if (everything)
        selectAll();
    return true;
}

std::unique_ptr<clsSelectionList> clsSelectionList::getSublist(int lower, int upper) const
{
    auto sublist = std::make_unique<clsSelectionList>();
    sublist->assignObject(this);
    // Positions keep their numbers. With limits 1 to 10 and 2-6 selected, the sub-list for 4 to 8
    // holds 4-6. A full selection fills the new limits, even beyond the old ones.
    sublist->synchronize(lower, upper);
    return sublist;
}

QString clsSelectionList::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("ListMin"), m_listMin)
                                          + s.writeValue(QStringLiteral("ListMax"), m_listMax)
                                          + m_ranges.writeObject() + QStringLiteral("\r\n"));
}

bool clsSelectionList::readObject(const QString& text)
{
    // Empty text counts as success and leaves limits and ranges as they are.
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    m_listMin = s.readInt(text, QStringLiteral("ListMin"), m_listMin);
    m_listMax = s.readInt(text, QStringLiteral("ListMax"), m_listMax);
    const QString ranges = s.readTaggedBlock(text, m_ranges.getSaveTag());
    // Text without a separate block for the ranges is handed over whole. The ranges are not sorted
    // or merged here, so the text must already hold them in ascending order and apart.
    return m_ranges.readObject(ranges.isEmpty() ? text : ranges);
}

void clsSelectionList::readObjectVerR5(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_listMin = s.readInt(text, QStringLiteral("ListMin"), m_listMin);
    m_listMax = s.readInt(text, QStringLiteral("ListMax"), m_listMax);
    const int count = s.readInt(text, QStringLiteral("NumberOfRanges"), 0);
    clear();
    const QStringList pieces = text.split(QStringLiteral("</Range>"));
    // Splitting at each closing tag gives one piece more than there are ranges, the last being the
    // text behind the final tag: two ranges give three pieces. If the count disagrees, the
    // selection stays empty, but the limits already read remain.
    if (pieces.size() != count + 1)
        return;
    for (int i = 0; i < count; ++i) {
        auto range = std::make_shared<clsSelectionRange>();
        range->readObject(pieces.at(i));
        // Added straight to the list, without clipping or merging, so the order in the text
        // becomes the stored order.
        m_ranges.add(range);
    }
}
