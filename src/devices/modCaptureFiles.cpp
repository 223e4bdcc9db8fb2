#include "devices/modCaptureFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <memory>

namespace modCaptureFiles {

QString privateFolder()
{
    // QTemporaryDir makes its folder with mode 0700; it goes when the program ends.
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder || !folder->isValid()) {
        folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/rallyon-capture-XXXXXX"));
        if (!folder->isValid())
            return {};
        QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return folder->path();
}

clsTempCaptureFile::clsTempCaptureFile(const QString& extension)
{
    const QString folder = privateFolder();
    if (folder.isEmpty())
        return;
    // Reserve a unique name, then leave the file to the device that writes it.
    QTemporaryFile reserve(folder + QStringLiteral("/capture-XXXXXX.") + extension);
    reserve.setAutoRemove(false);
    if (!reserve.open())
        return;
    m_path = reserve.fileName();
    reserve.close();
    QFile::remove(m_path);
}

clsTempCaptureFile::~clsTempCaptureFile()
{
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

} // namespace modCaptureFiles
