/*
 * Null-tolerant wrappers around a shared recordset pointer. Most calls pass through isOpen first,
 * so a null or closed recordset gives false, 0 or, for the BOF and EOF tests, true, without
 * reaching the recordset's own method. No state is kept here: position and edit state stay in the
 * recordset that the pointer shares.
 */
#include "platform/recordset/AdoRecordsetUtilities.h"

namespace AdoRecordsetUtilities {

bool isOpen(const AdoRecordsetPtr& rs) { return rs && rs->isOpen(); }
bool hasRows(const AdoRecordsetPtr& rs) { return isOpen(rs) && rs->recordCount() > 0; }
// A recordset that is null or closed counts as both BOF and EOF, so a loop that runs until isEOF
// ends at once.
bool isBOF(const AdoRecordsetPtr& rs) { return !isOpen(rs) || rs->isBOF(); }
bool isEOF(const AdoRecordsetPtr& rs) { return !isOpen(rs) || rs->isEOF(); }

bool isOnValidRow(const AdoRecordsetPtr& rs)
{
    return isOpen(rs) && !rs->isBOF() && !rs->isEOF() && !rs->isCurrentDeleted();
}

bool supports(const AdoRecordsetPtr& rs, int cursorOption) { return isOpen(rs) && rs->supports(cursorOption); }
bool moveFirst(const AdoRecordsetPtr& rs) { return isOpen(rs) && rs->moveFirst(); }
bool moveLast(const AdoRecordsetPtr& rs) { return isOpen(rs) && rs->moveLast(); }
// True only when the move lands on a row: stepping off the last of 3 rows returns false and leaves
// the cursor at EOF.
bool moveNext(const AdoRecordsetPtr& rs) { return isOpen(rs) && !rs->isEOF() && rs->moveNext() && !rs->isEOF(); }

bool close(const AdoRecordsetPtr& rs)
{
    if (!rs)
        return true;
    // Cancelled first, so that close does not meet an edit still in progress.
    rs->cancelUpdate();
    return rs->close();
}

void cancelPendingUpdate(const AdoRecordsetPtr& rs)
{
    if (rs)
        rs->cancelUpdate();
}

bool isUpdatable(const AdoRecordsetPtr& rs) { return isOpen(rs) && rs->isUpdatable(); }

bool setAbsolutePosition(const AdoRecordsetPtr& rs, int position)
{
    return isOpen(rs) && rs->setAbsolutePosition(position);
}

int getAbsolutePosition(const AdoRecordsetPtr& rs) { return isOpen(rs) ? rs->absolutePosition() : 0; }

bool isFieldUpdatable(const AdoRecordsetPtr& rs, const QString& fieldName)
{
    if (!isOpen(rs))
        return false;
    const AdoField f = rs->field(fieldName);
    // A field that reports itself read-only is still accepted on a detached recordset or while a
    // new row is being added, but the name must exist.
    return f.isValid() && (f.isUpdatable() || !rs->activeConnection() || rs->editMode() == Ado::adEditAdd);
}

AdoField getField(const AdoRecordsetPtr& rs, const QString& fieldName)
{
    return rs ? rs->field(fieldName) : AdoField();
}

AdoRecordsetPtr prepareFabricatedRecordset() { return std::make_shared<AdoRecordset>(); }

} // namespace AdoRecordsetUtilities
