#pragma once

#include <QString>
#include <QStringList>

#include <span>

// What the Excel, dBase and FoxPro modules share: the packed address setting and their versions.
namespace modWDODBTypeFileSettings {
QString pack(int version, const QString& path);
// The path after the last tab; the whole setting without a tab.
QString unpackPath(const QString& settings);
// The rounded number before the last tab; 0 without a tab or a number.
int unpackVersion(const QString& settings);

// One file-format version of a kind: its box entry, the driver's file type and driver id.
struct DriverVersion {
    const char* entry;
    const char* fileType;
    int driverId;
};
// Lookups by version number, which is the position in the kind's list; empty or 0 outside it.
QStringList versionEntries(std::span<const DriverVersion> versions);
QString versionEntry(std::span<const DriverVersion> versions, int number);
QString versionFileType(std::span<const DriverVersion> versions, int number);
int versionDriverId(std::span<const DriverVersion> versions, int number);
} // namespace modWDODBTypeFileSettings
