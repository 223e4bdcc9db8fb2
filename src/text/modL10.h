#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

#include <memory>

class Localiser;
class QWidget;

// The one gateway to the localiser: every user-visible text is looked up by its English source
// text when it is shown, and the module owns the choice of language.
//
// Window design tags: a widget whose dynamic property "tag" is exactly "DNT"
// (widget->setProperty("tag", "DNT")) keeps its texts when its window is localised; a check box
// or radio button tagged "NR" is widened to its translated caption.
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

void setLanguage(int languageId);
int getLanguage();
bool getShowLanguageChoice();
void setShowLanguageChoice(bool show);
// Whether the language can be offered: the build offers it and a language file exists.
bool isLanguageAvailable(int languageId);
int getSystemCharset();

// The text in the chosen language with its "<ST>" places filled from the arguments in order;
// when the only argument is itself a list, that list fills the places. The key unchanged on failure.
QString translate(const QString& key, const QVariantList& args = {});

// Clears a combo box or list widget and adds the offered languages, item data = language ID.
void fillBoxWithLanguages(QWidget* box);

// Turns a window into the chosen language in place: help context, font, reading order, caption
// and every control (by its kind) down into composite controls.
void localizeForm(QWidget* window);
void localizeControls(const QList<QWidget*>& controls);
void localizeCompositeControl(QWidget* control);
bool isDoNotTranslate(const QWidget* control);

} // namespace modL10
