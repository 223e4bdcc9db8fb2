/*
 * Keeps shared pointers in a zero-based QList and offers them at 1-based positions, so each method
 * checks the position and then shifts it by one. Changing methods answer false for a refused
 * position and leave the list as it was. Adding, reading and append share the elements, while
 * assignObject makes new ones through the class registry. Saving writes a count and one Item block
 * per entry, and reading rebuilds the entries only when the two agree.
 */
#include "util/clsArrayList.h"

#include "base/modCLShare.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/TaggedTextWriter.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

RALLYON_REGISTER_CLASS(clsArrayList);

clsArrayList::clsArrayList() { initializeObject(); }

// Installs a new list instead of emptying the old one, so code still holding an earlier getList
// result keeps the old elements and no longer sees changes made here.
void clsArrayList::initializeObject() { m_list = std::make_shared<List>(); }
void clsArrayList::clear() { initializeObject(); }

int clsArrayList::getNumberOfItems() const { return m_list ? int(m_list->size()) : 0; }
bool clsArrayList::inBound(int position) const { return position >= 1 && position <= getNumberOfItems(); }

bool clsArrayList::append(const clsArrayList* other)
{
    if (!other || other == this) {
        // Appending a list to itself goes through a copy, so the source does not change while it
        // is read: A, B becomes A, B, A, B. A null list adds nothing and still counts as success.
        if (other == this)
            m_list->append(List(*m_list));
        return true;
    }
    // Copies the pointers only, so both lists then hold the same element objects.
    m_list->append(*other->m_list);
    return true;
}

bool clsArrayList::add(const PersistentPtr& element)
{
    m_list->append(element);
    return true;
}

bool clsArrayList::remove(int position)
{
    if (!inBound(position))
        return false;
    m_list->removeAt(position - 1);
    return true;
}

bool clsArrayList::replace(int position, const PersistentPtr& element)
{
    if (!inBound(position))
        return false;
    (*m_list)[position - 1] = element;
    return true;
}

bool clsArrayList::addToTop(const PersistentPtr& element)
{
    m_list->prepend(element);
    return true;
}

bool clsArrayList::addAfter(int position, const PersistentPtr& element)
{
    // An empty list takes the element whatever the position, even one that is out of range.
    if (m_list->isEmpty()) {
        m_list->append(element);
        return true;
    }
    if (!inBound(position))
        return false;
    // The 1-based position is already the zero-based index of the next slot: position 2 in A, B, C
    // inserts at index 2 and gives A, B, X, C.
    m_list->insert(position, element);
    return true;
}

bool clsArrayList::addBefore(int position, const PersistentPtr& element)
{
    // A position past the end appends, so unlike addAfter this method refuses only positions below
    // 1, and those only when the list has entries.
    if (m_list->isEmpty() || position > getNumberOfItems()) {
        m_list->append(element);
        return true;
    }
    if (position < 1)
        return false;
    m_list->insert(position - 1, element);
    return true;
}

bool clsArrayList::bringToTop(int position)
{
    if (!inBound(position) || getNumberOfItems() < 2 || position == 1)
        return false;
    m_list->move(position - 1, 0);
    return true;
}

bool clsArrayList::sendToBottom(int position)
{
    const int n = getNumberOfItems();
    if (!inBound(position) || n < 2 || position == n)
        return false;
    m_list->move(position - 1, n - 1);
    return true;
}

bool clsArrayList::lowerPosition(int position)
{
    const int n = getNumberOfItems();
    if (!inBound(position) || n < 2 || position == n)
        return false;
    // Moves the entry one place towards the end: position 2 goes from index 1 to index 2, and its
    // neighbour moves up.
    m_list->move(position - 1, position);
    return true;
}

bool clsArrayList::raisePosition(int position)
{
    if (!inBound(position) || getNumberOfItems() < 2 || position == 1)
        return false;
    m_list->move(position - 1, position - 2);
    return true;
}

bool clsArrayList::movePosition(int from, int to)
{
    if (!inBound(from) || !inBound(to))
        return false;
    // Moving an entry to its own position changes nothing but is still a success, unlike
    // bringToTop for an entry already first.
    if (from != to)
        m_list->move(from - 1, to - 1);
    return true;
}

PersistentPtr clsArrayList::getItem(int position) const
{
    // Null means either a position outside the list or an empty entry stored there; inBound tells
    // the two apart.
    return inBound(position) ? m_list->at(position - 1) : nullptr;
}

PersistentPtr clsArrayList::getLastItem() const { return getItem(getNumberOfItems()); }
PersistentPtr clsArrayList::getFirstItem() const { return getItem(1); }
void clsArrayList::push(const PersistentPtr& element) { addToTop(element); }

PersistentPtr clsArrayList::pop()
{
    if (m_list->isEmpty())
        return nullptr;
    // An empty entry at the top is answered as none and stays.
    PersistentPtr top = m_list->first();
    if (top)
        m_list->removeFirst();
    return top;
}

QString clsArrayList::writeObject() const { return writtenText(); }

void clsArrayList::writeObjectTo(QString& out) const
{
    const QString tag = getSaveTag();
    TaggedTextWriter::openBlock(out, tag);
    TaggedTextWriter::appendValue(out, u"NumberOfItems", getNumberOfItems());
    for (const PersistentPtr& element : *m_list) {
        TaggedTextWriter::appendOpenTag(out, u"Item");
        TaggedTextWriter::appendCrLf(out);
        if (!element) {
            // An empty entry still gets its Item block, because reading compares the number of
            // blocks with NumberOfItems.
            TaggedTextWriter::appendString(out, u"TypeName", u"Nothing");
        } else {
            TaggedTextWriter::appendString(out, u"TypeName", element->getClassName());
            // The length before and after shows whether the element wrote anything; the line break
            // follows only if it did.
            const qsizetype before = out.size();
            element->writeObjectTo(out);
            if (out.size() != before)
                TaggedTextWriter::appendCrLf(out);
        }
        TaggedTextWriter::appendCloseTag(out, u"Item");
        TaggedTextWriter::appendCrLf(out);
    }
    TaggedTextWriter::closeBlock(out, tag);
}

bool clsArrayList::readObject(const QString& text) { return readObjectView(TaggedTextView(text)); }

bool clsArrayList::readObjectView(const TaggedTextView& text)
{
    // The default -1 can never equal a number of blocks, so a missing count fails the comparison
    // below.
    const int count = text.readInt(u"NumberOfItems", -1);
    clear();
    // Reads the top-level item blocks of the list's own block, else of the given text.
    TaggedTextView body = text;
    if (text.startsWithTag(getSaveTag()))
        body = text.readBlock(getSaveTag());
    const QList<TaggedTextView> items = body.readBlocks(u"Item");
    // A list whose count is missing or does not match its items reads as empty.
    if (items.size() != count)
        return true;
    for (const TaggedTextView& item : items) {
        const QString typeName = item.readString(u"TypeName");
        PersistentPtr element = modClasses::createObjectFromClassName(typeName);
        if (element) {
            // An element whose block is there but empty still reads it, and so takes its defaults.
            const QString tag = element->getSaveTag();
            element->readObjectView(item.hasTag(tag) ? item.rewrappedBlock(tag) : TaggedTextView(QString()));
        }
        // An element that could not be created is added as an empty entry, so the later ones keep
        // their positions.
        m_list->append(element);
    }
    return true;
}

bool clsArrayList::assignObject(const infPersistentObject& other)
{
    // An object of another class casts to null, which the overload reports as an error after
    // clearing this list.
    return assignObject(dynamic_cast<const clsArrayList*>(&other));
}

bool clsArrayList::assignObject(const clsArrayList* other)
{
    // Has to come before clear, which would otherwise empty the list that is about to be copied.
    if (other == this)
        return true;
    clear();
    if (!other) {
        modCLShare::reportError(QStringLiteral("ArrayList.assignObject"), 91,
                                QStringLiteral("Object variable not set"));
        return false;
    }
    const int count = other->getNumberOfItems();
    for (int i = 1; i <= count; ++i) {
        const PersistentPtr source = other->getItem(i);
        PersistentPtr copy = source ? modClasses::createObjectFromClassName(source->getClassName()) : nullptr;
        // An empty entry in the source also ends the copy here. Entries already copied stay: if
        // the third of five fails, this list holds two.
        if (!copy || !copy->assignObject(*source)) {
            modCLShare::reportError(QStringLiteral("ArrayList.assignObject"), 91,
                                    QStringLiteral("Element %1 cannot be copied").arg(i));
            return false;
        }
        m_list->append(copy);
    }
    return true;
}
