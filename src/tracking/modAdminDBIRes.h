#pragma once

#include "util/BoxEntries.h"

#include <memory>

class clsArrayList;
class clsItemDescList;
class clsCalendarOptions;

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

} // namespace modAdminDBIRes
