#pragma once

#include "util/infPersistentObject.h"

#include <QStringList>

// Which locations a log, a rule, an alert or a chart covers: the current location, every location,
// or the locations of a list (their IDs as the writer gave them, compared by their decimal text).
// Stored as the block "AdminLogChoiceLocation". The least the action rules need; the event-log
// subsystem completes it with its SQL condition.
class clsAdminLogChoiceLocation : public infPersistentObject
{
public:
    enum LocationOption : int { loCurrentLocation = 0, loAllLocations = 1, loChosenList = 2 };

    int getLocationOption() const { return m_option; }
    void setLocationOption(int option) { m_option = option; }
    QStringList getLocationList() const { return m_ids; }
    void setLocationList(const QStringList& ids) { m_ids = ids; }
    bool getAllowOverride() const { return m_allowOverride; }
    void setAllowOverride(bool on) { m_allowOverride = on; }

    // Handed none, nothing changes.
    void assignObject(const clsAdminLogChoiceLocation* other)
    {
        if (other && other != this)
            *this = *other;
    }
    QString getClassName() const override { return QStringLiteral("clsAdminLogChoiceLocation"); }
    QString getSaveTag() const override { return QStringLiteral("AdminLogChoiceLocation"); }
    QString writeObject() const override;
    // The content of the own block; an empty text changes nothing.
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    int m_option = loAllLocations;
    QStringList m_ids;
    bool m_allowOverride = false;
};
