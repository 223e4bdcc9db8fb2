#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The helper-library operations that the schema, the data-source kinds and the column formats
// call: text, value, path, date-pattern and table-type helpers.

namespace StringUtilities {
bool compareText(const QString& a, const QString& b, bool ignoreCase);
// The leading number of a text (0 when it starts with none); "," and "." both read as the point.
double toNumber(const QString& text);
QString getBooleanTextForMinusOneOrZero(int value);
QString getBooleanTextForOneOrZero(int value);
QString getBooleanTextForFoxProLogical(const QString& value);
QString getBooleanText(bool value);
QString capitalizeText(const QString& text);
QString maskText(const QString& text, const QString& maskCharacter);
} // namespace StringUtilities

namespace GeneralUtilities {
// Missing, Empty, Null or empty text.
bool isEmptyValue(const QVariant& value);
} // namespace GeneralUtilities

namespace CollectionUtilities {
bool containsText(const QString& text, const QStringList& collection);
} // namespace CollectionUtilities

namespace ConstantsProvider {
constexpr int getLargestLong() { return 2147483647; }
} // namespace ConstantsProvider

namespace FileSystemUtilities {
// Both "\" and "/" separate folders: stored paths may come from older files.
QString getFolderPart(const QString& filePath);
QString normalizeFolder(const QString& folderPath);
QString getFileNamePart(const QString& filePath);
QString getFileExtension(const QString& filePath);
QString removeFileExtension(const QString& fileName);
bool fileExists(const QString& path);
bool folderExists(const QString& path);
bool isWebAddress(const QString& path);
} // namespace FileSystemUtilities

// What a date and time column shows; the numbers are stored in documents.
enum DateTimeOption : int { dtoDateAndTime = 0, dtoDate = 1, dtoTime = 2 };

namespace DateUtilities {
// Patterns in the program's notation (Qt's date-format letters); indexes are stored, the order stays.
QString getDatePattern(int index);
QString getTimePattern(int index);
QString toProgramDatePattern(const QString& windowsPattern);
QString toWindowsDatePattern(const QString& programPattern);
// option: a DateTimeOption.
QString formatDateTimePreview(const QString& dateTimeText, int option);
} // namespace DateUtilities

// What a catalogue entry is; the numbers are stored in documents.
enum TableType : int {
    ttTable = 0,
    ttView = 1,
    ttFunction = 2, // the stored queries: functions, procedures and others
    ttProcedure = 3,
    ttOtherQuery = 4,
    ttCustomJoin = 5,
};

// The categories that table lists and boxes group the table types by.
enum TableCategory : int {
    tcatAll = -1,
    tcatTables = 0,
    tcatViews = 1,
    tcatStoredQueries = 2,
    tcatCustomJoins = 3,
};

namespace TableTypeUtilities {
bool isJoinNameCandidate(const QString& name);
// Catalogue table type to its category and back.
int getCategoryOfTableType(int tableType);
int getTableTypeOfCategory(int category);
// Whether tables of the type are listed for users to pick.
bool isTableTypeListedForUsers(int tableType);
} // namespace TableTypeUtilities
