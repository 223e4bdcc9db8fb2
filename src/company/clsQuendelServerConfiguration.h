#pragma once

#include "company/IQuendelServerObject.h"
#include "document/clsSecurityPolicy.h"
#include "company/clsLogManagementSettings.h"
#include "company/infTable.h"
#include "platform/DirectorySettings.h"
#include "platform/SmtpSettings.h"
#include "base/infPersistentObject.h"

#include <QDateTime>

#include <memory>

// The settings all workstations of a site share, kept in the one row of prdServerConfiguration:
// log housekeeping, the document security policy (kept as the text of its block, so a policy
// written by a newer version keeps what this one does not read), the mail server, the directory server of user accounts and the date of the last
// stamped save. Stored as the block "AdminServerConfiguration".
class clsQuendelServerConfiguration : public infPersistentObject, public infTable, public IQuendelServerObject
{
public:
    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    clsLogManagementSettings& getLogManagementSettings() { return m_logManagement; }
    // None resets the part to its defaults; the setters copy.
    void setLogManagementSettings(const clsLogManagementSettings* settings);
    // The content of the "SecurityPolicy" block, read and written unchanged.
    QString getSecurityPolicyText() const;
    void setSecurityPolicyText(const QString& text);
    // The policy, owned and read from that block; setting copies into it (none gives the defaults).
    // A policy left unchanged writes its block back as it was read.
    std::shared_ptr<clsSecurityPolicy> getSecurityPolicy() const { return m_policy; }
    void setSecurityPolicy(const clsSecurityPolicy* policy);
    SmtpSettings& getSmtpSettings() { return m_smtp; }
    void setSmtpSettings(const SmtpSettings* settings);
    DirectorySettings& getUserAccountLdapSettings() { return m_directory; }
    void setUserAccountLdapSettings(const DirectorySettings* settings);
    // An invalid date-time is the zero date: never saved with a stamp.
    QDateTime getSaveDate() const { return m_saveDate; }
    void setSaveDate(const QDateTime& when) { m_saveDate = when; }

    // Copies every part and the save date; the ID stays.
    void assignObject(const clsQuendelServerConfiguration* other);
    QString getClassName() const override { return QStringLiteral("clsQuendelServerConfiguration"); }
    QString getSaveTag() const override { return QStringLiteral("AdminServerConfiguration"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

    WDOColumnValuePairs getColumnValuePairs() override;
    bool loadFromRS(clsWDORecordset* recordset, bool readBinaryColumns) override;

    bool AddToServer() override;
    bool UpdateOnServer() override;
    // The configuration row is never deleted.
    bool DeleteFromServer() override { return false; }
    QString GetLockTableName() const override { return QStringLiteral("prdServerConfiguration"); }
    int GetLockRowID() const override { return m_id; }
    bool GetLatestCopyFromServer() override;
    bool ExistsOnServer() override { return true; }

private:
    int m_id = 0;
    clsLogManagementSettings m_logManagement;
    QString m_securityPolicy;
    std::shared_ptr<clsSecurityPolicy> m_policy = std::make_shared<clsSecurityPolicy>();
    QString m_policyAsRead; // the policy's own text when the block was read
    SmtpSettings m_smtp;
    DirectorySettings m_directory;
    QDateTime m_saveDate;
};
