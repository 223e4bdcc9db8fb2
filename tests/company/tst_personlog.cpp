/*
 * Feeds short event lines through the person log and checks the flags, stays, totals and status
 * answers that result. An event line becomes a log row, addPersonLogEntry stores it and updates
 * the flags and attendance rows, and the outcome is read back from the tables. For the sequences,
 * the stored stays are compared both with a list written by hand and with a second pairing that
 * works from the lines alone, without the database. The remaining tests cover a step that fails
 * halfway, the queries for the current status and the purges by count and age. Both the days in
 * the lines and the days in the stay texts count from the same base date, so the two forms can be
 * compared directly.
 */
#include "CompanyFixture.h"

#include "admin/clsAdminAccUser.h"
#include "common/TestEnvironment.h"
#include "admin/clsAdminDBIAcc.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminDBIRes.h"
#include "platform/Clock.h"
#include "tracking/clsAdminLogAttendance.h"
#include "tracking/clsAdminLogChoiceDate.h"
#include "tracking/clsAdminLogPerson.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/modAdminDBILog.h"
#include "tracking/modAdminLogCodes.h"
#include "util/clsArrayList.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

// The event log and the attendance log: each logged event sets the person's current-status flags
// and pairs check-ins with check-outs into stays, on SQLite and on PostgreSQL.
class tst_PersonLog : public QObject
{
    Q_OBJECT
public:
    // Called by QTEST_MAIN before the application object exists, so the folders are in place when
    // the tests start.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Rallyon")); }
    void eventSequences_data();
    void eventSequences();
    void failedStepLeavesStatusAsItWas_data() { addEngineRows(); }
    void failedStepLeavesStatusAsItWas();
    void statusQueriesAndLastRow_data() { addEngineRows(); }
    void statusQueriesAndLastRow();
    void purges_data() { addEngineRows(); }
    void purges();

private:
    // A company database opened with one user, one location and two cardholder groups.
    using Company = LogCompany;
    static bool prepare(CompanyFixture& f, Company& c);
    static QDateTime at(const QString& dayAndTime);
    static std::shared_ptr<clsAdminLogPerson> event(const Company& c, const QString& line);
    static QString stayText(const clsAdminLogAttendance& stay);
    static QStringList pairedStays(const QStringList& events, double* hours);
};

// The pairing of check-ins and check-outs into stays, worked out on paper from the event lines
// alone: the stays of P1 in group 1 and, through hours, their total.
QStringList tst_PersonLog::pairedStays(const QStringList& events, double* hours)
{
    struct Stay
    {
        QDateTime in, out; // invalid: not recorded
        double hours = 0.0;
    };
    const auto hoursOf = [](const Stay& s) {
        // Seconds are cut off at both ends before subtracting: 08:59:30 to 17:00:10 is taken as
        // 08:59 to 17:00, 481 minutes.
        const auto minute = [](const QDateTime& d) { return QDateTime(d.date(), QTime(d.time().hour(), d.time().minute())); };
        // Both ends are whole minutes by now, so the integer division by 60 loses nothing; the
        // second division, by 60.0, keeps the fraction of an hour.
        const double h = minute(s.in).secsTo(minute(s.out)) / 60 / 60.0;
        // A negative span counts as 0, others are rounded to three decimals: 550 minutes are
        // 9.1666... hours and become 9.167.
        return h < 0 ? 0.0 : std::round(h * 1000) / 1000;
    };
    QList<Stay> stays;
    for (const QString& line : events) {
        const QStringList p = line.split(u' ');
        const int action = p.at(0).toInt();
        // 4 and 8 open a stay, 5 and 7 close one. Other actions, such as 2 and 6, leave the stays
        // alone.
        const bool in = action == 4 || action == 8;
        const bool out = action == 5 || action == 7;
        // An event with a result other than 1, or one of the second group, has no part in the
        // stays of group 1.
        if (p.at(1) != QLatin1String("1") || (!in && !out) || p.contains(QStringLiteral("g2")))
            continue;
        const QDateTime t = at(p.at(2) + u' ' + p.at(3));
        // A recorded stay that holds the moment is cut in two.
        auto holds = std::find_if(stays.begin(), stays.end(), [&](const Stay& s) {
            // The end that the event itself would set is included and the opposite end is not: a
            // check-in may fall on the stay's start but not on its end, a check-out on its end but
            // not on its start.
            return s.in.isValid() && s.out.isValid() && (in ? s.in <= t && t < s.out : s.in < t && t <= s.out);
        });
        if (holds != stays.end()) {
            // The event repeats an end that is already recorded, so nothing changes.
            if ((in ? holds->in : holds->out) == t)
                continue;
            // Copied before the cut, so the rest keeps the hours of the whole stay. A check-in at
            // 12:00 in a stay from 08:00 to 17:00 leaves 12:00 to 17:00 with 5 hours, and 08:00
            // without an end but still with 9.
            Stay rest = *holds;
            (in ? rest.out : rest.in) = QDateTime();
            (in ? holds->in : holds->out) = t;
            holds->hours = hoursOf(*holds);
            // Appending can move the list's elements and invalidate holds, so the cut stay has to
            // be finished before this.
            stays << rest;
            continue;
        }
        // Else the nearest stay within seven days on the other side, when that side is open.
        Stay* nearest = nullptr;
        for (Stay& s : stays) {
            // The other side of the pair: a check-in looks ahead to check-outs, a check-out looks
            // back to check-ins.
            const QDateTime& d = in ? s.out : s.in;
            // Both limits are strict. The same moment does not pair, and neither does a distance
            // of exactly seven days.
            const bool inRange = d.isValid() && (in ? d > t && d < t.addDays(7) : d < t && d > t.addDays(-7));
            // Stays that are already complete compete as well; if one of them is nearest, the
            // event doesn't reach past it to an open stay further away.
            if (inRange && (!nearest || (in ? d < nearest->out : d > nearest->in)))
                nearest = &s;
        }
        // Joins only when the nearest stay lacks the side this event supplies; otherwise the event
        // goes on to start a stay of its own.
        if (nearest && !(in ? nearest->in : nearest->out).isValid()) {
            (in ? nearest->in : nearest->out) = t;
            nearest->hours = hoursOf(*nearest);
            continue;
        }
        // An identical half-open stay is not added twice, so the same check-in logged two times
        // yields one stay.
        const bool same = std::any_of(stays.begin(), stays.end(), [&](const Stay& s) {
            return in ? s.in == t && !s.out.isValid() : !s.in.isValid() && s.out == t;
        });
        if (!same)
            stays << Stay {in ? t : QDateTime(), out ? t : QDateTime(), 0.0};
    }
    QStringList texts;
    *hours = 0.0;
    for (const Stay& s : stays) {
        // Goes through a real attendance row so that stayText formats both sides of the comparison
        // alike.
        clsAdminLogAttendance row;
        row.setDateIn(s.in);
        row.setDateOut(s.out);
        row.setHoursWorked(s.hours);
        texts << stayText(row);
        // Only complete stays count. The half left over from a cut still carries its old hours,
        // which would otherwise be added a second time.
        if (s.in.isValid() && s.out.isValid())
            *hours += s.hours;
    }
    // The database rows are sorted the same way before they are compared.
    texts.sort();
    return texts;
}

bool tst_PersonLog::prepare(CompanyFixture& f, Company& c)
{
    return f.load() && c.add(QStringLiteral("Main Lobby"), QStringLiteral("Group %1"));
}

// "d1 08:00", "d9 17:00:10": a day counted from 4 March 2024 and a time.
QDateTime tst_PersonLog::at(const QString& dayAndTime)
{
    const QStringList parts = dayAndTime.split(u' ');
    // The base is 3 March, so d1 is the 4th and d9 the 12th; mid(1) drops the letter.
    const QDate day = QDate(2024, 3, 3).addDays(parts.at(0).mid(1).toInt());
    // The form with seconds is tried first. "08:00" doesn't match it and is then read as hours and
    // minutes.
    QTime time = QTime::fromString(parts.at(1), QStringLiteral("HH:mm:ss"));
    if (!time.isValid())
        time = QTime::fromString(parts.at(1), QStringLiteral("HH:mm"));
    return QDateTime(day, time);
}

// "<action> <result> <day> <time> [g2] [holder]": one row of person P1 in group 1 unless named.
std::shared_ptr<clsAdminLogPerson> tst_PersonLog::event(const Company& c, const QString& line)
{
    // Needs at least four words. After the time only g2 is looked for, and the person is P1 in any
    // case.
    const QStringList parts = line.split(u' ');
    auto row = std::make_shared<clsAdminLogPerson>();
    row->setAction(parts.at(0).toInt());
    row->setResult(parts.at(1).toInt());
    row->setDateOfEvent(at(parts.at(2) + u' ' + parts.at(3)));
    row->setUserID(c.user);
    row->setLocationID(c.location);
    row->setCardSourceID(parts.contains(QStringLiteral("g2")) ? c.groups[1] : c.groups[0]);
    row->setCardHolderID(QStringLiteral("P1"));
    row->setReportField(1, QStringLiteral("Ada"));
    // The apostrophe shows whether text values survive being written and read back; several tests
    // look for this name again.
    row->setReportField(8, QStringLiteral("O'Hara"));
    return row;
}

QString tst_PersonLog::stayText(const clsAdminLogAttendance& stay)
{
    // Writes the day with the same numbering that at() reads, and "-" for a side that is not
    // recorded.
    const auto text = [](const QDateTime& d) {
        if (!d.isValid())
            return QStringLiteral("-");
        return QStringLiteral("d%1 %2").arg(QDate(2024, 3, 3).daysTo(d.date())).arg(d.time().toString(QStringLiteral("HH:mm:ss")));
    };
    // Four decimals, one more than the rounding of the hours keeps, so 9.167 appears as 9.1670.
    return text(stay.getDateIn()) + QStringLiteral(" | ") + text(stay.getDateOut()) + QStringLiteral(" | ")
           + QString::number(stay.getHoursWorked(), 'f', 4);
}

void tst_PersonLog::eventSequences_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("events");
    // One flag per event, in the order of logging, as stored after the last event: 1 marks the
    // current check-in, 2 the current check-out, 0 a row that doesn't hold the mark.
    QTest::addColumn<QList<int>>("flags");
    // Must be written in sorted order, since the stays found are sorted as text; "-" comes before
    // "d", so a stay without a check-in goes first.
    QTest::addColumn<QStringList>("stays");
    using L = QList<int>;
    for (const QString& engine : TestDatabase::engines()) {
        // Returns the row with the engine already filled in, so each case streams only its events,
        // flags and stays, in the order of the columns.
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(engine + QStringLiteral(": ") + QLatin1String(name))) << engine;
        };
        row("check in") << QStringList {"4 1 d1 08:00"} << L {1} << QStringList {"d1 08:00:00 | - | 0.0000"};
        row("check in, check out") << QStringList {"4 1 d1 08:00", "5 1 d1 16:30"} << L {0, 2}
                                   << QStringList {"d1 08:00:00 | d1 16:30:00 | 8.5000"};
        // The second check-in takes over the mark but doesn't close the first stay, so two open
        // stays remain.
        row("repeated check in") << QStringList {"4 1 d1 08:00", "8 1 d1 09:00"} << L {0, 1}
                                 << QStringList {"d1 08:00:00 | - | 0.0000", "d1 09:00:00 | - | 0.0000"};
        // The mark stays with the event dated latest, not the one logged last, while the stay is
        // still completed: 550 minutes, 9.167 hours.
        row("check out first, back-dated check in") << QStringList {"5 1 d1 17:10", "4 1 d1 08:00"} << L {2, 0}
                                                    << QStringList {"d1 08:00:00 | d1 17:10:00 | 9.1670"};
        // The third event ends the stay at 12:00. The old end at 17:10 is left without a check-in
        // and keeps the 9.167 hours of the former stay.
        row("back-dated check out cuts the stay")
            << QStringList {"5 1 d1 17:10", "4 1 d1 08:00", "5 1 d1 12:00"} << L {2, 0, 0}
            << QStringList {"- | d1 17:10:00 | 9.1670", "d1 08:00:00 | d1 12:00:00 | 4.0000"};
        row("check in inside a recorded stay") << QStringList {"4 1 d1 08:00", "5 1 d1 17:00", "4 1 d1 12:00"}
                                               << L {0, 2, 0}
                                               << QStringList {"d1 08:00:00 | - | 9.0000", "d1 12:00:00 | d1 17:00:00 | 5.0000"};
        // At equal times the row logged later takes the mark, though the stay is recorded once.
        row("the same check in twice") << QStringList {"4 1 d1 08:00", "4 1 d1 08:00"} << L {0, 1}
                                       << QStringList {"d1 08:00:00 | - | 0.0000"};
        // The check-out takes the mark, but a stay of no length isn't formed; each event keeps its
        // own half-open stay.
        row("check in and out at the same time") << QStringList {"4 1 d1 08:00", "5 1 d1 08:00"} << L {0, 2}
                                                 << QStringList {"- | d1 08:00:00 | 0.0000", "d1 08:00:00 | - | 0.0000"};
        row("check out at the stay's own end") << QStringList {"4 1 d1 08:00", "5 1 d1 16:00", "5 1 d1 16:00"}
                                               << L {0, 0, 2} << QStringList {"d1 08:00:00 | d1 16:00:00 | 8.0000"};
        // Result 2 instead of 1: the event is logged, yet moves neither the mark nor the stay.
        row("failed check out") << QStringList {"4 1 d1 08:00", "5 2 d1 12:00"} << L {1, 0}
                                << QStringList {"d1 08:00:00 | - | 0.0000"};
        // Action 2 takes the mark from the check-in without receiving one itself, and the stay
        // remains open.
        row("deleted record") << QStringList {"4 1 d1 08:00", "2 1 d1 09:00"} << L {0, 0}
                              << QStringList {"d1 08:00:00 | - | 0.0000"};
        row("check in only") << QStringList {"6 1 d1 08:00"} << L {0} << QStringList {};
        row("automatic check out") << QStringList {"4 1 d1 08:00", "7 1 d1 23:59"} << L {0, 2}
                                   << QStringList {"d1 08:00:00 | d1 23:59:00 | 15.9830"};
        // The mark passes to the check-out whatever the distance; only the pairing is limited to
        // seven days.
        row("a gap of more than seven days") << QStringList {"4 1 d1 08:00", "5 1 d9 08:00"} << L {0, 2}
                                             << QStringList {"- | d9 08:00:00 | 0.0000", "d1 08:00:00 | - | 0.0000"};
        row("exactly seven days apart") << QStringList {"4 1 d1 08:00", "5 1 d8 08:00"} << L {0, 2}
                                        << QStringList {"- | d8 08:00:00 | 0.0000", "d1 08:00:00 | - | 0.0000"};
        // The stored times keep their seconds, while the hours come from whole minutes: 481 / 60 =
        // 8.017.
        row("times with seconds") << QStringList {"4 1 d1 08:59:30", "5 1 d1 17:00:10"} << L {0, 2}
                                  << QStringList {"d1 08:59:30 | d1 17:00:10 | 8.0170"};
        // The g2 events mark only each other, so P1 stays checked in to group 1, and only that
        // group's stays are listed.
        row("another group keeps its own status") << QStringList {"4 1 d1 08:00", "4 1 d1 09:00 g2", "5 1 d1 10:00 g2"}
                                                  << L {1, 0, 2} << QStringList {"d1 08:00:00 | - | 0.0000"};
    }
}

void tst_PersonLog::eventSequences()
{
    QFETCH(QStringList, events);
    QFETCH(QList<int>, flags);
    QFETCH(QStringList, stays);
    COMPANY_FIXTURE(f);
    Company c;
    QVERIFY(prepare(f, c));
    auto log = modApp::getDBILog();
    QList<int> ids;
    for (const QString& line : events) {
        auto row = event(c, line);
        // The collected prompts serve as the failure message, since they carry the error that the
        // call itself reports only as false.
        QVERIFY2(log->addPersonLogEntry(row.get()), qPrintable(f.prompts.join(u'\n')));
        QVERIFY(row->getID() > 0);
        ids << row->getID();
    }
    QList<int> stored;
    // Read after all events are logged, because a later event can take the mark from an earlier
    // row.
    for (int id : ids)
        stored << f.column(QStringLiteral("SELECT \"FlagID\" FROM \"logPerson\" WHERE \"ID\"=%1").arg(id)).value(0).toInt();
    QCOMPARE(stored, flags);

    // The stays of person P1 in group 1.
    QStringList found;
    for (const QString& id : f.column(QStringLiteral("SELECT \"ID\" FROM \"logAttendance\" WHERE \"CardSourceID\"=%1").arg(c.groups[0]))) {
        // Loads the stay through the log's own reader rather than as plain columns, so the reading
        // of a row is checked too.
        auto stay = log->getAttendanceLogWithQuery({QStringLiteral("SELECT * FROM [logAttendance] WHERE [ID]=?"), {id.toInt()}});
        QVERIFY(stay);
        QCOMPARE(stay->getCardHolderID(), QStringLiteral("P1"));
        QCOMPARE(stay->getReportField(8), QStringLiteral("O'Hara"));
        found << stayText(*stay);
    }
    found.sort();
    QCOMPARE(found, stays);
    double hours = 0.0;
    // The hand-written list and the computed pairing must agree with the database and so with each
    // other; this call also fills hours for the total below.
    QCOMPARE(found, pairedStays(events, &hours));
    clsAdminLogChoiceDate allTime;
    allTime.setDateOption(clsAdminLogChoiceDate::doAllTime);
    QCOMPARE(log->getTotalHoursWorkedForCardHolderOverTime(c.groups[0], QStringLiteral("P1"), allTime), hours);

    // The status answer follows the mark of group 1.
    const bool marked = f.column(QStringLiteral("SELECT \"ID\" FROM \"logPerson\" WHERE \"FlagID\"=1 AND \"CardSourceID\"=%1")
                                     .arg(c.groups[0]))
                            .size() == 1;
    // The status is 1 while exactly one row of the group is marked as checked in, and 0 otherwise,
    // for example after action 2.
    QCOMPARE(modAdminDBILog::getCardHolderStatus(c.groups[0], QStringLiteral("P1")), marked ? 1 : 0);
    QVERIFY(f.prompts.isEmpty());
}

void tst_PersonLog::failedStepLeavesStatusAsItWas()
{
    COMPANY_FIXTURE(f);
    Company c;
    QVERIFY(prepare(f, c));
    auto log = modApp::getDBILog();
    auto checkIn = event(c, QStringLiteral("4 1 d1 08:00"));
    QVERIFY(log->addPersonLogEntry(checkIn.get()));
    // The attendance table cannot be written: the check-out, its flags and its stay stay undone.
    QVERIFY(f.exec(QStringLiteral("ALTER TABLE \"logAttendance\" RENAME TO \"logAttendanceAway\"")));
    auto checkOut = event(c, QStringLiteral("5 1 d1 16:00"));
    QVERIFY(!log->addPersonLogEntry(checkOut.get()));
    // The object keeps no ID from the failed attempt, and the same object is logged again further
    // down.
    QCOMPARE(checkOut->getID(), 0);
    QCOMPARE(f.prompts.size(), 1);
    QVERIFY(f.prompts.first().contains(QStringLiteral("clsAdminDBILog.addPersonLogEntry")));
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"logPerson\"")), QStringList {QStringLiteral("1")});
    // The check-in still holds the mark that the check-out would have taken from it.
    QCOMPARE(f.column(QStringLiteral("SELECT \"FlagID\" FROM \"logPerson\"")), QStringList {QStringLiteral("1")});
    QVERIFY(f.exec(QStringLiteral("ALTER TABLE \"logAttendanceAway\" RENAME TO \"logAttendance\"")));
    // With the table back, the same entry goes through and the mark moves: 1 becomes 0 and the
    // check-out gets 2.
    QVERIFY(log->addPersonLogEntry(checkOut.get()));
    QCOMPARE(f.column(QStringLiteral("SELECT \"FlagID\" FROM \"logPerson\" ORDER BY \"ID\"")),
             (QStringList {QStringLiteral("0"), QStringLiteral("2")}));
}

void tst_PersonLog::statusQueriesAndLastRow()
{
    COMPANY_FIXTURE(f);
    Company c;
    QVERIFY(prepare(f, c));
    auto log = modApp::getDBILog();
    for (const char* line : {"4 1 d1 08:00", "5 1 d1 12:00", "4 1 d1 13:00"})
        QVERIFY(log->addPersonLogEntry(event(c, QLatin1String(line)).get()));
    // Of the two check-ins only the one at 13:00 holds the mark, so one record is expected.
    auto in = log->getRecordsetForCurrentCheckedInForCardHolder(c.groups[0], QStringLiteral("P1"));
    QVERIFY(in && in->getRecordCount() == 1);
    QCOMPARE(modTableRow::readDate(*in, QStringLiteral("DateOfEvent")), at(QStringLiteral("d1 13:00")));
    QCOMPARE(modTableRow::readText(*in, QStringLiteral("LocationName")), QStringLiteral("Main Lobby"));
    auto out = log->getRecordsetForCurrentCheckedOutForCardHolder(c.groups[0], QStringLiteral("P1"));
    // The 12:00 check-out lost its mark to the later check-in. That gives an empty recordset,
    // unlike a missing group or person below, which gives none at all.
    QVERIFY(out && out->getRecordCount() == 0);
    QVERIFY(!log->getRecordsetForCurrentCheckedInForCardHolder(0, QStringLiteral("P1")));
    QVERIFY(!log->getRecordsetForCurrentCheckedInForCardHolder(c.groups[0], QString()));
    QCOMPARE(log->getPersonLogsForCurrentCheckedInForLocationAndCardSource(c.location, c.groups[0])->getNumberOfItems(), 1);
    // A group without anyone checked in gives an empty list; a location of 0 gives null.
    QCOMPARE(log->getPersonLogsForCurrentCheckedInForLocationAndCardSource(c.location, c.groups[1])->getNumberOfItems(), 0);
    QVERIFY(!log->getPersonLogsForCurrentCheckedInForLocationAndCardSource(0, c.groups[0]));
    const auto last = log->getLastCardHolderLog(c.groups[0], QStringLiteral("P1"));
    QVERIFY(last);
    QCOMPARE(last->getAction(), int(laCheckIn));
    QCOMPARE(last->getDateOfEvent(), at(QStringLiteral("d1 13:00")));
    QCOMPARE(last->getReportField(8), QStringLiteral("O'Hara"));
    // Start and end are the event's own time, which shows that both limits belong to the range.
    QVERIFY(log->wasCardHolderCheckedOverDateRange(c.groups[0], QStringLiteral("P1"), at(QStringLiteral("d1 13:00")),
                                                   at(QStringLiteral("d1 13:00"))));
    QVERIFY(!log->wasCardHolderAlreadyMarkedAbsentOverDateRange(c.groups[0], QStringLiteral("P1"), at(QStringLiteral("d1 00:00")),
                                                                at(QStringLiteral("d2 00:00"))));
    // 08:00 to 12:00 makes 4 hours; the stay opened at 13:00 has no end and adds nothing.
    QCOMPARE(log->getTotalHoursWorkedForCardHolderOverTime(
                 c.groups[0], QStringLiteral("P1"), clsAdminLogChoiceDate(at(QStringLiteral("d1 00:00")), at(QStringLiteral("d2 00:00")))),
             4.0);

    // A status row whose location has gone counts for nothing.
    QVERIFY(f.exec(QStringLiteral("DELETE FROM \"resLocation\"")));
    // The query still returns a recordset, now without rows, whereas the last log entry comes back
    // as null.
    QVERIFY(!log->getRecordsetForCurrentCheckedInForCardHolder(c.groups[0], QStringLiteral("P1"))->containsRecords());
    QVERIFY(!log->getLastCardHolderLog(c.groups[0], QStringLiteral("P1")));
}

void tst_PersonLog::purges()
{
    COMPANY_FIXTURE(f);
    Company c;
    QVERIFY(prepare(f, c));
    auto log = modApp::getDBILog();
    // Ages are counted from this moment, so d3 is today and d2 yesterday.
    Clock::setFixed(at(QStringLiteral("d3 10:00")));
    for (const char* line : {"4 1 d1 08:00", "5 1 d1 12:00", "4 1 d2 08:00", "5 1 d2 12:00", "4 1 d3 08:00"})
        QVERIFY(log->addPersonLogEntry(event(c, QLatin1String(line)).get()));
    const auto count = [&](const char* table) {
        return f.column(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QLatin1String(table))).value(0).toInt();
    };
    // A text that isn't a number is refused and deletes nothing.
    QVERIFY(!log->deleteLogEntriesBasedOnMaximumEntries(QStringLiteral("many")));
    QCOMPARE(count("logPerson"), 5);
    QVERIFY(log->deleteLogEntriesBasedOnMaximumEntries(QStringLiteral("9")));
    QCOMPARE(count("logPerson"), 5);
    const QStringList ids = f.column(QStringLiteral("SELECT \"ID\" FROM \"logPerson\" ORDER BY \"ID\""));
    QVERIFY(log->deleteLogEntriesBasedOnMaximumEntries(QStringLiteral("4")));
    // One row too many: the oldest ID goes, the other four stay.
    QCOMPARE(f.column(QStringLiteral("SELECT \"ID\" FROM \"logPerson\" ORDER BY \"ID\"")), ids.mid(1));
    QVERIFY(log->deleteLogEntriesBasedOnMaximumAge(1));
    // Of the four rows left, only d1 12:00 lies before midnight of d2.
    QCOMPARE(count("logPerson"), 3); // rows from yesterday's midnight on stay
    QVERIFY(log->deleteLogEntriesBasedOnMaximumAge(0));
    // Age 0 keeps today alone, which is the check-in at d3 08:00.
    QCOMPARE(count("logPerson"), 1);
    // A maximum of 0 is a real limit and empties the log; it doesn't mean unlimited.
    QVERIFY(log->deleteLogEntriesBasedOnMaximumEntries(QStringLiteral("0")));
    QCOMPARE(count("logPerson"), 0);

    // Purging the person log leaves the stays alone: two complete ones and the one opened on d3.
    QCOMPARE(count("logAttendance"), 3);
    QVERIFY(log->deleteAttendanceBasedOnMaxCount(2));
    QCOMPARE(count("logAttendance"), 2);
    QVERIFY(log->deleteAttendanceBasedOnMaxAge(0));
    // Only the stay begun on d3 is from today.
    QCOMPARE(count("logAttendance"), 1);
    QVERIFY(!log->deleteAttendanceByID(0));
    QVERIFY(log->deleteAllAttendance());
    QCOMPARE(count("logAttendance"), 0);
    Clock::clearFixed();
}

QTEST_MAIN(tst_PersonLog)
#include "tst_personlog.moc"
