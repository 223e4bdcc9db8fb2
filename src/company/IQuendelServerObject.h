#pragma once

#include <QString>

// A row of the company database that is edited under a data lock: it names its lock (table and
// row) and adds, updates, deletes, re-reads and tests itself through the database interface that
// owns its table. The server transaction drives objects only through this interface.
class IQuendelServerObject
{
public:
    virtual ~IQuendelServerObject() = default;
    virtual bool AddToServer() = 0;
    virtual bool UpdateOnServer() = 0;
    virtual bool DeleteFromServer() = 0;
    virtual QString GetLockTableName() const = 0;
    virtual int GetLockRowID() const = 0;
    virtual bool GetLatestCopyFromServer() = 0;
    virtual bool ExistsOnServer() = 0;
};
