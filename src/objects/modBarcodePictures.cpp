/*
 * Keeps pictures as bitmap files in one private temporary folder and answers, by path, whether a
 * file belongs to it. The first call that needs the folder creates it, and the others share it
 * through folder(). Removal of a single file goes through isOwnPicture, so a foreign path is
 * refused before anything is deleted.
 */
#include "objects/modBarcodePictures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <memory>

namespace modBarcodePictures {

namespace {
// Made on first use with owner-only rights; removed with its files when the program ends.
QTemporaryDir* folder()
{
    static std::unique_ptr<QTemporaryDir> dir;
    // A failed creation leaves dir null, so the next call tries again; until one succeeds callers
    // get a null pointer.
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        if (!dir->isValid())
            dir.reset();
        else
            QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return dir.get();
}
} // namespace

QString getFolder() { return folder() ? folder()->path() : QString(); }

QString savePicture(const QImage& picture)
{
    QTemporaryDir* dir = folder();
    if (!dir)
        return {};
    QTemporaryFile file(dir->filePath(QStringLiteral("vudXXXXXXXXXXXX.bmp")));
    // Without this the file would be deleted as soon as the local QTemporaryFile goes out of
    // scope.
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    // A null picture still yields a readable file: one white pixel.
    const QImage image = picture.isNull() ? QImage(1, 1, QImage::Format_RGB888) : picture.convertToFormat(QImage::Format_RGB888);
    if (picture.isNull()) {
        QImage white = image;
        white.fill(Qt::white);
        if (!white.save(&file, "BMP"))
            return {};
    } else if (!image.save(&file, "BMP")) {
        return {};
    }
    file.close();
    return QFileInfo(file.fileName()).canonicalFilePath();
}

bool isOwnPicture(const QString& path)
{
    const QString root = getFolder();
    if (root.isEmpty() || path.isEmpty())
        return false;
    const QFileInfo info(path);
    // Both sides are canonical, so links and ".." are resolved before the folders are compared;
    // files in subfolders do not match.
    return info.exists() && info.canonicalPath() == QFileInfo(root).canonicalFilePath()
        && info.fileName().startsWith(QLatin1String("vud")) && info.suffix() == QLatin1String("bmp");
}

bool removePicture(const QString& path)
{
    return isOwnPicture(path) && QFile::remove(path);
}

void removeAllPictures()
{
    const QString root = getFolder();
    if (root.isEmpty())
        return;
    for (const QFileInfo& info : QDir(root).entryInfoList({QStringLiteral("vud*.bmp")}, QDir::Files))
        QFile::remove(info.filePath());
}

} // namespace modBarcodePictures
