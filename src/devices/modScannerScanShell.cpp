/*
 * Drives a card scanner through one session shared by the whole process. prepareScanShell creates
 * the SDK's parts, scanScanShellDocument writes a document into a private file, and the text and
 * image getters read from that scan. Recognition is put off until the first getter needs it; its
 * outcome is kept in a state per reader and reset by the next scan. The order is therefore setSdk,
 * prepare, scan, then the getters. SessionDevice at the end offers the same functions to the
 * card-scanner class through its device interface.
 */
#include "devices/modScannerScanShell.h"

#include "base/modCLShare.h"
#include "document/clsScannerScanShell.h"
#include "devices/infScanShellSdk.h"
#include "devices/modCaptureFiles.h"
#include "text/infScannerCalibration.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "util/clsMousePointer.h"
#include "util/clsTokenValuePairList.h"
#include "util/modFI.h"

#include <exception>

namespace modScannerScanShell {

namespace {

// How far a reader has got with the current scan. psNone lets the next getter start the
// processing; psFailed makes later getters fail at once, without processing or reporting again,
// until a new scan.
enum ProcessingState : int { psNone = 0, psFailed = 1, psDone = 2 };

// All state of the scanner. The parts are null until prepareScanShell creates them and again after
// releaseScanShell, so functions that may run earlier test the part they use.
struct Session
{
    // Declared first and so destroyed last: the parts it created are gone before it.
    // releaseScanShell keeps it, which lets a later prepareScanShell build the parts again.
    std::shared_ptr<infScanShellSdk> sdk;
    std::unique_ptr<ScanShellScanner> scanner;
    std::unique_ptr<ScanShellIdReader> idReader;
    std::unique_ptr<ScanShellRegionTable> regionTable;
    std::unique_ptr<ScanShellBarcodeReader> barcodeReader;
    std::unique_ptr<ScanShellPassportReader> passportReader;
    std::unique_ptr<ScanShellBusinessCardReader> businessCardReader;
    std::unique_ptr<ScanShellImageTools> imageTools;
    // Holds the picture of the latest scan. Recognition may rotate it in place, so its content can
    // change after the scan.
    std::unique_ptr<modCaptureFiles::clsTempCaptureFile> scanFile;
    int idCardState = psNone;
    int barcodeState = psNone;
    int passportState = psNone;
    int businessCardState = psNone;
    // The state the last successful processOcrData used, -1 when there is none. The face and
    // signature pictures need it.
    int recognisedStateId = -1;
    bool initialised = false;
    bool idAvailable = false;
    bool businessCardAvailable = false;
    // Entries read from a business card, under the token 100 * field + index: entry 3 of field 12
    // is "1203".
    std::unique_ptr<clsTokenValuePairList> businessCardEntries;
};

Session& session()
{
    static Session s;
    return s;
}

// getStateList offers this text and processOcrData compares with it, so both must use the same
// constant.
const QString kAutoDetect = QStringLiteral("Auto-Detect");
// The one model for which processPassportData leaves the scan file unrotated.
constexpr int kModelSnapShellPassport = 19;

// The calibration question drives the scanner through this.
class Calibration : public infScannerCalibration
{
public:
    explicit Calibration(ScanShellScanner* scanner) : m_scanner(scanner) {}
    void calibrate() override { m_scanner->calibrate(); }
    // Any status other than 0 counts as a need to calibrate, the same test scanScanShellDocument
    // makes.
    std::optional<bool> needsCalibration() const override { return m_scanner->calibrationNeededStatus() != 0; }

private:
    // Borrowed from the session. calibrateScanner keeps this object only for the length of the
    // question, so the scanner must not be released meanwhile.
    ScanShellScanner* m_scanner;
};

// A processing error: handed back when the caller asks for it, otherwise shown.
void reportResult(int code, bool recognition, bool retrieveErrorText, QString& errorText)
{
    // errorText is written only when the caller asks for it; otherwise the message is shown and
    // the text stays as it was.
    if (retrieveErrorText)
        errorText = modMessages::getMsgScannerErrorText(code, recognition);
    else
        modMessages::showMsgScannerError(code, recognition);
}

QString scanFilePath()
{
    const Session& s = session();
    // Empty before the first scan and after a release.
    return s.scanFile ? s.scanFile->path() : QString();
}

// Loads the image a reader writes into a private file, which goes right after.
template <class Write>
bool loadWrittenImage(Write write, QImage& picture)
{
    modCaptureFiles::clsTempCaptureFile file;
    if (!file.isValid())
        return false;
    // The picture must be loaded before the function returns, since the file goes with the local
    // object. True means that the write was run, not that the picture holds anything; modScanner
    // skips a null one.
    write(file.path());
    picture = modFI::loadPictureFromFile(file.path());
    return true;
}

} // namespace

void setSdk(std::shared_ptr<infScanShellSdk> sdk)
{
    // The old parts go while the SDK that made them is still held; only then is it replaced.
    releaseScanShell();
    session().sdk = std::move(sdk);
    // releaseScanShell leaves these two flags alone, so they are cleared here: nothing is known
    // yet about the new SDK.
    session().idAvailable = false;
    session().businessCardAvailable = false;
}

bool prepareScanShell()
{
    Session& s = session();
    // Repeated calls cost nothing and show no message once the session is ready.
    if (s.initialised)
        return true;
    try {
        clsMousePointer pointer;
        pointer.showWaitingState();
        if (s.sdk) {
            s.scanner = s.sdk->createScanner();
            s.idReader = s.sdk->createIdReader();
            s.regionTable = s.sdk->createRegionTable();
            s.barcodeReader = s.sdk->createBarcodeReader();
            s.passportReader = s.sdk->createPassportReader();
            s.imageTools = s.sdk->createImageTools();
        }
        // ID reading needs all six parts; a single missing one makes the whole of it unavailable.
        s.idAvailable = s.scanner && s.idReader && s.regionTable && s.barcodeReader && s.passportReader && s.imageTools;
        // The business-card part is tried only over a usable ID part.
        if (s.idAvailable && s.sdk)
            s.businessCardReader = s.sdk->createBusinessCardReader();
        s.businessCardAvailable = s.idAvailable && s.businessCardReader;
        // The message also appears when only the business-card part is missing, but then the
        // session still becomes ready. Business cards are never available without the ID parts, so
        // the inner test comes down to missing ID parts.
        if (!s.idAvailable || !s.businessCardAvailable) {
            modMessages::showMsgScannerDriversNotInstalled(s.idAvailable, s.businessCardAvailable);
            if (!s.idAvailable && !s.businessCardAvailable)
                return false;
        }
        s.scanFile.reset();
        s.recognisedStateId = -1;
        // Set last, so that a failure or an exception above leaves the session unprepared and the
        // next call tries again.
        s.initialised = true;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Drops the parts and the scan but keeps the SDK and the two availability flags, which go on
// telling what the last preparation found.
void releaseScanShell()
{
    Session& s = session();
    s.scanner.reset();
    s.idReader.reset();
    s.regionTable.reset();
    s.barcodeReader.reset();
    s.passportReader.reset();
    s.businessCardReader.reset();
    s.imageTools.reset();
    s.scanFile.reset();
    s.businessCardEntries.reset();
    s.recognisedStateId = -1;
    s.initialised = false;
}

bool isScanShellInitialized() { return session().initialised; }
bool isIDRecognitionAvailable() { return session().idAvailable; }
bool isBusinessCardRecognitionAvailable() { return session().businessCardAvailable; }

bool isScanShellReady()
{
    try {
        // This question prepares the session by itself, so it can show the message about missing
        // drivers. The other status functions only look at a scanner that already exists.
        if (!session().initialised && !prepareScanShell())
            return false;
        return session().scanner && session().scanner->readyStatus() == 1;
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("modScannerScanShell.isScanShellReady"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return false;
    }
}

bool isScanShellScannerAttached()
{
    try {
        // False before preparation; an exception also reads as false and is not reported.
        return session().scanner && session().scanner->documentLoadedStatus() == 1;
    } catch (const std::exception&) {
        return false;
    }
}

bool isPaperInScanner()
{
    try {
        return session().scanner && session().scanner->paperStatus() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

int getScannerModel()
{
    try {
        // 0 covers both a missing scanner and a failed query. processPassportData then treats the
        // model as an ordinary one.
        return session().scanner ? session().scanner->modelCode() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

QString getScannerModelName()
{
    if (!session().scanner)
        return {};
    try {
        return modProductCaption::captionScannerModelName(session().scanner->modelCode());
    } catch (const std::exception&) {
        return {};
    }
}

bool calibrateScanner(bool withNotice)
{
    if (!session().scanner)
        return false;
    // Lives on the stack for the question alone; the result is the answer of askCalibrateScanner.
    Calibration calibration(session().scanner.get());
    return modMessages::askCalibrateScanner(&calibration, withNotice);
}

// Types 0 and 2 work with every model; type 1 depends on the model.
bool canScanDocumentType(int documentType)
{
    switch (documentType) {
    case 0:
    case 2:
        return true;
    case 1: {
        // An unknown model is given the benefit of the doubt, here and in the catch below.
        // getScannerModel would not do instead: its 0 is not in the list and would turn a failed
        // query into a no.
        if (!session().scanner)
            return true;
        static const QList<int> passportModels{4, 5, 6, 9, 10, 12, 13, 19, 29, 38};
        try {
            return passportModels.contains(session().scanner->modelCode());
        } catch (const std::exception&) {
            return true;
        }
    }
    default:
        return false;
    }
}

bool scanScanShellDocument(bool retrieveErrorText, QString& errorText)
{
    Session& s = session();
    try {
        // Every scan gets a new file object, so a path taken from getScanFilePath belongs to one
        // scan only.
        s.scanFile = std::make_unique<modCaptureFiles::clsTempCaptureFile>();
        // Reset before the device is checked, so after a failed scan the getters do not hand out
        // the previous document's results as processed.
        s.idCardState = s.barcodeState = s.passportState = s.businessCardState = psNone;
        if (s.regionTable)
            s.regionTable->resetResults();
        // The session is not prepared here. A missing scanner or any status but 1 shows a message
        // directly, even when the caller asked for the error text.
        if (!s.scanner || s.scanner->readyStatus() != 1) {
            modMessages::showMsgNoScannerDevice();
            return false;
        }
        // A scanner that needs calibration must get it first; if calibrateScanner returns false,
        // nothing is scanned.
        if (s.scanner->calibrationNeededStatus() != 0 && !calibrateScanner(true))
            return false;
        // The settings and the target path have to be in place before scan() is called, since it
        // takes no arguments.
        s.scanner->setResolution(300);
        s.scanner->setColourScheme(4);
        s.scanner->setAutoCrop(true);
        s.scanner->setAutoRotate(true);
        s.scanner->setScanFilePath(s.scanFile->path());
        const int result = s.scanner->scan();
        // Only 1 is success; any other result is passed on as the error code.
        if (result == 1)
            return true;
        reportResult(result, false, retrieveErrorText, errorText);
        return false;
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("modScannerScanShell.scanScanShellDocument"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return false;
    }
}

QString getScanFilePath() { return scanFilePath(); }

QList<int> getTextFieldList()
{
    // The order is deliberate, not numeric, and related codes stand together: 54 to 58 follow 7
    // because on a business card they are the next entries of the same field. The picture codes 50
    // to 52 are left out and come from getImageFieldList.
    return {0,  1,  2,  3,  4,  5,  6,  7,  54, 55, 56, 57, 58, 8,  69, 9,  10, 12, 11, 13, 14, 15, 16, 17, 18, 19,
            76, 77, 74, 75, 20, 21, 22, 23, 24, 25, 70, 26, 27, 53, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
            40, 41, 42, 59, 60, 61, 62, 63, 71, 72, 73, 43, 44, 45, 46, 47, 78, 79, 48, 49, 64, 65, 66, 67, 68};
}

// 50 is the whole document, 51 the face and 52 the signature, as getIDCardImageData reads them.
QList<int> getImageFieldList() { return {50, 51, 52}; }

bool processOcrData(const QString& stateName, bool retrieveErrorText, QString& errorText)
{
    Session& s = session();
    try {
        // Forgotten first, so that no failure below leaves the state of an earlier document
        // behind.
        s.recognisedStateId = -1;
        if (!s.idReader || !s.imageTools)
            return false;
        int rotation = 0;
        // Detection runs even when the user named a state, because it also yields the rotation.
        // The named state then replaces the detected id, so a failed detection does not matter if
        // the name is known.
        int stateId = s.idReader->detectState(QString(), rotation);
        if (stateName != kAutoDetect)
            stateId = s.idReader->stateIdOfName(stateName);
        if (stateId < 0) {
            reportResult(stateId, true, retrieveErrorText, errorText);
            s.idCardState = psFailed;
            return false;
        }
        if (rotation != 0) {
            // Source and target are the same path: the scan file is turned in place, and the
            // whole-document picture read later is upright too. 0 is success here, while process
            // and refreshResults answer 1.
            const int rotated = s.imageTools->rotate(scanFilePath(), rotation, 0, scanFilePath());
            if (rotated != 0) {
                reportResult(rotated, true, retrieveErrorText, errorText);
                s.idCardState = psFailed;
                return false;
            }
        }
        const int processed = s.idReader->process(QString(), stateId);
        if (processed != 1) {
            reportResult(processed, true, retrieveErrorText, errorText);
            s.idCardState = psFailed;
            return false;
        }
        // Results are refreshed after processing and before any item is read; without this step
        // the getters are not let through.
        if (s.idReader->refreshResults() != 1) {
            modMessages::showMsgScannerRefreshFailed();
            s.idCardState = psFailed;
            return false;
        }
        // Stored only after every step has succeeded, so an id of 0 or more goes with a finished
        // recognition.
        s.recognisedStateId = stateId;
        s.idCardState = psDone;
        return true;
    } catch (const std::exception& e) {
        // An exception leaves idCardState unchanged. When a getter started the processing it is
        // still psNone, so the next field tries again.
        modCLShare::reportError(QStringLiteral("modScannerScanShell.processOcrData"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return false;
    }
}

bool processBarcodeData(bool retrieveErrorText, QString& errorText)
{
    Session& s = session();
    try {
        if (!s.barcodeReader)
            return false;
        // Barcode processing does no rotation of its own; otherwise it follows the same pattern,
        // with 1 as success for both steps.
        const int processed = s.barcodeReader->process(QString());
        if (processed != 1) {
            reportResult(processed, false, retrieveErrorText, errorText);
            s.barcodeState = psFailed;
            return false;
        }
        if (s.barcodeReader->refresh() != 1) {
            modMessages::showMsgScannerRefreshFailed();
            s.barcodeState = psFailed;
            return false;
        }
        s.barcodeState = psDone;
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("modScannerScanShell.processBarcodeData"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return false;
    }
}

bool processPassportData(bool retrieveErrorText, QString& errorText)
{
    Session& s = session();
    try {
        if (!s.passportReader || !s.imageTools)
            return false;
        const int rotated = s.imageTools->rotate(QString(), 2, 0, QString());
        if (rotated != 0) {
            reportResult(rotated, true, retrieveErrorText, errorText);
            s.passportState = psFailed;
            return false;
        }
        // A second rotation by the same value, this time of the scan file in place, which
        // getPassportImageData loads for code 50. Its result does not decide the outcome, unlike
        // that of the first.
        if (getScannerModel() != kModelSnapShellPassport)
            s.imageTools->rotate(scanFilePath(), 2, 0, scanFilePath());
        const int processed = s.passportReader->process(QString());
        if (processed != 1) {
            reportResult(processed, false, retrieveErrorText, errorText);
            s.passportState = psFailed;
            return false;
        }
        s.passportState = psDone;
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("modScannerScanShell.processPassportData"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return false;
    }
}

void processBizCardData(bool retrieveErrorText, QString& errorText)
{
    Session& s = session();
    try {
        if (!s.businessCardReader || !s.imageTools)
            return;
        // The result has three meanings: below 0 an error, 0 no rotation needed, above 0 the
        // rotation to apply to the scan file.
        const int result = s.businessCardReader->process(QString());
        if (result < 0) {
            reportResult(result, false, retrieveErrorText, errorText);
            s.businessCardState = psFailed;
            return;
        }
        if (result > 0) {
            const int rotated = s.imageTools->rotate(scanFilePath(), result, 0, scanFilePath());
            if (rotated != 0) {
                reportResult(rotated, true, retrieveErrorText, errorText);
                s.businessCardState = psFailed;
                return;
            }
        }
        // A new list for each card, so no entry of the previous one remains.
        s.businessCardEntries = std::make_unique<clsTokenValuePairList>();
        // Set before the entries are read. retrieveBusinessCardListData catches its own
        // exceptions, so a card whose entries fail halfway still counts as processed, with those
        // read so far.
        s.businessCardState = psDone;
        // Each pair is a field and the most entries to read from it: {11, 6} can fill tokens 1100
        // to 1105. The ranges in getBusinessCardTextData rely on these numbers.
        static const int order[][2] = {{11, 6}, {12, 6}, {13, 6}, {14, 6}, {0, 3}, {1, 2}, {2, 2}, {3, 2}};
        for (const auto& field : order)
            retrieveBusinessCardListData(s.businessCardEntries.get(), field[0], field[1]);
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("modScannerScanShell.processBizCardData"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
    }
}

void retrieveBusinessCardListData(clsTokenValuePairList* entries, int fieldId, int mostEntries)
{
    if (!entries || !session().businessCardReader)
        return;
    try {
        int status = 0;
        for (int index = 0; index < mostEntries; ++index) {
            // The first entry is always read. Another follows only while the last read gave status
            // -8 or -7: with -8, -8, 0 three entries are stored and the loop ends before the
            // fourth.
            if (index > 0 && status != -8 && status != -7)
                break;
            const QString text = session().businessCardReader->entry(fieldId, index, status);
            // Field 0 gives plain tokens "0", "1" and "2"; field 1 starts at "100". Fields cannot
            // overlap while fewer than 101 entries are read from each.
            entries->addTokenValuePair(QString::number(index + 100 * fieldId), text);
        }
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("modScannerScanShell.retrieveBusinessCardListData"),
                                modCLShare::kErrRuntime, QString::fromUtf8(e.what()));
    }
}

namespace {

// Runs the reader's processing once per scan; false when it has failed.
template <class Process>
bool ensureProcessed(int& state, Process process)
{
    // state refers to the session's own field, which process changes, so the line below sees the
    // new value. If process returns without setting it, the state stays psNone and the next getter
    // tries again.
    if (state == psNone)
        process();
    return state == psDone;
}

} // namespace

bool getIDCardTextData(int code, const QString& stateName, QString& text, bool retrieveErrorText, QString& errorText)
{
    Session& s = session();
    try {
        // stateName counts only for the first field after a scan; later fields use the recognition
        // already made, whatever name they pass.
        if (!ensureProcessed(s.idCardState, [&] { processOcrData(stateName, retrieveErrorText, errorText); }))
            return false;
        // These codes are answered by the region table instead of the ID reader.
        static const QList<int> regionCodes{5, 12, 15, 24, 34};
        static const QList<int> emptyCodes{10, 11, 32, 33, 35, 36};
        if (regionCodes.contains(code))
            text = s.regionTable->item(code);
        else if (code < 0 || code > 49 || emptyCodes.contains(code))
            text.clear();
        else
            text = s.idReader->item(code);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool getLicenseBarcodeTextData(int code, QString& text, bool retrieveErrorText, QString& errorText)
{
    Session& s = session();
    try {
        if (!ensureProcessed(s.barcodeState, [&] { processBarcodeData(retrieveErrorText, errorText); }))
            return false;
        static const QList<int> codes{0, 7, 8, 14, 18, 25, 26, 27, 28, 29, 30, 31, 38, 41, 42, 49};
        // Codes outside the list give an empty text and still succeed, so a column that the
        // barcode cannot fill does not end the read.
        text = codes.contains(code) ? s.barcodeReader->item(code) : QString();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool getPassportTextData(int code, QString& text, bool retrieveErrorText, QString& errorText)
{
    Session& s = session();
    try {
        if (!ensureProcessed(s.passportState, [&] { processPassportData(retrieveErrorText, errorText); }))
            return false;
        // Includes 10, 11, 32, 33, 35 and 36, the codes that getIDCardTextData leaves empty.
        static const QList<int> codes{10, 11, 14, 18, 28, 29, 30, 32, 33, 35, 36, 38};
        text = codes.contains(code) ? s.passportReader->item(code) : QString();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool getBusinessCardTextData(int code, QString& text, bool retrieveErrorText, QString& errorText)
{
    Session& s = session();
    try {
        if (!ensureProcessed(s.businessCardState, [&] { processBizCardData(retrieveErrorText, errorText); }))
            return false;
        // Entries by token: each range of codes reads consecutive entries of one field.
        struct Range { int firstCode; int lastCode; int firstToken; };
        // Code 56 lies in {54, 58, 1201} and gives 1201 + 56 - 54 = 1203, entry 3 of field 12.
        // Code 7 gives 1200, the first entry of that field, so 7 and 54 to 58 read its six entries
        // in order.
        static const Range ranges[] = {{0, 5, 1100},   {7, 7, 1200},   {54, 58, 1201}, {42, 42, 1300},
                                       {59, 63, 1301}, {49, 49, 1400}, {64, 68, 1401}, {71, 73, 0},
                                       {74, 75, 100},  {76, 77, 200},  {78, 79, 300}};
        for (const Range& r : ranges)
            if (code >= r.firstCode && code <= r.lastCode) {
                const QString token = QString::number(r.firstToken + code - r.firstCode);
                text = s.businessCardEntries ? s.businessCardEntries->getValueForToken(token).toString() : QString();
                return true;
            }
        // Fields with a single entry are not in the list; they are read from the reader when asked
        // for. Code 10 reads entry 0 of field 15.
        static const QMap<int, int> direct{{10, 15}, {27, 4}, {28, 5}, {29, 6}, {30, 7},
                                           {31, 9},  {53, 8}, {69, 10}, {70, 16}};
        text.clear();
        // A code in neither table leaves the text empty and still succeeds.
        if (direct.contains(code)) {
            int status = 0;
            text = s.businessCardReader->entry(direct.value(code), 0, status);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool getIDCardImageData(int code, const QString& stateName, QImage& picture, bool retrieveErrorText, QString& errorText)
{
    Session& s = session();
    try {
        // Without a scan there is nothing to recognise, and the processing is not started.
        if (!s.scanFile)
            return false;
        if (!ensureProcessed(s.idCardState, [&] { processOcrData(stateName, retrieveErrorText, errorText); }))
            return false;
        if (s.recognisedStateId < 0)
            return false;
        const int stateId = s.recognisedStateId;
        // The reader can only write this picture to a file, using the state recognised before, so
        // it takes the way through a temporary file.
        if (code == 51)
            return loadWrittenImage([&](const QString& path) { s.idReader->faceImageToFile(QString(), path, stateId); },
                                    picture);
        if (code == 52)
            return loadWrittenImage(
                [&](const QString& path) { s.idReader->signatureImageToFile(QString(), path, stateId); }, picture);
        // Loaded after recognition, which may have rotated the file. Any other code leaves the
        // picture as it was and returns true.
        if (code == 50)
            picture = modFI::loadPictureFromFile(scanFilePath());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool getPassportImageData(int code, QImage& picture, bool retrieveErrorText, QString& errorText)
{
    Session& s = session();
    try {
        if (!s.scanFile)
            return false;
        if (!ensureProcessed(s.passportState, [&] { processPassportData(retrieveErrorText, errorText); }))
            return false;
        // Only the face and the whole document are served. Code 52 returns true and leaves the
        // caller's picture as it was.
        if (code == 51)
            return loadWrittenImage([&](const QString& path) { s.passportReader->faceImageToFile(QString(), path); },
                                    picture);
        // The whole document is the scan itself, as for every kind of document.
        if (code == 50)
            picture = modFI::loadPictureFromFile(scanFilePath());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool getBusinessCardImageData(int code, QImage& picture, bool retrieveErrorText, QString& errorText)
{
    Session& s = session();
    try {
        if (!ensureProcessed(s.businessCardState, [&] { processBizCardData(retrieveErrorText, errorText); }))
            return false;
        // A business card has only the whole-document picture; the other codes clear the caller's
        // picture and still succeed.
        picture = code == 50 ? modFI::loadPictureFromFile(scanFilePath()) : QImage();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool getTextData(int documentType, int processingType, const QString& stateName, int code, QString& text,
                 bool retrieveErrorText, QString& errorText)
{
    // Document type 0 is an ID card, 1 a passport and 2 a business card. The processing type
    // counts for ID cards only: 0 reads the printed text, 1 the barcode. stateName is used for the
    // printed text alone.
    switch (documentType) {
    case 0:
        if (processingType == 0)
            return getIDCardTextData(code, stateName, text, retrieveErrorText, errorText);
        if (processingType == 1)
            return getLicenseBarcodeTextData(code, text, retrieveErrorText, errorText);
        return false;
    case 1: return getPassportTextData(code, text, retrieveErrorText, errorText);
    case 2: return getBusinessCardTextData(code, text, retrieveErrorText, errorText);
    default: return false;
    }
}

bool getImageData(int documentType, const QString& stateName, int code, QImage& picture, bool retrieveErrorText,
                  QString& errorText)
{
    // There is no processing type here: pictures of an ID card always need the text recognition,
    // even when its texts come from the barcode.
    switch (documentType) {
    case 0: return getIDCardImageData(code, stateName, picture, retrieveErrorText, errorText);
    case 1: return getPassportImageData(code, picture, retrieveErrorText, errorText);
    case 2: return getBusinessCardImageData(code, picture, retrieveErrorText, errorText);
    default: return false;
    }
}

QList<int> getDocumentTypeList()
{
    QList<int> types{0};
    // With no scanner, or a model that cannot be read, the passport is offered as well, since
    // canScanDocumentType then says yes.
    if (canScanDocumentType(1))
        types << 1;
    return types;
}

// Only ID cards have the choice between printed text (0) and barcode (1).
QList<int> getProcessingTypeList(int documentType) { return documentType == 0 ? QList<int>{0, 1} : QList<int>{0}; }

QStringList getRegionList()
{
    QStringList names;
    ScanShellRegionTable* table = session().regionTable.get();
    if (!table)
        return names;
    try {
        // The table keeps the position between calls and answers -9 at the end. An exception ends
        // the walk, and the names found so far are returned.
        for (int id = table->firstRegion(); id != -9; id = table->nextRegion())
            names << table->regionName(id);
    } catch (const std::exception&) {
    }
    return names;
}

QStringList getCountryList(const QString& regionName)
{
    QStringList names;
    ScanShellRegionTable* table = session().regionTable.get();
    ScanShellIdReader* reader = session().idReader.get();
    if (!table || !reader)
        return names;
    try {
        const int region = table->regionIdOfName(regionName);
        // The table walks the countries, but their names come from the ID reader, so both parts
        // are needed.
        for (int id = table->firstCountry(region); id != -9; id = table->nextCountry(region))
            names << reader->countryName(id);
    } catch (const std::exception&) {
    }
    return names;
}

QStringList getStateList(const QString& countryName)
{
    // Auto-Detect stands first and is there even without a session, so the list is never empty.
    QStringList names{kAutoDetect};
    ScanShellRegionTable* table = session().regionTable.get();
    ScanShellIdReader* reader = session().idReader.get();
    if (!table || !reader)
        return names;
    try {
        const int country = table->countryIdOfName(countryName);
        // The ID reader ends its walk with -11, not with the table's -9. States that are not
        // enabled are passed over.
        for (int id = reader->firstState(country); id != -11; id = reader->nextState(country))
            if (reader->stateEnabled(id) == 1)
                names << reader->stateName(id);
    } catch (const std::exception&) {
    }
    return names;
}

namespace {

// Holds no state of its own: each call goes to the function of this namespace that does the work,
// so every instance sees the same session.
class SessionDevice : public infScanShellDevice
{
public:
    bool isScannerAttached() override { return isScanShellScannerAttached(); }
    bool isReady() override { return isScanShellReady(); }
    // The namespace must be written out wherever the function has the method's own name; without
    // it the method would find itself, not the namespace's function.
    int getScannerModel() override { return modScannerScanShell::getScannerModel(); }
    // The scanner's own answer is not passed on.
    void calibrate() override { calibrateScanner(false); }
    bool canScanDocumentType(int documentType) override { return modScannerScanShell::canScanDocumentType(documentType); }
    bool scan(bool retrieveMessage, QString& message) override { return scanScanShellDocument(retrieveMessage, message); }
    bool getTextData(int documentType, int processingType, const QString& state, int fieldCode, QString& value,
                     bool retrieveMessage, QString& message) override
    {
        return modScannerScanShell::getTextData(documentType, processingType, state, fieldCode, value, retrieveMessage,
                                                message);
    }
    bool getImageData(int documentType, const QString& state, int fieldCode, QImage& image, bool retrieveMessage,
                      QString& message) override
    {
        return modScannerScanShell::getImageData(documentType, state, fieldCode, image, retrieveMessage, message);
    }
    QList<int> getTextFields() override { return getTextFieldList(); }
    QList<int> getImageFields() override { return getImageFieldList(); }
    QList<int> getDocumentTypes() override { return getDocumentTypeList(); }
    QList<int> getProcessingTypes(int documentType) override { return getProcessingTypeList(documentType); }
    QStringList getRegions() override { return getRegionList(); }
    QStringList getCountries(const QString& region) override { return getCountryList(region); }
    QStringList getStates(const QString& country) override { return getStateList(country); }
};

} // namespace

void installScanShellDevice()
{
    // A device already installed is kept, so this can be called for every new card scanner without
    // replacing one set earlier.
    if (!clsScannerScanShell::installedDevice())
        clsScannerScanShell::installDevice(std::make_shared<SessionDevice>());
}

} // namespace modScannerScanShell
