/*
 * Drives the stored-filter feature from end to end: filters are saved for a group, listed, run
 * against its records, edited, and opened from the other forms that use a filter condition. Each
 * test starts from a fresh fixture of three records held in m_f, and cleanup takes back the global
 * launcher and message hooks a test may have installed. Two tests leave the dialog to the real
 * launcher and answer it from a callback set up beforehand, because the call that opens it blocks.
 * The list test replaces the launcher with FilterDialogAnswer, which fills the filter without
 * showing a window. The numbers checked throughout follow from the fixture's quantities 5, 1 and
 * 0.
 */
#include "tracking/CheckInFixture.h"

#include "common/MessageCapture.h"
#include "common/ModalAnswer.h"

#include "admin/clsAdminAccFunctionalGroup.h"
#include "admin/clsAdminAccRoles.h"
#include "admin/clsAdminAccUser.h"
#include "admin/clsEmailNotification.h"
#include "admin/ui/frmActionRuleParameters.h"
#include "admin/ui/frmEmailNotification.h"
#include "base/infLaunchers.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "controls/ui/wItemDescList.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOFilterCriteria.h"
#include "data/query/clsWDOSelectFilterChoice.h"
#include "data/query/clsWDOSelectStatement.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "dataui/ui/frmWDOFilter.h"
#include "dataui/ui/wDOFilter.h"
#include "dataui/ui/wDOFilterList.h"
#include "dataui/ui/wRecordSelector.h"
#include "objects/clsPrintability.h"
#include "platform/SmtpMail.h"
#include "print/ui/wPrintability.h"
#include "reports/modReportEmail.h"
#include "reports/ui/wRecordQuery.h"
#include "util/clsSelectionList.h"
#include "tracking/clsActionRule.h"
#include "tracking/clsAdminDBIRes.h"
#include "util/clsArrayList.h"
#include "util/clsItemDescList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// "Query Records": the group's stored filters, a run over a copy of its records, and what the
// user can do with the result.
class tst_RecordQuery : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain before the application object exists, so the temporary folders are in
    // place before any code can look up the user's own.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void runsTheChosenFilter();
    void listAddsEditsAndDeletes();
    void newAndEditThroughTheDialog();
    void otherCallersOpenTheGroupSession_data();
    void otherCallersOpenTheGroupSession();

private:
    // Stores a filter directly through the resource layer, with no dialog or list involved. The
    // result tells whether it was stored, so callers wrap it in QVERIFY. A cardSourceId of -1
    // files the filter as shared, which makes it show up for the group as well.
    bool storeFilter(const QString& name, int option, const QString& condition, int cardSourceId)
    {
        clsWDOFilter filter;
        filter.setName(name);
        filter.setFilterOption(option);
        filter.setCustomSQLFilter(condition);
        return modApp::getDBIRes()->addFilter(&filter, cardSourceId);
    }
    // Rebuilt by init and released by cleanup, so filters stored by one test are not seen by the
    // next.
    std::unique_ptr<CheckInFixture> m_f;
};

// The filter dialog as a user would fill it.
class FilterDialogAnswer : public infLaunchers
{
public:
    // What the next dialog call will enter. An empty name stands for Cancel, so a newly made
    // object cancels until a test sets it.
    QString name;
    QString condition;
    // Takes the place of the modal window: it writes the answer into the caller's filter and
    // returns true for Ok. On false the filter is left untouched.
    bool showFilterDialog(clsWDOCommand&, clsWDOFilter& filter, bool, bool) override
    {
        if (name.isEmpty())
            return false;
        filter.setName(name);
        filter.setFilterOption(clsWDOFilter::foCustomSQL);
        filter.setCustomSQLFilter(condition);
        return true;
    }
};

void tst_RecordQuery::init()
{
    // The fourth field is the quantity: "Quantity" > 0 matches S1 (5) and S2 (1), > 4 matches only
    // S1, and > 100 matches nobody. The row counts in the tests rest on this.
    m_f = std::make_unique<CheckInFixture>();
    QString reason;
    QVERIFY2(m_f->create({QStringLiteral("S1|Ann|Abbott|5|2"), QStringLiteral("S2|Bo|Brennan|1|3"),
                          QStringLiteral("S3|Cy|Carter|0|0")}, &reason), qPrintable(reason));
}

// Runs after a test that failed halfway too. The hooks are global, and the message answerer
// captures a local of its test by reference, so it must not outlive that test.
void tst_RecordQuery::cleanup()
{
    modDialogs::setLaunchers(nullptr);
    modCLShare::setMessageAnswerer({});
    m_f.reset();
}

void tst_RecordQuery::runsTheChosenFilter()
{
    QVERIFY(storeFilter(QStringLiteral("Stocked"), clsWDOFilter::foCustomSQL, QStringLiteral("\"Quantity\" > 0"),
                        m_f->group->getID()));
    QVERIFY(storeFilter(QStringLiteral("Nobody"), clsWDOFilter::foCustomSQL, QStringLiteral("\"Quantity\" > 100"), -1));
    // Belongs to the next ID, so it must stay out of this group's list.
    QVERIFY(storeFilter(QStringLiteral("Other group"), clsWDOFilter::foNone, QString(), m_f->group->getID() + 1));
    wRecordQuery query;
    std::shared_ptr<clsAdminResCardSource> group = m_f->group;
    query.initializeUI(group, 7, true);
    // The group's own filters and the shared ones.
    QCOMPARE(query.filterList()->getFilterList().getItemNames(), (QStringList{"Stocked", "Nobody"}));
    // Selecting comes before running: until a filter has run there is nothing to print, export or
    // e-mail, and the three flags stay off.
    QVERIFY(!query.areResultsShown());
    QVERIFY(!query.getIsPrintEnabled() && !query.getIsExportEnabled() && !query.getIsEmailEnabled());

    QVERIFY(query.filterList()->itemList()->setSelectedFromName(QStringLiteral("Stocked")));
    query.cmdDisplay->click();
    QVERIFY(query.areResultsShown());
    // Abbott with 5 and Brennan with 1 match; Carter with 0 does not.
    QCOMPARE(query.recordList()->rowCount(), 2);
    QVERIFY(query.lastUpdatedText().startsWith(QStringLiteral("Last Updated: ")));
    QVERIFY(query.getIsPrintEnabled() && query.getIsExportEnabled() && query.getIsEmailEnabled());
    // The run worked on a copy: the group's session has no filter of its own.
    const auto own = group->getWDOSession();
    QVERIFY(own->getCommand()->getSelectStatement()->getSelectFilterChoice()->getFilterChoice() != 1);

    // A record's link names the record by the group's ID field; without links nothing is raised.
    QSignalSpy opened(&query, &wRecordQuery::eveOpenRecord);
    // Rows count from 1, so row 2 of the result is Brennan. The spy has to be connected before the
    // emit, since it records only later signals.
    emit query.recordList()->viewRecord(2);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.at(0).at(0).toInt(), group->getID());
    QCOMPARE(opened.at(0).at(1).toString(), QStringLiteral("S2"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("query.csv"));
    // The export holds what is displayed, not the whole group, hence the check that Carter is
    // absent.
    QVERIFY(query.exportDisplayedRecordsTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(file.readAll());
    QVERIFY(saved.contains(QStringLiteral("Abbott")) && saved.contains(QStringLiteral("Brennan")));
    QVERIFY(!saved.contains(QStringLiteral("Carter")));

    // E-mail carries the selected records under the record view's captions, or all of them.
    const auto shown = query.recordList()->getWDOSession();
    // Taken by reference, so changes made here reach the recordset that buildReportMail reads.
    clsSelectionList& selection = shown->getRecordset()->getSelectionList();
    selection.clear();
    SmtpMail mail;
    // With an empty selection the mail falls back to all displayed records.
    QVERIFY(modReportEmail::buildReportMail(shown.get(), QStringLiteral("Stocked"), {}, mail));
    QVERIFY(mail.getPlainBody().contains(QStringLiteral("Abbott")) && mail.getPlainBody().contains(QStringLiteral("Brennan")));
    QCOMPARE(mail.getSubject(), QStringLiteral("Stocked"));
    // Selects only the second record. The same mail object is used again, so Abbott's absence also
    // shows that the body is replaced and not appended to.
    selection.addRange(2, 2);
    QVERIFY(modReportEmail::buildReportMail(shown.get(), QStringLiteral("Stocked"), {}, mail));
    QVERIFY(mail.getPlainBody().contains(QStringLiteral("Brennan")));
    QVERIFY(!mail.getPlainBody().contains(QStringLiteral("Abbott")));
    // Building the mail must leave the user's selection as it was.
    QCOMPARE(selection.getNumberOfItems(), 1);

    // Another filter hides the results until it runs; a run without matches says so.
    QVERIFY(query.filterList()->itemList()->setSelectedFromName(QStringLiteral("Nobody")));
    QVERIFY(!query.areResultsShown());
    QVERIFY(query.lastUpdatedText().isEmpty());
    QCOMPARE(query.messageText(), QString());
    // Same run as the button, called directly. No quantity exceeds 100, so the result area stays
    // hidden and the message takes its place.
    query.showFilteredRecords();
    QVERIFY(!query.areResultsShown());
    QCOMPARE(query.messageText(), QStringLiteral("There are no log entries present for the selected log."));
    QVERIFY(!query.getIsPrintEnabled() && !query.getIsExportEnabled() && !query.getIsEmailEnabled());

    wRecordQuery noLinks;
    noLinks.initializeUI(group, 7, false);
    QVERIFY(noLinks.filterList()->itemList()->setSelectedFromName(QStringLiteral("Stocked")));
    noLinks.showFilteredRecords();
    QSignalSpy none(&noLinks, &wRecordQuery::eveOpenRecord);
    // Row 1 exists in this result, so the silence comes from the links being off and not from a
    // missing record.
    emit noLinks.recordList()->viewRecord(1);
    QCOMPARE(none.size(), 0);

    // No card source: an empty one is made and handed back, with nothing to run.
    std::shared_ptr<clsAdminResCardSource> missing;
    wRecordQuery empty;
    // The pointer is passed by reference and is null here; the page fills it in, which the next
    // check relies on.
    empty.initializeUI(missing, -1, true);
    QVERIFY(missing);
    empty.showFilteredRecords();
    QVERIFY(!empty.areResultsShown());
}

void tst_RecordQuery::listAddsEditsAndDeletes()
{
    // Kept as a shared pointer so that the answers can be changed between calls while the launcher
    // is installed.
    auto dialog = std::make_shared<FilterDialogAnswer>();
    modDialogs::setLaunchers(dialog);
    QStringList prompts;
    // Answers Yes to each prompt and keeps its text, so the delete below goes ahead without a
    // message box waiting for a user.
    modCLShare::setMessageAnswerer([&](const QString& prompt, int, const QString&) {
        prompts << prompt;
        return int(modCLShare::vbYes);
    });
    const auto session = m_f->group->getWDOSession();
    wDOFilterList list;
    list.setwkvShowDescription(true);
    list.initializeUI(m_f->group->getID(), session->getCommand());
    QCOMPARE(list.messageText(), QStringLiteral("There are no filters present in the list."));

    QSignalSpy selected(&list, &wDOFilterList::selectFilter);
    list.itemList()->createItem();   // the dialog is cancelled
    QCOMPARE(list.getFilterList().getNumberOfItemDescs(), 0);
    dialog->name = QStringLiteral("Stocked");
    dialog->condition = QStringLiteral("\"Quantity\" > 0");
    list.itemList()->createItem();
    QCOMPARE(list.getFilterList().getItemNames(), QStringList{QStringLiteral("Stocked")});
    // The new filter becomes the selected one. The description check, the edit and the delete
    // below all depend on that, as none of them selects an item first.
    QVERIFY(!selected.isEmpty());
    QCOMPARE(list.descriptionText(), QStringLiteral("\"Quantity\" > 0"));
    // Read back from storage: one entry means that Ok saved the filter and the cancelled attempt
    // left nothing behind.
    const auto stored = modApp::getDBIRes()->getFiltersForCardSourceID(m_f->group->getID(), false);
    QCOMPARE(stored->getNumberOfItems(), 1);

    dialog->name = QStringLiteral("Well stocked");
    dialog->condition = QStringLiteral("\"Quantity\" > 4");
    list.itemList()->editSelectedItem();
    QCOMPARE(list.getFilterList().getItemNames(), QStringList{QStringLiteral("Well stocked")});
    // A second list loads from storage, which shows that the rename was saved and not merely
    // displayed.
    wDOFilterList again;
    again.initializeUI(m_f->group->getID(), session->getCommand());
    QCOMPARE(again.getFilterList().getItemNames(), QStringList{QStringLiteral("Well stocked")});

    list.itemList()->deleteSelectedItem();
    QCOMPARE(prompts.last(), QStringLiteral("Are you sure you would like to delete the filter \"Well stocked\"?"));
    QCOMPARE(list.getFilterList().getNumberOfItemDescs(), 0);
    QCOMPARE(modApp::getDBIRes()->getFiltersForCardSourceID(m_f->group->getID(), true)->getNumberOfItems(), 0);

    // A user who may not modify stored filters gets no buttons, and the calls open no dialog.
    const auto administrator = std::make_shared<clsAdminAccUser>(*modApp::getCurrentUser());
    auto clerk = std::make_shared<clsAdminAccUser>(*administrator);
    clsAdminAccFunctionalGroup desk;
    clsAdminAccRoles roles;
    // The clerk differs from the administrator only in the functional group, whose roles lack this
    // one permission.
    roles.setAllow(clsAdminAccRoles::roleCompanySetup, false);
    desk.setRoles(&roles);
    clsArrayList groups;
    groups.add(std::make_shared<clsAdminAccFunctionalGroup>(desk));
    clerk->setFunctionalGroupList(&groups);
    // The switch comes before readOnly is built, so the list meets the clerk's rights from the
    // start.
    modApp::setCurrentUser(clerk);
    QVERIFY(storeFilter(QStringLiteral("Stocked"), clsWDOFilter::foCustomSQL, QStringLiteral("\"Quantity\" > 0"),
                        m_f->group->getID()));
    wDOFilterList readOnly;
    readOnly.initializeUI(m_f->group->getID(), session->getCommand());
    const auto buttons = readOnly.itemList()->findChildren<QPushButton*>();
    // isVisibleTo asks whether a button would show if its parent did. The list is never shown
    // here, so isVisible would be false for any button and prove nothing.
    QVERIFY(std::none_of(buttons.cbegin(), buttons.cend(), [](const QPushButton* b) { return b->isVisibleTo(b->parentWidget()); }));
    // Had either call reached the dialog, this name would turn up in the list; the unchanged names
    // below show that neither did.
    dialog->name = QStringLiteral("Changed");
    QVERIFY(readOnly.itemList()->setSelectedFromName(QStringLiteral("Stocked")));
    readOnly.itemList()->editSelectedItem();
    readOnly.itemList()->createItem();
    QCOMPARE(readOnly.getFilterList().getItemNames(), QStringList{QStringLiteral("Stocked")});
    modApp::setCurrentUser(administrator);

    // A filter without a condition says so.
    QVERIFY(storeFilter(QStringLiteral("Everyone"), clsWDOFilter::foNone, QString(), m_f->group->getID()));
    // Loading the list again picks up the filter that was stored behind its back.
    list.initializeUI(m_f->group->getID(), session->getCommand());
    QVERIFY(list.itemList()->setSelectedFromName(QStringLiteral("Everyone")));
    QCOMPARE(list.descriptionText(), QStringLiteral("No Filter Set."));
}

// The real dialog, opened from Query Records on the group's own command before any query ran:
// its rows offer the group's columns and Ok checks the condition on the group's database.
void tst_RecordQuery::newAndEditThroughTheDialog()
{
    modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
    MessageCapture messages;
    wRecordQuery query;
    std::shared_ptr<clsAdminResCardSource> group = m_f->group;
    query.initializeUI(group, 7, true);

    QStringList offered;
    bool refusedUnknownColumn = false;
    // Set up before createItem, which does not return until the modal dialog closes; the timer
    // fires inside the dialog's own event loop. Capturing locals by reference works because they
    // outlive that blocking call.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmWDOFilter*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // The columns the Left Value dialog offers.
        offered = dialog->wDOFilter1->getLeftColumnList()->getColumnNames();
        dialog->txtFilterName->setText(QStringLiteral("Stocked"));
        dialog->wDOFilter1->setCustomMode(true);
        dialog->wDOFilter1->txtCustomFilter->setPlainText(QStringLiteral("Nope > 0"));
        dialog->cmdOk->click();
        // Kept in a variable and checked after the dialog has closed: a QVERIFY in here would
        // leave only the callback, with the dialog still open. A refusal means that the dialog
        // stays up and exactly one message names the column.
        refusedUnknownColumn = dialog->isVisible() && messages.count(QStringLiteral("Nope")) == 1;
        dialog->wDOFilter1->txtCustomFilter->clear();
        dialog->wDOFilter1->setCustomMode(false);
        dialog->wDOFilter1->setCriteriaRow(0, QStringLiteral("Quantity"), cmGreaterThan, QStringLiteral("0"));
        dialog->cmdOk->click();
        // Without this way out a refused filter would keep createItem blocked for good.
        if (dialog->isVisible())   // refused: the checks below tell why
            dialog->cmdCancel->click();
    });
    query.filterList()->itemList()->createItem();
    QVERIFY(offered.contains(QStringLiteral("Quantity")) && offered.contains(QStringLiteral("Last")));
    QVERIFY2(refusedUnknownColumn, qPrintable(messages.prompts.join(u'|')));
    QVERIFY(messages.prompts.first().startsWith(QStringLiteral("The filter is not valid.")));
    // Two presses of Ok, one filter: the refused attempt added nothing.
    QCOMPARE(query.filterList()->getFilterList().getItemNames(), QStringList{QStringLiteral("Stocked")});
    const auto stored = modApp::getDBIRes()->getFiltersForCardSourceID(group->getID(), false);
    QCOMPARE(stored->getNumberOfItems(), 1);
    QVERIFY(query.filterList()->itemList()->setSelectedFromName(QStringLiteral("Stocked")));
    query.cmdDisplay->click();
    QCOMPARE(query.recordList()->rowCount(), 2);

    // A single-shot timer fires once, so the edit needs its own.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<frmWDOFilter*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->wDOFilter1->setCriteriaRow(0, QStringLiteral("Quantity"), cmGreaterThan, QStringLiteral("4"));
        dialog->cmdOk->click();
        if (dialog->isVisible())
            dialog->cmdCancel->click();
    });
    query.filterList()->itemList()->editSelectedItem();
    QVERIFY(query.filterList()->itemList()->setSelectedFromName(QStringLiteral("Stocked")));
    query.cmdDisplay->click();
    // Raising the limit from 0 to 4 leaves only Abbott with 5, so the run used the edited
    // condition.
    QCOMPARE(query.recordList()->rowCount(), 1);
    // Still just the message about the unknown column; the valid conditions raised none.
    QCOMPARE(messages.prompts.size(), 1);
}

// The action rule, the notification e-mail and the print condition get a copy of the group's
// session that is not open yet: the dialog still lists the group's columns and Ok checks the
// condition on the group's database.
void tst_RecordQuery::otherCallersOpenTheGroupSession_data()
{
    // The value picks the branch in the test below, while the row name is what appears in the test
    // output.
    QTest::addColumn<QString>("caller");
    QTest::newRow("action rule") << "rule";
    QTest::newRow("notification condition") << "mail";
    QTest::newRow("print condition") << "print";
}

void tst_RecordQuery::otherCallersOpenTheGroupSession()
{
    QFETCH(QString, caller);
    modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
    MessageCapture messages;
    QStringList offered;
    bool accepted = false;
    // Registered before any form opens the dialog, for the same blocking reason as the timers
    // above. The results go into locals and are checked at the end.
    answerDialog<frmWDOFilter>([&](frmWDOFilter& dialog) {
        offered = dialog.wDOFilter1->getLeftColumnList()->getColumnNames();
        dialog.optFilteredRecords->setChecked(true);
        dialog.wDOFilter1->setCriteriaRow(0, QStringLiteral("Quantity"), cmGreaterThan, QStringLiteral("0"));
        dialog.cmdOk->click();
        // Ok closes the dialog only when the condition is accepted, so being hidden counts as
        // success.
        accepted = !dialog.isVisible();
    });
    const auto session = m_f->group->getWDOSession();
    QVERIFY(session);
    if (caller == QLatin1String("rule")) {
        // In each branch the object being edited is declared before its form, so the form is
        // destroyed first and its pointer stays valid throughout.
        clsActionRule rule;
        frmActionRuleParameters form;
        form.InitializeDialog(&rule, session);
        form.cmdFilterRecord->click();
    } else if (caller == QLatin1String("mail")) {
        clsEmailNotification notification;
        frmEmailNotification form;
        form.InitializeDialog(m_f->group.get(), &notification, frmEmailNotification::etCheckIn, false);
        form.chkCheckEmailCondition->setChecked(true);
        form.cmdEmailCondtition->click();
    } else {
        clsPrintability printability;
        wPrintability form;
        form.initializePrintability(session.get(), &printability);
        // The option is chosen before the button is pressed, as a user would do it; click() does
        // nothing on a disabled button.
        form.optPrintConditionally->click();
        form.cmdPrintCondition->click();
    }
    // Stays empty if the dialog never opened, so this check catches that case too.
    QVERIFY(offered.contains(QStringLiteral("Quantity")));
    QVERIFY2(accepted, qPrintable(messages.prompts.join(u'|')));
}

// Supplies main with a QApplication and runs the private slots. The moc include after it is needed
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_RecordQuery)
#include "tst_recordquery.moc"
