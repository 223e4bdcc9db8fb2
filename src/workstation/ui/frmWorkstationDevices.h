/*
 * Declares a dialog whose seven tabs edit the device settings held in its own m_profile member. A
 * caller constructs it, passes a profile and a tab number to InitializeDialog, and afterwards
 * reads GetExitStatus and getWorkstationProfile. The controls are public pointers, while the
 * helpers that build the pages, load, validate and save are private. The click slots for the card
 * scanner and the signature pad have matching refresh and arrange helpers, and m_tab and the flags
 * at the end hold the state kept between calls.
 */
#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "workstation/clsWorkstationProfile.h"

#include <QDialog>

// Forward declarations are enough here because the controls are held as pointers. Code that calls
// into a control has to include that control's own header.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class wPrinterSettings;
class wWSCommPortSettings;

// "Workstation Device Settings": the printers, camera, signature pad, fingerprint reader and card
// scanner of one workstation profile, with the registration options that belong to them. It edits
// a copy of the profile; only Ok hands the copy back (through its launcher).
class frmWorkstationDevices : public QDialog
{
    Q_OBJECT
public:
    // Tab numbers are the tab control's positions.
    enum Tab : int {
        // Lies outside the range of real positions, which start at 0, so it cannot be mistaken for
        // a page. It is also the starting value of m_tab.
        tabAll = -1,
        tabDefaultPrinter = 0,
        tabCamera = 1,
        tabSignaturePad = 2,
        tabFingerprint = 3,
        tabTardySlipPrinter = 4,
        tabCardScanner = 5,
        tabReportPrinter = 6
    };

    explicit frmWorkstationDevices(QWidget* parent = nullptr);
    // Takes the tab as a plain int, so callers can pass a position without this enum;
    // frmWorkstationTaskSettings, for instance, asks for 5 to reach the card scanner page.
    void InitializeDialog(const clsWorkstationProfile& profile, int tab);
    // Returns a reference to the member itself, so it is valid only while the dialog exists. A
    // caller that needs the settings for longer has to copy them first.
    clsWorkstationProfile& getWorkstationProfile() { return m_profile; }
    bool GetExitStatus() const { return m_exitStatus; }

    QTabWidget* SSTab1 = nullptr;
    QLabel* lblPrinterDesc = nullptr;
    QLabel* lblPrinterBDesc = nullptr;
    QLabel* lblNDAPrinterDesc = nullptr;
    // The empty braces set all three pointers to null, matching the nullptr defaults of the single
    // controls.
    QCheckBox* chkSelectPrinter[3] = {};
    wPrinterSettings* wPrinterSettingsCard = nullptr;
    wPrinterSettings* wPrinterSettingsLabel = nullptr;
    wPrinterSettings* wPrinterSettings_NDA = nullptr;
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
    QWidget* fraScanShell = nullptr;
    QLabel* lblDetectedDeviceName = nullptr;
    QPushButton* cmdCalibrateScanner = nullptr;
    QCheckBox* chkScanIDs = nullptr;
    QCheckBox* chkScanPassport = nullptr;
    QCheckBox* chkScanBusinessCards = nullptr;
    QCheckBox* chkDisplayRegionSelection = nullptr;
    QLabel* lblRegion = nullptr;
    QComboBox* cboRegion = nullptr;
    QLabel* lblCountry = nullptr;
    QComboBox* cboCountry = nullptr;
    QLabel* lblState = nullptr;
    QComboBox* cboState = nullptr;
    QCheckBox* chkAutoFeed = nullptr;
    QWidget* framagStripScanner = nullptr;
    QWidget* fraAssureTec = nullptr;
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
    void cboRegion_Click();
    void cboCountry_Click();
    void chkScanIDs_Click();
    void chkUseCOMPort_Click();
    void cmdCalibrateScanner_Click();

private:
    QWidget* printerTab(int slot);
    QWidget* cameraTab();
    QWidget* signatureTab();
    QWidget* fingerprintTab();
    QWidget* scannerTab();
    void fillDeviceLists();
    void loadSettingsIntoControls();
    void saveControlsIntoSettings();
    void arrangeSignaturePadFrame();
    void refreshIdleTextControls();
    void arrangeTabs(int tab);
    // The card-scanner tab.
    void prepareScanShellForTab();
    void loadScannerSettings();
    void fillScannerLocationLists();
    void arrangeScannerFrames();
    void refreshScannerControls();
    bool validateSettings();
    void saveScannerSettings();
    int chosenScannerType() const;

    // Held by value, so the dialog owns this profile and its lifetime ends with the dialog.
    clsWorkstationProfile m_profile;
    clsEventQueue m_eventQueue;
    int m_tab = tabAll;
    // Starts false, so a dialog that is dropped before anything sets it reports false from
    // GetExitStatus.
    bool m_exitStatus = false;
    bool m_scanShellPreparationTried = false;
    bool m_locationListsFilled = false;
};
