#pragma once

#include "company/IQuendelServerObject.h"
#include "company/infTable.h"

#include <memory>

class clsWDOFilter;

// A stored record filter as a row of resFilter: the table-row and server-object side of a
// filter, which the data layer's filter class does not carry itself.
class clsAdminResFilterRow : public infTable, public IQuendelServerObject
{
public:
    explicit clsAdminResFilterRow(std::shared_ptr<clsWDOFilter> filter);

    std::shared_ptr<clsWDOFilter> getFilter() const { return m_filter; }

    WDOColumnValuePairs getColumnValuePairs() override;
    bool loadFromRS(clsWDORecordset* recordset, bool readBinaryColumns) override;

    bool AddToServer() override;
    bool UpdateOnServer() override;
    bool DeleteFromServer() override;
    QString GetLockTableName() const override { return QStringLiteral("resFilter"); }
    int GetLockRowID() const override;
    bool GetLatestCopyFromServer() override;
    bool ExistsOnServer() override;

private:
    std::shared_ptr<clsWDOFilter> m_filter;
};
