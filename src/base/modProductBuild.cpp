/*
 * Answers questions about the build from constants and version macros; only the two document kind
 * names also look at the running edition.
 */
#include "base/modProductBuild.h"

#include "base/modApp.h"
#include "platform/EditionFeatures.h"

#include "RallyonVersion.h"

#include <QStringList>

namespace modProductBuild {

int getMajorVersion() { return RALLYON_VERSION_MAJOR; }
int getMinorVersion() { return RALLYON_VERSION_MINOR; }
int getRevisionNumber() { return RALLYON_VERSION_PATCH; }

QString getVersionText() { return QStringLiteral(RALLYON_VERSION_TEXT); }

int getDocumentVersion() { return 6; }
int getBuildProductCode() { return 7; }
bool isAlternateBrandBuild() { return false; }
bool getPrintBuildSwitch() { return false; }
bool isDeveloperBuild() { return false; }

static bool isLabelProduct()
{
    auto features = modApp::getEditionFeatures();
    // The edition's product code takes precedence; without edition features the build's own code,
    // 7, is compared instead.
    const int code = features ? features->getProductCode() : getBuildProductCode();
    return code == pcStickora || code == pcHoldara;
}

QString getDocumentKindName() { return isLabelProduct() ? QStringLiteral("Labels") : QStringLiteral("ID Cards"); }

// Uses the same test as getDocumentKindName, so the pairs stay together: "Labels" with "Custom
// Labels", "ID Cards" with "Custom Badges".
QString getCustomDocumentKindName()
{
    return isLabelProduct() ? QStringLiteral("Custom Labels") : QStringLiteral("Custom Badges");
}

} // namespace modProductBuild
