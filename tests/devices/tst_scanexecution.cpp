/*
 * Follows a scan from the scanner to the values for a new record, with simulated libraries for the
 * card scanner and the passport reader and a pair of pseudo-terminals for the serial licence
 * reader. A scanner comes from newScannerForType; executeScan runs it, asks it for the field of
 * each mapped column and collects name and value pairs, a picture to show and a message. The
 * simulators are installed through setSdk, which is shared by all scanners of that kind, so each
 * test that sets one takes it out again at its end. The other tests call the scanner classes
 * directly for parsing, settings and notifications.
 */
#include "data/format/clsWDOColumnAttributesList.h"
#include "devices/clsLicenceReaderPort.h"
#include "devices/clsScannerGenericCom.h"
#include "devices/clsAssureTecSimulator.h"
#include "devices/clsScanShellSimulator.h"
#include "devices/clsScannerAssureTec.h"
#include "devices/modScanner.h"
#include "devices/modScannerScanShell.h"
#include "platform/recordset/AdoTypes.h"
#include "util/clsTokenValuePairList.h"

#include "common/MessageCapture.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// A column of the current row, where a declaration cannot stand.
#define FETCH(Type, name) (*static_cast<Type*>(QTest::qData(#name, ::qMetaTypeId<Type>())))

namespace {
// One mapped column of a record: the name becomes the token in the pairs, and field is the
// scanner's number for the value, such as 30 for the last name. A field of -1 means that the
// column takes nothing from the scanner.
struct Column {
    QString name;
    int type;
    int field;
};

// Keeps the order of the given columns. The tests rely on it, because executeScan fills the pairs
// in that order and the first of two columns with the same name wins.
std::unique_ptr<clsWDOColumnAttributesList> columns(const QList<Column>& list)
{
    auto result = std::make_unique<clsWDOColumnAttributesList>();
    for (const Column& c : list) {
        clsWDOColumnAttributes a;
        a.setColumnInfo(c.name, c.type, false);
        a.setScannerField(c.field);
        result->add(&a);
    }
    return result;
}

const int kText = Ado::adVarWChar;
const int kBinary = Ado::adLongVarBinary;

// Uses a 32-bit format, so the check for a 24-bit bitmap later shows that the picture was really
// converted.
QImage face()
{
    QImage image(30, 40, QImage::Format_ARGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 30; ++x)
            image.setPixel(x, y, qRgb(x * 8, y * 6, (x * y) % 256));
    return image;
}

// A pair of connected pseudo-terminals, as a licence reader and the computer's port.
class PtyPair
{
public:
    explicit PtyPair(const QString& folder) : device(folder + "/reader"), port(folder + "/port")
    {
        // The raw mode without echo passes bytes on unchanged, so carriage returns and control
        // characters of the licence data arrive as sent. start() returns before socat has made the
        // two links, so call ready() before opening either end.
        process.start("socat", {"pty,raw,echo=0,link=" + device, "pty,raw,echo=0,link=" + port});
    }
    ~PtyPair()
    {
        // Waits for socat to end, for at most 3 seconds. An object declared after its temporary
        // folder is destroyed first, so the links are given up before the folder is removed.
        process.terminate();
        process.waitForFinished(3000);
    }
    // Looks for both links every 50 ms for up to 5 seconds, and returns false if socat has not
    // made them by then.
    bool ready()
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000) {
            if (QFile::exists(device) && QFile::exists(port))
                return true;
            QTest::qWait(50);
        }
        return false;
    }
    QString device, port;
    QProcess process;
};
} // namespace

class tst_ScanExecution : public QObject
{
    Q_OBJECT
private slots:
    void genericScanner_data();
    void genericScanner();
    void genericSettingsAndFactory();
    void simulatedScan_data();
    void simulatedScan();
    void failuresKeepPairs();
    void passportReaderNotifications();
    void serialReaderFillsRecord_data();
    void serialReaderFillsRecord();
};

void tst_ScanExecution::genericScanner_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("lastName");
    QTest::newRow("stripe") << "%CAANYTOWN^DOE$JOHN^1 A ST^?" << true << "" << "DOE";
    // Both markers occur here, and the "@" decides: the text is read as a barcode although "%"
    // comes first. The blanks around ROE are trimmed.
    QTest::newRow("barcode even after a %") << "%x@\n\x1e\rANSI 636014080001DL00410288DLDCS ROE \r" << true << "" << "ROE";
    // The "@" is the tenth character, too far from the start to mark a barcode.
    QTest::newRow("not recognised") << "123456789@%" << false
                                    << "The ID card format was not recognized. Try scanning the card again or use a "
                                       "different driver's license or ID card."
                                    << "";
    // The marker is accepted here but there is nothing behind it, so the message is about
    // processing and not about the format.
    QTest::newRow("nothing parsed") << "%" << false << "An error occurred while processing the scanned data." << "";
    // Empty data fails without writing a message at all.
    QTest::newRow("empty") << "" << false << "untouched" << "";
}

void tst_ScanExecution::genericScanner()
{
    QFETCH(QString, message);
    clsScannerGenericCom scanner;
    // A starting text that no scan would produce tells a message left alone from one that was
    // emptied. A row with an empty message expects it to be left alone.
    QString said = "untouched";
    QCOMPARE(scanner.SCAN(true, said, FETCH(QString, data)), FETCH(bool, ok));
    QCOMPARE(said, message.isEmpty() ? QStringLiteral("untouched") : message);
    QString value = "x";
    if (FETCH(bool, ok)) {
        QVERIFY(scanner.getTextData(30, value, true, said));
        QCOMPARE(value, FETCH(QString, lastName));
        // A field the card does not carry is no failure: the call succeeds and empties the value
        // left from the field before.
        QVERIFY(scanner.getTextData(79, value, true, said));
        QCOMPARE(value, QString());
        QImage picture(2, 2, QImage::Format_RGB32);
        // This scanner delivers no pictures. It still answers true and leaves the caller's picture
        // as it was, so callers cannot take true to mean that a picture arrived.
        QVERIFY(scanner.getImageData(51, picture, true, said));
        QCOMPARE(picture.size(), QSize(2, 2));
    }
}

void tst_ScanExecution::genericSettingsAndFactory()
{
    clsScannerGenericCom scanner;
    QString message;
    QString value;
    QVERIFY(!scanner.getTextData(30, value, true, message)); // before any scan
    scanner.setUseComPort(true);
    ComPortSettings port;
    port.portNumber = 3;
    port.baudRate = 19200;
    scanner.setComSettings(&port);
    clsScannerGenericCom read;
    read.readObject(scanner.writeObject());
    QVERIFY(read.getUseComPort());
    QCOMPARE(read.getComSettings()->baudRate, 19200);
    QCOMPARE(read.getComSettings()->portNumber, 3);
    // A setting missing from the text goes back to its default instead of keeping the value read
    // just before.
    read.readObject("<ScannerGenericComDevice></ScannerGenericComDevice>");
    QVERIFY(!read.getUseComPort());
    read.setComSettings(nullptr);
    // Passing null resets to the default settings, so the getter still has an object to return.
    QCOMPARE(read.getComSettings()->baudRate, ComPortSettings().baudRate);
    QVERIFY(!read.getTextFields());

    // A working copy takes the held scanner's settings.
    const auto copy = modScanner::newScannerForType(scanner.getType());
    QVERIFY(copy->assignObject(scanner));
    QCOMPARE(copy->getComSettings()->baudRate, 19200);
    // Unknown type numbers give a null scanner, which callers have to check for.
    QVERIFY(!modScanner::newScannerForType(3));
    QVERIFY(!modScanner::newScannerForType(-1));
}

void tst_ScanExecution::simulatedScan_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("card scanner") << int(infScanner::stScanShell);
    QTest::newRow("passport reader") << int(infScanner::stAssureTec);
}

void tst_ScanExecution::simulatedScan()
{
    QFETCH(int, type);
    QImage document(60, 40, QImage::Format_RGB32);
    document.fill(Qt::gray);
    const auto scanShell = std::make_shared<clsScanShellSimulator>();
    const auto assureTec = std::make_shared<clsAssureTecSimulator>();
    // Both simulators are installed whichever row runs, so the rows differ only in the scanner
    // type.
    modScannerScanShell::setSdk(scanShell);
    clsScannerAssureTec::setSdk(assureTec);
    scanShell->script().document = document;
    scanShell->script().idItems = {{30, "DOE"}, {28, "JANE"}};
    scanShell->script().regionItems = {{24, "US"}};
    scanShell->script().face = face();
    const auto scanner = modScanner::newScannerForType(type);
    QVERIFY(scanner);
    // The passport reader works by notification: its session must be open and the document
    // delivered before executeScan is called. The card scanner fetches its document during the
    // scan. Both describe the same person, so one set of checks serves both rows.
    if (auto* reader = dynamic_cast<clsScannerAssureTec*>(scanner.get())) {
        reader->InitializeScannerSession();
        // The reader finds fields by their names: Surname has to land in field 30, Given Name in
        // 28 and Address Country in 24. The blanks around US must be gone from the result.
        assureTec->readDocument({{"Surname", {}, "DOE", {}}, {"Given Name", {}, "JANE", {}},
                                 {"Address Country", {}, " US ", {}}, {"Photo", "Photo", {}, face()}},
                                {}, {document, 0.1f});
    }
    // Two columns of one name: the first wins. A signature column with no picture adds nothing.
    const auto list = columns({{"Last", kText, 30}, {"Last", kText, 28}, {"First", kText, 28},
                               {"Photo", kBinary, 51}, {"Sig", kBinary, 52}, {"Country", kText, 24},
                               {"Notes", kText, -1}});
    std::unique_ptr<clsTokenValuePairList> pairs;
    QImage shown;
    QString message;
    // The passport reader has read its document already: its SCAN only says so.
    QVERIFY(modScanner::executeScan(scanner.get(), list.get(), pairs, shown, true, message, {}));
    QVERIFY(pairs);
    // Seven columns leave four pairs: the second Last, the Sig without a picture and the unmapped
    // Notes drop out.
    QCOMPARE(pairs->getTokens(false), (QStringList{"Last", "First", "Photo", "Country"}));
    QCOMPARE(pairs->getValueForToken("Last").toString(), QStringLiteral("DOE"));
    QCOMPARE(pairs->getValueForToken("Country").toString(), QStringLiteral("US"));
    QCOMPARE(shown.size(), QSize(60, 40));

    // The picture is a 24-bit bitmap file's bytes.
    const QByteArray bytes = pairs->getValueForToken("Photo").toByteArray();
    QVERIFY(bytes.startsWith("BM"));
    // Bytes 28 and 29 of a bitmap file hold the bits per pixel, low byte first.
    QCOMPARE(quint8(bytes.at(28)) | (quint8(bytes.at(29)) << 8), 24);
    QTemporaryDir dir;
    QFile file(dir.filePath("photo.bmp"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // A second opinion from another program, asked only where it is installed. The 30x40 size also
    // shows that the face was stored and not the 60x40 document.
    if (!QStandardPaths::findExecutable("identify").isEmpty()) {
        QProcess identify;
        identify.start("identify", {"-format", "%m %wx%h %[type] %z", file.fileName()});
        QVERIFY(identify.waitForFinished(10000));
        QCOMPARE(QString::fromLatin1(identify.readAllStandardOutput()).trimmed(), QStringLiteral("BMP3 30x40 TrueColor 8"));
    }
    modScannerScanShell::setSdk(nullptr);
    clsScannerAssureTec::setSdk(nullptr);
}

void tst_ScanExecution::failuresKeepPairs()
{
    // Names from the licence barcode; the photo needs the card's recognition, which fails.
    const auto sdk = std::make_shared<clsScanShellSimulator>();
    modScannerScanShell::setSdk(sdk);
    sdk->script().document = face();
    sdk->script().barcodeItems = {{30, "DOE"}, {28, "JANE"}};
    sdk->script().idProcessResult = -5;
    const auto scanner = modScanner::newScannerForType(infScanner::stScanShell);
    scanner->setProcessingType(1);
    const auto list = columns({{"Last", kText, 30}, {"Photo", kBinary, 51}, {"First", kText, 28}});
    QImage shown(5, 5, QImage::Format_RGB32);
    QString message;
    MessageCapture messages;

    // The pointer starts out null; executeScan creates the list itself, even for a scan that ends
    // in failure.
    std::unique_ptr<clsTokenValuePairList> pairs;
    QVERIFY(!modScanner::executeScan(scanner.get(), list.get(), pairs, shown, true, message, {}));
    // Columns are filled one after another and the first failure stops the run. Last was read
    // before the photo failed and is kept; First comes after it and is never reached.
    QCOMPARE(pairs->getTokens(false), QStringList{"Last"});
    QVERIFY2(message.contains("(Error: -5)"), qPrintable(message));
    // A failed scan leaves the picture on display as it was.
    QCOMPARE(shown.size(), QSize(5, 5));

    // Now the scan itself fails, before any column is read, so not even Last is filled.
    sdk->script().scanResult = -40;
    pairs = std::make_unique<clsTokenValuePairList>();
    QVERIFY(!modScanner::executeScan(scanner.get(), list.get(), pairs, shown, true, message, {}));
    QVERIFY(pairs->isEmpty());
    QCOMPARE(message, QStringLiteral("The scanner is currently busy, please try again. (Error: -40)"));
    // Failures are reported through the message argument alone; showing a prompt is left to the
    // caller.
    QVERIFY(messages.prompts.isEmpty());
    QVERIFY(!modScanner::executeScan(nullptr, list.get(), pairs, shown, true, message, {}));
    modScannerScanShell::setSdk(nullptr);
}

// What the passport reader's notifications leave for scan execution and the registration screen.
void tst_ScanExecution::passportReaderNotifications()
{
    const auto sdk = std::make_shared<clsAssureTecSimulator>();
    clsScannerAssureTec::setSdk(sdk);
    clsScannerAssureTec reader;
    int started = 0, ended = 0;
    auto s1 = reader.eveScanStarted.connectScoped([&] { ++started; });
    auto s2 = reader.eveScanEnded.connectScoped([&] { ++ended; });
    QString message, value;
    QImage picture;
    QVERIFY(!reader.isScannerLoaded() && !reader.isScannerConnected());
    QVERIFY(!reader.getTextData(30, value, true, message));
    QVERIFY(!reader.getImageData(51, picture, true, message));

    reader.InitializeScannerSession();
    reader.InitializeScannerSession();
    // The second InitializeScannerSession adds no calls: a session that is already open is kept.
    QCOMPARE(sdk->calls(), (QStringList{"createSession", "initialize 1", "loadReaders", "startReaders"}));
    QVERIFY(reader.isScannerLoaded() && reader.isScannerConnected());
    sdk->setReaderCount(0);
    // The connection is judged by the current number of readers, so unplugging shows without a new
    // session.
    QVERIFY(!reader.isScannerConnected());

    // A complete document: the first value of a field wins, alerts without weight are dropped,
    // and the risk is shown as a whole percentage.
    reader.SetDisplayRiskFactor(true);
    sdk->readDocument({{"Surname", {}, "DOE", {}}, {"Surname", {}, "ROE", {}}, {"Given Name", {}, "  JANE ", {}}},
                      {{0.6f, "Photo", "Does not match"}, {0, "Quiet", "No risk"}}, {QImage(8, 6, QImage::Format_RGB32), 0.374f});
    QCOMPARE(started, 1);
    QCOMPARE(ended, 1);
    QVERIFY(reader.SCAN(true, message, {}));
    // 0.374 is kept as 37.4 per cent, and only the message shows it as the whole number 37.
    QCOMPARE(message, QStringLiteral("Risk Factor - 37"));
    QVERIFY(qAbs(reader.getRiskFactor() - 37.4) < 1e-4);
    QCOMPARE(reader.getAlerts().size(), 1);
    QCOMPARE(reader.getAlerts().at(0).name, QStringLiteral("Photo"));
    QVERIFY(reader.getTextData(30, value, true, message));
    QCOMPARE(value, QStringLiteral("DOE"));
    QVERIFY(reader.getTextData(28, value, true, message));
    QCOMPARE(value, QStringLiteral("JANE"));
    QVERIFY(reader.getTextData(41, value, true, message));
    // As with the other scanner, a field missing from the document succeeds with an empty value.
    QCOMPARE(value, QString());
    QVERIFY(reader.getImageData(50, picture, true, message));
    QCOMPARE(picture.size(), QSize(8, 6));
    QVERIFY(reader.getImageData(51, picture, true, message));
    // The document came without a photo. Unlike the generic scanner, this one clears the caller's
    // picture, so a photo from an earlier document cannot remain in it.
    QVERIFY(picture.isNull());

    // Errors end the document with their text; the earlier risk stays.
    sdk->failDocument({{"Surname", {}, "LEE", {}}}, "The document could not be read");
    QCOMPARE(ended, 2);
    // SCAN succeeds if the failed document still delivered a field, here LEE, and passes on the
    // error text as its message. The next document delivers none, so SCAN fails with the same kind
    // of text.
    QVERIFY(reader.SCAN(true, message, {}));
    QCOMPARE(message, QStringLiteral("The document could not be read"));
    QVERIFY(qAbs(reader.getRiskFactor() - 37.4) < 1e-4);
    QVERIFY(reader.getAlerts().isEmpty());
    sdk->failDocument({}, "No document");
    QVERIFY(!reader.SCAN(true, message, {}));
    QCOMPARE(message, QStringLiteral("No document"));
    sdk->platformError("Reader unplugged");
    // One complete document, two failed ones and the platform error make four: an error of the
    // platform also counts as the end of a scan, so that listeners do not keep waiting.
    QCOMPARE(ended, 4);
    QVERIFY(!reader.SCAN(true, message, {}));
    QCOMPARE(message, QStringLiteral("Reader unplugged"));

    // Without the display choice a complete document says nothing.
    reader.SetDisplayRiskFactor(false);
    sdk->readDocument({{"Surname", {}, "KIM", {}}}, {}, {QImage(), 0.9f});
    QVERIFY(reader.SCAN(true, message, {}));
    QCOMPARE(message, QString());

    // The settings kept and copied are the display choice alone.
    clsScannerAssureTec shown;
    shown.SetDisplayRiskFactor(true);
    clsScannerAssureTec read;
    QVERIFY(read.readObject(shown.writeObject()));
    QVERIFY(read.GetDisplayRiskFactor());
    QVERIFY(shown.writeObject().startsWith("<AssureTecScanner>"));
    QVERIFY(reader.assignObject(shown));
    QVERIFY(reader.GetDisplayRiskFactor());
    // The reader keeps its own risk of 90 from the last document, since copying settings must not
    // carry over or wipe scan results.
    QVERIFY(qAbs(reader.getRiskFactor() - 90) < 1e-3);

    reader.CloseScannerSession();
    QCOMPARE(sdk->calls().last(), QStringLiteral("close"));
    QCOMPARE(sdk->openSessions(), 0);
    QVERIFY(!reader.isScannerLoaded());
    clsScannerAssureTec::setSdk(nullptr);
}

void tst_ScanExecution::serialReaderFillsRecord_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("licence");
    // The expected licence does not stand in the stripe text as such, so the parser has to put it
    // together. In the barcode row it can be read directly after DAQ, with a trailing blank to be
    // trimmed.
    QTest::newRow("stripe") << QByteArray("%WASEATTLE^DOE$JOHN$Q^1 PINE ST^?;6360450415051417990112345=251219800115?\r\n")
                            << "DOE" << "DOENQ*A12345";
    QTest::newRow("barcode") << QByteArray("@\n\x1e\rANSI 636045080001DL00410288DLDAQWDLABCD123E \nDCSPUBLIC\n"
                                           "DACJOHN\nDBB19800115\r\r\n")
                             << "PUBLIC" << "WDLABCD123E";
}

void tst_ScanExecution::serialReaderFillsRecord()
{
    if (QStandardPaths::findExecutable("socat").isEmpty())
        QSKIP("socat is installed by scripts/deps");
    QTemporaryDir dir;
    PtyPair pty(dir.path());
    QVERIFY(pty.ready());

    // The workstation's reader and its port.
    clsScannerGenericCom held;
    held.setUseComPort(true);
    ComPortSettings settings;
    settings.portName = pty.port;
    settings.baudRate = 9600;
    held.setComSettings(&settings);
    clsLicenceReaderPort reader;
    // The text counts as complete once the line has been quiet for 150 ms. The 20 ms pause between
    // the two bursts below stays well under that, so they arrive as one text, and line breaks
    // inside the barcode do not cut it short.
    reader.setQuietTime(150);
    QString error;
    QVERIFY2(reader.open(*held.getComSettings(), &error), qPrintable(error));
    // The spy has to listen before anything is written, or the signal could be missed.
    QSignalSpy received(&reader, &clsLicenceReaderPort::licenceDataReceived);

    QFile device(pty.device);
    // Without Unbuffered, QFile could hold back the first ten bytes and send everything at once,
    // and the test would no longer cover a split text.
    QVERIFY(device.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray sent = FETCH(QByteArray, sent);
    // A reader sends in bursts.
    device.write(sent.left(10));
    QTest::qWait(20);
    device.write(sent.mid(10));
    QTRY_COMPARE(received.count(), 1);
    const QString data = received.at(0).at(0).toString();

    // Scan execution on a working copy fills the mapped columns of a new record.
    const auto copy = modScanner::newScannerForType(held.getType());
    copy->assignObject(held);
    const auto list = columns({{"LastName", kText, 30}, {"FirstName", kText, 28}, {"Licence", kText, 26},
                               {"BirthDate", kText, 14}, {"Photo", kBinary, 51}});
    std::unique_ptr<clsTokenValuePairList> pairs;
    QImage shown;
    QString message;
    // The received text is handed over as the last argument, so the scanner parses it without
    // touching the port that the reader holds open.
    QVERIFY2(modScanner::executeScan(copy.get(), list.get(), pairs, shown, true, message, data), qPrintable(message));

    auto db = QSqlDatabase::addDatabase("QSQLITE", "scan");
    {
        db.setDatabaseName(dir.filePath("records.db"));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE Visitors (ID INTEGER PRIMARY KEY, LastName TEXT, FirstName TEXT, Licence TEXT, "
                       "BirthDate TEXT, Photo BLOB)"));
        QStringList names, marks;
        // Only columns that got a value are named in the INSERT; the others stay NULL. Both loops
        // walk the same pairs, so each value is bound to the mark of its own column.
        for (const auto& [token, value] : *pairs) {
            names << token;
            marks << "?";
        }
        QVERIFY(q.prepare(QString("INSERT INTO Visitors (%1) VALUES (%2)").arg(names.join(','), marks.join(','))));
        for (const auto& [token, value] : *pairs)
            q.addBindValue(value);
        QVERIFY(q.exec());
        QVERIFY(q.exec("SELECT LastName, FirstName, Licence, BirthDate FROM Visitors"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), FETCH(QString, last));
        QCOMPARE(q.value(1).toString(), QStringLiteral("JOHN"));
        QFETCH(QString, licence);
        if (!licence.isEmpty())
            QCOMPARE(q.value(2).toString(), licence);
        // Only the arrival of a birth date is checked, not the form in which it is stored.
        QVERIFY(!q.value(3).toString().isEmpty());
    }
    db.close();
    // Qt wants no handle or query left when a connection is removed. The query ended with the
    // block above, and this assignment drops the last handle.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("scan");

    // A text without "@" or "%" near its start is refused with the reader's message.
    device.write("garbage text from a misconfigured reader\r\n");
    QTRY_COMPARE(received.count(), 2);
    // A fresh scanner and an empty pointer make sure that nothing from the first card can hide the
    // refusal.
    const auto another = modScanner::newScannerForType(held.getType());
    pairs.reset();
    QVERIFY(!modScanner::executeScan(another.get(), list.get(), pairs, shown, true, message,
                                     received.at(1).at(0).toString()));
    QVERIFY(message.startsWith("The ID card format was not recognized."));
}

QTEST_MAIN(tst_ScanExecution)
#include "tst_scanexecution.moc"
