#pragma once

#include <QList>
#include <QPair>
#include <QString>

class clsWDORecordset;

// The record XML that goes out to the card encoder and to an access-control system, and the
// command-result XML they answer with (read with Qt's stream reader, written with its writer).
namespace modXML {

// "recordvalues" with one "databasecolumn" per text column of the current record, in the order of
// the fetchable columns; empty without a recordset or a current record, or when it cannot be built.
QString getRecordValuesXml(clsWDORecordset* records);

struct CommandResult {
    // The reply was XML whose root is "commandresult" and that holds a "resultcode".
    bool wellFormed = false;
    int resultCode = -1;
    QString command;
    QString errorMessage;
    QString resultText;
    // Column name and value of each "dbcolumnupdate", in document order (unnamed ones included).
    QList<QPair<QString, QString>> columnUpdates;
};

// An empty reply, one that is not XML, or one without "commandresult" or a whole-number
// "resultcode" is not well formed and keeps result code -1; the column updates of a reply that
// parsed are kept either way.
CommandResult readCommandResult(const QString& reply);

// Writes each named column update into the current record and saves the row once when any was
// attempted; an unnamed update is skipped. Nothing without a recordset. Answers the updates tried.
int applyColumnUpdates(clsWDORecordset* records, const CommandResult& result);

} // namespace modXML
