/*
 * Manages an ordered list of item descriptors on top of a 1-based array list. Searches by name or
 * ID first find a position, with 0 for no match, and the other lookups and removals build on that
 * position. Single additions, appended lists, sub-lists and assignment all pass through
 * addItemDesc, which applies the duplicate rule and stores a copy. Reading from text bypasses that
 * path and fills the array list directly.
 */
#include "util/clsItemDescList.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

RALLYON_REGISTER_CLASS(clsItemDescList);

namespace {
bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
}

// Compares with the first descriptor of that name only. With A/1 and A/2 stored, another A/1 is a
// duplicate, but another A/2 is not, because the first A has ID 1.
bool clsItemDescList::isDuplicate(const clsItemDesc& desc) const
{
    const auto first = getItemDescByName(desc.getName());
    return first && first->getID() == desc.getID();
}

bool clsItemDescList::addItem(const QString& name, const infPersistentObject* item, int id)
{
    // The temporary descriptor starts with visible, accessible and editable false, and so does the
    // stored copy. An item added this way stays out of the visible and accessible sub-lists until
    // its flags are set.
    clsItemDesc desc;
    desc.setName(name);
    desc.setItem(item);
    desc.setID(id);
    return addItemDesc(&desc);
}

bool clsItemDescList::addItemDesc(const clsItemDesc* desc)
{
    if (!desc || isDuplicate(*desc))
        return false;
    auto copy = std::make_shared<clsItemDesc>();
    copy->assignObject(desc);
    return m_list.add(copy);
}

int clsItemDescList::getItemDescPositionByName(const QString& name) const
{
    for (int i = 1; i <= getNumberOfItemDescs(); ++i)
        if (const auto d = getItemDescAtPosition(i); d && sameName(d->getName(), name))
            return i;
    return 0;
}

int clsItemDescList::getItemDescPositionByID(int id) const
{
    for (int i = 1; i <= getNumberOfItemDescs(); ++i)
        if (const auto d = getItemDescAtPosition(i); d && d->getID() == id)
            return i;
    return 0;
}

bool clsItemDescList::removeItemDescByName(const QString& name)
{
    const int position = getItemDescPositionByName(name);
    // Position 0 means no match and must not reach the removal.
    return position > 0 && m_list.remove(position);
}

bool clsItemDescList::removeItemDescByID(int id)
{
    const int position = getItemDescPositionByID(id);
    return position > 0 && m_list.remove(position);
}

clsItemDescList::DescPtr clsItemDescList::getItemDescByName(const QString& name) const
{
    // An unknown name passes position 0 on; isDuplicate counts on getting a null pointer back for
    // it.
    return getItemDescAtPosition(getItemDescPositionByName(name));
}

clsItemDescList::DescPtr clsItemDescList::getItemDescByID(int id) const
{
    return getItemDescAtPosition(getItemDescPositionByID(id));
}

QStringList clsItemDescList::getItemNames() const
{
    QStringList names;
    for (int i = 1; i <= getNumberOfItemDescs(); ++i)
        if (const auto d = getItemDescAtPosition(i); d && !d->getName().isEmpty())
            names << d->getName();
    return names;
}

std::unique_ptr<clsItemDescList> clsItemDescList::getVisibleItemDescList() const
{
    // The new list holds copies, so changing a descriptor there leaves this list as it is.
    auto list = std::make_unique<clsItemDescList>();
    for (int i = 1; i <= getNumberOfItemDescs(); ++i)
        if (const auto d = getItemDescAtPosition(i); d && d->getVisible())
            list->addItemDesc(d.get());
    return list;
}

std::unique_ptr<clsItemDescList> clsItemDescList::getAccessibleItemDescList() const
{
    auto list = std::make_unique<clsItemDescList>();
    for (int i = 1; i <= getNumberOfItemDescs(); ++i)
        if (const auto d = getItemDescAtPosition(i); d && d->getAccessible())
            list->addItemDesc(d.get());
    return list;
}

void clsItemDescList::setListAccessibility(bool accessible)
{
    // Works on the stored descriptors themselves, so pointers handed out earlier show the change
    // as well.
    for (int i = 1; i <= getNumberOfItemDescs(); ++i)
        if (const auto d = getItemDescAtPosition(i))
            d->setAccessible(accessible);
}

int clsItemDescList::getListAccessibility() const
{
    int accessible = 0;
    const int n = getNumberOfItemDescs();
    for (int i = 1; i <= n; ++i)
        if (const auto d = getItemDescAtPosition(i); d && d->getAccessible())
            ++accessible;
    if (accessible == 0)
        return 0;
    // With three descriptors, two accessible ones give 2 and three give 1. The zero case is
    // answered above, so an empty list does not count as fully accessible.
    return accessible == n ? 1 : 2;
}

bool clsItemDescList::appendItemDescs(const clsItemDescList* other)
{
    if (!other)
        return false;
    // The count is taken before the loop because the source may be this list. With A/1 and A/2
    // stored, each pass over A/2 adds another copy, and a count read afresh would never be
    // reached.
    const int n = other->getNumberOfItemDescs();
    // Refused duplicates are skipped without affecting the result.
    for (int i = 1; i <= n; ++i)
        addItemDesc(other->getItemDescAtPosition(i).get());
    return true;
}

QString clsItemDescList::getUniqueName(const QString& baseName, bool bareBaseFirst) const
{
    const QString base = baseName.isEmpty() ? QStringLiteral("Field") : baseName;
    // The leading number of what follows the base: digits with an optional fraction.
    static const QRegularExpression leadingNumber(QStringLiteral("^[0-9]+(\\.[0-9]*)?"));
    // Starting at -1 lets the end of the method tell "no name begins with the base" from "the base
    // is there without a number", which counts as 0.
    double highest = bareBaseFirst ? -1 : 0;
    for (int i = 1; i <= getNumberOfItemDescs(); ++i) {
        const auto d = getItemDescAtPosition(i);
        if (!d || !d->getName().startsWith(base, Qt::CaseInsensitive))
            continue;
        const QString rest = d->getName().mid(base.size()).trimmed();
        const auto match = leadingNumber.match(rest);
        // With Field, Field3 and field7a stored, the numbers are 0, 3 and 7, so the answer is
        // Field8. A fraction is rounded first: Field2.6 counts as 3 and leads to Field4.
        const double number = match.hasMatch() ? std::nearbyint(match.captured(0).toDouble()) : 0;
        highest = std::max(highest, number);
    }
    if (highest < 0)
        return base;
    return base + QString::number(qint64(highest) + 1);
}

int clsItemDescList::getNextID() const
{
    if (getNumberOfItemDescs() == 0)
        return 1;
    // Starting from the smallest int lets negative IDs count: -5 and -3 give -2, where a start at
    // 0 would give 1.
    int highest = std::numeric_limits<int>::min();
    for (int i = 1; i <= getNumberOfItemDescs(); ++i)
        if (const auto d = getItemDescAtPosition(i))
            highest = std::max(highest, d->getID());
    return highest + 1;
}

bool clsItemDescList::raisePositionByName(const QString& name)
{
    // An empty name would match the first unnamed descriptor and move it, so it is refused.
    return !name.isEmpty() && m_list.raisePosition(getItemDescPositionByName(name));
}

bool clsItemDescList::lowerPositionByName(const QString& name)
{
    return !name.isEmpty() && m_list.lowerPosition(getItemDescPositionByName(name));
}

void clsItemDescList::assignObject(const clsItemDescList* other)
{
    // Without this check, assigning the list to itself would clear the source before it is copied.
    // A null source leaves the list empty.
    if (other == this)
        return;
    m_list.clear();
    if (other)
        appendItemDescs(other);
}

bool clsItemDescList::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsItemDescList*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

QString clsItemDescList::writeObject() const
{
    return TaggedTextSerializer::instance().writeBlock(getSaveTag(), m_list.writeObject());
}

bool clsItemDescList::readObject(const QString& text)
{
    // The array list's own block is cut out of the text first, since that is the form its reader
    // is given.
    return m_list.readObject(TaggedTextSerializer::instance().readTaggedBlock(text, m_list.getSaveTag()));
}
