/*
 * Builds SQL statements for the event log, the attendance log and the action and result
 * definitions; it runs none of them. An AdminStatement pairs text with the values for its question
 * marks, and the values must stand in the order in which the marks appear in the finished text.
 * Shared fragments supply the joins and the person's condition, and appendAnd adds further
 * conditions together with their values. A null row or definition gives a statement without text,
 * so callers must be ready for that. The action, result and flag numbers written into the text are
 * the codes of modAdminLogCodes.h.
 */
#include "tracking/modAdminQueriesLog.h"

#include "platform/recordset/AdoDialect.h"

#include "tracking/clsAdminLogAttendance.h"
#include "admin/clsAdminAccUser.h"
#include "admin/clsAdminLogChoiceCardSource.h"
#include "base/modApp.h"
#include "tracking/clsAdminLogChoiceDate.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/clsAdminLogDefinition.h"
#include "tracking/modAdminDBILog.h"
#include "tracking/clsAdminLogPerson.h"
#include "tracking/modAdminLogCodes.h"

namespace modAdminQueriesLog {

namespace {

// The shared person-log selection.
const QString kSelection = QStringLiteral(
    "SELECT [logPerson].[ID], [logPerson].[ActionID], [logPerson].[ResultID], [logPerson].[DateOfEvent], "
    "[logPerson].[UserID], [logPerson].[LocationID], [logPerson].[CardSourceID], [logPerson].[CardHolderID], "
    "[logPerson].[ReportField1], [logPerson].[ReportField2], [logPerson].[ReportField3], [logPerson].[ReportField4], "
    "[logPerson].[ReportField5], [logPerson].[ReportField6], [logPerson].[ReportField7], [logPerson].[ReportField8], "
    "[logPerson].[Comments], [logPerson].[FlagID], [defAction].[Action], [accUser].[FullName], "
    "[resLocation].[Name] AS [LocationName], [resCardSource].[Name] AS [CardSourceName] "
    "FROM [logPerson] INNER JOIN [accUser] ON [logPerson].[UserID]=[accUser].[ID] "
    "INNER JOIN [defAction] ON [logPerson].[ActionID]=[defAction].[ID] "
    "INNER JOIN [resLocation] ON [logPerson].[LocationID]=[resLocation].[ID] "
    "INNER JOIN [resCardSource] ON [logPerson].[CardSourceID]=[resCardSource].[ID] ");

// A person is identified by group and cardholder ID together. The fragment takes the first two
// values, in this order, and ends in a space so that a piece starting with AND can follow.
const QString kPerson = QStringLiteral("WHERE [logPerson].[CardSourceID]=? AND [logPerson].[CardHolderID]=? ");

QString attendanceColumns()
{
    // These 13 columns stand in the same order as the values of attendanceValues with the group
    // included; change both together.
    return QStringLiteral("[CardSourceID], [CardHolderID], [ReportField1], [ReportField2], [ReportField3], [ReportField4], "
                          "[ReportField5], [ReportField6], [ReportField7], [ReportField8], [DateIn], [DateOut], [HoursWorked]");
}

QVariantList attendanceValues(const clsAdminLogAttendance* row, bool withCardSource)
{
    // With the group there are 13 values (group, cardholder, eight report fields, in, out, hours),
    // as the insert needs. Without it there are 12, as the update's SET list needs.
    QVariantList values;
    if (withCardSource)
        values << row->getCardSourceID();
    values << row->getCardHolderID();
    for (int i = 1; i <= 8; ++i)
        values << row->getReportField(i);
    values << row->getDateIn() << row->getDateOut() << row->getHoursWorked();
    return values;
}

// Keeps attendance that has both a start and an end. It names the table without an alias and
// begins with AND, so it fits only behind a WHERE where [logAttendance] itself is in scope.
const QString kComplete =
    QStringLiteral("AND ([logAttendance].[DateIn] IS NOT NULL) AND ([logAttendance].[DateOut] IS NOT NULL) ");

// The outer rows go by the alias [attendance], so that a subquery over [logAttendance] can compare
// its own rows with the outer one.
const QString kAliasedAttendanceColumns = QStringLiteral(
    "[attendance].[ID], [attendance].[CardSourceID], [attendance].[CardHolderID], [attendance].[ReportField1], "
    "[attendance].[ReportField2], [attendance].[ReportField3], [attendance].[ReportField4], [attendance].[ReportField5], "
    "[attendance].[ReportField6], [attendance].[ReportField7], [attendance].[ReportField8], [attendance].[DateIn], "
    "[attendance].[DateOut], [attendance].[HoursWorked]");

// The date choice asks the clock for its period, so it works on a copy.
AdminStatement attendanceDates(const clsAdminLogChoiceDate& dates, bool useAlias)
{
    clsAdminLogChoiceDate copy(dates);
    return copy.getSQLStringForAttendance(useAlias);
}

// Uses one table, so the bare column names are unambiguous. The group and the cardholder ID are
// its first two values, in that order.
const QString kAttendanceOfPerson =
    QStringLiteral("SELECT [logAttendance].* FROM [logAttendance] WHERE [CardSourceID]=? AND [CardHolderID]=? ");

} // namespace

namespace {

// The event-log join: a row whose group, location, action, result or operator is missing is not listed.
const QString kEventLogJoin = QStringLiteral(
    "[logPerson], [defAction], [defResult], [resLocation], [accUser], [resCardSource] "
    "WHERE ([logPerson].[CardSourceID]=[resCardSource].[ID]) AND ([logPerson].[LocationID]=[resLocation].[ID]) "
    "AND ([logPerson].[ActionID]=[defAction].[ID]) AND ([logPerson].[ResultID]=[defResult].[ID]) "
    "AND ([logPerson].[UserID]=[accUser].[ID]) AND (1=1) ");

// Unlike appendAnd this adds no AND, so the part must bring its own. An empty part changes
// nothing.
void append(AdminStatement& s, const AdminStatement& part)
{
    s.text += part.text;
    s.values += part.values;
}

} // namespace

QDateTime eventTime(const clsAdminLogPerson* row)
{
    // A missing row or an invalid date gives a null time instead of an error.
    if (!row || !row->getDateOfEvent().isValid())
        return QDateTime();
    const QDateTime d = row->getDateOfEvent();
    const QTime t = d.time();
    // Drops the milliseconds: 08:15:30.750 becomes 08:15:30.000. The attendance queries compare
    // with this value, so an event and an attendance time agree when both are in whole seconds.
    return QDateTime(d.date(), QTime(t.hour(), t.minute(), t.second()));
}

AdminStatement getLogPersonCardholderMatchCondition(const QString& cardHolderId)
{
    // An empty ID means no restriction to one person, not a search for rows with an empty ID.
    if (cardHolderId.isEmpty())
        return {};
    return {QStringLiteral("AND ([logPerson].[CardHolderID]=?) "), {cardHolderId}};
}

AdminStatement getAdmLogQueryEventLogCommandString(clsAdminLogDefinition* definition, int locationId, int cardSourceId,
                                                   const QString& cardHolderId, int logType)
{
    if (!definition)
        return {};
    // The chosen columns come as plain text and carry no values, so the list of values starts
    // empty although text already stands before the first condition.
    AdminStatement s {QStringLiteral("SELECT ") + definition->getDisplayColumnChoice().getSQLString(logType)
                          + QStringLiteral(" FROM ") + kEventLogJoin,
                      {}};
    append(s, getLogPersonCardholderMatchCondition(cardHolderId));
    // Each condition adds its text and its values in one step, which keeps the two in line; the
    // order of the conditions themselves is free. Without a current user the user choice gets ID
    // 0.
    const auto user = modApp::getCurrentUser();
    appendAnd(s, definition->getActionChoice().getSQLString());
    appendAnd(s, getCardSourceChoiceCondition(definition->getCardSourceChoice(), cardSourceId, false));
    appendAnd(s, definition->getDateChoice().getSQLString());
    appendAnd(s, definition->getLocationChoice().getSQLString(locationId, false));
    appendAnd(s, definition->getUserChoice().getSQLString(user ? user->getUserID() : 0));
    appendAnd(s, definition->getFlagChoice().getSQLString());
    appendAnd(s, definition->getReportFieldFilters().getSQLString());
    // ORDER BY must come after the last condition. The highest row ID is listed first, whatever
    // the event dates are.
    s.text += QStringLiteral(" ORDER BY [logPerson].[ID] DESC");
    return s;
}

AdminStatement getAdmLogQueryPersonHistoryCommandString(const QString& cardHolderId, int cardSourceId)
{
    using namespace modAdminDBILog;
    AdminStatement s {QStringLiteral("SELECT ") + QStringList {getEventLogColumnSQL(1, true, 0), getEventLogColumnSQL(2, true, 0),
                                                               getEventLogColumnSQL(3, true, 0), getEventLogColumnSQL(4, true, 0),
                                                               getEventLogColumnSQL(6, true, 0), getEventLogColumnSQL(14, false, 0)}
                                                      .join(QStringLiteral(", "))
                          + QStringLiteral(" FROM ") + kEventLogJoin,
                      {}};
    // The cardholder's value comes before the group's here, the reverse of kPerson. With an empty
    // cardholder ID only the group's condition remains, and the history covers the whole group.
    append(s, getLogPersonCardholderMatchCondition(cardHolderId));
    append(s, {QStringLiteral("AND ([logPerson].[CardSourceID]=?) ORDER BY [logPerson].[DateOfEvent] DESC"), {cardSourceId}});
    return s;
}

AdminStatement getAdmLogQueryAddPersonLogCommandString(const clsAdminLogPerson* row)
{
    if (!row)
        return {};
    AdminStatement s;
    // The 16 marks take seven leading values, eight report fields and the comments. The row's ID
    // and FlagID are not written here; the flag is set afterwards by row ID through the flag
    // statements below.
    s.text = QStringLiteral("INSERT INTO [logPerson] ([ActionID], [ResultID], [DateOfEvent], [UserID], [LocationID], "
                            "[CardSourceID], [CardHolderID], [ReportField1], [ReportField2], [ReportField3], "
                            "[ReportField4], [ReportField5], [ReportField6], [ReportField7], [ReportField8], [Comments]) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    s.values << row->getAction() << row->getResult() << row->getDateOfEvent() << row->getUserID()
             << row->getLocationID() << row->getCardSourceID() << row->getCardHolderID();
    for (int i = 1; i <= 8; ++i)
        s.values << row->getReportField(i);
    s.values << row->getComments();
    return s;
}

AdminStatement getAdmLogQueryUpdateResultCommandString(int rowId, int result)
{
    // The result comes first because SET stands before WHERE; both values are int, so a swap would
    // go unnoticed.
    return {QStringLiteral("UPDATE [logPerson] SET [ResultID]=? WHERE [ID]=?"), {result, rowId}};
}

AdminStatement getAdmLogQueryClearPersonFlagCommandString(int cardSourceId, const QString& cardHolderId)
{
    // Rows already cleared are left alone: the result is the same and a person's log may be long.
    return {QStringLiteral("UPDATE [logPerson] SET [FlagID]=0 WHERE [CardSourceID]=? AND [CardHolderID]=? AND [FlagID]<>0"),
            {cardSourceId, cardHolderId}};
}

AdminStatement getAdmLogQueryFlagCheckedInCommandString(int rowId)
{
    // 1 is lfCheckedIn. The statement touches just this row, so an older mark of the same person
    // stays until it is cleared.
    return {QStringLiteral("UPDATE [logPerson] SET [FlagID]=1 WHERE [ID]=?"), {rowId}};
}

AdminStatement getAdmLogQueryFlagCheckedOutCommandString(int rowId)
{
    // 2 is lfCheckedOut, with the same need to clear older marks first.
    return {QStringLiteral("UPDATE [logPerson] SET [FlagID]=2 WHERE [ID]=?"), {rowId}};
}

AdminStatement getAdmLogQueryLaterStatusLogCommandString(const clsAdminLogPerson* row)
{
    if (!row)
        return {};
    // Codes 4 to 8 are the ones isStatusAction accepts. If no row comes back, no later check-in or
    // check-out exists. The comparison is strict, so the row itself and others at the same time
    // are not found.
    return {kSelection + kPerson + QStringLiteral("AND [logPerson].[DateOfEvent]>? AND [logPerson].[ActionID] IN (4, 5, 6, 7, 8)"),
            {row->getCardSourceID(), row->getCardHolderID(), row->getDateOfEvent()}};
}

AdminStatement getAdmLogQueryCurrentCheckedInCommandString(int locationId, int cardSourceId)
{
    // Relies on the flag alone to tell who is checked in, without looking at action codes or
    // dates.
    AdminStatement s {kSelection + QStringLiteral("WHERE [logPerson].[FlagID]=1 AND [logPerson].[CardSourceID]=?"),
                      {cardSourceId}};
    // Location 0 stands for all locations, the same number the all entry has in the location box.
    // The mark and its value are added together, after the group's.
    if (locationId != 0) {
        s.text += QStringLiteral(" AND [logPerson].[LocationID]=?");
        s.values << locationId;
    }
    s.text += QStringLiteral(" ORDER BY [logPerson].[ID]");
    return s;
}

AdminStatement getAdmLogQueryCurrentCheckedInForCardHolderCommandString(int cardSourceId, const QString& cardHolderId)
{
    // Newest event first, so the first record is the one to use should more than one row carry the
    // mark.
    return {kSelection + kPerson + QStringLiteral("AND [logPerson].[FlagID]=1 ORDER BY [logPerson].[DateOfEvent] DESC"),
            {cardSourceId, cardHolderId}};
}

AdminStatement getAdmLogQueryCurrentCheckedOutForCardHolderCommandString(int cardSourceId, const QString& cardHolderId)
{
    // The counterpart for the checked-out mark, with the same order and the same values.
    return {kSelection + kPerson + QStringLiteral("AND [logPerson].[FlagID]=2 ORDER BY [logPerson].[DateOfEvent] DESC"),
            {cardSourceId, cardHolderId}};
}

AdminStatement getAdmLogQueryCardHolderFlaggedCommandString(const AdoDialect& dialect, int cardSourceId,
                                                            const QString& cardHolderId, int flag)
{
    // The flag is compared as a value, so the person's rows are searched by the person's index: the
    // flag's index would walk every row of the group now checked in to find this person's.
    return {QStringLiteral("SELECT ") + dialect.topPrefix(1)
                + QStringLiteral("[logPerson].[ID] FROM [logPerson] INNER JOIN [accUser] ON [logPerson].[UserID]=[accUser].[ID] "
                                 "INNER JOIN [defAction] ON [logPerson].[ActionID]=[defAction].[ID] "
                                 "INNER JOIN [resLocation] ON [logPerson].[LocationID]=[resLocation].[ID] "
                                 "INNER JOIN [resCardSource] ON [logPerson].[CardSourceID]=[resCardSource].[ID] ")
                + kPerson + QStringLiteral("AND [logPerson].[FlagID]+0=?") + dialect.limitSuffix(1),
            {cardSourceId, cardHolderId, flag}};
}

AdminStatement getAdmLogQueryLastCardHolderLogCommandString(const AdoDialect& dialect, int cardSourceId,
                                                             const QString& cardHolderId, bool trackingEdition)
{
    // In the tracking edition the last log is a check-in (4, 6, 8) or a check-out (5, 7);
    // otherwise it is an add, edit or print (0, 1, 3). The list goes into the text as fixed
    // numbers, so it adds no values.
    const QString actions = trackingEdition ? QStringLiteral("(4, 6, 8, 5, 7)") : QStringLiteral("(0, 1, 3)");
    // Result 1 is lrSuccess: failed attempts do not count as the person's last log. The newest
    // event comes first.
    return {kSelection + kPerson + QStringLiteral("AND [logPerson].[ResultID]=1 AND [logPerson].[ActionID] IN ") + actions
                + QStringLiteral(" ORDER BY [logPerson].[DateOfEvent] DESC") + dialect.limitSuffix(1),
            {cardSourceId, cardHolderId}};
}

AdminStatement getAdmLogQueryCheckedInOverDateRangeCommandString(int cardSourceId, const QString& cardHolderId,
                                                                 const QDateTime& start, const QDateTime& end)
{
    // Codes 4, 6 and 8 are the check-in kinds of isCheckInKind. Both ends of the range are
    // included, so an event exactly at end is found; for whole days, end must reach to the last
    // moment of the day.
    return {kSelection + kPerson
                + QStringLiteral("AND [logPerson].[ActionID] IN (4, 6, 8) AND [logPerson].[DateOfEvent]>=? "
                                 "AND [logPerson].[DateOfEvent]<=?"),
            {cardSourceId, cardHolderId, start, end}};
}

AdminStatement getAdmLogQueryPersonActionAtCommandString(int cardSourceId, const QString& cardHolderId, int action,
                                                        const QDateTime& eventDate)
{
    // Searches a window of one second, so the milliseconds of the stored time and of the asked
    // time do not matter. For 09:00:05.400 it runs from 09:00:05.000 up to, but not including,
    // 09:00:06.000.
    const QDateTime second = eventDate.addMSecs(-eventDate.time().msec());
    // Only successful actions match. The highest ID comes first, so of several rows in that second
    // the one with the greatest ID is read first.
    return {QStringLiteral("SELECT [ID] FROM [logPerson] WHERE [CardSourceID]=? AND [CardHolderID]=? AND [ActionID]=? "
                           "AND [ResultID]=? AND [DateOfEvent]>=? AND [DateOfEvent]<? ORDER BY [ID] DESC"),
            {cardSourceId, cardHolderId, action, int(lrSuccess), second, second.addSecs(1)}};
}

AdminStatement getAdmLogQueryMarkedAbsentOverDateRangeCommandString(int cardSourceId, const QString& cardHolderId,
                                                                    const QDateTime& start, const QDateTime& end)
{
    // 15 is laAbsent. As with the check-ins, both ends of the range belong to it.
    return {kSelection + kPerson
                + QStringLiteral("AND [logPerson].[ActionID]=15 AND [logPerson].[DateOfEvent]>=? AND [logPerson].[DateOfEvent]<=?"),
            {cardSourceId, cardHolderId, start, end}};
}

// There is no condition: the whole event log goes, including the rows that mark who is checked in.
AdminStatement getAdmLogQueryDeleteAllLogsCommandString() { return {QStringLiteral("DELETE FROM [logPerson]"), {}}; }

AdminStatement getAdmLogQueryDeleteLogsBeforeDateCommandString(const QDateTime& cutOff)
{
    // A row dated exactly at the cut-off stays.
    return {QStringLiteral("DELETE FROM [logPerson] WHERE [DateOfEvent]<?"), {cutOff}};
}

AdminStatement getAdmLogQueryLogCountCommandString()
{
    return {QStringLiteral("SELECT COUNT(*) AS [RecordCount] FROM [logPerson]"), {}};
}

AdminStatement getAdmLogQueryNthLogIDCommandString(const AdoDialect& dialect, int n)
{
    // The inner query lists the IDs upwards and is cut to n rows, so their maximum is the nth ID.
    // With IDs 3, 5, 9, 12 and n=2 it gives 5. With fewer than n rows it gives the highest ID, and
    // with an empty table NULL.
    return {QStringLiteral("SELECT MAX([t].[ID]) AS [ID] FROM (SELECT [ID] FROM [logPerson] ORDER BY [ID]")
                + dialect.limitSuffix(n) + QStringLiteral(") [t]"),
            {}};
}

AdminStatement getAdmLogQueryDeleteLogsUpToIDCommandString(int id)
{
    // The limit is inclusive. With the ID 5 from the example above, rows 3 and 5 are deleted,
    // which are exactly the first n=2 rows.
    return {QStringLiteral("DELETE FROM [logPerson] WHERE [ID]<=?"), {id}};
}

AdminStatement getAdmLogQueryActionDefinitionCommandString(int code)
{
    return {QStringLiteral("SELECT [ID], [Action] FROM [defAction] WHERE [ID]=?"), {code}};
}

AdminStatement getAdmLogQueryAllActionDefinitionsCommandString()
{
    // No order is asked for, so a reader must go by the ID and not by the position of a record.
    return {QStringLiteral("SELECT [ID], [Action] FROM [defAction]"), {}};
}

AdminStatement getAdmLogQueryAddActionDefinitionCommandString(int code, const QString& name)
{
    // The code is given by the caller and not generated, because the log rows refer to it by
    // number.
    return {QStringLiteral("INSERT INTO [defAction] ([ID], [Action]) VALUES (?, ?)"), {code, name}};
}

AdminStatement getAdmLogQueryModifyActionDefinitionCommandString(int code, const QString& name)
{
    // The name is bound first, the reverse of the parameter order, because SET comes before WHERE.
    return {QStringLiteral("UPDATE [defAction] SET [Action]=? WHERE [ID]=?"), {name, code}};
}

AdminStatement getAdmLogQueryResultDefinitionCommandString(int code)
{
    // Results have a table of their own: code 1 here is a success, while code 1 in [defAction] is
    // an edit.
    return {QStringLiteral("SELECT [ID], [Result] FROM [defResult] WHERE [ID]=?"), {code}};
}

AdminStatement getAdmLogQueryAllResultDefinitionsCommandString()
{
    return {QStringLiteral("SELECT [ID], [Result] FROM [defResult]"), {}};
}

AdminStatement getAdmLogQueryAddResultDefinitionCommandString(int code, const QString& name)
{
    return {QStringLiteral("INSERT INTO [defResult] ([ID], [Result]) VALUES (?, ?)"), {code, name}};
}

AdminStatement getAdmLogQueryAddAttendanceCommandString(const clsAdminLogAttendance* row)
{
    if (!row)
        return {};
    // The 13 marks match attendanceColumns and attendanceValues with the group included. The row's
    // own ID is not among them.
    return {QStringLiteral("INSERT INTO [logAttendance] (") + attendanceColumns()
                + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            attendanceValues(row, true)};
}

AdminStatement getAdmLogQueryModifyAttendanceCommandString(const clsAdminLogAttendance* row)
{
    if (!row)
        return {};
    // Twelve values fill the SET list and the ID goes in last for the WHERE. The group is left
    // out, so an update cannot move a row to another group.
    QVariantList values = attendanceValues(row, false);
    values << row->getID();
    return {QStringLiteral("UPDATE [logAttendance] SET [CardHolderID]=?, [ReportField1]=?, [ReportField2]=?, "
                           "[ReportField3]=?, [ReportField4]=?, [ReportField5]=?, [ReportField6]=?, [ReportField7]=?, "
                           "[ReportField8]=?, [DateIn]=?, [DateOut]=?, [HoursWorked]=? WHERE [ID]=?"),
            values};
}

AdminStatement getAdmLogQueryAttendanceFromIDCommandString(int id)
{
    return {QStringLiteral("SELECT [logAttendance].* FROM [logAttendance] WHERE [ID]=?"), {id}};
}

AdminStatement getAdmLogQueryDeleteAttendanceCommandString(int id)
{
    return {QStringLiteral("DELETE FROM [logAttendance] WHERE [ID]=?"), {id}};
}

AdminStatement getAdmLogQueryDeleteAllAttendanceCommandString() { return {QStringLiteral("DELETE FROM [logAttendance]"), {}}; }

AdminStatement getAdmLogQueryDeleteAttendanceBeforeDateCommandString(const QDateTime& cutOff)
{
    // A row without a check-in time stays, even if its check-out is older than the cut-off. A row
    // that started exactly at the cut-off stays too.
    return {QStringLiteral("DELETE FROM [logAttendance] WHERE [DateIn] IS NOT NULL AND [DateIn]<?"), {cutOff}};
}

AdminStatement getAdmLogQueryAttendanceCountCommandString()
{
    return {QStringLiteral("SELECT COUNT(*) AS [RecordCount] FROM [logAttendance]"), {}};
}

AdminStatement getAdmLogQueryNthAttendanceIDCommandString(const AdoDialect& dialect, int n)
{
    // Works like getAdmLogQueryNthLogIDCommandString, over the attendance rows: the nth lowest ID,
    // or NULL for an empty table.
    return {QStringLiteral("SELECT MAX([t].[ID]) AS [ID] FROM (SELECT [ID] FROM [logAttendance] ORDER BY [ID]")
                + dialect.limitSuffix(n) + QStringLiteral(") [t]"),
            {}};
}

AdminStatement getAdmLogQueryDeleteAttendanceUpToIDCommandString(int id)
{
    // Includes the row with this ID, so that the ID found by the query above clears the first n
    // rows.
    return {QStringLiteral("DELETE FROM [logAttendance] WHERE [ID]<=?"), {id}};
}

AdminStatement getAdmLogQueryAttendanceContainingEventCommandString(const clsAdminLogPerson* row, bool checkInKind)
{
    if (!row)
        return {};
    const QDateTime t = eventTime(row);
    // The boundary depends on the kind of event. For attendance from 08:00 to 12:00, a check-in at
    // 08:00 lies inside and one at 12:00 does not; a check-out at 12:00 lies inside and one at
    // 08:00 does not. Back-to-back periods therefore do not both claim an event at their shared
    // time. Both variants take the same time twice, so the values do not change with the kind.
    return {kAttendanceOfPerson
                + QStringLiteral("AND [DateIn] IS NOT NULL AND [DateOut] IS NOT NULL ")
                + (checkInKind ? QStringLiteral("AND [DateIn]<=? AND [DateOut]>? ") : QStringLiteral("AND [DateIn]<? AND [DateOut]>=? "))
                + QStringLiteral("ORDER BY [DateIn], [ID]"),
            {row->getCardSourceID(), row->getCardHolderID(), t, t}};
}

AdminStatement getAdmLogQueryAttendanceAfterCheckInCommandString(const clsAdminLogPerson* row)
{
    if (!row)
        return {};
    const QDateTime t = eventTime(row);
    // Finds attendance that ends after the check-in and less than seven days later, the nearest
    // end first. Both limits are exclusive. DateIn is not tested, so rows with and without a start
    // are returned.
    return {kAttendanceOfPerson + QStringLiteral("AND [DateOut]>? AND [DateOut]<? ORDER BY [DateOut] ASC, [ID]"),
            {row->getCardSourceID(), row->getCardHolderID(), t, t.addDays(7)}};
}

AdminStatement getAdmLogQueryAttendanceBeforeCheckOutCommandString(const clsAdminLogPerson* row)
{
    if (!row)
        return {};
    const QDateTime t = eventTime(row);
    // The mirror image for a check-out: attendance that starts before it and less than seven days
    // back, the latest start first. DateOut is not tested.
    return {kAttendanceOfPerson + QStringLiteral("AND [DateIn]<? AND [DateIn]>? ORDER BY [DateIn] DESC, [ID]"),
            {row->getCardSourceID(), row->getCardHolderID(), t, t.addDays(-7)}};
}

AdminStatement getAdmLogQueryIncompleteAttendanceCommandString(const clsAdminLogPerson* row, bool checkInKind)
{
    if (!row)
        return {};
    // Looks for a half-filled row whose one known time equals the event. The comparison is exact
    // and the event's time has no milliseconds, so a stored time with a fraction of a second would
    // not match.
    return {kAttendanceOfPerson
                + (checkInKind ? QStringLiteral("AND [DateIn]=? AND [DateOut] IS NULL") : QStringLiteral("AND [DateIn] IS NULL AND [DateOut]=?")),
            {row->getCardSourceID(), row->getCardHolderID(), eventTime(row)}};
}

AdminStatement getAdmLogQueryCardHolderAttendanceCommandString(int cardSourceId, const QString& cardHolderId,
                                                               const clsAdminLogChoiceDate& dates)
{
    // The person's two values must stand before those of the date condition, as their marks do.
    // Rows that lack a start or an end are left out.
    AdminStatement s {kAttendanceOfPerson + kComplete, {cardSourceId, cardHolderId}};
    appendAnd(s, attendanceDates(dates, false));
    s.text += QStringLiteral(" ORDER BY [logAttendance].[DateIn], [logAttendance].[DateOut]");
    return s;
}

AdminStatement getAdmLogQueryCardHolderHoursWorkedCommandString(int cardSourceId, const QString& cardHolderId,
                                                                const clsAdminLogChoiceDate& dates)
{
    // The sum covers complete rows within the dates. SUM over no rows gives NULL, not 0, so the
    // reader must expect an empty value.
    AdminStatement s {QStringLiteral("SELECT SUM([HoursWorked]) AS [AccumulatedHours] FROM [logAttendance] "
                                     "WHERE [CardSourceID]=? AND [CardHolderID]=? ")
                          + kComplete,
                      {cardSourceId, cardHolderId}};
    appendAnd(s, attendanceDates(dates, false));
    return s;
}

AdminStatement getAdmLogQueryGroupAttendanceCommandString(int cardSourceId, const clsAdminLogChoiceDate& dates)
{
    // Each row carries the person's hours so far, in the order the rows were written.
    AdminStatement s {QStringLiteral("SELECT ") + kAliasedAttendanceColumns
                          + QStringLiteral(", (SELECT SUM([logAttendance].[HoursWorked]) FROM [logAttendance] "
                                           "WHERE ([logAttendance].[ID]<=[attendance].[ID]) "
                                           "AND ([logAttendance].[CardHolderID]=[attendance].[CardHolderID]) "
                                           "AND ([logAttendance].[CardSourceID]=[attendance].[CardSourceID]) ")
                          + kComplete,
                      {}};
    // This date condition still belongs to the subquery, whose bracket closes in the next line,
    // and so uses the unaliased table. Hours from outside the period are thus kept out of the
    // running sum.
    appendAnd(s, attendanceDates(dates, false));
    s.text += QStringLiteral(") AS [AccumulatedHours] FROM [logAttendance] AS [attendance] WHERE ([attendance].[CardSourceID]=?) "
                             "AND ([attendance].[DateIn] IS NOT NULL) AND ([attendance].[DateOut] IS NOT NULL)");
    // The order of values follows the text: dates of the subquery, group, dates of the outer
    // query. Binding the group first would shift each mark. For a person's rows with 4, 3 and 5
    // hours, written in that order, the sums are 4, 7 and 12.
    s.values << cardSourceId;
    appendAnd(s, attendanceDates(dates, true));
    s.text += QStringLiteral(" ORDER BY [attendance].[CardHolderID], [attendance].[ReportField2], [attendance].[ReportField1], "
                             "[attendance].[DateIn], [attendance].[DateOut]");
    return s;
}

void getReportFieldPiecesForAccumulatedHours(const QMap<int, QString>& captions, QString& selectPiece, QString& joinPiece,
                                             QString& groupPiece)
{
    for (int field = 1; field <= 8; ++field) {
        // The captions are keyed by attendance log column, which is the field number plus 2, as in
        // getReportFieldLogColumn. A missing key reads as an empty text, so fields without a
        // caption take no part in the query.
        if (captions.value(field + 2).isEmpty())
            continue;
        const QString aliased = QStringLiteral("[attendance].[ReportField%1]").arg(field);
        // The pieces are added to what the strings already hold, so the caller passes them in
        // empty. With captions at keys 3 and 5, the select piece names fields 1 and 3, the join
        // piece compares both, and the group piece names them in the reverse order, 3 then 1.
        selectPiece += QStringLiteral(", ") + aliased;
        joinPiece += QStringLiteral("AND ([logAttendance].[ReportField%1]=%2) ").arg(field).arg(aliased);
        groupPiece.prepend(QStringLiteral(", ") + aliased);
    }
}

AdminStatement getAdmLogQueryGroupAccumulatedHoursCommandString(int cardSourceId, const clsAdminLogChoiceDate& dates,
                                                                const QMap<int, QString>& captions)
{
    QString selectPiece;
    QString joinPiece;
    QString groupPiece;
    getReportFieldPiecesForAccumulatedHours(captions, selectPiece, joinPiece, groupPiece);
    // Unlike the running sum above, this adds up all of a person's complete rows in the period
    // that share the same captioned report fields, since the join piece ties those to the outer
    // row.
    AdminStatement s {QStringLiteral("SELECT [attendance].[CardHolderID]") + selectPiece
                          + QStringLiteral(", (SELECT SUM([logAttendance].[HoursWorked]) FROM [logAttendance] "
                                           "WHERE ([logAttendance].[CardHolderID]=[attendance].[CardHolderID]) "
                                           "AND ([logAttendance].[CardSourceID]=[attendance].[CardSourceID]) ")
                          + kComplete + joinPiece,
                      {}};
    appendAnd(s, attendanceDates(dates, false));
    s.text += QStringLiteral(") AS [AccumulatedHours] FROM [logAttendance] AS [attendance] WHERE ([attendance].[CardSourceID]=?) "
                             "AND ([attendance].[DateIn] IS NOT NULL) AND ([attendance].[DateOut] IS NOT NULL)");
    // The values again follow the text: subquery dates, group, outer dates.
    s.values << cardSourceId;
    appendAnd(s, attendanceDates(dates, true));
    // One row results for each person and combination of captioned fields. The selected report
    // fields must all be grouped, which is why both pieces come from the same loop; the group ID
    // is grouped as well because the subquery refers to it.
    s.text += QStringLiteral(" GROUP BY [attendance].[CardSourceID], [attendance].[CardHolderID]") + groupPiece;
    return s;
}

} // namespace modAdminQueriesLog

namespace modAdminQueriesLog {

AdminStatement getOrList(const QString& column, const QStringList& ids)
{
    AdminStatement s;
    QStringList parts;
    for (const QString& id : ids) {
        // The column name becomes part of the text, while the IDs are bound as numbers. For the
        // IDs "3" and " 7" the text is two comparisons joined by OR, with the values 3 and 7. Text
        // that is no number becomes 0.
        parts << QStringLiteral("(%1=?)").arg(column);
        s.values << id.trimmed().toInt();
    }
    // There is no bracket around the whole list. AND binds tighter than OR, so pass the result
    // through groupCondition before joining it to other conditions. An empty list gives an empty
    // text, which appendAnd would ignore.
    s.text = parts.join(QStringLiteral(" OR "));
    return s;
}

AdminStatement groupCondition(const AdminStatement& condition)
{
    // An empty condition stays empty, since a pair of brackets with nothing inside is not valid
    // SQL.
    if (condition.isEmpty())
        return {};
    return {QStringLiteral("(") + condition.text + QStringLiteral(")"), condition.values};
}

AdminStatement getNoRowCondition()
{
    // A condition that is false for each row: the statement stays valid and lists nothing.
    return {QStringLiteral("(1=0)"), {}};
}

void appendAnd(AdminStatement& statement, const AdminStatement& condition)
{
    // An empty condition means no restriction, so not even the AND is written. The statement must
    // already have a WHERE with a condition in it, and a condition containing OR must come in
    // brackets.
    if (condition.isEmpty())
        return;
    statement.text += QStringLiteral(" AND ") + condition.text;
    statement.values += condition.values;
}

AdminStatement getCardSourceChoiceCondition(const clsAdminLogChoiceCardSource& choice, int currentCardSourceId,
                                            bool forChart)
{
    // The chart's statement knows the group table as [cardSource]; the event log compares the
    // group ID stored in the log row.
    const QString column = forChart ? QStringLiteral("[cardSource].[ID]") : QStringLiteral("[logPerson].[CardSourceID]");
    QStringList ids;
    switch (choice.getCardSourceOption()) {
    case clsAdminLogChoiceCardSource::csoCurrentGroup: return {QStringLiteral("(%1=?)").arg(column), {currentCardSourceId}};
    case clsAdminLogChoiceCardSource::csoAllGroups: {
        const auto groups = modApp::getCardSources();
        const auto usable = groups ? groups->getCardSourceIDs(true, true) : nullptr;
        // The IDs are turned into text so that they share getOrList with the chosen list, which is
        // kept as text.
        if (usable)
            for (int id : *usable)
                ids << QString::number(id);
        break;
    }
    case clsAdminLogChoiceCardSource::csoChosenList: ids = choice.getCardSourceList(); break;
    // An option not named above sets no restriction at all, unlike an empty list below.
    default: return {};
    }
    // An empty list must list nothing. Returned as an empty condition, it would be skipped by
    // appendAnd, and the log of all groups would appear instead.
    return ids.isEmpty() ? getNoRowCondition() : groupCondition(getOrList(column, ids));
}

} // namespace modAdminQueriesLog
