#pragma once

#include <functional>

#include "company/clsAdminDBInterface.h"

#include <QDateTime>
#include <QMap>

#include <memory>

class clsAdminLogPerson;
class clsAdminLogAttendance;
class clsAdminLogChoiceDate;
class clsAdminLogDefinition;
class clsArrayList;
class clsWDORecordset;

// The log interface of the company database: the event log (logPerson) with its current-status
// flags, the attendance log (logAttendance) and the action and result definitions.
class clsAdminDBILog : public clsAdminDBInterface
{
public:
    // Adds the action and result definitions the database lacks and renames the actions as this
    // language names them.
    bool verifyDefinitions() override;

    bool isLinked() const { return isConnected(); }
    // The connection of the company database: a transaction held on it covers this interface's statements.
    AdoConnectionPtr getAdoConnection() const;

    // Person log. A successful check-in or check-out row also updates the attendance log and the
    // person's current-status flags; the row, the flags and the attendance change as one.
    bool addPersonLogEntry(clsAdminLogPerson* row);
    bool addPersonLogEntries(const clsArrayList* rows);
    bool updatePersonLogResult(int rowId, int result);
    std::shared_ptr<clsWDORecordset> getRecordsetForCurrrentCheckedInForCardSourceID(int cardSourceId);
    std::shared_ptr<clsWDORecordset> getRecordsetForCurrentCheckedInForCardHolder(int cardSourceId, const QString& cardHolderId);
    std::shared_ptr<clsWDORecordset> getRecordsetForCurrentCheckedOutForCardHolder(int cardSourceId, const QString& cardHolderId);
    // The attendance report's rows: one person's entries (cardHolderId given), else the group's
    // with running totals, or its totals per person and captioned report field.
    std::shared_ptr<clsWDORecordset> getRecordsetForAttendance(int cardSourceId, const QString& cardHolderId,
                                                               const clsAdminLogChoiceDate& dates, bool totals,
                                                               const QMap<int, QString>& captions);
    std::shared_ptr<clsArrayList> getPersonLogsForCurrentCheckedInForLocationAndCardSource(int locationId, int cardSourceId);
    // Whether the person has a row carrying the flag: 1 yes, 0 no, -1 when it could not be read.
    int isCardHolderFlagged(int cardSourceId, const QString& cardHolderId, int flag);
    std::shared_ptr<clsAdminLogPerson> getLastCardHolderLog(int cardSourceId, const QString& cardHolderId);
    // The successful row of a person's action logged at the moment (to the second): its ID, 0 when
    // there is none, -1 when the log could not be read.
    int findPersonLogEntry(int cardSourceId, const QString& cardHolderId, int action, const QDateTime& eventDate);
    bool deleteAllLogs();
    bool deleteLogEntriesBasedOnMaximumAge(int days);
    bool deleteLogEntriesBasedOnMaximumEntries(const QString& maximum);
    bool wasCardHolderCheckedOverDateRange(int cardSourceId, const QString& cardHolderId, const QDateTime& start,
                                           const QDateTime& end);
    bool wasCardHolderAlreadyMarkedAbsentOverDateRange(int cardSourceId, const QString& cardHolderId,
                                                       const QDateTime& start, const QDateTime& end);

    // The event log of a definition as the log view shows it (location and group: the view's current
    // ones; an empty cardholder ID for every person); none when the query failed.
    std::shared_ptr<clsWDORecordset> getRecordsetForEventLog(clsAdminLogDefinition* definition, int locationId,
                                                             int cardSourceId, const QString& cardHolderId, int logType);
    std::shared_ptr<clsWDORecordset> getRecordsetForHistory(const QString& cardHolderId, int cardSourceId);
    // The attendance report: a group's rows with running totals, or its totals per person.
    std::shared_ptr<clsWDORecordset> getRecordsetForGroupAttendance(int cardSourceId, const clsAdminLogChoiceDate& dates);
    std::shared_ptr<clsWDORecordset> getRecordsetForGroupAccumulatedHours(int cardSourceId, const clsAdminLogChoiceDate& dates,
                                                                         const QMap<int, QString>& captions);

    // Action and result definitions.
    bool doesActionDefinitionExist(int code);
    bool addActionDefinition(int code, const QString& name);
    bool modifyActionDefinition(int code, const QString& name);
    bool doesResultDefinitionExist(int code);
    bool addResultDefinition(int code, const QString& name);

    // Attendance.
    bool addAttendance(clsAdminLogAttendance* row);
    bool modifyAttendance(clsAdminLogAttendance* row);
    bool deleteAttendanceByID(int id);
    bool deleteAllAttendance();
    bool deleteAttendanceBasedOnMaxAge(int days);
    bool deleteAttendanceBasedOnMaxCount(int maximum);
    // One "Clean Up Now": every row when neither limit is ticked, else the age limit and then the
    // count limit on what is left, all in one transaction. On a failure nothing is deleted, the
    // user is shown the database's error and the answer is false.
    bool cleanUpPersonLog(bool byAge, int maximumAgeDays, bool byCount, int maximumCount);
    bool cleanUpAttendance(bool byAge, int maximumAgeDays, bool byCount, int maximumCount);
    std::shared_ptr<clsAdminLogAttendance> getAttendanceLogWithQuery(const AdminStatement& statement);
    bool doesAttendanceLogExist(int id);
    double getTotalHoursWorkedForCardHolderOverTime(int cardSourceId, const QString& cardHolderId,
                                                    const clsAdminLogChoiceDate& dates);
    bool splitExistingAttendanceRecord(const clsAdminLogPerson* row, bool checkInKind);
    bool doesIncompleteAttendanceLogExistForData(const clsAdminLogPerson* row, bool checkInKind);

private:
    bool runCleanUp(const std::function<bool()>& deleteAll, const std::function<bool()>& deleteByAge,
                    const std::function<bool()>& deleteByCount, bool byAge, bool byCount);
    // The outcome of a step that may find nothing to do: a failed statement is an error.
    enum class Step { Done, NotApplicable, Failed };

    bool insertPersonLogEntry(clsAdminLogPerson* row);
    Step doesLaterStatusLogExistForData(const clsAdminLogPerson* row);
    bool clearPersonFlag(const clsAdminLogPerson* row);
    bool flagPersonNotCheckedOut(const clsAdminLogPerson* row);
    bool flagPersonCheckedOut(const clsAdminLogPerson* row);
    bool lockPersonStatus(const clsAdminLogPerson* row);
    bool applyStatusOfEntry(const clsAdminLogPerson* row);
    bool updateAttendanceForPersonLog(const clsAdminLogPerson* row);
    Step splitAttendance(const clsAdminLogPerson* row, bool checkInKind);
    Step completeExistingAttendanceRecord(const clsAdminLogPerson* row, bool checkInKind);
    Step incompleteAttendanceExists(const clsAdminLogPerson* row, bool checkInKind);
    // The first row of a query, or none; Failed when the query failed.
    Step firstAttendance(const AdminStatement& statement, std::shared_ptr<clsAdminLogAttendance>& row);
    int readFirstInt(const AdminStatement& statement, const QString& column);
    using NthIdBuilder = AdminStatement (*)(const AdoDialect&, int);
    using DeleteUpToBuilder = AdminStatement (*)(int);
    // Deletes the rows with the smallest IDs until at most maximum rows remain.
    bool purgeByCount(const AdminStatement& count, NthIdBuilder nthId, DeleteUpToBuilder deleteUpTo, int maximum);
};
