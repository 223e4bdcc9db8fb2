#include "text/modProductCaption.h"

#include "app/clsQuendelClientDBIApp.h"
#include "app/modApp.h"
#include "app/modProductBuild.h"
#include "platform/EditionFeatures.h"
#include "text/modL10.h"

namespace modProductCaption {
namespace {

QString tr(const QString& key, const QVariantList& args = {})
{
    return modL10::translate(key, args);
}

int productCode()
{
    if (auto features = modApp::getEditionFeatures())
        return features->getProductCode();
    return -1;
}

// The first letter of each word in upper case.
QString capitalizeWords(const QString& text)
{
    QString out = text;
    bool start = true;
    for (QChar& c : out) {
        if (c.isSpace()) {
            start = true;
        } else if (start) {
            c = c.toUpper();
            start = false;
        }
    }
    return out;
}

QString entityNoun()
{
    switch (productCode()) {
    case 0: case 5: return QStringLiteral("cardholder");
    case 1: return QStringLiteral("label");
    case 2: return QStringLiteral("visitor");
    case 4: return QStringLiteral("asset");
    case 6: return QStringLiteral("student");
    case 7: return QStringLiteral("attendee");
    case 8: return QStringLiteral("employee");
    case 9: return QStringLiteral("member");
    default: return QStringLiteral("record");
    }
}

bool containsWord(const QString& text, const QString& english)
{
    if (text.contains(english, Qt::CaseInsensitive))
        return true;
    const QString translated = tr(english);
    return !translated.isEmpty() && text.contains(translated, Qt::CaseInsensitive);
}

} // namespace

QString captionCardNoun()
{
    switch (productCode()) {
    case 0: case 5: case 6: case 8: case 9: return QStringLiteral("card");
    case 2: case 7: return QStringLiteral("badge");
    default: return QStringLiteral("label");
    }
}

QString getEnrollmentNoun()
{
    switch (productCode()) {
    case 0: case 5: case 6: case 8: case 9: return QStringLiteral("enrollment");
    case 2: case 7: return QStringLiteral("registration");
    default: return QStringLiteral("new entry");
    }
}

QString captionEntityGroup() { return tr(capitalizeWords(entityNoun()) + QStringLiteral(" Group")); }
QString captionEntityGroups() { return tr(capitalizeWords(entityNoun()) + QStringLiteral(" Groups")); }

QString lowerCaseUnlessGerman(const QString& text)
{
    auto settings = modApp::getClientDBIApp();
    if (settings && settings->readL10Language() == 5)
        return text;
    return text.toLower();
}

QString captionQuendelServer() { return QStringLiteral("Quendel Server"); }
QString captionLocationsPage() { return tr(QStringLiteral("Locations")); }
QString captionTrue() { return tr(QStringLiteral("True")); }
QString captionFalse() { return tr(QStringLiteral("False")); }
QString captionYes() { return tr(QStringLiteral("Yes")); }
QString captionNo() { return tr(QStringLiteral("No")); }
QString captionNoneInBrackets() { return tr(QStringLiteral("<None>")); }
QString captionAcsActionFailed() { return tr(QStringLiteral("Access Control System Action Failed")); }
QString captionUnableToActivateCard() { return tr(QStringLiteral("Unable to activate card.")); }

QString captionAcsRecordNotUpdated()
{
    return tr(QStringLiteral("The visitor's record could not be updated in the ACS. The visitor ") + captionCardNoun()
              + QStringLiteral(" may now be disabled. If you plan to use it in the future, it will first need to be activated."));
}

QString captionUnableToDeactivateCard() { return tr(QStringLiteral("Unable to deactivate card in ACS.")); }
QString captionCardNotAvailable() { return tr(QStringLiteral("The card is not available in the Access Control System.")); }
QString captionCardAlreadyAssigned() { return tr(QStringLiteral("The card is already assigned to another visitor.")); }

QString captionAcsVerifyData()
{
    return tr(QStringLiteral("Verify that the data that you entered is valid. If the problem persists, check the ACS "
                             "settings for this visitor group or review the ACS logs for additional information."));
}

QString captionCardIdFieldNotConfigured()
{
    return tr(QStringLiteral("The Card ID field that will be used to store the access control card ID number has not "
                             "been configured. To fix this problem, open ")
              + capitalizeWords(entityNoun())
              + QStringLiteral(" Group Properties and configure the Access Control Settings in the ")
              + capitalizeWords(getEnrollmentNoun()) + QStringLiteral(" tab."));
}

QString captionWelcomeTitle() { return tr(QStringLiteral("Welcome")); }
QString captionNewDocument() { return tr(QStringLiteral("New Document")); }
QString captionCreateBlankDocument() { return tr(QStringLiteral("Create Blank Document")); }
QString captionNewDocumentWizard() { return tr(QStringLiteral("New Document Wizard")); }
QString captionWizardWindowTitle() { return tr(QStringLiteral("New Document Wizard")); }
QString captionSelectOptionToBegin() { return tr(QStringLiteral("Select an option below to begin.")); }

QString captionGuidedSetupAdvice()
{
    return tr(QStringLiteral("If you are a novice user, you should choose the guided setup wizard which will walk you "
                             "through setting up your new document. Advanced users may wish to skip this step."));
}

QString captionSelectDocumentType()
{
    return tr(QStringLiteral("Select the type of document to create or your own custom template."));
}
QString captionSelectCardStockType() { return tr(QStringLiteral("Select the type of card stock that you would like to use.")); }
QString captionSelectLabelStockType() { return tr(QStringLiteral("Select the type of label stock that you would like to use.")); }

QString captionSelectDocumentStock()
{
    return tr(QStringLiteral("Select your document stock below to define the layout of your document or click Page "
                             "Setup to enter custom settings. Use the Find button to search for predefined formats."));
}

QString captionSelectCardOrBadgeStock()
{
    return tr(QStringLiteral("Select your card or badge stock below or click Page Setup to enter custom settings. Use "
                             "the Find button to search for predefined formats."));
}

QString captionSelectLabelStock()
{
    return tr(QStringLiteral("Select your label stock below to set the page size, label size, and layout of your "
                             "document or click Page Setup to enter custom settings. Use the Find button to search "
                             "for predefined formats."));
}

QString captionSelectNumberOfSides() { return tr(QStringLiteral("Select the number of sides to design for the ID card.")); }

QString captionDatabaseOptionDescription()
{
    return tr(QStringLiteral("Data may be retrieved from a database. Several pre-configured databases are available "
                             "for your use or you may use your own database."));
}

QString captionSelectSampleTable() { return tr(QStringLiteral("Select a table from the sample database.")); }
QString captionClickNewToCreateDatabase() { return tr(QStringLiteral("Click New to create a new database.")); }
QString captionAddTextColumnsDescription() { return tr(QStringLiteral("Add columns to store text data to the database.")); }
QString captionAddImageColumnsDescription() { return tr(QStringLiteral("Add columns to store image data to the database.")); }
QString captionSelectTextColumnsDescription() { return tr(QStringLiteral("Select the text columns to be added to the design.")); }
QString captionSelectImageColumnsDescription() { return tr(QStringLiteral("Select the images columns to be added to the design.")); }
QString captionConfigureDatabaseConnection() { return tr(QStringLiteral("Configure the database connection below.")); }

QString captionSelectTableOptions()
{
    return tr(QStringLiteral("Select the options below that you want to apply to the selected table."));
}

QString captionUnknownDatabaseError()
{
    return tr(QStringLiteral("An unknown error has occurred. Please check the database connection settings."));
}

QString captionLayersOf(const QString& designName) { return tr(QStringLiteral("Layers of <ST>"), {designName}); }

QString captionNoObjectsInLayer(const QString& layerName)
{
    return tr(QStringLiteral("No objects present in layer \"<ST>\"."), {layerName});
}

QString captionHorizontalSpacing() { return tr(QStringLiteral("Horizontal Spacing")); }
QString captionVerticalSpacing() { return tr(QStringLiteral("Vertical Spacing")); }
QString captionAddFieldTo(const QString& tableName) { return tr(QStringLiteral("Add field to <ST>"), {tableName}); }

QString captionNoFieldsPresent(bool imageFieldsOnly)
{
    return tr(imageFieldsOnly ? QStringLiteral("No image data/path fields present")
                              : QStringLiteral("No data fields present"));
}

QString captionDocumentDoesNotContainAny() { return tr(QStringLiteral("Document does not contain any database-linked fields.")); }

QString captionAllFields() { return tr(QStringLiteral("<All Fields>")); }
QString captionMatchAnyPartOfField() { return tr(QStringLiteral("Any part of field")); }
QString captionMatchWholeField() { return tr(QStringLiteral("Whole field")); }
QString captionMatchStartOfField() { return tr(QStringLiteral("Start of field")); }
QString captionMatchEndOfField() { return tr(QStringLiteral("End of field")); }
QString captionSortSetup() { return tr(QStringLiteral("Sort Setup...")); }
QString captionFind() { return tr(QStringLiteral("Find")); }
QString captionSearchingRecords() { return tr(QStringLiteral("Searching records")); }
QString captionMatchesFound(int count) { return tr(QStringLiteral("<ST>  Matches found"), {count}); }

QString captionSearchingForUpdates() { return tr(QStringLiteral("Searching for updates. . .")); }

QString captionUnableToConnectToServer()
{
    return tr(QStringLiteral("Unable to connect to the server. Please check you internet settings and try again."));
}

QString captionLatestVersionInstalled() { return tr(QStringLiteral("You have the latest version of the software.")); }

QString captionSoftwareUpdateAvailable(const QString& availableVersion)
{
    return tr(QStringLiteral("A software update is available: <ST>\r\nYour current version: <ST>"),
              {availableVersion, modProductBuild::getVersionText()});
}

QString captionTaskName(int taskCode)
{
    switch (taskCode) {
    case 0: return tr(QStringLiteral("Main Menu"));
    case 1: {
        const QString noun = capitalizeWords(getEnrollmentNoun());
        return noun.isEmpty() ? QString() : tr(noun);
    }
    case 2: return tr(QStringLiteral("Find Record"));
    case 3: return tr(QStringLiteral("Check In"));
    case 4: return tr(QStringLiteral("Check Out"));
    case 5: return tr(QStringLiteral("Report Center"));
    case 7: return tr(QStringLiteral("Manage Records"));
    case 8: return tr(QStringLiteral("Evacuation Report"));
    case 9: return tr(QStringLiteral("Check In / Out"));
    case 10: return tr(QStringLiteral("Print"));
    case 12: return tr(QStringLiteral("Mark Tardy"));
    case 13: return tr(QStringLiteral("Mark Absent"));
    case 14: return tr(QStringLiteral("Today's List"));
    case 15: return tr(QStringLiteral("Fenwarde"));
    default: return {};
    }
}

QString captionKeyFieldName(int keyFieldCode)
{
    if (keyFieldCode >= 1 && keyFieldCode <= 4)
        return captionInformationFieldName(keyFieldCode);
    if (keyFieldCode >= 5 && keyFieldCode <= 12)
        return captionReportFieldName(keyFieldCode - 4);
    switch (keyFieldCode) {
    case 0: return tr(QStringLiteral("Cardholder ID"));
    case 13: return tr(QStringLiteral("Location"));
    case 14: return tr(QStringLiteral("Arrival Details"));
    case 15: return tr(QStringLiteral("Start Date / Visitor Arrival Date"));
    case 16: case 19: case 20: return tr(QStringLiteral("Signature"));
    case 17: return tr(QStringLiteral("Photo"));
    case 18: return tr(QStringLiteral("Fingerprint"));
    default: return {};
    }
}

QString captionInformationFieldName(int fieldNumber)
{
    return tr(QStringLiteral("Information Field")) + QLatin1Char(' ') + QString::number(fieldNumber);
}

QString captionReportFieldName(int fieldNumber)
{
    return tr(QStringLiteral("Report Field")) + QLatin1Char(' ') + QString::number(fieldNumber);
}

QString getCheckedInStatusWord() { return QStringLiteral("Checked In"); }
QString getCheckedOutStatusWord() { return QStringLiteral("Checked Out"); }
QString captionCheckedIn() { return tr(getCheckedInStatusWord()); }
QString captionCheckedOut() { return tr(getCheckedOutStatusWord()); }

bool hasCheckedInStatus(const QString& arrivalDetails) { return containsWord(arrivalDetails, getCheckedInStatusWord()); }
bool hasCheckedOutStatus(const QString& arrivalDetails) { return containsWord(arrivalDetails, getCheckedOutStatusWord()); }

QString captionArrivalDetails(const QString& arrivalDetails)
{
    for (const QString& word : {getCheckedInStatusWord(), getCheckedOutStatusWord()}) {
        if (arrivalDetails.startsWith(word, Qt::CaseInsensitive))
            return tr(word) + arrivalDetails.mid(word.size());
    }
    return arrivalDetails;
}

QString captionDaysOptionName(int daysOption)
{
    switch (daysOption) {
    case 0: return tr(QStringLiteral("Everyday"));
    case 1: return tr(QStringLiteral("Weekdays"));
    case 2: return tr(QStringLiteral("Weekends"));
    case 3: return tr(QStringLiteral("Selected Days"));
    default: return {};
    }
}

namespace {
// The translation of the code's entry; empty for a code outside the table or without an entry.
QString fromTable(int code, std::initializer_list<const char*> entries)
{
    if (code < 0 || code >= int(entries.size()))
        return {};
    const char* entry = *(entries.begin() + code);
    return entry && *entry ? tr(QString::fromLatin1(entry)) : QString();
}
} // namespace

QString captionAccessControlSystemName(int systemType)
{
    return fromTable(systemType, {"Brivo", "Lenel", "SHI C-CURE 9000", "AMAG", "GE", "Johnson Controls", "S2", "DSX",
                                  "SHI C-CURE 800", "Kantech"});
}

QString captionAutoUpdateFormulaName(int formulaCode, bool noDefaultValueCaption)
{
    if (formulaCode == 0)
        return noDefaultValueCaption ? tr(QStringLiteral("No Default Value")) : QString();
    return fromTable(formulaCode,
                     {"", "Remove Image", "Set to True", "Set to False", "Replace Text", "Append Text", "Remove Text",
                      "Replace Number", "Increment Number (+)", "Remove Number", "Set Date & Time",
                      "Current Date & Set Time", "Current Date (+ Days)", "Current Date & Time (+ Hours)",
                      "Specific Value", "Current Location", "Current Operator", "Remove Date & Time",
                      "Decrement Number (-)", "Current Date (- Days)", "Current Date & Time (- Hours)", "Current Date",
                      "Current Date & Time", "Current Date & Time (+ Minutes)", "Current Date & Time (- Minutes)",
                      "Unique 15-Digit Number"});
}

QVariant captionBatchCollectorModelName(int code)
{
    return code == 1 ? QVariant(QStringLiteral("Opticon 2001")) : QVariant();
}

QString captionImageFileTypeName(int imageFileType)
{
    return fromTable(imageFileType, {"BMP", "OLE BMP", "JPEG", "PNG", "TIFF", "1-Bit Bitmap", "1-Bit TIFF"});
}
QString captionBinaryFieldFormatName(int code) { return captionImageFileTypeName(code); }

QString captionImageQualityName(int jpegQuality)
{
    switch (jpegQuality) {
    case 128: return tr(QStringLiteral("Best Quality"));
    case 256: return tr(QStringLiteral("Good Quality"));
    case 512: return tr(QStringLiteral("Normal Quality"));
    case 1024: return tr(QStringLiteral("Average Quality"));
    case 2048: return tr(QStringLiteral("Worst Quality"));
    default: return {};
    }
}

QVariant captionJpegQualityName(int jpegQuality)
{
    const QString name = captionImageQualityName(jpegQuality);
    return name.isEmpty() ? QVariant() : QVariant(name);
}

QString captionBooleanFormatName(int formatCode) { return fromTable(formatCode, {"True / False", "Yes / No"}); }
QString captionBooleanStyleName(int formatCode) { return captionBooleanFormatName(formatCode); }
QString captionCropBoxSize(int code) { return fromTable(code, {"Small", "Medium", "Large"}); }
QString captionCropBoxSizeName(int code) { return captionCropBoxSize(code); }

QString captionFaceDetectAccuracy(int code)
{
    return fromTable(code, {"Auto-Select", "Low [Fastest]", "Medium", "High [Slowest]"});
}
QString captionDetectionAccuracyName(int code) { return captionFaceDetectAccuracy(code); }

QString captionWidthToHeightRatio(int code)
{
    static const char* const ratios[] = {"1 x 1", "2 x 3", "3 x 4", "4 x 5"};
    return code >= 0 && code < 4 ? QString::fromLatin1(ratios[code]) : QString();
}

QString captionParameterTypeName(int code)
{
    switch (code) {
    case 1: return tr(QStringLiteral("Fixed Value"));
    case 3: return tr(QStringLiteral("Database Field"));
    default: return {};
    }
}

QString captionParityName(int code) { return fromTable(code, {"None", "Even", "Odd", "Space", "Mark"}); }

QVariant captionWorkstationPrinterName(int slot)
{
    const QString name = fromTable(slot, {"Default Printer", "Tardy Slip Printer", "Printer 3"});
    return name.isEmpty() ? QVariant() : QVariant(name);
}
QVariant captionPrinterSelectionName(int slot) { return captionWorkstationPrinterName(slot); }

QString captionDateRangeOption(int code)
{
    return fromTable(code, {"Custom", "All Time", "Today", "Yesterday", "This Week", "Last Week", "This Month",
                            "Last Month", "This Year", "Last Year"});
}

QString captionDesignPreview()
{
    const QString design = tr(capitalizeWords(captionCardNoun()) + QStringLiteral(" Design"));
    return tr(QStringLiteral("<ST>Preview"), {design + QLatin1Char(' ')});
}

QString captionUnableToConnect() { return captionUnableToConnectToServer(); }
QString captionUpdateAvailable(const QString& latestVersion) { return captionSoftwareUpdateAvailable(latestVersion); }

} // namespace modProductCaption
