#pragma once

#include "text/MessageTable.h"

#include <QString>
#include <QStringList>


// The messages of the data screens: reaching a record database and its tables; records, fields
// and the print selection; filters, sorts and searches. "showMsg" shows, "ask" is true only for
// its expected answer, "getMsg" returns the translated text, "promptFor" is an input box.
namespace modMSGDB {

// Every message of the module as data.
const MessageTable& catalogue();

// Connection and database settings. Error details that may carry a connection string are shown
// with its password masked.
void showMsgConnectionError();
QString getMsgConnectionError();
QString getMsgConnectionFailed();
void showMsgDatabaseSettings();
void showMsgTestConnectionSucceeded();
void showMsgTestConnectionFailed(const QString& detail);
void showMsgTestConnectionUnknownError();
void showMsgDatabaseErrorText(const QString& text);
QString getMsgDatabaseError();
QString getMsgErrorPrefix();
bool askChangeDatabaseSettings();
bool askChangeDatabaseTable();

// Tables and columns. Table-type codes: 0 table, 1 view, 2 query, 3 custom join.
bool showMsgNoTablesCreateOne(int dataSourceKind);
bool askCreateTableInNewDatabase();
void showMsgNoTablesDefined();
QString getMsgNoTablesDefined();
QString getMsgNoTablesDefinedInDatabase();
QString getMsgNoTableTypeDefined(int tableType);
QString getMsgNoTableTypeDefinedAddOne(int tableType);
void showMsgNoTableSourceSelected();
void showMsgTableSourceNotDefined(int tableType, const QString& tableName);
QString getMsgInvalidSourceTable();
QString getMsgLinkedTableNotPresentDatabase(const QString& tableName);
QString getMsgNoFieldsInTable();
QString getMsgNoFieldsDefineFirst();
QString getMsgNoFieldsInTableSource(const QString& tableName);
QString getMsgNoTextFieldInTable(const QString& tableName);
QString getMsgNoPictureFieldInTable(const QString& tableName);
QString getMsgNoTextFieldsClickNext();
QString getMsgNoImageFieldsClickNext();
// The placeholder entries of the table and primary-key lists.
QString getMsgNoTablesEntry();
QString getMsgSelectTableEntry();
QString getMsgSelectPrimaryKeyEntry();
QString getMsgNoFieldsEntry();

// Records. A range list is the text of a selection of record positions, such as 1-5,8.
bool askSaveChanges();
bool askSaveCurrentRecord();
bool askUpdateSelectedRecords(const QString& rangeList);
bool askUpdateRecords(const QString& rangeList);
bool askDeleteRecords(const QString& rangeList);
bool askImportRecords(const QString& rangeList);
void showMsgTableHasNoRecords();
// Edit modes of the database editor: 0 and 4 adding, 1 modifying, 3 updating; others none.
QString getMsgRecordEditStatus(int editMode, const QString& rangeList, int recordCount);
QString getMsgDataSourceReadOnly();
QString getMsgNoRecordsMatchFilter();
QString getMsgNoRecordsInLinkedTable();
QString getMsgNoRecordsInLinkedReadOnlyDatabase();
void showMsgRecordPositionCouldNotSet();
QString getMsgRecordPositionCouldNotSet();
QString getMsgTheRecordsCannotBeModified();
QString getMsgTheRecordsetIsNotOpen();
QString getMsgUnknownSaveError();

// Fields.
void showMsgRequiredFieldsMissing(const QString& fieldList);
void showMsgFieldDoesntExist(const QString& fieldName);
void showMsgInvalidFieldTypeForOperation(const QString& fieldName);
void showMsgInvalidFieldType();
void showMsgFieldAlreadyExists();
bool askDeleteField(const QString& fieldName);
// A new name for a field: with no current name and the list's item texts, proposes the next
// free "F<number>"; otherwise asks with the current name. Trimmed, at most 255 characters.
QString promptForFieldName(const QStringList* fieldNames, const QString& currentName);
bool askAutoScanFields();
void showMsgNoMergedFieldPresent();
void showMsgBinaryFieldCannotBeCombined();
bool showMsgInvalidAutoUpdateConfiguration();

// Printing.
void showMsgNoDatabaseRecordsSelectedPrinting();
bool showMsgNoLiveDataRecord(const QString& title);
void showMsgNoRecordsInFilteredTable(const QString& tableName);
void showMsgNoRecordsInTable(const QString& tableName);
QString getMsgNoRecordsInTable(const QString& tableName);

// Finding records.
QString promptForFind(const QString& defaultText);
void showMsgEnterSearchText();
QString getMsgSearchingDatabaseFor(const QString& findText);
QString getMsgSearchTextNotFound(const QString& findText);
QString getMsgRecordsSearched();
void showMsgNoSearchableFieldsPresent();
void showMsgNoRecordsForSearch();

// Filters and sorts.
void showMsgNoTableSelectedFilter();
void showMsgFilterCriteriaMissing();
void showMsgCannotApplyFilter();
void showMsgInvalidCustomFilter();
void showMsgFilterReset();
bool askClearFilter();
QString getMsgInvalidFilterCriteria(const QString& matchCondition);
QString getMsgParenthesesDoNotMatch();
// Ends in a question but offers the OK button only.
void showMsgIncompleteSortCriteria();
void showMsgInvalidSortCriteria();
void showMsgSortCouldNotBeApplied();
// The column name as quoted for the database kind.
QString getMsgSortFieldCannotBeApplied(const QString& quotedColumnName);
QString getMsgDuplicateSortField(const QString& quotedColumnName);
void showMsgFilterNameNotUnique();
bool showMsgConfirmDeleteFilter(const QString& filterName);
QString getMsgNoFilterSet();
QString getMsgNoFiltersInList();
QString getMsgSelectFilterToView();

} // namespace modMSGDB
