#pragma once
// The "People" card source both Today's List benchmarks read: a SQLite file in the benchmark's
// folder filled by one recursive INSERT, indexed on its start date, and a group whose key fields
// and Today's List option point at it.
#include "common/BenchCompany.h"
#include "data/core/clsWDOAddress.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsAdminResCardSource.h"

#include <QDate>
#include <QDateTime>

namespace benchCompany {

inline QString dayStamp(const QDate& d) { return QDateTime(d, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// Makes the "People" table in a new SQLite file and fills it with n rows; arrives is the SQL
// expression of row n's start date. Empty on failure.
inline QString newPeopleFile(const QString& file, int rows, const QString& arrives)
{
    const QString connectionString = newSQLiteFile(file);
    auto c = std::make_shared<AdoConnection>();
    c->setConnectionString(connectionString);
    const QString fill = QStringLiteral(
                             "WITH RECURSIVE g(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM g WHERE n < %1) "
                             "INSERT INTO \"People\" (\"Badge\", \"First\", \"Last\", \"Company\", \"Notes\", \"Arrives\") "
                             "SELECT 'A' || (10000 + n), 'First' || n, 'Last' || n, 'Company' || (n % 500), '', %2 FROM g")
                             .arg(rows)
                             .arg(arrives);
    if (!c->open()
        || !c->execute(QStringLiteral("CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY, \"Badge\" VARCHAR(20), "
                                      "\"First\" VARCHAR(50), \"Last\" VARCHAR(50), \"Company\" VARCHAR(50), "
                                      "\"Notes\" VARCHAR(100), \"Arrives\" DATETIME)"))
        || !c->execute(fill) || !c->execute(QStringLiteral("CREATE INDEX \"IX_Arrives\" ON \"People\" (\"Arrives\")")))
        return {};
    return connectionString;
}

// The group "Expected" over the file, with Today's List on.
inline std::shared_ptr<clsAdminResCardSource> expectedGroup(const QString& file, int id)
{
    clsWDOAddress recordAddress;
    recordAddress.setDBType(dskAccess);
    recordAddress.setConnectionSettings(folder().filePath(file));
    clsWDOSession design;
    design.setAddress(&recordAddress);
    design.getCommand()->setCommandType(cmdSelectStatement);
    design.getCommand()->setLinkedTable(QStringLiteral("People"));
    auto group = std::make_shared<clsAdminResCardSource>();
    group->setID(id);
    group->setName(QStringLiteral("Expected"));
    auto& k = group->getKeyFields();
    k.setIDField(QStringLiteral("Badge"));
    k.setInfoField1(QStringLiteral("First"));
    k.setInfoField2(QStringLiteral("Last"));
    k.setInfoField3(QStringLiteral("Company"));
    k.setArrivalDetailsField(QStringLiteral("Notes"));
    k.setStartDateField(QStringLiteral("Arrives"));
    group->getTrackOptions().setEnableTodaysList(true);
    group->setDesignText(TaggedTextSerializer::instance().writeBlock(QStringLiteral("Document"), design.writeObject()));
    return group;
}

} // namespace benchCompany
