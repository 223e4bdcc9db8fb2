/*
 * Checks alerts at three levels: the text clsAlert reads and writes, the wAlerts grid driven
 * through its table cells, and complete dialogs. For the modal dialogs a test first hands
 * answerDialog a function that edits and closes the dialog, then calls the modDialogs launcher and
 * compares the caller's object afterwards. MessageCapture collects the prompts, so that their
 * number and text can be compared. The helpers listOf and titles build alert lists and turn them
 * back into plain strings.
 */
#include "admin/ui/frmActionRuleParameters.h"
#include "admin/ui/frmAlerts.h"
#include "admin/ui/frmEmailNotification.h"
#include "admin/ui/wAlerts.h"
#include "base/modDialogs.h"
#include "common/MessageCapture.h"
#include "common/ModalAnswer.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "objects/clsCompositeField.h"
#include "objects/ui/wCompositeText.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsActionRule.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAlert.h"
#include "util/clsItemDesc.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

// The alert lists and their editors: the alert's stored forms, the alert grid, the action-rule
// dialog and the notification e-mail dialog.
class tst_AlertEditor : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test, as the tests that call modDialogs need the launchers in
    // place.
    void initTestCase() { modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>()); }
    void alertReadsOlderTexts();
    void gridAddsEditsAndRemoves();
    void rowsWithoutTitleTakeNothingElse();
    void okTakesOnlyCompleteDistinctAlerts();
    void cancelLeavesTheCallersList();
    void captionsFollowTheAlertType_data();
    void captionsFollowTheAlertType();
    void ruleTextsAreShortened_data();
    void ruleTextsAreShortened();
    void ruleDialogWorksOnACopy();
    void notificationDialogChecksAndStores();
};

namespace {
clsItemDescList listOf(const QList<QPair<QString, QString>>& alerts)
{
    clsItemDescList list;
    for (const auto& [title, text] : alerts) {
        // This alert ends with each pass of the loop while the list is read much later, so the
        // tests rely on addItem keeping an object of its own.
        clsAlert alert;
        alert.setMessage(text);
        list.addItem(title, &alert, 0);
    }
    return list;
}

QStringList titles(const clsItemDescList& list)
{
    QStringList out;
    // Positions in the list start at 1. Every item must hold a clsAlert, as the result of the cast
    // is used directly; an entry comes out as "Escort=Needs an escort".
    for (int i = 1; i <= list.getNumberOfItemDescs(); ++i)
        out << list.getItemDescAtPosition(i)->getName() + QLatin1Char('=')
                   + std::dynamic_pointer_cast<clsAlert>(list.getItemDescAtPosition(i)->getItem())->getMessage();
    return out;
}
} // namespace

void tst_AlertEditor::alertReadsOlderTexts()
{
    const auto& s = TaggedTextSerializer::instance();
    clsAdminLogChoiceLocation where;
    where.setLocationOption(clsAdminLogChoiceLocation::loChosenList);
    where.setLocationList({QStringLiteral("7")});
    clsWDOFilter condition;
    condition.setName(QStringLiteral("Visitors only"));
    // In this older layout the locations and the condition lie directly in the alert block instead
    // of in a "Rule" block, and the condition has a "ShowOnCondition" block around its own tag.
    const QString older = s.writeBlock(QStringLiteral("Alert"),
                                       s.writeString(QStringLiteral("Message"), QStringLiteral("Escort"))
                                           + s.writeBlock(where.getSaveTag(), where.writeObject())
                                           + s.writeBlock(QStringLiteral("ShowOnCondition"),
                                                          s.writeBlock(condition.getSaveTag(), condition.writeObject())));
    clsAlert alert;
    QVERIFY(alert.readObject(older));
    QCOMPARE(alert.getMessage(), QStringLiteral("Escort"));
    QCOMPARE(alert.getRule()->getLocations().getLocationList(), QStringList{QStringLiteral("7")});
    QCOMPARE(alert.getRule()->getCondition().getName(), QStringLiteral("Visitors only"));

    // Written back in the current form; a change through getRule is part of it.
    alert.getRule()->getLocations().setLocationList({QStringLiteral("7"), QStringLiteral("9")});
    const QString current = alert.writeObject();
    QVERIFY(s.hasTag(current, QStringLiteral("Rule")));
    QVERIFY(!s.hasTag(current, QStringLiteral("ShowOnCondition")));
    // A fresh alert, so that whatever it holds can only come from the newly written text.
    clsAlert back;
    QVERIFY(back.readObject(current));
    QCOMPARE(back.getMessage(), QStringLiteral("Escort"));
    QCOMPARE(back.getRule()->getLocations().getLocationList(), (QStringList{QStringLiteral("7"), QStringLiteral("9")}));
    QCOMPARE(back.getRule()->getCondition().getName(), QStringLiteral("Visitors only"));
}

void tst_AlertEditor::gridAddsEditsAndRemoves()
{
    const clsItemDescList given = listOf({{"Escort", "Needs an escort"}, {"VIP", "Call the lobby"}});
    wAlerts grid;
    grid.initializeControl(&given, nullptr);
    QCOMPARE(grid.wFlexGrid1->rowCount(), 3);   // two alerts and the add row
    // The table counts rows and columns from 0, while getCellText, mayEditCell and the col
    // constants count from 1. Table cell (2, 0) is therefore row 3, colTitle.
    QCOMPARE(grid.wFlexGrid1->item(2, 0)->text(), QStringLiteral("Enter title here"));
    // The rule's summary: each part cut at 15 characters.
    QVERIFY(grid.wFlexGrid1->item(0, 2)->text().endsWith(QStringLiteral("...")));

    // Typing a title into the add row appends an alert with no message and the default rule.
    grid.wFlexGrid1->item(2, 0)->setText(QStringLiteral("Badge"));
    // getRowCount leaves out the add row and the table's rowCount includes it: 3 alerts, 4 table
    // rows.
    QCOMPARE(grid.getRowCount(), 3);
    QCOMPARE(grid.wFlexGrid1->rowCount(), 4);
    QCOMPARE(grid.getCellText(3, wAlerts::colTitle), QStringLiteral("Badge"));
    QCOMPARE(grid.getCellText(3, wAlerts::colMessage), QString());
    // The former add row is now the third alert, so the same table row takes its message.
    grid.wFlexGrid1->item(2, 1)->setText(QStringLiteral("Return the badge"));
    QCOMPARE(grid.getCellText(3, wAlerts::colMessage), QStringLiteral("Return the badge"));

    // The remove marker of the first row takes that alert; the others keep their order.
    emit grid.wFlexGrid1->cellClicked(0, wAlerts::colRemove - 1);
    QCOMPARE(titles(*grid.getAlerts()), (QStringList{"VIP=Call the lobby", "Badge=Return the badge"}));
}

void tst_AlertEditor::rowsWithoutTitleTakeNothingElse()
{
    const clsItemDescList given = listOf({{"Escort", "Needs an escort"}});
    wAlerts grid;
    // One alert is given, so row 1 is the alert and row 2 is the add row.
    grid.initializeControl(&given, nullptr);
    // The add row takes only a title.
    QVERIFY(grid.mayEditCell(2, wAlerts::colTitle));
    QVERIFY(!grid.mayEditCell(2, wAlerts::colMessage));
    QVERIFY(!grid.mayEditCell(2, wAlerts::colRule));

    // A cleared title blanks the row and locks its message and rule.
    grid.wFlexGrid1->item(0, 0)->setText(QString());
    QVERIFY(!grid.mayEditCell(1, wAlerts::colMessage));
    QCOMPARE(grid.wFlexGrid1->item(0, 1)->text(), QString());
    // The lock must also be on the table cell itself, not just in the answer of mayEditCell.
    QCOMPARE(grid.wFlexGrid1->item(0, 1)->flags() & Qt::ItemIsEditable, Qt::ItemFlags());

    // While a row has no title, a title typed into the add row adds nothing.
    grid.wFlexGrid1->item(1, 0)->setText(QStringLiteral("Second"));
    // The untitled row still counts as the one row, and "Second" has not become another.
    QCOMPARE(grid.getRowCount(), 1);
}

void tst_AlertEditor::okTakesOnlyCompleteDistinctAlerts()
{
    // A title or message of blanks keeps the dialog open with "Message is Incomplete".
    MessageCapture messages;
    {
        frmAlerts dialog;
        // Three blanks are not an empty string, so this passes only if the check ignores white
        // space.
        const clsItemDescList blank = listOf({{"Escort", "   "}});
        dialog.InitializeDialog(&blank, nullptr, 4);
        dialog.cmdOk->click();
        QVERIFY(!dialog.GetExitStatus());
        QCOMPARE(messages.count(QStringLiteral("At least one message has a blank title or text.")), 1);
    }
    // Titles that differ only in case: the taken list keeps the first.
    frmAlerts dialog;
    const clsItemDescList given = listOf({{"Escort", "first"}, {"Late", "late"}});
    dialog.InitializeDialog(&given, nullptr, 4);
    // Table row 2 is the add row behind the two given alerts; the title turns it into a third
    // alert, which then accepts a message.
    dialog.wAlerts1->wFlexGrid1->item(2, 0)->setText(QStringLiteral("ESCORT"));
    dialog.wAlerts1->wFlexGrid1->item(2, 1)->setText(QStringLiteral("second"));
    // The grid itself allows the duplicate. It is left out only when the list is taken from the
    // dialog, where "Escort" comes before "ESCORT".
    QCOMPARE(dialog.wAlerts1->getRowCount(), 3);
    dialog.cmdOk->click();
    QVERIFY(dialog.GetExitStatus());
    QCOMPARE(titles(dialog.getAlertList()), (QStringList{"Escort=first", "Late=late"}));
    // Still the single prompt from the first part: the duplicate is dropped without a message.
    QCOMPARE(messages.prompts.size(), 1);
}

void tst_AlertEditor::cancelLeavesTheCallersList()
{
    clsItemDescList list = listOf({{"Escort", "Needs an escort"}});
    // Set up before the launcher is called, because showAlertsDialog does not return until the
    // dialog has been closed.
    answerDialog<frmAlerts>([](frmAlerts& d) {
        d.wAlerts1->wFlexGrid1->item(0, 1)->setText(QStringLiteral("changed"));
        d.cmdCancel->click();
    });
    QVERIFY(!modDialogs::showAlertsDialog(list, nullptr, 5));
    QCOMPARE(titles(list), QStringList{"Escort=Needs an escort"});

    // The same edit as before, so the button alone accounts for the different result.
    answerDialog<frmAlerts>([](frmAlerts& d) {
        d.wAlerts1->wFlexGrid1->item(0, 1)->setText(QStringLiteral("changed"));
        d.cmdOk->click();
    });
    QVERIFY(modDialogs::showAlertsDialog(list, nullptr, 5));
    QCOMPARE(titles(list), QStringList{"Escort=changed"});
}

void tst_AlertEditor::captionsFollowTheAlertType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("description");
    QTest::newRow("check-in") << 4 << "Show Messages During Check In" << "during the check in process. Use the following";
    QTest::newRow("check-out") << 5 << "Show Messages During Check Out" << "during the check out process.";
    QTest::newRow("tardy") << 6 << "Show Messages During Mark Tardy" << "during the mark tardy process.";
    // A type without texts of its own leaves both the window title and the description empty.
    QTest::newRow("other") << 3 << "" << "";
}

void tst_AlertEditor::captionsFollowTheAlertType()
{
    QFETCH(int, type);
    QFETCH(QString, caption);
    QFETCH(QString, description);
    frmAlerts dialog;
    dialog.InitializeDialog(nullptr, nullptr, type);
    QCOMPARE(dialog.windowTitle(), caption);
    QVERIFY(dialog.lblDescription->text().contains(description));
    // Needed for the "other" row: every text contains the empty string, so the line above would
    // pass there with any description.
    QCOMPARE(dialog.lblDescription->text().isEmpty(), description.isEmpty());
}

void tst_AlertEditor::ruleTextsAreShortened_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("shown");
    QTest::newRow("47 whole") << 47 << 47;
    // 47 characters are kept and three dots added, which makes 50. A text of 48 thus comes out
    // longer than it went in, while one of 47 stays whole.
    QTest::newRow("48 cut") << 48 << 50;
    QTest::newRow("short") << 13 << 13;
}

void tst_AlertEditor::ruleTextsAreShortened()
{
    QFETCH(int, length);
    QFETCH(int, shown);
    const QString text(length, QLatin1Char('x'));
    const QString result = frmActionRuleParameters::shortened(text);
    QCOMPARE(result.size(), shown);
    QCOMPARE(result.endsWith(QStringLiteral("...")), length >= 48);
}

void tst_AlertEditor::ruleDialogWorksOnACopy()
{
    MessageCapture messages;
    clsActionRule rule;
    rule.getLocations().setLocationOption(clsAdminLogChoiceLocation::loAllLocations);
    // Cancel drops what "Configure" changed; OK copies it.
    for (const bool ok : {false, true}) {
        answerDialog<frmActionRuleParameters>([ok](frmActionRuleParameters& d) {
            QCOMPARE(d.txtSelectedLocations->text(), QStringLiteral("All Locations"));
            QVERIFY(d.txtCardHolderCondition->text().startsWith(QStringLiteral("All ")));
            // Changes the rule the dialog works on; the caller's rule is compared only after the
            // dialog has closed.
            d.getActionRules().getLocations().setLocationOption(clsAdminLogChoiceLocation::loChosenList);
            // The record filter without a table only says so; the filter is named all the same.
            d.cmdFilterRecord_Click();
            (ok ? d.cmdOk : d.cmdCancel)->click();
        });
        QCOMPARE(modDialogs::showActionRuleParametersDialog(rule, nullptr), ok);
        QCOMPARE(rule.getLocations().getLocationOption(),
                 ok ? int(clsAdminLogChoiceLocation::loChosenList) : int(clsAdminLogChoiceLocation::loAllLocations));
        // The filter's name follows the same path as the locations: still empty after the
        // cancelled round, set after the accepted one.
        QCOMPARE(rule.getCondition().getName(), ok ? QStringLiteral("Allow Action For Filtered Records") : QString());
    }
    // One message per round, since the filter button's handler runs before both Cancel and OK.
    QCOMPARE(messages.count(QStringLiteral("No table is selected to filter.")), 2);
}

void tst_AlertEditor::notificationDialogChecksAndStores()
{
    MessageCapture messages;
    {
        // Neither a host field nor recipients, and no message: both messages, and the dialog stays.
        frmEmailNotification dialog;
        dialog.InitializeDialog(nullptr, nullptr, frmEmailNotification::etCheckIn, false);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Check In Notification E-mail Settings"));
        dialog.cmdOK->click();
        QVERIFY(!dialog.GetExitStatus());
        // One click gives both prompts, so the check goes on after the first problem instead of
        // stopping there.
        QCOMPARE(messages.prompts.size(), 2);
        QVERIFY(messages.prompts.at(0).startsWith(QStringLiteral("Please select a host e-mail field")));
        QCOMPARE(messages.prompts.at(1), QStringLiteral("Please enter an e-mail message."));
    }
    // A calendar invitation hides Cc and Bcc but keeps them; a To list of blanks passes the check
    // and is stored empty.
    clsEmailNotification stored;
    // Set beforehand because its box is hidden in the dialog; the comparison after OK shows that
    // the hidden value is not lost.
    stored.setCcEmailAddresses(QStringLiteral("desk@example.com"));
    stored.setEmailSubject(QStringLiteral("Visit"));
    clsCompositeField body;
    stored.setEmailMessage(&body);
    clsAdminResCardSource group;
    answerDialog<frmEmailNotification>([](frmEmailNotification& d) {
        QVERIFY(!d.fraCcBcc->isVisibleTo(&d));
        QVERIFY(d.fraCalendarSettings->isVisibleTo(&d));
        QVERIFY(d.lblInstructions->text().startsWith(QStringLiteral("The software can send an e-mail calendar reminder when the ")));
        d.txtOtherEmailAddresses->setText(QStringLiteral("   "));
        d.txtEmailSubject->setText(QStringLiteral("  Your visit  "));
        // The stored body starts out empty, and an e-mail without a message is refused, so a text
        // is needed for OK to close the dialog.
        d.wCompositeText1->writeCompositeText(QStringLiteral("Welcome"));
        d.cmdOK->click();
    });
    QVERIFY(modDialogs::showEmailNotificationDialog(&group, stored, frmEmailNotification::etRegistration, true));
    QCOMPARE(stored.getOtherEmailAddresses(), QString());
    QCOMPARE(stored.getCcEmailAddresses(), QStringLiteral("desk@example.com"));
    // The blanks typed around the subject are gone, while the one between the words stays.
    QCOMPARE(stored.getEmailSubject(), QStringLiteral("Your visit"));
    // Still the two prompts of the first dialog, so this OK raised none.
    QCOMPARE(messages.prompts.size(), 2);
}

// The include below brings in the moc output, needed because the test class is declared in this
// .cpp file.
QTEST_MAIN(tst_AlertEditor)
#include "tst_alerteditor.moc"
