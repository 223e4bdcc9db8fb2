/*
 * Keeps one process-wide folder path, empty until setProgramFolder stores one, for programFolder
 * to return.
 */
#include "platform/ProgramFolderSetting.h"

namespace {
QString& folderRef()
{
    static QString folder;
    return folder;
}
}

void ProgramFolderSetting::setProgramFolder(const QString& folder) { folderRef() = folder; }
QString ProgramFolderSetting::programFolder() { return folderRef(); }
