#pragma once

#include "company/IQuendelServerObject.h"
#include "company/infTable.h"
#include "util/infPersistentObject.h"

// A log or report definition: one row of resReportDefinition, filed under a cardholder group
// (-1 the built-in logs every group may list, -2 the evacuation report). The least the company
// database needs until the event-log subsystem gives it its criteria: its name, built-in flag,
// group and the rest of the text it was read with, written back unchanged.
class clsAdminLogDefinition : public infPersistentObject, public infTable, public IQuendelServerObject
{
public:
    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    bool getIsBuiltIn() const { return m_isBuiltIn; }
    void setIsBuiltIn(bool builtIn) { m_isBuiltIn = builtIn; }
    int getCardSourceID() const { return m_cardSourceId; }
    void setCardSourceID(int id) { m_cardSourceId = id; }

    void assignObject(const clsAdminLogDefinition& other) { *this = other; }
    QString getClassName() const override { return QStringLiteral("clsAdminLogDefinition"); }
    QString getSaveTag() const override { return QStringLiteral("AdminLogDefinition"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

    WDOColumnValuePairs getColumnValuePairs() override;
    bool loadFromRS(clsWDORecordset* recordset, bool readBinaryColumns) override;

    bool AddToServer() override;
    bool UpdateOnServer() override;
    bool DeleteFromServer() override;
    QString GetLockTableName() const override { return QStringLiteral("resReportDefinition"); }
    int GetLockRowID() const override { return m_id; }
    bool GetLatestCopyFromServer() override;
    bool ExistsOnServer() override;

private:
    int m_id = 0;
    QString m_name;
    bool m_isBuiltIn = false;
    int m_cardSourceId = 0;
    QString m_criteria;
};

// The built-in definitions.
namespace modAdminLogDefinition {
// The evacuation report of the workstation's current location (group -2); not stored.
std::shared_ptr<clsAdminLogDefinition> createEvacuationReportDefinition();
} // namespace modAdminLogDefinition
