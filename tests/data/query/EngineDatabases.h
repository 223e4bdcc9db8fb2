#pragma once

#include "common/TestDatabase.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"

#include <QSqlQuery>

#include <map>
#include <memory>

// The throwaway databases of a test program, one per engine available here.
inline std::map<QString, std::unique_ptr<TestDatabase>>& engineDatabases()
{
    static std::map<QString, std::unique_ptr<TestDatabase>> dbs;
    return dbs;
}

// A data session on a table of the engine's database.
inline std::shared_ptr<clsWDOSession> openTableSession(const QString& engine, const QString& table)
{
    auto session = std::make_shared<clsWDOSession>();
    clsWDOAddress address;
    address.setDBType(dskConnectionString);
    address.setConnectionSettings(engineDatabases().at(engine)->connectionString());
    session->setAddress(&address);
    session->getCommand()->setLinkedTable(table);
    return session;
}

// The rows of a table, read straight through the driver.
inline int countTableRows(const QString& engine, const QString& table)
{
    AdoConnection c;
    c.setConnectionString(engineDatabases().at(engine)->connectionString() + u';');
    if (!c.open())
        return -1;
    QSqlQuery q(c.database());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + c.dialect().quoteIdentifier(table)) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// QSKIP returns from the test function itself, so this stays a macro.
#define REQUIRE_ENGINE(engine)                                                                      \
    if (!engineDatabases().count(engine))                                                           \
    QSKIP("RALLYON_TEST_PGHOST is not set: no PostgreSQL server for this run")
