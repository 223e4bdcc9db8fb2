/*
 * Checks the depreciation calculation first on single rows, then as a whole report on a SQLite
 * table. The single-row tests call the static calculate with an explicit date and compare its
 * amounts, as text, with fixed figures and with a Python script that computes the same row. The
 * report test maps table columns to setting keys, builds the report under a fixed clock and tries
 * to write it back three times: without the right, with one record refusing, and with nothing in
 * the way. After each attempt the table is read by a separate sqlite3 process, so only what was
 * really committed counts.
 */
#include "admin/clsAdminAccFunctionalGroup.h"
#include "admin/clsAdminAccUser.h"
#include "app/clsApp.h"
#include "base/modApp.h"
#include "common/MessageCapture.h"
#include "common/RecordTable.h"
#include "platform/Clock.h"
#include "reports/clsDepreciationReport.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsDepreciationRptSettings.h"
#include "tracking/clsPGKeyFields.h"
#include "util/clsArrayList.h"
#include "util/clsSelectionList.h"

#include <QProcess>
#include <QtTest>

// The depreciation report: each method against a decimal reference, the row messages, the
// stored settings, and the write-back that needs the modify right and goes in one transaction.
class tst_Depreciation : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every data row too. The report test fixes the clock, and this releases it even
    // when that test stops early.
    void cleanup() { Clock::clearFixed(); }
    void settingsAnswerByTheirSwitches();
    void methodsMatchTheDecimalReference_data();
    void methodsMatchTheDecimalReference();
    void rowsThatCannotBeCalculated_data();
    void rowsThatCannotBeCalculated();
    void reportWritesBackInOneTransaction();
};

namespace {
// Always four decimals, so 675 becomes 675.0000 and amounts can be compared as text with the
// expected strings and the script's output.
QString amount(Money m) { return QString::number(m.toDouble(), 'f', 4); }

// Gives each method the short text that stands for it in a record's method cell; the test rows use
// the same texts. The switch has to be on, because the fields of an optional group answer empty
// while it is off.
clsDepreciationRptSettings methodSettings()
{
    clsDepreciationRptSettings s;
    s.setConfigureOptionalCalcFieldsEnabled(true);
    s.setField(QStringLiteral("txtStraightLine"), QStringLiteral("SL"));
    s.setField(QStringLiteral("txtAcceleratedDecliningBalance"), QStringLiteral("DB"));
    s.setField(QStringLiteral("txtAcceleratedSumOfTheYears"), QStringLiteral("SYD"));
    s.setField(QStringLiteral("txtActivityCycleCount"), QStringLiteral("ACT"));
    s.setField(QStringLiteral("txtActivityUnitsOfProduction"), QStringLiteral("PROD"));
    s.setField(QStringLiteral("txtActivityUnitsOfTime"), QStringLiteral("TIME"));
    return s;
}

// Runs one statement in the sqlite3 command line program, on its own connection. A result row
// comes back as one line with "|" between the values, and a Null prints as nothing.
QString sqlite(const QString& path, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {path, sql});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}
} // namespace

void tst_Depreciation::settingsAnswerByTheirSwitches()
{
    clsDepreciationRptSettings s;
    s.setField(QStringLiteral("cboPurchaseDate"), QStringLiteral("Bought"));
    s.setField(QStringLiteral("cboQuantity"), QStringLiteral("Qty"));
    s.setField(QStringLiteral("cboAddtionalReportField"), QStringLiteral("Room"), 2);
    s.setField(QStringLiteral("cboAddtionalReportField"), QStringLiteral("ignored"), 9);
    // Optional groups switched off answer empty and are written empty.
    QCOMPARE(s.getField(QStringLiteral("cboQuantity")), QString());
    // The switch only hides the values: s still holds them, and they reappear below once it is
    // turned on, without being set again.
    QCOMPARE(s.getField(QStringLiteral("cboAddtionalReportField"), 2), QString());
    clsDepreciationRptSettings back;
    back.readObject(s.writeObject());
    QVERIFY(!back.isEnabled());
    QCOMPARE(back.getField(QStringLiteral("cboPurchaseDate")), QStringLiteral("Bought"));
    // Turning the switch on in the copy shows that the quantity was left out when writing, and is
    // not merely hidden when reading.
    back.setConfigureOptionalCalcFieldsEnabled(true);
    QCOMPARE(back.getField(QStringLiteral("cboQuantity")), QString());
    // Switched on they travel; index 9 is never kept.
    s.setConfigureOptionalCalcFieldsEnabled(true);
    // The two groups have separate switches: the quantity belongs to the calculation fields, the
    // additional report fields to the other.
    s.setConfigureOptionalFieldsEnabled(true);
    back.readObject(s.writeObject());
    QCOMPARE(back.getField(QStringLiteral("cboQuantity")), QStringLiteral("Qty"));
    QCOMPARE(back.getField(QStringLiteral("cboAddtionalReportField"), 2), QStringLiteral("Room"));
    QCOMPARE(back.getField(QStringLiteral("cboAddtionalReportField"), 9), QString());
    // Of the mapped fields only the purchase date is outside the optional groups; the original
    // cost, for one, is still missing. Its caption is available all the same.
    QVERIFY(!back.areRequiredFieldsMapped());
    QCOMPARE(back.getCaptionForKeyField(QStringLiteral("cboOriginalCost")), QStringLiteral("Purchase Amount"));
}

void tst_Depreciation::methodsMatchTheDecimalReference_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<double>("cost");
    QTest::addColumn<double>("salvage");
    QTest::addColumn<int>("life");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QDate>("bought");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("cycles");
    QTest::addColumn<QString>("documented");   // accumulated, book value, per cycle where known
    // The names give month and year only; the days are the 15th and the 1st. Straight line counts
    // 45 months between them, which is 3.75 years.
    const QDate june10(2010, 6, 15), march14(2014, 3, 1);
    // (1000 - 100) / 5 is 180 a year, and 3.75 years of it make 675, leaving 325.
    QTest::newRow("straight line") << "SL" << 1000.0 << 100.0 << 5 << 1 << june10 << march14 << 0
                                   << "675.0000 325.0000 180.0000";
    // The figures fit four whole years, 2010 to 2014, not 3.75: 1000 × 0.1^(4/5) leaves 158.49,
    // and 841.51 / 4 gives 210.38 per cycle.
    QTest::newRow("declining balance") << "DB" << 1000.0 << 100.0 << 5 << 1 << june10 << march14 << 0
                                       << "841.5100 158.4900 210.3800";
    // Three years leave 1000 × 0.1^(3/5) = 251.19. March to November adds 8/12 of a year at the
    // rate 0.36904, which brings the book value to 189.39. The amount per cycle still divides by
    // 3.
    QTest::newRow("declining, partial year") << "DB" << 1000.0 << 100.0 << 5 << 1 << QDate(2011, 3, 15)
                                             << QDate(2014, 11, 20) << 0 << "810.6100 189.3900 270.2000";
    // The years weigh 5, 4, 3 and 2 out of 15, so four of them take 14/15 of 900, which is 840.
    QTest::newRow("sum of the years") << "SYD" << 1000.0 << 100.0 << 5 << 1 << june10 << march14 << 0
                                      << "840.0000 160.0000 210.0000";
    QTest::newRow("sum, partial year") << "SYD" << 1234.56 << 78.9 << 7 << 1 << QDate(2011, 3, 15)
                                       << QDate(2014, 11, 20) << 0 << "";
    QTest::newRow("activity") << "ACT" << 500.0 << 50.0 << 10 << 1 << june10 << march14 << 4 << "";
    // Three times the first row in all three amounts, the one per cycle included.
    QTest::newRow("quantity three") << "SL" << 1000.0 << 100.0 << 5 << 3 << june10 << march14 << 0
                                    << "2025.0000 975.0000 540.0000";
    // Nine years have passed but only three count. The yearly amount is rounded to 33.3333 before
    // it is multiplied, so 0.0001 remains in the book value.
    QTest::newRow("life exhausted, capped") << "SL" << 100.0 << 0.0 << 3 << 1 << QDate(2005, 1, 1) << march14 << 0
                                            << "99.9999 0.0001 33.3333";
    // After the end of its life the item stays at its salvage value of 100, and the 900 is spread
    // over the 3 years of life.
    QTest::newRow("life exhausted, declining") << "DB" << 1000.0 << 100.0 << 3 << 1 << QDate(2005, 1, 1) << march14
                                               << 0 << "900.0000 100.0000 300.0000";
    QTest::newRow("bought this year") << "DB" << 1000.0 << 100.0 << 5 << 1 << QDate(2014, 1, 10) << QDate(2014, 7, 1)
                                      << 0 << "";
    // Two years at -20 would leave a book value of 140, below the salvage value of 200. The book
    // value is held at 200, which makes the accumulated amount -100 at once.
    QTest::newRow("salvage above cost") << "SL" << 100.0 << 200.0 << 5 << 1 << QDate(2012, 3, 1) << march14 << 0
                                        << "-100.0000 200.0000 -20.0000";
    // With no salvage value the yearly rate is 1 - 0^(1/5) = 1, so the first year takes the whole
    // cost. The amount per cycle is still 1000 / 4.
    QTest::newRow("no salvage, declining") << "DB" << 1000.0 << 0.0 << 5 << 1 << june10 << march14 << 0
                                           << "1000.0000 0.0000 250.0000";
}

void tst_Depreciation::methodsMatchTheDecimalReference()
{
    QFETCH(QString, method);
    QFETCH(double, cost);
    QFETCH(double, salvage);
    QFETCH(int, life);
    QFETCH(int, quantity);
    QFETCH(QDate, bought);
    QFETCH(QDate, today);
    QFETCH(int, cycles);
    QFETCH(QString, documented);
    clsDepreciationReport::RowValues row;
    row.originalCost = cost;
    row.salvageValue = salvage;
    row.lifeCycle = life;
    row.quantity = quantity;
    row.purchaseDate = bought;
    row.method = method;
    row.cyclesUsed = cycles;
    const auto r = clsDepreciationReport::calculate(row, methodSettings(), today);
    QVERIFY2(r.calculated, qPrintable(r.error));
    const QString got = QStringList{amount(r.accumulated), amount(r.book), amount(r.perCycle)}.join(QLatin1Char(' '));
    // Rows without fixed figures rest on the script alone; the others have to agree with both.
    if (!documented.isEmpty())
        QCOMPARE(got, documented);

    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral(RALLYON_TEST_COMMON "/../reports/depreciation_reference.py")});
    QVERIFY(python.waitForStarted());
    // One line with tabs between the values and the dates in ISO form. The costs in the table have
    // at most two decimals, so none is rounded here.
    python.write(QStringList{method, QString::number(cost, 'f', 2), QString::number(salvage, 'f', 2),
                             QString::number(life), QString::number(quantity), bought.toString(Qt::ISODate),
                             today.toString(Qt::ISODate), QString::number(cycles)}
                     .join(QLatin1Char('\t'))
                     .toUtf8()
                 + "\n");
    // Closing the channel gives the script its end of input; one that reads to the end would
    // otherwise wait until the timeout.
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished(20000));
    const QStringList reference = QString::fromUtf8(python.readAllStandardOutput()).trimmed().split(QLatin1Char('\t'));
    // Checked before at(3) is used, so a script that failed and printed nothing ends the test here
    // and not in an out-of-range access.
    QCOMPARE(reference.size(), 4);
    QCOMPARE(got, reference.mid(0, 3).join(QLatin1Char(' ')));
    // The total is compared with the script only; the fixed figures do not contain it.
    QCOMPARE(amount(r.total), reference.at(3));
}

void tst_Depreciation::rowsThatCannotBeCalculated_data()
{
    // The inputs are variants so that a row can pass a Null as well as a wrong value.
    QTest::addColumn<QVariant>("bought");
    QTest::addColumn<QVariant>("salvage");
    QTest::addColumn<QVariant>("life");
    QTest::addColumn<QVariant>("quantity");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("shownMethod");
    const QVariant d(QDate(2010, 6, 15));
    QTest::newRow("no purchase date") << QVariant() << QVariant(100) << QVariant(5) << QVariant(1) << ""
                                      << "'Bought' must be a valid date." << "Straight-Line";
    // 30 December 1899 is a valid QDate, yet it has to be treated like a missing date.
    QTest::newRow("1899 date") << QVariant(QDate(1899, 12, 30)) << QVariant(100) << QVariant(5) << QVariant(1) << ""
                               << "'Bought' must be a valid date." << "Straight-Line";
    // A quantity of 0 is reported under the name of the cost field, although the cost itself is
    // 1000 in every row.
    QTest::newRow("quantity 0") << d << QVariant(100) << QVariant(5) << QVariant(0) << ""
                                << "'Cost' has to be greater than zero." << "Straight-Line";
    // Errors are collected, not cut off at the first: salvage, then life, with two spaces between
    // them.
    QTest::newRow("salvage and life") << d << QVariant() << QVariant(0) << QVariant(1) << ""
                                      << "'Salvage' must be numeric.  'Life' has to be greater than zero."
                                      << "Straight-Line";
    // Both this value and the unknown one below are refused, but "0" is still shown as
    // Straight-Line while "XYZ" gets no method name.
    QTest::newRow("method 0") << d << QVariant(100) << QVariant(5) << QVariant(1) << "0"
                              << "'0' is an invalid depreciation method.  Correct the value using Record Center to "
                                 "the appropriate Depreciation Method value."
                              << "Straight-Line";
    QTest::newRow("unknown method") << d << QVariant(100) << QVariant(5) << QVariant(1) << "XYZ"
                                    << "'XYZ' is an invalid depreciation method.  Correct the value using Record "
                                       "Center to the appropriate Depreciation Method value."
                                    << "";
}

void tst_Depreciation::rowsThatCannotBeCalculated()
{
    QFETCH(QVariant, bought);
    QFETCH(QVariant, salvage);
    QFETCH(QVariant, life);
    QFETCH(QVariant, quantity);
    QFETCH(QString, method);
    QFETCH(QString, error);
    QFETCH(QString, shownMethod);
    // The messages name the mapped columns, so these four must be mapped for the expected texts to
    // read 'Bought', 'Cost', 'Salvage' and 'Life'.
    clsDepreciationRptSettings s = methodSettings();
    s.setField(QStringLiteral("cboPurchaseDate"), QStringLiteral("Bought"));
    s.setField(QStringLiteral("cboOriginalCost"), QStringLiteral("Cost"));
    s.setField(QStringLiteral("cboSalvageValue"), QStringLiteral("Salvage"));
    s.setField(QStringLiteral("cboLifeCycle"), QStringLiteral("Life"));
    clsDepreciationReport::RowValues row;
    row.purchaseDate = bought;
    row.originalCost = 1000;
    row.salvageValue = salvage;
    row.lifeCycle = life;
    row.quantity = quantity;
    row.method = method;
    const auto r = clsDepreciationReport::calculate(row, s, QDate(2014, 3, 1));
    QVERIFY(!r.calculated);
    QCOMPARE(r.error, error);
    QCOMPARE(r.methodName, shownMethod);
}

void tst_Depreciation::reportWritesBackInOneTransaction()
{
    // A3 has no purchase date and so gets an error message; the other three cover one method each.
    RecordTable assets;
    QVERIFY(assets.open(
        QStringLiteral("Assets"),
        QStringLiteral("CREATE TABLE \"Assets\" (\"ID\" INTEGER PRIMARY KEY, \"Tag\" VARCHAR(10), \"Bought\" DATE, "
                       "\"Cost\" DOUBLE, \"Salvage\" DOUBLE, \"Life\" INTEGER, \"Method\" VARCHAR(10), \"Used\" DOUBLE, "
                       "\"Book\" DOUBLE, \"PerCycle\" DOUBLE, \"Accumulated\" DOUBLE, \"Total\" DOUBLE)"),
        QStringLiteral("INSERT INTO \"Assets\" (\"Tag\", \"Bought\", \"Cost\", \"Salvage\", \"Life\", \"Method\") "
                       "VALUES (?, ?, ?, ?, ?, ?)"),
        {{"A1", "2010-06-15", 1000.0, 100.0, 5, "SL"},
         {"A2", "2010-06-15", 1000.0, 100.0, 5, "DB"},
         {"A3", QVariant(), 1000.0, 100.0, 5, "SL"},
         {"A4", "2010-06-15", 1000.0, 100.0, 5, "SYD"}}));
    clsAdminResCardSource group;
    group.getKeyFields().setIDField(QStringLiteral("Tag"));
    // A reference into the group's own settings: with a copy, the mapping below would never reach
    // the report. The assignment replaces the whole object, so it has to come before the single
    // fields are set.
    auto& s = *group.getKeyFields().getDepreciationMappingFields();
    s = methodSettings();
    const QList<QPair<const char*, const char*>> mapping{
        {"cboPurchaseDate", "Bought"}, {"cboOriginalCost", "Cost"}, {"cboSalvageValue", "Salvage"},
        {"cboLifeCycle", "Life"}, {"cboDepreciationMethod", "Method"}, {"cboCyclesUsed", "Used"},
        {"cboBookValue", "Book"}, {"cboDepreciationPerCycle", "PerCycle"},
        {"cboAccumulatedDepreciation", "Accumulated"}, {"cboTotalDepreciation", "Total"}};
    for (const auto& [key, column] : mapping)
        s.setField(QString::fromLatin1(key), QString::fromLatin1(column));
    // The report is given no date, so the clock supplies it. This day yields the same 3.75 years
    // and the same figures as the data rows above.
    Clock::setFixed(QDateTime(QDate(2014, 3, 1), QTime(9, 0)));
    clsSelectionList all;
    all.selectRangeList(QStringLiteral("1-4"));
    const QString path = assets.db.sqlitePath();
    const QString stored = QStringLiteral("SELECT \"Tag\", \"Book\", \"Accumulated\" FROM \"Assets\" ORDER BY \"ID\"");
    const QString untouched = sqlite(path, stored);

    clsDepreciationReport report;
    QVERIFY(report.createDepreciationReport(&assets.session, &group, all));
    const auto rows = report.getReportRecordset();
    QStringList columns;
    for (const auto& info : rows->fieldInfos())
        columns << info.name;
    // The ID field comes first. Method was mapped fifth but stands after the calculated columns,
    // just before the error text.
    QCOMPARE(columns, (QStringList{"Tag", "Bought", "Cost", "Salvage", "Life", "Used", "Book", "PerCycle",
                                   "Accumulated", "Total", "Method", "ErrorMessage"}));
    QCOMPARE(rows->recordCount(), 4);
    // Positions count from 1, so 3 is A3 and 2 is A2.
    QVERIFY(rows->setAbsolutePosition(3));
    QCOMPARE(rows->value(QStringLiteral("ErrorMessage")).toString(), QStringLiteral("'Bought' must be a valid date."));
    QVERIFY(rows->setAbsolutePosition(2));
    QCOMPARE(rows->value(QStringLiteral("Method")).toString(), QStringLiteral("Accelerated-DecliningBalance"));
    int colour = 0;
    QString shown = QStringLiteral("3.75");
    report.formatColumn(QStringLiteral("Used"), shown, colour);
    QCOMPARE(shown, QStringLiteral("3.75"));
    // The cell text is changed in place, hence the copy. A leading zero is dropped, and 3.96
    // becomes 4 although 3.75 keeps both decimals.
    for (const auto& [value, text] : QList<QPair<QString, QString>>{{"4", "4"}, {"0.5", ".5"}, {"3.96", "4"}}) {
        QString cell = value;
        report.formatColumn(QStringLiteral("Used"), cell, colour);
        QCOMPARE(cell, text);
    }
    report.formatColumn(QStringLiteral("ErrorMessage"), shown, colour);
    QCOMPARE(colour, 255);
    // The report sorted for display still pairs its rows with their records.
    QVERIFY(rows->setSort(QStringLiteral("Book DESC")));

    // Without the modify right nothing is written, and the user is told.
    MessageCapture messages;
    auto app = std::make_shared<clsApp>();
    modApp::setApp(app);
    auto clerk = std::make_shared<clsAdminAccUser>();
    const clsArrayList noGroups;
    // A user with an empty group list has no right to modify; the built-in group given to the
    // second user below brings it.
    clerk->setFunctionalGroupList(&noGroups);
    modApp::setCurrentUser(clerk);
    QVERIFY(!clerk->getRoles().getAllowModify());
    QVERIFY(!report.updateCalculatedValuesToDb());
    QCOMPARE(messages.count(QStringLiteral("You do not have the right to modify records.")), 1);
    QCOMPARE(sqlite(path, stored), untouched);

    // A record that refuses the write undoes the others: one transaction, and a message.
    auto admin = std::make_shared<clsAdminAccUser>();
    clsArrayList groups;
    auto everything = std::make_shared<clsAdminAccFunctionalGroup>();
    everything->setIsBuiltIn(true);
    groups.add(everything);
    admin->setFunctionalGroupList(&groups);
    modApp::setCurrentUser(admin);
    QVERIFY(admin->getRoles().getAllowModify());
    // RAISE(ABORT) undoes only the statement that failed and leaves the transaction open, so the
    // rows already updated return to their old values only if the report rolls back. A1 stands
    // before A4 both in the table and in the sort by book value, so a write left behind would show
    // there.
    QVERIFY(sqlite(path, QStringLiteral("CREATE TRIGGER \"Refuse\" BEFORE UPDATE ON \"Assets\" WHEN NEW.\"Tag\"='A4' "
                                        "BEGIN SELECT RAISE(ABORT, 'locked'); END;"))
                .isEmpty());
    QVERIFY(!report.updateCalculatedValuesToDb());
    // The capture has been open since the first attempt, so the count covers both failed calls.
    QCOMPARE(messages.count(QStringLiteral("The depreciation values were not saved")), 2);
    QCOMPARE(sqlite(path, stored), untouched);

    // Written: the rows without an error message, each to its own record.
    sqlite(path, QStringLiteral("DROP TRIGGER \"Refuse\""));
    // Built afresh, so the successful write does not depend on what the two failed attempts left
    // in the first report.
    clsDepreciationReport again;
    QVERIFY(again.createDepreciationReport(&assets.session, &group, all));
    // This turns the order round to A4, A3, A2, A1. Writing by position would put A4's 160 into
    // A1, which the stored values below would reveal.
    QVERIFY(again.getReportRecordset()->setSort(QStringLiteral("Tag DESC")));
    QVERIFY(again.updateCalculatedValuesToDb());
    // A3 keeps its Nulls, printed as nothing between the bars, because its row carries an error
    // message.
    QCOMPARE(sqlite(path, stored), QStringLiteral("A1|325.0|675.0\nA2|158.49|841.51\nA3||\nA4|160.0|840.0"));
    // Closed after writing: a second call writes nothing more.
    QVERIFY(!again.updateCalculatedValuesToDb());
    // The application object is global and would otherwise stay set after this test.
    modApp::setApp(nullptr);
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(tst_Depreciation)
#include "tst_depreciation.moc"
