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

// The dialog of a variable-field type editing the descriptor; true on OK.
bool showVFDialog(int fieldType, clsItemDescList* descriptors, std::shared_ptr<clsItemDesc>& descriptor,
                  clsDocument* document);
// The capture of a picture for an image path that has none yet; true when a picture was saved.
bool showDBImagePathCaptureDialog(const QString& path, const clsDBColumnFormatBinary* options);

} // namespace modDialogs
