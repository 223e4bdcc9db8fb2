#pragma once

#include "admin/clsAdminAccUser.h"
#include "admin/modAdminDBIAcc.h"
#include "app/clsApp.h"
#include "app/clsAppDatabases.h"
#include "app/clsQuendelClientDB.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "common/TestDatabase.h"
#include "company/clsAdminDB.h"
#include "admin/clsAdminDBIAcc.h"
#include "tracking/clsAdminDBIRes.h"
#include "company/clsCompanyAddress.h"
#include "company/modAdminDataLock.h"
#include "company/modCompanyDatabaseScript.h"
#include "company/modFileCompany.h"
#include "base/modDialogs.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"

#include <QSqlQuery>
#include <QStringList>
#include <QTest>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Scripted answers of the company database's dialogs.
struct CompanyLaunchers : infLaunchers
{
    QString administratorPassword = QStringLiteral("Adm1n-pass");
    bool giveAdministratorPassword = true;
    int administratorPasswordAsked = 0;
    int loginDialogs = 0;
    // The lock dialog: the owner shown, and the password typed to break the lock (none: Close).
    QStringList lockDialogs;
    std::optional<QString> breakLockWith;
    // The server login typed when the address gives none (none: Cancel).
    std::optional<std::pair<QString, QString>> serverLogin;
    QStringList serverLoginsAsked;

    std::optional<std::pair<QString, QString>> askServerLogin(const QString& target, const QString& login) override
    {
        serverLoginsAsked << target + QLatin1Char('|') + login;
        return serverLogin;
    }

    // The printer chosen when no queue is the default (none: Cancel), and the lists offered.
    std::optional<QString> printerChoice;
    QList<QStringList> printersOffered;
    std::optional<QString> choosePrinter(const QStringList& printers) override
    {
        printersOffered << printers;
        return printerChoice;
    }

    std::optional<QString> askNewAdministratorPassword() override
    {
        ++administratorPasswordAsked;
        return giveAdministratorPassword ? std::optional<QString>(administratorPassword) : std::nullopt;
    }
    bool showLoginDialog(bool, bool) override
    {
        ++loginDialogs;
        return modAdminDBIAcc::logIn(QStringLiteral("Administrator"), administratorPassword);
    }
    bool showAdminDataLockDialog(const QString& user, const QString& hardwareId, const QString& workstation) override;
};

// The application with its client database, and a company database of one engine built from its
// creation script, named by the stored company address: a SQLite company file (type 0) or a
// PostgreSQL database named by a connection string (type 6).
class CompanyFixture
{
public:
    explicit CompanyFixture(const QString& engine) : m_database(engine) {}
    ~CompanyFixture()
    {
        if (auto db = modApp::getAdminDB())
            db->unloadDB();
        modApp::setApp(nullptr);
        modDialogs::setLaunchers(nullptr);
        modCLShare::setMessageAnswerer(nullptr);
    }

    // False with a reason when the engine is not available (the test skips).
    bool create(QString* reason, bool runScript = true)
    {
        if (!m_database.create(reason))
            return false;
        if (runScript) {
            auto connection = m_database.open();
            if (!connection || !modCompanyDatabaseScript::runScript(
                                   connection, modCompanyDatabaseScript::getScriptPath(connection->engine()), reason))
                return false;
        }
        launchers = std::make_shared<CompanyLaunchers>();
        modDialogs::setLaunchers(launchers);
        modCLShare::setMessageAnswerer([this](const QString& prompt, int buttons, const QString& title) {
            prompts << title + QStringLiteral(": ") + prompt;
            return answer ? answer(prompt, buttons) : modCLShare::defaultAnswer(buttons);
        });
        m_app = std::make_shared<clsApp>();
        modApp::setApp(m_app);
        m_app->getAppDatabases()->getClientDB()->loadDB(m_dir.filePath(QStringLiteral("client.dat")));
        modFileCompany::saveCompanyAddress(address());
        return true;
    }

    clsCompanyAddress address() const
    {
        clsCompanyAddress a;
        if (m_database.engine() == TestDatabase::kSQLite)
            a.setAddress(cdtCompanyFile, m_database.sqlitePath(), QString());
        else
            a.setAddress(cdtConnectionString, m_database.connectionString(), QString());
        return a;
    }

    // Opens the company database as the start-up does; true when it is ready.
    bool load()
    {
        bool failed = false;
        return modApp::getAdminDB()->loadDB(false, failed);
    }

    // One statement on a connection of its own, outside the program.
    bool exec(const QString& sql, const QVariantList& values = {}) const
    {
        auto connection = m_database.open();
        return connection && connection->execute(sql, values);
    }
    // The first column of the rows of a query, as text.
    QStringList column(const QString& sql) const
    {
        QStringList values;
        auto connection = m_database.open();
        if (!connection)
            return values;
        QSqlQuery q(connection->database());
        if (q.exec(sql))
            while (q.next())
                values << q.value(0).toString();
        return values;
    }

    TestDatabase& database() { return m_database; }
    QString engine() const { return m_database.engine(); }
    bool isPostgreSQL() const { return m_database.engine() == TestDatabase::kPostgreSQL; }

    std::shared_ptr<CompanyLaunchers> launchers;
    QStringList prompts;
    std::function<int(const QString& prompt, int buttons)> answer;

private:
    TestDatabase m_database;
    QTemporaryDir m_dir;
    std::shared_ptr<clsApp> m_app;
};

inline bool CompanyLaunchers::showAdminDataLockDialog(const QString& user, const QString& hardwareId,
                                                      const QString& workstation)
{
    lockDialogs << user + QLatin1Char('@') + workstation + QLatin1Char('|') + hardwareId;
    return breakLockWith && modAdminDBIAcc::isAdministratorPasswordValid(*breakLockWith);
}

// What log rows refer to, added to the loaded company database: its administrator, one
// location and two cardholder groups.
struct LogCompany
{
    int user = 0;
    int location = 0;
    int groups[2] = {0, 0};

    // The groups are named after groupName with %1 the group's number.
    bool add(const QString& locationName, const QString& groupName)
    {
        user = modApp::getDBIAcc()->getUserFromName(QStringLiteral("Administrator"), false)->getUserID();
        clsAdminResLocation l;
        l.setName(locationName);
        if (!modApp::getDBIRes()->addLocation(&l))
            return false;
        location = l.getID();
        for (int i = 0; i < 2; ++i) {
            clsAdminResCardSource group;
            group.setName(groupName.arg(i + 1));
            if (!modApp::getDBIRes()->addCardSource(&group))
                return false;
            groups[i] = group.getID();
        }
        return true;
    }
};

// The engines as the rows of a data-driven test.
inline void addEngineRows()
{
    QTest::addColumn<QString>("engine");
    for (const QString& engine : TestDatabase::engines())
        QTest::newRow(qPrintable(engine)) << engine;
}

// Creates the fixture of the row's engine, or skips the row.
#define COMPANY_FIXTURE(name)                                                                                          \
    QFETCH(QString, engine);                                                                                           \
    CompanyFixture name(engine);                                                                                       \
    {                                                                                                                  \
        QString reason;                                                                                                \
        if (!name.create(&reason))                                                                                     \
            QSKIP(qPrintable(reason));                                                                                 \
    }
