/*
 * Drives the duplicate check and host lookup dialogs the way a user would, setting combo boxes and
 * clicking buttons, then compares the settings copy held by the dialog with the settings the
 * caller passed in. The host lookup tests get their column lists from sessions on one SQLite
 * database, which has to exist before the first test runs. The duplicate check tests need no
 * database and start from one fixed, deliberately imperfect set of choices. Launchers,
 * configurators and the edition are shared by the whole process, so a test that changes them sets
 * them again before it ends.
 */
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "tracking/clsDuplicateRecordSettings.h"
#include "tracking/ui/frmDuplicateRecordSettings.h"
#include "common/TestDatabase.h"
#include "data/core/clsWDOAddress.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "platform/DirectorySettings.h"
#include "platform/EditionFeatures.h"
#include "tracking/clsHostLookupSettings.h"
#include "tracking/ui/frmHostLookupSettings.h"
#include "base/modApp.h"
#include "base/modDialogs.h"
#include "dialogs/ui/clsWindowLaunchers.h"

#include <QApplication>
#include <QTimer>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

// The registration's settings dialogs: the duplicate check's two groups of comparison columns,
// and where and how hosts are looked up.
class tst_RegistrationSettings : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot once before the test functions and runs none of them if it fails, so
    // the tests may rely on m_db being open for use.
    void initTestCase();
    void listsShowTheStoredColumns();
    void okStoresTheChoices();
    void okWithNothingChosenIsRefused();
    void launcherCopiesBackOnlyOnOk();
    void hostLookupDialogShowsAndStoresTheMapping();
    void hostLookupDialogMarksWhatIsMissing();
    void assetEditionKeepsTheConfirmation();
    void hostSourceNotReachableLocksTheMapping();
    void directoryFieldsByTheirShownNames();
    void helpTellsWhenNoHelpIsInstalled();

private:
    // Dereferences m_db, so it may be called only after initTestCase. Each call builds a new
    // session, so two dialogs or two sides of one dialog don't share one.
    std::shared_ptr<clsWDOSession> session(const QString& table) const;
    // Kept as a member because sessions reach the database through its connection string
    // throughout the run.
    std::unique_ptr<TestDatabase> m_db;
};

namespace {
// The columns offered to the duplicate check dialog. Their spelling matters: the tests expect a
// stored name to come back spelled as it is here.
const QStringList kColumns{QStringLiteral("Badge"), QStringLiteral("First"), QStringLiteral("Last"), QStringLiteral("Born")};

// Builds a new value on every call, so a test can change its own settings and still compare them
// with an untouched set. The lists count from 0 while the tests use the dialog's boxes from 1 to
// 3: list entry 0 belongs to box 1.
clsDuplicateRecordSettings stored()
{
    clsDuplicateRecordSettings s;
    s.setCheckForDuplicateRecords(true);
    // A name in another case, a column that has gone, and an empty slot.
    s.setComparisonFieldsGroup1({QStringLiteral("last"), QStringLiteral("Gone"), QString()});
    // The gap before the name is intended: a choice keeps its slot, so Born must show in the third
    // box and not move up to the first.
    s.setComparisonFieldsGroup2({QString(), QString(), QStringLiteral("Born")});
    return s;
}
} // namespace

void tst_RegistrationSettings::listsShowTheStoredColumns()
{
    frmDuplicateRecordSettings dialog;
    dialog.InitializeDialog(stored(), &kColumns);
    // Four columns plus the empty entry at index 0 make five. Choosing that empty entry is how a
    // box is cleared.
    QCOMPARE(dialog.cboComparisonFieldsGroup1[1]->count(), kColumns.size() + 1);
    QCOMPARE(dialog.cboComparisonFieldsGroup1[1]->itemText(0), QString());
    const QStringList shown{dialog.cboComparisonFieldsGroup1[1]->currentText(), dialog.cboComparisonFieldsGroup1[2]->currentText(),
                            dialog.cboComparisonFieldsGroup1[3]->currentText(), dialog.cboComparisonFieldsGroup2[1]->currentText(),
                            dialog.cboComparisonFieldsGroup2[2]->currentText(), dialog.cboComparisonFieldsGroup2[3]->currentText()};
    // "last" finds Last although the case differs, while "Gone" matches no column and leaves its
    // box empty. The first three texts are group 1, the other three group 2.
    QCOMPARE(shown, (QStringList{"Last", "", "", "", "", "Born"}));
    QVERIFY(!dialog.cboComparisonFieldsGroup1[1]->isEditable());

    // Without column names every list stays empty, so only Cancel leaves.
    MessageCapture messages;
    frmDuplicateRecordSettings none;
    // A null column list is accepted. The stored names then have nothing to match, so even Born,
    // which showed above, is not offered.
    none.InitializeDialog(stored(), nullptr);
    QCOMPARE(none.cboComparisonFieldsGroup2[3]->count(), 0);
    none.cmdOK->click();
    QVERIFY(!none.GetExitStatus());
    none.cmdCancel->click();
    QVERIFY(!none.GetExitStatus());
}

void tst_RegistrationSettings::okStoresTheChoices()
{
    frmDuplicateRecordSettings dialog;
    dialog.InitializeDialog(stored(), &kColumns);
    // The same column may stand in both groups.
    dialog.cboComparisonFieldsGroup2[1]->setCurrentText(QStringLiteral("Last"));
    dialog.cmdOK->click();
    // The exit status tells an accepted OK from a refused one or a Cancel. The tests check it
    // before they read the edited settings.
    QVERIFY(dialog.GetExitStatus());
    const clsDuplicateRecordSettings& s = dialog.getDuplicateRecordSettings();
    // The column's own spelling; the vanished column is stored empty; the switch is untouched.
    QCOMPARE(s.getComparisonFieldsGroup1(), (QStringList{"Last", "", ""}));
    QCOMPARE(s.getComparisonFieldsGroup2(), (QStringList{"Last", "", "Born"}));
    QVERIFY(s.getCheckForDuplicateRecords());
}

void tst_RegistrationSettings::okWithNothingChosenIsRefused()
{
    MessageCapture messages;
    // A separate copy of the starting settings, compared at the end with a newly built one to show
    // that the dialog did not write through to it.
    const clsDuplicateRecordSettings before = stored();
    frmDuplicateRecordSettings dialog;
    dialog.InitializeDialog(before, &kColumns);
    // Only these two boxes show a name at the start, Last and Born, because Gone matched no
    // column. Setting both to the empty entry at index 0 therefore leaves all six boxes empty.
    for (QComboBox* box : {dialog.cboComparisonFieldsGroup1[1], dialog.cboComparisonFieldsGroup2[3]})
        box->setCurrentIndex(0);
    dialog.cmdOK->click();
    QVERIFY(!dialog.GetExitStatus());
    QCOMPARE(messages.count(QStringLiteral("At least one database field needs to be selected for a duplicate record check "
                                           "to be performed.  Please select a database field.")),
             1);
    // The copy is not the caller's: nothing changed for the card source.
    QCOMPARE(before.getComparisonFieldsGroup1(), stored().getComparisonFieldsGroup1());
    // One field anywhere is enough.
    dialog.cboComparisonFieldsGroup2[2]->setCurrentText(QStringLiteral("Badge"));
    // The same dialog is used again: a refused OK leaves it usable, and the next click judges the
    // boxes afresh.
    dialog.cmdOK->click();
    QVERIFY(dialog.GetExitStatus());
    QCOMPARE(dialog.getDuplicateRecordSettings().getComparisonFieldsGroup2(), (QStringList{"", "Badge", ""}));
}

// The launcher opens the real window on a copy: Cancel leaves the caller's settings, Ok hands the
// choice over.
void tst_RegistrationSettings::launcherCopiesBackOnlyOnOk()
{
    modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
    // Runs on every way out of the function. QCOMPARE and QVERIFY return at once when they fail,
    // so a plain call at the end could be skipped and leave the launchers installed for later
    // tests.
    const auto reset = qScopeGuard([] { modDialogs::setLaunchers(nullptr); });
    clsDuplicateRecordSettings settings = stored();
    // Must be called before the dialog is launched. The launch blocks until the window closes, so
    // the zero timer set here fires inside the window's own event loop and presses the button from
    // there.
    const auto answer = [](bool ok) {
        // ok is captured by value because the timer runs after answer has returned, when its
        // parameter no longer exists.
        QTimer::singleShot(0, [ok] {
            auto* window = qobject_cast<frmDuplicateRecordSettings*>(QApplication::activeModalWidget());
            QVERIFY(window);
            window->cboComparisonFieldsGroup1[3]->setCurrentText(QStringLiteral("Badge"));
            (ok ? window->cmdOK : window->cmdCancel)->click();
        });
    };
    answer(false);
    QVERIFY(!modDialogs::showDuplicateRecordSettingsDialog(settings, &kColumns));
    // Cancel keeps even the raw stored names: "last" stays in lower case and "Gone" is still
    // there, although the third box had been set to Badge.
    QCOMPARE(settings.getComparisonFieldsGroup1(), (QStringList{"last", "Gone", ""}));
    answer(true);
    QVERIFY(modDialogs::showDuplicateRecordSettingsDialog(settings, &kColumns));
    // Taken over after OK: slot 1 in the column's spelling, slot 2 emptied because its column is
    // gone, slot 3 as chosen by the timer.
    QCOMPARE(settings.getComparisonFieldsGroup1(), (QStringList{"Last", "", "Badge"}));
    QVERIFY(settings.getCheckForDuplicateRecords());
}

void tst_RegistrationSettings::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("tst_registrationsettings"));
    m_db = std::make_unique<TestDatabase>(TestDatabase::kSQLite);
    QString reason;
    QVERIFY2(m_db->create(&reason), qPrintable(reason));
    AdoConnectionPtr c = m_db->open();
    // The column counts are used by the tests: four here give five entries in a visitor box, and
    // the three of Hosts give four in a host box, each with the empty entry included.
    c->execute("CREATE TABLE Visitors (Badge TEXT, HostName TEXT, HostDept TEXT, HostPhone TEXT)");
    c->execute("CREATE TABLE Hosts (Name TEXT, Department TEXT, Phone TEXT)");
}

// Sets the address and the linked table first and calls synchronizeSession last. The caller shares
// ownership of the result, and a table name must be one that initTestCase created.
std::shared_ptr<clsWDOSession> tst_RegistrationSettings::session(const QString& table) const
{
    auto s = std::make_shared<clsWDOSession>();
    clsWDOAddress address;
    address.setDBType(dskConnectionString);
    address.setConnectionSettings(m_db->connectionString());
    s->setAddress(&address);
    s->getCommand()->setLinkedTable(table);
    s->synchronizeSession(false);
    return s;
}

namespace {
// Reads kRows boxes from the given array, which must hold at least that many. The tests compare
// the result with four texts, so a change of kRows changes what they must expect.
QStringList texts(QComboBox* const* boxes)
{
    QStringList out;
    for (int r = 0; r < frmHostLookupSettings::kRows; ++r)
        out << boxes[r]->currentText();
    return out;
}
} // namespace

void tst_RegistrationSettings::hostLookupDialogShowsAndStoresTheMapping()
{
    clsHostLookupSettings settings;
    settings.setHostDataSource(hdsHostDatabase);
    settings.setHostWDOSession(session(QStringLiteral("Hosts")).get());
    // A name in another case, and columns that have gone on either side.
    settings.setVisitorFieldsForLookup({QStringLiteral("hostname"), QStringLiteral("Gone")});
    // Rows pair by index: "hostname" goes with Name and "Gone" with Department. The second row
    // thus starts with a visitor column that doesn't exist and a host column that does.
    settings.setHostFieldsForLookup({QStringLiteral("Name"), QStringLiteral("Department")});
    settings.setVisitorFieldsForImport({QStringLiteral("HostPhone")});
    settings.setHostFieldsForImport({QStringLiteral("Vanished")});
    settings.setShowMultipleMatches(true);
    settings.setConfirmHostDetails(true);
    settings.setEnableCheckInHostLookup(true);

    frmHostLookupSettings dialog;
    dialog.InitializeDialog(session(QStringLiteral("Visitors")), &settings);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Host Lookup Settings"));
    QCOMPARE(dialog.optLookupSourceDatabase->text(), QStringLiteral("Host Records"));
    QVERIFY(dialog.optLookupSourceDatabase->isChecked());
    QVERIFY(dialog.cmdDatabase->isEnabled() && !dialog.cmdLDAP->isEnabled());
    // isVisibleTo asks whether the frame would show if the dialog did. The dialog is never shown
    // in this test, so isVisible would be false for every frame.
    QVERIFY(!dialog.fraLDAPHostFieldsForLookup->isVisibleTo(&dialog));
    QCOMPARE(dialog.cboVisitorFieldsForLookup[0]->count(), 5);
    QCOMPARE(texts(dialog.cboVisitorFieldsForLookup), (QStringList{"HostName", "", "", ""}));
    QCOMPARE(texts(dialog.cboDBHostFieldsForLookup), (QStringList{"Name", "Department", "", ""}));
    // "Vanished" is no column of Hosts, so its box is empty although its visitor side, HostPhone,
    // does exist.
    QCOMPARE(texts(dialog.cboDBHostFieldsForImport), (QStringList{"", "", "", ""}));
    QVERIFY(dialog.chkShowMultipleMatches->isChecked());
    // The box is the opposite of the setting: ConfirmHostDetails is true, so skipping the
    // confirmation is off. Checking it further down must therefore store false.
    QVERIFY(!dialog.chkSkipConfirmSingleMatch->isChecked());
    QVERIFY(dialog.chkShowMultipleMatches->isEnabled());

    // Completes the second row, whose host side still shows Department.
    dialog.cboVisitorFieldsForLookup[1]->setCurrentText(QStringLiteral("HostDept"));
    // Import row 0 has lost its host column. Its visitor side is cleared too, because OK refuses a
    // row with only one side filled.
    dialog.cboVisitorFieldsForImport[0]->setCurrentIndex(0);
    dialog.chkSkipConfirmSingleMatch->setChecked(true);
    dialog.cmdOK->click();
    QVERIFY(dialog.GetExitStatus());
    clsHostLookupSettings& edited = dialog.getHostLookupSettings();
    // Only the first two entries are compared, so the result does not depend on how many empty
    // rows are stored after them.
    QCOMPARE(edited.getVisitorFieldsForLookup().mid(0, 2), (QStringList{"HostName", "HostDept"}));
    QCOMPARE(edited.getHostFieldsForLookup().mid(0, 2), (QStringList{"Name", "Department"}));
    QVERIFY(!edited.getConfirmHostDetails());
    // This setting is not touched in the test and must come through the dialog's copy unchanged.
    QVERIFY(edited.getEnableCheckInHostLookup());
    // The caller's settings wait for the caller to take the copy.
    QVERIFY(settings.getConfirmHostDetails());
    QCOMPARE(settings.getVisitorFieldsForLookup().value(1), QStringLiteral("Gone"));
}

void tst_RegistrationSettings::hostLookupDialogMarksWhatIsMissing()
{
    MessageCapture messages;
    clsHostLookupSettings settings;
    settings.setHostDataSource(hdsHostDatabase);
    settings.setHostWDOSession(session(QStringLiteral("Hosts")).get());
    frmHostLookupSettings dialog;
    dialog.InitializeDialog(session(QStringLiteral("Visitors")), &settings);
    // An import row with its host side empty, and no lookup row at all.
    dialog.cboVisitorFieldsForImport[2]->setCurrentText(QStringLiteral("HostPhone"));
    dialog.cmdOK->click();
    QVERIFY(!dialog.GetExitStatus());
    QCOMPARE(messages.count(QStringLiteral("One or more of the selected options are not configured.")), 1);
    // The label ending in 1 belongs to the lookup tab and the one ending in 2 to the import tab.
    // One OK marks both, yet only a single message is raised.
    QVERIFY(dialog.lblVisitorDatabase1->styleSheet().contains(QStringLiteral("255,0,0")));
    QVERIFY(dialog.lblHostDatabase2->styleSheet().contains(QStringLiteral("255,0,0")));
    // With both tabs incomplete, the first one is brought to the front.
    QCOMPARE(dialog.SSTab1->currentIndex(), 0);
    // The lookup mended: only the import tab is marked, and comes to the front.
    dialog.cboVisitorFieldsForLookup[0]->setCurrentText(QStringLiteral("HostName"));
    dialog.cboDBHostFieldsForLookup[0]->setCurrentText(QStringLiteral("Name"));
    dialog.cmdOK->click();
    QVERIFY(!dialog.GetExitStatus());
    // Each OK judges the tabs again, so the red mark of a tab that has been completed is taken
    // away even though the dialog is still refused.
    QVERIFY(dialog.lblVisitorDatabase1->styleSheet().isEmpty());
    QCOMPARE(dialog.SSTab1->currentIndex(), 1);
    // Completes import row 2 while rows 0 and 1 stay empty: gaps between rows are accepted,
    // half-filled rows are not.
    dialog.cboDBHostFieldsForImport[2]->setCurrentText(QStringLiteral("Phone"));
    dialog.cmdOK->click();
    QVERIFY(dialog.GetExitStatus());
}

// The asset edition hides the confirmation box, its dialog closes up, and OK leaves the stored
// choice as it was.
void tst_RegistrationSettings::assetEditionKeepsTheConfirmation()
{
    clsHostLookupSettings settings;
    settings.setHostDataSource(hdsHostDatabase);
    settings.setHostWDOSession(session(QStringLiteral("Hosts")).get());
    settings.setVisitorFieldsForLookup({QStringLiteral("HostName")});
    settings.setHostFieldsForLookup({QStringLiteral("Name")});
    settings.setConfirmHostDetails(false);
    // Index 0 holds the height for pcRallyon and index 1 the one for pcHoldara.
    int height[2] = {0, 0};
    for (const int product : {int(pcRallyon), int(pcHoldara)}) {
        // The edition is set before the dialog is built, so each pass gets a new dialog that can
        // follow it.
        modApp::getEditionFeatures()->initialize(product);
        frmHostLookupSettings dialog;
        dialog.InitializeDialog(session(QStringLiteral("Visitors")), &settings);
        // Needed here because isVisible, unlike isVisibleTo, is true only once the window itself
        // is shown.
        dialog.show();
        QCOMPARE(dialog.chkSkipConfirmSingleMatch->isVisible(), product == pcRallyon);
        height[product == pcHoldara] = dialog.sizeHint().height();
        // Unchecked means that confirmation is wanted. With pcRallyon the box is visible and OK
        // turns the stored false into true; with pcHoldara the box is hidden and the stored false
        // must survive. Both passes can use the same settings because OK changes only the dialog's
        // copy.
        dialog.chkSkipConfirmSingleMatch->setChecked(false);
        dialog.cmdOK->click();
        QVERIFY(dialog.GetExitStatus());
        QCOMPARE(dialog.getHostLookupSettings().getConfirmHostDetails(), product == pcRallyon);
    }
    // Set before the last check, so that a failure there does not leave the other edition in force
    // for the tests that follow.
    modApp::getEditionFeatures()->initialize(pcRallyon);
    QVERIFY2(height[1] < height[0], qPrintable(QStringLiteral("%1 %2").arg(height[0]).arg(height[1])));
}

void tst_RegistrationSettings::hostSourceNotReachableLocksTheMapping()
{
    MessageCapture messages;
    clsHostLookupSettings settings;
    settings.setHostDataSource(hdsHostDatabase);
    auto host = std::make_shared<clsWDOSession>();
    clsWDOAddress address;
    address.setDBType(dskConnectionString);
    // No database server is expected to answer at this port, so the connection fails and the
    // host's columns can't be read.
    address.setConnectionSettings(QStringLiteral("Provider=PostgreSQL;Host=127.0.0.1;Port=1;Database=hosts;User ID=desk;Password=s3cret"));
    host->setAddress(&address);
    host->getCommand()->setLinkedTable(QStringLiteral("Hosts"));
    settings.setHostWDOSession(host.get());
    frmHostLookupSettings dialog;
    dialog.InitializeDialog(session(QStringLiteral("Visitors")), &settings);
    QVERIFY(!dialog.lblHostDataSource->text().contains(QStringLiteral("s3cret")));
    QVERIFY(dialog.lblHostDataSource->text().contains(QStringLiteral("Host=127.0.0.1")));
    // The button that configures the source stays usable while the mapping is locked; otherwise
    // the user could not repair the connection from here.
    QVERIFY(dialog.cmdDatabase->isEnabled());
    QVERIFY(!dialog.chkShowMultipleMatches->isEnabled());
    QVERIFY(!dialog.fraHostLookupFields->isEnabled());
    dialog.cmdOK->click();
    // OK is refused because of the source itself, so the red mark is on the source option and not
    // on a mapping label.
    QVERIFY(!dialog.GetExitStatus());
    QVERIFY(dialog.optLookupSourceDatabase->styleSheet().contains(QStringLiteral("255,0,0")));

    // Configure puts a reachable host table in; Cancel afterwards leaves the caller's settings.
    frmHostLookupSettings::setConfigurators(
        [this](clsWDOSession& s) {
            s.assignObject(session(QStringLiteral("Hosts")).get());
            return true;
        },
        nullptr);
    dialog.cmdDatabase->click();
    // Removed right after the click, since the callback holds this test's pointer and would
    // otherwise remain for later dialogs.
    frmHostLookupSettings::setConfigurators(nullptr, nullptr);
    QVERIFY(dialog.fraHostLookupFields->isEnabled());
    // Three Hosts columns and the empty entry: the click alone was enough to read the new table
    // and unlock the mapping.
    QCOMPARE(dialog.cboDBHostFieldsForLookup[0]->count(), 4);
    dialog.cmdCancel->click();
    QVERIFY(!dialog.GetExitStatus());
    QVERIFY(settings.getHostDataSourceDescription().contains(QStringLiteral("127.0.0.1")));
}

void tst_RegistrationSettings::directoryFieldsByTheirShownNames()
{
    clsHostLookupSettings settings;
    settings.setHostDataSource(hdsDirectory);
    DirectorySettings directory;
    directory.setHost(QStringLiteral("ldap.example.org"));
    directory.setBaseDN(QStringLiteral("ou=people,dc=example,dc=org"));
    settings.setHostLDAPSettings(&directory);
    settings.setVisitorFieldsForLookup({QStringLiteral("HostName")});
    // A known attribute shows by its name for people; an unknown one is added at the end.
    settings.setHostFieldsForLookup({QStringLiteral("sn")});
    settings.setVisitorFieldsForImport({QStringLiteral("HostPhone")});
    settings.setHostFieldsForImport({QStringLiteral("carLicense")});
    frmHostLookupSettings dialog;
    dialog.InitializeDialog(session(QStringLiteral("Visitors")), &settings);
    QVERIFY(dialog.optLookupSourceLDAP->isChecked());
    QVERIFY(dialog.fraLDAPHostFieldsForLookup->isVisibleTo(&dialog));
    QVERIFY(!dialog.fraDBHostFieldsForLookup->isVisibleTo(&dialog));
    QCOMPARE(dialog.cboLDAPHostFieldsForLookup[0]->currentText(), QStringLiteral("Last Name"));
    QComboBox* room = dialog.cboLDAPHostFieldsForImport[0];
    QCOMPARE(room->currentText(), QStringLiteral("carLicense"));
    // Last place: an attribute the list doesn't know is appended, so the known ones keep their
    // positions. The next check relies on this by finding Last Name at the same index in both
    // boxes.
    QCOMPARE(room->currentIndex(), room->count() - 1);
    QCOMPARE(room->findText(QStringLiteral("Last Name")), dialog.cboLDAPHostFieldsForLookup[0]->currentIndex());
    dialog.cboLDAPHostFieldsForLookup[0]->setCurrentText(QStringLiteral("Telephone"));
    dialog.cmdOK->click();
    QVERIFY(dialog.GetExitStatus());
    // The user picks a shown name but the attribute name is stored: "Telephone" becomes
    // telephoneNumber, while carLicense has no other name and goes back as it came.
    QCOMPARE(dialog.getHostLookupSettings().getHostFieldsForLookup().value(0), QStringLiteral("telephoneNumber"));
    QCOMPARE(dialog.getHostLookupSettings().getHostFieldsForImport().value(0), QStringLiteral("carLicense"));

    // Back to a host database: the directory's fields leave with it.
    frmHostLookupSettings again;
    // The first dialog changed only its copy, so the same settings still describe a directory and
    // can open a second dialog.
    again.InitializeDialog(session(QStringLiteral("Visitors")), &settings);
    again.optLookupSourceDatabase->click();
    QVERIFY(again.fraDBHostFieldsForLookup->isVisibleTo(&again));
    QVERIFY(!again.getHostLookupSettings().getHostLDAPSettings()->isConfigured());
}

// Creates the QApplication that widgets need. The class is declared in a source file, so the moc
// output has to be included at the end.
QTEST_MAIN(tst_RegistrationSettings)
// Help opens the dialog's topic; with no help file on the machine the user is told so.
void tst_RegistrationSettings::helpTellsWhenNoHelpIsInstalled()
{
    MessageCapture messages;
    frmHostLookupSettings lookup;
    // Default settings, with no source configured, are enough: Help must work before the dialog
    // has been filled in.
    clsHostLookupSettings settings;
    lookup.InitializeDialog(session(QStringLiteral("Visitors")), &settings);
    frmDuplicateRecordSettings duplicates;
    duplicates.InitializeDialog(stored(), &kColumns);
    for (QPushButton* help : {lookup.cmdHelp, duplicates.cmdHelp}) {
        QVERIFY(help->isEnabled());
        help->click();
    }
    // One message for each of the two dialogs.
    QCOMPARE(messages.count(QStringLiteral("No help file is installed")), 2);
}

#include "tst_registrationsettings.moc"
