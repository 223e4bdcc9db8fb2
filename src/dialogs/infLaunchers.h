#pragma once

#include <QString>

#include <optional>
#include <utility>

// The one door through which model code opens windows. The user-interface target installs the
// real windows when the program starts (modDialogs::setLaunchers); without them every launcher
// answers as a user who takes the defaults would, so tests and headless runs never block.
class infLaunchers
{
public:
    virtual ~infLaunchers() = default;

    // The common message box: the prompt and title as shown, the style bits; the button code.
    virtual int showMessageBox(const QString& prompt, int buttons, const QString& title);
    // A line of text from the user; nothing when the user cancels.
    virtual std::optional<QString> askForText(const QString& prompt, const QString& title,
                                              const QString& defaultText)
    {
        Q_UNUSED(prompt);
        Q_UNUSED(title);
        return defaultText;
    }
    // The language choice at start-up: true on OK, after the chosen language is switched to and stored.
    virtual bool showLanguageOptionDialog() { return true; }

    virtual void showSplash() {}
    virtual void unloadSplash() {}
    // The main windows: true when the window opened.
    virtual bool showDataCenterWindow() { return false; }
    virtual bool showDesignerWindow() { return false; }
    virtual bool hasMainWindow() const { return false; }
    // A second start asked the running one to come to the front.
    virtual void bringMainWindowToFront() {}
    // The exit path closes every window but the one named (whose own unload is running it).
    virtual void closeWindows(const QString& exceptWindowName) { Q_UNUSED(exceptWindowName); }
    // The active document window lets go of the mouse before an error box shows.
    virtual void releaseMouseCapture() {}
    virtual void openHelpFile(const QString& path) { Q_UNUSED(path); }

    // The company database's login: true when a user logged in (and is the current user).
    virtual bool showLoginDialog(bool allowAutoSignOn, bool administratorOnly)
    {
        Q_UNUSED(allowAutoSignOn);
        Q_UNUSED(administratorOnly);
        return false;
    }
    // "Resource Locked": true when the user broke the lock with the Administrator's password.
    virtual bool showAdminDataLockDialog(const QString& ownerUserName, const QString& ownerHardwareId,
                                         const QString& ownerWorkstationName)
    {
        Q_UNUSED(ownerUserName);
        Q_UNUSED(ownerHardwareId);
        Q_UNUSED(ownerWorkstationName);
        return false;
    }
    // A new password for the built-in Administrator, typed twice; nothing when the user cancels.
    virtual std::optional<QString> askNewAdministratorPassword() { return std::nullopt; }
    // The login of a company database server (login name, password); nothing when the user cancels.
    virtual std::optional<std::pair<QString, QString>> askServerLogin(const QString& target, const QString& login)
    {
        Q_UNUSED(target);
        Q_UNUSED(login);
        return std::nullopt;
    }
    // The file dialogs: the chosen path, empty when the user cancels. filter: "Caption|*.ext".
    virtual QString browseForOpenFile(const QString& title, const QString& folder, const QString& filter)
    {
        Q_UNUSED(title);
        Q_UNUSED(folder);
        Q_UNUSED(filter);
        return QString();
    }
    virtual QString browseForSaveFile(const QString& title, const QString& folder, const QString& filter,
                                      const QString& fileName, const QString& defaultExtension)
    {
        Q_UNUSED(title);
        Q_UNUSED(folder);
        Q_UNUSED(filter);
        Q_UNUSED(fileName);
        Q_UNUSED(defaultExtension);
        return QString();
    }
};
