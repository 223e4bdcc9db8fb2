#pragma once

#include "base/infPersistentObject.h"

// Whether kiosk mode may be entered on a workstation and whether the data center starts in it.
// Stored as the block "WSKioskSettings".
class clsWSKioskSettings : public infPersistentObject
{
public:
    void assignObject(const clsWSKioskSettings* other) { *this = other ? *other : clsWSKioskSettings(); }
    void setEnableKioskMode(bool value) { m_enable = value; }
    bool getEnableKioskMode() const { return m_enable; }
    void setStartInKioskMode(bool value) { m_start = value; }
    bool getStartInKioskMode() const { return m_start; }

    QString getClassName() const override { return QStringLiteral("clsWSKioskSettings"); }
    QString getSaveTag() const override { return QStringLiteral("WSKioskSettings"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    bool m_enable = false;
    bool m_start = false;
};
