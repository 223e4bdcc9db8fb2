// The action, display-column and report-field criteria of a log definition.
#include "tracking/clsAdminLogChoiceAction.h"
#include "tracking/clsAdminLogChoiceColumn.h"
#include "tracking/clsAdminLogChoiceRFFilters.h"

#include "data/query/clsWDOBoundValues.h"
#include "data/query/clsWDOLiterals.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/modAdminDBILog.h"
#include "tracking/modAdminQueriesLog.h"

using namespace modAdminQueriesLog;

namespace {

// The serializer's writeCollection is given a list of variants, so the texts are wrapped one by
// one in their order.
QVariantList toVariants(const QStringList& ids)
{
    QVariantList values;
    for (const QString& id : ids)
        values << id;
    return values;
}

} // namespace

// ---- actions and results

AdminStatement clsAdminLogChoiceAction::getSQLString() const
{
    AdminStatement actions;
    // A chosen list without entries sets no limit, the same as all actions.
    if (m_choice == acChosenList && !m_ids.isEmpty())
        actions = getOrList(QStringLiteral("[logPerson].[ActionID]"), m_ids);
    AdminStatement result;
    // Any other result number, arAnyResult included, adds no condition.
    if (m_result == arSuccess || m_result == arFailed)
        result = {QStringLiteral("([logPerson].[ResultID]=?)"), {m_result}};
    // With one part missing the other stands alone, so no AND is left without an operand. If both
    // are missing, an empty statement goes to groupCondition.
    if (actions.isEmpty())
        return groupCondition(result);
    if (result.isEmpty())
        return groupCondition(actions);
    // The parentheses keep the action list together as one operand of AND. The values follow the
    // order of the question marks: for actions 3 and 5 with success they are 3, 5, then 1.
    return groupCondition({QStringLiteral(" (") + actions.text + QStringLiteral(") AND ") + result.text,
                           actions.values + result.values});
}

QString clsAdminLogChoiceAction::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("ActionChoice"), m_choice)
                                          + s.writeCollection(QStringLiteral("ActionList"), toVariants(m_ids))
                                          + s.writeValue(QStringLiteral("ActionResult"), m_result));
}

bool clsAdminLogChoiceAction::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    m_choice = s.readInt(text, QStringLiteral("ActionChoice"), acAllActions);
    // Cleared first, so that a second read does not append to the IDs of the first.
    m_ids.clear();
    for (const QVariant& id : s.readCollection(text, QStringLiteral("ActionList")))
        m_ids << id.toString();
    m_result = s.readInt(text, QStringLiteral("ActionResult"), arAnyResult);
    return true;
}

bool clsAdminLogChoiceAction::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsAdminLogChoiceAction*>(&other);
    if (o)
        *this = *o;
    return o != nullptr;
}

// ---- display columns

QString clsAdminLogChoiceColumn::getSQLString(int logType)
{
    // The full list is stored in the object, so a later writeObject saves these columns too, and
    // columns chosen earlier are replaced.
    if (m_option == coAllColumns)
        m_columns = modAdminDBILog::getAllColumnsUsedList(logType);
    QString text;
    for (int column : m_columns) {
        const QString expression = modAdminDBILog::getEventLogColumnSQL(column, true, logType);
        // A column without an expression is left out together with its comma.
        if (!expression.isEmpty())
            text += expression + QStringLiteral(", ");
    }
    // The group and the cardholder always come along: the grid's record view needs them.
    const QString group = modAdminDBILog::getEventLogColumnSQL(7, false, logType);
    // Added only if its expression is not in the text yet, compared without regard to case, so a
    // chosen group column does not appear twice.
    if (!text.contains(group, Qt::CaseInsensitive))
        text += group + QStringLiteral(", ");
    const QString holder = modAdminDBILog::getEventLogColumnSQL(9, true, logType);
    // The cardholder comes last and so ends in a space, not a comma.
    if (!text.contains(holder, Qt::CaseInsensitive))
        text += holder + u' ';
    // A comma is left over only when the cardholder was already among the columns: "a, b, "
    // becomes "a, b".
    if (text.endsWith(QStringLiteral(", ")))
        text.chop(2);
    return text;
}

bool clsAdminLogChoiceColumn::isColumnSelected(int column) const
{
    // With all columns the stored list is not consulted, since it may not be filled until
    // getSQLString has run.
    return m_option == coAllColumns || m_columns.contains(column);
}

QString clsAdminLogChoiceColumn::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QVariantList columns;
    for (int c : m_columns)
        columns << c;
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("ColumnOption"), m_option)
                                          + s.writeCollection(QStringLiteral("ColumnList"), columns));
}

bool clsAdminLogChoiceColumn::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // Text without an option means all columns, whatever the object held before.
    m_option = s.readInt(text, QStringLiteral("ColumnOption"), coAllColumns);
    m_columns.clear();
    for (const QVariant& c : s.readCollection(text, QStringLiteral("ColumnList")))
        m_columns << c.toInt();
    return true;
}

bool clsAdminLogChoiceColumn::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsAdminLogChoiceColumn*>(&other);
    if (o)
        *this = *o;
    return o != nullptr;
}

// ---- report-field filters

void clsAdminLogChoiceRFFilters::setReportFilters(const clsWDOFilterCriteriaList* filters)
{
    // Handed its own list, the method must stop here: clearing the target would empty the source
    // before it is appended.
    if (filters == &m_filters)
        return;
    // The new filters replace the old ones; null just leaves the list empty.
    m_filters.clearCriteriaList();
    if (filters)
        m_filters.appendCriteriaList(filters);
}

std::shared_ptr<clsWDOFilterCriteria> clsAdminLogChoiceRFFilters::getFieldFilterCriteriaByIndex(int position) const
{
    return m_filters.getFilterCriteria(position);
}

std::shared_ptr<clsWDOFilterCriteria> clsAdminLogChoiceRFFilters::getFieldFilterCriteriaByColumnName(const QString& name) const
{
    return m_filters.getFilterCriteriaByColumnName(name);
}

AdminStatement clsAdminLogChoiceRFFilters::getSQLString() const
{
    clsWDOLiterals literals;
    // Identifiers are put in square brackets, as in the conditions written by hand in the other
    // criteria.
    literals.setIdentifierPrefix(QStringLiteral("["));
    literals.setIdentifierSuffix(QStringLiteral("]"));
    AdminStatement s;
    QStringList parts;
    // Goes through the fields by number, not in the order of the list, so the condition has a
    // fixed order. Criteria on other columns are not used.
    for (int field = 1; field <= 8; ++field) {
        const auto criteria = m_filters.getFilterCriteriaByColumnName(QStringLiteral("logPerson.ReportField%1").arg(field));
        if (!criteria)
            continue;
        // A fresh holder for each field, so that its values are added once and in step with its
        // condition.
        clsWDOBoundValues binds;
        const QString condition = criteria->getMatchCondition(&literals, false, &binds);
        // A blank condition is skipped along with its values, which would otherwise shift the
        // later ones to the wrong question marks.
        if (condition.trimmed().isEmpty())
            continue;
        parts << condition;
        s.values += binds.values();
    }
    // With no usable filter the text stays empty; a single one gets no AND.
    s.text = parts.join(QStringLiteral(" AND "));
    return groupCondition(s);
}

QString clsAdminLogChoiceRFFilters::writeObject() const
{
    return TaggedTextSerializer::instance().writeBlock(getSaveTag(), m_filters.writeObject());
}

bool clsAdminLogChoiceRFFilters::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    // The filter list is stored as a block of its own inside this one, so it is cut out by the
    // list's tag before being read.
    const QString block = TaggedTextSerializer::instance().readTaggedBlock(text, m_filters.getSaveTag());
    m_filters.clearCriteriaList();
    // A missing inner block is no error: the filters are then simply empty. Otherwise the list's
    // own reading decides the result.
    return block.isEmpty() || m_filters.readObject(block);
}

bool clsAdminLogChoiceRFFilters::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsAdminLogChoiceRFFilters*>(&other);
    setReportFilters(o ? &o->m_filters : nullptr);
    return true;
}
