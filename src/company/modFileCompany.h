#pragma once

#include <QString>

#include <memory>
#include <optional>

class clsCompanyAddress;
class clsAdminResCardSource;
class clsWDOAddress;

// Which company database this workstation works with, moving from one to another, the login after
// a company database is opened, and the cardholder-group files (.grp).
namespace modFileCompany {

// The address in force: the stored one where the data-center interface runs (or a child instance
// that keeps the stored address edits), otherwise the default.
std::shared_ptr<clsCompanyAddress> getCompanyAddress();
// The company file in the application-data folder, which the program creates when it is missing.
std::shared_ptr<clsCompanyAddress> getDefaultCompanyAddress();
void saveCompanyAddress(const clsCompanyAddress& address);
// Creates the default company file from its creation script when there is none.
bool rectifySampleCompaniesPath();
// Lets the data layer reach the company database as a data source (kind -1).
void installCompanyProviders();
// The data-object address the company database opens: the address's own, with the server login
// typed during this run where the address and the settings gave none.
std::shared_ptr<clsWDOAddress> getConnectAddress(const clsCompanyAddress& address);
// Keeps a server login typed for the address, for this run only.
void rememberServerLogin(const clsCompanyAddress& address, const QString& login, const QString& password);
// The connection text of the cardholder groups' record tables: on a server that has a
// "GroupTables" database, that database.
QString getGroupTablesConnectionString();

// Runs the program on the address: checks it, opens it, logs in, and falls back to the previous
// company database when that fails. configureRequested: the user asked to configure the connection.
bool switchCompanyDatabase(const clsCompanyAddress& address, bool offerConfigure, bool& configureRequested,
                           bool checkSetupRole);
bool openCompanyDatabase(const clsCompanyAddress& address, QString& errorText);
bool loginToCompany();
bool loginWithExternalAccount();
// Nothing for an address of an unknown type.
std::optional<bool> isCompanyDatabaseValid(const clsCompanyAddress& address);
bool isCompanyDatabaseServerValid(const clsCompanyAddress& address);
bool showCompanyConnectionFailure(const clsCompanyAddress& address, const QString& detail, bool offerConfigure);

QString browseForCompany(int databaseType);
QString browseForCardSource();
QString browseForCardSourceSaveAs(const QString& proposedName);
std::shared_ptr<clsAdminResCardSource> importCardSource();
bool exportCardSource(const clsAdminResCardSource* cardSource);
bool writeCardSourceFile(const clsAdminResCardSource& cardSource, const QString& path);
bool readCardSourceFile(clsAdminResCardSource& cardSource, const QString& path);

} // namespace modFileCompany
