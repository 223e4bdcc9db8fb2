#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class infScanShellSdk;
class clsTokenValuePairList;

// The one card-scanner session of the process: the library's objects, which parts of the library
// are usable, the file that holds the last scan and how far each reader has processed it. Every
// reader processes a scan at most once, however many fields are read from it.
namespace modScannerScanShell {

// The library the session creates its objects from; none (the default) is a library whose
// driver modules are all missing. Installing one releases the session.
void setSdk(std::shared_ptr<infScanShellSdk> sdk);

bool prepareScanShell();
void releaseScanShell();
bool isScanShellInitialized();
bool isIDRecognitionAvailable();
bool isBusinessCardRecognitionAvailable();
bool isScanShellReady();
bool isScanShellScannerAttached();
bool isPaperInScanner();
int getScannerModel();
QString getScannerModelName();
bool calibrateScanner(bool withNotice);
// 0 ID card, 1 passport, 2 business card.
bool canScanDocumentType(int documentType);
bool scanScanShellDocument(bool retrieveErrorText, QString& errorText);
// The path of the last scan; empty when there is none.
QString getScanFilePath();

// The choices the card scanner offers: document types (ID cards, then passports when the model
// reads them), processing types of a document type, regions, a region's countries and a country's
// states ("Auto-Detect" first). A list that fails part-way keeps what it gathered.
QList<int> getDocumentTypeList();
QList<int> getProcessingTypeList(int documentType);
QStringList getRegionList();
QStringList getCountryList(const QString& regionName);
QStringList getStateList(const QString& countryName);

// The session as the card-scanner settings reach it; installed by the scanner factory.
void installScanShellDevice();

// Field codes in display order (text) and the image codes.
QList<int> getTextFieldList();
QList<int> getImageFieldList();

bool getIDCardTextData(int code, const QString& stateName, QString& text, bool retrieveErrorText, QString& errorText);
bool getLicenseBarcodeTextData(int code, QString& text, bool retrieveErrorText, QString& errorText);
bool getPassportTextData(int code, QString& text, bool retrieveErrorText, QString& errorText);
bool getBusinessCardTextData(int code, QString& text, bool retrieveErrorText, QString& errorText);
bool getIDCardImageData(int code, const QString& stateName, QImage& picture, bool retrieveErrorText, QString& errorText);
bool getPassportImageData(int code, QImage& picture, bool retrieveErrorText, QString& errorText);
bool getBusinessCardImageData(int code, QImage& picture, bool retrieveErrorText, QString& errorText);

// A field of the last scan, read by the reader that answers the document type (0 ID card, 1
// passport, 2 business card) and, for ID cards, the processing type (0 recognition of the card
// image with the state, 1 the licence barcode); false for any other document type.
bool getTextData(int documentType, int processingType, const QString& stateName, int code, QString& text,
                 bool retrieveErrorText, QString& errorText);
bool getImageData(int documentType, const QString& stateName, int code, QImage& picture, bool retrieveErrorText,
                  QString& errorText);

bool processOcrData(const QString& stateName, bool retrieveErrorText, QString& errorText);
bool processBarcodeData(bool retrieveErrorText, QString& errorText);
bool processPassportData(bool retrieveErrorText, QString& errorText);
void processBizCardData(bool retrieveErrorText, QString& errorText);
void retrieveBusinessCardListData(clsTokenValuePairList* entries, int fieldId, int mostEntries);

} // namespace modScannerScanShell
