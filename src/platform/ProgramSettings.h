#pragma once

#include <QString>
#include <QVariant>

// Installation settings: the workstation's own rallyon.conf in the configuration folder,
// falling back to the rallyon.conf shipped in share/rallyon beside the binary.
class ProgramSettings
{
public:
    static QVariant value(const QString& key, const QVariant& defaultValue = {});
    static void setValue(const QString& key, const QVariant& value);

    // The shipped data folder (share/rallyon beside the executable); tests may point it elsewhere.
    static QString shareFolder();
    static void setShareFolder(const QString& folder);
    static QString userSettingsFile();
};
