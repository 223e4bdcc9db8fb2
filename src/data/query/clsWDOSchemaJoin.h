/*
 * Describes one join between two tables as plain data: a left and a right table name, an integer
 * join type and a filter that holds the join condition. The setters store these values directly,
 * while setFilter copies the given filter into the one the join owns. The operations that need a
 * schema, a table list or a connection receive them as arguments, so the join keeps no link to a
 * database.
 */
#pragma once

#include "data/query/clsWDOFilter.h"
#include "base/infPersistentObject.h"

#include <memory>

class AdoConnection;
class clsWDOSchema;
class clsWDOXTableList;
class clsWDOXColumnList;

// Two tables of one data source related by a join filter: a table list and a condition.
class clsWDOSchemaJoin : public infPersistentObject
{
public:
    clsWDOSchemaJoin();

    void assignObject(const clsWDOSchemaJoin* other);
    void setLHSTableName(const QString& name) { m_lhsTableName = name; }
    QString getLHSTableName() const { return m_lhsTableName; }
    void setRHSTableName(const QString& name) { m_rhsTableName = name; }
    QString getRHSTableName() const { return m_rhsTableName; }
    void setJoinType(int type) { m_joinType = type; }
    int getJoinType() const { return m_joinType; }
    // Copies the contents into the existing filter instead of swapping the pointer, so holders of
    // an earlier getFilter result see the new condition too.
    void setFilter(const clsWDOFilter* filter) { m_filter->assignObject(filter); }
    std::shared_ptr<clsWDOFilter> getFilter() const { return m_filter; }
    bool isSameAs(const clsWDOSchemaJoin* other) const;
    void renameTable(const QString& oldName, const QString& newName);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
    // Looks only at the two names, so a join with an empty condition still counts as valid here;
    // isJoinValid is the check that takes a connection.
    bool isValid() const { return !m_lhsTableName.isEmpty() && !m_rhsTableName.isEmpty(); }
    // The join's tables taken from the catalogue's table list.
    std::shared_ptr<clsWDOXTableList> getWDOXTableList(const clsWDOXTableList* catalogTables) const;
    std::shared_ptr<clsWDOXColumnList> getWDOXColumnList(clsWDOSchema* schema, const clsWDOXTableList* catalogTables) const;
    bool synchronize(clsWDOSchema* schema, const clsWDOXTableList* catalogTables);
    // Runs the join against the database; the database's complaint is shown unless suppressed.
    bool isJoinValid(AdoConnection* connection, const clsWDOLiterals* literals, const clsWDOXTableList* catalogTables,
                     bool suppressMessages) const;

    QString getClassName() const override { return QStringLiteral("clsWDOSchemaJoin"); }
    QString getSaveTag() const override { return QStringLiteral("SchemaJoin"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    int m_joinType = 0;
    QString m_lhsTableName;
    QString m_rhsTableName;
    // The inline setFilter uses this pointer without a null test, so it must be set from
    // construction on. getFilter shares it, and a change made through that pointer changes the
    // join itself.
    std::shared_ptr<clsWDOFilter> m_filter;
};
