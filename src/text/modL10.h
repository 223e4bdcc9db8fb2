#pragma once

#include "util/BoxEntries.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <memory>

class Localiser;
class infLanguageSettings;

// The one gateway to the localiser: every user-visible text is looked up by its English source
// text when it is shown, and the module owns the choice of language.
//
namespace modL10 {

// Language IDs 0 to 15; any other ID is named "English".
QString getLanguageName(int languageId);

// The process-wide localiser, created and prepared on first use.
Localiser* getLocalizer();
void releaseLocalizer();
void initializeLocalization();
// The names the start-up and shutdown use for the two above.
inline void loadLocalization() { initializeLocalization(); }
inline void releaseLocalization() { releaseLocalizer(); }

// Where the choice of language is kept; the installed settings, or neutral ones.
void setLanguageSettings(std::shared_ptr<infLanguageSettings> settings);
infLanguageSettings& getLanguageSettings();

void setLanguage(int languageId);
int getLanguage();
bool getShowLanguageChoice();
void setShowLanguageChoice(bool show);
// Whether this build offers the language.
bool isLanguageOffered(int languageId);
// Whether the language can be offered: the build offers it and a language file exists.
bool isLanguageAvailable(int languageId);
int getSystemCharset();
// The offered languages for a box, item data = language ID.
BoxEntries getLanguageEntries();

// The text in the chosen language with its "<ST>" places filled from the arguments in order;
// when the only argument is itself a list, that list fills the places. The key unchanged on failure.
QString translate(const QString& key, const QVariantList& args = {});

} // namespace modL10
