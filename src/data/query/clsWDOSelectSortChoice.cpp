/*
 * Manages the sort order of a select statement: the sort in force, the name of a stored sort and a
 * list of further sorts. Only the sort in force supplies SQL and is synchronised, while renames
 * reach the listed sorts too. When saved, both the current sort and the list lie inside one block,
 * so reading has to separate them before it looks for the current one.
 */
#include "data/query/clsWDOSelectSortChoice.h"

#include "data/query/clsWDOSelectStatement.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsWDOSelectSortChoice);

clsWDOSelectSortChoice::clsWDOSelectSortChoice()
    : m_sort(std::make_shared<clsWDOSort>()), m_sortList(std::make_shared<clsItemDescList>())
{
}

void clsWDOSelectSortChoice::assignObject(const clsWDOSelectSortChoice* other)
{
    if (!other || other == this)
        return;
    setSortObject(other->m_sort.get());
    // Just the name is taken over; setting it does not fetch a sort from the list or change the
    // sort in force.
    m_storedSort = other->m_storedSort;
    setSortList(other->m_sortList.get());
}

bool clsWDOSelectSortChoice::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWDOSelectSortChoice*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

void clsWDOSelectSortChoice::setSortObject(const clsWDOSort* sort)
{
    if (sort)
        m_sort->assignObject(sort);
    else
        m_sort->setToDefault();
}

void clsWDOSelectSortChoice::renameTable(const QString& oldTable, const QString& newTable)
{
    m_sort->renameTable(oldTable, newTable);
    for (int i = 1; i <= m_sortList->getNumberOfItemDescs(); ++i) {
        const auto desc = m_sortList->getItemDescAtPosition(i);
        // List entries can be missing or hold another type of object; the checked cast skips those
        // and the loop goes on.
        if (const auto sort = desc ? std::dynamic_pointer_cast<clsWDOSort>(desc->getItem()) : nullptr)
            sort->renameTable(oldTable, newTable);
    }
}

void clsWDOSelectSortChoice::renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    m_sort->renameColumn(table, oldColumn, newColumn);
    for (int i = 1; i <= m_sortList->getNumberOfItemDescs(); ++i) {
        const auto desc = m_sortList->getItemDescAtPosition(i);
        if (const auto sort = desc ? std::dynamic_pointer_cast<clsWDOSort>(desc->getItem()) : nullptr)
            sort->renameColumn(table, oldColumn, newColumn);
    }
}

bool clsWDOSelectSortChoice::isSameAs(const clsWDOSelectSortChoice* other) const
{
    // The sort list is left out of the comparison: two choices with the same stored name and the
    // same sort in force are equal even if their lists differ.
    return other && other->m_storedSort.compare(m_storedSort, Qt::CaseInsensitive) == 0
           && m_sort->isSameAs(other->m_sort.get());
}

QString clsWDOSelectSortChoice::getSQLString(const clsWDOSelectStatement* statement, clsWDOBoundValues* binds) const
{
    const infWDOActiveCommand* command = statement ? statement->getActiveCommand() : nullptr;
    // The sort is asked even when no command is there, in which case it receives null for the
    // literals.
    return m_sort->getSortCondition(command ? command->getActiveLiterals() : nullptr, binds);
}

QString clsWDOSelectSortChoice::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // Written as a constant because there is just one choice; readObject does not read it back.
    QString body = s.writeValue(QStringLiteral("SortChoice"), 1);
    body += m_sort->writeObject();
    body += s.writeString(QStringLiteral("StoredSort"), m_storedSort);
    // The list gets a block of its own, since its sorts can carry the same tag as the sort in
    // force. readObject relies on this tag to set them apart.
    body += s.writeBlock(QStringLiteral("SortList"), m_sortList->writeObject());
    return s.writeBlock(getSaveTag(), body);
}

bool clsWDOSelectSortChoice::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    const QString sortList = s.readBlock(text, QStringLiteral("SortList"));
    // The sort object's block is the first "WDOSort" outside the sort list.
    const QString own = s.withoutBlocks(text, {QStringLiteral("SortList")});
    // Text without a sort block leaves the current sort untouched instead of resetting it.
    if (s.hasTag(own, m_sort->getSaveTag()))
        m_sort->readObject(s.readBlock(own, m_sort->getSaveTag()));
    m_storedSort = s.readString(own, QStringLiteral("StoredSort"));
    m_sortList->readObject(sortList);
    return true;
}
