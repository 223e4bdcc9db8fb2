/*
 * Keeps an ordered list of objects with positions counted from 1, one current item, and a base
 * name from which unnamed additions get a numbered name. Elements are recognised by name and not
 * by address, so lookups rely on the names being distinct. The current item is held by its own
 * pointer beside the list, and a successful addition makes the new item current. Assigning and
 * reading fill the list first and choose the current item by index afterwards, because the index
 * is checked against the elements then present.
 */
#include "document/clsNamedList.h"

#include "base/modCLShare.h"
#include "text/clsReadReport.h"
#include "base/modClasses.h"
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/TaggedTextWriter.h"


RALLYON_REGISTER_CLASS(clsNamedList);

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kCurrentItemIndex = QStringLiteral("CurrentItemIndex");
const QString kBaseName = QStringLiteral("BaseName");
const QString kNumberOfItems = QStringLiteral("NumberOfItems");
}

clsNamedList::clsNamedList() : m_items(std::make_shared<clsArrayList>()) {}

// Null and objects that carry no name both give an empty string, so all such elements look alike
// to the comparisons by name.
QString clsNamedList::nameOf(const infPersistentObject* item)
{
    const auto* named = dynamic_cast<const infNamedObject*>(item);
    return named ? named->getObjectName() : QString();
}

void clsNamedList::clear()
{
    m_items->clear();
    // The pointer shares ownership, so without the reset a cleared item would stay alive and
    // current.
    m_current.reset();
}

void clsNamedList::setCurrentItemIndex(int position)
{
    // Out-of-range positions, 0 included, are ignored and the present current item stays.
    if (position >= 1 && position <= getNumberOfItems())
        m_current = getItem(position);
}

void clsNamedList::setCurrentItemToNext()
{
    const int count = getNumberOfItems();
    if (count < 2)
        return;
    // Wraps round: in a list of three, 3 is followed by 1. A current item that is not an element
    // has index 0 and so also leads to 1.
    m_current = isCurrentItemAtBack() ? getItem(1) : getItem(getCurrentItemIndex() + 1);
}

void clsNamedList::setCurrentItemToPrevious()
{
    const int count = getNumberOfItems();
    if (count < 2)
        return;
    // The wrap in the other direction: from position 1 to the last element.
    if (isCurrentItemAtFront()) {
        m_current = getItem(count);
        return;
    }
    // A current item that is not an element (index 0) has no element before it.
    if (const PersistentPtr previous = getItem(getCurrentItemIndex() - 1))
        m_current = previous;
}

// Finds the first element with the same name, so a separate copy of an element is found as well,
// and of two elements with equal names the earlier one wins. Returns 0 for null or no match. Case
// matters here, unlike in the prefix search below.
int clsNamedList::getItemPosition(const infPersistentObject* item) const
{
    if (!item)
        return 0;
    const QString name = nameOf(item);
    const int count = getNumberOfItems();
    for (int i = 1; i <= count; ++i) {
        const PersistentPtr element = getItem(i);
        if (element && nameOf(element.get()) == name)
            return i;
    }
    return 0;
}

// Looks at the names that begin with the prefix, in any case, and gives the largest number that
// follows it, or 0 when there is none: for "Layer", the names "Layer2", "layer7" and "Text9" give
// 7. A number too big for 32 bits ends the search with no result when report is set, and is passed
// over otherwise.
std::optional<qint32> clsNamedList::largestNumberAfter(const QString& prefix, bool report) const
{
    qint32 largest = 0;
    const int count = getNumberOfItems();
    for (int i = 1; i <= count; ++i) {
        const PersistentPtr element = getItem(i);
        if (!element)
            continue;
        const QString name = nameOf(element.get());
        // An empty prefix matches every name.
        if (name.left(prefix.size()).compare(prefix, Qt::CaseInsensitive) != 0)
            continue;
        const std::optional<qint32> number = NumberUtilities::toInt32(NumberUtilities::readLeadingNumber(name.mid(prefix.size())));
        if (!number) {
            if (report) {
                modCLShare::reportError(QStringLiteral("NamedList.getUniqueNameForPrefix"), NumberUtilities::kErrOverflow,
                                        QStringLiteral("Overflow"));
                return std::nullopt;
            }
            continue;
        }
        largest = qMax(largest, *number);
    }
    return largest;
}

QString clsNamedList::getUniqueNameForPrefix(const QString& prefix) const
{
    const std::optional<qint32> largest = largestNumberAfter(prefix, true);
    // The overflow has already been reported by the search, so only the empty name is returned.
    if (!largest)
        return {};
    // Checked before adding 1, since signed overflow is undefined behaviour.
    if (*largest == std::numeric_limits<qint32>::max()) {
        modCLShare::reportError(QStringLiteral("NamedList.getUniqueNameForPrefix"), NumberUtilities::kErrOverflow,
                                QStringLiteral("Overflow"));
        return {};
    }
    // Gaps are not filled: with "Layer1" and "Layer5" present the result is "Layer6", which no
    // element can already have.
    return prefix + QString::number(*largest + 1);
}

// Gives a name only to an item that can carry one and has none yet; existing names stay, even if
// they repeat one in the list.
void clsNamedList::nameIfUnnamed(const PersistentPtr& item) const
{
    auto* named = dynamic_cast<infNamedObject*>(item.get());
    if (!named || !named->getObjectName().isEmpty())
        return;
    // Runs without reporting, so an overflowing number in some other name does not stop an
    // addition. At the largest 32-bit value the item simply stays unnamed.
    const qint32 largest = largestNumberAfter(m_baseName, false).value_or(0);
    if (largest < std::numeric_limits<qint32>::max())
        named->setObjectName(m_baseName + QString::number(largest + 1));
}

bool clsNamedList::addToTop(const PersistentPtr& item) { return addItemAtPosition(1, item); }

bool clsNamedList::addToBottom(const PersistentPtr& item)
{
    if (!item)
        return false;
    // Named before it is inserted, so the search for the largest number covers the elements
    // already there.
    nameIfUnnamed(item);
    m_items->add(item);
    m_current = item;
    return true;
}

bool clsNamedList::addItemAtPosition(int position, const PersistentPtr& item)
{
    if (!item)
        return false;
    nameIfUnnamed(item);
    // A refused position leaves the current item alone, but the item may have received its name by
    // then.
    if (!m_items->addBefore(position, item))
        return false;
    m_current = item;
    return true;
}

bool clsNamedList::removeItem(int position)
{
    const PersistentPtr element = getItem(position);
    if (getNumberOfItems() == 0 || position < 1 || position > getNumberOfItems())
        return false;
    // The current item moves on while the element is still listed, because the next one is found
    // from its index. With three elements, removing a current second one makes the third current,
    // and removing a current third one makes the first current.
    if (m_current && element && nameOf(element.get()) == nameOf(m_current.get()))
        setCurrentItemToNext();
    return m_items->remove(position);
}

bool clsNamedList::assignObject(const clsNamedList* other)
{
    if (!other)
        return false;
    if (other == this)
        return true;
    const bool copied = m_items->assignObject(other->m_items.get());
    // The current item is carried over by position, and only after the copy, since the range check
    // uses the new number of elements.
    const int index = other->getCurrentItemIndex();
    setCurrentItemIndex(index);
    return copied;
}

bool clsNamedList::assignObject(const infPersistentObject& other)
{
    return assignObject(dynamic_cast<const clsNamedList*>(&other));
}

bool clsNamedList::isSameAs(const clsNamedList* other) const
{
    if (!other || other->getNumberOfItems() != getNumberOfItems() || other->m_baseName != m_baseName
        || other->getCurrentItemIndex() != getCurrentItemIndex())
        return false;
    // Elements are compared by their stored text: the list holds elements of any class.
    for (int i = 1; i <= getNumberOfItems(); ++i) {
        const PersistentPtr a = getItem(i);
        const PersistentPtr b = other->getItem(i);
        // If either side is null, the pair matches only when both are. Otherwise the class must
        // agree as well as the text, and it is tested first because writing the text costs more.
        if (!a || !b ? a != b : (a->getClassName() != b->getClassName() || a->writeObject() != b->writeObject()))
            return false;
    }
    return true;
}

QString clsNamedList::writeObject() const { return writtenText(); }

void clsNamedList::writeObjectTo(QString& out) const
{
    const QString tag = getSaveTag();
    TaggedTextWriter::openBlock(out, tag);
    TaggedTextWriter::appendValue(out, kCurrentItemIndex, getCurrentItemIndex());
    TaggedTextWriter::appendString(out, kBaseName, m_baseName);
    m_items->writeObjectTo(out);
    TaggedTextWriter::appendCrLf(out);
    TaggedTextWriter::closeBlock(out, tag);
}

bool clsNamedList::readObject(const QString& text) { return readObjectView(TaggedTextView(text)); }

bool clsNamedList::readObjectView(const TaggedTextView& text)
{
    const QVariant storedCount = text.readValue(kNumberOfItems);
    // A missing or unreadable count is damage only when items are present: none stated with none
    // found passes, while 3 stated with 2 found is reported.
    bool countRead = false;
    const int count = storedCount.toString().toInt(&countRead);
    // The items may stand in a block of their own or directly in the list's text; both forms are
    // read.
    const TaggedTextView body = text.hasTag(m_items->getSaveTag()) ? text.readBlock(m_items->getSaveTag()) : text;
    const QList<TaggedTextView> sections = body.readBlocks(u"Item");

    m_items->clear();
    // A count that disagrees with the items found is damage: the items found are kept and it is reported.
    if ((countRead && count != sections.size()) || (!countRead && !sections.isEmpty()))
        clsReadReport::noteOrReportDamage(
            QStringLiteral("NamedList.readObject"),
            QStringLiteral("A list of %1 item(s) holds %2.")
                .arg(countRead ? QString::number(count) : QStringLiteral("no stated number of"))
                .arg(sections.size()));
    for (const TaggedTextView& section : sections) {
        const QString typeName = section.readString(u"TypeName");
        const PersistentPtr element = modClasses::createObjectFromClassName(typeName);
        if (element) {
            const QString tag = element->getSaveTag();
            // The element is given its block with its own tag around it. Without such a block it
            // still reads, from empty text.
            element->readObjectView(section.hasTag(tag) ? section.rewrappedBlock(tag) : TaggedTextView(QString()));
        }
        // An element whose class cannot be created keeps its place, empty, so later positions hold.
        m_items->add(element);
    }

    const QVariant index = text.readValue(kCurrentItemIndex);
    bool indexRead = false;
    const int position = index.toString().toInt(&indexRead);
    // Done after the elements are in place, as an index beyond their number would be ignored.
    if (indexRead)
        setCurrentItemIndex(position);
    m_baseName = text.readString(kBaseName);
    return true;
}
