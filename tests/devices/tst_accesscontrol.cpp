// The access-control exchange against the executor simulator and a SQLite record, and the add-on
// that edits a group's settings, played by a stub program.
#include "common/BadgeRecords.h"
#include "common/LabelSheet.h"
#include "common/TestEnvironment.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "devices/modAccessControl.h"
#include "devices/ui/frmAcsActivateCard.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "platform/ProgramFolderSetting.h"
#include "util/clsSelectionList.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Reads the record through the separate sqlite3 tool, so a check sees what has reached the
// database file and not what a session still holds. Columns come back joined by "|" and a NULL
// reads as nothing. Standard error is not collected, so a missing tool or a failed query yields an
// empty string. Trimming also takes blanks off the ends of a value.
QString sqlite(const QString& path, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {path, sql});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}
} // namespace

// Tests share two members, the simulator that stands in for the executor and the list of messages
// shown. A test loads replies into the simulator, runs a command, then compares the recorded
// exchanges, the messages and the row in the database file.
class tst_AccessControl : public QObject
{
    Q_OBJECT
public:
    // QTest calls this static hook before it creates the application object, so the user folders
    // are already redirected when application code first asks for them.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void exchanges_data();
    void exchanges();
    void selectionRunsOneExchangePerRecord();
    void groupWithoutSystemSendsNothing();
    void addOnRewritesTheSettings();
    void installationChecks();
    void badgeActivationDialog_data();
    void badgeActivationDialog();

private:
    // Shared with modAccessControl: a test sets replies or reachable before the call and reads
    // exchanges after it.
    std::shared_ptr<clsAcsCommandSimulator> m_acs;
    // One entry for each message shown, in order, as "title: prompt".
    QStringList m_prompts;
};

// Runs before every test function and every data row, so replies, exchanges and prompts do not
// carry over from one row to the next.
void tst_AccessControl::init()
{
    m_acs = std::make_shared<clsAcsCommandSimulator>();
    modAccessControl::setExecutor(m_acs);
    m_prompts.clear();
    // Takes the place of the message box: the text is noted and OK is returned at once, so a test
    // does not wait for a user.
    modCLShare::setMessageAnswerer([this](const QString& prompt, int, const QString& title) {
        m_prompts << title + QStringLiteral(": ") + prompt;
        return int(modCLShare::vbOK);
    });
}

// The answerer captures this test object, so it has to be taken out of modCLShare before the
// object goes away.
void tst_AccessControl::cleanup()
{
    modCLShare::setMessageAnswerer({});
    modAccessControl::setExecutor(nullptr);
}

// The digit that starts a row's name is the command sent. The message column holds a fragment to
// look for, and the row column holds the record as sqlite() prints it after the exchange.
void tst_AccessControl::exchanges_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("resultCode");
    QTest::addColumn<QString>("message"); // empty: none shown
    QTest::addColumn<QString>("row");
    // Three cases in one reply: a new value, an empty value that clears its column, and an update
    // without a column name that must change nothing. First1|Last1|/p.jpg therefore becomes
    // Ann|Last1| with an empty last field.
    const QString updates = QStringLiteral("<dbcolumnupdate columnname=\"FirstName\">Ann</dbcolumnupdate>"
                                           "<dbcolumnupdate columnname=\"PhotoPath\"></dbcolumnupdate>"
                                           "<dbcolumnupdate>skipped</dbcolumnupdate>");
    const QString same = QStringLiteral("First1|Last1|/p.jpg");
    const QString written = QStringLiteral("Ann|Last1|");
    // Puts the extra elements inside commandresult, after the result code. The reply's own command
    // element stays 0 whatever was sent, so the rows for commands 1 and 4 also show that a
    // differing number there is accepted.
    auto r = [](int code, const QString& more = {}) {
        return QStringLiteral("<commandresult><command>0</command><resultcode>%1</resultcode>%2</commandresult>")
            .arg(code)
            .arg(more);
    };
    const QString general = QStringLiteral("Verify that the data that you entered is valid.");
    QTest::newRow("0 success with updates") << 0 << r(0, updates) << 0 << QString() << written;
    // The column updates are written although the result is a failure: with -4 the user gets a
    // message and the record still ends as Ann|Last1|.
    QTest::newRow("0 not available") << 0 << r(-4, updates) << -4
                                     << "Unable to activate card.\r\n\r\nThe card is not available in the Access "
                                        "Control System."
                                     << written;
    // The reply's errormessage is added to the fixed text after a blank line.
    QTest::newRow("0 assigned elsewhere") << 0 << r(-5, "<errormessage>In use by V7</errormessage>") << -5
                                          << "The card is already assigned to another visitor.\r\n\r\nIn use by V7"
                                          << same;
    // A code without a meaning of its own, here 9, is handed to the caller unchanged and shown as
    // a general failure of the command.
    QTest::newRow("1 refused") << 1 << r(9) << 9 << "could not be updated in the ACS" << same;
    // The empty reply makes exchanges() switch the simulator to unreachable. That case and the
    // three unusable replies below give the same code, -1.
    QTest::newRow("2 empty reply") << 2 << QString() << -1 << "Unable to deactivate card in ACS.\r\n\r\n" + general
                                   << same;
    QTest::newRow("3 malformed reply") << 3 << "<commandresult><resultcode>0" << -1 << general << same;
    QTest::newRow("3 code-less reply") << 3 << "<commandresult><resulttext>x</resulttext></commandresult>" << -1
                                       << general << same;
    // The resultcode of 0 must not count here, because it does not stand under commandresult;
    // taking it would report success for a foreign document.
    QTest::newRow("3 reply without its root") << 3 << "<answer><resultcode>0</resultcode></answer>" << -1 << general
                                              << same;
    QTest::newRow("4 names the column") << 4 << r(0, "<resulttext>BadgeNo</resulttext>") << 0 << QString() << same;
    // Result code 0 is not enough for command 4. Without a resulttext there is no column to use,
    // so a message appears while the code stays 0.
    QTest::newRow("4 without a column name") << 4 << r(0) << 0 << "The Card ID field that will be used" << same;
}

// Sends one command for one record and checks four things: the outputs, what reached the executor,
// the message shown and the row left in the database file.
void tst_AccessControl::exchanges()
{
    QFETCH(int, command);
    QFETCH(QString, reply);
    QFETCH(int, resultCode);
    QFETCH(QString, message);
    QFETCH(QString, row);
    BadgeRecords records;
    // The values go in as first name, last name, a null column and PhotoPath, which sqlite() later
    // reads back as First1|Last1|/p.jpg.
    QVERIFY(records.open({{QStringLiteral("First1"), QStringLiteral("Last1"), QVariant(), QStringLiteral("/p.jpg")}}));
    if (reply.isEmpty())
        m_acs->reachable = false;
    else
        m_acs->replies = {reply};
    const AcsGroup group{3, QStringLiteral("<settings><user>desk</user></settings>"), QStringLiteral("Visitors")};
    // The outputs start with stale values, so a call that left the code alone would be caught: no
    // row expects 77.
    int code = 77;
    QString text = QStringLiteral("old");
    QString error = QStringLiteral("old");
    // True is expected in every row, failures included. The return value does not tell whether the
    // system accepted the command; a caller has to look at the code.
    QVERIFY(modAccessControl::executeAcsCommand(command, &group, records.session.getRecordset().get(), nullptr, code,
                                                text, error, true));
    QCOMPARE(code, resultCode);
    // Holds for the failing rows too: a command that fails is not sent again.
    QCOMPARE(m_acs->exchanges.size(), 1);
    const auto sent = m_acs->exchanges.first();
    QCOMPARE(sent.systemType, 3);
    QCOMPARE(sent.command, command);
    QCOMPARE(sent.settings, group.settings);
    // The card-ID question goes without the record.
    QCOMPARE(sent.recordXml.isEmpty(), command == 4);
    if (command != 4)
        QVERIFY(sent.recordXml.contains(QStringLiteral("<databasecolumn columnname=\"LastName\">Last1</databasecolumn>")));
    // No message expected means none of any kind; otherwise exactly one, under the common title.
    // The text is matched as a fragment, since some rows give only part of it.
    if (message.isEmpty()) {
        QVERIFY2(m_prompts.isEmpty(), qPrintable(m_prompts.join('\n')));
    } else {
        QCOMPARE(m_prompts.size(), 1);
        QVERIFY2(m_prompts.first().startsWith(QStringLiteral("Access Control System Action Failed: ")),
                 qPrintable(m_prompts.first()));
        QVERIFY2(m_prompts.first().contains(message), qPrintable(m_prompts.first()));
    }
    if (command == 4 && resultCode == 0 && message.isEmpty())
        QCOMPARE(text, QStringLiteral("BadgeNo"));
    QCOMPARE(sqlite(records.db.sqlitePath(), QStringLiteral("SELECT FirstName, LastName, PhotoPath FROM Attendees")),
             row);
}

// Runs one command over records 1, 3 and 4 of four. The simulator hands out its three replies in
// that order, so the refusal falls on the record named First3.
void tst_AccessControl::selectionRunsOneExchangePerRecord()
{
    BadgeRecords records;
    QVERIFY(records.open(LabelSheet::people(4)));
    m_acs->replies = {QStringLiteral("<commandresult><resultcode>0</resultcode></commandresult>"),
                      QStringLiteral("<commandresult><resultcode>-5</resultcode></commandresult>"),
                      QStringLiteral("<commandresult><resultcode>0</resultcode><resulttext>third</resulttext>"
                                     "</commandresult>")};
    clsSelectionList selection;
    selection.selectRangeList(QStringLiteral("1,3-4"));
    const AcsGroup group{1, QString(), QStringLiteral("Staff")};
    int code = 0;
    QString text, error;
    QVERIFY(modAccessControl::executeAcsCommand(1, &group, records.session.getRecordset().get(), &selection, code,
                                                text, error, true));
    QCOMPARE(m_acs->exchanges.size(), 3);
    QStringList order;
    // Recovers the order of the records from the XML that was sent, by picking the first name out
    // of each exchange.
    for (const auto& e : m_acs->exchanges)
        order << QRegularExpression(QStringLiteral("\"FirstName\">(\\w+)<")).match(e.recordXml).captured(1);
    QCOMPARE(order, (QStringList{"First1", "First3", "First4"}));
    QCOMPARE(m_prompts.size(), 1);
    QVERIFY(m_prompts.first().contains(QStringLiteral("The card is already assigned to another visitor.")));
    // The outputs describe the last record alone. The codes were 0, -5 and 0, so the caller sees 0
    // and "third", and the refusal in the middle shows up only as a message.
    QCOMPARE(code, 0);
    QCOMPARE(text, QStringLiteral("third"));

    // An empty selection sends nothing; a selection needs a recordset; a group is needed.
    clsSelectionList none;
    // Nothing selected counts as success, whereas the two calls after it, lacking a recordset or a
    // group, return false.
    QVERIFY(modAccessControl::executeAcsCommand(1, &group, records.session.getRecordset().get(), &none, code, text,
                                                error, true));
    QVERIFY(!modAccessControl::executeAcsCommand(1, &group, nullptr, &selection, code, text, error, true));
    QVERIFY(!modAccessControl::executeAcsCommand(1, nullptr, nullptr, nullptr, code, text, error, true));
    // The exchange list is not cleared within a test, so a count still at 3 covers the three calls
    // above together.
    QCOMPARE(m_acs->exchanges.size(), 3);
}

// System type -1 marks a group without an access system. The five commands succeed for it as
// no-ops, even without a recordset, so callers need not test for such groups first.
void tst_AccessControl::groupWithoutSystemSendsNothing()
{
    const AcsGroup none{-1, QStringLiteral("<settings/>"), QStringLiteral("Walk-ins")};
    int code = 0;
    QString text, error;
    for (int command = 0; command <= 4; ++command)
        QVERIFY(modAccessControl::executeAcsCommand(command, &none, nullptr, nullptr, code, text, error, true));
    QVERIFY(m_acs->exchanges.isEmpty());
    QVERIFY(m_prompts.isEmpty());

    // The advanced options come from their block of the settings.
    const AcsGroup group{0, QStringLiteral("<settings><AdvancedOptions><RecordSync>True</RecordSync>"
                                           "</AdvancedOptions></settings>"), QString()};
    // An option that is absent from the block reads as off, and a null group gives options that
    // are off as well.
    QVERIFY(modAccessControl::getAccessControlAdvancedOptions(&group).isRecordSyncEnabled());
    QVERIFY(!modAccessControl::getAccessControlAdvancedOptions(&group).isDeleteOnDeactivate());
    QVERIFY(!modAccessControl::getAccessControlAdvancedOptions(nullptr).isRecordSyncEnabled());
}

// Puts a shell script where the add-on is looked for. The script leaves notes beside itself that
// are read after the launch, so launchPortwarden() has to wait for the program to end: its notes
// and the new settings are checked straight away.
void tst_AccessControl::addOnRewritesTheSettings()
{
    QTemporaryDir program;
    ProgramFolderSetting::setProgramFolder(program.path());
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("Portwarden")));
    // A common prefix for the script's notes: seen.args, seen.modes, seen.lint, seen.xml and
    // seen.path.
    const QString seen = program.filePath(QStringLiteral("seen"));
    const QString stub = program.filePath(QStringLiteral("Portwarden/Portwarden.exe"));
    QFile script(stub);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Notes what it was given and how private the file was, then saves new settings into it.
    script.write(QStringLiteral("#!/bin/sh\nout='%1'\nprintf '%s|%s|%s\\n' \"$#\" \"$1\" \"$3\" > \"$out.args\"\n"
                                "stat -c '%a' \"$2\" \"$(dirname \"$2\")\" > \"$out.modes\"\n"
                                "xmllint --noout \"$2\" && echo valid > \"$out.lint\"\n"
                                "cp \"$2\" \"$out.xml\"\necho \"$2\" > \"$out.path\"\n"
                                "printf '<?xml version=\"1.0\"?><portwarden><settings><user>new</user>"
                                "</settings></portwarden>' > \"$2\"\n")
                     .arg(seen)
                     .toUtf8());
    // The script must be closed before it is launched, since its text may still be buffered and
    // Linux refuses to run a file that is open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());

    BadgeRecords records;
    QVERIFY(records.open(LabelSheet::people(1)));
    // Not const, because the launch replaces the settings in this group. The "&" in the name shows
    // whether text is escaped on its way into the XML.
    AcsGroup group{2, QStringLiteral("<settings><user>desk</user><password>s3cret</password></settings>"),
                   QStringLiteral("Visitors & Guests")};
    QVERIFY(modAccessControl::launchPortwarden(group, records.session.getRecordset().get()));
    modDialogs::setLaunchers(nullptr);
    // Just the settings element is taken over, without the XML declaration and the portwarden
    // element around it.
    QCOMPARE(group.settings, QStringLiteral("<settings><user>new</user></settings>"));

    // A note that was not written reads as an empty string, so a step the script did not reach
    // fails its comparison.
    auto read = [&](const QString& suffix) {
        QFile f(seen + suffix);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
    };
    // Three arguments were passed and the first is the group's system type, 2. The second is the
    // path of the file.
    QVERIFY(read(QStringLiteral(".args")).startsWith(QStringLiteral("3|2|")));
    // First the file, then its folder: both are open to the owner alone, which matters because the
    // file carries the password checked below.
    QCOMPARE(read(QStringLiteral(".modes")), QStringLiteral("600\n700"));
    QCOMPARE(read(QStringLiteral(".lint")), QStringLiteral("valid"));
    const QString sent = read(QStringLiteral(".xml"));
    QVERIFY2(sent.contains(QStringLiteral("<password>s3cret</password>")), qPrintable(sent));
    QVERIFY(sent.contains(QStringLiteral("<cardsourcename>Visitors &amp; Guests</cardsourcename>")));
    QVERIFY(sent.contains(QStringLiteral("<databasecolumn>LastName</databasecolumn>")));
    QVERIFY(!sent.contains(QStringLiteral("<databasecolumn>Photo</databasecolumn>")));
    const QString path = read(QStringLiteral(".path"));
    QVERIFY(!path.isEmpty());
    // The file and the folder made for it must both be gone once the launch returns.
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFile::exists(QFileInfo(path).path()));

    // Settings that are not XML are left out of the file; an add-on that leaves none keeps them.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.xml"));
    // The recordset may be null here, and unusable settings do not make the writing fail.
    QVERIFY(modAccessControl::writePortwardenFile({0, QStringLiteral("not <xml"), QStringLiteral("G")}, nullptr, file));
    QString settings;
    QVERIFY(!modAccessControl::readPortwardenSettings(settings, file));
    QVERIFY(settings.isEmpty());
    QVERIFY(m_prompts.isEmpty());
    // Both reads return false, but a file without settings passes silently while a file that is
    // missing brings up a message.
    QVERIFY(!modAccessControl::readPortwardenSettings(settings, dir.filePath(QStringLiteral("gone.xml"))));
    QCOMPARE(m_prompts.size(), 1);
}

// Moves from an empty program folder to one that holds the add-on and one connector, to show which
// files each check depends on.
void tst_AccessControl::installationChecks()
{
    QTemporaryDir program;
    ProgramFolderSetting::setProgramFolder(program.path());
    QCOMPARE(modAccessControl::getAcsConnectorFileName(1), QStringLiteral("wkvLenelConnector.dll"));
    // Numbers outside the known systems give an empty file name, and the check below must treat an
    // empty name as not installed.
    QCOMPARE(modAccessControl::getAcsConnectorFileName(10), QString());
    QCOMPARE(modAccessControl::getAcsConnectorFileName(-1), QString());
    QVERIFY(!modAccessControl::isAcsFileInstalled(QString()));
    QVERIFY(!modAccessControl::isPortwardenAvailable(1));
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("Portwarden")));
    // Empty files are enough, as the checks pass without any content in them.
    for (const QString& name : {QStringLiteral("wkvLenelConnector.dll"), QStringLiteral("Portwarden.exe")}) {
        QFile f(program.filePath(QStringLiteral("Portwarden/") + name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(modAccessControl::isAcsConnectorAvailable(1));
    QVERIFY(modAccessControl::isPortwardenAvailable(1));
    // The add-on by itself does not suffice: its program is present now, yet a type whose
    // connector is missing stays unavailable, and so does a number that has no connector.
    QVERIFY(!modAccessControl::isPortwardenAvailable(0));
    QVERIFY(!modAccessControl::isPortwardenAvailable(10));
}

// The command follows from two inputs: activating sends 0, deactivating sends 2, or 3 when the
// group's settings ask for deletion on deactivation.
void tst_AccessControl::badgeActivationDialog_data()
{
    QTest::addColumn<bool>("activate");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("clickOk");
    QTest::addColumn<int>("command"); // -1: nothing sent
    QTest::addColumn<bool>("status");
    QTest::addColumn<QString>("stored");
    const QString ok = QStringLiteral("<commandresult><resultcode>0</resultcode></commandresult>");
    const QString refused = QStringLiteral("<commandresult><resultcode>-5</resultcode></commandresult>");
    const QString removal = QStringLiteral("<AdvancedOptions><DeleteOnDeactivate>True</DeleteOnDeactivate></AdvancedOptions>");
    QTest::newRow("activate stores the number as typed") << true << "" << " V123 " << ok << true << 0 << true << " V123 ";
    // The typed number is stored although the system refused it; only the exit status tells of the
    // failure.
    QTest::newRow("refused activation is a failure") << true << "" << "V9" << refused << true << 0 << false << "V9";
    QTest::newRow("deactivate") << false << "" << "B-1" << ok << true << 2 << true << "B-1";
    QTest::newRow("deactivate by removal") << false << removal << "B-1" << ok << true << 3 << true << "B-1";
    QTest::newRow("cancel changes nothing") << true << "" << "V5" << ok << false << -1 << false << "B-1";
}

void tst_AccessControl::badgeActivationDialog()
{
    QFETCH(bool, activate);
    QFETCH(QString, options);
    QFETCH(QString, typed);
    QFETCH(QString, reply);
    QFETCH(bool, clickOk);
    QFETCH(int, command);
    QFETCH(bool, status);
    QFETCH(QString, stored);
    BadgeRecords records;
    QVERIFY(records.open({{QStringLiteral("Ann"), QStringLiteral("Lee"), QVariant(), QStringLiteral("B-1")}}));
    // Shares ownership with an empty pointer, so it refers to the session without ever deleting
    // it. The records are declared before the dialog and therefore outlive it.
    const auto session = std::shared_ptr<clsWDOSession>(std::shared_ptr<void>(), &records.session);
    m_acs->replies = {reply};
    const AcsGroup group{0, QStringLiteral("<settings>%1</settings>").arg(options), QStringLiteral("Visitors")};

    frmAcsActivateCard dialog;
    dialog.InitializeDialog(activate, QStringLiteral("PhotoPath"), group, session);
    QCOMPARE(dialog.windowTitle(), activate ? QStringLiteral("Activate Card") : QStringLiteral("Deactivate Card"));
    QCOMPARE(dialog.lblBadgeNumberField->text(), QStringLiteral("PhotoPath:"));
    QVERIFY(dialog.lblInstructions->text().startsWith(QStringLiteral("Enter the PhotoPath and click ")));
    // The field starts with the number already held in the record's chosen column.
    QCOMPARE(dialog.txtCardNumber->text(), QStringLiteral("B-1"));
    // Blanks alone are no number.
    dialog.txtCardNumber->setText(QStringLiteral("  "));
    QVERIFY(!dialog.cmdOk->isEnabled());
    dialog.txtCardNumber->setText(typed);
    // click() does nothing on a disabled button, so without this check a wrongly disabled OK would
    // look like a command that was not sent.
    QVERIFY(dialog.cmdOk->isEnabled());
    (clickOk ? dialog.cmdOk : dialog.cmdCancel)->click();
    QCOMPARE(dialog.GetExitStatus(), status);
    QCOMPARE(m_acs->exchanges.size(), command < 0 ? 0 : 1);
    if (command >= 0) {
        QCOMPARE(m_acs->exchanges.first().command, command);
        QCOMPARE(m_acs->exchanges.first().settings, group.settings);
    }
    // The expected count is derived from the reply alone, which fits the cancelled row because it
    // carries the accepting reply.
    QCOMPARE(m_prompts.size(), reply == QLatin1String("<commandresult><resultcode>-5</resultcode></commandresult>") ? 1 : 0);
    // The brackets protect the blanks from the trimming in sqlite(): " V123 " has to come back as
    // "[ V123 ]".
    QCOMPARE(sqlite(records.db.sqlitePath(), QStringLiteral("SELECT '[' || PhotoPath || ']' FROM Attendees")),
             QStringLiteral("[%1]").arg(stored));
}

// Creates the application object and runs the tests. The generated file has to be included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_AccessControl)
#include "tst_accesscontrol.moc"
