/*
 * Declares the ID ranges used to select cardholder groups and the functions that build the SQL for
 * the resource tables. Callers fill a CardSourceIdRanges, pass it by pointer to the selection
 * query and run the returned statement themselves. Functions taking a pointer answer null with an
 * empty statement.
 */
#pragma once

#include "company/clsAdminSQL.h"

#include <QList>
#include <QPair>

class clsAdminResVisibility;

// Ranges of cardholder-group IDs (first, last), ordered and merged, limited to 1 to 1,000,000.
class CardSourceIdRanges
{
public:
    // May be called in any order and with overlapping ranges; a range wholly outside the limits
    // adds nothing.
    void addRange(int first, int last);
    int getNumberOfRanges() const { return int(m_ranges.size()); }
    // The index runs from 1 to getNumberOfRanges; any other gives the pair (0, 0), which is no
    // valid range.
    QPair<int, int> getRange(int index) const { return m_ranges.value(index - 1); }
    int getNumberOfItems() const;

private:
    // Kept sorted and disjoint, with a gap of at least one ID between neighbours; addRange is the
    // only method that changes it.
    QList<QPair<int, int>> m_ranges;
};

// The statements of the resource tables: cardholder groups, locations, report definitions and
// stored filters.
namespace modAdminQueriesRes {

// Without the binary columns a row carries only ID, Name, Contents and LastModified, so a reader
// must not expect the others.
AdminStatement getAdmResQueryCardSourcesCommandString(bool readBinaryColumns);
AdminStatement getAdmResQueryCardSourceFromIDCommandString(int id, bool readBinaryColumns);
AdminStatement getAdmResQueryCardSourceFromNameCommandString(const QString& name, bool readBinaryColumns);
AdminStatement getAdmResQueryCardSourcesForSelectedIDsCommandString(const CardSourceIdRanges* ids, bool readBinaryColumns);
AdminStatement getAdmResQueryCardSourceLastModifiedCommandString(int id);
AdminStatement getAdmResQueryCardSourceVisibilityCommandString();
AdminStatement getAdmResQuerySaveCardSourceVisibilityCommandString(int id, const clsAdminResVisibility* visibility);
AdminStatement getAdmResQueryCardSourceContentsCommandString();
AdminStatement getAdmResQueryCardSourceDocumentsCommandString();
AdminStatement getAdmResQueryDeleteCardSourceCommandString(int id);
AdminStatement getAdmResQueryCardSourceCountCommandString();
// "WHERE (...) " naming the ranges of the list, the values bound; an empty statement for none.
AdminStatement buildWhereClauseForSelectionList(const CardSourceIdRanges* ids, const QString& column);

AdminStatement getAdmResQueryLocationsCommandString();
AdminStatement getAdmResQueryLocationFromIDCommandString(int id);
AdminStatement getAdmResQueryLocationFromNameCommandString(const QString& name);
AdminStatement getAdmResQueryDeleteLocationCommandString(int id);
// Passing withCommonRows also returns the rows stored under CardSourceID -1.
AdminStatement getAdmResQueryReportDefinitionsCommandString(int cardSourceId, bool withCommonRows);
AdminStatement getAdmResQueryReportDefinitionFromIDCommandString(int id);
AdminStatement getAdmResQueryDeleteReportDefinitionCommandString(int id);
AdminStatement getAdmResQueryFiltersCommandString(int cardSourceId, bool withCommonRows);
AdminStatement getAdmResQueryFilterFromIDCommandString(int id);
AdminStatement getAdmResQueryDeleteFilterCommandString(int id);

} // namespace modAdminQueriesRes
