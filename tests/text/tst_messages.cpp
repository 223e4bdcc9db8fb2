#include "app/modCLShare.h"
#include "dialogs/modDialogs.h"
#include "platform/Localiser.h"
#include "platform/ProgramSettings.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "util/modFilePathsCommon.h"

#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <map>
#include <optional>

using namespace modCLShare;

namespace {
struct Shown {
    QString prompt;
    QString title;
    int buttons = -1;
};

// Each procedure under test, by name; the result is what the procedure returns (invalid when none).
const std::map<QString, std::function<QVariant()>>& procedures()
{
    static const std::map<QString, std::function<QVariant()>> map = {
        {"showMsgUnknownError", [] { modMessages::showMsgUnknownError("modX.proc"); return QVariant(); }},
        {"showMsgMemoryAllocationError", [] { modMessages::showMsgMemoryAllocationError("p"); return QVariant(); }},
        {"showMsgPrinterError", [] { modMessages::showMsgPrinterError(482, "p", "desc"); return QVariant(); }},
        {"showMsgErrorDetails", [] { modMessages::showMsgErrorDetails(7, "p", "d"); return QVariant(); }},
        {"showMsgErrorText", [] { modMessages::showMsgErrorText("a <ST> b"); return QVariant(); }},
        {"showMsgStartupError", [] { modMessages::showMsgStartupError("9:  broken"); return QVariant(); }},
        {"showMsgPlainTextWithTitle", [] { modMessages::showMsgPlainTextWithTitle("x <ST>", "Code 128"); return QVariant(); }},
        {"showMsgCannotInstantiateClass", [] { modMessages::showMsgCannotInstantiateClass("clsFoo"); return QVariant(); }},
        {"showMsgUnexpectedDocumentError", [] { modMessages::showMsgUnexpectedDocumentError(13); return QVariant(); }},
        {"showMsgPictureBoxCorrupted", [] { modMessages::showMsgPictureBoxCorrupted(); return QVariant(); }},
        {"showMsgMdacMissing", [] { return QVariant(modMessages::showMsgMdacMissing()); }},
        {"askResetAllOptions", [] { return QVariant(modMessages::askResetAllOptions()); }},
        {"showMsgUpgradeConfigurationFiles", [] { return QVariant(modMessages::showMsgUpgradeConfigurationFiles()); }},
        {"askConfirmCheckIn", [] { return QVariant(modMessages::askConfirmCheckIn("1-5,8")); }},
        {"askConfirmCheckOut", [] { return QVariant(modMessages::askConfirmCheckOut("2")); }},
        {"askContinueAfterCheckInFailure", [] { return QVariant(modMessages::askContinueAfterCheckInFailure("A7", true, "locked")); }},
        {"askContinueAfterCheckOutFailure", [] { return QVariant(modMessages::askContinueAfterCheckOutFailure("A7", false, "r")); }},
        {"showMsgCheckInCompleted", [] { return QVariant(modMessages::showMsgCheckInCompleted("1-3")); }},
        {"showMsgCheckInFailedReason", [] { modMessages::showMsgCheckInFailedReason("expired"); return QVariant(); }},
        {"askConfirmMarkTardy", [] { return QVariant(modMessages::askConfirmMarkTardy("4")); }},
        {"askDeleteAttendanceLogs", [] { return QVariant(modMessages::askDeleteAttendanceLogs()); }},
        {"showMsgNoRecordSelected", [] { return QVariant(modMessages::showMsgNoRecordSelected()); }},
        {"showMsgNoDirectoryLookupFieldsMapped", [] { modMessages::showMsgNoDirectoryLookupFieldsMapped(); return QVariant(); }},
        {"askEnterKioskMode", [] { return QVariant(modMessages::askEnterKioskMode()); }},
        {"showMsgKioskModeDisabled", [] { modMessages::showMsgKioskModeDisabled(); return QVariant(); }},
        {"askCreateMissingDirectory", [] { return QVariant(modMSGFile::askCreateMissingDirectory()); }},
        {"askContinueMissingProgramFiles", [] { return QVariant(modMSGFile::askContinueMissingProgramFiles("a.dat")); }},
        {"showMsgInvalidInstallation", [] { modMSGFile::showMsgInvalidInstallation(); return QVariant(); }},
    };
    return map;
}
} // namespace

class tst_messages : public QObject
{
    Q_OBJECT

    QList<Shown> m_shown;
    int m_answer = vbOK;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        ProgramSettings::setShareFolder(QStringLiteral(RALLYON_TEST_FIXTURES));
        setMessageAnswerer([this](const QString& prompt, int buttons, const QString& title) {
            m_shown.append({prompt, title, buttons});
            return m_answer;
        });
    }
    void init() { m_shown.clear(); }
    void cleanup()
    {
        modL10::releaseLocalizer();
        modL10::setLanguage(langEnglish);
        modDialogs::setLaunchers(nullptr);
    }

    void messages_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QVariant>("result");
        const QVariant none;
        const QString label = QStringLiteral("Rallyon");

        QTest::newRow("unknown error") << "showMsgUnknownError" << int(vbOK) << "Unknown Error in modX.proc" << label << 48 << none;
        QTest::newRow("memory allocation, blank before colon") << "showMsgMemoryAllocationError" << int(vbOK)
            << "Error in : p\r\nUnable to allocate memory." << label << 16 << none;
        QTest::newRow("printer error, name number description") << "showMsgPrinterError" << int(vbOK)
            << "Error in: p\r\nPrinter Error:482\r\ndesc" << label << 16 << none;
        QTest::newRow("error details") << "showMsgErrorDetails" << int(vbOK)
            << "Error in : p\r\nNumber : 7\r\nDescription : d" << label << 16 << none;
        QTest::newRow("ready text keeps its places") << "showMsgErrorText" << int(vbOK) << "a <ST> b" << label << 16 << none;
        QTest::newRow("start-up error") << "showMsgStartupError" << int(vbOK) << "9:  broken" << label << 16 << none;
        QTest::newRow("plain text with title") << "showMsgPlainTextWithTitle" << int(vbOK) << "x <ST>" << "Code 128" << 0 << none;
        QTest::newRow("cannot instantiate") << "showMsgCannotInstantiateClass" << int(vbOK)
            << "wkvCreateObject: Does not know how to instantiate clsFoo." << label << 16 << none;
        QTest::newRow("unexpected document error") << "showMsgUnexpectedDocumentError" << int(vbOK)
            << "Error: 13\r\nRallyon is unable to obtain required resources to create the \r\nselected document. "
               "Please contact the Technical Support team." << "Unexpected Error" << 16 << none;
        QTest::newRow("picture box corrupted") << "showMsgPictureBoxCorrupted" << int(vbOK)
            << "Error Code: IS79\r\n\r\nRallyon is trying to free a\r\ncorrupted picture box. \r\n\r\n"
               "Please contact Technical Support\r\nregarding this error message." << label << 0 << none;
        QTest::newRow("MDAC missing, Yes") << "showMsgMdacMissing" << int(vbYes)
            << "A required Microsoft Data Access Component (MDAC) is missing.\r\n\r\nThe latest version of MDAC is "
               "available for free download from https://www.microsoft.com/download.\r\n\r\nContinue?"
            << "Problem With Installation" << 20 << QVariant(true);
        QTest::newRow("reset options, Cancel") << "askResetAllOptions" << int(vbCancel)
            << "Are you sure you want to reset all program and message options?" << "Confirm Reset" << 1 << QVariant(false);
        QTest::newRow("reset options, OK") << "askResetAllOptions" << int(vbOK)
            << "Are you sure you want to reset all program and message options?" << "Confirm Reset" << 1 << QVariant(true);
        QTest::newRow("upgrade configuration files") << "showMsgUpgradeConfigurationFiles" << int(vbOK)
            << "Rallyon needs to upgrade it's internal database file.\r\nPress \"OK\" to proceed\r\nPress \"Cancel\" to abort"
            << "Upgrade Configuration Files" << 1 << QVariant(true);
        QTest::newRow("confirm check in, Yes") << "askConfirmCheckIn" << int(vbYes)
            << "Are you sure that you want to check in record(s) '1-5,8'?" << "Confirm Check In" << 4 << QVariant(true);
        QTest::newRow("confirm check out, box not shown") << "askConfirmCheckOut" << 0
            << "Are you sure that you want to check out record(s) '2'?" << "Confirm Check Out" << 4 << QVariant(false);
        QTest::newRow("check-in failure with more records, default No") << "askContinueAfterCheckInFailure" << int(vbNo)
            << "Could not check in record with ID = 'A7'.\r\n\r\nlocked\r\n\r\n"
               "Do you want to continue checking in the remaining records?" << "Check In Failed" << 260 << QVariant(false);
        QTest::newRow("check-out failure of the last record") << "askContinueAfterCheckOutFailure" << int(vbOK)
            << "Could not check out record with ID = 'A7'.\r\n\r\nr" << "Check Out Failed" << 0 << QVariant(true);
        QTest::newRow("check-in completed, box not shown") << "showMsgCheckInCompleted" << 0
            << "Finished checking in record(s): '1-3'." << "Check In Completed" << 0 << QVariant(true);
        QTest::newRow("check-in failed reason") << "showMsgCheckInFailedReason" << int(vbOK) << "Reason: expired"
            << "Check In Failed" << 0 << none;
        QTest::newRow("confirm mark tardy, No") << "askConfirmMarkTardy" << int(vbNo)
            << "Are you sure you want to mark record(s) '4' tardy?" << "Confirm Mark Tardy" << 4 << QVariant(false);
        QTest::newRow("delete attendance logs") << "askDeleteAttendanceLogs" << int(vbYes)
            << "Are you sure you want to permanently delete the selected attendance logs?" << label << 4 << QVariant(true);
        QTest::newRow("no record selected is always false") << "showMsgNoRecordSelected" << int(vbOK)
            << "Please select a record and then click Next." << "No Record Selected" << 0 << QVariant(false);
        QTest::newRow("no directory fields mapped") << "showMsgNoDirectoryLookupFieldsMapped" << int(vbOK)
            << "No directory fields have been mapped to this group's records.\r\nPlease check the Directory Lookup settings."
            << "No Directory Lookup Fields Mapped" << 0 << none;
        QTest::newRow("enter kiosk mode") << "askEnterKioskMode" << int(vbYes)
            << "Rallyon is about to enter kiosk mode. You will not be able to close the program or switch applications "
               "while in kiosk mode. \r\n\r\nTo exit kiosk mode and return to the login screen, click on the Quendel logo "
               "in the bottom, left corner of the screen.\r\n\r\nTouchscreen: place your finger on the Quendel logo for "
               "four seconds\r\nMouse: hold down the left mouse button on the Quendel logo for four seconds\r\n\r\n"
               "Do you want to continue?" << "Enter Kiosk Mode" << 4 << QVariant(true);
        QTest::newRow("kiosk mode disabled") << "showMsgKioskModeDisabled" << int(vbOK)
            << "Kiosk mode is disabled on this workstation.  \r\n\r\nTo enable kiosk mode: \r\n"
               "Workstation Options > Main Menu > Enable Kiosk Mode" << "Kiosk Mode Disabled" << 0 << none;
        QTest::newRow("create missing directory") << "askCreateMissingDirectory" << int(vbYes)
            << "The specified directory does not exist.\r\n\r\nDo you wish to create the specified directory?\r\n\r\n"
            << "Invalid directory path" << 36 << QVariant(true);
        QTest::newRow("missing program files") << "askContinueMissingProgramFiles" << int(vbNo)
            << "The following program files appear to be missing:\r\n\r\na.dat\r\n\r\nContinue anyway?"
            << "Problem With Installation" << 20 << QVariant(false);
        QTest::newRow("invalid installation") << "showMsgInvalidInstallation" << int(vbOK)
            << "The Rallyon installation appears to be corrupt. Please run the installer to repair the installation."
            << "Invalid Rallyon Installation" << 16 << none;
    }
    void messages()
    {
        QFETCH(QString, procedure);
        QFETCH(int, answer);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        QFETCH(int, buttons);
        QFETCH(QVariant, result);
        m_answer = answer;
        const QVariant got = procedures().at(procedure)();
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.first().prompt, prompt);
        QCOMPARE(m_shown.first().title, title);
        QCOMPARE(m_shown.first().buttons, buttons);
        QCOMPARE(got, result);
    }

    // Folder names are case-sensitive here: the reset notice shows the folder exactly.
    void pathResetShowsTheProgramFolderAsItIs()
    {
        modMSGFile::showMsgPathReset(QStringLiteral("No destination directory has been specified.\r\n\r\n"),
                                     QStringLiteral("Directory path"));
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.first().prompt, QStringLiteral("No destination directory has been specified.\r\n\r\n"
                                                        "The path was reset to ")
                     + modFilePathsCommon::getProgramFolder() + QStringLiteral("."));
        QCOMPARE(m_shown.first().buttons, int(vbInformation));
        QCOMPARE(m_shown.first().title, QStringLiteral("Directory path"));
    }

    void emptyTextWithTitleShowsNothing()
    {
        modMessages::showMsgErrorTextWithTitle(QString(), QStringLiteral("Acquire"));
        QVERIFY(m_shown.isEmpty());
    }

    void messagesComeOutTranslated()
    {
        modL10::releaseLocalizer();
        modL10::setLanguage(langGerman);
        m_answer = vbYes;
        modMessages::showMsgUnknownError(QStringLiteral("p"));
        QVERIFY(modMessages::askConfirmCheckIn(QStringLiteral("1-2")));
        QCOMPARE(m_shown.size(), 2);
        QCOMPARE(m_shown.at(0).prompt, QStringLiteral("Unbekannter Fehler in p"));
        QCOMPARE(m_shown.at(1).prompt, QStringLiteral("Wollen Sie die Datensätze '1-2' wirklich einchecken?"));
        QCOMPARE(m_shown.at(1).title, QStringLiteral("Einchecken bestätigen"));
    }

    void inputBox()
    {
        QString seenPrompt, seenTitle, seenDefault;
        std::optional<QString> reply = QStringLiteral("  Front Desk  ");
        // The input box as a user answers it: the prompt, title and proposal as shown, the entry back.
        struct InputBox : infLaunchers {
            std::function<std::optional<QString>(const QString&, const QString&, const QString&)> answer;
            std::optional<QString> askForText(const QString& p, const QString& t, const QString& d) override
            {
                return answer(p, t, d);
            }
        };
        auto box = std::make_shared<InputBox>();
        box->answer = [&](const QString& p, const QString& t, const QString& d) {
            seenPrompt = p, seenTitle = t, seenDefault = d;
            return reply;
        };
        modDialogs::setLaunchers(box);
        QCOMPARE(modMessages::askForText(QStringLiteral("Save"), QStringLiteral("Name"), QStringLiteral("x"), false),
                 QStringLiteral("Front Desk"));
        QCOMPARE(seenPrompt, QStringLiteral("Save"));
        QCOMPARE(seenDefault, QStringLiteral("x"));

        modL10::releaseLocalizer();
        modL10::setLanguage(langGerman);
        reply.reset();
        QCOMPARE(modMessages::askForText(QStringLiteral("Save"), QStringLiteral("Name"), QStringLiteral("x"), true),
                 QString());
        QCOMPARE(seenPrompt, QStringLiteral("Speichern"));
        QCOMPARE(seenTitle, QStringLiteral("Name (de)"));
        QVERIFY(m_shown.isEmpty());

        modDialogs::setLaunchers(nullptr);
        QCOMPARE(modMessages::askForText(QStringLiteral("p"), QStringLiteral("t"), QStringLiteral(" kept "), false),
                 QStringLiteral("kept"));
    }
};

QTEST_MAIN(tst_messages)
#include "tst_messages.moc"
