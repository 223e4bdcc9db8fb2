/*
 * Opens the company database and decides whether it may be used. loadDB drives the path: it makes
 * a session, connectSession links it to the current company address, verifyDatabase checks tables,
 * parts and schema version, and installCompanyKey puts the credential key in use. The table
 * interfaces are made in the constructor, the parts among them by makers registered beforehand,
 * and they reach this object through a callback that the destructor clears. loadDB replaces the
 * session, assignObject shares it and unloadDB drops it.
 */
#include "company/clsAdminDB.h"
#include "text/modMessages.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "company/clsAdminDBIPrd.h"
#include "company/clsAdminDBInterface.h"
#include "company/clsCompanyAddress.h"
#include "company/modCompanyFileUpdate.h"
#include "company/modFileCompany.h"
#include "company/modMSGCompanyPending.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDOConnection.h"
#include "data/schema/clsWDOSchema.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "base/modDialogs.h"
#include "platform/AppLogger.h"
#include "platform/CipherHelper.h"
#include "platform/EditionFeatures.h"

namespace {
// Built on first use, so a registration that runs during static initialization already finds the
// array.
std::array<clsAdminDB::PartMaker, clsAdminDB::kPartCount>& partMakers()
{
    static std::array<clsAdminDB::PartMaker, clsAdminDB::kPartCount> makers;
    return makers;
}
} // namespace

// Must run before a clsAdminDB is constructed: the constructor calls the makers once, so a later
// registration reaches only objects made afterwards.
void clsAdminDB::registerPart(Part part, PartMaker maker) { partMakers()[int(part)] = std::move(maker); }

clsAdminDB::clsAdminDB()
    : m_dbiPrd(std::make_shared<clsAdminDBIPrd>()),
      m_sql([this]() -> AdoConnectionPtr {
          // A lookup is handed over instead of a connection, because no session exists yet and
          // loadDB or assignObject may exchange it later.
          return m_session && m_session->getConnection() ? m_session->getConnection()->getAdoConnection() : nullptr;
      })
{
    const auto self = [this] { return this; };
    m_dbiPrd->eveGetActiveAdminDB = self;
    for (int i = 0; i < kPartCount; ++i) {
        // A part without a maker stays null, which is why the loops over m_parts test each entry.
        if (partMakers()[i])
            m_parts[i] = partMakers()[i]();
        if (m_parts[i])
            m_parts[i]->eveGetActiveAdminDB = self;
    }
    modFileCompany::installCompanyProviders();
}

clsAdminDB::~clsAdminDB()
{
    // Interfaces handed out may outlive this object: they stop reaching it.
    m_dbiPrd->eveGetActiveAdminDB = nullptr;
    for (const auto& part : m_parts)
        if (part)
            part->eveGetActiveAdminDB = nullptr;
}

// Both objects then hold the same session, so unloading one leaves it alive for the other. The
// parts and the load error are not taken over.
void clsAdminDB::assignObject(const clsAdminDB& other)
{
    if (&other != this)
        m_session = other.m_session;
}

bool clsAdminDB::unloadDB()
{
    m_session.reset();
    m_loadError.clear();
    return false;
}

bool clsAdminDB::isLinked() const { return m_session && m_session->isLinked(); }

// A message kept in m_loadError goes first and is given out once; the next call falls through to
// the session's own message. Without a session the text is empty.
QString clsAdminDB::readLoadErrorMessage()
{
    if (!m_session)
        return QString();
    if (!m_loadError.isEmpty()) {
        const QString text = m_loadError;
        m_loadError.clear();
        return text;
    }
    return m_session->readErrorMessage();
}

bool clsAdminDB::connectSession(bool openExclusive)
{
    const auto address = modFileCompany::getCompanyAddress();
    // Refused before the session is touched, so the reason has to be kept in m_loadError for
    // readLoadErrorMessage.
    if (address->getDatabaseType() == cdtProtectedAccessFile) {
        m_loadError = modMSGCompanyPending::captionProtectedAccessFileUnavailable();
        return false;
    }
    const auto wdoAddress = modFileCompany::getConnectAddress(*address);
    m_session->setAddress(wdoAddress.get());
    m_session->getConnection()->getConnectionOptions()->setExclusiveLock(openExclusive);
    // The session runs the company statements' own texts; its command only has to stand.
    m_session->getCommand()->setCommandType(cmdSQLText);
    if (m_session->synchronizeSession(false) && m_session->isLinked())
        return true;
    // A server whose login is missing asks for it once; what is typed is kept for this run only.
    if (!address->IsServerBased() || !(wdoAddress->getUserID().isEmpty() || wdoAddress->getUserPassword().isEmpty()))
        return false;
    const auto login = modDialogs::askServerLogin(AdoConnection::maskPassword(address->getLocation()), wdoAddress->getUserID());
    if (!login)
        return false;
    // Kept before the connect address is built again, since that call is given only the company
    // address and not the typed login.
    modFileCompany::rememberServerLogin(*address, login->first, login->second);
    m_session->setAddress(modFileCompany::getConnectAddress(*address).get());
    m_session->getConnection()->clearFailedOnAddress();
    return m_session->synchronizeSession(false) && m_session->isLinked();
}

// synchronizeFailed is set only when the connection fails. A refusal by verifyDatabase or an
// exception leaves it as it came in, so the caller should start it at false.
bool clsAdminDB::loadDB(bool openExclusive, bool& synchronizeFailed)
{
    try {
        // Replaces the former session before anything is checked. A failed load keeps the new one,
        // so readLoadErrorMessage still has a session to ask.
        m_session = std::make_shared<clsWDOSession>();
        m_loadError.clear();
        if (!connectSession(openExclusive)) {
            synchronizeFailed = true;
            return false;
        }
        if (!verifyDatabase())
            return false;
        // Comes after the checks, so a refused database never has a key written to it.
        installCompanyKey();
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("clsAdminDB.loadDB"), modCLShare::kErrRuntime, QString::fromUtf8(e.what()));
        return false;
    }
}

// Credentials kept in the company database are enciphered with a key held there too, so every
// workstation of the company reads them. The first workstation to open the database makes it; the
// unique name lets only one of two at once store theirs, and both then read the stored one.
void clsAdminDB::installCompanyKey()
{
    static const QString name = QStringLiteral("CredentialKey");
    const auto read = [this] {
        const QByteArray key = m_dbiPrd ? QByteArray::fromBase64(m_dbiPrd->getServerProperty(name).toLatin1()) : QByteArray();
        // A 32-byte key is stored as 44 base64 characters; a text that decodes to any other length
        // counts as no key.
        return key.size() == 32 ? key : QByteArray();
    };
    QByteArray key = read();
    if (key.isEmpty() && m_dbiPrd) {
        const QByteArray fresh = CredentialKey::newKey();
        if (!fresh.isEmpty())
            m_dbiPrd->addServerProperty(name, QString::fromLatin1(fresh.toBase64()), false); // a lost race is no error
        // The fresh key is not used directly: if it was not stored, nobody could read what it
        // enciphered.
        key = read();
    }
    // Without one (a database this login may not write) the installation's own key serves.
    if (key.isEmpty())
        modCLShare::writeLogLine(QStringLiteral("clsAdminDB.loadDB: the company database holds no credential key; "
                                                "credentials are enciphered with this workstation's key"),
                                 llWarning);
    // Also reached with an empty key, the case the warning above describes.
    CredentialKey::setCompanyKey(key);
}

// Stops at the first failure, and the order matters: tables must exist before the parts check
// their definitions, and contents are checked only once the schema version has passed.
bool clsAdminDB::verifyDatabase()
{
    if (!verifyRequiredTables())
        return false;
    for (const auto& part : m_parts)
        if (part && !part->verifyDefinitions())
            return false;
    if (!verifySchemaVersion())
        return false;
    for (const auto& part : m_parts)
        if (part && !part->verifyContents())
            return false;
    return true;
}

bool clsAdminDB::verifyRequiredTables()
{
    clsWDOSchema* schema = m_session ? m_session->getSchema() : nullptr;
    if (!schema)
        return false;
    const auto features = modApp::getEditionFeatures();
    QStringList required {QStringLiteral("accFunctionalGroup"), QStringLiteral("accFunctionalGroupMembership"),
                          QStringLiteral("accUser"), QStringLiteral("defAction"), QStringLiteral("defResult")};
    // The attendance table is waived only when edition features are present and deny it; without
    // them it is required.
    if (!features || features->hasTimeAndAttendance())
        required << QStringLiteral("logAttendance");
    required << QStringLiteral("logPerson") << QStringLiteral("resCardSource") << QStringLiteral("resLocation");
    // All missing tables are collected first, so one message names them together, for example
    // "accUser, resLocation".
    QStringList missing;
    for (const QString& table : required)
        if (!schema->doesTableExist(table))
            missing << table;
    if (missing.isEmpty())
        return true;
    modMessages::showMsgRequiredTablesMissing(missing.join(QStringLiteral(", ")));
    return false;
}

bool clsAdminDB::verifySchemaVersion()
{
    bool updateNeeded = false;
    // updateNeeded tells the two refusals apart: false means this software does not fit the
    // database, true means the schema wants an update, with the message chosen by database type.
    if (modCompanyFileUpdate::isDatabaseUpToDate(*this, updateNeeded))
        return true;
    const auto address = modFileCompany::getCompanyAddress();
    if (!updateNeeded) {
        modMessages::showMsgSoftwareNotCompatible(modFileCompany::shownLocation(*address));
        return false;
    }
    // An older schema is never opened: until its upgrade exists, it is refused unchanged.
    if (address->getDatabaseType() == cdtODBCFileDSN || address->getDatabaseType() == cdtODBCDSN)
        modMessages::showMsgQuendelServerUpdateRequired(modFileCompany::shownLocation(*address));
    else
        modMSGCompanyPending::showMsgQuendelServerUpgradeUnavailable(modFileCompany::shownLocation(*address));
    return false;
}
