#pragma once

#include "company/clsAdminSQL.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class clsWDOSession;
class clsAdminDBInterface;
class clsAdminDBIPrd;

// The company database: the data session on it and its database interfaces. The product tables'
// interface is its own; the interfaces of the tables whose rows higher areas own (accounts, logs,
// resources) are parts those areas register. Opening it connects the session to the address in
// force, checks the required tables, lets each part check its definitions, checks the schema
// version and lets each part check its contents (the log definitions, the built-in "Administrators"
// group and "Administrator" account).
class clsAdminDB
{
public:
    // The parts, in the order their checks run.
    enum class Part : int { Logs = 0, Resources = 1, Accounts = 2 };
    static constexpr int kPartCount = 3;
    using PartMaker = std::function<std::shared_ptr<clsAdminDBInterface>()>;
    // Registers the maker of a part's interface (RALLYON_REGISTER_ADMIN_DB_PART, when the library
    // loads); a database made later holds one interface of each registered part.
    static void registerPart(Part part, PartMaker maker);

    clsAdminDB();
    ~clsAdminDB();
    clsAdminDB(const clsAdminDB&) = delete;
    clsAdminDB& operator=(const clsAdminDB&) = delete;

    // Shares the other object's data session; the interfaces stay.
    void assignObject(const clsAdminDB& other);
    // A part's interface; none when no area registered it. modApp gives each typed.
    std::shared_ptr<clsAdminDBInterface> getPart(Part part) const { return m_parts[int(part)]; }
    std::shared_ptr<clsAdminDBIPrd> getDBIPrd() const { return m_dbiPrd; }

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

    // The runner of the company database's statements, on the session's connection.
    clsAdminSQL& getAdminSQL() { return m_sql; }

private:
    bool connectSession(bool openExclusive);
    bool verifyDatabase();
    void installCompanyKey();
    bool verifyRequiredTables();
    bool verifySchemaVersion();

    std::shared_ptr<clsWDOSession> m_session;
    std::shared_ptr<clsAdminDBIPrd> m_dbiPrd;
    std::array<std::shared_ptr<clsAdminDBInterface>, kPartCount> m_parts;
    clsAdminSQL m_sql;
    QString m_loadError;
};

// Registers class T, a clsAdminDBInterface, as the interface of a part when the library loads.
#define RALLYON_REGISTER_ADMIN_DB_PART(T, part)                                                          \
    static const bool rallyonAdminDBPart_##T = (clsAdminDB::registerPart(part, [] { return std::make_shared<T>(); }), true)
