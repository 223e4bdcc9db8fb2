#pragma once

#include <QString>

#include <functional>
#include <optional>

// The one place that names the program's folders and fixed files.
//
// Paths are returned without a trailing separator and are not checked for existence
// (only the support-files folder is). On this platform:
//  - the program folder is the folder of the executable;
//  - the application-data folder is the per-user writable data folder (~/.local/share/Rallyon);
//    the workstation's own databases and the temporary folder live there;
//  - what is installed with the program (language files, barcode tables, sounds, background
//    picture, support files and help, samples, getting-started guides) lives in the shipped data
//    folder, ProgramSettings::shareFolder().
namespace modFilePathsCommon {

QString getProgramFolder();
QString getApplicationDataFolder();
QString getTempFolder();
QString getSupportFilesFolder(int languageId);
QString getSampleCompaniesFolder();
QString getSampleDatabasesFolder();
QString getSampleBackgroundImagesFolder();
QString getSampleDesignsFolder();

// Workstation databases in the application-data folder.
QString getLocalApplicationDataFilePath();
QString getClientDatabaseFilePath();
QString getLabelTemplatesFilePath();

// Installed files.
QString getLanguageStringsFilePath();
QString getBarcodeTablesFilePath();
QString getBackgroundImageFilePath();
// The product's own logo, shown in the data center's lower frame.
QString getProductLogoFilePath();
QString getCheckInSoundFilePath();
QString getCheckOutSoundFilePath();
QString getCheckInOutErrorSoundFilePath();
QString getHelpFilePath();
QString getSampleCompanyFileName();
QString getSampleCompanyFilePath();
QString getSampleDatabaseFileName();
QString getSampleDatabaseFilePath();
// The sample database the program works on: its own copy in the application-data folder, made
// from the shipped one on first use; the shipped path when no copy can be made.
QString getWorkingSampleDatabaseFilePath();
QString getGettingStartedGuideFilePath();

QString getServerMachineName();
QString getServerInstanceName();
QString getBuiltInServerName();

// Extension (with its dot) of a company-database file by CompanyDatabaseType; empty when none.
QString getDatabaseFileExtension(int databaseType);

// Data-source kinds (DataSourceKind).
QString getDatabaseKindCaption(int kind, bool mdbOnly = false);
QString getDatabaseKindFileFilter(int kind, bool mdbOnly = false);
bool isFileBasedDatabaseKind(int kind);
bool isJetDatabaseKind(int kind);

// The company-database layer answers the type of the company database in use (unknown without
// one); the company-database kind is a Jet database only when that type is the company file.
// The one provider of that type: the data layer's kinds and literals read it here too.
void setCompanyDatabaseTypeProvider(std::function<int()> provider);
// The type the provider answers; nothing while none is installed.
std::optional<int> getCompanyDatabaseType();

// The caption and file filter that the company database and the file kinds give of themselves:
// the data layer installs them when the library loads; without it those kinds have none.
struct KindTexts {
    QString caption;
    QString filter;
};
using KindTextsProvider = std::function<KindTexts(int kind)>;
void setKindTextsProvider(KindTextsProvider provider);

} // namespace modFilePathsCommon
