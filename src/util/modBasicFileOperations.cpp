/*
 * Removes temporary files, fetches pictures, opens files through the desktop and replaces file
 * contents in one step. A fetched picture passes through a file in the temporary folder whose name
 * begins with "$$", so one left behind matches the pattern that deleteTemporaryFiles removes
 * there. The download timeout is the one setting kept between calls; the current folder belongs to
 * the whole process.
 */
#include "util/modBasicFileOperations.h"

#include "base/modCLShare.h"
#include "util/modFI.h"
#include "util/modFilePathsCommon.h"
#include "platform/NetworkModule.h"
#include "platform/OptionalModule.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <optional>

namespace modBasicFileOperations {
namespace {

// Returns a reference to the one stored value, so setDownloadTimeout assigns through it and
// download reads the same number.
int& downloadTimeout()
{
    static int milliseconds = 30000;
    return milliseconds;
}

void deleteMatching(const QString& folder, const QStringList& patterns)
{
    const QDir dir(folder);
    if (!dir.exists())
        return;
    // Hidden files are included; subfolders are not entered.
    for (const QString& name : dir.entryList(patterns, QDir::Files | QDir::Hidden))
        QFile::remove(dir.absoluteFilePath(name));
}

// The bytes at the address, or nothing when the download fails, takes too long, or the network
// module cannot be loaded.
std::optional<QByteArray> download(const QUrl& url)
{
    QString error;
    const auto get = OptionalModule::resolveAs<NetworkModule::Download>("network", "rallyon_network_download", &error);
    if (!get)
        return std::nullopt;
    QByteArray bytes;
    if (!get(url, downloadTimeout(), &bytes))
        return std::nullopt;
    return bytes;
}

} // namespace

QString getPrinterBitmapFolder()
{
    return QDir::cleanPath(modFilePathsCommon::getApplicationDataFolder() + QStringLiteral("/zivideze"));
}

void deleteTemporaryFiles()
{
    deleteMatching(modFilePathsCommon::getTempFolder(), {QStringLiteral("$$*.*"), QStringLiteral("untitl*.wkv")});
    deleteMatching(getPrinterBitmapFolder(), {QStringLiteral("vud*.bmp")});
}

// Zero and negative times become 1 millisecond.
void setDownloadTimeout(int milliseconds) { downloadTimeout() = qMax(1, milliseconds); }

QImage loadPictureThroughTempFile(const QString& webAddress)
{
    const QUrl url(webAddress.trimmed());
    const QString scheme = url.scheme().toLower();
    // Text without one of these schemes, such as "photo.bmp", ends here and no download is tried.
    if (!url.isValid() || (scheme != u"http" && scheme != u"https" && scheme != u"file"))
        return {};
    const std::optional<QByteArray> bytes = download(url);
    if (!bytes)
        return {};
    QTemporaryFile file(QDir(modFilePathsCommon::getTempFolder()).filePath(QStringLiteral("$$XXXXXX.bmp")));
    // The folder has to exist before open creates the file in it. A short write counts as a
    // failure, so a truncated picture is not loaded.
    if (!QDir().mkpath(modFilePathsCommon::getTempFolder()) || !file.open() || file.write(*bytes) != bytes->size())
        return {};
    // Closing flushes the bytes, so that the loader, which opens the file by name, finds them all.
    // The file itself lasts until this object is destroyed on return.
    file.close();
    return modFI::loadPictureFromFile(file.fileName());
}

int shellExecute(qintptr window, const QString& operation, const QString& file, const QString& parameters,
                 int showCommand)
{
    Q_UNUSED(window);
    Q_UNUSED(showCommand);
    const QString verb = operation.trimmed().toLower();
    if (file.trimmed().isEmpty() || !(verb.isEmpty() || verb == u"open" || verb == u"explore"))
        return -1;
    const QUrl url(file);
    const bool isAddress = url.isValid() && url.scheme().size() > 1; // "C:" is a drive, not a scheme
    if (!isAddress) {
        const QFileInfo info(file);
        // Folders, and plain documents without parameters, skip this branch and go to the desktop
        // below. The started program is not waited for, so success means that it started, not how
        // it ended.
        if (info.isFile() && (info.isExecutable() || !parameters.trimmed().isEmpty())) {
            const bool started = QProcess::startDetached(info.absoluteFilePath(), QProcess::splitCommand(parameters),
                                                         modFilePathsCommon::getProgramFolder());
            return started ? kShellExecuteOk : -1;
        }
        if (!info.exists())
            return -1;
    }
    const bool opened = QDesktopServices::openUrl(isAddress ? url : QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
    return opened ? kShellExecuteOk : -1;
}

void ensureValidCurrentFolder()
{
    // The current folder can disappear while the process runs, for instance when it is deleted;
    // the program folder then takes its place.
    if (!QFileInfo(getCurrentFolder()).isDir())
        setCurrentFolder(modFilePathsCommon::getProgramFolder());
}

QString getCurrentFolder() { return QDir::currentPath(); }

void setCurrentFolder(const QString& folder) { QDir::setCurrent(QDir::cleanPath(folder)); }

bool replaceFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        // The message is taken before cancelWriting, which sets an error of its own on the file.
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace modBasicFileOperations
