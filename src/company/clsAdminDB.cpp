#include "company/clsAdminDB.h"

#include "admin/clsAdminAccFunctionalGroup.h"
#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "company/clsAdminDBIAcc.h"
#include "company/clsAdminDBILog.h"
#include "company/clsAdminDBIPrd.h"
#include "company/clsAdminDBIRes.h"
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
#include "platform/EditionFeatures.h"
#include "tracking/clsAdminLogDefinition.h"
#include "tracking/modAdminLogCodes.h"
#include "util/clsArrayList.h"
#include "util/clsItemDescList.h"

namespace {
const QString kAdministrators = QStringLiteral("Administrators");
const QString kAdministrator = QStringLiteral("Administrator");
} // namespace

clsAdminDB::clsAdminDB()
    : m_dbiAcc(std::make_shared<clsAdminDBIAcc>()),
      m_dbiLog(std::make_shared<clsAdminDBILog>()),
      m_dbiPrd(std::make_shared<clsAdminDBIPrd>()),
      m_dbiRes(std::make_shared<clsAdminDBIRes>()),
      m_sql([this]() -> AdoConnectionPtr {
          return m_session && m_session->getConnection() ? m_session->getConnection()->getAdoConnection() : nullptr;
      })
{
    const auto self = [this] { return this; };
    m_dbiAcc->eveGetActiveAdminDB = self;
    m_dbiLog->eveGetActiveAdminDB = self;
    m_dbiPrd->eveGetActiveAdminDB = self;
    m_dbiRes->eveGetActiveAdminDB = self;
    modFileCompany::installCompanyProviders();
}

clsAdminDB::~clsAdminDB()
{
    // Interfaces handed out may outlive this object: they stop reaching it.
    m_dbiAcc->eveGetActiveAdminDB = nullptr;
    m_dbiLog->eveGetActiveAdminDB = nullptr;
    m_dbiPrd->eveGetActiveAdminDB = nullptr;
    m_dbiRes->eveGetActiveAdminDB = nullptr;
}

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
    modFileCompany::rememberServerLogin(*address, login->first, login->second);
    m_session->setAddress(modFileCompany::getConnectAddress(*address).get());
    m_session->getConnection()->clearFailedOnAddress();
    return m_session->synchronizeSession(false) && m_session->isLinked();
}

bool clsAdminDB::loadDB(bool openExclusive, bool& synchronizeFailed)
{
    try {
        m_session = std::make_shared<clsWDOSession>();
        m_loadError.clear();
        if (!connectSession(openExclusive)) {
            synchronizeFailed = true;
            return false;
        }
        return verifyDatabase();
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("clsAdminDB.loadDB"), modCLShare::kErrRuntime, QString::fromUtf8(e.what()));
        return false;
    }
}

bool clsAdminDB::verifyDatabase()
{
    return verifyRequiredTables() && verifyAndUpdateActionDefinitions() && verifyAndUpdateResultDefinitions()
           && verifySchemaVersion() && verifyBuiltInLogDefinitions() && verifyAdminAccount();
}

bool clsAdminDB::verifyBuiltInLogDefinitions()
{
    const auto res = getDBIRes();
    if (!res)
        return false;
    const auto shared = res->getReportDefinitionsForCardSourceID(-1, false);
    const auto evacuation = res->getReportDefinitionsForCardSourceID(-2, false);
    if (!shared || !evacuation)
        return false;
    if (shared->getNumberOfItems() > 0 || evacuation->getNumberOfItems() > 0)
        return true;
    for (const auto& definition : modAdminLogDefinition::createBuiltInDefinitions())
        if (!res->addReportDefinition(definition.get()))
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
    if (!features || features->hasTimeAndAttendance())
        required << QStringLiteral("logAttendance");
    required << QStringLiteral("logPerson") << QStringLiteral("resCardSource") << QStringLiteral("resLocation");
    QStringList missing;
    for (const QString& table : required)
        if (!schema->doesTableExist(table))
            missing << table;
    if (missing.isEmpty())
        return true;
    modMSGCompanyPending::showMsgRequiredTablesMissing(missing.join(QStringLiteral(", ")));
    return false;
}

bool clsAdminDB::verifyAndUpdateActionDefinitions()
{
    for (int code = 0; code <= kLastActionCode; ++code) {
        const QString name = modMSGCompanyPending::captionActionName(code, false);
        const bool ok = m_dbiLog->doesActionDefinitionExist(code) ? m_dbiLog->modifyActionDefinition(code, name)
                                                                  : m_dbiLog->addActionDefinition(code, name);
        if (!ok)
            return false;
    }
    return true;
}

bool clsAdminDB::verifyAndUpdateResultDefinitions()
{
    for (int code = 0; code <= kLastResultCode; ++code)
        if (!m_dbiLog->doesResultDefinitionExist(code)
            && !m_dbiLog->addResultDefinition(code, modMSGCompanyPending::captionResultName(code)))
            return false;
    return true;
}

bool clsAdminDB::verifySchemaVersion()
{
    bool updateNeeded = false;
    if (modCompanyFileUpdate::isDatabaseUpToDate(*this, updateNeeded))
        return true;
    const auto address = modFileCompany::getCompanyAddress();
    if (!updateNeeded) {
        modMSGCompanyPending::showMsgSoftwareNotCompatible(address->getLocation());
        return false;
    }
    // An older schema is never opened: until its upgrade exists, it is refused unchanged.
    if (address->getDatabaseType() == cdtODBCFileDSN || address->getDatabaseType() == cdtODBCDSN)
        modMSGCompanyPending::showMsgQuendelServerUpdateRequired(address->getLocation());
    else
        modMSGCompanyPending::showMsgQuendelServerUpgradeUnavailable(address->getLocation());
    return false;
}

bool clsAdminDB::askAdministratorPassword(clsAdminAccUser& administrator)
{
    const auto password = modDialogs::askNewAdministratorPassword();
    if (!password || password->isEmpty()) {
        modMSGCompanyPending::showMsgAdministratorPasswordRequired();
        return false;
    }
    administrator.setPassword(*password);
    return true;
}

bool clsAdminDB::verifyAdminAccount()
{
    auto group = m_dbiAcc->getFunctionalGroupFromName(kAdministrators);
    if (!group) {
        group = std::make_shared<clsAdminAccFunctionalGroup>();
        group->setName(kAdministrators);
        group->setIsBuiltIn(true);
        if (!m_dbiAcc->addFunctionalGroup(group.get())) {
            modMSGCompanyPending::showMsgNoAdministratorsGroup();
            return false;
        }
    }
    auto administrator = m_dbiAcc->getUserFromName(kAdministrator, false);
    if (administrator) {
        // A privileged account without a password would let anybody in: its password is asked for now.
        if (!administrator->hasPassword()
            && !(askAdministratorPassword(*administrator) && m_dbiAcc->modifyUser(administrator.get())))
            return false;
        const auto memberships = m_dbiAcc->getMembershipsForUserID(administrator->getUserID(), false);
        if (!memberships)
            return false;
        if (memberships->getItemDescByName(QString::number(group->getID())))
            return true;
        return m_dbiAcc->addMembership(group->getID(), administrator->getUserID());
    }
    administrator = std::make_shared<clsAdminAccUser>();
    administrator->setFullName(kAdministrator);
    administrator->setUsername(kAdministrator);
    administrator->setIsBuiltIn(true);
    if (!askAdministratorPassword(*administrator))
        return false;
    if (!m_dbiAcc->addUser(administrator.get())) {
        modMSGCompanyPending::showMsgNoAdministratorAccount();
        return false;
    }
    return m_dbiAcc->addMembership(group->getID(), administrator->getUserID());
}
