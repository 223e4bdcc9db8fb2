#pragma once

#include "company/clsAdminSQL.h"
#include "base/infPersistentObject.h"

// The special condition of a log: the rows that carry a person's current status mark.
class clsAdminLogChoiceFlag : public infPersistentObject
{
public:
    enum FlagOption : int { foNone = 0, foNoMark = 1, foCheckedIn = 2, foCheckedOut = 3 };

    int getFlagOption() const { return m_option; }
    void setFlagOption(int option) { m_option = option; }
    int getLogType() const { return m_logType; }
    void setLogType(int logType) { m_logType = logType; }

    // The condition on logPerson.FlagID; empty for none.
    AdminStatement getSQLString() const;

    void assignObject(const clsAdminLogChoiceFlag& other) { *this = other; }
    QString getClassName() const override { return QStringLiteral("clsAdminLogChoiceFlag"); }
    QString getSaveTag() const override { return QStringLiteral("AdminLogChoiceFlag"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    int m_option = foNone;
    int m_logType = 0;
};
