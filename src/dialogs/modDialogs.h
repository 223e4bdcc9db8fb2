#pragma once

#include <QString>

#include <functional>

// One launcher per dialog: it initialises the dialog, shows it modally and returns its result.
namespace modDialogs {

// A scripted answerer stands in for the user in tests and headless runs: it gets the dialog's
// name and returns true for OK.
using DialogAnswerer = std::function<bool(const QString& dialogName)>;
void setDialogAnswerer(DialogAnswerer answerer);

// The language choice at start-up: on OK the chosen language is switched to and stored.
bool showLanguageOptionDialog();

} // namespace modDialogs
