#pragma once

#include "company/IQuendelServerObject.h"
#include "company/infTable.h"
#include "base/infPersistentObject.h"

#include <QDateTime>
#include <array>

// One stay of a person in a cardholder group (logAttendance): from a check-in (DateIn) to a
// check-out (DateOut), with the hours between them. An empty date is an invalid date-time here
// and NULL in the table: a row with one empty date is incomplete.
class clsAdminLogAttendance : public infPersistentObject, public infTable, public IQuendelServerObject
{
public:
    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    int getCardSourceID() const { return m_cardSourceId; }
    void setCardSourceID(int id) { m_cardSourceId = id; }
    QString getCardHolderID() const { return m_cardHolderId; }
    void setCardHolderID(const QString& id) { m_cardHolderId = id; }
    QString getReportField(int index) const;
    void setReportField(int index, const QString& value);
    QDateTime getDateIn() const { return m_dateIn; }
    void setDateIn(const QDateTime& when) { m_dateIn = when; }
    QDateTime getDateOut() const { return m_dateOut; }
    void setDateOut(const QDateTime& when) { m_dateOut = when; }
    double getHoursWorked() const { return m_hoursWorked; }
    // Never negative, at most three decimals.
    void setHoursWorked(double hours);
    bool isComplete() const { return m_dateIn.isValid() && m_dateOut.isValid(); }

    // The hours between two moments, each taken to its whole minute (not yet rounded).
    static double hoursBetween(const QDateTime& from, const QDateTime& to);

    QString getClassName() const override { return QStringLiteral("clsAdminLogAttendance"); }
    QString getSaveTag() const override { return QStringLiteral("AdminLogAttendance"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

    WDOColumnValuePairs getColumnValuePairs() override;
    bool loadFromRS(clsWDORecordset* recordset, bool readBinaryColumns) override;

    bool AddToServer() override;
    bool UpdateOnServer() override;
    bool DeleteFromServer() override;
    QString GetLockTableName() const override { return QStringLiteral("logAttendance"); }
    int GetLockRowID() const override { return m_id; }
    bool GetLatestCopyFromServer() override;
    bool ExistsOnServer() override;

private:
    int m_id = 0;
    int m_cardSourceId = 0;
    QString m_cardHolderId;
    std::array<QString, 8> m_reportFields;
    QDateTime m_dateIn;
    QDateTime m_dateOut;
    double m_hoursWorked = 0.0;
};
