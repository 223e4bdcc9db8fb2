#pragma once

#include <QString>

#include <memory>
#include <optional>

class clsCompanyAddress;
class clsWDOAddress;

// Which company database this workstation works with, its address and whether it can be reached.
// Moving from one to another and the login are modCompanySwitch's; the cardholder-group files
// (.grp) are modFileCardSource's.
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

// Nothing for an address of an unknown type.
std::optional<bool> isCompanyDatabaseValid(const clsCompanyAddress& address);
bool isCompanyDatabaseServerValid(const clsCompanyAddress& address);
bool showCompanyConnectionFailure(const clsCompanyAddress& address, const QString& detail, bool offerConfigure);
// The company file in the application-data folder is the address's location.
bool isDefaultCompanyFile(const clsCompanyAddress& address);
// What the address shows in messages and the log: a connection string with its password masked.
QString shownLocation(const clsCompanyAddress& address);

QString browseForCompany(int databaseType);
} // namespace modFileCompany
