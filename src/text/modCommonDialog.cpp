/*
 * Lets the user pick files to open or save, and keeps track of the folder the next dialog starts
 * in. Two routes run side by side. The plain open and save dialogs go through the launchers of
 * modDialogs and share one remembered start folder, while the template, document and image pickers
 * fill a clsCommonDialog, run it and read the file name back from it. Both routes store the chosen
 * file's folder through modApp, so a later call without a start folder begins there.
 */
#include "text/modCommonDialog.h"

#include "base/modApp.h"
#include "base/modDialogs.h"
#include "text/clsCommonDialog.h"
#include "util/modFI.h"
#include "util/modFilePathsCommon.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace modCommonDialog {
namespace {

// The plain dialogs keep the folder they last started in, as one shared dialog would.
QString& lastInitialFolder()
{
    // Lives for the whole run and is shared by browseForFile and browseForSaveFile, so a folder
    // named for one also affects the other.
    static QString folder;
    return folder;
}

// A named folder wins, then the working directory. When neither is there, the folder of the
// previous plain dialog stays in force, and it is empty on the very first call.
QString initialFolderFor(const QString& startFolder)
{
    if (!startFolder.isEmpty())
        lastInitialFolder() = startFolder;
    else if (const std::optional<QString> folder = modApp::getWorkingDirectory())
        lastInitialFolder() = *folder;
    return lastInitialFolder();
}

QString workingDirectory()
{
    // The program folder stands in until a working directory has been stored.
    return modApp::getWorkingDirectory().value_or(modFilePathsCommon::getProgramFolder());
}

void rememberFolderOf(const QString& path)
{
    modApp::setWorkingDirectory(QFileInfo(path).absolutePath());
}

// The pointer to member lets templates and documents share the same steps after the dialog closes.
// The return value of the open call is ignored: an empty file name is what counts as cancelled.
// With several files, the folder of the first one is remembered.
std::optional<QStringList> runForFiles(clsCommonDialog& dialog, bool (clsCommonDialog::*open)())
{
    (dialog.*open)();
    const QString first = dialog.getFileName();
    if (first.isEmpty())
        return std::nullopt;
    rememberFolderOf(first);
    return dialog.getFileCollection();
}

} // namespace

QString browseForFile(const QString& title, const QString& startFolder, const QString& filter)
{
    const QString chosen = modDialogs::getLaunchers().browseForOpenFile(title, initialFolderFor(startFolder), filter);
    // A path that is not an existing file counts as no choice, so it never changes the working
    // directory.
    if (chosen.isEmpty() || !QFileInfo(chosen).isFile())
        return {};
    if (startFolder.isEmpty())
        rememberFolderOf(chosen);
    return chosen;
}

QString browseForSaveFile(const QString& title, const QString& startFolder, const QString& filter,
                          const QString& fileName, const QString& defaultExtension)
{
    const QString chosen = modDialogs::getLaunchers().browseForSaveFile(title, initialFolderFor(startFolder), filter,
                                                                        fileName, defaultExtension);
    // Unlike browseForFile, this does not test for the file, because a name to save under need not
    // exist yet.
    if (chosen.isEmpty())
        return {};
    if (startFolder.isEmpty())
        rememberFolderOf(chosen);
    return chosen;
}

QString resolveStartFolder(const QString& folder)
{
    // Blank text must become an empty string here, so that it falls through to the working
    // directory below.
    const QString normalised = folder.trimmed().isEmpty() ? QString() : QDir::cleanPath(folder.trimmed());
    if (!normalised.isEmpty() && QFileInfo(normalised).isDir())
        return normalised;
    return QDir::cleanPath(workingDirectory());
}

std::optional<QStringList> browseForTemplatesToImport(const QString& startFolder, qintptr ownerWindow)
{
    clsCommonDialog dialog;
    dialog.setDialogTitle(QStringLiteral("Import Template(s)"));
    dialog.setIsMultipleSelectionON(true);
    dialog.setInitialFilePathDir(resolveStartFolder(startFolder));
    dialog.setParentWindowHandle(ownerWindow);
    return runForFiles(dialog, &clsCommonDialog::openTemplate);
}

std::optional<QStringList> browseForDocuments(const QString& startFolder, const QString& title, qintptr ownerWindow,
                                              bool multipleSelection)
{
    clsCommonDialog dialog;
    dialog.setDialogTitle(title);
    dialog.setOpenSaveButtonCaption(QStringLiteral("&Open"));
    dialog.setIsMultipleSelectionON(multipleSelection);
    dialog.setInitialFilePathDir(resolveStartFolder(startFolder));
    dialog.setParentWindowHandle(ownerWindow);
    return runForFiles(dialog, &clsCommonDialog::OpenWKV);
}

QString browseForImage(const QString& currentPath, const QImage& currentPicture, const QString& startFolder,
                       qintptr ownerWindow)
{
    clsCommonDialog dialog;
    dialog.setDialogTitle(QStringLiteral("Select Image..."));
    dialog.setInitialFilePathDir(resolveStartFolder(startFolder));
    dialog.setParentWindowHandle(ownerWindow);
    // The current path takes precedence over the current picture. When the path is set but its
    // file is gone, the original is still switched on, only without a picture.
    if (!currentPath.trimmed().isEmpty()) {
        dialog.setShowOriginalImage(true);
        if (QFileInfo(currentPath.trimmed()).isFile())
            dialog.setOriginalImage(modFI::loadPictureFromFile(currentPath.trimmed()));
    } else if (!currentPicture.isNull()) {
        dialog.setShowOriginalImage(true);
        dialog.setOriginalImage(currentPicture);
    }
    dialog.OpenImage();
    const QString chosen = dialog.getFileName();
    // Cancelling gives back currentPath, so the caller cannot tell it from choosing the same file
    // again.
    if (chosen.isEmpty())
        return currentPath;
    rememberFolderOf(chosen);
    return chosen;
}

QString browseAndObtainImagePath(const QString& currentPath, const QImage& currentPicture, const QString& startFolder,
                                 qintptr ownerWindow)
{
    return browseForImage(currentPath, currentPicture, startFolder, ownerWindow);
}

QImage browseAndLoadImage(const QString& currentPath, const QImage& currentPicture, const QString& startFolder,
                          qintptr ownerWindow, QString& chosenPath)
{
    chosenPath = browseForImage(currentPath, currentPicture, startFolder, ownerWindow);
    // After a cancel with a current path, chosenPath holds that path and the picture is loaded
    // from it again. currentPicture comes back only when both the choice and the current path are
    // empty.
    return chosenPath.isEmpty() ? currentPicture : modFI::loadPictureFromFile(chosenPath);
}

bool showHookedOpenDialog(clsCommonDialog* dialog)
{
    if (!dialog)
        return false;
    modDialogs::getLaunchers().showHookedOpenDialog(*dialog);
    return dialog->isSelectionDone();
}

QStringList toNameFilters(const QString& filter)
{
    // Removes a trailing bracket from the description, since the patterns are appended in brackets
    // below: "Bitmap (*.bmp)" would otherwise show them twice.
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = filter.split(filter.contains(QChar(0)) ? QString(QChar(0)) : QStringLiteral("|"));
    QStringList filters;
    // Takes the parts in twos and drops an unpaired last one. "JPEG|*.jpg;*.jpeg" gives "JPEG
    // (*.jpg *.jpeg)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i).trimmed();
        description.remove(trailingPatterns);
        QStringList patterns;
        for (const QString& p : parts.at(i + 1).split(u';', Qt::SkipEmptyParts))
            if (!p.trimmed().isEmpty())
                patterns.append(p.trimmed());
        // A filter ending in two NULs leaves a pair of empty parts, which is skipped here.
        if (!description.isEmpty() || !patterns.isEmpty())
            filters.append(description + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return filters;
}

} // namespace modCommonDialog
