/*
 * Turns the column choice of a select statement into the text after "select" and into a column
 * list. The choices for all columns and for the record count give fixed texts and need no
 * statement. The others ask the statement's table choice for its columns, narrow them to the
 * chosen kind and quote their names with the literals of the active command. Renames work on the
 * stored names, which may be qualified by a table.
 */
#include "data/query/clsWDOSelectColumnChoice.h"

#include "data/query/clsWDOSelectStatement.h"
#include "data/query/modWDOQueryUtil.h"
#include "data/query/modWDOSQL.h"
#include "data/schema/clsWDOXColumnList.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsWDOSelectColumnChoice);

void clsWDOSelectColumnChoice::assignObject(const clsWDOSelectColumnChoice* other)
{
    if (!other || other == this)
        return;
    m_columnChoice = other->m_columnChoice;
    m_columnList = other->m_columnList;
}

bool clsWDOSelectColumnChoice::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWDOSelectColumnChoice*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

void clsWDOSelectColumnChoice::renameTable(const QString& oldTable, const QString& newTable)
{
    for (QString& name : m_columnList) {
        const QString renamed = modWDOSQL::renameTableInQualifiedName(name, oldTable, newTable);
        // The comparison ignores letter case, so an entry is replaced only when the new name
        // differs by more than that. The loop variable is a reference, which makes the assignment
        // change the stored list.
        if (renamed.compare(name, Qt::CaseInsensitive) != 0)
            name = renamed;
    }
}

void clsWDOSelectColumnChoice::renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    for (QString& name : m_columnList) {
        const QString renamed = modWDOSQL::renameColumnInQualifiedName(name, table, oldColumn, newColumn);
        if (renamed.compare(name, Qt::CaseInsensitive) != 0)
            name = renamed;
    }
}

bool clsWDOSelectColumnChoice::isSameAs(const clsWDOSelectColumnChoice* other) const
{
    // The name list is compared whatever the choice is: two objects set to all columns still
    // differ if their stored names do. Letter case is ignored.
    return other && other->m_columnChoice == m_columnChoice
           && modWDOQueryUtil::joinCollection(m_columnList)
                      .compare(modWDOQueryUtil::joinCollection(other->m_columnList), Qt::CaseInsensitive) == 0;
}

std::shared_ptr<clsWDOXColumnList> clsWDOSelectColumnChoice::getWDOXColumnList(const clsWDOSelectStatement* statement) const
{
    if (!statement)
        return nullptr;
    // The table choice supplies the full set of source columns, and each case below only picks
    // from it.
    const auto all = statement->getSelectTableChoice()->getWDOXColumnList(statement);
    if (!all)
        return nullptr;
    switch (m_columnChoice) {
    case ccAllColumns: return all;
    case ccNonBinaryColumns: return all->getTextColumnList();
    case ccBinaryColumns: return all->getBinaryColumnList();
    case ccNamedColumns: return all->getColumnListForColumnNames(m_columnList);
    // The record count ends up here too, because it reads no column of the source; a null result
    // therefore does not always mean a failure.
    default: return nullptr;
    }
}

QString clsWDOSelectColumnChoice::getSQLString(const clsWDOSelectStatement* statement) const
{
    if (m_columnChoice == ccAllColumns)
        return QStringLiteral("*");
    if (m_columnChoice == ccRecordCount)
        return QStringLiteral("Count(*)");
    // Lets through just the choices 1 to 3, which need real columns, and depends on those values
    // staying next to each other. A choice of 7, or a missing statement, gives an empty text.
    if (m_columnChoice < ccNonBinaryColumns || m_columnChoice > ccNamedColumns || !statement)
        return {};
    const infWDOActiveCommand* command = statement->getActiveCommand();
    const auto columns = getWDOXColumnList(statement);
    if (!command || !columns)
        return {};
    return modWDOSQL::quoteNameList(columns->getColumnNames(), command->getActiveLiterals());
}

QString clsWDOSelectColumnChoice::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("ColumnChoice"), m_columnChoice)
                                          + s.writeString(QStringLiteral("ColumnList"),
                                                          modWDOQueryUtil::joinCollection(m_columnList)));
}

bool clsWDOSelectColumnChoice::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // The current choice is passed as the fallback for a missing value.
    m_columnChoice = s.readInt(text, QStringLiteral("ColumnChoice"), m_columnChoice);
    m_columnList = modWDOQueryUtil::splitCollection(s.readString(text, QStringLiteral("ColumnList")));
    return true;
}
