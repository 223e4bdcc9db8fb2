#pragma once

#include "text/MessageTable.h"

#include <QString>

// File, folder and installation messages.
namespace modMSGFile {

// Every message of the module as data.
const MessageTable& catalogue();
bool askCreateMissingDirectory();
QString getMsgNoDestinationDirectory();
QString getMsgDirectoryDoesNotExist();
QString getMsgDirectoryPathInvalidCharacters();
void showMsgInformationText(const QString& text, const QString& title);
// problemText followed by the notice that the path was reset to the program folder.
void showMsgPathReset(const QString& problemText, const QString& title);
bool askContinueMissingProgramFiles(const QString& fileList);
bool askFixReadOnlyProgramFiles(const QString& fileList);
void showMsgInvalidInstallation();
inline void showMsgInstallationCorrupt() { showMsgInvalidInstallation(); }

// The names the start-up and the application objects know these messages by.
inline QString getMsgInvalidDirectoryCharacters() { return getMsgDirectoryPathInvalidCharacters(); }
inline void showMsgInformation(const QString& text, const QString& title) { showMsgInformationText(text, title); }
} // namespace modMSGFile
