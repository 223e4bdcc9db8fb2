#pragma once

#include "company/clsAdminDataLock.h"

class IQuendelServerObject;

// The editing of one administration row on a shared company database: beginning it on an existing
// row takes the row's data lock and re-reads the row; every write checks that the lock is still
// held and that the row still exists; ending it releases the lock. On a company database file, or
// where no shared server is used, it only holds the row and every write goes straight through.
// It is no database transaction: nothing is rolled back.
class QuendelServerTransaction
{
public:
    QuendelServerTransaction() = default;
    // A given lock (another workstation's owner or connection).
    explicit QuendelServerTransaction(const clsAdminDataLock& lock) : m_lock(lock) {}
    ~QuendelServerTransaction();
    QuendelServerTransaction(const QuendelServerTransaction&) = delete;
    QuendelServerTransaction& operator=(const QuendelServerTransaction&) = delete;

    bool BeginTransaction(IQuendelServerObject* object, bool objectIsNew, bool& objectMissing);
    bool EndTransaction();
    bool OwnsLock();
    bool AddToServer();
    bool UpdateOnServer(bool& objectMissing);
    bool DeleteFromServer(bool& objectMissing);
    bool SyncWithServer(bool& objectMissing);
    bool LockedInPreviousTransaction() const { return m_lockedInPreviousTransaction; }

private:
    clsAdminDataLock m_lock;
    IQuendelServerObject* m_object = nullptr;
    bool m_locking = false;
    bool m_lockedInPreviousTransaction = false;
};
