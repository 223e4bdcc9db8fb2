/*
 * Builds the log rows for persons and attendances and passes attendance changes on to the log
 * database. Person rows are made either from a recordset and its group's key fields or from an
 * existing attendance row; the create functions only return them, and the caller stores them.
 * deleteAttendanceList is the one place here that also writes the person rows it makes. The
 * current user, the log and the workstation come from modApp, and the functions check the log
 * before using it.
 */
#include "tracking/modAdminDBILog.h"

#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminDBIRes.h"
#include "data/core/clsWDORecordset.h"
#include "platform/Clock.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminLogAttendance.h"
#include "tracking/clsAdminLogPerson.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsPGKeyFields.h"
#include "util/clsArrayList.h"
#include "util/clsSelectionList.h"
#include "workstation/clsWorkstation.h"

namespace modAdminDBILog {

namespace {

// Yields 0 when nobody is signed in, so a row can still be built.
int currentUserId()
{
    const auto user = modApp::getCurrentUser();
    return user ? user->getUserID() : 0;
}

// Accepts a given date only within the last year and not in the future. With a clock at noon
// today, yesterday is kept, while tomorrow, a date two years back or an invalid date becomes the
// current time.
QDateTime storedEventDate(const QDateTime& given)
{
    const QDateTime now = Clock::currentDateTime();
    if (!given.isValid() || given < now.addYears(-1) || given > now)
        return now;
    return given;
}

} // namespace

std::shared_ptr<clsAdminLogPerson> createPersonLogEntry(const clsAdminResCardSource* group, int action, int result,
                                                        int locationId, const QString& comments,
                                                        clsWDORecordset* recordset, const QDateTime& dateOfEvent,
                                                        int sessionId)
{
    if (!group)
        return nullptr;
    auto row = std::make_shared<clsAdminLogPerson>();
    row->setAction(action);
    row->setResult(result);
    row->setDateOfEvent(storedEventDate(dateOfEvent));
    row->setUserID(currentUserId());
    row->setLocationID(locationId);
    row->setCardSourceID(group->getID());
    row->setSessionID(sessionId);
    row->setComments(comments);
    const clsPGKeyFields& keys = group->getKeyFields();
    row->setCardHolderID(keys.getKeyFieldValue(kfID, recordset));
    // Report fields 1 to 8 are read from consecutive key-field numbers, the first being
    // kfReportField1 itself, so those constants must stay in sequence.
    for (int i = 1; i <= 8; ++i)
        row->setReportField(i, keys.getKeyFieldValue(kfReportField1 + i - 1, recordset));
    return row;
}

std::shared_ptr<clsArrayList> createPersonLogEntriesForSelection(int cardSourceId, int action, int result,
                                                                 int locationId, const QString& comments,
                                                                 clsWDORecordset* recordset,
                                                                 const clsSelectionList* selection,
                                                                 const QStringList* violations)
{
    // Null means that there is nothing to log: missing input, an empty selection, an unknown
    // group, or no row that could be reached.
    if (!recordset || !selection || selection->getNumberOfItems() <= 0 || !recordset->containsRecords())
        return nullptr;
    const auto res = modApp::getDBIRes();
    const auto group = res ? res->getCardSourceFromID(cardSourceId, false) : nullptr;
    if (!group)
        return nullptr;
    const QString idField = group->getKeyFields().getIDField();
    auto list = std::make_shared<clsArrayList>();
    for (int i = 1; i <= selection->getNumberOfItems(); ++i) {
        // Walking the selection moves the caller's recordset, and its position is not restored
        // afterwards. A position that cannot be reached is skipped.
        if (!recordset->setAbsolutePosition(selection->getItem(i), false))
            continue;
        int rowResult = result;
        QString rowComments = comments;
        // The result and comment are replaced for this row alone. IDs are compared as text, so the
        // violations list must hold them in the form that toString gives; a row with a null ID
        // keeps the caller's result.
        if (violations && !idField.isEmpty()) {
            const QVariant id = recordset->getFieldValue(idField);
            if (!id.isNull() && violations->contains(id.toString())) {
                rowResult = lrFailed;
                rowComments = modProductCaption::captionPrintRuleViolation();
            }
        }
        // The invalid date makes the entry take the current time.
        if (auto row = createPersonLogEntry(group.get(), action, rowResult, locationId, rowComments, recordset,
                                            QDateTime(), -1))
            list->add(row);
    }
    return list->getNumberOfItems() > 0 ? list : nullptr;
}

std::shared_ptr<clsAdminLogPerson> createPersonLogEntryForAttendance(const clsAdminLogAttendance* attendance, int action,
                                                                     int result, int locationId,
                                                                     const QString& comments)
{
    if (!attendance)
        return nullptr;
    auto row = std::make_shared<clsAdminLogPerson>();
    row->setAction(action);
    row->setResult(result);
    // The entry records the action taken now, not the time of the attendance itself.
    row->setDateOfEvent(Clock::currentDateTime());
    row->setUserID(currentUserId());
    row->setLocationID(locationId);
    row->setCardSourceID(attendance->getCardSourceID());
    row->setCardHolderID(attendance->getCardHolderID());
    for (int i = 1; i <= 8; ++i)
        row->setReportField(i, attendance->getReportField(i));
    row->setComments(comments);
    return row;
}

int getCardHolderStatus(int cardSourceId, const QString& cardHolderId)
{
    const auto log = modApp::getDBILog();
    if (!log || !log->isLinked())
        return 0;
    const bool checkOutTracking = modApp::isCheckOutTracking();
    // The mark asked for depends on the mode, and the answer has three outcomes: negative for a
    // failed read, zero for no mark, positive for a mark.
    const int flagged = log->isCardHolderFlagged(cardSourceId, cardHolderId, checkOutTracking ? lfCheckedOut : lfCheckedIn);
    if (flagged < 0) {
        modCLShare::reportError(QStringLiteral("modAdminDBILog.getCardHolderStatus"), modCLShare::kErrRuntime,
                                QStringLiteral("The status of the cardholder could not be read."));
        // After a failed read the status is the same as for a cardholder without a mark: 1 for
        // items, 0 for persons.
        return checkOutTracking ? 1 : 0;
    }
    // An item counts as in unless it is checked out; a person only while a check-in carries the mark.
    return checkOutTracking ? (flagged ? 0 : 1) : flagged;
}

bool addAttendanceViaTransaction(clsAdminLogAttendance* row)
{
    const auto log = modApp::getDBILog();
    if (!row || !log || !log->getAdoConnection())
        return false;
    return log->addAttendance(row);
}

bool modifyAttendanceViaTransaction(clsAdminLogAttendance* row)
{
    const auto log = modApp::getDBILog();
    if (!row || !log || !log->getAdoConnection())
        return false;
    return log->modifyAttendance(row);
}

// Deletes the attendance rows and logs the deletions. Once the list and the connection have passed
// the test, the result is true even if single rows could not be deleted.
bool deleteAttendanceList(const clsArrayList* rows)
{
    const auto log = modApp::getDBILog();
    if (!rows || rows->getNumberOfItems() == 0 || !log || !log->getAdoConnection())
        return false;
    const auto workstation = modApp::getWorkstationOptions();
    const int location = workstation ? workstation->getLocationID() : 0;
    QString lastLogged;
    for (int i = 1; i <= rows->getNumberOfItems(); ++i) {
        const auto row = rows->getItemAs<clsAdminLogAttendance>(i);
        // A row someone else deleted already is no deletion of ours to log.
        if (!row || !log->doesAttendanceLogExist(row->getID()) || !log->deleteAttendanceByID(row->getID())
            || row->getCardHolderID() == lastLogged)
            continue;
        lastLogged = row->getCardHolderID();
        if (const auto entry = createPersonLogEntryForAttendance(row.get(), laDeleteAttendance, lrSuccess, location, QString()))
            log->addPersonLogEntry(entry.get());
    }
    return true;
}

} // namespace modAdminDBILog
