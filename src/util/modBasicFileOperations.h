#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Files the program cleans up, opens through the desktop, or writes in place of old ones, and the
// process's current folder.
namespace modBasicFileOperations {

// What shellExecute answers when the desktop took the file; anything above 32 means success.
constexpr int kShellExecuteOk = 33;

// Deletes the program's temporary files: "$$*.*" and "untitl*.wkv" in the temporary folder and
// "vud*.bmp" in the printer-bitmap folder. A file that cannot be deleted stays.
void deleteTemporaryFiles();
// Where printing keeps the bitmaps it hands to printers ("vud*.bmp").
QString getPrinterBitmapFolder();

// The picture at a web address (http, https or file), read through a temporary file; a null
// image when it cannot be fetched in time or read.
QImage loadPictureThroughTempFile(const QString& webAddress);
// How long loadPictureThroughTempFile waits for the download.
void setDownloadTimeout(int milliseconds);

// Opens a file, folder or web address with the program the desktop associates with it; an
// executable file, or one given parameters, is started with them (working folder: the program
// folder). The operation is "", "open" or "explore". kShellExecuteOk, or -1 when nothing opened.
int shellExecute(qintptr window, const QString& operation, const QString& file, const QString& parameters,
                 int showCommand);

void ensureValidCurrentFolder();
QString getCurrentFolder();
void setCurrentFolder(const QString& folder);

// Writes the bytes as the file's new content through a new file that replaces the old one only
// once it is complete, so a failure leaves the old file as it was.
bool replaceFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace modBasicFileOperations
