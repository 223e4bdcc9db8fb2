#pragma once

#include "company/clsAdminSQL.h"

// The statements of the data locks, and the release of a user's locks at shutdown.
namespace modAdminDataLock {

AdminStatement getDataLockSelectCommandString(const QString& tableName, int rowId);
// Taking a lock that another holds inserts nothing.
AdminStatement getDataLockInsertCommandString(Ado::Engine engine, const QString& tableName, int rowId, int userId,
                                              const QString& hardwareId, const QString& workstationName);
AdminStatement getDataLockDeleteCommandString(const QString& tableName, int rowId, bool force, int userId);
AdminStatement getDeleteUserDataLocksCommandString(int userId, const QString& hardwareId);

// Deletes every lock of the logged-in user on this workstation.
void deleteUserDataLocks();

} // namespace modAdminDataLock
