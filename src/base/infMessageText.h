#pragma once

#include <QString>
#include <QVariantList>

// What the error report and the message box need of the text area: a text in the user's
// language, and the box that tells the user of a reported error. The text area installs it when
// the library loads (modCLShare::setMessageText).
class infMessageText
{
public:
    virtual ~infMessageText() = default;

    // The text in the chosen language with its "<ST>" places filled from the arguments.
    virtual QString translate(const QString& text, const QVariantList& args) = 0;
    // The box of a reported error, chosen by its number (some numbers show none).
    virtual void showErrorMessage(const QString& procedureName, int errorNumber, const QString& description) = 0;
};
