#pragma once

#include "company/clsAdminSQL.h"

#include <QDateTime>

class AdoDialect;
class clsAdminLogPerson;
class clsAdminLogAttendance;
class clsAdminLogChoiceDate;

// The statements of the event log (logPerson), the attendance log (logAttendance) and their
// definition tables. The status queries select through the shared person-log selection, which
// joins the user, action, location and group of each row, so a row missing one of them counts
// for nothing. Event times are compared to the whole second.
namespace modAdminQueriesLog {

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
// The newest successful status row (tracking edition) or add, edit and print row (other editions).
AdminStatement getAdmLogQueryLastCardHolderLogCommandString(const AdoDialect& dialect, int cardSourceId,
                                                             const QString& cardHolderId, bool trackingEdition);
AdminStatement getAdmLogQueryCheckedInOverDateRangeCommandString(int cardSourceId, const QString& cardHolderId,
                                                                 const QDateTime& start, const QDateTime& end);
AdminStatement getAdmLogQueryMarkedAbsentOverDateRangeCommandString(int cardSourceId, const QString& cardHolderId,
                                                                    const QDateTime& start, const QDateTime& end);
AdminStatement getAdmLogQueryDeleteAllLogsCommandString();
AdminStatement getAdmLogQueryDeleteLogsBeforeDateCommandString(const QDateTime& cutOff);
AdminStatement getAdmLogQueryLogCountCommandString();
AdminStatement getAdmLogQueryNthLogIDCommandString(const AdoDialect& dialect, int n);
AdminStatement getAdmLogQueryDeleteLogsUpToIDCommandString(int id);

// Action and result definitions.
AdminStatement getAdmLogQueryActionDefinitionCommandString(int code);
AdminStatement getAdmLogQueryAddActionDefinitionCommandString(int code, const QString& name);
AdminStatement getAdmLogQueryModifyActionDefinitionCommandString(int code, const QString& name);
AdminStatement getAdmLogQueryResultDefinitionCommandString(int code);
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

// The event time of a row as the attendance step uses it: cut to the whole second.
QDateTime eventTime(const clsAdminLogPerson* row);

} // namespace modAdminQueriesLog
