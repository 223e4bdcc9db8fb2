/*
 * Reads and writes the rows of prdWorkstationProfiles, turning them into profile objects and back.
 * Each function asks modApp for the table interface anew and gives up with null, false or nothing
 * when there is none or it is not connected, so callers need no connection check of their own. The
 * failure result carries no reason.
 */
#include "workstation/modWorkstationProfiles.h"

#include "base/modApp.h"
#include "company/clsAdminDBIPrd.h"
#include "company/modAdminQueriesAcc.h"
#include "company/modAdminQueriesPrd.h"
#include "util/clsItemDescList.h"
#include "workstation/clsWorkstationProfile.h"

namespace modWorkstationProfiles {

using namespace modAdminQueriesPrd;

std::shared_ptr<clsItemDescList> loadAllProfiles()
{
    const auto dbi = modApp::getDBIPrd();
    if (!dbi || !dbi->isConnected())
        return nullptr;
    const auto rows = dbi->runQuery(getAdmPrdQueryAllProfilesCommandString());
    if (!rows)
        return nullptr;
    auto list = std::make_shared<clsItemDescList>();
    // A row that does not load, or whose visibility excludes this build, is left out without
    // ending the loop; an empty list therefore means no usable rows, while null means the read
    // failed.
    for (rows->moveToFirstRecord(); !rows->isEOF(); rows->moveToNextRecord()) {
        clsWorkstationProfile profile;
        if (profile.loadFromRS(rows.get(), true) && profile.getProductVisibility().isVisible())
            list->addItem(profile.getName(), &profile, profile.getID());
    }
    return list;
}

bool addWorkstationProfile(clsWorkstationProfile* profile)
{
    const auto dbi = modApp::getDBIPrd();
    if (!profile || !dbi || !dbi->isConnected())
        return false;
    int newId = 0;
    if (!dbi->insertRow(QStringLiteral("prdWorkstationProfiles"), profile->getColumnValuePairs(), newId))
        return false;
    // The caller's object takes the new row's ID, so that a later modifyWorkstationProfile with
    // the same object updates this row.
    profile->setID(newId);
    return true;
}

std::shared_ptr<clsWorkstationProfile> getWorkstationProfileById(int id)
{
    const auto dbi = modApp::getDBIPrd();
    // IDs start at 1 here: zero or less is refused before any query runs.
    if (id <= 0 || !dbi || !dbi->isConnected())
        return nullptr;
    const auto rows = dbi->runQuery(getAdmPrdQueryProfileByIdCommandString(id));
    auto profile = std::make_shared<clsWorkstationProfile>();
    return rows && profile->loadFromRS(rows.get(), true) ? profile : nullptr;
}

bool modifyWorkstationProfile(clsWorkstationProfile* profile)
{
    const auto dbi = modApp::getDBIPrd();
    if (!profile || !dbi || !dbi->isConnected())
        return false;
    return dbi->updateRow(QStringLiteral("prdWorkstationProfiles"), profile->getID(), profile->getColumnValuePairs());
}

bool deleteWorkstationProfile(int id)
{
    const auto dbi = modApp::getDBIPrd();
    if (id <= 0 || !dbi || !dbi->isConnected())
        return false;
    return dbi->runStatement(getAdmPrdQueryDeleteProfileCommandString(id));
}

std::optional<bool> doesWorkstationProfileExist(int id)
{
    const auto dbi = modApp::getDBIPrd();
    if (!dbi || !dbi->isConnected())
        return std::nullopt;
    const auto rows = dbi->runQuery(modAdminQueriesAcc::getAdmAccQueryRowExistsCommandString(
        QStringLiteral("prdWorkstationProfiles.ID"), QStringLiteral("prdWorkstationProfiles"), id));
    // A failed query must stay distinct from "no such row", or a caller could take a profile for
    // deleted during a mere read error.
    if (!rows)
        return std::nullopt;
    return rows->containsRecords();
}

} // namespace modWorkstationProfiles
