#pragma once

#include "data/query/clsWDOFilter.h"
#include "util/clsItemDesc.h"
#include "util/infPersistentObject.h"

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
    void setFilter(const clsWDOFilter* filter) { m_filter->assignObject(filter); }
    std::shared_ptr<clsWDOFilter> getFilter() const { return m_filter; }
    bool isSameAs(const clsWDOSchemaJoin* other) const;
    void renameTable(const QString& oldName, const QString& newName);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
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
    std::shared_ptr<clsWDOFilter> m_filter;
};

// The named joins of a schema, offered as table sources of their own category.
class clsWDOSchemaJoinList : public infPersistentObject
{
public:
    using JoinPtr = std::shared_ptr<clsWDOSchemaJoin>;

    clsWDOSchemaJoinList();

    void assignObject(const clsWDOSchemaJoinList* other);
    bool addJoin(const QString& name, const clsWDOSchemaJoin* join);
    bool addJoinItemDesc(const clsItemDesc* desc);
    bool removeJoinByName(const QString& name) { return m_items->removeItemDescByName(name); }
    bool removeJoinAtIndex(int position) { return m_items->removeItemDescAtPosition(position); }
    clsItemDescList::DescPtr getJoinItemDescByName(const QString& name) const { return m_items->getItemDescByName(name); }
    clsItemDescList::DescPtr getJoinItemDescAtIndex(int position) const { return m_items->getItemDescAtPosition(position); }
    JoinPtr getJoinByName(const QString& name) const;
    JoinPtr getJoinAtIndex(int position) const;
    std::shared_ptr<clsItemDescList> getItemDescList() const { return m_items; }
    int getNumberOfJoins() const { return m_items->getNumberOfItemDescs(); }
    void clearList() { m_items->clearList(); }
    bool appendList(const clsWDOSchemaJoinList* other);
    bool doesJoinExist(const QString& name) const { return getJoinItemDescByName(name) != nullptr; }
    bool containsJoins() const { return getNumberOfJoins() > 0; }
    bool isSameAs(const clsWDOSchemaJoinList* other) const;
    void renameTable(const QString& oldName, const QString& newName);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
    QString getSQLString(const clsWDOLiterals* literals) const;
    bool synchronize(clsWDOSchema* schema, const clsWDOXTableList* catalogTables);

    QString getClassName() const override { return QStringLiteral("clsWDOSchemaJoinList"); }
    QString getSaveTag() const override { return QStringLiteral("SchemaJoinList"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    std::shared_ptr<clsItemDescList> m_items;
};
