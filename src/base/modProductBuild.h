#pragma once

#include <QString>

// Build switches, version numbers and the product code of this build.
namespace modProductBuild {
int getMajorVersion();
int getMinorVersion();
int getRevisionNumber();
QString getVersionText();
int getDocumentVersion();
int getBuildProductCode();
bool isAlternateBrandBuild();
bool getPrintBuildSwitch();
bool isDeveloperBuild();
QString getDocumentKindName();
QString getCustomDocumentKindName();
}
