#pragma once

#include "company/IQuendelServerObject.h"
#include "company/infTable.h"
#include "app/clsAdminResVisibility.h"
#include "util/infPersistentObject.h"

// A workstation profile: one row of prdWorkstationProfiles. The least the company database needs
// until the workstation subsystem gives the profile its tasks and devices: its ID, name,
// visibility and the rest of the text it was read with, written back unchanged.
class clsWorkstationProfile : public infPersistentObject, public infTable, public IQuendelServerObject
{
public:
    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    clsAdminResVisibility& getProductVisibility() { return m_visibility; }
    const clsAdminResVisibility& getProductVisibility() const { return m_visibility; }

    void assignObject(const clsWorkstationProfile& other) { *this = other; }
    QString getClassName() const override { return QStringLiteral("clsWorkstationProfile"); }
    QString getSaveTag() const override { return QStringLiteral("WorkstationProfile"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

    WDOColumnValuePairs getColumnValuePairs() override;
    bool loadFromRS(clsWDORecordset* recordset, bool readBinaryColumns) override;

    bool AddToServer() override;
    bool UpdateOnServer() override;
    bool DeleteFromServer() override;
    QString GetLockTableName() const override { return QStringLiteral("prdWorkstationProfiles"); }
    int GetLockRowID() const override { return m_id; }
    bool GetLatestCopyFromServer() override;
    bool ExistsOnServer() override;

private:
    int m_id = 0;
    QString m_name;
    clsAdminResVisibility m_visibility;
    QString m_settings;
};
