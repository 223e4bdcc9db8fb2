// File, folder and installation messages: what each one shows, and what it answers.
#include "base/modCLShare.h"
#include "text/modMSGFile.h"
#include "util/modFilePathsCommon.h"

#include <QTest>

#include <functional>

using namespace modCLShare;
using Call = std::function<QVariant()>;
// Registers the alias with the metatype system, so a callable can be stored in a test column and
// read back by QFETCH.
Q_DECLARE_METATYPE(Call)

class tst_MsgFile : public QObject
{
    Q_OBJECT

    struct Shown {
        QString prompt;
        QString title;
        // Starts at -1, a value no row expects, so an entry that was never filled cannot match a
        // row by chance.
        int buttons = -1;
    };
    // Written by the answerer and emptied by init(); the tests read it to learn what a call
    // showed.
    QList<Shown> m_shown;
    // What the answerer returns. messages() sets it for its row, and later tests keep the last
    // row's value.
    int m_answer = vbOK;

private slots:
    // Runs once before all tests and puts a recorder in place of the user. The lambda captures
    // this, so the hook is valid just as long as this object lives.
    void initTestCase()
    {
        setMessageAnswerer([this](const QString& prompt, int buttons, const QString& title) {
            m_shown.append({prompt, title, buttons});
            // Read at the moment a message is shown, so a change to m_answer counts for the next
            // message without installing the hook again.
            return m_answer;
        });
    }
    // QTest calls this before each data row too, not just before each test function. The check for
    // one shown message relies on that.
    void init() { m_shown.clear(); }

    // Each row streams the call, the answer to give, then the expected prompt, title, buttons and
    // result, in the order of the columns. Neighbouring string literals without << between them
    // are joined into one prompt.
    void messages_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QVariant>("result");
        const QVariant none;
        // Wraps a function without a result as a Call giving an invalid QVariant, which equals
        // none. Notices and questions can then share one table.
        const auto shows = [](std::function<void()> f) { return Call([f] { f(); return QVariant(); }); };

        QTest::newRow("no file, caller's title") << shows([] { modMSGFile::showMsgNoFileSpecified("Open"); }) << 1
            << "No file specified.\r\nPlease verify that the file name(s) are entered." << "Open" << 48 << none;
        // The buttons value is a sum in the MsgBox style: 52 is 4 for Yes and No plus 48 for the
        // exclamation icon. The answer No must come back as false.
        QTest::newRow("continue with invalid format, No")
            << Call([] { return QVariant(modMSGFile::askContinueInvalidFileFormat("Open")); }) << int(vbNo)
            << "Invalid file format.\r\nPlease verify the selected file name(s) are in the correct format.\r\n\r\n"
               "Do you wish to continue?" << "Open" << 52 << QVariant(false);
        QTest::newRow("files not found") << shows([] { modMSGFile::showMsgFilesNotFound("/t/a.wkv", "Open"); }) << 1
            << "/t/a.wkv\r\nFile not found.\r\nPlease verify the file name(s) are correct." << "Open" << 48 << none;
        QTest::newRow("file not found keeps its blanks") << shows([] { modMSGFile::showMsgFileNotFound("a.txt"); }) << 1
            << "File :' a.txt ' not found." << "File Not Found" << 16 << none;
        QTest::newRow("error opening keeps the trailing blank")
            << shows([] { modMSGFile::showMsgErrorOpeningDocument("d.wkv"); }) << 1
            << "Error opening document [ d.wkv ] " << "Document Open" << 16 << none;
        QTest::newRow("design files name the product") << shows([] { modMSGFile::showMsgUnableToOpenDesignFiles("x.wkv"); })
            << 1 << "Rallyon was unable to open the following design file(s):\r\nx.wkv" << "Invalid File" << 16 << none;
        // This question has three outcomes, so the raw answer is passed on as an int. Turned into
        // a bool, Cancel could not be told from No.
        QTest::newRow("save changes, Cancel") << Call([] { return QVariant(modMSGFile::askSaveChangesToDocument("Badge")); })
            << int(vbCancel) << "Do you want to save the changes to Badge?" << "Confirmation" << 35 << QVariant(int(vbCancel));
        // An answer of 0 is none of Yes, No or Cancel, and it must reach the caller unchanged.
        QTest::newRow("save changes, no box shown") << Call([] { return QVariant(modMSGFile::askSaveChangesToDesign()); }) << 0
            << "Do you want to save the changes to the design?" << "Confirmation" << 35 << QVariant(0);
        // The flag 0x10000 is added to the 48 of a plain warning, so the recorded value is 65584.
        QTest::newRow("file in use comes to the front") << shows([] { modMSGFile::showMsgFileInUse(); }) << 1
            << "Unable to save the file, another application may be using it." << "Rallyon" << (48 | 0x10000) << none;
        QTest::newRow("invalid file path, untranslated") << shows([] { modMSGFile::showMsgInvalidFilePath("q:<>"); }) << 1
            << "Invalid path for the file: q:<>" << "Invalid File Path" << 0 << none;
        QTest::newRow("create directory ends with two line breaks")
            << Call([] { return QVariant(modMSGFile::askCreateMissingDirectory()); }) << int(vbYes)
            << "The specified directory does not exist.\r\n\r\nDo you wish to create the specified directory?\r\n\r\n"
            << "Invalid directory path" << 36 << QVariant(true);
        // With a null problem text the prompt starts directly with the reset sentence. The folder
        // is asked for at run time, so the row does not depend on where the program lies.
        QTest::newRow("path reset without a problem text")
            << shows([] { modMSGFile::showMsgPathReset(QString(), "Folder"); }) << 1
            << "The path was reset to " + modFilePathsCommon::getProgramFolder() + "." << "Folder" << 64 << none;
        QTest::newRow("database access denied") << shows([] { modMSGFile::showMsgDatabaseAccessDenied("/d/x.db"); }) << 1
            << "Database /d/x.db: File access denied." << "Access denied!" << 0 << none;
        // The file name stands between blank lines, and Yes gives true. The value 20 is 4 for Yes
        // and No plus 16 for the critical icon.
        QTest::newRow("read-only program files name the product")
            << Call([] { return QVariant(modMSGFile::askFixReadOnlyProgramFiles("a.dat")); }) << int(vbYes)
            << "The following program files are set read-only:\r\n\r\na.dat\r\n\r\nRallyon will attempt to fix this "
               "problem. Please close all other applications before continuing. If the the problem persists, contact "
               "our Technical Support Team.\r\n\r\nContinue?" << "Problem With Installation" << 20 << QVariant(true);
        QTest::newRow("invalid installation, label in title and text")
            << shows([] { modMSGFile::showMsgInvalidInstallation(); }) << 1
            << "The Rallyon installation appears to be corrupt. Please run the installer to repair the installation."
            << "Invalid Rallyon Installation" << 16 << none;
    }
    void messages()
    {
        QFETCH(Call, call);
        QFETCH(int, answer);
        // Must come before call(), because the answerer reads the member while the message is
        // being shown.
        m_answer = answer;
        const QVariant result = call();
        // Catches both a missing and a doubled message. It also protects the first() calls below,
        // since a failed QCOMPARE leaves the function before an empty list is read.
        QCOMPARE(m_shown.size(), 1);
        QTEST(m_shown.first().prompt, "prompt");
        QTEST(m_shown.first().title, "title");
        QTEST(m_shown.first().buttons, "buttons");
        // For a notice this compares two invalid variants; for a question it checks how the answer
        // was turned into a return value.
        QTEST(result, "result");
    }

    // A list of names that is null or holds just blanks or tabs must end the call before a box is
    // raised. The three calls cover spaces, a null string and a mix with a tab.
    void blankListsShowNothing()
    {
        modMSGFile::showMsgInvalidTemplateFiles("   ");
        modMSGFile::showMsgUnableToOpenDesignFiles(QString());
        modMSGFile::showMsgInvalidFileNames(" \t ");
        QVERIFY(m_shown.isEmpty());
    }

    // These functions return their text instead of showing it, so the test compares strings and
    // checks at the end that nothing was recorded.
    void dataSourceTexts()
    {
        // The ending depends on the path: STAFF.DBF gets the extra sentence about free tables,
        // while main.dbc stops after the invalid characters. The upper-case extension shows that
        // .DBF is accepted in that form.
        const QString freeTable = modMSGFile::getMsgFoxProSourceNotFound("/d/STAFF.DBF");
        QVERIFY(freeTable.startsWith("Please make sure the FoxPro file name is present in the mentioned path:\r\n/d/STAFF.DBF\r\n\r\n"));
        QVERIFY(freeTable.endsWith("file name. and\r\nthe free table file is not part of the Visual FoxPro Database."));
        QVERIFY(modMSGFile::getMsgFoxProSourceNotFound("/d/main.dbc").endsWith("present in the file name."));
        QVERIFY(modMSGFile::getMsgDBaseSourceNotFound("/d/a.dbf").contains("must not exceed 8 characters"));
        QCOMPARE(modMSGFile::getMsgTextSourceNotFound("/t.csv"),
                 "Please make sure the Text file name is present in the mentioned path:\r\n/t.csv\r\n\r\n"
                 "Also make sure that there are no invalid characters present in the file name.");
        QVERIFY(m_shown.isEmpty());
    }
};

QTEST_MAIN(tst_MsgFile)
#include "tst_msgfile.moc"
