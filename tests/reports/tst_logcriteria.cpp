/*
 * Checks the editor panels that decide what a custom log shows, and then that a stored log returns
 * the right rows. WriteValuesToUi fills a panel from a criterion object and ReadValuesFromUi puts
 * the state of the panel back into one, so the panel tests compare both directions. The last two
 * tests work through frmLogDefinition and its Save button on a company database. The final one
 * counts the rows of the log and compares them with a plain SQL count that avoids LIKE. Tests that
 * need accounts, groups or stored definitions first create or load a company and log in to it.
 */
#include "company/CompanyFixture.h"
#include "common/TestEnvironment.h"

#include "admin/clsAdminAccUser.h"
#include "app/modCompanySwitch.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/clsWDOColumnValue.h"
#include "data/query/clsWDOFilterCriteria.h"
#include "reports/ui/frmLogDefinition.h"
#include "reports/ui/wLogActions.h"
#include "reports/ui/wLogDisplayColumns.h"
#include "reports/ui/wLogReportFilters.h"
#include "reports/ui/wLogUsers.h"
#include "reports/ui/wReportFilter.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminDBIRes.h"
#include "tracking/clsAdminLogDefinition.h"
#include "tracking/clsAdminLogPerson.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/clsPGKeyFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

// The check-list panels and report-field filters of the log-definition editor, and a custom log
// whose filters hold quotes and LIKE wildcards giving the rows an independent count gives.
class tst_LogCriteria : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain before it creates the application object, so the temporary folders
    // are in place before anything can use the user's own.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void actions_data();
    void actions();
    void usersAndColumns();
    void reportFilterRows();
    void editorRefusesIncompleteData();
    void filtersMatchExactly_data();
    void filtersMatchExactly();
};

namespace {
// Joins the checked items in the order of the list, whatever order the codes were stored in. With
// nothing checked the result is an empty text.
QString checked(const QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            names << list->item(i)->text();
    return names.join(u',');
}

// Builds "column, method, text" as the panel expects to find it stored. Field 2 gives the left
// side logPerson.ReportField2, marked as a column, and the text goes on the right side exactly as
// given.
std::shared_ptr<clsWDOFilterCriteria> filter(int field, int method, const QString& text)
{
    auto c = std::make_shared<clsWDOFilterCriteria>();
    c->getLHSValue()->setValueType(vtColumn);
    c->getLHSValue()->setValue(QStringLiteral("logPerson.ReportField%1").arg(field));
    c->setCompareMethod(method);
    c->getRHSValue()->setValue(text);
    return c;
}
} // namespace

void tst_LogCriteria::actions_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("result");
    // A "*" stands for the whole list.
    QTest::addColumn<QString>("shown");     // checked items
    QTest::addColumn<QString>("boxes");     // "Success" and "Failed", '+' checked
    QTest::addColumn<bool>("listEnabled");
    QTest::addColumn<int>("resultRead");    // with the boxes as shown
    // Result 0 means any result, so both boxes are checked. Under "All Actions" the list is fully
    // checked but locked.
    QTest::newRow("all actions, any result") << 0 << QStringList() << 0 << QString("*") << QString("++") << false << 0;
    QTest::newRow("chosen, success") << 1 << QStringList {"4", "5"} << 1 << QString("Check In,Check Out") << QString("+-")
                                     << true << 1;
    // Code 6 is not offered by the panel and must be dropped without harm, which leaves only the
    // item for code 11.
    QTest::newRow("chosen, failed, an unoffered code") << 1 << QStringList {"6", "11"} << 2 << QString("Print Report")
                                                       << QString("-+") << true << 2;
    // No box stands for result 7, so both stay clear, and reading the panel must still give 7.
    QTest::newRow("unknown result keeps it") << 1 << QStringList() << 7 << QString() << QString("--") << true << 7;
}

void tst_LogCriteria::actions()
{
    QFETCH(int, choice);
    QFETCH(QStringList, codes);
    QFETCH(int, result);
    QFETCH(QString, shown);
    QFETCH(QString, boxes);
    QFETCH(bool, listEnabled);
    QFETCH(int, resultRead);
    clsAdminLogChoiceAction criterion;
    criterion.setActionChoice(choice);
    criterion.setActionList(codes);
    criterion.setActionResult(result);
    wLogActions panel;
    panel.setWkvShowSelectAll(true);
    panel.WriteValuesToUi(&criterion, 0);
    // Offered: every action but 6, 9 and 10.
    QCOMPARE(panel.itemList()->count(), 15);
    // The option box lists "All Actions" first, so its position is the same number as the stored
    // choice.
    QCOMPARE(panel.optionBox()->currentText(), choice == 0 ? QStringLiteral("All Actions") : QStringLiteral("Selected Actions"));
    if (shown == "*")
        QCOMPARE(checked(panel.itemList()).split(u',').size(), 15);
    else
        QCOMPARE(checked(panel.itemList()), shown);
    // Success comes first and failed second, so "+-" means that only success is checked.
    QCOMPARE(QString(panel.successBox()->isChecked() ? '+' : '-') + (panel.failedBox()->isChecked() ? '+' : '-'), boxes);
    QCOMPARE(panel.itemList()->isEnabled(), listEnabled);
    QCOMPARE(panel.selectAllBox()->isChecked(), choice == 0);
    QCOMPARE(panel.isAnyResultChecked(), boxes != "--");

    clsAdminLogChoiceAction read;
    // The object starts with the stored result, as it would when an existing log is edited. In the
    // last row this lets 7 come through although neither box is checked.
    read.setActionResult(result);
    panel.ReadValuesFromUi(&read);
    QCOMPARE(read.getActionChoice(), choice);
    QCOMPARE(read.getActionResult(), resultRead);
    // The number of codes is the number of commas plus one: "Check In,Check Out" gives 2. An empty
    // text needs its own case, because the sum would give 1.
    QCOMPARE(read.getActionList().size(), choice == 0 ? 15 : int(shown.isEmpty() ? 0 : shown.count(u',') + 1));

    // Under "Selected Actions" the user checks and unchecks; "Select All" follows the list.
    panel.optionBox()->setCurrentIndex(1);
    QVERIFY(panel.itemList()->isEnabled());
    // Depending on the data row this click may check or uncheck the box, so the list is compared
    // with the box and not with a fixed value.
    panel.selectAllBox()->click();
    QCOMPARE(panel.isAnyActionSelected(), panel.selectAllBox()->isChecked());
    // Brings every data row to the same state, all checked, before the single item is tried.
    if (!panel.selectAllBox()->isChecked())
        panel.selectAllBox()->click();
    // Taking one item out must clear "Select All", and putting it back must set it again because
    // the list is then complete.
    QVERIFY(panel.clickItem(QStringLiteral("Add")));
    QVERIFY(!panel.selectAllBox()->isChecked());
    QVERIFY(panel.clickItem(QStringLiteral("Add")));
    QVERIFY(panel.selectAllBox()->isChecked());
}

void tst_LogCriteria::usersAndColumns()
{
    CompanyFixture f(TestDatabase::kSQLite);
    QString reason;
    // The order is fixed: the company is created, loaded and then logged in to. The && stops at
    // the first step that fails, and the current user is asked for only after the login.
    QVERIFY2(f.create(&reason) && f.load() && modCompanySwitch::loginToCompany(), qPrintable(reason));
    const auto me = modApp::getCurrentUser();
    QVERIFY(me);
    // The user list holds IDs as text, so the number is converted once here.
    const QString myId = QString::number(me->getUserID());

    // Users: the current user, every user, or a stored list whose vanished accounts are skipped.
    wLogUsers users;
    clsAdminLogChoiceUser who;
    who.setUserOption(clsAdminLogChoiceUser::uoCurrentUser);
    users.WriteValuesToUi(&who);
    QVERIFY(users.itemList()->count() >= 1);
    QCOMPARE(checked(users.itemList()), me->getUsername());
    QVERIFY(!users.itemList()->isEnabled() && !users.selectAllBox()->isChecked());
    who.setUserOption(clsAdminLogChoiceUser::uoChosenList);
    // The unknown ID stands before the real one, so the panel has to go on after an account it
    // cannot find.
    who.setUserList({QStringLiteral("987654"), myId});
    users.WriteValuesToUi(&who);
    QCOMPARE(checked(users.itemList()), me->getUsername());
    QVERIFY(users.itemList()->isEnabled());
    // Unchecks the only checked user. An empty choice can still be read back as a chosen list with
    // no entries.
    users.clickItem(me->getUsername());
    QVERIFY(!users.isAnyUserSelected());
    clsAdminLogChoiceUser read;
    users.ReadValuesFromUi(&read);
    QCOMPARE(read.getUserOption(), 2);
    QVERIFY(read.getUserList().isEmpty());
    // Position 1 is every user, so the list is checked again although the last user was just
    // unchecked.
    users.optionBox()->setCurrentIndex(1);
    QVERIFY(users.isAnyUserSelected() && users.selectAllBox()->isChecked());

    // Columns: a group's log names its report fields after the group's columns and leaves out
    // the unmapped ones; stored columns are checked by code.
    clsPGKeyFields keys;
    // Only field 2 is mapped, so one of the eight report fields is offered, under the name "Dept".
    keys.setReportField(2, QStringLiteral("Dept"));
    clsAdminLogChoiceColumn columns;
    columns.setColumnOption(clsAdminLogChoiceColumn::coChosenList);
    // Stored as 11, 1 and read back further down as 1, 11: the stored order is not kept.
    columns.setColumnList({11, 1});
    wLogDisplayColumns display;
    display.WriteValuesToUi(&columns, 0, true, &keys);
    QStringList offered;
    for (int i = 0; i < display.itemList()->count(); ++i)
        offered << display.itemList()->item(i)->text();
    // Ten fixed columns plus the one mapped report field, which stands after the cardholder ID.
    QCOMPARE(offered, (QStringList {"Log ID", "Date", "Cardholder ID", "Dept", "Group", "Location", "Action", "Result",
                                    "Operator User Name", "Operator", "Comments"}));
    QCOMPARE(checked(display.itemList()), QStringLiteral("Date,Dept"));
    clsAdminLogChoiceColumn back;
    display.ReadValuesFromUi(&back);
    QCOMPARE(back.getColumnOption(), 1);
    QCOMPARE(back.getColumnList(), (QList<int> {1, 11}));
    // Not a group's log: the generic captions, all eight report fields; "All Columns" checks all.
    columns.setColumnOption(clsAdminLogChoiceColumn::coAllColumns);
    // Without a group there are no mappings to look up, so the key fields may be null here.
    display.WriteValuesToUi(&columns, 0, false, nullptr);
    // Ten fixed columns plus all eight report fields. The first report field takes position 3,
    // where "Dept" was before.
    QCOMPARE(display.itemList()->count(), 18);
    QCOMPARE(display.itemList()->item(3)->text(), QStringLiteral("Report Field 1"));
    QVERIFY(display.selectAllBox()->isChecked() && !display.itemList()->isEnabled());
    display.ReadValuesFromUi(&back);
    // back already held two codes from the previous read. A count of 18 and not 20 shows that
    // reading replaces the list.
    QCOMPARE(back.getColumnList().size(), 18);
}

void tst_LogCriteria::reportFilterRows()
{
    // A stored "Contains" on field 2, one whose column differs only in case on field 3.
    clsAdminLogChoiceRFFilters filters;
    filters.addFieldFilterCriteria(filter(2, cmContains, QStringLiteral(" 50% ")).get());
    auto upper = filter(3, cmMatches, QStringLiteral("x"));
    upper->getLHSValue()->setValue(QStringLiteral("LOGPERSON.REPORTFIELD3"));
    filters.addFieldFilterCriteria(upper.get());
    wLogReportFilters panel;
    panel.WriteValuesToUi(&filters, false, nullptr);
    // The rows are numbered from 1, like the report fields themselves.
    for (int i = 1; i <= 8; ++i)
        QCOMPARE(panel.row(i)->useBox()->text(), QStringLiteral("Report Field %1").arg(i));
    QVERIFY(panel.noFieldsNote()->isHidden());
    // No criterion: unticked, "Not Starts With", empty and disabled.
    QVERIFY(!panel.row(1)->useBox()->isChecked());
    QCOMPARE(panel.row(1)->compareBox()->currentText(), QStringLiteral("Not Starts With"));
    QVERIFY(panel.row(1)->matchBox()->text().isEmpty() && !panel.row(1)->matchBox()->isEnabled());
    QVERIFY(panel.row(2)->useBox()->isChecked() && panel.row(2)->matchBox()->isEnabled());
    QCOMPARE(panel.row(2)->compareBox()->currentText(), QStringLiteral("Contains"));
    // The column name is compared with its letter case, so the criterion for
    // LOGPERSON.REPORTFIELD3 is not taken for row 3.
    QVERIFY(!panel.row(3)->useBox()->isChecked());
    QVERIFY(panel.isInputValid());

    // Blanks only in a ticked row are refused; unticked, the same row is fine.
    panel.row(4)->useBox()->click();
    panel.row(4)->matchBox()->setText(QStringLiteral("   "));
    // Blanks count as no value when the input is checked, although they are kept when a value is
    // stored.
    QVERIFY(!panel.isInputValid());
    panel.row(4)->useBox()->click();
    QVERIFY(panel.isInputValid());

    // Read back: the text untrimmed; unused rows lose their column, so they come back empty.
    panel.ReadValuesFromUi(&filters);
    // Reading gives one criterion for each of the eight rows and replaces the two that were added
    // at the start.
    QCOMPARE(filters.getReportFilters().getNumberOfFilterCriteria(), 8);
    QCOMPARE(filters.getFieldFilterCriteriaByColumnName(QStringLiteral("logPerson.ReportField2"))->getRHSValue()->getValue(),
             QStringLiteral(" 50% "));
    // The criterion of an unused row has no column, so a search by column name finds nothing.
    QVERIFY(!filters.getFieldFilterCriteriaByColumnName(QStringLiteral("logPerson.ReportField4")));
    // Filling the panel again shows the effect of the missing column: the three blanks typed into
    // row 4 are gone.
    panel.WriteValuesToUi(&filters, false, nullptr);
    QVERIFY(panel.row(4)->matchBox()->text().isEmpty());

    // A group's log: only the mapped fields, in order; none mapped shows the note.
    clsPGKeyFields keys;
    keys.setReportField(2, QStringLiteral("Dept"));
    keys.setReportField(5, QStringLiteral("Badge Colour"));
    // The positions compared below need a real layout, so the panel is shown and its layout is
    // brought up to date after the rows have changed.
    panel.show();
    panel.WriteValuesToUi(&filters, true, &keys);
    panel.layout()->activate();
    QStringList shown;
    for (int i = 1; i <= 8; ++i)
        if (panel.row(i)->isVisibleTo(&panel))
            shown << panel.row(i)->useBox()->text();
    QCOMPARE(shown, (QStringList {"Dept", "Badge Colour"}));
    // Row 5 must be below row 2 with a gap smaller than one row. The hidden rows 3 and 4 therefore
    // leave no empty space.
    QVERIFY(panel.row(2)->geometry().bottom() < panel.row(5)->geometry().top());
    QVERIFY(panel.row(5)->geometry().top() - panel.row(2)->geometry().bottom() < panel.row(2)->height());
    QVERIFY(!panel.noFieldsNote()->isVisibleTo(&panel));
    // Key fields with no report field set, so every row is hidden and the note takes their place.
    const clsPGKeyFields none;
    panel.WriteValuesToUi(&filters, true, &none);
    QVERIFY(panel.noFieldsNote()->isVisibleTo(&panel));
    QVERIFY(panel.noFieldsNote()->text().startsWith(QStringLiteral("There are no report fields configured for this ")));
}

void tst_LogCriteria::editorRefusesIncompleteData()
{
    CompanyFixture f(TestDatabase::kSQLite);
    QString reason;
    QVERIFY2(f.create(&reason) && f.load() && modCompanySwitch::loginToCompany(), qPrintable(reason));
    clsAdminLogDefinition d;
    d.setName(QStringLiteral("Gate"));
    frmLogDefinition dialog;
    bool missing = false;
    // The dialog is opened with -1 where filtersMatchExactly passes a location. The lines about
    // location and group in the expected message come without any step of this test.
    QVERIFY(dialog.InitializeDialog(d, -1, nullptr, false, nullptr, true, missing));
    dialog.nameBox()->clear();
    dialog.actions()->optionBox()->setCurrentIndex(1);
    // Clicking "Select All" while everything is checked empties the list, which produces the line
    // about actions.
    dialog.actions()->selectAllBox()->click();
    dialog.actions()->successBox()->setChecked(false);
    dialog.actions()->failedBox()->setChecked(false);
    dialog.users()->optionBox()->setCurrentIndex(2);
    // A click toggles the box, so it is set first. The click then surely unchecks it and empties
    // the list.
    dialog.users()->selectAllBox()->setChecked(true);
    dialog.users()->selectAllBox()->click();
    dialog.displayColumns()->optionBox()->setCurrentIndex(1);
    dialog.displayColumns()->selectAllBox()->click();
    // Checks the first filter row and leaves its text empty, for the last line of the message.
    dialog.reportFilters()->row(1)->useBox()->click();
    dialog.findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
    // All gaps are reported in one prompt and in a fixed order. The whole list of prompts is
    // compared, so a second prompt would fail as well.
    QCOMPARE(f.prompts, QStringList {QStringLiteral(
                            "Incomplete Log Data: Before saving this custom log, please do the following:\r\n\r\n"
                            "- enter a name for the log\r\n- select at least one action\r\n- select at least one action result\r\n"
                            "- select at least one location\r\n- select at least one group\r\n- select at least one user\r\n- select at least one column to be displayed\r\n"
                            "- at least one selected report field filter requires a value\r\n")});
    QVERIFY(!dialog.GetExitStatus());
    // The exit status alone would not show a definition that was written before the refusal, so
    // the table is counted too.
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"resReportDefinition\" WHERE \"CardSourceID\" >= 0")),
             QStringList {QStringLiteral("0")});
}

void tst_LogCriteria::filtersMatchExactly_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QList<int>>("methods");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("oracle");  // the same rows, found without LIKE
    // The three lists run in parallel: entry i of fields, methods and texts makes one filter.
    // Several filters in one row must all hold.
    const struct Row {
        const char* name;
        QList<int> fields, methods;
        QStringList texts;
        const char* oracle;
    } rows[] = {
        {"matches an apostrophe", {1}, {cmMatches}, {"O'Neil"}, "lower(\"ReportField1\") = 'o''neil'"},
        {"starts with an apostrophe", {1}, {cmStartsWith}, {"O'Neil"}, "substr(lower(\"ReportField1\"), 1, 6) = 'o''neil'"},
        {"starts with a percent", {2}, {cmStartsWith}, {"50%"}, "substr(\"ReportField2\", 1, 3) = '50%'"},
        {"contains a percent", {2}, {cmContains}, {"%"}, "replace(\"ReportField2\", '%', '') <> \"ReportField2\""},
        {"ends with an underscore pair", {3}, {cmEndsWith}, {"_b"},
         "substr(lower(\"ReportField3\"), length(\"ReportField3\") - 1) = '_b'"},
        {"not contains an underscore", {3}, {cmNotContains}, {"_"}, "replace(\"ReportField3\", '_', '') = \"ReportField3\""},
        {"two fields", {1, 3}, {cmStartsWith, cmContains}, {"o'neil", "_"},
         "substr(lower(\"ReportField1\"), 1, 6) = 'o''neil' AND replace(\"ReportField3\", '_', '') <> \"ReportField3\""},
    };
    // Each of the seven cases runs once on every engine, because quoting and LIKE escapes have to
    // work on all of them.
    for (const QString& engine : TestDatabase::engines())
        for (const Row& r : rows)
            QTest::newRow(qPrintable(engine + QStringLiteral(": ") + QLatin1String(r.name)))
                << engine << r.fields << r.methods << r.texts << QString::fromUtf8(r.oracle);
}

void tst_LogCriteria::filtersMatchExactly()
{
    QFETCH(QList<int>, fields);
    QFETCH(QList<int>, methods);
    QFETCH(QStringList, texts);
    QFETCH(QString, oracle);
    COMPANY_FIXTURE(f);
    QVERIFY(f.load() && modCompanySwitch::loginToCompany());
    LogCompany log;
    QVERIFY(log.add(QStringLiteral("Gate"), QStringLiteral("G%1")));
    // The card sources are loaded after the group has been added, so that the list can include it.
    QVERIFY(modApp::getCardSources() && modApp::getCardSources()->loadCardSources());
    // The values are chosen so that an unescaped wildcard changes the count. "Starts with 50%"
    // should find 2 rows, but with % as a wildcard "500" and "50x" would match too and make 4.
    // "Ends with _b" should find "a_b" and "xa_b", while a wildcard would add "axb" and "ab".
    const QStringList seeded[] = {{"O'Neil", "50%", "a_b"}, {"O'Neill", "50% off", "axb"}, {"ONeil", "500", "A_B2"},
                                  {"o'neil x", "5%0", "xa_b"}, {"O_Neil", "50x", "ab"}};
    for (const QStringList& values : seeded) {
        // All entries share action, result, date, user, location and group, so only the three
        // report fields can separate them.
        clsAdminLogPerson row;
        row.setAction(4);
        row.setResult(1);
        row.setDateOfEvent(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
        row.setUserID(log.user);
        row.setLocationID(log.location);
        row.setCardSourceID(log.groups[0]);
        row.setCardHolderID(QStringLiteral("P"));
        for (int i = 0; i < 3; ++i)
            row.setReportField(i + 1, values.at(i));
        QVERIFY(modApp::getDBILog()->addPersonLogEntry(&row));
    }

    // The log is set up in the editor, stored, and read back before it runs.
    clsAdminLogDefinition d;
    d.setName(QStringLiteral("Filtered"));
    d.setCardSourceID(log.groups[0]);
    // With no limit on the date, the fixed day of the entries cannot keep them out of the log.
    d.getDateChoice().setDateOption(clsAdminLogChoiceDate::doAllTime);
    d.getCardSourceChoice().setCardSourceOption(clsAdminLogChoiceCardSource::csoCurrentGroup);
    {
        // The dialog lives in its own block and is gone before the definition is read back, so the
        // log below runs from what was stored.
        frmLogDefinition dialog;
        bool missing = false;
        QVERIFY(dialog.InitializeDialog(d, log.location, nullptr, false, nullptr, true, missing));
        for (int i = 0; i < fields.size(); ++i) {
            wReportFilter* row = dialog.reportFilters()->row(fields.at(i));
            // The row is checked first, because the text box of an unchecked row is disabled.
            row->useBox()->click();
            // The method is looked up by its stored value and not by its position, so the order of
            // the entries in the box does not matter.
            row->compareBox()->setCurrentIndex(row->compareBox()->findData(methods.at(i)));
            row->matchBox()->setText(texts.at(i));
        }
        dialog.findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
        // If saving is refused, the prompts of the editor become the failure text.
        QVERIFY2(dialog.GetExitStatus(), qPrintable(f.prompts.join(u'|')));
    }
    // The definition handed to the dialog carries the ID under which Save stored it.
    const auto stored = modApp::getDBIRes()->getReportDefinition(d.getID());
    QVERIFY(stored);
    const auto rs = modApp::getDBILog()->getRecordsetForEventLog(stored.get(), log.location, log.groups[0], QString(), 0);
    QVERIFY(rs);
    int shown = 0;
    // The rows are counted by walking through the recordset, the way a reader of the log would.
    for (rs->moveToFirstRecord(); !rs->isEOF(); rs->moveToNextRecord())
        ++shown;
    // The oracle goes in last because it may hold percent signs of its own, as in '50%'. No later
    // arg call can take them for a placeholder.
    const QString expected = f.column(QStringLiteral("SELECT COUNT(*) FROM \"logPerson\" WHERE \"CardSourceID\" = %1 AND %2")
                                          .arg(log.groups[0])
                                          .arg(oracle))
                                 .value(0);
    QCOMPARE(QString::number(shown), expected);
    // Two equal counts of 0 or of all 5 would prove little, since a filter that refuses or accepts
    // everything could give them. Each case is built to find some of the rows: the two-field case
    // finds 2, "O'Neil" with "a_b" and "o'neil x" with "xa_b".
    QVERIFY(shown > 0 && shown < 5);
}

QTEST_MAIN(tst_LogCriteria)
#include "tst_logcriteria.moc"
