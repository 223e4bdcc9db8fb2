#pragma once

#include "document/clsDocument.h"
#include "document/clsDocumentWindow.h"

// Opening documents (".wkv") and templates (".wkm") into the designer's document windows, and the
// plain reading and writing of document files that saving and exporting share.
namespace modFileOpen {

// By extension, without regard to case: a template or a document; other extensions are refused.
DocumentWindowPtr openFile(const QString& path);
// A new window, or the one that already shows the file.
DocumentWindowPtr openDocumentFile(const QString& path);
// A new, unsaved document on the stock of the template file.
DocumentWindowPtr openTemplateFile(const QString& path);
// The open dialog, several files at once; true when at least one opened. Failures are listed once.
bool openExistingDocument(const QString& initialFolder, const QString& title);
bool openRecentDocument(const QString& path);
// Read, then the server key and the password checked; none when any of them refuses.
DocumentPtr openDocumentFromFile(const QString& path);
// The file read into a new document. Damage is reported with the file's name and the document
// keeps what was read, marked damaged; an older format that cannot be read is refused.
DocumentPtr readDocumentFromFile(const QString& path);
// The document written as a compressed container; the file is replaced only once written whole.
bool writeDocumentToFile(const QString& path, const clsDocument& document);
bool verifyServerKey(const clsDocument& document);
bool verifyDocumentPassword(const clsDocument& document, const QString& path);
bool rectifySampleDatabasesPath(clsDocument& document);
void openGettingStartedGuide();
void showOpenFailure(const QString& path);

// The folder file dialogs start in: the workstation's working folder, else the user's home.
QString getWorkingDirectory();
void setWorkingDirectory(const QString& folder);

} // namespace modFileOpen
