#pragma once

#include "company/IQuendelServerObject.h"
#include "company/infTable.h"
#include "tracking/modAdminLogCodes.h"
#include "base/infPersistentObject.h"

#include <QDateTime>
#include <array>

// One row of the event log (logPerson): an action on one person of one cardholder group. The
// session ID lives only in the object and its tagged text, never in the table. Only adding acts
// on the server: event-log rows are not edited or deleted one by one.
class clsAdminLogPerson : public infPersistentObject, public infTable, public IQuendelServerObject
{
public:
    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    int getAction() const { return m_action; }
    void setAction(int action) { m_action = action; }
    int getFlag() const { return m_flag; }
    void setFlag(int flag) { m_flag = flag; }
    int getResult() const { return m_result; }
    void setResult(int result) { m_result = result; }
    QDateTime getDateOfEvent() const { return m_dateOfEvent; }
    void setDateOfEvent(const QDateTime& when) { m_dateOfEvent = when; }
    int getUserID() const { return m_userId; }
    void setUserID(int id) { m_userId = id; }
    int getLocationID() const { return m_locationId; }
    void setLocationID(int id) { m_locationId = id; }
    int getCardSourceID() const { return m_cardSourceId; }
    void setCardSourceID(int id) { m_cardSourceId = id; }
    int getSessionID() const { return m_sessionId; }
    void setSessionID(int id) { m_sessionId = id; }
    QString getCardHolderID() const { return m_cardHolderId; }
    void setCardHolderID(const QString& id) { m_cardHolderId = id; }
    // Report fields 1 to 8; any other index reads empty and writes nothing.
    QString getReportField(int index) const;
    void setReportField(int index, const QString& value);
    QString getComments() const { return m_comments; }
    void setComments(const QString& comments) { m_comments = comments; }

    QString getClassName() const override { return QStringLiteral("clsAdminLogPerson"); }
    QString getSaveTag() const override { return QStringLiteral("LogPerson"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

    WDOColumnValuePairs getColumnValuePairs() override;
    bool loadFromRS(clsWDORecordset* recordset, bool readBinaryColumns) override;

    bool AddToServer() override;
    bool UpdateOnServer() override { return false; }
    bool DeleteFromServer() override { return false; }
    QString GetLockTableName() const override { return QStringLiteral("logPerson"); }
    int GetLockRowID() const override { return m_id; }
    bool GetLatestCopyFromServer() override { return false; }
    bool ExistsOnServer() override { return false; }

private:
    int m_id = 0;
    int m_action = 0;
    int m_flag = 0;
    int m_result = 0;
    QDateTime m_dateOfEvent;
    int m_userId = 0;
    int m_locationId = 0;
    int m_cardSourceId = 0;
    int m_sessionId = 0;
    QString m_cardHolderId;
    std::array<QString, 8> m_reportFields;
    QString m_comments;
};
