/*
 * Carries out check-ins and check-outs, for a selection of records or for one scanned identifier.
 * Both paths take the busy queue, pass the rules and then the alerts, and end in recordStep, which
 * gathers the column changes and has writeActionAndLog store them together with the log row. Mail
 * is queued only after that succeeds. A refused or failed action gets a log row with the failed
 * result and the reason. The session's recordset is shared by all the steps, so its current
 * position decides which person is acted on.
 */
#include "tracking/modVACheckInOut.h"

#include "tracking/clsAlert.h"
#include "admin/clsEmailNotification.h"
#include "admin/infActionNotifier.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "tracking/clsAdminDBILog.h"
#include "data/core/clsWDOConnection.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOSession.h"
#include "base/modDialogs.h"
#include "platform/Clock.h"
#include "platform/SoundPlayer.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/AdoConnection.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "tracking/clsActionRule.h"
#include "tracking/clsAdminLogPerson.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/modActionRules.h"
#include "tracking/modAdminDBILog.h"
#include "tracking/modAdminLogCodes.h"
#include "tracking/modAutoUpdate.h"
#include "tracking/modPendingActions.h"
#include "data/session/clsWDOAutoUpdates.h"
#include "util/clsItemDesc.h"
#include "util/clsItemDescList.h"
#include "util/clsMousePointer.h"
#include "util/clsSelectionList.h"
#include "util/clsTokenValuePairList.h"
#include "util/modFilePathsCommon.h"
#include "workstation/clsWorkstation.h"

#include <QLocale>

#include <optional>

namespace modVACheckInOut {

namespace {

QString captionRecordNotUpdated() { return modL10::translate(QStringLiteral("The record could not be updated.")); }
QString captionEventLogNotWritten()
{
    return modL10::translate(QStringLiteral("The event log could not be written. The action was not carried out."));
}
QString captionStatusNotRead()
{
    return modL10::translate(QStringLiteral("The person's status could not be read from the event log."));
}
QString captionActionInProgress() { return modL10::translate(QStringLiteral("Another action is in progress.")); }

// One queue for the whole process, built on first use. processGroup and processScannedID lock it,
// so a scan arriving during a group action is turned away and does not move the recordset under
// it.
clsEventQueue& busyQueue()
{
    static clsEventQueue queue;
    return queue;
}

// Null without workstation options, so callers test the result before they read a switch.
clsWSTaskCheckInOut* taskSettings()
{
    auto ws = modApp::getWorkstationOptions();
    return ws ? &ws->getWorkstationProfile().getTaskCheckInOut() : nullptr;
}

int profileTimeOut()
{
    auto ws = modApp::getWorkstationOptions();
    return ws ? ws->getWorkstationProfile().getTimeOut() : 0;
}

// Event dates more than a year old (the empty date among them) are logged as now.
QDateTime effectiveEventDate(const QDateTime& eventDate)
{
    const QDateTime now = Clock::currentDateTime();
    // An event 400 days old is logged as now, one 30 days old keeps its date, and a date in the
    // future passes unchanged.
    return !eventDate.isValid() || eventDate < now.addYears(-1) ? now : eventDate;
}

// A list kept in the tracking options as stored text, read into descriptors.
std::unique_ptr<clsItemDescList> keptList(const clsAdminResCardSource* cardSource, const QString& key)
{
    const QString text = cardSource->getTrackOptions().getKeptText(key);
    // Blank text gives null and not an empty list; showAlertsForAction takes null as having no
    // alerts to show.
    if (text.trimmed().isEmpty())
        return nullptr;
    auto list = std::make_unique<clsItemDescList>();
    list->readObject(text);
    return list;
}

// A repeated check-in is still a check-in, so both codes pick the same option name in flagKey.
bool isCheckInAction(int action) { return action == laCheckIn || action == laCheckedInRepeated; }

QString flagKey(int action, const char* checkIn, const char* checkOut)
{
    return QString::fromLatin1(isCheckInAction(action) ? checkIn : checkOut);
}

// The record's pending changes of one action, in the order they were asked for: a later value
// of the same column replaces an earlier one.
void addPairs(clsTokenValuePairList& into, const clsTokenValuePairList* from)
{
    if (!from)
        return;
    for (const auto& [token, value] : *from) {
        // Keeps one entry per column: adding A=2 and B=3 to a list that holds A=1 leaves A=2 and
        // B=3. The order of the calls therefore decides which source wins.
        if (into.doesTokenExist(token))
            into.setValueForToken(token, value);
        else
            into.addTokenValuePair(token, value);
    }
}

// The entered manual-update values for the columns the card source lists for the purpose.
clsTokenValuePairList manualPairs(const clsAdminResCardSource* cardSource, const clsTokenValuePairList* values,
                                  int purpose)
{
    clsTokenValuePairList pairs;
    if (!values)
        return pairs;
    const QStringList fields = cardSource->getTrackOptions().getManualUpdateFieldsFor(purpose);
    // Entered values for columns that are not listed for this purpose are dropped without a
    // message. The comparison ignores case, but the pair keeps the column name as it was entered.
    for (const auto& [token, value] : *values)
        if (fields.contains(token, Qt::CaseInsensitive))
            pairs.addTokenValuePair(token, value);
    return pairs;
}

// The mail of an action, filled from the record as it stands now and queued only once the action
// is written, so that no mail announces an action that did not happen.
std::optional<clsEmailNotification::QueuedMail> prepareNotification(const clsAdminResCardSource* cardSource,
                                                                     clsWDORecordset* recordset, int action,
                                                                     bool calendarInvite = false)
{
    const clsOptionsPGTrack& options = cardSource->getTrackOptions();
    QString flag;
    QString key;
    // Each action names a switch and the key of its stored mail text. Both kinds of check-in share
    // one pair, the tardy actions read their own options object, and an action without a case
    // sends no mail.
    switch (action) {
    case laCheckIn: case laCheckedInRepeated: flag = QStringLiteral("EmailOnCheckIn"); key = QStringLiteral("CheckInEmail"); break;
    case laCheckOut: flag = QStringLiteral("EmailOnCheckOut"); key = QStringLiteral("CheckOutEmail"); break;
    case laAbsent: flag = QStringLiteral("EmailOnAbsent"); key = QStringLiteral("AbsentEmail"); break;
    case laAdd:
        // The calendar invitation has its own switch and text, apart from the registration e-mail.
        flag = calendarInvite ? QStringLiteral("SendCalendarInviteOnRegistration") : QStringLiteral("EmailOnRegistration");
        key = calendarInvite ? QStringLiteral("RegistrationCalendarInvite") : QStringLiteral("RegistrationEmail");
        break;
    case laTardyUnexcused: case laTardyExcused: {
        // Tardy mail has a typed switch and text instead of the named flags, so this branch
        // finishes by itself and does not reach the shared code below.
        const clsOptionsTardy& tardy = options.getTardyOptions();
        if (!tardy.getEmailOnTardy())
            return std::nullopt;
        clsEmailNotification mail;
        mail.readObject(tardy.getTardyEmailText());
        return mail.prepareEmail(recordset);
    }
    default: return std::nullopt;
    }
    if (!options.getFlag(flag))
        return std::nullopt;
    clsEmailNotification mail;
    mail.readObject(options.getKeptText(key));
    if (calendarInvite)
        mail.SetSendCalendarReminder(true);
    return mail.prepareEmail(recordset);
}

// Writes the changes of one action into the current record and adds its log row as one unit:
// the record edit runs in a transaction of the record database that is committed only after
// the row was added. False with a reason when either part failed; nothing of the action stays
// then, except when the record database fails its own commit after the row was added (the row
// is then marked failed). The intent is journalled first, so that a program ended between the two
// databases is resolved at its next start.
bool writeActionAndLog(const clsAdminResCardSource* cardSource, clsWDOSession* session,
                       const clsAdminResLocation* location, const clsTokenValuePairList& pairs, int action,
                       const QString& comment, const QDateTime& eventDate, bool& recordChanged, QString& message)
{
    clsWDORecordset* recordset = session->getRecordset().get();
    // Both the edit and a possible undo address the record by this position, so it is read before
    // anything is written.
    const int position = recordset->getAbsolutePosition();
    AdoConnectionPtr connection = session->getConnection() ? session->getConnection()->getAdoConnection() : nullptr;
    auto log = modApp::getDBILog();
    // An action without column changes only adds a log row: it needs no journal entry, no
    // transaction and no undo.
    const bool changes = pairs.getNumberOfTokenValuePairs() > 0;
    modPendingActions::PendingAction intent;
    if (changes) {
        intent.cardSourceId = cardSource->getID();
        intent.cardHolderId = cardSource->getKeyFields().getIDFieldValue(recordset);
        intent.action = action;
        intent.locationId = location ? location->getID() : 0;
        intent.eventDate = eventDate;
        intent.newValues = pairs;
        // The old values must be read before editRecord runs, because undoValues later works from
        // this intent to take the change back.
        for (const auto& [column, value] : pairs)
            intent.oldValues.addTokenValuePair(column, recordset->getFieldValue(column));
        // Nothing has been written yet, so an intent that cannot be recorded simply ends the
        // action. Going on would leave an interrupted edit without a trace to resolve it from.
        if (!modPendingActions::recordIntent(intent)) {
            message = captionRecordNotUpdated();
            return false;
        }
    }
    // Two connections to one SQLite file cannot hold a write transaction across each other.
    const bool sameFile = connection && log && log->getAdoConnection()
                          && connection->connectionString() == log->getAdoConnection()->connectionString();
    // The tests run from left to right, so a transaction is started only when there are changes, a
    // connection and separate databases. If beginTrans itself fails, guarded is false and the
    // action goes on without a transaction, relying on the undo below.
    const bool guarded = changes && connection && !sameFile && connection->beginTrans();
    if (changes) {
        const bool edited = recordset->editRecord(position, &pairs, nullptr);
        if (!edited) {
            if (guarded)
                connection->rollbackTrans();
            // The failed edit left nothing to resolve, so the intent must not survive to the next
            // start.
            modPendingActions::clearIntent(intent.key);
            message = recordset->readErrorMessage();
            if (message.isEmpty())
                message = captionRecordNotUpdated();
            return false;
        }
        modPendingActions::reachStep(QStringLiteral("recordEdited"));
    }
    // Line breaks in the comment become single spaces, which keeps the log text on one line. The
    // caller's comment is copied first and stays as it was.
    auto row = modAdminDBILog::createPersonLogEntry(cardSource, action, lrSuccess, location ? location->getID() : 0,
                                                    QString(comment).replace(QStringLiteral("\r\n"), QStringLiteral(" ")),
                                                    recordset, eventDate, kLogSessionID);
    // A row that cannot be built, a missing log and a failed insert are treated alike: the
    // record's change is withdrawn, since an action must not stand without its log row.
    if (!row || !log || !log->addPersonLogEntry(row.get())) {
        if (guarded) {
            connection->rollbackTrans();
            // The rollback restores the database, but the recordset still holds the edited values,
            // so the current row is read again.
            recordset->resyncCurrentRow();
        } else if (changes) {
            // The record was written on its own: its changes are taken back.
            const clsTokenValuePairList undo = modPendingActions::undoValues(intent, recordset);
            // An empty undo list means that there is nothing to put back. If the undo fails, the
            // new values remain in the record, and recordChanged tells the caller so.
            if (!undo.isEmpty() && !recordset->editRecord(position, &undo, nullptr))
                recordChanged = true;
        }
        if (!recordChanged)
            modPendingActions::clearIntent(intent.key);
        message = captionEventLogNotWritten();
        return false;
    }
    modPendingActions::reachStep(QStringLiteral("logWritten"));
    if (guarded && !connection->commitTrans()) {
        // The log lies outside the record's transaction, so its row cannot be rolled back with it;
        // it is changed from success to failed instead.
        log->updatePersonLogResult(row->getID(), lrFailed);
        modPendingActions::clearIntent(intent.key);
        message = connection->errorDescription();
        return false;
    }
    modPendingActions::reachStep(QStringLiteral("committed"));
    modPendingActions::clearIntent(intent.key);
    // Set to true but not reset here, so over a group it tells whether any record was changed.
    if (changes)
        recordChanged = true;
    return true;
}

// The automatic field updates of the action, computed on the record with the action's pending
// changes applied.
clsTokenValuePairList automaticUpdates(clsWDOSession* session, clsWDORecordset* recordset, bool checkIn)
{
    const auto updates = session ? session->getAutoUpdates() : nullptr;
    // Check-in and check-out each have their own switch and list. A switch that is off gives no
    // pairs, which addPairs then merges as nothing.
    if (!updates || !(checkIn ? updates->getAutoUpdateOnCheckIn() : updates->getAutoUpdateOnCheckOut()))
        return {};
    const auto pairs = modAutoUpdate::generateColumnValuePairsForAutoUpdateNew(
        checkIn ? &updates->getAutoUpdateOnCheckInList() : &updates->getAutoUpdateOnCheckOutList(), recordset);
    return pairs ? *pairs : clsTokenValuePairList();
}

// The record's changes of a check-in or check-out other than the manual values written before
// the gate: arrival details, manual values, automatic updates and host values.
clsTokenValuePairList actionPairs(const clsAdminResCardSource* cardSource, clsWDOSession* session, bool checkIn,
                                  const clsTokenValuePairList* manualValues,
                                  const clsTokenValuePairList* hostValues, const QDateTime& when)
{
    // Sources merged later win for the same column. If a manual value sets Status to Visitor and
    // an automatic update sets it to Out, the record gets Out, and at check-out a host value for
    // Status would replace that in turn.
    const clsOptionsPGTrack& options = cardSource->getTrackOptions();
    clsWDORecordset* recordset = session->getRecordset().get();
    clsTokenValuePairList pairs;
    const int purpose = checkIn ? mupCheckIn : mupCheckOut;
    const bool manualOn = checkIn ? options.getManualUpdateOnCheckIn() : options.getManualUpdateOnCheckOut();
    // Manual values are taken only once the gate has let the action through, before or after the
    // arrival details as the card source orders them.
    const bool manualFirst = options.getFlag(flagKey(checkIn ? laCheckIn : laCheckOut,
                                                     "PerformManualUpdateBeforeCheckIn",
                                                     "PerformManualUpdateBeforeCheckOut"));
    const clsTokenValuePairList manual = manualOn ? manualPairs(cardSource, manualValues, purpose)
                                                  : clsTokenValuePairList();
    if (manualFirst)
        addPairs(pairs, &manual);
    const QString arrival = cardSource->getKeyFields().getArrivalDetailsField();
    // The arrival text is written only when today's list is switched on and the card source names
    // a column for it.
    if (options.getEnableTodaysList() && !arrival.isEmpty() && recordset->isPointingToValidRecord())
        pairs.addTokenValuePair(arrival, arrivalDetailsText(checkIn, when.time()));
    // In this order a manual value for the arrival column replaces the generated text.
    if (!manualFirst)
        addPairs(pairs, &manual);
    const clsTokenValuePairList automatic = automaticUpdates(session, recordset, checkIn);
    addPairs(pairs, &automatic);
    // Host values come only from the borrower lookup, which runs only where the card source asks
    // for it at check-out; they join the same record edit once.
    if (!checkIn && hostValues)
        addPairs(pairs, hostValues);
    return pairs;
}

// Performs the action on the record that is current. It applies no rules, shows no alerts, plays
// no sound and logs no failure; callers that need these must do them around the call. False may
// come with an empty message, for instance when no valid record is current.
bool recordStep(const clsAdminResCardSource* cardSource, clsWDOSession* session,
                const clsAdminResLocation* location, const QString& comment,
                const clsTokenValuePairList* manualValues, bool& recordChanged,
                const clsTokenValuePairList* hostValues, const QDateTime& eventDate, bool checkIn, QString& message)
{
    // Settled once, so that the arrival text and the log row carry the same moment.
    const QDateTime when = effectiveEventDate(eventDate);
    clsWDORecordset* recordset = session && session->getRecordset() ? session->getRecordset().get() : nullptr;
    if (!cardSource || !recordset || !recordset->isPointingToValidRecord())
        return false;
    const QString id = cardSource->getKeyFields().getIDFieldValue(recordset);
    int action = checkIn ? laCheckIn : laCheckOut;
    if (checkIn) {
        if (id.isEmpty())
            return false;
        int status = 0;
        // A status that cannot be read stops the check-in. Treating it as checked out would log a
        // repeated check-in as a first one.
        if (!queryCardHolderStatus(cardSource->getID(), id, status)) {
            message = captionStatusNotRead();
            return false;
        }
        // A person who is already in is logged with the repeated code: status 1 gives
        // laCheckedInRepeated, status 0 keeps laCheckIn. The record changes are the same in both
        // cases.
        if (status == 1)
            action = laCheckedInRepeated;
    }
    // The check-out mail shows the record as it was before the action's changes.
    std::optional<clsEmailNotification::QueuedMail> mail;
    if (!checkIn)
        mail = prepareNotification(cardSource, recordset, laCheckOut);
    const clsTokenValuePairList pairs = actionPairs(cardSource, session, checkIn, manualValues, hostValues, when);
    if (!writeActionAndLog(cardSource, session, location, pairs, action, comment, when, recordChanged, message))
        return false;
    // Prepared after the write, so that the check-in mail shows the arrival details and other
    // values just stored. laCheckIn serves for repeated check-ins too, since both use the same
    // switch and text.
    if (checkIn)
        mail = prepareNotification(cardSource, recordset, laCheckIn);
    // Reached only after the record and the log row are written; each failure above returns
    // earlier and discards the prepared mail.
    if (mail)
        clsEmailNotification::queueMail(*mail);
    return true;
}

// The walk of a group action over the selected records.
bool processGroup(const clsAdminResCardSource* cardSource, clsWDOSession* session,
                  const clsAdminResLocation* location, const clsSelectionList* selection, const QString& comment,
                  const clsTokenValuePairList* manualValues, bool askOnFailure, QString& message, bool& anySucceeded,
                  bool& recordChanged, const clsTokenValuePairList* hostValues, const QDateTime& eventDate,
                  bool playSound, bool checkIn)
{
    // The results are reset before the first test, so the caller never reads values from an
    // earlier run, even when the action is refused at once.
    message.clear();
    anySucceeded = false;
    recordChanged = false;
    const int action = checkIn ? laCheckIn : laCheckOut;
    if (!cardSource || !location || !selection || !session)
        return false;
    // The queue is tested before it is locked because the lock below would make this call see
    // itself as busy.
    if (busyQueue().isBusy()) {
        message = captionActionInProgress();
        return false;
    }
    // Held until the function returns, including the time in which dialogs are open. Scans that
    // arrive while the user is being asked something are refused.
    clsEventLock lock(busyQueue());
    const int count = selection->getNumberOfItems();
    if (!session->isLinked() || !session->getRecordset())
        return false;
    clsWDORecordset* recordset = session->getRecordset().get();
    // Several records are confirmed first in every mode: a silent caller acting on many is still
    // the user's choice.
    if (count > 1
        && !(checkIn ? modMessages::askConfirmCheckIn(selection->getRangeList())
                     : modMessages::askConfirmCheckOut(selection->getRangeList())))
        return false;
    clsMousePointer pointer;
    pointer.showWaitingState();
    // Holds the outcome of the last record that was tried, and becomes the return value. If the
    // second of three records fails, the user goes on and the third succeeds, the result is true;
    // anySucceeded tells whether at least one worked.
    bool last = false;
    for (int n = 1; n <= count; ++n) {
        message.clear();
        const int position = selection->getItem(n);
        // A position that cannot be reached, or a record with a blank identifier, is passed over
        // without a log row or a question, and leaves the outcome so far as it was.
        if (!recordset->setAbsolutePosition(position, false))
            continue;
        const QString id = cardSource->getKeyFields().getIDFieldValue(recordset);
        if (id.isEmpty())
            continue;
        // The rules come first: a person they refuse is not shown the alerts, and the message
        // holds the reason of the step that failed.
        bool done = isActionPermitted(cardSource, recordset, id, location, action, message)
                    && showAlertsForAction(cardSource, location, action, recordset, message);
        if (done && !checkIn) {
            // The restock question comes before anything is written: cancelling it writes nothing.
            const clsOptionsInventoryControl& inventory = cardSource->getTrackOptions().getInventoryControlOptions();
            // The conditions run from the cheap switches to the comparison of quantities, and the
            // dialog opens only when all hold. Only aaCancelled stops the check-out; any other
            // answer, or a quantity that is not below the level, lets it go on.
            if (inventory.getControlInventory() && inventory.getDisplayRestockMsg()
                && modAutoUpdate::isQuantityBelowRestockLevel(recordset, inventory.getQuantityField(), inventory.getRestockField())
                && modDialogs::showAlertMessageDialog(3, modL10::translate(QStringLiteral("Restock Needed")),
                                                      modL10::translate(QStringLiteral("Quantity below restock level")),
                                                      profileTimeOut()) == modDialogs::aaCancelled) {
                done = false;
                message = modL10::translate(QStringLiteral("Quantity below restock level"));
            }
        }
        if (done) {
            // The alerts and dialogs above ran in between, so the recordset is set to this record
            // again before anything is written to it.
            recordset->setAbsolutePosition(position, false);
            done = recordStep(cardSource, session, location, comment, manualValues, recordChanged, hostValues,
                              eventDate, checkIn, message);
        }
        last = done;
        if (!done) {
            // The failed row is filled from the current record, so the position is set once more
            // before logging.
            recordset->setAbsolutePosition(position, false);
            logScanPersonEvent(cardSource, recordset, location, action, lrFailed, message, eventDate, kLogSessionID);
            // Without questions the walk ends at the first failure: if the second of five records
            // fails, the first stays done and the last three are not tried.
            if (!askOnFailure) {
                if (playSound)
                    playActionSound(action, lrFailed);
                return false;
            }
            const bool more = n < count;
            const bool goOn = checkIn ? modMessages::askContinueAfterCheckInFailure(id, more, message)
                                      : modMessages::askContinueAfterCheckOutFailure(id, more, message);
            // After a failure of the last record the result is false whatever the user answers.
            // Otherwise the user's answer decides whether the remaining records are tried.
            if (!goOn || !more)
                return false;
            continue;
        }
        anySucceeded = true;
    }
    // The completion notice or success sound depends on the last record tried, not on all of them.
    // It is either the message box or the sound, never both.
    if (last) {
        if (askOnFailure)
            checkIn ? modMessages::showMsgCheckInCompleted(selection->getRangeList())
                    : modMessages::showMsgCheckOutCompleted(selection->getRangeList());
        else if (playSound)
            playActionSound(action, lrSuccess);
    }
    return last;
}

} // namespace

bool isBusy() { return busyQueue().isBusy(); }

QString arrivalDetailsText(bool checkIn, const QTime& time)
{
    // Hours, minutes and seconds in the time format of the system (the program's locale follows
    // it), without the time zone the long format may name.
    const QLocale locale;
    QStringList parts = locale.timeFormat(QLocale::LongFormat).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A part made up only of the letter t is the time zone: "h:mm:ss AP t" splits into three
    // parts, and "h:mm:ss AP" remains. The AP part stays because it holds other letters.
    parts.removeIf([](const QString& part) { return !part.isEmpty() && part.count(QLatin1Char('t')) == part.size(); });
    return (checkIn ? modProductCaption::captionCheckedIn() : modProductCaption::captionCheckedOut()) + QLatin1Char(' ')
           + locale.toString(time, parts.join(QLatin1Char(' ')));
}

bool processGroupCheckIn(const clsAdminResCardSource* cardSource, clsWDOSession* session,
                         const clsAdminResLocation* location, const clsSelectionList* selection, const QString& comment,
                         const clsTokenValuePairList* manualValues, bool askOnFailure, QString& message,
                         bool& anySucceeded, bool& recordChanged, const QDateTime& eventDate, bool playSound)
{
    // The null stands for the host values, which exist only at check-out.
    return processGroup(cardSource, session, location, selection, comment, manualValues, askOnFailure, message,
                        anySucceeded, recordChanged, nullptr, eventDate, playSound, true);
}

bool processGroupCheckOut(const clsAdminResCardSource* cardSource, clsWDOSession* session,
                          const clsAdminResLocation* location, const clsSelectionList* selection,
                          const QString& comment, const clsTokenValuePairList* manualValues, bool askOnFailure,
                          QString& message, bool& anySucceeded, bool& recordChanged,
                          const clsTokenValuePairList* hostValues, const QDateTime& eventDate, bool playSound)
{
    return processGroup(cardSource, session, location, selection, comment, manualValues, askOnFailure, message,
                        anySucceeded, recordChanged, hostValues, eventDate, playSound, false);
}

// For a caller that has already applied the rules and alerts: this writes the current record and
// its log row without either. A false result is not logged, so the caller must record the failure
// itself.
bool checkInRecord(const clsAdminResCardSource* cardSource, clsWDOSession* session,
                   const clsAdminResLocation* location, const QString& comment,
                   const clsTokenValuePairList* manualValues, bool& recordChanged, const QDateTime& eventDate,
                   QString& message)
{
    return recordStep(cardSource, session, location, comment, manualValues, recordChanged, nullptr, eventDate, true,
                      message);
}

// Works like checkInRecord, without the restock question that the group action asks. The person's
// status is not queried, so someone who is not checked in can be checked out.
bool checkOutRecord(const clsAdminResCardSource* cardSource, clsWDOSession* session,
                    const clsAdminResLocation* location, const QString& comment,
                    const clsTokenValuePairList* manualValues, bool& recordChanged,
                    const clsTokenValuePairList* hostValues, const QDateTime& eventDate, QString& message)
{
    return recordStep(cardSource, session, location, comment, manualValues, recordChanged, hostValues, eventDate,
                      false, message);
}

// Writes only the arrival column of the current record. It adds no log row and applies no rules,
// so it does not by itself change the status that queryCardHolderStatus reads from the log.
bool markAsArrived(const clsAdminResCardSource* cardSource, clsWDOSession* session, bool checkIn, const QTime& time)
{
    clsWDORecordset* recordset = session && session->getRecordset() ? session->getRecordset().get() : nullptr;
    if (!cardSource || !cardSource->getTrackOptions().getEnableTodaysList() || !recordset
        || !recordset->isPointingToValidRecord())
        return false;
    return cardSource->getKeyFields().updateKeyFieldValue(kfArrivalDetails, arrivalDetailsText(checkIn, time), recordset);
}

// Builds the mail from the record as it stands at the call and queues it at once, so call it after
// the action is written. False covers a switch that is off as well as an action that has no mail.
bool sendNotificationEmailForAction(const clsAdminResCardSource* cardSource, clsWDORecordset* recordset, int action,
                                    bool calendarInvite)
{
    if (!cardSource)
        return false;
    const auto mail = prepareNotification(cardSource, recordset, action, calendarInvite);
    if (!mail)
        return false;
    clsEmailNotification::queueMail(*mail);
    return true;
}

// Adds only a log row and leaves the record alone. A null recordset is possible in principle for
// the row, as the scan path builds one that way for an unknown identifier.
bool logScanPersonEvent(const clsAdminResCardSource* cardSource, clsWDORecordset* recordset,
                        const clsAdminResLocation* location, int action, int result, const QString& comment,
                        const QDateTime& eventDate, int sessionId)
{
    auto log = modApp::getDBILog();
    auto row = modAdminDBILog::createPersonLogEntry(cardSource, action, result, location ? location->getID() : 0,
                                                    QString(comment).replace(QStringLiteral("\r\n"), QStringLiteral(" ")),
                                                    recordset, effectiveEventDate(eventDate), sessionId);
    // Without a row or a log the result is false and no error is reported; only a failed insert is
    // reported.
    if (!row || !log)
        return false;
    if (!log->addPersonLogEntry(row.get())) {
        modCLShare::reportError(QStringLiteral("modVACheckInOut.logScanPersonEvent()"), modCLShare::kErrRuntime,
                                captionEventLogNotWritten());
        return false;
    }
    return true;
}

void playActionSound(int action, int result)
{
    const clsWSTaskCheckInOut* task = taskSettings();
    if (!task || !task->getEnableOptionPlaySound())
        return;
    QString path;
    // Failure is tested first, so a failed check-out plays the error sound and not the check-out
    // sound. Successful actions other than the two check-outs fall through to the check-in sound.
    if (result == lrFailed)
        path = modFilePathsCommon::getCheckInOutErrorSoundFilePath();
    else if (action == laCheckOut || action == laCheckOutAuto)
        path = modFilePathsCommon::getCheckOutSoundFilePath();
    else
        path = modFilePathsCommon::getCheckInSoundFilePath();
    SoundPlayer::playFileOrBeep(path);
}

bool isActionPermitted(const clsAdminResCardSource* cardSource, clsWDORecordset* recordset, const QString& idText,
                       const clsAdminResLocation* location, int action, QString& message)
{
    if (!cardSource)
        return false;
    // The identifier is required for every action, including those that the next test lets through
    // without rules.
    if (idText.isEmpty()) {
        message = modProductCaption::captionRequiredIDFieldBlank(cardSource->getKeyFields().getIDField());
        return false;
    }
    if (action != laCheckIn && action != laCheckOut)
        return true;
    const clsOptionsPGTrack& options = cardSource->getTrackOptions();
    const bool checkIn = action == laCheckIn;
    // Each direction has its own switch, mode and rule list. With the switch off the action is
    // permitted and the lists are not looked at.
    if (!(checkIn ? options.getCheckCheckInRules() : options.getCheckCheckOutRules()))
        return true;
    const bool allowMode = checkIn ? options.getAllowCheckInWhenRulesPass() : options.getAllowCheckOutWhenRulesPass();
    const clsItemDescList& rules = checkIn ? options.getCheckInRuleList() : options.getCheckOutRuleList();
    // A missing location is passed on as 0, and the rule evaluation decides what follows from it.
    return isActionAllowedByRules(allowMode, &rules, recordset, location ? location->getID() : 0, message);
}

bool isActionAllowedByRules(bool allowMode, const clsItemDescList* rules, clsWDORecordset* recordset, int locationId,
                            QString& message)
{
    // With rules switched on, an empty list, no location or a rule that cannot be evaluated refuse
    // the action with a reason: nobody passes because the rules could not be applied.
    const ActionRulesVerdict verdict = modActionRules::evaluateRules(rules, allowMode, recordset, locationId);
    if (!verdict.failure.isEmpty())
        modCLShare::reportError(QStringLiteral("modVACheckInOut.isActionAllowedByRules"), modCLShare::kErrRuntime,
                                verdict.failure);
    if (verdict.permitted)
        return true;
    // In allow mode the reason replaces the message. Otherwise it is added on a new line: a
    // message "A" and a reason "B" become "A" and "B" on two lines, unless the message was empty.
    if (allowMode || message.isEmpty())
        message = verdict.reason;
    else
        message += QStringLiteral("\r\n") + verdict.reason;
    return false;
}

// True means that the action may go on, not that something was shown: an action without alerts, a
// switch that is off and an empty list all give true.
bool showAlertsForAction(const clsAdminResCardSource* cardSource, const clsAdminResLocation* location, int action,
                         clsWDORecordset* recordset, QString& message)
{
    if (!cardSource)
        return false;
    const clsOptionsPGTrack& options = cardSource->getTrackOptions();
    QString flag;
    QString key;
    switch (action) {
    case laCheckIn: flag = QStringLiteral("ShowCheckInAlerts"); key = QStringLiteral("CheckInAlertList"); break;
    case laCheckOut: flag = QStringLiteral("ShowCheckOutAlerts"); key = QStringLiteral("CheckOutAlertList"); break;
    default: return true;
    }
    if (!options.getFlag(flag))
        return true;
    const auto alerts = keptList(cardSource, key);
    if (!alerts)
        return true;
    // Drops text left by earlier steps, so that after alerts were shown the message is either
    // empty or the refusal below.
    message.clear();
    if (showAlerts(alerts.get(), recordset, location ? location->getID() : 0))
        return true;
    message = modProductCaption::captionAccessDenied() + QStringLiteral(": ")
              + modProductCaption::captionAllMessagesMustBeAcknowledged();
    return false;
}

// Unlike showAlertsForAction, a missing card source does not block here. The alert list comes from
// the tardy options, and there is no message, so the caller learns only whether all shown alerts
// were acknowledged.
bool showTardyAlerts(const clsAdminResCardSource* cardSource, int locationId, clsWDORecordset* recordset)
{
    if (!cardSource)
        return true;
    const clsOptionsTardy& tardy = cardSource->getTrackOptions().getTardyOptions();
    if (!tardy.getShowAlerts() || tardy.getAlertListText().trimmed().isEmpty())
        return true;
    clsItemDescList alerts;
    alerts.readObject(tardy.getAlertListText());
    return showAlerts(&alerts, recordset, locationId);
}

namespace {
// What absent and tardy marking trigger besides their log rows.
class TrackingActionNotifier : public infActionNotifier
{
public:
    bool showAlertsForAction(const clsAdminResCardSource* cardSource, int action, int locationId,
                             clsWDORecordset* recordset) override
    {
        // Only an unexcused tardy mark is held up by alerts; for other actions the left side is
        // true and nothing is shown.
        return action != laTardyUnexcused || showTardyAlerts(cardSource, locationId, recordset);
    }
    bool sendNotificationEmailForAction(const clsAdminResCardSource* cardSource, int action,
                                        clsWDORecordset* recordset) override
    {
        // The namespace must be written out, since the plain name would find this method itself.
        // Note that action and recordset change places between the two signatures.
        return modVACheckInOut::sendNotificationEmailForAction(cardSource, recordset, action, false);
    }
};
} // namespace

// The notifier has no fields, so one instance serves all sessions and card sources.
void installActionNotifier() { modActionNotifier::setNotifier(std::make_shared<TrackingActionNotifier>()); }

// Shows the alerts one after another, in list order, and stops at the first one that is not
// acknowledged, so later ones do not appear. True for a null or empty list and when no rule holds.
bool showAlerts(const clsItemDescList* alerts, clsWDORecordset* recordset, int locationId)
{
    if (!alerts)
        return true;
    // Positions in the list count from 1 to the number of items, both included.
    for (int i = 1; i <= alerts->getNumberOfItemDescs(); ++i) {
        const auto desc = alerts->getItemDescAtPosition(i);
        const auto alert = desc ? std::dynamic_pointer_cast<clsAlert>(desc->getItem()) : nullptr;
        // An entry that is missing or is not an alert is passed over and does not block the
        // action.
        if (!alert)
            continue;
        QString failure;
        const ActionRuleOutcome outcome = alert->getRule()->evaluate(recordset, locationId, &failure);
        if (outcome == aroFailed) {
            // An alert whose rule cannot be told might hold: it is shown.
            modCLShare::reportError(QStringLiteral("modVACheckInOut.showAlerts"), modCLShare::kErrRuntime, failure);
        } else if (outcome != aroTrue) {
            continue;
        }
        // A time-out is no acknowledgement: an action that an alert gates is refused.
        if (modDialogs::showAlertMessageDialog(3, modProductCaption::captionMessage(), alert->getMessage(),
                                               profileTimeOut())
            != modDialogs::aaAcknowledged)
            return false;
    }
    return true;
}

// The return value tells whether the status is known, and status whether the person is in (1) or
// not (0). Callers must test the return value first, because status is 0 after a failure as well.
bool queryCardHolderStatus(int cardSourceId, const QString& cardHolderId, int& status)
{
    status = 0;
    auto log = modApp::getDBILog();
    if (!log || !log->isLinked())
        return false;
    // Without an identifier or a valid card source no row can match, so the answer is a known 0
    // and not a failure.
    if (cardHolderId.isEmpty() || cardSourceId < 1)
        return true;
    // Only whether a current row exists matters: one row's key is read, not the row.
    if (modApp::isCheckOutTracking()) {
        // In this mode a person counts as in unless flagged as out: an answer of 1 gives status 0,
        // and an answer of 0 gives status 1, so someone without such a row is in. A negative
        // answer means that the log could not be read.
        const int out = log->isCardHolderFlagged(cardSourceId, cardHolderId, 2);
        if (out < 0)
            return false;
        status = out == 1 ? 0 : 1;
        return true;
    }
    const int in = log->isCardHolderFlagged(cardSourceId, cardHolderId, 1);
    if (in < 0)
        return false;
    status = in;
    return true;
}

// On success the session's recordset stands on the found record, which processScannedID relies on
// for all its later steps.
bool findRecordByID(const clsAdminResCardSource* cardSource, clsWDOSession* session, const QString& idText,
                    int* matches)
{
    if (matches)
        *matches = 0;
    const QString id = idText.trimmed();
    if (id.isEmpty() || !cardSource || !session)
        return false;
    clsTokenValuePairList criteria;
    criteria.addTokenValuePair(cardSource->getKeyFields().getIDField(), id);
    bool cancelled = false;
    bool multiple = false;
    const bool found = session->findMatchingRecord(&criteria, true, false, false, cancelled, multiple, true);
    // matches is a code and not a count: 0 for none, 1 for exactly one, and 2 for several, however
    // many there are.
    if (matches)
        *matches = found ? 1 : (multiple ? 2 : 0);
    return found;
}

// Handles one scan without asking the operator to confirm. After the lookup it picks the
// direction, applies the gate and lets recordStep write. isCheckIn is set only once the direction
// is chosen; an earlier return leaves the caller's value.
bool processScannedID(const clsAdminResCardSource* cardSource, clsWDOSession* session,
                      const clsAdminResLocation* location, const QString& idText, const QString& comment,
                      bool& isCheckIn, bool& recordChanged, const QDateTime& eventDate)
{
    recordChanged = false;
    if (!cardSource || !session)
        return false;
    if (busyQueue().isBusy())
        return false;
    clsEventLock lock(busyQueue());
    if (!session->isLinked()) {
        playActionSound(laCheckIn, lrFailed);
        return false;
    }
    const QString id = idText.trimmed();
    int matches = 0;
    if (!findRecordByID(cardSource, session, id, &matches)) {
        // An unknown or shared identifier at an access point is worth a trace in the log.
        auto log = modApp::getDBILog();
        // There is no record to fill the row from, so the recordset is null and the scanned text
        // is put in by hand below. No direction is known yet either, so the row is logged as a
        // failed check-in.
        auto row = modAdminDBILog::createPersonLogEntry(
            cardSource, laCheckIn, lrFailed, location ? location->getID() : 0,
            matches > 1 ? modProductCaption::captionNoMatchMessage(false, true)
                        : modProductCaption::captionNoMatchMessage(false, false),
            nullptr, effectiveEventDate(eventDate), kLogSessionID);
        if (row && log) {
            // Scanned text can have any length; the row keeps at most the first
            // kMaxScannedIDLength characters.
            row->setCardHolderID(id.left(kMaxScannedIDLength));
            log->addPersonLogEntry(row.get());
        }
        playActionSound(laCheckIn, lrFailed);
        return false;
    }
    clsWDORecordset* recordset = session->getRecordset().get();
    const clsWSTaskCheckInOut* task = taskSettings();
    QString message;
    int action = laCheckIn;
    bool ok = true;
    // With this option the log decides the direction: a person whose status is 1 is checked out,
    // one whose status is 0 is checked in. Scanning the same card twice thus checks the person in
    // and then out.
    if (task && task->getEnableOptionAutoCheckInOutFromStatus()) {
        int status = 0;
        if (!queryCardHolderStatus(cardSource->getID(), id, status)) {
            // The scan is refused but not ended here, so that the common code below logs and
            // sounds the failure. The status is 0 in this case, which makes it a failed check-in.
            ok = false;
            message = captionStatusNotRead();
        }
        action = status == 1 ? laCheckOut : laCheckIn;
    } else {
        // Without the option the enabled task decides. Check-in is the choice when it is enabled
        // or when there are no workstation options.
        action = task && !task->getEnableTaskCheckIn() ? laCheckOut : laCheckIn;
    }
    isCheckIn = action == laCheckIn;
    // An earlier failure skips both the rules and the alerts, so its message is kept for the log
    // row.
    ok = ok && isActionPermitted(cardSource, recordset, id, location, action, message)
         && showAlertsForAction(cardSource, location, action, recordset, message);
    if (ok)
        ok = recordStep(cardSource, session, location, comment, nullptr, recordChanged, nullptr, QDateTime(),
                        isCheckIn, message);
    // Only failures are logged here, because recordStep has already written the row of a
    // successful action.
    if (!ok)
        logScanPersonEvent(cardSource, recordset, location, action, lrFailed, message, eventDate, kLogSessionID);
    playActionSound(action, ok ? lrSuccess : lrFailed);
    return ok;
}

} // namespace modVACheckInOut
