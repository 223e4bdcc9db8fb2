#pragma once

#include "data/core/clsWDORecordset.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// A class stored as one row of a company table: its column/value pairs for an insert or an
// update (never the "ID" column, which the table numbers itself), and its reading of the row a
// recordset stands on. loadFromRS answers false, leaving the object as it was, when the
// recordset stands on no row.
class infTable
{
public:
    virtual ~infTable() = default;
    virtual WDOColumnValuePairs getColumnValuePairs() = 0;
    virtual bool loadFromRS(clsWDORecordset* recordset, bool readBinaryColumns) = 0;
};

// Reading typed column values of the current row: a missing or Null value gives the neutral one.
namespace modTableRow {

bool isOnRow(const clsWDORecordset* recordset);
QVariant readValue(clsWDORecordset& recordset, const QString& column);
QString readText(clsWDORecordset& recordset, const QString& column);
int readInt(clsWDORecordset& recordset, const QString& column);
double readDouble(clsWDORecordset& recordset, const QString& column);
bool readBoolean(clsWDORecordset& recordset, const QString& column);
QByteArray readBytes(clsWDORecordset& recordset, const QString& column);
// An invalid date-time when the value is no date (the stored text form is read too).
QDateTime readDate(clsWDORecordset& recordset, const QString& column);

} // namespace modTableRow
