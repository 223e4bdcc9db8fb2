#pragma once

#include <QString>

// The queue that sends prepared e-mail messages; sending comes with e-mail notification.
class MailQueue
{
public:
    QString getResultMessage(int resultCode) const { return resultCode == 0 ? QStringLiteral("The e-mail was sent.") : QStringLiteral("The e-mail could not be sent."); }
};
