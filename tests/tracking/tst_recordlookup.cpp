/*
 * Drives the record lookup screen offscreen and checks what it shows, what it asks of its host,
 * and what ends up in the databases and the activity log. Each test gets a fresh fixture from
 * init(), which fixes the clock, creates the record tables and loads two groups; cleanup() takes
 * it down again. Most screen tests then build a LookupHost, which answers the screen's signals,
 * start it in search or list mode, and press buttons as a user would. The selected group, the
 * workstation profile and the dialog launchers are reached through modApp and modDialogs rather
 * than through the screen, so options must be set before the step that reads them. The plain text
 * and colour rules of modRecordLookup are tested without any screen.
 */
#include "tracking/CheckInFixture.h"

#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "document/clsPrinterSettings.h"
#include "common/LabelSheet.h"
#include "base/modDialogs.h"
#include "platform/Clock.h"
#include "tracking/clsAdminLogPerson.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/modRecordLookup.h"
#include "dataui/ui/wRecordSelector.h"
#include "tracking/ui/wRecordLookup.h"
#include "tracking/ui/wRecordManage.h"
#include "tracking/ui/wRecordSearch.h"
#include "workstation/clsWorkstation.h"

#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include "common/MessageCapture.h"

#include <QTableWidget>
#include <QTimer>
#include <QtTest>

// The data center's part, as a test host: the current group of the workstation's list, the
// fixture's location, and the host's buttons.
struct LookupHost
{
    wRecordLookup screen;
    // A copy of the fixture's location, so the screen works with "Front Desk" without sharing the
    // fixture's own object.
    std::shared_ptr<clsAdminResLocation> location;
    QString nextCaption;
    bool nextEnabled = false;
    bool nextVisible = false;
    // Counts the finish signals instead of storing a flag, so a test can tell one finish from a
    // repeated one.
    int finished = 0;

    // Wires the host's answers before the screen is initialized. These connections have no
    // receiver object, so Qt runs each lambda directly inside the emit; that is how the reference
    // arguments are already filled when the screen's emit returns.
    explicit LookupHost(CheckInFixture& f) : location(std::make_shared<clsAdminResLocation>(f.location))
    {
        QObject::connect(&screen, &wRecordLookup::eveGetCardSource,
                         [](auto& cs) { cs = modApp::getCardSources()->getSelectedCardSource(); });
        QObject::connect(&screen, &wRecordLookup::eveGetLocation, [this](auto& l) { l = location; });
        QObject::connect(&screen, &wRecordLookup::eveSetNextButton, [this](bool v, bool e, const QString& c) {
            nextVisible = v;
            nextEnabled = e;
            nextCaption = c;
        });
        QObject::connect(&screen, &wRecordLookup::eveTaskFinished, [this] { ++finished; });
        screen.resize(900, 640);
    }
    // Initialize comes first, then ResetUI, whose flag picks the opening frame: true leads to the
    // list of today, false to the search.
    void start(bool todaysList)
    {
        screen.Initialize();
        screen.ResetUI(todaysList);
        screen.show();
    }
    // Sets the text directly and presses Next, with no key events. The lookup has finished when
    // this returns, so callers check the frame on the next line.
    void type(const QString& id)
    {
        screen.wRecordSearch1->txtIDFieldData->setText(id);
        screen.NextButtonClicked();
    }
    // Asks the application's list rather than the screen, so it shows whether an automatic group
    // change really took hold or was reverted.
    QString currentGroup() const { return modApp::getCardSources()->getSelectedCardSource()->getName(); }
};

// Find Record and Today's List, offscreen, over a group "People" and a group "Guests" whose
// identifiers start with G.
class tst_RecordLookup : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain before it creates the application object, so the temporary folders
    // are in place before anything can look up a user path.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // Runs before every test function and, for the data-driven ones, before every data row, so no
    // row sees records or log entries of the one before.
    void init();
    void cleanup();
    void confirmationTexts_data();
    void confirmationTexts();
    void arrivalCells_data();
    void arrivalCells();
    void statusLine();
    void findRecord_data();
    void findRecord();
    void identifierOfAnotherGroup();
    void checkInConfirmsAndReturns();
    void manualUpdateForm();
    void printFoundRecord();
    void todaysList();
    void todaysListActions();
    void refusedSaveSaysWhy();

private:
    bool exec(const QString& sql, const QVariantList& values = {});
    std::unique_ptr<CheckInFixture> m_f;
};

// Opens its own connection to the record database for each call, apart from the one the screen
// uses. The values are bound to the question marks in order. False means that either the open or
// the statement failed, so callers wrap it in QVERIFY.
bool tst_RecordLookup::exec(const QString& sql, const QVariantList& values)
{
    auto c = std::make_shared<AdoConnection>();
    c->setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + m_f->recordPath);
    return c->open() && c->execute(sql, values);
}

void tst_RecordLookup::init()
{
    // The time is pinned before the fixture exists. Expected texts depend on it, such as "May 4,
    // 2026 09:05 AM" in the status line, and so does the day that the list of today covers.
    Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(9, 5, 0)));
    m_f = std::make_unique<CheckInFixture>();
    QString reason;
    // S5 is given to two people on purpose, which is what makes a search for it ambiguous. First
    // names are all different, so tests can address a single row by "First".
    QVERIFY2(m_f->create({QStringLiteral("S1|Ann|Abbott|0|0"), QStringLiteral("S2|Bo|Brennan|0|0"),
                          QStringLiteral("S3|Cy|Carter|0|0"), QStringLiteral("S4|Di|Dunn|0|0"),
                          QStringLiteral("S5|Ed|Early|0|0"), QStringLiteral("S5|Flo|Early|0|0")},
                         &reason),
             qPrintable(reason));
    // Both new columns are null in the existing rows. A test that needs arrivals fills them itself
    // and names the columns in the group's key fields.
    QVERIFY(exec(QStringLiteral("ALTER TABLE \"People\" ADD COLUMN \"Arrival\" DATETIME")));
    QVERIFY(exec(QStringLiteral("ALTER TABLE \"People\" ADD COLUMN \"Location\" VARCHAR(50)")));
    QVERIFY(exec(QStringLiteral("CREATE TABLE \"Guests\" (\"ID\" INTEGER PRIMARY KEY, \"Badge\" VARCHAR(20), "
                                "\"First\" VARCHAR(50), \"Notes\" VARCHAR(100))")));
    QVERIFY(exec(QStringLiteral("INSERT INTO \"Guests\" (\"Badge\", \"First\") VALUES ('G1', 'Gus')")));

    // The second group, over the Guests table, claims identifiers that start with G.
    clsAdminResCardSource guests;
    guests.setName(QStringLiteral("Guests"));
    guests.getKeyFields().setIDField(QStringLiteral("Badge"));
    guests.getKeyFields().setInfoField1(QStringLiteral("First"));
    auto& rule = guests.getTrackOptions().getAutoSelectOptions();
    rule.setAutoSelect(true);
    rule.setCompareMethod(cmStartsWith);
    rule.setCompareValue(QStringLiteral("G"));
    // Reuses the first group's design with its table name swapped, so the second group reads from
    // Guests.
    guests.setDesignText(m_f->group->getDesignText().replace(QStringLiteral("People"), QStringLiteral("Guests")));
    // The group has to be stored before the list is loaded again, since the reload is what brings
    // it into the application's list. The check below then makes sure that People is still the
    // selected group, which the tests take as their starting point.
    QVERIFY(guests.AddToServer());
    QVERIFY(modApp::getCardSources()->loadCardSources());
    QCOMPARE(modApp::getCardSources()->getSelectedCardSource()->getName(), QStringLiteral("People"));
    // Held by reference, so the switches below change the live profile and not a copy.
    auto& profile = modApp::getWorkstationOptions()->getWorkstationProfile();
    profile.getTaskCheckInOut().setEnableTaskCheckIn(true);
    profile.getTaskCheckInOut().setEnableTaskCheckOut(true);
    profile.getTaskRecordLookup().setEnableTaskTodaysList(true);
}

// Qt Test runs this after a failed check too. The fixture goes first, while the time is still
// pinned; the invalid QDateTime then replaces the fixed moment.
void tst_RecordLookup::cleanup()
{
    m_f.reset();
    Clock::setFixed(QDateTime());
}

void tst_RecordLookup::confirmationTexts_data()
{
    QTest::addColumn<bool>("checkIn");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("instructions");
    QTest::addColumn<uint>("rgb");
    // Both failure texts carry this paragraph. It stands between the failure sentence and the
    // reason, so a reason always comes last.
    const QString help = QStringLiteral("\n\nPlease see the attendant for additional help.");
    QTest::newRow("check-in succeeded") << true << true << "" << "Check In Successful"
                                        << "You have been successfully checked in." << 0x00DD00u;
    QTest::newRow("check-out succeeded") << false << true << "" << "Check Out Successful"
                                         << "You have been successfully checked out." << 0x00C0C0u;
    // With an empty reason the text ends after the help paragraph, with no blank lines left
    // hanging.
    QTest::newRow("check-in failed, no reason") << true << false << "" << "Check In Failed"
                                                << "Sorry, your attempt to check in has failed." + help << 0xFF0000u;
    QTest::newRow("check-out failed with reason")
        << false << false << "Outside allowed hours" << "Check Out Failed"
        << "Sorry, your attempt to check out has failed." + help + "\n\nOutside allowed hours" << 0xFF0000u;
}

void tst_RecordLookup::confirmationTexts()
{
    QFETCH(bool, checkIn);
    QFETCH(bool, success);
    QFETCH(QString, message);
    const auto c = modRecordLookup::confirmation(checkIn, success, message);
    QTEST(c.title, "title");
    QTEST(c.instructions, "instructions");
    // QTEST reads the expected value with the type of the actual one, so the colour is cast to
    // match the uint column.
    QTEST(uint(c.rgb), "rgb");
}

// The cell keeps its text only when it begins with "Checked In" or "Checked Out" in exactly that
// letter case. Whatever else the column holds is replaced by a red "Not Arrived", so "Expected" is
// not shown as it stands.
void tst_RecordLookup::arrivalCells_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("rgb");
    QTest::newRow("empty") << "" << "Not Arrived" << 0xFF0000u;
    QTest::newRow("blanks only") << "   " << "Not Arrived" << 0xFF0000u;
    QTest::newRow("checked in") << "Checked In 9:05:00 AM" << "Checked In 9:05:00 AM" << 0x00C000u;
    QTest::newRow("checked out") << "Checked Out 5:00:00 PM" << "Checked Out 5:00:00 PM" << 0x00C0C0u;
    QTest::newRow("other letter case") << "checked in 9:05:00 AM" << "Not Arrived" << 0xFF0000u;
    QTest::newRow("anything else") << "Expected" << "Not Arrived" << 0xFF0000u;
}

void tst_RecordLookup::arrivalCells()
{
    QFETCH(QString, value);
    const auto cell = modRecordLookup::arrivalCell(value);
    QTEST(cell.text, "text");
    QTEST(uint(cell.rgb), "rgb");
}

void tst_RecordLookup::statusLine()
{
    // The log row carries only the number 8. The caption finds the name through the company
    // database, so the location must exist there first.
    QVERIFY(m_f->company.exec(QStringLiteral("INSERT INTO \"resLocation\" (\"ID\", \"Name\") VALUES (8, 'Main Lobby')")));
    // Built in memory and never saved; the caption needs nothing but the action, the location and
    // the date.
    clsAdminLogPerson row;
    row.setAction(laCheckIn);
    row.setLocationID(8);
    row.setDateOfEvent(QDateTime(QDate(2014, 3, 5), QTime(9, 7)));
    QCOMPARE(modRecordLookup::statusCaption(&row), QStringLiteral("Last checked in on Mar 5, 2014 09:07 AM at Main Lobby"));
    // Date and location are still set, so the empty caption comes from the action alone. A missing
    // row gives the same empty text, which lets a caller pass on a lookup that found nothing.
    row.setAction(laDelete);
    QVERIFY(modRecordLookup::statusCaption(&row).isEmpty());
    QVERIFY(modRecordLookup::statusCaption(nullptr).isEmpty());
}

void tst_RecordLookup::findRecord_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QString>("shownFirst");
    QTest::addColumn<bool>("failureShown");
    QTest::addColumn<bool>("multipleShown");
    QTest::newRow("hit") << "S2" << int(wRecordLookup::frRecordFound) << "Bo" << false << false;
    QTest::newRow("hit, typed with blanks") << "  S3 " << int(wRecordLookup::frRecordFound) << "Cy" << false << false;
    QTest::newRow("miss") << "S9" << int(wRecordLookup::frSearch) << "" << true << false;
    // The identifier must match as a whole: "S" begins every badge in the table and still counts
    // as a miss, not as several hits.
    QTest::newRow("part of an identifier is a miss") << "S" << int(wRecordLookup::frSearch) << "" << true << false;
    // Two people share S5. The screen picks neither, stays on the search, and shows the message
    // for several matches instead of the one for failure.
    QTest::newRow("several hits") << "S5" << int(wRecordLookup::frSearch) << "" << false << true;
}

void tst_RecordLookup::findRecord()
{
    QFETCH(QString, id);
    LookupHost host(*m_f);
    host.start(false);
    QCOMPARE(host.screen.getActiveFrame(), int(wRecordLookup::frSearch));
    QVERIFY(host.screen.isFirstFrameOfTaskActive());
    host.type(id);
    QTEST(host.screen.getActiveFrame(), "frame");
    // isHidden reports the label's own state. isVisible would also be false whenever the search
    // frame around it is not the one on screen, and could not tell the cases apart.
    QTEST(!host.screen.wRecordSearch1->lblLookupFailed->isHidden(), "failureShown");
    QTEST(!host.screen.wRecordSearch1->lblMultipleMatchesFound->isHidden(), "multipleShown");
    QFETCH(QString, shownFirst);
    // An empty name marks the rows that stay on the search, where there is no record to inspect.
    if (!shownFirst.isEmpty()) {
        // The editor names each input after its database column, so the field is found by that
        // name. findChild gives null when there is none, hence the check before use.
        auto* first = host.screen.wRecordManage1->findChild<QLineEdit*>(QStringLiteral("First"));
        QVERIFY(first);
        QCOMPARE(first->text(), shownFirst);
        QCOMPARE(host.nextCaption, QStringLiteral("Ok"));
        // While a record is only being viewed, Next reads "Ok" and ends the task.
        host.screen.NextButtonClicked();
        QCOMPARE(host.finished, 1);
    }
    QCOMPARE(host.currentGroup(), QStringLiteral("People"));
}

void tst_RecordLookup::identifierOfAnotherGroup()
{
    LookupHost host(*m_f);
    host.start(false);
    // G1 matches the Guests rule, so the group is switched and the record is looked up there,
    // although People was selected.
    host.type(QStringLiteral("G1"));
    QCOMPARE(host.screen.getActiveFrame(), int(wRecordLookup::frRecordFound));
    QCOMPARE(host.currentGroup(), QStringLiteral("Guests"));
    QCOMPARE(host.screen.wRecordManage1->getCurrentCardHolderID(), QStringLiteral("G1"));
    // Back to the search reverts the automatic selection.
    host.screen.BackButtonClicked();
    QCOMPARE(host.screen.getActiveFrame(), int(wRecordLookup::frSearch));
    QCOMPARE(host.currentGroup(), QStringLiteral("People"));
    // A miss in the other group reverts at once.
    host.type(QStringLiteral("G7"));
    QCOMPARE(host.screen.getActiveFrame(), int(wRecordLookup::frSearch));
    QCOMPARE(host.currentGroup(), QStringLiteral("People"));
    // A group the host refuses for its watch list is not kept.
    QObject::connect(&host.screen, &wRecordLookup::eveAreWatchlistErrorsPresent, [](bool& present) { present = true; });
    host.type(QStringLiteral("G1"));
    QCOMPARE(host.screen.getActiveFrame(), int(wRecordLookup::frSearch));
    QCOMPARE(host.currentGroup(), QStringLiteral("People"));
}

void tst_RecordLookup::checkInConfirmsAndReturns()
{
    LookupHost host(*m_f);
    host.start(false);
    host.type(QStringLiteral("S1"));
    QCOMPARE(host.screen.getActiveFrame(), int(wRecordLookup::frRecordFound));
    // Nothing has been logged for S1 yet, so there is no status to show.
    QVERIFY(host.screen.wRecordManage1->lblCurrentStatus->text().isEmpty());
    QVERIFY(!host.screen.wRecordManage1->cmdCheckIn->isHidden());
    host.screen.wRecordManage1->cmdCheckIn->click();
    QCOMPARE(host.screen.getActiveFrame(), int(wRecordLookup::frConfirmation));
    QCOMPARE(host.screen.lblConfirmationTitle->text(), QStringLiteral("Check In Successful"));
    QVERIFY(host.screen.tmrFinish->isActive());
    // The interval is in milliseconds, so the confirmation stays up for four seconds.
    QCOMPARE(host.screen.tmrFinish->interval(), 4000);
    QCOMPARE(m_f->logRows().size(), 1);
    // Only the start of the row is compared; its last part is left open here.
    QVERIFY(m_f->logRows().first().startsWith(QStringLiteral("4/1/S1/")));
    // The confirmation's time runs out: the record comes back with its new status.
    QVERIFY(QMetaObject::invokeMethod(&host.screen, "tmrFinish_Timer"));
    QCOMPARE(host.screen.getActiveFrame(), int(wRecordLookup::frRecordFound));
    QCOMPARE(host.screen.wRecordManage1->lblCurrentStatus->text(),
             QStringLiteral("Last checked in on May 4, 2026 09:05 AM at Front Desk"));

    // Editing disables the host's buttons until the edit ends.
    host.screen.wRecordManage1->cmdEdit->click();
    QVERIFY(!host.nextEnabled);
    QCOMPARE(host.nextCaption, QStringLiteral("Finish"));
    host.screen.wRecordManage1->cmdCancel->click();
    QVERIFY(host.nextEnabled);
    // An edit that is saved reaches the record database and returns to viewing.
    host.screen.wRecordManage1->cmdEdit->click();
    auto* first = host.screen.wRecordManage1->findChild<QLineEdit*>(QStringLiteral("First"));
    QVERIFY(first && !first->isReadOnly());
    // The apostrophe would end a string literal in SQL put together by hand, so this also shows
    // that the save handles quotes.
    first->setText(QStringLiteral("Annie O'Neil"));
    host.screen.wRecordManage1->cmdSave->click();
    QCOMPARE(host.screen.wRecordManage1->getRecordAction(), int(modRecordLookup::raView));
    // Read back from the database, since the input would show the typed name even if nothing had
    // been written.
    QCOMPARE(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("First")).toString(), QStringLiteral("Annie O'Neil"));
    QVERIFY(host.nextEnabled);

    // Checking out the same person: the engine refuses nothing, the colour is the check-out one.
    host.screen.wRecordManage1->cmdCheckOut->click();
    QCOMPARE(host.screen.lblConfirmationTitle->text(), QStringLiteral("Check Out Successful"));
    // Next on the confirmation only goes back to the record, without waiting for the timer. It
    // takes the second Next to end the task, which is why finished is 1 and not 2.
    host.screen.NextButtonClicked();
    QCOMPARE(host.screen.getActiveFrame(), int(wRecordLookup::frRecordFound));
    host.screen.NextButtonClicked();
    QCOMPARE(host.finished, 1);
}

// The record-found screen prints the group's badge for the one record to the group's printer.
void tst_RecordLookup::printFoundRecord()
{
    QTemporaryDir dir;
    const auto cs = modApp::getCardSources()->getSelectedCardSource();
    LabelSheet::arrange(*cs->getDocument(), 3375, 2125, 1, 1, 3375, 2125);
    LabelSheet::addToFront(*cs->getDocument(), LabelSheet::nameText(100, 100, 3000, 800, QStringLiteral("Visitor Pass")));
    clsPrinterSettings printer;
    // The printer name is a path ending in .pdf, so the output lands in a file the test can open.
    printer.setPrinterName(dir.filePath(QStringLiteral("pass.pdf")));
    // The settings are kept per group ID and must be stored before Print is pressed.
    modApp::getWorkstationOptions()->setPrinterSettingsForCardSourceID(cs->getID(), &printer);
    LookupHost host(*m_f);
    host.start(false);
    host.type(QStringLiteral("S2"));
    QCOMPARE(host.screen.getActiveFrame(), int(wRecordLookup::frRecordFound));
    QVERIFY(!host.screen.wRecordManage1->cmdPrint->isHidden());
    host.screen.wRecordManage1->cmdPrint->click();
    QCOMPARE(m_f->logRows(), QStringList{QStringLiteral("3/1/S2/0")});
    QProcess text;
    // Needs the pdftotext program on the search path; "-" sends the text to standard output.
    // waitForFinished is false if the program cannot start or runs longer than a minute.
    text.start(QStringLiteral("pdftotext"), {dir.filePath(QStringLiteral("pass.pdf")), QStringLiteral("-")});
    QVERIFY(text.waitForFinished(60000));
    // simplified() removes the line breaks and the form feed around the text, so only the words
    // are compared.
    QCOMPARE(QString::fromUtf8(text.readAllStandardOutput()).simplified(), QStringLiteral("Visitor Pass"));
}

// Launchers whose manual-update form answers as scripted: none is Cancel.
struct ScriptedForm : infLaunchers
{
    // Left unset, the form acts as cancelled: it returns false and leaves the caller's values
    // alone. Once set, the list replaces them and the form counts as accepted.
    std::optional<QStringList> answer;
    int shown = 0;
    bool showManualUpdateFieldsDialog(const clsAdminResCardSource&, QStringList& values, int) override
    {
        ++shown;
        if (answer)
            values = *answer;
        return answer.has_value();
    }
};

void tst_RecordLookup::manualUpdateForm()
{
    auto group = modApp::getCardSources()->getSelectedCardSource();
    group->getTrackOptions().setManualUpdateOnCheckIn(true);
    // The first field name is empty on purpose. The form is answered with a single value further
    // down, and that value must land in Company, so an empty name takes up no place in the list of
    // values.
    group->getTrackOptions().setManualUpdateFieldsOnCheckIn({QString(), QStringLiteral("Company")});
    // The launchers share ownership of the form, so the test can keep reading its counter and
    // change its answer between two presses.
    auto form = std::make_shared<ScriptedForm>();
    modDialogs::setLaunchers(form);
    LookupHost host(*m_f);
    host.start(false);
    host.type(QStringLiteral("S1"));
    // A cancelled form abandons the check-in before anything is written.
    host.screen.wRecordManage1->cmdCheckIn->click();
    QCOMPARE(form->shown, 1);
    QCOMPARE(host.screen.getActiveFrame(), int(wRecordLookup::frRecordFound));
    QVERIFY(m_f->logRows().isEmpty());
    // From here the form accepts. The apostrophe and the ampersand must reach the column
    // unchanged.
    form->answer = QStringList{QStringLiteral("O'Hare & Sons")};
    host.screen.wRecordManage1->cmdCheckIn->click();
    QCOMPARE(host.screen.getActiveFrame(), int(wRecordLookup::frConfirmation));
    QCOMPARE(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("Company")).toString(), QStringLiteral("O'Hare & Sons"));
    modDialogs::setLaunchers(nullptr);
}

void tst_RecordLookup::todaysList()
{
    const QDate today = Clock::currentDate();
    const auto at = [](const QDate& d, const QTime& t) { return QDateTime(d, t); };
    // The values are bound in the order arrival, location, notes, first name. Notes is the column
    // whose text the list shows as the arrival status.
    const QString set = QStringLiteral("UPDATE \"People\" SET \"Arrival\" = ?, \"Location\" = ?, \"Notes\" = ? WHERE \"First\" = ?");
    // The rows probe the edges of the filter. Ann at 0:00 and Bo at 23:59:59.999 are the outermost
    // moments of today; Cy is one millisecond too early, Ed is at midnight of tomorrow, and Di is
    // in time but at another desk. Flo is not touched and has no arrival at all.
    QVERIFY(exec(set, {at(today, QTime(0, 0)), QStringLiteral("Front Desk"), QStringLiteral("Checked In 8:00:00 AM"), QStringLiteral("Ann")}));
    QVERIFY(exec(set, {at(today, QTime(23, 59, 59, 999)), QVariant(), QStringLiteral("checked in 8:00:00 AM"), QStringLiteral("Bo")}));
    QVERIFY(exec(set, {at(today.addDays(-1), QTime(23, 59, 59, 999)), QStringLiteral("Front Desk"), QString(), QStringLiteral("Cy")}));
    QVERIFY(exec(set, {at(today, QTime(12, 0)), QStringLiteral("Other Desk"), QString(), QStringLiteral("Di")}));
    QVERIFY(exec(set, {at(today.addDays(1), QTime(0, 0)), QStringLiteral("Front Desk"), QString(), QStringLiteral("Ed")}));
    auto group = modApp::getCardSources()->getSelectedCardSource();
    // These options are set before the host starts, because the list is filled from them when the
    // screen opens.
    group->getTrackOptions().setEnableTodaysList(true);
    group->getKeyFields().setStartDateField(QStringLiteral("Arrival"));
    group->getKeyFields().setLocationField(QStringLiteral("Location"));

    LookupHost host(*m_f);
    host.start(true);
    auto* list = host.screen.wrsExpectedVisitors;
    QCOMPARE(host.screen.getActiveFrame(), int(wRecordLookup::frTodaysList));
    QVERIFY(host.screen.isFirstFrameOfTaskActive());
    QVERIFY(!host.nextVisible);
    QVERIFY(!list->isHidden());
    const auto column = [&](const QString& name) { return list->columnOf(name); };
    const auto names = [&] {
        QStringList out;
        for (int r = 0; r < list->rowCount(); ++r)
            out << list->cellText(r, column(QStringLiteral("First")));
        return out;
    };
    // The first and the last moment of today, at this desk or at no desk.
    QCOMPARE(names(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Bo")}));
    // The list says which day and which location it lists.
    const QString day = QLocale().toString(today, QLocale::LongFormat);
    QCOMPARE(host.screen.lblTodaysListFilter->text(),
             QStringLiteral("Expected on %1, at Front Desk or at no location.").arg(day));
    QVERIFY(list->isColumnHidden(column(QStringLiteral("Location"))));
    QVERIFY(!list->isColumnHidden(column(QStringLiteral("Badge"))));
    const int notes = column(QStringLiteral("Notes"));
    // 192 is 0xC0, so this is the 0x00C000 of a checked-in cell. Bo's note differs only in letter
    // case and reads "Not Arrived".
    QCOMPARE(list->cellColor(0, notes), QColor(0, 192, 0));
    QCOMPARE(list->cellText(1, notes), QStringLiteral("Not Arrived"));
    // With no row selected there is nobody to check in, while refreshing the list needs no
    // selection.
    QVERIFY(!host.screen.cmdCheckIn->isEnabled());
    QVERIFY(host.screen.cmdUpdateExpectedVisitors->isEnabled());

    // Check Bo in from the list: the list is rebuilt with the arrival in green.
    list->selectRow(1);
    QVERIFY(host.screen.cmdCheckIn->isEnabled());
    host.screen.cmdCheckIn->click();
    QCOMPARE(m_f->logRows().size(), 1);
    QVERIFY(m_f->logRows().first().startsWith(QStringLiteral("4/1/S2/")));
    // Bo is still in row 1 after the rebuild, and the check-in has replaced his lower-case note
    // with one that counts as arrived.
    QCOMPARE(list->cellColor(1, notes), QColor(0, 192, 0));
    QVERIFY(list->cellText(1, notes).startsWith(QStringLiteral("Checked In")));

    // Opening a row shows the record; Back returns to the list as it was.
    list->selectRow(0);
    host.screen.NextButtonClicked();
    QCOMPARE(host.screen.getActiveFrame(), int(wRecordLookup::frRecordFound));
    QCOMPARE(host.screen.wRecordManage1->getCurrentCardHolderID(), QStringLiteral("S1"));
    host.screen.BackButtonClicked();
    QCOMPARE(host.screen.getActiveFrame(), int(wRecordLookup::frTodaysList));

    // Without a location column every record of today is listed, wherever it is expected.
    group->getKeyFields().setLocationField(QString());
    // Changing the key fields does not alter the rows on screen; the list is read again when this
    // button is pressed. Di, expected at another desk, now joins.
    host.screen.cmdUpdateExpectedVisitors->click();
    QCOMPARE(names(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Bo"), QStringLiteral("Di")}));
    QCOMPARE(host.screen.lblTodaysListFilter->text(), QStringLiteral("Expected on %1, at every location.").arg(day));
    // Without a start-date column nothing is listed rather than everybody.
    group->getKeyFields().setStartDateField(QString());
    host.screen.cmdUpdateExpectedVisitors->click();
    QCOMPARE(list->rowCount(), 0);
}

// Absent, tardy and print from the list write their rows for the selected people; the print right
// is asked again when Print is pressed.
void tst_RecordLookup::todaysListActions()
{
    QTemporaryDir dir;
    const QDate today = Clock::currentDate();
    // Only these two get an arrival, so the list holds Ann in row 0 and Bo in row 1, which the
    // selections below rely on.
    QVERIFY(exec(QStringLiteral("UPDATE \"People\" SET \"Arrival\" = ? WHERE \"First\" IN ('Ann', 'Bo')"),
                 {QDateTime(today, QTime(10, 0))}));
    auto group = modApp::getCardSources()->getSelectedCardSource();
    group->getTrackOptions().setEnableTodaysList(true);
    group->getKeyFields().setStartDateField(QStringLiteral("Arrival"));
    LabelSheet::arrange(*group->getDocument(), 3375, 2125, 1, 1, 3375, 2125);
    LabelSheet::addToFront(*group->getDocument(), LabelSheet::nameText(100, 100, 3000, 800, QStringLiteral("Visitor Pass")));
    clsPrinterSettings printer;
    printer.setPrinterName(dir.filePath(QStringLiteral("list.pdf")));
    modApp::getWorkstationOptions()->setPrinterSettingsForCardSourceID(group->getID(), &printer);
    auto& attendance = modApp::getWorkstationOptions()->getWorkstationProfile().getTaskAttendance();
    attendance.setEnableTaskMarkTardy(true);
    attendance.setEnableOptionMarkAbsent(true);
    MessageCapture messages;
    LookupHost host(*m_f);
    host.start(true);
    auto* list = host.screen.wrsExpectedVisitors;
    QCOMPARE(list->rowCount(), 2);
    QVERIFY(!host.screen.cmdPrint->isHidden());
    list->selectRows({0, 1});
    // One press writes one log row per selected person, in the order of the list.
    host.screen.cmdMarkAbsent->click();
    QCOMPARE(m_f->logRows(), (QStringList{"15/1/S1/0", "15/1/S2/0"}));
    list->selectRows({1});
    host.screen.cmdMarkTardyUnexcused->click();
    // mid(2) skips the two rows for absence, so only what this press added is compared; mid(3)
    // does the same for the print below.
    QCOMPARE(m_f->logRows().mid(2), QStringList{"16/1/S2/0"});
    list->selectRows({0});
    host.screen.cmdPrint->click();
    QCOMPARE(m_f->logRows().mid(3), QStringList{"3/1/S1/0"});
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("list.pdf"))));
    // Nobody logged in any more: Print on screen does nothing.
    modApp::getCurrentUser()->setLoggedOut();
    host.screen.cmdPrint->click();
    // The earlier presses wrote two, one and one rows. The count still being four shows that the
    // refused print logged nothing, even though the button was already on screen.
    QCOMPARE(m_f->logRows().size(), 4);
}

// The record editor keeps the edit on screen and tells the user why the database refused it.
void tst_RecordLookup::refusedSaveSaysWhy()
{
    // The index can be created because the first names differ, even though two people share the
    // badge S5.
    QVERIFY(exec(QStringLiteral("CREATE UNIQUE INDEX \"PeopleFirst\" ON \"People\" (\"First\")")));
    LookupHost host(*m_f);
    host.start(false);
    host.type(QStringLiteral("S1"));
    QCOMPARE(host.screen.getActiveFrame(), int(wRecordLookup::frRecordFound));
    auto* record = host.screen.wRecordManage1;
    record->cmdEdit->click();
    auto* first = record->findChild<QLineEdit*>(QStringLiteral("First"));
    QVERIFY(first && !first->isReadOnly());
    // Bo is the first name of S2, so saving it for S1 breaks the unique index.
    first->setText(QStringLiteral("Bo"));
    // Must exist before Save is pressed, so that the prompt ends up in its list.
    MessageCapture messages;
    record->cmdSave->click();
    QCOMPARE(messages.prompts.size(), 1);
    QVERIFY2(messages.prompts.first().startsWith(QStringLiteral("The record could not be saved.")),
             qPrintable(messages.prompts.first()));
    // The database's reason is part of the message.
    QVERIFY2(messages.prompts.first().contains(QStringLiteral("UNIQUE"), Qt::CaseInsensitive),
             qPrintable(messages.prompts.first()));
    // The input is still editable and holds the refused text, so the user can correct it without
    // typing it again.
    QVERIFY(!first->isReadOnly());
    QCOMPARE(first->text(), QStringLiteral("Bo"));
}

// Generates main() for the test program. The moc file is included after it because the class with
// Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_RecordLookup)
#include "tst_recordlookup.moc"
