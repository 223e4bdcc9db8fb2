/*
 * Renders one sort criterion as SQL and checks that its column can be sorted. A criterion writes
 * its own trailing comma, so a list only needs to join the pieces in order, provided the last one
 * does not carry loAnd. The column is held as a possibly qualified name, which renames rewrite in
 * place.
 */
#include "data/query/clsWDOSortCriteria.h"

#include "data/query/clsWDOFilterCriteria.h"
#include "data/query/modWDOQueryUtil.h"
#include "data/query/modWDOSQL.h"
#include "data/schema/clsWDOXColumnList.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsWDOSortCriteria);

void clsWDOSortCriteria::renameTable(const QString& oldTable, const QString& newTable)
{
    m_columnName = modWDOSQL::renameTableInQualifiedName(m_columnName, oldTable, newTable);
}

void clsWDOSortCriteria::renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    m_columnName = modWDOSQL::renameColumnInQualifiedName(m_columnName, table, oldColumn, newColumn);
}

void clsWDOSortCriteria::assignObject(const clsWDOSortCriteria* other)
{
    if (!other || other == this)
        return;
    m_columnName = other->m_columnName;
    m_sortOrder = other->m_sortOrder;
    m_logicalOperation = other->m_logicalOperation;
}

bool clsWDOSortCriteria::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWDOSortCriteria*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

QString clsWDOSortCriteria::getSortCondition(const clsWDOLiterals* literals) const
{
    // With sort order 2 and loAnd the piece is a space, the quoted name and DESC with a comma;
    // with order 0 and another operation it ends in ASC without one. The leading space separates
    // it from the piece before.
    return u' ' + modWDOSQL::quoteQualifiedName(m_columnName, literals) + u' '
           + (m_sortOrder == sortDescending ? QStringLiteral("DESC") : QStringLiteral("ASC"))
           + (m_logicalOperation == loAnd ? QStringLiteral(",") : QString());
}

bool clsWDOSortCriteria::isValidSortField(const clsWDOXColumnList* columns) const
{
    if (!columns)
        return false;
    // The lookup uses the stored name, so a column that is no longer in the list makes the
    // criterion invalid.
    const auto column = columns->getColumn(m_columnName);
    if (!column)
        return false;
    // Only text, numeric and date columns are accepted; a column of another type is refused even
    // though it exists.
    const int t = column->getColumnType();
    return modWDOQueryUtil::isTextType(t) || modWDOQueryUtil::isNumericType(t) || modWDOQueryUtil::isDateType(t);
}

QString clsWDOSortCriteria::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeString(QStringLiteral("ColumnName"), m_columnName)
                                          + s.writeValue(QStringLiteral("SortOrder"), m_sortOrder)
                                          + s.writeValue(QStringLiteral("LogicalOperation"), m_logicalOperation));
}

bool clsWDOSortCriteria::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_columnName = s.readString(text, QStringLiteral("ColumnName"));
    m_sortOrder = s.readInt(text, QStringLiteral("SortOrder"), m_sortOrder);
    m_logicalOperation = s.readInt(text, QStringLiteral("LogicalOperation"), m_logicalOperation);
    return true;
}
