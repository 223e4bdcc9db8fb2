#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class EditionFeatures;
class SystemInformation;
class clsApp;
class clsAppStartup;
class clsAdminAccUser;
class clsAdminDB;
class clsQuendelClientDB;
class clsQuendelClientDBIApp;
class clsTemplateDB;
class clsWorkstation;
class clsImageAttributes;
class clsCardSourceList;
class clsAdminResLocation;
class clsClipboard;
class clsQuendelServerConfiguration;
class clsQuendelServerUserPrefs;
class clsSecurityPolicy;
class clsAdminDBIAcc;
class clsAdminDBILog;
class clsAdminDBIPrd;
class clsAdminDBIRes;
class SmtpMail;

// Accessors through which every subsystem reaches the shared state of the running program.
// Each answers none (or false, 0, empty text) outside the application object's life.
namespace modApp {

std::shared_ptr<clsApp> getApp();
void setApp(std::shared_ptr<clsApp> app);

std::shared_ptr<EditionFeatures> getEditionFeatures();
void initializeEditionFeatures();
// Replaces how the edition is initialised (another product code or interface set); none: this build's.
void setEditionInitializer(std::function<void(EditionFeatures&)> initializer);
void releaseEditionFeatures();
std::shared_ptr<SystemInformation> getSystemInformation();

void setCurrentUser(const std::shared_ptr<clsAdminAccUser>& user);
std::shared_ptr<clsAdminAccUser> getCurrentUser();
// The logged-in user's account ID; 0 while nobody is logged in.
int getCurrentUserID();
std::shared_ptr<clsAppStartup> getAppStartup();
std::shared_ptr<clsAdminDB> getAdminDB();
// The company database's interfaces: accounts, logs, product tables and resources.
std::shared_ptr<clsAdminDBIAcc> getDBIAcc();
std::shared_ptr<clsAdminDBILog> getDBILog();
std::shared_ptr<clsAdminDBIPrd> getDBIPrd();
std::shared_ptr<clsAdminDBIRes> getDBIRes();
// The connection text of the cardholder groups' record tables.
QString getGroupTablesConnectionString();
std::shared_ptr<clsQuendelClientDB> getClientDB();
std::shared_ptr<clsQuendelClientDBIApp> getClientDBIApp();
std::shared_ptr<clsTemplateDB> getLabelsDB();
std::shared_ptr<clsWorkstation> getWorkstationOptions();
// This workstation's default image attributes (the image type last saved among them); none while
// its options are not loaded. Areas below the workstation's reach them here.
std::shared_ptr<clsImageAttributes> getDefaultImageAttributes();
std::shared_ptr<clsCardSourceList> getCardSources();
std::shared_ptr<clsAdminResLocation> getCurrentLocation();
// The names that texts show: the current user's login and full name, the current location's
// name; the empty text when there is none.
QString getCurrentUserName();
QString getCurrentUserFullName();
QString getCurrentLocationName();
// The working folder kept in this workstation's options; none while they are not loaded.
std::optional<QString> getWorkingDirectory();
// Kept in this workstation's options; nothing is kept without them.
void setWorkingDirectory(const QString& folder);
std::shared_ptr<clsClipboard> getClipboard();
std::shared_ptr<clsQuendelServerConfiguration> getServerConfiguration();
// Puts a message on the client data's mail queue, which sends it in the background; false when
// there is no queue to take it.
bool queueEmail(const SmtpMail& message);
// Answers for areas below the holders' own: the server's document security policy; the
// whether this program runs as the child of another; the company database's type (a CompanyDatabaseType, the company file when
// there is no address).
std::shared_ptr<clsSecurityPolicy> getSecurityPolicy();
bool isChildInstance();
int getCompanyDatabaseType();
// Reloads the server configuration when its stored save date differs from the held one.
bool refreshServerConfiguration(bool& modified);
// The logged-in user's preferences; none while nobody is logged in.
clsQuendelServerUserPrefs* getUserPreferences();
bool isCheckOutTracking();
int getParentProduct();

void saveClientData();
void saveUserPreferences();
void closeApplication(bool save);

} // namespace modApp
