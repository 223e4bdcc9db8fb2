#pragma once

#include "platform/recordset/AdoConnection.h"
#include "util/BoxEntries.h"

#include <memory>

class clsArrayList;
class clsItemDescList;
class clsCalendarOptions;
class clsSelectionList;
class clsTokenValuePairList;
class clsWDORecordset;

// The screens' procedures around the company's resources (cardholder groups, locations, log
// definitions, stored filters): anything with a name and an ID.
namespace modAdminDBIRes {

// One description per resource (its name, the object, its ID); none when no list is handed.
std::shared_ptr<clsItemDescList> convertResObjectArrayListToItemDescList(const clsArrayList* list);
// The objects attached to the descriptions; descriptions without one are skipped.
std::shared_ptr<clsArrayList> convertResObjectItemDescListToArrayList(const clsItemDescList* list);

// The name of the company's location with this ID; empty text when there is none.
QString getLocationName(int locationId);

// The entries a box shows for the resources: the optional empty entry (-1), the optional all
// entry (0), then each name once (letter case ignored) with its ID. No list leaves the box.
BoxEntries getResObjectArrayListEntries(const clsArrayList* list, bool addEmptyEntry, bool addAllEntry,
                                        const QString& allCaption);
BoxEntries getResLocationsEntries(bool addAllEntry, bool addEmptyEntry);

// The calendar of the workstation's current location; none without one.
const clsCalendarOptions* getCurrentLocationCalendarOptions();

// The groups' names, each with its ID; no list gives an empty box.
BoxEntries getCardSourcesEntries(const clsArrayList* groups);
// Appends the cardholder identifiers of the selected records to the collection (created when none);
// nothing when the group's identifier column is not in the recordset.
void fillCollectionWithCardHolderIDsForSelectedRecords(int cardSourceId, std::shared_ptr<QVariantList>& collection,
                                                       clsWDORecordset* recordset, const clsSelectionList* selection);
// The captions of report fields 1 to 8 by the log column that shows them (attendance or event log).
std::unique_ptr<clsTokenValuePairList> getReportFieldCaptions(int cardSourceId, bool forAttendance);
// The log column of report field n (1 to 8); 0 for other numbers.
int getReportFieldLogColumn(int reportField, bool forAttendance);

// The rows a new company file carries (installed as its sample rows when the library loads): the
// group over the sample database's attendees and the location "Main Lobby".
bool addSampleCardSource(const AdoConnectionPtr& connection, QString* error = nullptr);
bool addSampleLocation(const AdoConnectionPtr& connection, QString* error = nullptr);

} // namespace modAdminDBIRes
