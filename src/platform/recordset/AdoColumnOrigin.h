#pragma once

#include <QList>
#include <QString>

class QSqlQuery;

// Where one column of a result comes from, as the driver reports it: SQLite names the table and
// its column, PostgreSQL gives the table's object id and the column's number. A computed column
// comes from nowhere (all empty).
struct AdoColumnOrigin
{
    QString table;
    QString column;
    quint32 tableOid = 0;
    int columnNumber = 0;

    bool isBaseColumn() const { return !column.isEmpty() || (tableOid != 0 && columnNumber > 0); }
};

// The origins of every column of an active query; false where the driver reports none (ODBC,
// whose drivers may report an alias as the base column).
bool readColumnOrigins(const QSqlQuery& query, QList<AdoColumnOrigin>& origins);
