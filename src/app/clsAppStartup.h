/*
 * Declares the record of start-up options with its accessors and its text form. The setters only
 * store; values reach the edition features through applyPropertiesToAppFeatures and another
 * instance through writeObject and readObject.
 */
#pragma once

#include "base/infPersistentObject.h"

#include <functional>

class clsAppInfo;

// The start-up options a launching instance passes to a child instance on its command line.
class clsAppStartup : public infPersistentObject
{
public:
    // Takes the product code from the edition features if they are initialised, so it depends on
    // when the record is made.
    clsAppStartup();

    // The owner answers this request with itself; a record without an owner gets none.
    std::function<clsAppInfo*()> eveGetActiveAppInfo;
    // Null without an owner, also once the owning clsAppInfo has been destroyed, so callers must
    // check.
    clsAppInfo* getActiveAppInfo() const { return eveGetActiveAppInfo ? eveGetActiveAppInfo() : nullptr; }

    // False, with nothing changed, if the other object is not a clsAppStartup. Use this rather
    // than plain assignment, which would copy the owner callback too.
    bool assignObject(const infPersistentObject& other) override;
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    // Names the block that writeObject puts around the values.
    QString getSaveTag() const override { return QStringLiteral("AppStartup"); }
    QString getClassName() const override { return QStringLiteral("clsAppStartup"); }

    bool getAutoLogin() const { return m_autoLogin; }
    void setAutoLogin(bool v) { m_autoLogin = v; }
    QString getUsername() const { return m_username; }
    void setUsername(const QString& v) { m_username = v; }
    QString getPassword() const { return m_password; }
    void setPassword(const QString& v) { m_password = v; }
    bool getAutoSelectInterface() const { return m_autoSelectInterface; }
    void setAutoSelectInterface(bool v) { m_autoSelectInterface = v; }
    int getAppInterface() const { return m_appInterface; }
    void setAppInterface(int v) { m_appInterface = v; }
    int getAppDesignMode() const { return m_appDesignMode; }
    void setAppDesignMode(int v) { m_appDesignMode = v; }
    int getParentProduct() const { return m_parentProduct; }
    void setParentProduct(int v) { m_parentProduct = v; }
    bool getIsChild() const { return m_isChild; }
    void setIsChild(bool v) { m_isChild = v; }
    void setAutoSelectLanguage(bool v) { m_autoSelectLanguage = v; }
    bool getAutoSelectLanguage() const { return m_autoSelectLanguage; }
    void setAppLanguage(int v) { m_appLanguage = v; }
    int getAppLanguage() const { return m_appLanguage; }
    void setStartNewDocWizard(bool v) { m_startNewDocWizard = v; }
    bool getStartNewDocWizard() const { return m_startNewDocWizard; }
    void setNewDocFileName(const QString& v) { m_newDocFileName = v; }
    QString getNewDocFileName() const { return m_newDocFileName; }
    void setAllowDatabaseSource(bool v) { m_allowDatabaseSource = v; }
    bool getAllowDatabaseSource() const { return m_allowDatabaseSource; }

    void applyPropertiesToAppFeatures() const;

private:
    void initializeObject();

    bool m_autoLogin = false;
    QString m_username;
    // Plain text in memory; writeObject enciphers it and readObject deciphers it.
    QString m_password;
    bool m_autoSelectInterface = false;
    int m_appInterface = 0;
    int m_appDesignMode = 0;
    // Overwritten by the constructor through initializeObject.
    int m_parentProduct = 7;
    bool m_isChild = false;
    bool m_autoSelectLanguage = false;
    int m_appLanguage = 0;
    bool m_startNewDocWizard = false;
    QString m_newDocFileName;
    // The one option that defaults to on; readObject falls back to the same value when the entry
    // is missing.
    bool m_allowDatabaseSource = true;
};
