// Rows written outside the check-in screens: the daily automatic check-out, absence and tardy
// marking, manual-update fields and the housekeeping of the logs.
#include "tracking/modAdminDBILog.h"

#include "admin/clsAdminAccUser.h"
#include "admin/infActionNotifier.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "tracking/clsAdminDBILog.h"
#include "company/clsQuendelServerConfiguration.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOSession.h"
#include "platform/Clock.h"
#include "tracking/clsAdminLogPerson.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/clsPGKeyFields.h"
#include "data/session/clsWDOAutoUpdates.h"
#include "tracking/modAutoUpdate.h"
#include "util/clsArrayList.h"
#include "util/clsSelectionList.h"
#include "util/clsTokenValuePairList.h"
#include "workstation/clsWorkstation.h"

namespace modAdminDBILog {

namespace {

// Writes automatic check-out, absence and tardy rows to the person log, updates record fields on
// tardiness, and purges the logs by the server's settings. The due-checks ask a daily job whether
// its time has come and then start the work for whole groups, which comes down to one row per
// person. The marking walk moves a shared recordset from record to record, and the per-person
// functions build their row from the record it stands on, so the position must be right when they
// are called.
int workstationLocationId()
{
    const auto workstation = modApp::getWorkstationOptions();
    return workstation ? workstation->getLocationID() : 0;
}

// Only a Yes lets the marking go on; it is asked before a record is touched. The selection is used
// without a null test, so callers make that test first.
bool confirm(const QString& question, const QString& title, const clsSelectionList* selection)
{
    return modCLShare::showMessage(question, modCLShare::vbYesNo | modCLShare::vbQuestion, title, true,
                                   {selection->getRangeList()})
           == modCLShare::vbYes;
}

void tellFinished(const QString& text, const QString& title, const clsSelectionList* selection)
{
    modCLShare::showMessage(text, modCLShare::vbOKOnly | modCLShare::vbInformation, title, true, {selection->getRangeList()});
}

// Calls mark for each selected record that can be reached and has an ID.
template <class Mark>
void forEachSelectedPerson(const clsAdminResCardSource* group, clsWDORecordset* recordset,
                           const clsSelectionList* selection, Mark mark)
{
    // Items count from 1. The recordset is moved before mark runs because mark is given only the
    // ID, while the marking functions take everything else from the current record.
    for (int i = 1; i <= selection->getNumberOfItems(); ++i) {
        if (!recordset->moveToRecord(selection->getItem(i)))
            continue;
        const QString id = group->getKeyFields().getKeyFieldValue(kfID, recordset);
        if (!id.isEmpty())
            mark(id);
    }
}

} // namespace

// ---- automatic check-out

void autoCheckOutCardSourceAtLocation(int cardSourceId, int locationId)
{
    const auto log = modApp::getDBILog();
    const auto rows = log ? log->getPersonLogsForCurrentCheckedInForLocationAndCardSource(locationId, cardSourceId) : nullptr;
    if (!rows)
        return;
    const auto user = modApp::getCurrentUser();
    for (int i = 1; i <= rows->getNumberOfItems(); ++i) {
        const auto row = rows->getItemAs<clsAdminLogPerson>(i);
        if (!row)
            continue;
        // The row of the current check-in is turned into the new entry: action, comments, time and
        // user are overwritten, and the fields not set here carry over from the check-in.
        row->setAction(laCheckOutAuto);
        row->setComments(QString());
        row->setDateOfEvent(Clock::currentDateTime());
        row->setUserID(user ? user->getUserID() : 0);
        // The result is not looked at, so a row that is not stored does not keep the rest of the
        // group from being checked out.
        log->addPersonLogEntry(row.get());
    }
}

void autoCheckOutAllCardSourcesAtLocation(const clsArrayList* groups, int locationId)
{
    if (!groups)
        return;
    for (int i = 1; i <= groups->getNumberOfItems(); ++i)
        if (const auto group = groups->getItemAs<clsAdminResCardSource>(i))
            autoCheckOutCardSourceAtLocation(group->getID(), locationId);
}

// With a tick each minute several fall into the window; the first returns true and sets m_done,
// and the others return false. A tick outside the window clears the mark, so the job depends on
// being ticked between two windows. A process started inside the window runs the job on its first
// tick.
bool clsDailyJob::tick(const QDateTime& now, const QTime& configured)
{
    // Seconds since the configured time, across midnight: 23:58 is still due at 00:01.
    const int after = (configured.secsTo(now.time()) + 86400) % 86400;
    // For 23:58 at 00:01, secsTo gives -86220 and after becomes 180, which is inside the window.
    // One second before the configured time gives 86399, which is outside.
    const bool inWindow = after < kWindowSeconds;
    if (!inWindow) {
        m_done = false;
        return false;
    }
    if (m_done)
        return false;
    m_done = true;
    return true;
}

bool runAutoCheckOutIfDue(clsDailyJob& job, const clsArrayList* groups, int locationId)
{
    const auto workstation = modApp::getWorkstationOptions();
    if (!workstation)
        return false;
    const clsWSTaskCheckInOut& task = workstation->getWorkstationProfile().getTaskCheckInOut();
    // tick changes the job's state, so it stands last and is reached only while the option is on.
    if (!task.getEnableOptionAutoCheckOutTime()
        || !job.tick(Clock::currentDateTime(), task.getEnableOptionAutoCheckOutTimeValue().time()))
        return false;
    autoCheckOutAllCardSourcesAtLocation(groups, locationId);
    return true;
}

bool runAutoMarkAbsentIfDue(clsDailyJob& job)
{
    const auto workstation = modApp::getWorkstationOptions();
    if (!workstation)
        return false;
    const clsWSTaskAttendance& task = workstation->getWorkstationProfile().getTaskAttendance();
    // Both switches must be on, the one for absence marking as such and the one for doing it
    // automatically.
    if (!task.getEnableOptionMarkAbsent() || !task.getEnableOptionAutoMarkAbsent()
        || !job.tick(Clock::currentDateTime(), task.getOptionMarkAbsentTime().time()))
        return false;
    autoMarkPeopleAbsent();
    return true;
}

// ---- absence

bool markPersonAbsent(const clsAdminResCardSource* group, const QString& cardHolderId, clsWDORecordset* recordset,
                      const QDateTime& markAbsentTime, bool skipChecks, const QDateTime& dateOfEvent)
{
    const auto log = modApp::getDBILog();
    if (!group || !recordset || cardHolderId.isEmpty() || !log)
        return false;
    if (!skipChecks) {
        const QDateTime now = Clock::currentDateTime();
        const QTime boundary = markAbsentTime.time();
        // Only the time of day of markAbsentTime counts. With 09:00 and a run at 09:02 the range
        // is yesterday 09:00 to today 09:00, so a check-in at 08:40 spares the person and one at
        // 09:01 does not.
        const QDateTime todayAt(now.date(), boundary);
        if (log->wasCardHolderCheckedOverDateRange(group->getID(), cardHolderId, todayAt.addDays(-1), todayAt))
            return true;
        // Keeps a repeated run from writing a second row: an absence dated 09:02 is found at 09:10
        // but no longer at 09:20.
        if (log->wasCardHolderAlreadyMarkedAbsentOverDateRange(group->getID(), cardHolderId, now.addSecs(-15 * 60), now))
            return true;
    }
    const auto row = createPersonLogEntry(group, laAbsent, lrSuccess, workstationLocationId(), QString(), recordset,
                                          dateOfEvent, -1);
    const bool stored = row && log->addPersonLogEntry(row.get());
    // Mail goes out only for a stored row, and it is given the recordset, which must still stand
    // on this person.
    if (stored)
        modActionNotifier::getNotifier().sendNotificationEmailForAction(group, laAbsent, recordset);
    return stored;
}

bool markPeopleAbsentForCardSource(const clsAdminResCardSource* group, clsWDORecordset* recordset,
                                   const clsSelectionList* selection, bool skipChecks, bool showMessages,
                                   const QDateTime& dateOfEvent)
{
    if (!group || !recordset || !selection)
        return false;
    // An empty selection brings no question and no closing message; the call then marks nobody and
    // still returns true.
    const bool ask = showMessages && selection->getNumberOfItems() > 0;
    if (ask && !confirm(QStringLiteral("Are you sure you want to mark record(s) '<ST>' absent?"),
                        QStringLiteral("Confirm Mark Absent"), selection))
        return false;
    const auto workstation = modApp::getWorkstationOptions();
    const QDateTime absentTime = workstation
                                     ? workstation->getWorkstationProfile().getTaskAttendance().getOptionMarkAbsentTime()
                                     : QDateTime();
    // The result for each person is dropped. The return value therefore says that the walk ran,
    // not that each row was stored.
    forEachSelectedPerson(group, recordset, selection, [&](const QString& id) {
        markPersonAbsent(group, id, recordset, absentTime, skipChecks, dateOfEvent);
    });
    if (ask)
        tellFinished(QStringLiteral("Finished marking record(s) absent: '<ST>'."), QStringLiteral("Absent Marking Completed"),
                     selection);
    return true;
}

void autoMarkPeopleAbsent()
{
    const auto workstation = modApp::getWorkstationOptions();
    const auto groups = modApp::getCardSources();
    if (!workstation || !groups)
        return;
    const clsAdminLogChoiceCardSource& choice = workstation->getWorkstationProfile().getTaskAttendance().getAbsentCardSourceChoice();
    QList<int> ids;
    // The chosen groups are kept as text, hence the conversion; an ID that leads to no group or
    // session is passed over below.
    if (choice.getCardSourceOption() == clsAdminLogChoiceCardSource::csoChosenList) {
        for (const QString& id : choice.getCardSourceList())
            ids << id.trimmed().toInt();
    } else if (const auto all = groups->getCardSourceIDs(true, false)) {
        ids = *all;
    }
    for (int id : ids) {
        const auto group = groups->getWSCardSourceFromID(id);
        const auto session = group ? group->getWDOSession() : nullptr;
        if (!session)
            continue;
        // Records already loaded are used as they stand; a fetch is made only when the recordset
        // is absent or empty. A group whose fetch fails is passed over and the next one still
        // runs.
        if ((!session->getRecordset() || !session->getRecordset()->containsRecords()) && !session->fetchRecords(false))
            continue;
        // Asked for again, since there may have been no recordset before the fetch.
        const auto recordset = session->getRecordset();
        clsSelectionList selection;
        // The limits match forEachSelectedPerson, which also takes records as counted from 1.
        selection.setLimits(1, recordset->getRecordCount());
        selection.selectAll();
        // The checks stay on, so people who came in are left alone, and messages are off because a
        // timer starts this run. The null date has the rows dated now.
        markPeopleAbsentForCardSource(group.get(), recordset.get(), &selection, false, false, QDateTime());
    }
}

// ---- tardiness

bool markPersonTardy(const clsAdminResCardSource* group, const QString& cardHolderId, clsWDORecordset* recordset,
                     const QStringList& enteredValues, bool excused, const QDateTime& dateOfEvent)
{
    const auto log = modApp::getDBILog();
    if (!group || !recordset || cardHolderId.isEmpty() || !log)
        return false;
    const clsOptionsTardy& tardy = group->getTrackOptions().getTardyOptions();
    const int location = workstationLocationId();
    // The alerts inform; the person is marked whether or not they were acknowledged.
    if (!excused && tardy.getShowAlerts())
        modActionNotifier::getNotifier().showAlertsForAction(group, laTardyUnexcused, location, recordset);
    // Runs for excused tardiness too. Its result is not used, so a failed field update does not
    // prevent the tardy row.
    if (tardy.getManualUpdateOnMarkTardy())
        performManualUpdateFieldsUpdate(group, enteredValues, recordset, recordset->getAbsolutePosition(), mupMarkTardy);
    // Alerts, automatic updates and mail belong to unexcused tardiness only; an excused one gets
    // the manual fields and its row.
    if (!excused) {
        const auto session = group->getWDOSession();
        const auto updates = session ? session->getAutoUpdates() : nullptr;
        if (updates && updates->getAutoUpdateOnTardy())
            modAutoUpdate::applyAutoUpdates(&updates->getAutoUpdateOnTardyList(), recordset, recordset->getAbsolutePosition(),
                                            nullptr);
    }
    // Built after both updates, so the row is made from the record as they left it.
    const auto row = createPersonLogEntry(group, excused ? laTardyExcused : laTardyUnexcused, lrSuccess, location,
                                          QString(), recordset, dateOfEvent, -1);
    const bool stored = row && log->addPersonLogEntry(row.get());
    if (stored && !excused)
        modActionNotifier::getNotifier().sendNotificationEmailForAction(group, laTardyUnexcused, recordset);
    return stored;
}

bool markSelectedRecordsTardy(const clsAdminResCardSource* group, clsWDORecordset* recordset,
                              const clsSelectionList* selection, const QStringList& enteredValues, bool showMessages,
                              bool excused, const QDateTime& dateOfEvent)
{
    if (!group || !recordset || !selection)
        return false;
    const bool ask = showMessages && selection->getNumberOfItems() > 0;
    if (ask && !confirm(QStringLiteral("Are you sure you want to mark record(s) '<ST>' tardy?"),
                        QStringLiteral("Confirm Mark Tardy"), selection))
        return false;
    // As with absences, single results are dropped and one failure does not stop the walk.
    forEachSelectedPerson(group, recordset, selection, [&](const QString& id) {
        markPersonTardy(group, id, recordset, enteredValues, excused, dateOfEvent);
    });
    if (ask)
        tellFinished(QStringLiteral("Finished marking record(s) tardy: '<ST>'."), QStringLiteral("Tardy Marking Completed"),
                     selection);
    return true;
}

// ---- manual-update fields

std::unique_ptr<clsTokenValuePairList> getManualUpdateColumnValuePairs(const clsAdminResCardSource* group,
                                                                      const QStringList& enteredValues, int purpose)
{
    auto pairs = std::make_unique<clsTokenValuePairList>();
    if (!group)
        return pairs;
    // Entry 0 of the names is not used, so slot 1 pairs with the first entered value. Names {"",
    // "Note", "", "Room"} with values a, b, c give Note = a and Room = c, and b is dropped. A slot
    // beyond the entered values gets an empty string, which is still written to its column.
    const QStringList names = group->getTrackOptions().getManualUpdateFieldsFor(purpose);
    // Slot i of the names (1 to 8) takes entered value i.
    for (int slot = 1; slot < names.size() && slot <= 8; ++slot)
        if (!names.at(slot).isEmpty())
            pairs->addTokenValuePair(names.at(slot), enteredValues.value(slot - 1));
    return pairs;
}

bool performManualUpdateFieldsUpdate(const clsAdminResCardSource* group, const QStringList& enteredValues,
                                     clsWDORecordset* recordset, int position, int purpose)
{
    const auto pairs = getManualUpdateColumnValuePairs(group, enteredValues, purpose);
    // Tested before the recordset, so a group without such columns succeeds even when there are no
    // records.
    if (pairs->getNumberOfTokenValuePairs() == 0)
        return true;
    if (!recordset) {
        modCLShare::reportError(QStringLiteral("modAdminDBILog.performManualUpdateFieldsUpdate()"), modCLShare::kErrRuntime,
                                QStringLiteral("The group has no records to update."));
        return false;
    }
    if (recordset->editRecord(position, pairs.get(), nullptr))
        return true;
    const QString error = recordset->readErrorMessage();
    // An edit that returns false without a message counts as done; only a message makes it a
    // failure, and the user is then shown it.
    if (error.isEmpty())
        return true;
    modCLShare::showMessage(error, modCLShare::vbOKOnly | modCLShare::vbCritical, QString(), false);
    return false;
}

// ---- housekeeping

void purgeLogsBySettings()
{
    const auto configuration = modApp::getServerConfiguration();
    const auto log = modApp::getDBILog();
    if (!configuration || !log)
        return;
    // The four limits have separate switches and may all apply. Age runs before count in each log,
    // so the count limit works on what the age limit left.
    const clsLogManagementSettings& settings = configuration->getLogManagementSettings();
    const auto& people = settings.personLog();
    const auto& attendance = settings.attendance();
    if (people.deleteByAge)
        log->deleteLogEntriesBasedOnMaximumAge(people.maximumAgeDays);
    if (people.deleteByCount)
        log->deleteLogEntriesBasedOnMaximumEntries(QString::number(people.maximumCount));
    if (attendance.deleteByAge)
        log->deleteAttendanceBasedOnMaxAge(attendance.maximumAgeDays);
    if (attendance.deleteByCount)
        log->deleteAttendanceBasedOnMaxCount(attendance.maximumCount);
}

} // namespace modAdminDBILog
