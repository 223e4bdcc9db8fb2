/*
 * Supplies the texts the user interface shows, in the current language and with the nouns of the
 * current edition. Each caption function names its row in one large table, by procedure name and
 * sometimes a code, and passes the values for the places in the text. The table object is built
 * once and given fillEditionNouns, which turns marks such as {card} into the noun for the product
 * code. A few functions assemble a sentence from several rows, or change an English key before
 * they have it translated. The functions keep no state of their own, but results depend on the
 * edition, the language settings, the product labels and the current user.
 */
#include "text/modProductCaption.h"
#include "base/modApp.h"
#include "base/modProductBuild.h"
#include "base/modProductLabel.h"
#include "platform/Clock.h"
#include "platform/EditionFeatures.h"
#include "text/MessageTable.h"
#include "text/infLanguageSettings.h"
#include "text/modL10.h"
#include "util/modFilePathsCommon.h"


#include <QLocale>

namespace modProductCaption {
namespace {

// For a procedure with a single text. Its row is read through tr, while rows with a real code or
// ANY are read through trCode.
constexpr int N = CaptionTable::kNoCode;
// Serves the codes of a procedure that have no row of their own. It has to differ from every real
// code in use, and -1 is one of those, for the "No Format" row of captionColumnFormatName.
constexpr int ANY = CaptionTable::kAnyOtherCode;
// Used for the ordinary wording, including product names of scanners and access control systems
// that go through the translation all the same.
constexpr int T = CaptionTable::Translated;
// Used for texts that read the same in every language, such as "Quendel Server", the comparison
// signs and the ratios "2 x 3".
constexpr int X = CaptionTable::AsIs;

// The edition nouns by product code; the last row serves every other code.
struct EditionNouns {
    // Compared with the code of the running edition. ANY in the last row is never meant to equal a
    // real code, since that row is reached by its position.
    int productCode;
    // Lower case and singular. Capitals and the plural are derived from it, so the noun must form
    // its plural with a plain "s".
    const char* entity;
    // What the edition prints: a card, a label or a badge. It follows the same rule as the entity
    // noun, lower case with a plural in "s".
    const char* card;
    // May be two words, as in "new entry". No plural is ever formed from it, which is why a noun
    // ending in "y" is allowed here.
    const char* enrollment;
};

// Add new editions above the ANY row: the fallback takes the last row by position, so a row placed
// after it would become the wording of every unknown edition.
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
    {"captionHairline", N, "Hairline", T},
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
    // Badge activation and the end of a registration.
    {"captionActivateCard", N, "Activate Card", T},
    {"captionCardActivated", N, "Card Activated", T},
    {"captionDeactivateCard", N, "Deactivate Card", T},
    {"captionActivate", N, "Activate", T},
    {"captionDeactivate", N, "Deactivate", T},
    {"captionActivateCardInstructions", 1, "Enter the <ST> and click <ST> to activate the card in the access control system.", T},
    {"captionActivateCardInstructions", 0, "Enter the <ST> and click <ST> to disable the card in the access control system.", T},
    {"captionCardHasBeenActivated", N, "Your card has been activated", T},
    {"captionCardHasNotBeenActivated", N, "Your card has not been activated", T},
    {"captionEnrollmentResultTitle", 1, "{Enrollment} Successful", T},
    {"captionEnrollmentResultTitle", 0, "Unable to Complete {Enrollment}", T},
    {"captionEnrollmentResultDetails.failed", N,
     "Sorry, {enrollment} cannot be completed at this time.\r\nPlease see reception for assistance.", T},
    {"captionEnrollmentResultDetails.inaccessible", N,
     "The {enrollment} was completed successfully, however the new record cannot be accessed at this time. "
     "\r\n\r\nPossible cause: A record filter is enabled in the Record Center.", T},
    {"captionEnrollmentResultDetails.thanks", N, "Thank you for registering!", T},
    {"captionEnrollmentResultDetails.print", N, "Click Print to print your {card}.", T},

    // Capture save options, image transfer, chip encoding and ID scanners.
    {"captionCaptureOptionsTitle", 0, "Photo Capture Options", T},
    {"captionCaptureOptionsTitle", 1, "Signature Capture Options", T},
    {"captionCaptureOptionsTitle", 2, "Fingerprint Capture Options", T},
    {"captionCaptureSaveDescription", 0, "Configure how to save the photo after it has been captured.", T},
    {"captionCaptureSaveDescription", 1, "Configure how to save the signature after it has been captured.", T},
    {"captionCaptureSaveDescription", 2, "Configure how to save the fingerprint after it has been captured.", T},
    {"captionCaptureSaveChoice", 0, "Save <ST> in database field", T},
    {"captionCaptureSaveChoice", 1, "Save <ST> as a file", T},
    {"captionCaptureSaveChoice", 2, "Do not save <ST>", T},
    {"captionCaptureSaveChoice", ANY, "", T},
    {"captionImageTransferTitle", 0, "Import Image", T},
    {"captionImageTransferTitle", 1, "Export Image", T},
    {"captionImageTransferTitle", 2, "Generate Image Path", T},
    {"captionImageTransferInstructions", 0,
     "Select the field that will be used to store the images and specify the image file naming convention.", T},
    {"captionImageTransferInstructions", 1,
     "Select the image field to export, the folder where the images will be saved and the file naming convention.", T},
    {"captionImageTransferInstructions", 2,
     "Select the field that will be used to store the generated image file paths and configure the file naming "
     "convention.", T},
    {"captionExport", N, "Export", T},
    {"captionImport", N, "Import", T},
    {"captionEncodingChip", N, "Encoding Chip...", T},
    {"captionEncodingChipWait", N, "Please wait while encoder is trying to encode the chip.", T},
    {"captionIDScannerKind", 0, "ScanShell / SnapShell", X},
    {"captionIDScannerKind", 1, "2D Barcode / Magnetic Stripe", T},
    {"captionIDScannerKind", 2, "AssureTec Scanner", X},
    {"captionIDScanInstructions", 0, "Select your document type, place it face down on the scanner, and click Scan.", T},
    {"captionIDScanInstructions", 1, "Scan a driver's license barcode or swipe the magnetic stripe.", T},
    {"captionIDScanInstructions", 2, "Place ID on the device to start scanning", T},
    {"captionIDFormatNotRecognized", N,
     "The ID card format was not recognized. Try scanning the card again or use a different driver's license or ID "
     "card.", T},
    {"captionScannedDataError", N, "An error occurred while processing the scanned data.", T},

    {"captionCardIdFieldNotConfigured", N,
     "The Card ID field that will be used to store the access control card ID number has not been configured. To "
     "fix this problem, open {Entity} Group Properties and configure the Access Control Settings in the {Enrollment} "
     "tab.", T},

    // Designer: wizard steps, property dialog titles, the layers window and printability.
    {"captionGettingStarted", N, "Getting Started", T},
    {"captionDocumentType", N, "Document Type", T},
    {"captionCardStock", N, "Card Stock", T},
    {"captionLabelStock", N, "Label Stock", T},
    {"captionIDCardFormat", N, "ID Card Format", T},
    {"captionLabelFormat", N, "Label Format", T},
    {"captionSingleOrDoubleSided", N, "Single or Double Sided", T},
    {"captionDatabaseOption", N, "Database Option", T},
    {"captionSelectDatabaseTable", N, "Select Database Table", T},
    {"captionCreateNewAccessDatabase", N, "Create New Microsoft Access Database", T},
    {"captionAddTextColumns", N, "Add Text Columns", T},
    {"captionAddImageColumns", N, "Add Image Columns", T},
    {"captionSelectTextColumns", N, "Select Text Columns", T},
    {"captionSelectImageColumns", N, "Select Image Columns", T},
    {"captionDatabaseSettings", N, "Database Settings", T},
    {"captionSelectOptions", N, "Select Options", T},
    {"captionDocumentBackground", N, "Document Background", T},
    {"captionSetDocumentBackground", N, "Set the document background.", T},
    {"captionPasswordProtection", N, "Password Protection", T},
    {"captionProtectFileWithPassword", N, "Protect your file with password.", T},
    {"captionFinished", N, "Finished", T},
    {"captionClickFinishToEndWizard", N, "Click Finish to end the wizard.", T},
    {"captionImageProperties", N, "Image Properties", T},
    {"captionLayerVisibleColumn", N, "Visible", T},
    {"captionLayerColumn", N, "Layer", T},
    {"captionPreview", N, "Preview", T},
    {"captionPrintColumn", N, "Print", T},
    {"captionObjectColumn", N, "Object", T},
    {"captionLayerWord", N, "layer", T},
    {"captionObjectWord", N, "object", T},
    {"captionBarcodeProperties", N, "Barcode Properties", T},
    {"captionBarcode2dProperties", N, "2D Barcode Properties", T},
    {"captionPrintCondition", N, "Print Condition", T},
    {"captionWelcomeToProduct", N, "Welcome to <ST>", T},
    {"captionAlwaysPrintThis", N, "Al&ways print this <ST>", T},
    {"captionDoNotPrintThis", N, "Do not print t&his <ST>", T},
    {"captionPrintThisBasedOn", N, "Print thi&s <ST> based on ", T},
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

    // ID-document scanner fields and models
    {"captionScannerFieldName", 0, "Address Line 1", T},
    {"captionScannerFieldName", 1, "Address Line 2", T},
    {"captionScannerFieldName", 2, "Address Line 3", T},
    {"captionScannerFieldName", 3, "Address Line 4", T},
    {"captionScannerFieldName", 4, "Address Line 5", T},
    {"captionScannerFieldName", 5, "Address Line 6", T},
    {"captionScannerFieldName", 6, "Audit", T},
    {"captionScannerFieldName", 7, "City", T},
    {"captionScannerFieldName", 8, "Class", T},
    {"captionScannerFieldName", 9, "County", T},
    {"captionScannerFieldName", 10, "Country", T},
    {"captionScannerFieldName", 11, "Country (Long)", T},
    {"captionScannerFieldName", 12, "Country (Short)", T},
    {"captionScannerFieldName", 13, "CSC", T},
    {"captionScannerFieldName", 14, "Date of Birth", T},
    {"captionScannerFieldName", 15, "Document Type", T},
    {"captionScannerFieldName", 16, "Duplicate", T},
    {"captionScannerFieldName", 17, "Endorsements", T},
    {"captionScannerFieldName", 18, "Expiration", T},
    {"captionScannerFieldName", 19, "Eye Color", T},
    {"captionScannerFieldName", 20, "Fee", T},
    {"captionScannerFieldName", 21, "Hair Color", T},
    {"captionScannerFieldName", 22, "Height", T},
    {"captionScannerFieldName", 23, "ID", T},
    {"captionScannerFieldName", 24, "Country", T},
    {"captionScannerFieldName", 25, "Issue Date", T},
    {"captionScannerFieldName", 26, "License", T},
    {"captionScannerFieldName", 27, "Full Name", T},
    {"captionScannerFieldName", 28, "First Name", T},
    {"captionScannerFieldName", 29, "Middle Name", T},
    {"captionScannerFieldName", 30, "Last Name", T},
    {"captionScannerFieldName", 31, "Suffix", T},
    {"captionScannerFieldName", 32, "Nationality", T},
    {"captionScannerFieldName", 33, "Nationality (Long)", T},
    {"captionScannerFieldName", 34, "Original", T},
    {"captionScannerFieldName", 35, "Passport Number", T},
    {"captionScannerFieldName", 36, "Personal Number", T},
    {"captionScannerFieldName", 37, "Restriction", T},
    {"captionScannerFieldName", 38, "Sex", T},
    {"captionScannerFieldName", 39, "Side", T},
    {"captionScannerFieldName", 40, "Signature Number", T},
    {"captionScannerFieldName", 41, "Social Security Number", T},
    {"captionScannerFieldName", 42, "State", T},
    {"captionScannerFieldName", 43, "Text Line 1", T},
    {"captionScannerFieldName", 44, "Text Line 2", T},
    {"captionScannerFieldName", 45, "Text Line 3", T},
    {"captionScannerFieldName", 46, "Type", T},
    {"captionScannerFieldName", 47, "Version", T},
    {"captionScannerFieldName", 48, "Weight", T},
    {"captionScannerFieldName", 49, "Postal Code", T},
    {"captionScannerFieldName", 50, "Scanned Document", T},
    {"captionScannerFieldName", 51, "Face", T},
    {"captionScannerFieldName", 52, "Signature", T},
    {"captionScannerFieldName", 53, "Prefix", T},
    {"captionScannerFieldName", 54, "City 2", T},
    {"captionScannerFieldName", 55, "City 3", T},
    {"captionScannerFieldName", 56, "City 4", T},
    {"captionScannerFieldName", 57, "City 5", T},
    {"captionScannerFieldName", 58, "City 6", T},
    {"captionScannerFieldName", 59, "State 2", T},
    {"captionScannerFieldName", 60, "State 3", T},
    {"captionScannerFieldName", 61, "State 4", T},
    {"captionScannerFieldName", 62, "State 5", T},
    {"captionScannerFieldName", 63, "State 6", T},
    {"captionScannerFieldName", 64, "Postal Code 2", T},
    {"captionScannerFieldName", 65, "Postal Code 3", T},
    {"captionScannerFieldName", 66, "Postal Code 4", T},
    {"captionScannerFieldName", 67, "Postal Code 5", T},
    {"captionScannerFieldName", 68, "Postal Code 6", T},
    {"captionScannerFieldName", 69, "Company", T},
    {"captionScannerFieldName", 70, "Job Title", T},
    {"captionScannerFieldName", 71, "Telephone 1", T},
    {"captionScannerFieldName", 72, "Telephone 2", T},
    {"captionScannerFieldName", 73, "Telephone 3", T},
    {"captionScannerFieldName", 74, "Fax 1", T},
    {"captionScannerFieldName", 75, "Fax 2", T},
    {"captionScannerFieldName", 76, "E-mail 1", T},
    {"captionScannerFieldName", 77, "E-mail 2", T},
    {"captionScannerFieldName", 78, "Website 1", T},
    {"captionScannerFieldName", 79, "Website 2", T},
    {"captionScannerModelName", 1, "ScanShell 600", T},
    {"captionScannerModelName", 2, "ScanShell 800", T},
    {"captionScannerModelName", 3, "ScanShell 800N", T},
    {"captionScannerModelName", 4, "ScanShell 1000", T},
    {"captionScannerModelName", 5, "ScanShell 2000", T},
    {"captionScannerModelName", 6, "ScanShell 2000N", T},
    {"captionScannerModelName", 7, "ScanShell 800E", T},
    {"captionScannerModelName", 8, "ScanShell 800EN", T},
    {"captionScannerModelName", 9, "ScanShell 3000", T},
    {"captionScannerModelName", 10, "ScanShell 4000", T},
    {"captionScannerModelName", 11, "ScanShell 800G", T},
    {"captionScannerModelName", 12, "ScanShell 5000", T},
    {"captionScannerModelName", 13, "SnapShell ID Reader", T},
    {"captionScannerModelName", 14, "ScanShell 800DX", T},
    {"captionScannerModelName", 15, "ScanShell 800DXN", T},
    {"captionScannerModelName", 16, "SnapShell FDA", T},
    {"captionScannerModelName", 17, "SnapShell WMD", T},
    {"captionScannerModelName", 18, "ScanShell TWN", T},
    {"captionScannerModelName", 19, "SnapShell Passport", T},
    {"captionScannerModelName", 20, "ScanShell RTE-8000", T},
    {"captionScannerModelName", 21, "ScanShell Twain", T},
    {"captionScannerModelName", 22, "MagTek STX", T},
    {"captionScannerModelName", 23, "ScanShell CLBS", T},
    {"captionScannerModelName", 24, "ScanShell IP", T},
    {"captionScannerModelName", 25, "ScanShell 1000N", T},
    {"captionScannerModelName", 26, "ScanShell 3000DN", T},
    {"captionScannerModelName", 27, "ScanShell 900DX", T},
    {"captionScannerModelName", 28, "ScanShell RTE-9000", T},
    {"captionScannerModelName", 29, "ScanShell 3100", T},
    {"captionScannerModelName", 30, "ScanShell 3100N", T},
    {"captionScannerModelName", 33, "SnapShell R2", T},
    {"captionScannerModelName", 38, "SnapShell Passport R2", T},
    {"captionScannerModelName", ANY, "No Scanner Found ", T},

    // Administration screens, alerts and software update
    {"captionAddUserAccount", N, "Add User Account", T},
    {"captionEditUserAccount", N, "Edit User Account", T},
    {"captionFullNameColumn", N, "Full Name", T},
    {"captionUserNameColumn", N, "User Name", T},
    {"captionGroupColumn", N, "Group", T},
    {"captionUserGroups", N, "User Groups", T},
    {"captionAddUserGroup", N, "Add User Group", T},
    {"captionEditUserGroup", N, "Edit User Group", T},
    {"captionDeleteUserGroup", N, "Delete User Group", T},
    {"captionLocations", N, "Locations", T},
    {"captionAddLocationTip", N, "Add Location", T},
    {"captionEditLocation", N, "Edit Location", T},
    {"captionDeleteLocation", N, "Delete Location", T},
    {"captionAddLocation", N, "Add Location", T},
    {"captionAllLocations", N, "All Locations", T},
    {"captionAllEntities", N, "All {Entities}", T},
    {"captionNewEllipsis", N, "New...", T},
    {"captionEditEllipsis", N, "Edit...", T},
    {"captionDeleteButton", N, "Delete", T},
    {"captionAddCustomLog", N, "Add Custom Log", T},
    {"captionEditCustomLog", N, "Edit Custom Log", T},
    {"captionDeleteCustomLog", N, "Delete Custom Log", T},
    {"captionLastUpdated", N, "Last Updated", T},
    {"captionDateRange", N, "Date Range", T},
    {"captionLocation", N, "Location", T},
    {"captionMessage", N, "Message", T},
    {"captionAccessDenied", N, "Access Denied", T},
    {"captionAllMessagesMustBeAcknowledged", N, "All messages need to be acknowledged to complete the action.", T},
    {"captionEditLocationWithName", N, "Edit Location - [<ST>]", T},
    {"captionLogListHeading", 1, "Logs", T},
    {"captionLogListHeading", ANY, "Custom Logs", T},
    {"captionLogSetupTitle", 1, "Evacuation Report Log Setup", T},
    {"captionLogSetupTitle", 0, "Custom Log Setup", T},
    {"captionServerKeySourceName", 0, "Obtain automatically", T},
    {"captionServerKeySourceName", 1, "Custom phrase", T},

    // Task screens: navigation, registration form, devices, setup page and kiosk
    {"captionNextButton", N, "Next >>", T},
    {"captionNext", N, "Next", T},
    {"captionBackButton", N, "<< Back", T},
    {"captionFinishButton", N, "Finish", T},
    {"captionDoneButton", N, "Done", T},
    {"captionOkButton", N, "Ok", T},
    {"captionMainMenu", N, "Main Menu", T},
    {"captionSeeSignaturePad", N, "See the signature pad to continue.", T},
    {"captionPotentialWatchListMatch", N, "Potential watch list match", T},
    {"captionWatchListAddModuleNot", N, "The watch list add-on module has not been installed, or the .Net Framework 3.5 (or higher) is not installed.", T},
    {"captionWatchListCheckFailed", N, "The watch list check failed.", T},
    {"captionWatchListMatchSubject", N, "Watch List Match", T},
    {"captionAskUser", N, "Ask User", T},
    {"captionNotAvailable", N, "Not Available", T},
    {"captionAutoDetect", N, "Auto Detect", T},
    {"captionClickToSearchForDevices", N, "[Click to search for devices]", T},
    {"captionWorkstationOptionsAndDevices", N, "Workstation Options and Devices", T},
    {"captionLogOptions", N, "Log Options", T},
    {"captionEmailNotifications", N, "E-mail Notifications", T},
    {"captionUserAccountsSetting", N, "User Accounts", T},
    {"captionKioskModeDescription", N, "Kiosk mode is a special full screen mode, from which users will be unable to close or switch applications. To enter kiosk mode, select Lock Kiosk from the File menu. \r\n\r\nTo exit kiosk mode, click and hold down the left mouse button (or finger if using a touchscreen) on the Quendel logo in the bottom, left corner of the screen until the log-in dialog is displayed.", T},
    {"captionEnrollmentFormTitle", N, "{Enrollment} Form", T},
    {"captionCompleteFormInstructions", 1, "Please complete the form below and click Finish when you are done.", T},
    {"captionCompleteFormInstructions", 0, "Please complete the form below and click Next when you are done.", T},
    {"captionTakePhotoInstructions", 1, "Press the Take Photo button to have your photo taken. Click Finish when you are done.", T},
    {"captionTakePhotoInstructions", 0, "Press the Take Photo button to have your photo taken. Click Next when you are done.", T},
    {"captionSignatureInstructions", 3, "Please sign in the box below. Click Finish when you are done.", T},
    {"captionSignatureInstructions", 2, "Please sign in the box below. Click Next when you are done.", T},
    {"captionSignatureInstructions", 1, "Please sign using the signature pad. Click Finish when you are done.", T},
    {"captionSignatureInstructions", 0, "Please sign using the signature pad. Click Next when you are done.", T},
    {"captionFingerprintInstructions", 1, "Please place your thumb on the fingerprint pad. Click Scan to scan your fingerprint and then click Finish when you are done.", T},
    {"captionFingerprintInstructions", 0, "Please place your thumb on the fingerprint pad. Click Scan to scan your fingerprint and then click Next when you are done.", T},
    {"captionServerSettingsTitle", N, "Quendel Server", T},
    {"captionServerSettingsTitle.settings", N, "Settings", T},
    {"captionServerSettingsDescription", N, "Configure <ST> task settings for this {groupInSentence} in the Quendel Server. These settings apply to all workstations.", T},
    {"captionServerSettingsDescription.global", N, "Configure global settings saved in the Quendel Server such as ", T},
    {"captionServerSettingsDescription.more", N, "and more.", T},
    {"captionConnectedTo", N, "Connected to", T},
    {"captionConnectedTo.internal", N, "Internal Quendel Server", T},
    {"captionWorkstationSettingsDescription", N, "Configure settings that apply only to this workstation such as allowed tasks, local devices, and more.", T},
    {"captionWorkstationSettingsDescription.task", N, "Configure <ST> task settings that apply only to this workstation.", T},

    // Event-log and attendance columns, log-definition choices
    {"captionLogColumnName", 0, "Log ID", T},
    {"captionLogColumnName", 1, "Date", T},
    {"captionLogColumnName", 2, "Action", T},
    {"captionLogColumnName", 3, "Result", T},
    {"captionLogColumnName", 4, "Location", T},
    {"captionLogColumnName", 5, "Operator User Name", T},
    {"captionLogColumnName", 6, "Operator", T},
    {"captionLogColumnName", 8, "Group", T},
    {"captionLogColumnName", 14, "Comments", T},
    {"captionAttendanceColumnName", 2, "Cardholder ID", T},
    {"captionAttendanceColumnName", 11, "Date In", T},
    {"captionAttendanceColumnName", 12, "Date Out", T},
    {"captionAttendanceColumnName", 13, "Hours Worked", T},
    {"captionAttendanceColumnName", 14, "Accumulated Hours", T},
    {"captionAttendanceColumnName", ANY, "", T},
    {"captionLocationScopeName", 0, "Current Location", T},
    {"captionLocationScopeName", 1, "All Locations", T},
    {"captionLocationScopeName", 2, "Selected Locations", T},
    {"captionGroupScopeName", 0, "Current Group", T},
    {"captionGroupScopeName", 1, "All Groups", T},
    {"captionGroupScopeName", 2, "Selected Groups", T},
    {"captionUserScopeName", 0, "Current User", T},
    {"captionUserScopeName", 1, "All Users", T},
    {"captionUserScopeName", 2, "Selected User", T},
    {"captionDisplayColumnsOptionName", 0, "All Columns", T},
    {"captionDisplayColumnsOptionName", 1, "Selected Columns", T},
    {"captionActionsOptionName", 0, "All Actions", T},
    {"captionActionsOptionName", 1, "Selected Actions", T},
    {"captionDateRangeName", 0, "Custom", T},
    {"captionDateRangeName", 1, "All Time", T},
    {"captionDateRangeName", 2, "Today", T},
    {"captionDateRangeName", 3, "Yesterday", T},
    {"captionDateRangeName", 4, "This Week", T},
    {"captionDateRangeName", 5, "Last Week", T},
    {"captionDateRangeName", 6, "This Month", T},
    {"captionDateRangeName", 7, "Last Month", T},
    {"captionDateRangeName", 8, "This Year", T},
    {"captionDateRangeName", 9, "Last Year", T},
    {"captionNone", N, "None", T},
    {"captionCurrentlyCheckedIn", N, "Currently Checked In", T},
    {"captionCurrentlyCheckedOut", N, "Currently Checked Out", T},

    // Printed reports, charts and log views
    {"captionShowHorizontalLines", N, "Show Horizontal Lines", T},
    {"captionShowVerticalLines", N, "Show Vertical Lines", T},
    {"captionShowBoth", N, "Show Both", T},
    {"captionUseDataForAllRemainingPrints", N, "Use this data for all remaining prints", T},
    {"captionTotalHoursWorked", N, "Total Hours Worked:", T},
    {"captionCalculateTotals", N, "&Calculate Totals", T},
    {"captionThereNoLogEntriesPresent", N, "There are no log entries present for the selected log.", T},
    {"captionThereNoDataDisplayed", N, "There is no data to be displayed.", T},
    {"captionNoOneCheckedIn", N, "No one is currently checked in.", T},
    {"captionConfidentialReportTitle", N, "<ST> REPORT - CONFIDENTIAL", T},
    {"captionPrintedByLine", N, "Printed:  <ST> by <ST>", T},
    {"captionPageOfPages", N, "Page <ST> of <ST>", T},
    {"captionAttendanceReportTitle", N, "Attendance Report for <ST>", T},
    {"captionLogNotFound", N, "The log \"<ST>\" could not be found.", T},
    {"captionLogCleanupNote", N, "Log cleanup occurs when <ST> closes.", T},
    {"captionChartCheckInsByDate", N, "Check Ins By Date", T},
    {"captionChartCheckInsByHour", N, "Check Ins By Hour", T},
    {"captionChartCheckOutsByDate", N, "Check Outs By Date", T},
    {"captionChartCheckOutsByHour", N, "Check Outs By Hour", T},
    {"captionChartFailedCheckIns", N, "Failed Check Ins", T},
    {"captionChartFailedCheckInsByHour", N, "Failed Check Ins By Hour", T},
    {"captionChartFailedCheckOuts", N, "Failed Check Outs", T},
    {"captionChartFailedCheckOutsByHour", N, "Failed Check Outs By Hour", T},
    {"captionStackedBarChart", N, "Stacked Bar Chart", T},
    {"captionLineChart", N, "Line Chart", T},
    {"captionBarChart", N, "Bar Chart", T},

    // Company set-up, role summaries, file dialogs, companion programs, restore and profiles
    {"captionOpenCompany", N, "Open Company", T},
    {"captionOpenGroup", N, "Open Group", T},
    {"captionSaveGroupAs", N, "Save Group As", T},
    {"captionGroupFiles", N, "Group Files", T},
    {"captionNewGroup", N, "New Group", T},
    {"captionOpenRecordLayout", N, "Open Record Layout", T},
    {"captionSaveRecordLayoutAs", N, "Save Record Layout As", T},
    {"captionRecordFormFiles", N, "Record Form Files", T},
    {"captionRecordForm", N, "Record Form", T},
    {"captionSelectEncoder", N, "Select Encoder", T},
    {"captionExeFiles", N, "Exe Files", T},
    {"captionConfigureAccessControl", N, "Configure Access Control...", T},
    {"captionEditingDesign", N, "Editing Design...", T},
    {"captionLoginToLoadCompany", N, "To load this company database, login as an Administrator or user with company setup privileges.", T},
    {"captionSelectSqlServerDataFolder", N, "Select Microsoft SQL Server Data Folder...", T},
    {"captionSelectSqlServerBackupFile", N, "Select Microsoft SQL Server Backup File...", T},
    {"captionSourceFile", N, "Source File: ", T},
    {"captionRestoreDirections", N, "To restore a database backup, select the backup source file and then enter a unique name for the restored database.", T},
    {"captionAccessControlAddOnName", N, "Portwarden", X},
    {"captionCloseAddOnToReturn", N, "Close <ST> when you are finished to return to <ST>.", T},
    {"captionCloseDesignerToReturn", N, "Close <ST> when you are finished to return to <ST>.", T},
    {"captionServerAddressExamples", N, "Examples: SERVER01, 192.168.1.10", T},
    {"captionEnterNewDescriptionFor", N, "Please enter a new description for <ST>.", T},
    {"captionEnterNewNameFor", N, "Enter a new name for <ST>.", T},

    // Company set-up pages and role summaries
    {"captionLogsAndReports", N, "Logs And Reports", T},
    {"captionSecurityPolicy", N, "Security Policy", T},
    {"captionUserAccounts", N, "User Accounts", T},
    {"captionSecurityPolicyNote", N, "Protect your documents by defining a security policy. A digital key may be used to encrypt your documents, rendering them unusable outside of your company. Overlay your document with a secure watermark by selecting a private image file of your choosing. All printed documents will include a watermark of the private image.", T},
    {"captionUserAccountsNote", N, "User accounts can be used to limit the actions that can be performed once a person is logged in.", T},
    {"captionPrivilegeAddRecords", N, "add records", T},
    {"captionPrivilegeModifyRecords", N, "modify records", T},
    {"captionPrivilegeDeleteRecords", N, "delete records", T},
    {"captionPrivilegeDesign", N, "design", T},
    {"captionPrivilegePrint", N, "print", T},
    {"captionPrivilegeViewReports", N, "view reports", T},
    {"captionPrivilegeManageLogs", N, "manage logs", T},
    {"captionPrivilegeManageAttendance", N, "manage time and attendance data", T},
    {"captionPrivilegeSetupCompany", N, "setup company", T},
    {"captionPrivilegeConfigureLocalSettings", N, "configure local settings", T},
    {"captionEnterNewDescription", N, "Enter New Description", T},
    {"captionEnterNewProfileName", N, "Enter New Profile Name", T},

    // Data dialogs: column formats, text transformations, image formats, grid headings and keywords
    {"captionColumnFormatName", -1, "No Format", T},
    {"captionColumnFormatName", 0, "Text", T},
    {"captionColumnFormatName", 1, "Numeric", T},
    {"captionColumnFormatName", 2, "Date and Time", T},
    {"captionColumnFormatName", 3, "Image Path", T},
    {"captionColumnFormatName", 4, "Binary Image", T},
    {"captionColumnFormatName", 5, "Drop-Down List", T},
    {"captionColumnFormatName", 6, "Boolean", T},
    {"captionColumnFormatName", 7, "Barcode", T},
    {"captionTextTransformationName", 0, "None", T},
    {"captionTextTransformationName", 1, "Capitalize", T},
    {"captionTextTransformationName", 2, "All Uppercase", T},
    {"captionTextTransformationName", 3, "All Lowercase", T},
    {"captionTextTransformationName", 4, "Masked", T},
    {"captionImageFileFormatName", 0, "Bitmap (.bmp)", T},
    {"captionImageFileFormatName", 1, "JPEG (.jpg)", T},
    {"captionImageFileFormatName", 2, "PNG (.png)", T},
    {"captionImageFileFormatName", 3, "TIFF (.tif)", T},
    {"captionTabIndexColumn", N, "Tab Index", T},
    {"captionTabOrderFieldNameColumn", N, "Field Name", T},
    {"captionDisplayNameColumn", N, "Display Name", T},
    {"captionTabOrderVisibleColumn", N, "Visible", T},
    {"captionFieldNameColumn", N, "Field Name", T},
    {"captionFieldToUpdateColumn", N, "Field to Update", T},
    {"captionBeginColumn", N, "Begin", T},
    {"captionLeftValue", N, "Left Value", T},
    {"captionConditionColumn", N, "Condition", T},
    {"captionRightValue", N, "Right Value", T},
    {"captionEndColumn", N, "End", T},
    {"captionFilterCombineColumn", N, "Combine", T},
    {"captionSortOnFieldColumn", N, "Sort on Field", T},
    {"captionSortingOrderColumn", N, "Sorting Order", T},
    {"captionSortCombineColumn", N, "Combine", T},
    {"captionEndKeyword", N, "END", T},
    {"captionAndKeyword", N, "AND", T},

    // Record navigation, views, record lists and the print selection
    {"captionFirstRecordTip", N, "First Record", T},
    {"captionPreviousRecordTip", N, "Previous Record", T},
    {"captionCurrentRecordTip", N, "Current Record", T},
    {"captionNextRecordTip", N, "Next Record", T},
    {"captionLastRecordTip", N, "Last Record", T},
    {"captionFirstPageTip", N, "First Page", T},
    {"captionPreviousPageTip", N, "Previous Page", T},
    {"captionCurrentPageTip", N, "Current Page", T},
    {"captionNextPageTip", N, "Next Page", T},
    {"captionLastPageTip", N, "Last Page", T},
    {"captionFirstRecordMenu", N, "First Record", T},
    {"captionPreviousRecordMenu", N, "Previous Record", T},
    {"captionNextRecordMenu", N, "Next Record", T},
    {"captionLastRecordMenu", N, "Last Record", T},
    {"captionFirstPageMenu", N, "First Page", T},
    {"captionPreviousPageMenu", N, "Previous Page", T},
    {"captionNextPageMenu", N, "Next Page", T},
    {"captionLastPageMenu", N, "Last Page", T},
    {"captionOf", N, "of", T},
    {"captionSingleRecordView", N, "Single Record View", T},
    {"captionSpreadsheetView", N, "Spreadsheet View", T},
    {"captionRecordNumberColumn", N, "#", T},
    {"captionShowFrontSide", N, "Show Front Side", T},
    {"captionShowBackSide", N, "Show Back Side", T},
    {"captionFiltered", N, "(Filtered)", T},
    {"captionNoRecordsSelectedForPrinting", N, "No database records are selected for printing.", T},
    {"captionWarningDocumentContainsGraphicsOnly", N, "Warning: The document contains graphics that are only supported when the print mode is set to 'Send Bitmap'", T},
    {"captionClickHereAutoFixProblem", N, "Click here to auto-fix this problem", T},
    {"captionInvalidFile", N, "Invalid File", T},
    {"captionInvalidFileExtension", N, "Invalid File Extension", T},
    {"captionRecordsPerPage", N, "<ST> / Page", T},
    {"captionRecordsWithName", N, "Records", T},
    {"captionAutoNumberMarker", N, "(AutoNumber)", X},

    // Code-name tables of the data model and filter-editor captions
    {"captionValue", N, "Value", T},
    {"captionValueTypeName", 1, "Text", T},
    {"captionValueTypeName", 2, "Database Field", T},
    {"captionValueTypeName", 3, "Date / Time", T},
    {"captionValueTypeName", 4, "System Value", T},
    {"captionValueTypeName", 5, "Numeric", T},
    {"captionValueTypeName", 6, "Boolean", T},
    {"captionCompareMethodName", 0, "<", X},
    {"captionCompareMethodName", 1, "<=", X},
    {"captionCompareMethodName", 2, "=", X},
    {"captionCompareMethodName", 3, "<>", X},
    {"captionCompareMethodName", 4, ">", X},
    {"captionCompareMethodName", 5, ">=", X},
    {"captionCompareMethodName", 12, "Starts With", T},
    {"captionCompareMethodName", 13, "Contains", T},
    {"captionCompareMethodName", 14, "Ends With", T},
    {"captionCompareMethodName", 15, "Matches", T},
    {"captionCompareMethodName", 16, "Before", T},
    {"captionCompareMethodName", 17, "On", T},
    {"captionCompareMethodName", 18, "After", T},
    {"captionCompareMethodName", 19, "Not Starts With", T},
    {"captionCompareMethodName", 20, "Not Contains", T},
    {"captionCompareMethodName", 21, "Not Ends With", T},
    {"captionCompareMethodName", 22, "Not Matches", T},
    {"captionCompareMethodName", 23, "Not Before", T},
    {"captionCompareMethodName", 24, "Not On", T},
    {"captionCompareMethodName", 25, "Not After", T},
    {"captionCompareMethodName", 26, "Is", T},
    {"captionCompareMethodName", 27, "Is Not", T},
    {"captionCompareMethodName", 28, "=", X},
    {"captionCompareMethodName", 29, "<>", X},
    {"captionImagePositionName", 0, "Stretch", T},
    {"captionImagePositionName", 1, "Tile", T},
    {"captionImagePositionName", 2, "Top Left", T},
    {"captionImagePositionName", 3, "Top Middle", T},
    {"captionImagePositionName", 4, "Top Right", T},
    {"captionImagePositionName", 5, "Middle Left", T},
    {"captionImagePositionName", 6, "Center", T},
    {"captionImagePositionName", 7, "Midle Right", T},
    {"captionImagePositionName", 8, "Bottom Left", T},
    {"captionImagePositionName", 9, "Bottom Middle", T},
    {"captionImagePositionName", 10, "Bottom Right", T},
    {"captionCompanyDatabaseKindName", 0, "Quendel Company File (*{extension})", T},
    {"captionCompanyDatabaseKindName", 1, "Standard Quendel Server Connection", T},
    {"captionCompanyDatabaseLocationLabel", 0, "Location", T},
    {"captionCompanyDatabaseLocationLabel", 1, "Server Address", T},
    {"captionCompanyDatabaseLocationLabel", 2, "Location", T},
    {"captionCompanyDatabaseLocationLabel", 3, "Location", T},
    {"captionCompanyDatabaseLocationLabel", 4, "DSN Name", T},
    {"captionCompanyDatabaseLocationLabel", 5, "Location", T},
    {"captionCompanyDatabaseLocationLabel", 6, "Connection String", T},
    {"captionActionName", 0, "Add", T},
    {"captionActionName", 1, "Edit", T},
    {"captionActionName", 2, "Delete", T},
    {"captionActionName", 3, "Print", T},
    {"captionActionName", 4, "Check In", T},
    {"captionActionName", 5, "Check Out", T},
    {"captionActionName", 6, "Check In Only", T},
    {"captionActionName", 7, "Check Out (Auto)", T},
    {"captionActionName", 8, "Checked In (Repeated)", T},
    {"captionActionName", 11, "Print Report", T},
    {"captionActionName", 12, "Add Attendance", T},
    {"captionActionName", 13, "Edit Attendance", T},
    {"captionActionName", 14, "Delete Attendance", T},
    {"captionActionName", 15, "Absent", T},
    {"captionActionName", 16, "Tardy (Unexcused)", T},
    {"captionActionName", 17, "Tardy (Excused)", T},
    {"captionActionName", ANY, "", T},
    {"captionResultName", 0, "None", T},
    {"captionResultName", 1, "Success", T},
    {"captionResultName", 2, "Failed", T},
    {"captionUseQueryBuilder", N, "Use Query Builder", T},
    {"captionUseSQLExpression", N, "Use SQL Expression", T},
    {"captionEnterNewFilterName", N, "Enter New Filter Name", T},

    // Group and edition-noun captions: each edition looks up keys of its own
    {"captionEntityFormat", N, "{Card} Format", T},
    {"captionEntityCategory", N, "{Card} Category", T},
    {"captionEntityWidth", N, "{Card} Width", T},
    {"captionEntityHeight", N, "{Card} Height", T},
    {"captionEntityAcross", N, "{Card} Across", T},
    {"captionEntityDown", N, "{Card} Down", T},
    {"captionCardSize", N, "{Card} Size", T},
    {"captionCardDesign", N, "{Card} Design", T},
    {"captionCardWord", N, "{Card}", T},
    {"captionEditEntityDesign", N, "Edit {Card} Design", T},
    {"captionCardPrinting", N, "{Card} Printing", T},
    {"captionAutoPrintCardInBackground", N, "Automatically print {card} in background", T},
    {"captionEntityDatabase", N, "{Entity} Database", T},
    {"captionHostNoun", N, "Host", T},
    {"captionEntityRecords", N, "<ST> Records", T},
    {"captionHostInformationInstructions", N, "The host information for each {entity} can be retrieved from an external host database or LDAP / Active Directory and added to the {entity} record during {enrollment}.", T},
    {"captionSearchableHostFields", N, "&Searchable Host Fields", T},
    {"captionSearchableHostFieldsInstructions", N, "Select up to four host fields that the {entity} will be asked to provide to uniquely identify their host's record. The retreived host data will be saved in the {entity} record.", T},
    {"captionAdditionalHostFields", N, "&Additional Host Fields", T},
    {"captionAdditionalHostFieldsInstructions", N, "Select up to four additional host fields to save in the {entity} record. The {entity} will not be asked to provide this information.", T},
    {"captionEntityDatabaseFrame", N, "{Entity} Database", T},
    {"captionEntityGroupPropertiesTitle", N, "{Entity} Group Properties", T},
    {"captionEntityGroupProperties", N, "{Entity} Group Properties", T},
    {"captionAddEntityGroup", N, "Add {Entity} Group", T},
    {"captionEditEntityGroup", N, "Edit {Entity} Group", T},
    {"captionDeleteEntityGroup", N, "Delete {Entity} Group", T},
    {"captionSelectEntityGroup", N, "Please select a {Entity} Group.", T},
    {"captionConfigureEntityDatabase", N, "Configure the database that will contain the {entity} records.", T},
    {"captionEnrollmentWord", N, "{Enrollment}", T},
    {"captionEnrollmentTab", N, "&{Enrollment}", T},
    {"captionEnrollmentSteps", N, "Steps to Perform During {Entity} {Enrollment}", T},
    {"captionEnrollmentStepsDescription", N, "Select the steps to perform during the {entity} {enrollment} process. Device specific settings are configured on a per-workstation basis in Workstation Options.", T},
    {"captionAllowEnrollment", N, "Allow {Enrollment}", T},
    {"captionTaskNeedsGroupSettings", N, "* Task will only be performed if configured in {entity} group settings", T},
    {"captionAutoCheckInAfterEnrollment", N, "Automatically check in {entity} after {enrollment}", T},
    {"captionRecordIdentifierDescription", N, "Each {entity} record must contain a unique identifier so that individual records can be located. Select the database field that will contain the record identifier. Typically this field stores the {entity} ID number and is the database table's primary key.", T},
    {"captionAutoGroupSelectionDescription", N, "Instead of manually changing the {entity} group as {entity}s from various groups arrive, the software can automatically identify the {entity} group when the record identifier field contains a pre-defined sequence such as G1-0001, G2-0001.", T},
    {"captionRecordLookupFieldsDescription", N, "If a {entity}'s record identifier is unknown, the record can be located by entering other {entity} information. Select the information that the {entity} will be asked to provide. If you do not want to enable this feature, leave all of the fields blank.", T},
    {"captionEntityGroupDescription", N, "Each {entity} group represents a logical group of {entities} and includes a {card} design, {entity} database, program and reporting options.", T},
    {"captionLocationDescription", N, "A location represents one or more installations. Examples: Station A or Main Lobby.", T},

    // Action rules, on-screen messages, notifications, manual update forms, print-rule checks and matching records
    {"captionRuleName", N, "Rule Name", T},
    {"captionClickHereToAddRule", N, "Click here to add rule", T},
    {"captionEnterRuleNameHere", N, "Enter rule name here", T},
    {"captionVerifyRulesTitle", 3, "Verify Rules Before Printing", T},
    {"captionVerifyRulesTitle", 4, "Verify Rules Before Check In", T},
    {"captionVerifyRulesTitle", 5, "Verify Rules Before Check Out", T},
    {"captionActionRulesInstructions", 3, "Optionally enter rules that must be satisfied before printing is allowed to be performed. For each rule, select the records, locations and times for which printing will be allowed. To always allow printing, do not enter any rules.", T},
    {"captionActionRulesInstructions", 4, "Optionally enter rules that must be satisfied before check in is allowed to be performed. For each rule, select the records, locations and times for which check in will be allowed. To always allow check in, do not enter any rules.", T},
    {"captionActionRulesInstructions", 5, "Optionally enter rules that must be satisfied before check out is allowed to be performed. For each rule, select the records, locations and times for which check out will be allowed. To always allow check out, do not enter any rules.", T},
    {"captionSelectAllowedLocations", N, "Select the allowed location(s).", T},
    {"captionAllowActionForFilteredRecords", N, "Allow Action For Filtered Records", T},
    {"captionMessageTitle", N, "Message Title", T},
    {"captionMessageText", N, "Message Text", T},
    {"captionClickHereToAddMessage", N, "Click here to add", T},
    {"captionEnterTitleHere", N, "Enter title here", T},
    {"captionShowMessagesTitle", 4, "Show Messages During Check In", T},
    {"captionShowMessagesTitle", 5, "Show Messages During Check Out", T},
    {"captionShowMessagesTitle", 6, "Show Messages During Mark Tardy", T},
    {"captionShowMessagesInstructions", 4, "This software can show on-screen messages during the check in process. Use the following grid to specify a list of messages to be displayed. You can also select the records, locations and times for which the message will be displayed.", T},
    {"captionShowMessagesInstructions", 5, "This software can show on-screen messages during the check out process. Use the following grid to specify a list of messages to be displayed. You can also select the records, locations and times for which the message will be displayed.", T},
    {"captionShowMessagesInstructions", 6, "This software can show on-screen messages during the mark tardy process. Use the following grid to specify a list of messages to be displayed. You can also select the records, locations and times for which the message will be displayed.", T},
    {"captionClickHereToAdd", N, "Click here to add", T},
    {"captionEnterNameHere", N, "Enter name here", T},
    {"captionNotificationEmailSettingsTitle", 0, "Check In Notification E-mail Settings", T},
    {"captionNotificationEmailSettingsTitle", 1, "Check Out Notification E-mail Settings", T},
    {"captionNotificationEmailSettingsTitle", 2, "Absent Notification E-mail Settings", T},
    {"captionNotificationEmailSettingsTitle", 3, "Tardy Notification E-mail Settings", T},
    {"captionNotificationEmailSettingsTitle", 4, "<ST> Notification E-mail Settings", T},
    {"captionSendEmailWhenConditionsMet", N, "Send E-mail When Conditions Are Met", T},
    {"captionNotificationInstructions", 0, "The software can send an e-mail <ST>when a person checks in. The e-mail server must be configured in the Quendel Server Settings.", T},
    {"captionNotificationInstructions", 1, "The software can send an e-mail <ST>when a person checks out. The e-mail server must be configured in the Quendel Server Settings.", T},
    {"captionNotificationInstructions", 2, "The software can send an e-mail <ST>when a person is marked absent. The e-mail server must be configured in the Quendel Server Settings.", T},
    {"captionNotificationInstructions", 3, "The software can send an e-mail <ST>when a person is marked tardy. The e-mail server must be configured in the Quendel Server Settings.", T},
    {"captionNotificationInstructions", 4, "The software can send an e-mail <ST>when the <ST> task has completed. The e-mail server must be configured in the Quendel Server Settings.", T},
    {"captionLimitActionDescription", N, "You can limit this action to specific records, selected locations or during specific days and times.", T},
    {"captionEntityPluralLabel", N, "{Entities}:", T},
    {"captionShowFormDuringTitle", 0, "Show Form During Check In", T},
    {"captionShowFormDuringTitle", 1, "Show Form During Check Out", T},
    {"captionShowFormDuringTitle", 3, "Show Form During Mark Tardy", T},
    {"captionManualUpdateFieldsInstructions", 0, "Configure up to eight record fields to be completed by the user during check in. The updated information will be saved to the record.", T},
    {"captionManualUpdateFieldsInstructions", 1, "Configure up to eight record fields to be completed by the user during check out. The updated information will be saved to the record.", T},
    {"captionManualUpdateFieldsInstructions", 3, "Configure up to eight record fields to be completed by the user when marking a person tardy. The updated information will be saved to the record.", T},
    {"captionRecordOfCount", N, "Record <ST> of <ST>", T},
    {"captionCompleted", N, "Completed", T},
    {"captionRecordNumber", N, "Record Number", T},
    {"captionViolatedRules", N, "Violated Rules", T},
    {"captionMatchingRecordsTitle", 0, "Watch List Match", T},
    {"captionMatchingRecordsTitle", 1, "Duplicate Record Match", T},
    {"captionMatchingRecordsHeading", 0, "Person appears to be on the watch list", T},
    {"captionMatchingRecordsHeading", 1, "A potential duplicate record has been found", T},
    {"captionMatchingRecordsInstructions", 0, "One or more watch list matches were found for this person. Please review the results and click on 'Allow' or 'Deny'.", T},
    {"captionMatchingRecordsInstructions", 1, "A similar record already exists. You may choose to use the existing record, merge the records, overwriting the old record data with the new data, or create a new record.", T},
    {"captionMatchingRecordsAllowButton", 0, "Allow", T},
    {"captionMatchingRecordsAllowButton", 1, "Add New Record", T},
    {"captionMatchingRecordsDenyButton", 0, "Deny", T},
    {"captionMatchingRecordsDenyButton", 1, "Use Existing Record", T},
    {"captionMatchingRecordsMergeButton", 1, "Merge Records", T},

    // Check-in, check-out, tardy and absent marking. The tardy task speaks of a student in every edition
    {"captionCompleteInformationBelowClickSubmit", N, "Complete the information below and click <ST> to submit.", T},
    {"captionProcessingRequest", N, "Processing Request", T},
    {"captionTaskCompletedTitle", 3, "Check In Completed", T},
    {"captionTaskCompletedTitle", 4, "Check Out Completed", T},
    {"captionTaskCompletedTitle", 12, "Mark Tardy Completed", T},
    {"captionTaskCompletedTitle", 13, "Mark Absent Completed", T},
    {"captionTaskCompletedTitle", ANY, "", T},
    {"captionMarkUnexcused", N, "Mark Unexcused", T},
    {"captionMarkExcused", N, "Mark Excused", T},
    {"captionMarkAbsent", N, "Mark Absent", T},
    {"captionMarkTardyResultTitle", 1, "Mark Tardy Successful", T},
    {"captionMarkTardyResultTitle", 0, "Mark Tardy Failed", T},
    {"captionMarkTardyResultMessage", 1, "The student was successfully marked tardy", T},
    {"captionMarkTardyResultMessage", 0, "The student could not be marked tardy at this time", T},
    {"captionMarkAbsentResultTitle", 1, "Mark Absent Successful", T},
    {"captionMarkAbsentResultTitle", 0, "Mark Absent Failed", T},
    {"captionMarkAbsentResultMessage", 1, "The student was successfully marked absent", T},
    {"captionMarkAbsentResultMessage", 0, "The student could not be marked absent at this time", T},
    {"captionMarkStudentResult", 121, "The student has been marked tardy", T},
    {"captionMarkStudentResult", 120, "Unable to mark the student tardy", T},
    {"captionMarkStudentResult", 131, "The student has been marked absent", T},
    {"captionMarkStudentResult", 130, "Unable to mark the student absent", T},
    {"captionMarkStudentResult", ANY, "", T},
    {"captionTardySlipPrintResult", 1, "Tardy slip has been printed", T},
    {"captionTardySlipPrintResult", 0, "Unable to print tardy slip at this time", T},
    {"captionPrintTardySlip", N, "Print Tardy Slip", T},
    {"captionNDAPrintResult", 1, "The NDA has been printed", T},
    {"captionNDAPrintResult", 0, "Unable to print the NDA at this time", T},
    {"captionCheckInAfterMarkingTardy", N, "Automatically check in {entity} after marking tardy", T},

    // Batch tracking, results of check-in and check-out, lookups and the set-up list
    {"captionTheResultsAreShownBelow", N, "The results are shown below.", T},
    {"captionNoIDsRetrieved", N, "No IDs were retrieved.", T},
    {"captionSelectFile", N, "Select File...", T},
    {"captionOptions", N, "Options", T},
    {"captionNotArrived", N, "Not Arrived", T},
    {"captionCheckInSuccessful", N, "Check In Successful", T},
    {"captionCheckedInSuccessfully", N, "You have been successfully checked in.", T},
    {"captionCheckInFailed", N, "Check In Failed", T},
    {"captionCheckOutSuccessful", N, "Check Out Successful", T},
    {"captionCheckedOutSuccessfully", N, "You have been successfully checked out.", T},
    {"captionCheckOutFailed", N, "Check Out Failed", T},
    {"captionSelectRecords", 3, "", T},
    {"captionSelectRecords", ANY, "Select Records", T},
    {"captionSelectRecordsToView", 0, "Select the records to view.", T},
    {"captionSelectRecordsToView", 1, "Select the records to view.", T},
    {"captionSelectRecordsToView", 2, "Configure a record filter below. Records that meet the criteria will be shown.", T},
    {"captionSelectRecordsToView", ANY, "", T},
    {"captionPrintRecords", 3, "", T},
    {"captionPrintRecords", ANY, "Print Records", T},
    {"captionPrintRecordsInstructions", 0, "Select the records to load in the Print Center.", T},
    {"captionPrintRecordsInstructions", 1, "Select the records to load in the Print Center.", T},
    {"captionPrintRecordsInstructions", 2, "Configure a record filter below. Records that meet the criteria will be loaded in the Print Center.", T},
    {"captionPrintRecordsInstructions", ANY, "", T},
    {"captionImportRecordsForTask", 4, "Import Records For Check In", T},
    {"captionImportRecordsForTask", 5, "Import Records For Check Out", T},
    {"captionImportRecordsForTask", 15, "Import Records For Mark Absent", T},
    {"captionImportRecordsForTask", 16, "Import Records For Mark Tardy", T},
    {"captionSelectIDFileForTask", 4, "Select the file that contains a list of ID numbers to check in.", T},
    {"captionSelectIDFileForTask", 5, "Select the file that contains a list of ID numbers to check out.", T},
    {"captionSelectIDFileForTask", 15, "Select the file that contains a list of ID numbers to be marked absent.", T},
    {"captionSelectIDFileForTask", 16, "Select the file that contains a list of ID numbers to be marked tardy.", T},
    {"captionConfirmRecordsForTask", 4, "Confirm Records To Check In", T},
    {"captionConfirmRecordsForTask", 5, "Confirm Records To Check Out", T},
    {"captionConfirmRecordsForTask", 15, "Confirm Records To Mark Absent", T},
    {"captionConfirmRecordsForTask", 16, "Confirm Records To Mark Tardy", T},
    {"captionClickToProcessRecords", 4, "Click <ST> to check in the following records.", T},
    {"captionClickToProcessRecords", 5, "Click <ST> to check out the following records.", T},
    {"captionClickToProcessRecords", 15, "Click <ST> to mark the following records absent.", T},
    {"captionClickToProcessRecords", 16, "Click <ST> to mark the following records tardy.", T},
    {"captionFoundRecords", N, "Found <ST> records", T},
    {"captionBatchSummary", N, "Summary\r\nSuccess: <ST>\r\nFailed: <ST>", T},
    {"captionBatchSucceededIDs", 3, "The following IDs were successfully checked in:", T},
    {"captionBatchSucceededIDs", 4, "The following IDs were successfully checked out:", T},
    {"captionBatchSucceededIDs", 12, "The following IDs were successfully marked tardy:", T},
    {"captionBatchSucceededIDs", 13, "The following IDs were successfully marked absent:", T},
    {"captionBatchSucceededIDs", ANY, "", T},
    {"captionBatchFailedIDs", 3, "The following IDs could not be checked in:", T},
    {"captionBatchFailedIDs", 4, "The following IDs could not be checked out:", T},
    {"captionBatchFailedIDs", 12, "The following IDs could not be marked tardy:", T},
    {"captionBatchFailedIDs", 13, "The following IDs could not be marked absent:", T},
    {"captionBatchFailedIDs", ANY, "", T},
    {"captionBatchSkippedIDs.could", N, "The following IDs could not be ", T},
    {"captionBatchSkippedIDs.tardy", N, "The following IDs could not be marked tardy", T},
    {"captionBatchSkippedIDs.absent", N, "The following IDs could not be marked absent", T},
    {"captionBatchSkippedIDs.separator", N, " - ", T},
    {"captionBatchSkippedIDs.disabled", N, "the current group uses manual update fields so auto-group selection was disabled:", T},
    {"captionBatchSkippedIDs.failed", N, "auto-group selection failed for groups using manual update fields:", T},
    {"captionBatchScannerModel", 1, "Opticon 2001", X},
    {"captionNoMatchMessage.multiple", N, "Multiple matches found. Enter additional information and try again.", T},
    {"captionNoMatchMessage.records", N, "No matching records could be found. Please try again.", T},
    {"captionNoMatchMessage.host", N, "No matching host record could be found. Please try again.", T},
    {"captionNoMatchMessage.borrower", N, "No matching borrower record could be found. Please try again.", T},
    {"captionRequiredIDFieldBlank", N, "The required field '<ST>' is blank. Update the field with a valid ID number and try again.", T},
    {"captionCheckInFailedDetails", 0, "Sorry, your attempt to check in has failed.\r\n\r\nPlease see the attendant for additional help.", T},
    {"captionCheckInFailedDetails", 1, "Sorry, your attempt to check in has failed.\r\n\r\nPlease see the attendant for additional help.\r\n\r\n<ST>", T},
    {"captionCheckOutFailedDetails", 0, "Sorry, your attempt to check out has failed.\r\n\r\nPlease see the attendant for additional help.", T},
    {"captionCheckOutFailedDetails", 1, "Sorry, your attempt to check out has failed.\r\n\r\nPlease see the attendant for additional help.\r\n\r\n<ST>", T},
    {"captionScanOrEnterID", 1, "Please scan {card}, enter the <ST> or use the record search form and click Next.", T},
    {"captionScanOrEnterID", 0, "Please scan {card} or enter the <ST> and click Next.", T},
    {"captionSetupIncomplete.head", N, "Please complete the following:", T},
    {"captionSetupIncomplete.group", N, "Configure a Group in the Quendel Server Settings", T},
    {"captionSetupIncomplete.location", N, "Configure a Location in the Quendel Server Settings", T},
    {"captionSetupIncomplete.workstation", N, "Select a Group in Workstation Options", T},
    {"captionSetupIncomplete.administrator", N, "Contact an Administrator for assistance.", T},

    // Registration and check-in screens, rules of check-in and check-out, agreements and batch loading
    {"captionCheckedInResult", N, "You have been checked in", T},
    {"captionCheckInUnavailableResult", N, "Unable to check in at this time", T},
    {"captionCardPrintedResult", N, "Your {card} has been printed", T},
    {"captionCardPrintFailedResult", N, "Unable to print your {card} at this time", T},
    {"captionPrintCard", N, "Print {Card}", T},
    {"captionRunEnrollment", N, "&Run {Enrollment}", T},
    {"captionPrintRuleViolation", N, "Print Rule Violation", T},
    {"captionLocateRecordInstructions", 0, "Locate the record to import by entering as much of the requested information as possible.", T},
    {"captionLocateRecordInstructions", ANY, "Please locate the person that you intend to visit by entering as much of their information as you know below.", T},
    {"captionLookupNotConfigured", 0, "Record Import has not been configured for this group.  To continue, click Next.", T},
    {"captionLookupNotConfigured", ANY, "Host lookup has not been configured for this group. To continue, click Next.", T},
    {"captionLookupConnectionFailed", 0, "A connection to the import database could not be established.  To continue, click Next.", T},
    {"captionLookupConnectionFailed", ANY, "A connection to the host database could not be established. To continue, click Next.", T},
    {"captionLookupStepTitle", 0, "Import Record Data", T},
    {"captionLookupStepTitle", ANY, "Locate Host", T},
    {"captionLookupFieldsNotSelected", N, "The Record Lookup Information Fields have not been selected for this group. Press Next to Continue", T},
    {"captionAlertRiskHeader", N, "Risk", T},
    {"captionAlertNameHeader", N, "Alert Name", T},
    {"captionAlertDescriptionHeader", N, "Description", T},
    {"captionRuleOutcome", 4, "check in when any of the rules are met", T},
    {"captionRuleOutcome", 5, "check out when any of the rules are met", T},
    {"captionRuleViolated", N, "Rule Violated:", T},
    {"captionAdditionalRulesViolated", 1, "And <ST> additional rule violated.", T},
    {"captionAdditionalRulesViolated", ANY, "And <ST> additional rules violated.", T},
    {"captionNoRuleGrantsAccess", N, "No rule grants access.", T},
    {"captionRuleNotEvaluated", N, "Rule could not be evaluated:", T},
    {"captionNonDisclosureAgreement", N, "Non-disclosure Agreement", T},
    {"captionNDAInstructions", N, "Please read the NDA shown below. If you accept the terms of the agreement, check the checkbox to indicate your acceptance.", T},
    {"captionAutoPrintNDAAfterTask", N, "Automatically print NDA after <ST>", T},
    {"captionBatchRecordIDsDescription", 1, "Multiple record IDs can be loaded from a file or compatible barcode scanner. Configure the options below.", T},
    {"captionBatchRecordIDsDescription", 0, "Multiple record IDs can be loaded from a file. Configure the options below.", T},
    {"captionImportRecordsFrom", 1, "Import records from a file", T},
    {"captionImportRecordsFrom", 2, "Import records from a device", T},
    {"captionImportRecordsFrom", 3, "Import records from a file or device", T},
    {"captionLoadIDListDescription", 1, "Use this option to load a list of IDs from a file.", T},
    {"captionLoadIDListDescription", 2, "Use this option to load a list of IDs from a device's memory.", T},
    {"captionLoadIDListDescription", 3, "Use this option to load a list of IDs from a file or from a device's memory.", T},
    // Barcode dialog: symbology notes and the check digit of data with fields.
    {"captionSymbologyNote", 0, "Note: The UPC-A (Universal Product Code) is a 12 digit, numeric symbology used in retail applications and is by far the most common and well-known barcode symbology. You will find UPC-A barcode on virtually every consumer good at your local supermarket, as well as on books, magazines, and newspapers.", T},
    {"captionSymbologyNote", 1, "Note: The POSTNET (Postal Numeric Encoding Technique) symbology was developed in the United States for the automatic sorting of mails. Postnet is the familiar, funny-looking barcodes often printed on envelopes and business return mail.", T},
    {"captionSymbologyNote", 2, "Note: The European Article Numbering system, EAN, is a superset of UPC. EAN-13 is a numeric, continuous and fixed-length code. The EAN-13 symbol contains the same number of digits as UPC-A. It also includes a thirteenth digit as a check character.", T},
    {"captionSymbologyNote", 3, "Note: Also known as Bookland EAN , An International Standard Book Number (ISBN) is a unique identification of a title or edition of a book or other monographic publication published or produced by a specific publisher or producer. ISBN is a numeric code. The ISBN is used in all branches of the book sector.", T},
    {"captionSymbologyNote", 4, "Note: ISSN (International Standard Serial Number) is a numbering system for serial publications.ISSN is an 8 digit number encoded using EAN-13 symbology with '977' as the prefix.", T},
    {"captionSymbologyNote", 5, "Note: Code 39 (also called Code USD-3 or Code 3/9) was the first alpha-numeric symbol to be developed; today it is the most widely used barcode. Code 39 is a bi-directional, self-checking, discrete, variable-length code. Code 39 can encode numerals 0 through 9, alphabets A through Z and -.*$%/+{SPACE}.", T},
    {"captionSymbologyNote", 6, "Note: Also known as UPC Extension 5. Used in combination with ISBN code for book pricing.", T},
    {"captionSymbologyNote", 7, "Note: Also known as UPC Extension 2. UPC/EAN Extension 2 is used to encode information (such as issue number) for newspapers, books, and other periodicals.", T},
    {"captionSymbologyNote", 8, "Note: Code 128 is a very high-density alpha-numeric symbology. Code 128 is a variable-length code and encodes the full 128 ASCII character set. It has two forms of error checking, making it a very stable barcode. It is more compact and flexible than Full ASCII Code 39 and Interleaved 2-of-5.", T},
    {"captionSymbologyNote", 9, "Note: Standard 2 of 5 is a low-density, variable-length numeric symbology. Primarily used in the photo finishing, airline ticketing, and warehouse sorting industries. For better readability, use only integer bar ratios, that is 2.0:1 or 3.0:1", T},
    {"captionSymbologyNote", 10, "Note: Interleaved 2 of 5 (Also known as ITF) is a high-density, variable-length, bi-directional, self-checking, continuous, numeric symbology. ITF is one of the most popular symbologies used by the shipping and warehouse industries for identification. It is also used in the medical and automotive fields.", T},
    {"captionSymbologyNote", 11, "Note: Also known as Ames Code, USD-4, NW-7/2. It is mainly used for encoding dollar figures and mathematical expressions. Codabar is primarily used by libraries, blood banks, photo labs, and FedEx airbills.", T},
    {"captionSymbologyNote", 12, "Note: EAN-128 / UCC-128 is the same as Code 128, except, EAN 128 defines a set of application identifiers (AI's), and associated rules for defining a code. It is mostly used in the shipping industry for marking containers.", T},
    {"captionSymbologyNote", 13, "Note: UPC-E is a compacted form of UPC-A where the extra zeros are elimanated. The resulting barcode can be used on small packages as the barcode size is roughly half that of UPC-A. UPC-E barcode is used on small retail products.", T},
    {"captionSymbologyNote", 14, "Note: Also known as Code 3 of 9 Extended. The extended 3 of 9 code is a general purpose code which can code any ASCII character unlike Code 39, that encodes only 43 characters. Code 39 Full ASCII is used in manufacturing, military, and health applications.", T},
    {"captionSymbologyNote", 15, "Note: Code 93 (also called USS-93) is a slight variation of Code 39, designed to improve Code 39 to obtain denser code. Code 93 encdes 47 ASCII characters and is a continuous symbology. Code 93 can represent alpha-numeric data and is self-checking variable-length code and mainly used in manufacturing, military, and health applications.", T},
    {"captionSymbologyNote", 16, "Note: MSI (Modified Plessy Code) is a variable-length symbology, however various applications use fixed length codes. MSI symbology does not have any self-checking capabilities. MSI barcodes are mostly used for marking retail shelves for inventory control.", T},
    {"captionSymbologyNote", 17, "Note: EAN-8 (also known as JAN-8) is a shorter version of EAN-13. EAN-8 encodes 8 digits, which includes a 2 to 3 digit number system and a 4 to 5 digit product code. EAN-8 is encoded using EAN-13 character set. EAN-8 is used for marking retail goods. EAN-8 is used when the product is too small to accomodate EAN-13, for example, lipsticks.", T},
    {"captionSymbologyNote", 18, "Note: Code 93 Full ASCII (also called USS-93) is the same as Code 93, except that it can encode the entire ASCII character set. Extended Code 93 can be used in all the applications where Code 93 is used. It can be used in manufacturing, military, and health applications.", T},
    {"captionSymbologyNote", 19, "Note: This barcode is also known as Australia Post 4-State Customer Code.It is used by Australia post for faster sorting of mails.It encodes DPID(Delivery Point Identifier) and some Customer Information.It can encode upper and lower case alphanumeric characters plus # and SPACE.", T},
    {"captionSymbologyNote", 20, "Note: This barcode is also known as RM4SCC(Royal Mail 4-State Customer Code).This Barcode mainly used by UK post office for their mail management.Characters that can be encoded using Royal Mail barcode are numerals(0-9) and uppercase alphabets(A-Z).", T},
    {"captionCannotBeCalculated", N, "Cannot be calculated at this time", T},
    // Add-fields dialog: field categories and data types.
    {"captionFieldCategoryText", N, "A text string, such as a name, address, or phone number.", T},
    {"captionFieldCategoryNumber", N, "A numerical or currency value such as 1, 2.0, -3, or $30.00.", T},
    {"captionFieldCategoryAutoNumber", N, "An auto incremented numerical value.", T},
    {"captionFieldCategoryBoolean", N, "A true or false value.", T},
    {"captionFieldCategoryDateTime", N, "A date or time value.", T},
    {"captionFieldCategoryImageData", N, "Image data such as a picture or photo.", T},
    {"captionFieldCategoryImagePath", N, "A file path to an image file such as c:\\my_photo.gif.", T},
    {"captionFieldCategoryBinaryData", N, "A binary encoded file, typically an executable or non-text file.", T},
    {"captionFieldCategoryBarcode", N, "A barcode value such as 04310009931 or ID-4231.", T},
    {"captionFieldCategoryNotSupported", N, "<ST> is not supported.", T},
    {"captionAdoTypeChar", N, "A fixed length character string as specified by the size value. Text will be padded to specified size.", T},
    {"captionAdoTypeVarChar", N, "A variable length character string up to the specified size value. Text will not be padded.", T},
    {"captionAdoTypeLongVarChar", N, "A variable length character string up to a data source dependent length. Text will not be padded.", T},
    {"captionAdoTypeWChar", N, "A Unicode, fixed length, character string as specified by the size value. Text will be padded to specified size.", T},
    {"captionAdoTypeVarWChar", N, "A Unicode, variable length, character string up to the specified size value. Text will not be padded.", T},
    {"captionAdoTypeLongVarWChar", N, "A Unicode, variable length, character string up to a data source-dependent length. Text will not be padded.", T},
    {"captionAdoTypeBSTR", N, "A Unicode, null-terminated, character string.", T},
    {"captionAdoTypeGUID", N, "A fixed-length globally unique identifier.", T},
    {"captionAdoTypeIDispatch", N, "A pointer to an IDispatch interface for an OLE object.", T},
    {"captionAdoTypeBoolean", N, "A boolean value, either true or false.", T},
    {"captionAdoTypeCurrency", N, "A signed, 8-byte integer scaled by 10,000 representing a currency value [-9.22e+15, +9.22e+14].", T},
    {"captionAdoTypeDecimal", N, "A signed, numerical value such as 13.5609 whose precision is driver dependent.", T},
    {"captionAdoTypeDouble", N, "A signed, numeric value with a binary precision of at least 53, such as 13.56093456432.", T},
    {"captionAdoTypeInteger", N, "A signed, 4-byte integer [-2.15e+9, +2.15e+9].", T},
    {"captionAdoTypeNumeric", N, "A signed, numerical value such as 13.5609 whose precision is driver dependent.", T},
    {"captionAdoTypeVarNumeric", N, "A variable length, numerical value such as 13.5609 whose precision is driver dependent.", T},
    {"captionAdoTypeSingle", N, "A single-precision, floating point value, such as 312.34 whose precision is driver dependent.", T},
    {"captionAdoTypeSmallInt", N, "A 2-byte signed integer [-32768, +32767].", T},
    {"captionAdoTypeTinyInt", N, "A 1-byte signed integer [-128, +127].", T},
    {"captionAdoTypeUnsignedBigInt", N, "A 8-byte unsigned integer [0, +1.85e+19].", T},
    {"captionAdoTypeUnsignedInt", N, "A 4-byte unsigned integer [0, +4.29e+9].", T},
    {"captionAdoTypeUnsignedSmallInt", N, "A 2-byte unsigned integer [0, +65535].", T},
    {"captionAdoTypeUnsignedTinyInt", N, "A 1-byte unsigned integer [0, +255].", T},
    {"captionAdoTypeDate", N, "A date value such as <ST>.", T},
    {"captionAdoTypeDBDate", N, "A date value [yyyymmdd].", T},
    {"captionAdoTypeDBTime", N, "A time value [hhmmss].", T},
    {"captionAdoTypeDBTimeStamp", N, "A date-time stamp [yyyymmddhhmmss + fraction in billionths].", T},
    {"captionAdoTypeFileTime", N, "A 64-bit unsigned integer representing the number of 100-nanosecond intervals since January 1, 1601.", T},
    {"captionAdoTypeBigInt", N, "An 8-byte signed integer [-9.22e+18, +9.22e+18].", T},
    {"captionAdoTypeBinary", N, "Fixed length binary data as specified by size.", T},
    {"captionAdoTypeVarBinary", N, "Variable length binary data up to a maximum length as specified by size.", T},
    {"captionAdoTypeLongVarBinary", N, "Variable length binary data up to a data source-dependent maximum length.", T},
    {"captionAdoTypeNotSupported", N, "<ST> is not supported.", T},
};

// Goes through catalogue() on each call, so the table is built by whichever caption is asked for
// first.
const CaptionTable& table() { return catalogue(); }
// The procedure name must be spelled exactly as in the table, and nothing checks this at compile
// time. The arguments follow the order of the ST places in the text.
QString tr(const char* procedure, const QVariantList& args = {}) { return table().caption(procedure, args); }
// Same as tr for procedures whose text depends on a code. Callers with a yes-or-no choice turn it
// into 1 or 0 to pick the row.
QString trCode(const char* procedure, int code, const QVariantList& args = {}) { return table().codeCaption(procedure, code, args); }
// Turns an empty caption into an invalid QVariant, so callers can tell "no name for this code"
// from a real text. Functions that return a QVariant without this step hand out a valid one even
// when the text is empty.
QVariant variantOf(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

// Asked anew on every call, so captions follow the edition that is active at that moment.
int productCode()
{
    // The features object can be absent, and it must be tested before its product code is read.
    if (auto features = modApp::getEditionFeatures())
        return features->getProductCode();
    // No edition has this code. The nouns then come from the ANY row, and the tests for product
    // code 0 fail, which selects the wording about hosts.
    return -1;
}

// The reference points into a constant table and stays valid for the whole run.
const EditionNouns& editionNouns()
{
    // Read once before the loop, so all rows are compared with the same code.
    const int code = productCode();
    // The ANY row takes part in the loop too, but it normally matches nothing and is reached
    // through the fallback below.
    for (const EditionNouns& row : kEditionNouns)
        if (row.productCode == code)
            return row;
    // Unknown editions speak of records, labels and new entries.
    return kEditionNouns[std::size(kEditionNouns) - 1];
}

// The first letter of each word in upper case, as the text format "Capitalize" does.
QString capitalizeWords(const QString& text)
{
    // Works on a copy, as the lower-case noun is still needed for the marks in lower case.
    QString out = text;
    // Starts as true so that the first letter of the text counts as the start of a word: "new
    // entry" becomes "New Entry".
    bool start = true;
    for (QChar& c : out) {
        // Only white space separates words. A letter after a hyphen keeps its case.
        if (c.isSpace()) {
            // Stays set over several spaces in a row, so the next letter is still raised.
            start = true;
        } else if (start) {
            // The other letters of a word are left as they are and are not forced to lower case.
            c = c.toUpper();
            // Cleared after one character, even when that character is a digit or sign without an
            // upper case.
            start = false;
        }
    }
    return out;
}

// Stored texts may hold the status word in English or in the current language, so both spellings
// are tried. A match anywhere in the text counts, in upper or lower case.
bool containsWord(const QString& text, const QString& english)
{
    // The English word is tried first, which spares the translation for records stored in the
    // usual form.
    if (text.contains(english, Qt::CaseInsensitive))
        return true;
    // Looked up in the language in force now. A word stored in some other language is not
    // recognised.
    const QString translated = modL10::translate(english);
    // The test for an empty translation is needed, because every string contains the empty string
    // and each text would then count as a match.
    return !translated.isEmpty() && text.contains(translated, Qt::CaseInsensitive);
}

} // namespace

// The one place where the table object is created. The functions here reach it through table().
const CaptionTable& catalogue()
{
    // Built on the first call and only once, even with several threads. The noun function is
    // handed over as a function and not as finished nouns; it reads the product code each time it
    // runs.
    static const CaptionTable captions(kCaptions, fillEditionNouns);
    return captions;
}

// Edition nouns.

QString getEntityName() { return QString::fromLatin1(editionNouns().entity); }
// The plural is the noun with "s" added, with no list of exceptions: "attendee" becomes
// "attendees". The result is a QVariant, unlike the other noun functions.
QVariant getEntityNamePlural() { return getEntityName() + QLatin1Char('s'); }
// Lower case, for use inside a sentence. Captions that need a capital use the mark {Card} instead.
QString getCardName() { return QString::fromLatin1(editionNouns().card); }
// Gives "cards", "labels" or "badges", the only three card nouns in the table.
QString getCardNamePlural() { return getCardName() + QLatin1Char('s'); }
// Gives "enrollment", "registration" or "new entry", in English whatever the language. For a
// translated word use captionEnrollmentWord.
QString getEnrollmentName() { return QString::fromLatin1(editionNouns().enrollment); }

// Fits a caption written with capitals into the middle of a sentence. Apply it to text that is
// already translated, since it changes letters and the changed text might no longer be found as a
// key.
QString applyNounCase(const QString& text)
{
    // Language code 5 keeps the capitals as they are, also inside a sentence.
    if (modL10::getLanguageSettings().readLanguage() == 5)
        return text;
    // Lowers the whole text and not just its first letter: "Log Options" becomes "log options".
    // Names and abbreviations in the text lose their capitals too.
    return text.toLower();
}

// Replaces the noun marks in an English text. With product code 2, "{Entity} Group" becomes
// "Visitor Group" and "All {Entities}" becomes "All Visitors". The result is still English, so
// every edition ends up with a key of its own for the translation.
QString fillEditionNouns(const QString& text)
{
    // The three nouns are fetched once and every form is derived from them, so a sentence cannot
    // mix singular and plural of different nouns.
    const QString entity = getEntityName();
    const QString card = getCardName();
    const QString enrollment = getEnrollmentName();
    // The plural is formed before the capitals are set. The closing brace belongs to the mark, so
    // {card} is never found inside {cards} and the order of the rows does not matter.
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
    // Texts without any mark come back unchanged.
    QString out = text;
    // The search respects case, which is what keeps {card} and {Card} apart. Other text in braces,
    // such as {extension}, {groupInSentence} or the {SPACE} of the Code 39 note, is not in the
    // list and passes through untouched.
    for (const auto& [mark, noun] : marks)
        out.replace(QLatin1String(mark), noun);
    return out;
}

// Shared captions.

QString captionEntityGroup() { return tr("captionEntityGroup"); }
// Functions of this plain form read one row with no code. To change the wording, edit the English
// text in the table; since that text is also the translation key, the translations have to follow.
QString captionHairline() { return tr("captionHairline"); }
// Also used as an item in the list of global settings built by captionServerSettingsDescription,
// where it is put into sentence case.
QString captionEntityGroups() { return tr("captionEntityGroups"); }
// Marked as is in the table, so the name of the server reads the same in every language.
QString captionQuendelServer() { return tr("captionQuendelServer"); }
QString captionLocationsPage() { return tr("captionLocationsPage"); }
QString captionTrue() { return tr("captionTrue"); }
QString captionFalse() { return tr("captionFalse"); }
// The angle brackets are part of the text shown and no place for a value.
QString captionNoneInBrackets() { return tr("captionNoneInBrackets"); }
QString captionAcsActionFailed() { return tr("captionAcsActionFailed"); }
QString captionUnableToActivateCard() { return tr("captionUnableToActivateCard"); }
// Mixes a fixed "visitor" with the card noun of the edition, so only the second of the two changes
// between editions.
QString captionAcsRecordNotUpdated() { return tr("captionAcsRecordNotUpdated"); }
QString captionUnableToDeactivateCard() { return tr("captionUnableToDeactivateCard"); }
QString captionCardNotAvailable() { return tr("captionCardNotAvailable"); }
QString captionCardAlreadyAssigned() { return tr("captionCardAlreadyAssigned"); }
QString captionAcsVerifyData() { return tr("captionAcsVerifyData"); }
// Names a window and a tab that have edition nouns in their titles. With product code 7 it points
// to "Attendee Group Properties" and the "Registration" tab, so the wording must keep in step with
// captionEntityGroupProperties and captionEnrollmentWord.
QString captionCardIdFieldNotConfigured() { return tr("captionCardIdFieldNotConfigured"); }

QString captionActivateCard() { return tr("captionActivateCard"); }
QString captionCardActivated() { return tr("captionCardActivated"); }
QString captionDeactivateCard() { return tr("captionDeactivateCard"); }
QString captionActivate() { return tr("captionActivate"); }
QString captionDeactivate() { return tr("captionDeactivate"); }
// The two versions differ in one word, activate or disable, and have the same two places.
QString captionActivateCardInstructions(bool activate, const QString& fieldName, const QString& buttonName)
{
    // The field name fills the first place and the button name the second; swapping them would
    // still compile and give a wrong sentence.
    return trCode("captionActivateCardInstructions", activate ? 1 : 0, {fieldName, buttonName});
}
// The leading "- " marks a step that succeeded. It is added after the translation, so it is no
// part of the key.
QString captionCardHasBeenActivated() { return QStringLiteral("- ") + tr("captionCardHasBeenActivated"); }
// The counterpart with "X " for a step that failed. The same two marks are used for the results of
// printing, check-in and agreements.
QString captionCardHasNotBeenActivated() { return QStringLiteral("X ") + tr("captionCardHasNotBeenActivated"); }
// Holds the noun of the edition in both versions: product code 2 gives "Registration Successful"
// or "Unable to Complete Registration".
QString captionEnrollmentResultTitle(bool success) { return trCode("captionEnrollmentResultTitle", success ? 1 : 0); }
// The three flags are weighed in order: failure first, then a record that cannot be opened, then
// printing. A later flag has no effect once an earlier one has decided.
QString captionEnrollmentResultDetails(bool success, bool canPrint, bool recordAccessible)
{
    // After a failure there is no record to open and nothing to print, so the other two flags are
    // ignored.
    if (!success)
        return tr("captionEnrollmentResultDetails.failed");
    // The registration itself worked, and the text says so before it names the possible cause. The
    // offer to print is left out even when canPrint is true.
    if (!recordAccessible)
        return tr("captionEnrollmentResultDetails.inaccessible");
    // The two sentences are separate rows, translated one by one, so the thanks need no second
    // version with the printing hint.
    const QString thanks = tr("captionEnrollmentResultDetails.thanks");
    // The space between the sentences is added here, as neither key has one at its edge.
    return canPrint ? thanks + QStringLiteral(" ") + tr("captionEnrollmentResultDetails.print") : thanks;
}

// Capture types are 0 for a photo, 1 for a signature and 2 for a fingerprint, the same as in
// captionCaptureSaveDescription.
QString captionCaptureOptionsTitle(int captureType) { return trCode("captionCaptureOptionsTitle", captureType); }
QString captionCaptureSaveDescription(int captureType) { return trCode("captionCaptureSaveDescription", captureType); }
// Choice 0 saves in a database field, 1 saves as a file and 2 does not save. Any other choice
// leads to the empty ANY row.
QString captionCaptureSaveChoice(int choice, const QString& itemName)
{
    // The item name stands in the middle of the sentence, so its capitals are dropped: "Photo"
    // with choice 1 gives "Save photo as a file".
    return trCode("captionCaptureSaveChoice", choice, {applyNounCase(itemName)});
}
// Mode 0 imports, 1 exports and 2 generates paths. The instructions use the same codes, so title
// and text stay matched when both get the same mode.
QString captionImageTransferTitle(int mode) { return trCode("captionImageTransferTitle", mode); }
QString captionImageTransferInstructions(int mode) { return trCode("captionImageTransferInstructions", mode); }
QString captionExport() { return tr("captionExport"); }
QString captionImport() { return tr("captionImport"); }
QString captionEncodingChip() { return tr("captionEncodingChip"); }
QString captionEncodingChipWait() { return tr("captionEncodingChipWait"); }
// Kinds 0 and 2 are device names and stay untranslated, while kind 1 describes a type of scan and
// is translated.
QString captionIDScannerKind(int kind) { return trCode("captionIDScannerKind", kind); }
// Uses the scanner kinds of captionIDScannerKind: 0 for a flatbed, 1 for a barcode or magnetic
// stripe and 2 for a device the ID is placed on.
QString captionIDScanInstructions(int kind) { return trCode("captionIDScanInstructions", kind); }
QString captionIDFormatNotRecognized() { return tr("captionIDFormatNotRecognized"); }
QString captionScannedDataError() { return tr("captionScannedDataError"); }

// Welcome wizard of the designer.

// Designer: wizard steps, property dialog titles, the layers window and printability.
QString captionGettingStarted() { return tr("captionGettingStarted"); }
QString captionDocumentType() { return tr("captionDocumentType"); }
QString captionCardStock() { return tr("captionCardStock"); }
QString captionLabelStock() { return tr("captionLabelStock"); }
QString captionIDCardFormat() { return tr("captionIDCardFormat"); }
QString captionLabelFormat() { return tr("captionLabelFormat"); }
QString captionSingleOrDoubleSided() { return tr("captionSingleOrDoubleSided"); }
QString captionDatabaseOption() { return tr("captionDatabaseOption"); }
QString captionSelectDatabaseTable() { return tr("captionSelectDatabaseTable"); }
QString captionCreateNewAccessDatabase() { return tr("captionCreateNewAccessDatabase"); }
QString captionAddTextColumns() { return tr("captionAddTextColumns"); }
QString captionAddImageColumns() { return tr("captionAddImageColumns"); }
QString captionSelectTextColumns() { return tr("captionSelectTextColumns"); }
QString captionSelectImageColumns() { return tr("captionSelectImageColumns"); }
QString captionDatabaseSettings() { return tr("captionDatabaseSettings"); }
QString captionSelectOptions() { return tr("captionSelectOptions"); }
QString captionDocumentBackground() { return tr("captionDocumentBackground"); }
QString captionSetDocumentBackground() { return tr("captionSetDocumentBackground"); }
QString captionPasswordProtection() { return tr("captionPasswordProtection"); }
QString captionProtectFileWithPassword() { return tr("captionProtectFileWithPassword"); }
QString captionFinished() { return tr("captionFinished"); }
QString captionClickFinishToEndWizard() { return tr("captionClickFinishToEndWizard"); }
QString captionImageProperties() { return tr("captionImageProperties"); }
QString captionLayerVisibleColumn() { return tr("captionLayerVisibleColumn"); }
QString captionLayerColumn() { return tr("captionLayerColumn"); }
QString captionPreview() { return tr("captionPreview"); }
QString captionPrintColumn() { return tr("captionPrintColumn"); }
QString captionObjectColumn() { return tr("captionObjectColumn"); }
QString captionLayerWord() { return tr("captionLayerWord"); }
QString captionObjectWord() { return tr("captionObjectWord"); }
// The product label is filled in after the lookup and so needs no translation key of its own for
// each product name.
QString captionWelcomeToProduct() { return tr("captionWelcomeToProduct", {modProductLabel::getProductLabel()}); }
// The ampersand marks the access key of the choice. The three print choices use w, h and s, and
// must stay different to work in one dialog.
QString captionAlwaysPrintThis(const QString& kind) { return tr("captionAlwaysPrintThis", {kind}); }
// Access key h, placed inside "this". A translation has to carry an ampersand of its own to keep a
// key.
QString captionDoNotPrintThis(const QString& kind) { return tr("captionDoNotPrintThis", {kind}); }
// The text ends with a space on purpose, as something follows it on the same line. The space is
// part of the translation key.
QString captionPrintThisBasedOn(const QString& kind) { return tr("captionPrintThisBasedOn", {kind}); }
// The symbology name and the suffix are appended after translation, never translated themselves.
QString captionBarcodeProperties(const QString& symbology) { return tr("captionBarcodeProperties") + QStringLiteral(": ") + symbology; }
// Puts the symbology behind the title in the same way as captionBarcodeProperties, with a separate
// key for the two-dimensional kinds.
QString captionBarcode2dProperties(const QString& symbology)
{
    return tr("captionBarcode2dProperties") + QStringLiteral(": ") + symbology;
}
// Nothing is put between the title and the suffix, so the caller supplies any space or separator.
// An empty suffix leaves the plain title.
QString captionPrintCondition(const QString& suffix) { return tr("captionPrintCondition") + suffix; }
QString captionWelcomeTitle() { return tr("captionWelcomeTitle"); }
QString captionNewDocument() { return tr("captionNewDocument"); }
QString captionCreateBlankDocument() { return tr("captionCreateBlankDocument"); }
// Has the same English text as captionWizardWindowTitle. Both rows share one translation key, so
// their translations cannot differ unless one of the texts does.
QString captionNewDocumentWizard() { return tr("captionNewDocumentWizard"); }
// A row of its own for the window title, although its text equals that of the menu choice.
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
// The quotation marks around the name belong to the translated text, so each language can use its
// own.
QString captionNoObjectsInLayer(const QString& layerName) { return tr("captionNoObjectsInLayer", {layerName}); }
QString captionHorizontalSpacing() { return tr("captionHorizontalSpacing"); }
QString captionVerticalSpacing() { return tr("captionVerticalSpacing"); }
// The table name goes in as it is, without a change of case, since it is a name from the database.
QString captionAddFieldTo(const QString& tableName) { return tr("captionAddFieldTo", {tableName}); }
// Asking for image fields only selects row 1, which speaks of image data and path fields.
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
// The number stands at the start of the text, and the two spaces behind it are part of the key.
// There is no form of its own for a count of 1.
QString captionMatchesFound(int count) { return tr("captionMatchesFound", {count}); }

// Software update.

QString captionSearchingForUpdates() { return tr("captionSearchingForUpdates"); }
QString captionUnableToConnectToServer() { return tr("captionUnableToConnectToServer"); }
QString captionLatestVersionInstalled() { return tr("captionLatestVersionInstalled"); }

// Only the new version comes from the caller; the installed one is added here.
QString captionSoftwareUpdateAvailable(const QString& availableVersion)
{
    // The order matters: the offered version first, then the version of this build. The text holds
    // a line break between the two.
    return tr("captionSoftwareUpdateAvailable", {availableVersion, modProductBuild::getVersionText()});
}

// Tasks, key fields and record status.

QString captionTaskName(int taskCode) { return trCode("captionTaskName", taskCode); }

QString captionKeyFieldName(int keyFieldCode)
{
    // Codes 1 to 4 are the numbered information fields, and the code is the number shown: 3 gives
    // "Information Field 3".
    if (keyFieldCode >= 1 && keyFieldCode <= 4)
        return captionInformationFieldName(keyFieldCode);
    // Codes 5 to 12 are the eight report fields, counted from 1 again: 5 becomes number 1 and 12
    // becomes number 8.
    if (keyFieldCode >= 5 && keyFieldCode <= 12)
        return captionReportFieldName(keyFieldCode - 4);
    // What remains is code 0 and codes 13 to 20, which have rows with names of their own. A new
    // numbered field must be caught above, as the table has no rows for 1 to 12.
    return trCode("captionKeyFieldName", keyFieldCode);
}

QString captionInformationFieldName(int fieldNumber)
{
    // The number is added after the translation, so one key serves all the fields and the number
    // always stands last.
    return tr("captionInformationFieldName") + QLatin1Char(' ') + QString::number(fieldNumber);
}

// Takes the number shown and not the key field code. Passing code 5 here would give "Report Field
// 5", where the field is really number 1.
QString captionReportFieldName(int fieldNumber)
{
    return tr("captionReportFieldName") + QLatin1Char(' ') + QString::number(fieldNumber);
}

// Returns the English word from the table without translating it. Records store this form, so the
// stored data does not depend on the language of the workstation.
QString getCheckedInStatusWord() { return table().key("captionCheckedIn"); }
// The stored English counterpart for a check-out. For a text on the screen use captionCheckedOut.
QString getCheckedOutStatusWord() { return table().key("captionCheckedOut"); }
// For display only. Comparing stored data with this text would fail as soon as the language is not
// English.
QString captionCheckedIn() { return tr("captionCheckedIn"); }
QString captionCheckedOut() { return tr("captionCheckedOut"); }

// Looks for the words anywhere in the text, since details may follow the status. The stored
// English word and its current translation both count.
bool hasCheckedInStatus(const QString& arrivalDetails) { return containsWord(arrivalDetails, getCheckedInStatusWord()); }
// The two words do not contain each other in English, so a text with only one of them does not
// answer true to both tests on the English words.
bool hasCheckedOutStatus(const QString& arrivalDetails) { return containsWord(arrivalDetails, getCheckedOutStatusWord()); }

QString captionArrivalDetails(const QString& arrivalDetails)
{
    // The status words are tried in turn. They share the beginning "Checked " but neither is the
    // start of the other, so the order has no effect.
    for (const QString& word : {getCheckedInStatusWord(), getCheckedOutStatusWord()}) {
        // Only the word at the start is exchanged and the rest is kept exactly, including its
        // leading space. For "Checked In" the rest begins after 10 characters. The case in the
        // stored text does not matter.
        if (arrivalDetails.startsWith(word, Qt::CaseInsensitive))
            return modL10::translate(word) + arrivalDetails.mid(word.size());
    }
    // Texts that do not begin with an English status word are shown as stored, also when they
    // begin with a translated one.
    return arrivalDetails;
}

QString captionDaysOptionName(int daysOption) { return trCode("captionDaysOptionName", daysOption); }

// Code-name tables of settings lists.

QString captionAccessControlSystemName(int systemType) { return trCode("captionAccessControlSystemName", systemType); }

QString captionAutoUpdateFormulaName(int formulaCode, bool noDefaultValueCaption)
{
    // Code 0 stands for no formula and can be shown in two ways: as an empty name, or as "No
    // Default Value" where the caller asks for it. The flag has no effect on any other code.
    if (formulaCode == 0 && noDefaultValueCaption)
        return tr("captionAutoUpdateFormulaName.noDefault");
    // Codes 1 to 25 have names, and anything else falls to the ANY row with its empty text.
    return trCode("captionAutoUpdateFormulaName", formulaCode);
}

// Only code 1 has a model name. An empty caption is handed out as an invalid QVariant.
QVariant captionBatchCollectorModelName(int code) { return variantOf(trCode("captionBatchCollectorModelName", code)); }
QString captionImageFileTypeName(int imageFileType) { return trCode("captionImageFileTypeName", imageFileType); }
// Binary fields use the same format codes as image files, so the names come from one set of rows
// and a change there shows in both lists.
QString captionBinaryFieldFormatName(int code) { return captionImageFileTypeName(code); }
// The code is the quality setting itself and not an index. The values double from 128 to 2048, and
// a larger one means a worse picture: 128 is "Best Quality". A value between the steps has no row.
QString captionImageQualityName(int jpegQuality) { return trCode("captionImageQualityName", jpegQuality); }
// The same names with an invalid QVariant in place of an empty text, which lets a list leave out
// settings without a name.
QVariant captionJpegQualityName(int jpegQuality) { return variantOf(captionImageQualityName(jpegQuality)); }
QString captionBooleanFormatName(int formatCode) { return trCode("captionBooleanFormatName", formatCode); }
// A second name for the same rows, so the wording of both lists stays equal.
QString captionBooleanStyleName(int formatCode) { return captionBooleanFormatName(formatCode); }
// Codes 0 to 2 run from small to large.
QString captionCropBoxSize(int code) { return trCode("captionCropBoxSize", code); }
// Passes straight on to captionCropBoxSize and has no rows of its own.
QString captionCropBoxSizeName(int code) { return captionCropBoxSize(code); }
// Code 0 leaves the choice to the software. From 1 to 3 the accuracy rises and the speed falls, as
// the bracketed words in the text say.
QString captionFaceDetectAccuracy(int code) { return trCode("captionFaceDetectAccuracy", code); }
// Passes straight on to captionFaceDetectAccuracy, so a new accuracy level needs only one new row.
QString captionDetectionAccuracyName(int code) { return captionFaceDetectAccuracy(code); }
// The ratios are left untranslated, and the width comes first: code 1 is "2 x 3".
QString captionWidthToHeightRatio(int code) { return trCode("captionWidthToHeightRatio", code); }
// Only codes 1 and 3 have a name. The ANY row gives every other code an empty text.
QString captionParameterTypeName(int code) { return trCode("captionParameterTypeName", code); }
// The codes follow the order none, even, odd, space, mark. Check them against the serial port
// constants before passing a value straight through, since other libraries number parity
// differently.
QString captionParityName(int code) { return trCode("captionParityName", code); }
// Slots 0 to 2 have names. An empty caption becomes an invalid QVariant, which tells the caller
// that the slot has no name.
QVariant captionWorkstationPrinterName(int slot) { return variantOf(trCode("captionWorkstationPrinterName", slot)); }
// The same slots under another name. The result keeps its QVariant form, so a missing name stays
// recognisable.
QVariant captionPrinterSelectionName(int slot) { return captionWorkstationPrinterName(slot); }
// Has the same codes and English texts as captionDateRangeName but rows of its own, so a new range
// has to be added to both.
QString captionDateRangeOption(int code) { return trCode("captionDateRangeOption", code); }

QString captionDesignPreview()
{
    // The design caption is translated first and then put into the place before "Preview". The key
    // has no space there, so the argument brings one: product code 2 gives "Badge Design Preview".
    return tr("captionDesignPreview", {tr("captionDesignPreview.design") + QLatin1Char(' ')});
}

// Another name for the same message, with no row in the table.
QString captionUnableToConnect() { return captionUnableToConnectToServer(); }
// Passes straight on, so the installed version is added by the called function here as well.
QString captionUpdateAvailable(const QString& latestVersion) { return captionSoftwareUpdateAvailable(latestVersion); }

// Records, fields and the field-mapping grid.

QString captionYes() { return tr("captionYes"); }
// Yes and No are translated words for display, separate from the pairs of
// captionBooleanFormatName.
QString captionNo() { return tr("captionNo"); }
QString captionUnsupportedDataType() { return tr("captionUnsupportedDataType"); }
// The English text "Add" appears in several rows. They share one translation, because the text is
// the key.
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
// Speaks of a database, while captionUnableToConnectToServer is about the update server and the
// internet.
QString captionUnableConnectDatabase() { return tr("captionUnableConnectDatabase"); }
QString captionNoFieldsMapped() { return tr("captionNoFieldsMapped"); }
QString captionClickDatabaseSettings() { return tr("captionClickDatabaseSettings"); }

// Tables of a data source.

QString captionTableTypePlural(int tableType) { return trCode("captionTableTypePlural", tableType); }
// Shares its codes with the plural form but not its fallback: an unknown code is "Table" here and
// "<All Table Types>" there.
QString captionTableTypeName(int tableType) { return trCode("captionTableTypeName", tableType); }
// The separator is no part of the key.
QString captionTableTypeLabel(int tableType) { return captionTableTypeName(tableType) + QStringLiteral(": "); }

// Images.

QString captionFileMissing(const QString& filePath) { return tr("captionFileMissing", {filePath}); }
QString captionSelectFolderPath() { return tr("captionSelectFolderPath"); }

QString captionBuildListFromFieldInstructions()
{
    // The product label stands in the middle of the sentence, so the text holds no fixed product
    // name.
    return tr("captionBuildListFromFieldInstructions", {modProductLabel::getProductLabel()});
}

QString captionCopyDataFrom() { return tr("captionCopyDataFrom"); }

// Print progress and preview windows.

QString captionPreviewProgress() { return tr("captionPreviewProgress"); }
// The progress window has one title for printing and one for previews; the lines inside it come
// from the page and label captions below.
QString captionPrintProgress() { return tr("captionPrintProgress"); }
QString captionSynchronizingPrinter() { return tr("captionSynchronizingPrinter"); }
// Ends in dots while the work runs; captionSynchronized is the text for the finished state.
QString captionSynchronizing() { return tr("captionSynchronizing"); }
QString captionSynchronized() { return tr("captionSynchronized"); }
// Both places take numbers, first the current page and then the total. The total is shown as given
// and is not checked against the page number.
QString captionPrintProgressPage(int pageNumber, int pageCount) { return tr("captionPrintProgressPage", {pageNumber, pageCount}); }
// The same line counted in labels, for documents where one page holds several of them.
QString captionPrintProgressLabel(int labelNumber, int labelCount) { return tr("captionPrintProgressLabel", {labelNumber, labelCount}); }
// The document caption is shown as it is, behind the translated words.
QString captionPrintPreviewTitle(const QString& documentCaption) { return tr("captionPrintPreviewTitle", {documentCaption}); }

// Print dialog and printer settings. Printer types: any code without a name is a Windows printer.

QString captionPrint() { return tr("captionPrint"); }
QString captionPrinterLabel() { return tr("captionPrinterLabel"); }
// The type name is translated first and then placed into the translated line, so type 7 gives
// "Type: Zebra / Eltron ZPL2 Thermal Printer".
QString captionPrinterTypeLine(int printerType) { return tr("captionPrinterTypeLine", {captionPrinterTypeName(printerType)}); }
QString captionLocationLabel() { return tr("captionLocationLabel"); }
// Takes the stored printer type codes of modPrinterKinds, whose getCaption leads here. Codes 8 and
// 9 and the -1 of an unrecognised driver have no row and show as "Windows Compatible Printer".
QString captionPrinterTypeName(int printerType) { return trCode("captionPrinterTypeName", printerType); }
// Codes 0 to 3 have names. Code 0 is a real choice, "No Marks", and so gives a text and not an
// invalid QVariant.
QVariant captionCropMarksName(int code) { return variantOf(trCode("captionCropMarksName", code)); }
// Code 1 is the "Send Bitmap" mode that captionWarningDocumentContainsGraphicsOnly quotes by name,
// so a new wording here has to be repeated there.
QVariant captionPrintModeName(int code) { return variantOf(trCode("captionPrintModeName", code)); }
QString captionSpoolEntireBatch() { return tr("captionSpoolEntireBatch"); }
QString captionSpoolEachPage() { return tr("captionSpoolEachPage"); }

// Label-product dialog and page settings.

QString captionAddTemplate() { return tr("captionAddTemplate"); }
// The dialog has three modes, each with its own title and button: add, edit and duplicate or
// customize. This is the button that belongs to captionAddTemplate.
QString captionAddProductButton() { return tr("captionAddProductButton"); }
// The name goes in unchanged behind the translated verb, and so do the names in the duplicate and
// customize titles.
QString captionEditItem(const QString& name) { return tr("captionEditItem", {name}); }
// The button for the edit mode. It reads "Update" although the title says "Edit".
QString captionUpdateProductButton() { return tr("captionUpdateProductButton"); }
QString captionDuplicateItem(const QString& name) { return tr("captionDuplicateItem", {name}); }
// Duplicating ends in a new entry, so the button says "Add" like that of the add mode.
QString captionDuplicateProductButton() { return tr("captionDuplicateProductButton"); }
QString captionCustomizeItem(const QString& name) { return tr("captionCustomizeItem", {name}); }
QString captionCustomizeProductButton() { return tr("captionCustomizeProductButton"); }
// Combines both kinds of marks: the noun depends on the edition and the place takes the product
// name. Product code 1 gives "Label Size: " and the name.
QString captionStockSize(const QString& productName) { return tr("captionStockSize", {productName}); }

// ID-document scanner fields and models.

QString captionScannerFieldName(int fieldCode) { return trCode("captionScannerFieldName", fieldCode); }
// The codes have gaps between 30 and 38. A code without a row shows "No Scanner Found ", whose
// space at the end is part of the translation key.
QString captionScannerModelName(int modelCode) { return trCode("captionScannerModelName", modelCode); }

// Administration screens, alerts and software update.

QString captionAddUserAccount() { return tr("captionAddUserAccount"); }
QString captionEditUserAccount() { return tr("captionEditUserAccount"); }
QString captionFullNameColumn() { return tr("captionFullNameColumn"); }
// Heads the column with the name a user logs in with; captionFullNameColumn heads the one with the
// person's name.
QString captionUserNameColumn() { return tr("captionUserNameColumn"); }
QString captionGroupColumn() { return tr("captionGroupColumn"); }
QString captionUserGroups() { return tr("captionUserGroups"); }
QString captionAddUserGroup() { return tr("captionAddUserGroup"); }
QString captionEditUserGroup() { return tr("captionEditUserGroup"); }
QString captionDeleteUserGroup() { return tr("captionDeleteUserGroup"); }
// Used both as a heading and as an item in the list of global settings, where applyNounCase lowers
// it.
QString captionLocations() { return tr("captionLocations"); }
// The text for the tooltip. It equals captionAddLocation in English and therefore in every
// translation.
QString captionAddLocationTip() { return tr("captionAddLocationTip"); }
QString captionEditLocation() { return tr("captionEditLocation"); }
QString captionDeleteLocation() { return tr("captionDeleteLocation"); }
QString captionAddLocation() { return tr("captionAddLocation"); }
// The choice that covers all locations. The filter for one place uses the names of the locations
// themselves.
QString captionAllLocations() { return tr("captionAllLocations"); }
// Uses the plural mark, so product code 8 gives "All Employees".
QString captionAllEntities() { return tr("captionAllEntities"); }
QString captionNewEllipsis() { return tr("captionNewEllipsis"); }
QString captionEditEllipsis() { return tr("captionEditEllipsis"); }
QString captionDeleteButton() { return tr("captionDeleteButton"); }
QString captionAddCustomLog() { return tr("captionAddCustomLog"); }
QString captionEditCustomLog() { return tr("captionEditCustomLog"); }
QString captionDeleteCustomLog() { return tr("captionDeleteCustomLog"); }
QString captionLastUpdated() { return tr("captionLastUpdated"); }
QString captionDateRange() { return tr("captionDateRange"); }
QString captionLocation() { return tr("captionLocation"); }
QString captionMessage() { return tr("captionMessage"); }
QString captionAccessDenied() { return tr("captionAccessDenied"); }
QString captionAllMessagesMustBeAcknowledged() { return tr("captionAllMessagesMustBeAcknowledged"); }
// The square brackets belong to the text, and the name of the location is shown inside them
// unchanged.
QString captionEditLocationWithName(const QString& locationName) { return tr("captionEditLocationWithName", {locationName}); }
// Only mode 1 has a row of its own. All other modes are folded into 0, which has no row and so
// gives "Custom Logs" through the ANY row.
QString captionLogListHeading(int displayMode) { return trCode("captionLogListHeading", displayMode == 1 ? 1 : 0); }
// Unlike captionLogListHeading, both versions have a row of their own here, 1 for the evacuation
// report and 0 for custom logs.
QString captionLogSetupTitle(bool evacuation) { return trCode("captionLogSetupTitle", evacuation ? 1 : 0); }
// Source 0 obtains the key automatically and source 1 uses a phrase the user enters.
QString captionServerKeySourceName(int sourceCode) { return trCode("captionServerKeySourceName", sourceCode); }

// Task screens: navigation, registration form, devices, setup page and kiosk.

QString captionNextButton() { return tr("captionNextButton"); }
// The bare word. The instructions of the registration steps quote "Next", so these texts should
// change together.
QString captionNext() { return tr("captionNext"); }
QString captionBackButton() { return tr("captionBackButton"); }
// Quoted as "Finish" by the instructions for the last step. If this text changes, the rows for
// forms, photos, signatures and fingerprints need the same change.
QString captionFinishButton() { return tr("captionFinishButton"); }
QString captionDoneButton() { return tr("captionDoneButton"); }
// Written "Ok", the same as the button of the customize dialog, and so with the same translation.
QString captionOkButton() { return tr("captionOkButton"); }
QString captionMainMenu() { return tr("captionMainMenu"); }
QString captionSeeSignaturePad() { return tr("captionSeeSignaturePad"); }
QString captionPotentialWatchListMatch() { return tr("captionPotentialWatchListMatch"); }
QString captionWatchListAddModuleNot() { return tr("captionWatchListAddModuleNot"); }
QString captionWatchListCheckFailed() { return tr("captionWatchListCheckFailed"); }
QString captionWatchListMatchSubject() { return tr("captionWatchListMatchSubject"); }
QString captionAskUser() { return tr("captionAskUser"); }
QString captionNotAvailable() { return tr("captionNotAvailable"); }
QString captionAutoDetect() { return tr("captionAutoDetect"); }
// The square brackets are shown to the user and mark the entry as an action and not a device.
QString captionClickToSearchForDevices() { return tr("captionClickToSearchForDevices"); }
QString captionWorkstationOptionsAndDevices() { return tr("captionWorkstationOptionsAndDevices"); }
QString captionLogOptions() { return tr("captionLogOptions"); }
QString captionEmailNotifications() { return tr("captionEmailNotifications"); }
// Equals captionUserAccounts in English. It is one of the items in the list of global settings.
QString captionUserAccountsSetting() { return tr("captionUserAccountsSetting"); }
// One long key that includes its line breaks. A change of a single character, even in the spacing
// before the breaks, makes it a different key.
QString captionKioskModeDescription() { return tr("captionKioskModeDescription"); }
QString captionEnrollmentFormTitle() { return tr("captionEnrollmentFormTitle"); }
// The last step names the Finish button and every earlier one names Next, so the flag has to agree
// with the button the screen shows.
QString captionCompleteFormInstructions(bool lastStep) { return trCode("captionCompleteFormInstructions", lastStep ? 1 : 0); }
// Same choice as for the form, with the hint to press Take Photo first.
QString captionTakePhotoInstructions(bool lastStep) { return trCode("captionTakePhotoInstructions", lastStep ? 1 : 0); }
QString captionSignatureInstructions(bool lastStep, bool touchScreen)
{
    // The two flags are added up as bits, 1 for the last step and 2 for signing on the screen.
    // Both together give 3: sign in the box, then click Finish. All four sums have a row.
    return trCode("captionSignatureInstructions", (lastStep ? 1 : 0) + (touchScreen ? 2 : 0));
}
// Asks for a scan before the button is clicked, so both versions name two buttons.
QString captionFingerprintInstructions(bool lastStep) { return trCode("captionFingerprintInstructions", lastStep ? 1 : 0); }
// Title of a settings page. Page type 0 is the general page, and any other value is read as a task
// code.
QString captionServerSettingsTitle(int pageType)
{
    // This row is translated, unlike the server name of captionQuendelServer, which has the same
    // English text but is marked as is.
    const QString server = tr("captionServerSettingsTitle");
    // Page type 0 has to be caught first, because task code 0 has a name too and the title would
    // otherwise speak of the "Main Menu".
    if (pageType == 0)
        return server;
    // Joined from three translated parts with spaces between them. Page type 3 gives "Quendel
    // Server Check In Settings", and the order of the parts is the same in every language.
    return server + QLatin1Char(' ') + captionTaskName(pageType) + QLatin1Char(' ') + tr("captionServerSettingsTitle.settings");
}
// A task page gets one sentence about its task. The general page gets a list of what can be set
// there.
QString captionServerSettingsDescription(int pageType)
{
    // The group caption goes in before the lookup and the task name through the lookup, so there
    // is a separate key for each group noun but not for each task.
    if (pageType != 0) {
        // The group caption in sentence case is part of the key.
        const QString key = table().key("captionServerSettingsDescription")
                                .replace(QStringLiteral("{groupInSentence}"), applyNounCase(captionEntityGroup()));
        // Calls the translator directly, because the text was changed after it left the table.
        // Going through tr would look up the row with {groupInSentence} still in it.
        return modL10::translate(key, {captionTaskName(pageType)});
    }
    // The opening ends with a space and the closing words have none in front, so the pieces fit
    // together without further separators.
    QString out = tr("captionServerSettingsDescription.global");
    // The items are captions that are already translated, lowered to fit the sentence. Each brings
    // its own comma and space, also the last one, because "and more." follows.
    for (const QString& item : {captionEntityGroups(), captionLocations(), captionLogOptions(), captionUserAccountsSetting(),
                                captionEmailNotifications()})
        out += applyNounCase(item) + QStringLiteral(", ");
    // With product code 2 the whole reads: "Configure global settings saved in the Quendel Server
    // such as visitor groups, locations, log options, user accounts, e-mail notifications, and
    // more."
    return out + tr("captionServerSettingsDescription.more");
}
// Types 0 and 2 are shown as the internal server, and the location is then not used. Every other
// type shows the location itself.
QString captionConnectedTo(int databaseType, const QString& location)
{
    // A connection string shows with its password masked.
    const QString server = databaseType == 0 || databaseType == 2 ? tr("captionConnectedTo.internal")
                                                                  : MessageTable::masked(location);
    // The colon and the location are added after the translation, so neither is part of a key.
    return tr("captionConnectedTo") + QStringLiteral(": ") + server;
}
QString captionWorkstationSettingsDescription(int pageType)
{
    // The general text for page type 0 has no place for a task.
    if (pageType == 0)
        return tr("captionWorkstationSettingsDescription");
    // Any other page type is a task code, whose name is translated on its own before it goes into
    // the sentence.
    return tr("captionWorkstationSettingsDescription.task", {captionTaskName(pageType)});
}

// Event-log and attendance columns, log-definition choices.

QString captionLogColumnName(int columnCode)
{
    // Column 9 holds the record's ID and borrows the name of key field 0, so renaming that field
    // renames the column too.
    if (columnCode == 9)
        return captionKeyFieldName(0);
    // Columns 10 to 13 are the first four report fields. Column 10 becomes key field 5, which
    // shows as "Report Field 1", and column 13 becomes key field 8, "Report Field 4".
    if (columnCode >= 10 && columnCode <= 13)
        return captionKeyFieldName(columnCode - 5);
    // The other four report fields follow later in the numbering, at columns 20 to 23. Column 20
    // becomes key field 9, "Report Field 5", and column 23 becomes key field 12, "Report Field 8".
    if (columnCode >= 20 && columnCode <= 23)
        return captionKeyFieldName(columnCode - 11);
    // The remaining columns have rows of their own: 0 to 6, 8 and 14. A new column outside the
    // ranges above needs a new row.
    return trCode("captionLogColumnName", columnCode);
}
// Numbers its columns differently from the event log: here columns 3 to 10 are the eight report
// fields in one run. Column 3 becomes key field 5, "Report Field 1", and column 10 becomes key
// field 12, "Report Field 8".
QString captionAttendanceColumnName(int columnCode)
{
    // The report-field captions come translated; looked up once more, they come back unchanged.
    if (columnCode >= 3 && columnCode <= 10)
        return modL10::translate(captionKeyFieldName(columnCode + 2));
    // Rows exist for column 2 and for 11 to 14; the ANY row leaves any other column without a
    // heading.
    return trCode("captionAttendanceColumnName", columnCode);
}
// The scopes of locations, groups and users share the pattern 0 for the current one, 1 for all and
// 2 for a selection.
QString captionLocationScopeName(int scopeCode) { return trCode("captionLocationScopeName", scopeCode); }
QString captionGroupScopeName(int scopeCode) { return trCode("captionGroupScopeName", scopeCode); }
// Scope 2 is a single user, "Selected User", where the scopes of locations and groups allow
// several.
QString captionUserScopeName(int scopeCode) { return trCode("captionUserScopeName", scopeCode); }
// Option 0 takes everything and option 1 only a selection, as in captionActionsOptionName. This
// differs from the scopes, where 0 means the current one.
QString captionDisplayColumnsOptionName(int option) { return trCode("captionDisplayColumnsOptionName", option); }
QString captionActionsOptionName(int option) { return trCode("captionActionsOptionName", option); }
// Code 0 is a range the user enters, 1 sets no limit, and 2 to 9 are ranges relative to today. The
// codes match those of captionDateRangeOption.
QString captionDateRangeName(int dateRangeCode) { return trCode("captionDateRangeName", dateRangeCode); }
QString captionNone() { return tr("captionNone"); }
// Heading for people whose stay is still open. It is not the status word stored in the records,
// which has no "Currently".
QString captionCurrentlyCheckedIn() { return tr("captionCurrentlyCheckedIn"); }
QString captionCurrentlyCheckedOut() { return tr("captionCurrentlyCheckedOut"); }

// Printed reports, charts and log views.

QString captionShowHorizontalLines() { return tr("captionShowHorizontalLines"); }
QString captionShowVerticalLines() { return tr("captionShowVerticalLines"); }
QString captionShowBoth() { return tr("captionShowBoth"); }
QString captionUseDataForAllRemainingPrints() { return tr("captionUseDataForAllRemainingPrints"); }
QString captionTotalHoursWorked() { return tr("captionTotalHoursWorked"); }
// The ampersand sets the access key c.
QString captionCalculateTotals() { return tr("captionCalculateTotals"); }
QString captionThereNoLogEntriesPresent() { return tr("captionThereNoLogEntriesPresent"); }
QString captionThereNoDataDisplayed() { return tr("captionThereNoDataDisplayed"); }
// A state and not an error: the list of people who are checked in is empty.
QString captionNoOneCheckedIn() { return tr("captionNoOneCheckedIn"); }
// The product label is raised to capitals before it is placed, to match the rest of the title. The
// label is taken as it is and not translated.
QString captionConfidentialReportTitle() { return tr("captionConfidentialReportTitle", {modProductLabel::getProductLabel().toUpper()}); }
QString captionPrintedByLine()
{
    // Filled when the caption is asked for, so a report that is built later shows a later time.
    // The date follows the short format of the system and not the language chosen in the program.
    // The time comes first, then the user.
    return tr("captionPrintedByLine", {QLocale::system().toString(Clock::currentDateTime(), QLocale::ShortFormat),
                                       modApp::getCurrentUserName()});
}
// Has the same English text as captionPrintProgressPage and so the same translation, but a row of
// its own.
QString captionPageOfPages(int pageNumber, int pageCount) { return tr("captionPageOfPages", {pageNumber, pageCount}); }
// The name of the person comes last and is shown as it was passed in.
QString captionAttendanceReportTitle(const QString& personName) { return tr("captionAttendanceReportTitle", {personName}); }
// The quotation marks around the name of the log are part of the translated text.
QString captionLogNotFound(const QString& logName) { return tr("captionLogNotFound", {logName}); }
// Names the product whose closing starts the cleanup.
QString captionLogCleanupNote() { return tr("captionLogCleanupNote", {modProductLabel::getProductLabel()}); }
// The chart titles differ by direction, by result and by the scale of time. Each combination is a
// full text of its own, so a translation can arrange the words freely.
QString captionChartCheckInsByDate() { return tr("captionChartCheckInsByDate"); }
QString captionChartCheckInsByHour() { return tr("captionChartCheckInsByHour"); }
QString captionChartCheckOutsByDate() { return tr("captionChartCheckOutsByDate"); }
QString captionChartCheckOutsByHour() { return tr("captionChartCheckOutsByHour"); }
// The titles for failed actions have no "By Date" in them, although their counterparts by hour do
// name the scale.
QString captionChartFailedCheckIns() { return tr("captionChartFailedCheckIns"); }
QString captionChartFailedCheckInsByHour() { return tr("captionChartFailedCheckInsByHour"); }
QString captionChartFailedCheckOuts() { return tr("captionChartFailedCheckOuts"); }
QString captionChartFailedCheckOutsByHour() { return tr("captionChartFailedCheckOutsByHour"); }
QString captionStackedBarChart() { return tr("captionStackedBarChart"); }
QString captionLineChart() { return tr("captionLineChart"); }
QString captionBarChart() { return tr("captionBarChart"); }

// Company set-up, role summaries, file dialogs, companion programs, restore and profiles.

QString captionOpenCompany() { return tr("captionOpenCompany"); }
QString captionOpenGroup() { return tr("captionOpenGroup"); }
QString captionSaveGroupAs() { return tr("captionSaveGroupAs"); }
QString captionGroupFiles() { return tr("captionGroupFiles"); }
QString captionNewGroup() { return tr("captionNewGroup"); }
QString captionOpenRecordLayout() { return tr("captionOpenRecordLayout"); }
QString captionSaveRecordLayoutAs() { return tr("captionSaveRecordLayoutAs"); }
QString captionRecordFormFiles() { return tr("captionRecordFormFiles"); }
QString captionRecordForm() { return tr("captionRecordForm"); }
QString captionSelectEncoder() { return tr("captionSelectEncoder"); }
QString captionExeFiles() { return tr("captionExeFiles"); }
QString captionConfigureAccessControl() { return tr("captionConfigureAccessControl"); }
QString captionEditingDesign() { return tr("captionEditingDesign"); }
// The text names the rights that are needed, so it should follow a change in who may load a
// company.
QString captionLoginToLoadCompany() { return tr("captionLoginToLoadCompany"); }
QString captionSelectSqlServerDataFolder() { return tr("captionSelectSqlServerDataFolder"); }
QString captionSelectSqlServerBackupFile() { return tr("captionSelectSqlServerBackupFile"); }
// Ends with a colon and a space, since a path follows it directly. Both belong to the key.
QString captionSourceFile() { return tr("captionSourceFile"); }
QString captionRestoreDirections() { return tr("captionRestoreDirections"); }
// A product name, marked as is in the table, so it can be put into other sentences without being
// translated.
QString captionAccessControlAddOnName() { return tr("captionAccessControlAddOnName"); }
QString captionCloseAddOnToReturn()
{
    // The first place is the program to be closed and the second the one the user returns to.
    return tr("captionCloseAddOnToReturn", {captionAccessControlAddOnName(), modProductLabel::getProductLabel()});
}
QString captionCloseDesignerToReturn()
{
    // Has the same English text as captionCloseAddOnToReturn, with the label of the designer in
    // the first place. One translation serves both.
    return tr("captionCloseDesignerToReturn", {modProductLabel::getDesignerProductLabel(), modProductLabel::getProductLabel()});
}
// Shows both allowed forms, a server name and a numeric address.
QString captionServerAddressExamples() { return tr("captionServerAddressExamples"); }
// The name fills the place before the closing full stop, so it should not end in one itself.
QString captionEnterNewDescriptionFor(const QString& profileName) { return tr("captionEnterNewDescriptionFor", {profileName}); }
QString captionEnterNewNameFor(const QString& currentName) { return tr("captionEnterNewNameFor", {currentName}); }

// Company set-up pages and role summaries.

QString captionLogsAndReports() { return tr("captionLogsAndReports"); }
QString captionSecurityPolicy() { return tr("captionSecurityPolicy"); }
QString captionUserAccounts() { return tr("captionUserAccounts"); }
// A single long key. The text has to match the translation files to the letter, so even a small
// correction here needs one there.
QString captionSecurityPolicyNote() { return tr("captionSecurityPolicyNote"); }
QString captionUserAccountsNote() { return tr("captionUserAccountsNote"); }
// The privileges are written in lower case and without a full stop, so they can be joined into one
// sentence of a role summary. A new one should keep that form.
QString captionPrivilegeAddRecords() { return tr("captionPrivilegeAddRecords"); }
QString captionPrivilegeModifyRecords() { return tr("captionPrivilegeModifyRecords"); }
QString captionPrivilegeDeleteRecords() { return tr("captionPrivilegeDeleteRecords"); }
// A single verb for the right to design. It is not related to the card design captions, which
// follow the nouns of the edition.
QString captionPrivilegeDesign() { return tr("captionPrivilegeDesign"); }
QString captionPrivilegePrint() { return tr("captionPrivilegePrint"); }
QString captionPrivilegeViewReports() { return tr("captionPrivilegeViewReports"); }
QString captionPrivilegeManageLogs() { return tr("captionPrivilegeManageLogs"); }
QString captionPrivilegeManageAttendance() { return tr("captionPrivilegeManageAttendance"); }
QString captionPrivilegeSetupCompany() { return tr("captionPrivilegeSetupCompany"); }
QString captionPrivilegeConfigureLocalSettings() { return tr("captionPrivilegeConfigureLocalSettings"); }
QString captionEnterNewDescription() { return tr("captionEnterNewDescription"); }
QString captionEnterNewProfileName() { return tr("captionEnterNewProfileName"); }

// Data dialogs: column formats, text transformations, image formats, grid headings and keywords.

QString captionColumnFormatName(int formatCode) { return trCode("captionColumnFormatName", formatCode); }
// Code 1 raises the first letter of each word, and 2 and 3 change all letters. Code 0 leaves the
// text alone.
QString captionTextTransformationName(int transformationCode) { return trCode("captionTextTransformationName", transformationCode); }
// Numbered differently from captionImageFileTypeName: JPEG is 1 here and 2 there. Codes of one
// list must not be passed to the other.
QString captionImageFileFormatName(int formatCode) { return trCode("captionImageFileFormatName", formatCode); }
QString captionTabIndexColumn() { return tr("captionTabIndexColumn"); }
// Has the same English heading as captionFieldNameColumn but a row of its own, since the two grids
// are separate.
QString captionTabOrderFieldNameColumn() { return tr("captionTabOrderFieldNameColumn"); }
QString captionDisplayNameColumn() { return tr("captionDisplayNameColumn"); }
QString captionTabOrderVisibleColumn() { return tr("captionTabOrderVisibleColumn"); }
QString captionFieldNameColumn() { return tr("captionFieldNameColumn"); }
QString captionFieldToUpdateColumn() { return tr("captionFieldToUpdateColumn"); }
QString captionBeginColumn() { return tr("captionBeginColumn"); }
QString captionLeftValue() { return tr("captionLeftValue"); }
QString captionConditionColumn() { return tr("captionConditionColumn"); }
QString captionRightValue() { return tr("captionRightValue"); }
QString captionEndColumn() { return tr("captionEndColumn"); }
// The heading "Combine" for the filter grid. The sort grid has its own row with the same text.
QString captionFilterCombineColumn() { return tr("captionFilterCombineColumn"); }
QString captionSortOnFieldColumn() { return tr("captionSortOnFieldColumn"); }
QString captionSortingOrderColumn() { return tr("captionSortingOrderColumn"); }
QString captionSortCombineColumn() { return tr("captionSortCombineColumn"); }
// These two keywords are translated for display in the grid. They are no SQL and must not be put
// into a query.
QString captionEndKeyword() { return tr("captionEndKeyword"); }
QString captionAndKeyword() { return tr("captionAndKeyword"); }

// Record navigation, views, record lists and the print selection.

QString captionFirstRecordTip() { return tr("captionFirstRecordTip"); }
QString captionPreviousRecordTip() { return tr("captionPreviousRecordTip"); }
QString captionCurrentRecordTip() { return tr("captionCurrentRecordTip"); }
QString captionNextRecordTip() { return tr("captionNextRecordTip"); }
QString captionLastRecordTip() { return tr("captionLastRecordTip"); }
// The page captions repeat the pattern of the record captions for views that show several records
// at once.
QString captionFirstPageTip() { return tr("captionFirstPageTip"); }
QString captionPreviousPageTip() { return tr("captionPreviousPageTip"); }
QString captionCurrentPageTip() { return tr("captionCurrentPageTip"); }
QString captionNextPageTip() { return tr("captionNextPageTip"); }
QString captionLastPageTip() { return tr("captionLastPageTip"); }
// The menu set has no entry for the current record, because there is nothing to move to.
QString captionFirstRecordMenu() { return tr("captionFirstRecordMenu"); }
QString captionPreviousRecordMenu() { return tr("captionPreviousRecordMenu"); }
QString captionNextRecordMenu() { return tr("captionNextRecordMenu"); }
QString captionLastRecordMenu() { return tr("captionLastRecordMenu"); }
// The menu set for pages has no entry for the current page either.
QString captionFirstPageMenu() { return tr("captionFirstPageMenu"); }
QString captionPreviousPageMenu() { return tr("captionPreviousPageMenu"); }
QString captionNextPageMenu() { return tr("captionNextPageMenu"); }
QString captionLastPageMenu() { return tr("captionLastPageMenu"); }
// Stands between a position and a total, so it is lower case and has no spaces of its own.
QString captionOf() { return tr("captionOf"); }
QString captionSingleRecordView() { return tr("captionSingleRecordView"); }
QString captionSpreadsheetView() { return tr("captionSpreadsheetView"); }
// A bare number sign as the heading. It is still marked for translation, as some languages use
// another sign.
QString captionRecordNumberColumn() { return tr("captionRecordNumberColumn"); }
QString captionShowFrontSide() { return tr("captionShowFrontSide"); }
QString captionShowBackSide() { return tr("captionShowBackSide"); }
// The brackets are part of the text, which is meant to be shown beside something else.
QString captionFiltered() { return tr("captionFiltered"); }
QString captionNoRecordsSelectedForPrinting() { return tr("captionNoRecordsSelectedForPrinting"); }
// Quotes the name of print mode 1 in fixed words. A translation must use the same words here as in
// captionPrintModeName.
QString captionWarningDocumentContainsGraphicsOnly() { return tr("captionWarningDocumentContainsGraphicsOnly"); }
QString captionClickHereAutoFixProblem() { return tr("captionClickHereAutoFixProblem"); }
QString captionInvalidFile() { return tr("captionInvalidFile"); }
QString captionInvalidFileExtension() { return tr("captionInvalidFileExtension"); }
// The number stands before the slash, so 25 gives "25 / Page".
QString captionRecordsPerPage(int recordCount) { return tr("captionRecordsPerPage", {recordCount}); }
QString captionRecordsWithName(const QString& name)
{
    // The name and its brackets are no part of the key.
    const QString records = tr("captionRecordsWithName");
    // Without a name the heading stays a plain "Records", with no empty brackets behind it. With
    // the name "Staff" it reads "Records [Staff]".
    return name.isEmpty() ? records : records + QStringLiteral(" [") + name + QLatin1Char(']');
}
// Marked as is, so the marker has the same form in every language and can be compared safely only
// as long as that mark stays.
QString captionAutoNumberMarker() { return tr("captionAutoNumberMarker"); }

// Code-name tables of the data model and filter-editor captions.

QString captionValue() { return tr("captionValue"); }
// The reverse of captionAutoUpdateFormulaName: it compares a shown name with the names in the
// current language. A name that was saved under another language is not found.
int findAutoUpdateFormulaCode(const QString& formulaName)
{
    // Tries the codes in rising order, so the lowest code wins if two translations are equal. The
    // upper limit is the last code in the table and has to grow with it, or a new formula would
    // never be found.
    for (int code = 0; code <= 25; ++code)
        if (formulaName.compare(captionAutoUpdateFormulaName(code), Qt::CaseInsensitive) == 0)
            return code;
    // An unknown name gives the code for no formula, so the caller cannot tell it apart from a
    // real match with code 0.
    return 0;
}
// The types start at 1. A value of 0 has no row.
QString captionValueTypeName(int valueType) { return trCode("captionValueTypeName", valueType); }
// The signs for codes 0 to 5, 28 and 29 are marked as is, and the words for 12 to 27 are
// translated. Codes 2 and 28 both show "=", and 3 and 29 both show "<>", so the sign alone does
// not lead back to a code.
QString captionCompareMethodName(int compareMethod) { return trCode("captionCompareMethodName", compareMethod); }
// Code 0 stretches and 1 tiles the image. From 2 to 10 the codes run through the nine positions
// row by row from the top left, with 6 as the centre.
QString captionImagePositionName(int positionCode) { return trCode("captionImagePositionName", positionCode); }
// Names the kinds of connection of a company database. Two kinds have rows in the table and the
// rest take their names from the file kinds of modFilePathsCommon.
QString captionCompanyDatabaseKindName(int connectionKind)
{
    // The connection kinds here and the kinds of modFilePathsCommon are numbered differently, so
    // each case states its partner and a number must not be passed straight through.
    switch (connectionKind) {
    // The company file of the program itself. Its text shows the file pattern with the extension
    // that is currently in use.
    case 0:
        // The extension goes into the English text before the translation, so it is part of the
        // key. If the extension changes, the translations need a new entry.
        return modL10::translate(table().key("captionCompanyDatabaseKindName", 0)
                                     .replace(QStringLiteral("{extension}"), modFilePathsCommon::getDatabaseFileExtension(0)));
    // The one kind whose text can be taken from the table without any change.
    case 1: return trCode("captionCompanyDatabaseKindName", 1);
    // From here on the captions come in English from the other module and are translated at this
    // point. Connection kind 2 is file kind 1.
    case 2: return modL10::translate(modFilePathsCommon::getDatabaseKindCaption(1));
    // Kinds 3 to 6 lead to the file kinds 7 to 10, four higher each time. Kind 2 does not follow
    // that pattern.
    case 3: return modL10::translate(modFilePathsCommon::getDatabaseKindCaption(7));
    case 4: return modL10::translate(modFilePathsCommon::getDatabaseKindCaption(8));
    case 5: return modL10::translate(modFilePathsCommon::getDatabaseKindCaption(9));
    case 6: return modL10::translate(modFilePathsCommon::getDatabaseKindCaption(10));
    // An unknown kind has an empty name, so a caller can see that there is nothing to offer.
    default: return {};
    }
}
// The label depends on what the user has to enter: an address for kind 1, a DSN for kind 4, a
// connection string for kind 6 and a location for the others from 0 to 5.
QString captionCompanyDatabaseLocationLabel(int connectionKind) { return trCode("captionCompanyDatabaseLocationLabel", connectionKind); }
// Gives the name for the screen, or the fixed English one for data that must not depend on the
// language.
QString captionActionName(int actionCode, bool localise)
{
    // The usual way, with the translated text.
    if (localise)
        return trCode("captionActionName", actionCode);
    // The row is looked up by hand, since trCode would translate it. The pointer has to be tested,
    // as the lookup can come back without a row.
    const CaptionTable::Entry* row = table().find("captionActionName", actionCode);
    // No row gives an empty name and not an error.
    return row ? table().key(*row) : QString();
}
QString captionResultName(int resultCode) { return trCode("captionResultName", resultCode); }
// The two ways to write a filter, by choosing conditions or by typing the expression. Both
// captions name an action, not the current state.
QString captionUseQueryBuilder() { return tr("captionUseQueryBuilder"); }
QString captionUseSQLExpression() { return tr("captionUseSQLExpression"); }
QString captionEnterNewFilterName() { return tr("captionEnterNewFilterName"); }

// Group and edition-noun captions: each edition looks up keys of its own.

QString captionEntityFormat() { return tr("captionEntityFormat"); }
// The procedure says entity, but the text uses the card noun: product code 2 gives "Badge
// Category". The same holds for the width, height, across and down captions.
QString captionEntityCategory() { return tr("captionEntityCategory"); }
QString captionEntityWidth() { return tr("captionEntityWidth"); }
QString captionEntityHeight() { return tr("captionEntityHeight"); }
QString captionEntityAcross() { return tr("captionEntityAcross"); }
QString captionEntityDown() { return tr("captionEntityDown"); }
// With product code 1 this reads "Label Size", without the product name that captionStockSize
// adds.
QString captionCardSize() { return tr("captionCardSize"); }
// Has the same text as the design part of captionDesignPreview, which keeps a row of its own.
QString captionCardDesign() { return tr("captionCardDesign"); }
// The noun alone, capitalised and translated. getCardName gives the same noun in lower case and in
// English.
QString captionCardWord() { return tr("captionCardWord"); }
QString captionEditEntityDesign() { return tr("captionEditEntityDesign"); }
QString captionCardPrinting() { return tr("captionCardPrinting"); }
// Uses the lower-case mark, because the noun stands in the middle of the sentence.
QString captionAutoPrintCardInBackground() { return tr("captionAutoPrintCardInBackground"); }
QString captionEntityDatabase() { return tr("captionEntityDatabase"); }
// The host is the person being visited, a fixed word that does not change with the edition.
QString captionHostNoun() { return tr("captionHostNoun"); }
// The place takes the translated host noun, so this reads "Host Records" in every edition despite
// the name of the procedure.
QString captionEntityRecords() { return tr("captionEntityRecords", {captionHostNoun()}); }
// Uses the entity noun twice and the enrollment noun once, so each edition has a text and a
// translation key of its own.
QString captionHostInformationInstructions() { return tr("captionHostInformationInstructions"); }
// The ampersand gives the access key s. The frame for additional fields uses a, so the two do not
// collide.
QString captionSearchableHostFields() { return tr("captionSearchableHostFields"); }
// The limit of four fields is written into the text and has to follow if the number of fields
// changes.
QString captionSearchableHostFieldsInstructions() { return tr("captionSearchableHostFieldsInstructions"); }
QString captionAdditionalHostFields() { return tr("captionAdditionalHostFields"); }
// Also states a limit of four, for the fields that are saved but never asked for.
QString captionAdditionalHostFieldsInstructions() { return tr("captionAdditionalHostFieldsInstructions"); }
QString captionEntityDatabaseFrame() { return tr("captionEntityDatabaseFrame"); }
// The title and the menu text have equal rows, and captionCardIdFieldNotConfigured points the user
// to this window by the same words.
QString captionEntityGroupPropertiesTitle() { return tr("captionEntityGroupPropertiesTitle"); }
QString captionEntityGroupProperties() { return tr("captionEntityGroupProperties"); }
QString captionAddEntityGroup() { return tr("captionAddEntityGroup"); }
QString captionEditEntityGroup() { return tr("captionEditEntityGroup"); }
QString captionDeleteEntityGroup() { return tr("captionDeleteEntityGroup"); }
QString captionSelectEntityGroup() { return tr("captionSelectEntityGroup"); }
QString captionConfigureEntityDatabase() { return tr("captionConfigureEntityDatabase"); }
// The translated noun with a capital. It also fills the place for the task in the notification
// texts of kind 4.
QString captionEnrollmentWord() { return tr("captionEnrollmentWord"); }
// The ampersand stands before the mark, so the access key is the first letter of the noun: r for
// "Registration", e for "Enrollment" and n for "New Entry".
QString captionEnrollmentTab() { return tr("captionEnrollmentTab"); }
// Two nouns side by side: product code 6 gives "Steps to Perform During Student Enrollment".
QString captionEnrollmentSteps() { return tr("captionEnrollmentSteps"); }
QString captionEnrollmentStepsDescription() { return tr("captionEnrollmentStepsDescription"); }
QString captionAllowEnrollment() { return tr("captionAllowEnrollment"); }
// The asterisk refers to a mark beside the tasks on the same page and is part of the text.
QString captionTaskNeedsGroupSettings() { return tr("captionTaskNeedsGroupSettings"); }
QString captionAutoCheckInAfterEnrollment() { return tr("captionAutoCheckInAfterEnrollment"); }
QString captionRecordIdentifierDescription() { return tr("captionRecordIdentifierDescription"); }
// Writes the plural as the mark with an "s" behind it, which gives the same word as {entities},
// since all entity nouns take a plain "s".
QString captionAutoGroupSelectionDescription() { return tr("captionAutoGroupSelectionDescription"); }
QString captionRecordLookupFieldsDescription() { return tr("captionRecordLookupFieldsDescription"); }
// Uses singular, plural and card noun together. With product code 2 it explains that each visitor
// group is a group of visitors and includes a badge design.
QString captionEntityGroupDescription() { return tr("captionEntityGroupDescription"); }
QString captionLocationDescription() { return tr("captionLocationDescription"); }

// Action rules, on-screen messages, notifications, manual update forms, print-rule checks and matching records.

QString captionRuleName() { return tr("captionRuleName"); }
// Text of the empty row in the rule grid; captionEnterRuleNameHere replaces it as the prompt for
// the name.
QString captionClickHereToAddRule() { return tr("captionClickHereToAddRule"); }
QString captionEnterRuleNameHere() { return tr("captionEnterRuleNameHere"); }
// The action codes are those of captionActionName: 3 for printing, 4 for check-in and 5 for
// check-out. Other actions have no rules and no row.
QString captionVerifyRulesTitle(int ruleAction) { return trCode("captionVerifyRulesTitle", ruleAction); }
// Uses the same three codes as the title. Each text also explains that an empty list of rules
// allows the action at any time.
QString captionActionRulesInstructions(int ruleAction) { return trCode("captionActionRulesInstructions", ruleAction); }
QString captionSelectAllowedLocations() { return tr("captionSelectAllowedLocations"); }
QString captionAllowActionForFilteredRecords() { return tr("captionAllowActionForFilteredRecords"); }
QString captionMessageTitle() { return tr("captionMessageTitle"); }
QString captionMessageText() { return tr("captionMessageText"); }
// Shorter than the prompt for rules, and equal to the general captionClickHereToAdd in its
// wording.
QString captionClickHereToAddMessage() { return tr("captionClickHereToAddMessage"); }
QString captionEnterTitleHere() { return tr("captionEnterTitleHere"); }
// Codes 4 and 5 match the action codes for check-in and check-out, but 6 means marking tardy here,
// while action code 6 is "Check In Only".
QString captionShowMessagesTitle(int messageKind) { return trCode("captionShowMessagesTitle", messageKind); }
// Uses the message kinds of the title, so both need a new row when a kind is added.
QString captionShowMessagesInstructions(int messageKind) { return trCode("captionShowMessagesInstructions", messageKind); }
QString captionClickHereToAdd() { return tr("captionClickHereToAdd"); }
QString captionEnterNameHere() { return tr("captionEnterNameHere"); }
// Kinds 0 to 3 are check-in, check-out, absent and tardy, with complete texts. Only the text of
// kind 4 has a place, and so only this kind gets an argument.
QString captionNotificationEmailSettingsTitle(int notificationKind)
{
    // The enrolment word fills the place, so the key is one for every edition.
    return trCode("captionNotificationEmailSettingsTitle", notificationKind,
                  notificationKind == 4 ? QVariantList{captionEnrollmentWord()} : QVariantList{});
}
QString captionSendEmailWhenConditionsMet() { return tr("captionSendEmailWhenConditionsMet"); }
// Tells what triggers the e-mail and what it carries, a calendar reminder or a notification. The
// kinds are those of captionNotificationEmailSettingsTitle.
QString captionNotificationInstructions(int notificationKind, bool calendarReminder)
{
    // The words go in as they are, in English. The space at their end is needed, since the text
    // has "when" directly behind the place.
    QVariantList args{calendarReminder ? QStringLiteral("calendar reminder ") : QStringLiteral("notification ")};
    // Kind 4 has a second place, for the task that has completed. It must come after the first
    // argument.
    if (notificationKind == 4)
        args << captionEnrollmentWord();
    // Kind 0 with a reminder reads: "The software can send an e-mail calendar reminder when a
    // person checks in." followed by the hint about the mail server.
    return trCode("captionNotificationInstructions", notificationKind, args);
}
QString captionLimitActionDescription() { return tr("captionLimitActionDescription"); }
// The plural with a colon, as a label before a list: product code 5 gives "Cardholders:".
QString captionEntityPluralLabel() { return tr("captionEntityPluralLabel"); }
// The kinds are 0, 1 and 3. There is no row for 2, which stands for absent in the notification
// captions: marking absent has no form to fill in.
QString captionShowFormDuringTitle(int updateKind) { return trCode("captionShowFormDuringTitle", updateKind); }
// Uses the same kinds as the title, also without 2. The limit of eight fields is written into each
// of the texts.
QString captionManualUpdateFieldsInstructions(int updateKind) { return trCode("captionManualUpdateFieldsInstructions", updateKind); }
// The current number comes first and the total second, both as plain numbers.
QString captionRecordOfCount(int recordNumber, int recordCount) { return tr("captionRecordOfCount", {recordNumber, recordCount}); }
QString captionCompleted() { return tr("captionCompleted"); }
QString captionRecordNumber() { return tr("captionRecordNumber"); }
QString captionViolatedRules() { return tr("captionViolatedRules"); }
// Style 0 is a hit on the watch list and style 1 a possible duplicate. The whole window takes its
// texts by this one code, so title, heading, instructions and buttons must get the same value.
QString captionMatchingRecordsTitle(int matchStyle) { return trCode("captionMatchingRecordsTitle", matchStyle); }
QString captionMatchingRecordsHeading(int matchStyle) { return trCode("captionMatchingRecordsHeading", matchStyle); }
// For style 0 the text quotes the words 'Allow' and 'Deny' of the two buttons, so it has to change
// with them.
QString captionMatchingRecordsInstructions(int matchStyle) { return trCode("captionMatchingRecordsInstructions", matchStyle); }
// For a duplicate, allowing means to add a new record in spite of the match.
QString captionMatchingRecordsAllowButton(int matchStyle) { return trCode("captionMatchingRecordsAllowButton", matchStyle); }
// For a duplicate, denying means to go on with the record that exists already.
QString captionMatchingRecordsDenyButton(int matchStyle) { return trCode("captionMatchingRecordsDenyButton", matchStyle); }
// Only a duplicate can be merged. Style 0 has no row, as there is nothing to merge with a watch
// list entry.
QString captionMatchingRecordsMergeButton(int matchStyle) { return trCode("captionMatchingRecordsMergeButton", matchStyle); }

// Check-in, check-out, tardy and absent marking. The tardy task speaks of a student in every edition.

QString captionCompleteInformationBelowClickSubmit(const QString& buttonCaption) { return tr("captionCompleteInformationBelowClickSubmit", {buttonCaption}); }
QString captionProcessingRequest() { return tr("captionProcessingRequest"); }
// Returns a valid QVariant even when the title is empty, since the text does not pass through
// variantOf.
QVariant captionTaskCompletedTitle(int taskCode, bool checkIn)
{
    // Tasks 3, 4 and 9 are check-in, check-out and the two combined. For all three the flag
    // decides and not the code, because task 9 can end either way. The rows are stored under 3 and
    // 4.
    if (taskCode == 3 || taskCode == 4 || taskCode == 9)
        return trCode("captionTaskCompletedTitle", checkIn ? 3 : 4);
    // Codes 12 and 13 have titles for tardy and absent. Any other task falls to the ANY row with
    // its empty text.
    return trCode("captionTaskCompletedTitle", taskCode);
}
QString captionMarkUnexcused() { return tr("captionMarkUnexcused"); }
QString captionMarkExcused() { return tr("captionMarkExcused"); }
QString captionMarkAbsent() { return tr("captionMarkAbsent"); }
// The texts for tardy and absent marking come in pairs, 1 for success and 0 for failure.
QString captionMarkTardyResultTitle(bool succeeded) { return trCode("captionMarkTardyResultTitle", succeeded ? 1 : 0); }
QString captionMarkTardyResultMessage(bool succeeded) { return trCode("captionMarkTardyResultMessage", succeeded ? 1 : 0); }
QString captionMarkAbsentResultTitle(bool succeeded) { return trCode("captionMarkAbsentResultTitle", succeeded ? 1 : 0); }
QString captionMarkAbsentResultMessage(bool succeeded) { return trCode("captionMarkAbsentResultMessage", succeeded ? 1 : 0); }
// Looks up one row by two values at once, the task and the outcome.
QString captionMarkStudentResult(int taskCode, bool succeeded)
{
    // Other tasks ask for the ANY row directly. Without this test a code could build a number that
    // means something else.
    if (taskCode != 12 && taskCode != 13)
        return trCode("captionMarkStudentResult", CaptionTable::kAnyOtherCode);
    // The task code is moved up one decimal place and the outcome added: 12 with success gives
    // 121, and 13 without gives 130. The table holds its rows under these numbers.
    return trCode("captionMarkStudentResult", taskCode * 10 + (succeeded ? 1 : 0));
}
// Has no leading mark, unlike the result for the agreement below.
QString captionTardySlipPrintResult(bool printed) { return trCode("captionTardySlipPrintResult", printed ? 1 : 0); }
QString captionPrintTardySlip() { return tr("captionPrintTardySlip"); }
QString captionNDAPrintResult(bool printed)
{
    // The mark stands outside the translated text: "- " for success and "X " for failure, as in
    // the other results on these screens.
    return (printed ? QStringLiteral("- ") : QStringLiteral("X ")) + trCode("captionNDAPrintResult", printed ? 1 : 0);
}
// The noun follows the edition here, although the other texts about tardy marking always say
// "student".
QString captionCheckInAfterMarkingTardy() { return tr("captionCheckInAfterMarkingTardy"); }

// Batch tracking, results of check-in and check-out, lookups and the set-up list.

QString captionTheResultsAreShownBelow() { return tr("captionTheResultsAreShownBelow"); }
QString captionNoIDsRetrieved() { return tr("captionNoIDsRetrieved"); }
QString captionSelectFile() { return tr("captionSelectFile"); }
QString captionOptions() { return tr("captionOptions"); }
// For people who are expected and have no check-in yet. It is a third state beside the two stored
// status words.
QString captionNotArrived() { return tr("captionNotArrived"); }
QString captionCheckInSuccessful() { return tr("captionCheckInSuccessful"); }
// Speaks to the person at the screen, where captionCheckInSuccessful is the heading above it.
QString captionCheckedInSuccessfully() { return tr("captionCheckedInSuccessfully"); }
QString captionCheckInFailed() { return tr("captionCheckInFailed"); }
QString captionCheckOutSuccessful() { return tr("captionCheckOutSuccessful"); }
QString captionCheckedOutSuccessfully() { return tr("captionCheckedOutSuccessfully"); }
QString captionCheckOutFailed() { return tr("captionCheckOutFailed"); }
// Step 3 has an empty row of its own, so the heading disappears there; every other step shows
// "Select Records".
QString captionSelectRecords(int step) { return trCode("captionSelectRecords", step); }
// Steps 0 and 1 share one text and step 2 explains the filter. Step 3 falls to the empty ANY row
// and so agrees with the missing heading.
QString captionSelectRecordsToView(int step) { return trCode("captionSelectRecordsToView", step); }
// Follows the steps of captionSelectRecords, with the heading for loading into the Print Center.
QString captionPrintRecords(int step) { return trCode("captionPrintRecords", step); }
// Steps 0 to 2 have texts and all others are empty, as in captionSelectRecordsToView.
QString captionPrintRecordsInstructions(int step) { return trCode("captionPrintRecordsInstructions", step); }
// Takes action codes and not task codes: 4 and 5 for check-in and check-out, 15 for absent and 16
// for tardy. Code 17, an excused tardy, is folded into 16, because the text does not depend on the
// excuse.
QString captionImportRecordsForTask(int actionCode) { return trCode("captionImportRecordsForTask", actionCode == 17 ? 16 : actionCode); }
// Folds 17 into 16 in the same way. A new row for 17 alone would never be used while this is so.
QString captionSelectIDFileForTask(int actionCode) { return trCode("captionSelectIDFileForTask", actionCode == 17 ? 16 : actionCode); }
// The heading of the step in which the loaded records are checked before anything is done with
// them.
QString captionConfirmRecordsForTask(int actionCode) { return trCode("captionConfirmRecordsForTask", actionCode == 17 ? 16 : actionCode); }
QString captionClickToProcessRecords(int actionCode, const QString& buttonName)
{
    // The name of the button goes in as the caller passes it, so it has to be the text that the
    // button shows.
    return trCode("captionClickToProcessRecords", actionCode == 17 ? 16 : actionCode, {buttonName});
}
// Always in the plural, so a count of 1 reads "Found 1 records".
QString captionFoundRecords(int count) { return tr("captionFoundRecords", {count}); }
// Three lines in one key. Success comes first and failure second.
QString captionBatchSummary(int successCount, int failureCount) { return tr("captionBatchSummary", {successCount, failureCount}); }
// Heading above the list of IDs that went through. It takes task codes, unlike the captions for
// importing, which take action codes.
QString captionBatchSucceededIDs(int taskCode, bool checkIn)
{
    // For the three check-in and check-out tasks the flag alone picks the row, so a call with task
    // 3 and a false flag speaks of checking out.
    if (taskCode == 3 || taskCode == 4 || taskCode == 9)
        return trCode("captionBatchSucceededIDs", checkIn ? 3 : 4);
    // Tasks 12 and 13 have rows for tardy and absent, and the rest get an empty heading.
    return trCode("captionBatchSucceededIDs", taskCode);
}
// The counterpart for the IDs that failed. It has the same rows and the same rule for the
// direction, so both headings of a report agree.
QString captionBatchFailedIDs(int taskCode, bool checkIn)
{
    if (taskCode == 3 || taskCode == 4 || taskCode == 9)
        return trCode("captionBatchFailedIDs", checkIn ? 3 : 4);
    return trCode("captionBatchFailedIDs", taskCode);
}
// Heading for IDs that were not processed because of the group settings. It joins what could not
// be done with the reason.
QString captionBatchSkippedIDs(int taskCode, bool groupUsesManualUpdateFields, bool checkIn)
{
    // Built from the pieces and the translated status word, then looked up as one key.
    QString key;
    // The combined task and its two halves take their direction from the flag. The opening ends
    // with a space, so the status word in sentence case can follow directly.
    if (taskCode == 3 || taskCode == 4 || taskCode == 9)
        key = table().key("captionBatchSkippedIDs.could") + applyNounCase(checkIn ? captionCheckedIn() : captionCheckedOut());
    else if (taskCode == 12)
        key = table().key("captionBatchSkippedIDs.tardy");
    else if (taskCode == 13)
        key = table().key("captionBatchSkippedIDs.absent");
    // The reason depends on which group is in the way: the current one, for which automatic
    // selection was switched off, or another one, for which it failed.
    key += table().key("captionBatchSkippedIDs.separator")
        + table().key(groupUsesManualUpdateFields ? "captionBatchSkippedIDs.disabled" : "captionBatchSkippedIDs.failed");
    // In English, task 3 with the flag set and no manual fields in the current group gives: "The
    // following IDs could not be checked in - auto-group selection failed for groups using manual
    // update fields:".
    return modL10::translate(key);
}
// The same single model as in captionBatchCollectorModelName but in rows of its own, so a new
// model has to be added to both.
QVariant captionBatchScannerModel(int code) { return variantOf(trCode("captionBatchScannerModel", code)); }
QString captionNoMatchMessage(bool hostLookup, bool multipleMatches)
{
    // Several matches need the same advice whatever was searched for, so this is tested before the
    // kind of search.
    if (multipleMatches)
        return tr("captionNoMatchMessage.multiple");
    // The edition with product code 0 imports records where the others look up a host, so its
    // message speaks of records.
    if (hostLookup)
        return tr(productCode() == 0 ? "captionNoMatchMessage.records" : "captionNoMatchMessage.host");
    // Reached only when the search was not for a host.
    return tr("captionNoMatchMessage.borrower");
}
// The quotation marks around the name of the field belong to the text.
QString captionRequiredIDFieldBlank(const QString& idFieldName) { return tr("captionRequiredIDFieldBlank", {idFieldName}); }
// With a reason, row 1 adds it as a paragraph of its own. Without one, row 0 ends after the
// advice, so no empty paragraph is left at the end.
QString captionCheckInFailedDetails(const QString& reason) { return trCode("captionCheckInFailedDetails", reason.isEmpty() ? 0 : 1, {reason}); }
// Follows the same rule as the details for a failed check-in, with the rows for checking out.
QString captionCheckOutFailedDetails(const QString& reason) { return trCode("captionCheckOutFailedDetails", reason.isEmpty() ? 0 : 1, {reason}); }
QString captionScanOrEnterID(const QString& idColumnCaption, bool withRecordSearch)
{
    // The wording with the search form is row 1. Both versions have the card noun of the edition
    // and one place for the heading of the ID column.
    return trCode("captionScanOrEnterID", withRecordSearch ? 1 : 0, {idColumnCaption});
}
// Builds a list of what is still to be done. The middle two flags are easy to confuse: the group
// of the workstation comes before the location, while the list shows them the other way round.
QString captionSetupIncomplete(bool hasGroups, bool workstationHasGroup, bool hasLocation, bool needsAdministrator)
{
    // The mark and the indent are added outside the translated texts, so no key contains them.
    const QString bullet = QStringLiteral("  - ");
    const QString crlf = QStringLiteral("\r\n");
    // The heading is always there, even when nothing is missing, so the caller decides whether to
    // show the text at all.
    QString out = tr("captionSetupIncomplete.head") + crlf;
    // The flags say what is present, and a line is added for each thing that is not.
    if (!hasGroups)
        out += bullet + tr("captionSetupIncomplete.group") + crlf;
    // Independent of the group, so both lines can appear together.
    if (!hasLocation)
        out += bullet + tr("captionSetupIncomplete.location") + crlf;
    // Comes last of the three, as a workstation can only select a group once one has been
    // configured.
    if (!workstationHasGroup)
        out += bullet + tr("captionSetupIncomplete.workstation") + crlf;
    // Here the flag has the opposite sense and adds the line when it is true. The line has no mark
    // and no line break, since it closes the text.
    if (needsAdministrator)
        out += tr("captionSetupIncomplete.administrator");
    return out;
}

// Registration and check-in screens, rules of check-in and check-out, agreements and batch loading.

QString captionCheckedInResult() { return QStringLiteral("- ") + tr("captionCheckedInResult"); }
// The mark for failure. The text gives no reason, which the captions for failed details do.
QString captionCheckInUnavailableResult() { return QStringLiteral("X ") + tr("captionCheckInUnavailableResult"); }
// The card noun follows the edition: with product code 2 it reads "- Your badge has been printed".
QString captionCardPrintedResult() { return QStringLiteral("- ") + tr("captionCardPrintedResult"); }
// Differs from captionCardPrintedResult in both the mark and the text, so the caller has to choose
// the right one of the two.
QString captionCardPrintFailedResult() { return QStringLiteral("X ") + tr("captionCardPrintFailedResult"); }
QString captionPrintCard() { return tr("captionPrintCard"); }
// The access key is r from "Run". The noun of the edition stands behind it and has no key.
QString captionRunEnrollment() { return tr("captionRunEnrollment"); }
QString captionPrintRuleViolation() { return tr("captionPrintRuleViolation"); }
// Product code 0 imports a record at this step and every other edition looks for a host. The 1 has
// no row and only serves to reach the ANY row.
QString captionLocateRecordInstructions() { return trCode("captionLocateRecordInstructions", productCode() == 0 ? 0 : 1); }
// Makes the same choice by edition. The four captions of the lookup step belong together and have
// to use the same test, or a screen would mix the two meanings.
QString captionLookupNotConfigured() { return trCode("captionLookupNotConfigured", productCode() == 0 ? 0 : 1); }
// Tells the user to continue with Next, so a lost connection does not end the registration.
QString captionLookupConnectionFailed() { return trCode("captionLookupConnectionFailed", productCode() == 0 ? 0 : 1); }
// Gives a valid QVariant in every case, since both versions have a text.
QVariant captionLookupStepTitle() { return trCode("captionLookupStepTitle", productCode() == 0 ? 0 : 1); }
QString captionLookupFieldsNotSelected() { return tr("captionLookupFieldsNotSelected"); }
QString captionAlertRiskHeader() { return tr("captionAlertRiskHeader"); }
QString captionAlertNameHeader() { return tr("captionAlertNameHeader"); }
QString captionAlertDescriptionHeader() { return tr("captionAlertDescriptionHeader"); }
// A fragment that follows other words, so it starts in lower case. Only the actions 4 and 5 have
// one.
QString captionRuleOutcome(int actionCode) { return trCode("captionRuleOutcome", actionCode); }
QVariant captionRuleViolated() { return tr("captionRuleViolated"); }
// One more rule has its own singular text. Every other count, 0 included, is folded into 0 and
// takes the plural from the ANY row: 3 gives "And 3 additional rules violated."
QString captionAdditionalRulesViolated(qint16 count) { return trCode("captionAdditionalRulesViolated", count == 1 ? 1 : 0, {int(count)}); }
// The message for the case that rules exist but none of them applies, in contrast to a rule that
// was violated.
QVariant captionNoRuleGrantsAccess() { return tr("captionNoRuleGrantsAccess"); }
// Ends with a colon, as the name of the rule follows. It stands for a rule whose result is
// unknown, neither met nor violated.
QString captionRuleNotEvaluated() { return tr("captionRuleNotEvaluated"); }
QString captionNonDisclosureAgreement() { return tr("captionNonDisclosureAgreement"); }
QString captionNDAInstructions() { return tr("captionNDAInstructions"); }
// The name of the task is translated on its own first: task 3 gives "Automatically print NDA after
// Check In".
QVariant captionAutoPrintNDAAfterTask(int taskCode) { return tr("captionAutoPrintNDAAfterTask", {captionTaskName(taskCode)}); }
// Mentions the barcode scanner only where one may be used, so the text does not offer something
// the screen lacks.
QString captionBatchRecordIDsDescription(bool scannerAllowed) { return trCode("captionBatchRecordIDsDescription", scannerAllowed ? 1 : 0); }
// The two flags are added up as bits, 1 for a file and 2 for a device, so 3 means both. There is
// no row for 0, so at least one of them has to be true.
QString captionImportRecordsFrom(bool fromFile, bool fromDevice) { return trCode("captionImportRecordsFrom", (fromFile ? 1 : 0) + (fromDevice ? 2 : 0)); }
// Uses the same sum as captionImportRecordsFrom and has the same three rows, so heading and
// description agree for equal flags.
QString captionLoadIDListDescription(bool fromFile, bool fromDevice) { return trCode("captionLoadIDListDescription", (fromFile ? 1 : 0) + (fromDevice ? 2 : 0)); }

// Barcode dialog and add-fields dialog.

QString captionSymbologyNote(int symbologyCode) { return trCode("captionSymbologyNote", symbologyCode); }
// Shown in place of a check digit when the data has fields, whose content is known only once a
// record is there.
QString captionCannotBeCalculated() { return tr("captionCannotBeCalculated"); }
QString captionFieldCategoryText() { return tr("captionFieldCategoryText"); }
// The field captions explain a category by examples, while the captions for ADO types further down
// give ranges and lengths.
QString captionFieldCategoryNumber() { return tr("captionFieldCategoryNumber"); }
QString captionFieldCategoryAutoNumber() { return tr("captionFieldCategoryAutoNumber"); }
QString captionFieldCategoryBoolean() { return tr("captionFieldCategoryBoolean"); }
QString captionFieldCategoryDateTime() { return tr("captionFieldCategoryDateTime"); }
QString captionFieldCategoryImageData() { return tr("captionFieldCategoryImageData"); }
// The path in the table is written with a doubled backslash, which is one backslash in the text
// and in the key.
QString captionFieldCategoryImagePath() { return tr("captionFieldCategoryImagePath"); }
QString captionFieldCategoryBinaryData() { return tr("captionFieldCategoryBinaryData"); }
QString captionFieldCategoryBarcode() { return tr("captionFieldCategoryBarcode"); }
// The name of the category is shown as it was passed in, without a translation.
QString captionFieldCategoryNotSupported(const QString& category) { return tr("captionFieldCategoryNotSupported", {category}); }
// The descriptions of the text types state two things, whether the length is fixed or only limited
// and whether the text is padded. The Unicode types repeat the same pattern.
QString captionAdoTypeChar() { return tr("captionAdoTypeChar"); }
QString captionAdoTypeVarChar() { return tr("captionAdoTypeVarChar"); }
QString captionAdoTypeLongVarChar() { return tr("captionAdoTypeLongVarChar"); }
QString captionAdoTypeWChar() { return tr("captionAdoTypeWChar"); }
QString captionAdoTypeVarWChar() { return tr("captionAdoTypeVarWChar"); }
QString captionAdoTypeLongVarWChar() { return tr("captionAdoTypeLongVarWChar"); }
QString captionAdoTypeBSTR() { return tr("captionAdoTypeBSTR"); }
QString captionAdoTypeGUID() { return tr("captionAdoTypeGUID"); }
QString captionAdoTypeIDispatch() { return tr("captionAdoTypeIDispatch"); }
QString captionAdoTypeBoolean() { return tr("captionAdoTypeBoolean"); }
QString captionAdoTypeCurrency() { return tr("captionAdoTypeCurrency"); }
QString captionAdoTypeDecimal() { return tr("captionAdoTypeDecimal"); }
QString captionAdoTypeDouble() { return tr("captionAdoTypeDouble"); }
// The integer types differ only in size and sign, and each text gives the range rounded to a power
// of ten or in full.
QString captionAdoTypeInteger() { return tr("captionAdoTypeInteger"); }
QString captionAdoTypeNumeric() { return tr("captionAdoTypeNumeric"); }
QString captionAdoTypeVarNumeric() { return tr("captionAdoTypeVarNumeric"); }
QString captionAdoTypeSingle() { return tr("captionAdoTypeSingle"); }
QString captionAdoTypeSmallInt() { return tr("captionAdoTypeSmallInt"); }
QString captionAdoTypeTinyInt() { return tr("captionAdoTypeTinyInt"); }
QString captionAdoTypeUnsignedBigInt() { return tr("captionAdoTypeUnsignedBigInt"); }
QString captionAdoTypeUnsignedInt() { return tr("captionAdoTypeUnsignedInt"); }
QString captionAdoTypeUnsignedSmallInt() { return tr("captionAdoTypeUnsignedSmallInt"); }
QString captionAdoTypeUnsignedTinyInt() { return tr("captionAdoTypeUnsignedTinyInt"); }
// The example comes from the caller, so it can be written in the date format of the user and not
// in a fixed one.
QString captionAdoTypeDate(const QString& exampleDate) { return tr("captionAdoTypeDate", {exampleDate}); }
// Describes the digits of the stored form and not the way a date is shown.
QString captionAdoTypeDBDate() { return tr("captionAdoTypeDBDate"); }
QString captionAdoTypeDBTime() { return tr("captionAdoTypeDBTime"); }
QString captionAdoTypeDBTimeStamp() { return tr("captionAdoTypeDBTimeStamp"); }
QString captionAdoTypeFileTime() { return tr("captionAdoTypeFileTime"); }
QString captionAdoTypeBigInt() { return tr("captionAdoTypeBigInt"); }
QString captionAdoTypeBinary() { return tr("captionAdoTypeBinary"); }
QString captionAdoTypeVarBinary() { return tr("captionAdoTypeVarBinary"); }
QString captionAdoTypeLongVarBinary() { return tr("captionAdoTypeLongVarBinary"); }
// Has the same English text as captionFieldCategoryNotSupported and therefore shares its
// translation.
QString captionAdoTypeNotSupported(const QString& typeName) { return tr("captionAdoTypeNotSupported", {typeName}); }

} // namespace modProductCaption
