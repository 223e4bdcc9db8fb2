#pragma once

#include "base/infPersistentObject.h"

#include <QString>

#include <memory>

class clsActionRule;

// An on-screen alert of a card source: a message shown before an action on a record for which
// its rule holds. Only the message and the rule are held here; risk levels, watch lists and the
// alert editor come with the alerts subsystem.
class clsAlert : public infPersistentObject
{
public:
    clsAlert();
    ~clsAlert() override;

    void setMessage(const QString& text) { m_message = text; }
    QString getMessage() const { return m_message; }
    // The alert's own rule; changing it changes the alert.
    std::shared_ptr<clsActionRule> getRule() const { return m_rule; }
    void setRule(const clsActionRule* rule);

    QString getClassName() const override { return QStringLiteral("clsAlert"); }
    QString getSaveTag() const override { return QStringLiteral("Alert"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    QString m_message;
    std::shared_ptr<clsActionRule> m_rule;
};
