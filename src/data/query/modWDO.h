#pragma once

#include <QString>
#include <QVariant>

#include <memory>

class clsWDOFilterCriteria;
class clsWDOXColumn;
class clsWDORecordsetOptions;
class clsDBColumnFormatBinary;
class clsItemDescList;
class clsWDOSession;
class clsWDOCommand;
class clsWDORecordset;
class clsWDOSchema;
class clsWDOXColumnList;
class clsWDOAddress;
class clsWDOLiterals;
class clsWDORecordView;
class clsImportSettings;

// The column categories that column lists are cut by.
enum ColumnCategory : int {
    ccatAscii = 0,     // text or numeric
    ccatBinary = 1,
    ccatCharacter = 2, // text
    ccatFilter = 3,    // every supported type
    ccatFind = 4,      // neither binary nor yes/no
    ccatMatch = 5,     // types that can identify a record
    ccatSort = 6,      // text, numeric or date
    ccatText = 7,      // not binary
    ccatPicture = 8,   // every supported type
};

// Small shared procedures of the data-object layer: option limits, column categories and the
// criterion that compares one column with a value.
namespace modWDO {

int getValidCacheSize(int value);
int getValidConnectionTimeout(int value);
int getValidCommandTimeout(int value);
int getValidTimeout(int value);
// Whether a column of the type and size belongs to the column category.
bool doesColumnTypeMatchKind(int columnType, int columnSize, int columnCategory);
// With identical, a text column compares character for character (an identifier).
std::shared_ptr<clsWDOFilterCriteria> newFilterCriteriaForColumnValue(const clsWDOXColumn* column,
                                                                      const QVariant& value, bool exactMatch,
                                                                      bool identical = false);

// The image format and compression a picture is stored with in a binary column: the column's
// own format unless it leaves them to the recordset options (ifSessionDefault).
void getImageStorageSettings(const QString& columnName, const clsWDORecordsetOptions* recordsetOptions,
                             const clsItemDescList* binaryColumnFormats, int& imageFormat, int& compressionMethod);
void getImageStorageSettingsForFormat(const clsWDORecordsetOptions* recordsetOptions,
                                      const clsDBColumnFormatBinary* binaryColumnFormat, int& imageFormat,
                                      int& compressionMethod);
// True when the session has records; otherwise the "no records" message is shown.
bool areRecordsPresent(clsWDOSession* session);
// The message that the command's table holds no records to print (or none that pass its filter).
void showMsgNoRecordsForPrinting(const clsWDOCommand* command);
// Open and holding records; an open recordset without records says so ("No Records Present").
bool isRecordsetSearchable(clsWDORecordset* recordset);

// Changes to the structure of a record database (modWDOSchemaChanges.cpp). A change the database
// refuses shows its error text; names are quoted identifiers, whatever characters they hold.
// A table prepared with its columns (and their keys), created in one step.
bool addADOXTableToSchema(clsWDOSchema* schema, const QString& tableName, const clsWDOXColumnList* columns);
bool addTableToSchema(clsWDOSchema* schema, const QString& tableName);
// The column's type is taken back from the database into the description.
bool addColumnToTable(clsWDOSchema* schema, const QString& tableName, clsWDOXColumn* column);
// True without a change when the column list already has the column. Text-file and dBase sources
// take an ALTER TABLE statement; every other kind goes through the catalogue.
bool addNewColumn(clsWDOSession* session, const QString& tableName, const QString& columnName, int columnType,
                  int columnSize, bool isAutoNumber, int keyType, const clsWDOXColumnList* columnList,
                  int dataSourceKind);
// True without a change when the column list does not have the column.
bool deleteColumnFromTable(clsWDOSession* session, const clsWDOXColumnList* columnList, const QString& tableName,
                           const QString& columnName, int dataSourceKind);
// True without a change when the new name is already there; false when neither name is.
bool renameColumnInTable(clsWDOSession* session, const clsWDOXColumnList* columnList, const QString& tableName,
                         const QString& oldColumnName, const QString& newColumnName, bool isServerCompanyDatabase);
// The statements of text-file and dBase sources, names quoted by the source's quotes (the double
// quote without literals); empty when a name is.
QString getAddColumnSQL(const QString& tableName, const QString& columnName, int columnType,
                        const clsWDOLiterals* literals = nullptr);
QString getDropColumnSQL(const QString& tableName, const QString& columnName, const clsWDOLiterals* literals = nullptr);
// The table designer on a data source: its schema viewer, and its editor of one table; true when
// it changed the schema.
bool showSchemaDialog(const clsWDOAddress* address, QString& tableName);
bool showModifyTableDialog(const clsWDOAddress* address, QString& tableName);
// The connection text the table designer opens, with its kind; isDsn is set for the company
// database only. Values added to the text are quoted when they hold its separators.
QString getTableDesignerConnectionString(const clsWDOAddress* address, int& designerKind, bool& isDsn);

// Record import (modWDOImport.cpp): the records the user selects in the import source are added
// to the target through the field mapping, each row as one bound insert (or update of the record
// whose primary key it matches, when the user asks for that); a row the database refuses is
// undone whole, logged with its number, and offered in the error log; the rows before it stay.
// True when any selected record was processed.
bool importRecords(clsWDORecordset* targetRecordset, clsImportSettings* importSettings, clsWDORecordView* recordView,
                   bool& importSettingsModified);
// Offers to save the source records that could not be imported (the selection of the session's
// recordset) as a text file.
void writeImportErrorLog(clsWDOSession* sourceSession, int selectedCount);

} // namespace modWDO
