/*
 * Answers location requests without consulting a database: a null pointer whatever the ID, and an
 * empty list.
 */
#include "company/clsAdminDBIRes.h"

#include "tracking/clsAdminResLocation.h"

std::shared_ptr<clsAdminResLocation> clsAdminDBIRes::getLocationFromID(int) const { return nullptr; }
QList<std::shared_ptr<clsAdminResLocation>> clsAdminDBIRes::getAllLocations() const { return {}; }
