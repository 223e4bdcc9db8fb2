/*
 * Checks the rules that change a record's columns when an event such as a check-in happens, from a
 * single formula up to lists stored per event. The first tests ask one rule for its new value
 * without touching a record; later ones apply whole lists to a small People table and read the
 * stored row back. Some of these run on each database engine the helper names and skip those that
 * cannot be opened. The clock is fixed before each test and row, so dates and times can be
 * compared exactly. The last test covers renaming, dropping and storing the lists themselves.
 */
#include "tracking/RuleRecords.h"

#include "admin/clsAdminAccUser.h"
#include "app/clsApp.h"
#include "app/clsQuendelClientData.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "common/FilterCriteria.h"
#include "common/MessageCapture.h"
#include "data/schema/clsWDOXColumnList.h"
#include "platform/Clock.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/clsAutoUpdate.h"
#include "data/session/clsWDOAutoUpdates.h"
#include "tracking/modAutoUpdate.h"
#include "util/clsItemDescList.h"
#include "util/clsTokenValuePairList.h"

#include <QtTest>

namespace {
// The time has 250 milliseconds on purpose. The expected values below stop at 14:30:15, so the
// date and time formulas must drop the fraction.
const QDateTime kNow(QDate(2026, 12, 17), QTime(14, 30, 15, 250));

// Makes a rule with a formula and a parameter. The parameter is a fixed value unless a type is
// given; with aptDatabaseField it is the name of a column to read instead.
clsAutoUpdate update(int formula, const QString& parameter = {}, int type = aptFixedValue)
{
    clsAutoUpdate u;
    u.setFormula(formula);
    u.setParameterType(type);
    u.setParameterValue(parameter);
    return u;
}

// A list entry per (column, formula, parameter, condition); a condition "HR" holds only for Bob.
clsItemDescList rules(const QList<std::tuple<QString, int, QString, QString>>& entries)
{
    clsItemDescList list;
    int id = 0;
    for (const auto& [column, formula, parameter, condition] : entries) {
        clsAutoUpdate u = update(formula, parameter);
        // A blank condition leaves the rule's own default in place, so the rule holds for each
        // record it is applied to.
        if (!condition.isEmpty()) {
            const clsWDOFilter c = criteriaFilter(QStringLiteral("Department"), cmEqual, vtText, condition);
            u.getRule().setCondition(&c);
        }
        // Ids count up from 1 in list order. The same column may appear several times, and the
        // order matters because later rules build on earlier results.
        list.addItem(column, &u, ++id);
    }
    return list;
}

} // namespace

class tst_AutoUpdates : public QObject
{
    Q_OBJECT

    std::map<QString, std::unique_ptr<RuleRecords>> m_records;

    // Opens a fresh set of records for the engine and keeps it in the map, which owns it. A second
    // call for the same engine replaces the first set, so a pointer from an earlier call must not
    // be used any more. Returns null when the engine cannot be opened; callers test for that and
    // skip or fail.
    RuleRecords* records(const QString& engine)
    {
        auto& r = m_records[engine];
        r = std::make_unique<RuleRecords>();
        QString reason;
        if (!r->open(engine, &reason))
            r.reset();
        return r.get();
    }

private slots:
    void initTestCase()
    {
        // The location and the operator are set once for the whole run, because formulas 15 and 16
        // read them from the application and not from a parameter.
        placeWorkstationAt(QStringLiteral("Main Lobby"));
        auto user = std::make_shared<clsAdminAccUser>();
        user->setFullName(QStringLiteral("Ann Lee"));
        modApp::setCurrentUser(user);
    }
    // This runs before each test and each data row, so a test that sets another time, as
    // uniqueNumbers does, cannot affect the next one.
    void init() { Clock::setFixed(kNow); }
    void cleanup() { Clock::clearFixed(); }

    void formulas_data()
    {
        QTest::addColumn<int>("formula");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QVariant>("current");
        QTest::addColumn<QVariant>("expected");
        const QDate today = kNow.date();
        const QDateTime now(today, QTime(14, 30, 15));
        const QVariant null = Ado::nullValue();
        // An invalid value means that the formula has no result, while the remove formulas give a
        // database null. The two must stay apart, since one leaves the column alone and the other
        // clears it.
        QTest::newRow("0 none") << 0 << "x" << QVariant(1) << QVariant();
        QTest::newRow("1 remove image") << 1 << "" << QVariant(QByteArray("png")) << null;
        QTest::newRow("2 true") << 2 << "" << QVariant(false) << QVariant(true);
        QTest::newRow("3 false") << 3 << "" << QVariant(true) << QVariant(false);
        QTest::newRow("4 replace text") << 4 << "Guest" << QVariant("Staff") << QVariant("Guest");
        QTest::newRow("5 append to current") << 5 << "-B" << QVariant("A") << QVariant("A-B");
        // A current null counts as no text, so appending gives just the parameter.
        QTest::newRow("5 append to null") << 5 << "-B" << null << QVariant("-B");
        QTest::newRow("6 remove text") << 6 << "" << QVariant("A") << null;
        // Replacing a number hands the parameter on as text, "12", and leaves the conversion to
        // the column. The increment rows below give real numbers.
        QTest::newRow("7 replace number") << 7 << "12" << QVariant(3) << QVariant("12");
        // Whole numbers stay whole: 5 + 2 gives the 64-bit integer 7. As soon as a fraction is
        // involved the result is a double, as in 1 + 0.5 = 1.5 two rows down.
        QTest::newRow("8 increment") << 8 << "2" << QVariant(5) << QVariant(qlonglong(7));
        QTest::newRow("8 increment empty counts 0") << 8 << "2" << QVariant(QString()) << QVariant(qlonglong(2));
        QTest::newRow("8 increment text number") << 8 << "0.5" << QVariant("1") << QVariant(1.5);
        // Text that is not a number is kept as it is rather than counted as 0, so an increment
        // cannot wipe out a remark.
        QTest::newRow("8 increment keeps no-number text") << 8 << "2" << QVariant("abc") << QVariant("abc");
        QTest::newRow("9 remove number") << 9 << "" << QVariant(3) << null;
        QTest::newRow("10 set date & time") << 10 << "2024-03-05T07:08:00" << QVariant() << QVariant(QDateTime(QDate(2024, 3, 5), QTime(7, 8)));
        // A blank or unreadable date gives blank text, not null and not an invalid value.
        QTest::newRow("10 empty parameter") << 10 << "" << QVariant() << QVariant(QString());
        QTest::newRow("10 no date") << 10 << "soon" << QVariant() << QVariant(QString());
        QTest::newRow("11 date & set time") << 11 << "08:15" << QVariant() << QVariant(QDateTime(today, QTime(8, 15)));
        // When the parameter is not a time, the result is text: today's date in the short format
        // of the locale, a space and the parameter as typed.
        QTest::newRow("11 parameter no time") << 11 << "noon" << QVariant()
                                              << QVariant(QLocale().toString(today, QLocale::ShortFormat) + QStringLiteral(" noon"));
        QTest::newRow("12 date + days") << 12 << "2" << QVariant() << QVariant(today.addDays(2));
        // Days are rounded to the nearest whole number, so 1.6 counts as 2 and gives 19 December.
        QTest::newRow("12 fraction rounds") << 12 << "1.6" << QVariant() << QVariant(today.addDays(2));
        // Ten hours are 36000 seconds, which takes 14:30:15 past midnight to 00:30:15 on the 18th.
        QTest::newRow("13 + hours") << 13 << "10" << QVariant() << QVariant(now.addSecs(36000));
        QTest::newRow("14 specific value") << 14 << "" << QVariant("x") << QVariant("");
        QTest::newRow("15 location") << 15 << "" << QVariant() << QVariant("Main Lobby");
        QTest::newRow("16 operator") << 16 << "" << QVariant() << QVariant("Ann Lee");
        QTest::newRow("17 remove date") << 17 << "" << QVariant(now) << null;
        QTest::newRow("18 decrement") << 18 << "2" << QVariant(5) << QVariant(qlonglong(3));
        // Day formulas give a plain date without a time. Seventeen days before 17 December is 30
        // November, which also crosses a month.
        QTest::newRow("19 date - days") << 19 << "17" << QVariant() << QVariant(QDate(2026, 11, 30));
        // Fifteen hours before 14:30:15 is 23:30:15 on the day before.
        QTest::newRow("20 - hours across midnight") << 20 << "15" << QVariant() << QVariant(QDateTime(QDate(2026, 12, 16), QTime(23, 30, 15)));
        QTest::newRow("21 date") << 21 << "" << QVariant() << QVariant(today);
        QTest::newRow("22 date & time") << 22 << "" << QVariant() << QVariant(now);
        QTest::newRow("23 + minutes across midnight") << 23 << "600" << QVariant() << QVariant(QDateTime(QDate(2026, 12, 18), QTime(0, 30, 15)));
        QTest::newRow("24 - minutes") << 24 << "30" << QVariant() << QVariant(QDateTime(today, QTime(14, 0, 15)));
        // A number that belongs to no formula behaves like formula 0 and gives no result.
        QTest::newRow("26 unknown") << 26 << "" << QVariant(1) << QVariant();
    }
    void formulas()
    {
        QFETCH(int, formula);
        QFETCH(QString, parameter);
        QFETCH(QVariant, current);
        QFETCH(QVariant, expected);
        const QVariant value = update(formula, parameter).getUpdatedValue(nullptr, current);
        // The type is compared first because QVariant treats equal numbers of different types as
        // equal: an int 7 would pass for the 64-bit 7 that is expected.
        QCOMPARE(value.typeId(), expected.typeId());
        QCOMPARE(value, expected);
    }

    void uniqueNumbers()
    {
        Clock::setFixed(QDateTime(QDate(2031, 3, 5), QTime(7, 8, 9, 45), Qt::UTC));
        const clsAutoUpdate u = update(ufUniqueNumber);
        // The number is the time written out: 31 03 05 for the date, 07 08 09 for the time and 045
        // for the milliseconds.
        QCOMPARE(u.getUpdatedValue(nullptr, {}).toString(), QStringLiteral("310305070809045"));
        // A batch within one millisecond still gets a number per record.
        QSet<QString> batch;
        // The clock stands still during the loop, so the numbers cannot differ by the time alone.
        // They must also differ from the one already given out above.
        for (int i = 0; i < 50; ++i)
            batch.insert(u.getUpdatedValue(nullptr, {}).toString());
        QCOMPARE(batch.size(), 50);
        QVERIFY(!batch.contains(QStringLiteral("310305070809045")));
    }

    void databaseFieldParameter()
    {
        RuleRecords* r = records(TestDatabase::kSQLite);
        QVERIFY(r && r->moveTo(QStringLiteral("Ann")));
        const clsAutoUpdate fromColumn = update(ufReplaceText, QStringLiteral("Department"), aptDatabaseField);
        QCOMPARE(fromColumn.getUpdatedValue(r->recordset(), {}), QVariant(QStringLiteral("Sales")));
        // Without a recordset there is no column to read, and the result is blank text instead of
        // a failure.
        QCOMPARE(fromColumn.getUpdatedValue(nullptr, {}), QVariant(QString()));
    }

    void storedRules()
    {
        const auto& s = TaggedTextSerializer::instance();
        clsAutoUpdate signedRule;
        // A stored increment with a negative parameter is turned round while it is read: increment
        // by -5 becomes decrement by 5, so the parameter ends up without its sign.
        signedRule.readObject(s.writeValue(QStringLiteral("Formula"), int(ufIncrementNumber))
                              + s.writeValue(QStringLiteral("ParameterType"), 1) + s.writeString(QStringLiteral("ParameterValue"), "-5"));
        QCOMPARE(signedRule.getFormula(), int(ufDecrementNumber));
        QCOMPARE(signedRule.getParameterValue(), QStringLiteral("5"));
        clsAutoUpdate days;
        // The parameter may also be stored under the shorter name Parameter and without a type,
        // which then counts as a fixed value. The sign is handled the same way: plus -2 days
        // becomes minus 2 days.
        days.readObject(s.writeValue(QStringLiteral("Formula"), int(ufCurrentDatePlusDays)) + s.writeString(QStringLiteral("Parameter"), "-2"));
        QCOMPARE(days.getFormula(), int(ufCurrentDateMinusDays));
        QCOMPARE(days.getParameterType(), int(aptFixedValue));
        QCOMPARE(days.getParameterValue(), QStringLiteral("2"));

        // An older rule with a bare condition keeps every location and the whole day.
        const clsWDOFilter hr = criteriaFilter(QStringLiteral("Department"), cmEqual, vtText, QStringLiteral("HR"));
        clsAutoUpdate older;
        // The condition stands directly in the rule's text here, and reading must move it into the
        // nested rule object that getRule returns.
        older.readObject(s.writeValue(QStringLiteral("Formula"), 4) + s.writeString(QStringLiteral("Parameter"), "x")
                         + s.writeBlock(QStringLiteral("Condition"), hr.writeObject()));
        QCOMPARE(older.getRule().getCondition().getFilterOption(), int(clsWDOFilter::foCriteriaList));
        QCOMPARE(older.getRule().getLocations().getLocationOption(), 1);
        clsAutoUpdate back;
        // Once read, the older rule is written in the current form. Reading that again must give
        // an equal rule and the very same text.
        back.readObject(older.writeObject());
        QVERIFY(back.isSameAs(&older));
        QCOMPARE(back.writeObject(), older.writeObject());
    }

    void classification()
    {
        using namespace modAutoUpdate;
        QCOMPARE(getAutoUpdateFormulaFromString(QStringLiteral("append text")), 5);
        // An unknown name gives 0, the formula that does nothing. The name above is found although
        // its case differs from that of other texts.
        QCOMPARE(getAutoUpdateFormulaFromString(QStringLiteral("Paint it")), 0);
        QCOMPARE(getAutoUpdateParameterTypeFromString(QStringLiteral("Database Field")), 3);
        // A text column may be incremented, since it can hold a number such as "1", but replacing
        // a number is not offered for it.
        QVERIFY(isFormulaAllowedForColumnType(Ado::adVarWChar, ufIncrementNumber));
        QVERIFY(!isFormulaAllowedForColumnType(Ado::adVarWChar, ufReplaceNumber));
        QVERIFY(!isFormulaAllowedForColumnType(Ado::adDate, ufUniqueNumber));
        QVERIFY(isFormulaAllowedForColumnType(Ado::adInteger, ufSpecificValue));
        // A specific value takes a parameter but does not insist on one. Row 14 of the formula
        // table shows the result: blank text.
        QVERIFY(isParameterFormula(ufSpecificValue) && !isParameterRequired(ufSpecificValue));
        QVERIFY(isNumericParameterFormula(ufCurrentDateTimeMinusMinutes) && !isNumericParameterFormula(ufAppendText));
    }

    // One event's updates reach the record in one edit, on every engine.
    void eventUpdatesReachTheRecord_data()
    {
        QTest::addColumn<QString>("engine");
        // Each engine gets its row whether it is installed or not. The test itself skips the row
        // when records returns null, so a missing engine shows up as skipped.
        for (const QString& e : RuleRecords::engines())
            QTest::newRow(qPrintable(e)) << e;
    }
    void eventUpdatesReachTheRecord()
    {
        QFETCH(QString, engine);
        RuleRecords* r = records(engine);
        if (!r)
            QSKIP("engine not available here");
        QVERIFY(r->moveTo(QStringLiteral("Ann")));
        // Ann starts with 5 visits and works in Sales. The first rule gives 6, the second is
        // passed over because its condition asks for HR, and the third gives 8.
        const clsItemDescList list = rules({{"Visits", ufIncrementNumber, "1", ""},
                                            {"Visits", ufIncrementNumber, "10", "HR"},
                                            {"Visits", ufIncrementNumber, "2", ""},
                                            {"LastSeen", ufCurrentDateTime, "", ""},
                                            {"Note", ufAppendText, "y", ""},
                                            {"Present", ufSetTrue, "", ""}});
        // The extra pairs are written along with the rules' results. Where both name a column the
        // rules win and still start from the stored value: Visits ends at 8, not at 100 or 103,
        // while Badge, which no rule names, takes its extra value.
        const clsTokenValuePairList extra{{QStringLiteral("Visits"), 100}, {QStringLiteral("Badge"), QStringLiteral("B-1")}};
        MessageCapture shown;
        QVERIFY(modAutoUpdate::applyAutoUpdates(&list, r->recordset(), r->recordset()->getAbsolutePosition(), &extra));
        QCOMPARE(shown.prompts, QStringList());
        QCOMPARE(r->stored("Ann", "Visits").toInt(), 8);
        QCOMPARE(r->stored("Ann", "LastSeen").toDateTime(), QDateTime(kNow.date(), QTime(14, 30, 15)));
        QCOMPARE(r->stored("Ann", "Note").toString(), QStringLiteral("xy"));
        QCOMPARE(r->stored("Ann", "Badge").toString(), QStringLiteral("B-1"));
        QVERIFY(r->stored("Ann", "Present").toBool());
        // Bob's row must stay untouched, as the edit is meant only for the record at the given
        // position.
        QVERIFY(Ado::isNullVariant(r->stored("Bob", "Visits")));

        // A replaced number is what the next rule on the column builds on.
        QVERIFY(r->moveTo(QStringLiteral("Bob")));
        // Bob's visits are null at first. The replacement gives 1 and the increment then works on
        // that 1, so 2 is stored.
        const clsItemDescList replaceThenAdd = rules({{"Visits", ufReplaceNumber, "1", ""}, {"Visits", ufIncrementNumber, "1", ""}});
        QVERIFY(modAutoUpdate::applyAutoUpdates(&replaceThenAdd, r->recordset(), r->recordset()->getAbsolutePosition(), nullptr));
        QCOMPARE(r->stored("Bob", "Visits").toInt(), 2);
    }

    void nothingToWrite()
    {
        RuleRecords* r = records(TestDatabase::kSQLite);
        QVERIFY(r && r->moveTo(QStringLiteral("Ann")));
        const clsItemDescList list = rules({{"Visits", ufIncrementNumber, "1", "HR"}});
        // The only rule asks for HR and Ann is in Sales, so there is nothing to write and the call
        // returns false. With an extra pair it returns true, even though the rule still does not
        // apply.
        QVERIFY(!modAutoUpdate::applyAutoUpdates(&list, r->recordset(), 1, nullptr));
        QCOMPARE(r->stored("Ann", "Visits").toInt(), 5);
        const clsTokenValuePairList extra{{QStringLiteral("Badge"), QStringLiteral("B-2")}};
        QVERIFY(modAutoUpdate::applyAutoUpdates(&list, r->recordset(), 1, &extra));
        QCOMPARE(r->stored("Ann", "Visits").toInt(), 5);
        QCOMPARE(r->stored("Ann", "Badge").toString(), QStringLiteral("B-2"));

        // A change of the same action not yet written is what the rules build on.
        const clsItemDescList append = rules({{"Note", ufAppendText, "+", ""}});
        const clsTokenValuePairList pending{{QStringLiteral("Note"), QStringLiteral("Checked In")}};
        const auto pairs = modAutoUpdate::generateColumnValuePairsForAutoUpdateNew(&append, r->recordset(), &pending);
        QVERIFY(pairs);
        // Ann's stored note is x. Starting from that would give "x+", so this shows that the
        // pending text is used in its place.
        QCOMPARE(pairs->getValueForToken(QStringLiteral("Note")).toString(), QStringLiteral("Checked In+"));
    }

    void failedWriteShowsTheMessage()
    {
        RuleRecords* r = records(TestDatabase::kSQLite);
        QVERIFY(r && r->moveTo(QStringLiteral("Ann")));
        const clsItemDescList list = rules({{"Visits", ufIncrementNumber, "1", ""}});
        // The row is deleted with plain SQL after the recordset has moved to it, so the recordset
        // still shows Ann while the write finds no row.
        QVERIFY(r->execute(QStringLiteral("DELETE FROM \"People\" WHERE \"Name\" = 'Ann'")));
        MessageCapture shown;
        // The failure is reported in two ways: the call returns false and the user gets exactly
        // one message.
        QVERIFY(!modAutoUpdate::applyAutoUpdates(&list, r->recordset(), 1, nullptr));
        QCOMPARE(shown.prompts.size(), 1);
    }

    // Two workstations checking the same items out at once both count.
    void quantityInOneUpdate_data() { eventUpdatesReachTheRecord_data(); }
    void quantityInOneUpdate()
    {
        QFETCH(QString, engine);
        RuleRecords* r = records(engine);
        if (!r)
            QSKIP("engine not available here");
        RuleRecords& first = *r;
        auto secondSession = std::make_unique<RuleRecords>();
        // The second holder takes over the open session and the first opens a new one, so two
        // sessions now work on the same database like two workstations.
        std::swap(secondSession->session, first.session);
        QVERIFY(first.reopen());
        QVERIFY(first.moveTo(QStringLiteral("Ann")));
        clsWDORecordset* other = secondSession->session->getRecordset().get();
        // The other recordset reads Ann before either change is made, so the quantity it holds is
        // out of date by the time it writes.
        QVERIFY(other->moveToMatchingRecord(QStringLiteral("Name"), QStringLiteral("Ann"), 1, 1, false, false));
        // With true the amount is taken off, with false it is added. Ann starts with 10, and two
        // sessions taking 1 each must leave 8. If each worked from the quantity it had loaded,
        // both would store 9 and one item would be lost.
        QVERIFY(modAutoUpdate::adjustQuantityField(first.recordset(), first.recordset()->getAbsolutePosition(), "Quantity", true, 1));
        QVERIFY(modAutoUpdate::adjustQuantityField(other, other->getAbsolutePosition(), "Quantity", true, 1));
        QCOMPARE(first.stored("Ann", "Quantity").toInt(), 8);
        QVERIFY(modAutoUpdate::adjustQuantityField(first.recordset(), first.recordset()->getAbsolutePosition(), "Quantity", false, 3));
        QCOMPARE(first.stored("Ann", "Quantity").toInt(), 11);
        // The recordset in memory must follow the database, including the change made by the other
        // session: 8 + 3 = 11.
        QCOMPARE(first.recordset()->getFieldValue(QStringLiteral("Quantity")).toInt(), 11);

        QVERIFY(first.moveTo(QStringLiteral("Bob")));
        // Bob's note is not a number, so the adjustment is refused and the text stays as it was.
        QVERIFY(!modAutoUpdate::adjustQuantityField(first.recordset(), first.recordset()->getAbsolutePosition(), "Note", true, 1));
        QCOMPARE(first.stored("Bob", "Note").toString(), QStringLiteral("abc"));
        // Without a restock column there is no level to compare with, so the answer is no. With
        // the real column Bob is below his level until one more item is added.
        QVERIFY(!modAutoUpdate::isQuantityBelowRestockLevel(first.recordset(), "Quantity", "Missing"));
        QVERIFY(modAutoUpdate::isQuantityBelowRestockLevel(first.recordset(), "Quantity", "Restock"));
        QVERIFY(modAutoUpdate::adjustQuantityField(first.recordset(), first.recordset()->getAbsolutePosition(), "Quantity", false, 1));
        QVERIFY(!modAutoUpdate::isQuantityBelowRestockLevel(first.recordset(), "Quantity", "Restock"));
    }

    void listsFollowTheTable()
    {
        clsWDOAutoUpdates updates;
        // One entry names its column together with the table and the other by the column alone, so
        // the renames below meet both forms.
        const clsItemDescList list = rules({{"People.Visits", ufIncrementNumber, "1", ""}, {"Note", ufAppendText, "x", ""}});
        for (int e = 0; e < clsWDOAutoUpdates::kEvents; ++e)
            updates.setAutoUpdateList(e, &list);
        updates.setAutoUpdateOnCheckIn(true);
        // Saved before the renames, so the stored form can be checked later against the lists as
        // they were first set.
        const QString saved = updates.writeObject();

        // Only the column part of the qualified name changes and the table prefix stays. The bare
        // entry Note is another column and is left alone.
        QVERIFY(updates.renameColumn(QStringLiteral("People"), QStringLiteral("Visits"), QStringLiteral("Stays")));
        QCOMPARE(updates.getAutoUpdateOnRegistrationList().getItemNames(), QStringList({"People.Stays", "Note"}));
        // Renaming a table that no rule mentions still returns true and changes nothing.
        QVERIFY(updates.renameTable(QStringLiteral("Others"), QStringLiteral("X")));
        QCOMPARE(updates.getAutoUpdateOnPrintList().getItemNames(), QStringList({"People.Stays", "Note"}));

        // A table that could not be read keeps every rule; a column that is gone loses its rules.
        QVERIFY(updates.synchronize(nullptr));
        const clsWDOXColumnList none;
        // A column list without a single column is treated like a table that could not be read.
        // Otherwise one failed read would delete the rules of each event.
        QVERIFY(updates.synchronize(&none));
        QCOMPARE(updates.getAutoUpdateOnTardyList().getNumberOfItemDescs(), 2);
        clsWDOXColumnList columns;
        clsWDOXColumn note;
        note.setColumnName(QStringLiteral("Note"));
        columns.addColumn(&note);
        QVERIFY(updates.synchronize(&columns));
        // After the rename the first entry points to Stays, which the table does not have, so it
        // is dropped from the list of each event while Note stays.
        for (int e = 0; e < clsWDOAutoUpdates::kEvents; ++e)
            QCOMPARE(updates.getAutoUpdateList(e).getItemNames(), QStringList({"Note"}));

        clsWDOAutoUpdates back;
        back.readObject(TaggedTextSerializer::instance().readBlock(saved, back.getSaveTag()));
        QCOMPARE(back.writeObject(), saved);
        // Only the check-in switch was turned on before saving, so the print switch must come back
        // off.
        QVERIFY(back.getAutoUpdateOnCheckIn() && !back.getAutoUpdateOnPrint());
        // Positions count from 1, so 2 is the second entry, the append rule on Note. The cast also
        // shows that the item was restored as an update rule.
        const auto rule = std::dynamic_pointer_cast<clsAutoUpdate>(back.getAutoUpdateOnCheckOutList().getItemDescAtPosition(2)->getItem());
        QVERIFY(rule && rule->getFormula() == ufAppendText);

        // Older texts named the check-in switch after entry.
        clsWDOAutoUpdates older;
        older.readObject(TaggedTextSerializer::instance().writeBoolean(QStringLiteral("AutoUpdateOnEntry"), true));
        QVERIFY(older.getAutoUpdateOnCheckIn());
    }
};

QTEST_GUILESS_MAIN(tst_AutoUpdates)
#include "tst_autoupdates.moc"
