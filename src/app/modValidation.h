#pragma once

// Whether the installation on this workstation is usable before the company database opens.
namespace modValidation {
bool isLanguageOffered(int languageId);
// Checks the local client database's layout and stamps or upgrades it; false ends the start-up.
bool validateInstallation();
}
