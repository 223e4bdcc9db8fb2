#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "workstation/clsWSKioskSettings.h"

#include <QWidget>

class QCheckBox;
class QLabel;

// The two kiosk settings of a workstation profile, edited on the panel's own copy.
class wKioskSettings : public QWidget
{
    Q_OBJECT
public:
    explicit wKioskSettings(QWidget* parent = nullptr);

    // Copies the settings in; none given: a new default object is handed back.
    void initializeControl(std::shared_ptr<clsWSKioskSettings>& settings);
    void initializeControl(const clsWSKioskSettings& settings);
    // The panel's copy with both boxes applied; the same object on every call.
    clsWSKioskSettings& getKioskSettings();
    QList<QWidget*> getControls() const;

    QCheckBox* chkEnableKioskMode = nullptr;
    QCheckBox* chkStartInKioskMode = nullptr;
    QLabel* lblKioskDescription = nullptr;

private:
    void refreshEnabling();

    clsEventQueue m_busy;
    clsWSKioskSettings m_settings;
};
