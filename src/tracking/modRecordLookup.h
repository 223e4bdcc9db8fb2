#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

class clsAdminLogPerson;
class clsAdminResLocation;
class clsAdminResCardSource;
class clsPGKeyFields;
class clsSelectionList;
class clsWDOFilter;
class clsTokenValuePairList;
class clsWDOSession;

// What the record lookup screens decide without drawing: the status line of a found record,
// the confirmation of a check-in or check-out, and Today's List's records and arrival column.
namespace modRecordLookup {

// Record actions of the record screens.
enum RecordAction : int { raNew = 0, raEdit = 1, raView = 2, raMultipleEdit = 3, raDuplicate = 4 };

// "Last checked in on " and its kind, by the log row's action; empty for other actions.
QString lastEventPhrase(int action);
// "Last checked in on Mar 5, 2014 09:07 AM at Main Lobby"; empty without a row or a phrase.
QString statusCaption(const clsAdminLogPerson* row);

struct Confirmation {
    QString title;
    QString instructions;
    unsigned rgb = 0;
};
// The confirmation frame after a check-in or check-out.
Confirmation confirmation(bool checkIn, bool success, const QString& failureMessage);

struct ArrivalCell {
    QString text;
    unsigned rgb = 0;
};
// How an arrival-details value shows in Today's List: "Not Arrived" in red, checked in in green,
// checked out in cyan (the captions compared with their exact case).
ArrivalCell arrivalCell(const QString& value);

// The records expected today: a start date from the first to the last moment of the day and,
// when a location column is mapped, the location's name or no location. None without a start
// date column.
std::shared_ptr<clsWDOFilter> todaysListFilter(const clsPGKeyFields& keyFields, int locationId, const QDate& today);
// Replaces the session's filter with Today's List's and fetches the records (binary columns left
// out); a filter that cannot be built selects no rows. False when the records did not open.
bool loadTodaysListRecords(const clsAdminResCardSource* cardSource, clsWDOSession* session, int locationId);
// What Today's List lists, in words: the day, and the location when the group keeps one.
QString todaysListFilterText(const clsPGKeyFields& keyFields, int locationId, const QDate& today);

// The manual-update values of a check-in (purpose 0), check-out (1) or tardy marking (3) when the
// group asks for them at that action: false when the user cancelled the form. values receives
// what was typed (empty when nothing was asked), pairs the group's columns with those values.
bool askManualUpdateValues(const clsAdminResCardSource* cardSource, int purpose, QStringList& values,
                           std::unique_ptr<clsTokenValuePairList>* pairs = nullptr);

// Checks the selected records in or out from a lookup screen: asks the manual-update values the
// group wants first. False when the user cancelled that form (nothing is written); otherwise
// message, anySucceeded and recordChanged tell what the action did.
bool runGroupCheckInOut(bool checkIn, const clsAdminResCardSource* cardSource, clsWDOSession* session,
                        const clsAdminResLocation* location, const clsSelectionList* selection, bool askOnFailure,
                        QString& message, bool& anySucceeded, bool& recordChanged);

} // namespace modRecordLookup
