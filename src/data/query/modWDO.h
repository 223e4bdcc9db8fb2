#pragma once

#include <QVariant>

#include <memory>

class clsWDOFilterCriteria;
class clsWDOXColumn;
class clsWDORecordsetOptions;
class clsDBColumnFormatBinary;
class clsItemDescList;
class clsWDOSession;
class clsWDORecordset;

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
std::shared_ptr<clsWDOFilterCriteria> newFilterCriteriaForColumnValue(const clsWDOXColumn* column,
                                                                      const QVariant& value, bool exactMatch);

// The image format and compression a picture is stored with in a binary column: the column's
// own format unless it leaves them to the recordset options (ifSessionDefault).
void getImageStorageSettings(const QString& columnName, const clsWDORecordsetOptions* recordsetOptions,
                             const clsItemDescList* binaryColumnFormats, int& imageFormat, int& compressionMethod);
void getImageStorageSettingsForFormat(const clsWDORecordsetOptions* recordsetOptions,
                                      const clsDBColumnFormatBinary* binaryColumnFormat, int& imageFormat,
                                      int& compressionMethod);
// True when the session has records; otherwise the "no records" message is shown.
bool areRecordsPresent(clsWDOSession* session);
// Open and holding records; an open recordset without records says so ("No Records Present").
bool isRecordsetSearchable(clsWDORecordset* recordset);

} // namespace modWDO
