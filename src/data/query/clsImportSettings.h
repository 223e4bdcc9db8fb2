#pragma once

#include "util/clsTokenValuePairList.h"

#include <QStringList>

#include <memory>

class clsWDORecordset;
class clsWDOSession;

// What a record import reads: the source data session and the field mapping, target column name
// to the source column that feeds it (an empty source leaves the target column unfed).
class clsImportSettings
{
public:
    clsImportSettings();
    ~clsImportSettings();
    clsImportSettings(const clsImportSettings&) = delete;
    clsImportSettings& operator=(const clsImportSettings&) = delete;

    // The settings keep a copy of the given session; none drops it.
    void setWDOSession(const clsWDOSession* session);
    std::shared_ptr<clsWDOSession> getWDOSession() const { return m_session; }
    void setFieldMappings(const clsTokenValuePairList* mappings);
    clsTokenValuePairList* getFieldMappings() { return &m_mappings; }
    const clsTokenValuePairList* getFieldMappings() const { return &m_mappings; }

    // The mapped target columns and the values of their source columns in the source's current
    // record (the first when it stands on none); none without rows.
    std::unique_ptr<clsTokenValuePairList> getImportData(clsWDORecordset* sourceRecordset) const;
    // The mapping follows the target's columns: a target column that is gone loses its mapping,
    // a new one comes unfed.
    void synchronizeLHSCols(const QStringList& targetColumnNames);

private:
    std::shared_ptr<clsWDOSession> m_session;
    clsTokenValuePairList m_mappings;
};
