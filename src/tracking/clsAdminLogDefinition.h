#pragma once

#include "company/clsAdminResVisibility.h"
#include "company/IQuendelServerObject.h"
#include "company/infTable.h"
#include "data/format/clsWDORecordView.h"
#include "tracking/clsAdminLogChoiceAction.h"
#include "admin/clsAdminLogChoiceCardSource.h"
#include "tracking/clsAdminLogChoiceColumn.h"
#include "tracking/clsAdminLogChoiceDate.h"
#include "tracking/clsAdminLogChoiceFlag.h"
#include "tracking/clsAdminLogChoiceLocation.h"
#include "tracking/clsAdminLogChoiceRFFilters.h"
#include "tracking/clsAdminLogChoiceUser.h"
#include "base/infPersistentObject.h"

// A log definition: one row of resReportDefinition, filed under a cardholder group (-1 the
// built-in logs every group may list, -2 the evacuation report), with the criteria that select
// its event-log rows and the column layout its grid last had.
class clsAdminLogDefinition : public infPersistentObject, public infTable, public IQuendelServerObject
{
public:
    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    // A built-in definition stores its English name and shows it translated.
    QString getName() const;
    QString getStoredName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    bool getIsBuiltIn() const { return m_isBuiltIn; }
    void setIsBuiltIn(bool builtIn) { m_isBuiltIn = builtIn; }
    int getCardSourceID() const { return m_cardSourceId; }
    void setCardSourceID(int id) { m_cardSourceId = id; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString& text) { m_description = text; }
    int getLogType() const { return m_logType; }
    void setLogType(int logType) { m_logType = logType; }

    // The criteria are the definition's own objects; the setters copy into them.
    clsAdminLogChoiceDate& getDateChoice() { return m_date; }
    void setDateChoice(const clsAdminLogChoiceDate* c) { if (c) m_date.assignObject(*c); }
    clsAdminLogChoiceAction& getActionChoice() { return m_action; }
    void setActionChoice(const clsAdminLogChoiceAction* c) { if (c) m_action.assignObject(*c); }
    clsAdminLogChoiceLocation& getLocationChoice() { return m_location; }
    void setLocationChoice(const clsAdminLogChoiceLocation* c) { if (c) m_location.assignObject(*c); }
    clsAdminLogChoiceCardSource& getCardSourceChoice() { return m_cardSource; }
    void setCardSourceChoice(const clsAdminLogChoiceCardSource* c) { if (c) m_cardSource.assignObject(*c); }
    clsAdminLogChoiceUser& getUserChoice() { return m_user; }
    void setUserChoice(const clsAdminLogChoiceUser* c) { if (c) m_user.assignObject(*c); }
    clsAdminLogChoiceRFFilters& getReportFieldFilters() { return m_filters; }
    void setReportFieldFilters(const clsAdminLogChoiceRFFilters* c) { if (c) m_filters.assignObject(*c); }
    clsAdminLogChoiceColumn& getDisplayColumnChoice() { return m_columns; }
    void setDisplayColumnChoice(const clsAdminLogChoiceColumn* c) { if (c) m_columns.assignObject(*c); }
    clsAdminLogChoiceFlag& getFlagChoice() { return m_flag; }
    void setFlagChoice(const clsAdminLogChoiceFlag* c) { if (c) m_flag.assignObject(*c); }
    clsWDORecordView& getWDORecordView() { return m_recordView; }
    void setWDORecordView(const clsWDORecordView* view) { if (view) m_recordView.assignObject(view); }
    clsAdminResVisibility& getProductVisibility() { return m_visibility; }
    // None resets the visibility to a new one's.
    void setProductVisibility(const clsAdminResVisibility* visibility);
    bool isLocalLog(int locationId) const { return m_location.isLocalLog(locationId); }

    // Copies every field; the name as getName gives it.
    void assignObject(const clsAdminLogDefinition& other);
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
    int m_id = -1;
    QString m_name;
    int m_cardSourceId = 0;
    QString m_description;
    bool m_isBuiltIn = false;
    int m_logType = 0;
    clsAdminLogChoiceDate m_date;
    clsAdminLogChoiceAction m_action;
    clsAdminLogChoiceLocation m_location;
    clsAdminLogChoiceCardSource m_cardSource;
    clsAdminLogChoiceUser m_user;
    clsAdminLogChoiceColumn m_columns;
    clsAdminLogChoiceFlag m_flag;
    clsAdminLogChoiceRFFilters m_filters;
    clsAdminResVisibility m_visibility;
    clsWDORecordView m_recordView;
};

// The definitions the system builds itself.
namespace modAdminLogDefinition {
// Everybody currently checked in at the current location (group -2), over the last 24 hours when
// the workstation asks for it, else over all time.
std::shared_ptr<clsAdminLogDefinition> createEvacuationReportDefinition();
std::shared_ptr<clsAdminLogDefinition> createTodaysLogDefinition();
std::shared_ptr<clsAdminLogDefinition> createThisWeeksLogDefinition();
std::shared_ptr<clsAdminLogDefinition> createThisMonthsLogDefinition();
std::shared_ptr<clsAdminLogDefinition> createThisYearsLogDefinition();
// The evacuation report and the four period logs, in the order they are stored.
QList<std::shared_ptr<clsAdminLogDefinition>> createBuiltInDefinitions();
} // namespace modAdminLogDefinition
