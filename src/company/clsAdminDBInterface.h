#pragma once

#include "company/clsAdminSQL.h"

#include <functional>
#include <memory>

class clsAdminDB;
class clsWDOSession;

// What the database interfaces of the company database share: they keep no state and find the
// company database on every call, through the request their owner answers, so a reopened or
// switched database is used from the next call on.
class clsAdminDBInterface
{
public:
    virtual ~clsAdminDBInterface() = default;

    // Answered by the owning company database with itself.
    std::function<clsAdminDB*()> eveGetActiveAdminDB;

    clsAdminDB* getActiveAdminDB() const { return eveGetActiveAdminDB ? eveGetActiveAdminDB() : nullptr; }
    // The company session exists and is connected (it tries once to reconnect).
    bool isConnected() const;

    // Steps of opening the company database for the tables of this interface: verifyDefinitions
    // runs before the schema version is checked, verifyContents after it. False keeps the database
    // from being used.
    virtual bool verifyDefinitions() { return true; }
    virtual bool verifyContents() { return true; }

    // The table interface, through which the areas that own the rows' classes persist them.
    // The company database's statement runner, or none.
    clsAdminSQL* getSQL() const;
    // A query or statement; a failure shows the database error when asked.
    std::shared_ptr<clsWDORecordset> runQuery(const AdminStatement& statement, bool showError = true) const;
    bool runStatement(const AdminStatement& statement, bool showError = true, int* rowsAffected = nullptr) const;
    // Whether a row-exists query finds a row; a failed query shows its error and answers false.
    bool rowExists(const AdminStatement& statement) const;
    // A row written from column/value pairs: inserted (the new ID returned) or written over its row.
    bool insertRow(const QString& table, const WDOColumnValuePairs& pairs, int& newId) const;
    bool updateRow(const QString& table, int id, const WDOColumnValuePairs& pairs) const;

protected:
    std::shared_ptr<clsWDOSession> getWDOSession() const;
    // The failure text of the last statement, shown untranslated when there is one, then cleared.
    void showDatabaseError() const;
};
