/*
 * Gathers what a workstation may do about attendance: on/off flags, a time, and two option objects
 * held by value. The setters store flags without checking them against each other, so automatic
 * absent marking can be on while absent marking is off. Fresh objects, null assignment and missing
 * keys all lead to the same flag defaults.
 */
#pragma once

#include "admin/clsAdminLogChoiceCardSource.h"
#include "base/infPersistentObject.h"
#include "workstation/clsOptionsBatchCheckInOut.h"

#include <QDateTime>

// The attendance work of a workstation: tardy and excused tardy, batch attendance, absent marking
// and the daily automatic mark-absent run. Stored as the block "AttendanceTaskSettings".
class clsWSTaskAttendance : public infPersistentObject
{
public:
    // Midnight on the zero date: a new block's mark-absent time.
    static QDateTime zeroTime();

    // Null resets everything, the batch options and card choice included.
    void assignObject(const clsWSTaskAttendance* other) { *this = other ? *other : clsWSTaskAttendance(); }
    void setEnableTaskMarkTardy(bool value) { m_tardy = value; }
    bool getEnableTaskMarkTardy() const { return m_tardy; }
    void setEnableOptionExcusedTardy(bool value) { m_excused = value; }
    bool getEnableOptionExcusedTardy() const { return m_excused; }
    void setEnableStepShowRecord(bool value) { m_showRecord = value; }
    bool getEnableStepShowRecord() const { return m_showRecord; }
    void setEnableOptionBatchAttendance(bool value) { m_batch = value; }
    bool getEnableOptionBatchAttendance() const { return m_batch; }
    // Null puts the batch options back to their defaults.
    void setBatchAttendanceOptions(const clsOptionsBatchCheckInOut* options) { m_batchOptions.assignObject(options); }
    // Hands out the member itself, so changes through it take effect at once. The reference is
    // good only while this object lives.
    clsOptionsBatchCheckInOut& getBatchAttendanceOptions() { return m_batchOptions; }
    void setEnableOptionMarkAbsent(bool value) { m_absent = value; }
    bool getEnableOptionMarkAbsent() const { return m_absent; }
    void setEnableOptionAutoMarkAbsent(bool value) { m_autoAbsent = value; }
    bool getEnableOptionAutoMarkAbsent() const { return m_autoAbsent; }
    // The value is kept whole; its date part is not cut off.
    void setOptionMarkAbsentTime(const QDateTime& value) { m_absentTime = value; }
    QDateTime getOptionMarkAbsentTime() const { return m_absentTime; }
    void setAbsentCardSourceChoice(const clsAdminLogChoiceCardSource* choice);
    clsAdminLogChoiceCardSource& getAbsentCardSourceChoice() { return m_absentCards; }
    // Only tardy and absent marking count: with both off the answer is false even when batch
    // attendance or automatic marking is on.
    bool getIsAnyAttendanceTaskEnabled() const { return m_tardy || m_absent; }

    QString getClassName() const override { return QStringLiteral("clsWSTaskAttendance"); }
    QString getSaveTag() const override { return QStringLiteral("AttendanceTaskSettings"); }
    QString writeObject() const override;
    // An empty text changes nothing; a missing key takes its default.
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    bool m_tardy = true;
    bool m_excused = true;
    bool m_showRecord = true;
    bool m_batch = true;
    clsOptionsBatchCheckInOut m_batchOptions;
    bool m_absent = true;
    bool m_autoAbsent = false;
    // Uses zeroTime so that a new object and a stored text without the key hold the same time.
    QDateTime m_absentTime = zeroTime();
    clsAdminLogChoiceCardSource m_absentCards;
};
