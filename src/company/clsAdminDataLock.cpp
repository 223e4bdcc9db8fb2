/*
 * Keeps two workstations from editing the same company row by storing the editor's identity in
 * dataLock. lockData reads the current owner, inserts a lock when there is none, and asks the user
 * before replacing someone else's. A successful write does not settle ownership; reading the row
 * back does. The public methods test isConnected first, and the private helpers depend on that
 * because they use getDatabase() without a null test. A userId of -1 stands for "no lock"
 * throughout.
 */
#include "company/clsAdminDataLock.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "company/clsAdminDB.h"
#include "company/clsAdminDBInterface.h"
#include "company/infAccountNames.h"
#include "company/infTable.h"
#include "company/modAdminDataLock.h"
#include "data/session/clsWDOSession.h"
#include "base/modDialogs.h"
#include "platform/SystemInformation.h"
#include "text/modMessages.h"

using namespace modAdminDataLock;

clsAdminDataLock::clsAdminDataLock() = default;

clsAdminDataLock::clsAdminDataLock(std::shared_ptr<clsAdminDB> database, const DataLockOwner& owner)
    : m_database(std::move(database)), m_owner(owner), m_given(true)
{
}

// The flag decides, not the pointer: a null database passed to the constructor stays null and
// makes isConnected false, instead of falling back to the running program's database.
std::shared_ptr<clsAdminDB> clsAdminDataLock::getDatabase() const { return m_given ? m_database : modApp::getAdminDB(); }

DataLockOwner clsAdminDataLock::getOwner() const
{
    if (m_given)
        return m_owner;
    // The identity is collected anew on each call, so locks are compared with the user logged in
    // at that moment.
    DataLockOwner owner;
    owner.userId = modApp::getCurrentUserID();
    const auto system = modApp::getSystemInformation();
    owner.hardwareId = system->getHardwareIdentifier();
    owner.workstationName = system->getComputerName();
    return owner;
}

bool clsAdminDataLock::isConnected() const
{
    const auto db = getDatabase();
    const auto session = db ? db->getWDOSession() : nullptr;
    return session && session->isConnected();
}

bool clsAdminDataLock::readLockOwnerFromDatabase(const QString& tableName, int rowId, DataLockOwner& owner)
{
    // Resetting first gives the result three cases: false means the lock could not be read, true
    // with userId -1 means nobody holds it, and true with another ID names the holder.
    owner = DataLockOwner();
    if (tableName.isEmpty())
        return false;
    clsAdminSQL& sql = getDatabase()->getAdminSQL();
    const auto rows = sql.query(getDataLockSelectCommandString(tableName, rowId));
    if (!rows) {
        if (!sql.peekErrorMessage().isEmpty())
            modMessages::showMsgErrorText(sql.readErrorMessage());
        return false;
    }
    if (rows->isPointingToValidRecord()) {
        owner.userId = modTableRow::readInt(*rows, QStringLiteral("UserID"));
        owner.hardwareId = modTableRow::readText(*rows, QStringLiteral("HardwareID"));
        owner.workstationName = modTableRow::readText(*rows, QStringLiteral("WorkstationName"));
    }
    return true;
}

// True does not mean that the lock was obtained, only that no error had to be reported. The row
// may belong to another owner, so takeLock reads it back.
bool clsAdminDataLock::writeLockToDatabase(const QString& tableName, int rowId)
{
    if (tableName.isEmpty())
        return false;
    clsAdminSQL& sql = getDatabase()->getAdminSQL();
    const DataLockOwner me = getOwner();
    const bool ok = sql.execute(getDataLockInsertCommandString(sql.getEngine(), tableName, rowId, me.userId, me.hardwareId,
                                                               me.workstationName));
    // On a source without a conflict clause a lock that another took fails the insert: its owner is read next.
    if (!ok && sql.getEngine() != Ado::Engine::ODBC) {
        if (!sql.peekErrorMessage().isEmpty())
            modMessages::showMsgErrorText(sql.readErrorMessage());
        return false;
    }
    // An ODBC insert refused because of an existing lock gets here too; clearing its text keeps it
    // from appearing with a later, unrelated failure.
    sql.clearError();
    return true;
}

bool clsAdminDataLock::takeLock(const QString& tableName, int rowId)
{
    if (!writeLockToDatabase(tableName, rowId))
        return false;
    DataLockOwner owner;
    // This settles a race. If users 3 and 5 write at once and the row of user 3 is stored, the
    // write of user 5 can still return true, but the read gives 3 and user 5 gets false.
    return readLockOwnerFromDatabase(tableName, rowId, owner) && owner.isSameOwnerAs(getOwner());
}

bool clsAdminDataLock::deleteLockFromDatabase(bool force, const QString& tableName, int rowId)
{
    if (tableName.isEmpty())
        return false;
    clsAdminSQL& sql = getDatabase()->getAdminSQL();
    // lockData forces the delete to remove another owner's lock; unlockData does not, and the
    // current user's ID goes along in both cases.
    if (!sql.execute(getDataLockDeleteCommandString(tableName, rowId, force, getOwner().userId))) {
        if (!sql.peekErrorMessage().isEmpty())
            modMessages::showMsgErrorText(sql.readErrorMessage());
        return false;
    }
    return true;
}

// alreadyLocked is only ever set to true here, so the caller must pass it in as false.
bool clsAdminDataLock::lockData(const QString& tableName, int rowId, bool& alreadyLocked)
{
    if (!isConnected())
        return false;
    DataLockOwner owner;
    if (!readLockOwnerFromDatabase(tableName, rowId, owner))
        return false;
    // Nobody holds the row, so try to take it. If that fails and a second read still finds no
    // owner, there is nobody to ask about and the call gives up.
    if (owner.userId == -1) {
        if (takeLock(tableName, rowId))
            return true;
        // Another workstation took it in the meantime: ask as for any lock held by another.
        if (!readLockOwnerFromDatabase(tableName, rowId, owner) || owner.userId == -1)
            return false;
    }
    // User and hardware must both match. User 3 holding the lock on one workstation and asking
    // from another is treated like a stranger and goes on to the dialog.
    if (owner.isSameOwnerAs(getOwner())) {
        alreadyLocked = true;
        return true;
    }
    const auto db = getDatabase();
    // The Accounts part may be unregistered or may not supply names; the dialog then gets an empty
    // user name but still shows the workstation.
    const auto accounts = std::dynamic_pointer_cast<infAccountNames>(db->getPart(clsAdminDB::Part::Accounts));
    const QString ownerName = accounts ? accounts->getUsernameForUserID(owner.userId) : QString();
    if (!modDialogs::showAdminDataLockDialog(ownerName, owner.hardwareId, owner.workstationName))
        return false;
    // The old lock has to go first, since the unique key allows one lock per row and the new
    // insert would otherwise be refused.
    if (!deleteLockFromDatabase(true, tableName, rowId))
        return false;
    // Another workstation can slip in between the delete and this insert. takeLock then returns
    // false, and the user is not asked a second time.
    return takeLock(tableName, rowId);
}

bool clsAdminDataLock::unlockData(const QString& tableName, int rowId)
{
    if (!isConnected())
        return false;
    return deleteLockFromDatabase(false, tableName, rowId);
}

bool clsAdminDataLock::doesUserOwnDataLock(const QString& tableName, int rowId)
{
    if (!isConnected())
        return false;
    DataLockOwner owner;
    if (!readLockOwnerFromDatabase(tableName, rowId, owner))
        return false;
    // The -1 test is needed because an unlocked row reads as userId -1 with an empty hardware
    // identifier, which would equal an owner left at its defaults.
    return owner.userId != -1 && owner.isSameOwnerAs(getOwner());
}
