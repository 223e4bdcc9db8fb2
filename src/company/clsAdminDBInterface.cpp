/*
 * Carries statements from a database interface to the company database's clsAdminSQL and turns
 * failures into messages. Each call follows the chain from eveGetActiveAdminDB to the database and
 * then to its session or statement runner; a missing link gives null or false without a message. A
 * failed statement leaves its text in the runner, where showDatabaseError picks it up.
 */
#include "company/clsAdminDBInterface.h"

#include "company/clsAdminDB.h"
#include "data/session/clsWDOSession.h"
#include "text/modMessages.h"

bool clsAdminDBInterface::isConnected() const
{
    const auto session = getWDOSession();
    return session && session->isConnected();
}

std::shared_ptr<clsWDOSession> clsAdminDBInterface::getWDOSession() const
{
    clsAdminDB* db = getActiveAdminDB();
    return db ? db->getWDOSession() : nullptr;
}

clsAdminSQL* clsAdminDBInterface::getSQL() const
{
    clsAdminDB* db = getActiveAdminDB();
    // The pointer leads to a member of the database object and is valid only as long as that
    // object lives, so fetch it for each use instead of storing it.
    return db ? &db->getAdminSQL() : nullptr;
}

void clsAdminDBInterface::showDatabaseError() const
{
    clsAdminSQL* sql = getSQL();
    if (sql && !sql->peekErrorMessage().isEmpty())
        modMessages::showMsgErrorText(sql->readErrorMessage());
}

std::shared_ptr<clsWDORecordset> clsAdminDBInterface::runQuery(const AdminStatement& statement, bool showError) const
{
    clsAdminSQL* sql = getSQL();
    // A missing database or an empty statement returns the same null as a failed query, but shows
    // nothing even when showError is set.
    if (!sql || statement.isEmpty())
        return nullptr;
    // Null means failure. A query that merely matches nothing returns a recordset without records,
    // which is why rowExists tests both.
    auto rows = sql->query(statement);
    if (!rows && showError)
        showDatabaseError();
    return rows;
}

bool clsAdminDBInterface::runStatement(const AdminStatement& statement, bool showError, int* rowsAffected) const
{
    clsAdminSQL* sql = getSQL();
    // On this early return rowsAffected is not written, so the caller should initialize it.
    if (!sql || statement.isEmpty())
        return false;
    const bool ok = sql->execute(statement, rowsAffected);
    if (!ok && showError)
        showDatabaseError();
    return ok;
}

bool clsAdminDBInterface::rowExists(const AdminStatement& statement) const
{
    const auto rows = runQuery(statement);
    return rows && rows->containsRecords();
}

bool clsAdminDBInterface::insertRow(const QString& table, const WDOColumnValuePairs& pairs, int& newId) const
{
    clsAdminSQL* sql = getSQL();
    if (!sql)
        return false;
    // newId is meaningful only when the result is true.
    const bool ok = sql->insertRow(table, pairs, newId);
    if (!ok)
        showDatabaseError();
    return ok;
}

bool clsAdminDBInterface::updateRow(const QString& table, int id, const WDOColumnValuePairs& pairs) const
{
    clsAdminSQL* sql = getSQL();
    if (!sql)
        return false;
    bool found = false;
    // A row that has gone in the meantime fails without a message: it leaves no error text.
    const bool ok = sql->updateRow(table, id, pairs, found);
    if (!ok)
        showDatabaseError();
    return ok;
}
