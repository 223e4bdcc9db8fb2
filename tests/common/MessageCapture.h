#pragma once

#include "base/modCLShare.h"

#include <QStringList>

// Answers every common message box with its default button and keeps the prompts shown, so a test
// can tell which messages (and error reports) appeared and how often.
class MessageCapture
{
public:
    MessageCapture()
    {
        modCLShare::setMessageAnswerer([this](const QString& prompt, int buttons, const QString&) {
            prompts.append(prompt);
            return modCLShare::defaultAnswer(buttons);
        });
    }
    ~MessageCapture() { modCLShare::setMessageAnswerer({}); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    int count(const QString& part) const
    {
        int n = 0;
        for (const QString& p : prompts)
            n += p.contains(part) ? 1 : 0;
        return n;
    }

    QStringList prompts;
};
