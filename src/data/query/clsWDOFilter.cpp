/*
 * Produces the SQL condition of a record filter and keeps the filter usable when columns are
 * renamed, filters are merged or the whole is saved and read back. m_filterOption decides which
 * source counts; the criteria list and the custom text can both hold data at once.
 * getMatchCondition is the common path: the validation text, the disjoint form and the mixed merge
 * in appendFilter build on it. synchronize switches a filter that no longer fits back to foNone,
 * and for custom text it needs the runnable handler set beforehand.
 */
#include "data/query/clsWDOFilter.h"

#include "base/modCLShare.h"
#include "data/query/clsWDOBoundValues.h"
#include "data/query/clsWDOLiterals.h"
#include "data/query/modDBConstants.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/TaggedTextWriter.h"

RALLYON_REGISTER_CLASS(clsWDOFilter);

clsWDOFilter::clsWDOFilter() : m_criteria(std::make_shared<clsWDOFilterCriteriaList>()) {}

// Copies into the list object this filter already has, so a pointer handed out by
// getFilterCriteriaList stays connected. The built-in flag, the card source ID and the runnable
// handler are not copied.
void clsWDOFilter::assignObject(const clsWDOFilter* other)
{
    if (!other || other == this)
        return;
    m_id = other->m_id;
    m_name = other->m_name;
    m_filterOption = other->m_filterOption;
    m_customSQLFilter = other->m_customSQLFilter;
    m_criteria->assignObject(other->m_criteria.get());
}

// An object of another class gives false and changes nothing.
bool clsWDOFilter::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWDOFilter*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

void clsWDOFilter::setFilterCriteriaList(const clsWDOFilterCriteriaList* list) { m_criteria->assignObject(list); }

void clsWDOFilter::renameTable(const QString& oldTable, const QString& newTable)
{
    m_criteria->renameTable(oldTable, newTable);
}

void clsWDOFilter::renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    m_criteria->renameColumn(table, oldColumn, newColumn);
}

// Empties the list in place, so a holder of the shared list sees it empty too. ID and name stay.
void clsWDOFilter::setToDefault()
{
    m_filterOption = foNone;
    m_customSQLFilter.clear();
    m_criteria->clearCriteriaList();
}

void clsWDOFilter::resetFilter()
{
    // A new list replaces the old one, unlike in setToDefault: whoever still holds the earlier
    // pointer keeps its criteria but no longer edits this filter.
    m_criteria = std::make_shared<clsWDOFilterCriteriaList>();
    m_filterOption = foNone;
    m_customSQLFilter.clear();
}

QString clsWDOFilter::getMatchCondition(const clsWDOLiterals* literals, bool forFilterProperty,
                                        clsWDOBoundValues* binds) const
{
    if (m_filterOption == foCriteriaList)
        return m_criteria->getMatchCondition(literals, forFilterProperty, binds);
    if (m_filterOption == foCustomSQL) {
        // Custom text goes out as written, with its values still inside it, so binds is told;
        // blank text is not reported.
        if (binds && !m_customSQLFilter.trimmed().isEmpty())
            binds->markFreeText();
        return m_customSQLFilter;
    }
    return {};
}

// The added 1 = 0 makes the condition false for every row, so a database can check the text
// without returning data. The parentheses matter because AND binds tighter than OR: a or b and 1 =
// 0 would still return the rows where a holds.
QString clsWDOFilter::getMatchConditionForValidation(const clsWDOLiterals* literals, clsWDOBoundValues* binds) const
{
    const QString condition = getMatchCondition(literals, false, binds);
    if (condition.isEmpty())
        return {};
    return QStringLiteral("( ") + modDBConstants::getReplacedDBConstantsText(condition) + QStringLiteral(" ) and ( ")
           + QStringLiteral("1 = 0") + QStringLiteral(" )");
}

QString clsWDOFilter::getMatchConditionForDisjointRS(bool forFilterProperty) const
{
    clsWDOLiterals literals;
    literals.setIdentifierPrefix(clsWDOLiterals::getDisjointRSPrefix());
    literals.setIdentifierSuffix(clsWDOLiterals::getDisjointRSSuffix());
    literals.setAllNamesWhole(true);
    return getMatchCondition(&literals, forFilterProperty);
}

bool clsWDOFilter::isValidFilter(const clsWDOXColumnList* columns) { return m_criteria->isFilterCriteriaValid(columns); }

bool clsWDOFilter::isValidForDisjointRS(const clsWDOXColumnList* columns) const
{
    if (m_filterOption == foNone)
        return true;
    if (m_filterOption == foCriteriaList)
        return m_criteria->isValidForDisjointRS(columns);
    // Custom text ignores the literals, so the identifier prefix and suffix set in
    // getMatchConditionForDisjointRS would not reach its names.
    return false;
}

// The result only tells whether columns were given. A filter that was switched off also returns
// true, so the outcome has to be read from getFilterOption.
bool clsWDOFilter::synchronize(const clsWDOXColumnList* columns)
{
    if (!columns)
        return false;
    if (m_filterOption == foCriteriaList) {
        if (!m_criteria->synchronize(columns))
            m_filterOption = foNone;
    } else if (m_filterOption == foCustomSQL) {
        if (m_customSQLFilter.trimmed().isEmpty()) {
            m_filterOption = foNone;
        } else {
            // Without a handler the text counts as not runnable. Only the option is reset here;
            // the text itself is kept.
            const bool runnable = m_runnableHandler ? m_runnableHandler(*this) : false;
            if (!runnable)
                m_filterOption = foNone;
        }
    }
    return true;
}

// ID and name do not count. The custom text is compared even when the option is not foCustomSQL,
// and without regard to case.
bool clsWDOFilter::isSameAs(const clsWDOFilter* other) const
{
    return other && other->m_filterOption == m_filterOption
           && other->m_customSQLFilter.compare(m_customSQLFilter, Qt::CaseInsensitive) == 0
           && m_criteria->isSameAs(other->m_criteria.get());
}

// Bare words without the leading space that clsWDOFilterCriteria::getLogicalOperationText adds;
// appendFilter supplies its own spaces.
QString clsWDOFilter::getLogicalOperationString(int code)
{
    switch (code) {
    case loEnd: return QStringLiteral("END");
    case loAnd: return QStringLiteral("AND");
    case loOr: return QStringLiteral("OR");
    default: return {};
    }
}

bool clsWDOFilter::joinCriteriaList(const clsWDOFilterCriteriaList* other, int logicalOperation)
{
    if (!other)
        return false;
    if (other->getNumberOfFilterCriteria() == 0)
        return true;
    if (m_criteria->getNumberOfFilterCriteria() == 0)
        return m_criteria->appendCriteriaList(other);
    // Criteria are numbered from 1. Each side gets an extra pair of parentheses so that its inner
    // AND and OR keep their grouping: (a) OR (b) joined by loAnd to (c) becomes ((a) OR (b)) AND
    // ((c)).
    const auto first = m_criteria->getFilterCriteria(1);
    const auto last = m_criteria->getFilterCriteria(m_criteria->getNumberOfFilterCriteria());
    first->setBegParenthesis(u'(' + first->getBegParenthesis());
    last->setEndParenthesis(last->getEndParenthesis() + u')');
    last->setLogicalOperation(logicalOperation);
    // Taken before the append, while the count still covers the old criteria only; with two of
    // them the appended ones start at 3.
    const int start = m_criteria->getNumberOfFilterCriteria() + 1;
    const bool ok = m_criteria->appendCriteriaList(other);
    const auto appendedFirst = m_criteria->getFilterCriteria(start);
    const auto appendedLast = m_criteria->getFilterCriteria(m_criteria->getNumberOfFilterCriteria());
    if (appendedFirst)
        appendedFirst->setBegParenthesis(u'(' + appendedFirst->getBegParenthesis());
    if (appendedLast)
        appendedLast->setEndParenthesis(appendedLast->getEndParenthesis() + u')');
    return ok;
}

bool clsWDOFilter::appendFilter(const clsWDOFilter* other, int logicalOperation, const clsWDOLiterals* literals)
{
    if (!other)
        return false;
    // An inactive filter has nothing to combine, so it becomes a copy of the other, ID and name
    // included, and logicalOperation is not used.
    if (m_filterOption == foNone) {
        assignObject(other);
        return false;
    }
    if (m_filterOption == foCriteriaList && other->m_filterOption == foCriteriaList)
        return joinCriteriaList(other->m_criteria.get(), logicalOperation);
    // Reached when the two sides are not both lists. Both are turned into text without binds,
    // because the result is stored as custom text: a and b with loOr give (a) OR (b).
    const QString a = getMatchCondition(literals, false);
    const QString b = other->getMatchCondition(literals, false);
    QString text;
    if (!a.isEmpty() && !b.isEmpty())
        text = u'(' + a + QStringLiteral(") ") + getLogicalOperationString(logicalOperation) + QStringLiteral(" (") + b + u')';
    else if (!a.isEmpty())
        text = a;
    else
        text = b;
    m_customSQLFilter = text;
    m_filterOption = foCustomSQL;
    return false;
}

QList<QPair<QString, QString>> clsWDOFilter::getColumnValuePairs() const
{
    return {{QStringLiteral("FilterData"), writeObject()}};
}

bool clsWDOFilter::loadFromRow(const QString& filterData, int rowID)
{
    readObject(filterData);
    // Set after reading, because the text carries an ID of its own and the row's ID has to win.
    m_id = rowID;
    return true;
}

QString clsWDOFilter::writeObject() const { return writtenText(); }

void clsWDOFilter::writeObjectTo(QString& out) const
{
    const QString tag = getSaveTag();
    TaggedTextWriter::openBlock(out, tag);
    TaggedTextWriter::appendValue(out, u"ID", m_id);
    TaggedTextWriter::appendString(out, u"Name", m_name);
    TaggedTextWriter::appendValue(out, u"FilterOption", m_filterOption);
    TaggedTextWriter::appendString(out, u"CustomSQLFilter", m_customSQLFilter);
    m_criteria->writeObjectTo(out);
    TaggedTextWriter::closeBlock(out, tag);
}

bool clsWDOFilter::readObject(const QString& text) { return readObjectView(TaggedTextView(text)); }

bool clsWDOFilter::readObjectView(const TaggedTextView& text)
{
    // The filter's own keys stand before its criteria list; read them outside it.
    const QString listTag = m_criteria->getSaveTag();
    const TaggedTextView own = text.withoutBlocks({listTag});
    m_id = own.readInt(u"ID", m_id);
    m_name = own.readString(u"Name");
    m_filterOption = own.readInt(u"FilterOption", m_filterOption);
    m_customSQLFilter = own.readString(u"CustomSQLFilter");
    m_criteria->readObjectView(text.readBlock(listTag));
    // Only truly empty text is caught here; text of blanks passes and is dropped later by
    // synchronize.
    if (m_filterOption == foCustomSQL && m_customSQLFilter.isEmpty())
        m_filterOption = foNone;
    return true;
}
