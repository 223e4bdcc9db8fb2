#include "text/modProductCaption.h"

#include "app/clsQuendelClientDBIApp.h"
#include "app/modApp.h"
#include "app/modProductBuild.h"
#include "app/modProductLabel.h"
#include "platform/EditionFeatures.h"
#include "text/modL10.h"

namespace modProductCaption {
namespace {

constexpr int N = CaptionTable::kNoCode;
constexpr int ANY = CaptionTable::kAnyOtherCode;
constexpr int T = CaptionTable::Translated;
constexpr int X = CaptionTable::AsIs;

// The edition nouns by product code; the last row serves every other code.
struct EditionNouns {
    int productCode;
    const char* entity;
    const char* card;
    const char* enrollment;
};

const EditionNouns kEditionNouns[] = {
    {0, "cardholder", "card", "enrollment"},
    {1, "label", "label", "new entry"},
    {2, "visitor", "badge", "registration"},
    {3, "record", "label", "new entry"},
    {4, "asset", "label", "new entry"},
    {5, "cardholder", "card", "enrollment"},
    {6, "student", "card", "enrollment"},
    {7, "attendee", "badge", "registration"},
    {8, "employee", "card", "enrollment"},
    {9, "member", "card", "enrollment"},
    {ANY, "record", "label", "new entry"},
};

// Every caption: procedure, code (N: none), English key, whether it is translated.
const CaptionTable::Entry kCaptions[] = {
    // Shared captions.
    {"captionEntityGroup", N, "{Entity} Group", T},
    {"captionEntityGroups", N, "{Entity} Groups", T},
    {"captionQuendelServer", N, "Quendel Server", X},
    {"captionLocationsPage", N, "Locations", T},
    {"captionTrue", N, "True", T},
    {"captionFalse", N, "False", T},
    {"captionNoneInBrackets", N, "<None>", T},
    {"captionAcsActionFailed", N, "Access Control System Action Failed", T},
    {"captionUnableToActivateCard", N, "Unable to activate card.", T},
    {"captionAcsRecordNotUpdated", N,
     "The visitor's record could not be updated in the ACS. The visitor {card} may now be disabled. If you plan to "
     "use it in the future, it will first need to be activated.", T},
    {"captionUnableToDeactivateCard", N, "Unable to deactivate card in ACS.", T},
    {"captionCardNotAvailable", N, "The card is not available in the Access Control System.", T},
    {"captionCardAlreadyAssigned", N, "The card is already assigned to another visitor.", T},
    {"captionAcsVerifyData", N,
     "Verify that the data that you entered is valid. If the problem persists, check the ACS settings for this "
     "visitor group or review the ACS logs for additional information.", T},
    {"captionCardIdFieldNotConfigured", N,
     "The Card ID field that will be used to store the access control card ID number has not been configured. To "
     "fix this problem, open {Entity} Group Properties and configure the Access Control Settings in the {Enrollment} "
     "tab.", T},

    // Welcome wizard of the designer.
    {"captionWelcomeTitle", N, "Welcome", T},
    {"captionNewDocument", N, "New Document", T},
    {"captionCreateBlankDocument", N, "Create Blank Document", T},
    {"captionNewDocumentWizard", N, "New Document Wizard", T},
    {"captionWizardWindowTitle", N, "New Document Wizard", T},
    {"captionSelectOptionToBegin", N, "Select an option below to begin.", T},
    {"captionGuidedSetupAdvice", N,
     "If you are a novice user, you should choose the guided setup wizard which will walk you through setting up "
     "your new document. Advanced users may wish to skip this step.", T},
    {"captionSelectDocumentType", N, "Select the type of document to create or your own custom template.", T},
    {"captionSelectCardStockType", N, "Select the type of card stock that you would like to use.", T},
    {"captionSelectLabelStockType", N, "Select the type of label stock that you would like to use.", T},
    {"captionSelectDocumentStock", N,
     "Select your document stock below to define the layout of your document or click Page Setup to enter custom "
     "settings. Use the Find button to search for predefined formats.", T},
    {"captionSelectCardOrBadgeStock", N,
     "Select your card or badge stock below or click Page Setup to enter custom settings. Use the Find button to "
     "search for predefined formats.", T},
    {"captionSelectLabelStock", N,
     "Select your label stock below to set the page size, label size, and layout of your document or click Page "
     "Setup to enter custom settings. Use the Find button to search for predefined formats.", T},
    {"captionSelectNumberOfSides", N, "Select the number of sides to design for the ID card.", T},
    {"captionDatabaseOptionDescription", N,
     "Data may be retrieved from a database. Several pre-configured databases are available for your use or you "
     "may use your own database.", T},
    {"captionSelectSampleTable", N, "Select a table from the sample database.", T},
    {"captionClickNewToCreateDatabase", N, "Click New to create a new database.", T},
    {"captionAddTextColumnsDescription", N, "Add columns to store text data to the database.", T},
    {"captionAddImageColumnsDescription", N, "Add columns to store image data to the database.", T},
    {"captionSelectTextColumnsDescription", N, "Select the text columns to be added to the design.", T},
    {"captionSelectImageColumnsDescription", N, "Select the images columns to be added to the design.", T},
    {"captionConfigureDatabaseConnection", N, "Configure the database connection below.", T},
    {"captionSelectTableOptions", N, "Select the options below that you want to apply to the selected table.", T},
    {"captionUnknownDatabaseError", N,
     "An unknown error has occurred. Please check the database connection settings.", T},

    // Layers, spacing and field windows.
    {"captionLayersOf", N, "Layers of <ST>", T},
    {"captionNoObjectsInLayer", N, "No objects present in layer \"<ST>\".", T},
    {"captionHorizontalSpacing", N, "Horizontal Spacing", T},
    {"captionVerticalSpacing", N, "Vertical Spacing", T},
    {"captionAddFieldTo", N, "Add field to <ST>", T},
    {"captionNoFieldsPresent", 0, "No data fields present", T},
    {"captionNoFieldsPresent", 1, "No image data/path fields present", T},
    {"captionDocumentDoesNotContainAny", N, "Document does not contain any database-linked fields.", T},

    // Record search and find.
    {"captionAllFields", N, "<All Fields>", T},
    {"captionMatchAnyPartOfField", N, "Any part of field", T},
    {"captionMatchWholeField", N, "Whole field", T},
    {"captionMatchStartOfField", N, "Start of field", T},
    {"captionMatchEndOfField", N, "End of field", T},
    {"captionSortSetup", N, "Sort Setup...", T},
    {"captionFind", N, "Find", T},
    {"captionSearchingRecords", N, "Searching records", T},
    {"captionMatchesFound", N, "<ST>  Matches found", T},

    // Software update.
    {"captionSearchingForUpdates", N, "Searching for updates. . .", T},
    {"captionUnableToConnectToServer", N,
     "Unable to connect to the server. Please check you internet settings and try again.", T},
    {"captionLatestVersionInstalled", N, "You have the latest version of the software.", T},
    {"captionSoftwareUpdateAvailable", N, "A software update is available: <ST>\r\nYour current version: <ST>", T},

    // Tasks.
    {"captionTaskName", 0, "Main Menu", T},
    {"captionTaskName", 1, "{Enrollment}", T},
    {"captionTaskName", 2, "Find Record", T},
    {"captionTaskName", 3, "Check In", T},
    {"captionTaskName", 4, "Check Out", T},
    {"captionTaskName", 5, "Report Center", T},
    {"captionTaskName", 7, "Manage Records", T},
    {"captionTaskName", 8, "Evacuation Report", T},
    {"captionTaskName", 9, "Check In / Out", T},
    {"captionTaskName", 10, "Print", T},
    {"captionTaskName", 12, "Mark Tardy", T},
    {"captionTaskName", 13, "Mark Absent", T},
    {"captionTaskName", 14, "Today's List", T},
    {"captionTaskName", 15, "Fenwarde", T},

    // Key fields; 1 to 4 and 5 to 12 are the numbered fields.
    {"captionKeyFieldName", 0, "Cardholder ID", T},
    {"captionKeyFieldName", 13, "Location", T},
    {"captionKeyFieldName", 14, "Arrival Details", T},
    {"captionKeyFieldName", 15, "Start Date / Visitor Arrival Date", T},
    {"captionKeyFieldName", 16, "Signature", T},
    {"captionKeyFieldName", 17, "Photo", T},
    {"captionKeyFieldName", 18, "Fingerprint", T},
    {"captionKeyFieldName", 19, "Signature", T},
    {"captionKeyFieldName", 20, "Signature", T},
    {"captionInformationFieldName", N, "Information Field", T},
    {"captionReportFieldName", N, "Report Field", T},

    // Record status words (stored in English, see getCheckedInStatusWord).
    {"captionCheckedIn", N, "Checked In", T},
    {"captionCheckedOut", N, "Checked Out", T},

    {"captionDaysOptionName", 0, "Everyday", T},
    {"captionDaysOptionName", 1, "Weekdays", T},
    {"captionDaysOptionName", 2, "Weekends", T},
    {"captionDaysOptionName", 3, "Selected Days", T},

    // Code-name tables of settings lists.
    {"captionAccessControlSystemName", 0, "Brivo", T},
    {"captionAccessControlSystemName", 1, "Lenel", T},
    {"captionAccessControlSystemName", 2, "SHI C-CURE 9000", T},
    {"captionAccessControlSystemName", 3, "AMAG", T},
    {"captionAccessControlSystemName", 4, "GE", T},
    {"captionAccessControlSystemName", 5, "Johnson Controls", T},
    {"captionAccessControlSystemName", 6, "S2", T},
    {"captionAccessControlSystemName", 7, "DSX", T},
    {"captionAccessControlSystemName", 8, "SHI C-CURE 800", T},
    {"captionAccessControlSystemName", 9, "Kantech", T},

    {"captionAutoUpdateFormulaName", 0, "", T},
    {"captionAutoUpdateFormulaName", 1, "Remove Image", T},
    {"captionAutoUpdateFormulaName", 2, "Set to True", T},
    {"captionAutoUpdateFormulaName", 3, "Set to False", T},
    {"captionAutoUpdateFormulaName", 4, "Replace Text", T},
    {"captionAutoUpdateFormulaName", 5, "Append Text", T},
    {"captionAutoUpdateFormulaName", 6, "Remove Text", T},
    {"captionAutoUpdateFormulaName", 7, "Replace Number", T},
    {"captionAutoUpdateFormulaName", 8, "Increment Number (+)", T},
    {"captionAutoUpdateFormulaName", 9, "Remove Number", T},
    {"captionAutoUpdateFormulaName", 10, "Set Date & Time", T},
    {"captionAutoUpdateFormulaName", 11, "Current Date & Set Time", T},
    {"captionAutoUpdateFormulaName", 12, "Current Date (+ Days)", T},
    {"captionAutoUpdateFormulaName", 13, "Current Date & Time (+ Hours)", T},
    {"captionAutoUpdateFormulaName", 14, "Specific Value", T},
    {"captionAutoUpdateFormulaName", 15, "Current Location", T},
    {"captionAutoUpdateFormulaName", 16, "Current Operator", T},
    {"captionAutoUpdateFormulaName", 17, "Remove Date & Time", T},
    {"captionAutoUpdateFormulaName", 18, "Decrement Number (-)", T},
    {"captionAutoUpdateFormulaName", 19, "Current Date (- Days)", T},
    {"captionAutoUpdateFormulaName", 20, "Current Date & Time (- Hours)", T},
    {"captionAutoUpdateFormulaName", 21, "Current Date", T},
    {"captionAutoUpdateFormulaName", 22, "Current Date & Time", T},
    {"captionAutoUpdateFormulaName", 23, "Current Date & Time (+ Minutes)", T},
    {"captionAutoUpdateFormulaName", 24, "Current Date & Time (- Minutes)", T},
    {"captionAutoUpdateFormulaName", 25, "Unique 15-Digit Number", T},
    {"captionAutoUpdateFormulaName", ANY, "", T},
    {"captionAutoUpdateFormulaName.noDefault", N, "No Default Value", T},

    {"captionBatchCollectorModelName", 1, "Opticon 2001", X},

    {"captionImageFileTypeName", 0, "BMP", T},
    {"captionImageFileTypeName", 1, "OLE BMP", T},
    {"captionImageFileTypeName", 2, "JPEG", T},
    {"captionImageFileTypeName", 3, "PNG", T},
    {"captionImageFileTypeName", 4, "TIFF", T},
    {"captionImageFileTypeName", 5, "1-Bit Bitmap", T},
    {"captionImageFileTypeName", 6, "1-Bit TIFF", T},

    {"captionImageQualityName", 128, "Best Quality", T},
    {"captionImageQualityName", 256, "Good Quality", T},
    {"captionImageQualityName", 512, "Normal Quality", T},
    {"captionImageQualityName", 1024, "Average Quality", T},
    {"captionImageQualityName", 2048, "Worst Quality", T},

    {"captionBooleanFormatName", 0, "True / False", T},
    {"captionBooleanFormatName", 1, "Yes / No", T},

    {"captionCropBoxSize", 0, "Small", T},
    {"captionCropBoxSize", 1, "Medium", T},
    {"captionCropBoxSize", 2, "Large", T},

    {"captionFaceDetectAccuracy", 0, "Auto-Select", T},
    {"captionFaceDetectAccuracy", 1, "Low [Fastest]", T},
    {"captionFaceDetectAccuracy", 2, "Medium", T},
    {"captionFaceDetectAccuracy", 3, "High [Slowest]", T},

    {"captionWidthToHeightRatio", 0, "1 x 1", X},
    {"captionWidthToHeightRatio", 1, "2 x 3", X},
    {"captionWidthToHeightRatio", 2, "3 x 4", X},
    {"captionWidthToHeightRatio", 3, "4 x 5", X},

    {"captionParameterTypeName", 1, "Fixed Value", T},
    {"captionParameterTypeName", 3, "Database Field", T},
    {"captionParameterTypeName", ANY, "", T},

    {"captionParityName", 0, "None", T},
    {"captionParityName", 1, "Even", T},
    {"captionParityName", 2, "Odd", T},
    {"captionParityName", 3, "Space", T},
    {"captionParityName", 4, "Mark", T},

    {"captionWorkstationPrinterName", 0, "Default Printer", T},
    {"captionWorkstationPrinterName", 1, "Tardy Slip Printer", T},
    {"captionWorkstationPrinterName", 2, "Printer 3", T},

    {"captionDateRangeOption", 0, "Custom", T},
    {"captionDateRangeOption", 1, "All Time", T},
    {"captionDateRangeOption", 2, "Today", T},
    {"captionDateRangeOption", 3, "Yesterday", T},
    {"captionDateRangeOption", 4, "This Week", T},
    {"captionDateRangeOption", 5, "Last Week", T},
    {"captionDateRangeOption", 6, "This Month", T},
    {"captionDateRangeOption", 7, "Last Month", T},
    {"captionDateRangeOption", 8, "This Year", T},
    {"captionDateRangeOption", 9, "Last Year", T},

    {"captionDesignPreview", N, "<ST>Preview", T},
    {"captionDesignPreview.design", N, "{Card} Design", T},

    // Records, fields and the field-mapping grid.
    {"captionYes", N, "Yes", T},
    {"captionNo", N, "No", T},
    {"captionUnsupportedDataType", N, "Unsupported Data Type", T},
    {"captionAdd", N, "Add", T},
    {"captionModify", N, "Modify", T},
    {"captionField", N, "Field", T},
    {"captionMappedTo", N, "Mapped To", T},
    {"captionImportDatabaseFields", N, "Import Database Fields", T},
    {"captionFilters", N, "Filters", T},
    {"captionAddFilter", N, "Add Filter", T},
    {"captionEditFilter", N, "Edit Filter", T},
    {"captionDeleteFilter", N, "Delete Filter", T},

    // Record-selection dialog.
    {"captionSelectFromMatchingRecords", N, "Select From Matching Records", T},
    {"captionImportRecordsFromAnotherDatabase", N, "Import Record(s) From Another Database", T},
    {"captionSelect", N, "Select", T},
    {"captionUnableConnectDatabase", N, "Unable to connect to the database", T},
    {"captionNoFieldsMapped", N, "No fields are mapped", T},
    {"captionClickDatabaseSettings", N, "Click the Database Settings button to continue.", T},

    // Tables of a data source.
    {"captionTableTypePlural", 0, "Tables", T},
    {"captionTableTypePlural", 1, "Views", T},
    {"captionTableTypePlural", 2, "Queries", T},
    {"captionTableTypePlural", 3, "Custom Joins", T},
    {"captionTableTypePlural", ANY, "<All Table Types>", T},
    {"captionTableTypeName", 0, "Table", T},
    {"captionTableTypeName", 1, "View", T},
    {"captionTableTypeName", 2, "Query", T},
    {"captionTableTypeName", 3, "Custom Join", T},
    {"captionTableTypeName", ANY, "Table", T},

    // Images.
    {"captionFileMissing", N, "File Missing:<ST>", T},
    {"captionSelectFolderPath", N, "Select Folder Path...", T},
    {"captionBuildListFromFieldInstructions", N,
     "Select a database field from the list and <ST> will retrieve the unique values saved in that field.", T},
    {"captionCopyDataFrom", N, "Copy Data From...", T},

    // Print progress and preview windows
    {"captionPreviewProgress", N, "Preview Progress", T},
    {"captionPrintProgress", N, "Print Progress", T},
    {"captionSynchronizingPrinter", N, "Synchronizing Printer", T},
    {"captionSynchronizing", N, "Synchronizing...", T},
    {"captionSynchronized", N, "Synchronized", T},
    {"captionPrintProgressPage", N, "Page <ST> of <ST>", T},
    {"captionPrintProgressLabel", N, "Label <ST> of <ST>", T},
    {"captionPrintPreviewTitle", N, "Print Preview - <ST>", T},

    // Print dialog and printer settings. Printer types: any code without a name is a Windows printer
    {"captionPrint", N, "Print", T},
    {"captionPrinterLabel", N, "Printer:", T},
    {"captionPrinterTypeLine", N, "Type: <ST>", T},
    {"captionLocationLabel", N, "Location:", T},
    {"captionPrinterTypeName", 0, "Zebra / Eltron Card Printer", T},
    {"captionPrinterTypeName", 1, "HID Card Printer", T},
    {"captionPrinterTypeName", 2, "Ultra Magicard Card Printer", T},
    {"captionPrinterTypeName", 3, "Datacard Printer", T},
    {"captionPrinterTypeName", 4, "Matica Card Printer", T},
    {"captionPrinterTypeName", 5, "Generic Card Printer", T},
    {"captionPrinterTypeName", 6, "Zebra / Eltron EPL2 Thermal Printer", T},
    {"captionPrinterTypeName", 7, "Zebra / Eltron ZPL2 Thermal Printer", T},
    {"captionPrinterTypeName", 10, "Javelin Card Printer", T},
    {"captionPrinterTypeName", 11, "Nisca Card Printer", T},
    {"captionPrinterTypeName", 12, "EDISecure (XID/DCP) Card Printer", T},
    {"captionPrinterTypeName", 13, "DNP Card Printer", T},
    {"captionPrinterTypeName", 14, "IDP Card Printer", T},
    {"captionPrinterTypeName", 15, "Toppan Card Printer", T},
    {"captionPrinterTypeName", 16, "EDISecure Card Printer (Old Models)", T},
    {"captionPrinterTypeName", ANY, "Windows Compatible Printer", T},
    {"captionCropMarksName", 0, "No Marks", T},
    {"captionCropMarksName", 1, "Dotted Marks", T},
    {"captionCropMarksName", 2, "Cross Marks", T},
    {"captionCropMarksName", 3, "Edge Marks", T},
    {"captionPrintModeName", 0, "Automatically Select", T},
    {"captionPrintModeName", 1, "Send Bitmap", T},
    {"captionPrintModeName", 2, "Send Native Commands", T},
    {"captionPrintModeName", 3, "Send Inverted Bitmap", T},
    {"captionSpoolEntireBatch", N, "Spool Entire Batch", T},
    {"captionSpoolEachPage", N, "Spool Each Page", T},

    // Label-product dialog and page settings
    {"captionAddTemplate", N, "Add Template", T},
    {"captionAddProductButton", N, "Add", T},
    {"captionEditItem", N, "Edit <ST>", T},
    {"captionUpdateProductButton", N, "Update", T},
    {"captionDuplicateItem", N, "Duplicate <ST>", T},
    {"captionDuplicateProductButton", N, "Add", T},
    {"captionCustomizeItem", N, "Customize <ST>", T},
    {"captionCustomizeProductButton", N, "Ok", T},
    {"captionStockSize", N, "{Card} Size: <ST>", T},
};

const CaptionTable& table() { return catalogue(); }
QString tr(const char* procedure, const QVariantList& args = {}) { return table().caption(procedure, args); }
QString trCode(const char* procedure, int code, const QVariantList& args = {}) { return table().codeCaption(procedure, code, args); }
QVariant variantOf(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

int productCode()
{
    if (auto features = modApp::getEditionFeatures())
        return features->getProductCode();
    return -1;
}

const EditionNouns& editionNouns()
{
    const int code = productCode();
    for (const EditionNouns& row : kEditionNouns)
        if (row.productCode == code)
            return row;
    return kEditionNouns[std::size(kEditionNouns) - 1];
}

// The first letter of each word in upper case, as the text format "Capitalize" does.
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

bool containsWord(const QString& text, const QString& english)
{
    if (text.contains(english, Qt::CaseInsensitive))
        return true;
    const QString translated = modL10::translate(english);
    return !translated.isEmpty() && text.contains(translated, Qt::CaseInsensitive);
}

} // namespace

const CaptionTable& catalogue()
{
    static const CaptionTable captions(kCaptions, fillEditionNouns);
    return captions;
}

// Edition nouns.

QString getEntityName() { return QString::fromLatin1(editionNouns().entity); }
QVariant getEntityNamePlural() { return getEntityName() + QLatin1Char('s'); }
QString getCardName() { return QString::fromLatin1(editionNouns().card); }
QString getCardNamePlural() { return getCardName() + QLatin1Char('s'); }
QString getEnrollmentName() { return QString::fromLatin1(editionNouns().enrollment); }

QString applyNounCase(const QString& text)
{
    auto settings = modApp::getClientDBIApp();
    if (settings && settings->readL10Language() == 5)
        return text;
    return text.toLower();
}

QString fillEditionNouns(const QString& text)
{
    const QString entity = getEntityName();
    const QString card = getCardName();
    const QString enrollment = getEnrollmentName();
    const std::pair<const char*, QString> marks[] = {
        {"{entity}", entity},
        {"{Entity}", capitalizeWords(entity)},
        {"{entities}", entity + QLatin1Char('s')},
        {"{Entities}", capitalizeWords(entity + QLatin1Char('s'))},
        {"{card}", card},
        {"{Card}", capitalizeWords(card)},
        {"{cards}", card + QLatin1Char('s')},
        {"{Cards}", capitalizeWords(card + QLatin1Char('s'))},
        {"{enrollment}", enrollment},
        {"{Enrollment}", capitalizeWords(enrollment)},
    };
    QString out = text;
    for (const auto& [mark, noun] : marks)
        out.replace(QLatin1String(mark), noun);
    return out;
}

// Shared captions.

QString captionEntityGroup() { return tr("captionEntityGroup"); }
QString captionEntityGroups() { return tr("captionEntityGroups"); }
QString captionQuendelServer() { return tr("captionQuendelServer"); }
QString captionLocationsPage() { return tr("captionLocationsPage"); }
QString captionTrue() { return tr("captionTrue"); }
QString captionFalse() { return tr("captionFalse"); }
QString captionNoneInBrackets() { return tr("captionNoneInBrackets"); }
QString captionAcsActionFailed() { return tr("captionAcsActionFailed"); }
QString captionUnableToActivateCard() { return tr("captionUnableToActivateCard"); }
QString captionAcsRecordNotUpdated() { return tr("captionAcsRecordNotUpdated"); }
QString captionUnableToDeactivateCard() { return tr("captionUnableToDeactivateCard"); }
QString captionCardNotAvailable() { return tr("captionCardNotAvailable"); }
QString captionCardAlreadyAssigned() { return tr("captionCardAlreadyAssigned"); }
QString captionAcsVerifyData() { return tr("captionAcsVerifyData"); }
QString captionCardIdFieldNotConfigured() { return tr("captionCardIdFieldNotConfigured"); }

// Welcome wizard of the designer.

QString captionWelcomeTitle() { return tr("captionWelcomeTitle"); }
QString captionNewDocument() { return tr("captionNewDocument"); }
QString captionCreateBlankDocument() { return tr("captionCreateBlankDocument"); }
QString captionNewDocumentWizard() { return tr("captionNewDocumentWizard"); }
QString captionWizardWindowTitle() { return tr("captionWizardWindowTitle"); }
QString captionSelectOptionToBegin() { return tr("captionSelectOptionToBegin"); }
QString captionGuidedSetupAdvice() { return tr("captionGuidedSetupAdvice"); }
QString captionSelectDocumentType() { return tr("captionSelectDocumentType"); }
QString captionSelectCardStockType() { return tr("captionSelectCardStockType"); }
QString captionSelectLabelStockType() { return tr("captionSelectLabelStockType"); }
QString captionSelectDocumentStock() { return tr("captionSelectDocumentStock"); }
QString captionSelectCardOrBadgeStock() { return tr("captionSelectCardOrBadgeStock"); }
QString captionSelectLabelStock() { return tr("captionSelectLabelStock"); }
QString captionSelectNumberOfSides() { return tr("captionSelectNumberOfSides"); }
QString captionDatabaseOptionDescription() { return tr("captionDatabaseOptionDescription"); }
QString captionSelectSampleTable() { return tr("captionSelectSampleTable"); }
QString captionClickNewToCreateDatabase() { return tr("captionClickNewToCreateDatabase"); }
QString captionAddTextColumnsDescription() { return tr("captionAddTextColumnsDescription"); }
QString captionAddImageColumnsDescription() { return tr("captionAddImageColumnsDescription"); }
QString captionSelectTextColumnsDescription() { return tr("captionSelectTextColumnsDescription"); }
QString captionSelectImageColumnsDescription() { return tr("captionSelectImageColumnsDescription"); }
QString captionConfigureDatabaseConnection() { return tr("captionConfigureDatabaseConnection"); }
QString captionSelectTableOptions() { return tr("captionSelectTableOptions"); }
QString captionUnknownDatabaseError() { return tr("captionUnknownDatabaseError"); }

// Layers, spacing and field windows.

QString captionLayersOf(const QString& designName) { return tr("captionLayersOf", {designName}); }
QString captionNoObjectsInLayer(const QString& layerName) { return tr("captionNoObjectsInLayer", {layerName}); }
QString captionHorizontalSpacing() { return tr("captionHorizontalSpacing"); }
QString captionVerticalSpacing() { return tr("captionVerticalSpacing"); }
QString captionAddFieldTo(const QString& tableName) { return tr("captionAddFieldTo", {tableName}); }
QString captionNoFieldsPresent(bool imageFieldsOnly) { return trCode("captionNoFieldsPresent", imageFieldsOnly ? 1 : 0); }
QString captionDocumentDoesNotContainAny() { return tr("captionDocumentDoesNotContainAny"); }

// Record search and find.

QString captionAllFields() { return tr("captionAllFields"); }
QString captionMatchAnyPartOfField() { return tr("captionMatchAnyPartOfField"); }
QString captionMatchWholeField() { return tr("captionMatchWholeField"); }
QString captionMatchStartOfField() { return tr("captionMatchStartOfField"); }
QString captionMatchEndOfField() { return tr("captionMatchEndOfField"); }
QString captionSortSetup() { return tr("captionSortSetup"); }
QString captionFind() { return tr("captionFind"); }
QString captionSearchingRecords() { return tr("captionSearchingRecords"); }
QString captionMatchesFound(int count) { return tr("captionMatchesFound", {count}); }

// Software update.

QString captionSearchingForUpdates() { return tr("captionSearchingForUpdates"); }
QString captionUnableToConnectToServer() { return tr("captionUnableToConnectToServer"); }
QString captionLatestVersionInstalled() { return tr("captionLatestVersionInstalled"); }

QString captionSoftwareUpdateAvailable(const QString& availableVersion)
{
    return tr("captionSoftwareUpdateAvailable", {availableVersion, modProductBuild::getVersionText()});
}

// Tasks, key fields and record status.

QString captionTaskName(int taskCode) { return trCode("captionTaskName", taskCode); }

QString captionKeyFieldName(int keyFieldCode)
{
    if (keyFieldCode >= 1 && keyFieldCode <= 4)
        return captionInformationFieldName(keyFieldCode);
    if (keyFieldCode >= 5 && keyFieldCode <= 12)
        return captionReportFieldName(keyFieldCode - 4);
    return trCode("captionKeyFieldName", keyFieldCode);
}

QString captionInformationFieldName(int fieldNumber)
{
    return tr("captionInformationFieldName") + QLatin1Char(' ') + QString::number(fieldNumber);
}

QString captionReportFieldName(int fieldNumber)
{
    return tr("captionReportFieldName") + QLatin1Char(' ') + QString::number(fieldNumber);
}

QString getCheckedInStatusWord() { return table().key("captionCheckedIn"); }
QString getCheckedOutStatusWord() { return table().key("captionCheckedOut"); }
QString captionCheckedIn() { return tr("captionCheckedIn"); }
QString captionCheckedOut() { return tr("captionCheckedOut"); }

bool hasCheckedInStatus(const QString& arrivalDetails) { return containsWord(arrivalDetails, getCheckedInStatusWord()); }
bool hasCheckedOutStatus(const QString& arrivalDetails) { return containsWord(arrivalDetails, getCheckedOutStatusWord()); }

QString captionArrivalDetails(const QString& arrivalDetails)
{
    for (const QString& word : {getCheckedInStatusWord(), getCheckedOutStatusWord()}) {
        if (arrivalDetails.startsWith(word, Qt::CaseInsensitive))
            return modL10::translate(word) + arrivalDetails.mid(word.size());
    }
    return arrivalDetails;
}

QString captionDaysOptionName(int daysOption) { return trCode("captionDaysOptionName", daysOption); }

// Code-name tables of settings lists.

QString captionAccessControlSystemName(int systemType) { return trCode("captionAccessControlSystemName", systemType); }

QString captionAutoUpdateFormulaName(int formulaCode, bool noDefaultValueCaption)
{
    if (formulaCode == 0 && noDefaultValueCaption)
        return tr("captionAutoUpdateFormulaName.noDefault");
    return trCode("captionAutoUpdateFormulaName", formulaCode);
}

QVariant captionBatchCollectorModelName(int code) { return variantOf(trCode("captionBatchCollectorModelName", code)); }
QString captionImageFileTypeName(int imageFileType) { return trCode("captionImageFileTypeName", imageFileType); }
QString captionBinaryFieldFormatName(int code) { return captionImageFileTypeName(code); }
QString captionImageQualityName(int jpegQuality) { return trCode("captionImageQualityName", jpegQuality); }
QVariant captionJpegQualityName(int jpegQuality) { return variantOf(captionImageQualityName(jpegQuality)); }
QString captionBooleanFormatName(int formatCode) { return trCode("captionBooleanFormatName", formatCode); }
QString captionBooleanStyleName(int formatCode) { return captionBooleanFormatName(formatCode); }
QString captionCropBoxSize(int code) { return trCode("captionCropBoxSize", code); }
QString captionCropBoxSizeName(int code) { return captionCropBoxSize(code); }
QString captionFaceDetectAccuracy(int code) { return trCode("captionFaceDetectAccuracy", code); }
QString captionDetectionAccuracyName(int code) { return captionFaceDetectAccuracy(code); }
QString captionWidthToHeightRatio(int code) { return trCode("captionWidthToHeightRatio", code); }
QString captionParameterTypeName(int code) { return trCode("captionParameterTypeName", code); }
QString captionParityName(int code) { return trCode("captionParityName", code); }
QVariant captionWorkstationPrinterName(int slot) { return variantOf(trCode("captionWorkstationPrinterName", slot)); }
QVariant captionPrinterSelectionName(int slot) { return captionWorkstationPrinterName(slot); }
QString captionDateRangeOption(int code) { return trCode("captionDateRangeOption", code); }

QString captionDesignPreview()
{
    return tr("captionDesignPreview", {tr("captionDesignPreview.design") + QLatin1Char(' ')});
}

QString captionUnableToConnect() { return captionUnableToConnectToServer(); }
QString captionUpdateAvailable(const QString& latestVersion) { return captionSoftwareUpdateAvailable(latestVersion); }

// Records, fields and the field-mapping grid.

QString captionYes() { return tr("captionYes"); }
QString captionNo() { return tr("captionNo"); }
QString captionUnsupportedDataType() { return tr("captionUnsupportedDataType"); }
QString captionAdd() { return tr("captionAdd"); }
QString captionModify() { return tr("captionModify"); }
QString captionField() { return tr("captionField"); }
QString captionMappedTo() { return tr("captionMappedTo"); }
QString captionImportDatabaseFields() { return tr("captionImportDatabaseFields"); }
QString captionFilters() { return tr("captionFilters"); }
QString captionAddFilter() { return tr("captionAddFilter"); }
QString captionEditFilter() { return tr("captionEditFilter"); }
QString captionDeleteFilter() { return tr("captionDeleteFilter"); }

// Record-selection dialog.

QString captionSelectFromMatchingRecords() { return tr("captionSelectFromMatchingRecords"); }
QString captionImportRecordsFromAnotherDatabase() { return tr("captionImportRecordsFromAnotherDatabase"); }
QString captionSelect() { return tr("captionSelect"); }
QString captionUnableConnectDatabase() { return tr("captionUnableConnectDatabase"); }
QString captionNoFieldsMapped() { return tr("captionNoFieldsMapped"); }
QString captionClickDatabaseSettings() { return tr("captionClickDatabaseSettings"); }

// Tables of a data source.

QString captionTableTypePlural(int tableType) { return trCode("captionTableTypePlural", tableType); }
QString captionTableTypeName(int tableType) { return trCode("captionTableTypeName", tableType); }
// The separator is no part of the key.
QString captionTableTypeLabel(int tableType) { return captionTableTypeName(tableType) + QStringLiteral(": "); }

// Images.

QString captionFileMissing(const QString& filePath) { return tr("captionFileMissing", {filePath}); }
QString captionSelectFolderPath() { return tr("captionSelectFolderPath"); }

QString captionBuildListFromFieldInstructions()
{
    return tr("captionBuildListFromFieldInstructions", {modProductLabel::getProductLabel()});
}

QString captionCopyDataFrom() { return tr("captionCopyDataFrom"); }

// Print progress and preview windows.

QString captionPreviewProgress() { return tr("captionPreviewProgress"); }
QString captionPrintProgress() { return tr("captionPrintProgress"); }
QString captionSynchronizingPrinter() { return tr("captionSynchronizingPrinter"); }
QString captionSynchronizing() { return tr("captionSynchronizing"); }
QString captionSynchronized() { return tr("captionSynchronized"); }
QString captionPrintProgressPage(int pageNumber, int pageCount) { return tr("captionPrintProgressPage", {pageNumber, pageCount}); }
QString captionPrintProgressLabel(int labelNumber, int labelCount) { return tr("captionPrintProgressLabel", {labelNumber, labelCount}); }
QString captionPrintPreviewTitle(const QString& documentCaption) { return tr("captionPrintPreviewTitle", {documentCaption}); }

// Print dialog and printer settings. Printer types: any code without a name is a Windows printer.

QString captionPrint() { return tr("captionPrint"); }
QString captionPrinterLabel() { return tr("captionPrinterLabel"); }
QString captionPrinterTypeLine(int printerType) { return tr("captionPrinterTypeLine", {captionPrinterTypeName(printerType)}); }
QString captionLocationLabel() { return tr("captionLocationLabel"); }
QString captionPrinterTypeName(int printerType) { return trCode("captionPrinterTypeName", printerType); }
QVariant captionCropMarksName(int code) { return variantOf(trCode("captionCropMarksName", code)); }
QVariant captionPrintModeName(int code) { return variantOf(trCode("captionPrintModeName", code)); }
QString captionSpoolEntireBatch() { return tr("captionSpoolEntireBatch"); }
QString captionSpoolEachPage() { return tr("captionSpoolEachPage"); }

// Label-product dialog and page settings.

QString captionAddTemplate() { return tr("captionAddTemplate"); }
QString captionAddProductButton() { return tr("captionAddProductButton"); }
QString captionEditItem(const QString& name) { return tr("captionEditItem", {name}); }
QString captionUpdateProductButton() { return tr("captionUpdateProductButton"); }
QString captionDuplicateItem(const QString& name) { return tr("captionDuplicateItem", {name}); }
QString captionDuplicateProductButton() { return tr("captionDuplicateProductButton"); }
QString captionCustomizeItem(const QString& name) { return tr("captionCustomizeItem", {name}); }
QString captionCustomizeProductButton() { return tr("captionCustomizeProductButton"); }
QString captionStockSize(const QString& productName) { return tr("captionStockSize", {productName}); }

} // namespace modProductCaption
