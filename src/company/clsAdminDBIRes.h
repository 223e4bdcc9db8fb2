#pragma once

#include <QList>

#include <memory>

class clsAdminResLocation;

// The resource interface of the company database; until the company database exists it
// answers no rows.
class clsAdminDBIRes
{
public:
    std::shared_ptr<clsAdminResLocation> getLocationFromID(int locationId) const;
    QList<std::shared_ptr<clsAdminResLocation>> getAllLocations() const;
};
