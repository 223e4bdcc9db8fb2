#include "data/query/clsWDOSort.h"

#include "data/query/clsWDOBoundValues.h"
#include "data/query/clsWDOFilterCriteria.h"
#include "data/query/clsWDOLiterals.h"
#include "data/query/modWDOQueryUtil.h"
#include "data/query/modWDOSQL.h"
#include "data/schema/clsWDOXColumnList.h"
#include "document/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "text/modL10.h"

RALLYON_REGISTER_CLASS(clsWDOSortCriteria);
RALLYON_REGISTER_CLASS(clsWDOSortCriteriaList);
RALLYON_REGISTER_CLASS(clsWDOSort);

namespace {
template <class T>
bool assignFrom(T* self, const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const T*>(&other);
    if (!o)
        return false;
    self->assignObject(o);
    return true;
}

// The list keeps the text of the block it is given: its own block or the whole enclosing text.
QString arrayListBlock(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    if (!s.hasTag(text, QStringLiteral("ArrayList")))
        return {};
    return s.writeBlock(QStringLiteral("ArrayList"), s.readBlock(text, QStringLiteral("ArrayList")));
}
} // namespace

// ---- clsWDOSortCriteria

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

bool clsWDOSortCriteria::assignObject(const infPersistentObject& other) { return assignFrom(this, other); }

QString clsWDOSortCriteria::getSortCondition(const clsWDOLiterals* literals) const
{
    return u' ' + modWDOSQL::quoteQualifiedName(m_columnName, literals) + u' '
           + (m_sortOrder == sortDescending ? QStringLiteral("DESC") : QStringLiteral("ASC"))
           + (m_logicalOperation == loAnd ? QStringLiteral(",") : QString());
}

bool clsWDOSortCriteria::isValidSortField(const clsWDOXColumnList* columns) const
{
    if (!columns)
        return false;
    const auto column = columns->getColumn(m_columnName);
    if (!column)
        return false;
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
    bool ok = false;
    const int order = s.readValue(text, QStringLiteral("SortOrder")).toInt(&ok);
    if (ok)
        m_sortOrder = order;
    const int op = s.readValue(text, QStringLiteral("LogicalOperation")).toInt(&ok);
    if (ok)
        m_logicalOperation = op;
    return true;
}

// ---- clsWDOSortCriteriaList

void clsWDOSortCriteriaList::assignObject(const clsWDOSortCriteriaList* other)
{
    if (other == this)
        return;
    m_criteria.clear();
    if (other)
        appendSortCriteriaList(other);
}

bool clsWDOSortCriteriaList::assignObject(const infPersistentObject& other) { return assignFrom(this, other); }

bool clsWDOSortCriteriaList::addSortCriteria(const clsWDOSortCriteria* criteria)
{
    if (!criteria)
        return false;
    auto copy = std::make_shared<clsWDOSortCriteria>();
    copy->assignObject(criteria);
    return m_criteria.add(copy);
}

bool clsWDOSortCriteriaList::appendSortCriteriaList(const clsWDOSortCriteriaList* other)
{
    if (!other)
        return false;
    const int n = other->getNumberOfSortCriteria();
    for (int i = 1; i <= n; ++i)
        if (const auto c = other->getSortCriteria(i))
            addSortCriteria(c.get());
    return true;
}

void clsWDOSortCriteriaList::renameTable(const QString& oldTable, const QString& newTable)
{
    for (int i = 1; i <= getNumberOfSortCriteria(); ++i)
        if (const auto c = getSortCriteria(i))
            c->renameTable(oldTable, newTable);
}

void clsWDOSortCriteriaList::renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    for (int i = 1; i <= getNumberOfSortCriteria(); ++i)
        if (const auto c = getSortCriteria(i))
            c->renameColumn(table, oldColumn, newColumn);
}

QString clsWDOSortCriteriaList::getSortCondition(const clsWDOLiterals* literals) const
{
    QString text;
    for (int i = 1; i <= getNumberOfSortCriteria(); ++i)
        if (const auto c = getSortCriteria(i))
            text += c->getSortCondition(literals);
    return text;
}

bool clsWDOSortCriteriaList::isDuplicateFieldName(const QString& name, int skipPosition) const
{
    for (int i = 1; i <= getNumberOfSortCriteria(); ++i) {
        if (i == skipPosition)
            continue;
        const auto c = getSortCriteria(i);
        if (c && c->getColumnName() == name)
            return true;
    }
    return false;
}

bool clsWDOSortCriteriaList::isSortCriteriaValid(const clsWDOXColumnList* columns)
{
    if (!columns)
        return false;
    const QString crlf = QStringLiteral("\r\n");
    const clsWDOLiterals plain;
    for (int i = 1; i <= getNumberOfSortCriteria(); ++i) {
        const auto c = getSortCriteria(i);
        if (!c)
            return false;
        const QString shown = modWDOSQL::quoteQualifiedName(c->getColumnName(), &plain);
        if (!c->isValidSortField(columns)) {
            setErrorMessage(modL10::translate(QStringLiteral("The sort criteria cannot be applied to the field:") + crlf
                                                  + QStringLiteral("<ST>") + crlf + crlf
                                                  + QStringLiteral("Please make sure that the field exists and that it")
                                                  + crlf + QStringLiteral("can be used in a sort."),
                                              {shown}));
            return false;
        }
        if (isDuplicateFieldName(c->getColumnName(), i)) {
            setErrorMessage(modL10::translate(QStringLiteral("The same field \"<ST>\" cannot be specified ")
                                                  + QStringLiteral("for a sort more than one time."),
                                              {shown}));
            return false;
        }
    }
    return true;
}

bool clsWDOSortCriteriaList::synchronize(const clsWDOXColumnList* columns)
{
    if (!columns)
        return false;
    int position = 1;
    while (position <= getNumberOfSortCriteria()) {
        const auto c = getSortCriteria(position);
        if (c && c->synchronize(columns))
            ++position;
        else
            removeSortCriteria(position);
    }
    if (const auto last = getSortCriteria(getNumberOfSortCriteria()))
        last->setLogicalOperation(loEnd);
    const bool valid = isSortCriteriaValid(columns);
    return getNumberOfSortCriteria() > 0 && valid;
}

QString clsWDOSortCriteriaList::readErrorMessage()
{
    const QString text = m_error;
    m_error.clear();
    return text;
}

QString clsWDOSortCriteriaList::writeObject() const
{
    return TaggedTextSerializer::instance().writeBlock(getSaveTag(), m_criteria.writeObject());
}

bool clsWDOSortCriteriaList::readObject(const QString& text)
{
    m_criteria.clear();
    const QString block = arrayListBlock(text);
    return block.isEmpty() ? true : m_criteria.readObject(block);
}

// ---- clsWDOSort

clsWDOSort::clsWDOSort() : m_criteria(std::make_shared<clsWDOSortCriteriaList>()) {}

void clsWDOSort::assignObject(const clsWDOSort* other)
{
    if (!other || other == this)
        return;
    m_sortOption = other->m_sortOption;
    m_customSQLSort = other->m_customSQLSort;
    m_criteria->assignObject(other->m_criteria.get());
}

bool clsWDOSort::assignObject(const infPersistentObject& other) { return assignFrom(this, other); }

bool clsWDOSort::isSameAs(const clsWDOSort* other) const
{
    if (!other)
        return false;
    const clsWDOLiterals plain;
    return other->m_sortOption == m_sortOption
           && getSortCondition(&plain).compare(other->getSortCondition(&plain), Qt::CaseInsensitive) == 0;
}

void clsWDOSort::setSortCriteriaList(const clsWDOSortCriteriaList* list) { m_criteria->assignObject(list); }

void clsWDOSort::renameTable(const QString& oldTable, const QString& newTable)
{
    m_criteria->renameTable(oldTable, newTable);
}

void clsWDOSort::renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    m_criteria->renameColumn(table, oldColumn, newColumn);
}

void clsWDOSort::setToDefault()
{
    m_sortOption = soNone;
    m_customSQLSort.clear();
    m_criteria->clearSortCriteriaList();
}

QString clsWDOSort::getSortCondition(const clsWDOLiterals* literals, clsWDOBoundValues* binds) const
{
    if (m_sortOption == soCriteriaList)
        return m_criteria->getSortCondition(literals);
    if (m_sortOption == soCustomSQL) {
        if (binds && !m_customSQLSort.trimmed().isEmpty())
            binds->markFreeText();
        return m_customSQLSort;
    }
    return {};
}

bool clsWDOSort::synchronize(const clsWDOXColumnList* columns)
{
    if (!columns)
        return false;
    if (!m_criteria->synchronize(columns))
        m_sortOption = soNone;
    return true;
}

QString clsWDOSort::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("SortOption"), m_sortOption)
                                          + s.writeString(QStringLiteral("CustomSQLSort"), m_customSQLSort)
                                          + m_criteria->writeObject());
}

bool clsWDOSort::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    bool ok = false;
    const int option = s.readValue(text, QStringLiteral("SortOption")).toInt(&ok);
    if (ok)
        m_sortOption = option;
    m_customSQLSort = s.readString(text, QStringLiteral("CustomSQLSort"));
    m_criteria->readObject(s.readBlock(text, m_criteria->getSaveTag()));
    if (m_sortOption == soCustomSQL && m_customSQLSort.isEmpty())
        m_sortOption = soNone;
    return true;
}
