#pragma once

#include "util/infPersistentObject.h"

// A user's preferences, kept with the user's account (the accUser column UserPreferences). Until
// the options subsystem gives them their settings, the preferences keep the text they were read
// from and write it back unchanged.
class clsQuendelServerUserPrefs : public infPersistentObject
{
public:
    void assignObject(const clsQuendelServerUserPrefs& other) { m_text = other.m_text; }
    QString getClassName() const override { return QStringLiteral("clsQuendelServerUserPrefs"); }
    QString getSaveTag() const override { return QStringLiteral("QuendelServerUserPrefs"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    QString m_text;
};
