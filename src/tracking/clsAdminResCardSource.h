#pragma once

#include "company/IQuendelServerObject.h"
#include "company/infTable.h"
#include "app/clsAdminResVisibility.h"
#include "util/infPersistentObject.h"

#include <QDateTime>

// A cardholder group (card source): one row of resCardSource. The least the company database
// needs until the card-source subsystem gives the group its settings: its name, visibility, the
// settings text it was read with (kept and written back) and the tagged text of its design and
// tardy-slip design.
class clsAdminResCardSource : public infPersistentObject, public infTable, public IQuendelServerObject
{
public:
    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    // When the group was last read from or written to its row.
    QDateTime getSaveDate() const { return m_saveDate; }
    void setSaveDate(const QDateTime& when) { m_saveDate = when; }
    bool IsUpdatingOnServer() const { return m_updatingOnServer; }
    clsAdminResVisibility& getResVisibility() { return m_visibility; }
    const clsAdminResVisibility& getResVisibility() const { return m_visibility; }

    // The design document's tagged text (block "Document"), and whether it was read from the row.
    QString getDesignText() const { return m_designText; }
    void setDesignText(const QString& text);
    QString getTardySlipDesignText() const { return m_tardySlipText; }
    void setTardySlipDesignText(const QString& text) { m_tardySlipText = text; }
    bool isDesignLoaded() const { return m_designLoaded; }

    // The date a missing or unreadable LastModified reads as.
    static QDateTime minimumDate();

    void assignObject(const clsAdminResCardSource& other) { *this = other; }
    QString getClassName() const override { return QStringLiteral("clsAdminResCardSource"); }
    QString getSaveTag() const override { return QStringLiteral("CardSource"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

    // Stamps the present moment as the group's save date and its row's LastModified.
    WDOColumnValuePairs getColumnValuePairs() override;
    bool loadFromRS(clsWDORecordset* recordset, bool readBinaryColumns) override;

    bool AddToServer() override;
    bool UpdateOnServer() override;
    bool DeleteFromServer() override;
    QString GetLockTableName() const override { return QStringLiteral("resCardSource"); }
    int GetLockRowID() const override { return m_id; }
    bool GetLatestCopyFromServer() override;
    bool ExistsOnServer() override;

private:
    int m_id = 0;
    QString m_name;
    QDateTime m_saveDate;
    bool m_updatingOnServer = false;
    clsAdminResVisibility m_visibility;
    QString m_settings;
    QString m_designText;
    QString m_tardySlipText;
    bool m_designLoaded = false;
};
