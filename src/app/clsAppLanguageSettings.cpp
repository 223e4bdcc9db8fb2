/*
 * Connects the localiser to the start-up options and the client database settings, both looked up
 * at each call.
 */
#include "app/clsAppLanguageSettings.h"

#include "app/clsAppStartup.h"
#include "base/clsQuendelClientDBIApp.h"
#include "base/modApp.h"
#include "text/modL10.h"

namespace {
// The comma expression installs the object and yields true, so initialising this constant does the
// work.
[[maybe_unused]] const bool installed =
    (modL10::setLanguageSettings(std::make_shared<clsAppLanguageSettings>()), true);
}

std::optional<int> clsAppLanguageSettings::getStartupLanguage() const
{
    // A language is returned only if automatic selection is on; otherwise the caller gets no value
    // rather than 0.
    if (auto startup = modApp::getAppStartup(); startup && startup->getAutoSelectLanguage())
        return startup->getAppLanguage();
    return std::nullopt;
}

int clsAppLanguageSettings::readLanguage() const
{
    if (auto settings = modApp::getClientDBIApp())
        return settings->readL10Language();
    return 0;
}

void clsAppLanguageSettings::writeLanguage(int languageId)
{
    if (auto settings = modApp::getClientDBIApp())
        settings->writeL10Language(languageId);
}

bool clsAppLanguageSettings::readShowChoice() const
{
    // Without client settings the choice is shown.
    if (auto settings = modApp::getClientDBIApp())
        return settings->readShowL10Choice();
    return true;
}

void clsAppLanguageSettings::writeShowChoice(bool show)
{
    if (auto settings = modApp::getClientDBIApp())
        settings->writeShowL10Choice(show);
}
