/*
 * Describes how two tables are joined: their names, a join type and a filter that holds the match
 * conditions. Renames and copies pass through to the filter so that it stays in step with the
 * table names. Against a catalog, synchronize checks that both tables exist and fits the filter to
 * their columns, while isJoinValid goes further and lets the database run a trial query.
 */
#include "data/query/clsWDOSchemaJoin.h"

#include "base/modCLShare.h"
#include "data/query/clsWDOBoundValues.h"
#include "data/query/clsWDOLiterals.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/schema/clsWDOXTableList.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/AdoConnection.h"
#include "text/modMessages.h"

#include <QSqlError>
#include <QSqlQuery>

RALLYON_REGISTER_CLASS(clsWDOSchemaJoin);

// The filter is created here and used elsewhere without a null test, so it must exist for the
// whole life of the join.
clsWDOSchemaJoin::clsWDOSchemaJoin() : m_filter(std::make_shared<clsWDOFilter>())
{
    m_filter->setFilterOption(clsWDOFilter::foCriteriaList);
}

void clsWDOSchemaJoin::assignObject(const clsWDOSchemaJoin* other)
{
    if (!other || other == this)
        return;
    m_lhsTableName = other->m_lhsTableName;
    m_rhsTableName = other->m_rhsTableName;
    m_joinType = other->m_joinType;
    // The content is copied into this join's own filter; sharing the pointer would let a change in
    // one join alter the other.
    m_filter->assignObject(other->m_filter.get());
}

bool clsWDOSchemaJoin::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWDOSchemaJoin*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

bool clsWDOSchemaJoin::isSameAs(const clsWDOSchemaJoin* other) const
{
    // The sides count: A joined to B is not the same as B joined to A. Table names compare without
    // regard to case.
    return other && other->m_joinType == m_joinType
           && other->m_lhsTableName.compare(m_lhsTableName, Qt::CaseInsensitive) == 0
           && other->m_rhsTableName.compare(m_rhsTableName, Qt::CaseInsensitive) == 0
           && m_filter->isSameAs(other->m_filter.get());
}

void clsWDOSchemaJoin::renameTable(const QString& oldName, const QString& newName)
{
    if (m_lhsTableName.compare(oldName, Qt::CaseInsensitive) == 0)
        m_lhsTableName = newName;
    // Both sides are tested separately, so a table joined to itself is renamed on both.
    if (m_rhsTableName.compare(oldName, Qt::CaseInsensitive) == 0)
        m_rhsTableName = newName;
    m_filter->renameTable(oldName, newName);
}

void clsWDOSchemaJoin::renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    // The join itself stores no column names; they occur only in the filter.
    m_filter->renameColumn(table, oldColumn, newColumn);
}

std::shared_ptr<clsWDOXTableList> clsWDOSchemaJoin::getWDOXTableList(const clsWDOXTableList* catalogTables) const
{
    if (!catalogTables)
        return nullptr;
    auto list = std::make_shared<clsWDOXTableList>();
    // A name the catalog does not know is left out, so the list can be shorter than two tables.
    // Callers that need both must check first, as synchronize does.
    for (const QString& name : {m_lhsTableName, m_rhsTableName})
        if (const auto table = catalogTables->getTable(name))
            list->addTable(table);
    return list;
}

std::shared_ptr<clsWDOXColumnList> clsWDOSchemaJoin::getWDOXColumnList(clsWDOSchema* schema,
                                                                       const clsWDOXTableList* catalogTables) const
{
    const auto tables = getWDOXTableList(catalogTables);
    if (!tables)
        return nullptr;
    bool prefix = true;
    return tables->getWDOXColumnList(schema, prefix);
}

bool clsWDOSchemaJoin::synchronize(clsWDOSchema* schema, const clsWDOXTableList* catalogTables)
{
    if (!isValid() || !catalogTables)
        return false;
    // Tested before the filter is touched, so a missing table leaves the conditions as they were.
    if (!catalogTables->doesTableExist(m_lhsTableName) || !catalogTables->doesTableExist(m_rhsTableName))
        return false;
    const auto columns = getWDOXColumnList(schema, catalogTables);
    const bool result = m_filter->synchronize(columns.get());
    // A filter that has fallen back to no filtering cannot describe a join. The option is set back
    // to the criteria list, as in the constructor, and the result tells the caller that the join
    // did not hold.
    if (m_filter->getFilterOption() == clsWDOFilter::foNone) {
        m_filter->setFilterOption(clsWDOFilter::foCriteriaList);
        return false;
    }
    return result;
}

// Tests the join by running a plain select over both tables with the match condition as its WHERE
// clause. The join type plays no part in the trial.
bool clsWDOSchemaJoin::isJoinValid(AdoConnection* connection, const clsWDOLiterals* literals,
                                   const clsWDOXTableList* catalogTables, bool suppressMessages) const
{
    if (!connection || !connection->isOpen())
        return false;
    const auto tables = getWDOXTableList(catalogTables);
    clsWDOBoundValues binds;
    // Building the text also collects the values in binds, so it has to happen before the binding
    // below.
    const QString sql = QStringLiteral("Select * FROM ") + (tables ? tables->getSQLString(literals) : QString())
                        + QStringLiteral(" WHERE ") + m_filter->getMatchConditionForValidation(literals, &binds);
    QSqlQuery query(connection->database());
    bool ok = query.prepare(sql);
    if (ok) {
        // addBindValue works by position, so the values must go in the order in which their
        // placeholders appear in the text.
        for (const QVariant& v : binds.values())
            query.addBindValue(v);
        ok = query.exec();
    }
    // The error text covers a failed prepare as well as a failed run, since the query keeps its
    // last error. A closed connection returned false earlier, without a message.
    if (!ok && !suppressMessages)
        modMessages::showMsgPlainText(query.lastError().text());
    return ok;
}

QString clsWDOSchemaJoin::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString body = s.writeValue(QStringLiteral("JoinType"), m_joinType);
    // Table names are escaped so that characters in them cannot be taken for tags; readObject
    // reverses this.
    body += s.writeBlock(QStringLiteral("LHSTableName"), TaggedTextSerializer::escape(m_lhsTableName));
    body += s.writeBlock(QStringLiteral("RHSTableName"), TaggedTextSerializer::escape(m_rhsTableName));
    body += m_filter->writeObject();
    return s.writeBlock(getSaveTag(), body);
}

bool clsWDOSchemaJoin::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // A missing join type reads as 0.
    m_joinType = s.readInt(text, QStringLiteral("JoinType"), 0);
    m_lhsTableName = TaggedTextSerializer::unescape(s.readBlock(text, QStringLiteral("LHSTableName")));
    m_rhsTableName = TaggedTextSerializer::unescape(s.readBlock(text, QStringLiteral("RHSTableName")));
    m_filter->readObject(s.readBlock(text, QStringLiteral("Filter")));
    return true;
}
