#pragma once

#include "workstation/clsWorkstationProfile.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class wWSCommPortSettings;

// "Workstation Device Settings": the camera, signature pad, fingerprint reader and card scanner
// of one workstation profile, with the registration options that belong to them. It edits a copy
// of the profile; only Ok hands the copy back (through its launcher).
class frmWorkstationDevices : public QDialog
{
    Q_OBJECT
public:
    enum Tab : int { tabAll = -1, tabCamera = 1, tabSignaturePad = 2, tabFingerprint = 3, tabCardScanner = 5 };

    explicit frmWorkstationDevices(QWidget* parent = nullptr);
    void InitializeDialog(const clsWorkstationProfile& profile, int tab);
    clsWorkstationProfile& getWorkstationProfile() { return m_profile; }
    bool GetExitStatus() const { return m_exitStatus; }

    QTabWidget* SSTab1 = nullptr;
    QComboBox* cboCameraDevice = nullptr;
    QCheckBox* chkAllowBrowseForPhotoFile = nullptr;
    QCheckBox* chkSkipPhotoCapture = nullptr;
    QCheckBox* chkAutoCropFace = nullptr;
    QPushButton* cmdConfigureFaceDetect = nullptr;
    QCheckBox* chkAllowManualPhotoCrop = nullptr;
    QComboBox* cboSignaturePadDevice = nullptr;
    QCheckBox* chkSkipSignatureCapture = nullptr;
    QCheckBox* chkAllowModifySignature = nullptr;
    QGroupBox* fraSignaturePadSettings = nullptr;
    QCheckBox* ChkNdaOnSigPad = nullptr;
    QCheckBox* chkSigPadStandbyMessage = nullptr;
    QLineEdit* txtSigPadStandbyMessage = nullptr;
    QGroupBox* fraSigPadStyleOptions = nullptr;
    QPushButton* cmdTopazAdvancedOptions = nullptr;
    QComboBox* cboLineThickness = nullptr;
    QComboBox* cboImageSize = nullptr;
    QComboBox* cboButtonStyle = nullptr;
    QComboBox* cboImageQuality = nullptr;
    QComboBox* cboFingerprintReaderDevice = nullptr;
    QCheckBox* chkSkipFingerprintCapture = nullptr;
    QCheckBox* chkAllowModifyFingerprint = nullptr;
    QComboBox* cboScannerType = nullptr;
    QCheckBox* chkAllowSkipDocumentScan = nullptr;
    QStackedWidget* fraScannerKinds = nullptr;
    QCheckBox* chkUseCOMPort = nullptr;
    wWSCommPortSettings* wWSCommPortSettings1 = nullptr;
    QCheckBox* chkDisplayRiskFactor = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void cmdConfigureFaceDetect_Click();
    void cmdTopazAdvancedOptions_Click();
    void chkAutoCropFace_Click();
    void ChkNdaOnSigPad_Click();
    void cboSignaturePadDevice_Click();
    void cboScannerType_Click();

private:
    QWidget* cameraTab();
    QWidget* signatureTab();
    QWidget* fingerprintTab();
    QWidget* scannerTab();
    void fillDeviceLists();
    void loadSettingsIntoControls();
    void saveControlsIntoSettings();
    void arrangeSignaturePadFrame();
    void refreshIdleTextControls();

    clsWorkstationProfile m_profile;
    int m_tab = tabAll;
    bool m_exitStatus = false;
    bool m_loading = false;
};
