#pragma once

#include "util/BoxEntries.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

class clsAdminLogAttendance;
class clsAdminLogPerson;
class clsAdminResCardSource;
class clsArrayList;
class clsPGKeyFields;
class clsTokenValuePairList;
class clsSelectionList;
class clsWDORecordset;
class clsWDORecordView;

// Building event-log rows from the records of a cardholder group, and a person's current status.
// The rows are only built here: callers store them through the log interface at once.
namespace modAdminDBILog {

// A row for the record the recordset stands on. The zero (invalid) date, a date more than a year
// old and a date still to come are all written as now: a future date would fix the person's status
// until it passed.
std::shared_ptr<clsAdminLogPerson> createPersonLogEntry(const clsAdminResCardSource* group, int action, int result,
                                                        int locationId, const QString& comments,
                                                        clsWDORecordset* recordset, const QDateTime& dateOfEvent,
                                                        int sessionId);
// One row per selected record, dated now. Records whose ID field is among the violations get
// result Failed and the print-rule comment. Every selected record gets its row: purging the log
// is a step of its own.
std::shared_ptr<clsArrayList> createPersonLogEntriesForSelection(int cardSourceId, int action, int result,
                                                                 int locationId, const QString& comments,
                                                                 clsWDORecordset* recordset,
                                                                 const clsSelectionList* selection,
                                                                 const QStringList* violations);
std::shared_ptr<clsAdminLogPerson> createPersonLogEntryForAttendance(const clsAdminLogAttendance* attendance, int action,
                                                                     int result, int locationId,
                                                                     const QString& comments);
// 1 when the person counts as in, else 0. A product that tracks check-outs counts an item as in
// unless it is checked out; otherwise a person is in only while a check-in carries the mark.
int getCardHolderStatus(int cardSourceId, const QString& cardHolderId);

// ---- attendance rows by hand

// Each stands alone, no transaction: false without a company database or when the statement failed.
bool addAttendanceViaTransaction(clsAdminLogAttendance* row);
bool modifyAttendanceViaTransaction(clsAdminLogAttendance* row);
// Deletes the rows of the list; each run of rows of one person leaves one "Delete Attendance" entry.
// True when the walk ran, whatever happened to single rows.
bool deleteAttendanceList(const clsArrayList* rows);

// ---- automatic check-out, absence and tardiness

// Writes a "Check Out (Auto)" row, dated now, for everybody of the group whose current check-in
// was made at the location; people checked in elsewhere stay in.
void autoCheckOutCardSourceAtLocation(int cardSourceId, int locationId);
void autoCheckOutAllCardSourcesAtLocation(const clsArrayList* groups, int locationId);

// A job the data center runs once a day, on the first tick in the five minutes after its time of
// day; a tick outside that window makes it due again for the next day.
class clsDailyJob
{
public:
    static constexpr int kWindowSeconds = 300;
    // True when the job is to run now.
    bool tick(const QDateTime& now, const QTime& configured);

private:
    bool m_done = false;
};

// One tick of the data center's one-minute timer for each daily job: runs the job when it is
// switched on in the workstation's profile and due; true when it ran.
bool runAutoCheckOutIfDue(clsDailyJob& job, const clsArrayList* groups, int locationId);
bool runAutoMarkAbsentIfDue(clsDailyJob& job);

// Marks the selected records absent; with messages, asks first and reports when done.
bool markPeopleAbsentForCardSource(const clsAdminResCardSource* group, clsWDORecordset* recordset,
                                   const clsSelectionList* selection, bool skipChecks, bool showMessages,
                                   const QDateTime& dateOfEvent);
// Unless the checks are skipped, a person who checked in since yesterday at the mark-absent time,
// or was marked absent in the last 15 minutes, is left alone (and counts as handled).
bool markPersonAbsent(const clsAdminResCardSource* group, const QString& cardHolderId, clsWDORecordset* recordset,
                      const QDateTime& markAbsentTime, bool skipChecks, const QDateTime& dateOfEvent);
// The workstation's automatic absence marking over its chosen groups.
void autoMarkPeopleAbsent();
bool markSelectedRecordsTardy(const clsAdminResCardSource* group, clsWDORecordset* recordset,
                              const clsSelectionList* selection, const QStringList& enteredValues, bool showMessages,
                              bool excused, const QDateTime& dateOfEvent);
bool markPersonTardy(const clsAdminResCardSource* group, const QString& cardHolderId, clsWDORecordset* recordset,
                     const QStringList& enteredValues, bool excused, const QDateTime& dateOfEvent);
// The group's manual-update columns for the purpose paired with the entered values (value i for
// slot i); empty column names are passed over with their values.
std::unique_ptr<clsTokenValuePairList> getManualUpdateColumnValuePairs(const clsAdminResCardSource* group,
                                                                      const QStringList& enteredValues, int purpose);
// Writes them into the record at the position; true when nothing had to be written.
bool performManualUpdateFieldsUpdate(const clsAdminResCardSource* group, const QStringList& enteredValues,
                                     clsWDORecordset* recordset, int position, int purpose);
// Purges the event and attendance logs by the server's log-management settings.
void purgeLogsBySettings();

// ---- the numbered columns of the event log (0 to 23) and of the attendance grid (0 to 14)

// The column's expression, with its heading as alias for columns 0, 4, 8 and 9 when asked; empty
// for a number without a column.
QString getEventLogColumnSQL(int column, bool withAlias, int logType);
QString getEventLogColumnHeading(int column);
// The key field a column shows (the cardholder ID, report fields); -1 for the others.
int getKeyFieldOfEventLogColumn(int column);
// Offered order: positions 1 to 20; -1 for position 3 and any other number.
int getEventLogColumnAtPosition(int position);
QList<int> getAllColumnsUsedList(int logType);
int getReportFieldColumn(int keyField, bool forAttendance);
QString getAttendanceColumnName(int column);
bool isAttendanceColumnVisible(int column, bool oneCardHolder, bool totals);
// The loggable actions (item data the action code) and the offered display columns (item data the
// column number; a group's report fields named by the columns it maps).
BoxEntries getLogActionEntries(int logType);
BoxEntries getLogDefinitionColumnEntries(int logType, bool groupSpecific, const clsPGKeyFields* keyFields);
QString getLogCaption();
// The name the column has in the rows of the event-log query (its alias, or its own name).
QString getEventLogColumnResultName(int column);
// Captions and shows or hides the columns of an event-log grid; report fields take one group's
// captions when the log covers a single group.
void customizeRecordViewForEventLog(clsWDORecordView* view, bool applyStoredWidths, int logType, bool showCardHolderID,
                                    bool singleGroup, int cardSourceId);
// Captions, shows and orders the columns of an attendance grid (captions keyed by column number).
void customizeRecordViewForAttendance(clsWDORecordView* view, clsWDORecordset* recordset, bool oneCardHolder, bool totals,
                                      const clsTokenValuePairList* reportFieldCaptions);

} // namespace modAdminDBILog
