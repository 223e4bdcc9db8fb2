#pragma once

#include "util/clsTokenValuePairList.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class clsWDORecordset;

// The journal of check-ins and check-outs whose record change and log row go to two databases (the
// group's record database and the company database). The intent is kept on this workstation before
// the first write and dropped once both are written or both undone; an action the program did not
// finish is resolved at the next start: completed when its log row was written, undone otherwise.
namespace modPendingActions {

struct PendingAction
{
    QString key;                          // the journal entry's name, given when it is recorded
    int cardSourceId = 0;
    QString cardHolderId;
    int action = 0;
    int locationId = 0;
    QDateTime eventDate;
    clsTokenValuePairList newValues;      // the record's changes of the action
    clsTokenValuePairList oldValues;      // the same columns as they stood before
};

// The folder of the journal in the application-data folder, owner only.
QString getJournalFolder();
// Keeps the intent durably; false when it could not be kept (the action must not go on).
bool recordIntent(PendingAction& action);
void clearIntent(const QString& key);
QList<PendingAction> readPendingActions();

// The changes that undo the action on the current record: each column that still holds the action's
// value goes back to the value it had. Columns changed since by someone else are left alone.
clsTokenValuePairList undoValues(const PendingAction& action, clsWDORecordset* recordset);
// The changes that complete it: each column that still holds its old value takes the action's value.
clsTokenValuePairList completeValues(const PendingAction& action, clsWDORecordset* recordset);

// Resolves every pending action of this workstation against the open company database; one text per
// action resolved (and per action that must wait for a later start). Nothing pending: no texts.
QStringList resolvePendingActions();

// Test seam: told the name of each step an action passes ("recordEdited", "logWritten", "committed").
void setStepObserver(std::function<void(const QString& step)> observer);
void reachStep(const QString& step);

} // namespace modPendingActions
