/*
 * Builds the parameterised statements on the dataLock table and runs one of them, the release of a
 * user's locks. A lock is a row naming the locked table and row, its owner and the workstation.
 * Values are bound in the order of the question marks, so text and value list must change
 * together.
 */
#include "company/modAdminDataLock.h"

#include "base/modApp.h"
#include "company/clsAdminDB.h"
#include "platform/SystemInformation.h"
#include "text/modMessages.h"

namespace modAdminDataLock {

AdminStatement getDataLockSelectCommandString(const QString& tableName, int rowId)
{
    return {QStringLiteral("SELECT * FROM [dataLock] WHERE [TableName]=? AND [RowID]=? ORDER BY [ID]"), {tableName, rowId}};
}

AdminStatement getDataLockInsertCommandString(Ado::Engine engine, const QString& tableName, int rowId, int userId,
                                              const QString& hardwareId, const QString& workstationName)
{
    AdminStatement s {QStringLiteral("INSERT INTO [dataLock] ([TableName], [RowID], [UserID], [HardwareID], [WorkstationName]) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {tableName, rowId, userId, hardwareId, workstationName}};
    // The clause relies on a unique key of the table to notice the clash. Other engines get the
    // plain insert, where a clash is reported as a failed statement.
    if (engine == Ado::Engine::SQLite || engine == Ado::Engine::PostgreSQL)
        s.text += QStringLiteral(" ON CONFLICT DO NOTHING");
    return s;
}

AdminStatement getDataLockDeleteCommandString(const QString& tableName, int rowId, bool force, int userId)
{
    AdminStatement s {QStringLiteral("DELETE FROM [dataLock] WHERE [TableName]=? AND [RowID]=?"), {tableName, rowId}};
    // Without force the row goes only if the user owns it, whichever workstation took it; with
    // force the owner does not matter and userId is not used.
    if (!force) {
        s.text += QStringLiteral(" AND [UserID]=?");
        s.values << userId;
    }
    return s;
}

AdminStatement getDeleteUserDataLocksCommandString(int userId, const QString& hardwareId)
{
    return {QStringLiteral("DELETE FROM [dataLock] WHERE ([UserID]=? AND [HardwareID]=?)"), {userId, hardwareId}};
}

void deleteUserDataLocks()
{
    const int userId = modApp::getCurrentUserID();
    const auto db = modApp::getAdminDB();
    // With no open session or no logged-in user there is nothing to release, so the function
    // leaves quietly.
    if (!db || !db->getWDOSession() || userId <= 0)
        return;
    clsAdminSQL& sql = db->getAdminSQL();
    // A message appears only if the statement failed and left an error text.
    if (!sql.execute(getDeleteUserDataLocksCommandString(userId, modApp::getSystemInformation()->getHardwareIdentifier()))
        && !sql.peekErrorMessage().isEmpty())
        modMessages::showMsgErrorText(sql.readErrorMessage());
}

} // namespace modAdminDataLock
