/*
 * Shows two kiosk options as check boxes with a description below them, backed by a settings
 * object of the panel's own. initializeControl copies the caller's settings into that object and
 * from there into the boxes. getKioskSettings goes the other way and writes the boxes into the
 * object before handing it out. The second box can be used only while the first is checked.
 */
#include "workstation/ui/wKioskSettings.h"

#include "platform/recordset/clsEventLock.h"
#include "text/modProductCaption.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

wKioskSettings::wKioskSettings(QWidget* parent) : QWidget(parent)
{
    chkEnableKioskMode = new QCheckBox(tr("Enable kiosk mode"), this);
    chkEnableKioskMode->setObjectName(QStringLiteral("chkEnableKioskMode"));
    chkStartInKioskMode = new QCheckBox(tr("Always start in kiosk mode"), this);
    chkStartInKioskMode->setObjectName(QStringLiteral("chkStartInKioskMode"));
    lblKioskDescription = new QLabel(this);
    lblKioskDescription->setObjectName(QStringLiteral("lblKioskDescription"));
    lblKioskDescription->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chkEnableKioskMode);
    layout->addWidget(chkStartInKioskMode);
    layout->addWidget(lblKioskDescription);
    setMinimumWidth(300);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(chkEnableKioskMode, &QCheckBox::toggled, this, [this] {
        // While initializeControl sets the boxes under its lock, toggles are skipped here; it
        // refreshes once itself when both are set.
        if (!m_busy.isBusy())
            refreshEnabling();
    });
}

void wKioskSettings::initializeControl(std::shared_ptr<clsWSKioskSettings>& settings)
{
    if (!settings)
        settings = std::make_shared<clsWSKioskSettings>();
    initializeControl(*settings);
}

void wKioskSettings::initializeControl(const clsWSKioskSettings& settings)
{
    m_settings.assignObject(&settings);
    lblKioskDescription->setText(modProductCaption::captionKioskModeDescription().replace(QStringLiteral("\r\n"),
                                                                                          QStringLiteral("\n")));
    {
        clsEventLock lock(m_busy);
        chkEnableKioskMode->setChecked(m_settings.getEnableKioskMode());
        chkStartInKioskMode->setChecked(m_settings.getStartInKioskMode());
    }
    // Needed even though toggled is connected: setChecked emits nothing when the state stays the
    // same, so loading "off" into a fresh panel would leave the second box enabled.
    refreshEnabling();
}

clsWSKioskSettings& wKioskSettings::getKioskSettings()
{
    m_settings.setEnableKioskMode(chkEnableKioskMode->isChecked());
    // A disabled box keeps its check mark, so this can store true while kiosk mode is off.
    m_settings.setStartInKioskMode(chkStartInKioskMode->isChecked());
    return m_settings;
}

QList<QWidget*> wKioskSettings::getControls() const { return {chkEnableKioskMode, chkStartInKioskMode, lblKioskDescription}; }

void wKioskSettings::refreshEnabling() { chkStartInKioskMode->setEnabled(chkEnableKioskMode->isChecked()); }
