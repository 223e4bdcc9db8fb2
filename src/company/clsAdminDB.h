#pragma once

#include "company/clsAdminSQL.h"

#include <QString>

#include <memory>

class clsWDOSession;
class clsAdminDBIAcc;
class clsAdminDBILog;
class clsAdminDBIPrd;
class clsAdminDBIRes;

// The company database: the data session on it and its four database interfaces (accounts, logs,
// product tables, resources). Opening it connects the session to the address in force, checks the
// required tables, seeds the action and result definitions, checks the schema version and makes
// sure of the built-in "Administrators" group and "Administrator" account.
class clsAdminDB
{
public:
    clsAdminDB();
    ~clsAdminDB();
    clsAdminDB(const clsAdminDB&) = delete;
    clsAdminDB& operator=(const clsAdminDB&) = delete;

    // Shares the other object's data session; the interfaces stay.
    void assignObject(const clsAdminDB& other);
    std::shared_ptr<clsAdminDBIAcc> getDBIAcc() const { return m_dbiAcc; }
    std::shared_ptr<clsAdminDBILog> getDBILog() const { return m_dbiLog; }
    std::shared_ptr<clsAdminDBIPrd> getDBIPrd() const { return m_dbiPrd; }
    std::shared_ptr<clsAdminDBIRes> getDBIRes() const { return m_dbiRes; }

    // True while the object holds a data session (also after a failed load).
    bool isLoaded() const { return m_session != nullptr; }
    bool unloadDB();
    // True when the company database is ready for use; synchronizeFailed tells that it could not be
    // connected (the reason is readLoadErrorMessage's).
    bool loadDB(bool openExclusive, bool& synchronizeFailed);
    bool isLinked() const;
    void setWDOSession(const std::shared_ptr<clsWDOSession>& session) { m_session = session; }
    std::shared_ptr<clsWDOSession> getWDOSession() const { return m_session; }
    QString readLoadErrorMessage();
    bool verifyAdminAccount();

    // The runner of the company database's statements, on the session's connection.
    clsAdminSQL& getAdminSQL() { return m_sql; }

private:
    bool connectSession(bool openExclusive);
    bool verifyDatabase();
    bool verifyRequiredTables();
    bool verifyAndUpdateActionDefinitions();
    bool verifyAndUpdateResultDefinitions();
    bool verifySchemaVersion();
    // Stores the built-in log definitions once, when the company database holds none of them.
    bool verifyBuiltInLogDefinitions();
    // Asks for the Administrator's new password, twice typed; false when the user gives none.
    bool askAdministratorPassword(class clsAdminAccUser& administrator);

    std::shared_ptr<clsWDOSession> m_session;
    std::shared_ptr<clsAdminDBIAcc> m_dbiAcc;
    std::shared_ptr<clsAdminDBILog> m_dbiLog;
    std::shared_ptr<clsAdminDBIPrd> m_dbiPrd;
    std::shared_ptr<clsAdminDBIRes> m_dbiRes;
    clsAdminSQL m_sql;
    QString m_loadError;
};
