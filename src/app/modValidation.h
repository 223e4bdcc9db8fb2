#pragma once

#include <QString>
#include <QStringList>

// Whether the installation on this workstation is usable before the company database opens.
// Every problem is put to the user as a question; nothing here creates folders or files.
namespace modValidation {
// The program files, then the data-access component; false ends the start-up.
bool validateInstallation();
// Missing files (the user may go on), read-only files (offered to repair), then the client
// database's layout and version.
bool validateProgramFiles();
bool isAdoAvailable();

// Lists of missing files: a line break before each full path; empty text when none is missing.
QString getMissingSystemFiles();
QString getMissingWindowsFiles();
QString getMissingProgramFiles();
QString getMissingDataFiles();
QStringList getRequiredSystemFiles();
QStringList getRequiredWindowsFiles();
QStringList getRequiredProgramFiles();
QStringList getWritableProgramFiles();
// Each read-only file's full path followed by a line break; empty text when none is.
QString getReadOnlyProgramFiles();
bool clearReadOnlyAttributes();
// Records this program's version in the client database, upgrading an older layout when the
// user agrees; a client database that is there but cannot be read is reported as damaged.
bool updateClientDBFileVersion();
}
