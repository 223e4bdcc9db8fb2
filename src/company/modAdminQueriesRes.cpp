/*
 * Builds the statements on cardholder groups, locations, report definitions and filters, and keeps
 * the merged ID ranges that select groups. A selection flows from addRange through
 * buildWhereClauseForSelectionList into the group query, which puts the shared SELECT head in
 * front and the order behind. Fragments carry their own trailing space, so they can be joined
 * directly. Values stay apart from the text and must follow the order of its question marks.
 */
#include "company/modAdminQueriesRes.h"

#include "company/clsAdminResVisibility.h"

#include <algorithm>

namespace {
constexpr int kLowestId = 1;
// Both bounds are inclusive. Clipping to them also keeps the "+ 1" in addRange from overflowing.
constexpr int kHighestId = 1000000;
} // namespace

void CardSourceIdRanges::addRange(int first, int last)
{
    // Clips before anything else: -5 to 3 becomes 1 to 3, while 2000000 to 3000000 ends with first
    // above last and is dropped, as is a range given backwards.
    first = qMax(first, kLowestId);
    last = qMin(last, kHighestId);
    if (first > last)
        return;
    QList<QPair<int, int>> merged;
    for (const auto& r : m_ranges) {
        // A range stays separate only if at least one ID lies between it and the new one, so
        // neighbours merge too. With 1-5 and 10-15 held, adding 6-9 first grows to 1-9 and then to
        // 1-15, leaving one range.
        if (r.second + 1 < first || last + 1 < r.first) {
            merged << r;
        } else {
            first = qMin(first, r.first);
            last = qMax(last, r.second);
        }
    }
    merged << qMakePair(first, last);
    // The grown range was appended last, so sorting by first ID restores the order.
    std::sort(merged.begin(), merged.end());
    m_ranges = merged;
}

int CardSourceIdRanges::getNumberOfItems() const
{
    int n = 0;
    // Both ends count, and as the ranges never overlap no ID counts twice: 1-5 and 8-8 give 5 + 1
    // = 6.
    for (const auto& r : m_ranges)
        n += r.second - r.first + 1;
    return n;
}

namespace modAdminQueriesRes {

namespace {
QString cardSourceHead(bool readBinaryColumns)
{
    // Without the binary columns the group still brings its LastModified, so that an unchanged
    // group is not taken for out of date.
    return readBinaryColumns ? QStringLiteral("SELECT [resCardSource].* FROM [resCardSource] ")
                             : QStringLiteral("SELECT [resCardSource].[ID], [resCardSource].[Name], [resCardSource].[Contents], "
                                              "[resCardSource].[LastModified] FROM [resCardSource] ");
}
} // namespace

AdminStatement getAdmResQueryCardSourcesCommandString(bool readBinaryColumns)
{
    return {cardSourceHead(readBinaryColumns) + QStringLiteral("ORDER BY [resCardSource].[ID]"), {}};
}

AdminStatement getAdmResQueryCardSourceFromIDCommandString(int id, bool readBinaryColumns)
{
    return {cardSourceHead(readBinaryColumns) + QStringLiteral("WHERE ([resCardSource].[ID]=?)"), {id}};
}

AdminStatement getAdmResQueryCardSourceFromNameCommandString(const QString& name, bool readBinaryColumns)
{
    // Should several groups carry the name, the one with the lowest ID comes first.
    return {cardSourceHead(readBinaryColumns) + QStringLiteral("WHERE ([resCardSource].[Name]=?) ORDER BY [resCardSource].[ID]"),
            {name}};
}

AdminStatement getAdmResQueryCardSourcesForSelectedIDsCommandString(const CardSourceIdRanges* ids, bool readBinaryColumns)
{
    if (!ids)
        return {};
    const AdminStatement where = buildWhereClauseForSelectionList(ids, QStringLiteral("[resCardSource].[ID]"));
    // A list without ranges yields no WHERE clause, so the statement then reads every group; only
    // a null list gives an empty statement.
    return {cardSourceHead(readBinaryColumns) + where.text + QStringLiteral("ORDER BY [resCardSource].[ID]"), where.values};
}

AdminStatement getAdmResQueryCardSourceLastModifiedCommandString(int id)
{
    return {QStringLiteral("SELECT [LastModified] FROM [resCardSource] WHERE ([resCardSource].[ID]=?)"), {id}};
}

AdminStatement getAdmResQueryCardSourceVisibilityCommandString()
{
    return {QStringLiteral("SELECT [resCardSource].[Visibility], [resCardSource].[ID] FROM [resCardSource] "
                           "ORDER BY [resCardSource].[ID]"),
            {}};
}

AdminStatement getAdmResQuerySaveCardSourceVisibilityCommandString(int id, const clsAdminResVisibility* visibility)
{
    if (!visibility)
        return {};
    // Changes the Visibility column alone; this statement leaves LastModified as it is.
    return {QStringLiteral("UPDATE [resCardSource] SET [Visibility]=? WHERE ([resCardSource].[ID]=?)"),
            {visibility->writeObject(), id}};
}

AdminStatement getAdmResQueryCardSourceContentsCommandString()
{
    return {QStringLiteral("SELECT [resCardSource].[ID], [resCardSource].[Contents] FROM [resCardSource] "
                           "ORDER BY [resCardSource].[ID]"),
            {}};
}

AdminStatement getAdmResQueryCardSourceDocumentsCommandString()
{
    return {QStringLiteral("SELECT [resCardSource].[ID], [resCardSource].[Document] FROM [resCardSource] "
                           "ORDER BY [resCardSource].[ID]"),
            {}};
}

AdminStatement getAdmResQueryDeleteCardSourceCommandString(int id)
{
    return {QStringLiteral("DELETE FROM [resCardSource] WHERE ([resCardSource].[ID]=?)"), {id}};
}

AdminStatement getAdmResQueryCardSourceCountCommandString()
{
    // Returns one row for each group instead of a number, so the count is the number of rows.
    return {QStringLiteral("SELECT [resCardSource].[ID] FROM [resCardSource]"), {}};
}

AdminStatement buildWhereClauseForSelectionList(const CardSourceIdRanges* ids, const QString& column)
{
    if (!ids)
        return {};
    AdminStatement where;
    QString terms;
    // Ranges are numbered from 1 here, matching getRange.
    for (int i = 1; i <= ids->getNumberOfRanges(); ++i) {
        const auto range = ids->getRange(i);
        // A single ID takes one placeholder and a real range two, and the values appended below
        // must match that. For 3-3 and 10-20 the text is WHERE ((c=?) OR((c>=?) AND (c<=?)) ) with
        // c standing for the column, and the values are 3, 10, 20.
        const QString term = range.first == range.second
                                 ? QStringLiteral("(%1=?) ").arg(column)
                                 : QStringLiteral("((%1>=?) AND (%1<=?)) ").arg(column);
        where.values << range.first;
        if (range.first != range.second)
            where.values << range.second;
        terms += (terms.isEmpty() ? QString() : QStringLiteral("OR")) + term;
    }
    // Without terms the text stays empty, since "WHERE ()" would not be valid SQL.
    if (!terms.isEmpty())
        where.text = QStringLiteral("WHERE (") + terms + QStringLiteral(") ");
    return where;
}

AdminStatement getAdmResQueryLocationsCommandString()
{
    return {QStringLiteral("SELECT [resLocation].* FROM [resLocation] ORDER BY [resLocation].[ID]"), {}};
}

AdminStatement getAdmResQueryLocationFromIDCommandString(int id)
{
    return {QStringLiteral("SELECT [resLocation].* FROM [resLocation] WHERE ([resLocation].[ID]=?)"), {id}};
}

AdminStatement getAdmResQueryLocationFromNameCommandString(const QString& name)
{
    return {QStringLiteral("SELECT [resLocation].* FROM [resLocation] WHERE ([resLocation].[Name]=?) ORDER BY [resLocation].[ID]"),
            {name}};
}

AdminStatement getAdmResQueryDeleteLocationCommandString(int id)
{
    return {QStringLiteral("DELETE FROM [resLocation] WHERE ([resLocation].[ID]=?)"), {id}};
}

AdminStatement getAdmResQueryReportDefinitionsCommandString(int cardSourceId, bool withCommonRows)
{
    AdminStatement s {QStringLiteral("SELECT * FROM [resReportDefinition] WHERE [CardSourceID]=?"), {cardSourceId}};
    // Rows with CardSourceID -1 belong to no single group and are added on request. The OR stands
    // without parentheses, so a further AND condition would bind to its second half only.
    if (withCommonRows)
        s.text += QStringLiteral(" OR [CardSourceID]=-1");
    s.text += QStringLiteral(" ORDER BY [ID]");
    return s;
}

AdminStatement getAdmResQueryReportDefinitionFromIDCommandString(int id)
{
    return {QStringLiteral("SELECT * FROM [resReportDefinition] WHERE [ID]=?"), {id}};
}

AdminStatement getAdmResQueryDeleteReportDefinitionCommandString(int id)
{
    return {QStringLiteral("DELETE FROM [resReportDefinition] WHERE [ID]=?"), {id}};
}

AdminStatement getAdmResQueryFiltersCommandString(int cardSourceId, bool withCommonRows)
{
    AdminStatement s {QStringLiteral("SELECT * FROM [resFilter] WHERE [CardSourceID]=?"), {cardSourceId}};
    // Works as for the report definitions: the -1 is part of the text, so one value is bound
    // either way.
    if (withCommonRows)
        s.text += QStringLiteral(" OR [CardSourceID]=-1");
    s.text += QStringLiteral(" ORDER BY [ID]");
    return s;
}

AdminStatement getAdmResQueryFilterFromIDCommandString(int id)
{
    return {QStringLiteral("SELECT * FROM [resFilter] WHERE [ID]=?"), {id}};
}

AdminStatement getAdmResQueryDeleteFilterCommandString(int id)
{
    return {QStringLiteral("DELETE FROM [resFilter] WHERE [ID]=?"), {id}};
}

} // namespace modAdminQueriesRes
