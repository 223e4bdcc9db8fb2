// The numbered columns of the event log and of the attendance grid, and the entries of the
// log definitions' action and column lists.
#include "tracking/modAdminDBILog.h"

#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/format/clsWDORecordView.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"
#include "tracking/clsPGKeyFields.h"
#include "tracking/modAdminDBIRes.h"
#include "util/clsTokenValuePairList.h"
#include "tracking/modAdminLogCodes.h"

#include <array>

namespace modAdminDBILog {

namespace {

// Maps fixed column numbers to SQL expressions, headings, key fields and grid names, for the event
// log (0 to 23) and the attendance grid (0 to 14). The number is the key throughout: it indexes
// this table, so an entry must not move, and the empty strings at 15 to 19 mark numbers without a
// column. The SQL lookup builds an expression with its alias, and the grid functions derive the
// same name again to find the column in a view. The order in which columns are offered is kept
// apart, in kPositions.
const char* const kExpressions[24] = {
    "[logPerson].[ID]", "[logPerson].[DateOfEvent]", "[defAction].[Action]", "[defResult].[Result]",
    "[resLocation].[Name]", "[accUser].[UserName]", "[accUser].[FullName]", "[logPerson].[CardSourceID]",
    "[resCardSource].[Name]", "[logPerson].[CardHolderID]", "[logPerson].[ReportField1]", "[logPerson].[ReportField2]",
    "[logPerson].[ReportField3]", "[logPerson].[ReportField4]", "[logPerson].[Comments]", "", "", "", "", "",
    "[logPerson].[ReportField5]", "[logPerson].[ReportField6]", "[logPerson].[ReportField7]", "[logPerson].[ReportField8]",
};

// Indexed by position minus one: position 4 gives column 9, positions 16 to 19 give columns 20 to
// 23, and position 20 gives column 14. Each number with an expression occurs once.
constexpr std::array<int, 20> kPositions {0, 1, -1, 9, 10, 11, 7, 8, 4, 2, 3, 5, 6, 12, 13, 20, 21, 22, 23, 14};

// Columns 4 and 8 both end in [Name], so without aliases their result names would be the same.
bool hasAlias(int column) { return column == 0 || column == 4 || column == 8 || column == 9; }

} // namespace

QString getEventLogColumnSQL(int column, bool withAlias, int)
{
    if (column < 0 || column > 23)
        return QString();
    const QString expression = QString::fromLatin1(kExpressions[column]);
    if (expression.isEmpty() || !withAlias || !hasAlias(column))
        return expression;
    // The alias is a heading the users may translate: a closing bracket in it would end the name.
    QString heading = getEventLogColumnHeading(column);
    heading.remove(u']');
    return expression + QStringLiteral(" AS [") + heading + u']';
}

QString getEventLogColumnHeading(int column)
{
    const int keyField = getKeyFieldOfEventLogColumn(column);
    if (keyField >= 0)
        return modProductCaption::captionKeyFieldName(keyField);
    // Column 7 has an expression but no heading, which keeps it out of the lists built below. The
    // expression is asked for without its alias, because with it getEventLogColumnSQL would call
    // back into this function.
    if (column == 7 || getEventLogColumnSQL(column, false, 0).isEmpty())
        return QString();
    return modProductCaption::captionLogColumnName(column);
}

int getKeyFieldOfEventLogColumn(int column)
{
    if (column == 9)
        return kfID;
    if (column >= 10 && column <= 13)
        return kfReportField1 + column - 10;
    // Report fields 5 to 8 lie apart from the first four: column 21 gives kfReportField1 + 5,
    // which is report field 6.
    if (column >= 20 && column <= 23)
        return kfReportField1 + 4 + column - 20;
    return -1;
}

int getEventLogColumnAtPosition(int position)
{
    return position >= 1 && position <= 20 ? kPositions[position - 1] : -1;
}

QList<int> getAllColumnsUsedList(int)
{
    QList<int> columns;
    for (int position = 1; position <= 20; ++position) {
        const int column = getEventLogColumnAtPosition(position);
        // An empty heading drops the column, so a report field without a caption is left out just
        // as column 7 is.
        if (column >= 0 && !getEventLogColumnHeading(column).isEmpty())
            columns << column;
    }
    return columns;
}

int getReportFieldColumn(int keyField, bool forAttendance)
{
    if (keyField < kfReportField1 || keyField > kfReportField8)
        return -1;
    // Must agree with getAttendanceColumnName, where report fields 1 to 8 are columns 3 to 10;
    // that holds only while kfReportField1 is 5.
    if (forAttendance)
        return keyField - 2;
    // Inverse of getKeyFieldOfEventLogColumn: report field 6 has n = 5 and gives 20 + 5 - 4 = 21.
    const int n = keyField - kfReportField1;
    return n < 4 ? 10 + n : 20 + n - 4;
}

QString getAttendanceColumnName(int column)
{
    switch (column) {
    case 0: return QStringLiteral("logAttendance.ID");
    case 1: return QStringLiteral("logAttendance.CardSourceID");
    case 2: return QStringLiteral("logAttendance.CardHolderID");
    case 11: return QStringLiteral("logAttendance.DateIn");
    case 12: return QStringLiteral("logAttendance.DateOut");
    case 13: return QStringLiteral("logAttendance.HoursWorked");
    case 14: return QStringLiteral("AccumulatedHours");
    default:
        return column >= 3 && column <= 10 ? QStringLiteral("logAttendance.ReportField%1").arg(column - 2) : QString();
    }
}

bool isAttendanceColumnVisible(int column, bool oneCardHolder, bool totals)
{
    if (column < 2 || column > 14)
        return false;
    // One cardholder shows just columns 11 to 13. Several cardholders show 2 to 14, or with totals
    // 2 to 10 and 14, since single check-in times have no place in a sum.
    if (column >= 11 && column <= 13)
        return oneCardHolder || !totals;
    return !oneCardHolder;
}

BoxEntries getLogActionEntries(int)
{
    BoxEntries entries;
    for (int code = 0; code <= kLastActionCode; ++code)
        if (code != laCheckInOnly && code != laReserved9 && code != laReserved10)
            entries.entries.append({modProductCaption::captionActionName(code, true), code});
    return entries;
}

BoxEntries getLogDefinitionColumnEntries(int, bool groupSpecific, const clsPGKeyFields* keyFields)
{
    BoxEntries entries;
    for (int position = 1; position <= 20; ++position) {
        const int column = getEventLogColumnAtPosition(position);
        if (column < 0)
            continue;
        QString name = getEventLogColumnHeading(column);
        const int keyField = getKeyFieldOfEventLogColumn(column);
        // A group's own names replace the general headings of report fields only. Without
        // keyFields the name becomes empty and the report field is not offered.
        if (groupSpecific && keyField >= kfReportField1)
            name = keyFields ? keyFields->getKeyField(keyField) : QString();
        if (!name.isEmpty())
            entries.entries.append({name, column});
    }
    return entries;
}

QString getEventLogColumnResultName(int column)
{
    // Cuts the alias out of the finished expression, so that the name matches the query even where
    // a closing bracket was removed from the heading. For the others, [logPerson].[DateOfEvent]
    // becomes DateOfEvent.
    if (hasAlias(column))
        return getEventLogColumnSQL(column, true, 0).section(QStringLiteral(" AS ["), 1).chopped(1);
    const QString expression = getEventLogColumnSQL(column, false, 0);
    return expression.section(u'.', -1).remove(u'[').remove(u']');
}

void customizeRecordViewForEventLog(clsWDORecordView* view, bool applyStoredWidths, int, bool showCardHolderID,
                                    bool singleGroup, int cardSourceId)
{
    if (!view)
        return;
    const bool groupCaptions = singleGroup && cardSourceId > 0;
    const auto captions = groupCaptions ? modAdminDBIRes::getReportFieldCaptions(cardSourceId, false) : nullptr;
    for (int column = 0; column <= 23; ++column) {
        if (getEventLogColumnSQL(column, false, 0).isEmpty())
            continue;
        const auto attributes = view->getColumnAttributes(getEventLogColumnResultName(column));
        // A view need not hold all columns; those it lacks are passed over.
        if (!attributes)
            continue;
        QString caption = getEventLogColumnHeading(column);
        attributes->setCaption(caption);
        if (column == 7)
            attributes->setIsVisible(false);
        else if (column == 9)
            attributes->setIsVisible(showCardHolderID);
        const int keyField = getKeyFieldOfEventLogColumn(column);
        // Relies on kfID and -1 both lying below kfReportField1, so that only report fields get in
        // here.
        if (keyField >= kfReportField1) {
            // The group's caption is looked up by event-log column number. It replaces a general
            // caption but does not stand in for an empty one, so a field without a general caption
            // stays hidden; so does one the group has no caption for.
            if (groupCaptions && !caption.isEmpty()) {
                caption = captions ? captions->getValueForToken(QString::number(column)).toString() : QString();
                attributes->setCaption(caption);
            }
            attributes->setIsVisible(!caption.isEmpty());
        }
        // No widths are kept per caption yet: the grid sizes the column itself.
        if (applyStoredWidths)
            attributes->setFlexGridColumnWidth(-1);
    }
}

void customizeRecordViewForAttendance(clsWDORecordView* view, clsWDORecordset* recordset, bool oneCardHolder, bool totals,
                                      const clsTokenValuePairList* reportFieldCaptions)
{
    if (!view || !recordset || !view->getColumnAttributesList())
        return;
    QStringList order;
    for (int column = 0; column <= 14; ++column) {
        // Views know the bare column name, so the table prefix goes; AccumulatedHours has no dot
        // and passes unchanged.
        const QString name = getAttendanceColumnName(column).section(u'.', -1);
        const auto attributes = view->getColumnAttributes(name);
        if (!attributes)
            continue;
        // Hidden columns are put in the order as well, so the sequence follows the column numbers
        // whatever is shown.
        order << attributes->getColumnName();
        const bool ownHeading = column <= 2 || column >= 11;
        const QString caption = ownHeading ? modProductCaption::captionAttendanceColumnName(column)
                                           : (reportFieldCaptions ? reportFieldCaptions->getValueForToken(QString::number(column)).toString()
                                                                  : QString());
        attributes->setCaption(caption);
        attributes->setIsVisible(!caption.isEmpty() && isAttendanceColumnVisible(column, oneCardHolder, totals));
    }
    view->getColumnAttributesList()->OrderAttributesList(aoByNames, order);
}

QString getLogCaption()
{
    return modL10::translate(QStringLiteral("Log"));
}

} // namespace modAdminDBILog
