/*
 * Creates and fills the fixture tables over a connection of its own, and returns false with that
 * connection's error text when it gives up. Names and column types come from the connection's
 * dialect, so the statements are not tied to one engine, and values travel as bound parameters.
 * The tables are created without testing for existing ones, so the function has to run once on a
 * fresh database.
 */
#pragma once

#include "common/TestDatabase.h"
#include "platform/recordset/AdoTypes.h"

#include <QDateTime>

// The card-source table "Attendee" of six people, their visits in "Visit", and a bystander table "x"
// that hostile values must not touch.
inline bool createAttendeeTables(const TestDatabase& db, QString& error)
{
    AdoConnection c;
    c.setConnectionString(db.connectionString() + u';');
    if (!c.open()) {
        error = c.errorDescription();
        return false;
    }
    const AdoDialect& d = c.dialect();
    // The lambda holds the dialect by reference, which is valid because the connection owning it
    // lives until the function returns.
    const auto q = [&d](const QString& n) { return d.quoteIdentifier(n); };
    // One call of arg takes at most nine strings, so the fifteen markers are filled in two steps:
    // the first call replaces %1 to %9, the second %10 to %15.
    const QString create =
        QStringLiteral("CREATE TABLE %1 (%2 %3, %4 %5, %6 %7, %8 %9, %10 %11, %12 %13, %14 %15)")
            .arg(q(QStringLiteral("Attendee")), q(QStringLiteral("ID")), d.identityColumnDefinition(),
                 q(QStringLiteral("FirstName")), d.columnTypeName(Ado::adVarWChar, 50),
                 q(QStringLiteral("LastName")), d.columnTypeName(Ado::adVarWChar, 50), q(QStringLiteral("Age")),
                 d.columnTypeName(Ado::adInteger, 0))
            .arg(q(QStringLiteral("Active")), d.columnTypeName(Ado::adBoolean, 0), q(QStringLiteral("Born")),
                 d.columnTypeName(Ado::adDate, 0), q(QStringLiteral("Notes")),
                 d.columnTypeName(Ado::adLongVarWChar, 0));
    // The chain stops at the first statement that fails, so the error text read below belongs to
    // that statement.
    if (!c.execute(create)
        || !c.execute(QStringLiteral("CREATE TABLE %1 (%2 %3)")
                          .arg(q(QStringLiteral("x")), q(QStringLiteral("v")), d.columnTypeName(Ado::adInteger, 0)))
        || !c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(q(QStringLiteral("x")), q(QStringLiteral("v"))), {1})) {
        error = c.errorDescription();
        return false;
    }
    const QString insert = QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7) VALUES (?, ?, ?, ?, ?, ?)")
                               .arg(q(QStringLiteral("Attendee")), q(QStringLiteral("FirstName")),
                                    q(QStringLiteral("LastName")), q(QStringLiteral("Age")),
                                    q(QStringLiteral("Active")), q(QStringLiteral("Born")), q(QStringLiteral("Notes")));
    // The names hold characters with a meaning in SQL text or patterns: apostrophe, percent,
    // underscore and hash, plus one letter outside ASCII. The tests in tst_command.cpp depend on
    // these rows: six in number, ages 34 and 51 in first and third place, and Smith and smithers
    // as the two names that begin with "smi" in any case.
    const QList<QVariantList> rows = {
        {"Ann", "Smith", 34, true, QDateTime(QDate(1990, 5, 1), QTime(0, 0)), "first"},
        {"Bob", "O'Brien", 17, false, QDateTime(QDate(2007, 2, 11), QTime(0, 0)), "1 OR 1=1"},
        {"Cara", "smithers", 51, true, QDateTime(QDate(1973, 12, 24), QTime(0, 0)), ""},
        {"Dan", "100%", 29, false, QDateTime(QDate(1995, 5, 1), QTime(0, 0)), ""},
        {QStringLiteral("\u00c8ve"), "Under_score", 42, true, QDateTime(QDate(1982, 1, 30), QTime(0, 0)), ""},
        {"Fay", "#Hash", 63, false, QDateTime(QDate(1961, 7, 4), QTime(0, 0)), ""},
    };
    // AttendeeID is a plain integer without a foreign key, which is why visits can be written
    // before the attendees they refer to. With identities counted from 1, Ann has two visits and
    // Bob one.
    const QString visit = QStringLiteral("CREATE TABLE %1 (%2 %3, %4 %5, %6 %7)")
                              .arg(q(QStringLiteral("Visit")), q(QStringLiteral("VisitID")), d.identityColumnDefinition(),
                                   q(QStringLiteral("AttendeeID")), d.columnTypeName(Ado::adInteger, 0),
                                   q(QStringLiteral("Room")), d.columnTypeName(Ado::adVarWChar, 50));
    if (!c.execute(visit)) {
        error = c.errorDescription();
        return false;
    }
    const QString addVisit = QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                                 .arg(q(QStringLiteral("Visit")), q(QStringLiteral("AttendeeID")), q(QStringLiteral("Room")));
    for (const QVariantList& v : QList<QVariantList>{{1, "Main Hall"}, {1, "Lab"}, {2, "Side hall"}})
        c.execute(addVisit, v);
    for (const QVariantList& row : rows) {
        // Only Active (index 3) and Born (index 4) go through the dialect's conversion to driver
        // values. Reordering the fields of a row would mean changing these indexes and the insert
        // statement together.
        QVariantList values = row;
        values[3] = d.toDriverValue(row.at(3), Ado::adBoolean);
        values[4] = d.toDriverValue(row.at(4), Ado::adDate);
        if (!c.execute(insert, values)) {
            error = c.errorDescription();
            return false;
        }
    }
    return true;
}
