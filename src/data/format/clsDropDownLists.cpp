/*
 * Manages a collection of named lists on top of clsArrayList, with positions counting from 1.
 * Lookup by name ignores case and is the basis for the uniqueness test in adding and renaming.
 * Assigning clears the collection and then appends copies one by one through addDropDownListDesc,
 * so the same test applies there. Reading hands the text straight to the array and does not run
 * that test.
 */
#include "data/format/clsDropDownLists.h"

#include "data/format/modFormatIO.h"
#include "base/modClasses.h"
#include "text/modMessages.h"

RALLYON_REGISTER_CLASS(clsDropDownLists);

using modMessages::showMsgDropDownListAlreadyExists;

bool clsDropDownLists::assignObject(const clsDropDownLists* other)
{
    // Without this test, assigning the object to itself would clear the very lists it is about to
    // copy.
    if (other == this)
        return true;
    // A null source gets this far too and leaves the collection empty.
    m_items.clear();
    return appendDropDownListDescs(other);
}

bool clsDropDownLists::assignObject(const infPersistentObject& other)
{
    const auto* typed = dynamic_cast<const clsDropDownLists*>(&other);
    // A failed cast must not reach the pointer overload, where null would clear the lists.
    return typed && assignObject(typed);
}

clsDropDownLists::Ptr clsDropDownLists::getDropDownListDesc(const QString& name) const
{
    // Unnamed lists are not found by this lookup, so addDropDownListDesc does not treat a second
    // one as a duplicate.
    if (name.isEmpty())
        return nullptr;
    for (int i = 1; i <= getNumberOfDropDownListDescs(); ++i) {
        auto list = getDropDownListDescAtIndex(i);
        if (list && list->getDropDownListName().compare(name, Qt::CaseInsensitive) == 0)
            return list;
    }
    return nullptr;
}

bool clsDropDownLists::addDropDownListDesc(const Ptr& description)
{
    if (!description)
        return false;
    if (getDropDownListDesc(description->getDropDownListName())) {
        showMsgDropDownListAlreadyExists(description->getDropDownListName());
        return false;
    }
    // The caller's object itself is stored; renaming it directly later bypasses the uniqueness
    // test.
    return m_items.add(description);
}

void clsDropDownLists::renameList(const QString& oldName, const QString& newName)
{
    if (getDropDownListDesc(newName)) {
        showMsgDropDownListAlreadyExists(newName);
        return;
    }
    // An unknown old name is passed over silently.
    if (auto list = getDropDownListDesc(oldName))
        list->setDropDownListName(newName);
}

bool clsDropDownLists::removeDropDownList(const QString& name)
{
    for (int i = 1; i <= getNumberOfDropDownListDescs(); ++i) {
        auto list = getDropDownListDescAtIndex(i);
        if (list && list->getDropDownListName().compare(name, Qt::CaseInsensitive) == 0) {
            m_items.remove(i);
            // Stops at the first match, as removal changes the positions behind it. The result is
            // true even when nothing matched.
            break;
        }
    }
    return true;
}

bool clsDropDownLists::appendDropDownListDescs(const clsDropDownLists* other)
{
    if (!other)
        return true;
    const int count = other->getNumberOfDropDownListDescs();
    for (int i = 1; i <= count; ++i) {
        auto source = other->getDropDownListDescAtIndex(i);
        if (!source)
            continue;
        // Each list is copied, so the two collections can be edited independently.
        auto copy = std::make_shared<clsDropDownListDesc>();
        copy->assignObject(source.get());
        // A name already present is skipped with the message, and the remaining lists are still
        // appended.
        addDropDownListDesc(copy);
    }
    return true;
}

std::shared_ptr<const QStringList> clsDropDownLists::getDropDownListEntries(const QString& name) const
{
    auto list = getDropDownListDesc(name);
    if (!list)
        return nullptr;
    // A snapshot of the entries: later changes to the list do not show in it.
    return std::make_shared<const QStringList>(list->getDropDownListProperties()->getListEntries());
}

bool clsDropDownLists::isSameAs(const clsDropDownLists* other) const
{
    if (!other || other->getNumberOfDropDownListDescs() != getNumberOfDropDownListDescs())
        return false;
    for (int i = 1; i <= getNumberOfDropDownListDescs(); ++i) {
        auto mine = getDropDownListDescAtIndex(i);
        auto theirs = other->getDropDownListDescAtIndex(i);
        // Lists are compared by position, so the same lists in another order differ.
        if (!mine || !mine->isSameAs(theirs.get()))
            return false;
    }
    return true;
}

bool clsDropDownLists::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    return m_items.readObject(modFormatIO::serializer().readBlock(text, m_items.getSaveTag()));
}

QString clsDropDownLists::writeObject() const
{
    return modFormatIO::serializer().writeBlock(getSaveTag(), m_items.writeObject());
}
