/*
 * Runs print and preview tasks through the progress window and checks what the window showed, what
 * the user was asked and what reached the PDF file. spawnPrintTask returns only when the task has
 * ended, so anything a user would do meanwhile comes from timers set up before the call; they fire
 * while the task processes events, find the window and click or type in it. Message boxes are
 * answered by a handler installed through modCLShare or recorded by MessageCapture. That handler
 * and the fixed clock are shared by the whole process, so tests that set them put them back after
 * the task. Results are read from the PDF with pdfinfo and pdftotext.
 */
#include "common/LabelSheet.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "document/clsIDModules.h"
#include "document/clsMagStripe.h"
#include "document/clsRFIDChip.h"
#include "document/clsRFIDData.h"
#include "document/clsTrackData.h"
#include "objects/clsCompositeField.h"
#include "objects/clsVFFillIn.h"
#include "platform/DrawSurface.h"
#include "platform/Clock.h"
#include "print/clsPrintTask.h"
#include "document/clsPrinterSettings.h"
#include "print/ui/frmPrintProgress.h"

#include <QApplication>
#include <QFileInfo>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {
// A text showing the answer of the fill-in field "Company".
std::shared_ptr<clsObject> companyText()
{
    RtfCodec::CharFormat f;
    f.fontName = QStringLiteral("Arial");
    f.pointSize = 14;
    RtfCodec::Paragraph p;
    p.runs = {{QStringLiteral("<<Company>>"), f}};
    p.markFormat = f;
    clsTextField field;
    field.getTextProperties()->setTextStyle(clsText::tsBox);
    // The text holds the placeholder <<Company>>, which is replaced by the answer when a label is
    // printed.
    field.getTextProperties()->setTextRTF(RtfCodec::write({p}));
    field.getTextProperties()->setCoordinates(100, 100, 3800, 800);
    field.getTextProperties()->getTextBoxProperties()->computeCoordinates(QString(), clsBoundingBox(0, 0, 3800, 800));
    clsVFFillIn fillIn;
    fillIn.setFieldName(QStringLiteral("Company"));
    // This stored answer is what a label shows when its prompt ends without one, as the timeout
    // test expects for its first label.
    fillIn.setResponse(QStringLiteral("Unset"));
    // The name has to match the placeholder in the text. The tests also find the input box in the
    // window by this name.
    field.getCompositeField()->getVFList()->addVariableField(QStringLiteral("Company"), &fillIn);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(modDesignObjectTypes::otTextField, &field);
    return object;
}

// The -layout switch keeps labels that stand side by side on one line, and simplified() reduces
// the gaps to single spaces, so three labels read as "A1 A2 A3".
QString pdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// Returns -1 when pdfinfo reports no page count. The cancelled jobs below rely on this, as they
// must leave no readable file.
int pdfPages(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(60000);
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(QString::fromUtf8(process.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Hidden windows are passed over, so a null result means that no progress window is on screen,
// even if one has not been destroyed yet.
frmPrintProgress* findProgressWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<frmPrintProgress*>(w); window && window->isVisible())
            return window;
    return nullptr;
}

// Acts on the progress window once its label status reads the given text, and keeps what the
// window showed at that moment.
class WhenLabelShows : public QObject
{
public:
    // Must be created before the task starts, because the call that runs the task does not return
    // until it ends. The action runs at most once.
    WhenLabelShows(const QString& labelStatus, std::function<void(frmPrintProgress&)> action)
        : m_status(labelStatus)
        , m_action(std::move(action))
    {
        // An interval of 0 makes the timer fire on each pass of the event loop, which gives the
        // best chance to see a status that is shown only briefly.
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            frmPrintProgress* window = findProgressWindow();
            // The comparison is exact, total included: "Label 3 of 15" does not match a job of
            // another size. If the text never appears, the timer keeps running and fired() stays
            // false.
            if (!window || window->lblLabelStatus[0]->text() != m_status)
                return;
            // The timer stops before the action, because a click may open a question or process
            // events and the action would then run a second time.
            m_timer.stop();
            // The texts are copied before the action, since the action may close the window.
            caption = window->windowTitle();
            pageStatus = window->lblPageStatus[0]->text();
            // The window shows the label status in two places, and both must agree at this moment.
            promptCopyAgrees = window->lblLabelStatus[1]->text() == m_status;
            m_action(*window);
        });
        m_timer.start();
    }
    // The constructor starts the timer and only a match stops it, so a stopped timer means that
    // the action was reached.
    bool fired() const { return !m_timer.isActive(); }

    QString caption;
    QString pageStatus;
    bool promptCopyAgrees = false;

private:
    QString m_status;
    std::function<void(frmPrintProgress&)> m_action;
    QTimer m_timer;
};
} // namespace

// Every print and preview runs in the progress window; Stop and Cancel end it as the user chose.
class tst_PrintProgress : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void printShowsProgressAndEnds();
    void stopAndCancel_data();
    void stopAndCancel();
    void previewStopsWithoutQuestion();
    void declinedCapabilityPrintsNothing_data();
    void declinedCapabilityPrintsNothing();
    void unreachableRecordsRefuseTheTask();
    void failedJobIsNotSuccess();
    void fillInPromptsPerLabel_data();
    void fillInPromptsPerLabel();
    void unansweredPromptTimesOut();

private:
    // Fifteen "Guest" labels on a sheet of two columns by five rows: two pages, to a PDF file.
    std::shared_ptr<clsDocument> makeSheet(const QString& pdf, int copies = 15);

    QTemporaryDir m_dir;
};

// Five rows of two columns hold 10 labels, so 15 copies fill one page and put 5 labels on the
// second. The PDF path is given as the printer name, and the output is written there.
std::shared_ptr<clsDocument> tst_PrintProgress::makeSheet(const QString& pdf, int copies)
{
    auto document = std::make_shared<clsDocument>();
    LabelSheet::arrange(*document, 8500, 11000, 5, 2, 4000, 2000, 250, 500);
    LabelSheet::addToFront(*document, LabelSheet::nameText(100, 100, 3800, 800, QStringLiteral("Guest")));
    document->getPrintOptions()->setCopies(copies);
    document->getPrinterSettings()->setPrinterName(pdf);
    return document;
}

void tst_PrintProgress::printShowsProgressAndEnds()
{
    const QString pdf = m_dir.filePath(QStringLiteral("whole.pdf"));
    const auto document = makeSheet(pdf);
    // Label 12 is past the 10 of the first page, so the page status caught with it must read "Page
    // 2 of 2". The empty action leaves the task to run on.
    WhenLabelShows watch(QStringLiteral("Label 12 of 15"), [](frmPrintProgress&) {});
    QVERIFY(frmPrintProgress::spawnPrintTask(PrintTaskRequest::tkPrint, document, nullptr, nullptr, 1, 2, 0, true));
    QVERIFY(watch.fired());
    QCOMPARE(watch.caption, QStringLiteral("Print Progress"));
    QCOMPARE(watch.pageStatus, QStringLiteral("Page 2 of 2"));
    QVERIFY(watch.promptCopyAgrees);
    QCOMPARE(pdfPages(pdf), 2);
    // The window is gone and the engine no longer asks it.
    QVERIFY(!findProgressWindow());
    // The engine's pointer to its progress object has to be cleared as well, or a later task would
    // reach for a window that is gone.
    QVERIFY(!modPrintProgress::getPrintProgress());
}

void tst_PrintProgress::stopAndCancel_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("questions");
    // A confirmed stop still counts as success: the labels made so far are printed, and at label 3
    // they lie on one page. A declined stop goes on to both pages.
    QTest::newRow("stop confirmed keeps the labels so far") << "stop" << int(modCLShare::vbYes) << true << 1 << 1;
    QTest::newRow("stop declined prints on") << "stop" << int(modCLShare::vbNo) << true << 2 << 1;
    QTest::newRow("escape is stop") << "escape" << int(modCLShare::vbYes) << true << 1 << 1;
    // Cancel and closing the window ask nothing, return false and leave no PDF, hence -1 pages and
    // 0 questions. The answer 0 is just a filler.
    QTest::newRow("cancel throws the job away") << "cancel" << 0 << false << -1 << 0;
    QTest::newRow("closing the window cancels") << "close" << 0 << false << -1 << 0;
}

void tst_PrintProgress::stopAndCancel()
{
    QFETCH(QString, button);
    QFETCH(int, answer);
    QFETCH(bool, result);
    QFETCH(int, pages);
    QFETCH(int, questions);
    int asked = 0;
    modCLShare::setMessageAnswerer([&](const QString& prompt, int, const QString&) {
        // Only the stop question is counted, so another prompt would get the same answer without
        // changing the total.
        asked += prompt.contains(QStringLiteral("Are you sure you want to stop printing?")) ? 1 : 0;
        return answer;
    });
    // Two rows press stop with different answers, so the answer is part of the file name along
    // with the button.
    const QString pdf = m_dir.filePath(QStringLiteral("stop-%1-%2.pdf").arg(button).arg(answer));
    const auto document = makeSheet(pdf);
    WhenLabelShows watch(QStringLiteral("Label 3 of 15"), [&](frmPrintProgress& window) {
        if (button == QLatin1String("stop"))
            window.cmdStop[0]->click();
        else if (button == QLatin1String("escape"))
            QTest::keyClick(&window, Qt::Key_Escape);
        else if (button == QLatin1String("cancel"))
            window.cmdCancel[0]->click();
        else
            window.close();
    });
    QCOMPARE(frmPrintProgress::spawnPrintTask(PrintTaskRequest::tkPrint, document, nullptr, nullptr, 1, 2, 0, true),
             result);
    // The handler refers to local variables of this test, so it is removed before they go out of
    // scope.
    modCLShare::setMessageAnswerer({});
    QVERIFY(watch.fired());
    QCOMPARE(asked, questions);
    QCOMPARE(pdfPages(pdf), pages);
}

void tst_PrintProgress::previewStopsWithoutQuestion()
{
    MessageCapture messages;
    const auto document = makeSheet(m_dir.filePath(QStringLiteral("never.pdf")));
    // The preview draws on this surface instead of the printer; 850 by 1100 is a tenth of the 8500
    // by 11000 sheet.
    const auto picture = std::make_shared<DrawSurface>(850, 1100, 100, 100);
    WhenLabelShows watch(QStringLiteral("Label 2 of 15"), [](frmPrintProgress& window) { window.cmdStop[0]->click(); });
    // A stopped preview returns true, like a confirmed stop of a print, but without a question
    // first.
    QVERIFY(frmPrintProgress::spawnPrintTask(PrintTaskRequest::tkPreview, document, picture, nullptr, 1, 1, 0, false));
    QVERIFY(watch.fired());
    QCOMPARE(watch.caption, QStringLiteral("Preview Progress"));
    // A preview leaves the page status empty, unlike a print, which shows "Page 2 of 2" there.
    QCOMPARE(watch.pageStatus, QString());
    QVERIFY(messages.prompts.isEmpty());
    // The document names a PDF as its printer, and a preview must not create it.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("never.pdf"))));
}

void tst_PrintProgress::declinedCapabilityPrintsNothing_data()
{
    QTest::addColumn<QString>("feature");
    QTest::addColumn<int>("printerType");
    QTest::addColumn<QString>("message");
    QTest::newRow("stripe on a thermal printer") << "stripe" << 6 << "Do you want to continue printing?";
    QTest::newRow("RFID on a card printer without it") << "rfid" << 1 << "support RFID encoding";
    // The UV object is tried on two printer types because each gives a different message;
    // declining either one must end the task.
    QTest::newRow("UV on a printer without the panel") << "uv" << 6 << "printing to the UV layer";
    QTest::newRow("UV on a type-1 printer warns") << "uv" << 1 << "F-panel (UV) objects";
}

void tst_PrintProgress::declinedCapabilityPrintsNothing()
{
    QFETCH(QString, feature);
    QFETCH(int, printerType);
    QFETCH(QString, message);
    QStringList prompts;
    modCLShare::setMessageAnswerer([&](const QString& prompt, int buttons, const QString&) {
        prompts << prompt;
        // The low three bits choose the set of buttons and higher bits add things such as an icon,
        // so 49 & 7 = 1 is still OK and Cancel. Each kind of box gets the answer that declines.
        return (buttons & 7) == modCLShare::vbOKCancel ? int(modCLShare::vbCancel) : int(modCLShare::vbNo);
    });
    const QString pdf = m_dir.filePath(QStringLiteral("declined-%1-%2.pdf").arg(feature).arg(printerType));
    const auto document = makeSheet(pdf, 2);
    document->getPrinterSettings()->setPrinterType(printerType);
    if (feature == QLatin1String("stripe"))
    {
        // One enabled track with some data is enough to make the document need stripe encoding.
        const auto track = document->getIDModules()->getMagStripe()->getTrackData(1);
        track->setTrackEnabled(true);
        track->getCompositeField()->setCompositeText(QStringLiteral("123"));
    }
    else if (feature == QLatin1String("rfid"))
    {
        const auto rfid = document->getIDModules()->getRFIDChip()->getRFIDData();
        rfid->setRFIDEnabled(true);
        rfid->getCompositeField()->setCompositeText(QStringLiteral("123"));
    }
    else
        LabelSheet::addToFront(*document, LabelSheet::box(100, 1000, 500, 500, 0, 3));
    const bool printed =
        frmPrintProgress::spawnPrintTask(PrintTaskRequest::tkPrint, document, nullptr, nullptr, 1, 1, 0, true);
    modCLShare::setMessageAnswerer({});
    QVERIFY(!printed);
    // Exactly one prompt shows that declining ends the task at once, with no further question for
    // the second label.
    QCOMPARE(prompts.size(), 1);
    QVERIFY2(prompts.first().contains(message), qPrintable(prompts.first()));
    // The refusal comes before any output, so there is not even an empty file.
    QVERIFY(!QFileInfo::exists(pdf));
}

void tst_PrintProgress::unreachableRecordsRefuseTheTask()
{
    MessageCapture messages;
    const auto document = makeSheet(m_dir.filePath(QStringLiteral("unlinked.pdf")));
    // The <<FirstName>> field makes the label depend on a record, and the session linked below
    // cannot supply one.
    LabelSheet::addToFront(*document, LabelSheet::nameText(100, 1000, 3800, 800, QStringLiteral("<<FirstName>>")));
    // A session on a database file that cannot be opened.
    auto session = std::make_shared<clsWDOSession>();
    clsWDOAddress address;
    address.setDBType(dskAccess);
    // The folders in this path do not exist, so opening the database fails whatever the machine
    // has installed.
    address.setConnectionSettings(m_dir.filePath(QStringLiteral("no/such/folder/records.db")));
    session->setAddress(&address);
    document->pointToWDOSession(session);
    QVERIFY(!frmPrintProgress::spawnPrintTask(PrintTaskRequest::tkPrint, document, nullptr, nullptr, 1, 1, 0, true));
    // The whole list is compared, so a second message about the same failure would break the test.
    QCOMPARE(messages.prompts, QStringList{QStringLiteral("Unable to connect to the database")});
    QVERIFY(!findProgressWindow());
}

void tst_PrintProgress::failedJobIsNotSuccess()
{
    MessageCapture messages;
    // A PDF file in a folder that does not exist cannot be written.
    const auto document = makeSheet(m_dir.filePath(QStringLiteral("missing/folder/out.pdf")), 2);
    // The failure has to come through both entry points: the one that opens the window and the one
    // in modPrintProgress.
    QVERIFY(!frmPrintProgress::spawnPrintTask(PrintTaskRequest::tkPrint, document, nullptr, nullptr, 1, 1, 0, true));
    QVERIFY(!modPrintProgress::spawnPrintTask(PrintTaskRequest::tkPrint, document, nullptr, nullptr, 1, 1, 0, true));
}

void tst_PrintProgress::fillInPromptsPerLabel_data()
{
    QTest::addColumn<bool>("applyToAll");
    QTest::addColumn<bool>("stopAtSecond");
    QTest::addColumn<QString>("text");
    QTest::newRow("an answer for each label") << false << false << "A1 A2 A3";
    QTest::newRow("one answer for all remaining prints") << true << false << "A1 A1 A1";
    // The first label was answered before the stop and is kept; the second was still waiting for
    // its answer and is not printed.
    QTest::newRow("stop while waiting keeps the labels answered") << false << true << "A1";
}

void tst_PrintProgress::fillInPromptsPerLabel()
{
    QFETCH(bool, applyToAll);
    QFETCH(bool, stopAtSecond);
    QFETCH(QString, text);
    // Answering Yes confirms the stop question in the row that stops; without it that row would
    // carry on printing.
    modCLShare::setMessageAnswerer([](const QString&, int, const QString&) { return int(modCLShare::vbYes); });
    auto document = std::make_shared<clsDocument>();
    LabelSheet::arrange(*document, 8500, 11000, 5, 2, 4000, 2000, 250, 500);
    LabelSheet::addToFront(*document, companyText());
    document->getPrintOptions()->setCopies(3);
    const QString pdf = m_dir.filePath(QStringLiteral("prompts-%1-%2.pdf").arg(applyToAll).arg(stopAtSecond));
    document->getPrinterSettings()->setPrinterName(pdf);
    int answered = 0;
    QTimer answer;
    answer.setInterval(0);
    connect(&answer, &QTimer::timeout, this, [&] {
        frmPrintProgress* window = findProgressWindow();
        // An enabled Next button is the sign that the window is waiting for an answer. At other
        // times the timer has nothing to do.
        if (!window || !window->cmdNext->isEnabled())
            return;
        QVERIFY(window->fraPrompt->isVisible());
        // The division gives 449, the least width in pixels that the window must have while the
        // prompt is shown.
        QVERIFY(window->width() >= 6735 / 15);
        ++answered;
        if (stopAtSecond && answered == 2) {
            // The timer stops first, so it cannot fire again while the stop question is open and
            // count a third prompt.
            answer.stop();
            window->cmdStop[1]->click();
            return;
        }
        // The count is part of the answer, so the PDF text tells which prompt supplied each label:
        // A1, A2, A3, or A1 three times when one answer is applied to all.
        window->findChild<QLineEdit*>(QStringLiteral("Company"))->setText(QStringLiteral("A%1").arg(answered));
        window->chkApplyToAll->setChecked(applyToAll);
        window->cmdNext->click();
    });
    answer.start();
    QVERIFY(frmPrintProgress::spawnPrintTask(PrintTaskRequest::tkPrint, document, nullptr, nullptr, 1, 1, 0, true));
    modCLShare::setMessageAnswerer({});
    // One prompt serves all labels when the answer is applied to all; stopping happens at the
    // second; otherwise each of the three labels asks.
    QCOMPARE(answered, applyToAll ? 1 : stopAtSecond ? 2 : 3);
    QCOMPARE(pdfText(pdf), text);
}

void tst_PrintProgress::unansweredPromptTimesOut()
{
    // No more time after five minutes: the label prints with what its field held, the next one asks again.
    QStringList asked;
    modCLShare::setMessageAnswerer([&](const QString& prompt, int, const QString&) {
        asked << prompt;
        // No means that no more time is needed, which ends the waiting for this label.
        return int(modCLShare::vbNo);
    });
    const QDateTime start(QDate(2026, 5, 4), QTime(9, 0));
    // With the clock fixed, the five minutes pass by setting a new time and the test does not have
    // to wait for them.
    Clock::setFixed(start);
    auto document = std::make_shared<clsDocument>();
    LabelSheet::arrange(*document, 8500, 11000, 5, 2, 4000, 2000, 250, 500);
    LabelSheet::addToFront(*document, companyText());
    document->getPrintOptions()->setCopies(2);
    const QString pdf = m_dir.filePath(QStringLiteral("timeout.pdf"));
    document->getPrinterSettings()->setPrinterName(pdf);
    int prompts = 0;
    QTimer answer;
    answer.setInterval(0);
    connect(&answer, &QTimer::timeout, this, [&] {
        frmPrintProgress* window = findProgressWindow();
        // After the second prompt has been handled the timer does nothing more, though it keeps
        // firing until the test ends.
        if (!window || !window->cmdNext->isEnabled() || prompts == 2)
            return;
        // First prompt: a text is typed but Next is not pressed, and the clock then jumps 301
        // seconds, one more than the 300 of the limit.
        if (Clock::currentDateTime() == start && prompts == 0) {
            ++prompts;
            window->findChild<QLineEdit*>(QStringLiteral("Company"))->setText(QStringLiteral("Typed"));
            Clock::setFixed(start.addSecs(301));
            return;
        }
        // Second prompt: asked.size() == 1 shows that the timeout question has been put, so the
        // window is no longer waiting on the first label. The clock stays where it is, so this
        // prompt does not run out of time.
        if (Clock::currentDateTime() == start.addSecs(301) && prompts == 1 && asked.size() == 1) {
            ++prompts;
            window->findChild<QLineEdit*>(QStringLiteral("Company"))->setText(QStringLiteral("Second"));
            window->cmdNext->click();
        }
    });
    answer.start();
    QVERIFY(frmPrintProgress::spawnPrintTask(PrintTaskRequest::tkPrint, document, nullptr, nullptr, 1, 1, 0, true));
    modCLShare::setMessageAnswerer({});
    // A null date-time takes the place of the fixed one, so the frozen time does not last beyond
    // this test.
    Clock::setFixed(QDateTime());
    QCOMPARE(asked, QStringList{QStringLiteral("You have not responded in last 5 minutes.\r\nDo you need more time?")});
    // "Typed" was never confirmed with Next, so the first label falls back to the stored "Unset"
    // and only the second shows its answer.
    QCOMPARE(pdfText(pdf), QStringLiteral("Unset Second"));
}

QTEST_MAIN(tst_PrintProgress)
#include "tst_printprogress.moc"
