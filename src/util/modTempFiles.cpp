/*
 * Lists the matching files directly in the temporary folder, without its subfolders, and removes
 * them one by one.
 */
#include "util/modTempFiles.h"

#include "util/modFilePathsCommon.h"

#include <QDir>
#include <QFile>

namespace modTempFiles {

void deleteTemporaryFiles()
{
    const QDir dir(modFilePathsCommon::getTempFolder());
    if (!dir.exists())
        return;
    // Hidden files have to be asked for, as a listing leaves them out otherwise.
    const QStringList files = dir.entryList({QStringLiteral("$$*.*"), QStringLiteral("untitl*.wkv")},
                                            QDir::Files | QDir::Hidden);
    // The listing holds bare names, so each needs the folder's path; a file that cannot be removed
    // does not stop the loop.
    for (const QString& f : files)
        QFile::remove(dir.absoluteFilePath(f));
}

} // namespace modTempFiles
