/*
 * Checks the print rules of a document against ten test records: for a single record, for the
 * current record and for a whole print selection. Rules are built from short names, and a violated
 * rule is reported by its name, so the names in the data rows serve as input and as expected
 * message. The records are opened once in initTestCase and shared, including the current position
 * and the print selection, so each test sets what it needs before it checks. Verifying a selection
 * also narrows it to the records that passed.
 */
#include "common/FilterCriteria.h"
#include "common/LabelSheet.h"
#include "common/TestEnvironment.h"
#include "document/clsPrintOptions.h"
#include "print/modPrint.h"
#include "tracking/clsActionRule.h"
#include "util/clsItemDescList.h"

#include <QtTest>

namespace {
// A rule that holds everywhere and at every hour for the records meeting "column compare value";
// a column the records lack makes a rule that cannot be evaluated.
clsActionRule rule(const QString& column, int compareMethod, const QString& value)
{
    clsActionRule r;
    const clsWDOFilter condition = criteriaFilter(column, compareMethod, vtText, value);
    r.setCondition(&condition);
    r.getLocations().setLocationOption(1);
    r.getHours().setDaysOption(clsActionHours::doSelectedDays);
    // All seven days are listed, because the selected-days option is in use and a day left out
    // could make the result depend on when the test runs.
    r.getHours().setSelectedDays({1, 2, 3, 4, 5, 6, 7});
    return r;
}

// Rules by name: "Is First1", "Not Last<n>" and "Broken".
void addRule(clsItemDescList& list, const QString& name)
{
    // The name is taken apart by its prefix: mid(3) turns "Is First1" into "First1", and mid(4)
    // turns "Not Last3" into "Last3". Any name that is neither "Broken" nor starts with "Is " is
    // read as a "Not" rule, so a mistyped prefix goes unnoticed.
    clsActionRule r;
    if (name == QLatin1String("Broken"))
        r = rule(QStringLiteral("Shoe Size"), cmEqual, QStringLiteral("9"));
    else if (name.startsWith(QLatin1String("Is ")))
        r = rule(QStringLiteral("FirstName"), cmEqual, name.mid(3));
    else
        r = rule(QStringLiteral("LastName"), cmNotEqual, name.mid(4));
    list.addItem(name, &r);
}

void setRules(clsDocument& document, const QStringList& names, bool enabled)
{
    // The rules go in by the order of the names, which is also the order in which violated rules
    // are reported.
    clsItemDescList list;
    for (const QString& name : names)
        addRule(list, name);
    document.getPrintOptions()->setPrintRuleList(&list);
    // The switch is separate from the list, so a document can hold rules that are not applied.
    document.getPrintOptions()->setEnablePrintRules(enabled);
}
} // namespace

// Records judged against a document's print rules, one at a time and over the print selection.
class tst_PrintRules : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase();
    void canRecordBePrinted_data();
    void canRecordBePrinted();
    void currentRecordFollowsTheSwitch();
    void selectionIsVerified_data();
    void selectionIsVerified();

private:
    std::shared_ptr<clsDocument> linkedDocument(const QString& selection);

    // Shared by all tests. Moving to a record or linking a document with a new selection changes
    // it for the tests that follow.
    BadgeRecords m_records;
};

void tst_PrintRules::initTestCase()
{
    QString reason;
    // The reason is filled in by the failed call and shown in the test log, which a bare check
    // would not do.
    QVERIFY2(m_records.open(LabelSheet::people(10), &reason), qPrintable(reason));
}

// The selection is a list of ranges such as "1-10" or "3"; linking sets it on the shared session,
// replacing the one from the test before.
std::shared_ptr<clsDocument> tst_PrintRules::linkedDocument(const QString& selection)
{
    auto document = std::make_shared<clsDocument>();
    LabelSheet::arrange(*document, 8500, 11000, 5, 2, 4000, 2000, 250, 500);
    LabelSheet::addToFront(*document, LabelSheet::nameText(100, 100, 3800, 800, QStringLiteral("<<FirstName>>")));
    LabelSheet::link(*document, m_records, selection);
    return document;
}

void tst_PrintRules::canRecordBePrinted_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("rules");
    QTest::addColumn<bool>("printable");
    QTest::addColumn<QString>("violated");
    QTest::newRow("no rules") << 1 << QStringList{} << true << "";
    QTest::newRow("every rule holds") << 1 << QStringList{"Is First1", "Not Last3"} << true << "";
    // Record 3 breaks "Not Last3" and also "Is First1", while "Not Last9" holds and is not named.
    // The message follows the list, not the kind of rule.
    QTest::newRow("two broken, named in list order")
        << 3 << QStringList{"Not Last3", "Is First1", "Not Last9"} << false << "Not Last3, Is First1";
    // A rule on a column that is missing counts as violated, so doubt leads to not printing.
    QTest::newRow("a rule that cannot be evaluated refuses") << 1 << QStringList{"Broken"} << false << "Broken";
}

void tst_PrintRules::canRecordBePrinted()
{
    QFETCH(int, position);
    QFETCH(QStringList, rules);
    QFETCH(bool, printable);
    QFETCH(QString, violated);
    clsItemDescList list;
    for (const QString& name : rules)
        addRule(list, name);
    auto* recordset = m_records.session.getRecordset().get();
    // The rules are judged on the record the set stands on, so the move has to succeed first.
    QVERIFY(recordset->moveToRecord(position));
    QString message;
    QCOMPARE(modPrint::canRecordBePrinted(&list, recordset, 0, message), printable);
    QCOMPARE(message, violated);
}

void tst_PrintRules::currentRecordFollowsTheSwitch()
{
    const auto document = linkedDocument(QStringLiteral("3"));
    QVERIFY(m_records.session.getRecordset()->moveToRecord(3));
    // The old text must be gone after a successful check, also when the rules are switched off and
    // nothing is evaluated.
    QString message = QStringLiteral("stale");
    setRules(*document, {"Not Last3"}, false);
    QVERIFY(modPrint::checkPrintRulesForCurrentRecord(document.get(), message));
    QVERIFY(message.isEmpty());
    // Same rule and same record as before; only the switch differs, so the changed result comes
    // from it alone.
    setRules(*document, {"Not Last3"}, true);
    QVERIFY(!modPrint::checkPrintRulesForCurrentRecord(document.get(), message));
    QCOMPARE(message, QStringLiteral("Not Last3"));
}

void tst_PrintRules::selectionIsVerified_data()
{
    QTest::addColumn<QStringList>("rules");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<bool>("proceed");
    QTest::addColumn<QVariantList>("failedIDs");
    QTest::addColumn<QString>("selectionAfter");
    QTest::newRow("every record passes")
        << QStringList{"Not Last11"} << true << "1-10" << true << QVariantList{} << "1-10";
    // Taking 3, 5 and 7 out of 1-10 leaves 1-2,4,6,8-10. The call still returns true because there
    // are records left to print.
    QTest::newRow("three of ten refused, the rest print")
        << QStringList{"Not Last3", "Not Last5", "Not Last7"} << true << "1-10" << true << QVariantList{3, 5, 7}
        << "1-2,4,6,8-10";
    // With no record left the call returns false, and the selection stays "2-4" instead of
    // becoming empty.
    QTest::newRow("every record refused, nothing prints")
        << QStringList{"Is First1"} << true << "2-4" << false << QVariantList{2, 3, 4} << "2-4";
    QTest::newRow("rules switched off are not checked")
        << QStringList{"Is First1"} << false << "2-4" << true << QVariantList{} << "2-4";
}

void tst_PrintRules::selectionIsVerified()
{
    QFETCH(QStringList, rules);
    QFETCH(bool, enabled);
    QFETCH(QString, selection);
    QFETCH(bool, proceed);
    QFETCH(QVariantList, failedIDs);
    QFETCH(QString, selectionAfter);
    const auto document = linkedDocument(selection);
    setRules(*document, rules, enabled);
    // The list starts with a foreign entry, so the size check below fails if the call adds to the
    // list without clearing it.
    QVariantList failed{QStringLiteral("from before")};
    QCOMPARE(modPrint::checkPrintRulesForMultipleRecords(document, QStringLiteral("ID"), failed), proceed);
    // With the rules off, only the return value and the selection are checked, not what the list
    // of failed records holds.
    if (enabled) {
        QCOMPARE(failed.size(), failedIDs.size());
        for (int i = 0; i < failed.size(); ++i)
            QCOMPARE(failed.at(i).toInt(), failedIDs.at(i).toInt());
    }
    // Read from the shared session, since that is where the narrowed selection is kept.
    QCOMPARE(m_records.session.getPrintSelection()->getRangeList(), selectionAfter);
}

QTEST_MAIN(tst_PrintRules)
#include "tst_printrules.moc"
