/*
 * Wraps a general item list so that callers deal with joins by name or by position. The short
 * members forward straight to that list, and those that need the join itself go through
 * getJoinByName or getJoinAtIndex. The count, the existence test and the contents all come from
 * the same list, so there is no second state to keep in step.
 */
#pragma once

#include "data/query/clsWDOSchemaJoin.h"
#include "util/clsItemDescList.h"
#include "base/infPersistentObject.h"

#include <memory>

class clsWDOLiterals;
class clsWDOSchema;
class clsWDOXTableList;

// The named joins of a schema, offered as table sources of their own category.
class clsWDOSchemaJoinList : public infPersistentObject
{
public:
    using JoinPtr = std::shared_ptr<clsWDOSchemaJoin>;

    clsWDOSchemaJoinList();

    void assignObject(const clsWDOSchemaJoinList* other);
    bool addJoin(const QString& name, const clsWDOSchemaJoin* join);
    // Takes a complete item description, which lets appendList carry over entries from another
    // list without taking them apart into name and join.
    bool addJoinItemDesc(const clsItemDesc* desc);
    bool removeJoinByName(const QString& name) { return m_items->removeItemDescByName(name); }
    bool removeJoinAtIndex(int position) { return m_items->removeItemDescAtPosition(position); }
    clsItemDescList::DescPtr getJoinItemDescByName(const QString& name) const { return m_items->getItemDescByName(name); }
    // Positions start at 1, as the loops over the joins do.
    clsItemDescList::DescPtr getJoinItemDescAtIndex(int position) const { return m_items->getItemDescAtPosition(position); }
    JoinPtr getJoinByName(const QString& name) const;
    JoinPtr getJoinAtIndex(int position) const;
    // Hands out the list itself and not a copy, so changes made through the pointer change the
    // joins held here.
    std::shared_ptr<clsItemDescList> getItemDescList() const { return m_items; }
    int getNumberOfJoins() const { return m_items->getNumberOfItemDescs(); }
    void clearList() { m_items->clearList(); }
    bool appendList(const clsWDOSchemaJoinList* other);
    // Asks for the description only. An entry whose item is not a join therefore exists by this
    // test, while getJoinByName returns null for it.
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
