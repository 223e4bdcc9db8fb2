/*
 * Keeps columns in order and finds them by name through a 1-based position, where 0 means not
 * found and fails the range checks of the position methods. Whatever enters a list goes through
 * addColumn, which refuses duplicate names and stores a copy. The filtered and prefixed lists are
 * therefore independent of their source, while renaming and setting key types change the stored
 * columns themselves.
 */
#include "data/schema/clsWDOXColumnList.h"

#include "data/schema/modWDODataTypeFormatting.h"

void clsWDOXColumnList::assignObject(const clsWDOXColumnList* other)
{
    // Clearing first would empty the source when a list is assigned to itself. A null source
    // leaves the list empty.
    if (other == this)
        return;
    m_columns.clear();
    appendColumns(other);
}

// When the name is already present, the existing column stays untouched and the result is false.
// The copy is made with assignObject, so the auto-number creation settings are not carried over.
bool clsWDOXColumnList::addColumn(const clsWDOXColumn* column)
{
    if (!column || getColumnIndex(column->getColumnName()) > 0)
        return false;
    auto copy = std::make_shared<clsWDOXColumn>();
    copy->assignObject(column);
    m_columns.append(copy);
    return true;
}

bool clsWDOXColumnList::removeColumn(const QString& name)
{
    // An unknown name gives position 0, which removeColumnAtIndex rejects with false.
    return removeColumnAtIndex(getColumnIndex(name));
}

clsWDOXColumn::Ptr clsWDOXColumnList::getColumn(const QString& name) const
{
    return getColumnAtIndex(getColumnIndex(name));
}

int clsWDOXColumnList::getColumnIndex(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i) && m_columns.at(i)->getColumnName().compare(name, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

bool clsWDOXColumnList::removeColumnAtIndex(int position)
{
    if (position < 1 || position > m_columns.size())
        return false;
    m_columns.removeAt(position - 1);
    return true;
}

clsWDOXColumn::Ptr clsWDOXColumnList::getColumnAtIndex(int position) const
{
    if (position < 1 || position > m_columns.size())
        return nullptr;
    return m_columns.at(position - 1);
}

// True means that there was a source, not that each column was added; names already present are
// skipped.
bool clsWDOXColumnList::appendColumns(const clsWDOXColumnList* other)
{
    if (!other)
        return false;
    const auto source = other->m_columns; // a copy, so appending a list to itself is safe
    for (const auto& column : source)
        addColumn(column.get());
    return true;
}

// The stored columns are changed in place, so pointers handed out earlier by getColumn show the
// new name too.
void clsWDOXColumnList::renameTable(const QString& oldTableName, const QString& newTableName)
{
    for (const auto& column : m_columns)
        if (column)
            column->renameTable(oldTableName, newTableName);
}

void clsWDOXColumnList::renameColumn(const QString& tableName, const QString& oldColumnName,
                                     const QString& newColumnName)
{
    for (const auto& column : m_columns)
        if (column)
            column->renameColumn(tableName, oldColumnName, newColumnName);
}

// Key type 0 picks the columns without a key.
clsWDOXColumnList::Ptr clsWDOXColumnList::getColumnListForKeyType(int keyType) const
{
    auto list = std::make_shared<clsWDOXColumnList>();
    for (const auto& column : m_columns)
        if (column && column->getKeyType() == keyType)
            list->addColumn(column.get());
    return list;
}

clsWDOXColumnList::Ptr clsWDOXColumnList::getColumnListForColumnCategory(int category) const
{
    auto list = std::make_shared<clsWDOXColumnList>();
    for (const auto& column : m_columns)
        if (column
            && modWDODataTypeFormatting::doesColumnTypeMatchCategory(column->getColumnType(),
                                                                     column->getColumnSize(), category))
            list->addColumn(column.get());
    return list;
}

// The result follows the order of the given names, not that of this list. Unknown names are left
// out, and a name given twice appears once.
clsWDOXColumnList::Ptr clsWDOXColumnList::getColumnListForColumnNames(const QStringList& names) const
{
    auto list = std::make_shared<clsWDOXColumnList>();
    for (const QString& name : names)
        if (auto column = getColumn(name))
            list->addColumn(column.get());
    return list;
}

QStringList clsWDOXColumnList::getColumnNames() const
{
    QStringList names;
    for (const auto& column : m_columns)
        if (column)
            names << column->getColumnName();
    return names;
}

// Skips empty entries just as getColumnNames does, so the two results match index by index.
QList<int> clsWDOXColumnList::getColumnTypeArray() const
{
    QList<int> types;
    for (const auto& column : m_columns)
        if (column)
            types << column->getColumnType();
    return types;
}

// Returns null rather than an empty list when neither kind of key exists, so callers must test the
// pointer.
clsWDOXColumnList::Ptr clsWDOXColumnList::getPrimaryColumnList() const
{
    auto primary = getColumnListForKeyType(Ado::adKeyPrimary);
    if (primary->getNumberOfColumns() > 0)
        return primary;
    auto unique = getColumnListForKeyType(Ado::adKeyUnique);
    if (unique->getNumberOfColumns() > 0)
        return unique;
    return nullptr;
}

bool clsWDOXColumnList::arePictureFieldsPresent() const
{
    return getBinaryColumnList()->getNumberOfColumns() > 0;
}

// Columns not named keep their key type; nothing is reset first. Unknown names are ignored.
void clsWDOXColumnList::setKeyTypeToColumns(int keyType, const QStringList& names)
{
    for (const QString& name : names)
        if (auto column = getColumn(name))
            column->setKeyType(keyType);
}

// Moves a column one place towards the start: position 3 swaps indexes 2 and 1. The first column
// cannot be raised and gives false.
bool clsWDOXColumnList::raisePosition(int position)
{
    if (m_columns.size() < 2 || position <= 1 || position > m_columns.size())
        return false;
    m_columns.swapItemsAt(position - 1, position - 2);
    return true;
}

// Moves a column one place towards the end: position 2 swaps indexes 1 and 2. The last column
// gives false.
bool clsWDOXColumnList::lowerPosition(int position)
{
    if (m_columns.size() < 2 || position < 1 || position >= m_columns.size())
        return false;
    m_columns.swapItemsAt(position - 1, position);
    return true;
}

// The new position is the one in the finished list. Moving 1 to 3 in A, B, C, D first leaves B, C,
// D, and inserting at index 2 gives B, C, A, D.
bool clsWDOXColumnList::repositionColumn(int position, int newPosition)
{
    const int count = int(m_columns.size());
    if (position < 1 || position > count || newPosition < 1 || newPosition > count)
        return false;
    if (position == newPosition)
        return true;
    auto column = m_columns.takeAt(position - 1);
    // With the column taken out, the highest allowed index equals the list's size, which means
    // appending at the end.
    m_columns.insert(qMin(newPosition - 1, int(m_columns.size())), column);
    return true;
}

clsWDOXColumnList::Ptr clsWDOXColumnList::getColumnListWithTableNamePrefixed(const QString& tableName) const
{
    auto list = std::make_shared<clsWDOXColumnList>();
    for (const auto& column : m_columns)
        if (column)
            list->addColumn(column->getColumnWithTableNamePrefixed(tableName).get());
    return list;
}

// Looking in one direction is enough because names are unique and the counts are compared at the
// end. Id and Name against Id, Name and City finds both matches, yet 2 is not 3. Type, size and
// auto-number flag must agree as well.
bool clsWDOXColumnList::isSameAs(const clsWDOXColumnList* other) const
{
    if (!other)
        return false;
    for (const auto& column : m_columns) {
        if (!column)
            continue;
        auto match = other->getColumn(column->getColumnName());
        if (!match || !column->isSameAs(match.get()))
            return false;
    }
    return getNumberOfColumns() == other->getNumberOfColumns();
}

// A list without columns gives an empty text, which the caller has to allow for when building a
// statement.
QString clsWDOXColumnList::getSQLString(const clsWDOLiterals* literals) const
{
    QStringList parts;
    for (const auto& column : m_columns)
        if (column)
            parts << column->getSQLString(literals);
    return parts.join(QStringLiteral(", "));
}
