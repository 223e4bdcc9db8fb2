/*
 * Evaluates single action rules and named rule lists against the Ann and Bob records and compares
 * outcomes, reasons, stored text and display strings with expected values. A test takes an open
 * table from records(), moves it to a person, builds rules with rule() and fixes the clock before
 * evaluating. The workstation placed at the start stays in force for the whole run, because
 * default days and the weekday and weekend options depend on its calendar. Tables are shared
 * between rows, so each evaluating test must position the record itself.
 */
#include "tracking/RuleRecords.h"

#include "app/clsApp.h"
#include "app/clsQuendelClientData.h"
#include "base/modApp.h"
#include "common/FilterCriteria.h"
#include "base/modClasses.h"
#include "platform/Clock.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsActionRule.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/clsOptionsPGTrack.h"
#include "tracking/modActionRules.h"
#include "util/clsItemDescList.h"

#include <QtTest>

namespace {
// Thursday 17 December 2026.
const QDate kThursday(2026, 12, 17);
// Two days after kThursday, so it falls on the weekend of the test calendar.
const QDate kSaturday(2026, 12, 19);

// Milliseconds can be set so that rows can show that fractions of a second are dropped.
QDateTime at(const QDate& day, int h, int m, int s, int ms = 0) { return QDateTime(day, QTime(h, m, s, ms)); }
// Puts a time on 30 December 1899, the zero day of OLE Automation dates. The clock in these tests
// stands in 2026, so a rule can match such a value only by its time part: 9:00 on the clock lies
// within timeOfDay(9, 0) to timeOfDay(17, 0).
QDateTime timeOfDay(int h, int m, int s = 0) { return QDateTime(QDate(1899, 12, 30), QTime(h, m, s)); }

// A condition by a short name: none, Department = Sales / HR, or a column the table lacks.
clsWDOFilter condition(const QString& which)
{
    // The short name is also the value compared, so it must equal a stored department: Ann is in
    // Sales, Bob in HR.
    if (which == QLatin1String("Sales") || which == QLatin1String("HR"))
        return criteriaFilter(QStringLiteral("Department"), cmEqual, vtText, which);
    // RuleRecords creates no such column, so evaluating this condition gives a failure and not
    // just "not true".
    if (which == QLatin1String("missing"))
        return criteriaFilter(QStringLiteral("Shoe Size"), cmEqual, vtText, QStringLiteral("9"));
    // Every other name, the empty one included, yields the default filter, which the rows expect
    // to hold for anyone.
    return clsWDOFilter();
}

// Builds a rule whose location and day parts let everything through by default, so that the
// condition alone decides. Start and end times stay at the class defaults; tests that need other
// hours set them afterwards.
clsActionRule rule(const QString& which, int locationOption = 1, const QStringList& locations = {})
{
    clsActionRule r;
    const clsWDOFilter c = condition(which);
    r.setCondition(&c);
    r.getLocations().setLocationOption(locationOption);
    r.getLocations().setLocationList(locations);
    // Days count from 1 for Sunday to 7 for Saturday, so this list covers the whole week.
    r.getHours().setDaysOption(clsActionHours::doSelectedDays);
    r.getHours().setSelectedDays({1, 2, 3, 4, 5, 6, 7});
    return r;
}
} // namespace

class tst_ActionRules : public QObject
{
    Q_OBJECT

    std::map<QString, std::unique_ptr<RuleRecords>> m_records;

    // Opens the table of an engine on first use and hands out the same one afterwards, which
    // spares creating a database for each row. Returns null when the engine can't be opened; the
    // caller decides whether that skips or fails the test.
    RuleRecords* records(const QString& engine)
    {
        // A new key starts with a null pointer, and a failed open resets it to null, so the next
        // row for that engine tries again. The reference stays valid because a map doesn't move
        // its entries.
        auto& r = m_records[engine];
        if (!r) {
            r = std::make_unique<RuleRecords>();
            QString reason;
            if (!r->open(engine, &reason))
                r.reset();
        }
        // The map keeps ownership; callers must not delete the result.
        return r.get();
    }

private slots:
    // The workstation stands at a location whose calendar has the weekend on Sunday and Saturday.
    void initTestCase() { placeWorkstationAt(QStringLiteral("Lobby")); }
    // Qt Test calls this after each data row as well, so a fixed time can't leak into the next
    // one.
    void cleanup() { Clock::clearFixed(); }

    // One rule: record × location × clock time × days.
    void ruleOutcome_data()
    {
        // The order of the columns is the order in which the rows below stream their values, and
        // ruleOutcome fetches them by these names and types.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<int>("locationOption");
        QTest::addColumn<QStringList>("locations");
        QTest::addColumn<int>("locationId");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("daysOption");
        QTest::addColumn<QVariantList>("days");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<int>("outcome");
        const QVariantList all{1, 2, 3, 4, 5, 6, 7};
        const QDateTime nine = at(kThursday, 9, 0, 0);
        const QDateTime dayStart = clsActionHours::dayStartTime();
        const QDateTime dayEnd = clsActionHours::dayEndTime();
        const QDateTime from9 = timeOfDay(9, 0), to17 = timeOfDay(17, 0);
        // The condition is what depends on the database, so these rows run on every engine, with
        // the engine's name in front of the row name.
        for (const QString& e : RuleRecords::engines()) {
            // Streams the engine already, so each row goes on with the person.
            const auto row = [&e](const char* name) -> QTestData& { return QTest::newRow(qPrintable(e + QLatin1Char('/') + name)) << e; };
            row("no condition holds for anyone") << "Bob" << "" << 1 << QStringList() << 3 << nine << 3 << all << dayStart << dayEnd << int(aroTrue);
            row("condition met") << "Ann" << "Sales" << 1 << QStringList() << 3 << nine << 3 << all << dayStart << dayEnd << int(aroTrue);
            row("condition not met") << "Bob" << "Sales" << 1 << QStringList() << 3 << nine << 3 << all << dayStart << dayEnd << int(aroNotTrue);
            row("condition on a missing column fails") << "Ann" << "missing" << 1 << QStringList() << 3 << nine << 3 << all << dayStart << dayEnd << int(aroFailed);
            // The rule lists location 4 but is asked about 3. The expected result is "not true"
            // where the row above fails, which shows that the location is settled before the
            // condition is queried.
            row("missing column at another location queries nothing") << "Ann" << "missing" << 2 << QStringList{"4"} << 3 << nine << 3 << all << dayStart << dayEnd << int(aroNotTrue);
        }
        // From here on the condition holds, since Ann is in Sales. A "not true" can therefore come
        // only from the location, the day or the time, and one engine is enough.
        const QString e = TestDatabase::kSQLite;
        const auto row = [&e](const char* name) -> QTestData& { return QTest::newRow(name) << e << "Ann" << "Sales"; };
        row("listed location") << 2 << QStringList{"3", "7"} << 7 << nine << 3 << all << dayStart << dayEnd << int(aroTrue);
        row("unlisted location") << 2 << QStringList{"3", "7"} << 5 << nine << 3 << all << dayStart << dayEnd << int(aroNotTrue);
        row("chosen list empty") << 2 << QStringList() << 7 << nine << 3 << all << dayStart << dayEnd << int(aroNotTrue);
        // Option 0 doesn't look at where the workstation stands: it is at location 7 and 7 is
        // asked for, yet the empty list refuses.
        row("current-location option reads the list") << 0 << QStringList() << 7 << nine << 3 << all << dayStart << dayEnd << int(aroNotTrue);
        row("start equals now") << 1 << QStringList() << 3 << nine << 3 << all << from9 << to17 << int(aroTrue);
        // 8:59:59.999 is cut to 8:59:59. Rounding it up would give 9:00:00 and let the rule pass.
        row("a second before start") << 1 << QStringList() << 3 << at(kThursday, 8, 59, 59, 999) << 3 << all << from9 << to17 << int(aroNotTrue);
        // The end is inclusive to the second: 17:00:00.900 counts as 17:00:00, while 17:00:01 in
        // the next row is too late.
        row("end equals now, milliseconds ignored") << 1 << QStringList() << 3 << at(kThursday, 17, 0, 0, 900) << 3 << all << from9 << to17 << int(aroTrue);
        row("a second after end") << 1 << QStringList() << 3 << at(kThursday, 17, 0, 1) << 3 << all << from9 << to17 << int(aroNotTrue);
        row("midnight, whole day") << 1 << QStringList() << 3 << at(kThursday, 0, 0, 0) << 3 << all << dayStart << dayEnd << int(aroTrue);
        row("last second of the day") << 1 << QStringList() << 3 << at(kThursday, 23, 59, 59, 999) << 3 << all << dayStart << dayEnd << int(aroTrue);
        // A start after the end doesn't wrap around midnight. 23:00 is past the 6:00 end, and 1:00
        // in the next row is before the 22:00 start, so such a window matches no time.
        row("window across midnight, late") << 1 << QStringList() << 3 << at(kThursday, 23, 0, 0) << 3 << all << timeOfDay(22, 0) << timeOfDay(6, 0) << int(aroNotTrue);
        row("window across midnight, early") << 1 << QStringList() << 3 << at(kThursday, 1, 0, 0) << 3 << all << timeOfDay(22, 0) << timeOfDay(6, 0) << int(aroNotTrue);
        // Option 0 still reads the stored days, so an empty list refuses even on "everyday".
        row("everyday with no stored days") << 1 << QStringList() << 3 << nine << 0 << QVariantList() << dayStart << dayEnd << int(aroNotTrue);
        row("selected days without today") << 1 << QStringList() << 3 << nine << 3 << QVariantList{1, 7} << dayStart << dayEnd << int(aroNotTrue);
        // Only Sunday is stored, yet Thursday passes: for weekdays the location's calendar
        // decides. The weekend row below passes with no stored days for the same reason.
        row("weekdays follow the calendar, not the stored days") << 1 << QStringList() << 3 << nine << 1 << QVariantList{1} << dayStart << dayEnd << int(aroTrue);
        row("weekdays on a Saturday") << 1 << QStringList() << 3 << at(kSaturday, 9, 0, 0) << 1 << all << dayStart << dayEnd << int(aroNotTrue);
        row("weekends on a Saturday") << 1 << QStringList() << 3 << at(kSaturday, 9, 0, 0) << 2 << QVariantList() << dayStart << dayEnd << int(aroTrue);
    }
    void ruleOutcome()
    {
        QFETCH(QString, engine);
        QFETCH(QString, person);
        QFETCH(QString, condition);
        QFETCH(int, locationOption);
        QFETCH(QStringList, locations);
        QFETCH(int, locationId);
        QFETCH(QDateTime, now);
        QFETCH(int, daysOption);
        QFETCH(QVariantList, days);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(int, outcome);
        RuleRecords* r = records(engine);
        if (!r)
            QSKIP("engine not available here");
        // The condition is judged on the current record, and an earlier row may have left the
        // shared table on the other person.
        QVERIFY(r->moveTo(person));
        clsActionRule subject = rule(condition, locationOption, locations);
        // Replaces the selected-days setting that rule() made, so each row controls the days and
        // hours fully.
        subject.getHours().setDaysOption(daysOption);
        subject.getHours().setSelectedDays(days);
        subject.getHours().setStartTime(start);
        subject.getHours().setEndTime(end);
        Clock::setFixed(now);
        QString why;
        QCOMPARE(int(subject.evaluate(r->recordset(), locationId, &why)), outcome);
        // An explanation must be present exactly when evaluation failed; a plain "not true" leaves
        // it empty.
        QCOMPARE(why.isEmpty(), outcome != aroFailed);
        // The yes-or-no form folds three outcomes into two, so a failed rule counts as not true.
        QCOMPARE(subject.isTrue(r->recordset(), locationId), outcome == aroTrue);
        // Without a recordset the answer is no, even in rows whose rule would otherwise hold.
        QVERIFY(!subject.isTrue(nullptr, locationId));
    }

    // A list of named rules in allow and in deny mode.
    void listVerdict_data()
    {
        QTest::addColumn<QStringList>("conditions"); // one rule per entry, named A, B, C ...
        QTest::addColumn<bool>("allowMode");
        QTest::addColumn<int>("locationId");
        QTest::addColumn<bool>("permitted");
        QTest::addColumn<QString>("reason");
        const QString noRule = QStringLiteral("No rule grants access.");
        QTest::newRow("allow: a later rule grants") << QStringList{"HR", "Sales"} << true << 7 << true << "";
        QTest::newRow("allow: none grants") << QStringList{"HR"} << true << 7 << false << noRule;
        // Rule B would grant Ann access, but the failure of A before it already refuses.
        QTest::newRow("allow: failing rule refuses") << QStringList{"missing", "Sales"} << true << 7 << false << "Rule could not be evaluated: A";
        // The same two rules in the other order: A grants, so the failing B has no effect.
        QTest::newRow("allow: first grant ends the walk") << QStringList{"Sales", "missing"} << true << 7 << true << "";
        QTest::newRow("allow: empty list refuses") << QStringList() << true << 7 << false << noRule;
        // The rule has no condition and covers all locations, yet location 0 is refused.
        QTest::newRow("allow: no location refuses") << QStringList{""} << true << 0 << false << noRule;
        // In deny mode a rule that holds is a violation. Ann isn't in HR, so A is quiet, and Sales
        // makes B the one reported.
        QTest::newRow("deny: one violation") << QStringList{"HR", "Sales"} << false << 7 << false << "Rule Violated: B";
        QTest::newRow("deny: nothing violated") << QStringList{"HR"} << false << 7 << true << "";
        QTest::newRow("deny: failing rule refuses") << QStringList{"HR", "missing"} << false << 7 << false << "Rule could not be evaluated: B";
        // An empty list refuses in deny mode too, with the allow-mode text.
        QTest::newRow("deny: empty list refuses") << QStringList() << false << 7 << false << noRule;
        QTest::newRow("deny: five named") << QStringList(5, "") << false << 7 << false
                                          << "Rule Violated: A\r\nRule Violated: B\r\nRule Violated: C\r\nRule Violated: D\r\nRule Violated: E";
        // At most five violations are named and the rest counted: 6 - 5 = 1 here, in the singular,
        // and 7 - 5 = 2 in the next row, in the plural.
        QTest::newRow("deny: six, one counted") << QStringList(6, "Sales") << false << 7 << false
                                                << "Rule Violated: A\r\nRule Violated: B\r\nRule Violated: C\r\nRule Violated: D\r\nRule Violated: E\r\n"
                                                   "And 1 additional rule violated.";
        QTest::newRow("deny: seven, two counted") << QStringList(7, "") << false << 7 << false
                                                  << "Rule Violated: A\r\nRule Violated: B\r\nRule Violated: C\r\nRule Violated: D\r\nRule Violated: E\r\n"
                                                     "And 2 additional rules violated.";
    }
    void listVerdict()
    {
        QFETCH(QStringList, conditions);
        QFETCH(bool, allowMode);
        QFETCH(int, locationId);
        QFETCH(bool, permitted);
        QFETCH(QString, reason);
        RuleRecords* r = records(TestDatabase::kSQLite);
        QVERIFY(r);
        QVERIFY(r->moveTo(QStringLiteral("Ann")));
        // Lies within the default hours and selected days of rule(), so only conditions and
        // locations decide the verdict.
        Clock::setFixed(at(kThursday, 9, 0, 0));
        clsItemDescList list;
        for (int i = 0; i < conditions.size(); ++i) {
            const clsActionRule item = rule(conditions.at(i));
            // Names follow the position, 0 giving A and 6 giving G; the expected reasons quote
            // them.
            QVERIFY(list.addItem(QString(QChar(u'A' + i)), &item, i + 1));
        }
        const ActionRulesVerdict verdict = modActionRules::evaluateRules(&list, allowMode, r->recordset(), locationId);
        QCOMPARE(verdict.permitted, permitted);
        QCOMPARE(verdict.reason, reason);
        // The failure text is separate from the reason and must be filled when a rule couldn't be
        // evaluated.
        if (reason.startsWith(QLatin1String("Rule could not")))
            QVERIFY(!verdict.failure.isEmpty());
    }

    void storedRulesReadBack()
    {
        clsActionRule original = rule(QStringLiteral("Sales"), 2, {"3", "9"});
        original.getHours().setDaysOption(clsActionHours::doSelectedDays);
        original.getHours().setSelectedDays({2, 4});
        original.getHours().setStartTime(timeOfDay(8, 5));
        original.getHours().setEndTime(timeOfDay(13, 30));
        clsActionRule back;
        back.readObject(original.writeObject());
        // Equal texts would also result if writing left a part out, so the next two checks read
        // the values themselves.
        QCOMPARE(back.writeObject(), original.writeObject());
        QCOMPARE(back.getLocations().getLocationList(), QStringList({"3", "9"}));
        QCOMPARE(back.getCondition().getFilterOption(), int(clsWDOFilter::foCriteriaList));

        // A list written by an earlier release names its rules by their older class name.
        clsItemDescList list;
        QVERIFY(list.addItem(QStringLiteral("Weekday staff"), &original, 1));
        QString text = list.writeObject();
        text.replace(QStringLiteral("<TypeName>clsActionRule</TypeName>"), QStringLiteral("<TypeName>clsAccessRule</TypeName>"));
        clsItemDescList older;
        older.readObject(text);
        // The cast gives null unless the older name led to a clsActionRule object, hence the check
        // before the item is used.
        const auto item = std::dynamic_pointer_cast<clsActionRule>(older.getItemDescByName(QStringLiteral("Weekday staff"))->getItem());
        QVERIFY(item);
        // Days 2 and 4 appear as Mon and Wed, and 13:30 as 1:30 PM.
        QCOMPARE(item->getHoursDisplayString(), QStringLiteral("Mon, Wed 8:05 AM - 1:30 PM"));

        // The tracking options hold their check-in and check-out rule lists as such, and write
        // them back as they were read.
        clsOptionsPGTrack options;
        // Only the check-in list gets a rule, so the counts below would reveal the two lists being
        // mixed up.
        options.getCheckInRuleList().addItem(QStringLiteral("Weekday staff"), &original, 1);
        const QString stored = options.writeObject();
        clsOptionsPGTrack read;
        read.readObject(TaggedTextSerializer::instance().readBlock(stored, read.getSaveTag()));
        QCOMPARE(read.getCheckInRuleList().getNumberOfItemDescs(), 1);
        QCOMPARE(read.getCheckOutRuleList().getNumberOfItemDescs(), 0);
        QCOMPARE(read.writeObject(), stored);
    }

    void defaultsAndDisplay()
    {
        // Condition, locations, days and hours all differ from the defaults, so a part that the
        // reset forgot would show in the comparison with a fresh rule.
        clsActionRule changed = rule(QStringLiteral("HR"), 2, {"4"});
        changed.getHours().setDaysOption(clsActionHours::doWeekends);
        changed.getHours().setStartTime(timeOfDay(8, 5));
        changed.getHours().setEndTime(timeOfDay(13, 30));
        QCOMPARE(changed.getHoursDisplayString(), QStringLiteral("Weekends 8:05 AM - 1:30 PM"));
        QVERIFY(changed.getFilterDisplayString().contains(QLatin1String("Department")));
        // The cast gives the null pointer the rule's type, which selects the overload. Assigning
        // null puts the defaults back.
        changed.assignObject(static_cast<const clsActionRule*>(nullptr));
        const clsActionRule fresh;
        QCOMPARE(changed.writeObject(), fresh.writeObject());
        QCOMPARE(changed.getLocationsDisplayString(), QStringLiteral("All Locations"));
        QVERIFY(changed.getFilterDisplayString().startsWith(QLatin1String("All ")));
        // The default days are the current location's working days, then its weekend days.
        QCOMPARE(changed.getHours().getSelectedDays(), QVariantList({2, 3, 4, 5, 6, 1, 7}));
        QCOMPARE(changed.getHoursDisplayString(), QStringLiteral("Everyday 12:00 AM - 11:59 PM"));
    }
};

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(tst_ActionRules)
#include "tst_actionrules.moc"
