/*
 * Drives the check-in and check-out screen offscreen, with a small host that answers the screen's
 * signals and stands where the data center would. For each test a fresh fixture holds a group with
 * three records. A test sets options on that group, builds the host, starts the screen, feeds it
 * identifiers and presses Next. It then compares the step, the texts, the log rows and the stored
 * record values. Workstation options, the pad factory, the collector library and the message
 * answerer are shared by the whole process, so tests that change them have to put them back.
 */
#include "tracking/CheckInFixture.h"

#include "common/LocalDirectory.h"

#include "base/modApp.h"
#include "devices/clsSignaturePadSimulator.h"
#include "devices/infSignatureDevice.h"
#include "devices/modCaptureImage.h"
#include "devices/modOpticon.h"
#include "devices/ui/wSignatureCapture.h"
#include "objects/clsCompositeField.h"
#include "platform/Clock.h"
#include "tracking/clsOptionsNDA.h"
#include "tracking/clsHostLookupSettings.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/clsOptionsPGAutoSelect.h"
#include "platform/TaggedTextSerializer.h"
#include "document/clsPrinterSettings.h"
#include "workstation/clsWorkstationDevices.h"
#include "platform/EditionFeatures.h"
#include "platform/DirectoryClient.h"
#include "common/MessageCapture.h"
#include "data/core/clsWDOAddress.h"
#include "tracking/ui/wCheckInAndOut.h"
#include "tracking/ui/wManualUpdateFields.h"
#include "tracking/ui/wNDAViewer.h"
#include "tracking/ui/wRecordSearch.h"
#include "workstation/clsWorkstation.h"

#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QPainter>
#include <QtTest>

// The data center's part, as a test host: it answers the screen's requests and keeps its buttons.
struct TestHost
{
    // The screen is a member, not a pointer, and the connections made in the constructor capture
    // the host's address. A TestHost therefore stays where it was built, usually as a local of the
    // test.
    wCheckInAndOut screen;
    std::shared_ptr<clsAdminResCardSource> group;
    std::shared_ptr<clsAdminResLocation> location;
    // The answer to eveGetDataCenterTask. Check-in tests leave it at 3; borrowerLookup sets 4
    // before it calls start(false) for a check-out.
    int task = 3;
    // The last state the screen sent through eveSetNextButton. The screen has no button of its own
    // here, so these three values are how a test sees whether the user could go on, and under
    // which caption.
    QString nextCaption;
    bool nextEnabled = false;
    bool nextVisible = false;
    // Collects the argument of each eveHideMe in order. An exact comparison such as {-1} therefore
    // also proves that the screen asked to leave just once.
    QList<int> hidden;
    // One entry for each unlock signal, true for the way in. An empty list means the turnstile was
    // never released, which the refused and the batch check-ins rely on.
    QList<bool> turnstile;

    // The group is shared with the fixture, so options set on the fixture's group are the ones the
    // screen sees. The question signals pass their argument by reference. Connections to a lambda
    // without a context object run directly, so the answer is already written when the screen's
    // emit returns.
    TestHost(CheckInFixture& f) : group(f.group), location(std::make_shared<clsAdminResLocation>(f.location))
    {
        QObject::connect(&screen, &wCheckInAndOut::eveGetCardSource, [this](auto& cs) { cs = group; });
        QObject::connect(&screen, &wCheckInAndOut::eveGetLocation, [this](auto& l) { l = location; });
        QObject::connect(&screen, &wCheckInAndOut::eveGetDataCenterTask, [this](int& t) { t = task; });
        QObject::connect(&screen, &wCheckInAndOut::eveSetNextButton, [this](bool v, bool e, const QString& c) {
            nextVisible = v;
            nextEnabled = e;
            nextCaption = c;
        });
        QObject::connect(&screen, &wCheckInAndOut::eveHideMe, [this](int t) { hidden << t; });
        QObject::connect(&screen, &wCheckInAndOut::eveUnlockTurnstile, [this](bool in) { turnstile << in; });
        screen.resize(900, 640);
    }
    // Needs the answers connected, which the constructor has done, and the group and workstation
    // options already set by the test. A pad named by the workstation is created in here too:
    // padFromTheWorkstation checks its factory calls right after this returns.
    void start(bool checkIn = true)
    {
        screen.Initialize();
        screen.ResetUI(checkIn);
        screen.show();
    }
    // The host's Next button, as the user presses it: only while it is shown and enabled.
    bool next()
    {
        // Refusing here makes QVERIFY(host.next()) fail when the user could not have pressed the
        // button. A true result says only that the press was delivered; the screen may still stay
        // on its step, so tests check the step separately. Tests that don't care about the button
        // state call NextButtonClicked directly.
        if (!nextVisible || !nextEnabled)
            return false;
        screen.NextButtonClicked();
        return true;
    }
};

// With RALLYON_STEP_SHOTS naming a folder, the steps that a test passes are saved there as pictures
// (run under xvfb-run with QT_QPA_PLATFORM=xcb to see them as a user would).
static void shot(QWidget& screen, const QString& name)
{
    // Without the variable this returns at once, so the calls can stay in the tests and a normal
    // run writes no pictures.
    const QString folder = qEnvironmentVariable("RALLYON_STEP_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // Handles pending layout and paint events first, so the picture shows the step just entered
    // and not a half-updated one.
    QCoreApplication::processEvents();
    screen.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The check-in and check-out task screen, offscreen, driven by a test host.
class tst_CheckInScreen : public QObject
{
    Q_OBJECT
public:
    // QtTest calls a static initMain before it creates the application object, so the user folders
    // are already temporary when anything first asks for a settings path.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // QtTest runs init and cleanup around every test function and again for every data row, so
    // rows never share a fixture. A slot with the suffix _data fills the table for the test of the
    // same name.
    void init();
    void cleanup();
    void typedIdentifierWalksEveryStep();
    void scannedIdentifierAndMisses();
    void refusedCheckInShowsFailure();
    void batchOfThree();
    void recordListIsTitled();
    void agreementValuesAreEscaped();
    void failedBadgePrintKeepsCheckIn();
    void actionByStatusStoresItsOwnSignature();
    void borrowerLookup_data();
    void borrowerLookup();
    void signedAgreementPrintedAndFiled();
    void padFromTheWorkstation_data();
    void padFromTheWorkstation();
    void collectorBatchOffersToClear();
    void agreementSignedOnThePad_data();
    void agreementSignedOnThePad();
    void identifierClaimedByAnotherGroup_data();
    void identifierClaimedByAnotherGroup();

private:
    std::unique_ptr<CheckInFixture> m_f;
    // One folder for the whole run, unlike the fixture. Tests and rows that write here need names
    // of their own, or a file left by an earlier one would satisfy or upset a later check.
    QTemporaryDir m_files;
};

void tst_CheckInScreen::init()
{
    // The arrival details follow the system's time format: a 12-hour one here.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Set before the fixture is built so that everything made afterwards sees the same moment.
    // With the locale above, 9:05 appears as "9:05:00 AM" in the Notes value that
    // typedIdentifierWalksEveryStep expects.
    Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(9, 5, 0)));
    m_f = std::make_unique<CheckInFixture>();
    QString reason;
    // The first three parts of each entry are the identifier, the first name and the last name. S3
    // carries RTF control characters in its first name on purpose, for agreementValuesAreEscaped.
    QVERIFY2(m_f->create({QStringLiteral("S1|Ann|Abbott|0|0"), QStringLiteral("S2|Bo|Brennan|0|0"),
                          QStringLiteral("S3|{\\b Cy}|Carter|0|0")}, &reason), qPrintable(reason));
    m_f->group->getTrackOptions().setEnableTodaysList(true);
}

void tst_CheckInScreen::cleanup()
{
    // QtTest calls this even after a failed check, so the fixture and the fixed time never reach
    // the next test. The fixture goes first, while the fixed time still holds.
    m_f.reset();
    Clock::setFixed(QDateTime());
}

void tst_CheckInScreen::typedIdentifierWalksEveryStep()
{
    auto& o = m_f->group->getTrackOptions();
    // The preview brings in the record-found step, and switching off the automatic check-in makes
    // that step wait for Next, so the test can look at the record before going on.
    o.getCheckInOutAdvancedOptions().setPreviewRecord(true);
    o.getCheckInOutAdvancedOptions().setAutoCheckInOutFromPreview(false);
    clsOptionsNDA nda;
    nda.setShowNDA(true);
    clsCompositeField text;
    // The fields between double angle brackets are filled from the record found. For S1 the first
    // and last name take their places, and the agreement step is checked for the resulting
    // sentence.
    text.setCompositeText(QStringLiteral("{\\rtf1\\ansi I, <<First>> <<Last>>, agree.}"));
    nda.setNDAText(&text);
    // The group keeps the agreement options in written form, so the nda object has to be complete
    // before writeObject is called. The same order is followed wherever these options are set.
    o.setKeptText(QStringLiteral("CheckInNDAOptions"), nda.writeObject());
    o.setFlag(QStringLiteral("CaptureSignatureAtCheckIn"), true);
    o.getCheckInSignatureOptions().setImageSaveOption(0);
    // Names the record field that receives the signature. The test reads that same field back at
    // the end to see that something was stored.
    m_f->group->getKeyFields().setKeyField(kfCheckInSignature, QStringLiteral("Signature"));
    o.setManualUpdateOnCheckIn(true);
    // The first slot of the list is empty and the second holds Company, so the position of the one
    // box in use isn't assumed below; it is found by its visibility.
    o.setManualUpdateFieldsOnCheckIn({QString(), QStringLiteral("Company")});

    TestHost host(*m_f);
    // A blank white picture is enough as ink here, because the test checks only that the stored
    // signature isn't empty.
    QImage ink(200, 80, QImage::Format_RGB32);
    ink.fill(Qt::white);
    auto pad = std::make_shared<clsSignatureSimulator>(ink);
    // Given before start(), so the signature step uses this simulator. Keeping the shared pointer
    // lets the test ask later whether the pad is running.
    host.screen.setSignatureDevice(pad);
    host.start();
    QCOMPARE(host.screen.getCurrentStep(), int(wCheckInAndOut::stSearch));
    QCOMPARE(host.nextCaption, QStringLiteral("Next >>"));
    QVERIFY(!host.nextEnabled);

    QTest::keyClicks(host.screen.wRecordSearch1->txtIDFieldData, QStringLiteral("S1"));
    shot(host.screen, QStringLiteral("1-find"));
    QVERIFY(host.next());
    QCOMPARE(host.screen.getCurrentStep(), int(wCheckInAndOut::stRecordFound));
    shot(host.screen, QStringLiteral("2-record-found"));
    QVERIFY(host.screen.wrdRecord->text().contains(QStringLiteral("First: Ann")));

    QVERIFY(host.next());
    QCOMPARE(host.screen.getCurrentStep(), int(wCheckInAndOut::stAgreement));
    QVERIFY(host.screen.wNDAViewer1->getAgreementText().contains(QStringLiteral("I, Ann Abbott, agree.")));
    QVERIFY(!host.nextEnabled);   // accepting is what lets the person on
    host.screen.wNDAViewer1->chkAccept->click();
    QVERIFY(host.nextEnabled);

    QVERIFY(host.next());
    QCOMPARE(host.screen.getCurrentStep(), int(wCheckInAndOut::stSignature));
    QVERIFY(pad->isRunning());
    QVERIFY(host.next());
    QCOMPARE(host.screen.getCurrentStep(), int(wCheckInAndOut::stManualUpdate));
    QCOMPARE(host.nextCaption, QStringLiteral("Check In"));
    QLineEdit* company = nullptr;
    // findChildren also returns the boxes of unused slots. isVisibleTo asks whether a box would
    // show together with the screen, which picks out the box for Company; with several visible
    // ones the last would win.
    for (QLineEdit* box : host.screen.wManualUpdateFields1->findChildren<QLineEdit*>())
        if (box->isVisibleTo(&host.screen))
            company = box;
    QVERIFY(company);
    company->setText(QStringLiteral("Acme"));

    QVERIFY(host.next());
    QCOMPARE(host.screen.getCurrentStep(), int(wCheckInAndOut::stResult));
    QCOMPARE(host.screen.lblConfirmationTitle->text(), QStringLiteral("Check In Successful"));
    shot(host.screen, QStringLiteral("3-result"));
    // The result step chooses its waiting time by outcome. The failure counterpart,
    // kFailureResultMs, is checked in refusedCheckInShowsFailure.
    QCOMPARE(host.screen.tmrFinish->interval(), int(wCheckInAndOut::kSuccessResultMs));
    QCOMPARE(host.turnstile, QList<bool>{true});
    // Exactly one row must be logged for the whole walk. In these rows a check-in that went
    // through ends in 1, while the refused one further down has 2 as its second part and ends in
    // 0.
    QCOMPARE(m_f->logRows(), QStringList{QStringLiteral("4/1/S1/1")});
    QCOMPARE(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("Company")).toString(), QStringLiteral("Acme"));
    QCOMPARE(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("Notes")).toString(), QStringLiteral("Checked In 9:05:00 AM"));
    QVERIFY(!m_f->recordValue(QStringLiteral("S1"), QStringLiteral("Signature")).toByteArray().isEmpty());
    // The result leaves by itself for the workstation's default task.
    QTRY_COMPARE_WITH_TIMEOUT(host.hidden, QList<int>{-1}, 15000);
}

void tst_CheckInScreen::scannedIdentifierAndMisses()
{
    TestHost host(*m_f);
    host.start();
    // A scanner types the identifier; the panel submits it after its pause.
    QTest::keyClicks(host.screen.wRecordSearch1->txtIDFieldData, QStringLiteral("ZZ"));
    // Next is not pressed here: the label can appear only through the panel's own submission. The
    // miss must leave the screen on the search step and log nothing.
    QTRY_VERIFY_WITH_TIMEOUT(host.screen.wRecordSearch1->lblLookupFailed->isVisibleTo(&host.screen), 15000);
    QCOMPARE(host.screen.getCurrentStep(), int(wCheckInAndOut::stSearch));
    QVERIFY(m_f->logRows().isEmpty());

    // A prefix is no identifier, and wildcards in it are characters.
    host.screen.wRecordSearch1->resetIDField();
    // As a pattern, S% would match S1, S2 and S3. Taken as plain characters it matches no
    // identifier, so the screen has to stay on the search step.
    QTest::keyClicks(host.screen.wRecordSearch1->txtIDFieldData, QStringLiteral("S%"));
    // Stops the panel's own submission, so that the Next press is the only one. Without this the
    // pause could run out during the test and submit the same text a second time. Other tests that
    // type and then press Next do the same.
    host.screen.wRecordSearch1->toggleAutoSubmitTimer(false);
    QVERIFY(host.next());
    QCOMPARE(host.screen.getCurrentStep(), int(wCheckInAndOut::stSearch));

    host.screen.wRecordSearch1->resetIDField();
    QTest::keyClicks(host.screen.wRecordSearch1->txtIDFieldData, QStringLiteral("S2"));
    // Again no Next: the scan alone carries S2 from the search to the result. The single log row
    // then also proves that the two misses before it left no trace.
    QTRY_COMPARE_WITH_TIMEOUT(host.screen.getCurrentStep(), int(wCheckInAndOut::stResult), 15000);
    QCOMPARE(host.screen.lblConfirmationTitle->text(), QStringLiteral("Check In Successful"));
    QCOMPARE(m_f->logRows(), QStringList{QStringLiteral("4/1/S2/1")});
}

void tst_CheckInScreen::refusedCheckInShowsFailure()
{
    auto& o = m_f->group->getTrackOptions();
    o.getCheckInOutAdvancedOptions().setPreviewRecord(false);
    o.setCheckCheckInRules(true);
    // Together with the line above, the check-in must be granted by a rule, and the test defines
    // none. S1 exists and is found, so the refusal comes from the rules and not from the lookup.
    o.setAllowCheckInWhenRulesPass(true);   // an empty list grants nothing
    TestHost host(*m_f);
    host.start();
    QTest::keyClicks(host.screen.wRecordSearch1->txtIDFieldData, QStringLiteral("S1"));
    host.screen.wRecordSearch1->toggleAutoSubmitTimer(false);
    QVERIFY(host.next());
    QCOMPARE(host.screen.getCurrentStep(), int(wCheckInAndOut::stResult));
    QCOMPARE(host.screen.lblConfirmationTitle->text(), QStringLiteral("Check In Failed"));
    shot(host.screen, QStringLiteral("4-result-failed"));
    QVERIFY(!host.screen.lblAdditionalInfo->text().isEmpty());
    QCOMPARE(host.screen.tmrFinish->interval(), int(wCheckInAndOut::kFailureResultMs));
    // A refusal is logged but changes nothing else: the turnstile stays shut and the Notes value
    // remains null, where a successful check-in would have written the arrival time.
    QVERIFY(host.turnstile.isEmpty());
    QCOMPARE(m_f->logRows(), QStringList{QStringLiteral("4/2/S1/0")});
    QVERIFY(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("Notes")).isNull());
}

void tst_CheckInScreen::batchOfThree()
{
    TestHost host(*m_f);
    host.start();
    clsTokenValuePairList ids;
    // Set before the pairs are added, since a batch may hold the same identifier more than once.
    // The times are those of the scans, a minute apart, not the fixed clock time.
    ids.setAllowDuplicateTokens(true);
    ids.addTokenValuePair(QStringLiteral("S1"), QDateTime(QDate(2026, 5, 4), QTime(8, 0)));
    ids.addTokenValuePair(QStringLiteral("UNKNOWN"), QDateTime(QDate(2026, 5, 4), QTime(8, 1)));
    ids.addTokenValuePair(QStringLiteral("S2"), QDateTime(QDate(2026, 5, 4), QTime(8, 2)));
    // Handing over the batch moves the search panel to its last frame, so a single Next processes
    // all identifiers without stopping at the steps of a single person.
    host.screen.setBatchIDs(ids);
    QVERIFY(host.screen.wRecordSearch1->isLastFrameActive());
    QVERIFY(host.next());
    QCOMPARE(host.screen.getCurrentStep(), int(wCheckInAndOut::stBatchResults));
    QCOMPARE(host.nextCaption, QStringLiteral("Done"));
    const QString text = host.screen.getBatchResultsText();
    // S1 and S2 exist and UNKNOWN does not, which gives two successes and one failure. The text
    // lists the good identifiers before the failed one, hence the check on its end.
    QVERIFY2(text.startsWith(QStringLiteral("Summary\nSuccess: 2\nFailed: 1")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("S1\nS2")));
    QVERIFY(text.trimmed().endsWith(QStringLiteral("UNKNOWN")));
    // An identifier without a record gets no log row, so three scans leave two rows. A batch also
    // unlocks no turnstile.
    QCOMPARE(m_f->logRows(), (QStringList{QStringLiteral("4/1/S1/1"), QStringLiteral("4/1/S2/1")}));
    QVERIFY(host.turnstile.isEmpty());
}

// Choosing from the list: the list is titled as the record selector's list step.
void tst_CheckInScreen::recordListIsTitled()
{
    m_f->group->getTrackOptions().getCheckInOutAdvancedOptions().setAllowLookupFromList(true);
    TestHost host(*m_f);
    host.start();
    auto* search = host.screen.wRecordSearch1;
    // Opening the additional options must leave the choice from the list already selected; the
    // test checks the button but never clicks it.
    search->cmdMoreOptions->click();
    QVERIFY(search->optSelectRecords->isChecked());
    host.screen.NextButtonClicked();
    QCOMPARE(search->getCurrentFrame(), int(wRecordSearch::frmRecordList));
    QCOMPARE(search->lblRecordListTitle->text(), QStringLiteral("Select Records"));
    QCOMPARE(search->lblRecordListDesc->text(), QStringLiteral("Select the records to view."));
}

void tst_CheckInScreen::agreementValuesAreEscaped()
{
    QVERIFY(m_files.isValid());
    auto& o = m_f->group->getTrackOptions();
    o.getCheckInOutAdvancedOptions().setPreviewRecord(false);
    clsOptionsNDA nda;
    nda.setShowNDA(true);
    nda.setSaveToFile(true);
    // The test doesn't create the folder "signed", so saving has to make it. The formula has no
    // extension either; the file is expected with .rtf added.
    nda.setFilePathFormula(m_files.path() + QStringLiteral("/signed/<<Last>>-<<First>>"));
    clsCompositeField text;
    text.setCompositeText(QStringLiteral("{\\rtf1\\ansi Name: <<First>>}"));
    nda.setNDAText(&text);
    o.setKeptText(QStringLiteral("CheckInNDAOptions"), nda.writeObject());
    TestHost host(*m_f);
    host.start();
    QTest::keyClicks(host.screen.wRecordSearch1->txtIDFieldData, QStringLiteral("S3"));
    host.screen.wRecordSearch1->toggleAutoSubmitTimer(false);
    QVERIFY(host.next());
    QCOMPARE(host.screen.getCurrentStep(), int(wCheckInAndOut::stAgreement));
    // The visitor's braces and backslash are text, not formatting.
    QVERIFY(host.screen.wNDAViewer1->getAgreementText().contains(QStringLiteral("Name: {\\b Cy}")));
    host.screen.wNDAViewer1->chkAccept->click();
    QVERIFY(host.next());
    QCOMPARE(host.screen.lblConfirmationTitle->text(), QStringLiteral("Check In Successful"));
    // The file name made of record values stays in the folder, its separators replaced.
    QFile file(m_files.path() + QStringLiteral("/signed/Carter-{_b Cy}.rtf"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    // Read as plain characters, the file holds a backslash before each brace and two backslashes
    // before the b. RTF readers turn these escapes back into the name exactly as it was typed.
    QVERIFY(file.readAll().contains("Name: \\{\\\\b Cy\\}"));
}

void tst_CheckInScreen::failedBadgePrintKeepsCheckIn()
{
    // The group's design holds no printable badge: the print fails, the check-in stands.
    auto& o = m_f->group->getTrackOptions();
    o.getCheckInOutAdvancedOptions().setPreviewRecord(false);
    o.getCheckInOutAdvancedOptions().setAutomaticallyPrintBadge(true);
    m_f->group->setIncludeBadgeDesign(true);
    TestHost host(*m_f);
    host.start();
    QTest::keyClicks(host.screen.wRecordSearch1->txtIDFieldData, QStringLiteral("S2"));
    host.screen.wRecordSearch1->toggleAutoSubmitTimer(false);
    QVERIFY(host.next());
    QCOMPARE(host.screen.lblConfirmationTitle->text(), QStringLiteral("Check In Successful"));
    // The order matters: the check-in is logged first with its success, then the print with its
    // failure. The failed print adds a row of its own and doesn't alter the one before it.
    QCOMPARE(m_f->logRows(), (QStringList{QStringLiteral("4/1/S2/1"), QStringLiteral("3/2/S2/0")}));
}

void tst_CheckInScreen::actionByStatusStoresItsOwnSignature()
{
    // Only check-ins capture a signature. Choosing the action by status, the person is checked in
    // by the time the signature is stored: it still belongs to the check-in.
    auto& task = modApp::getWorkstationOptions()->getWorkstationProfile().getTaskCheckInOut();
    task.setEnableOptionAutoCheckInOutFromStatus(true);
    auto& o = m_f->group->getTrackOptions();
    o.getCheckInOutAdvancedOptions().setPreviewRecord(false);
    o.setFlag(QStringLiteral("CaptureSignatureAtCheckIn"), true);
    o.getCheckInSignatureOptions().setImageSaveOption(isoStoreInDatabase);
    m_f->group->getKeyFields().setKeyField(kfCheckInSignature, QStringLiteral("Signature"));
    TestHost host(*m_f);
    QImage ink(200, 80, QImage::Format_RGB32);
    ink.fill(Qt::white);
    host.screen.setSignatureDevice(std::make_shared<clsSignatureSimulator>(ink));
    host.start();
    QTest::keyClicks(host.screen.wRecordSearch1->txtIDFieldData, QStringLiteral("S1"));
    host.screen.wRecordSearch1->toggleAutoSubmitTimer(false);
    QVERIFY(host.next());
    QCOMPARE(host.screen.getCurrentStep(), int(wCheckInAndOut::stSignature));
    QVERIFY(host.next());
    // Put back before the closing comparisons, because a failing QCOMPARE returns from the
    // function at once and would skip a line placed after it.
    task.setEnableOptionAutoCheckInOutFromStatus(false);
    QCOMPARE(host.screen.lblConfirmationTitle->text(), QStringLiteral("Check In Successful"));
    QCOMPARE(m_f->logRows(), QStringList{QStringLiteral("4/1/S1/1")});
    QVERIFY(!m_f->recordValue(QStringLiteral("S1"), QStringLiteral("Signature")).toByteArray().isEmpty());
}

// At the check-out of an edition that tracks lent items, the borrower is found in the group's
// host database (SQLite here) from the typed values, bound, and handed to the check-out.
void tst_CheckInScreen::borrowerLookup_data()
{
    // "typed" goes into the first borrower box and "step" is where one press of Next must lead:
    // stSearch when the borrower is accepted, stBorrower when the screen stays and shows "error".
    // "directory" selects an LDAP source instead of the database, and "imported" is the value that
    // must reach the item's Company field.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("directory");
    QTest::addColumn<QString>("imported");
    const QString none = QStringLiteral("No matching borrower record could be found. Please try again.");
    QTest::newRow("found") << "O'Brien" << true << int(wCheckInAndOut::stSearch) << "" << false << "Lab";
    QTest::newRow("nobody") << "Nobody" << true << int(wCheckInAndOut::stBorrower) << none << false << "";
    // Put into the SQL text as it stands, this would end the string and add a condition that is
    // true for both staff rows. Passed as a bound value it is just an odd name that nobody has.
    QTest::newRow("a quote finds nobody") << "' OR '1'='1" << true << int(wCheckInAndOut::stBorrower) << none << false << "";
    QTest::newRow("nothing typed") << "" << true << int(wCheckInAndOut::stBorrower) << none << false << "";
    QTest::newRow("not configured: passes without a borrower") << "" << false << int(wCheckInAndOut::stSearch) << ""
                                                                << false << "";
    // The two sources import different fields: the database rows give the department, the
    // directory rows the telephone number. The expected value therefore also shows which source
    // answered.
    QTest::newRow("directory: found") << "O'Brien" << true << int(wCheckInAndOut::stSearch) << "" << true << "555-0101";
    QTest::newRow("directory: a wildcard finds nobody") << "*" << true << int(wCheckInAndOut::stBorrower) << none << true << "";
    // Placed unescaped into a filter on sn, this would close that clause and open a second one
    // satisfied by any entry with a surname. Escaped, it is a literal surname without a match.
    QTest::newRow("directory: a clause finds nobody") << "x)(sn=*" << true << int(wCheckInAndOut::stBorrower) << none
                                                       << true << "";
    QTest::newRow("directory: nothing typed") << "" << true << int(wCheckInAndOut::stBorrower) << none << true << "";
}

// The directory's pick list, answered with its first entry.
struct FirstDirectoryEntry : infLaunchers
{
    int shown = 0;
    // Returns the index of the chosen entry, so 0 takes the first. This keeps the test from
    // waiting on a dialog that nobody would answer.
    std::optional<int> showDirectoryEntryChoice(const QList<NameValueMap>&, const NameValueMap&) override
    {
        ++shown;
        return 0;
    }
};

void tst_CheckInScreen::borrowerLookup()
{
    QFETCH(QString, typed);
    QFETCH(bool, configured);
    QFETCH(int, step);
    QFETCH(QString, error);
    QFETCH(bool, directory);
    QFETCH(QString, imported);
    // The borrower step belongs to this edition, so it has to be set before the screen is built.
    // The setting is global, and the last line of the test returns to the edition the other tests
    // run with.
    modApp::getEditionFeatures()->initialize(pcHoldara);
    // Each row gets its own database in the shared folder, otherwise CREATE TABLE would meet the
    // table of the row before. Blanks and colons of the row name become hyphens: "directory:
    // found" gives hosts-directory--found.db.
    const QString hosts = m_files.filePath(QStringLiteral("hosts-%1.db").arg(QTest::currentDataTag()).replace(u' ', u'-').replace(u':', u'-'));
    {
        // Creates an empty file for the connection to open; SQLite accepts a file of zero length
        // as a new database.
        QFile(hosts).open(QIODevice::WriteOnly);
        auto c = std::make_shared<AdoConnection>();
        c->setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + hosts);
        QVERIFY(c->open());
        QVERIFY(c->execute(QStringLiteral("CREATE TABLE Staff (ID INTEGER PRIMARY KEY, Name VARCHAR(50), Dept VARCHAR(20))")));
        // The doubled quote is how SQL writes one quote inside a string, so the stored name holds
        // a single one, as the directory entry does.
        QVERIFY(c->execute(QStringLiteral("INSERT INTO Staff (Name, Dept) VALUES ('Sean O''Brien', 'Lab'), ('Ann Smith', 'Desk')")));
        c->close();
    }
    clsHostLookupSettings* lookup = m_f->group->getHostLookupSettings();
    // Switched on for every row. The row that is not configured sets no source and no fields after
    // this, so it shows an enabled lookup with nothing to look up.
    lookup->setEnableCheckOutHostLookup(true);
    // Declared outside the branch so that the directory server keeps running while the screen asks
    // it. The host is created later and so is destroyed earlier, before the server goes away.
    LocalDirectory people;
    auto picks = std::make_shared<FirstDirectoryEntry>();
    modDialogs::setLaunchers(picks);
    const auto resetLaunchers = qScopeGuard([] { modDialogs::setLaunchers(nullptr); });
    if (directory) {
        QString reason;
        const QString base = QLatin1String(LocalDirectory::kBaseDN);
        // A blank line ends each entry, as LDIF requires. The marker %1 occurs in both entries,
        // and a single arg() call fills in both places.
        const QString ldif = QStringLiteral("dn: uid=hobrien,ou=people,%1\nobjectClass: inetOrgPerson\nuid: hobrien\n"
                                            "cn: Sean O'Brien\nsn: O'Brien\ntelephoneNumber: 555-0101\n\n"
                                            "dn: uid=asmith,ou=people,%1\nobjectClass: inetOrgPerson\nuid: asmith\n"
                                            "cn: Ann Smith\nsn: Smith\ntelephoneNumber: 555-0103\n\n")
                                 .arg(base);
        QVERIFY2(people.start({}, &reason, ldif), qPrintable(reason));
        DirectorySettings settings;
        settings.setHost(QStringLiteral("127.0.0.1"));
        settings.setPort(people.port());
        settings.setTransport(DirectorySettings::dtClear);   // the test's slapd speaks no TLS
        settings.setBaseDN(base);
        lookup->setHostDataSource(hdsDirectory);
        lookup->setHostLDAPSettings(&settings);
        // The lists for visitor and host fields belong together by position: what is typed for
        // Last is compared with sn, and telephoneNumber is copied into Company.
        lookup->setVisitorFieldsForLookup({QStringLiteral("Last")});
        lookup->setHostFieldsForLookup({QStringLiteral("sn")});
        lookup->setVisitorFieldsForImport({QStringLiteral("Company")});
        lookup->setHostFieldsForImport({QStringLiteral("telephoneNumber")});
        lookup->setShowMultipleMatches(false);
    } else if (configured) {
        clsWDOSession session;
        clsWDOAddress address;
        address.setDBType(dskConnectionString);
        address.setConnectionSettings(QStringLiteral("Provider=SQLite;Data Source=") + hosts);
        session.setAddress(&address);
        session.getCommand()->setLinkedTable(QStringLiteral("Staff"));
        lookup->setHostDataSource(hdsHostDatabase);
        lookup->setHostWDOSession(&session);
        // Here Last is compared with a Name column that holds the full name, so the "found" row
        // also needs the typed surname to match just a part of the stored value.
        lookup->setVisitorFieldsForLookup({QStringLiteral("Last")});
        lookup->setHostFieldsForLookup({QStringLiteral("Name")});
        lookup->setVisitorFieldsForImport({QStringLiteral("Company")});
        lookup->setHostFieldsForImport({QStringLiteral("Dept")});
        lookup->setShowMultipleMatches(false);
    }
    MessageCapture messages;
    TestHost host(*m_f);
    host.task = 4;
    host.start(false);
    QCOMPARE(host.screen.getCurrentStep(), int(wCheckInAndOut::stBorrower));
    // One lookup field is mapped, so only the first box may show; the second stays hidden in all
    // rows. Without configuration even the first is hidden and the instructions tell the user to
    // go on.
    QCOMPARE(host.screen.txtBorrowerLookupMappedFieldData[0]->isVisibleTo(&host.screen), configured);
    QCOMPARE(host.screen.txtBorrowerLookupMappedFieldData[1]->isVisibleTo(&host.screen), false);
    if (!configured)
        QCOMPARE(host.screen.lblBorrowerLookupInstructions->text(),
                 QStringLiteral("Host lookup has not been configured for this group. To continue, click Next."));
    host.screen.txtBorrowerLookupMappedFieldData[0]->setText(typed);
    QVERIFY(host.next());
    QCOMPARE(host.screen.getCurrentStep(), step);
    QCOMPARE(host.screen.lblBorrowerLookupError->isVisibleTo(&host.screen), !error.isEmpty());
    if (!error.isEmpty())
        QCOMPARE(host.screen.lblBorrowerLookupError->text(), error);
    if (configured && error.isEmpty()) {
        // The borrower's host values reach the item checked out to them.
        host.screen.wRecordSearch1->toggleAutoSubmitTimer(false);
        host.screen.wRecordSearch1->txtIDFieldData->setText(QStringLiteral("S1"));
        // The number of steps up to the result isn't fixed here. The limit of six presses ends the
        // loop if the screen gets stuck, and the comparison after it then fails instead of the
        // test hanging.
        for (int i = 0; i < 6 && host.screen.getCurrentStep() != int(wCheckInAndOut::stResult); ++i)
            QVERIFY(host.next());
        QCOMPARE(m_f->recordValue(QStringLiteral("S1"), QStringLiteral("Company")).toString(), imported);
    }
    modApp::getEditionFeatures()->initialize(pcRallyon);
}

// A check-in with the agreement and a signature: the signed agreement prints by itself on the
// report printer (its text and the signature picture in the PDF) and is filed as RTF.
void tst_CheckInScreen::signedAgreementPrintedAndFiled()
{
    auto& o = m_f->group->getTrackOptions();
    clsOptionsNDA nda;
    nda.setShowNDA(true);
    nda.setAutomaticallyPrint(true);
    nda.setSaveToFile(true);
    // Badge holds the identifier, so for S1 the signed agreement is expected as agreements/S1.rtf.
    // The test creates that folder itself a few lines below.
    nda.setFilePathFormula(m_files.filePath(QStringLiteral("agreements/<<Badge>>")));
    clsCompositeField text;
    text.setCompositeText(QStringLiteral("{\\rtf1\\ansi I, <<First>> <<Last>>, agree.}"));
    nda.setNDAText(&text);
    o.setKeptText(QStringLiteral("CheckInNDAOptions"), nda.writeObject());
    o.setFlag(QStringLiteral("CaptureSignatureAtCheckIn"), true);
    o.getCheckInSignatureOptions().setImageSaveOption(0);
    m_f->group->getKeyFields().setKeyField(kfCheckInSignature, QStringLiteral("Signature"));
    QDir().mkpath(m_files.filePath(QStringLiteral("agreements")));
    const QString pdf = m_files.filePath(QStringLiteral("agreement.pdf"));
    clsPrinterSettings reportPrinter;
    // With a path ending in .pdf as the printer name, the report lands in a file that the test can
    // examine, and no printer is needed.
    reportPrinter.setPrinterName(pdf);
    modApp::getWorkstationOptions()->getWorkstationProfile().getDeviceOptions().setReportPrinterSettings(&reportPrinter);

    MessageCapture messages;
    TestHost host(*m_f);
    QImage ink(240, 90, QImage::Format_RGB32);
    ink.fill(Qt::white);
    {
        QPainter painter(&ink);
        painter.setPen(QPen(Qt::black, 4));
        painter.drawLine(10, 70, 230, 20);
    }
    host.screen.setSignatureDevice(std::make_shared<clsSignatureSimulator>(ink));
    host.start();
    QTest::keyClicks(host.screen.wRecordSearch1->txtIDFieldData, QStringLiteral("S1"));
    // Presses Next through whatever steps the options bring, at most eight times, so a stuck
    // screen ends the loop. Acceptance is clicked only while Next is disabled, because a second
    // click would clear the check box again.
    for (int i = 0; i < 8 && host.screen.getCurrentStep() != int(wCheckInAndOut::stResult); ++i) {
        if (host.screen.getCurrentStep() == int(wCheckInAndOut::stAgreement) && !host.nextEnabled)
            host.screen.wNDAViewer1->chkAccept->click();
        QVERIFY(host.next());
    }
    QCOMPARE(host.screen.lblConfirmationTitle->text(), QStringLiteral("Check In Successful"));
    QProcess text2;
    // The argument "-" makes pdftotext write to standard output. This tool and pdfimages below
    // have to be installed on the machine that runs the test.
    text2.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text2.waitForFinished(60000));
    // simplified() turns line breaks and runs of blanks into single blanks, so the sentence is
    // found even if the page wraps it. On failure the captured prompts are printed, as they may
    // tell why printing didn't happen.
    QVERIFY2(QString::fromUtf8(text2.readAllStandardOutput()).simplified().contains(QStringLiteral("I, Ann Abbott, agree.")),
             qPrintable(messages.prompts.join(QLatin1Char('|'))));
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QVERIFY(images.waitForFinished(60000));
    const QStringList rows = QString::fromUtf8(images.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(rows.size() >= 3, qPrintable(rows.join(QLatin1Char('\n'))));   // two heading lines, then the picture
    QVERIFY(QFileInfo::exists(m_files.filePath(QStringLiteral("agreements/S1.rtf"))));
}

// The signature device is the one the workstation names: the pad with a display, an ink pad
// (its model chosen by name), the screen's own box, or none for a name of no known family.
void tst_CheckInScreen::padFromTheWorkstation_data()
{
    QTest::addColumn<QString>("device");
    // The other values are the kind passed to the pad factory: 0 for the pad with a display, 1 for
    // the ink pad. "box" tells whether the screen's own drawing area shows, and "signatureStep"
    // whether the run stops for a signature at all.
    QTest::addColumn<int>("padKind");   // -1: no pad made
    QTest::addColumn<bool>("box");
    QTest::addColumn<bool>("signatureStep");
    QTest::newRow("display pad") << "Topaz Signature Pad" << 0 << false << true;
    QTest::newRow("ink pad") << "Interlink ePad" << 1 << false << true;
    QTest::newRow("touch screen") << "touchscreen signature" << -1 << true << true;
    QTest::newRow("unknown name") << "Pad 3000" << -1 << false << false;
}

void tst_CheckInScreen::padFromTheWorkstation()
{
    QFETCH(QString, device);
    QFETCH(int, padKind);
    QFETCH(bool, box);
    QFETCH(bool, signatureStep);
    auto& devices = modApp::getWorkstationOptions()->getWorkstationProfile().getDeviceOptions();
    devices.setSignaturePadDeviceName(device);
    auto& registration = modApp::getWorkstationOptions()->getWorkstationProfile().getTaskRegistration();
    const bool skip = registration.getEnableOptionSkipSignatureCapture();
    // With this option on, the signature step could be left out whatever the device is, so it is
    // switched off for the test. The earlier value is kept above and restored by the guard.
    registration.setEnableOptionSkipSignatureCapture(false);
    const int thickness = devices.GetSignaturePadOptions().getLineThickness();
    devices.GetSignaturePadOptions().setLineThickness(2);
    QList<int> made;
    clsSignaturePadSimulator* pad = nullptr;
    // Records each kind asked for and keeps a plain pointer to the pad, which the screen owns from
    // then on. That pointer is good only while the host is alive. The lambda refers to locals of
    // this test, so the guard has to remove the factory before they go.
    modCaptureImage::setSignaturePadFactory([&](int kind) {
        made << kind;
        auto p = std::make_unique<clsSignaturePadSimulator>(true);
        pad = p.get();
        return p;
    });
    // Runs on every way out, including a failed check and the early return for the unknown name.
    // It is declared before the host, so the screen is destroyed first and the settings change
    // back afterwards.
    const auto restore = qScopeGuard([&devices, thickness, &registration, skip] {
        registration.setEnableOptionSkipSignatureCapture(skip);
        devices.setSignaturePadDeviceName(clsWorkstationDevices::kAutoDetect);
        devices.GetSignaturePadOptions().setLineThickness(thickness);
        modCaptureImage::setSignaturePadFactory({});
    });
    auto& o = m_f->group->getTrackOptions();
    o.getCheckInOutAdvancedOptions().setPreviewRecord(false);
    o.setFlag(QStringLiteral("CaptureSignatureAtCheckIn"), true);
    o.getCheckInSignatureOptions().setImageSaveOption(isoStoreInDatabase);
    m_f->group->getKeyFields().setKeyField(kfCheckInSignature, QStringLiteral("Signature"));
    MessageCapture messages;
    TestHost host(*m_f);
    host.start();
    // The whole list is compared, so this also proves that start() asked for one pad and not
    // several, and for none with the touch screen or an unknown name.
    QCOMPARE(made, padKind < 0 ? QList<int>{} : QList<int>{padKind});
    QTest::keyClicks(host.screen.wRecordSearch1->txtIDFieldData, QStringLiteral("S1"));
    host.screen.wRecordSearch1->toggleAutoSubmitTimer(false);
    QVERIFY(host.next());
    // Capture is switched on, but a name of no known family provides nothing to sign on. The
    // check-in then goes straight to its result without a signature instead of failing.
    if (!signatureStep) {
        QCOMPARE(host.screen.lblConfirmationTitle->text(), QStringLiteral("Check In Successful"));
        return;
    }
    QCOMPARE(host.screen.getCurrentStep(), int(wCheckInAndOut::stSignature));
    // May be null when the screen has no drawing box, hence the test of the pointer in the next
    // line. The branch for the touch screen uses it only after box has been confirmed as true.
    auto* capture = host.screen.findChild<wSignatureCapture*>();
    QCOMPARE(capture && capture->isVisible(), box);
    QImage ink(200, 80, QImage::Format_RGB32);
    ink.fill(Qt::white);
    if (pad) {
        QVERIFY(pad->isCaptureEnabled());
        // The line thickness of 2 set above reaches the two families on different scales: the
        // display pad gets a pen width of 20, the ink pad 4. Only the ink pad is given a model.
        QCOMPARE(pad->getPenWidth(), padKind == 0 ? 20 : 4);
        QCOMPARE(pad->getModel(), padKind == 1 ? modCaptureImage::getInterlinkDeviceClassID(device) : QString());
        // Nothing signed yet: the step stays and says so.
        QVERIFY(host.next());
        QCOMPARE(host.screen.getCurrentStep(), int(wCheckInAndOut::stSignature));
        QCOMPARE(messages.count(QStringLiteral("Please sign before clicking 'Ok' to continue.")), 1);
        pad->sign(ink);
    } else {
        const QString file = m_files.filePath(QStringLiteral("touch.png"));
        // Saving an empty box must return false, ask once for a signature and leave no file
        // behind. The same call succeeds after the stroke drawn below.
        QVERIFY(!host.screen.SaveTouchScreenSignatureAsFile(file, false));
        QCOMPARE(messages.count(QStringLiteral("Please sign before clicking 'Ok' to continue.")), 1);
        QVERIFY(!QFile::exists(file));
        // Press, move and release form one stroke from (10, 10) to (60, 30), enough for the box to
        // count as signed.
        QTest::mousePress(capture, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(capture, QPoint(60, 30));
        QTest::mouseRelease(capture, Qt::LeftButton, {}, QPoint(60, 30));
        QVERIFY(host.screen.SaveTouchScreenSignatureAsFile(file, false));
        QVERIFY(!QImage(file).isNull());
    }
    QVERIFY(host.next());
    QCOMPARE(host.screen.lblConfirmationTitle->text(), QStringLiteral("Check In Successful"));
    QVERIFY(!m_f->recordValue(QStringLiteral("S1"), QStringLiteral("Signature")).toByteArray().isEmpty());
}

// A batch read from the collector checks its people in; then the screen offers to empty the
// collector, and empties it only on Yes, through a connection of its own.
void tst_CheckInScreen::collectorBatchOffersToClear()
{
    auto& task = modApp::getWorkstationOptions()->getWorkstationProfile().getTaskCheckInOut();
    task.setEnableOptionBatchCheckInOut(true);
    // With the file source off and the device on, choosing the import below can only read from the
    // simulated collector.
    task.getBatchCheckInOutOptions().setAllowLoadScansFromFile(false);
    task.getBatchCheckInOutOptions().setAllowLoadScansFromDevice(true);
    const auto restore = qScopeGuard([&task] {
        task.setEnableOptionBatchCheckInOut(false);
        modOpticon::setLibrary(nullptr);
        modCLShare::setMessageAnswerer({});
    });
    m_f->group->getTrackOptions().getCheckInOutAdvancedOptions().setPreviewRecord(false);
    // Answers No in the first round and Yes in the second. Collector and host are new in each
    // round, while the fixture stays, so the log grows over both.
    for (const bool agree : {false, true}) {
        auto collector = std::make_shared<clsOpticonSimulator>();
        collector->packets << clsOpticonSimulator::packet(QStringLiteral("S1"), QDateTime(QDate(2026, 5, 4), QTime(8, 1)))
                           << clsOpticonSimulator::packet(QStringLiteral("S2"), QDateTime(QDate(2026, 5, 4), QTime(8, 2)));
        modOpticon::setLibrary(collector);
        int asked = 0;
        // Answers only the question about emptying the collector and leaves all others to the
        // default answer. Counting here shows that the question is asked exactly once per batch,
        // whatever the reply.
        modCLShare::setMessageAnswerer([&](const QString& prompt, int buttons, const QString&) -> int {
            if (!prompt.contains(QStringLiteral("delete all records from the barcode scanner")))
                return modCLShare::defaultAnswer(buttons);
            ++asked;
            return modCLShare::MessageAnswer(agree ? modCLShare::vbYes : modCLShare::vbNo);
        });
        TestHost host(*m_f);
        host.start();
        host.screen.wRecordSearch1->cmdMoreOptions->click();
        host.screen.wRecordSearch1->optImportRecords->setChecked(true);
        // The first Next reads the collector and leads to the confirmation of the batch, the
        // second processes it. Both go directly to the screen, so the state of the host's button
        // plays no part.
        host.screen.NextButtonClicked();
        QCOMPARE(host.screen.wRecordSearch1->getCurrentFrame(), int(wRecordSearch::frmBatchConfirm));
        host.screen.NextButtonClicked();
        QCOMPARE(host.screen.getCurrentStep(), int(wCheckInAndOut::stBatchResults));
        QVERIFY(host.screen.getBatchResultsText().contains(QStringLiteral("S1\nS2")));
        QCOMPARE(asked, 1);
        QCOMPARE(collector->clears, agree ? 1 : 0);
        QCOMPARE(collector->packets.isEmpty(), agree);
    }
    // Two people in each of two rounds make four rows. Keeping or emptying the collector has no
    // effect on what was checked in.
    QCOMPARE(m_f->logRows().size(), 4);
}

void tst_CheckInScreen::agreementSignedOnThePad_data()
{
    QTest::addColumn<bool>("modifySignature");
    // Without the modify option the signature itself finishes the check-in. With it the screen
    // stays on the signature step, offers to clear the signature and waits for Next.
    QTest::newRow("goes on when signed") << false;
    QTest::newRow("waits for Next") << true;
}

// A pad with a display set up to show the agreement: the screen's agreement step is left out, the
// pad shows the agreement filled for the record, and the signature made under it is the visit's.
void tst_CheckInScreen::agreementSignedOnThePad()
{
    QFETCH(bool, modifySignature);
    auto& profile = modApp::getWorkstationOptions()->getWorkstationProfile();
    auto& devices = profile.getDeviceOptions();
    devices.setSignaturePadDeviceName(QStringLiteral("Topaz Signature Pad"));
    // This moves the agreement from the screen to the pad. The run below therefore goes from the
    // search directly to the signature step, although the agreement is switched on.
    devices.GetSignaturePadOptions().setDisplayNDAOnPad(true);
    auto& registration = profile.getTaskRegistration();
    const bool modify = registration.getEnableOptionModifySignature();
    registration.setEnableOptionModifySignature(modifySignature);
    clsSignaturePadSimulator* pad = nullptr;
    modCaptureImage::setSignaturePadFactory([&](int) {
        auto p = std::make_unique<clsSignaturePadSimulator>(true);
        pad = p.get();
        return p;
    });
    const auto restore = qScopeGuard([&] {
        devices.setSignaturePadDeviceName(clsWorkstationDevices::kAutoDetect);
        devices.GetSignaturePadOptions().setDisplayNDAOnPad(false);
        registration.setEnableOptionModifySignature(modify);
        modCaptureImage::setSignaturePadFactory({});
    });
    auto& o = m_f->group->getTrackOptions();
    o.getCheckInOutAdvancedOptions().setPreviewRecord(false);
    clsOptionsNDA nda;
    nda.setShowNDA(true);
    clsCompositeField text;
    text.setCompositeText(QStringLiteral("{\\rtf1\\ansi I, <<First>> <<Last>>, agree.}"));
    nda.setNDAText(&text);
    o.setKeptText(QStringLiteral("CheckInNDAOptions"), nda.writeObject());
    o.setFlag(QStringLiteral("CaptureSignatureAtCheckIn"), true);
    o.getCheckInSignatureOptions().setImageSaveOption(isoStoreInDatabase);
    m_f->group->getKeyFields().setKeyField(kfCheckInSignature, QStringLiteral("Signature"));

    MessageCapture messages;
    TestHost host(*m_f);
    host.start();
    QVERIFY(pad);
    QTest::keyClicks(host.screen.wRecordSearch1->txtIDFieldData, QStringLiteral("S1"));
    host.screen.wRecordSearch1->toggleAutoSubmitTimer(false);
    QVERIFY(host.next());
    QCOMPARE(host.screen.getCurrentStep(), int(wCheckInAndOut::stSignature));
    // While the agreement is on the pad, the pad alone can move things forward, so the host's
    // button is hidden and not merely disabled.
    QVERIFY(!host.nextVisible);
    QCOMPARE(host.screen.lblSignatureCaptureInstructions->text(), QStringLiteral("See the signature pad to continue."));
    QVERIFY(pad->isAgreementActive());
    QCOMPARE(pad->getAgreementText().simplified(), QStringLiteral("I, Ann Abbott, agree."));

    QImage ink(200, 80, QImage::Format_RGB32);
    ink.fill(Qt::white);
    // The screen reacts within this call: no events are processed before the next check, yet in
    // the row "goes on when signed" the result is already showing.
    pad->signAgreement(ink);
    if (modifySignature) {
        QCOMPARE(host.screen.getCurrentStep(), int(wCheckInAndOut::stSignature));
        QVERIFY(host.screen.cmdClearSignature->isVisibleTo(&host.screen));
        QVERIFY(host.next());
    }
    QCOMPARE(host.screen.lblConfirmationTitle->text(), QStringLiteral("Check In Successful"));
    // Once the visit is done the agreement has to be gone from the pad, so the next person doesn't
    // meet it. The user must not have been asked to sign either, since the signature came from the
    // pad.
    QVERIFY(!pad->isAgreementActive());
    QVERIFY(!m_f->recordValue(QStringLiteral("S1"), QStringLiteral("Signature")).toByteArray().isEmpty());
    QCOMPARE(messages.count(QStringLiteral("Please sign")), 0);
}

void tst_CheckInScreen::identifierClaimedByAnotherGroup_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("watchListErrors");
    QTest::addColumn<bool>("manualUpdateInVisitors");
    // Per identifier: "group/result", or "-" when nothing was logged for it.
    QTest::addColumn<QStringList>("rows");
    // The expected list holds just what the log query returns, in log order. In "batch, manual
    // update" V1 therefore has no entry at all, and S1 is still checked in after it.
    QTest::newRow("claimed") << QStringList{QStringLiteral("V1")} << false << false
                             << QStringList{QStringLiteral("Visitors/1")};
    QTest::newRow("unclaimed") << QStringList{QStringLiteral("S2")} << false << false
                               << QStringList{QStringLiteral("People/1")};
    QTest::newRow("watch list in error") << QStringList{QStringLiteral("V1")} << true << false << QStringList{};
    // V9 starts with V, so the second group claims it, but that group's table holds only V1. The
    // lookup fails there and isn't tried again in the first group.
    QTest::newRow("claimed, not found") << QStringList{QStringLiteral("V9")} << false << false << QStringList{};
    QTest::newRow("batch") << QStringList{QStringLiteral("V1"), QStringLiteral("S1")} << false << false
                           << QStringList{QStringLiteral("Visitors/1"), QStringLiteral("People/1")};
    QTest::newRow("batch, manual update") << QStringList{QStringLiteral("V1"), QStringLiteral("S1")} << false << true
                                          << QStringList{QStringLiteral("People/1")};
    // No identifier here: the group was chosen elsewhere before the screen opened.
    QTest::newRow("another screen's choice stays") << QStringList{} << false << false << QStringList{};
}

// A scanned identifier is looked up in the group whose rule claims it; the group chosen before
// is current again afterwards.
void tst_CheckInScreen::identifierClaimedByAnotherGroup()
{
    QFETCH(QStringList, ids);
    QFETCH(bool, watchListErrors);
    QFETCH(bool, manualUpdateInVisitors);
    QFETCH(QStringList, rows);
    m_f->group->getTrackOptions().getCheckInOutAdvancedOptions().setPreviewRecord(false);
    // The list of groups is loaded from the server further down, so the preview option set on this
    // group has to be stored first or the loaded copy would lack it.
    QVERIFY(m_f->group->UpdateOnServer());
    // A second group over a table of its own, claiming identifiers that start with V.
    {
        auto c = std::make_shared<AdoConnection>();
        c->setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + m_f->recordPath);
        QVERIFY(c->open());
        // The condition WHERE 0 is never true, so the new table takes over the columns of People
        // without any of its rows. The one record V1 is added next.
        QVERIFY(c->execute(QStringLiteral("CREATE TABLE \"Guests\" AS SELECT * FROM \"People\" WHERE 0")));
        QVERIFY(c->execute(QStringLiteral("INSERT INTO \"Guests\" (\"ID\", \"Badge\", \"First\", \"Last\") "
                                          "VALUES (1, 'V1', 'Val', 'Vance')")));
    }
    clsWDOAddress address;
    address.setDBType(dskAccess);
    address.setConnectionSettings(m_f->recordPath);
    clsWDOSession guests;
    guests.setAddress(&address);
    guests.getCommand()->setCommandType(cmdSelectStatement);
    guests.getCommand()->setLinkedTable(QStringLiteral("Guests"));
    clsAdminResCardSource visitors;
    visitors.setName(QStringLiteral("Visitors"));
    // The group finds its table through its design text, so the session pointing at Guests is
    // written into a Document block there. The key fields can be taken over unchanged because both
    // tables have the same columns.
    visitors.setDesignText(TaggedTextSerializer::instance().writeBlock(QStringLiteral("Document"), guests.writeObject()));
    visitors.getKeyFields().assignObject(&m_f->group->getKeyFields());
    visitors.getTrackOptions().getCheckInOutAdvancedOptions().setPreviewRecord(false);
    visitors.getTrackOptions().setManualUpdateOnCheckIn(manualUpdateInVisitors);
    auto& rule = visitors.getTrackOptions().getAutoSelectOptions();
    rule.setAutoSelect(true);
    rule.setCompareMethod(cmStartsWith);
    // V1 and V9 start with V and are claimed; S1 and S2 are not and stay with the group that was
    // selected before.
    rule.setCompareValue(QStringLiteral("V"));
    QVERIFY(visitors.AddToServer());
    auto list = modApp::getCardSources();
    QVERIFY(list->loadCardSources());
    // People is the choice made before the screen opens. The last line of the test checks that it
    // is current again, whatever happened in between.
    QVERIFY(list->selectCardSource(QStringLiteral("People")));

    TestHost host(*m_f);
    // A second answer to a signal the host already answers. Qt runs slots in the order of their
    // connection, so this one writes last and replaces the fixed group with the one currently
    // selected in the list.
    QObject::connect(&host.screen, &wCheckInAndOut::eveGetCardSource,
                     [list](auto& cs) { cs = list->getSelectedCardSource(); });
    QObject::connect(&host.screen, &wCheckInAndOut::eveAreWatchlistErrorsPresent,
                     [watchListErrors](bool& present) { present = watchListErrors; });
    // Stands for another screen that has already switched to Visitors. This screen didn't make
    // that choice, so hiding it must not bring People back.
    if (ids.isEmpty())
        QVERIFY(list->autoSelectCardSource(QStringLiteral("V1")));
    host.start();
    if (ids.isEmpty()) {
        host.screen.hide();
        QCOMPARE(list->getSelectedCardSource()->getName(), QStringLiteral("Visitors"));
        return;
    }
    if (ids.size() > 1) {
        clsTokenValuePairList batch;
        batch.setAllowDuplicateTokens(true);
        for (const QString& id : ids)
            batch.addTokenValuePair(id, QDateTime(QDate(2026, 5, 4), QTime(8, 0)));
        host.screen.setBatchIDs(batch);
        QVERIFY(host.next());
        QCOMPARE(host.screen.getCurrentStep(), int(wCheckInAndOut::stBatchResults));
        // A batch has no step where somebody could fill in the manual fields, so identifiers of
        // such a group are reported under a heading of their own and not checked in.
        if (manualUpdateInVisitors)
            QVERIFY2(host.screen.getBatchResultsText().contains(
                         QStringLiteral("auto-group selection failed for groups using manual update fields:\nV1")),
                     qPrintable(host.screen.getBatchResultsText()));
    } else {
        QTest::keyClicks(host.screen.wRecordSearch1->txtIDFieldData, ids.first());
        host.screen.wRecordSearch1->toggleAutoSubmitTimer(false);
        QVERIFY(host.next());
        // An empty list of expected rows means the lookup was refused or missed. The screen then
        // stays on the search step with its failure label, otherwise it shows the result.
        QCOMPARE(host.screen.getCurrentStep(),
                 int(rows.isEmpty() ? wCheckInAndOut::stSearch : wCheckInAndOut::stResult));
        QCOMPARE(host.screen.wRecordSearch1->lblLookupFailed->isVisibleTo(&host.screen), rows.isEmpty());
    }
    // Joins each log row to the group it was logged under, so "Visitors/1" proves that V1 was
    // recorded for the claiming group and not for the one selected before.
    const QStringList logged = m_f->company.column(
        QStringLiteral("SELECT g.\"Name\" || '/' || CAST(l.\"ResultID\" AS TEXT) FROM \"logPerson\" l "
                       "JOIN \"resCardSource\" g ON g.\"ID\" = l.\"CardSourceID\" ORDER BY l.\"ID\""));
    QCOMPARE(logged, rows);
    // After a miss or a batch the earlier group must be current again without any further press.
    // Only a single logged identifier leaves the result open, so just that case needs another
    // Next.
    if (!rows.isEmpty() && ids.size() == 1) {
        // While the result shows, the claiming group is current; leaving the run goes back.
        host.screen.NextButtonClicked();
        QCOMPARE(host.hidden, QList<int>{-1});
    }
    QCOMPARE(list->getSelectedCardSource()->getName(), QStringLiteral("People"));
}

// Supplies main() and creates the application. The moc output is included after it because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_CheckInScreen)
#include "tst_checkinscreen.moc"
