#include "company/modFileCompany.h"

#include "admin/clsAdminAccUser.h"
#include "admin/modAdminDBIAcc.h"
#include "app/clsApp.h"
#include "app/clsAppStartup.h"
#include "app/clsQuendelClientDBIApp.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "company/clsAdminDB.h"
#include "company/clsCompanyAddress.h"
#include "company/modCompanyDatabaseScript.h"
#include "company/modMSGCompanyPending.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDOConnection.h"
#include "data/kinds/modWDODBTypes.h"
#include "data/query/clsWDOLiterals.h"
#include "data/session/clsWDOSession.h"
#include "base/modDialogs.h"
#include "document/modCompressedString.h"
#include "platform/AppLogger.h"
#include "platform/DirectoryClient.h"
#include "platform/EditionFeatures.h"
#include "platform/TaggedTextSerializer.h"
#include "text/modMessages.h"
#include "tracking/clsAdminResCardSource.h"
#include "util/modFilePathsCommon.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlQuery>

namespace modFileCompany {

namespace {

const QString kAdministrator = QStringLiteral("Administrator");
const QString kClassContent = QStringLiteral("ClassContent");
const QString kDesignContent = QStringLiteral("DesignContent");

std::shared_ptr<clsCompanyAddress> storedAddress()
{
    auto settings = modApp::getClientDBIApp();
    return settings ? settings->readCompanyAddress() : getDefaultCompanyAddress();
}

bool isDefaultCompanyFile(const clsCompanyAddress& address)
{
    return address.getDatabaseType() == cdtCompanyFile
           && QFileInfo(address.getLocation()).absoluteFilePath().compare(
                  QFileInfo(getDefaultCompanyAddress()->getLocation()).absoluteFilePath(), Qt::CaseInsensitive)
                  == 0;
}

// What the address shows in messages and the log: a connection string with its password masked.
QString shownLocation(const clsCompanyAddress& address)
{
    return AdoConnection::maskPassword(address.getLocation());
}

// Whether a database of the name sits beside the company database on its server.
bool doesServerDatabaseExist(const QString& name)
{
    const auto db = modApp::getAdminDB();
    const AdoConnectionPtr connection = db ? db->getAdminSQL().getConnection() : nullptr;
    if (!connection || connection->engine() != Ado::Engine::PostgreSQL)
        return false;
    QSqlQuery q(connection->database());
    q.prepare(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"));
    q.addBindValue(name);
    return q.exec() && q.next();
}

struct TypedLogin
{
    int type = cdtUnknown;
    QString location;
    QString login;
    QString password;
};

TypedLogin& typedLogin()
{
    static TypedLogin typed;
    return typed;
}

} // namespace

std::shared_ptr<clsWDOAddress> getConnectAddress(const clsCompanyAddress& address)
{
    const TypedLogin& typed = typedLogin();
    if (typed.type != address.getDatabaseType() || typed.location != address.getLocation()
        || !address.getLogin().isEmpty() || !address.getPassword().isEmpty())
        return address.getWDOAddress();
    clsCompanyAddress withLogin;
    withLogin.assignObject(&address);
    withLogin.setLogin(typed.login);
    withLogin.setPassword(typed.password);
    return withLogin.getWDOAddress();
}

void rememberServerLogin(const clsCompanyAddress& address, const QString& login, const QString& password)
{
    typedLogin() = {address.getDatabaseType(), address.getLocation(), login, password};
}

std::shared_ptr<clsCompanyAddress> getDefaultCompanyAddress()
{
    static const auto address = [] {
        auto a = std::make_shared<clsCompanyAddress>();
        a->setAddress(cdtCompanyFile,
                      modFilePathsCommon::getApplicationDataFolder() + QStringLiteral("/Company")
                          + modFilePathsCommon::getDatabaseFileExtension(cdtCompanyFile),
                      QString());
        return a;
    }();
    return address;
}

std::shared_ptr<clsCompanyAddress> getCompanyAddress()
{
    const auto features = modApp::getEditionFeatures();
    if (features && ((features->isCompanyAddressShared() && features->getEditOnlyMode() == 1) || features->isDataCenterInUse()))
        return storedAddress();
    return getDefaultCompanyAddress();
}

void saveCompanyAddress(const clsCompanyAddress& address)
{
    if (auto settings = modApp::getClientDBIApp())
        settings->writeCompanyAddress(&address);
}

bool rectifySampleCompaniesPath()
{
    const QString path = getDefaultCompanyAddress()->getLocation();
    if (QFileInfo::exists(path))
        return true;
    QString error;
    if (modCompanyDatabaseScript::createCompanyFile(path, &error)) {
        modCLShare::writeLogLine(QStringLiteral("Company database created: ") + path, llInfo);
        return true;
    }
    modCLShare::writeLogLine(QStringLiteral("The company database could not be created: ") + path + QStringLiteral(": ") + error,
                             llError);
    return false;
}

void installCompanyProviders()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    const auto type = [] { return getCompanyAddress()->getDatabaseType(); };
    modWDODBTypes::setCompanyDatabaseTypeProvider(type);
    modFilePathsCommon::setCompanyDatabaseTypeProvider(type);
    clsWDOLiterals::setCompanyDatabaseTypeProvider(type);
    clsWDOAddress::setCompanyAddressProvider([](clsWDOAddress& address, int& companyType) {
        const auto company = getCompanyAddress();
        companyType = company->getDatabaseType();
        address.assignObject(getConnectAddress(*company).get());
        return true;
    });
    clsWDOConnection::setGroupTablesProbe([] {
        return getCompanyAddress()->IsServerBased() && doesServerDatabaseExist(QStringLiteral("GroupTables"));
    });
}

QString getGroupTablesConnectionString()
{
    const auto address = getCompanyAddress();
    QString text = getConnectAddress(*address)->getConnectionString();
    if (address->getDatabaseType() == cdtInternalServer && doesServerDatabaseExist(QStringLiteral("GroupTables")))
        text.replace(QStringLiteral("Database=Quendel;"), QStringLiteral("Database=GroupTables;"));
    return text;
}

// ---- switching

std::optional<bool> isCompanyDatabaseValid(const clsCompanyAddress& address)
{
    switch (address.getDatabaseType()) {
    case cdtCompanyFile: case cdtProtectedAccessFile: case cdtODBCFileDSN: case cdtDataLinkFile:
        return QFileInfo(address.getLocation()).isFile();
    case cdtInternalServer: case cdtODBCDSN: case cdtConnectionString:
        return isCompanyDatabaseServerValid(address);
    default:
        return std::nullopt;
    }
}

bool isCompanyDatabaseServerValid(const clsCompanyAddress& address)
{
    clsWDOSession session;
    session.setAddress(address.getWDOAddress().get());
    if (session.synchronizeSession(false) && session.isLinked())
        return true;
    // A server whose login is missing is asked for it when it is opened.
    const auto wdo = address.getWDOAddress();
    if (wdo->getUserID().isEmpty() || wdo->getUserPassword().isEmpty())
        return true;
    const QString error = session.readErrorMessage();
    if (!error.isEmpty())
        modMessages::showMsgErrorText(AdoConnection::maskPassword(error));
    return false;
}

bool showCompanyConnectionFailure(const clsCompanyAddress& address, const QString& detail, bool offerConfigure)
{
    const int type = address.getDatabaseType();
    if (type < cdtCompanyFile || type > cdtConnectionString)
        return false;
    enum { kindMissing = 0, kindReadOnly = 1, kindCannotConnect = 2 };
    if (type == cdtInternalServer || type == cdtODBCDSN || type == cdtConnectionString)
        return modMSGCompanyPending::showMsgCannotConnectToQuendelServer(
            shownLocation(address) + QStringLiteral("\\") + address.getDatabase(), kindCannotConnect, QString(), offerConfigure);
    const QFileInfo file(address.getLocation());
    int kind = kindCannotConnect;
    QString shownDetail = detail;
    if (!file.isFile()) {
        kind = kindMissing;
        shownDetail.clear();
    } else if ((type == cdtCompanyFile || type == cdtProtectedAccessFile) && !file.isWritable()) {
        kind = kindReadOnly;
        shownDetail.clear();
    }
    return modMSGCompanyPending::showMsgCannotConnectToQuendelServer(address.getLocation(), kind, shownDetail, offerConfigure);
}

bool loginWithExternalAccount()
{
    // Only an account linked to the user running this process, as the system names it.
    const QString external = DirectoryClient::getLoggedOnAccountName();
    const auto user = modAdminDBIAcc::getUserForExternalAccount(external, true);
    if (!user)
        return false;
    modApp::setCurrentUser(user);
    return true;
}

bool loginToCompany()
{
    const auto startup = modApp::getAppStartup();
    if (startup && startup->getAutoLogin()) {
        if (modAdminDBIAcc::isValidPassword(startup->getUsername(), startup->getPassword())) {
            if (const auto user = modAdminDBIAcc::getUserAccount(startup->getUsername())) {
                modApp::setCurrentUser(user);
                return true;
            }
        }
        if (loginWithExternalAccount())
            return true;
    }
    const auto current = modApp::getCurrentUser();
    if (!modAdminDBIAcc::isUserAccountsSetupDone()) {
        // Accounts are always set up once the start checks have passed (the Administrator has a
        // password): nobody is logged in without one.
        return false;
    }
    if (current && current->getUserID() > 0 && current->getUsername() != kAdministrator && current->hasPassword())
        modMSGCompanyPending::showMsgAuthenticationRequired(shownLocation(*getCompanyAddress()));
    return modDialogs::showLoginDialog(true, false);
}

bool openCompanyDatabase(const clsCompanyAddress& address, QString& errorText)
{
    saveCompanyAddress(address);
    const auto db = modApp::getAdminDB();
    if (!db)
        return false;
    bool synchronizeFailed = false;
    if (!db->loadDB(false, synchronizeFailed)) {
        if (synchronizeFailed)
            errorText = AdoConnection::maskPassword(db->readLoadErrorMessage());
        return false;
    }
    if (!loginToCompany())
        return false;
    modCLShare::writeLogLine(QStringLiteral("Company database opened: ") + shownLocation(*getCompanyAddress()), llInfo);
    if (const auto app = modApp::getApp())
        app->loadServerAndClientData();
    return true;
}

bool switchCompanyDatabase(const clsCompanyAddress& address, bool offerConfigure, bool& configureRequested,
                           bool checkSetupRole)
{
    try {
        const auto previous = std::make_shared<clsCompanyAddress>();
        previous->assignObject(getCompanyAddress().get());
        const auto current = modApp::getCurrentUser();
        const QString previousUser = current && current->getUserID() > 0 ? current->getUsername() : QString();
        const auto db = modApp::getAdminDB();
        const bool wasLoaded = db && db->isLoaded();
        if (wasLoaded && address.isSameAs(previous.get()))
            return true;

        if (isDefaultCompanyFile(address))
            rectifySampleCompaniesPath();
        QString errorText;
        bool opened = false;
        if (isCompanyDatabaseValid(address).value_or(false)) {
            opened = openCompanyDatabase(address, errorText);
            if (opened && checkSetupRole) {
                const auto user = modApp::getCurrentUser();
                if (!user || !user->getRoles().getAllowCompanySetup()) {
                    errorText = modMSGCompanyPending::captionCompanySetupRightsRequired();
                    opened = false;
                }
            }
        }
        if (opened) {
            if (address.getDatabaseType() == cdtCompanyFile && !isDefaultCompanyFile(address))
                modMSGCompanyPending::showMsgInvalidServerConfiguration(address.getLocation());
            return true;
        }

        configureRequested = showCompanyConnectionFailure(address, errorText, offerConfigure) && offerConfigure;
        saveCompanyAddress(*previous);
        if (db && wasLoaded) {
            bool failed = false;
            db->loadDB(false, failed);
            modApp::setCurrentUser(previousUser.isEmpty() ? nullptr : modAdminDBIAcc::getUserAccount(previousUser));
        } else if (db) {
            db->unloadDB();
        }
        return false;
    } catch (const std::exception& e) {
        modCLShare::writeLogLine(QStringLiteral("modFileCompany.switchCompanyDatabase: ") + QString::fromUtf8(e.what()), llError);
        return false;
    }
}

// ---- browsing

QString browseForCompany(int databaseType)
{
    const QString extension = modFilePathsCommon::getDatabaseFileExtension(databaseType);
    return modDialogs::browseForFile(modMSGCompanyPending::captionOpenCompany(), QString(),
                                     modMSGCompanyPending::captionCompanyFiles() + QStringLiteral(" (*") + extension
                                         + QStringLiteral(")|*") + extension);
}

QString browseForCardSource()
{
    return modDialogs::browseForFile(modMSGCompanyPending::captionOpenGroup(), QString(),
                                     modMSGCompanyPending::captionGroupFiles() + QStringLiteral(" (*.grp)|*.grp"));
}

QString browseForCardSourceSaveAs(const QString& proposedName)
{
    return modDialogs::browseForSaveFile(modMSGCompanyPending::captionSaveGroupAs(), QString(),
                                         modMSGCompanyPending::captionGroupFiles() + QStringLiteral(" (*.grp)|*.grp"),
                                         proposedName.isEmpty() ? modMSGCompanyPending::captionNewGroup() : proposedName,
                                         QStringLiteral("*.grp"));
}

// ---- cardholder-group files

bool writeCardSourceFile(const clsAdminResCardSource& cardSource, const QString& path)
{
    const auto& s = TaggedTextSerializer::instance();
    const QByteArray bytes = modCompressedString::compressString(s.writeBlock(kClassContent, cardSource.writeObject())
                                                                 + s.writeBlock(kDesignContent, cardSource.getDesignText()));
    if (bytes.isEmpty())
        return false;
    // Written whole or not at all: an existing file stays as it was when writing fails.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool readCardSourceFile(clsAdminResCardSource& cardSource, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return false;
    const QString text = modCompressedString::decompressBuffer(bytes);
    const auto& s = TaggedTextSerializer::instance();
    cardSource.readObject(s.readBlock(text, kClassContent));
    cardSource.setDesignText(s.readBlock(text, kDesignContent));
    return true;
}

std::shared_ptr<clsAdminResCardSource> importCardSource()
{
    const QString path = browseForCardSource();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    auto cardSource = std::make_shared<clsAdminResCardSource>();
    return readCardSourceFile(*cardSource, path) ? cardSource : nullptr;
}

bool exportCardSource(const clsAdminResCardSource* cardSource)
{
    if (!cardSource)
        return false;
    const QString path = browseForCardSourceSaveAs(cardSource->getName());
    if (path.isEmpty())
        return false;
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
        modMSGCompanyPending::showMsgInvalidFilePath(path);
        return false;
    }
    return writeCardSourceFile(*cardSource, path);
}

} // namespace modFileCompany
