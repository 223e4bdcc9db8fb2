/*
 * Chooses the company database address in force, turns it into the address that is really
 * connected to, and tests or reports on it. getCompanyAddress picks the stored or the default
 * address, and getConnectAddress adds a login typed during this run. installCompanyProviders hands
 * both to the data layer as callbacks, so it must run before that layer needs the company
 * database. The shared state is the typed login, the default address and the installed flag.
 */
#include "company/modFileCompany.h"

#include "base/clsQuendelClientDBIApp.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "company/clsAdminDB.h"
#include "company/clsCompanyAddress.h"
#include "company/modCompanyDatabaseScript.h"
#include "company/modMSGCompanyPending.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDOConnection.h"
#include "data/kinds/modWDODBTypes.h"
#include "data/session/clsWDOSession.h"
#include "base/modDialogs.h"
#include "platform/AppLogger.h"
#include "platform/EditionFeatures.h"
#include "text/modMessages.h"
#include "util/modFilePathsCommon.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

namespace modFileCompany {

namespace {

// Falls back to the default address while there is no settings object, so callers get an address
// in that case too.
std::shared_ptr<clsCompanyAddress> storedAddress()
{
    auto settings = modApp::getClientDBIApp();
    return settings ? settings->readCompanyAddress() : getDefaultCompanyAddress();
}

// Whether a database of the name sits beside the company database on its server.
bool doesServerDatabaseExist(const QString& name)
{
    // The question goes over the company database's own connection. With no such connection, or on
    // another engine, the answer is false, since pg_database is a PostgreSQL catalog.
    const auto db = modApp::getAdminDB();
    const AdoConnectionPtr connection = db ? db->getAdminSQL().getConnection() : nullptr;
    if (!connection || connection->engine() != Ado::Engine::PostgreSQL)
        return false;
    QSqlQuery q(connection->database());
    q.prepare(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"));
    q.addBindValue(name);
    return q.exec() && q.next();
}

// The last typed server login, with the type and location it was typed for. Those two act as the
// key: getConnectAddress uses the login only for an address that matches both.
struct TypedLogin
{
    int type = cdtUnknown;
    QString location;
    QString login;
    QString password;
};

// One entry for the whole process, kept in memory and not written to the settings here.
TypedLogin& typedLogin()
{
    static TypedLogin typed;
    return typed;
}

} // namespace

// Both paths are made absolute and compared without regard to case, so "C:/Data/Company.x" and
// "c:/data/company.x" count as the same file.
bool isDefaultCompanyFile(const clsCompanyAddress& address)
{
    return address.getDatabaseType() == cdtCompanyFile
           && QFileInfo(address.getLocation()).absoluteFilePath().compare(
                  QFileInfo(getDefaultCompanyAddress()->getLocation()).absoluteFilePath(), Qt::CaseInsensitive)
                  == 0;
}

QString shownLocation(const clsCompanyAddress& address)
{
    return AdoConnection::maskPassword(address.getLocation());
}

std::shared_ptr<clsWDOAddress> getConnectAddress(const clsCompanyAddress& address)
{
    const TypedLogin& typed = typedLogin();
    // The address is used unchanged when the typed login belongs to another type or location, or
    // when the address brings a login of its own.
    if (typed.type != address.getDatabaseType() || typed.location != address.getLocation()
        || !address.getLogin().isEmpty())
        return address.getWDOAddress();
    // A password kept with the address (typed into its connection string once) serves when none
    // was typed with the login.
    clsCompanyAddress withLogin;
    // The login goes into a copy, so the caller's address does not carry it and cannot save it by
    // accident.
    withLogin.assignObject(&address);
    withLogin.setLogin(typed.login);
    withLogin.setPassword(typed.password.isEmpty() ? address.getPassword() : typed.password);
    return withLogin.getWDOAddress();
}

// Replaces the login remembered before, even if that one was for another server.
void rememberServerLogin(const clsCompanyAddress& address, const QString& login, const QString& password)
{
    typedLogin() = {address.getDatabaseType(), address.getLocation(), login, password};
}

// Built once, on the first call. Callers share the same object, so a change made through one
// pointer would show up everywhere; copy it before editing.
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

// The stored address counts when the address is shared and the edit-only mode is 1, or when the
// data center is in use. Without edition features the default is taken.
std::shared_ptr<clsCompanyAddress> getCompanyAddress()
{
    const auto features = modApp::getEditionFeatures();
    if (features && ((features->isCompanyAddressShared() && features->getEditOnlyMode() == 1) || features->isDataCenterInUse()))
        return storedAddress();
    return getDefaultCompanyAddress();
}

// Without a settings object nothing is written and the caller is not told. A saved address takes
// effect only in the cases where getCompanyAddress reads the stored one.
void saveCompanyAddress(const clsCompanyAddress& address)
{
    if (auto settings = modApp::getClientDBIApp())
        settings->writeCompanyAddress(&address);
}

bool rectifySampleCompaniesPath()
{
    const QString path = getDefaultCompanyAddress()->getLocation();
    // Existence is all that is tested: a file already there is neither opened nor replaced.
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

// The flag makes repeated calls harmless. Each callback asks getCompanyAddress again when it runs,
// so a changed address is picked up without installing anew.
void installCompanyProviders()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    modFilePathsCommon::setCompanyDatabaseTypeProvider([] { return getCompanyAddress()->getDatabaseType(); });
    // Fills the caller's address in place and reports the company type beside it, with the typed
    // login already merged in.
    clsWDOAddress::setCompanyAddressProvider([](clsWDOAddress& address, int& companyType) {
        const auto company = getCompanyAddress();
        companyType = company->getDatabaseType();
        address.assignObject(getConnectAddress(*company).get());
        return true;
    });
    // The address type is tested first, which spares file-based companies the server query.
    clsWDOConnection::setGroupTablesProbe([] {
        return getCompanyAddress()->IsServerBased() && doesServerDatabaseExist(QStringLiteral("GroupTables"));
    });
}

// Only the exact text "Database=Quendel;" is exchanged, and only for cdtInternalServer. A
// connection string that names its database differently comes back unchanged.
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
    // File types pass if the location is an existing file, whose content is not looked at. Server
    // types are tested by really connecting, which can take time and show a message.
    switch (address.getDatabaseType()) {
    case cdtCompanyFile: case cdtProtectedAccessFile: case cdtODBCFileDSN: case cdtDataLinkFile:
        return QFileInfo(address.getLocation()).isFile();
    case cdtInternalServer: case cdtODBCDSN: case cdtConnectionString:
        return isCompanyDatabaseServerValid(address);
    default:
        return std::nullopt;
    }
}

// True means the address is worth opening, not that a connection was made. The test uses the
// address as it stands, without the login from rememberServerLogin. A failure with a full login
// shows the session's error text, if there is one, before returning false.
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
    // The range test relies on the address types being numbered without a gap in meaning between
    // cdtCompanyFile and cdtConnectionString. A type outside it shows no message and returns
    // false.
    if (type < cdtCompanyFile || type > cdtConnectionString)
        return false;
    // These values must match the cases in showMsgCannotConnectToQuendelServer.
    enum { kindMissing = 0, kindReadOnly = 1, kindCannotConnect = 2 };
    // The server's own reason is shown (a connection string in it masked); a database name follows
    // the location only where the address has one.
    if (type == cdtInternalServer || type == cdtODBCDSN || type == cdtConnectionString)
        return modMSGCompanyPending::showMsgCannotConnectToQuendelServer(
            address.getDatabase().isEmpty() ? shownLocation(address)
                                            : shownLocation(address) + QStringLiteral("\\") + address.getDatabase(),
            kindCannotConnect, AdoConnection::maskPassword(detail), offerConfigure);
    // For file types the cause is worked out from the file itself: missing first, then read-only,
    // which is tested for the two company file types but not for DSN or data link files. Otherwise
    // the caller's detail is shown.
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

// ---- browsing

QString browseForCompany(int databaseType)
{
    const QString extension = modFilePathsCommon::getDatabaseFileExtension(databaseType);
    return modDialogs::browseForFile(modMSGCompanyPending::captionOpenCompany(), QString(),
                                     modMSGCompanyPending::captionCompanyFiles() + QStringLiteral(" (*") + extension
                                         + QStringLiteral(")|*") + extension);
}

} // namespace modFileCompany
