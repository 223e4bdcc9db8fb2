#pragma once

#include <memory>
#include <optional>

class clsItemDescList;
class clsWorkstationProfile;

// The workstation profiles' rows (prdWorkstationProfiles), kept through the table interface of the
// company database's product tables.
namespace modWorkstationProfiles {

// The profiles visible to this build, named, each with its ID; none when the table could not be read.
std::shared_ptr<clsItemDescList> loadAllProfiles();
bool addWorkstationProfile(clsWorkstationProfile* profile);
std::shared_ptr<clsWorkstationProfile> getWorkstationProfileById(int id);
bool modifyWorkstationProfile(clsWorkstationProfile* profile);
bool deleteWorkstationProfile(int id);
// Nothing when it could not be read.
std::optional<bool> doesWorkstationProfileExist(int id);

} // namespace modWorkstationProfiles
