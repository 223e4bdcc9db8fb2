#pragma once

#include <QString>

// A location of the company (a site or entrance where people check in).
class clsAdminResLocation
{
public:
    void assignObject(const clsAdminResLocation& other) { *this = other; }
    int getLocationID() const { return m_locationId; }
    void setLocationID(int id) { m_locationId = id; }
    QString getLocationName() const { return m_name; }
    void setLocationName(const QString& name) { m_name = name; }

private:
    int m_locationId = 0;
    QString m_name;
};
