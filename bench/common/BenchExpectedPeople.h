#pragma once
// The "People" card source both Today's List benchmarks read, and what they measure on it: a SQLite file in the benchmark's
// folder filled by one recursive INSERT, indexed on its start date, and a group whose key fields
// and Today's List option point at it.
#include "common/BenchCompany.h"
#include "base/modApp.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDORecordset.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "platform/Clock.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/modRecordLookup.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimeZone>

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

// Today's List through the lookup code, the table filled as the lookup screen's grid fills it.
inline void measureTodaysList(benchmark::State& state, clsAdminResCardSource* group)
{
    auto session = group->getWDOSession();
    if (!session) {
        state.SkipWithError("no session");
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        if (!modRecordLookup::loadTodaysListRecords(group, session.get(), 1)) {
            state.SkipWithError("the list did not load");
            break;
        }
        // The table's fill, as the lookup screen's grid does it: every column of every row, in order.
        clsWDORecordset* rs = session->getRecordset().get();
        const auto columns = rs->getFetchedWDOXColumnList();
        const QStringList names = columns ? columns->getColumnNames() : QStringList();
        const QList<int> types = columns ? columns->getColumnTypeArray() : QList<int>();
        const int count = rs->getRecordCount();
        QList<QStringList> table;
        table.reserve(count);
        for (int row = 0; row < count; ++row) {
            if (!rs->setAbsolutePosition(row + 1, false))
                break;
            QStringList values;
            values.reserve(names.size());
            for (int c = 0; c < names.size(); ++c)
                values.append(rs->getFieldValueForRecordGrid(types.value(c), names.at(c)));
            table.append(std::move(values));
        }
        rows = int(table.size());
        benchmark::DoNotOptimize(table);
    }
    state.counters["rows"] = rows;
}

// The direct query of today's arrivals, the table filled with the texts the screen shows: each
// arrival a date-time of the system's time zone (the zone looked up once), written in the locale's
// short form, the date alone at midnight.
inline void measureTodaysListDirect(benchmark::State& state, const QString& connectionString, int expected)
{
    const auto records = openConnection(connectionString);
    QSqlQuery list(records->database());
    list.setForwardOnly(true);
    list.prepare(QStringLiteral("SELECT * FROM \"People\" WHERE \"Arrives\" >= ? AND \"Arrives\" < ?"));
    const QDate today = Clock::currentDate();
    const QLocale locale;
    int rows = 0;
    for (auto _ : state) {
        const QTimeZone zone = QTimeZone::systemTimeZone();
        list.bindValue(0, dayStamp(today));
        list.bindValue(1, dayStamp(today.addDays(1)));
        list.exec();
        const int columns = list.record().count();
        const int arrives = list.record().indexOf(QStringLiteral("Arrives"));
        QList<QStringList> table;
        table.reserve(expected);
        while (list.next()) {
            QStringList values;
            values.reserve(columns);
            for (int c = 0; c < columns; ++c) {
                if (c == arrives) {
                    const QString text = list.value(c).toString();
                    const QDate date = QDate::fromString(QStringView(text).first(10), Qt::ISODate);
                    const QTime time = text.size() > 10 ? QTime::fromString(QStringView(text).sliced(11), Qt::ISODate) : QTime(0, 0);
                    if (time == QTime(0, 0))
                        values.append(locale.toString(date, QLocale::ShortFormat));
                    else
                        values.append(locale.toString(QDateTime(date, time, zone), QLocale::ShortFormat));
                    continue;
                }
                values.append(list.value(c).toString());
            }
            table.append(std::move(values));
        }
        list.finish();
        rows = int(table.size());
        benchmark::DoNotOptimize(table);
    }
    state.counters["rows"] = rows;
}

} // namespace benchCompany
