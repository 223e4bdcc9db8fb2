/*
 * Holds the settings of a file-open dialog and judges what the user selects in it. An Open method
 * sets the filter and the allowed kind, then run() shows the window, which calls back into this
 * object while it is open. InitializeDialog must come first, because changeSelection and okClicked
 * do no checking before it. changeSelection records its verdict in m_state, and okClicked turns
 * that verdict into a message, a question or acceptance. The chosen files and m_accepted then
 * carry the outcome to the caller.
 */
#include "text/clsCommonDialog.h"

#include "base/modApp.h"
#include "base/modProductLabel.h"
#include "text/modCommonDialog.h"
#include "text/modImagePreview.h"
#include "text/modMSGFile.h"
#include "util/modFilePathsCommon.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QChar kNul = QChar(0);

QString workingDirectory()
{
    // The program folder stands in when no working directory is set.
    return QDir::cleanPath(modApp::getWorkingDirectory().value_or(modFilePathsCommon::getProgramFolder()));
}

QString defaultFilter() { return QStringLiteral("All Files (*.*)") + kNul + QStringLiteral("*.*") + kNul; }

} // namespace

clsCommonDialog::clsCommonDialog()
    : m_title(modProductLabel::getApplicationTitle())
    , m_initialFolder(workingDirectory())
    , m_filter(defaultFilter())
{
}

// Going through the setters applies their fallbacks again, so a folder that has vanished since is
// replaced by the working directory. A null source leaves this object unchanged.
void clsCommonDialog::assignObject(const clsCommonDialog* other)
{
    if (!other)
        return;
    setDialogTitle(other->m_title);
    setInitialFilePathDir(other->m_initialFolder);
    setFileFilterString(other->m_filter);
    setParentWindowHandle(other->m_parentWindow);
    setShowOriginalImage(other->m_showOriginalImage);
    setOriginalImage(other->m_originalImage);
    setOpenSaveButtonCaption(other->m_okCaption);
    setAllowFileType(other->m_allowFileType);
    setIsMultipleSelectionON(other->m_multipleSelection);
    // The chosen files have no setter and are copied here, keeping "no list" (a cancelled run)
    // distinct from an empty list. The acceptance flag, the state and the preview cache stay this
    // object's own.
    m_chosenFiles = other->m_chosenFiles ? std::optional<QStringList>(QStringList(*other->m_chosenFiles)) : std::nullopt;
}

void clsCommonDialog::setDialogTitle(const QString& title)
{
    m_title = title.trimmed().isEmpty() ? modProductLabel::getApplicationTitle() : title.trimmed();
}

// Takes a folder, or a file whose folder exists: for "C:/pics/a.png" the result is "C:/pics" even
// if a.png itself is missing. A bare name such as "a.png" has the path ".", so it gives the
// current directory. Anything else falls back to the working directory.
void clsCommonDialog::setInitialFilePathDir(const QString& path)
{
    const QString trimmed = path.trimmed();
    QString folder;
    if (!trimmed.isEmpty() && QFileInfo(trimmed).isDir())
        folder = trimmed;
    else if (!trimmed.isEmpty() && QFileInfo(QFileInfo(trimmed).path()).isDir())
        folder = QFileInfo(trimmed).path();
    else
        folder = workingDirectory();
    m_initialFolder = QDir::cleanPath(folder.isEmpty() ? workingDirectory() : folder);
}

void clsCommonDialog::setFileFilterString(const QString& filter)
{
    const QString trimmed = filter.trimmed();
    // trimmed() strips white space but not NUL characters, so the separators at the end of a
    // filter survive.
    m_filter = trimmed.isEmpty() ? defaultFilter() : trimmed;
}

QString clsCommonDialog::getFileName() const
{
    return m_chosenFiles && !m_chosenFiles->isEmpty() ? m_chosenFiles->first() : QString();
}

QStringList clsCommonDialog::getAllowedExtensions(int allowFileType)
{
    switch (allowFileType) {
    case aftDesignFiles: return {QStringLiteral("wkv"), QStringLiteral("wkm")};
    case aftTemplateFiles: return {QStringLiteral("wkm")};
    // Image files and any unknown type value both get the image list.
    default:
        return {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"),
                QStringLiteral("ico"), QStringLiteral("cur"), QStringLiteral("wmf"), QStringLiteral("cut"),
                QStringLiteral("dds"), QStringLiteral("iff"), QStringLiteral("lbm"), QStringLiteral("jng"),
                QStringLiteral("koa"), QStringLiteral("mng"), QStringLiteral("pbm"), QStringLiteral("pcd"),
                QStringLiteral("pcx"), QStringLiteral("pgm"), QStringLiteral("png"), QStringLiteral("ppm"),
                QStringLiteral("psd"), QStringLiteral("ras"), QStringLiteral("tga"), QStringLiteral("tiff"),
                QStringLiteral("tif"), QStringLiteral("wbmp"), QStringLiteral("xbm"), QStringLiteral("xpm")};
    }
}

QString clsCommonDialog::getImageFilter()
{
    // The patterns of the first row cover the same extensions as the image list in
    // getAllowedExtensions. Keep the two in step, or the dialog will offer files that
    // changeSelection refuses.
    static const char* const entries[][2] = {
        {"All Image Files",
         " *.bmp;*.gif;*.jpg;*.jpeg;*.png;*.tif;*.tiff;*.wmf;*.ico;*.cur;*.cut;*.dds;*.iff;*.jng;*.koa;*.lbm;*.mng;"
         "*.pbm;*.pcd;*.pcx;*.pgm;*.ppm;*.psd;*.ras;*.tga;*.wbmp;*.xbm;*.xpm"},
        {"Bitmap (*.bmp)", " *.bmp"},
        {"GIF (*.gif)", "*.gif"},
        {"JPG/JPEG (*.jpg,*.jpeg)", "*.jpg;*.jpeg"},
        {"Portable Network Graphics (*.png)", " *.png"},
        {"Tagged Image File (*.tif,*.tiff)", " *.tiff;*.tif"},
        {"Metafile (*.wmf)", " *.wmf"},
        {"Icon (*.ico)", " *.ico"},
        {"Cursor (*.cur)", " *.cur"},
        {"Dr. Halo CUT Files (*.cut)", " *.cut"},
        {"DirectDraw Surface (*.dds)", " *.dds"},
        {"Amiga IFF (*.iff)", " *.iff"},
        {"Amiga IFF (*.lbm)", " *.lbm"},
        {"JPEG Network Graphics (*.jng)", " *.jng"},
        {"KOALA (*.koa)", " *.koa"},
        {"Multiple-image Network Graphics (*.mng)", " *.mng"},
        {"Portable Bitmap (*.pbm)", " *.pbm"},
        {"PCX Bitmap (*.pcx)", " *.pcx"},
        {"Portable Graymap (*.pgm)", " *.pgm"},
        {"Portable Pixelmap (*.ppm)", " *.ppm"},
        {"Photoshop (*.psd)", " *.psd"},
        {"Sun Rasterfile (*.ras)", " *.ras"},
        {"Targa (*.tga)", " *.tga"},
        {"Wireless Bitmap (*.wbmp)", " *.wbmp"},
        {"X Bitmap (*.xbm)", " *.xbm"},
        {"X11 Bitmap (*.xbm)", " *.xbm"},
    };
    QString filter;
    // The separators are added here because fromLatin1 reads a C string up to its first NUL, so
    // one written inside a literal would cut the text short.
    for (const auto& entry : entries)
        filter += QString::fromLatin1(entry[0]) + kNul + QString::fromLatin1(entry[1]) + kNul;
    return filter;
}

QStringList clsCommonDialog::getDialogSelectedFiles(const QString& folder, const QString& fileNameText, bool withFolder)
{
    QStringList files;
    if (fileNameText.isEmpty())
        return files;
    const QString base = QDir::cleanPath(folder.trimmed());
    // The text "a.wkm" "b.wkm", quotes included, splits at the quote-space-quote between the names
    // into "a.wkm and b.wkm", and removing the leftover quotes gives a.wkm and b.wkm. A single
    // unquoted name passes through whole, even with spaces in it.
    for (QString piece : fileNameText.split(QStringLiteral("\" \""))) {
        piece = piece.remove(u'"').trimmed();
        // Blank pieces are dropped, so a box holding just quotes or spaces gives an empty list,
        // which changeSelection treats as no file.
        if (piece.isEmpty())
            continue;
        // A name typed with its whole path is taken as it is.
        if (withFolder && !QFileInfo(piece).isAbsolute())
            piece = base + u'/' + piece;
        files.append(piece);
    }
    return files;
}

void clsCommonDialog::InitializeDialog(bool previewPlaced)
{
    m_started = true;
    m_layoutResult = previewPlaced;
}

// Checks run from cheap to costly: existence, then extension, then loading the picture. The first
// failure sets m_state and ends the check, so later files are not examined.
bool clsCommonDialog::changeSelection(const QString& folder, const QString& fileNameText)
{
    if (!m_started)
        return false;
    // The list is refilled before the early returns below, so it follows the box even when no new
    // check is made.
    m_chosenFiles = getDialogSelectedFiles(folder, fileNameText, true);
    const QString first = m_chosenFiles->isEmpty() ? QString() : m_chosenFiles->first();
    // False here means "nothing new" and not "refused", so a caller that needs the verdict must
    // read m_state. The initial value "Nothing" differs from an empty name, which lets an empty
    // box reach the ssNoFile branch on the first call.
    if (first == m_lastExaminedFile)
        return false;
    if (first.isEmpty()) {
        m_lastExaminedFile.clear();
        m_state = ssNoFile;
        return false;
    }
    m_lastExaminedFile = first;
    for (const QString& file : *m_chosenFiles) {
        if (!QFileInfo(file).isFile()) {
            // okClicked names this file in its message. When it is not the first chosen file, the
            // comparison above fails next time and the selection is checked again.
            m_lastExaminedFile = file;
            m_state = ssFileNotFound;
            return false;
        }
    }
    const QStringList allowed = getAllowedExtensions(m_allowFileType);
    for (const QString& file : *m_chosenFiles) {
        // suffix() is the part after the last dot, so "plan.old.WKM" is compared as "wkm".
        if (!allowed.contains(QFileInfo(file).suffix().toLower())) {
            m_lastExaminedFile = file;
            m_state = ssInvalidExtension;
            return false;
        }
    }
    for (const QString& file : *m_chosenFiles) {
        // Files whose picture loaded once are skipped, which saves decoding them at each change of
        // the selection. Failures are not cached and are tried again.
        if (m_previewCache.contains(file))
            continue;
        if (modImagePreview::loadPreviewPicture(file).isNull()) {
            // The two states differ at OK: an unreadable design may still be opened after a
            // question, while a template or image is refused.
            m_state = m_allowFileType == aftDesignFiles ? ssDesignNotPreviewed : ssNotPreviewed;
            return false;
        }
        m_previewCache.insert(file);
    }
    m_state = ssAccepted;
    return true;
}

// A design without a preview keeps the button enabled because okClicked must be reached to ask
// about it. The state starts as ssAccepted, so the button is also enabled before the first check.
bool clsCommonDialog::isOkEnabled() const { return m_state == ssAccepted || m_state == ssDesignNotPreviewed; }

bool clsCommonDialog::okClicked(const QString& folder, const QString& fileNameText)
{
    // Before the window has started there is nothing to judge, so it may close, but m_accepted is
    // not set.
    if (!m_started)
        return true;
    // The result is ignored on purpose: it is false for an unchanged selection too, and the switch
    // relies on m_state.
    changeSelection(folder, fileNameText);
    bool accept = false;
    switch (m_state) {
    case ssAccepted: accept = true; break;
    case ssFileNotFound: modMSGFile::showMsgFilesNotFound(m_lastExaminedFile, m_title); break;
    case ssInvalidExtension: modMSGFile::showMsgInvalidFileExtension(m_lastExaminedFile, m_title); break;
    case ssNoFile: modMSGFile::showMsgNoFileSpecified(m_title); break;
    case ssDesignNotPreviewed: accept = modMSGFile::askContinueInvalidFileFormat(m_title); break;
    case ssNotPreviewed: modMSGFile::showMsgInvalidFileFormat(m_title); break;
    default: break;
    }
    // A refusal drops the list but leaves m_state alone. Pressing OK again on the same name
    // refills the list in changeSelection and meets the same verdict.
    if (accept)
        m_accepted = true;
    else
        m_chosenFiles.reset();
    return accept;
}

// The launcher's result decides whether the files are kept, while the returned value is the flag
// that okClicked sets.
bool clsCommonDialog::run()
{
    if (!modCommonDialog::showHookedOpenDialog(this))
        m_chosenFiles.reset();
    return m_accepted;
}

bool clsCommonDialog::OpenWKV()
{
    m_filter = modProductLabel::getDesignFilesCaption() + QStringLiteral(" (*.wkv, *.wkm)") + kNul
        + QStringLiteral("*.wkv;*.wkm");
    // The kind must be set before run(), since changeSelection reads it while the window is open.
    m_allowFileType = aftDesignFiles;
    return run();
}

bool clsCommonDialog::openTemplate()
{
    m_filter = QStringLiteral("Template files (*.wkm)") + kNul + QStringLiteral(" *.wkm");
    m_allowFileType = aftTemplateFiles;
    // The ampersand marks the letter after it as the button's access key, here "m".
    m_okCaption = QStringLiteral("I&mport");
    return run();
}

bool clsCommonDialog::OpenImage()
{
    m_filter = getImageFilter();
    m_allowFileType = aftImageFiles;
    m_okCaption = QStringLiteral("&Select");
    return run();
}
