#pragma once

#include <memory>

class clsWDORecordset;

// The records a drawing resolves its variable fields and print conditions against: the
// recordset positioned on the record being drawn (none in the design view).
class clsDataSet
{
public:
    std::shared_ptr<clsWDORecordset> getRecords() const { return m_records; }
    void setRecords(std::shared_ptr<clsWDORecordset> records) { m_records = std::move(records); }

private:
    std::shared_ptr<clsWDORecordset> m_records;
};
