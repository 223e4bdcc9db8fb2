#pragma once

#include <QString>

#include <memory>

class clsQuendelServerUserPrefs;

// A user account. Until accounts and logins exist, the run has one empty account (ID 0).
class clsAdminAccUser
{
public:
    void assignObject(const clsAdminAccUser& other) { *this = other; }
    int getUserID() const { return m_userId; }
    void setUserID(int id) { m_userId = id; }
    QString getUserName() const { return m_userName; }
    void setUserName(const QString& name) { m_userName = name; }
    QString getFullName() const { return m_fullName; }
    void setFullName(const QString& name) { m_fullName = name; }
    // The user's roles allow the design interface.
    bool canDesign() const { return m_canDesign; }
    void setCanDesign(bool canDesign) { m_canDesign = canDesign; }

    // The account's preferences; none until a login has loaded them.
    std::shared_ptr<clsQuendelServerUserPrefs> getPreferences() const { return m_preferences; }
    void setPreferences(std::shared_ptr<clsQuendelServerUserPrefs> preferences) { m_preferences = std::move(preferences); }

private:
    int m_userId = 0;
    QString m_userName;
    QString m_fullName;
    bool m_canDesign = false;

    std::shared_ptr<clsQuendelServerUserPrefs> m_preferences;
};
