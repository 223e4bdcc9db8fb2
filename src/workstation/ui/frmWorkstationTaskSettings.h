/*
 * Declares a Qt dialog that carries its own clsWorkstationProfile by value, so edits build up in
 * the dialog and not in the caller's object. The profile enters through InitializeDialog as a
 * const reference and comes back through getWorkstationProfile, with GetExitStatus reporting how
 * the dialog ended. Between those points the private methods work in pairs around m_profile: one
 * group moves settings into the controls, the other moves them back. The controls are public
 * pointers, so code outside the class can reach them directly.
 */
#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "workstation/clsWorkstationProfile.h"

#include <QDialog>
#include <QImage>

// Forward declarations are enough here because these types appear only as pointers. QImage,
// clsEventQueue and clsWorkstationProfile are held by value, so their full definitions must be
// included above.
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class clsArrayList;
class wColorLabel;
class wKioskSettings;
class wLogCardholderGroups;
class wTime;

// "Workstation Task Settings": which tasks a workstation profile offers and how each behaves, on
// seven pages (or one page alone), edited on a working copy of the profile. OK writes or deletes
// the welcome-screen image; nothing else leaves the dialog before its launcher copies the profile.
class frmWorkstationTaskSettings : public QDialog
{
    Q_OBJECT
public:
    // The values from 0 up match the page numbers in the control groups below: tabCheckInOut is 3,
    // and its controls sit under "Page 3". Inserting a page in the middle therefore shifts every
    // later number. tabAll is -1 so that it can't collide with a page index.
    enum Tab : int {
        tabAll = -1, tabMainMenu = 0, tabRegistration = 1, tabFindRecord = 2, tabCheckInOut = 3, tabAttendance = 4,
        tabReports = 5, tabManageRecords = 6
    };

    explicit frmWorkstationTaskSettings(QWidget* parent = nullptr);

    // The tab argument is a plain int, so the compiler accepts values outside Tab, such as 7. The
    // class has no member of its own for cardSources, which stays the caller's object and is
    // read-only here.
    void InitializeDialog(const clsWorkstationProfile& profile, int tab, const clsArrayList* cardSources);
    bool GetExitStatus() const { return m_exitStatus; }
    // Returns a reference into the dialog, not a copy: it dangles once the dialog is destroyed,
    // and writing through it changes m_profile itself.
    clsWorkstationProfile& getWorkstationProfile() { return m_profile; }
    // The picture the preview holds (null when none); setting it is what "Select" does with a choice.
    QImage previewPicture() const { return m_preview; }
    void setPreviewPicture(const QImage& picture);

    // Every control pointer starts as null and is usable only once its widget has been created.
    QTabWidget* SSTab1 = nullptr;
    QList<QWidget*> fraTabs;
    QLabel* lblRegistrationNote = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    // Page 0.
    QCheckBox* chkShowGroupImageOnMainMenuScreen = nullptr;
    QCheckBox* chkSetBackgroundImage = nullptr;
    QLabel* imgBackgroundImage = nullptr;
    QPushButton* cmdSelectBackgroundImage = nullptr;
    QComboBox* cboBackgroundImagePosition = nullptr;
    QCheckBox* chkApplyBackgroundImageToAllScreens = nullptr;
    wColorLabel* wBackgroundColor = nullptr;
    QCheckBox* chkAllowOnScreenKeyboard = nullptr;
    QCheckBox* chkAllowHideKeyboard = nullptr;
    wKioskSettings* wKioskSettings1 = nullptr;
    // Page 1.
    QCheckBox* chkNewRegistration = nullptr;
    QCheckBox* chkAllowSkipHostLookup = nullptr;
    QLabel* lblInformationCapture = nullptr;
    QCheckBox* chkCardScan = nullptr;
    QPushButton* cmdScanner = nullptr;
    QCheckBox* chkCapturePhoto = nullptr;
    QPushButton* cmdCamera = nullptr;
    QCheckBox* chkCaptureSignature = nullptr;
    QPushButton* cmdSignaturePad = nullptr;
    QCheckBox* chkCaptureFingerprint = nullptr;
    QPushButton* cmdFingerprintScanner = nullptr;
    // Page 2.
    QCheckBox* chkRecordLookup = nullptr;
    QCheckBox* chkAllowTodaysList = nullptr;
    QCheckBox* chkAllowGlobalSearch = nullptr;
    QCheckBox* chkGlobalSearchExactMatch = nullptr;
    QLabel* lblSearchGroups = nullptr;
    wLogCardholderGroups* wLogCardholderGroups1 = nullptr;
    // Page 3.
    QCheckBox* chkCheckIn = nullptr;
    QCheckBox* chkCheckOut = nullptr;
    QCheckBox* chkCheckInOrOutBasedOnStatus = nullptr;
    QLabel* lblCheckInOutOptionsTitle = nullptr;
    QCheckBox* chkPlaySound = nullptr;
    QCheckBox* chkAllowBatchCheckInOut = nullptr;
    QPushButton* cmdBatchCheckInOutOptions = nullptr;
    QCheckBox* chkUnlockTurnstileCheckIn = nullptr;
    QPushButton* cmdTurnstileSettingsCheckIn = nullptr;
    QCheckBox* chkUnlockTurnstileCheckOut = nullptr;
    QPushButton* cmdTurnstileSettingsCheckOut = nullptr;
    QLabel* lblScheduledActions = nullptr;
    QCheckBox* chkCheckOutAutomatically = nullptr;
    wTime* wTime_AutoCheckOut = nullptr;
    QLabel* lblAutoReadBarcode = nullptr;
    QCheckBox* chkAutoReadBarcode = nullptr;
    QPushButton* cmdConfigureCommPort = nullptr;
    // Page 4.
    QCheckBox* chkAllowMarkTardy = nullptr;
    QCheckBox* chkAllowMarkTardyExcused = nullptr;
    QCheckBox* chkAllowMarkAbsent = nullptr;
    QCheckBox* chkAllowBatchAttendance = nullptr;
    QPushButton* cmdBatchAttendanceOptions = nullptr;
    QLabel* lblAbsentTracking = nullptr;
    QCheckBox* chkAutoMarkAbsent = nullptr;
    wTime* wTime_MarkAsAbsent = nullptr;
    QPushButton* cmdSelectCardSources = nullptr;
    // Page 5.
    QCheckBox* chkLogsAndReports = nullptr;
    QCheckBox* chkRecordQuery = nullptr;
    QCheckBox* chkEvacuationReport = nullptr;
    QCheckBox* chkShowEvacReportForPast24Hours = nullptr;
    QLabel* lblReportPrinterTitle = nullptr;
    QLabel* lblReportPrinter = nullptr;
    QPushButton* cmdReportPrinter = nullptr;
    // Page 6.
    QCheckBox* chkRecordCenter = nullptr;

private:
    void buildMainMenuPage(QWidget* page);
    void buildRegistrationPage(QWidget* page);
    void buildFindRecordPage(QWidget* page);
    void buildCheckInOutPage(QWidget* page);
    void buildAttendancePage(QWidget* page);
    void buildReportsPage(QWidget* page);
    void buildManageRecordsPage(QWidget* page);
    // None of the handlers is declared under a slots section, so connections need function
    // pointers or lambdas; the string-based SLOT() form would not find them.
    void connectClicks();

    void fillBackgroundImagePositions();
    // A new setting needs both directions: if it is loaded here but not saved in the matching
    // method, the user's edit never reaches m_profile.
    void loadSettingsIntoControls();
    void loadAppearanceIntoControls();
    void saveSettingsFromControls();
    void saveAppearanceFromControls();
    void showOnlyTab(int tab);
    bool validateSettings();

    void refreshAllEnabling();
    void refreshAppearanceEnabling();
    void refreshRegistrationEnabling();
    void refreshGlobalSearchEnabling();
    void refreshCheckInOutEnabling();
    void refreshAttendanceEnabling();
    void refreshReportsEnabling();
    void showPreview();

    void openDevices(int page);
    void cmdOK_Click();

    // These members are destroyed before the QWidget base deletes the child widgets, so a handler
    // triggered during that deletion must not touch them.
    clsEventQueue m_busy;
    clsWorkstationProfile m_profile;
    QImage m_preview;
    // Starts false, so a dialog that was never completed doesn't read as confirmed.
    bool m_exitStatus = false;
};
