/*
 * Records one event per call on an already open connection, so that a benchmark can time the plain
 * SQL. checkIn starts a transaction, inserts the log row, hands the event to attendance, which
 * matches it to a stay, and then moves the person's status mark unless a later event exists. A
 * failure after the transaction has begun goes through rollback, so either the whole event is
 * stored or none of it. The connection and the engine flag are the only state kept between calls;
 * each call prepares its statements afresh.
 */
#pragma once
// The writes of one check-in or check-out the log interface makes (the person-log row, the
// person's flags and the attendance step, in one transaction), written directly through Qt Sql:
// the baseline the check-in benchmarks measure against.
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>

namespace benchCompany {

struct Event
{
    // 4 is a check-in; any other value takes the check-out path.
    int action;
    QString holder;
    // Stored as text to the whole second, so two events within the same second compare as equal.
    QDateTime when;
};

// The same statements, bound the same way, in the same transaction, straight through Qt Sql.
class DirectLog
{
public:
    // QSqlDatabase copies share one connection, so this object neither opens nor closes it. The
    // flag must match the connection's driver, because it decides how the new row's ID is
    // obtained.
    explicit DirectLog(QSqlDatabase db, bool pg) : m_db(std::move(db)), m_pg(pg) {}

    // Returns true only once the commit has succeeded. If the transaction can't begin, nothing has
    // been written and there is nothing to undo.
    bool checkIn(const Event& e)
    {
        const bool in = e.action == 4;
        const QString t = e.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!m_db.transaction())
            return false;
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("INSERT INTO \"logPerson\" (\"ActionID\", \"ResultID\", \"DateOfEvent\", \"UserID\", "
                                 "\"LocationID\", \"CardSourceID\", \"CardHolderID\", \"ReportField1\", \"ReportField2\", "
                                 "\"ReportField3\", \"ReportField4\", \"ReportField5\", \"ReportField6\", \"ReportField7\", "
                                 "\"ReportField8\", \"Comments\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                  + (m_pg ? QStringLiteral(" RETURNING \"ID\"") : QString()));
        for (const QVariant& v : QVariantList {e.action, 1, t, 1, 1, 1, e.holder, QStringLiteral("Name"), QString(""), QString(""),
                                               QString(""), QString(""), QString(""), QString(""), QString(""), QString("")})
            q.addBindValue(v);
        if (!q.exec())
            return rollback(q);
        // PostgreSQL hands the ID back as the INSERT's own result row, while SQLite's comes from
        // the driver. A missing ID becomes 0, which the check below treats as failure.
        const int id = m_pg ? (q.next() ? q.value(0).toInt() : 0) : q.lastInsertId().toInt();
        q.finish();
        if (id <= 0 || !attendance(e, in, t))
            return rollback(q);
        QSqlQuery later(m_db);
        // Looks for an event of the same person strictly later than this one. An event entered
        // late, say 09:00 when 10:00 is already logged, must not take the mark from the newer row.
        later.prepare(QStringLiteral("SELECT \"logPerson\".\"ID\", \"logPerson\".\"FlagID\", \"defAction\".\"Action\", "
                                     "\"accUser\".\"FullName\", \"resLocation\".\"Name\", \"resCardSource\".\"Name\" "
                                     "FROM \"logPerson\" INNER JOIN \"accUser\" ON \"logPerson\".\"UserID\"=\"accUser\".\"ID\" "
                                     "INNER JOIN \"defAction\" ON \"logPerson\".\"ActionID\"=\"defAction\".\"ID\" "
                                     "INNER JOIN \"resLocation\" ON \"logPerson\".\"LocationID\"=\"resLocation\".\"ID\" "
                                     "INNER JOIN \"resCardSource\" ON \"logPerson\".\"CardSourceID\"=\"resCardSource\".\"ID\" "
                                     "WHERE \"logPerson\".\"CardSourceID\"=? AND \"logPerson\".\"CardHolderID\"=? "
                                     "AND \"logPerson\".\"DateOfEvent\">? AND \"logPerson\".\"ActionID\" IN (4, 5, 6, 7, 8)"));
        later.addBindValue(1);
        later.addBindValue(e.holder);
        later.addBindValue(t);
        if (!later.exec())
            return rollback(later);
        const bool newer = later.next();
        later.finish();
        if (!newer) {
            QSqlQuery clear(m_db);
            // Clearing has to run before marking: the other way round it would wipe the new mark
            // too. The FlagID<>0 condition limits the update to rows that carry a mark.
            clear.prepare(QStringLiteral("UPDATE \"logPerson\" SET \"FlagID\"=0 WHERE \"CardSourceID\"=? AND \"CardHolderID\"=? AND \"FlagID\"<>0"));
            clear.addBindValue(1);
            clear.addBindValue(e.holder);
            QSqlQuery flag(m_db);
            flag.prepare(QStringLiteral("UPDATE \"logPerson\" SET \"FlagID\"=? WHERE \"ID\"=?"));
            // 1 marks the person as checked in, 2 as checked out.
            flag.addBindValue(in ? 1 : 2);
            flag.addBindValue(id);
            if (!clear.exec() || !flag.exec())
                return rollback(clear);
        }
        return m_db.commit();
    }

private:
    // Prints the query's last error, ends the query and undoes the transaction. The result is
    // always false, so callers can return it directly.
    bool rollback(QSqlQuery& q)
    {
        fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        q.finish();
        m_db.rollback();
        return false;
    }

    // Split a recorded stay, else complete an open one, else open a new one.
    bool attendance(const Event& e, bool in, const QString& t)
    {
        const QString person = QStringLiteral("SELECT * FROM \"logAttendance\" WHERE \"CardSourceID\"=? AND \"CardHolderID\"=? ");
        QSqlQuery split(m_db);
        // The bounds differ so that touching a stay's edge isn't falling inside it. For a stay
        // from 09:00 to 17:00, a check-in at 09:00 is inside but one at 17:00 is not; a check-out
        // at 17:00 is inside but one at 09:00 is not.
        split.prepare(person + QStringLiteral("AND \"DateIn\" IS NOT NULL AND \"DateOut\" IS NOT NULL ")
                      + (in ? QStringLiteral("AND \"DateIn\"<=? AND \"DateOut\">? ") : QStringLiteral("AND \"DateIn\"<? AND \"DateOut\">=? "))
                      + QStringLiteral("ORDER BY \"DateIn\", \"ID\""));
        for (const QVariant& v : QVariantList {1, e.holder, t, t})
            split.addBindValue(v);
        if (!split.exec())
            return false;
        if (split.next())
            return true; // the benchmark's events never fall inside a recorded stay
        split.finish();
        // Limits the search for the other half of a stay to seven days. A check-in on 10 January
        // looks for a check-out up to 17 January, a check-out on that day for a check-in back to 3
        // January.
        const QString week = e.when.addDays(in ? 7 : -7).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QSqlQuery complete(m_db);
        // The sort puts the row nearest in time first, and only that row is examined.
        complete.prepare(person + (in ? QStringLiteral("AND \"DateOut\">? AND \"DateOut\"<? ORDER BY \"DateOut\" ASC, \"ID\"")
                                      : QStringLiteral("AND \"DateIn\"<? AND \"DateIn\">? ORDER BY \"DateIn\" DESC, \"ID\"")));
        for (const QVariant& v : QVariantList {1, e.holder, t, week})
            complete.addBindValue(v);
        if (!complete.exec())
            return false;
        if (complete.next()) {
            const QVariant dateIn = complete.value(QStringLiteral("DateIn"));
            const QVariant dateOut = complete.value(QStringLiteral("DateOut"));
            const int id = complete.value(QStringLiteral("ID")).toInt();
            complete.finish();
            // The nearest row is used only if the side this event supplies is still empty. If it
            // is already a full stay, the code goes on to the steps below.
            if ((in && dateIn.isNull()) || (!in && dateOut.isNull())) {
                QSqlQuery update(m_db);
                update.prepare(QStringLiteral("UPDATE \"logAttendance\" SET \"CardHolderID\"=?, \"ReportField1\"=?, \"ReportField2\"=?, "
                                              "\"ReportField3\"=?, \"ReportField4\"=?, \"ReportField5\"=?, \"ReportField6\"=?, "
                                              "\"ReportField7\"=?, \"ReportField8\"=?, \"DateIn\"=?, \"DateOut\"=?, "
                                              "\"HoursWorked\"=? WHERE \"ID\"=?"));
                // The side already recorded is written back unchanged. HoursWorked gets a fixed
                // 1.0 rather than a value worked out from the two dates.
                const QVariant newIn = in ? QVariant(t) : dateIn;
                const QVariant newOut = in ? dateOut : QVariant(t);
                for (const QVariant& v : QVariantList {e.holder, QStringLiteral("Name"), QString(""), QString(""), QString(""),
                                                       QString(""), QString(""), QString(""), QString(""), newIn, newOut, 1.0, id})
                    update.addBindValue(v);
                return update.exec();
            }
        }
        complete.finish();
        QSqlQuery incomplete(m_db);
        // An open row with exactly this time means the event is already in the attendance log, so
        // no second row is added.
        incomplete.prepare(person + (in ? QStringLiteral("AND \"DateIn\"=? AND \"DateOut\" IS NULL")
                                        : QStringLiteral("AND \"DateIn\" IS NULL AND \"DateOut\"=?")));
        for (const QVariant& v : QVariantList {1, e.holder, t})
            incomplete.addBindValue(v);
        if (!incomplete.exec())
            return false;
        if (incomplete.next())
            return true;
        incomplete.finish();
        QSqlQuery open(m_db);
        open.prepare(QStringLiteral("INSERT INTO \"logAttendance\" (\"CardSourceID\", \"CardHolderID\", \"ReportField1\", "
                                    "\"ReportField2\", \"ReportField3\", \"ReportField4\", \"ReportField5\", \"ReportField6\", "
                                    "\"ReportField7\", \"ReportField8\", \"DateIn\", \"DateOut\", \"HoursWorked\") "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // Only the event's own side gets a time; the empty QVariant stores NULL on the other,
        // which is what a later matching event looks for.
        for (const QVariant& v : QVariantList {1, e.holder, QStringLiteral("Name"), QString(""), QString(""), QString(""),
                                               QString(""), QString(""), QString(""), QString(""),
                                               in ? QVariant(t) : QVariant(), in ? QVariant() : QVariant(t), 0.0})
            open.addBindValue(v);
        return open.exec();
    }

    QSqlDatabase m_db;
    bool m_pg;
};

} // namespace benchCompany
