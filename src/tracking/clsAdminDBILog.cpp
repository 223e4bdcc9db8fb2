/*
 * Keeps the event log of persons, the attendance stays that follow from it, and the tables that
 * name actions and results. A new log entry drives most of the work: in one transaction the person
 * is locked, the row is inserted, the stays are adjusted and the person's status flags move to the
 * new row. Steps that may find nothing to do answer with a Step, so that a failed query is not
 * mistaken for an empty result. The queries return recordsets or loaded rows, with null for input
 * they refuse or a query that fails. The clean-ups delete by age, by count or entirely, also
 * inside one transaction.
 */
#include "tracking/clsAdminDBILog.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "company/clsAdminDB.h"
#include "company/modMSGCompanyPending.h"
#include "company/modAdminQueriesAcc.h"
#include "data/session/clsWDOSession.h"
#include "data/core/clsWDOConnection.h"
#include "platform/Clock.h"
#include "platform/EditionFeatures.h"
#include "tracking/clsAdminLogAttendance.h"
#include "tracking/clsAdminLogChoiceDate.h"
#include "tracking/clsAdminLogPerson.h"
#include "tracking/modAdminLogCodes.h"
#include "tracking/modAdminQueriesLog.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "util/clsArrayList.h"

#include <QHash>

using namespace modAdminQueriesLog;

RALLYON_REGISTER_ADMIN_DB_PART(clsAdminDBILog, clsAdminDB::Part::Logs);

// Adds the action and result codes that have no row yet and renames actions whose stored name
// differs. The first failure ends the run and leaves the rows written so far, since no transaction
// is opened here. Rows with codes above the last known one are left alone.
bool clsAdminDBILog::verifyDefinitions()
{
    // Both tables are read once, and only a missing or differing row is written: a start whose
    // definitions are already right writes nothing.
    const auto storedNames = [this](const AdminStatement& statement, const QString& column, QHash<int, QString>& names) {
        const auto rows = runQuery(statement);
        if (!rows)
            return false;
        for (rows->moveToFirstRecord(); !rows->isEOF(); rows->moveToNextRecord())
            names.insert(rows->getFieldValue(QStringLiteral("ID")).toInt(), rows->getFieldValue(column).toString());
        return true;
    };
    QHash<int, QString> actions, results;
    if (!storedNames(getAdmLogQueryAllActionDefinitionsCommandString(), QStringLiteral("Action"), actions)
        || !storedNames(getAdmLogQueryAllResultDefinitionsCommandString(), QStringLiteral("Result"), results))
        return false;
    for (int code = 0; code <= kLastActionCode; ++code) {
        const QString name = modMSGCompanyPending::captionActionName(code, false);
        const auto stored = actions.constFind(code);
        // Three cases: no row adds one, the same name writes nothing, another name is replaced. An
        // empty caption does not wipe a stored name, because modifyActionDefinition then succeeds
        // without writing.
        const bool ok = stored == actions.cend() ? addActionDefinition(code, name)
                        : *stored == name        ? true
                                                 : modifyActionDefinition(code, name);
        if (!ok)
            return false;
    }
    // A result row is matched by its code alone; its stored name is not compared.
    for (int code = 0; code <= kLastResultCode; ++code)
        if (!results.contains(code) && !addResultDefinition(code, modMSGCompanyPending::captionResultName(code)))
            return false;
    return true;
}

AdoConnectionPtr clsAdminDBILog::getAdoConnection() const
{
    const auto session = getWDOSession();
    // Null when there is no session or the session has no connection.
    return session && session->getConnection() ? session->getConnection()->getAdoConnection() : nullptr;
}

// ---- person log

bool clsAdminDBILog::insertPersonLogEntry(clsAdminLogPerson* row)
{
    clsAdminSQL* sql = getSQL();
    int newId = 0;
    if (!sql || !sql->insert(getAdmLogQueryAddPersonLogCommandString(row), newId))
        return false;
    // The flag statements address the row by this ID, so the insert has to come before
    // applyStatusOfEntry.
    row->setID(newId);
    return true;
}

// Stores one entry with all its effects on stays and flags. On success the row carries its new ID;
// when a step or the commit fails, everything is rolled back and the ID is 0. A null row or a
// missing link is refused before a transaction begins.
bool clsAdminDBILog::addPersonLogEntry(clsAdminLogPerson* row)
{
    if (!row || !isLinked())
        return false;
    clsAdminSQL* sql = getSQL();
    // The row, the person's flags and the attendance change together: a failure leaves the
    // person's status as it was.
    if (!sql->beginTransaction()) {
        showDatabaseError();
        return false;
    }
    // The order matters. The lock must be held before the status is read or changed, and the flags
    // need the ID that the insert gives. The first step that fails keeps the later ones from
    // running.
    bool ok = lockPersonStatus(row) && insertPersonLogEntry(row) && applyStatusOfEntry(row);
    if (ok)
        ok = sql->commitTransaction();
    // A commit that fails takes the same way out as a failed step.
    if (!ok) {
        // Read before the rollback, while the message still belongs to the statement that failed.
        const QString error = sql->readErrorMessage();
        sql->rollbackTransaction();
        // The rolled-back row no longer exists, so the object must not keep its ID.
        row->setID(0);
        modCLShare::reportError(QStringLiteral("clsAdminDBILog.addPersonLogEntry"), modCLShare::kErrRuntime, error);
    }
    return ok;
}

bool clsAdminDBILog::lockPersonStatus(const clsAdminLogPerson* row)
{
    // Two workstations changing one person's status at once would each clear the flags the other
    // has not committed yet and leave two current rows. On the shared server the change of one
    // person waits for the other's to end (the lock ends with the transaction); SQLite writes
    // one transaction at a time anyway.
    if (getSQL()->getEngine() != Ado::Engine::PostgreSQL)
        return true;
    // The lock takes two integer keys: the card source and a hash of the card holder's ID, which
    // is text. Two holders whose hashes are equal merely wait for each other. The casts give the
    // bound parameters the types these functions expect.
    return getSQL()->execute({QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS integer), hashtext(CAST(? AS text)))"),
                              {row->getCardSourceID(), row->getCardHolderID()}});
}

// Decides what a stored entry means for the person's status. Only a successful action counts; a
// refused check-in stays in the log without touching stays or flags. A delete clears the flags, a
// check-in or check-out adjusts the stays and then the flags, and any other action changes
// nothing. True also covers the cases with nothing to do.
bool clsAdminDBILog::applyStatusOfEntry(const clsAdminLogPerson* row)
{
    if (row->getResult() != lrSuccess)
        return true;
    const int action = row->getAction();
    if (action == laDelete)
        return clearPersonFlag(row);
    const bool checkIn = action == laCheckIn || action == laCheckedInRepeated;
    const bool checkOut = modAdminLogCodes::isCheckOutKind(action);
    if (!checkIn && !checkOut)
        return true;
    // The stays are updated before the test for a later entry, so an event entered late still
    // corrects them. If a check-in of 9:00 is added when a check-out of 17:00 is already logged,
    // the attendance changes but the flags stay with the 17:00 row.
    if (!updateAttendanceForPersonLog(row))
        return false;
    switch (doesLaterStatusLogExistForData(row)) {
    case Step::Failed: return false;
    case Step::Done: return true; // a newer status row keeps the flags
    case Step::NotApplicable: break;
    }
    // The old flags go first, since clearing works on the whole person: done afterwards, it would
    // wipe the flag just set on the new row.
    return clearPersonFlag(row) && (checkIn ? flagPersonNotCheckedOut(row) : flagPersonCheckedOut(row));
}

// Done means that a later status row exists, NotApplicable that there is none. Failed is kept
// apart because taking it for "none" would move the flags to an older event.
clsAdminDBILog::Step clsAdminDBILog::doesLaterStatusLogExistForData(const clsAdminLogPerson* row)
{
    const auto rows = runQuery(getAdmLogQueryLaterStatusLogCommandString(row), false);
    if (!rows)
        return Step::Failed;
    return rows->getRecordCount() > 0 ? Step::Done : Step::NotApplicable;
}

// Works on the person, not on one row, so the caller need not know which row holds the flag.
bool clsAdminDBILog::clearPersonFlag(const clsAdminLogPerson* row)
{
    return runStatement(getAdmLogQueryClearPersonFlagCommandString(row->getCardSourceID(), row->getCardHolderID()), false);
}

// Marks the row by its own ID, so the entry must already be inserted.
bool clsAdminDBILog::flagPersonNotCheckedOut(const clsAdminLogPerson* row)
{
    return runStatement(getAdmLogQueryFlagCheckedInCommandString(row->getID()), false);
}

bool clsAdminDBILog::flagPersonCheckedOut(const clsAdminLogPerson* row)
{
    return runStatement(getAdmLogQueryFlagCheckedOutCommandString(row->getID()), false);
}

// Stores the rows one after the other, each in its own transaction. True says that each item was
// an event-log row, not that each was stored: a row that fails is reported by addPersonLogEntry
// and the next one follows. An item of another type ends the run, and the rows before it stay
// stored.
bool clsAdminDBILog::addPersonLogEntries(const clsArrayList* rows)
{
    if (!rows)
        return false;
    // The list counts from 1.
    for (int i = 1; i <= rows->getNumberOfItems(); ++i) {
        const auto row = rows->getItemAs<clsAdminLogPerson>(i);
        if (!row) {
            modCLShare::reportError(QStringLiteral("clsAdminDBILog.addPersonLogEntries"), modCLShare::kErrRuntime,
                                    QStringLiteral("The list holds an item that is not an event-log row."));
            return false;
        }
        addPersonLogEntry(row.get());
    }
    return true;
}

bool clsAdminDBILog::updatePersonLogResult(int rowId, int result)
{
    // An ID of 0 is what addPersonLogEntry leaves on a row it could not store, so there is nothing
    // to update.
    if (rowId <= 0)
        return false;
    return runStatement(getAdmLogQueryUpdateResultCommandString(rowId, result), false);
}

std::shared_ptr<clsWDORecordset> clsAdminDBILog::getRecordsetForCurrrentCheckedInForCardSourceID(int cardSourceId)
{
    if (cardSourceId <= 0 || !isLinked())
        return nullptr;
    // Location 0 goes with a query that is not tied to one location;
    // getPersonLogsForCurrentCheckedInForLocationAndCardSource, which is, refuses 0.
    return runQuery(getAdmLogQueryCurrentCheckedInCommandString(0, cardSourceId));
}

std::shared_ptr<clsWDORecordset> clsAdminDBILog::getRecordsetForCurrentCheckedInForCardHolder(int cardSourceId,
                                                                                            const QString& cardHolderId)
{
    if (cardSourceId <= 0 || cardHolderId.isEmpty() || !isLinked())
        return nullptr;
    return runQuery(getAdmLogQueryCurrentCheckedInForCardHolderCommandString(cardSourceId, cardHolderId));
}

// Chooses among three queries. With a card holder it is that person's attendance, and totals and
// captions play no part. Without one, totals decides between accumulated hours for the group,
// where the captions are used, and the group's single stays.
std::shared_ptr<clsWDORecordset> clsAdminDBILog::getRecordsetForAttendance(int cardSourceId, const QString& cardHolderId,
                                                                          const clsAdminLogChoiceDate& dates, bool totals,
                                                                          const QMap<int, QString>& captions)
{
    if (cardSourceId <= 0 || !isLinked())
        return nullptr;
    if (!cardHolderId.isEmpty())
        return runQuery(getAdmLogQueryCardHolderAttendanceCommandString(cardSourceId, cardHolderId, dates));
    return totals ? getRecordsetForGroupAccumulatedHours(cardSourceId, dates, captions)
                  : getRecordsetForGroupAttendance(cardSourceId, dates);
}

std::shared_ptr<clsWDORecordset> clsAdminDBILog::getRecordsetForCurrentCheckedOutForCardHolder(int cardSourceId,
                                                                                             const QString& cardHolderId)
{
    if (cardSourceId <= 0 || cardHolderId.isEmpty() || !isLinked())
        return nullptr;
    return runQuery(getAdmLogQueryCurrentCheckedOutForCardHolderCommandString(cardSourceId, cardHolderId));
}

// Null means refused input or a failed query; an empty list means that nobody is checked in. A row
// that cannot be loaded is left out of the list.
std::shared_ptr<clsArrayList> clsAdminDBILog::getPersonLogsForCurrentCheckedInForLocationAndCardSource(int locationId,
                                                                                                     int cardSourceId)
{
    if (locationId <= 0 || cardSourceId <= 0 || !isLinked())
        return nullptr;
    const auto rows = runQuery(getAdmLogQueryCurrentCheckedInCommandString(locationId, cardSourceId));
    if (!rows)
        return nullptr;
    auto list = std::make_shared<clsArrayList>();
    for (rows->moveToFirstRecord(); !rows->isEOF(); rows->moveToNextRecord()) {
        auto row = std::make_shared<clsAdminLogPerson>();
        if (row->loadFromRS(rows.get(), true))
            list->add(row);
    }
    return list;
}

// Answers 1 for flagged, 0 for not flagged and -1 when the query failed. Compare with 1 rather
// than testing it as a bool, since -1 would count as true. Incomplete input or a missing link
// gives 0.
int clsAdminDBILog::isCardHolderFlagged(int cardSourceId, const QString& cardHolderId, int flag)
{
    clsAdminSQL* sql = getSQL();
    if (cardSourceId <= 0 || cardHolderId.isEmpty() || !sql || !isLinked())
        return 0;
    const auto rows = runQuery(getAdmLogQueryCardHolderFlaggedCommandString(sql->getDialect(), cardSourceId, cardHolderId, flag));
    if (!rows)
        return -1;
    return rows->containsRecords() ? 1 : 0;
}

std::shared_ptr<clsAdminLogPerson> clsAdminDBILog::getLastCardHolderLog(int cardSourceId, const QString& cardHolderId)
{
    clsAdminSQL* sql = getSQL();
    if (!sql || !isLinked())
        return nullptr;
    const auto features = modApp::getEditionFeatures();
    // Without edition features the query is built as if check-in and check-out were not tracked.
    const bool tracking = features && features->hasCheckInOut();
    const auto rows = runQuery(getAdmLogQueryLastCardHolderLogCommandString(sql->getDialect(), cardSourceId, cardHolderId, tracking));
    // Null stands both for a person without entries and for a query that failed.
    if (!rows || rows->getRecordCount() <= 0)
        return nullptr;
    auto row = std::make_shared<clsAdminLogPerson>();
    return row->loadFromRS(rows.get(), true) ? row : nullptr;
}

// Gives the ID of the matching entry, 0 when there is none and -1 when that could not be found
// out. A caller that adds missing entries must keep the last two apart, or a failed query would
// lead to a duplicate.
int clsAdminDBILog::findPersonLogEntry(int cardSourceId, const QString& cardHolderId, int action,
                                      const QDateTime& eventDate)
{
    if (!isLinked())
        return -1;
    const auto rows = runQuery(getAdmLogQueryPersonActionAtCommandString(cardSourceId, cardHolderId, action, eventDate), false);
    if (!rows)
        return -1;
    if (rows->getRecordCount() <= 0)
        return 0;
    rows->moveToFirstRecord();
    return rows->getFieldValue(QStringLiteral("ID")).toInt();
}

// A failed query also gives false, so false alone does not prove that the person was not there.
bool clsAdminDBILog::wasCardHolderCheckedOverDateRange(int cardSourceId, const QString& cardHolderId,
                                                       const QDateTime& start, const QDateTime& end)
{
    const auto rows = runQuery(getAdmLogQueryCheckedInOverDateRangeCommandString(cardSourceId, cardHolderId, start, end));
    return rows && rows->getRecordCount() > 0;
}

// As with wasCardHolderCheckedOverDateRange, false covers a failed query too.
bool clsAdminDBILog::wasCardHolderAlreadyMarkedAbsentOverDateRange(int cardSourceId, const QString& cardHolderId,
                                                                   const QDateTime& start, const QDateTime& end)
{
    const auto rows = runQuery(getAdmLogQueryMarkedAbsentOverDateRangeCommandString(cardSourceId, cardHolderId, start, end));
    return rows && rows->getRecordCount() > 0;
}

std::shared_ptr<clsWDORecordset> clsAdminDBILog::getRecordsetForEventLog(clsAdminLogDefinition* definition, int locationId,
                                                                         int cardSourceId, const QString& cardHolderId,
                                                                         int logType)
{
    if (!definition || !isLinked())
        return nullptr;
    return runQuery(getAdmLogQueryEventLogCommandString(definition, locationId, cardSourceId, cardHolderId, logType));
}

std::shared_ptr<clsWDORecordset> clsAdminDBILog::getRecordsetForHistory(const QString& cardHolderId, int cardSourceId)
{
    if (!isLinked())
        return nullptr;
    return runQuery(getAdmLogQueryPersonHistoryCommandString(cardHolderId, cardSourceId));
}

// Tests the link itself, as it can be called without going through getRecordsetForAttendance.
std::shared_ptr<clsWDORecordset> clsAdminDBILog::getRecordsetForGroupAttendance(int cardSourceId,
                                                                                const clsAdminLogChoiceDate& dates)
{
    return isLinked() ? runQuery(getAdmLogQueryGroupAttendanceCommandString(cardSourceId, dates)) : nullptr;
}

std::shared_ptr<clsWDORecordset> clsAdminDBILog::getRecordsetForGroupAccumulatedHours(int cardSourceId,
                                                                                      const clsAdminLogChoiceDate& dates,
                                                                                      const QMap<int, QString>& captions)
{
    return isLinked() ? runQuery(getAdmLogQueryGroupAccumulatedHoursCommandString(cardSourceId, dates, captions)) : nullptr;
}

// ---- purges

bool clsAdminDBILog::deleteAllLogs()
{
    if (!isLinked())
        return false;
    return runStatement(getAdmLogQueryDeleteAllLogsCommandString());
}

bool clsAdminDBILog::deleteLogEntriesBasedOnMaximumAge(int days)
{
    // The cut-off is midnight at the start of a day, so whole days are kept whatever the time of
    // the run. With 30 days on 31 March it is 1 March 0:00; with 0 days it is the start of today.
    const QDateTime cutOff(Clock::currentDate().addDays(-days), QTime(0, 0));
    return runStatement(getAdmLogQueryDeleteLogsBeforeDateCommandString(cutOff), false);
}

// A failed query reads as 0, so this does not suit a caller that must tell failure from zero, as
// purgeByCount must.
int clsAdminDBILog::readFirstInt(const AdminStatement& statement, const QString& column)
{
    const auto rows = runQuery(statement, false);
    return rows ? modTableRow::readInt(*rows, column) : 0;
}

// Shared by the event log and the attendance: the caller supplies the count, the query for the nth
// ID and the delete up to an ID. With 1000 rows and a maximum of 800, it looks up the ID of row
// 200 and deletes up to and including it, leaving 800. A maximum of 0 empties the table.
bool clsAdminDBILog::purgeByCount(const AdminStatement& count, NthIdBuilder nthId, DeleteUpToBuilder deleteUpTo,
                                  int maximum)
{
    clsAdminSQL* sql = getSQL();
    // A negative maximum would ask for a row beyond the last one, so it is refused.
    if (!sql || maximum < 0)
        return false;
    // A count or boundary that cannot be read is a failure, not "nothing to delete".
    const auto counted = runQuery(count, false);
    if (!counted)
        return false;
    const int rows = modTableRow::readInt(*counted, QStringLiteral("RecordCount"));
    // Also covers the empty table. Past this point rows - maximum is at least 1, so the nth row is
    // a real position.
    if (maximum >= rows)
        return true;
    const auto nth = runQuery(nthId(sql->getDialect(), rows - maximum), false);
    if (!nth)
        return false;
    const int boundary = modTableRow::readInt(*nth, QStringLiteral("ID"));
    return runStatement(deleteUpTo(boundary), false);
}

// Takes the maximum as text: " 500 " is read as 500, while "12a" or an empty text is refused. A
// negative number passes this test and is refused in purgeByCount.
bool clsAdminDBILog::deleteLogEntriesBasedOnMaximumEntries(const QString& maximum)
{
    bool isNumber = false;
    const int max = maximum.trimmed().toInt(&isNumber);
    // A maximum that is no number deletes nothing, rather than everything.
    if (!isNumber)
        return false;
    return purgeByCount(getAdmLogQueryLogCountCommandString(), &getAdmLogQueryNthLogIDCommandString,
                        &getAdmLogQueryDeleteLogsUpToIDCommandString, max);
}

// ---- definitions

bool clsAdminDBILog::doesActionDefinitionExist(int code)
{
    const auto rows = runQuery(getAdmLogQueryActionDefinitionCommandString(code));
    return rows && rows->containsRecords();
}

bool clsAdminDBILog::addActionDefinition(int code, const QString& name)
{
    return runStatement(getAdmLogQueryAddActionDefinitionCommandString(code, name));
}

bool clsAdminDBILog::modifyActionDefinition(int code, const QString& name)
{
    // An empty name keeps the stored one and counts as success, so verifyDefinitions goes on.
    if (name.isEmpty())
        return true;
    return runStatement(getAdmLogQueryModifyActionDefinitionCommandString(code, name));
}

bool clsAdminDBILog::doesResultDefinitionExist(int code)
{
    const auto rows = runQuery(getAdmLogQueryResultDefinitionCommandString(code));
    return rows && rows->containsRecords();
}

bool clsAdminDBILog::addResultDefinition(int code, const QString& name)
{
    return runStatement(getAdmLogQueryAddResultDefinitionCommandString(code, name));
}

// ---- attendance

bool clsAdminDBILog::addAttendance(clsAdminLogAttendance* row)
{
    if (!row)
        return false;
    return runStatement(getAdmLogQueryAddAttendanceCommandString(row));
}

bool clsAdminDBILog::modifyAttendance(clsAdminLogAttendance* row)
{
    if (!row)
        return false;
    return runStatement(getAdmLogQueryModifyAttendanceCommandString(row));
}

bool clsAdminDBILog::deleteAttendanceByID(int id)
{
    // Stored rows have positive IDs; 0 or less belongs to a stay not yet saved.
    if (id <= 0)
        return false;
    return runStatement(getAdmLogQueryDeleteAttendanceCommandString(id));
}

bool clsAdminDBILog::deleteAllAttendance()
{
    if (!isLinked())
        return false;
    return runStatement(getAdmLogQueryDeleteAllAttendanceCommandString());
}

bool clsAdminDBILog::deleteAttendanceBasedOnMaxAge(int days)
{
    const QDateTime cutOff(Clock::currentDate().addDays(-days), QTime(0, 0));
    return runStatement(getAdmLogQueryDeleteAttendanceBeforeDateCommandString(cutOff));
}

// Opens no transaction of its own; cleanUpAttendance calls it within one.
bool clsAdminDBILog::deleteAttendanceBasedOnMaxCount(int maximum)
{
    return purgeByCount(getAdmLogQueryAttendanceCountCommandString(), &getAdmLogQueryNthAttendanceIDCommandString,
                        &getAdmLogQueryDeleteAttendanceUpToIDCommandString, maximum);
}

// Runs the chosen deletions in one transaction, so that they all take effect or none does. The
// caller passes the deletions as functions, which lets the event log and the attendance share the
// order, the rollback and the message to the user.
bool clsAdminDBILog::runCleanUp(const std::function<bool()>& deleteAll, const std::function<bool()>& deleteByAge,
                                const std::function<bool()>& deleteByCount, bool byAge, bool byCount)
{
    clsAdminSQL* sql = getSQL();
    if (!sql || !isLinked())
        return false;
    if (!sql->beginTransaction()) {
        showDatabaseError();
        return false;
    }
    bool ok = true;
    // Choosing neither limit means deleting everything, so a caller must not pass two false values
    // to say "do nothing".
    if (!byAge && !byCount)
        ok = deleteAll();
    if (ok && byAge)
        ok = deleteByAge();
    // Age goes first, and the count then looks at what is left. If 900 rows survive the age limit
    // and the maximum is 800, another 100 go.
    if (ok && byCount)
        ok = deleteByCount();
    if (ok && sql->commitTransaction())
        return true;
    // Half a clean-up is worse than none: the error is kept for the user, the rows come back.
    const QString error = sql->readErrorMessage();
    // The message was read beforehand because the rollback is itself a call on the same connection
    // object and could replace it.
    sql->rollbackTransaction();
    modMessages::showMsgErrorText(error.isEmpty() ? modL10::translate(QStringLiteral("The log records could not be deleted.")) : error);
    return false;
}

// With byAge or byCount off, the number that belongs to it is ignored. The count is turned into
// text only because deleteLogEntriesBasedOnMaximumEntries takes text.
bool clsAdminDBILog::cleanUpPersonLog(bool byAge, int maximumAgeDays, bool byCount, int maximumCount)
{
    return runCleanUp([this] { return runStatement(getAdmLogQueryDeleteAllLogsCommandString(), false); },
                      [this, maximumAgeDays] { return deleteLogEntriesBasedOnMaximumAge(maximumAgeDays); },
                      [this, maximumCount] { return deleteLogEntriesBasedOnMaximumEntries(QString::number(maximumCount)); },
                      byAge, byCount);
}

bool clsAdminDBILog::cleanUpAttendance(bool byAge, int maximumAgeDays, bool byCount, int maximumCount)
{
    return runCleanUp([this] { return runStatement(getAdmLogQueryDeleteAllAttendanceCommandString(), false); },
                      [this, maximumAgeDays] {
                          // The same cut-off as in deleteAttendanceBasedOnMaxAge, but run with the
                          // false argument that the other statements of a clean-up pass, so a
                          // change to one belongs in both.
                          const QDateTime cutOff(Clock::currentDate().addDays(-maximumAgeDays), QTime(0, 0));
                          return runStatement(getAdmLogQueryDeleteAttendanceBeforeDateCommandString(cutOff), false);
                      },
                      [this, maximumCount] { return deleteAttendanceBasedOnMaxCount(maximumCount); }, byAge, byCount);
}

// Drops the Step, so null may mean no stay or a failed query. Use firstAttendance where the
// difference matters.
std::shared_ptr<clsAdminLogAttendance> clsAdminDBILog::getAttendanceLogWithQuery(const AdminStatement& statement)
{
    std::shared_ptr<clsAdminLogAttendance> row;
    firstAttendance(statement, row);
    return row;
}

// Loads the first stay a statement finds. The row is set only together with Done and is null
// otherwise, so a caller may use it after Done without a further test. An empty statement asks
// nothing and gives NotApplicable.
clsAdminDBILog::Step clsAdminDBILog::firstAttendance(const AdminStatement& statement,
                                                     std::shared_ptr<clsAdminLogAttendance>& row)
{
    row.reset();
    if (statement.isEmpty())
        return Step::NotApplicable;
    const auto rows = runQuery(statement, false);
    if (!rows)
        return Step::Failed;
    auto loaded = std::make_shared<clsAdminLogAttendance>();
    // A result without a row to load counts as "no such stay", not as a failure.
    if (!loaded->loadFromRS(rows.get(), true))
        return Step::NotApplicable;
    row = loaded;
    return Step::Done;
}

bool clsAdminDBILog::doesAttendanceLogExist(int id)
{
    if (!isLinked())
        return false;
    return rowExists(modAdminQueriesAcc::getAdmAccQueryRowExistsCommandString(QStringLiteral("logAttendance.ID"),
                                                                            QStringLiteral("logAttendance"), id));
}

double clsAdminDBILog::getTotalHoursWorkedForCardHolderOverTime(int cardSourceId, const QString& cardHolderId,
                                                                const clsAdminLogChoiceDate& dates)
{
    const auto rows = runQuery(getAdmLogQueryCardHolderHoursWorkedCommandString(cardSourceId, cardHolderId, dates), false);
    // 0.0 stands for no hours as well as for a failed query.
    return rows ? modTableRow::readDouble(*rows, QStringLiteral("AccumulatedHours")) : 0.0;
}

// ---- the attendance step

bool clsAdminDBILog::updateAttendanceForPersonLog(const clsAdminLogPerson* row)
{
    // No entry, like an action that is neither a check-in nor a check-out, leaves the attendance
    // alone and counts as success. A false here would roll back the whole log entry.
    if (!row)
        return true;
    const bool checkIn = modAdminLogCodes::isCheckInKind(row->getAction());
    if (!checkIn && !modAdminLogCodes::isCheckOutKind(row->getAction()))
        return true;
    // Split a recorded stay, else complete an open one, else open a new one.
    for (const auto& stage : {&clsAdminDBILog::splitAttendance, &clsAdminDBILog::completeExistingAttendanceRecord,
                              &clsAdminDBILog::incompleteAttendanceExists}) {
        // The stages run from the most specific to the least, and the first that does not answer
        // NotApplicable decides. For the last stage, Done means that a one-sided stay for this
        // event is already there, so adding another would duplicate it.
        switch ((this->*stage)(row, checkIn)) {
        case Step::Failed: return false;
        case Step::Done: return true;
        case Step::NotApplicable: break;
        }
    }
    // No stage took the event, so it starts a stay with one end only. A check-in at 9:00 gives
    // 9:00 to open; the check-out at 17:00 can later complete it through
    // completeExistingAttendanceRecord.
    const QDateTime t = eventTime(row);
    clsAdminLogAttendance stay;
    stay.setCardSourceID(row->getCardSourceID());
    stay.setCardHolderID(row->getCardHolderID());
    // The report fields come from the event that opens the stay. Neither completing nor splitting
    // it later replaces them.
    for (int i = 1; i <= 8; ++i)
        stay.setReportField(i, row->getReportField(i));
    (checkIn ? stay.setDateIn(t) : stay.setDateOut(t));
    return runStatement(getAdmLogQueryAddAttendanceCommandString(&stay), false);
}

// Handles an event that falls inside a recorded stay. The stay keeps the part that the event now
// bounds, and the remainder becomes a second stay with one end open. For 9:00 to 17:00, a
// check-out at 12:00 gives 9:00 to 12:00 and open to 17:00; a check-in at 12:00 gives 12:00 to
// 17:00 and 9:00 to open.
clsAdminDBILog::Step clsAdminDBILog::splitAttendance(const clsAdminLogPerson* row, bool checkInKind)
{
    std::shared_ptr<clsAdminLogAttendance> stay;
    const Step found = firstAttendance(getAdmLogQueryAttendanceContainingEventCommandString(row, checkInKind), stay);
    // Passes on both Failed and NotApplicable, so the caller either stops or tries the next stage.
    if (found != Step::Done)
        return found;
    const QDateTime t = eventTime(row);
    // Without this test, the same event handled twice would cut off a one-sided stay that never
    // took place.
    if ((checkInKind && stay->getDateIn() == t) || (!checkInKind && stay->getDateOut() == t))
        return Step::Done; // the stay already records this event
    // The copy must be taken before the stay changes, because it carries the end that the event
    // does not touch.
    clsAdminLogAttendance rest = *stay;
    if (checkInKind) {
        stay->setDateIn(t);
        rest.setDateOut(QDateTime());
    } else {
        stay->setDateOut(t);
        rest.setDateIn(QDateTime());
    }
    // The stay has a new start or end, so its stored hours must be worked out again from both.
    stay->setHoursWorked(clsAdminLogAttendance::hoursBetween(stay->getDateIn(), stay->getDateOut()));
    // The two writes belong together: after the first alone, the other part of the stay would be
    // lost. They rely on a transaction opened by the caller, as addPersonLogEntry does.
    if (!runStatement(getAdmLogQueryModifyAttendanceCommandString(stay.get()), false)
        || !runStatement(getAdmLogQueryAddAttendanceCommandString(&rest), false))
        return Step::Failed;
    return Step::Done;
}

// False covers a null entry, no stay to split and a failure alike.
bool clsAdminDBILog::splitExistingAttendanceRecord(const clsAdminLogPerson* row, bool checkInKind)
{
    return row && splitAttendance(row, checkInKind) == Step::Done;
}

// Fills the missing end of a stay next to the event: a check-out closes a stay that has only a
// start, a check-in gives a start to one that has only an end. The second case follows from a
// split: with open to 17:00 left over, a check-in at 13:00 makes it 13:00 to 17:00.
clsAdminDBILog::Step clsAdminDBILog::completeExistingAttendanceRecord(const clsAdminLogPerson* row, bool checkInKind)
{
    std::shared_ptr<clsAdminLogAttendance> stay;
    const Step found = firstAttendance(checkInKind ? getAdmLogQueryAttendanceAfterCheckInCommandString(row)
                                                   : getAdmLogQueryAttendanceBeforeCheckOutCommandString(row),
                                       stay);
    if (found != Step::Done)
        return found;
    const QDateTime t = eventTime(row);
    // Only an empty end is filled. A stay that already has the time in question is not
    // overwritten; the event then goes on to the next stage.
    if (checkInKind && !stay->getDateIn().isValid())
        stay->setDateIn(t);
    else if (!checkInKind && !stay->getDateOut().isValid())
        stay->setDateOut(t);
    else
        return Step::NotApplicable;
    stay->setHoursWorked(clsAdminLogAttendance::hoursBetween(stay->getDateIn(), stay->getDateOut()));
    return runStatement(getAdmLogQueryModifyAttendanceCommandString(stay.get()), false) ? Step::Done : Step::Failed;
}

// Changes nothing, it only looks. As the last stage of updateAttendanceForPersonLog, Done keeps a
// new stay from being added and NotApplicable lets it through.
clsAdminDBILog::Step clsAdminDBILog::incompleteAttendanceExists(const clsAdminLogPerson* row, bool checkInKind)
{
    const auto rows = runQuery(getAdmLogQueryIncompleteAttendanceCommandString(row, checkInKind), false);
    if (!rows)
        return Step::Failed;
    return rows->containsRecords() ? Step::Done : Step::NotApplicable;
}

// False for a null entry or a failed query as well; updateAttendanceForPersonLog uses the Step
// form to tell these apart.
bool clsAdminDBILog::doesIncompleteAttendanceLogExistForData(const clsAdminLogPerson* row, bool checkInKind)
{
    return row && incompleteAttendanceExists(row, checkInKind) == Step::Done;
}
