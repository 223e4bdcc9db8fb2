#pragma once

#include "dialogs/infLaunchers.h"

#include <memory>

// One launcher per dialog: it initialises the dialog, shows it modally and returns its result.
// The windows behind the launchers are installed once, by the user-interface target or a test.
namespace modDialogs {

void setLaunchers(std::shared_ptr<infLaunchers> launchers);
// The installed launchers, or neutral ones that open nothing.
infLaunchers& getLaunchers();
// True while no windows are installed: nothing can be shown to a user.
bool isHeadless();

// The language choice at start-up: on OK the chosen language is switched to and stored.
bool showLanguageOptionDialog();

// The property dialog of a design object, loaded, shown modally and unloaded; true when it ended with OK.
bool showObjectPropertyEditor(int editorKind, clsObject& object, clsDocument* document, bool disableApply);

// The document password dialog for a path and the stored password hash; true when the right
// password was given.
bool showVerifyPasswordDialog(const QString& path, const QString& passwordHash);
// The resolution of an image saved of a document: dots per inch, 0 when cancelled, -1 on failure.
int showSaveDPIDialog(const clsDocument* document);

} // namespace modDialogs
