#pragma once

#include <QString>

// The file share of modMiscUtilities: opening a file or address through the desktop.
namespace modMiscUtilities {

// Opens the file or web address with its associated program; false (nothing done) for empty text.
bool openWithShell(qintptr window, const QString& fileOrAddress);

} // namespace modMiscUtilities
