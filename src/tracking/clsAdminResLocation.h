#pragma once

#include "company/IQuendelServerObject.h"
#include "company/infTable.h"
#include "platform/clsCalendarOptions.h"
#include "base/infPersistentObject.h"

// A location of the company (a site, a building, a front desk where people check in): one row of
// resLocation, with the calendar that says which weekdays are its weekend.
class clsAdminResLocation : public infPersistentObject, public infTable, public IQuendelServerObject
{
public:
    int getID() const { return m_locationId; }
    void setID(int id) { m_locationId = id; }
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }
    // The names the client data knows the location by.
    int getLocationID() const { return m_locationId; }
    void setLocationID(int id) { m_locationId = id; }
    QString getLocationName() const { return m_name; }
    void setLocationName(const QString& name) { m_name = name; }

    // The location's own calendar: a caller that changes it changes the location. Setting copies;
    // handed none, the calendar goes back to its defaults.
    clsCalendarOptions& getCalendarOptions() { return m_calendarOptions; }
    const clsCalendarOptions& getCalendarOptions() const { return m_calendarOptions; }
    void setCalendarOptions(const clsCalendarOptions* options);

    void assignObject(const clsAdminResLocation& other);
    QString getClassName() const override { return QStringLiteral("clsAdminResLocation"); }
    QString getSaveTag() const override { return QStringLiteral("VALocation"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

    WDOColumnValuePairs getColumnValuePairs() override;
    bool loadFromRS(clsWDORecordset* recordset, bool readBinaryColumns) override;

    bool AddToServer() override;
    bool UpdateOnServer() override;
    bool DeleteFromServer() override;
    QString GetLockTableName() const override { return QStringLiteral("resLocation"); }
    int GetLockRowID() const override { return m_locationId; }
    bool GetLatestCopyFromServer() override;
    bool ExistsOnServer() override;

private:
    int m_locationId = 0;
    QString m_name;
    QString m_description;
    clsCalendarOptions m_calendarOptions;
};
