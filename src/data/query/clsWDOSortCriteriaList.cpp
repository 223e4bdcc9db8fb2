/*
 * Keeps sort criteria in order, joins them into one sort condition and drops those that no longer
 * fit the columns. Positions run from 1 to the number of criteria. Criteria are copied on the way
 * in, while getSortCriteria gives the stored item, which renames and synchronize change directly.
 * A failed validity check can leave a message in m_error, which readErrorMessage hands over and
 * clears.
 */
#include "data/query/clsWDOSortCriteriaList.h"

#include "data/query/clsWDOFilterCriteria.h"
#include "data/query/clsWDOLiterals.h"
#include "data/query/modWDOSQL.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "text/modMSGDB.h"

RALLYON_REGISTER_CLASS(clsWDOSortCriteriaList);

namespace {
// The list keeps the text of the block it is given: its own block or the whole enclosing text.
QString arrayListBlock(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    if (!s.hasTag(text, QStringLiteral("ArrayList")))
        return {};
    return s.readTaggedBlock(text, QStringLiteral("ArrayList"));
}
} // namespace

void clsWDOSortCriteriaList::assignObject(const clsWDOSortCriteriaList* other)
{
    // Without this test, assigning a list to itself would empty it before the copy.
    if (other == this)
        return;
    m_criteria.clear();
    if (other)
        appendSortCriteriaList(other);
}

bool clsWDOSortCriteriaList::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWDOSortCriteriaList*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

bool clsWDOSortCriteriaList::addSortCriteria(const clsWDOSortCriteria* criteria)
{
    if (!criteria)
        return false;
    // A copy is stored so that later changes to the caller's criterion do not reach the list.
    auto copy = std::make_shared<clsWDOSortCriteria>();
    copy->assignObject(criteria);
    return m_criteria.add(copy);
}

bool clsWDOSortCriteriaList::appendSortCriteriaList(const clsWDOSortCriteriaList* other)
{
    if (!other)
        return false;
    // The count is taken once, so appending a list to itself doubles it instead of running on
    // without end.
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
    // No separator is added here, because each criterion brings its own leading space and, with
    // loAnd, its comma.
    QString text;
    for (int i = 1; i <= getNumberOfSortCriteria(); ++i)
        if (const auto c = getSortCriteria(i))
            text += c->getSortCondition(literals);
    return text;
}

bool clsWDOSortCriteriaList::isDuplicateFieldName(const QString& name, int skipPosition) const
{
    for (int i = 1; i <= getNumberOfSortCriteria(); ++i) {
        // The criterion being checked is skipped, or it would count as its own duplicate.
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
    // Default literals are enough, since the quoted name is only shown in a message.
    const clsWDOLiterals plain;
    for (int i = 1; i <= getNumberOfSortCriteria(); ++i) {
        const auto c = getSortCriteria(i);
        if (!c)
            return false;
        const QString shown = modWDOSQL::quoteQualifiedName(c->getColumnName(), &plain);
        if (!c->isValidSortField(columns)) {
            setErrorMessage(modMSGDB::getMsgSortFieldCannotBeApplied(shown));
            return false;
        }
        if (isDuplicateFieldName(c->getColumnName(), i)) {
            setErrorMessage(modMSGDB::getMsgDuplicateSortField(shown));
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
    // After a removal the next criterion moves to the same position, so the position advances only
    // past those kept. With A, B, C and column B gone, C becomes number 2 and is checked next.
    while (position <= getNumberOfSortCriteria()) {
        const auto c = getSortCriteria(position);
        if (c && c->synchronize(columns))
            ++position;
        else
            removeSortCriteria(position);
    }
    // The new last criterion may still carry loAnd from when another followed; loEnd stops it from
    // writing a trailing comma.
    if (const auto last = getSortCriteria(getNumberOfSortCriteria()))
        last->setLogicalOperation(loEnd);
    // Duplicates are not removed, but they make the result false, as does a list left empty.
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
    // The old criteria go first, so text without an ArrayList block reads as an empty list.
    m_criteria.clear();
    const QString block = arrayListBlock(text);
    return block.isEmpty() ? true : m_criteria.readObject(block);
}
