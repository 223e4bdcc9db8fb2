/*
 * Drives the log-definition list and the record history window against a company database, and
 * checks what was stored by querying that database instead of trusting the widgets. prepare()
 * loads the company, logs in, adds a location with its groups and installs a scripted launcher.
 * From then on a call such as createNewLogDefinition() on the list ends in that launcher, which
 * fills in the real editor dialog and clicks its buttons. The tests steer it through its name and
 * description and read its counter, while f.answer settles the yes/no questions. The font test
 * needs no database and runs two controls through one script.
 */
#include "company/CompanyFixture.h"
#include "common/TestEnvironment.h"

#include "admin/clsAdminAccFunctionalGroup.h"
#include "app/modCompanySwitch.h"
#include "admin/clsAdminAccUser.h"
#include "admin/clsOptionsHistory.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "company/clsAdminDataLock.h"
#include "controls/ui/wItemDescList.h"
#include "reports/ui/frmHistory.h"
#include "reports/ui/frmLogDefinition.h"
#include "reports/ui/wAdminLogDefinitionList.h"
#include "reports/ui/wLogDateRange.h"
#include "base/clsPropertyBag.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminDBIRes.h"
#include "tracking/clsAdminLogDefinition.h"
#include "tracking/clsAdminLogPerson.h"
#include "util/clsArrayList.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

// The log-definition editor answered by script: the name and description typed, or Cancel.
struct LogDialogLaunchers : CompanyLaunchers
{
    std::optional<QString> name;   // none: Cancel
    QString description;
    // Tests compare this counter before and after a call to prove that a refused action never got
    // as far as asking for the editor.
    int opened = 0;
    bool showLogDefinitionDialog(clsAdminLogDefinition& definition, int locationId, const clsItemDescList* logs,
                                 bool cardSourceSpecific, const clsPGKeyFields* keyFields, bool isNew,
                                 bool& rowMissing) override
    {
        // Counted before the dialog is set up, so an attempt that InitializeDialog turns down
        // counts as well.
        ++opened;
        frmLogDefinition dialog;
        if (!dialog.InitializeDialog(definition, locationId, logs, cardSourceSpecific, keyFields, isNew, rowMissing))
            return false;
        // The dialog is not run modally. click() delivers its signal synchronously, so the
        // button's handler has finished by the time the lines after this branch read the outcome.
        // The buttons are found by object name, which ties this script to the names cmdCancel and
        // cmdSave.
        if (!name) {
            dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        } else {
            dialog.nameBox()->setText(*name);
            dialog.descriptionBox()->setPlainText(description);
            dialog.findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
        }
        // Read after the click, so that a row found missing during the save reaches the caller
        // too, and not just one noticed while the dialog was being set up.
        rowMissing = dialog.rowMissing();
        return dialog.GetExitStatus();
    }
};

// The custom logs of a cardholder group added, changed and deleted from the list by a user who
// may define logs, under the row's lock; and a record's history from the event log.
class tst_LogDefinitionList : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls initMain before it creates the application object, so the temporary folders
    // are in place before the application and the tests look up user paths.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void customLogsByRole_data() { addEngineRows(); }
    void customLogsByRole();
    void lockedOrVanishedRows();
    void historyOfOneRecord_data() { addEngineRows(); }
    void historyOfOneRecord();
    void fontKeptWithTheHostsDesign_data();
    void fontKeptWithTheHostsDesign();

private:
    static bool prepare(CompanyFixture& f, LogCompany& log, std::shared_ptr<LogDialogLaunchers>& launchers);
};

namespace {
QStringList entryNames(wAdminLogDefinitionList& list)
{
    return list.getLogList().getItemNames();
}

// "New", "Edit" and "Delete" as the list shows them.
QString shownButtons(wAdminLogDefinitionList& list)
{
    QString shown;
    // Gives one character per button in the order New, Edit, Delete: "+--" means that New alone is
    // offered. It asks isHidden() and not isVisible() because the tests never show the list, and a
    // child of an unshown window counts as not visible even when nobody has hidden it.
    for (const char* name : {"cmdAdd", "cmdEdit", "cmdDelete"})
        shown += list.findChild<QPushButton*>(QLatin1String(name))->isHidden() ? QLatin1Char('-') : QLatin1Char('+');
    return shown;
}
} // namespace

// Returns a bool instead of using QVERIFY, which leaves the function with a plain return and so
// does not fit one that returns a value. Callers wrap the call in QVERIFY. The order matters: the
// chain stops at the first failure, and the location and groups are added to a company that is
// already logged in to.
bool tst_LogDefinitionList::prepare(CompanyFixture& f, LogCompany& log, std::shared_ptr<LogDialogLaunchers>& launchers)
{
    if (!f.load() || !modCompanySwitch::loginToCompany() || !log.add(QStringLiteral("Lobby"), QStringLiteral("Group %1")))
        return false;
    launchers = std::make_shared<LogDialogLaunchers>();
    // The fixture and modDialogs share one object: the list's dialog requests arrive through
    // modDialogs, and the tests read the recorded lock messages from f.launchers. With two
    // separate launchers the lock counts would be read from the wrong one.
    f.launchers = launchers;
    modDialogs::setLaunchers(launchers);
    return true;
}

void tst_LogDefinitionList::customLogsByRole()
{
    COMPANY_FIXTURE(f);
    LogCompany log;
    std::shared_ptr<LogDialogLaunchers> dialogs;
    QVERIFY(prepare(f, log, dialogs));
    // The name is stored inside the definition's text.
    const QString rowsOfGroup = QStringLiteral("SELECT \"ReportDefinition\" FROM \"resReportDefinition\" WHERE \"CardSourceID\" = %1 "
                                               "ORDER BY \"ID\"").arg(log.groups[0]);
    // Compares the number of rows first, then looks for the n-th text inside the n-th row in ID
    // order. Because it is a plain substring search over the stored definition, it serves for a
    // description as well as for a name.
    const auto storedNames = [&f, &rowsOfGroup](const QStringList& names) {
        const QStringList rows = f.column(rowsOfGroup);
        if (rows.size() != names.size())
            return false;
        for (int i = 0; i < rows.size(); ++i)
            if (!rows.at(i).contains(names.at(i)))
                return false;
        return true;
    };
    wAdminLogDefinitionList list;
    QList<QString> selected;
    // Connected before initializeUI, so a selection announced while the list fills would be
    // recorded as well.
    connect(&list, &wAdminLogDefinitionList::selectLog,
            [&selected](const std::shared_ptr<clsAdminLogDefinition>& d) { selected << d->getName(); });
    list.initializeUI(log.groups[0], log.location, 1, 0, true);
    QCOMPARE(entryNames(list), (QStringList {QStringLiteral("Today's Log"), QStringLiteral("This Week's Log"),
                                             QStringLiteral("This Month's Log"), QStringLiteral("This Year's Log")}));
    // Nothing has been selected by the test yet, so this shows that the list picks a built-in
    // entry by itself. For such an entry New is offered, but neither Edit nor Delete.
    QVERIFY(list.getIsSelectedLogBuiltIn());
    QCOMPARE(shownButtons(list), QStringLiteral("+--"));

    // Cancel adds nothing.
    list.createNewLogDefinition();
    // The script's name is still unset, so the editor opened and was cancelled. The four entries
    // are the built-ins, the base for the counts below: 4 without a custom log, 5 with one.
    QCOMPARE(dialogs->opened, 1);
    QCOMPARE(list.count(), 4);
    QVERIFY(!list.isSetupChanged());

    // New: stored in the group, listed at the end and selected; a name already listed is refused.
    dialogs->name = QStringLiteral("today's log");
    // The typed name differs from the built-in "Today's Log" in case alone, so the refusal shows
    // that names are compared without regard to case and that built-in names are taken too.
    list.createNewLogDefinition();
    QCOMPARE(list.count(), 4);
    QVERIFY(f.prompts.last().contains(QStringLiteral("already exists")));
    dialogs->name = QStringLiteral("Front Door");
    dialogs->description = QStringLiteral("Main entrance");
    list.createNewLogDefinition();
    QVERIFY(storedNames({*dialogs->name}));
    QCOMPARE(list.count(), 5);
    QCOMPARE(list.getSelectedDefinition()->getName(), *dialogs->name);
    QCOMPARE(selected.last(), *dialogs->name);
    QVERIFY(list.isSetupChanged());
    QCOMPARE(shownButtons(list), QStringLiteral("+++"));
    // The other group does not list it.
    wAdminLogDefinitionList other;
    other.initializeUI(log.groups[1], log.location, 1, 0, true);
    QCOMPARE(other.count(), 4);

    // Edit renames the row.
    dialogs->name = QStringLiteral("Front Gate");
    // Created after the additions, so the count of 1 belongs to the edit alone.
    QSignalSpy modified(&list, &wAdminLogDefinitionList::modifiedLog);
    list.editSelectedLogDefinition();
    QCOMPARE(modified.count(), 1);
    QVERIFY(storedNames({QStringLiteral("Front Gate")}));
    QCOMPARE(entryNames(list).last(), QStringLiteral("Front Gate"));
    // The same single row is searched for its description. The script typed "Main entrance" again
    // during the edit, so renaming must not lose it.
    QVERIFY(storedNames({QStringLiteral("Main entrance")}));

    // The built-ins are refused: no dialog, nothing stored.
    const QString builtIns = f.column(QStringLiteral("SELECT \"ReportDefinition\" FROM \"resReportDefinition\" "
                                                     "WHERE \"CardSourceID\" = -1 ORDER BY \"ID\"")).join('|');
    QVERIFY(list.selectLogDefinitionByName(QStringLiteral("Today's Log")));
    // Remembered here and compared twice: after the attempt on the built-in, and again after the
    // three calls made without the right.
    const int opened = dialogs->opened;
    list.editSelectedLogDefinition();
    QCOMPARE(dialogs->opened, opened);
    QCOMPARE(f.column(QStringLiteral("SELECT \"ReportDefinition\" FROM \"resReportDefinition\" "
                                     "WHERE \"CardSourceID\" = -1 ORDER BY \"ID\"")).join('|'), builtIns);
    // A name that is not found returns false and leaves the earlier selection standing, as the
    // next line checks.
    QVERIFY(!list.selectLogDefinitionByName(QStringLiteral("No Such Log")));
    QCOMPARE(list.getSelectedDefinition()->getName(), QStringLiteral("Today's Log"));

    // A user without the right sees no buttons, and the calls change nothing.
    const auto administrator = std::make_shared<clsAdminAccUser>(*modApp::getCurrentUser());
    // The restricted user is a separate object built from the administrator's, so that the
    // administrator can be put back afterwards for the deletion steps, which need the right.
    auto clerk = std::make_shared<clsAdminAccUser>(*administrator);
    clsAdminAccFunctionalGroup desk;
    clsAdminAccRoles roles;
    roles.setAllow(clsAdminAccRoles::roleDefineLogDefinitions, false);
    desk.setRoles(&roles);
    clsArrayList groups;
    // The group is copied as it stands at this moment, so its roles have to be set before this
    // line. A right denied on desk later would not reach the copy in the list.
    groups.add(std::make_shared<clsAdminAccFunctionalGroup>(desk));
    clerk->setFunctionalGroupList(&groups);
    modApp::setCurrentUser(clerk);
    QVERIFY(list.selectLogDefinitionByName(QStringLiteral("Front Gate")));
    QCOMPARE(shownButtons(list), QStringLiteral("---"));
    // Any question would now be answered Yes, so a row that survives the delete call was kept by
    // the missing right and not by a No.
    f.answer = [](const QString&, int) { return int(modCLShare::vbYes); };
    list.createNewLogDefinition();
    list.editSelectedLogDefinition();
    list.deleteSelectedLogDefinition();
    QCOMPARE(dialogs->opened, opened);
    QVERIFY(storedNames({QStringLiteral("Front Gate")}));
    modApp::setCurrentUser(administrator);

    // Delete asks first: No keeps the row, Yes removes it.
    QVERIFY(list.selectLogDefinitionByName(QStringLiteral("Front Gate")));
    f.answer = [](const QString&, int) { return int(modCLShare::vbNo); };
    list.deleteSelectedLogDefinition();
    QVERIFY2(f.prompts.last().startsWith(QStringLiteral("Delete Custom Log?: Are you sure you would like to delete the custom log 'Front Gate'?")),
             qPrintable(f.prompts.join(u'|')));
    // One row is still there after the No. The Yes below must then empty the group and bring the
    // list back to its four built-ins.
    QCOMPARE(f.column(rowsOfGroup).size(), 1);
    f.answer = [](const QString&, int) { return int(modCLShare::vbYes); };
    list.deleteSelectedLogDefinition();
    QVERIFY(f.column(rowsOfGroup).isEmpty());
    QCOMPARE(list.count(), 4);
}

void tst_LogDefinitionList::lockedOrVanishedRows()
{
    // Creates the PostgreSQL database directly instead of running once per engine, since a second
    // connection has to hold a lock while the first one works. Where that database cannot be
    // created, the test is reported as skipped with the reason, not as failed.
    CompanyFixture f(TestDatabase::kPostgreSQL);
    QString reason;
    if (!f.create(&reason))
        QSKIP(qPrintable(reason));
    LogCompany log;
    std::shared_ptr<LogDialogLaunchers> dialogs;
    QVERIFY(prepare(f, log, dialogs));
    clsAdminLogDefinition custom;
    custom.setName(QStringLiteral("Night Shift"));
    custom.setCardSourceID(log.groups[0]);
    QVERIFY(modApp::getDBIRes()->addReportDefinition(&custom));
    // Built after the add, because the row's ID is read from the definition here. Built earlier,
    // the query would name a row that does not exist.
    const QString stored = QStringLiteral("SELECT \"ReportDefinition\" FROM \"resReportDefinition\" WHERE \"ID\" = %1").arg(custom.getID());

    wAdminLogDefinitionList list;
    list.initializeUI(log.groups[0], log.location, 1, 0, true);
    QVERIFY(list.selectLogDefinitionByName(QStringLiteral("Night Shift")));

    // Another workstation holds the row: edit and delete are refused with "Resource Locked".
    auto other = std::make_shared<clsAdminDB>();
    bool failed = false;
    QVERIFY(other->loadDB(false, failed));
    // The other workstation is a second database connection with its own lock owner. The owner's
    // machine strings differ from this session's, which is what makes the lock count as somebody
    // else's.
    clsAdminDataLock lockB(other, DataLockOwner {log.user, QStringLiteral("HW-DESK-B"), QStringLiteral("desk-b")});
    bool already = false;
    QVERIFY(lockB.lockData(QStringLiteral("resReportDefinition"), custom.getID(), already));
    // Set before the refused edit on purpose: if the lock were ignored, the row would now be
    // renamed to "Day Shift" and the check for "Night Shift" below would fail.
    dialogs->name = QStringLiteral("Day Shift");
    list.editSelectedLogDefinition();
    QCOMPARE(f.launchers->lockDialogs.size(), 1);
    // The message names the holder, with the owner's third value after the @ and the second one
    // after the bar.
    QVERIFY(f.launchers->lockDialogs.first().endsWith(QStringLiteral("@desk-b|HW-DESK-B")));
    f.answer = [](const QString&, int) { return int(modCLShare::vbYes); };
    list.deleteSelectedLogDefinition();
    // One message for the edit and one for the delete. The delete was set up to be answered Yes,
    // so it is the lock that keeps the row.
    QCOMPARE(f.launchers->lockDialogs.size(), 2);
    QVERIFY(f.column(stored).value(0).contains(QStringLiteral("Night Shift")));
    QCOMPARE(list.count(), 5);

    // Released, the edit goes through and leaves no lock behind.
    QVERIFY(lockB.unlockData(QStringLiteral("resReportDefinition"), custom.getID()));
    list.editSelectedLogDefinition();
    QVERIFY(f.column(stored).value(0).contains(QStringLiteral("Day Shift")));
    // No rows at all: the other workstation's lock was released above, and the edit has removed
    // the one it took for itself.
    QCOMPARE(f.column(QStringLiteral("SELECT COUNT(*) FROM \"dataLock\"")), QStringList {QStringLiteral("0")});

    // A row another workstation deleted disappears from the list at the attempt.
    QVERIFY(f.exec(QStringLiteral("DELETE FROM \"resReportDefinition\" WHERE \"ID\" = %1").arg(custom.getID())));
    // The list still shows "Day Shift" at this point, as the row was deleted behind its back. The
    // attempt to edit finds the row gone and drops the entry, which leaves the four built-ins.
    list.editSelectedLogDefinition();
    QVERIFY(!list.getLogList().getItemNames().contains(QStringLiteral("Day Shift")));
    QCOMPARE(list.count(), 4);
    other->unloadDB();
}

void tst_LogDefinitionList::historyOfOneRecord()
{
    COMPANY_FIXTURE(f);
    LogCompany log;
    std::shared_ptr<LogDialogLaunchers> dialogs;
    QVERIFY(prepare(f, log, dialogs));
    // Three rows of O'Brien out of date order, one of another person, one of the other group.
    const QList<std::tuple<QString, int, QString>> rows {
        {QStringLiteral("O'Brien"), 0, QStringLiteral("2026-03-02T09:00:00")}, {QStringLiteral("O'Brien"), 0, QStringLiteral("2026-03-04T08:30:00")},
        {QStringLiteral("O'Brien"), 0, QStringLiteral("2026-03-01T17:45:00")}, {QStringLiteral("Smith"), 0, QStringLiteral("2026-03-05T10:00:00")},
        {QStringLiteral("O'Brien"), 1, QStringLiteral("2026-03-06T10:00:00")}};
    // The middle value is an index into log.groups, so the last entry lands in the second group
    // although it carries the same person's name.
    for (const auto& [person, group, when] : rows) {
        clsAdminLogPerson row;
        row.setAction(1);
        row.setResult(1);
        row.setDateOfEvent(QDateTime::fromString(when, Qt::ISODate));
        row.setUserID(log.user);
        row.setLocationID(log.location);
        row.setCardSourceID(log.groups[group]);
        row.setCardHolderID(person);
        // The date text doubles as the comment, which lets the order of the rows be read from the
        // comments column without depending on how the grid formats dates.
        row.setComments(when);
        QVERIFY(modApp::getDBILog()->addPersonLogEntry(&row));
    }

    // A width stored by an earlier session under the operator column's name still applies.
    const auto options = modApp::getCurrentUser()->getPreferences().getOptionsHistory();
    // Stored widths count fifteen units to a pixel, so 1500 must come out as 100 pixels below. The
    // key is the column's own name, FullName, although its heading reads "Operator".
    options->setColumnWidth(QStringLiteral("FullName"), 1500);
    int firstWidth = 0;
    {
        // The window lives in its own block, so it has been destroyed before the stored width is
        // looked up. firstWidth is declared outside for that reason.
        frmHistory window;
        window.InitializeDialog(log.location, log.groups[0], QStringLiteral("O'Brien"), 0);
        QVERIFY(window.hasRows());
        QCOMPARE(window.messageText(), QString());
        const QTableWidget* grid = window.grid();
        // Three of the five rows: Smith's is left out for the person, and the last one for its
        // group.
        QCOMPARE(grid->rowCount(), 3);
        // Headed as the event log heads its columns; the saved file the same.
        const QStringList captions {QStringLiteral("Date"), QStringLiteral("Action"), QStringLiteral("Result"),
                                    QStringLiteral("Location"), QStringLiteral("Operator"), QStringLiteral("Comments")};
        QStringList headers;
        for (int c = 0; c < grid->columnCount(); ++c)
            headers << grid->horizontalHeaderItem(c)->text();
        QCOMPARE(headers, captions);
        QCOMPARE(grid->columnWidth(4), 100);
        const int comments = grid->columnCount() - 1;
        QStringList order;
        for (int r = 0; r < grid->rowCount(); ++r)
            order << grid->item(r, comments)->text();
        // Newest first. The rows were entered as 2, 4 and 1 March, so neither the order of entry
        // nor its reverse would pass.
        QCOMPARE(order, (QStringList {QStringLiteral("2026-03-04T08:30:00"), QStringLiteral("2026-03-02T09:00:00"),
                                      QStringLiteral("2026-03-01T17:45:00")}));
        QTemporaryDir dir;
        QVERIFY(window.saveTo(dir.filePath(QStringLiteral("h.txt"))));
        QFile saved(dir.filePath(QStringLiteral("h.txt")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The file ends its lines with CR LF. Skipping empty parts drops the piece after the last
        // line end, so the four lines are the headings and three rows.
        const QStringList lines = QString::fromUtf8(saved.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0).split(u'\t'), captions);
        QVERIFY(lines.at(1).contains(u'\t') && !lines.at(1).contains(u'"'));
        // Adding to the present width guarantees a value other than the default, so the second
        // window cannot match it by chance. The change goes through window.grid() because the
        // local pointer is const.
        firstWidth = grid->columnWidth(0) + 37;
        window.grid()->setColumnWidth(0, firstWidth);
    }
    // The user's width comes back in the next window, kept under the column's name as before.
    QCOMPARE(options->getColumnWidth(QStringLiteral("DateOfEvent")), firstWidth * 15);
    // Looking up by the heading "Date" finds nothing and gives -1, the same answer as for an
    // unknown name. Widths are keyed by DateOfEvent, so changing a heading does not lose them.
    QCOMPARE(options->getColumnWidth(QStringLiteral("Date")), -1);
    QCOMPARE(options->getColumnWidth(QStringLiteral("No Such Caption")), -1);
    {
        frmHistory window;
        window.InitializeDialog(log.location, log.groups[0], QStringLiteral("O'Brien"), 0);
        QCOMPARE(window.grid()->columnWidth(0), firstWidth);
    }
    // The preferences carry the widths through their stored text.
    clsQuendelServerUserPrefs copy;
    copy.readObject(modApp::getCurrentUser()->getPreferences().writeObject());
    QCOMPARE(copy.getOptionsHistory()->getColumnWidth(QStringLiteral("DateOfEvent")), firstWidth * 15);

    // Nobody's rows: the message, nothing to save or print.
    frmHistory empty;
    // Pasted unquoted into the SQL text, this ID would make the condition true for other people's
    // rows. Finding none shows that it is treated as a plain value.
    empty.InitializeDialog(log.location, log.groups[0], QStringLiteral("x' OR '1'='1"), 0);
    QVERIFY(!empty.hasRows());
    QCOMPARE(empty.messageText(), QStringLiteral("There is no data to be displayed."));
    QVERIFY(!empty.findChild<QPushButton*>(QStringLiteral("cmdSave"))->isEnabled());
    QVERIFY(!empty.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->isEnabled());
}

void tst_LogDefinitionList::fontKeptWithTheHostsDesign_data()
{
    QTest::addColumn<bool>("list");
    QTest::newRow("log-definition list") << true;
    QTest::newRow("date-range picker") << false;
}

// The design-time font reaches every part, signals its change, and is kept with the host's design
// only where it differs from the host's own font; a host built again from that design shows it.
void tst_LogDefinitionList::fontKeptWithTheHostsDesign()
{
    QFETCH(bool, list);
    QWidget host;
    // Set explicitly, so that what counts as the host's own font does not depend on the desktop
    // the test runs on.
    host.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    // The controls get the host as their parent, which deletes them when it goes out of scope.
    // That is why none of them is deleted here, and several exist side by side.
    const auto make = [&]() -> QWidget* {
        if (list)
            return new wAdminLogDefinitionList(&host);
        return new wLogDateRange(&host);
    };
    const auto parts = [list](QWidget* w) {
        if (list)
            return QList<QWidget*> {static_cast<wAdminLogDefinitionList*>(w)->itemList(),
                                    w->findChild<QWidget*>(QStringLiteral("lblDescription"))};
        return static_cast<wLogDateRange*>(w)->getControls();
    };
    // The two classes are used through QWidget, which has no such methods, so the flag picks the
    // cast here and in the lambda below. It must match the class that make() created, because
    // static_cast does not check.
    const auto write = [list](QWidget* w, clsPropertyBag& bag) {
        list ? static_cast<wAdminLogDefinitionList*>(w)->writeProperties(bag) : static_cast<wLogDateRange*>(w)->writeProperties(bag);
    };
    const auto read = [list](QWidget* w, const clsPropertyBag& bag) {
        list ? static_cast<wAdminLogDefinitionList*>(w)->readProperties(bag) : static_cast<wLogDateRange*>(w)->readProperties(bag);
    };

    clsPropertyBag design;
    QWidget* control = make();
    write(control, design);
    // An untouched control has its host's font, so nothing is written and the bag can be used
    // again for the changed font.
    QVERIFY(design.isEmpty());

    // The string form of the signal is looked up at run time, so one spy works for both classes
    // through the QWidget pointer.
    QSignalSpy changed(control, SIGNAL(propertyChanged(QString)));
    QFont chosen(QStringLiteral("Liberation Serif"), 14);
    chosen.setBold(true);
    // QWidget::setFont is not virtual. Called through the QWidget pointer it would bypass a
    // setFont declared by the control, and with it the signal and the passing on to the parts.
    list ? static_cast<wAdminLogDefinitionList*>(control)->setFont(chosen) : static_cast<wLogDateRange*>(control)->setFont(chosen);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), QStringLiteral("Font"));
    for (QWidget* part : parts(control))
        QCOMPARE(part->font(), chosen);
    if (list) {
        // Shown or not, the description is set by each host in code and never kept.
        static_cast<wAdminLogDefinitionList*>(control)->setwkvShowDescription(true);
        QCOMPARE(changed.last().first().toString(), QStringLiteral("wkvShowDescription"));
    }
    write(control, design);
    // Font is the sole key, also for the list, whose description switch was changed just before
    // and did signal.
    QCOMPARE(design.keys(), QStringList {QStringLiteral("Font")});

    QWidget* rebuilt = make();
    read(rebuilt, design);
    for (QWidget* part : parts(rebuilt))
        QCOMPARE(part->font(), chosen);
    // A stored font that does not read gives the host's.
    clsPropertyBag broken;
    broken.setValues({{QStringLiteral("Font"), QStringLiteral("Serif,12,x")}});
    QWidget* plain = make();
    read(plain, broken);
    // The unreadable text is dropped as a whole: neither its family nor its size is taken over.
    QCOMPARE(plain->font(), host.font());
}

QTEST_MAIN(tst_LogDefinitionList)
#include "tst_logdeflist.moc"
