/*
 * Chooses between no sort, a list of criteria and a custom text, and yields the matching sort
 * condition. The option alone decides which content is used; the other stays stored and is saved
 * with it. Renames reach the criteria list but leave the custom text untouched.
 */
#include "data/query/clsWDOSort.h"

#include "data/query/clsWDOBoundValues.h"
#include "data/query/clsWDOLiterals.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsWDOSort);

clsWDOSort::clsWDOSort() : m_criteria(std::make_shared<clsWDOSortCriteriaList>()) {}

void clsWDOSort::assignObject(const clsWDOSort* other)
{
    if (!other || other == this)
        return;
    m_sortOption = other->m_sortOption;
    m_customSQLSort = other->m_customSQLSort;
    // The content is copied into the existing list, so the two sorts do not share criteria and
    // list pointers handed out earlier still refer to this sort.
    m_criteria->assignObject(other->m_criteria.get());
}

bool clsWDOSort::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWDOSort*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

bool clsWDOSort::isSameAs(const clsWDOSort* other) const
{
    if (!other)
        return false;
    // Default literals on both sides keep the result independent of the connection. The option is
    // compared too, since no sort and an empty custom text both give an empty condition.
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
    // Criteria hold only column names, directions and link marks, so nothing is bound or marked
    // for them.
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
    m_sortOption = s.readInt(text, QStringLiteral("SortOption"), m_sortOption);
    m_customSQLSort = s.readString(text, QStringLiteral("CustomSQLSort"));
    // The criteria are nested in this block under their own tag.
    m_criteria->readObject(s.readBlock(text, m_criteria->getSaveTag()));
    // A custom sort with no text would sort by nothing, so it is read back as no sort.
    if (m_sortOption == soCustomSQL && m_customSQLSort.isEmpty())
        m_sortOption = soNone;
    return true;
}
