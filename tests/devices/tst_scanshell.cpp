/*
 * Runs the card-scanner session of modScannerScanShell, and the clsScannerScanShell settings
 * object that uses it, against a simulated SDK. A test writes the device's answers into script(),
 * prepares and scans, asks for fields or images, then checks the returned values, the messages
 * shown and the calls the simulator recorded. The session is shared by the module's free
 * functions, so the settings object and the direct calls work on the same scan. Recognition starts
 * with the first field asked for and its outcome, good or bad, serves the rest of that scan; the
 * tests therefore scan again after changing a recognition result.
 */
#include "document/clsScannerScanShell.h"
#include "devices/clsScanShellSimulator.h"
#include "devices/modScanner.h"
#include "devices/modScannerScanShell.h"
#include "util/clsTokenValuePairList.h"

#include "common/MessageCapture.h"

#include <QtTest>

using namespace modScannerScanShell;

// Qt Test runs these slots in declaration order, with init() before each test and again before
// each row of a data-driven one. A slot ending in _data only fills the table for the slot it is
// named after, so the two names must change together.
class tst_ScanShell : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void preparation();
    void readinessAndScanning();
    void calibrationBeforeScan();
    void passportModels_data();
    void passportModels();
    void idCardFields();
    void barcodeAndPassportFields();
    void businessCardFields();
    void routingByDocumentType_data();
    void routingByDocumentType();
    void scannerSettings();
    void scannerSettingsReachTheSession_data();
    void scannerSettingsReachTheSession();
    void scannerLists();
};

namespace {
// Shared with the session through setSdk(), so what a test writes into the script later on still
// reaches the session.
std::shared_ptr<clsScanShellSimulator> sdk;

// Returns a reference, so assignments change the simulator itself. Valid only once init() has
// created sdk.
clsScanShellSimulator::Script& script() { return sdk->script(); }

// Counts by prefix: "create" takes in the creation of every part, "create businessCardReader" just
// one of them. A new call whose name begins with an existing one would be counted along with it.
int countCalls(const QString& prefix)
{
    int n = 0;
    for (const QString& c : script().calls)
        n += c.startsWith(prefix) ? 1 : 0;
    return n;
}

// The default size is deliberately not square: a quarter turn would make 40 by 20 into 20 by 40,
// which a size check can see.
QImage solid(QColor colour, int width = 40, int height = 20)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A QImage constructed from a size has uninitialised pixels, so it must be filled before a
    // pixel is compared.
    image.fill(colour);
    return image;
}

// Safe to call repeatedly, since a second preparation creates nothing new. The error text is
// requested and then dropped; a test that checks wording calls scanScanShellDocument() itself.
bool scan()
{
    QString error;
    return prepareScanShell() && scanScanShellDocument(true, error);
}
} // namespace

// The new simulator starts with an empty call list and the default script, so nothing carries over
// from the previous test. The blue page is what later pixel checks recognise as the scanned
// document.
void tst_ScanShell::init()
{
    sdk = std::make_shared<clsScanShellSimulator>();
    script().document = solid(Qt::blue);
    // Setting the SDK also makes the session prepare afresh; preparation() relies on this when it
    // passes the same simulator again.
    setSdk(sdk);
}

// Prepares three sessions on one simulator: complete, without the business-card reader, and
// without an ID part. Only the last one counts as not prepared.
void tst_ScanShell::preparation()
{
    {
        MessageCapture messages;
        QVERIFY(prepareScanShell());
        const int creations = countCalls("create");
        // A complete session takes seven creations. The second prepareScanShell() must leave the
        // count at 7, which shows that it reuses the parts.
        QCOMPARE(creations, 7);
        QVERIFY(prepareScanShell());
        QCOMPARE(countCalls("create"), creations);
        QVERIFY(messages.prompts.isEmpty());
        QVERIFY(isIDRecognitionAvailable() && isBusinessCardRecognitionAvailable());
        QCOMPARE(getScannerModelName(), QStringLiteral("ScanShell 3000"));
    }
    {
        // Only the business-card part missing: the session is prepared, with one line.
        setSdk(sdk);
        script().missing = {"businessCardReader"};
        // Each block has its own capture, so the message counts below start at zero.
        MessageCapture messages;
        QVERIFY(prepareScanShell());
        QCOMPARE(messages.prompts.size(), 1);
        QVERIFY(messages.prompts[0].contains("-Business card scanning"));
        QVERIFY(!messages.prompts[0].contains("-Passport scanning"));
        QVERIFY(isIDRecognitionAvailable());
        QVERIFY(!isBusinessCardRecognitionAvailable());
    }
    {
        // An ID part missing: the business-card reader is not tried, and every readiness query
        // tries again and says so again.
        setSdk(sdk);
        script().missing = {"passportReader"};
        // The list still holds the business-card reader created in the first block, which would
        // spoil the count of 0 below.
        script().calls.clear();
        MessageCapture messages;
        QVERIFY(!prepareScanShell());
        QCOMPARE(countCalls("create businessCardReader"), 0);
        // All three lines are expected although only the passport reader is missing, because one
        // absent ID part makes the whole session unusable. value(0) gives an empty string when
        // there was no prompt, so the check fails instead of reading past the end.
        for (const char* line : {"-Drivers license scanning", "-Passport scanning", "-Business card scanning"})
            QVERIFY2(messages.prompts.value(0).contains(line), line);
        QVERIFY(!isScanShellReady());
        QVERIFY(!isScanShellReady());
        // One message from prepareScanShell() and one from each of the two readiness queries make
        // 3.
        QCOMPARE(messages.count("do not appear to be installed"), 3);
        QVERIFY(!isScanShellInitialized());
    }
}

// Follows one session from an absent device through two good scans and a failing one to its
// release. Each step starts from the state the previous one left, so the order matters.
void tst_ScanShell::readinessAndScanning()
{
    MessageCapture messages;
    script().ready = 0;
    // An absent device is an ordinary answer here: false without a prompt, unlike the missing
    // reader in preparation(), which is reported on each query.
    QVERIFY(!isScanShellReady());
    QVERIFY(messages.prompts.isEmpty());
    // Called directly, the scan says there is no device even when the caller asks for the text.
    QString error;
    QVERIFY(!scanScanShellDocument(true, error));
    QCOMPARE(messages.count("No scanner device was detected on the system"), 1);

    script().ready = 1;
    script().calls.clear();
    QVERIFY(isScanShellReady());
    QVERIFY(scan());
    // Comparing the whole list fixes the order: the region is reset and the settings are made
    // before the scan. The session was already prepared by the first readiness query, so no
    // creations appear after the clear.
    QCOMPARE(script().calls, (QStringList{"resetRegion", "resolution 300", "colour 4", "autoCrop 1", "autoRotate 1",
                                          "scan"}));
    // Fetched before the next scan, because the session then moves on to another file.
    const QString path = getScanFilePath();
    QCOMPARE(QImage(path).pixelColor(0, 0), QColor(Qt::blue));
    // The scan lies in a folder only this user may enter.
    const auto groupAndOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The inner QFileInfo gives the folder, the outer one its permissions. One of the six bits
    // being set is enough to fail.
    QVERIFY(!(QFileInfo(QFileInfo(path).absolutePath()).permissions() & groupAndOthers));

    // Every scan has its own file; the previous one goes.
    QVERIFY(scan());
    // path still names the first scan, which the second one has deleted. Callers must ask
    // getScanFilePath() again after scanning and not keep an old path.
    QVERIFY(!QFile::exists(path));

    // A failed scan: the text is handed back in scan wording, or shown.
    script().scanResult = -40;
    messages.prompts.clear();
    // Emptied so that the text compared below can only come from this failure.
    error.clear();
    QVERIFY(!scanScanShellDocument(true, error));
    QCOMPARE(error, QStringLiteral("The scanner is currently busy, please try again. (Error: -40)"));
    QVERIFY(messages.prompts.isEmpty());
    QVERIFY(!scanScanShellDocument(false, error));
    // The count is 1 because the first failure was handed back in error; only the call with false
    // put its text on screen.
    QCOMPARE(messages.count("currently busy"), 1);

    releaseScanShell();
    QVERIFY(!isScanShellInitialized());
    // After a release the readiness query prepares the session again by itself, so no explicit
    // prepareScanShell() is needed.
    QVERIFY(isScanShellReady());
    QVERIFY(isScanShellInitialized());
}

// Installs its own answerer, because the reply to the calibration question decides whether the
// scan goes on.
void tst_ScanShell::calibrationBeforeScan()
{
    QStringList prompts;
    int answer = modCLShare::vbCancel;
    // The prompt is appended before the size is tested, so size 1 means the first prompt since the
    // list was last cleared. In the second half that is the calibration question, answered with
    // OK; the success message is then number two and gets OK in any case.
    modCLShare::setMessageAnswerer([&](const QString& prompt, int, const QString&) {
        prompts << prompt;
        return prompts.size() == 1 ? answer : modCLShare::vbOK;
    });
    script().calibrationNeeded = 1;
    QVERIFY(prepareScanShell());
    QString error;
    QVERIFY(!scanScanShellDocument(true, error));
    // Cancelling is the user's choice and not an error: the scan answers false, but with no text,
    // and neither calibrates nor scans.
    QVERIFY(error.isEmpty());
    QCOMPARE(countCalls("scan"), 0);
    QCOMPARE(countCalls("calibrate"), 0);
    QVERIFY(prompts.value(0).startsWith("The scanner requires calibration."));

    // OK calibrates; the scan goes on once the scanner no longer asks for it.
    prompts.clear();
    answer = modCLShare::vbOK;
    QVERIFY(scanScanShellDocument(true, error));
    QCOMPARE(countCalls("calibrate"), 1);
    QCOMPARE(prompts.value(1), QStringLiteral("Calibration was successful."));
    // The answerer holds references to prompts and answer, so it must be removed before these
    // locals go out of scope.
    modCLShare::setMessageAnswerer({});
}

// Type 0 is an ID card, 1 a passport and 2 a business card. The model matters only for passports:
// model 30 is refused type 1 but accepts 0 and 2. Type 3 is refused even on model 29, which does
// read passports.
void tst_ScanShell::passportModels_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("readable");
    QTest::newRow("3100 passport") << 29 << 1 << true;
    QTest::newRow("3100N passport") << 30 << 1 << false;
    QTest::newRow("3000DN passport") << 26 << 1 << false;
    QTest::newRow("SnapShell Passport") << 19 << 1 << true;
    QTest::newRow("3100N ID card") << 30 << 0 << true;
    QTest::newRow("3100N business card") << 30 << 2 << true;
    QTest::newRow("unknown type") << 29 << 3 << false;
}

// Needs a prepared session but no scan, as the answer depends on the model and the document type.
void tst_ScanShell::passportModels()
{
    QFETCH(int, model);
    QFETCH(int, type);
    QFETCH(bool, readable);
    script().model = model;
    QVERIFY(prepareScanShell());
    QCOMPARE(canScanDocumentType(type), readable);
}

// Makes four scans: with a detected state, with a named state, with failing recognition, and with
// a failing refresh after good recognition.
void tst_ScanShell::idCardFields()
{
    MessageCapture messages;
    // Code 10 is a decoy. The ID reader offers a value for it, yet the field must come out empty,
    // while code 24 is answered from the region items with "USA".
    script().idItems = {{27, "JANE Q DOE"}, {14, "1980-02-03"}, {10, "idReader country"}};
    script().regionItems = {{24, "USA"}, {42, "unused"}};
    // The detected state 7 has to turn up as "idProcess 7", and the detected rotation 2 as "rotate
    // file 2".
    script().detectedState = 7;
    script().detectedRotation = 2;
    script().stateIds = {{"Montana", 12}};
    // Sized 16 by 20 so that the face cannot be mistaken for the 40 by 20 document.
    script().face = solid(Qt::red, 16, 20);
    QVERIFY(scan());

    QString text, error;
    // Most of these fields have no scripted value. They must still answer true, since a field that
    // was not found is empty and not a failure.
    for (int code : getTextFieldList().mid(0, 10))
        QVERIFY(getIDCardTextData(code, "Auto-Detect", text, true, error));
    QVERIFY(getIDCardTextData(27, "Auto-Detect", text, true, error));
    QCOMPARE(text, QStringLiteral("JANE Q DOE"));
    QVERIFY(getIDCardTextData(10, "Auto-Detect", text, true, error));
    QCOMPARE(text, QString());
    QVERIFY(getIDCardTextData(24, "Auto-Detect", text, true, error));
    QCOMPARE(text, QStringLiteral("USA"));
    // Thirteen text fields have been read by now, ten in the loop and three by name, with a single
    // detection, recognition and rotation among them.
    QCOMPARE(countCalls("detectState"), 1);
    QCOMPARE(script().calls.filter("idProcess"), QStringList{"idProcess 7"});
    QCOMPARE(script().calls.filter("rotate"), QStringList{"rotate file 2"});
    QImage face;
    QVERIFY(getIDCardImageData(51, "Auto-Detect", face, true, error));
    QCOMPARE(face.size(), QSize(16, 20));
    QVERIFY(messages.prompts.isEmpty());

    // A named state replaces the detected one.
    QVERIFY(scan());
    QVERIFY(getIDCardTextData(27, "Montana", text, true, error));
    // The first scan's "idProcess 7" is still in the list, hence last(). "Montana" was looked up
    // in stateIds and became 12.
    QCOMPARE(script().calls.filter("idProcess").last(), QStringLiteral("idProcess 12"));

    // Failing recognition: reported once per scan, every later field answers false silently.
    script().idProcessResult = -4;
    QVERIFY(scan());
    QVERIFY(!getIDCardTextData(27, "Auto-Detect", text, false, error));
    QVERIFY(!getIDCardTextData(14, "Auto-Detect", text, false, error));
    QVERIFY(!getIDCardImageData(51, "Auto-Detect", face, false, error));
    QCOMPARE(messages.count("No match was found for the selected state. (Error: -4)"), 1);
    // Together with the count above this shows that the second text field and the face added no
    // message of any kind.
    QCOMPARE(messages.prompts.size(), 1);

    // A refresh that fails is shown even when the caller asked for the text.
    script().idProcessResult = 1;
    // Recognition succeeds again so that the refresh after it is reached; the result 0 makes that
    // step fail.
    script().idRefreshResult = 0;
    QVERIFY(scan());
    QVERIFY(!getIDCardTextData(27, "Auto-Detect", text, true, error));
    QCOMPARE(messages.count("Unable to refresh scanner data"), 1);
}

void tst_ScanShell::barcodeAndPassportFields()
{
    MessageCapture messages;
    // Each reader is also given a value for a field it does not serve: 10 for the barcode, 26 for
    // the passport. Both must give true with empty text, although 26 is a proper barcode field.
    script().barcodeItems = {{26, "D1234567"}, {10, "not a barcode field"}};
    script().passportItems = {{35, "P7654321"}, {26, "not a passport field"}};
    QVERIFY(scan());
    QString text, error;
    QVERIFY(getLicenseBarcodeTextData(26, text, true, error));
    QCOMPARE(text, QStringLiteral("D1234567"));
    QVERIFY(getLicenseBarcodeTextData(10, text, true, error));
    QCOMPARE(text, QString());
    QVERIFY(getPassportTextData(35, text, true, error));
    QCOMPARE(text, QStringLiteral("P7654321"));
    QVERIFY(getPassportTextData(26, text, true, error));
    QCOMPARE(text, QString());
    QCOMPARE(countCalls("barcodeProcess"), 1);
    // The passport is turned as scanned, then the scan file in place.
    QCOMPARE(script().calls.filter("rotate"), (QStringList{"rotate scanned 2", "rotate file 2"}));
    // Turning the file in place must not change its size; a quarter turn would give 20 by 40.
    QCOMPARE(QImage(getScanFilePath()).size(), QSize(40, 20));

    // The SnapShell Passport keeps its scan file as it is.
    script().model = 19;
    // Drops the rotations recorded for the other model, so that the filter below sees only this
    // one's.
    script().calls.clear();
    QVERIFY(scan());
    QVERIFY(getPassportTextData(35, text, true, error));
    QCOMPARE(script().calls.filter("rotate"), QStringList{"rotate scanned 2"});

    // A failed passport: false for every field, with one message.
    script().passportProcessResult = -15;
    QVERIFY(scan());
    for (int code : {35, 28, 14})
        QVERIFY(!getPassportTextData(code, text, false, error));
    QImage face;
    // The fourth query on the failed scan. The failure is remembered for images as well as text,
    // so the reader is not run again and the message is not repeated.
    QVERIFY(!getPassportImageData(51, face, false, error));
    QCOMPARE(messages.count("The scanner is currently busy, please try again. (Error: -15)"), 1);
    QCOMPARE(countCalls("passportProcess"), 2); // once per scan since the calls were cleared
}

void tst_ScanShell::businessCardFields()
{
    // Keys are the reader's list numbers, values its entries in order. Fields pick an entry by
    // position: code 71 is the first of list 0 and 72 the second; code 49 is the first of list 14
    // and 68 the sixth.
    script().businessCardEntries = {{0, {"555-0100", "555-0101"}},
                                    {14, {"10001", "10002", "10003", "10004", "10005", "10006", "10007"}},
                                    {7, {"Doe"}},
                                    {2, {"jane@example.org"}}};
    QVERIFY(scan());
    struct Case { int code; QString text; };
    // Codes 73 and 77 ask for entries past the end of their lists, and 0 belongs to no list. They
    // answer true with empty text, like an empty line on the card.
    const Case cases[] = {{71, "555-0100"}, {72, "555-0101"}, {73, ""},  {49, "10001"}, {68, "10006"},
                          {30, "Doe"},      {76, "jane@example.org"},    {77, ""},      {0, ""}};
    QString text, error;
    for (const Case& c : cases) {
        // text still holds the previous case's value, so an expected empty string also proves that
        // it was overwritten.
        QVERIFY(getBusinessCardTextData(c.code, text, true, error));
        QCOMPARE(text, c.text);
    }
    QImage document;
    QVERIFY(getBusinessCardImageData(50, document, true, error));
    QCOMPARE(document.pixelColor(0, 0), QColor(Qt::blue));
    // A business card has no face. The call still succeeds, but must replace the document image
    // left in the variable with a null one.
    QVERIFY(getBusinessCardImageData(51, document, true, error));
    QVERIFY(document.isNull());
    QCOMPARE(countCalls("businessCardProcess"), 1);

    // Collection stops after the entry whose status ends it, and keeps that entry.
    clsTokenValuePairList entries;
    // Tokens are the list number times 100 plus the position. List 0 ends after its two entries
    // although 3 are allowed.
    retrieveBusinessCardListData(&entries, 0, 3);
    QCOMPARE(entries.getTokens(false), (QStringList{"0", "1"}));
    // Adds to the same list: 14 gives 1400, 1401 and 1402, and the limit of 3 cuts off the other
    // four entries.
    retrieveBusinessCardListData(&entries, 14, 3);
    QCOMPARE(entries.getTokens(false), (QStringList{"0", "1", "1400", "1401", "1402"}));

    // A card the reader refuses: false for its fields, the error handed back once.
    script().businessCardProcessResult = -1;
    QVERIFY(scan());
    error.clear();
    QVERIFY(!getBusinessCardTextData(71, text, true, error));
    QCOMPARE(error, QStringLiteral("No scanner device was detected on the system. (Error: -1)"));
    // Cleared again so that an empty error shows the second query staying silent.
    error.clear();
    QVERIFY(!getBusinessCardTextData(72, text, true, error));
    QVERIFY(error.isEmpty());
}

// The last column lists the recognition calls expected, empty when no reader may run. The passport
// row uses processing type 1 to show that this choice matters only for ID cards.
void tst_ScanShell::routingByDocumentType_data()
{
    QTest::addColumn<int>("documentType");
    QTest::addColumn<int>("processingType");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("process");
    QTest::newRow("ID card, recognition") << 0 << 0 << true << "recognised" << "idProcess 1";
    QTest::newRow("ID card, barcode") << 0 << 1 << true << "from barcode" << "barcodeProcess";
    QTest::newRow("ID card, other processing") << 0 << 2 << false << "" << "";
    QTest::newRow("passport") << 1 << 1 << true << "from passport" << "passportProcess";
    // Answered but empty, since no business-card entries are scripted; the process column shows
    // that the reader did run.
    QTest::newRow("business card") << 2 << 0 << true << "" << "businessCardProcess";
    QTest::newRow("other document") << 3 << 0 << false << "" << "";
}

void tst_ScanShell::routingByDocumentType()
{
    QFETCH(int, documentType);
    QFETCH(int, processingType);
    QFETCH(bool, answered);
    QFETCH(QString, text);
    QFETCH(QString, process);
    // Three readers hold a different text for the same code 28, so the value returned tells which
    // one answered.
    script().idItems = {{28, "recognised"}};
    script().barcodeItems = {{28, "from barcode"}};
    script().passportItems = {{28, "from passport"}};
    QVERIFY(scan());
    script().calls.clear();
    QString value, error;
    QCOMPARE(getTextData(documentType, processingType, "Auto-Detect", 28, value, true, error), answered);
    QCOMPARE(value, text);
    // The filter matches "Process" inside names such as "barcodeProcess", and an empty result
    // joins to an empty string. A second reader being run would therefore fail the row too.
    QCOMPARE(script().calls.filter("Process").join(','), process);
    // The face of an ID card comes from recognition, whatever the processing type.
    QImage face;
    script().face = solid(Qt::red);
    // Types 0 to 2 answer and 3 does not. The row with processing type 2 was refused its text
    // above but still gets the face.
    QCOMPARE(getImageData(documentType, "Auto-Detect", 51, face, true, error), documentType < 3);
}

// The moc output included next needs the complete class, which stands above. The test bodies that
// follow are ordinary member definitions and may come after it.
QTEST_MAIN(tst_ScanShell)
#include "tst_scanshell.moc"

// What a document or workstation keeps of its card scanner, and the copy a scan works on.
void tst_ScanShell::scannerSettings()
{
    clsScannerScanShell fresh;
    QCOMPARE(fresh.getRegion(), QStringLiteral("United States"));
    QCOMPARE(fresh.getCountry(), QStringLiteral("United States"));
    QCOMPARE(fresh.getState(), QStringLiteral("Auto-Detect"));
    QVERIFY(fresh.getAutoFeed() && fresh.isAutoFeedEnabled());
    QVERIFY(fresh.getAllowScanIDCards() && fresh.getAllowScanPassports() && fresh.getAllowScanBusinessCards());
    QVERIFY(fresh.getAllowRegionAdjustments());

    // The places and flags set here differ from the defaults checked above, so losing one in the
    // round trip or the copy would change the written text.
    clsScannerScanShell held;
    held.setDocumentType(1);
    held.setProcessingType(1);
    held.setRegion("Europe");
    held.setCountry("France");
    held.setState("Paris");
    held.setAutoFeed(false);
    held.setAllowScanBusinessCards(false);
    held.setAllowRegionAdjustments(false);
    QVERIFY(!held.isAutoFeedEnabled());
    QVERIFY(!held.getUseComPort() && !held.getComSettings() && !held.GetDisplayRiskFactor());

    // Written and read back, and copied into the factory's scanner, every setting comes along.
    const QString text = held.writeObject();
    QVERIFY(text.contains("<ScannerScanShell>"));
    clsScannerScanShell read;
    QVERIFY(read.readObject(text));
    // Comparing the written text covers all stored settings at once, without a getter for each.
    QCOMPARE(read.writeObject(), text);
    const auto copy = modScanner::newScannerForType(0);
    QVERIFY(copy->assignObject(held));
    QCOMPARE(copy->writeObject(), text);

    // A stored block without places reads them as empty, and its flags as on.
    clsScannerScanShell old;
    QVERIFY(old.readObject("<ScannerScanShell><DocumentType>1</DocumentType></ScannerScanShell>"));
    QCOMPARE(old.getDocumentType(), 1);
    // Empty, not the "Auto-Detect" of a new object. The session treats an empty state as a name,
    // as a row of the next table shows.
    QCOMPARE(old.getState(), QString());
    QCOMPARE(old.getRegion(), QString());
    QVERIFY(old.getAutoFeed() && old.getAllowScanPassports());
}

// An empty "first" means that reading must fail; an empty "processed" means that the call list is
// not checked.
void tst_ScanShell::scannerSettingsReachTheSession_data()
{
    QTest::addColumn<int>("documentType");
    QTest::addColumn<int>("processingType");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("processed");
    QTest::newRow("licence, state detected") << 0 << 0 << "Auto-Detect" << "CARD" << "idProcess 1";
    QTest::newRow("licence, state chosen") << 0 << 0 << "Ohio" << "CARD" << "idProcess 39";
    // An empty state does not ask for detection. It is looked up like a name, has no number, and
    // so the read fails.
    QTest::newRow("licence, state missing is a name") << 0 << 0 << "" << "" << "";
    QTest::newRow("licence barcode") << 0 << 1 << "Ohio" << "BARCODE" << "";
    QTest::newRow("passport") << 1 << 0 << "Ohio" << "PASSPORT" << "";
}

// The workstation's choices decide which reader of the one session answers.
void tst_ScanShell::scannerSettingsReachTheSession()
{
    QFETCH(int, documentType);
    QFETCH(int, processingType);
    QFETCH(QString, state);
    QFETCH(QString, first);
    QFETCH(QString, processed);
    script().stateIds = {{"Ohio", 39}};
    script().idItems = {{28, "CARD"}};
    script().barcodeItems = {{28, "BARCODE"}};
    script().passportItems = {{28, "PASSPORT"}};
    const auto scanner = modScanner::newScannerForType(0);
    QVERIFY(dynamic_cast<clsScannerScanShell*>(scanner.get()));
    scanner->setDocumentType(documentType);
    scanner->setProcessingType(processingType);
    scanner->setState(state);
    MessageCapture messages;
    QString message;
    // No preparation comes before this: SCAN() gets the session ready itself.
    QVERIFY(scanner->SCAN(true, message, "ignored"));
    QString value;
    const bool read = scanner->getTextData(28, value, true, message);
    QCOMPARE(read, !first.isEmpty());
    QCOMPARE(value, first);
    if (!processed.isEmpty())
        QVERIFY2(script().calls.contains(processed), qPrintable(script().calls.join(", ")));
    QImage document;
    // The document image shares the fate of the text: when recognition fails, the image is refused
    // too, although the scan succeeded.
    QCOMPARE(scanner->getImageData(50, document, true, message), read);
    if (read)
        QCOMPARE(document.pixelColor(0, 0), QColor(Qt::blue));

    // Not ready: no scan, and nothing shown.
    script().ready = 0;
    messages.prompts.clear();
    const int scans = countCalls("scan");
    // Passing false asks for errors to be shown, yet an absent device stays silent here, whereas
    // scanScanShellDocument() called directly reports it.
    QVERIFY(!scanner->SCAN(false, message, {}));
    QCOMPARE(countCalls("scan"), scans);
    QVERIFY(messages.prompts.isEmpty());
}

void tst_ScanShell::scannerLists()
{
    script().regions = {"North America", "Europe"};
    script().regionCountries = {{"North America", {"United States", "Canada"}}, {"Europe", {"France"}}};
    script().countryStates = {{"United States", {"Ohio", "Texas", "Guam"}}, {"Canada", {"Quebec"}}};
    // A disabled state is left out of the list offered, so "Guam" must not appear below.
    script().disabledStates = {"Guam"};
    QVERIFY(prepareScanShell());
    clsScannerScanShell scanner;
    QCOMPARE(*scanner.getRegions(), (QStringList{"North America", "Europe"}));
    scanner.setRegion("North America");
    QCOMPARE(*scanner.getCountries(), (QStringList{"United States", "Canada"}));
    scanner.setCountry("United States");
    QCOMPARE(*scanner.getStates(), (QStringList{"Auto-Detect", "Ohio", "Texas"}));
    scanner.setCountry("Atlantis");
    // An unknown country has no states, but detection is still offered.
    QCOMPARE(*scanner.getStates(), QStringList{"Auto-Detect"});
    QCOMPARE(*scanner.getProcessingTypes(), (QList<int>{0, 1}));
    scanner.setDocumentType(1);
    // Recognition and barcode are alternatives for ID cards only; a passport leaves the single
    // type 0.
    QCOMPARE(*scanner.getProcessingTypes(), QList<int>{0});
    QCOMPARE(*scanner.getTextFields(), infScanner::standardTextFields());

    // Business cards are never offered; passports only by the models that read them.
    script().model = 2; // ScanShell 800
    // The session is not prepared again after the model changes, so the list must follow the model
    // at each call. The passport type chosen above does not put 1 into it.
    QCOMPARE(*scanner.getDocumentTypes(), QList<int>{0});
    script().model = 4; // ScanShell 1000
    QCOMPARE(*scanner.getDocumentTypes(), (QList<int>{0, 1}));
}
