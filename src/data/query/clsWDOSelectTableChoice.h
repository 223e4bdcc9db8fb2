/*
 * Stores where a query reads from and answers with SQL text, tables or columns on request. The
 * object keeps no link to the statement it serves: the caller passes that statement in, and the
 * active command is reached through it. Setting a list or a string does not switch the source, so
 * setTableChoice has to be called as well.
 */
#pragma once

#include "base/infPersistentObject.h"

#include <QStringList>

#include <memory>

class clsWDOSelectStatement;
class clsWDOXColumnList;
class clsWDOXTableList;
class clsWDOBoundValues;

// Where a select statement reads from.
enum TableChoice : int { tcTableList = 0, tcSchemaJoin = 1, tcTableText = 2 };

// The table part of a select statement: a table list, a schema join or a table text.
class clsWDOSelectTableChoice : public infPersistentObject
{
public:
    void assignObject(const clsWDOSelectTableChoice* other);
    // The number is stored unchecked; getSQLString treats a value other than tcSchemaJoin and
    // tcTableText as a table list.
    void setTableChoice(int choice) { m_tableChoice = choice; }
    int getTableChoice() const { return m_tableChoice; }
    void setTableList(const QStringList& names) { m_tableList = names; }
    const QStringList& getTableList() const { return m_tableList; }
    void setTableString(const QString& text) { m_tableString = text; }
    QString getTableString() const { return m_tableString; }
    void setPrimaryKey(const QString& name) { m_primaryKey = name; }
    QString getPrimaryKey() const { return m_primaryKey; }
    void renameTable(const QString& oldTable, const QString& newTable);
    bool isSameAs(const clsWDOSelectTableChoice* other) const;
    // With binds, a table text marks the statement as carrying free text.
    QString getSQLString(const clsWDOSelectStatement* statement, clsWDOBoundValues* binds = nullptr) const;
    std::shared_ptr<clsWDOXTableList> getWDOXTableList(const clsWDOSelectStatement* statement) const;
    std::shared_ptr<clsWDOXColumnList> getWDOXColumnList(const clsWDOSelectStatement* statement) const;

    QString getClassName() const override { return QStringLiteral("clsWDOSelectTableChoice"); }
    QString getSaveTag() const override { return QStringLiteral("SelectTableChoice"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    std::shared_ptr<clsWDOXColumnList> getWDOXColumnListByProbe(const clsWDOSelectStatement* statement) const;

    // Saved as a plain number by writeObject, so renumbering TableChoice would change the meaning
    // of stored text.
    int m_tableChoice = tcTableList;
    QStringList m_tableList;
    // The name of a join under tcSchemaJoin, the source text itself under tcTableText.
    QString m_tableString;
    QString m_primaryKey;
};
