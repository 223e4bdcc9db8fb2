/*
 * Drives modCheckInSteps::completeAction with a signature and an agreement to store, then checks
 * its return value, the messages raised and the files left on disk. Each data row points the two
 * outputs at a usable folder or below a plain file, where writing must fail. init builds a new
 * fixture and folder for every row, the test fills a Visit from them, and cleanup drops both and
 * releases the clock.
 */
#include "tracking/CheckInFixture.h"

#include "common/MessageCapture.h"
#include "platform/Clock.h"
#include "tracking/clsOptionsPGImageCapture.h"
#include "tracking/modCheckInSteps.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// The steps after a check-in, driven as the check-in screen drives them: a step that cannot store
// what it holds is reported and leaves the following steps to run.
class tst_CheckInSteps : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls this static hook before it constructs the application object, so the user
    // folders are switched before a test runs.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void failedStoreIsReported_data();
    void failedStoreIsReported();

private:
    std::unique_ptr<CheckInFixture> m_f;
    // A folder of its own for each case.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_CheckInSteps::init()
{
    Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(9, 5, 0)));
    m_f = std::make_unique<CheckInFixture>();
    QString reason;
    QVERIFY2(m_f->create({QStringLiteral("S1|Ann|Abbott|0|0")}, &reason), qPrintable(reason));
    m_dir = std::make_unique<QTemporaryDir>();
    // A plain file where a folder is wanted: nothing can be written below it.
    QFile blocker(m_dir->filePath(QStringLiteral("blocked")));
    // Opening for writing creates the file, and it stays on disk after blocker goes out of scope.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
}

void tst_CheckInSteps::cleanup()
{
    m_f.reset();
    m_dir.reset();
    Clock::setFixed(QDateTime());
}

void tst_CheckInSteps::failedStoreIsReported_data()
{
    QTest::addColumn<QString>("signatureFolder");
    QTest::addColumn<QString>("agreementFolder");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<bool>("signatureWritten");
    QTest::addColumn<bool>("agreementWritten");
    // Nothing here creates the ok folder, so these rows also need the steps to make a missing
    // folder.
    QTest::newRow("both stored") << "ok" << "ok" << true << "" << true << true;
    QTest::newRow("signature file fails: reported, the agreement is still kept")
        << "blocked" << "ok" << false << "wCheckInAndOut.saveSignatureData" << false << true;
    QTest::newRow("agreement file fails: reported, the signature is already kept")
        << "ok" << "blocked" << false << "wCheckInAndOut.saveAgreementToFile" << true << false;
}

void tst_CheckInSteps::failedStoreIsReported()
{
    QFETCH(QString, signatureFolder);
    QFETCH(QString, agreementFolder);
    QFETCH(bool, stored);
    QFETCH(QString, reported);
    QFETCH(bool, signatureWritten);
    QFETCH(bool, agreementWritten);
    MessageCapture messages;

    auto& capture = m_f->group->getTrackOptions().getCheckInSignatureOptions();
    capture.setImageSaveOption(isoSaveAsFile);
    // With the only record being S1, the placeholder must give sig-S1.png.
    capture.getImagePathOptions().setStoredPath(m_dir->filePath(signatureFolder + QStringLiteral("/sig-<<Badge>>.png")));

    modCheckInSteps::Visit visit;
    visit.cardSource = m_f->group;
    visit.location = std::make_shared<clsAdminResLocation>(m_f->location);
    visit.session = m_f->session();
    QVERIFY(visit.session);
    visit.recordset = visit.session->getRecordset().get();
    visit.recordPosition = 1;
    visit.checkIn = true;
    visit.signatureStep = true;
    visit.signature = QImage(120, 40, QImage::Format_RGB32);
    visit.signature.fill(Qt::white);
    visit.agreementStep = true;
    visit.agreementOptions.setShowNDA(true);
    visit.agreementOptions.setSaveToFile(true);
    // The formula has no extension, yet nda-S1.rtf is expected, so the step has to add it.
    visit.agreementOptions.setFilePathFormula(m_dir->filePath(agreementFolder + QStringLiteral("/nda-<<Badge>>")));
    visit.agreementRtf = QStringLiteral("{\\rtf1\\ansi I agree.}");

    QCOMPARE(modCheckInSteps::completeAction(visit), stored);
    // Counting by the common prefix catches a second report from the other step as well; the next
    // check pins down which one it was.
    QCOMPARE(messages.count(QStringLiteral("wCheckInAndOut.")), reported.isEmpty() ? 0 : 1);
    if (!reported.isEmpty())
        QCOMPARE(messages.count(reported), 1);
    // Both checks look below ok, so an output sent to blocked must be absent there.
    QCOMPARE(QFile::exists(m_dir->filePath(QStringLiteral("ok/sig-S1.png"))), signatureWritten);
    QCOMPARE(QFile::exists(m_dir->filePath(QStringLiteral("ok/nda-S1.rtf"))), agreementWritten);
}

QTEST_MAIN(tst_CheckInSteps)
#include "tst_checkinsteps.moc"
