#pragma once

#include "company/clsAdminSQL.h"

#include <QDateTime>
#include <QMap>
#include <QStringList>

class AdoDialect;
class clsAdminLogPerson;
class clsAdminLogAttendance;
class clsAdminLogChoiceCardSource;
class clsAdminLogChoiceDate;
class clsAdminLogDefinition;

// The statements of the event log (logPerson), the attendance log (logAttendance) and their
// definition tables. The status queries select through the shared person-log selection, which
// joins the user, action, location and group of each row, so a row missing one of them counts
// for nothing. Event times are compared to the whole second.
namespace modAdminQueriesLog {

// The event log of a definition, newest row first; an empty cardholder ID lists every person.
AdminStatement getAdmLogQueryEventLogCommandString(clsAdminLogDefinition* definition, int locationId, int cardSourceId,
                                                   const QString& cardHolderId, int logType);
// One person's events in a group, newest first.
AdminStatement getAdmLogQueryPersonHistoryCommandString(const QString& cardHolderId, int cardSourceId);
// "AND (logPerson.CardHolderID=?) "; empty for an empty ID.
AdminStatement getLogPersonCardholderMatchCondition(const QString& cardHolderId);

// Person log.
AdminStatement getAdmLogQueryAddPersonLogCommandString(const clsAdminLogPerson* row);
AdminStatement getAdmLogQueryUpdateResultCommandString(int rowId, int result);
AdminStatement getAdmLogQueryClearPersonFlagCommandString(int cardSourceId, const QString& cardHolderId);
AdminStatement getAdmLogQueryFlagCheckedInCommandString(int rowId);
AdminStatement getAdmLogQueryFlagCheckedOutCommandString(int rowId);
AdminStatement getAdmLogQueryLaterStatusLogCommandString(const clsAdminLogPerson* row);
// locationId 0: every location.
AdminStatement getAdmLogQueryCurrentCheckedInCommandString(int locationId, int cardSourceId);
AdminStatement getAdmLogQueryCurrentCheckedInForCardHolderCommandString(int cardSourceId, const QString& cardHolderId);
AdminStatement getAdmLogQueryCurrentCheckedOutForCardHolderCommandString(int cardSourceId, const QString& cardHolderId);
// One row's ID when the person has a row carrying the flag (with the same joins as the selections).
AdminStatement getAdmLogQueryCardHolderFlaggedCommandString(const AdoDialect& dialect, int cardSourceId,
                                                            const QString& cardHolderId, int flag);
// The newest successful status row (tracking edition) or add, edit and print row (other editions).
AdminStatement getAdmLogQueryLastCardHolderLogCommandString(const AdoDialect& dialect, int cardSourceId,
                                                             const QString& cardHolderId, bool trackingEdition);
AdminStatement getAdmLogQueryCheckedInOverDateRangeCommandString(int cardSourceId, const QString& cardHolderId,
                                                                 const QDateTime& start, const QDateTime& end);
AdminStatement getAdmLogQueryPersonActionAtCommandString(int cardSourceId, const QString& cardHolderId, int action,
                                                        const QDateTime& eventDate);
AdminStatement getAdmLogQueryMarkedAbsentOverDateRangeCommandString(int cardSourceId, const QString& cardHolderId,
                                                                    const QDateTime& start, const QDateTime& end);
AdminStatement getAdmLogQueryDeleteAllLogsCommandString();
AdminStatement getAdmLogQueryDeleteLogsBeforeDateCommandString(const QDateTime& cutOff);
AdminStatement getAdmLogQueryLogCountCommandString();
AdminStatement getAdmLogQueryNthLogIDCommandString(const AdoDialect& dialect, int n);
AdminStatement getAdmLogQueryDeleteLogsUpToIDCommandString(int id);

// Action and result definitions.
AdminStatement getAdmLogQueryActionDefinitionCommandString(int code);
AdminStatement getAdmLogQueryAllActionDefinitionsCommandString();
AdminStatement getAdmLogQueryAddActionDefinitionCommandString(int code, const QString& name);
AdminStatement getAdmLogQueryModifyActionDefinitionCommandString(int code, const QString& name);
AdminStatement getAdmLogQueryResultDefinitionCommandString(int code);
AdminStatement getAdmLogQueryAllResultDefinitionsCommandString();
AdminStatement getAdmLogQueryAddResultDefinitionCommandString(int code, const QString& name);

// Attendance.
AdminStatement getAdmLogQueryAddAttendanceCommandString(const clsAdminLogAttendance* row);
AdminStatement getAdmLogQueryModifyAttendanceCommandString(const clsAdminLogAttendance* row);
AdminStatement getAdmLogQueryAttendanceFromIDCommandString(int id);
AdminStatement getAdmLogQueryDeleteAttendanceCommandString(int id);
AdminStatement getAdmLogQueryDeleteAllAttendanceCommandString();
AdminStatement getAdmLogQueryDeleteAttendanceBeforeDateCommandString(const QDateTime& cutOff);
AdminStatement getAdmLogQueryAttendanceCountCommandString();
AdminStatement getAdmLogQueryNthAttendanceIDCommandString(const AdoDialect& dialect, int n);
AdminStatement getAdmLogQueryDeleteAttendanceUpToIDCommandString(int id);
AdminStatement getAdmLogQueryAttendanceContainingEventCommandString(const clsAdminLogPerson* row, bool checkInKind);
AdminStatement getAdmLogQueryAttendanceAfterCheckInCommandString(const clsAdminLogPerson* row);
AdminStatement getAdmLogQueryAttendanceBeforeCheckOutCommandString(const clsAdminLogPerson* row);
AdminStatement getAdmLogQueryIncompleteAttendanceCommandString(const clsAdminLogPerson* row, bool checkInKind);
AdminStatement getAdmLogQueryCardHolderAttendanceCommandString(int cardSourceId, const QString& cardHolderId,
                                                               const clsAdminLogChoiceDate& dates);
AdminStatement getAdmLogQueryCardHolderHoursWorkedCommandString(int cardSourceId, const QString& cardHolderId,
                                                                const clsAdminLogChoiceDate& dates);

// A group's complete rows with each person's running total ("AccumulatedHours"), and one row per
// person (and per combination of the captioned report fields) with the total hours. Captions are
// keyed by attendance column number (3 to 10 for report fields 1 to 8).
AdminStatement getAdmLogQueryGroupAttendanceCommandString(int cardSourceId, const clsAdminLogChoiceDate& dates);
AdminStatement getAdmLogQueryGroupAccumulatedHoursCommandString(int cardSourceId, const clsAdminLogChoiceDate& dates,
                                                                const QMap<int, QString>& captions);
void getReportFieldPiecesForAccumulatedHours(const QMap<int, QString>& captions, QString& selectPiece, QString& joinPiece,
                                             QString& groupPiece);

// The event time of a row as the attendance step uses it: cut to the whole second.
QDateTime eventTime(const clsAdminLogPerson* row);

} // namespace modAdminQueriesLog

// Building blocks of the log criteria's conditions.
namespace modAdminQueriesLog {
// "(column=?) OR (column=?) ..." over the list's IDs, bound as numbers; empty for an empty list.
AdminStatement getOrList(const QString& column, const QStringList& ids);
// One parenthesised operand that keeps its meaning after " AND "; empty stays empty.
AdminStatement groupCondition(const AdminStatement& condition);
// The condition that no row meets: a chosen list that is empty selects nothing.
AdminStatement getNoRowCondition();
// Appends " AND " and the condition when the condition is not blank.
void appendAnd(AdminStatement& statement, const AdminStatement& condition);
// The condition of a group choice on logPerson.CardSourceID (cardSource.ID for a chart). "All groups"
// means the workstation's groups the user may use; a list without groups selects no row.
AdminStatement getCardSourceChoiceCondition(const clsAdminLogChoiceCardSource& choice, int currentCardSourceId,
                                            bool forChart);
} // namespace modAdminQueriesLog
