/*
 * Saves documents as .wkv files, exports them as pictures, and runs the save dialogs for these and
 * other file types. fileSaveRoutine decides whether a name is needed, gets it from askForFileName,
 * and then goes to saveDocumentFile or renderDesignToPicture by the extension. The dialog's filter
 * list is built by prepareSaveDialog, and fixFileExtension turns the chosen filter index back into
 * an extension, so the two must keep the same order. The progress step kept here also serves the
 * opening of files.
 */
#include "document/modFileSave.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "base/modProductLabel.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsImageAttributes.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "document/clsDocument.h"
#include "document/clsEditHistory.h"
#include "document/clsSecurityPolicy.h"
#include "document/modDocumentManagement.h"
#include "document/modFileOpen.h"
#include "document/modMSGDocumentPending.h"
#include "document/modRecentFiles.h"
#include "platform/DrawSurface.h"
#include "platform/NumberUtilities.h"
#include "platform/recordset/AdoTypes.h"
#include "render/clsDrawContext.h"
#include "text/modCommonDialog.h"
#include "text/modMSGFile.h"
#include "text/modMessages.h"
#include "util/modBasicFileOperations.h"

#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QFileInfo>
#include <cmath>

namespace modFileSave {

namespace {
constexpr int kSaveStages = 5;

// Declined is kept apart from Failed so that a user who answers no to overwriting does not also
// get an access denied message.
enum class Saved { Yes, Failed, Declined };

double& progressStep()
{
    static double step = 20;
    return step;
}

bool isReadOnly(const QString& path)
{
    const QFileInfo info(path);
    // A file that does not exist yet is not read-only, so a new name passes.
    return info.exists() && !info.isWritable();
}

bool isSameFile(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// Nothing about the document's saved state changes until the file is written: after a failure it
// keeps its path, its unsaved changes and its damage mark. On success it takes the target as its
// own path, so a Save As carries on in the new file.
Saved saveDocumentFile(const DocumentWindowPtr& window, const QString& target)
{
    if (!window)
        return Saved::Failed;
    clsDocument& document = *window->getDocument();
    // What could be read of a damaged file replaces that file only when the user agrees.
    if (document.isDamaged() && isSameFile(target, document.getFilePath())
        && !modMSGDocumentPending::askOverwriteDamagedDocument(target))
        return Saved::Declined;
    modDocumentManagement::startFileProgress();
    setFileProgressStep(modDocumentManagement::fileProgress().maximum / kSaveStages);
    // Must come before the write, because the key is part of the settings that are written out
    // with the document.
    applyServerKey(document);
    stepFileProgress(getFileProgressStep());
    if (!modFileOpen::writeDocumentToFile(target, document)) {
        modDocumentManagement::hideFileProgress();
        return Saved::Failed;
    }
    stepFileProgress(getFileProgressStep());
    document.getDocumentHistory()->markSaved();
    window->setNewDocument(false);
    document.setFilePath(target);
    // The file now holds exactly what the document holds, so later saves over it need no question.
    document.setDamage({});
    modRecentFiles::addRecentFile(target);
    stepFileProgress(getFileProgressStep());
    modDocumentManagement::hideFileProgress();
    return Saved::Yes;
}

// The dialog asked until it gives a name that may be saved to; empty when cancelled.
QString askForFileName(const DocumentWindowPtr& window, int mode, QString startFolder)
{
    for (;;) {
        SaveDialogRequest dialog;
        initializeSaveDialog(dialog, mode == smSaveAs ? ftDesignOrImage : ftDesign);
        // After a rejected name the dialog reopens in the folder the user had chosen, not in the
        // working folder set by initializeSaveDialog.
        if (!startFolder.isEmpty())
            dialog.initialFolder = startFolder;
        if (!modDialogs::getLaunchers().showSaveDialog(dialog))
            return {};
        // The extension is completed first, so the checks below test the name that will really be
        // written and not the one typed.
        const QString name = fixFileExtension(mode, dialog.filterIndex, dialog.fileName);
        const QString fileName = QFileInfo(name).fileName();
        // A dialog that was accepted without a name is simply shown again.
        if (name.isEmpty())
            continue;
        if (isReadOnly(name)) {
            modMSGDocumentPending::showMsgFileReadOnly(fileName);
            startFolder = QFileInfo(name).absolutePath();
        } else if (!QFileInfo(QFileInfo(name).absolutePath()).isDir()) {
            // The start folder is not changed here, since the folder just chosen does not exist.
            modMSGDocumentPending::showMsgInvalidDestination(fileName);
        } else if (modDocumentManagement::isFileOpenInAnotherWindow(name, window.get())) {
            modMSGFile::showMsgFileInUse();
            startFolder = QFileInfo(name).absolutePath();
        } else {
            return name;
        }
    }
}

// The image type last saved on this workstation, the first one when none is kept.
int lastImageFilterIndex()
{
    const auto attributes = modApp::getDefaultImageAttributes();
    const int index = attributes ? attributes->getExtensionFilterIndex() : 1;
    // The image filter has four entries counted from 1; a stored index outside them falls back to
    // the first.
    return index >= 1 && index <= 4 ? index : 1;
}
}

void setFileProgressStep(double step) { progressStep() = step; }
double getFileProgressStep() { return progressStep(); }

// Jumps to the maximum as soon as no more than one step would be left, so rounding cannot leave
// the bar just short of full. With a maximum of 100 and a step of 20 it shows 20, 40, 60 and then
// 100, as 100 - 80 is not more than 20.
void stepFileProgress(double step)
{
    auto& progress = modDocumentManagement::fileProgress();
    if (progress.maximum - (progress.value + step) > step)
        progress.value += step;
    else
        progress.value = progress.maximum;
    modDocumentManagement::notifyFileProgress();
}

// Adds the fraction first and then the whole part in ones: 2.5 adds 0.5, 1 and 1. The listener is
// told once, at the end, and the value is not held to the maximum here.
void advanceFileProgress(double amount)
{
    auto& progress = modDocumentManagement::fileProgress();
    if (amount > 1) {
        const double whole = std::floor(amount);
        progress.value += amount - whole;
        for (int i = 0; i < int(whole); ++i)
            progress.value += 1;
    } else {
        progress.value += amount;
    }
    modDocumentManagement::notifyFileProgress();
}

// Returns true when the design was written or the picture export ended without a failure. A
// cancelled dialog or a declined overwrite gives false without an error message, while a failed
// write shows access denied.
bool fileSaveRoutine(const DocumentWindowPtr& window, int mode)
{
    if (!window)
        return false;
    const clsDocument& document = *window->getDocument();
    const QString current = document.getFilePath();
    const bool readOnly = isReadOnly(current);
    if (readOnly)
        modMSGDocumentPending::showMsgFileReadOnly(QFileInfo(current).fileName());
    const bool child = modApp::isChildInstance();
    // A child instance is not asked for a name and writes to the path it has. Otherwise the dialog
    // appears for a new document, for Save As, for a read-only file and for a document without a
    // path.
    const bool needsName = !child && (window->isNewDocument() || mode == smSaveAs || readOnly || current.isEmpty());
    if (!needsName) {
        const Saved saved = saveDocumentFile(window, current);
        if (saved == Saved::Failed)
            modMSGDocumentPending::showMsgAccessDenied(QFileInfo(current).fileName());
        modDocumentManagement::refreshDocumentWindow(window);
        return saved == Saved::Yes;
    }
    // For a read-only file the dialog starts in that file's folder, so a copy can be put next to
    // it.
    const QString name = askForFileName(window, mode, readOnly ? QFileInfo(current).absolutePath() : QString());
    if (name.isEmpty())
        return false;
    bool ok = false;
    // Only a .wkv name makes the document belong to the new file. Another extension exports a
    // picture, and the document keeps its path and its unsaved changes.
    if (QFileInfo(name).suffix().compare(QStringLiteral("wkv"), Qt::CaseInsensitive) == 0) {
        const Saved saved = saveDocumentFile(window, name);
        if (saved == Saved::Declined)
            return false;
        ok = saved == Saved::Yes;
    } else {
        ok = renderDesignToPicture(window, name);
    }
    if (!ok) {
        modMSGDocumentPending::showMsgAccessDenied(QFileInfo(name).fileName());
        return false;
    }
    // Remembered only after a successful save, so a folder that cannot be written to does not
    // become the next starting point.
    modFileOpen::setWorkingDirectory(QFileInfo(name).absolutePath());
    modDocumentManagement::refreshDocumentWindow(window);
    return true;
}

bool saveWKVFile(const DocumentWindowPtr& window, const QString& target)
{
    return saveDocumentFile(window, target) == Saved::Yes;
}

// The old key is cleared first, so a document does not stay signed when the policy no longer
// signs. False means there is no policy; the key has been cleared then too.
bool applyServerKey(clsDocument& document)
{
    const auto settings = document.getDocumentSettings();
    settings->setServerKey(QString());
    const auto policy = modApp::getSecurityPolicy();
    if (!policy)
        return false;
    if (policy->getSignWithServerKey())
        settings->setServerKey(policy->getServerKey());
    return true;
}

// Draws the design side that is current in the document onto a white surface of the page's size
// and saves the surface's image. The document itself is neither saved nor marked as saved.
bool renderDesignToPicture(const DocumentWindowPtr& window, const QString& target)
{
    if (!window)
        return false;
    const int dpi = modDialogs::showSaveDPIDialog(window->getDocument().get());
    // An answer of 0 writes nothing but counts as done, so fileSaveRoutine shows no error; a
    // negative answer counts as a failure.
    if (dpi == 0)
        return true;
    if (dpi < 0)
        return false;
    // Drawing works on a copy, so that what batch drawing changes does not reach the document in
    // the window.
    clsDocument copy;
    copy.assignObject(window->getDocument().get());
    const double width = copy.getPageSettings()->getPageWidth();
    const double height = copy.getPageSettings()->getPageHeight();
    // The page is measured in thousandths of an inch, so a width of 3370 at 300 dpi gives 3370 *
    // 300 / 1000 = 1011 pixels. A size that does not fit an int, or comes out as zero or less,
    // ends the export.
    const auto pixelsWide = NumberUtilities::toInt32(width * dpi / 1000.0);
    const auto pixelsHigh = NumberUtilities::toInt32(height * dpi / 1000.0);
    if (!pixelsWide || !pixelsHigh || *pixelsWide <= 0 || *pixelsHigh <= 0)
        return false;
    auto picture = std::make_shared<DrawSurface>(*pixelsWide, *pixelsHigh, dpi, dpi);
    picture->backColor = 0xFFFFFF;
    picture->clear();
    // From here on drawing uses page units, and the surface converts them to pixels; the
    // resolution changes the picture's detail but not its layout.
    picture->setScale(0, 0, width, height);
    if (QPainter* painter = picture->painter())
        painter->setClipRegion(copy.getPageSettings()->getClipWin32RegionInPixels(picture.get()), Qt::ReplaceClip);
    clsDrawContext context;
    std::shared_ptr<clsWDORecordset> records;
    const auto design = copy.getDesigns()->getCurrentDesign();
    context.batchInitialize(&copy, clsDrawContext::dmDesign, clsDrawDevice::dtPictureBox, picture,
                            design ? design->getDesignSide() : 0, true, records, true);
    std::shared_ptr<clsUpdateArea> updateArea;
    copy.translucentDraw(context, updateArea);
    // Painting has to be finished before the image is read and saved.
    picture->endPainting();
    // Saved at 24 bits per pixel in the format the extension names, replacing a file only when whole.
    return savePictureToFile(picture->image(), target);
}

QString browseForDesignSaveAs()
{
    const QString filter = modProductLabel::getProductLabel() + QStringLiteral(" Design (*.wkv)|*.wkv");
    const QString chosen = modCommonDialog::browseForSaveFile(QStringLiteral("Export Design..."), QString(), filter,
                                                              QStringLiteral("My Design"), QStringLiteral("*.wkv"));
    if (!chosen.isEmpty())
        modFileOpen::setWorkingDirectory(QFileInfo(chosen).absolutePath());
    return chosen;
}

// Asks until there is a writable name in an existing folder, then copies the temporary file there.
// When the user cancels, chosenName is empty and the result is false.
bool copyExportedDesign(const QString& temporaryPath, QString& chosenName)
{
    for (;;) {
        chosenName = browseForDesignSaveAs();
        if (chosenName.isEmpty())
            return false;
        const QString fileName = QFileInfo(chosenName).fileName();
        if (isReadOnly(chosenName)) {
            modMSGDocumentPending::showMsgFileReadOnly(fileName);
            continue;
        }
        if (!QFileInfo(QFileInfo(chosenName).absolutePath()).isDir()) {
            modMSGDocumentPending::showMsgInvalidDestination(fileName);
            continue;
        }
        break;
    }
    // The copy is written beside the target and takes its place only when complete.
    QFile source(temporaryPath);
    QSaveFile target(chosenName);
    bool written = source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly);
    // Copies in blocks of 65536 bytes: a file of 150000 bytes takes two full blocks and one of
    // 18928. An empty block before the end means a read error and counts as a failure, which also
    // keeps the loop from running on for ever.
    while (written && !source.atEnd()) {
        const QByteArray chunk = source.read(1 << 16);
        written = !chunk.isEmpty() && target.write(chunk) == chunk.size();
    }
    // The target is replaced by commit, which comes last and is skipped after a read or write
    // error, so an existing file then stays as it was.
    written = written && source.error() == QFileDevice::NoError && target.commit();
    if (!written) {
        target.cancelWriting();
        modMSGDocumentPending::showMsgFileNotWritten(QFileInfo(chosenName).fileName());
        return false;
    }
    // Adds the owner's write permission to those the file has, so the exported design can be saved
    // over later.
    QFile::setPermissions(chosenName, QFile::permissions(chosenName) | QFileDevice::WriteOwner);
    return true;
}

bool exportDesignFile(const clsDocument* document)
{
    if (!document)
        return false;
    // The folder and its contents are deleted when this object goes out of scope, so the copy must
    // be finished before the function returns.
    QTemporaryDir folder;
    const QString temporary = folder.filePath(QStringLiteral("export.wkv"));
    if (!folder.isValid() || !modFileOpen::writeDocumentToFile(temporary, *document)) {
        modCLShare::reportError(QStringLiteral("frmAdminResCardSource.exportDesignFile"), modCLShare::kErrRuntime,
                                QStringLiteral("The design could not be written to a temporary file."));
        return false;
    }
    QString chosen;
    return copyExportedDesign(temporary, chosen);
}

// The extension names the format, and a path without one gives PNG. Converting to RGB888 drops
// transparency. On an early return commit is not reached, so a file already at the path is kept.
bool savePictureToFile(const QImage& picture, const QString& path)
{
    if (picture.isNull())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray format = QFileInfo(path).suffix().toLatin1();
    if (!picture.convertToFormat(QImage::Format_RGB888).save(&file, format.isEmpty() ? "PNG" : format.constData()))
        return false;
    return file.commit();
}

// Returns the name written, or an empty string when the dialog is cancelled or the picture cannot
// be read or written. The folder and the image type are remembered before the write, so they stay
// even when it fails.
QString saveImageAs(const QString& sourcePicturePath, int compression)
{
    Q_UNUSED(compression);
    SaveDialogRequest dialog;
    initializeSaveDialog(dialog, ftImage);
    dialog.fileName = QStringLiteral("new");
    if (!modDialogs::getLaunchers().showSaveDialog(dialog) || dialog.fileName.isEmpty())
        return {};
    modFileOpen::setWorkingDirectory(QFileInfo(dialog.fileName).absolutePath());
    // The type chosen is offered first next time.
    if (const auto attributes = modApp::getDefaultImageAttributes())
        attributes->setExtensionFilterIndex(dialog.filterIndex);
    const QString name = fixFileExtension(ftImage, dialog.filterIndex, dialog.fileName);
    const QImage picture(sourcePicturePath);
    if (!savePictureToFile(picture, name)) {
        modMSGDocumentPending::showMsgFileNotWritten(QFileInfo(name).fileName());
        return {};
    }
    return name;
}

// The target must already exist: this replaces a file and does not create one. The document's own
// path and saved state are not touched.
bool saveDocumentCopy(const clsDocument* document, const QString& target)
{
    if (!document || !QFileInfo(target).isFile())
        return false;
    return modFileOpen::writeDocumentToFile(target, *document);
}

// Only chooses a name; the database file itself is not created here.
QString browseForDatabaseSaveAs()
{
    SaveDialogRequest dialog;
    initializeSaveDialog(dialog, ftDatabase);
    dialog.fileName = QStringLiteral("new");
    if (!modDialogs::getLaunchers().showSaveDialog(dialog) || dialog.fileName.isEmpty())
        return {};
    modFileOpen::setWorkingDirectory(QFileInfo(dialog.fileName).absolutePath());
    return fixFileExtension(ftDatabase, dialog.filterIndex, dialog.fileName);
}

// Asks again until the name is not blank, is not a folder and lies in an existing folder, or until
// the user cancels, which gives an empty string. The extension is completed after these checks.
QString browseForValidSaveFile(int fileType, const QString& defaultName)
{
    while (true) {
        SaveDialogRequest dialog;
        initializeSaveDialog(dialog, fileType);
        dialog.fileName = defaultName;
        if (!modDialogs::getLaunchers().showSaveDialog(dialog) || dialog.fileName.isEmpty())
            return {};
        const QFileInfo chosen(dialog.fileName);
        if (!chosen.fileName().trimmed().isEmpty() && !chosen.isDir() && chosen.absoluteDir().exists()) {
            modFileOpen::setWorkingDirectory(chosen.absolutePath());
            return fixFileExtension(fileType, dialog.filterIndex, dialog.fileName);
        }
        modMSGFile::showMsgInvalidFilePath(dialog.fileName);
    }
}

void initializeSaveDialog(SaveDialogRequest& dialog, int fileType)
{
    dialog.initialFolder = modFileOpen::getWorkingDirectory();
    prepareSaveDialog(dialog, fileType);
    // Cleared last, so a caller that wants to suggest a name must set it after this call.
    dialog.fileName.clear();
}

// The position of a filter is its index, counted from 1, and fixFileExtension relies on it. A
// filter added or moved here has to be changed there as well, and for images also in
// lastImageFilterIndex. An unknown type sets just the index and leaves title, filter and extension
// alone.
void prepareSaveDialog(SaveDialogRequest& dialog, int fileType)
{
    const QString design = modProductLabel::getDesignFilesCaption() + QStringLiteral(" (*.wkv)|*.wkv");
    const QString images = QStringLiteral("BMP File (*.bmp)|*.bmp|JPEG File (*.jpg)|*.jpg|PNG File (*.png)|*.png|"
                                          "TIFF File (*.tif)|*.tif|");
    dialog.filterIndex = 1;
    switch (fileType) {
    case ftDesign:
        dialog.title = QStringLiteral("Save file as...");
        dialog.filter = design;
        dialog.defaultExt = QStringLiteral(".wkv");
        break;
    case ftDesignOrImage:
        dialog.title = QStringLiteral("Save file as...");
        dialog.filter = design + u'|' + images;
        dialog.defaultExt = QStringLiteral(".wkv");
        break;
    case ftImage:
        dialog.title = QStringLiteral("Save Image as...");
        dialog.filter = images;
        dialog.filterIndex = lastImageFilterIndex();
        dialog.defaultExt = QStringLiteral(".bmp");
        break;
    case ftDatabase:
        dialog.title = QStringLiteral("Save As...");
        dialog.filter = QStringLiteral("SQLite Database (*.db)|*.db");
        dialog.defaultExt = QStringLiteral(".db");
        break;
    case ftDelimitedText:
        dialog.title = QStringLiteral("Save As...");
        dialog.filter = QStringLiteral("CSV (Comma delimited) (*.csv)|*.csv|Text (Tab delimited) (*.txt)|*.txt|");
        dialog.defaultExt = QStringLiteral(".csv");
        break;
    case ftPlainText:
        dialog.title = QStringLiteral("Save As...");
        dialog.filter = QStringLiteral("Text File (*.txt)|*.txt|");
        dialog.defaultExt = QStringLiteral(".txt");
        break;
    default: break;
    }
}

// The extension is added, not exchanged: for a design "card.v2" becomes "card.v2.wkv", while
// "card.WKV" stays as it is because case is ignored.
QString fixFileExtension(int fileType, int filterIndex, const QString& name)
{
    if (name.isEmpty())
        return name;
    static const QStringList images{"bmp", "jpg", "png", "tif"};
    QString extension;
    switch (fileType) {
    case ftDesign: extension = QStringLiteral("wkv"); break;
    // Filter 1 is the design and 2 to 5 are the images, so index 3 takes entry 1 of the list,
    // "jpg". For ftImage the images start at 1 and the same entry has index 2.
    case ftDesignOrImage:
        if (filterIndex == 1)
            extension = QStringLiteral("wkv");
        else if (filterIndex >= 2 && filterIndex <= 5)
            extension = images.at(filterIndex - 2);
        break;
    case ftImage:
        if (filterIndex >= 1 && filterIndex <= 4)
            extension = images.at(filterIndex - 1);
        break;
    case ftDatabase: extension = QStringLiteral("db"); break;
    case ftDelimitedText:
        if (filterIndex == 1)
            extension = QStringLiteral("csv");
        else if (filterIndex == 2)
            extension = QStringLiteral("txt");
        break;
    case ftPlainText:
        if (filterIndex == 1)
            extension = QStringLiteral("txt");
        break;
    default: break;
    }
    // A type or index that matched nothing above leaves the extension empty, and the name is
    // returned unchanged.
    if (extension.isEmpty() || QFileInfo(name).suffix().compare(extension, Qt::CaseInsensitive) == 0)
        return name;
    return name + u'.' + extension;
}

} // namespace modFileSave
