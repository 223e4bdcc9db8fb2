#pragma once

#include "platform/Clock.h"

#include <memory>

class clsWDORecordset;

// The system data of a drawing: the current date and time, read from the program's clock at
// every question.
class SystemData
{
public:
    QDate getCurrentDate() const { return Clock::currentDate(); }
    QDateTime getCurrentDateTime() const { return Clock::currentDateTime(); }
    void assignObject(const SystemData&) {}
};

// Reserved for data a user defines; holds nothing.
class clsUserDefinedData
{
public:
    void assignObject(const clsUserDefinedData&) {}
};

// The records a drawing resolves its variable fields and print conditions against: the
// recordset positioned on the record being drawn (none in the design view), and the system data
// from which date and time fields start.
class clsDataSet
{
public:
    std::shared_ptr<clsWDORecordset> getRecords() const { return m_records; }
    void setRecords(std::shared_ptr<clsWDORecordset> records) { m_records = std::move(records); }
    const SystemData& getSystemData() const { return m_systemData; }
    void setSystemData(const SystemData& data) { m_systemData.assignObject(data); }
    const clsUserDefinedData& getUserDefinedData() const { return m_userData; }
    void setUserDefinedData(const clsUserDefinedData& data) { m_userData.assignObject(data); }
    void assignObject(const clsDataSet& other)
    {
        m_records = other.m_records;
        m_systemData.assignObject(other.m_systemData);
        m_userData.assignObject(other.m_userData);
    }

private:
    std::shared_ptr<clsWDORecordset> m_records;
    SystemData m_systemData;
    clsUserDefinedData m_userData;
};
