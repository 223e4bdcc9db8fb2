#include "app/modValidation.h"

#include "app/clsQuendelClientDBIApp.h"
#include "app/modApp.h"
#include "app/modProductBuild.h"
#include "app/modQuendelClientDB.h"
#include "text/modMessages.h"

namespace modValidation {

bool isLanguageOffered(int languageId)
{
    if (modProductBuild::isAlternateBrandBuild())
        return languageId == 0 || languageId == 9;
    return true;
}

bool validateInstallation()
{
    // The runtime-file and read-only checks of the original platform have no counterpart here;
    // what remains is the client database's layout and version.
    bool current = false;
    if (modQuendelClientDB::checkClientDBVersion(current))
        return true;
    auto settings = modApp::getClientDBIApp();
    if (current) {
        if (settings)
            settings->writeFileVersion(modProductBuild::getVersionText());
        return true;
    }
    if (!modMessages::showMsgUpgradeConfigurationFiles())
        return false;
    return modQuendelClientDB::upgradeClientDB();
}

} // namespace modValidation
