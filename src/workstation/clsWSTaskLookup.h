#pragma once

#include "admin/clsAdminLogChoiceCardSource.h"
#include "base/infPersistentObject.h"

// The lookup tasks of a workstation: record lookup, Today's List and the global search with its
// matching rule and card sources. Stored as the block "WSTaskLookup".
class clsWSTaskLookup : public infPersistentObject
{
public:
    void assignObject(const clsWSTaskLookup* other);
    void setEnableTaskRecordLookup(bool value) { m_recordLookup = value; }
    bool getEnableTaskRecordLookup() const { return m_recordLookup; }
    void setEnableTaskTodaysList(bool value) { m_todaysList = value; }
    bool getEnableTaskTodaysList() const { return m_todaysList; }
    void SetEnableGlobalSearch(bool value) { m_globalSearch = value; }
    bool GetEnableGlobalSearch() const { return m_globalSearch; }
    void SetGlobalSearchExactMatch(bool value) { m_exactMatch = value; }
    bool GetGlobalSearchExactMatch() const { return m_exactMatch; }
    void SetGlobalSearchCards(const clsAdminLogChoiceCardSource* cards);
    clsAdminLogChoiceCardSource& GetGlobalSearchCards() { return m_cards; }
    const clsAdminLogChoiceCardSource& GetGlobalSearchCards() const { return m_cards; }
    // The global search does not count.
    bool getIsAnyLookupTaskEnabled() const { return m_recordLookup || m_todaysList; }

    QString getClassName() const override { return QStringLiteral("clsWSTaskLookup"); }
    QString getSaveTag() const override { return QStringLiteral("WSTaskLookup"); }
    QString writeObject() const override;
    // An empty text changes nothing; a block older than exact matching reads it as on.
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    bool m_recordLookup = true;
    bool m_todaysList = true;
    bool m_globalSearch = false;
    bool m_exactMatch = false;
    clsAdminLogChoiceCardSource m_cards;
};

// The report tasks of a workstation: the report center, record queries and the evacuation report
// with its time window. Stored as the block "WSTaskReports".
class clsWSTaskReports : public infPersistentObject
{
public:
    void assignObject(const clsWSTaskReports* other) { *this = other ? *other : clsWSTaskReports(); }
    void setEnableTaskLogs(bool value) { m_logs = value; }
    bool getEnableTaskLogs() const { return m_logs; }
    void setEnableTaskQuery(bool value) { m_query = value; }
    bool getEnableTaskQuery() const { return m_query; }
    void setEnableTaskEvacuationReport(bool value) { m_evacuation = value; }
    bool getEnableTaskEvacuationReport() const { return m_evacuation; }
    // True: the evacuation report covers the last 24 hours; false: all time.
    void setEnableOptionEvacLast24Hours(bool value) { m_last24Hours = value; }
    bool getEnableOptionEvacLast24Hours() const { return m_last24Hours; }
    // Queries do not count.
    bool isAnyLogOrReportEnabled() const { return m_logs || m_evacuation; }

    QString getClassName() const override { return QStringLiteral("clsWSTaskReports"); }
    QString getSaveTag() const override { return QStringLiteral("WSTaskReports"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    bool m_logs = true;
    bool m_query = true;
    bool m_evacuation = true;
    bool m_last24Hours = true;
};
