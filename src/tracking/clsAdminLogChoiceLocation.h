#pragma once

#include "company/clsAdminSQL.h"
#include "base/infPersistentObject.h"

#include <QStringList>

// The locations a log, an action rule, an alert or a chart covers: the current location, every
// location, or the locations of a list.
class clsAdminLogChoiceLocation : public infPersistentObject
{
public:
    enum LocationOption : int { loCurrentLocation = 0, loAllLocations = 1, loChosenList = 2 };

    int getLocationOption() const { return m_option; }
    void setLocationOption(int option) { m_option = option; }
    const QStringList& getLocationList() const { return m_ids; }
    void setLocationList(const QStringList& ids) { m_ids = ids; }
    bool getAllowOverride() const { return m_allowOverride; }
    void setAllowOverride(bool allow) { m_allowOverride = allow; }

    // The condition on logPerson.LocationID (location.ID for a chart). A chosen list that is
    // empty selects no row.
    AdminStatement getSQLString(int currentLocationId, bool forChart) const;
    // True when the log covers exactly the given location.
    bool isLocalLog(int locationId) const;

    void assignObject(const clsAdminLogChoiceLocation& other) { *this = other; }
    // Handed none, nothing changes.
    void assignObject(const clsAdminLogChoiceLocation* other)
    {
        if (other && other != this)
            *this = *other;
    }
    QString getClassName() const override { return QStringLiteral("clsAdminLogChoiceLocation"); }
    QString getSaveTag() const override { return QStringLiteral("AdminLogChoiceLocation"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    int m_option = loAllLocations;
    QStringList m_ids;
    bool m_allowOverride = false;
};
