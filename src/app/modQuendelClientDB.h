#pragma once

#include <QString>

// Layout checks and upgrade of the local client database, and the statements of its keys.
namespace modQuendelClientDB {

// True when the file's layout is current and it was written by a newer program;
// current: the layout is current and not newer than the program (stamp the version).
bool checkClientDBVersion(bool& current);
bool upgradeClientDB();
bool updateValueColumnDataType();
bool updateQuendelClientDBToV3_4();
bool isValueColumnLongText();
bool hasBinaryValueColumn();
bool addBinaryValueColumn();
bool isClientDBAtVersion3_4();

// Statements with placeholders; the key and value are bound, never spliced.
QString getInsertValueSQL();
QString getUpdateValueSQL();
QString getSelectKeySQL();

// The column's declared type as its data-type code (203 long text, 202 text, 205 long binary, 3 integer);
// 0 when the table has no such column.
int columnTypeCode(const QString& table, const QString& column);

} // namespace modQuendelClientDB
