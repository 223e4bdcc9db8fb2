#pragma once

#include <QString>

// Holds the program folder for the helper services that resolve shipped files.
class ProgramFolderSetting
{
public:
    static void setProgramFolder(const QString& folder);
    static QString programFolder();
};
