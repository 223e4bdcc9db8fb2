/*
 * Holds the program's general message boxes, questions and input prompts, from printing and server
 * access to scanners, logs and check-in. A table of rows gives each message its English text,
 * title, style and expected answer, and small helpers turn a row into a box, a yes-or-no result or
 * a translated string. A text is translated either by the box, whole and with its places open, or
 * here beforehand, and then shown untouched. Values that may carry a connection string are masked
 * on the way in. At the end, an adapter is registered so that the error report in base can use
 * these boxes and the localiser.
 */
#include "text/modMessages.h"
#include "text/modMSGFields.h"

#include "base/infMessageText.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "base/modProductLabel.h"
#include "platform/Clock.h"
#include "text/infScannerCalibration.h"
#include "text/modL10.h"
#include "text/modPrinterKinds.h"
#include "text/modProductCaption.h"
#include "util/modListVBControls.h"

#include <QLocale>

using namespace modCLShare;

namespace modMessages {
namespace {

// The line break used when pieces are joined at run time. It matches the one written in the rows,
// which matters where a joined text is looked up as a whole.
const QString kCrLf = QStringLiteral("\r\n");

// Each row gives the key, the English text, the title, the style and the expected answer. The
// functions below use the keys as plain strings, so both sides must agree to the letter. A key
// with a dot is a variant or a piece of the message before the dot. Rows with an empty text lend
// just their style and title to a text made elsewhere. The English is what the localiser looks up,
// so a changed letter or space means a different lookup. Expected 0 marks a row whose answer is
// not judged through the row.
const MessageTable::Entry kMessages[] = {
    // General purpose: the caller's ready text under these styles.
    {"showMsgErrorText", "", "", vbOKOnly + vbCritical, 0},
    {"showMsgStartupError", "", "", vbOKOnly + vbCritical, 0},
    {"showMsgPlainText", "", "", vbOKOnly, 0},
    {"showMsgPlainTextWithTitle", "", "", vbOKOnly, 0},
    // The designer's canvas on a hidden layer: selecting with the pointer, or adding with a tool.
    {"showMsgErrorTextWithTitle", "", "", vbOKOnly + vbCritical, 0},

    // The boxes of the central error report and of internal failures.
    {"showMsgUnknownError", "Unknown Error in <ST>", "", vbOKOnly + vbExclamation, 0},
    {"showMsgMemoryAllocationError", "Error in : <ST>\r\nUnable to allocate memory.", "", vbOKOnly + vbCritical, 0},
    {"showMsgPrinterError", "Error in: <ST>\r\nPrinter Error:<ST>\r\n<ST>", "", vbOKOnly + vbCritical, 0},
    {"showMsgErrorDetails", "Error in : <ST>\r\nNumber : <ST>\r\nDescription : <ST>", "", vbOKOnly + vbCritical, 0},
    {"showMsgCannotInstantiateClass", "<ST> Does not know how to instantiate <ST>.", "", vbOKOnly + vbCritical, 0},
    {"showMsgOutOfMemory", "Could not allocate memory.", "", vbOKOnly + vbCritical, 0},
    {"showMsgUnexpectedDocumentError", "Error: <ST>\r\n<ST> is unable to obtain required resources to create the \r\nselected document. Please contact the Technical Support team.", "Unexpected Error", vbOKOnly + vbCritical, 0},
    {"showMsgPictureBoxAllocationError", "Error Code: IS80\r\n\r\n<ST> was unable to allocate\r\nmemory for a picture box. \r\n\r\nPlease consult Technical Support\r\nregarding this error message.", "", vbOKOnly, 0},
    {"showMsgPictureBoxCorrupted", "Error Code: IS79\r\n\r\n<ST> is trying to free a\r\ncorrupted picture box. \r\n\r\nPlease contact Technical Support\r\nregarding this error message.", "", vbOKOnly, 0},

    // Installation and settings.
    {"showMsgMdacMissing", "A required Microsoft Data Access Component (MDAC) is missing.\r\n\r\nThe latest version of MDAC is available for free download from https://www.microsoft.com/download.\r\n\r\nContinue?", "Problem With Installation", vbYesNo + vbCritical, vbYes},
    {"showMsgUnableToLaunch", "Unable to launch '<ST>'.", "", vbOKOnly, 0},
    {"showMsgOleObjectNotPastable", "<ST> does not support pasting OLE objects as text.\r\n[ <ST>: <ST> ]", "", vbOKOnly + vbInformation, 0},
    {"showMsgRestartForLanguage", "The language change will take effect only after you restart the application.", "", vbOKOnly, 0},
    {"askResetAllOptions", "Are you sure you want to reset all program and message options?", "Confirm Reset", vbOKCancel, vbOK},

    // Printing and printers.
    {"showMsgNoPrintersInstalled", "There are no printers installed.\r\n\r\nPlease add a printer before continuing.", "No Printers Installed", vbOKOnly + vbCritical, 0},
    {"showMsgQuantityValuesAreZeros", "No labels can be printed as all quantity values are zeros.", "Quantity Values Are Zeros", vbOKOnly, 0},
    {"showMsgNothingToPrint", "No pages to print.", "Nothing To Print", vbOKOnly, 0},
    {"showMsgInvalidPageRange", "The number of the start page cannot be greater than the end page.", "Invalid Page Range", vbOKOnly, 0},
    {"askContinueWithoutMagneticStripe", "<ST>\r\n\r\nThe selected printer does not appear to support magnetic stripe encoding. If you believe this to be incorrect, please contact us. Refer to the Help menu for contact information.\r\n\r\nYou may also set the printer type manually in the Print Setup dialog.\r\n\r\nDo you want to continue printing?", "Magnetic Stripe Not Supported", vbYesNo, vbYes},
    {"askContinueWithoutChipEncoding", "<ST>\r\n\r\nThe selected printer does not appear to support chip encoding. If you believe this to be incorrect, please contact us. Refer to the Help menu for contact information.\r\n\r\nYou may also set the printer type manually in the Print Setup dialog.\r\n\r\nDo you want to continue printing?", "Chip Encoding Not Supported", vbYesNo, vbYes},
    {"askContinueWithoutRfidEncoding", "<ST>\r\n\r\nThe selected printer does not appear to support RFID encoding. If you believe this to be incorrect, please contact us. Refer to the Help menu for contact information.\r\n\r\nYou may also set the printer type manually in the Print Setup dialog.\r\n\r\nDo you want to continue printing?", "RFID Encoding Not Supported", vbYesNo, vbYes},
    {"showMsgPrinterOffline", "Error communicating with printer:<ST>", "Printer Offline", vbOKOnly + vbCritical, 0},
    {"showMsgNonSharedPrinter", "The Printer '<ST>' is not shared and so will not be accessible to clients on the other machines.\r\n\r\nAre you sure you want to continue with this printer settings?", "Non-Shared Printer", vbYesNo + vbDefaultButton2, vbYes},
    {"showMsgAutoSelectPaperSize", "<ST> will try to locate a paper size \r\nthat best matches the page size of the template.\r\nThis may take a few moments.\r\n\r\nDo you want to continue?", "AutoSelect Paper Size", vbYesNo, vbYes},
    {"showMsgAutoSelectFailed", "No match found, plese set the paper size manually.", "AutoSelect Failed", vbOKOnly, 0},
    {"showMsgPrinterTypeDetection", "", "Printer Type Detection", vbOKOnly, 0},
    {"showMsgPrinterTypeDetection.found", "Found: ", "Printer Type Detection", vbOKOnly, 0},
    {"showMsgPrinterTypeDetection.epl2", "Using this setting will provide dramatic speed\r\nimprovements over the generic Windows driver for\r\nEPL2 compatible printers.\r\n\r\nNote: To use advanced graphics and layout features,\r\nselect the Print Mode > Send Bitmap option.", "Printer Type Detection", vbOKOnly, 0},
    {"showMsgPrinterTypeDetection.other", "Note: You can manually select a different printer\r\ntype, but results may vary.", "Printer Type Detection", vbOKOnly, 0},
    {"showMsgMissingTrackData", "Please enter data for Track <ST>.", "Missing Track Data", vbOKOnly + vbInformation, 0},
    {"showMsgMissingRfidData", "Please enter data for RFID.", "Missing RFID Data", vbOKOnly + vbInformation, 0},
    {"askMoreTime", "You have not responded in last 5 minutes.\r\nDo you need more time?", "Timeout!", vbYesNo, vbYes},
    {"askStopPrinting", "Only the labels entered to this point will be printed.\r\nTo avoid printing the current page as well, click Cancel.\r\n\r\nAre you sure you want to stop printing?", "Stop Printing", vbYesNo, vbYes},
    // Variable fields.
    {"showMsgEnterFieldName", "Please enter a unique caption for this field.", "Enter Field Name", vbOKOnly, 0},
    {"showMsgFieldNameExists", "A field with caption '<ST>' already exists.", "Field Name Exist", vbOKOnly, 0},

    // Company database, server and accounts. The server's name stands in these texts as it is.
    {"askUpgradeConfigurationFiles", "<ST> needs to upgrade it's internal database file.\r\nPress \"OK\" to proceed\r\nPress \"Cancel\" to abort", "Upgrade Configuration Files", vbOKCancel, vbOK},
    {"askUpdateQuendelServer", "<ST> needs to update the Quendel Server '<ST>'.\r\nPress \"OK\" to proceed\r\nPress \"Cancel\" to abort", "Quendel Server Upgrade", vbOKCancel, vbOK},
    {"showMsgQuendelServerUpdateRequired", "This version of <ST> is newer than the selected Quendel Server '<ST>'. The software cannot auto-update the Quendel Server while configured to connect using ODBC.\r\n\r\nPlease update the server manually or connect to the server using a different method such as the Standard Connection or OLE DB.", "Quendel Server Update Required", vbOKOnly, 0},
    {"showMsgQuendelServerUpdateFailed", "<ST> was unable to update the Quendel Server '<ST>'. The account used to connect to the Quendel Server may not have permission to update the database schema.\r\n\r\nPlease update the server manually or connect using a different method and/or user account.", "Quendel Server Update Failed", vbOKOnly, 0},
    {"showMsgSoftwareNotCompatible", "The installed version of the software is not compatible with the Quendel Server '<ST>'.\r\n\r\nPlease install the latest version of the software or connect to a different Quendel Server.", "Software Not Compatible With Quendel Server", vbOKOnly, 0},
    {"showMsgInvalidServerConfiguration", "Quendel Server File: <ST>\r\n\r\n<ST> is currently configured to connect to a Quendel Server file (wva). Due to performance and data reliablity issues, this connection type is no longer supported.\r\n\r\nPlease run the Quendel Server Upgrade Tool to migrate your Quendel Server file data to a Quendel Server (installed separately). \r\n\r\nFor upgrade instructions, visit <ST>.", "Invalid Quendel Server Configuration", vbOKOnly, 0},
    {"askSynchronizeQuendelServer", "The synchronization process will retrieve and load the latest settings from the Quendel Server. Do you want to continue?", "Synchronize Quendel Server", vbYesNo, vbYes},
    {"showMsgUnableToConnectToServer", "A connection to the server could not be established. Verify that the server is accessible and configured properly or consult the Help system for additional information.\r\n\r\nError Number: <ST>\r\nDescription: <ST>", "Unable to Connect to Server", vbOKOnly + vbCritical, 0},
    {"showMsgRequiredTablesMissing", "The selected company database cannot be loaded because it is missing the following tables:\r\n\r\n<ST>\r\n\r\nPlease select a different company database or add these tables.", "Required Tables Missing", vbOKOnly, 0},
    {"showMsgNoAdministratorsGroup", "There is no Administrators User Group present, and the system was unable to successfully generate one.", "No Administrators User Group", vbOKOnly, 0},
    {"showMsgNoAdministratorAccount", "There is no Administrator Account present, and the system was unable to successfully generate one.", "No Administrator Account", vbOKOnly, 0},
    {"showMsgDatabaseRestoreFailed", "The attempt to restore the database failed. Verify that the database is not currently in use, that the server and backup file are accessible and configured properly or consult the Help system for additional information.\r\n\r\nError Number: <ST>\r\nDescription: <ST>", "Database Restore Failed", vbOKOnly + vbCritical, 0},
    {"showMsgDatabaseRestoreComplete", "The database was restored successfully.", "Database Restore Complete", vbOKOnly, 0},
    {"showMsgDatabaseBackupFailed", "An error occured while attempting to restore the database. Check that the backup file is accessible and that you have proper permissions to restore the database.", "Database Backup Failed", vbOKOnly + vbCritical, 0},
    {"askInvalidSqlServerDataFolder", "Unable to restore database to folder path:\r\n\r\n<ST>\r\n\r\nPlease select a valid data folder.", "Invalid SQL Server Data Folder Path", vbOKCancel + vbInformation, vbOK},
    {"showMsgDatabaseNameMissing", "Please enter a name for the database.", "Database Name Missing", vbOKOnly, 0},
    {"showMsgNoBackupFileSelected", "No backup file was selected. Select a backup file to proceed.", "No Backup File Selected", vbOKOnly, 0},
    {"showMsgInvalidDatabaseName", "The name '<ST>' is a reserved system table name. Please choose a different name for the new database.", "Invalid Database Name", vbOKOnly, 0},
    {"askReplaceExistingDatabase", "A database named '<ST>' already exists. If you continue, the existing data will be overwritten.\r\n\r\nDo you want to replace the existing data?", "Database Already Exists", vbYesNo, vbYes},
    {"showMsgInvalidDatabaseBackupFile", "The database backup file either does not exist, cannot be accessed or is invalid.\r\n\r\nFile: <ST>", "Invalid Database Backup File", vbOKOnly + vbCritical, 0},
    {"showMsgResourceLockBroken", "Sorry, your changes cannot be saved. While you were editing the resource, someone else chose to override your changes. The latest version of the resource has been retrieved. Please try your changes again.", "Resource Lock Broken", vbOKOnly, 0},
    {"showMsgResourceNotAvailable", "The resource you selected is no longer available. It may have been deleted by another user.", "Resource Not Available", vbOKOnly, 0},
    {"showMsgInvalidAdministratorPassword", "Invalid password. Please try again or contact your administrator.", "Invalid Administrator Password", vbOKOnly, 0},
    {"showMsgActiveDirectoryAccountLinked", "The provided user name is already linked to the <ST> user account. Enter a different user name or change the other account's settings.", "Active Directory Account Already Linked", vbOKOnly, 0},
    {"showMsgActiveDirectoryUserNameMissing", "Enter the user's Active Directory user name and try again", "Active Directory User Name Missing", vbOKOnly, 0},
    {"showMsgActiveDirectoryNotConfigured", "The Active Directory connection has not been configured. Update the connection settings and try again.", "Active Directory Configuration Error", vbOKOnly, 0},
    {"showMsgDirectoryAccountVerified", "The directory confirmed the user name <ST>.", "Active Directory Account Verified", vbOKOnly + vbInformation, 0},
    {"showMsgDirectoryAccountNotVerified", "The directory could not confirm the user name <ST>. Check the user name and the connection settings and try again.", "Active Directory Account Not Verified", vbOKOnly + vbExclamation, 0},

    // Data sources, drop-down lists and the opening of the company database.
    {"showMsgUnableToLoadFile", "The file could not be loaded. You may need to install '2007 Office System Driver: Data Connectivity Components' from https://www.microsoft.com/download.\r\n\r\n<ST>", "Unable to Load File", vbOKOnly + vbCritical, 0},
    {"showMsgSchemaNotSupported", "Schema not supported.", "", vbOKOnly, 0},
    {"showMsgNumberDecimalSymbolMissing", "Please specify the number decimal symbol.", "", vbOKOnly, 0},
    {"showMsgCurrencyDecimalSymbolMissing", "Please specify the currency decimal symbol.", "", vbOKOnly, 0},
    {"showMsgCurrencyThousandSymbolMissing", "Please specify the currency thousand symbol.", "", vbOKOnly, 0},
    {"showMsgDateFormatMissing", "Please specify the date format.", "", vbOKOnly, 0},
    {"askUseNonSharedDatabase", "The database '<ST>' is not shared and so will not be accessible to clients on the other machines.\r\n\r\nAre you sure you want to continue with this database settings?", "Non-Shared Database", vbYesNo + vbDefaultButton2, vbYes},
    {"getMsgSpecifyUniqueIdField", "Please specify the database field containing the unique record ID.", "", vbOKOnly, 0},
    {"showMsgSpecifyUniqueIdField", "Please specify the database field containing the unique record ID.", "", vbOKOnly, 0},
    {"getMsgNoRecordsSelectedForEdit", "No records are selected for edit. Please select the records that you want to edit.", "", vbOKOnly, 0},
    {"showMsgNoFieldsSelected", "No fields are selected for update. Ensure that you select at least one field to update.", "No Fields Selected", vbOKOnly, 0},
    {"showMsgBlankDropDownListName", "Please enter a name for the drop-down list.", "Blank Drop-Down List Name", vbOKOnly, 0},
    {"showMsgDropDownListAlreadyExists", "There is already a drop-down list named \"<ST>\". Please enter a different name.", "Drop-Down List Already Exists", vbOKOnly, 0},
    {"askDeleteDropDownList", "Are you sure you want to delete the drop-down list \"<ST>\"?", "Delete Drop-Down List", vbYesNo + vbDefaultButton2, vbYes},
    {"showMsgDuplicateDropDownListEntry", "", "Duplicate Drop-Down List Entry", vbOKOnly, 0},
    {"showMsgDuplicateDropDownListEntry.blank", "A blank value", "Duplicate Drop-Down List Entry", vbOKOnly, 0},
    {"showMsgDuplicateDropDownListEntry.value", "The value '<ST>'", "Duplicate Drop-Down List Entry", vbOKOnly, 0},
    {"showMsgDuplicateDropDownListEntry.rest", " is already present in the list. Please enter a different value.", "Duplicate Drop-Down List Entry", vbOKOnly, 0},
    {"askRestoreDefaultLayout", "All fields will be reset to their default positions and the tab order\r\nwill be reset to match. Are you sure you want to continue?", "Restore Default Layout", vbYesNo, vbYes},
    {"askRevertLayout", "Are you sure you want to discard any changes made to the layout?", "Revert Layout", vbYesNo, vbYes},
    {"askConfigureServerConnection", "", "Unable to Connect to Quendel Server", vbOKOnly, 0},
    {"askConfigureServerConnection.missing", "The Quendel Server is either missing or not accessible:\r\n\r\n<ST>", "Unable to Connect to Quendel Server", vbOKOnly, 0},
    {"askConfigureServerConnection.readOnly", "The Quendel Server database file is a read-only file and cannot be accessed:\r\n\r\n<ST>", "Unable to Connect to Quendel Server", vbOKOnly, 0},
    {"askConfigureServerConnection.unable", "Unable to connect to the Quendel Server:\r\n\r\n<ST>\r\n", "Unable to Connect to Quendel Server", vbOKOnly, 0},
    {"askConfigureServerConnection.ask", "\r\n\r\nClick 'Yes' to configure the Quendel Server connection.\r\nClick 'No' to close this application.", "Connect to Quendel Server", vbYesNo, vbYes},
    {"showMsgServerInUse", "The Quendel Server is being used by another application:\r\n\r\n<ST>", "Networked Usage Prohibited", vbOKOnly, 0},
    {"showMsgAuthenticationRequired", "The company database'<ST>' requires a valid login/password.\r\n\r\nPlease specify a valid login/password to access this company.", "Authentication Required", vbOKOnly, 0},

    // Watch lists, devices and access control.
    {"showMsgSelectDuplicateCheckField", "At least one database field needs to be selected for a duplicate record check to be performed.  Please select a database field.", "Select a database field", vbOKOnly, 0},
    {"askDisableWatchListCheck", "This change will affect all locations that share this group. To turn the feature back on, enable it in Visitor Group settings.\r\n\r\nAre you sure that you want to disable the watch list check feature?", "Disable Watch List Check", vbYesNo, vbYes},
    {"askContinueAfterWatchListError", "An error occured while checking the watch list.\r\n\r\nError: <ST>\r\n\r\nWould you like to continue anyway?", "", vbYesNo, vbYes},
    {"askContinueAfterWatchListError.notAllowed", "An error occured while checking the watch list.\r\n\r\nError: <ST>", "", vbOKOnly, 0},
    {"getMsgWatchListMatchDetails.local", "A local watch list match has occured.", "", vbOKOnly, 0},
    {"getMsgWatchListMatchDetails.online", "An online watch list match has occured.", "", vbOKOnly, 0},
    {"getMsgWatchListMatchDetails.both", "A local and online watch list match has occured.", "", vbOKOnly, 0},
    {"getMsgWatchListMatchDetails.user", "User: <ST>", "", vbOKOnly, 0},
    {"getMsgWatchListMatchDetails.refused", "Result: Refused by user", "", vbOKOnly, 0},
    {"getMsgWatchListMatchDetails.allowed", "Result: Allowed by user", "", vbOKOnly, 0},
    {"getMsgWatchListMatchDetails.automatic", "Result: Automatic refusal", "", vbOKOnly, 0},
    {"getMsgWatchListMatchDetails.date", "Date: <ST>", "", vbOKOnly, 0},
    {"getMsgWatchListMatchDetails.time", "Time: <ST>", "", vbOKOnly, 0},
    {"getMsgWatchListMatchDetails.location", "Location: <ST>", "", vbOKOnly, 0},
    {"getMsgWatchListMatchDetails.record", "Record Details", "", vbOKOnly, 0},
    {"showMsgFingerprintScannerException", "An unhandled exception error has occured in the fingerprint scanner.", "", vbOKOnly, 0},
    {"showMsgFingerprintNotScanned", "The fingerprint was not scanned.\r\nPlease press your finger firmly on the fingerprint scanner and try again.", "", vbOKOnly, 0},
    {"showMsgFingerprintInitFailed", "Error initializing fingerprint device.", "", vbOKOnly, 0},
    {"showMsgImageNotPresent", "An image is not present.", "", vbOKOnly, 0},
    {"getMsgTextDoesNotFit", "Error:\r\nText doesn't fit", "", vbOKOnly, 0},
    {"showMsgCameraConnectionFailure", "Unable to connect to the camera / scanner. Please verify that the device is connected and powered on.", "Camera / Scanner Connection Failure", vbOKOnly, 0},
    {"showMsgSelectDocumentType", "At least one document type needs to be selected to configure the scanner. Please check the types of documents you would like to be able to scan.", "", vbOKOnly, 0},
    {"showMsgBackgroundScanConnectionError", "Unable to connect to the scanner on serial port COM<ST>. Check that the device is plugged in and verify the Workstation Options.", "Background Scan Connection Error", vbOKOnly, 0},
    {"showMsgEnterBarcodeData", "Please enter data for the barcode.", "", vbOKOnly, 0},
    {"askContinueWithIncompleteData", "The entered data is invalid and/or incomplete.\r\n\r\n<ST>\r\n\r\nDo you wish to continue?", "Incomplete Data", vbYesNo + vbDefaultButton2, vbYes},
    {"showMsgEnterUniqueFieldName", "Field name '<ST>' already exists.\r\nPlease enter a unique field name.", "Field name", vbOKOnly, 0},
    {"showMsgInvalidSerialData", "The entered data is invalid.\r\n\r\n<ST>\r\n\r\nDo you wish to continue?", "Invalid Serial Data", vbYesNo + vbDefaultButton2, vbYes},
    {"showMsgFirst10Sequences", "First 10 numbers using the current settings:\r\n\r\n<ST>", "First 10 Sequences", vbOKOnly, 0},
    {"showMsgEnterText", "Please enter the text.", "", vbOKOnly + vbInformation, 0},
    {"showMsgLayerHidden.select", "Can not select any object because the active\r\nlayer is not visible. Select View > Layers...\r\nto display the layers dialog.", "", vbOKOnly, 0},
    {"showMsgLayerHidden.add", "You cannot add objects to the selected layer as it is currently hidden.\r\nSelect View > Layers to show the layers dialog.", "", vbOKOnly, 0},
    {"showMsgLayerNameExists", "A layer named '<ST>' already exists.\r\nPlease enter a unique layer name.", "Layer Name Exists", vbOKOnly, 0},
    {"showMsgIncorrectDocumentPassword", "The password is incorrect. <ST> cannot open the document.\r\n(<ST>)", "Incorrect Password", vbOKOnly + vbExclamation, 0},
    {"showMsgSecureSignAuthenticationFailed", "This design is digitally signed and protected with a server key. Make sure that the server is up and you are logged on to the right server.", "Secure Sign Authentication Failed", vbOKOnly, 0},
    {"showMsgInvalidFileLocation", "Please select a valid design.", "Invalid File Location", vbOKOnly, 0},
    {"showMsgInvalidGridSize", "The grid size can not be less than or equal to zero.", "", vbOKOnly + vbCritical, 0},
    {"showMsgEnterFieldCaption", "Please enter a unique caption for this field.", "Enter Field Name", vbOKOnly, 0},
    {"showMsgDeleteRecordsFromBarcodeScanner", "Would you like to delete all records from the barcode scanner?", "Delete Records From Barcode Scanner", vbYesNo, vbYes},
    {"showMsgNoOpticonScannerFound", "No Opticon scanner has been detected. Please check that the scanner is connected to the computer and configured properly in Workstation Options.", "No Opticon Scanner Found", vbOKOnly, 0},
    {"showMsgPortwardenNotInstalled", "The Portwarden add-on is not installed. For assistance, please refer to the Help menu for contact information. ", "Portwarden Not Installed", vbOKOnly, 0},
    {"showMsgAccessControlActionFailed", "", "", vbOKOnly, 0},

    // ID scanner, signatures and image acquisition. "{code}" is replaced by the result code before the lookup.
    {"getMsgScannerErrorText.noBarcode", "No 2D barcode was found. (Error: {code})", "", vbOKOnly, 0},
    {"getMsgScannerErrorText.noDevice", "No scanner device was detected on the system. (Error: {code})", "", vbOKOnly, 0},
    {"getMsgScannerErrorText.stateNotSupported", "The requested state is not supported. (Error: {code})", "", vbOKOnly, 0},
    {"getMsgScannerErrorText.noStateMatch", "No match was found for the selected state. (Error: {code})", "", vbOKOnly, 0},
    {"getMsgScannerErrorText.busy", "The scanner is currently busy, please try again. (Error: {code})", "", vbOKOnly, 0},
    {"getMsgScannerErrorText.documentPosition", "The scanner was unable to process your document. Please check the position of your document on the scanner and try again.", "", vbOKOnly, 0},
    {"getMsgScannerErrorText.templatesMissing", "The template database file, UsaIds.bin, is missing. (Error: {code})", "", vbOKOnly, 0},
    {"getMsgScannerErrorText.invalidAngle", "Invalid angle for rotation. (Error: {code})", "", vbOKOnly, 0},
    {"getMsgScannerErrorText.invalidDestination", "Invalid image destination. (Error: {code})", "", vbOKOnly, 0},
    {"getMsgScannerErrorText.noImage", "No image was scanned. (Error: {code})", "", vbOKOnly, 0},
    {"getMsgScannerErrorText.unknown", "An unknown error occured while scanning. (Error: {code})", "", vbOKOnly, 0},
    {"showMsgScannerError", "", "Scanner Error", vbOKOnly, 0},
    {"showMsgScannerRefreshFailed", "Unable to refresh scanner data", "Scanner Error", vbOKOnly, 0},
    {"showMsgNoScannerDevice", "No scanner device was detected on the system", "Scanner Error", vbOKOnly, 0},
    {"showMsgScannerDriversNotInstalled", "", "ScanShell / SnapShell Drivers Not Installed", vbOKOnly, 0},
    {"showMsgScannerDriversNotInstalled.head", "The following ScanShell / SnapShell driver modules do not appear to be installed.\r\n\r\n", "ScanShell / SnapShell Drivers Not Installed", vbOKOnly, 0},
    {"showMsgScannerDriversNotInstalled.idDocuments", "-Drivers license scanning\r\n-Passport scanning\r\n", "ScanShell / SnapShell Drivers Not Installed", vbOKOnly, 0},
    {"showMsgScannerDriversNotInstalled.businessCard", "-Business card scanning\r\n", "ScanShell / SnapShell Drivers Not Installed", vbOKOnly, 0},
    {"showMsgScannerDriversNotInstalled.tail", "\r\nYou may download and install the driver modules from\r\n<ST>", "ScanShell / SnapShell Drivers Not Installed", vbOKOnly, 0},
    {"askCalibrateScanner", "Insert the calibration card and click OK.", "Calibrate Scanner", vbOKCancel, vbOK},
    {"askCalibrateScanner.required", "The scanner requires calibration. ", "Calibrate Scanner", vbOKCancel, vbOK},
    {"askCalibrateScanner.failed", "Calibration failed. Please try again later.", "Calibrate Scanner", vbOKCancel, 0},
    {"askCalibrateScanner.succeeded", "Calibration was successful.", "Calibrate Scanner", vbOKCancel, 0},
    {"showMsgSignatureRequired", "Please sign before clicking 'Ok' to continue.", "Signature Required", vbOKOnly, 0},
    {"getMsgUnableToAcquireImage", "Unable to acquire image.", "", vbOKOnly, 0},

    // Cardholder groups, locations and logs.
    {"showMsgEnterCardholderGroupName", "Please enter a unique cardholder group name.", "Enter Cardholder Group Name", vbOKOnly, 0},
    {"showMsgGroupNameExists", "A group named '<ST>' already exists.", "Group Already Exists", vbOKOnly, 0},
    {"askDeleteCardholderGroup", "Are you sure you would like to delete the cardholder group '<ST>'?\r\nAll logs corresponding to this cardholder group will be deleted.", "Delete Cardholder Group?", vbYesNo + vbDefaultButton2, vbYes},
    {"getMsgRectifyCardholderGroup", "Click on edit button and rectify the problem with the cardholder group.", "", vbOKOnly, 0},
    {"askContinueWithoutGroups", "At least one group must be configured. Would you like to continue anyway?", "", vbYesNo, vbYes},
    {"showMsgCardholderGroupNeeded", "At least on cardholder group must be selected", "Cardholder Group Needed", vbOKOnly, 0},
    {"showMsgEnterLocationName", "Please enter a unique location name.", "Enter Location Name", vbOKOnly, 0},
    {"showMsgLocationAlreadyExists", "Location name '<ST>' already exists.\r\nPlease enter a unique location name.", "Location Already Exists", vbOKOnly, 0},
    {"askDeleteLocation", "Are you sure you would like to delete the location '<ST>'?\r\nAll logs corresponding to this location will be deleted.", "Delete Location", vbYesNo + vbDefaultButton2, vbYes},
    {"askContinueWithoutLocations", "At least one location must be configured. Would you like to continue anyway?", "", vbYesNo, vbYes},
    {"showMsgLocationNeeded", "At least one location must be selected", "Location Needed", vbOKOnly, 0},
    {"showMsgLogAlreadyExists", "A log named '<ST>' already exists.", "Log Already Exists", vbOKOnly, 0},
    {"showMsgIncompleteLogData", "Before saving this custom log, please do the following:", "Incomplete Log Data", vbOKOnly, 0},
    {"showMsgIncompleteLogData.name", "- enter a name for the log", "Incomplete Log Data", vbOKOnly, 0},
    {"showMsgIncompleteLogData.dates", "- set the From date earlier than the To date", "Incomplete Log Data", vbOKOnly, 0},
    {"showMsgIncompleteLogData.action", "- select at least one action", "Incomplete Log Data", vbOKOnly, 0},
    {"showMsgIncompleteLogData.result", "- select at least one action result", "Incomplete Log Data", vbOKOnly, 0},
    {"showMsgIncompleteLogData.location", "- select at least one location", "Incomplete Log Data", vbOKOnly, 0},
    {"showMsgIncompleteLogData.group", "- select at least one group", "Incomplete Log Data", vbOKOnly, 0},
    {"showMsgIncompleteLogData.user", "- select at least one user", "Incomplete Log Data", vbOKOnly, 0},
    {"showMsgIncompleteLogData.column", "- select at least one column to be displayed", "Incomplete Log Data", vbOKOnly, 0},
    {"showMsgIncompleteLogData.reportField", "- at least one selected report field filter requires a value", "Incomplete Log Data", vbOKOnly, 0},
    {"askDeleteCustomLog", "Are you sure you would like to delete the custom log '<ST>'?", "Delete Custom Log?", vbYesNo + vbDefaultButton2, vbYes},
    {"showMsgEnterIdNumber", "Please enter a ID number.", "No ID Number", vbOKOnly, 0},
    {"askCleanUpLogs", "All logs will be deleted.\r\nClean up logs now?", "Clean Up Log Records", vbYesNo, vbYes},
    {"askCleanUpLogs.ageAndMaximum", "Log entries more than <ST> days old will be removed.\r\nA maximum of <ST> log entries will be kept.\r\nClean up logs now?", "Clean Up Log Records", vbYesNo, vbYes},
    {"askCleanUpLogs.age", "Log entries more than <ST> days old will be removed.\r\nClean up logs now?", "Clean Up Log Records", vbYesNo, vbYes},
    {"askCleanUpLogs.maximum", "A maximum of <ST> log entries will be kept.\r\nClean up logs now?", "Clean Up Log Records", vbYesNo, vbYes},
    {"askCleanUpAttendance", "All attendance records will be deleted.\r\nClean up now?", "Clean Up Attendance Records", vbYesNo, vbYes},
    {"askCleanUpAttendance.ageAndMaximum", "Attendance Records more than <ST> days old will be removed.\r\nA maximum of <ST> attendance records will be kept.\r\nClean up now?", "Clean Up Attendance Records", vbYesNo, vbYes},
    {"askCleanUpAttendance.age", "Attendance Records more than <ST> days old will be removed.\r\nClean up now?", "Clean Up Attendance Records", vbYesNo, vbYes},
    {"askCleanUpAttendance.maximum", "A maximum of <ST> attendance records will be kept.\r\nClean up now?", "Clean Up Attendance Records", vbYesNo, vbYes},
    {"showMsgNoLogEntriesPresent", "There are no log entries to save.", "No Log Entries Present", vbOKOnly, 0},
    {"showMsgNoRecordsToPrint", "There are no records to print.", "No Log Entries Present", vbOKOnly, 0},
    {"showMsgEmailDisabled", "E-mail notifications are currently disabled system-wide. No e-mails can be\r\nsent until an Administrator configures the e-mail notification settings.\r\n\r\nTo configure, open Admin > Configure Quendel Server Settings and select E-mail Notifications.", "Invalid E-mail Settings", vbOKOnly, 0},

    // User accounts, functional groups and passwords.
    {"showMsgMissingPassword", "Please enter a password.", "Missing Password", vbOKOnly, 0},
    {"showMsgRetypePassword", "Please re-type the password for confirmation.", "Re-type Password", vbOKOnly, 0},
    {"showMsgPasswordMismatch", "The Password and Re-type Password entries do not match. Please try again.", "Password Mismatch", vbOKOnly, 0},
    {"showMsgInvalidOldPassword", "The Old Password specified is not valid. Please re-type the valid password.", "Invalid Old Password", vbOKOnly, 0},
    {"showMsgInvalidPassword", "The system could not log you on. Make sure that your user name is correct, then type your password again.", "Invalid Password", vbOKOnly, 0},
    {"showMsgEnterUserName", "Please enter a user name.", "Enter User Name", vbOKOnly, 0},
    {"showMsgUserAlreadyExists", "User '<ST>' already exists.", "User Already Exists", vbOKOnly, 0},
    {"askDeleteUser", "Are you sure you want to delete user \"<ST>\"?", "Delete User Name", vbYesNo + vbDefaultButton2, vbYes},
    {"showMsgCannotDeleteBuiltInUser", "Cannot delete Built-in-User '<ST>'.", "Built in User", vbOKOnly, 0},
    {"askContinueWithoutUsers", "Atleast one user must be provided. Would you like to continue without users?", "", vbYesNo, vbYes},
    {"getMsgNoUsersSpecified", "There are no users specified.", "", vbOKOnly, 0},
    {"getMsgNoUsers", "NO USERS", "", vbOKOnly, 0},
    {"showMsgDesignInterfaceInaccessible", "User '<ST>' does not have rights to access the design interface.", "Design Interface Inaccessible", vbOKOnly, 0},
    {"showMsgGroupAlreadyExists", "Group '<ST>' already exists.", "Group Already Exists", vbOKOnly, 0},
    {"showMsgEnterFunctionalGroupName", "Please enter a unique functional group name.", "Enter Functional Group Name", vbOKOnly, 0},
    {"showMsgFunctionalGroupExists", "A functional group named '<ST>' already exists.", "Functional Group Already Exists", vbOKOnly, 0},
    {"askDeleteFunctionalGroup", "Are you sure you would like to delete the functional group '<ST>'?", "Delete Functional Group?", vbYesNo + vbDefaultButton2, vbYes},
    {"showMsgCannotRemoveBuiltInGroup", "Cannot remove Built-in-Functional Group '<ST>'.", "Built in Funtional Group", vbOKOnly, 0},
    {"showMsgCannotModifyBuiltInGroup", "Cannot modify Built-in-Functional Group '<ST>'.", "Built in Funtional Group", vbOKOnly, 0},
    {"askContinueWithoutFunctionalGroups", "Atleast one functional group must be provided. Would you like to continue without functional groups?", "", vbYesNo, vbYes},
    {"getMsgNoFunctionalGroups", "There are no functional groups present in the list.", "", vbOKOnly, 0},
    {"getMsgSelectFunctionalGroup", "Select a functional group from the list to view its description.", "", vbOKOnly, 0},

    // Filters, profiles, reports and settings.
    {"askSaveDialogChanges", "Do you want to save changes made via this dialog?", "Close Dialog", vbYesNo, vbYes},
    {"showMsgConfigurationNeeded", "One or more of the selected options are not configured. Configure or uncheck the marked options to continue.", "Configuration Needed", vbOKOnly, 0},
    {"showMsgSelectFilter", "Please select a filter from the list.", "", vbOKOnly, 0},
    {"showMsgEnterFilterName", "Please enter a name for the filter.", "", vbOKOnly, 0},
    {"showMsgFilterExists", "The filter <ST> already exists. Please enter a different name.", "Filter Exists", vbOKOnly, 0},
    {"askDeleteFilter", "Are you sure that you want to permanently delete <ST>?", "Delete Filter", vbYesNo, vbYes},
    {"askUpdateFilter", "Are you sure you want to update <ST>?", "Update Filter", vbYesNo, vbYes},
    {"askSaveFilter", "Do you want to save changes to this filter?", "Save Filter", vbYesNoCancel, 0},
    {"askSaveFilter.replace", "A filter named '<ST>' already exists. Do you want to replace it with this filter?", "Save Filter", vbYesNoCancel, 0},
    {"showMsgInvalidFilterCriteria", "Specified filter criteria is not valid. Correct the problem and try again.", "", vbOKOnly, 0},
    {"showMsgEnterProfileName", "Please enter a name for the workstation profile.", "", vbOKOnly, 0},
    {"showMsgSelectWorkstationProfile", "Please select a workstation profile from the list.", "", vbOKOnly, 0},
    {"showMsgProfileNameExists", "The profile <ST> already exists. Please enter a different name.", "Profile Name Exists", vbOKOnly, 0},
    {"askDeleteWorkstationProfile", "Are you sure that you want to permanently delete <ST>?", "Delete Workstation Profile", vbYesNo, vbYes},
    {"askUpdateWorkstationProfile", "Are you sure you want to update <ST>?", "Update Workstation Profile", vbYesNo, vbYes},
    {"showMsgNoWorkstationProfiles", "There are no workstation profiles saved in the company database.", "No Workstation Profiles", vbOKOnly, 0},
    {"showMsgInvalidWidth", "The width value is outside the allowed range.", "Invalid Width", vbOKOnly, 0},
    {"showMsgInvalidDateRange", "The selected date range is invalid.\r\nThe From date needs to be earlier than the To date.", "", vbOKOnly, 0},
    {"showMsgSelectGroupOrLocationForChart", "At least one cardholder group or location must be selected to generate a chart.", "", vbOKOnly, 0},
    {"showMsgStartTimeAfterEndTime", "The value set for the start time is after the value set for the end time.\r\nPlease make the necessary adjustment.", "Start Time After End Time", vbOKOnly, 0},
    {"showMsgDepreciationMethodMappingIncorrect", "One or more of the mapped fields is the same.  Make sure all values are unique.", "Depreciation Method Mapping Incorrect", vbOKOnly, 0},
    {"showMsgDepreciationReportFieldsMissing", "One or more of the required mapped fields is missing.  Please make sure all required values are entered.", "Depreciation Report Missing Required Fields", vbOKOnly, 0},
    {"showMsgSelectHostEmailField", "Please select a host e-mail field from the drop-down list or enter recipient e-mail addresses.", "", vbOKOnly, 0},
    {"showMsgEnterEmailMessage", "Please enter an e-mail message.", "", vbOKOnly, 0},
    {"showMsgMessageIncomplete", "At least one message has a blank title or text. Please enter the title and text for each message.", "Message is Incomplete", vbOKOnly, 0},

    // Designs, imports, printing and encoding. "{card}" is the edition's card noun.
    {"showMsgImportDatabaseQuestion", "Do you want import the database information connected to the design?\r\n\r\nPress Yes to import the design and database\r\nPress No to import just the design\r\nPress Cancel to abort the operation", "Import Database?", vbYesNoCancel, 0},
    {"askImportDesign", "Would you like to import the design from this file as well?", "Import Design?", vbYesNo, vbYes},
    {"askLaunchDesigner", "The program will now launch '<ST> - Designer' to edit the design.", "Launch Designer?", vbYesNo, vbYes},
    {"askLaunchDesigner.question", "Do you want to continue?", "Launch Designer?", vbYesNo, vbYes},
    {"showMsgLinkedDatabaseReadOnly", "The database linked to this <ST> is read-only.\r\nContact the administrator to rectify the problem.", "The linked database is read-only.", vbOKOnly, 0},
    {"askRemapKeyFields", "You have changed the database source. As a result, some field mappings may no longer be valid. \r\n\r\nWould you like to re-map the key fields?\r\n\r\nClick Yes to automatically re-map the fields.\r\nClick No to continue using the current fields mappings.", "Database Source Changed", vbYesNo, vbYes},
    {"askUpdateExistingRecords", "Do you want to update records when the import data matches the primary key's value?\r\nClick No to add all imported records to the database as new records.", "Update Existing Records?", vbYesNo + vbQuestion, vbYes},
    {"showMsgRecordsImported", "<ST> records imported successfully.", "Import Complete", vbOKOnly, 0},
    {"askSaveImportErrorLog", "<ST> records imported successfully, <ST> records could not be imported.\r\n\r\nDo you want to save the error log?\r\n\r\nOk: save error log as a file\r\nCancel: do not save error log", "Record Import Results", vbOKCancel, vbOK},
    {"showMsgNoDatabaseFieldInPath", "There are no database field present in the specified file path", "", vbOKOnly, 0},
    {"askConfirmDatabaseScan", "To build the list of items, <ST> will scan the entire database table. This process may take several minutes depending on the number of records in your database table.\r\n\r\nDo you want to continue?", "Confirm Database Scan", vbYesNo, vbYes},
    {"showMsgCannotOpenGettingStartedGuide", "The Getting Started Guide could not be opened. Make sure that you have a PDF viewer such as Adobe Acrobat installed and try again.", "Cannot Open Getting Started Guide", vbOKOnly, 0},
    {"askContinueWithoutUvLayer", "<ST>\r\n\r\nThe selected printer does not appear to support printing to the UV layer. If you believe this to be incorrect, please contact us. Refer to the Help menu for contact information.\r\n\r\nYou may also set the printer type manually in the Print Setup dialog.\r\n\r\nDo you want to continue printing?", "UV Layer Not Supported", vbYesNo, vbYes},
    {"askConfirmFPanelPrinting", "The cards selected for print contain F-panel (UV) objects. Do not close <ST> until the printer has finished printing all cards or F-panel objects will not be printed properly.", "Do Not Close Software Until Printing Is Completed", vbOKCancel, vbOK},
    {"showMsgUnableToPrintRecord", "Unable to print your {card} at this time\r\n\r\nViolated Rules - <ST>", "Unable To Print Record", vbOKOnly, 0},
    {"showMsgMagneticStripeError", "An error occured while preparing the magnetic stripe data. Please check that the data is valid. The print job has been cancelled.", "Magnetic Stripe Error", vbOKOnly, 0},
    {"showMsgEnterChipData", "Please enter the data to be encoded.", "Chip Data Entered", vbOKOnly, 0},
    {"showMsgInvalidExternalEncoder", "Please enter a valid encoder application (*.exe).", "Invalid External Encoder", vbOKOnly, 0},
    {"showMsgChipEncodingNotConfigured", "Chip encoding has not been configured. Enable chip encoding in the designer and try again.", "Chip Encoding Not Configured", vbOKOnly, 0},
    {"showMsgEncoderErrorNotInstalled", "An error occured while accessing the encoder module. Please verify that the encoder module is installed and try again. If you continue to experience errors, contact techical support.", "Encoder Error / Not Installed", vbOKOnly, 0},
    {"showMsgEncodingError", "The following error occurred during the encoding process:\r\n\r\n<ST>", "Encoding Error", vbOKOnly, 0},
    {"askContinueAfterEncodingError", "The following error occurred during the encoding process:\r\n\r\n<ST>\r\n\r\nDo you want to continue printing?", "Encoding Error", vbYesNo, vbYes},
    {"askContinueAfterEncodingError.encoding", "The following error occurred during the encoding process:\r\n\r\n<ST>\r\n\r\nDo you want to continue encoding?", "Encoding Error", vbYesNo, vbYes},
    {"showMsgEncodingSuccessful", "Encoding was successful.", "Success", vbOKOnly, 0},

    // Check-in, attendance and kiosk.
    {"askConfirmCheckIn", "Are you sure that you want to check in record(s) '<ST>'?", "Confirm Check In", vbYesNo, vbYes},
    {"askConfirmCheckOut", "Are you sure that you want to check out record(s) '<ST>'?", "Confirm Check Out", vbYesNo, vbYes},
    {"askContinueAfterCheckInFailure", "Could not check in record with ID = '<ST>'.", "Check In Failed", vbYesNo + vbDefaultButton2, vbYes},
    {"askContinueAfterCheckInFailure.question", "Do you want to continue checking in the remaining records?", "Check In Failed", vbYesNo + vbDefaultButton2, vbYes},
    {"askContinueAfterCheckInFailure.last", "", "Check In Failed", vbOKOnly, 0},
    {"askContinueAfterCheckOutFailure", "Could not check out record with ID = '<ST>'.", "Check Out Failed", vbYesNo + vbDefaultButton2, vbYes},
    {"askContinueAfterCheckOutFailure.question", "Do you want to continue checking out the remaining records?", "Check Out Failed", vbYesNo + vbDefaultButton2, vbYes},
    {"askContinueAfterCheckOutFailure.last", "", "Check Out Failed", vbOKOnly, 0},
    {"showMsgCheckInCompleted", "Finished checking in record(s): '<ST>'.", "Check In Completed", vbOKOnly, 0},
    {"showMsgCheckOutCompleted", "Finished checking out record(s): '<ST>'.", "Check Out Completed", vbOKOnly, 0},
    {"showMsgCheckInFailedReason", "Reason: ", "Check In Failed", vbOKOnly, 0},
    {"askConfirmMarkAbsent", "Are you sure you want to mark record(s) '<ST>' absent?", "Confirm Mark Absent", vbYesNo, vbYes},
    {"showMsgAbsentMarkingCompleted", "Finished marking record(s) absent: '<ST>'.", "Absent Marking Completed", vbOKOnly, 0},
    {"askConfirmMarkTardy", "Are you sure you want to mark record(s) '<ST>' tardy?", "Confirm Mark Tardy", vbYesNo, vbYes},
    {"showMsgTardyMarkingCompleted", "Finished marking record(s) tardy: '<ST>'.", "Tardy Marking Completed", vbOKOnly, 0},
    {"showMsgTimeInAfterTimeOut", "The Date / Time in must be before the Date / Time Out", "Invalid Date Range", vbOKOnly, 0},
    {"askDeleteAttendanceLogs", "Are you sure you want to permanently delete the selected attendance logs?", "", vbYesNo, vbYes},
    {"showMsgNoRecordSelected", "Please select a record and then click Next.", "No Record Selected", vbOKOnly, 0},
    {"showMsgManualUpdateFieldsRequired", "At least one required database field is blank. Fill in the marked fields before continuing.", "Manual Update Database Fields Required", vbOKOnly, 0},
    {"showMsgDirectoryLookupNoRecords", "No records were found that match the provided data.", "Directory Lookup Failed - No Records Found", vbOKOnly, 0},
    {"showMsgNoDirectoryLookupFieldsMapped", "No directory fields have been mapped to this group's records.\r\nPlease check the Directory Lookup settings.", "No Directory Lookup Fields Mapped", vbOKOnly, 0},
    {"askEnterKioskMode", "<ST> is about to enter kiosk mode. You will not be able to close the program or switch applications while in kiosk mode. \r\n\r\nTo exit kiosk mode and return to the login screen, click on the <ST> logo in the bottom, left corner of the screen.\r\n\r\nTouchscreen: place your finger on the Quendel logo for four seconds\r\nMouse: hold down the left mouse button on the Quendel logo for four seconds\r\n\r\nDo you want to continue?", "Enter Kiosk Mode", vbYesNo, vbYes},
    {"showMsgKioskModeDisabled", "Kiosk mode is disabled on this workstation.  \r\n\r\nTo enable kiosk mode: \r\nWorkstation Options > Main Menu > Enable Kiosk Mode", "Kiosk Mode Disabled", vbOKOnly, 0},
};

// The header declares catalogue(), so the helpers can call it although it is defined after them.
const MessageTable& table() { return catalogue(); }
// Returns the finished, translated text with the values in place. Do not confuse it with the
// table's own text(), which returns the raw English and is used below wherever pieces are joined
// before the lookup.
QString text(const char* procedure, const QVariantList& args = {}) { return table().translated(procedure, args); }
// Returns the button code. Callers with an OK-only row ignore it; those with three buttons pass it
// on, because a bool could not tell No from Cancel.
int show(const char* procedure, const QVariantList& args = {}) { return table().show(procedure, args); }
// For rows whose fifth field names the agreeing button. Any other button gives false, so a closed
// or refused question leaves the caller on its cautious path.
bool ask(const char* procedure, const QVariantList& args = {}) { return table().ask(procedure, args); }
// Turns a button code into a yes or no for the boxes that are not opened through ask(). The test
// against 0 comes first because 0 means that no box was shown; without it, a row whose expected
// answer is 0 would count a missing box as agreement. Such a row gives false for every answer.
bool isExpected(const char* procedure, int answer) { return answer != 0 && answer == table().entry(procedure).expected; }
QString productLabel() { return modProductLabel::getProductLabel(); }
// Put around error descriptions and server locations before they enter a text, because either may
// contain a connection string with its password.
QString masked(const QString& text) { return MessageTable::masked(text); }

// The text translated here and shown as it is; the common box translates the title.
int showHere(const char* procedure, const QVariantList& args = {})
{
    // Translates and fills the text before the box sees it, so the box must not look it up again.
    // The button code is returned, and a question has to pass it through isExpected.
    return table().showReady(procedure, text(procedure, args));
}

// The text and the title translated here; the common box shows both as they are.
int showHereWithTitle(const char* procedure)
{
    // Takes no values, so it suits rows without places. The title is translated here as well
    // because the false in the call switches off the box's own lookup for both; leaving the title
    // in English would show it in English.
    const MessageTable::Entry& row = table().entry(procedure);
    return showMessage(text(procedure), row.style, modL10::translate(table().title(procedure)), false);
}

// Shared by the check-in and check-out failures. For record 17 the text is the sentence with '17',
// a blank line, the reason and, if more records wait, another blank line and the question. The
// question and the reason arrive ready to show; this function translates only the sentence about
// the record. The result says whether the caller's loop should go on.
bool askContinueAfterFailure(const char* procedure, const QString& question, const char* lastProcedure,
                             const QString& recordId, bool moreRemain, const QString& reason)
{
    // The reason is shown as the caller passes it.
    const QString report = text(procedure, {recordId}) + kCrLf + kCrLf + reason;
    // The question makes sense only while records are left. The answer is judged by the row of the
    // procedure itself, whose expected button is vbYes and whose default button is No.
    if (moreRemain)
        return isExpected(procedure, table().showReady(procedure, report + kCrLf + kCrLf + question));
    // For the last record the report is shown under the row that has an OK button alone. That row
    // has no text of its own; it lends its title and style.
    table().showReady(lastProcedure, report);
    // Nothing was asked, so there is no refusal to report, and true lets the caller finish in the
    // normal way.
    return true;
}

// The whole text looked up as built, with the values written into it.
QString scannerText(const char* procedure, int resultCode)
{
    // The code is written in before the lookup, so the localiser sees, for instance, a text ending
    // in (Error: -16) and not the marker. A translation is therefore found per code, not per
    // message. In the row without the marker the replacement changes nothing.
    return modL10::translate(table().text(procedure).replace(QStringLiteral("{code}"), QString::number(resultCode)));
}

} // namespace

const MessageTable& catalogue()
{
    // Created at the first call and kept to the end of the program, so the row references taken
    // below stay usable. The language guarantees a single construction even if threads race for
    // it.
    static const MessageTable messages(kMessages);
    return messages;
}

// General purpose. Ready texts are shown as given, with any connection-string password masked.

void showMsgErrorText(const QString& readyText) { table().showReady("showMsgErrorText", masked(readyText)); }
// The row has neither text nor title; it contributes the critical icon. The text must come
// translated, since it is shown as it is.
void showMsgStartupError(const QString& readyText) { table().showReady("showMsgStartupError", masked(readyText)); }
void showMsgPlainText(const QString& readyText) { table().showReady("showMsgPlainText", masked(readyText)); }
void showMsgPlainTextWithTitle(const QString& readyText, const QString& title)
{
    // The title comes from the caller and, with false, is not looked up, so it has to be
    // translated already. Just the text is masked, not the title.
    showMessage(masked(readyText), table().entry("showMsgPlainTextWithTitle").style, title, false);
}

void showMsgErrorTextWithTitle(const QString& errorText, const QString& title)
{
    // An empty text means that there is no error to report, so callers can pass their error string
    // without a test. A text of spaces is not empty and is still shown.
    if (errorText.isEmpty())
        return;
    // With true the box looks up text and title itself, so this function expects English, whereas
    // showMsgPlainTextWithTitle expects finished texts. Swapping one for the other changes what
    // the user reads in a translated program.
    showMessage(errorText, table().entry("showMsgErrorTextWithTitle").style, title, true);
}

QString askForText(const QString& prompt, const QString& title, const QString& defaultText, bool translate)
{
    // The flag covers the prompt and the title together. The default text is never translated,
    // because it is a value the user may accept as it stands, such as a proposed name.
    const QString shownPrompt = translate ? modL10::translate(prompt) : prompt;
    const QString shownTitle = translate ? modL10::translate(title) : title;
    // The dialog is reached through the launchers in base, so this module needs no dialog class of
    // its own.
    const std::optional<QString> answer = modDialogs::getLaunchers().askForText(shownPrompt, shownTitle, defaultText);
    // No answer from the dialog and an answer of nothing but spaces both end as an empty string. A
    // caller testing isEmpty() treats them alike and cannot tell which one happened.
    return answer ? answer->trimmed() : QString();
}

QString askForNewListItemName(const QStringList* items, const QString& baseText, const QString& prompt,
                              const QString& title, int maxLength, bool translate)
{
    // Without a list there is nothing to make a unique name against, so the result is empty and no
    // prompt opens.
    if (!items)
        return {};
    // The proposal is worked out against the items as they are now and put in the box as the
    // default. The user can overwrite it, and what is typed is not compared with the list here, so
    // a caller that needs unique names has to compare.
    const QString proposal = modListVBControls::getUniqueNameForNewListItem(*items, baseText);
    // The second trim is needed because the cut can leave a space at the end: with a limit of 6,
    // "Front door" is cut to "Front " and then trimmed to "Front". A negative limit makes left()
    // return the whole text, so nothing is cut.
    return askForText(prompt, title, proposal, translate).left(maxLength).trimmed();
}

// The boxes of the central error report and of internal failures.

void showMsgUnknownError(const QString& procedureName) { show("showMsgUnknownError", {procedureName}); }
void showMsgMemoryAllocationError(const QString& procedureName) { show("showMsgMemoryAllocationError", {procedureName}); }

void showMsgPrinterError(int errorNumber, const QString& procedureName, const QString& description)
{
    // The values follow the order of the places: procedure, number, description. The description
    // is masked because a driver's or database's message may repeat the connection string.
    show("showMsgPrinterError", {procedureName, errorNumber, masked(description)});
}

void showMsgErrorDetails(int errorNumber, const QString& procedureName, const QString& description)
{
    // Same order of values as the printer box, but the row labels the number and the description
    // separately. This is also where error numbers without a box of their own end up, through the
    // adapter at the end.
    show("showMsgErrorDetails", {procedureName, errorNumber, masked(description)});
}

void showMsgCannotInstantiateClass(const QString& className)
{
    // The first place takes a fixed word, the second the class. For a class named Foo the text
    // reads: wkvCreateObject: Does not know how to instantiate Foo.
    show("showMsgCannotInstantiateClass", {QStringLiteral("wkvCreateObject:"), className});
}

void showMsgOutOfMemory() { show("showMsgOutOfMemory"); }
// The number comes first and the product label second, the reverse of the texts that open with the
// label. For error 7 the first line reads: Error: 7.
void showMsgUnexpectedDocumentError(int errorNumber) { show("showMsgUnexpectedDocumentError", {errorNumber, productLabel()}); }
void showMsgPictureBoxAllocationError() { show("showMsgPictureBoxAllocationError", {productLabel()}); }
void showMsgPictureBoxCorrupted() { show("showMsgPictureBoxCorrupted", {productLabel()}); }

// Installation and settings.

bool showMsgMdacMissing() { return ask("showMsgMdacMissing", {productLabel()}); }
void showMsgUnableToLaunch(const QString& programName) { show("showMsgUnableToLaunch", {programName}); }
void showMsgOleObjectNotPastable(const QString& className)
{
    // Three places, filled in order: the label, a fixed phrase and the class. For the class
    // Package the second line becomes [ OLE object type: Package ]. The fixed phrase is a value,
    // not part of the row, so the row's translation does not cover it.
    show("showMsgOleObjectNotPastable", {productLabel(), QStringLiteral("OLE object type"), className});
}
void showMsgRestartForLanguage() { show("showMsgRestartForLanguage"); }
// Asks and does nothing else; the caller carries out the reset. The row has OK and Cancel, so the
// agreeing answer is vbOK, not vbYes.
bool askResetAllOptions() { return ask("askResetAllOptions"); }

// Printing and printers.

void showMsgNoPrintersInstalled() { show("showMsgNoPrintersInstalled"); }
void showMsgQuantityValuesAreZeros() { show("showMsgQuantityValuesAreZeros"); }
void showMsgNothingToPrint() { show("showMsgNothingToPrint"); }
void showMsgInvalidPageRange() { show("showMsgInvalidPageRange"); }
// The driver name heads the text so that the user can see which printer was judged. True means
// that the user wants to print all the same. The chip, RFID and UV questions work in the same way,
// each with its own row, so that their wording can differ.
bool askContinueWithoutMagneticStripe(const QString& driverName) { return ask("askContinueWithoutMagneticStripe", {driverName}); }
bool askContinueWithoutChipEncoding(const QString& driverName) { return ask("askContinueWithoutChipEncoding", {driverName}); }
bool askContinueWithoutRfidEncoding(const QString& driverName) { return ask("askContinueWithoutRfidEncoding", {driverName}); }
void showMsgPrinterOffline(const QString& printerName) { show("showMsgPrinterOffline", {printerName}); }
// Asks a question in spite of its name: true means go on with the printer. The second button is
// the default, so pressing Enter answers No.
bool showMsgNonSharedPrinter(const QString& printerName) { return ask("showMsgNonSharedPrinter", {printerName}); }
// Also a question behind a showMsg name. The search for a paper size is the caller's work and
// should start only after true.
bool showMsgAutoSelectPaperSize() { return ask("showMsgAutoSelectPaperSize", {productLabel()}); }
void showMsgAutoSelectFailed() { show("showMsgAutoSelectFailed"); }

// Picks the note by type: ptEPL2 gets the one about speed, and any other value, known or not, gets
// the one about choosing a type by hand.
void showMsgPrinterTypeDetection(int printerType)
{
    // The type's name, already translated, is part of the text the localiser looks up.
    const QString note = table().text(printerType == modPrinterKinds::ptEPL2 ? "showMsgPrinterTypeDetection.epl2"
                                                                            : "showMsgPrinterTypeDetection.other");
    // Builds "Found: ", the type's name, a blank line and the note, and only then has the whole
    // looked up. The name has no place of its own in the text, so a translation belongs to one
    // type; a new type needs an entry of its own.
    table().showBuilt("showMsgPrinterTypeDetection", table().text("showMsgPrinterTypeDetection.found")
                                                         + modProductCaption::captionPrinterTypeName(printerType)
                                                         + kCrLf + kCrLf + note);
}

// The number is written as it is passed, so the caller must count tracks the way the user does: 2
// gives "Please enter data for Track 2."
void showMsgMissingTrackData(int trackNumber) { show("showMsgMissingTrackData", {trackNumber}); }
void showMsgMissingRfidData() { show("showMsgMissingRfidData"); }
// The five minutes stand in the text only. Nothing here measures time, so a caller that changes
// its waiting time has to change the row as well.
bool askMoreTime() { return ask("askMoreTime"); }
bool askStopPrinting() { return ask("askStopPrinting"); }
// This function and the next are the ones declared in modMSGFields.h, which is why that small
// header is included above. A change of signature has to be made there too.
void showMsgEnterFieldName() { show("showMsgEnterFieldName"); }
void showMsgFieldNameExists(const QString& name) { show("showMsgFieldNameExists", {name}); }

// Data sources, drop-down lists and the opening of the company database.

void showMsgUnableToLoadFile(const QString& errorText) { show("showMsgUnableToLoadFile", {masked(errorText)}); }
void showMsgSchemaNotSupported() { show("showMsgSchemaNotSupported"); }
void showMsgNumberDecimalSymbolMissing() { show("showMsgNumberDecimalSymbolMissing"); }
void showMsgCurrencyDecimalSymbolMissing() { show("showMsgCurrencyDecimalSymbolMissing"); }
void showMsgCurrencyThousandSymbolMissing() { show("showMsgCurrencyThousandSymbolMissing"); }
void showMsgDateFormatMissing() { show("showMsgDateFormatMissing"); }
// The default button is No, as in the question about a printer that is not shared, so Enter keeps
// the user from choosing a database that other machines cannot reach.
bool askUseNonSharedDatabase(const QString& filePath) { return ask("askUseNonSharedDatabase", {filePath}); }
// Returns the wording for the caller to place, while the next function shows the same wording in a
// box. They read two separate rows, so a rewording has to be made in both.
QString getMsgSpecifyUniqueIdField() { return text("getMsgSpecifyUniqueIdField"); }
void showMsgSpecifyUniqueIdField() { show("showMsgSpecifyUniqueIdField"); }
QString getMsgNoRecordsSelectedForEdit() { return text("getMsgNoRecordsSelectedForEdit"); }
void showMsgNoFieldsSelected() { show("showMsgNoFieldsSelected"); }
void showMsgBlankDropDownListName() { show("showMsgBlankDropDownListName"); }
void showMsgDropDownListAlreadyExists(const QString& listName) { show("showMsgDropDownListAlreadyExists", {listName}); }
bool askDeleteDropDownList(const QString& listName) { return ask("askDeleteDropDownList", {listName}); }

// The test trims first, so a value of spaces is reported as blank and not as a pair of quotes with
// nothing visible between them.
void showMsgDuplicateDropDownListEntry(const QString& value)
{
    // The value fills the opening that names it; the blank opening leaves it unused.
    const char* opening = value.trimmed().isEmpty() ? "showMsgDuplicateDropDownListEntry.blank"
                                                    : "showMsgDuplicateDropDownListEntry.value";
    // The opening and the rest are joined in English and looked up as one sentence, with the place
    // for the value still open. For Red it reads: The value 'Red' is already present in the list.
    // One translation therefore serves all values, and a second one serves the blank case.
    table().showBuilt("showMsgDuplicateDropDownListEntry",
                      table().text(opening) + table().text("showMsgDuplicateDropDownListEntry.rest"), {value});
}

// showHere returns a button code, so it has to go through isExpected; used directly as a bool, a
// No would count as true. The same holds for the next function.
bool askRestoreDefaultLayout() { return isExpected("askRestoreDefaultLayout", showHere("askRestoreDefaultLayout")); }
bool askRevertLayout() { return isExpected("askRevertLayout", showHere("askRevertLayout")); }

// Reports why the server cannot be reached and, if wanted, asks whether to configure the
// connection. The reason selects the opening: 0 missing or not accessible, 1 read-only, any other
// value a general failure with the detail added. The detail is used in that last case alone. The
// result is the user's answer when a question was asked and otherwise true.
bool askConfigureServerConnection(const QString& location, int reason, const QString& detail, bool askToConfigure)
{
    QString english;
    switch (reason) {
    case 0: english = table().text("askConfigureServerConnection.missing"); break;
    case 1: english = table().text("askConfigureServerConnection.readOnly"); break;
    // The detail, a connection's error text, is part of the text the localiser looks up.
    default: english = table().text("askConfigureServerConnection.unable") + masked(detail); break;
    }
    // Each of the three openings has one place, for the location, so a single value fits them all.
    // It is masked because a location can be a connection string.
    const QVariantList args{masked(location)};
    if (askToConfigure) {
        // The question is added to the English before the lookup, so the text with it and the text
        // without it are two different keys for the localiser.
        english += table().text("askConfigureServerConnection.ask");
        // The row of the question supplies the title, the Yes and No buttons and the expected
        // answer. Using the row of the plain report here would show an OK button and never give
        // true, since its expected answer is 0.
        return isExpected("askConfigureServerConnection.ask",
                          table().showBuilt("askConfigureServerConnection.ask", english, args));
    }
    table().showBuilt("askConfigureServerConnection", english, args);
    // Nothing was asked, so there is no refusal. A caller that passed askToConfigure as false must
    // not read this as a wish to configure.
    return true;
}

// True says that a box was shown, not that the user agreed to anything; the row has a single OK
// button.
bool showMsgServerInUse(const QString& location) { return show("showMsgServerInUse", {masked(location)}) != 0; }
void showMsgAuthenticationRequired(const QString& location) { show("showMsgAuthenticationRequired", {masked(location)}); }

// User accounts, functional groups and passwords.

void showMsgMissingPassword() { show("showMsgMissingPassword"); }
void showMsgRetypePassword() { show("showMsgRetypePassword"); }
void showMsgPasswordMismatch() { show("showMsgPasswordMismatch"); }

// Lets code that holds a message and a title reach the matching password box. The titles are
// compared with their English wording, so the caller must pass them untranslated, and a title
// changed in the table must be changed here too. Any other title falls through to a box with the
// caller's message and title as they are.
void showMsgPasswordRefusal(const QString& message, const QString& title)
{
    if (title == u"Missing Password")
        showMsgMissingPassword();
    else if (title == u"Password Mismatch")
        showMsgPasswordMismatch();
    else if (title == u"Re-type Password")
        showMsgRetypePassword();
    else
        showMsgPlainTextWithTitle(message, title);
}
void showMsgInvalidOldPassword() { show("showMsgInvalidOldPassword"); }

// Shows the box and always returns false, whatever the box answers, so a check can report and fail
// in a single return statement. Other functions below follow the same pattern, among them
// showMsgEnterUserName, showMsgNoRecordSelected and showMsgCameraConnectionFailure.
bool showMsgInvalidPassword()
{
    show("showMsgInvalidPassword");
    return false;
}

// The constant false lets a validation step stop with this call as its result.
bool showMsgEnterUserName()
{
    show("showMsgEnterUserName");
    return false;
}

void showMsgUserAlreadyExists(const QString& userName) { show("showMsgUserAlreadyExists", {userName}); }
// Only asks; the deletion is up to the caller. No is the default button, as in the questions about
// deleting groups, locations and custom logs below.
bool askDeleteUser(const QString& userName) { return ask("askDeleteUser", {userName}); }

// False is the refusal itself: a caller can return it as the result of its attempt to delete. The
// full name, not an identifier, is what the user sees in the quotes.
bool showMsgCannotDeleteBuiltInUser(const QString& fullName)
{
    show("showMsgCannotDeleteBuiltInUser", {fullName});
    return false;
}

// True means go on with an empty list, so the caller should reach this question only after finding
// that there are no users.
bool askContinueWithoutUsers() { return ask("askContinueWithoutUsers"); }
QString getMsgNoUsersSpecified() { return text("getMsgNoUsersSpecified"); }
QString getMsgNoUsers() { return text("getMsgNoUsers"); }
void showMsgDesignInterfaceInaccessible(const QString& userName) { show("showMsgDesignInterfaceInaccessible", {userName}); }
// Similar to showMsgGroupNameExists further down and with the same title, but with its own row and
// wording. The two are translated separately.
void showMsgGroupAlreadyExists(const QString& groupName) { show("showMsgGroupAlreadyExists", {groupName}); }
void showMsgEnterFunctionalGroupName() { show("showMsgEnterFunctionalGroupName"); }
void showMsgFunctionalGroupExists(const QString& groupName) { show("showMsgFunctionalGroupExists", {groupName}); }
bool askDeleteFunctionalGroup(const QString& groupName) { return ask("askDeleteFunctionalGroup", {groupName}); }

// Removing and modifying have separate rows because the verb is part of the sentence. Both
// functions return false so that the caller can stop with the result.
bool showMsgCannotRemoveBuiltInGroup(const QString& groupName)
{
    show("showMsgCannotRemoveBuiltInGroup", {groupName});
    return false;
}

bool showMsgCannotModifyBuiltInGroup(const QString& groupName)
{
    show("showMsgCannotModifyBuiltInGroup", {groupName});
    return false;
}

bool askContinueWithoutFunctionalGroups() { return ask("askContinueWithoutFunctionalGroups"); }
QString getMsgNoFunctionalGroups() { return text("getMsgNoFunctionalGroups"); }
QString getMsgSelectFunctionalGroup() { return text("getMsgSelectFunctionalGroup"); }

// Cardholder groups, locations and logs.

void showMsgEnterCardholderGroupName() { show("showMsgEnterCardholderGroupName"); }
void showMsgGroupNameExists(const QString& groupName) { show("showMsgGroupNameExists", {groupName}); }
// The text warns that the group's logs go too. Nothing is deleted here, so the caller has to
// remove both to keep that statement true.
bool askDeleteCardholderGroup(const QString& groupName) { return ask("askDeleteCardholderGroup", {groupName}); }
QString getMsgRectifyCardholderGroup() { return text("getMsgRectifyCardholderGroup"); }
bool askContinueWithoutGroups() { return ask("askContinueWithoutGroups"); }
void showMsgCardholderGroupNeeded() { show("showMsgCardholderGroupNeeded"); }
void showMsgEnterLocationName() { show("showMsgEnterLocationName"); }
void showMsgLocationAlreadyExists(const QString& locationName) { show("showMsgLocationAlreadyExists", {locationName}); }
bool askDeleteLocation(const QString& locationName) { return ask("askDeleteLocation", {locationName}); }
bool askContinueWithoutLocations() { return ask("askContinueWithoutLocations"); }
void showMsgLocationNeeded() { show("showMsgLocationNeeded"); }
void showMsgLogAlreadyExists(const QString& logName) { show("showMsgLogAlreadyExists", {logName}); }

// Lists what still has to be filled in before a custom log can be saved. A true flag in the
// argument means that the item is missing, not that it is present.
void showMsgIncompleteLogData(const IncompleteLogData& missing)
{
    // The order of this list is the order of the lines in the box. A new flag needs an entry here
    // and a row in the table, otherwise it has no line in the message.
    const std::pair<bool, const char*> lines[] = {
        {missing.name, "showMsgIncompleteLogData.name"},
        {missing.dates, "showMsgIncompleteLogData.dates"},
        {missing.action, "showMsgIncompleteLogData.action"},
        {missing.result, "showMsgIncompleteLogData.result"},
        {missing.location, "showMsgIncompleteLogData.location"},
        {missing.group, "showMsgIncompleteLogData.group"},
        {missing.user, "showMsgIncompleteLogData.user"},
        {missing.column, "showMsgIncompleteLogData.column"},
        {missing.reportField, "showMsgIncompleteLogData.reportField"},
    };
    // The heading is translated by itself, as is each line below. Translating the joined text
    // instead would need an entry for each combination of nine flags, 512 in all.
    QString shown = text("showMsgIncompleteLogData") + kCrLf + kCrLf;
    // Each missing item adds one line. With name and user missing, the box shows the heading, a
    // blank line and those two lines in table order. If no flag is set, the heading stands alone,
    // so the caller should test for that before calling.
    for (const auto& [isMissing, line] : lines)
        if (isMissing)
            shown += text(line) + kCrLf;
    // Already translated: the localiser leaves it unless it holds the whole text.
    table().showBuilt("showMsgIncompleteLogData", shown, {QString()});
}

bool askDeleteCustomLog(const QString& logName) { return ask("askDeleteCustomLog", {logName}); }
void showMsgEnterIdNumber() { show("showMsgEnterIdNumber"); }

namespace {
// Chooses the wording for a clean-up by the two flags and returns true only for the agreeing
// button. Title, style and expected answer come from the row named by procedure in all four cases;
// the other keys supply text alone. The logs and the attendance records share this, each with its
// own four rows.
bool askCleanUp(const char* procedure, const char* ageAndMaximum, const char* age, const char* maximum,
                bool removeByAge, bool keepMaximum, int ageInDays, int maximumCount)
{
    // Both limits apply, and the values go in the order of the text, age before maximum. With 30
    // and 1000 it says that log entries more than 30 days old will be removed and a maximum of
    // 1000 will be kept.
    if (removeByAge && keepMaximum)
        return isExpected(procedure, table().showBuilt(procedure, table().text(ageAndMaximum), {ageInDays, maximumCount}));
    // Only the age limit is left to test for here, since the case of both has returned already.
    // The text has one place, so the maximum is not passed.
    if (removeByAge)
        return isExpected(procedure, table().showBuilt(procedure, table().text(age), {ageInDays}));
    // Reached only without an age limit. The days are ignored, whatever number the caller gave.
    if (keepMaximum)
        return isExpected(procedure, table().showBuilt(procedure, table().text(maximum), {maximumCount}));
    // With neither limit the row's own text is used, which says that all records will be deleted.
    // Two false flags therefore do not mean that there is nothing to do, and the caller must not
    // pass them in that sense.
    return ask(procedure);
}
} // namespace

// The numbers are used only when their flag is set, so a caller may pass whatever it holds for a
// limit that is switched off. The function asks; it removes no entries.
bool askCleanUpLogs(bool removeByAge, bool keepMaximum, int ageInDays, int maximumEntries)
{
    return askCleanUp("askCleanUpLogs", "askCleanUpLogs.ageAndMaximum", "askCleanUpLogs.age", "askCleanUpLogs.maximum",
                      removeByAge, keepMaximum, ageInDays, maximumEntries);
}

// Same decision as for the logs, with the rows that speak of attendance records.
bool askCleanUpAttendance(bool removeByAge, bool keepMaximum, int ageInDays, int maximumRecords)
{
    return askCleanUp("askCleanUpAttendance", "askCleanUpAttendance.ageAndMaximum", "askCleanUpAttendance.age",
                      "askCleanUpAttendance.maximum", removeByAge, keepMaximum, ageInDays, maximumRecords);
}

void showMsgNoLogEntriesPresent() { show("showMsgNoLogEntriesPresent"); }
void showMsgNoRecordsToPrint() { show("showMsgNoRecordsToPrint"); }
void showMsgEmailDisabled() { show("showMsgEmailDisabled"); }

// ID scanner, signatures and image acquisition.

QString getMsgScannerErrorText(int resultCode, bool recognition)
{
    // Maps a scanner's result code to a translated text. The recognition flag matters for three
    // codes, -4, -15 and -40, which mean one thing while a document is being recognised and
    // another during other scanner work. A text with a code in it shows the number the scanner
    // gave, so the user can pass it on.
    switch (resultCode) {
    case 0: return scannerText("getMsgScannerErrorText.noBarcode", resultCode);
    case -1: return scannerText("getMsgScannerErrorText.noDevice", resultCode);
    case -2: return scannerText("getMsgScannerErrorText.stateNotSupported", resultCode);
    // This code has no text. A caller that shows or stores the result has to be ready for an empty
    // string.
    case -3: return {};
    case -4:
        // During recognition this says that the chosen state did not match; otherwise it uses the
        // same text as -1, with -4 as the number shown.
        return scannerText(recognition ? "getMsgScannerErrorText.noStateMatch" : "getMsgScannerErrorText.noDevice",
                           resultCode);
    case -15:
    // Handled together with -15. During recognition the user is told to check the position of the
    // document, in a text without a number. Otherwise the scanner is reported as busy, and the
    // number keeps the two apart: (Error: -15) or (Error: -40).
    case -40:
        return scannerText(recognition ? "getMsgScannerErrorText.documentPosition" : "getMsgScannerErrorText.busy",
                           resultCode);
    case -16: return scannerText("getMsgScannerErrorText.templatesMissing", resultCode);
    case -101: return scannerText("getMsgScannerErrorText.invalidAngle", resultCode);
    case -103: return scannerText("getMsgScannerErrorText.invalidDestination", resultCode);
    case -132: return scannerText("getMsgScannerErrorText.noImage", resultCode);
    // Catches the codes not listed, positive ones included. The number in the text is then the
    // only clue to what happened.
    default: return scannerText("getMsgScannerErrorText.unknown", resultCode);
    }
}

void showMsgScannerError(int resultCode, bool recognition)
{
    const MessageTable::Entry& row = table().entry("showMsgScannerError");
    // The text is already translated when it arrives, so the box is called with false, and the
    // title has to be translated here for the same reason.
    showMessage(getMsgScannerErrorText(resultCode, recognition), row.style, modL10::translate(table().title("showMsgScannerError")),
                false);
}

void showMsgScannerRefreshFailed() { show("showMsgScannerRefreshFailed"); }
void showMsgNoScannerDevice() { show("showMsgNoScannerDevice"); }

void showMsgScannerDriversNotInstalled(bool idDocumentModulesInstalled, bool businessCardModuleInstalled)
{
    // The flags say what is installed, so the lines are added for the flags that are false. One
    // flag covers two lines, driver's licence and passport scanning. With both flags true the list
    // would be empty between head and tail, so the call makes sense only when a module is missing.
    QString english = table().text("showMsgScannerDriversNotInstalled.head");
    if (!idDocumentModulesInstalled)
        english += table().text("showMsgScannerDriversNotInstalled.idDocuments");
    if (!businessCardModuleInstalled)
        english += table().text("showMsgScannerDriversNotInstalled.businessCard");
    english += table().text("showMsgScannerDriversNotInstalled.tail");
    // The text is looked up after joining, so each combination of missing modules is a key of its
    // own. The place in the tail stays open until then and takes the address of the downloads
    // page, which keeps the address out of the translations.
    table().showBuilt("showMsgScannerDriversNotInstalled", english, {modProductLabel::getDownloadsPageAddress()});
}

// Asks for the calibration card, runs the calibration and reports how it went. True is returned
// only if the user agreed, a scanner was given and it does not ask for calibration afterwards.
bool askCalibrateScanner(infScannerCalibration* scanner, bool calibrationRequired)
{
    // The sentence that calibration is required goes in front when the scanner demanded it, and it
    // ends with a space so that the two sentences join properly. The request then has two possible
    // wordings, each with its own lookup.
    QString request = table().text("askCalibrateScanner");
    if (calibrationRequired)
        request.prepend(table().text("askCalibrateScanner.required"));
    // The question is evaluated first, so the box appears even when there is no scanner object;
    // the null test then stops the function before the pointer is used. Cancel and a null scanner
    // give the same false.
    if (!isExpected("askCalibrateScanner", table().showBuilt("askCalibrateScanner", request, {QString()})) || !scanner)
        return false;
    // Success is not taken from this call but from asking the scanner again afterwards whether it
    // still needs calibration.
    scanner->calibrate();
    // A state that cannot be read counts as calibrated.
    const bool calibrated = !scanner->needsCalibration().value_or(false);
    // The report of the outcome appears under the title of the request, and its button code is
    // ignored because nothing is being asked any more.
    table().showBuilt("askCalibrateScanner",
                      table().text(calibrated ? "askCalibrateScanner.succeeded" : "askCalibrateScanner.failed"));
    return calibrated;
}

void showMsgSignatureRequired() { show("showMsgSignatureRequired"); }
// Returns the raw English, because it uses the table's text() and not the helper of that name. A
// caller that shows it has to have it translated first.
QString getMsgUnableToAcquireImage() { return table().text("getMsgUnableToAcquireImage"); }

// Company database, server and accounts.

bool askUpgradeConfigurationFiles() { return ask("askUpgradeConfigurationFiles", {productLabel()}); }

bool askUpdateQuendelServer(const QString& location)
{
    // The label fills the first place and the location the second. The two texts about a server
    // update that follow use the same order, so the three can be changed alike.
    return ask("askUpdateQuendelServer", {productLabel(), masked(location)});
}

void showMsgQuendelServerUpdateRequired(const QString& location)
{
    show("showMsgQuendelServerUpdateRequired", {productLabel(), masked(location)});
}

void showMsgQuendelServerUpdateFailed(const QString& location)
{
    show("showMsgQuendelServerUpdateFailed", {productLabel(), masked(location)});
}

// This text names only the server, so the location is the single value and the label is not
// passed.
void showMsgSoftwareNotCompatible(const QString& location) { show("showMsgSoftwareNotCompatible", {masked(location)}); }

void showMsgInvalidServerConfiguration(const QString& location)
{
    // Here the location comes first, then the label, then the address of the upgrade page, because
    // the text opens with the server file. Copying the order from the functions above would put
    // the label where the path belongs.
    show("showMsgInvalidServerConfiguration",
         {masked(location), productLabel(), modProductLabel::getServerUpgradePageAddress()});
}

bool askSynchronizeQuendelServer() { return ask("askSynchronizeQuendelServer"); }

void showMsgUnableToConnectToServer(int errorNumber, const QString& description)
{
    // The number goes first and is shown even if the description is empty. The description is
    // masked, as a failed connection is the likeliest place for a connection string to be
    // repeated.
    show("showMsgUnableToConnectToServer", {errorNumber, masked(description)});
}

// The names fill one place, so the caller passes them already joined, with its own separators or
// line breaks.
void showMsgRequiredTablesMissing(const QString& tableNames) { show("showMsgRequiredTablesMissing", {tableNames}); }
void showMsgNoAdministratorsGroup() { show("showMsgNoAdministratorsGroup"); }
void showMsgNoAdministratorAccount() { show("showMsgNoAdministratorAccount"); }

void showMsgDatabaseRestoreFailed(int errorNumber, const QString& description)
{
    // Same two values in the same order as for a failed connection.
    show("showMsgDatabaseRestoreFailed", {errorNumber, masked(description)});
}

void showMsgDatabaseRestoreComplete() { show("showMsgDatabaseRestoreComplete"); }
void showMsgDatabaseBackupFailed() { show("showMsgDatabaseBackupFailed"); }
// OK is the agreeing answer and means that the user will choose another folder; Cancel gives
// false. The folder itself is neither checked nor changed here.
bool askInvalidSqlServerDataFolder(const QString& folderPath) { return ask("askInvalidSqlServerDataFolder", {folderPath}); }
void showMsgDatabaseNameMissing() { show("showMsgDatabaseNameMissing"); }
void showMsgNoBackupFileSelected() { show("showMsgNoBackupFileSelected"); }
// Reports a name that the caller has found to be reserved. The list of reserved names is not kept
// here.
void showMsgInvalidDatabaseName(const QString& databaseName) { show("showMsgInvalidDatabaseName", {databaseName}); }
// True allows the caller to overwrite the data. This row sets no second default button, so Enter
// is not turned into a No as it is in the questions about deleting users or groups.
bool askReplaceExistingDatabase(const QString& databaseName) { return ask("askReplaceExistingDatabase", {databaseName}); }
void showMsgInvalidDatabaseBackupFile(const QString& filePath) { show("showMsgInvalidDatabaseBackupFile", {filePath}); }
void showMsgResourceLockBroken() { show("showMsgResourceLockBroken"); }
void showMsgResourceNotAvailable() { show("showMsgResourceNotAvailable"); }
void showMsgInvalidAdministratorPassword() { show("showMsgInvalidAdministratorPassword"); }

void showMsgActiveDirectoryAccountLinked(const QString& otherUserName)
{
    // The value is the account that already holds the link, not the name just typed; passing the
    // typed name would send the user to the wrong account.
    show("showMsgActiveDirectoryAccountLinked", {otherUserName});
}

void showMsgActiveDirectoryUserNameMissing() { show("showMsgActiveDirectoryUserNameMissing"); }
void showMsgActiveDirectoryNotConfigured() { show("showMsgActiveDirectoryNotConfigured"); }
void showMsgDirectoryAccountVerified(const QString& accountName) { show("showMsgDirectoryAccountVerified", {accountName}); }
void showMsgDirectoryAccountNotVerified(const QString& accountName) { show("showMsgDirectoryAccountNotVerified", {accountName}); }

// Check-in, attendance and kiosk. The selection and status texts are translated here.

bool askConfirmCheckIn(const QString& selection) { return isExpected("askConfirmCheckIn", showHere("askConfirmCheckIn", {selection})); }
// The selection is put into the text before the box sees it, so the row is looked up with its
// place still open and the result is shown ready. For records 3-5 the English asks about checking
// out record(s) '3-5'.
bool askConfirmCheckOut(const QString& selection) { return isExpected("askConfirmCheckOut", showHere("askConfirmCheckOut", {selection})); }

bool askContinueAfterCheckInFailure(const QString& recordId, bool moreRemain, const QString& reason)
{
    // The question is translated here and passed on ready, since the shared function adds it to
    // the report without a lookup. The key ending in .last is used for the final record, when
    // there is nothing to continue with.
    return askContinueAfterFailure("askContinueAfterCheckInFailure", text("askContinueAfterCheckInFailure.question"),
                                   "askContinueAfterCheckInFailure.last", recordId, moreRemain, reason);
}

// The counterpart for checking out, with its own rows, so that the verb in each sentence and title
// fits.
bool askContinueAfterCheckOutFailure(const QString& recordId, bool moreRemain, const QString& reason)
{
    return askContinueAfterFailure("askContinueAfterCheckOutFailure", text("askContinueAfterCheckOutFailure.question"),
                                   "askContinueAfterCheckOutFailure.last", recordId, moreRemain, reason);
}

// Returns true whatever the box answered, the opposite of the functions that return a constant
// false. It tells the caller that the step is complete, not that the user agreed.
bool showMsgCheckInCompleted(const QString& selection)
{
    showHere("showMsgCheckInCompleted", {selection});
    return true;
}

bool showMsgCheckOutCompleted(const QString& selection)
{
    showHere("showMsgCheckOutCompleted", {selection});
    return true;
}

// The row is just the word with its colon and a space, and the reason follows it directly. The
// title is the one used for a failed check-in.
void showMsgCheckInFailedReason(const QString& reason)
{
    // Looked up as one text with the reason in it.
    table().showReady("showMsgCheckInFailedReason", modL10::translate(table().text("showMsgCheckInFailedReason") + reason));
}

// Asks before the change, and showMsgAbsentMarkingCompleted reports after it. Both show the same
// kind of selection text, so the caller should pass the same string to each.
bool askConfirmMarkAbsent(const QString& selection) { return isExpected("askConfirmMarkAbsent", showHere("askConfirmMarkAbsent", {selection})); }
void showMsgAbsentMarkingCompleted(const QString& selection) { showHere("showMsgAbsentMarkingCompleted", {selection}); }
bool askConfirmMarkTardy(const QString& selection) { return isExpected("askConfirmMarkTardy", showHere("askConfirmMarkTardy", {selection})); }
void showMsgTardyMarkingCompleted(const QString& selection) { showHere("showMsgTardyMarkingCompleted", {selection}); }
void showMsgTimeInAfterTimeOut() { show("showMsgTimeInAfterTimeOut"); }
bool askDeleteAttendanceLogs() { return ask("askDeleteAttendanceLogs"); }

// The false keeps the user on the current page when the caller returns it as its result.
bool showMsgNoRecordSelected()
{
    show("showMsgNoRecordSelected");
    return false;
}

void showMsgManualUpdateFieldsRequired() { show("showMsgManualUpdateFieldsRequired"); }
void showMsgDirectoryLookupNoRecords() { show("showMsgDirectoryLookupNoRecords"); }
void showMsgNoDirectoryLookupFieldsMapped() { show("showMsgNoDirectoryLookupFieldsMapped"); }
// The text has two places. The label fills the opening; the second value is a fixed word for the
// logo, so it does not follow the label when that changes.
bool askEnterKioskMode() { return ask("askEnterKioskMode", {productLabel(), QStringLiteral("Quendel")}); }
void showMsgKioskModeDisabled() { show("showMsgKioskModeDisabled"); }

// Watch lists, devices and access control.

void showMsgSelectDuplicateCheckField() { show("showMsgSelectDuplicateCheckField"); }
// The row warns that the change reaches all locations sharing the group. True is the user's
// consent, and the caller makes the change.
bool askDisableWatchListCheck() { return ask("askDisableWatchListCheck"); }

bool askContinueAfterWatchListError(const QString& errorText, bool continuingAllowed)
{
    // The same error is reported in one of two ways. If going on is allowed, the text ends in a
    // question and the user decides. Otherwise a row without the question and with an OK button is
    // shown.
    if (continuingAllowed)
        return ask("askContinueAfterWatchListError", {masked(errorText)});
    show("askContinueAfterWatchListError.notAllowed", {masked(errorText)});
    // The user had no choice to make, so the result is always false and the caller must stop.
    return false;
}

// Builds the text block that heads a record of a watch list match: kind of match, user, result,
// date, time, location and the heading for the record's details. The caller adds those details
// after the last line break. Each line is translated by itself. The user and the location are the
// ones current at the time of the call, so the block has to be built when the match happens, not
// later.
QString getMsgWatchListMatchDetails(int result, int matchKind)
{
    QString out;
    // 1 is a local match, 2 an online one and 3 both. Another value adds no sentence, and the
    // block then begins with the two line breaks that follow.
    switch (matchKind) {
    case 1: out = text("getMsgWatchListMatchDetails.local"); break;
    case 2: out = text("getMsgWatchListMatchDetails.online"); break;
    case 3: out = text("getMsgWatchListMatchDetails.both"); break;
    default: break;
    }
    out += kCrLf + kCrLf + text("getMsgWatchListMatchDetails.user", {modApp::getCurrentUserFullName()}) + kCrLf;
    // 0 is a refusal by the user, 1 an approval by the user and 2 an automatic refusal. For any
    // other value the line is left out completely, without a gap, because the line break belongs
    // to the line.
    switch (result) {
    case 0: out += text("getMsgWatchListMatchDetails.refused") + kCrLf; break;
    case 1: out += text("getMsgWatchListMatchDetails.allowed") + kCrLf; break;
    case 2: out += text("getMsgWatchListMatchDetails.automatic") + kCrLf; break;
    default: break;
    }
    // The date and the time alone, in the workstation's regional formats.
    const QDateTime now = Clock::currentDateTime();
    // The clock is read once, just above, so date and time belong to the same moment; two readings
    // around midnight could pair the old date with the new time. The system locale is used so that
    // the short formats follow the workstation's settings and not the program's language.
    const QLocale regional = QLocale::system();
    out += text("getMsgWatchListMatchDetails.date", {regional.toString(now.date(), QLocale::ShortFormat)}) + kCrLf;
    out += text("getMsgWatchListMatchDetails.time", {regional.toString(now.time(), QLocale::ShortFormat)}) + kCrLf;
    out += text("getMsgWatchListMatchDetails.location", {modApp::getCurrentLocationName()}) + kCrLf + kCrLf;
    // The heading is underlined with 21 hyphens, a fixed number that does not follow the length of
    // a translated heading. The block ends with a line break so that the details can be added
    // directly.
    out += text("getMsgWatchListMatchDetails.record") + kCrLf + QString(21, QLatin1Char('-')) + kCrLf;
    return out;
}

void showMsgFingerprintScannerException() { show("showMsgFingerprintScannerException"); }
void showMsgFingerprintNotScanned() { show("showMsgFingerprintNotScanned"); }
void showMsgFingerprintInitFailed() { show("showMsgFingerprintInitFailed"); }
void showMsgImageNotPresent() { showHere("showMsgImageNotPresent"); }
QString getMsgTextDoesNotFit() { return text("getMsgTextDoesNotFit"); }

// The false stands for no picture taken, so a capture step can return it directly.
bool showMsgCameraConnectionFailure()
{
    show("showMsgCameraConnectionFailure");
    return false;
}

void showMsgSelectDocumentType() { show("showMsgSelectDocumentType"); }
// The number follows COM in the text without a space, so 3 is shown as COM3. The caller passes the
// bare number, not the port's name.
void showMsgBackgroundScanConnectionError(int portNumber) { show("showMsgBackgroundScanConnectionError", {portNumber}); }
// The barcode's symbology names the box.
void showMsgEnterText() { show("showMsgEnterText"); }
// Any code other than 1 gets the text about adding objects, so a new tool needs no change here as
// long as it adds something.
void showMsgLayerHidden(int toolCode)
{
    // The selection tool (1) cannot pick; every other tool cannot add.
    show(toolCode == 1 ? "showMsgLayerHidden.select" : "showMsgLayerHidden.add");
}
void showMsgLayerNameExists(const QString& name) { show("showMsgLayerNameExists", {name}); }
void showMsgIncorrectDocumentPassword(const QString& productLabel, const QString& path)
{
    // The label is a parameter here and hides the helper of the same name inside this function, so
    // the caller decides which label appears. The path goes into the second place, in brackets on
    // the line below.
    show("showMsgIncorrectDocumentPassword", {productLabel, path});
}
void showMsgSecureSignAuthenticationFailed() { show("showMsgSecureSignAuthenticationFailed"); }
void showMsgInvalidFileLocation() { show("showMsgInvalidFileLocation"); }
void showMsgInvalidGridSize() { show("showMsgInvalidGridSize"); }
void showMsgEnterFieldCaption() { show("showMsgEnterFieldCaption"); }
// The problems arrive as one ready text and fill the middle of the message. No is the default
// button, so the user has to choose deliberately to keep data that is incomplete.
bool askContinueWithIncompleteData(const QString& problems) { return ask("askContinueWithIncompleteData", {problems}); }
void showMsgEnterUniqueFieldName(const QString& name) { show("showMsgEnterUniqueFieldName", {name}); }
// A question, although its name begins with showMsg: true means go on with the data as entered. It
// differs from the question about incomplete data in its first sentence and its title.
bool showMsgInvalidSerialData(const QString& problems) { return ask("showMsgInvalidSerialData", {problems}); }
// The terms are shown as one ready text. The caller works out the ten numbers; they are not
// counted here.
void showMsgFirst10Sequences(const QString& terms) { show("showMsgFirst10Sequences", {terms}); }

void showMsgEnterBarcodeData(const QString& title)
{
    // The title is the caller's and must be translated already, since the box is told to look
    // nothing up. The style is written out here and not read from the row, so changing the style
    // in the table has no effect on this box.
    modCLShare::showMessage(text("showMsgEnterBarcodeData"), vbOKOnly, title, false);
}
// Returns the user's answer, and the caller deletes the records on true.
bool showMsgDeleteRecordsFromBarcodeScanner() { return ask("showMsgDeleteRecordsFromBarcodeScanner"); }
void showMsgNoOpticonScannerFound() { show("showMsgNoOpticonScannerFound"); }
void showMsgPortwardenNotInstalled() { show("showMsgPortwardenNotInstalled"); }

// Puts the message together from up to three paragraphs: what was attempted, why it failed and the
// error text of the system. The row is used for its style only, and text and title come from the
// captions. For command 2, result -5 and an error text, the box shows the deactivation sentence,
// the one about a card already assigned, and the error.
bool showMsgAccessControlActionFailed(int commandCode, int resultCode, const QString& errorText)
{
    QString shown;
    // 2 and 3 share one sentence because both end in a card that could not be deactivated. A code
    // outside 0 to 4 adds nothing, and the message then starts with the reason.
    switch (commandCode) {
    case 0: shown = modProductCaption::captionUnableToActivateCard(); break;
    case 1: shown = modProductCaption::captionAcsRecordNotUpdated(); break;
    case 2:
    case 3: shown = modProductCaption::captionUnableToDeactivateCard(); break;
    case 4: shown = modProductCaption::captionCardIdFieldNotConfigured(); break;
    default: break;
    }
    // The blank line is added only after a first sentence; without this test an unknown command
    // would leave the box starting with empty lines.
    if (!shown.isEmpty())
        shown += kCrLf + kCrLf;
    // Two results have their own explanation. All others, including codes not known here, get the
    // general advice from captionAcsVerifyData, so this paragraph is added in every case.
    switch (resultCode) {
    case -5: shown += modProductCaption::captionCardAlreadyAssigned(); break;
    case -4: shown += modProductCaption::captionCardNotAvailable(); break;
    default: shown += modProductCaption::captionAcsVerifyData(); break;
    }
    // The error text is optional. When there is one, it is masked like the other system errors and
    // set off by a blank line.
    if (!errorText.isEmpty())
        shown += kCrLf + kCrLf + masked(errorText);
    // The box is called with false, so the captions have to come translated. The comparison with 0
    // tells the caller whether a box was shown; the OK button offers no choice to report.
    return showMessage(shown, table().entry("showMsgAccessControlActionFailed").style,
                       modProductCaption::captionAcsActionFailed(), false)
        != 0;
}

// Filters, profiles, reports and settings.

bool askSaveDialogChanges() { return ask("askSaveDialogChanges"); }
// Text and title are both translated before the call. The invalid width message and the two
// depreciation messages further down take the same route.
void showMsgConfigurationNeeded() { showHereWithTitle("showMsgConfigurationNeeded"); }
void showMsgSelectFilter() { show("showMsgSelectFilter"); }
void showMsgEnterFilterName() { show("showMsgEnterFilterName"); }
void showMsgFilterExists(const QString& filterName) { show("showMsgFilterExists", {filterName}); }
// True permits the deletion, which the caller performs. The text has no quotes around the name, so
// the name runs straight into the sentence.
bool askDeleteFilter(const QString& filterName) { return ask("askDeleteFilter", {filterName}); }
bool askUpdateFilter(const QString& filterName) { return ask("askUpdateFilter", {filterName}); }

// Asks before a filter is saved and returns the button code, because Yes, No and Cancel must stay
// distinct. The row's expected answer is 0, so the result cannot be judged through isExpected; the
// caller compares it with the button constants.
int askSaveFilter(bool sameName, const QString& filterName)
{
    // True means that the filter keeps its own name, and the question is simply whether to save
    // the changes. The name is not shown, so it is not passed.
    if (sameName)
        return show("askSaveFilter");
    // The name belongs to another filter, so the question is about replacing that one. Title and
    // buttons still come from the askSaveFilter row, which keeps the two forms alike.
    return table().showBuilt("askSaveFilter", table().text("askSaveFilter.replace"), {filterName});
}

void showMsgInvalidFilterCriteria() { show("showMsgInvalidFilterCriteria"); }
void showMsgEnterProfileName() { show("showMsgEnterProfileName"); }
void showMsgSelectWorkstationProfile() { show("showMsgSelectWorkstationProfile"); }
void showMsgProfileNameExists(const QString& profileName) { show("showMsgProfileNameExists", {profileName}); }
// Deleting and updating a profile have separate rows for text and title but work alike: the name
// goes into the sentence, and vbYes gives true.
bool askDeleteWorkstationProfile(const QString& profileName) { return ask("askDeleteWorkstationProfile", {profileName}); }
bool askUpdateWorkstationProfile(const QString& profileName) { return ask("askUpdateWorkstationProfile", {profileName}); }
void showMsgNoWorkstationProfiles() { show("showMsgNoWorkstationProfiles"); }
void showMsgInvalidDateRange() { show("showMsgInvalidDateRange"); }
void showMsgInvalidWidth() { showHereWithTitle("showMsgInvalidWidth"); }
// The chart needs one or the other, a group or a location, so the caller should show this only
// when both selections are empty.
void showMsgSelectGroupOrLocationForChart() { show("showMsgSelectGroupOrLocationForChart"); }
void showMsgStartTimeAfterEndTime() { show("showMsgStartTimeAfterEndTime"); }
void showMsgDepreciationMethodMappingIncorrect() { showHereWithTitle("showMsgDepreciationMethodMappingIncorrect"); }
void showMsgDepreciationReportFieldsMissing() { showHereWithTitle("showMsgDepreciationReportFieldsMissing"); }
void showMsgSelectHostEmailField() { show("showMsgSelectHostEmailField"); }
void showMsgEnterEmailMessage() { show("showMsgEnterEmailMessage"); }
void showMsgMessageIncomplete() { show("showMsgMessageIncomplete"); }

// Designs, imports, printing and encoding.

int showMsgImportDatabaseQuestion() { return show("showMsgImportDatabaseQuestion"); }
// True brings in the design as well. The wider question before it, about design and database
// together, has three buttons and returns the button code instead.
bool askImportDesign() { return ask("askImportDesign"); }

bool askLaunchDesigner()
{
    // The designer's name is translated before it becomes a value, because the lookup of the
    // sentence does not reach into the values put into it.
    const QString designer = modL10::translate(modProductLabel::getDesignerProductLabel());
    // The statement and the question are translated separately and joined with a single line
    // break, so the question follows on the next line without a gap.
    const QString shown = text("askLaunchDesigner", {designer}) + kCrLf + text("askLaunchDesigner.question");
    return isExpected("askLaunchDesigner", table().showReady("askLaunchDesigner", shown));
}

// The value is the edition's word for the group, taken from the captions, so one row serves all
// editions.
void showMsgLinkedDatabaseReadOnly() { show("showMsgLinkedDatabaseReadOnly", {modProductCaption::captionEntityGroup()}); }
// Yes re-maps the key fields and No keeps the present mappings, so false is a valid choice here
// and not a cancelled action.
bool askRemapKeyFields() { return isExpected("askRemapKeyFields", showHere("askRemapKeyFields")); }
bool askUpdateExistingRecords() { return ask("askUpdateExistingRecords"); }
void showMsgRecordsImported(int importedCount) { show("showMsgRecordsImported", {importedCount}); }
// The counts go in the order imported, then failed. With 95 and 5 the text says that 95 records
// were imported and 5 could not be. True means save the error log as a file; the saving is the
// caller's task.
bool askSaveImportErrorLog(int importedCount, int failedCount) { return ask("askSaveImportErrorLog", {importedCount, failedCount}); }
void showMsgNoDatabaseFieldInPath() { show("showMsgNoDatabaseFieldInPath"); }
bool askConfirmDatabaseScan() { return ask("askConfirmDatabaseScan", {productLabel()}); }
void showMsgCannotOpenGettingStartedGuide() { show("showMsgCannotOpenGettingStartedGuide"); }
bool askContinueWithoutUvLayer(const QString& driverName) { return ask("askContinueWithoutUvLayer", {driverName}); }
// Has to be asked before the job is sent, since it warns the user to keep the program open until
// the printer is done. Cancel gives false.
bool askConfirmFPanelPrinting() { return ask("askConfirmFPanelPrinting", {productLabel()}); }

void showMsgUnableToPrintRecord(const QString& violatedRules)
{
    // The card noun is part of the key, so each edition's wording is a text of its own.
    table().showBuilt("showMsgUnableToPrintRecord",
                      modProductCaption::fillEditionNouns(table().text("showMsgUnableToPrintRecord")), {violatedRules});
}

void showMsgMagneticStripeError() { showHere("showMsgMagneticStripeError"); }
void showMsgEnterChipData() { show("showMsgEnterChipData"); }
void showMsgInvalidExternalEncoder() { show("showMsgInvalidExternalEncoder"); }
void showMsgChipEncodingNotConfigured() { show("showMsgChipEncodingNotConfigured"); }
void showMsgEncoderErrorNotInstalled() { show("showMsgEncoderErrorNotInstalled"); }
// The error text is shown as the caller passes it, in a box with OK alone. Where the user may
// decide to go on, askContinueAfterEncodingError is the one to call.
void showMsgEncodingError(const QString& errorText) { show("showMsgEncodingError", {errorText}); }

bool askContinueAfterEncodingError(const QString& errorText, bool printing)
{
    // The two rows differ in the last word of the question, printing or encoding. Each has its own
    // expected answer, so ask() judges the reply by the row that was shown.
    return ask(printing ? "askContinueAfterEncodingError" : "askContinueAfterEncodingError.encoding", {errorText});
}

void showMsgEncodingSuccessful() { show("showMsgEncodingSuccessful"); }

} // namespace modMessages

namespace {
// The error report in base reaches the localiser and its boxes through this.
class MessageText final : public infMessageText
{
public:
    // Passes the text and its values straight on to the localiser, so code in base gets the same
    // translations as the boxes here.
    QString translate(const QString& text, const QVariantList& args) override { return modL10::translate(text, args); }

    // Chooses the box for an error by its number. The number 0 is reported as an unknown error
    // with the name of the procedure, since there is no description worth showing.
    void showErrorMessage(const QString& procedureName, int errorNumber, const QString& description) override
    {
        switch (errorNumber) {
        case 0: modMessages::showMsgUnknownError(procedureName); break;
        // This number and 32755 are passed over without a box, so an error report for either of
        // them leaves no trace on the screen.
        case 5:
        case 32755: break;
        case 480: modMessages::showMsgUnableToAllocateMemory(procedureName); break;
        // The three numbers from 482 to 484 share the printer box, and the number is shown in it
        // so that they can be told apart.
        case 482:
        case 483:
        case 484: modMessages::showMsgPrinterError(errorNumber, procedureName, description); break;
        // All other numbers get the box with procedure, number and description, so a new error
        // code is reported without any change here.
        default: modMessages::showMsgErrorDetails(errorNumber, procedureName, description);
        }
    }
};

// Registers the adapter while the program's static objects are being set up, so no start-up code
// has to call anything. The comma expression exists to give the variable a value; the call is what
// counts. The shared pointer hands the adapter over to base. The order of such start-up steps
// between source files is not fixed, so nothing that runs in another file's static set-up may
// count on the adapter being there.
[[maybe_unused]] const bool messageTextInstalled = (modCLShare::setMessageText(std::make_shared<MessageText>()), true);
} // namespace
