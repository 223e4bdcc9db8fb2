/*
 * Keeps filter criteria in order, addressed by positions that start at 1, and works on them as one
 * condition. Criteria come in as clones made by addFilterCriteria, or from saved text, and
 * condition text is built by asking each criterion in turn. The checks against a column list put
 * the reason for some failures in m_error, which readErrorMessage hands out once. synchronize
 * drops criteria that no longer fit the columns, passes their loose parentheses to neighbours and
 * finishes with the same validity check a caller can run alone.
 */
#include "data/query/clsWDOFilterCriteriaList.h"

#include "data/query/clsWDOBoundValues.h"
#include "data/schema/clsWDOXColumnList.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/TaggedTextWriter.h"
#include "text/modMSGDB.h"

RALLYON_REGISTER_CLASS(clsWDOFilterCriteriaList);

void clsWDOFilterCriteriaList::assignObject(const clsWDOFilterCriteriaList* other)
{
    // Without this test, assigning the list to itself would clear the very criteria it is about to
    // copy.
    if (other == this)
        return;
    m_criteria.clear();
    // A null source is allowed and leaves the list empty.
    if (other)
        appendCriteriaList(other);
}

bool clsWDOFilterCriteriaList::assignObject(const infPersistentObject& other)
{
    // An object of another class is refused before anything is cleared, so the present criteria
    // survive a failed assignment.
    const auto* o = dynamic_cast<const clsWDOFilterCriteriaList*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

bool clsWDOFilterCriteriaList::addFilterCriteria(const clsWDOFilterCriteria* criteria)
{
    if (!criteria)
        return false;
    // The list stores a new object, not the caller's, so the raw pointer need not outlive this
    // call.
    auto copy = std::make_shared<clsWDOFilterCriteria>();
    copy->assignObject(criteria);
    return m_criteria.add(copy);
}

bool clsWDOFilterCriteriaList::removeFilterCriteria(int position) { return m_criteria.remove(position); }

clsWDOFilterCriteriaList::CriteriaPtr clsWDOFilterCriteriaList::getFilterCriteria(int position) const
{
    // The pointer leads to the held criterion, not to a copy: the renames and synchronize change
    // the list through it. Callers test it for null.
    return m_criteria.getItemAs<clsWDOFilterCriteria>(position);
}

clsWDOFilterCriteriaList::CriteriaPtr clsWDOFilterCriteriaList::getFilterCriteriaByColumnName(const QString& name) const
{
    if (name.trimmed().isEmpty())
        return nullptr;
    for (int i = 1; i <= getNumberOfFilterCriteria(); ++i) {
        const auto c = getFilterCriteria(i);
        // The comparison is exact, including upper and lower case and surrounding blanks; trimming
        // serves only to reject a blank name. The first hit in list order wins.
        if (c && c->getLHSValue()->getValue() == name)
            return c;
    }
    return nullptr;
}

bool clsWDOFilterCriteriaList::appendCriteriaList(const clsWDOFilterCriteriaList* other)
{
    if (!other)
        return false;
    // The count is taken before the loop, so a list appended to itself stops in time: 2 criteria
    // become 4 instead of growing without end.
    const int n = other->getNumberOfFilterCriteria();
    for (int i = 1; i <= n; ++i) {
        const auto c = other->getFilterCriteria(i);
        if (c)
            addFilterCriteria(c.get());
    }
    return true;
}

void clsWDOFilterCriteriaList::renameTable(const QString& oldTable, const QString& newTable)
{
    for (int i = 1; i <= getNumberOfFilterCriteria(); ++i)
        if (const auto c = getFilterCriteria(i))
            c->renameTable(oldTable, newTable);
}

void clsWDOFilterCriteriaList::renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    for (int i = 1; i <= getNumberOfFilterCriteria(); ++i)
        if (const auto c = getFilterCriteria(i))
            c->renameColumn(table, oldColumn, newColumn);
}

QString clsWDOFilterCriteriaList::getMatchCondition(const clsWDOLiterals* literals, bool forFilterProperty,
                                                    clsWDOBoundValues* binds) const
{
    // The pieces are joined with nothing between them, so each criterion's own text has to bring
    // its logical operator and spacing. The bound values collector is passed to the criteria in
    // list order.
    QString text;
    for (int i = 1; i <= getNumberOfFilterCriteria(); ++i)
        if (const auto c = getFilterCriteria(i))
            text += c->getMatchCondition(literals, forFilterProperty, binds);
    return text;
}

QString clsWDOFilterCriteriaList::getMsgInvalidFilterCriteria(const QString& criteriaText)
{
    return modMSGDB::getMsgInvalidFilterCriteria(criteriaText);
}

QString clsWDOFilterCriteriaList::getMsgParenthesisDoNotMatch()
{
    return modMSGDB::getMsgParenthesesDoNotMatch();
}

bool clsWDOFilterCriteriaList::isFilterCriteriaValid(const clsWDOXColumnList* columns)
{
    if (!columns || columns->getNumberOfColumns() == 0)
        return false;
    // Counts the parentheses still open after each criterion. "((", then ")", then ")" gives 2, 1,
    // 0 and passes. It may not drop below zero on the way: ")" followed by "(" would total zero,
    // but fails at the first criterion with -1.
    int balance = 0;
    for (int i = 1; i <= getNumberOfFilterCriteria(); ++i) {
        const auto c = getFilterCriteria(i);
        if (!c)
            return false;
        if (!c->isValidComparison(columns)) {
            setErrorMessage(getMsgInvalidFilterCriteria(c->getMatchConditionForDisjointRS()));
            return false;
        }
        balance += int(c->getBegParenthesis().size()) - int(c->getEndParenthesis().size());
        if (balance < 0) {
            setErrorMessage(getMsgParenthesisDoNotMatch());
            return false;
        }
    }
    // An empty list counts as valid here; synchronize tests the count separately because it
    // answers false for one.
    if (getNumberOfFilterCriteria() == 0 || balance == 0)
        return true;
    setErrorMessage(getMsgParenthesisDoNotMatch());
    return false;
}

bool clsWDOFilterCriteriaList::synchronize(const clsWDOXColumnList* columns)
{
    if (!columns)
        return false;
    int position = 1;
    // The position moves on only past a criterion that is kept. After a removal the next one
    // slides into the same position, and the count is read again on each pass.
    while (position <= getNumberOfFilterCriteria()) {
        const auto c = getFilterCriteria(position);
        if (c && c->synchronize(columns)) {
            ++position;
            continue;
        }
        if (c) {
            // Only the surplus matters: "((" with ")" gives 1, one opening parenthesis to hand on,
            // while "(" with ")" gives 0 and both can go with the criterion.
            const int d = int(c->getBegParenthesis().size()) - int(c->getEndParenthesis().size());
            if (d < 0 && position > 1) {
                const auto previous = getFilterCriteria(position - 1);
                if (previous) {
                    // Closing parentheses go to the criterion before, which also takes over the
                    // operator that led to what follows. Dropping B from "(A AND B) OR C" leaves
                    // "(A) OR C".
                    previous->setEndParenthesis(previous->getEndParenthesis() + QString(-d, u')'));
                    previous->setLogicalOperation(c->getLogicalOperation());
                }
            } else if (d > 0 && position < getNumberOfFilterCriteria()) {
                // Opening parentheses go to the criterion after. Dropping A from "(A AND B)"
                // leaves "(B)"; if B is dropped next, its pair balances and nothing is passed on.
                const auto next = getFilterCriteria(position + 1);
                if (next)
                    next->setBegParenthesis(next->getBegParenthesis() + QString(d, u'('));
            }
        }
        removeFilterCriteria(position);
    }
    // The criterion that used to follow the new last one may be gone, so its operator is replaced
    // by the end mark.
    if (const auto last = getFilterCriteria(getNumberOfFilterCriteria()))
        last->setLogicalOperation(loEnd);
    // The check runs even for an empty list, but the result is true only if at least one criterion
    // is left.
    const bool valid = isFilterCriteriaValid(columns);
    return getNumberOfFilterCriteria() > 0 && valid;
}

QString clsWDOFilterCriteriaList::readErrorMessage()
{
    // The text is copied out before it is cleared, so a second read returns an empty string;
    // peekErrorMessage leaves it in place.
    const QString text = m_error;
    m_error.clear();
    return text;
}

bool clsWDOFilterCriteriaList::isSameAs(const clsWDOFilterCriteriaList* other) const
{
    if (!other || other->getNumberOfFilterCriteria() != getNumberOfFilterCriteria())
        return false;
    for (int i = 1; i <= getNumberOfFilterCriteria(); ++i) {
        const auto a = getFilterCriteria(i);
        const auto b = other->getFilterCriteria(i);
        // Two missing criteria at the same position count as equal; one missing on one side only
        // does not.
        if (!a && !b)
            continue;
        if (!a || !b)
            return false;
        if (a->getBegParenthesis() != b->getBegParenthesis() || !a->getLHSValue()->isSameAs(b->getLHSValue().get())
            || !a->getRHSValue()->isSameAs(b->getRHSValue().get()) || a->getCompareMethod() != b->getCompareMethod()
            || a->getLogicalOperation() != b->getLogicalOperation() || a->getEndParenthesis() != b->getEndParenthesis())
            return false;
    }
    return true;
}

bool clsWDOFilterCriteriaList::isCompareMethodSupportedByFilter(int m)
{
    // The test uses ranges, so it depends on the numeric order of the compare methods. A new
    // method placed inside a range is accepted without any change here.
    return (m >= cmLessThan && m <= cmLike) || (m >= cmStartsWith && m <= cmAfter) || (m >= cmIs && m <= cmBoolEqual);
}

bool clsWDOFilterCriteriaList::isValidForDisjointRS(const clsWDOXColumnList* columns) const
{
    if (!columns)
        return false;
    for (int i = 1; i <= getNumberOfFilterCriteria(); ++i) {
        const auto c = getFilterCriteria(i);
        if (!c)
            return false;
        const auto lhs = c->getLHSValue();
        const auto rhs = c->getRHSValue();
        const int method = c->getCompareMethod();
        // A column on the left must exist and may not be compared with another column. A column on
        // the right is accepted only against a left side that is no column.
        if (lhs->getValueType() == vtColumn) {
            if (!columns->doesColumnExist(lhs->getValue()) || rhs->getValueType() == vtColumn)
                return false;
        }
        if (rhs->getValueType() == vtColumn && !columns->doesColumnExist(rhs->getValue()))
            return false;
        // Both sides must have a value type, and a text, date, system or number operand on either
        // side limits the criterion to the supported compare methods.
        for (const auto& operand : {lhs, rhs}) {
            const int t = operand->getValueType();
            if (t == vtNone)
                return false;
            if ((t == vtText || t == vtDateTime || t == vtSystem || t == vtNumeric) && !isCompareMethodSupportedByFilter(method))
                return false;
        }
    }
    return true;
}

QString clsWDOFilterCriteriaList::writeObject() const { return writtenText(); }

void clsWDOFilterCriteriaList::writeObjectTo(QString& out) const
{
    const QString tag = getSaveTag();
    TaggedTextWriter::openBlock(out, tag);
    m_criteria.writeObjectTo(out);
    TaggedTextWriter::closeBlock(out, tag);
}

bool clsWDOFilterCriteriaList::readObject(const QString& text) { return readObjectView(TaggedTextView(text)); }

bool clsWDOFilterCriteriaList::readObjectView(const TaggedTextView& text)
{
    // Clearing first means that text without the inner block reads as an empty list and still
    // succeeds. The block looked for is the one inside the list's own tag.
    m_criteria.clear();
    if (!text.hasTag(u"ArrayList"))
        return true;
    return m_criteria.readObjectView(text.readTaggedBlock(u"ArrayList"));
}
