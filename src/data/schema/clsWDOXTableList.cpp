/*
 * Keeps catalogue entries in the order they were added and derives smaller lists, merged columns,
 * merged parameters and SQL text from them. Entries come in through addTable, which stores copies,
 * so a derived list can be changed without touching this one. Name lookups run through
 * getTableIndex, whose 0 for "not found" is out of range for the position methods; getting or
 * removing an unknown name therefore ends in null or false without a check of its own.
 */
#include "data/schema/clsWDOXTableList.h"

#include "data/query/clsWDOParameterList.h"

// A null source empties the list, because the clear comes before appendTables turns null down. The
// self check is needed for the same order: clearing first would lose the entries that are to be
// copied.
void clsWDOXTableList::assignObject(const clsWDOXTableList* other)
{
    if (other == this)
        return;
    m_tables.clear();
    appendTables(other);
}

int clsWDOXTableList::getTableIndex(const QString& name) const
{
    for (int i = 0; i < m_tables.size(); ++i)
        if (m_tables.at(i) && m_tables.at(i)->getTableName().compare(name, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

bool clsWDOXTableList::addTable(const clsWDOXTable* table)
{
    // A duplicate is refused, not replaced, so the entry added first keeps its type and
    // parameters.
    if (!table || getTableIndex(table->getTableName()) > 0)
        return false;
    auto copy = std::make_shared<clsWDOXTable>();
    copy->assignObject(table);
    m_tables.append(copy);
    return true;
}

bool clsWDOXTableList::removeTable(const QString& name) { return removeTableAtIndex(getTableIndex(name)); }

clsWDOXTable::Ptr clsWDOXTableList::getTable(const QString& name) const
{
    return getTableAtIndex(getTableIndex(name));
}

bool clsWDOXTableList::removeTableAtIndex(int position)
{
    if (position < 1 || position > m_tables.size())
        return false;
    m_tables.removeAt(position - 1);
    return true;
}

clsWDOXTable::Ptr clsWDOXTableList::getTableAtIndex(int position) const
{
    if (position < 1 || position > m_tables.size())
        return nullptr;
    return m_tables.at(position - 1);
}

bool clsWDOXTableList::appendTables(const clsWDOXTableList* other)
{
    if (!other)
        return false;
    // Looping over a copy of the QList keeps the iteration valid when a list is appended to
    // itself. The result is true even when duplicate names were skipped.
    const auto source = other->m_tables;
    for (const auto& table : source)
        addTable(table.get());
    return true;
}

QString clsWDOXTableList::getFirstTableName() const
{
    // Views and stored queries are passed over, so a list holding only those gives an empty name.
    for (const auto& table : m_tables)
        if (table && table->getTableType() == ttTable)
            return table->getTableName();
    return {};
}

bool clsWDOXTableList::containsTableOfType(int tableType) const
{
    for (const auto& table : m_tables)
        if (table && table->getTableType() == tableType)
            return true;
    return false;
}

clsWDOXTableList::Ptr clsWDOXTableList::getWDOXTableListForTableType(int tableType) const
{
    auto list = std::make_shared<clsWDOXTableList>();
    for (const auto& table : m_tables)
        if (table && table->getTableType() == tableType)
            list->addTable(table.get());
    return list;
}

clsWDOXTableList::Ptr clsWDOXTableList::getWDOXTableListForTableNames(const QStringList& names) const
{
    auto list = std::make_shared<clsWDOXTableList>();
    for (const auto& table : m_tables)
        if (table && names.contains(table->getTableName(), Qt::CaseInsensitive))
            list->addTable(table.get());
    return list;
}

QStringList clsWDOXTableList::getTableNames() const
{
    QStringList names;
    for (const auto& table : m_tables)
        if (table)
            names << table->getTableName();
    return names;
}

clsWDOXColumnList::Ptr clsWDOXTableList::getWDOXColumnList(clsWDOSchema* schema, bool& prefixTableNames) const
{
    if (!schema || m_tables.isEmpty())
        return nullptr;
    // The caller's flag is only raised here, never lowered: with one entry it stays as passed in,
    // with two it becomes true, so that Staff.ID and Visits.ID remain distinct after merging.
    if (m_tables.size() > 1)
        prefixTableNames = true;
    auto merged = std::make_shared<clsWDOXColumnList>();
    for (const auto& table : m_tables)
        if (table)
            merged->appendColumns(table->getWDOXColumnList(schema, prefixTableNames).get());
    return merged;
}

std::shared_ptr<clsWDOParameterList> clsWDOXTableList::getParameterList() const
{
    auto merged = std::make_shared<clsWDOParameterList>();
    for (const auto& table : m_tables)
        if (table && table->getParameterList())
            merged->appendParameters(table->getParameterList().get());
    return merged;
}

// Order does not count. As names are unique, finding an equal partner for each entry and then
// comparing the counts is enough: A, B against B, A, C passes the loop but fails on 2 against 3.
bool clsWDOXTableList::isSameAs(const clsWDOXTableList* other) const
{
    if (!other)
        return false;
    for (const auto& table : m_tables) {
        if (!table)
            continue;
        auto match = other->getTable(table->getTableName());
        if (!match || !table->isSameAs(match.get()))
            return false;
    }
    return getNumberOfTables() == other->getNumberOfTables();
}

QString clsWDOXTableList::getSQLString(const clsWDOLiterals* literals) const
{
    QStringList parts;
    for (const auto& table : m_tables)
        if (table)
            parts << table->getSQLString(literals);
    return parts.join(QStringLiteral(", "));
}
