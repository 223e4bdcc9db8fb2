#pragma once

#include "tracking/GlobalSearchResult.h"

#include <memory>

class clsCardSourceList;

// The global search of the data center's main menu.
namespace modDataCenterSearch {

// Longer search texts are cut to this length before they reach the databases.
constexpr int kMaxSearchTextLength = 255;

// Searches the groups the workstation's lookup settings choose; none when the search was
// cancelled, the text is empty, or nothing can be searched. In kiosk mode the kiosk field limits
// of each group apply (see applyKioskLimits).
std::shared_ptr<GlobalSearchResultList> search(const QString& text, bool kioskMode, bool& cancelled);

// In a group that limits its kiosk fields, a kiosk sees only those fields: the values of other
// information fields are blanked, and a record that matched only through such a field is left
// out, so a kiosk user cannot find people by what the kiosk may not show.
GlobalSearchResultList applyKioskLimits(const GlobalSearchResultList& results, const clsCardSourceList& groups,
                                        const QString& text, bool exactMatch);

} // namespace modDataCenterSearch
