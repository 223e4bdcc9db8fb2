/*
 * Supplies the wording of the database messages and the functions that return, show or ask them. A
 * typical function hands its row name and arguments to text, show or ask, which pass them to the
 * MessageTable that catalogue() builds from kMessages. Others put a message together from several
 * rows, or take the text or title from the caller, and then use showReady, showBuilt or
 * showMessage directly. Apart from that table, which is built once and stays constant, nothing is
 * kept between calls, so the functions can be called in any order.
 */
#include "text/modMSGDB.h"

#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"

using namespace modCLShare;

namespace modMSGDB {
namespace {

// The columns are row name, English text, title, button style and expected answer. Rows with
// vbYesNo expect vbYes, the others hold 0. An empty text means that the function supplies it, as
// showMsgDatabaseErrorText does. A suffix such as ".rename" marks a further text of the same
// function. Each "<ST>" is filled in order, so the argument order in the function must follow the
// text. The English text is also the key of the translation lookup, so changing even a blank or a
// line break here separates it from its translation.
const MessageTable::Entry kMessages[] = {
    {"showMsgConnectionError", "", "", vbOKOnly + vbInformation, 0},
    {"getMsgConnectionError", "Connection Error", "", vbOKOnly, 0},
    {"getMsgConnectionFailed", "Connection to the database could not be established.\r\nPlease check the database connection settings.", "", vbOKOnly, 0},
    {"showMsgDatabaseSettings", "Please enter the data source's complete file path.\r\n\r\nExample: C:\\Data\\Company.mdb", "Database Settings", vbOKOnly + vbInformation, 0},
    {"showMsgTestConnectionSucceeded", "Test connection succeeded.", "Database Settings", vbOKOnly + vbInformation, 0},
    {"showMsgTestConnectionFailed", "Test connnection failed.\r\n\r\n<ST>", "", vbOKOnly + vbCritical, 0},
    {"showMsgTestConnectionUnknownError", "Test connnection failed.\r\n\r\n<ST>", "", vbOKOnly + vbCritical, 0},
    {"showMsgTestConnectionUnknownError.detail", "An unknown error has occurred. Please check the database connection settings.", "", vbOKOnly + vbCritical, 0},
    {"showMsgDatabaseErrorText", "", "", vbOKOnly + vbCritical, 0},
    {"getMsgDatabaseError", "Database Error", "", vbOKOnly, 0},
    {"getMsgErrorPrefix", "Error:", "", vbOKOnly, 0},
    {"askChangeDatabaseSettings", "You are about to change the database settings.\r\n\r\nYour document contains one or more database-linked objects.\r\nIf the new database field names do not match the old database\r\nfield names, you will need to update your document.\r\n\r\n\r\nDo you wish to continue ?", "", vbYesNo + vbInformation, vbYes},
    {"askChangeDatabaseTable", "You are about to change the associated database table.\r\n\r\nYour document contains one or more database-linked objects.\r\nIf the new table's field names do not match the old table's\r\nfield names, you will need to update your document.\r\n\r\nDo you wish to continue ?", "", vbYesNo + vbQuestion, vbYes},
    {"showMsgNoTablesCreateOne", "The database does not contain any tables.\r\nDo you want to create a table?", "", vbYesNo + vbQuestion, vbYes},
    {"askCreateTableInNewDatabase", "A new database has been created successfully.\r\nThe database does not contain any tables.\r\n\r\nDo you want to create a table now?", "", vbYesNo + vbQuestion, vbYes},
    {"showMsgNoTablesDefined", "", "", vbOKOnly, 0},
    {"getMsgNoTablesDefined", "No Tables Defined", "", vbOKOnly, 0},
    {"getMsgNoTablesDefinedInDatabase", "No Tables are defined in the database.", "", vbOKOnly, 0},
    {"getMsgNoTableTypeDefined", "No <ST> are defined in the database.", "", vbOKOnly, 0},
    {"getMsgNoTableTypeDefinedAddOne", "No <ST> are defined in the database. Please click on the Add button to add a <ST>.", "", vbOKOnly, 0},
    {"showMsgNoTableSourceSelected", "Please select a Table from the list.", "No Table Source Selected", vbOKOnly, 0},
    {"showMsgTableSourceNotDefined", "The <ST> '<ST>' is not defined in the database.\r\n\r\nPlease select a Table from the list.", "Invalid Table Source", vbOKOnly, 0},
    {"getMsgInvalidSourceTable", "The source table is invalid. Please select a valid source table.", "", vbOKOnly, 0},
    {"getMsgLinkedTableNotPresentDatabase", "Linked table '<ST>' is not present in the database.", "", vbOKOnly, 0},
    {"getMsgNoFieldsInTable", "There are no fields present in the table.", "", vbOKOnly, 0},
    {"getMsgNoFieldsDefineFirst", "There are no fields present in the table. Please define at least one field before adding records.", "", vbOKOnly, 0},
    {"getMsgNoFieldsInTableSource", "There are no fields present in the table SOURCE \"<ST>\".\r\n\r\nTo correct this problem:\r\n -  Add fields to the table", "", vbOKOnly, 0},
    {"getMsgNoTextFieldInTable", "There is no text field present in the table \"<ST>\".", "", vbOKOnly, 0},
    {"getMsgNoPictureFieldInTable", "There is no picture field present in the table \"<ST>\".", "", vbOKOnly, 0},
    {"getMsgNoTextFieldsClickNext", "There are no text fields present in the table.\r\nClick Next to continue.", "", vbOKOnly, 0},
    {"getMsgNoImageFieldsClickNext", "There are no Image fields present in the table.\r\nClick Next to continue.", "", vbOKOnly, 0},
    {"getMsgNoTablesEntry", "[No Tables]", "", vbOKOnly, 0},
    {"getMsgSelectTableEntry", "[Select Table]", "", vbOKOnly, 0},
    {"getMsgSelectPrimaryKeyEntry", "[Select Primary Key]", "", vbOKOnly, 0},
    {"getMsgNoFieldsEntry", "[No Fields]", "", vbOKOnly, 0},
    {"askSaveChanges", "Do you wish to save the changes?", "", vbYesNo, vbYes},
    {"askSaveCurrentRecord", "Do you want to save the current record?", "Save Record", vbYesNo, vbYes},
    {"askUpdateSelectedRecords", "Do you want to update selected records '<ST>' with the specified data?", "Save Changes", vbYesNo, vbYes},
    {"askUpdateRecords", "Are you sure you want to update records '<ST>' with the specified data?", "", vbYesNo, vbYes},
    {"askDeleteRecords", "Are you sure you want to delete record(s) '<ST>'?", "", vbYesNo + vbDefaultButton2, vbYes},
    {"askImportRecords", "Are you sure you want to import record(s) '<ST>'?", "Import Records", vbYesNo, vbYes},
    {"showMsgTableHasNoRecords", "The currently selected table does not contain any records.", "", vbOKOnly + vbCritical, 0},
    {"getMsgRecordEditStatus.adding", "Adding record <ST>", "", vbOKOnly, 0},
    {"getMsgRecordEditStatus.modifying", "Modifying record <ST> of <ST>", "", vbOKOnly, 0},
    {"getMsgRecordEditStatus.updating", "Updating records <ST> of <ST>", "", vbOKOnly, 0},
    {"getMsgDataSourceReadOnly", "The currently selected data source is Read-Only.", "", vbOKOnly, 0},
    {"getMsgNoRecordsMatchFilter", "No records were found that match the filter conditions.", "", vbOKOnly, 0},
    {"getMsgNoRecordsInLinkedTable", "There are no records present in the linked database table.", "", vbOKOnly, 0},
    {"getMsgNoRecordsInLinkedReadOnlyDatabase", "There are no records present in the linked Read-Only database.", "", vbOKOnly, 0},
    {"showMsgRecordPositionCouldNotSet", "The record position could not be set.", "", vbOKOnly + vbCritical, 0},
    {"getMsgRecordPositionCouldNotSet", "The record position could not be set.", "", vbOKOnly, 0},
    {"getMsgTheRecordsCannotBeModified", "The records cannot be modified.", "", vbOKOnly, 0},
    {"getMsgTheRecordsetIsNotOpen", "The recordset is not open.", "", vbOKOnly, 0},
    {"getMsgUnknownSaveError", "An unknown error occurred while attempting to save the records.\r\n\r\nPossible causes:\r\n   -  The records are not updatable\r\n   -  An error occurred while saving record values\r\n   -  The field is too small to accept the amount of\r\n      data you attempted to add.", "", vbOKOnly, 0},
    {"showMsgRequiredFieldsMissing", "The following required field(s) are missing:\r\n\r\n<ST>", "", vbOKOnly + vbCritical, 0},
    {"showMsgFieldDoesntExist", "Field '<ST>' does not exist.", "Field Doesn't Exist", vbOKOnly + vbCritical, 0},
    {"showMsgInvalidFieldTypeForOperation", "Data type of field '<ST>' is not valid for this operation.", "Invalid Field Type", vbOKOnly + vbCritical, 0},
    {"showMsgInvalidFieldType", "Invalid field type.", "", vbOKOnly + vbCritical, 0},
    {"showMsgFieldAlreadyExists", "The same field cannot be defined more than once.", "Field Already Exists", vbOKOnly, 0},
    {"askDeleteField", "Are you sure you want to delete the field [<ST>]?", "", vbYesNo + vbQuestion + vbDefaultButton2, vbYes},
    {"promptForFieldName", "Enter a new name for the field.", "Add Field", vbOKOnly, 0},
    {"promptForFieldName.rename", "Enter a new name for the field.", "Rename Field", vbOKOnly, 0},
    {"askAutoScanFields", "There are fields defined in the field list. Scanning the\r\ntext file for fields will reset the field list.\r\n\r\nDo you wish to continue?", "Auto Scan Confirmation", vbYesNo + vbInformation, vbYes},
    {"showMsgNoMergedFieldPresent", "No field is present in the merged fields section.", "No Field Present", vbOKOnly, 0},
    {"showMsgBinaryFieldCannotBeCombined", "A database field of type 'binary' cannot be combined\r\nwith additional fields or text.", "", vbOKOnly, 0},
    {"showMsgInvalidAutoUpdateConfiguration", "One or more Auto Updates is not configured properly.\r\n\r\nPlease verify the following:\r\n - A database field is selected for each update\r\n - A formula is selected for each update\r\n - A parameter is selected for each update that requires a parameter\r\n\r\nClick Yes to continue configuring Auto Updates\r\nClick No to close this dialog and discard invalid Auto Updates", "Invalid Auto Update Configuration", vbYesNo, vbYes},
    {"showMsgNoDatabaseRecordsSelectedPrinting", "No database records are currently selected for printing.\r\nPlease select the records that you would like to print.", "No Database Records Selected For Printing", vbOKOnly, 0},
    {"showMsgNoLiveDataRecord", "No database record is currently selected for live data.\r\nDo you want to select a record now?", "", vbYesNo, vbYes},
    {"showMsgNoRecordsInFilteredTable", "There are no records present in the filtered table \"<ST>\".\r\n\r\nTo correct this problem:\r\n -  Modify 'Filter & Sort' conditions for printing\r\n -  Add records to the database", "No Records Present", vbOKOnly, 0},
    {"showMsgNoRecordsInTable", "", "No Records Present", vbOKOnly, 0},
    {"getMsgNoRecordsInTable", "There are no records present in the table \"<ST>\".\r\n\r\nTo correct this problem:\r\n -  Add records to the database", "", vbOKOnly, 0},
    {"promptForFind", "Enter a keyword to search.", "Find Matching Record", vbOKOnly, 0},
    {"showMsgEnterSearchText", "Please enter text for the search.", "Enter Text", vbOKOnly, 0},
    {"getMsgSearchingDatabaseFor", "Searching database for '<ST>'.", "", vbOKOnly, 0},
    {"getMsgSearchTextNotFound", "Search text '<ST>' was not found.", "", vbOKOnly, 0},
    {"getMsgRecordsSearched", "The records have been searched.", "", vbOKOnly, 0},
    {"showMsgNoSearchableFieldsPresent", "There are no searchable fields present.", "No Searchable Fields Present", vbOKOnly, 0},
    {"showMsgNoRecordsForSearch", "There are no records present for the search.", "No Records Present", vbOKOnly, 0},
    {"showMsgNoTableSelectedFilter", "No table is selected to filter.", "", vbOKOnly + vbCritical, 0},
    {"showMsgFilterCriteriaMissing", "One or more required filter criteria fields are blank. Complete any missing fields and try again.", "Filter Criteria Missing", vbOKOnly, 0},
    {"showMsgCannotApplyFilter", "The specified filter criteria appears to be invalid and cannot be applied. Verify and fix any incorrect criteria and try again.", "Cannot Apply Filter", vbOKOnly, 0},
    {"showMsgInvalidCustomFilter", "The custom filter contains error(s). Probable causes are listed below.\r\n\r\n1. The filter contains a reserved word, a missing or misspelled\r\n   argument name, or incorrect punctuation.\r\n2. Comparison Operators might not be supported by the currently\r\n   configured database.\r\n3. The brackets, if used, might not be in order.", "Invalid Custom Filter", vbOKOnly + vbExclamation, 0},
    {"showMsgFilterReset", "The filter could not be applied due to one or more of \r\nthe following reasons:\r\n\r\n   -  field comparison is not supported by\r\n      the database connection\r\n   -  field sort is not supported by the\r\n      database connection\r\n\r\nThe filter has been reset.", "", vbOKOnly + vbCritical, 0},
    {"askClearFilter", "Are you sure that you want to clear the filter?", "Clear Filter", vbYesNo, vbYes},
    {"getMsgInvalidFilterCriteria", "The filter criteria shown below is invalid:\r\n\r\n<ST>\r\n\r\nPlease verify that the field(s) exists and that a valid compare method is selected for the data types.", "", vbOKOnly, 0},
    {"getMsgParenthesesDoNotMatch", "One or more of the parenthesis do not match.", "", vbOKOnly, 0},
    {"showMsgIncompleteSortCriteria", "No sort criteria was entered.\r\nDo you want to continue?", "Incomplete Sort Criteria", vbOKOnly, 0},
    {"showMsgInvalidSortCriteria", "One or more fields may be empty.", "Invalid Sort Criteria", vbOKOnly, 0},
    {"showMsgSortCouldNotBeApplied", "The sort could not be applied. Check whether the sort field is supported by the database connection.", "", vbOKOnly + vbCritical, 0},
    {"getMsgSortFieldCannotBeApplied", "The sort criteria cannot be applied to the field:\r\n<ST>\r\n\r\nPlease make sure that the field exists and that it\r\ncan be used in a sort.", "", vbOKOnly, 0},
    {"getMsgDuplicateSortField", "The same field \"<ST>\" cannot be specified for a sort more than one time.", "", vbOKOnly, 0},
    {"showMsgFilterNameNotUnique", "Please enter a unique filter name.", "", vbOKOnly + vbExclamation, 0},
    {"showMsgConfirmDeleteFilter", "Are you sure you would like to delete the filter \"<ST>\"?", "", vbYesNo, vbYes},
    {"getMsgNoFilterSet", "No Filter Set.", "", vbOKOnly, 0},
    {"getMsgNoFiltersInList", "There are no filters present in the list.", "", vbOKOnly, 0},
    {"getMsgSelectFilterToView", "Select a filter from the list to view its match condition.", "", vbOKOnly, 0},
};

// Goes through catalogue() rather than a static object of its own, so the table is ready whenever
// the first message is needed.
const MessageTable& table() { return catalogue(); }
// The name must match a row of kMessages exactly. It is a plain string, so the compiler does not
// notice when a row is renamed and its function is not. The arguments fill the "<ST>" places from
// left to right.
QString text(const char* procedure, const QVariantList& args = {}) { return table().translated(procedure, args); }
// For rows that hold their complete message. Text that was already filled in goes to showReady or
// showBuilt instead.
void show(const char* procedure, const QVariantList& args = {}) { table().show(procedure, args); }
// Meant for rows with an expected answer, that is the vbYesNo ones. A vbOKOnly row has 0 in that
// column and belongs with show.
bool ask(const char* procedure, const QVariantList& args = {}) { return table().ask(procedure, args); }

// Longest field name accepted, in QChar units. Both branches of promptForFieldName apply it: a new
// name passes it on as a limit, a renamed one is cut to it.
constexpr int kMaxFieldNameLength = 255;

} // namespace

const MessageTable& catalogue()
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid and can be held by callers.
    static const MessageTable messages(kMessages);
    return messages;
}

// Connection and database settings.

void showMsgConnectionError()
{
    // Joins three rows: the text and the title come from the two getMsg functions, and the style
    // from the row of this name, whose own text is empty. Both strings are already translated, and
    // false is passed as the last argument. showMsgNoLiveDataRecord, which hands over the text as
    // it stands in the table, passes true there.
    showMessage(getMsgConnectionFailed(), table().entry("showMsgConnectionError").style, getMsgConnectionError(), false);
}

QString getMsgConnectionError() { return text("getMsgConnectionError"); }
// Also serves as the body of showMsgConnectionError, so a change of wording shows up in both
// places.
QString getMsgConnectionFailed() { return text("getMsgConnectionFailed"); }
void showMsgDatabaseSettings() { show("showMsgDatabaseSettings"); }
void showMsgTestConnectionSucceeded() { show("showMsgTestConnectionSucceeded"); }

void showMsgTestConnectionFailed(const QString& detail)
{
    // The detail goes through masked() before it fills the "<ST>" place, as the error text in
    // showMsgDatabaseErrorText does. Keep that step for any text that comes from a connection
    // attempt. The finished message is then shown by modMessages, not by show().
    modMessages::showMsgErrorText(text("showMsgTestConnectionFailed", {MessageTable::masked(detail)}));
}

void showMsgTestConnectionUnknownError()
{
    // The explanation is translated on its own first and then put into the "<ST>" place of the
    // main text, so there are two lookups with two keys. Since the result is already complete, it
    // goes to showReady, which takes the row name along with the text.
    const QString detail = text("showMsgTestConnectionUnknownError.detail");
    table().showReady("showMsgTestConnectionUnknownError", text("showMsgTestConnectionUnknownError", {detail}));
}

void showMsgDatabaseErrorText(const QString& errorText)
{
    // The whole message is the caller's error text, masked first. Its row has neither text nor
    // title and contributes the style.
    table().showBuilt("showMsgDatabaseErrorText", MessageTable::masked(errorText));
}

QString getMsgDatabaseError() { return text("getMsgDatabaseError"); }
QString getMsgErrorPrefix() { return text("getMsgErrorPrefix"); }
bool askChangeDatabaseSettings() { return ask("askChangeDatabaseSettings"); }
bool askChangeDatabaseTable() { return ask("askChangeDatabaseTable"); }

// Tables and columns.

bool showMsgNoTablesCreateOne(int /*dataSourceKind: every kind gets the same text*/)
{
    // The argument has no effect on the question or on the result. True means that the user wants
    // to create a table now.
    return ask("showMsgNoTablesCreateOne");
}

bool askCreateTableInNewDatabase() { return ask("askCreateTableInNewDatabase"); }

void showMsgNoTablesDefined()
{
    // Built like showMsgConnectionError: body and title are the translated texts of two getMsg
    // functions, and the row of this name gives only the style. Hence the false at the end.
    showMessage(getMsgNoTablesDefinedInDatabase(), table().entry("showMsgNoTablesDefined").style, getMsgNoTablesDefined(),
                false);
}

QString getMsgNoTablesDefined() { return text("getMsgNoTablesDefined"); }
QString getMsgNoTablesDefinedInDatabase() { return text("getMsgNoTablesDefinedInDatabase"); }

QString getMsgNoTableTypeDefined(int tableType)
{
    // The table type appears in its plural form, because the sentence reads "No <ST> are defined".
    // The caption is worked out from the type number by modProductCaption.
    return text("getMsgNoTableTypeDefined", {modProductCaption::captionTableTypePlural(tableType)});
}

QString getMsgNoTableTypeDefinedAddOne(int tableType)
{
    // The order matters: the plural fills "No <ST> are defined" and the singular fills "to add a
    // <ST>". Swapping the two would still compile and give a wrong sentence.
    return text("getMsgNoTableTypeDefinedAddOne",
                {modProductCaption::captionTableTypePlural(tableType), modProductCaption::captionTableTypeName(tableType)});
}

void showMsgNoTableSourceSelected() { show("showMsgNoTableSourceSelected"); }

void showMsgTableSourceNotDefined(int tableType, const QString& tableName)
{
    // The type name fills the first place and the table name the quoted second one, so a table
    // called Staff appears as '<type>' followed by 'Staff' in the English text.
    show("showMsgTableSourceNotDefined", {modProductCaption::captionTableTypeName(tableType), tableName});
}

QString getMsgInvalidSourceTable() { return text("getMsgInvalidSourceTable"); }
// The name is inserted as given, and the quotes around it belong to the table's text, so callers
// pass it without quotes.
QString getMsgLinkedTableNotPresentDatabase(const QString& tableName) { return text("getMsgLinkedTableNotPresentDatabase", {tableName}); }
QString getMsgNoFieldsInTable() { return text("getMsgNoFieldsInTable"); }
QString getMsgNoFieldsDefineFirst() { return text("getMsgNoFieldsDefineFirst"); }
QString getMsgNoFieldsInTableSource(const QString& tableName) { return text("getMsgNoFieldsInTableSource", {tableName}); }
QString getMsgNoTextFieldInTable(const QString& tableName) { return text("getMsgNoTextFieldInTable", {tableName}); }
QString getMsgNoPictureFieldInTable(const QString& tableName) { return text("getMsgNoPictureFieldInTable", {tableName}); }
QString getMsgNoTextFieldsClickNext() { return text("getMsgNoTextFieldsClickNext"); }
QString getMsgNoImageFieldsClickNext() { return text("getMsgNoImageFieldsClickNext"); }
// The square brackets here and in the three entries below are part of the text and so of the
// translation key. Code that compares against such an entry should call the function, because the
// wording changes with the language.
QString getMsgNoTablesEntry() { return text("getMsgNoTablesEntry"); }
QString getMsgSelectTableEntry() { return text("getMsgSelectTableEntry"); }
QString getMsgSelectPrimaryKeyEntry() { return text("getMsgSelectPrimaryKeyEntry"); }
QString getMsgNoFieldsEntry() { return text("getMsgNoFieldsEntry"); }

// Records.

bool askSaveChanges() { return ask("askSaveChanges"); }
// The row offers Yes and No but no Cancel, so the caller gets a plain two-way answer and cannot
// offer to stay on the record.
bool askSaveCurrentRecord() { return ask("askSaveCurrentRecord"); }
// rangeList is text that already describes the records, such as "3-5". It is placed between quotes
// and is not checked or counted here.
bool askUpdateSelectedRecords(const QString& rangeList) { return ask("askUpdateSelectedRecords", {rangeList}); }
bool askUpdateRecords(const QString& rangeList) { return ask("askUpdateRecords", {rangeList}); }
// Its style contains vbDefaultButton2, which makes No the preselected button, so pressing Enter by
// habit does not delete. The questions about updating and importing have no such default.
bool askDeleteRecords(const QString& rangeList) { return ask("askDeleteRecords", {rangeList}); }
bool askImportRecords(const QString& rangeList) { return ask("askImportRecords", {rangeList}); }
void showMsgTableHasNoRecords() { show("showMsgTableHasNoRecords"); }

// Builds the status line from the edit mode and the record count. With a count of 20, modes 0 and
// 4 give "Adding record 21", mode 1 with range "3" gives "Modifying record 3 of 20", and mode 3
// with range "3-5" gives "Updating records 3-5 of 20".
QString getMsgRecordEditStatus(int editMode, const QString& rangeList, int recordCount)
{
    switch (editMode) {
    case 0:
    // The new record is not yet in recordCount, hence the one added. The range is not used in this
    // case.
    case 4: return text("getMsgRecordEditStatus.adding", {recordCount + 1});
    case 1: return text("getMsgRecordEditStatus.modifying", {rangeList, recordCount});
    case 3: return text("getMsgRecordEditStatus.updating", {rangeList, recordCount});
    // A mode without a text of its own, such as 2, leaves the status line empty.
    default: return {};
    }
}

QString getMsgDataSourceReadOnly() { return text("getMsgDataSourceReadOnly"); }
QString getMsgNoRecordsMatchFilter() { return text("getMsgNoRecordsMatchFilter"); }
QString getMsgNoRecordsInLinkedTable() { return text("getMsgNoRecordsInLinkedTable"); }
QString getMsgNoRecordsInLinkedReadOnlyDatabase() { return text("getMsgNoRecordsInLinkedReadOnlyDatabase"); }
void showMsgRecordPositionCouldNotSet() { show("showMsgRecordPositionCouldNotSet"); }
// Returns the same wording that showMsgRecordPositionCouldNotSet displays, but from a separate
// row, so a change has to be made in both.
QString getMsgRecordPositionCouldNotSet() { return text("getMsgRecordPositionCouldNotSet"); }
QString getMsgTheRecordsCannotBeModified() { return text("getMsgTheRecordsCannotBeModified"); }
QString getMsgTheRecordsetIsNotOpen() { return text("getMsgTheRecordsetIsNotOpen"); }
QString getMsgUnknownSaveError() { return text("getMsgUnknownSaveError"); }

// Fields.

void showMsgRequiredFieldsMissing(const QString& fieldList) { show("showMsgRequiredFieldsMissing", {fieldList}); }
void showMsgFieldDoesntExist(const QString& fieldName) { show("showMsgFieldDoesntExist", {fieldName}); }
void showMsgInvalidFieldTypeForOperation(const QString& fieldName) { show("showMsgInvalidFieldTypeForOperation", {fieldName}); }
void showMsgInvalidFieldType() { show("showMsgInvalidFieldType"); }
void showMsgFieldAlreadyExists() { show("showMsgFieldAlreadyExists"); }

bool askDeleteField(const QString& fieldName)
{
    // Without a name there is nothing to ask about. The caller gets the same false as for a
    // refusal, and no window appears.
    if (fieldName.isEmpty())
        return false;
    return ask("askDeleteField", {fieldName});
}

// Serves both adding and renaming. It takes the adding branch only when there is no current name
// and a list was passed. With an empty name and a null list it falls to the rename branch,
// including its title.
QString promptForFieldName(const QStringList* fieldNames, const QString& currentName)
{
    // The list of names is handed on together with the prefix "F" and the length limit. The texts
    // are passed as the table holds them, through table().text and title, and not through the
    // translating text() used elsewhere.
    if (currentName.isEmpty() && fieldNames)
        return modMessages::askForNewListItemName(fieldNames, QStringLiteral("F"), table().text("promptForFieldName"),
                                                        table().title("promptForFieldName"), kMaxFieldNameLength, true);
    const QString answer = modMessages::askForText(table().text("promptForFieldName.rename"),
                                                   table().title("promptForFieldName.rename"), currentName, true);
    // Cuts first and trims afterwards, so a blank left at the cut does not end the name and the
    // result can be shorter than 255. A name of blanks comes back empty, so the caller has to be
    // ready for empty text.
    return answer.left(kMaxFieldNameLength).trimmed();
}

bool askAutoScanFields() { return ask("askAutoScanFields"); }
void showMsgNoMergedFieldPresent() { show("showMsgNoMergedFieldPresent"); }
void showMsgBinaryFieldCannotBeCombined() { show("showMsgBinaryFieldCannotBeCombined"); }
// Asks in spite of its name. True means the user goes on configuring; false means that the dialog
// is to close and the invalid updates are to be discarded, which is left to the caller.
bool showMsgInvalidAutoUpdateConfiguration() { return ask("showMsgInvalidAutoUpdateConfiguration"); }

// Printing.

void showMsgNoDatabaseRecordsSelectedPrinting() { show("showMsgNoDatabaseRecordsSelectedPrinting"); }

bool showMsgNoLiveDataRecord(const QString& title)
{
    // The title comes from the caller, which is why ask() does not fit and the row is read by
    // hand. The text goes out as the table holds it, with true as the last argument. The answer is
    // compared with the row's expected value, vbYes, so any other answer gives false.
    const MessageTable::Entry& row = table().entry("showMsgNoLiveDataRecord");
    return showMessage(table().text("showMsgNoLiveDataRecord"), row.style, title, true) == row.expected;
}

void showMsgNoRecordsInFilteredTable(const QString& tableName) { show("showMsgNoRecordsInFilteredTable", {tableName}); }
// The text is taken from getMsgNoRecordsInTable with the table name already filled in. The row of
// this name adds the title and the style.
void showMsgNoRecordsInTable(const QString& tableName) { table().showReady("showMsgNoRecordsInTable", getMsgNoRecordsInTable(tableName)); }
QString getMsgNoRecordsInTable(const QString& tableName) { return text("getMsgNoRecordsInTable", {tableName}); }

// Finding records.

QString promptForFind(const QString& defaultText)
{
    // The find text is taken as typed: blanks around it are part of the search.
    const std::optional<QString> answer =
        modDialogs::getLaunchers().askForText(text("promptForFind"), modL10::translate(table().title("promptForFind")),
                                              defaultText);
    // No answer and an empty answer both come back as empty text, so callers can only treat an
    // empty result as nothing to search for.
    return answer.value_or(QString());
}

void showMsgEnterSearchText() { show("showMsgEnterSearchText"); }
QString getMsgSearchingDatabaseFor(const QString& findText) { return text("getMsgSearchingDatabaseFor", {findText}); }
// Because promptForFind does not trim, the text inserted here can begin or end with blanks, and
// the quotes in the message make them visible.
QString getMsgSearchTextNotFound(const QString& findText) { return text("getMsgSearchTextNotFound", {findText}); }
QString getMsgRecordsSearched() { return text("getMsgRecordsSearched"); }
void showMsgNoSearchableFieldsPresent() { show("showMsgNoSearchableFieldsPresent"); }
void showMsgNoRecordsForSearch() { show("showMsgNoRecordsForSearch"); }

// Filters and sorts.

void showMsgNoTableSelectedFilter() { show("showMsgNoTableSelectedFilter"); }
void showMsgFilterCriteriaMissing() { show("showMsgFilterCriteriaMissing"); }
void showMsgCannotApplyFilter() { show("showMsgCannotApplyFilter"); }
void showMsgInvalidCustomFilter() { show("showMsgInvalidCustomFilter"); }
void showMsgFilterReset() { show("showMsgFilterReset"); }
bool askClearFilter() { return ask("askClearFilter"); }
QString getMsgInvalidFilterCriteria(const QString& matchCondition) { return text("getMsgInvalidFilterCriteria", {matchCondition}); }
QString getMsgParenthesesDoNotMatch() { return text("getMsgParenthesesDoNotMatch"); }
void showMsgIncompleteSortCriteria() { show("showMsgIncompleteSortCriteria"); }
void showMsgInvalidSortCriteria() { show("showMsgInvalidSortCriteria"); }
void showMsgSortCouldNotBeApplied() { show("showMsgSortCouldNotBeApplied"); }

QString getMsgSortFieldCannotBeApplied(const QString& quotedColumnName)
{
    // The column name has to arrive with its quoting already in place, since nothing is added
    // around it here. In getMsgDuplicateSortField the text itself sets quotation marks around the
    // name as well.
    return text("getMsgSortFieldCannotBeApplied", {quotedColumnName});
}

QString getMsgDuplicateSortField(const QString& quotedColumnName) { return text("getMsgDuplicateSortField", {quotedColumnName}); }
void showMsgFilterNameNotUnique() { show("showMsgFilterNameNotUnique"); }
// Returns the answer and deletes nothing itself. Unlike askDeleteField it also asks for an empty
// name, and its row does not preselect No.
bool showMsgConfirmDeleteFilter(const QString& filterName) { return ask("showMsgConfirmDeleteFilter", {filterName}); }
QString getMsgNoFilterSet() { return text("getMsgNoFilterSet"); }
QString getMsgNoFiltersInList() { return text("getMsgNoFiltersInList"); }
QString getMsgSelectFilterToView() { return text("getMsgSelectFilterToView"); }

} // namespace modMSGDB
