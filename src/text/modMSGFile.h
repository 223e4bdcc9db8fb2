#pragma once

#include "text/MessageTable.h"

#include <QString>

// File, folder and installation messages. A title argument is the caller's own (the message box
// translates it); texts whose procedure says "untranslated" are joined here and shown as they are.
namespace modMSGFile {

// Every message of the module as data.
const MessageTable& catalogue();

// Files the user named.
void showMsgNoFileSpecified(const QString& title);
void showMsgInvalidFileFormat(const QString& title);
bool askContinueInvalidFileFormat(const QString& title);
void showMsgFilesNotFound(const QString& fileNames, const QString& title);
void showMsgInvalidFileExtension(const QString& fileNames, const QString& title);
void showMsgFileNotFound(const QString& path);
void showMsgUnknownFileFormat(const QString& path);
void showMsgCouldNotOpenFile(const QString& path);

// Documents and designs.
void showMsgErrorOpeningDocument(const QString& path);
void showMsgUnableToOpenDesignFiles(const QString& fileList);
// The button code: vbYes, vbNo or vbCancel; 0 when no box could be shown.
int askSaveChangesToDocument(const QString& documentName);
int askSaveChangesToDesign();

// Saving.
void showMsgSaveDestinationInvalid(const QString& path);
void showMsgSaveFileReadOnly(const QString& path);
void showMsgSaveAccessDenied(const QString& path);
void showMsgFileInUse();

// Templates.
void showMsgInvalidTemplateFiles(const QString& fileList);
void showMsgInvalidFileNames(const QString& templateList);

// Paths and directories.
QString getMsgInvalidPathForFile(const QString& path);
void showMsgInvalidFilePath(const QString& path);
// problemText followed by the notice that the path was reset to the program folder.
void showMsgPathReset(const QString& problemText, const QString& title);
bool askCreateMissingDirectory();
void showMsgInformationText(const QString& text, const QString& title);
QString getMsgNoDestinationDirectory();
QString getMsgDirectoryDoesNotExist();
QString getMsgDirectoryPathInvalidCharacters();
QString getMsgTextFilePathInvalidCharacters();
void showMsgTextFilePathInvalidCharacters();

// Data-source files that the schema catalogue cannot open: English text with the path joined in.
QString getMsgDBaseSourceNotFound(const QString& path);
QString getMsgTextSourceNotFound(const QString& path);
QString getMsgFoxProSourceNotFound(const QString& path);
void showMsgDatabaseAccessDenied(const QString& path);
void showMsgSampleDatabaseMissing();

// The installation.
bool askContinueMissingProgramFiles(const QString& fileList);
bool askFixReadOnlyProgramFiles(const QString& fileList);
void showMsgInvalidInstallation();
// A Help button pressed where no help file is installed.
void showMsgHelpFileMissing();

// The names the start-up and the application objects know these messages by.
inline void showMsgInstallationCorrupt() { showMsgInvalidInstallation(); }
inline QString getMsgInvalidDirectoryCharacters() { return getMsgDirectoryPathInvalidCharacters(); }
inline void showMsgInformation(const QString& text, const QString& title) { showMsgInformationText(text, title); }

} // namespace modMSGFile
