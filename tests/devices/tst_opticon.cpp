/*
 * Tests the Opticon functions against a simulated collector, so no device is needed. init()
 * installs a new simulator before each test; a test then loads packets into it or changes its
 * answers, and checks what the module returns through its usual calls.
 */
#include "devices/modOpticon.h"
#include "util/clsTokenValuePairList.h"

#include "common/MessageCapture.h"

#include <QtTest>

class tst_Opticon : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void readsScansInOrder();
    void packetLayoutAndDamage();
    void presence();
};

namespace {
std::shared_ptr<clsOpticonSimulator> collector;
const QDateTime kMorning(QDate(2026, 3, 4), QTime(8, 15, 30));
} // namespace

void tst_Opticon::init()
{
    collector = std::make_shared<clsOpticonSimulator>();
    modOpticon::setLibrary(collector);
}

void tst_Opticon::readsScansInOrder()
{
    QVERIFY(modOpticon::getOpticonScans()->isEmpty());
    // B100 comes twice on purpose: the list must keep repeated barcodes and their order.
    collector->packets = {clsOpticonSimulator::packet("B100", kMorning), clsOpticonSimulator::packet("B200", kMorning.addSecs(60)),
                          clsOpticonSimulator::packet("B100", kMorning.addSecs(120))};
    QVERIFY(modOpticon::connectToOpticonScanner(3));
    QCOMPARE(collector->opened, 3);
    const auto scans = modOpticon::getOpticonScans();
    QCOMPARE(scans->getTokens(false), (QStringList{"B100", "B200", "B100"}));
    // List indexes start at 1, so 3 is the last packet, 120 seconds after kMorning.
    QCOMPARE(scans->getValueAtIndex(3).toDateTime(), kMorning.addSecs(120));
    QVERIFY(modOpticon::clearOpticonScanner());
    QVERIFY(modOpticon::getOpticonScans()->isEmpty());
    QVERIFY(modOpticon::disconnectFromOpticonScanner());
}

void tst_Opticon::packetLayoutAndDamage()
{
    MessageCapture messages;
    // Count 12: a barcode of 7 characters (bytes 2 to 8), the time stamp from byte 9.
    const QByteArray twelve = clsOpticonSimulator::packet("1234567", kMorning);
    QCOMPARE(int(twelve.at(0)), 12);
    QByteArray badStamp = clsOpticonSimulator::packet("ABC", kMorning);
    // ABC fills bytes 2 to 4 and the stamp starts at byte 5, so byte 9 is the fifth of the stamp.
    badStamp[2 + 3 + 4] = char(13); // month 13
    QByteArray lying = clsOpticonSimulator::packet("XYZ", kMorning);
    lying[0] = char(200); // a count far beyond the 51-byte packet
    QByteArray tooSmall = clsOpticonSimulator::packet("Q", kMorning);
    tooSmall[0] = char(2);
    collector->packets = {twelve, badStamp, lying, tooSmall, clsOpticonSimulator::packet("LAST", kMorning)};
    const auto scans = modOpticon::getOpticonScans();
    // The damaged packets are skipped; the others are read.
    QCOMPARE(scans->getTokens(false), (QStringList{"1234567", "ABC", "LAST"}));
    QCOMPARE(scans->getValueAtIndex(1).toDateTime(), kMorning);
    // An impossible date costs only the time: ABC stays in the list with an invalid value, while a
    // wrong count drops the whole packet.
    QVERIFY(!scans->getValueAtIndex(2).isValid());
    QVERIFY(!modOpticon::getIDTimePairFromScanner(-1));
    QVERIFY(!modOpticon::getIDTimePairFromScanner(99));
}

void tst_Opticon::presence()
{
    MessageCapture messages;
    QVERIFY(modOpticon::isOpticonScannerPresent());
    // The collector is still present here, but this answer alone makes the check fail, without a
    // prompt.
    collector->interrogateAnswer = 1;
    QVERIFY(!modOpticon::isOpticonScannerPresent());
    QCOMPARE(messages.prompts.size(), 0);
    collector->present = false;
    QVERIFY(!modOpticon::connectToOpticonScanner(1));
    QVERIFY(!modOpticon::isOpticonScannerPresent());
    // Two calls have failed by now, yet the message may appear only once.
    QCOMPARE(messages.count("No Opticon scanner has been detected."), 1);
}

QTEST_GUILESS_MAIN(tst_Opticon)
#include "tst_opticon.moc"
