#pragma once

#include "platform/TurnstileConfiguration.h"
#include "workstation/clsOptionsBatchCheckInOut.h"
#include "workstation/clsWSTaskCheckInOut.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class wSpinText;
class wWSCommPortSettings;

// "Background Scan Settings": whether the data center also reads scans from a serial port, which
// one, and whether the scanner sends hexadecimal text; edited on a copy of the check-in/out settings.
class frmWSBackgroundScanSettings : public QDialog
{
    Q_OBJECT
public:
    explicit frmWSBackgroundScanSettings(QWidget* parent = nullptr);
    void InitializeDialog(const clsWSTaskCheckInOut& settings);
    bool GetExitStatus() const { return m_exitStatus; }
    clsWSTaskCheckInOut& getCheckInOutSettings() { return m_settings; }

    QCheckBox* chkUseCommPort = nullptr;
    wWSCommPortSettings* wWSCommPortSettings1 = nullptr;
    QCheckBox* chkScannerSendsHex = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void cmdOK_Click();

    clsWSTaskCheckInOut m_settings;
    bool m_exitStatus = false;
};

// "Turnstile Control Settings": one turnstile's open and close sequences, the delay between them
// and its serial connection, edited on a copy.
class frmWSTurnstileControlSettings : public QDialog
{
    Q_OBJECT
public:
    explicit frmWSTurnstileControlSettings(QWidget* parent = nullptr);
    void InitializeDialog(const TurnstileConfiguration& configuration);
    bool GetExitStatus() const { return m_exitStatus; }
    TurnstileConfiguration& getTurnstileConfiguration() { return m_configuration; }

    QLineEdit* txtOpenCommand = nullptr;
    QLineEdit* txtCloseCommand = nullptr;
    wSpinText* wSpinDelay = nullptr;
    wWSCommPortSettings* ComConfigurationControl = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void cmdOK_Click();

    TurnstileConfiguration m_configuration;
    bool m_exitStatus = false;
};

// "Data Import Settings": whether record IDs may come from a file, from a barcode collector, and
// which collector on which port; edited on a copy.
class frmBatchCheckInOutSettings : public QDialog
{
    Q_OBJECT
public:
    explicit frmBatchCheckInOutSettings(QWidget* parent = nullptr);
    void InitializeDialog(const clsOptionsBatchCheckInOut& options);
    bool GetExitStatus() const { return m_exitStatus; }
    clsOptionsBatchCheckInOut& getBatchCheckInOutOptions() { return m_options; }

    QCheckBox* chkLoadScansFromFile = nullptr;
    QCheckBox* chkLoadScansFromDevice = nullptr;
    QComboBox* cboBarcodeScanner = nullptr;
    QComboBox* cboComPort = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void refreshEnabling();

    clsOptionsBatchCheckInOut m_options;
    QLabel* m_scannerLabel = nullptr;
    QLabel* m_portLabel = nullptr;
    bool m_exitStatus = false;
};
