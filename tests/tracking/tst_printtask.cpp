/*
 * Runs the Print task from filter step to log rows, with a PDF file in place of the printer.
 * CheckInFixture supplies the databases and three people, PrintHost answers the questions the
 * screen puts by signal, and the test acts as the user through Next, Back and the list. The
 * outcome is read in three places: the log rows, the PDF, and the task numbers the screen reports
 * as finished. Printer settings, rules and launchers are put in place before the host is created.
 */
#include "tracking/CheckInFixture.h"

#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "base/modDialogs.h"
#include "common/FilterCriteria.h"
#include "common/LabelSheet.h"
#include "common/MessageCapture.h"
#include "common/PdfOutput.h"
#include "dataui/ui/wFilterWizard.h"
#include "dataui/ui/wRecordSelector.h"
#include "dataui/ui/wRecordSelectorWizard.h"
#include "document/clsDocument.h"
#include "document/clsPrinterSettings.h"
#include "platform/Clock.h"
#include "tracking/clsActionRule.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/ui/wRecordPrint.h"
#include "util/clsItemDescList.h"
#include "workstation/clsWorkstation.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A Print dialog that the user closes without printing.
struct CancelledPrintDialog : infLaunchers
{
    // Counts the calls, so a test can tell a cancelled dialog from one that never opened.
    int shown = 0;
    bool showPrintDialog(PrintDialogRequest& request) override
    {
        ++shown;
        // The return value says the dialog was handled; this flag says that the user did not
        // print.
        request.printed = false;
        return true;
    }
};

// The data center's part for the Print task: the current group, the fixture's location, the
// host's Next button.
struct PrintHost
{
    wRecordPrint screen;
    // Shared because the screen asks for a shared pointer by signal; the host keeps its own
    // reference for as long as the screen lives.
    std::shared_ptr<clsAdminResLocation> location;
    QString nextCaption;
    bool nextEnabled = false;
    // Task numbers in the order reported; these tests see -1 when the task ends.
    QList<int> finished;

    // The signals are connected before Initialize, so whatever the screen asks while it starts
    // already gets an answer. The slots run directly and fill in the arguments passed by
    // reference.
    explicit PrintHost(CheckInFixture& f) : location(std::make_shared<clsAdminResLocation>(f.location))
    {
        QObject::connect(&screen, &wRecordPrint::eveGetCardSource,
                         [](auto& cs) { cs = modApp::getCardSources()->getSelectedCardSource(); });
        QObject::connect(&screen, &wRecordPrint::eveGetLocation, [this](auto& l) { l = location; });
        QObject::connect(&screen, &wRecordPrint::eveSetNextButton, [this](bool, bool e, const QString& c, bool) {
            nextEnabled = e;
            nextCaption = c;
        });
        QObject::connect(&screen, &wRecordPrint::eveTaskFinished, [this](int task) { finished << task; });
        screen.resize(900, 640);
        screen.Initialize();
        screen.show();
    }
    // The filter step: the records whose column contains the text.
    void chooseSubset(const QString& column, const QString& text)
    {
        auto* filter = screen.wRecordSelectorWizard1->wFilterWizard1;
        filter->optViewSubset->setChecked(true);
        // The first Next opens the column and value step; the second one, after both are filled
        // in, applies the subset and shows the list.
        screen.NextButtonClicked();
        filter->cboColumn->setCurrentText(column);
        filter->txtValue->setText(text);
        screen.NextButtonClicked();
    }
    wRecordSelector* list() { return screen.wRecordSelectorWizard1->wRecordSelector1; }
};
} // namespace

// The Print task: records chosen through the filter step and the record list, printed to the
// group's printer, one "Print" row per record.
class tst_PrintTask : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void printRows_data();
    void printRows();
    void filterStepAndButtons();
    void rightAskedWhenPrinting();

private:
    // Built anew in init for each test and each data row, so log rows never carry over from one to
    // the next.
    std::unique_ptr<CheckInFixture> m_f;
    // Shared by all tests of the class, which is why each data row names its own PDF: a file left
    // by one row would spoil the check that another printed nothing.
    QTemporaryDir m_dir;
};

void tst_PrintTask::init()
{
    // The time is fixed before the fixture is created, so everything that asks Clock sees the same
    // moment.
    Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(9, 5, 0)));
    m_f = std::make_unique<CheckInFixture>();
    QString reason;
    QVERIFY2(m_f->create({QStringLiteral("S1|Ann|Abbott|0|0"), QStringLiteral("S2|Bo|Brennan|0|0"),
                          QStringLiteral("S3|Cy|Cole|0|0")},
                         &reason),
             qPrintable(reason));
    QVERIFY(modApp::getCardSources()->loadCardSources());
    const auto cs = modApp::getCardSources()->getSelectedCardSource();
    QVERIFY(cs);
    // The design gets a single text with the first name, so the words found in the PDF tell whose
    // badge was printed.
    LabelSheet::arrange(*cs->getDocument(), 3375, 2125, 1, 1, 3375, 2125);
    LabelSheet::addToFront(*cs->getDocument(), LabelSheet::firstNameText());
}

void tst_PrintTask::cleanup()
{
    // Runs after failed tests too: the launcher goes first, then the fixture, and a null date puts
    // the clock back to running time.
    modDialogs::setLaunchers(nullptr);
    m_f.reset();
    Clock::setFixed(QDateTime());
}

void tst_PrintTask::printRows_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("comments");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<bool>("finished");
    // In a log row the first number is 3 for print, the second is 1 for printed or 2 for not
    // printed, and the badge follows: "3/1/S1/0" is a printed badge for S1.
    QTest::newRow("printed") << "" << "badges.pdf" << QStringList{"3/1/S1/0", "3/1/S3/0"} << QStringList{"", ""} << "Ann Cy"
                             << true;
    // Nothing printed: every row says so, not only the refused ones.
    QTest::newRow("dialog cancelled") << "cancel" << "cancelled.pdf" << QStringList{"3/2/S1/0", "3/2/S3/0"}
                                      << QStringList{"", ""} << "" << false;
    QTest::newRow("rule refuses Cole") << "rule" << "ruled.pdf" << QStringList{"3/1/S1/0", "3/2/S3/0"}
                                       << QStringList{"", "Print Rule Violation"} << "Ann" << true;
    // The folder does not exist, so the PDF cannot be created and both rows must be logged as not
    // printed.
    QTest::newRow("job failed") << "" << "no/such/folder/badges.pdf" << QStringList{"3/2/S1/0", "3/2/S3/0"}
                                << QStringList{"", ""} << "" << false;
}

void tst_PrintTask::printRows()
{
    QFETCH(QString, how);
    QFETCH(QString, printer);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, comments);
    QFETCH(QString, printed);
    QFETCH(bool, finished);
    MessageCapture messages;
    const auto cs = modApp::getCardSources()->getSelectedCardSource();
    const QString pdf = m_dir.filePath(printer);
    clsPrinterSettings settings;
    // The printer name is a file path ending in .pdf, and the output is expected in that file.
    settings.setPrinterName(pdf);
    modApp::getWorkstationOptions()->setPrinterSettingsForCardSourceID(cs->getID(), &settings);
    auto dialog = std::make_shared<CancelledPrintDialog>();
    if (how == QLatin1String("cancel")) {
        modDialogs::setLaunchers(dialog);
        modApp::getWorkstationOptions()->getWorkstationProfile().getDeviceOptions().getPrinter1Settings()
            .setShowDialogBeforePrint(true);
    }
    if (how == QLatin1String("rule")) {
        clsActionRule rule;
        // The rule states what a record must meet: Abbott differs from Cole and prints, Cole does
        // not and is refused.
        const clsWDOFilter condition = criteriaFilter(QStringLiteral("Last"), cmNotEqual, vtText, QStringLiteral("Cole"));
        rule.setCondition(&condition);
        rule.getLocations().setLocationOption(1);
        rule.getHours().setDaysOption(clsActionHours::doSelectedDays);
        // All seven days are selected, so the rule applies whatever weekday the fixed date falls
        // on.
        rule.getHours().setSelectedDays({1, 2, 3, 4, 5, 6, 7});
        clsItemDescList rules;
        rules.addItem(QStringLiteral("Not Cole"), &rule);
        cs->getDocument()->getPrintOptions()->setPrintRuleList(&rules);
        // Setting the list is one step and switching the rules on is another; the test does both.
        cs->getDocument()->getPrintOptions()->setEnablePrintRules(true);
    }

    PrintHost host(*m_f);
    // An "o" is in Abbott and Cole but not in Brennan, which leaves S1 and S3.
    host.chooseSubset(QStringLiteral("Last"), QStringLiteral("o"));
    QCOMPARE(host.list()->rowCount(), 2);
    host.list()->selectRows({0, 1});
    QVERIFY(host.nextEnabled);
    QCOMPARE(host.nextCaption, QStringLiteral("Print"));
    host.screen.NextButtonClicked();

    QCOMPARE(m_f->logRows(), rows);
    QCOMPARE(m_f->logComments(), comments);
    if (printed.isEmpty()) {
        QVERIFY(!QFileInfo::exists(pdf));
    } else {
        // One page per printed name: "Ann Cy" splits into two parts, so two pages are expected.
        QCOMPARE(pdfPages(pdf), int(printed.split(QLatin1Char(' ')).size()));
        QCOMPARE(pdfText(pdf), printed);
    }
    // When nothing was printed the task must not end, so the user can try again from the list.
    QCOMPARE(host.finished, finished ? QList<int>{-1} : QList<int>{});
    QCOMPARE(dialog->shown, how == QLatin1String("cancel") ? 1 : 0);
}

// The filter step's Back leaves the task; an empty subset value lists nobody rather than all;
// Next reads "Print" only on the list and stays off until a record is chosen.
void tst_PrintTask::filterStepAndButtons()
{
    PrintHost host(*m_f);
    QVERIFY(host.screen.isFirstFrameOfTaskActive());
    QCOMPARE(host.nextCaption, QStringLiteral("Next >>"));
    host.chooseSubset(QStringLiteral("Last"), QString());
    QCOMPARE(host.list()->rowCount(), 0);
    QVERIFY(!host.nextEnabled);
    QCOMPARE(host.nextCaption, QStringLiteral("Print"));
    // One Back from the list returns to the first step, even though the subset needed two Next
    // clicks.
    host.screen.BackButtonClicked();
    QVERIFY(host.screen.isFirstFrameOfTaskActive());
    // All records, then one chosen.
    host.screen.wRecordSelectorWizard1->wFilterWizard1->optViewAll->setChecked(true);
    host.screen.NextButtonClicked();
    QCOMPARE(host.list()->rowCount(), 3);
    host.list()->selectRow(1);
    QVERIFY(host.nextEnabled);
    // The first Back goes from the list to the filter, the second leaves the task and reports -1,
    // with nothing logged.
    host.screen.BackButtonClicked();
    host.screen.BackButtonClicked();
    QCOMPARE(host.finished, QList<int>{-1});
    QVERIFY(m_f->logRows().isEmpty());
}

// A right taken away after the task opened stops the print: nothing printed, nothing logged.
void tst_PrintTask::rightAskedWhenPrinting()
{
    const auto cs = modApp::getCardSources()->getSelectedCardSource();
    const QString pdf = m_dir.filePath(QStringLiteral("refused.pdf"));
    clsPrinterSettings settings;
    settings.setPrinterName(pdf);
    modApp::getWorkstationOptions()->setPrinterSettingsForCardSourceID(cs->getID(), &settings);
    PrintHost host(*m_f);
    host.screen.NextButtonClicked();
    host.list()->selectRow(0);
    // The record is already chosen when the user is logged out, so only a check made at the print
    // itself can stop it.
    modApp::getCurrentUser()->setLoggedOut();
    host.screen.NextButtonClicked();
    QVERIFY(m_f->logRows().isEmpty());
    QVERIFY(!QFileInfo::exists(pdf));
    // A refused print does not end the task either.
    QVERIFY(host.finished.isEmpty());
}

QTEST_MAIN(tst_PrintTask)
#include "tst_printtask.moc"
