#pragma once

#include <QDateTime>
#include <QString>

class clsAdminResCardSource;
class clsAdminResLocation;
class clsItemDescList;
class clsSelectionList;
class clsTokenValuePairList;
class clsWDORecordset;
class clsWDOSession;

// Check-in and check-out of the records of a card source at a location: the one place where an
// action on a record becomes writes. For each record, in this order: the rule gate and the
// alerts, then the record's changes (manual-update values, the arrival details, the automatic
// field updates, the host-lookup values at check-out) in one record edit, the event-log row, the
// notification e-mail (queued) and the sound. The record edit and the log row stand or fall
// together: a log row that cannot be written undoes the edit and the action counts as failed.
//
// The session is the card source's data session whose recordset holds the records; the module
// keeps no state between calls except its busy guard: while one action runs, another is refused.
namespace modVACheckInOut {

constexpr int kLogSessionID = -1;

bool processGroupCheckIn(const clsAdminResCardSource* cardSource, clsWDOSession* session,
                         const clsAdminResLocation* location, const clsSelectionList* selection, const QString& comment,
                         const clsTokenValuePairList* manualValues, bool askOnFailure, QString& message,
                         bool& anySucceeded, bool& recordChanged, const QDateTime& eventDate, bool playSound);
bool processGroupCheckOut(const clsAdminResCardSource* cardSource, clsWDOSession* session,
                          const clsAdminResLocation* location, const clsSelectionList* selection,
                          const QString& comment, const clsTokenValuePairList* manualValues, bool askOnFailure,
                          QString& message, bool& anySucceeded, bool& recordChanged,
                          const clsTokenValuePairList* hostValues, const QDateTime& eventDate, bool playSound);

// The record steps on the record on which the session's recordset stands; the gate has let the
// action through. message receives why a step failed.
bool checkInRecord(const clsAdminResCardSource* cardSource, clsWDOSession* session,
                   const clsAdminResLocation* location, const QString& comment,
                   const clsTokenValuePairList* manualValues, bool& recordChanged, const QDateTime& eventDate,
                   QString& message);
bool checkOutRecord(const clsAdminResCardSource* cardSource, clsWDOSession* session,
                    const clsAdminResLocation* location, const QString& comment,
                    const clsTokenValuePairList* manualValues, bool& recordChanged,
                    const clsTokenValuePairList* hostValues, const QDateTime& eventDate, QString& message);

// The arrival-details text of an action at a time in the system's time format: "Checked In 9:05:00 AM".
QString arrivalDetailsText(bool checkIn, const QTime& time);
bool markAsArrived(const clsAdminResCardSource* cardSource, clsWDOSession* session, bool checkIn, const QTime& time);
bool sendNotificationEmailForAction(const clsAdminResCardSource* cardSource, clsWDORecordset* recordset, int action,
                                    bool calendarInvite);
bool logScanPersonEvent(const clsAdminResCardSource* cardSource, clsWDORecordset* recordset,
                        const clsAdminResLocation* location, int action, int result, const QString& comment,
                        const QDateTime& eventDate, int sessionId);
void playActionSound(int action, int result);

// The gate: the card source's action rules and its alerts.
bool isActionPermitted(const clsAdminResCardSource* cardSource, clsWDORecordset* recordset, const QString& idText,
                       const clsAdminResLocation* location, int action, QString& message);
bool isActionAllowedByRules(bool allowMode, const clsItemDescList* rules, clsWDORecordset* recordset, int locationId,
                            QString& message);
bool showAlertsForAction(const clsAdminResCardSource* cardSource, const clsAdminResLocation* location, int action,
                         clsWDORecordset* recordset, QString& message);
bool showAlerts(const clsItemDescList* alerts, clsWDORecordset* recordset, int locationId);
// The tardy alerts of the group at the location, when its tardy switch is on; true when every
// shown alert was acknowledged (marking goes on either way).
bool showTardyAlerts(const clsAdminResCardSource* cardSource, int locationId, clsWDORecordset* recordset);
// Absent and tardy marking show their alerts and send their e-mails through this notifier.
void installActionNotifier();

// A person's status in the event log: false when it could not be read (the action must not go on).
// status is 1 while the person counts as checked in.
bool queryCardHolderStatus(int cardSourceId, const QString& cardHolderId, int& status);

// The scanned-identifier path: finds the record, chooses check-in or check-out, runs the gate and
// the record step, logs a failure and plays the sound; no screen.
bool processScannedID(const clsAdminResCardSource* cardSource, clsWDOSession* session,
                      const clsAdminResLocation* location, const QString& idText, const QString& comment,
                      bool& isCheckIn, bool& recordChanged, const QDateTime& eventDate);
// True when exactly one record has the identifier, matched character for character; the session
// then stands on it. matches gets the number found (0, 1, or 2 for several).
bool findRecordByID(const clsAdminResCardSource* cardSource, clsWDOSession* session, const QString& idText,
                    int* matches = nullptr);
// The identifier as a failed-scan row keeps it: trimmed, at most this many characters.
constexpr int kMaxScannedIDLength = 64;

// True while an action runs.
bool isBusy();

} // namespace modVACheckInOut
