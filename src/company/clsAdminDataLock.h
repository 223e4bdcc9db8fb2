#pragma once

#include <QString>

#include <memory>

class clsAdminDB;

// Who holds a data lock: the pair (user, workstation's hardware identifier); the computer name is
// only shown.
struct DataLockOwner
{
    int userId = -1;
    QString hardwareId;
    QString workstationName;

    bool isSameOwnerAs(const DataLockOwner& other) const
    {
        return userId == other.userId && hardwareId == other.hardwareId;
    }
};

// Takes, releases and tests the edit lock of one company row for one user on one workstation.
// Locks are rows of dataLock, one per locked row (a unique key): of two workstations that take the
// same lock at once, one inserts it and the other finds it taken.
class clsAdminDataLock
{
public:
    // The running program: its company database, its logged-in user and this workstation.
    clsAdminDataLock();
    // A given company database and owner (another workstation sharing the database).
    clsAdminDataLock(std::shared_ptr<clsAdminDB> database, const DataLockOwner& owner);

    // alreadyLocked is set when the lock already belonged to this user and workstation.
    bool lockData(const QString& tableName, int rowId, bool& alreadyLocked);
    bool unlockData(const QString& tableName, int rowId);
    bool doesUserOwnDataLock(const QString& tableName, int rowId);

private:
    std::shared_ptr<clsAdminDB> getDatabase() const;
    DataLockOwner getOwner() const;
    bool isConnected() const;
    bool readLockOwnerFromDatabase(const QString& tableName, int rowId, DataLockOwner& owner);
    bool writeLockToDatabase(const QString& tableName, int rowId);
    bool deleteLockFromDatabase(bool force, const QString& tableName, int rowId);
    // Writes the lock and reads back whose it is: true when it is this owner's.
    bool takeLock(const QString& tableName, int rowId);

    std::shared_ptr<clsAdminDB> m_database;
    DataLockOwner m_owner;
    bool m_given = false;
};
