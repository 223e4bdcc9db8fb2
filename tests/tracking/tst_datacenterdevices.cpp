/*
 * Checks how scanned identifiers are framed, queued and processed, how turnstile command text
 * becomes bytes, and how a check-in drives a gate. Bytes or whole identifiers go into
 * clsDataCenterDevices, and its processScannedID hook records what comes out in m_processed. The
 * other hooks read members that a test can change between calls. One test runs the whole path over
 * pseudo-terminals, with the clock fixed so that the closing delay can be stepped by hand. Qt Test
 * calls init and cleanup around each test and each data row, so recorded state does not carry
 * over.
 */
#include "base/modCLShare.h"
#include "platform/Clock.h"
#include "platform/TurnstileConfiguration.h"
#include "tracking/clsDataCenterDevices.h"
#include "tracking/modTurnstileCommands.h"
#include "workstation/clsWSTaskCheckInOut.h"

#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

// Framed scans, the background check-in they lead to, and the turnstile it opens; the serial
// devices are socat pseudo-terminal pairs.
class tst_DataCenterDevices : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void framing_data();
    void framing();
    void identifiersQueueWithoutReentry();
    void scansWaitWhileTheHostIsBusy();
    void refusedAndEmptyIdentifiers();
    void parseCommands_data();
    void parseCommands();
    void serialScanOpensAndClosesTurnstile();

private:
    // Starts a socat pair and returns its two ends.
    bool startPair(const QString& a, const QString& b);
    void installHooks();

    // Lives as long as the test object, so links made in it by different tests need different
    // names.
    QTemporaryDir m_dir;
    QList<QProcess*> m_socat;
    // The hooks hand out this object's address, so init assigns a default value to it in place.
    clsWSTaskCheckInOut m_settings;
    clsDataCenterDevices* m_devices = nullptr;
    // Identifiers in the order their check-ins finished, not the order in which they arrived.
    QStringList m_processed;
    bool m_mayCheckIn = true;
    bool m_hasSession = true;
    // The number of processScannedID calls now on the stack; m_maxDepth keeps the highest value
    // seen, and a value of 2 would mean that one check-in started inside another.
    int m_depth = 0;
    int m_maxDepth = 0;
    // Runs in the middle of a check-in when set, which lets a test deliver another scan at that
    // moment.
    std::function<void(const QString&)> m_duringCheckIn;
    QStringList m_messages;
};

void tst_DataCenterDevices::init()
{
    m_settings = clsWSTaskCheckInOut();
    m_processed.clear();
    m_messages.clear();
    m_mayCheckIn = true;
    m_hasSession = true;
    m_depth = m_maxDepth = 0;
    m_duringCheckIn = nullptr;
    // Prompts are recorded and answered with vbOK, so a test can compare the exact messages, or
    // require that there were none.
    modCLShare::setMessageAnswerer([this](const QString& prompt, int, const QString&) {
        m_messages.append(prompt);
        return int(modCLShare::vbOK);
    });
    m_devices = new clsDataCenterDevices(this);
    installHooks();
}

void tst_DataCenterDevices::cleanup()
{
    // The devices object goes first, while the pseudo-terminals it may have open still have their
    // socat process behind them.
    delete m_devices;
    m_devices = nullptr;
    for (QProcess* p : std::as_const(m_socat)) {
        p->terminate();
        p->waitForFinished(3000);
        delete p;
    }
    m_socat.clear();
    Clock::clearFixed();
    // The resolver is static and the serial test's lambda refers to that test's local variables,
    // so it must not outlive the test.
    clsDataCenterDevices::setPortNameResolver(nullptr);
}

void tst_DataCenterDevices::installHooks()
{
    // The lambdas read the members when they are called, not when they are installed, so a test
    // can set m_mayCheckIn or m_hasSession later without installing the hooks again.
    clsDataCenterDevices::Hooks h;
    h.checkInOutSettings = [this] { return &m_settings; };
    h.mayCheckInOut = [this] { return m_mayCheckIn; };
    h.hasDataSession = [this] { return m_hasSession; };
    h.watchListErrorsPresent = [] { return false; };
    h.processScannedID = [this](const QString& id, bool& isCheckIn) {
        // The depth is raised before m_duringCheckIn runs and lowered after the identifier is
        // recorded. A nested check-in would therefore raise m_maxDepth to 2 and also appear in
        // m_processed ahead of the outer one.
        m_maxDepth = qMax(m_maxDepth, ++m_depth);
        if (m_duringCheckIn)
            m_duringCheckIn(id);
        m_processed.append(id);
        isCheckIn = true;
        --m_depth;
        return true;
    };
    m_devices->setHooks(h);
}

bool tst_DataCenterDevices::startPair(const QString& a, const QString& b)
{
    auto* p = new QProcess(this);
    p->start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + a, QStringLiteral("pty,raw,echo=0,link=") + b});
    // Recorded before the start is checked, so that cleanup also ends and deletes a process that
    // failed to start.
    m_socat.append(p);
    if (!p->waitForStarted(5000))
        return false;
    // A started process has not necessarily created its links yet, so both paths are polled every
    // 20 ms for up to five seconds.
    QDeadlineTimer deadline(5000);
    while (!(QFile::exists(a) && QFile::exists(b)) && !deadline.hasExpired())
        QTest::qWait(20);
    return QFile::exists(a) && QFile::exists(b);
}

// A frame starts with byte 0x02 and ends with 0x03. The literals are split after an escape because
// a hexadecimal escape takes in every hex digit that follows: "\x02123" would not be 0x02 followed
// by "123".
void tst_DataCenterDevices::framing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QStringList>("identifiers");
    QTest::newRow("noise before the frame") << QByteArray("X\x02" "123\x03") << false << QStringList{"123"};
    QTest::newRow("text after the end waits for a start") << QByteArray("\x02" "123\x03" "45\x03") << false << QStringList{"123"};
    QTest::newRow("two frames") << QByteArray("\x02" "1\x03\x02" "22\x03") << false << QStringList{"1", "22"};
    QTest::newRow("a second start begins again") << QByteArray("\x02" "12\x02" "34\x03") << false << QStringList{"34"};
    // 1001 characters give no identifier at all, not a shortened one; the next row shows that 1000
    // still pass.
    QTest::newRow("too long for an identifier") << QByteArray("\x02") + QByteArray(1001, '7') + QByteArray("\x03") << false << QStringList{};
    QTest::newRow("just long enough") << QByteArray("\x02") + QByteArray(1000, '7') + QByteArray("\x03") << false
                                      << QStringList{QString(1000, u'7')};
    // The frame bytes themselves are not hex-coded, only the text between them: 31 32 33 becomes
    // "123". In the next row 31 00 32 00 becomes "12" because the zero bytes are dropped.
    QTest::newRow("hexadecimal") << QByteArray("\x02" "313233\x03") << true << QStringList{"123"};
    QTest::newRow("hexadecimal without NULs") << QByteArray("\x02" "31003200\x03") << true << QStringList{"12"};
}

void tst_DataCenterDevices::framing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, hex);
    QFETCH(QStringList, identifiers);
    m_settings.setDoesScannerSendHexData(hex);
    m_devices->receiveScannerBytes(bytes);
    // Identifiers are processed from the event loop, so it gets a turn before the comparison.
    // Waiting for a condition would not do here, because some rows expect an empty list.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QCOMPARE(m_processed, identifiers);
}

void tst_DataCenterDevices::identifiersQueueWithoutReentry()
{
    // A scan that arrives while a check-in runs waits for it and is not lost.
    m_duringCheckIn = [this](const QString& id) {
        if (id == QLatin1String("A"))
            m_devices->receiveFramedData(QStringLiteral("B"));
    };
    m_devices->receiveFramedData(QStringLiteral("A"));
    m_devices->receiveFramedData(QStringLiteral("C"));
    // A and C are already queued when A's check-in delivers B, so B goes to the end and the order
    // is A, C, B.
    QTRY_COMPARE(m_processed, (QStringList{"A", "C", "B"}));
    QCOMPARE(m_maxDepth, 1);
    QCOMPARE(m_devices->pendingIdentifiers(), 0);
}

void tst_DataCenterDevices::scansWaitWhileTheHostIsBusy()
{
    bool busy = true;
    // Replaces the whole set from installHooks, which leaves hostBusy unset.
    clsDataCenterDevices::Hooks h;
    h.checkInOutSettings = [this] { return &m_settings; };
    h.mayCheckInOut = [] { return true; };
    h.hasDataSession = [] { return true; };
    h.watchListErrorsPresent = [] { return false; };
    h.processScannedID = [this](const QString& id, bool& isCheckIn) {
        m_processed.append(id);
        isCheckIn = true;
        return true;
    };
    h.hostBusy = [&busy] { return busy; };
    m_devices->setHooks(h);
    m_devices->receiveFramedData(QStringLiteral("A"));
    // Three retry intervals give the object several chances to process the scan too early; it must
    // still be queued afterwards.
    QTest::qWait(3 * clsDataCenterDevices::kBusyRetryMs);
    QVERIFY(m_processed.isEmpty());
    QCOMPARE(m_devices->pendingIdentifiers(), 1);
    busy = false;
    QTRY_COMPARE(m_processed, QStringList{"A"});
    QCOMPARE(m_devices->pendingIdentifiers(), 0);
}

void tst_DataCenterDevices::refusedAndEmptyIdentifiers()
{
    m_mayCheckIn = false;
    // Called directly, so the result is immediate. A missing permission and a blank identifier are
    // refused silently; only the missing data session produces a message.
    QVERIFY(!m_devices->processScannedCardholderID(QStringLiteral("123")));
    QVERIFY(m_processed.isEmpty());
    m_mayCheckIn = true;
    QVERIFY(!m_devices->processScannedCardholderID(QStringLiteral("   ")));
    QVERIFY(m_processed.isEmpty());
    QVERIFY(m_messages.isEmpty());
    m_hasSession = false;
    QVERIFY(!m_devices->processScannedCardholderID(QStringLiteral("123")));
    QCOMPARE(m_messages, QStringList{"Unable to connect to the database"});
    QVERIFY(m_processed.isEmpty());
    m_hasSession = true;
    // Surrounding blanks are removed before the identifier reaches the hook.
    QVERIFY(m_devices->processScannedCardholderID(QStringLiteral(" 123 ")));
    QCOMPARE(m_processed, QStringList{"123"});
}

void tst_DataCenterDevices::parseCommands_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    // An item that is a number from 0 to 255 becomes one byte, other text is sent as UTF-8. "OPEN,
    // 13" thus gives the four letters and a carriage return.
    QTest::newRow("numbers") << "255, 1, 1" << QStringList{"255", "1", "1"} << QByteArray("\xff\x01\x01") << true;
    QTest::newRow("empty item") << "1,,2" << QStringList{"1", "2"} << QByteArray("\x01\x02") << true;
    QTest::newRow("blanks only") << "   " << QStringList{} << QByteArray() << true;
    QTest::newRow("text") << "OPEN, 13" << QStringList{"OPEN", "13"} << QByteArray("OPEN\r") << true;
    // Blanks after a comma are dropped, but those before one belong to the text item.
    QTest::newRow("blanks before a comma stay") << "AB ,1" << QStringList{"AB ", "1"} << QByteArray("AB \x01") << true;
    QTest::newRow("text beyond ASCII") << QStringLiteral("Öffnen Tür \u0141, 13") << QStringList{QStringLiteral("Öffnen Tür \u0141"), "13"}
                                       << QByteArray("\xc3\x96" "ffnen T\xc3\xbc" "r \xc5\x81\r") << true;
    // One bad item voids the whole sequence: the valid 1 is not encoded either. "-1" in the next
    // row counts as a number out of range, not as text.
    QTest::newRow("out of range") << "1, 256" << QStringList{"1", "256"} << QByteArray() << false;
    QTest::newRow("negative") << "-1" << QStringList{"-1"} << QByteArray() << false;
}

void tst_DataCenterDevices::parseCommands()
{
    QFETCH(QString, sequence);
    QFETCH(QStringList, items);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    // Splitting does not judge the items, so the list is also complete for invalid rows;
    // validation and encoding must then agree on whether the sequence is valid.
    QCOMPARE(modTurnstileCommands::parseTurnstileCommands(sequence), items);
    QString error;
    QCOMPARE(modTurnstileCommands::validateTurnstileCommands(sequence, &error), valid);
    QCOMPARE(error.isEmpty(), valid);
    bool ok = false;
    QCOMPARE(modTurnstileCommands::encodeTurnstileCommands(items, &ok), bytes);
    QCOMPARE(ok, valid);
}

void tst_DataCenterDevices::serialScanOpensAndClosesTurnstile()
{
    const QString scanner = m_dir.filePath(QStringLiteral("scanner"));
    const QString scannerPeer = m_dir.filePath(QStringLiteral("scanner-peer"));
    const QString gate = m_dir.filePath(QStringLiteral("gate"));
    const QString gatePeer = m_dir.filePath(QStringLiteral("gate-peer"));
    QVERIFY(startPair(scanner, scannerPeer));
    QVERIFY(startPair(gate, gatePeer));
    // Port number 7 leads to the scanner's link and other numbers to an empty name. The gate needs
    // no resolver because its port name is set directly.
    clsDataCenterDevices::setPortNameResolver([&](int port) { return port == 7 ? scanner : QString(); });

    m_settings.setEnableOptionAutoReadBarcode(true);
    m_settings.setEnableOptionCommPortAutoRead(true);
    m_settings.getCommPortSettings().setPortNumber(7);
    m_settings.setEnableCheckInTurnstile(true);
    TurnstileConfiguration& in = m_settings.getCheckInTurnstileSettings();
    in.getSerialPortConfiguration().portName = gate;
    in.setOpeningCommands(QStringLiteral("255, 1, 1"));
    in.setClosingCommands(QStringLiteral("0, SHUT"));
    in.setDelay(5);

    const QDateTime t0(QDate(2026, 12, 17), QTime(9, 0, 0));
    // Fixed before the scan, so that the five-second delay counts from exactly t0.
    Clock::setFixed(t0);
    QSerialPort peer;
    peer.setPortName(gatePeer);
    QVERIFY(peer.open(QIODevice::ReadWrite));
    QSerialPort device;
    device.setPortName(scannerPeer);
    QVERIFY(device.open(QIODevice::ReadWrite));

    m_devices->configureCommPorts(true, false);
    QVERIFY(m_devices->isScannerPortOpen());
    QVERIFY(m_messages.isEmpty());

    // The trailing "45" has no start byte, so only 123 may be checked in.
    device.write(QByteArray("\x02" "123\x03" "45\x03"));
    QVERIFY(device.waitForBytesWritten(2000));
    QTRY_COMPARE(m_processed, QStringList{"123"});

    QByteArray received;
    // The macro evaluates its expression repeatedly, so appending keeps the bytes of earlier reads
    // when the sequence arrives in pieces.
    QTRY_VERIFY((received += peer.readAll()).size() >= 3);
    QCOMPARE(received, QByteArray("\xff\x01\x01"));

    // The close sequence goes out on the tick that completes the delay, not before.
    Clock::setFixed(t0.addSecs(4));
    m_devices->tmrTurnstileDelay_Timer();
    QTest::qWait(200);
    QCOMPARE(peer.readAll(), QByteArray());
    Clock::setFixed(t0.addSecs(5));
    m_devices->tmrTurnstileDelay_Timer();
    received.clear();
    QTRY_VERIFY((received += peer.readAll()).size() >= 5);
    // The length is given because the sequence begins with a zero byte, at which a plain C string
    // would end.
    QCOMPARE(received, QByteArray("\x00SHUT", 5));
    QVERIFY(!m_devices->isTurnstileClosePending());

    // A sequence with an item outside 0 to 255 sends nothing at all, and schedules no close.
    in.setOpeningCommands(QStringLiteral("1, 2, 300"));
    m_devices->openTurnstile(true);
    QTest::qWait(200);
    QCOMPARE(peer.readAll(), QByteArray());
    QVERIFY(!m_devices->isTurnstileClosePending());

    // A check-out with its gate not driven sends nothing, also when the check-in gate is driven.
    in.setOpeningCommands(QStringLiteral("9"));
    m_devices->openTurnstile(false);
    QTest::qWait(200);
    QCOMPARE(peer.readAll(), QByteArray());
}

// A QCoreApplication is enough: the tests need an event loop for timers, processes and ports, but
// no display.
QTEST_GUILESS_MAIN(tst_DataCenterDevices)
#include "tst_datacenterdevices.moc"
