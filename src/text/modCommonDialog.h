#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

class clsCommonDialog;

// The procedures through which the program lets the user pick a file. Each decides where its
// dialog starts and, after a successful choice, remembers the chosen file's folder as the
// workstation's working directory (only when the caller named no start folder, for the plain
// open and save dialogs).
namespace modCommonDialog {

// The plain open and save-as dialogs. The filter is description and pattern pairs separated by
// "|"; the title and filter are shown as given. The chosen path, or empty text.
QString browseForFile(const QString& title, const QString& startFolder, const QString& filter);
QString browseForSaveFile(const QString& title, const QString& startFolder, const QString& filter,
                          const QString& fileName, const QString& defaultExtension);

// The folder to start in: the given one when it exists, else the working directory.
QString resolveStartFolder(const QString& folder);

// The file-open dialog with its preview: templates to import, design documents, an image.
std::optional<QStringList> browseForTemplatesToImport(const QString& startFolder, qintptr ownerWindow);
std::optional<QStringList> browseForDocuments(const QString& startFolder, const QString& title, qintptr ownerWindow,
                                              bool multipleSelection);
// The chosen image's path, or the current path when nothing was chosen.
QString browseForImage(const QString& currentPath, const QImage& currentPicture, const QString& startFolder,
                       qintptr ownerWindow);
QString browseAndObtainImagePath(const QString& currentPath, const QImage& currentPicture, const QString& startFolder,
                                 qintptr ownerWindow);
// The chosen image's picture (its path into chosenPath), or the current picture.
QImage browseAndLoadImage(const QString& currentPath, const QImage& currentPicture, const QString& startFolder,
                          qintptr ownerWindow, QString& chosenPath);

// Runs the dialog object's window: true when OK accepted a selection.
bool showHookedOpenDialog(clsCommonDialog* dialog);

// A filter of description and pattern pairs, separated by NUL or by "|", as the name filters of a
// file dialog: "Bitmap (*.bmp)" with its patterns, "*.jpg;*.jpeg" becoming "*.jpg *.jpeg".
QStringList toNameFilters(const QString& filter);

} // namespace modCommonDialog
