#pragma once

#include <memory>

class clsAdminResCardSource;
class clsWDORecordset;

// The alerts and e-mail notifications that follow a logged action (absent, tardy). The alert and
// mail subsystems install their implementation; until then nothing is shown or sent.
class infActionNotifier
{
public:
    virtual ~infActionNotifier() = default;
    // Shows the group's alerts for the action at the location; true when every alert was acknowledged.
    virtual bool showAlertsForAction(const clsAdminResCardSource*, int /*action*/, int /*locationId*/, clsWDORecordset*)
    {
        return true;
    }
    // Sends the group's notification e-mail for the action about the current record.
    virtual bool sendNotificationEmailForAction(const clsAdminResCardSource*, int /*action*/, clsWDORecordset*)
    {
        return true;
    }
};

namespace modActionNotifier {
// None restores the neutral notifier.
void setNotifier(std::shared_ptr<infActionNotifier> notifier);
infActionNotifier& getNotifier();
} // namespace modActionNotifier
