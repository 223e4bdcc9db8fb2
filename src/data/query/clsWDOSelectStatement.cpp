/*
 * Puts together a select query from four owned parts for columns, tables, filter and sort. The
 * parts are created once and only refilled, which keeps their pointers and the filter's listener
 * intact. Whatever depends on the surroundings, such as literals, join sources and the check of a
 * filter, is asked of the active command, which the statement obtains through a request handler
 * each time. All query variants run through buildSQLQuery and differ in the extra condition, the
 * replacing of constants and the bound values.
 */
#include "data/query/clsWDOSelectStatement.h"

#include "base/modCLShare.h"
#include "data/query/clsWDOBoundValues.h"
#include "data/query/clsWDOLiterals.h"
#include "data/query/clsWDOSchemaJoinList.h"
#include "data/query/modDBConstants.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsWDOSelectStatement);

clsWDOSelectStatement::clsWDOSelectStatement()
    : m_columnChoice(std::make_shared<clsWDOSelectColumnChoice>()),
      m_tableChoice(std::make_shared<clsWDOSelectTableChoice>()),
      m_filterChoice(std::make_shared<clsWDOSelectFilterChoice>()),
      m_sortChoice(std::make_shared<clsWDOSelectSortChoice>())
{
    // The handler keeps a plain pointer to this statement. Since assignments copy contents into
    // the same filter choice, it needs to be set only here.
    m_filterChoice->setRunnableHandler([this](clsWDOFilter& filter) { return filter_choice_eveIsFilterRunnable(filter); });
}

void clsWDOSelectStatement::assignObject(const clsWDOSelectStatement* other)
{
    if (!other || other == this)
        return;
    setSelectColumnChoice(other->m_columnChoice.get());
    setSelectTableChoice(other->m_tableChoice.get());
    setSelectFilterChoice(other->m_filterChoice.get());
    setSelectSortChoice(other->m_sortChoice.get());
}

bool clsWDOSelectStatement::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWDOSelectStatement*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

void clsWDOSelectStatement::setSelectColumnChoice(const clsWDOSelectColumnChoice* choice)
{
    // Null stands for a reset: a newly built choice supplies the default values. The other three
    // setters work the same way.
    const clsWDOSelectColumnChoice fresh;
    m_columnChoice->assignObject(choice ? choice : &fresh);
}

void clsWDOSelectStatement::setSelectTableChoice(const clsWDOSelectTableChoice* choice)
{
    const clsWDOSelectTableChoice fresh;
    m_tableChoice->assignObject(choice ? choice : &fresh);
}

void clsWDOSelectStatement::setSelectFilterChoice(const clsWDOSelectFilterChoice* choice)
{
    const clsWDOSelectFilterChoice fresh;
    m_filterChoice->assignObject(choice ? choice : &fresh);
}

void clsWDOSelectStatement::setSelectSortChoice(const clsWDOSelectSortChoice* choice)
{
    const clsWDOSelectSortChoice fresh;
    m_sortChoice->assignObject(choice ? choice : &fresh);
}

infWDOActiveCommand* clsWDOSelectStatement::getActiveCommand() const
{
    // Null is a normal answer for a statement that no command has taken on, so each caller has to
    // test for it.
    return m_activeCommandRequest ? m_activeCommandRequest() : nullptr;
}

void clsWDOSelectStatement::renameTable(const QString& oldTable, const QString& newTable)
{
    m_columnChoice->renameTable(oldTable, newTable);
    m_tableChoice->renameTable(oldTable, newTable);
    m_filterChoice->renameTable(oldTable, newTable);
    m_sortChoice->renameTable(oldTable, newTable);
}

void clsWDOSelectStatement::renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    m_columnChoice->renameColumn(table, oldColumn, newColumn);
    m_filterChoice->renameColumn(table, oldColumn, newColumn);
    m_sortChoice->renameColumn(table, oldColumn, newColumn);
}

bool clsWDOSelectStatement::synchronize(clsWDOSchema* schema)
{
    if (!schema)
        return false;
    const int remembered = m_columnChoice->getColumnChoice();
    // Widened to all columns for the time of the calls below, so that a list the command derives
    // from this statement is not cut down to the selected columns. Otherwise a filter or sort on
    // an unselected column could be judged against a list that lacks it. Each way out from here
    // restores the old choice: 3 becomes 0 and then 3 again.
    m_columnChoice->setColumnChoice(ccAllColumns);
    infWDOActiveCommand* command = getActiveCommand();
    if (!command) {
        m_columnChoice->setColumnChoice(remembered);
        modCLShare::reportError(QStringLiteral("clsWDOSelectStatement.synchronize"), modCLShare::kErrRuntime,
                                QStringLiteral("No command holds the select statement."));
        return false;
    }
    // The column list is fetched afresh for the filter and for the sort. Neither result is passed
    // on, so true means that both were asked, not that nothing changed.
    m_filterChoice->synchronize(command->getWDOXColumnList().get());
    m_sortChoice->synchronize(command->getWDOXColumnList().get());
    m_columnChoice->setColumnChoice(remembered);
    return true;
}

bool clsWDOSelectStatement::clearFilter()
{
    // With all records already chosen, a filter object that is still stored keeps its contents.
    if (m_filterChoice->getFilterChoice() != fcAllRecords) {
        m_filterChoice->setFilterChoice(fcAllRecords);
        m_filterChoice->setFilterObject(nullptr);
    }
    return true;
}

bool clsWDOSelectStatement::isSortOn() const
{
    return m_sortChoice->getSortChoice() == scSortObject
           && m_sortChoice->getSortObject()->getSortOption() != clsWDOSort::soNone;
}

bool clsWDOSelectStatement::isSameAs(const clsWDOSelectStatement* other) const
{
    if (!other)
        return false;
    const clsWDOLiterals plain;
    // Compares the finished texts, so differences that do not reach the SQL, such as the name of a
    // stored sort, do not count. Both sides use the same plain literals, and letter case matters.
    return getSQLQueryForComparison(&plain) == other->getSQLQueryForComparison(&plain);
}

QString clsWDOSelectStatement::buildSQLQuery(const clsWDOLiterals* literals, const QString& extra, bool replaceConstants,
                                             clsWDOBoundValues* binds) const
{
    const QString columns = m_columnChoice->getSQLString(this);
    // The parts that take bound values are called in the order of the text: tables, join, filter,
    // sort. Keep that order, because values gathered one after another must match their places in
    // the statement.
    const QString tables = m_tableChoice->getSQLString(this, binds);
    QString text = QStringLiteral("select ") + columns + QStringLiteral(" from ") + tables;
    QString join;
    if (m_tableChoice->getTableChoice() == tcSchemaJoin) {
        const infWDOActiveCommand* command = getActiveCommand();
        const clsWDOSchemaJoinList* joins = command ? command->getActiveJoinSources() : nullptr;
        // No command or no join sources ends the text here; a name that no join carries only
        // leaves the join condition out.
        if (!joins)
            return text;
        const auto schemaJoin = joins->getJoinByName(m_tableChoice->getTableString());
        // The literals given by the caller are used here only; the other parts take theirs from
        // the active command.
        if (schemaJoin)
            join = schemaJoin->getFilter()->getMatchCondition(literals, false, binds);
    }
    QString filter = m_filterChoice->getSQLString(this, binds);
    // The brackets make the extra condition limit the whole filter, even one with an "or". With "a
    // = 1 or b = 2" and "1 = 0" the result is "( a = 1 or b = 2 ) and ( 1 = 0 )", while an empty
    // filter leaves just "1 = 0".
    if (!extra.trimmed().isEmpty())
        filter = filter.isEmpty() ? extra : QStringLiteral("( ") + filter + QStringLiteral(" ) and ( ") + extra + QStringLiteral(" )");
    if (!join.isEmpty() || !filter.isEmpty()) {
        // Done after the extra condition has been merged in, so constants in that text are
        // replaced too. Tables and sort are not passed through this step.
        if (replaceConstants) {
            join = modDBConstants::getReplacedDBConstantsText(join);
            filter = modDBConstants::getReplacedDBConstantsText(filter);
        }
        // Only when both exist are they bracketed and linked: "A.x = B.x" and "c = 1" give "(A.x =
        // B.x) and (c = 1)". If one is empty, the plain sum after "where" is simply the other one.
        if (!join.isEmpty() && !filter.isEmpty()) {
            join = u'(' + join + QStringLiteral(") and ");
            filter = u'(' + filter + u')';
        }
        text += QStringLiteral(" where ") + join + filter;
    }
    const QString sort = m_sortChoice->getSQLString(this, binds);
    if (!sort.isEmpty())
        text += QStringLiteral(" Order By") + sort;
    return text;
}

QString clsWDOSelectStatement::getSQLQuery(const clsWDOLiterals* literals, clsWDOBoundValues* binds) const
{
    return buildSQLQuery(literals, QString(), true, binds);
}

QString clsWDOSelectStatement::getSQLQueryForValidation(const clsWDOLiterals* literals, clsWDOBoundValues* binds) const
{
    // The condition is never true, so the database can judge the statement without returning
    // records from the filtered rows.
    return buildSQLQuery(literals, QStringLiteral("1 = 0"), true, binds);
}

QString clsWDOSelectStatement::getSQLQueryForComparison(const clsWDOLiterals* literals) const
{
    // Constants stay as written, so equality depends on the definition of the statement and not on
    // what a constant currently stands for.
    return buildSQLQuery(literals, QString(), false, nullptr);
}

QString clsWDOSelectStatement::readErrorMessage()
{
    const QString text = m_error;
    // Reading empties the message, so each one is delivered once and a second call returns an
    // empty text.
    m_error.clear();
    return text;
}

bool clsWDOSelectStatement::filter_choice_eveIsFilterRunnable(clsWDOFilter& filter)
{
    infWDOActiveCommand* command = getActiveCommand();
    // The last stop of the question that starts in the filter and passes through the filter
    // choice. With no command to judge it, the filter counts as not runnable.
    return command ? command->isFilterValid(&filter) : false;
}

QString clsWDOSelectStatement::writeObject() const
{
    return TaggedTextSerializer::instance().writeBlock(getSaveTag(), m_columnChoice->writeObject()
                                                                         + m_tableChoice->writeObject()
                                                                         + m_filterChoice->writeObject()
                                                                         + m_sortChoice->writeObject());
}

bool clsWDOSelectStatement::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    for (const auto& part : std::initializer_list<infPersistentObject*>{m_columnChoice.get(), m_tableChoice.get(),
                                                                        m_filterChoice.get(), m_sortChoice.get()}) {
        // A part whose block is missing keeps its present state, so reading into a used statement
        // can mix old and new parts. Each part finds its block by tag, which makes the order in
        // the text unimportant.
        if (s.hasTag(text, part->getSaveTag()))
            part->readObject(s.readBlock(text, part->getSaveTag()));
    }
    return true;
}
