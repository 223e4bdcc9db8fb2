#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

// Constants and value helpers of the recordset engine. The numbers are the ones the data
// layer stores and compares (column types in documents, cursor and lock settings in options),
// so they keep their established values.
namespace Ado {

enum DataType : int {
    adEmpty = 0, adSmallInt = 2, adInteger = 3, adSingle = 4, adDouble = 5, adCurrency = 6,
    adDate = 7, adBSTR = 8, adError = 10, adBoolean = 11, adVariant = 12, adDecimal = 14,
    adTinyInt = 16, adUnsignedTinyInt = 17, adUnsignedSmallInt = 18, adUnsignedInt = 19,
    adBigInt = 20, adUnsignedBigInt = 21, adFileTime = 64, adGUID = 72, adBinary = 128,
    adChar = 129, adWChar = 130, adNumeric = 131, adDBDate = 133, adDBTime = 134,
    adDBTimeStamp = 135, adVarNumeric = 139, adVarChar = 200, adLongVarChar = 201, adVarWChar = 202,
    adLongVarWChar = 203, adVarBinary = 204, adLongVarBinary = 205,
};

enum FieldAttribute : int {
    adFldUpdatable = 0x4, adFldUnknownUpdatable = 0x8, adFldFixed = 0x10, adFldIsNullable = 0x20,
    adFldMayBeNull = 0x40, adFldLong = 0x80, adFldRowID = 0x100, adFldKeyColumn = 0x8000,
};

enum CursorLocation : int { adUseServer = 2, adUseClient = 3 };
enum CursorType : int { adOpenForwardOnly = 0, adOpenKeyset = 1, adOpenDynamic = 2, adOpenStatic = 3 };
enum LockType : int { adLockReadOnly = 1, adLockPessimistic = 2, adLockOptimistic = 3, adLockBatchOptimistic = 4 };
enum ObjectState : int { adStateClosed = 0, adStateOpen = 1 };
enum ConnectMode : int { adModeUnknown = 0, adModeRead = 1, adModeWrite = 2, adModeReadWrite = 3, adModeShareExclusive = 12 };
enum CursorOption : int {
    adAddNew = 0x1000400, adBookmark = 0x2000, adDelete = 0x1000800, adUpdate = 0x1008000,
    adResync = 0x20000, adFind = 0x80000, adMovePrevious = 0x200,
};
enum SearchDirection : int { adSearchForward = 1, adSearchBackward = -1 };
enum BookmarkStart : int { adBookmarkCurrent = 0, adBookmarkFirst = 1, adBookmarkLast = 2 };
enum EditMode : int { adEditNone = 0, adEditInProgress = 1, adEditAdd = 2, adEditDelete = 4 };
enum CommandType : int {
    adCmdText = 1, adCmdTable = 2, adCmdStoredProc = 4, adCmdUnknown = 8, adCmdFile = 256,
    adCmdTableDirect = 512, adCmdUnspecified = -1,
};
enum Affect : int { adAffectCurrent = 1, adAffectGroup = 2, adAffectAll = 3 };
enum Resync : int { adResyncUnderlyingValues = 1, adResyncAllValues = 2 };
enum PositionEnum : int { adPosUnknown = -1, adPosBOF = -2, adPosEOF = -3 };
enum KeyType : int { adKeyPrimary = 1, adKeyForeign = 2, adKeyUnique = 3 };
enum ParameterDirection : int { adParamInput = 1, adParamOutput = 2, adParamInputOutput = 3, adParamReturnValue = 4 };
enum SchemaRowset : int { adSchemaProcedures = 16, adSchemaTables = 20, adSchemaColumns = 4,
                          adSchemaForeignKeys = 27, adSchemaPrimaryKeys = 28 };

// Which SQL engine a connection runs on.
enum class Engine { None, SQLite, PostgreSQL, ODBC };

// Empty: no value at all (an unread field, a missing argument). Null: the database's NULL.
QVariant emptyValue();
QVariant nullValue();
bool isEmptyVariant(const QVariant& value);   // no value at all
bool isNullVariant(const QVariant& value);    // NULL (a typed null counts too)
// Missing, Empty, Null or empty text.
bool isEmptyValue(const QVariant& value);

// An exact decimal from its text ("12345678901234.5678"): a double where the double holds exactly
// the same decimal value, else the digits as text, so that no digit is lost; invalid when the text
// is no number.
QVariant exactDecimal(const QString& text);
// The text of a decimal value for a driver: a double as its shortest exact digits, never in
// exponent form; integers and text as they are.
QString decimalText(const QVariant& value);

// What a text column of no usable length becomes: long text, or text of 255 characters.
enum class UnsizedText { Long, Sized255 };
// The ADO type of a driver column; *size gets its defined size (0 where none applies).
int adoTypeForMetaType(const QMetaType& t, int length, int* size, UnsizedText unsizedText);

} // namespace Ado

// Classification of ADO data types, as the data layer asks it.
namespace AdoTypeUtilities {
bool isSupportedType(int adoType);
bool isTextType(int adoType);
bool isLongTextType(int adoType);
bool isNumericType(int adoType);
bool isDecimalType(int adoType);    // numeric with a decimal fraction
bool isDateType(int adoType);
bool isBooleanType(int adoType);
bool isBinaryType(int adoType);
bool takesDefinedSize(int adoType);
// Types whose values can identify a record when a table has neither an auto-number nor a key.
bool isRecordMatchingType(int adoType);
bool isRecordMatchingTypeForSize(int adoType, int definedSize);
QString getTypeName(int adoType);
} // namespace AdoTypeUtilities
