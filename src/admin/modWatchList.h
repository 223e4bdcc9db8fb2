#pragma once

#include "admin/clsWatchListSettings.h"

#include <QString>
#include <QStringList>

#include <functional>

class clsWDORecordset;

// Decides whether the person of a record may be registered or saved, given a card source's watch lists.
namespace modWatchList {

// What the caller knows besides the settings: the caption of a column for the e-mail's record
// details (none: the column name), and where a "continue anyway" after a failed check is logged.
struct CheckContext {
    std::function<QString(const QString& column)> captionForColumn;
    std::function<void(const QString& detail)> logContinuedAfterError;
};

// True when the person is refused. allowedAlthoughListed is set when a match was allowed by the
// user. A check that cannot run (service missing or failing) refuses, unless the operator, offered
// it, chose to continue. searchedFields, when given, receives the searched column names.
bool checkWatchList(bool interactive, bool& allowedAlthoughListed, const clsWatchListSettings* settings,
                    clsWDORecordset* recordset, bool passThrough, bool showErrors, bool offerContinue,
                    bool& dobError, QStringList* searchedFields, bool& fieldsMissing, const CheckContext& context = {});
bool isWatchListConfigured(const clsWatchListSettings* settings);

// The record's values as the service reads them: tagged text of every column.
QString getRecordValuesText(clsWDORecordset* recordset);
// The connection text handed to the service: the record tables' connection with any password masked.
QString getServiceConnectionText();

} // namespace modWatchList
