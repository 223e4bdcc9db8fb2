#pragma once
// The company database the event-log and check-in benchmarks read and write: a temporary folder,
// a throwaway PostgreSQL database when RALLYON_TEST_PGHOST names a server, a history of 1,000,000
// event-log rows, the application opened on it, and the log writes of the log interface done
// directly through Qt Sql as the baseline.
#include "app/clsApp.h"
#include "app/clsAppDatabases.h"
#include "app/clsQuendelClientDB.h"
#include "base/modApp.h"
#include "company/clsAdminDB.h"
#include "company/clsCompanyAddress.h"
#include "company/modCompanyDatabaseScript.h"
#include "company/modFileCompany.h"
#include "base/modDialogs.h"
#include "platform/recordset/AdoConnection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace benchCompany {

constexpr int kLogRows = 1000000;
constexpr int kPeople = 50000;

enum Engine { engineSQLite = 0, enginePostgreSQL = 1 };

// What the history holds besides the log rows.
enum class History {
    withStays,       // a complete stay in the attendance log for every pair of rows
    withStatusMarks, // each person's newest row carries the status mark
};

struct Launchers : infLaunchers
{
    std::optional<QString> askNewAdministratorPassword() override { return QStringLiteral("bench-administrator-1"); }
};

struct Company
{
    QString connectionString;
    std::shared_ptr<clsApp> app;
    int user = 0, location = 0, group = 0;
};

inline QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Runs on the server's maintenance database (creating and dropping the bench database).
inline bool pgAdmin(const QString& sql)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench_admin"));
        db.setHostName(qEnvironmentVariable("RALLYON_TEST_PGHOST"));
        db.setUserName(qEnvironmentVariable("RALLYON_TEST_PGUSER", QStringLiteral("postgres")));
        db.setDatabaseName(QStringLiteral("postgres"));
        ok = db.open() && QSqlQuery(db).exec(sql);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_admin"));
    return ok;
}

inline QString& pgName()
{
    static QString name;
    return name;
}

// The creation script, then the history: 1,000,000 check-ins and check-outs of 50,000 people,
// a minute apart.
inline bool fillHistory(const AdoConnectionPtr& c, Engine engine, History history)
{
    if (!modCompanyDatabaseScript::runScript(c, modCompanyDatabaseScript::getScriptPath(c->engine())))
        return false;
    const bool pg = engine == enginePostgreSQL;
    const QString series = pg ? QStringLiteral("generate_series(1, %1) AS g(n)").arg(kLogRows)
                              : QStringLiteral("g");
    const QString with = pg ? QString()
                            : QStringLiteral("WITH RECURSIVE g(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM g WHERE n < %1) ")
                                  .arg(kLogRows);
    const QString minute = pg ? QStringLiteral("(TIMESTAMP '2020-01-01 00:00:00' + n * INTERVAL '1 minute')")
                              : QStringLiteral("datetime('2020-01-01 00:00:00', '+' || n || ' minutes')");
    const QString holder = QStringLiteral("'P' || (n % %1)").arg(kPeople);
    const QString flag = history == History::withStatusMarks
                             ? QStringLiteral("CASE WHEN n > %1 THEN 1 + (n / %2) %% 2 ELSE 0 END").arg(kLogRows - kPeople).arg(kPeople)
                             : QStringLiteral("0");
    QStringList statements {
        QStringLiteral("INSERT INTO \"accUser\" (\"UserName\", \"FullName\") VALUES ('clerk', 'Clerk')"),
        QStringLiteral("INSERT INTO \"resLocation\" (\"Name\") VALUES ('Lobby')"),
        QStringLiteral("INSERT INTO \"resCardSource\" (\"Name\") VALUES ('Attendees')"),
        with + QStringLiteral("INSERT INTO \"logPerson\" (\"ActionID\", \"ResultID\", \"DateOfEvent\", \"UserID\", \"LocationID\", "
                              "\"CardSourceID\", \"CardHolderID\", \"ReportField1\", \"FlagID\") "
                              "SELECT 4 + (n / %1) %% 2, 1, %2, 1, 1, 1, %3, 'Name', %4 FROM %5")
                   .arg(kPeople).arg(minute, holder, flag, series).replace(QStringLiteral("%%"), QStringLiteral("%")),
    };
    if (history == History::withStays)
        statements << with + QStringLiteral("INSERT INTO \"logAttendance\" (\"CardSourceID\", \"CardHolderID\", \"DateIn\", \"DateOut\", \"HoursWorked\") "
                                            "SELECT 1, %1, %2, %2, 0 FROM %3 WHERE n <= %4")
                                 .arg(holder, minute, series).arg(kLogRows / 2);
    c->beginTrans();
    for (const QString& s : statements)
        if (!c->execute(s)) {
            fprintf(stderr, "%s\n%s\n", qPrintable(c->errorDescription()), qPrintable(s));
            c->rollbackTrans();
            return false;
        }
    c->commitTrans();
    if (pg)
        c->execute(QStringLiteral("ANALYZE"));
    return true;
}

// A new empty SQLite file in the folder; its connection string.
inline QString newSQLiteFile(const QString& name)
{
    const QString path = folder().filePath(name);
    QFile(path).open(QIODevice::WriteOnly);
    return QStringLiteral("Provider=SQLite;Data Source=") + path;
}

// Creates the database the connection string names and fills its history.
inline bool createCompany(const QString& connectionString, Engine engine, History history)
{
    auto c = std::make_shared<AdoConnection>();
    c->setConnectionString(connectionString);
    return c->open() && fillHistory(c, engine, history);
}

// A new application, current, opened on the company at the address.
inline std::shared_ptr<clsApp> openApp(const QString& clientFile, const clsCompanyAddress& address)
{
    modDialogs::setLaunchers(std::make_shared<Launchers>());
    auto app = std::make_shared<clsApp>();
    modApp::setApp(app);
    app->getAppDatabases()->getClientDB()->loadDB(folder().filePath(clientFile));
    modFileCompany::saveCompanyAddress(address);
    bool failed = false;
    if (!modApp::getAdminDB()->loadDB(false, failed))
        app.reset();
    return app;
}

inline Company* companies()
{
    static Company all[2];
    return all;
}

// The company of the engine, made on first use; its application is empty when it could not be made.
inline Company& company(Engine engine, History history)
{
    Company& co = companies()[engine];
    if (co.app)
        return co;
    if (engine == engineSQLite) {
        co.connectionString = newSQLiteFile(QStringLiteral("bench.wva"));
    } else {
        if (qEnvironmentVariableIsEmpty("RALLYON_TEST_PGHOST"))
            return co;
        pgName() = QStringLiteral("rallyon_bench_%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(10));
        if (!pgAdmin(QStringLiteral("CREATE DATABASE \"%1\"").arg(pgName())))
            return co;
        co.connectionString = QStringLiteral("Provider=PostgreSQL;Host=%1;Database=%2;User ID=%3")
                                  .arg(qEnvironmentVariable("RALLYON_TEST_PGHOST"), pgName(),
                                       qEnvironmentVariable("RALLYON_TEST_PGUSER", QStringLiteral("postgres")));
    }
    if (!createCompany(co.connectionString, engine, history))
        return co;
    clsCompanyAddress address;
    if (engine == engineSQLite)
        address.setAddress(cdtCompanyFile, folder().filePath(QStringLiteral("bench.wva")), QString());
    else
        address.setAddress(cdtConnectionString, co.connectionString, QString());
    co.app = openApp(QStringLiteral("client%1.dat").arg(engine), address);
    co.user = co.location = co.group = 1;
    return co;
}

// An open connection of its own on the database the connection string names.
inline std::unique_ptr<AdoConnection> openConnection(const QString& connectionString)
{
    auto connection = std::make_unique<AdoConnection>();
    connection->setConnectionString(connectionString);
    connection->open();
    return connection;
}

inline double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// The program's settings and data go to the folder; the benchmarks named on the command line run.
inline void runBenchmarks(int& argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("RallyonBench"));
    qputenv("XDG_DATA_HOME", folder().filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", folder().filePath(QStringLiteral("config")).toUtf8());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

// The program's objects end before the Qt application object does; the server database goes.
inline void closeCompanies()
{
    modApp::setApp(nullptr);
    for (int engine : {engineSQLite, enginePostgreSQL})
        companies()[engine].app.reset();
    if (!pgName().isEmpty())
        pgAdmin(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(pgName()));
}

} // namespace benchCompany
