/*
 * Guards the edits of one row with a data lock. BeginTransaction picks the mode: new rows,
 * file-based companies and unshared servers run with m_locking false, otherwise the lock is taken
 * and the row re-read. The write methods ask OwnsLock before they touch the row, and
 * EndTransaction, which the destructor also calls, releases the lock and clears the state. The
 * object is only borrowed and must outlive a locked transaction.
 */
#include "company/QuendelServerTransaction.h"
#include "text/modMessages.h"

#include "base/modApp.h"
#include "company/IQuendelServerObject.h"
#include "company/clsCompanyAddress.h"
#include "company/modFileCompany.h"
#include "company/modMSGCompanyPending.h"
#include "platform/EditionFeatures.h"

QuendelServerTransaction::~QuendelServerTransaction() { EndTransaction(); }

bool QuendelServerTransaction::BeginTransaction(IQuendelServerObject* object, bool objectIsNew, bool& objectMissing)
{
    const auto features = modApp::getEditionFeatures();
    const auto address = modFileCompany::getCompanyAddress();
    if (!(features && features->isSharedServerInUse()) || !address || address->IsFileBased()) {
        m_object = object;
        m_locking = false;
        objectMissing = false;
        return true;
    }
    // One transaction holds one object, so a former one is ended, and its lock released, before
    // the next lock is asked for.
    if (m_object)
        EndTransaction();
    m_locking = !objectIsNew;
    if (m_locking && object) {
        bool previous = false;
        if (!m_lock.lockData(object->GetLockTableName(), object->GetLockRowID(), previous)) {
            m_locking = false;
            return false;
        }
        m_lockedInPreviousTransaction = previous;
    }
    // Set before the re-read: if the row is gone, EndTransaction needs the object to name the lock
    // it releases.
    m_object = object;
    if (m_locking && m_object) {
        objectMissing = !m_object->GetLatestCopyFromServer();
        if (objectMissing) {
            modMessages::showMsgResourceNotAvailable();
            EndTransaction();
            return false;
        }
    }
    return true;
}

bool QuendelServerTransaction::EndTransaction()
{
    if (!m_locking) {
        m_object = nullptr;
        m_lockedInPreviousTransaction = false;
        return true;
    }
    if (!m_object)
        return false;
    bool result = false;
    // A lock that lockData reported as held before is left in place. One that is no longer owned
    // needs no release and counts as success.
    if (!m_lockedInPreviousTransaction)
        result = OwnsLock() ? m_lock.unlockData(m_object->GetLockTableName(), m_object->GetLockRowID()) : true;
    m_object = nullptr;
    m_locking = false;
    m_lockedInPreviousTransaction = false;
    return result;
}

bool QuendelServerTransaction::OwnsLock()
{
    if (!m_object)
        return false;
    // Without locking there is nothing to lose, so writes on new rows and company files pass.
    if (!m_locking)
        return true;
    return m_lock.doesUserOwnDataLock(m_object->GetLockTableName(), m_object->GetLockRowID());
}

bool QuendelServerTransaction::AddToServer()
{
    if (!m_object)
        return false;
    if (OwnsLock())
        return m_object->AddToServer();
    modMessages::showMsgResourceLockBroken();
    return false;
}

bool QuendelServerTransaction::UpdateOnServer(bool& objectMissing)
{
    if (!m_object)
        return false;
    if (!OwnsLock()) {
        modMessages::showMsgResourceLockBroken();
        return false;
    }
    // Written only once the lock check has passed; the caller should give objectMissing a value
    // beforehand.
    objectMissing = !m_object->ExistsOnServer();
    return !objectMissing && m_object->UpdateOnServer();
}

bool QuendelServerTransaction::DeleteFromServer(bool& objectMissing)
{
    if (!m_object)
        return false;
    if (!OwnsLock()) {
        modMessages::showMsgResourceLockBroken();
        return false;
    }
    objectMissing = !m_object->ExistsOnServer();
    return !objectMissing && m_object->DeleteFromServer();
}

bool QuendelServerTransaction::SyncWithServer(bool& objectMissing)
{
    if (!m_object)
        return false;
    bool missing = false;
    if (UpdateOnServer(missing))
        return true;
    // Without a lock a failed update is final, and objectMissing stays untouched.
    if (!m_locking)
        return false;
    // The update failed, so the stored row is read again: true from here means re-read, not
    // written.
    objectMissing = !m_object->ExistsOnServer();
    return !objectMissing && m_object->GetLatestCopyFromServer();
}
