/*
 * Holds the dialog flags, the time of the last update check and a wizard choice in plain fields
 * behind getters and setters. The setters only store, so a change reaches the saved text when a
 * caller next uses writeObject. The field initialisers are the defaults that assignObject returns
 * to when handed null.
 */
#pragma once

#include "base/infPersistentObject.h"

#include <QDateTime>

// Which dialogs and windows of this workstation open by themselves, the monthly update check, and
// the filter wizard's last choice.
class clsOptionsDialogs : public infPersistentObject
{
public:
    bool getShowLayersDialog() const { return m_showLayers; }
    void setShowLayersDialog(bool on) { m_showLayers = on; }
    bool getShowWelcomeDialog() const { return m_showWelcome; }
    void setShowWelcomeDialog(bool on) { m_showWelcome = on; }
    bool getShowAuthorizationSetupDialog() const { return m_showAuthorizationSetup; }
    void setShowAuthorizationSetupDialog(bool on) { m_showAuthorizationSetup = on; }
    bool getShowLoadWorkstationProfileDialog() const { return m_showLoadProfile; }
    void setShowLoadWorkstationProfileDialog(bool on) { m_showLoadProfile = on; }
    bool getDataCenterDialogShown() const { return m_dataCenterDialogShown; }
    void setDataCenterDialogShown(bool on) { m_dataCenterDialogShown = on; }
    bool getCheckForUpdatesAtStartup() const { return m_checkForUpdates; }
    void setCheckForUpdatesAtStartup(bool on) { m_checkForUpdates = on; }
    QDateTime getLastUpdateCheck() const { return m_lastUpdateCheck; }
    void setLastUpdateCheck(const QDateTime& when) { m_lastUpdateCheck = when; }
    int getLastFilterWizardChoice() const { return m_lastFilterWizardChoice; }
    void setLastFilterWizardChoice(int choice) { m_lastFilterWizardChoice = choice; }

    // Handed none, returns to the defaults.
    void assignObject(const clsOptionsDialogs* other);
    // Returns false and changes nothing when other is not a clsOptionsDialogs.
    bool assignObject(const infPersistentObject& other) override;
    // An empty text returns true and leaves every field as it was.
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    QString getSaveTag() const override { return QStringLiteral("OptionsShowDialogs"); }
    QString getClassName() const override { return QStringLiteral("clsOptionsDialogs"); }

private:
    bool m_showLayers = false;
    bool m_showWelcome = true;
    bool m_showAuthorizationSetup = true;
    bool m_showLoadProfile = true;
    // The one flag whose start value differs from its fallback in readObject: a new object holds
    // false, a stored text without the key gives true.
    bool m_dataCenterDialogShown = false;
    bool m_checkForUpdates = true;
    // Null until a date is set or read, so check isValid before computing with it.
    QDateTime m_lastUpdateCheck;
    int m_lastFilterWizardChoice = 0;
};
