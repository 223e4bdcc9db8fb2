#pragma once

#include "data/core/WDOEvent.h"
#include "platform/recordset/clsEventQueue.h"
#include "tracking/IFrameSet.h"
#include "tracking/clsRegistrationOutcome.h"
#include "tracking/clsRegistrationWatchList.h"
#include "tracking/modRegistrationSteps.h"
#include "util/clsTokenValuePairList.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class QPushButton;
class QStackedWidget;
class QTemporaryDir;
class QTimer;
class clsAdminResCardSource;
class clsAdminResLocation;
class clsHostLookupSettings;
class clsItemDescList;
class clsOptionsPGImageCapture;
class clsWDORecordset;
class clsWDOSession;
class clsWorkstationProfile;
class infFingerprintReader;
class infScanner;
class clsScannerAssureTec;
class infSignatureDevice;
class wManualUpdateFields;
class wNDAViewer;
class wRecordData;

// The registration task screen: up to nine data steps and a summary, one frame at a time, inside
// a host that owns the Next, Back and Main Menu buttons and answers the screen's questions through
// its events. Entering the summary completes the registration: watch-list check, save with the
// captured images, automatic updates, e-mails, activation, badge print, check-in and agreement.
class wNewRecord : public QWidget, public IFrameSet
{
    Q_OBJECT
public:
    explicit wNewRecord(QWidget* parent = nullptr);
    ~wNewRecord() override;

    // Capture sources until the devices are wired: a photo or fingerprint picture from the named
    // device, null when none was taken.
    using PictureSource = std::function<QImage(const QString& deviceName)>;
    static void setPhotoSource(PictureSource source);
    static void setFingerprintSource(PictureSource source);
    // The watch-list service the registration asks; none installed refuses every check.
    static void setWatchListCheck(WatchListCheck check);
    // The signature device in place of the one the workstation names (the screen's own signature box
    // for the touch screen, a pad, or none); kept from then on.
    void setSignatureDevice(std::shared_ptr<infSignatureDevice> device);
    std::shared_ptr<infSignatureDevice> getSignatureCaptureDevice() const { return m_signatureDevice; }

    // IFrameSet, as the host calls it.
    void Initialize() override;
    void ResetUI() override;
    void NextButtonClicked() override;
    void BackButtonClicked() override;
    bool IsFirstFrameActive() override { return isFirstFrameOfTaskActive(); }
    void SetFocusForActiveFrame() override;
    void loadData(const QString& cardHolderId, bool reapplyDefaults, bool avoidDuplicateCheck,
                  bool applyDefaultsInBlanksOnly, int initialRecordCount);
    bool isFirstFrameOfTaskActive();
    int getActiveFrame() const { return m_activeFrame; }
    QString getSignatureDevice() const { return m_signatureDeviceName; }
    QString getFingerprintDevice() const { return m_fingerprintDeviceName; }
    const clsRegistrationOutcome& getOutcome() const { return m_outcome; }
    QList<QWidget*> getControls() const;

    // The ID-document scan step. The host calls initializeIDScan(true, true) while it keeps the
    // passport reader ready, and disableAssureTecScanner when it stops.
    void initializeIDScan(bool forceScannerInitialization, bool skipUiInitialization);
    void disableAssureTecScanner();
    bool isAssureTecScannerOpen() const;
    // One complete read of the serial or keyboard-wedge licence reader.
    void parseDriversLicenseDataString(const QString& licenseData);
    // The screen's passport reader has read a document by itself: its fields become the scanned
    // values.
    void assure_tec_scanner_eveScanEnded();
    const clsTokenValuePairList& getScannedValues() const { return m_scannedValues; }
    bool getScanSucceeded() const { return m_scanSucceeded; }

    // Controls, public so that hosts and tests reach them by their names.
    // Holds the ten frames; the active one is shown and placed by the layout of its step.
    QWidget* picFrames = nullptr;
    QWidget* picFrame[modRegistrationSteps::kStepCount] = {};
    QLabel* lblHostLookupInstructions = nullptr;
    QLabel* lblHostLookupError = nullptr;
    QPushButton* cmdConfigureHostLookup = nullptr;
    QList<QLineEdit*> txtHostLookupMappedFieldData;
    QWidget* picIDScanDocTypes = nullptr;
    QRadioButton* optScanID = nullptr;
    QRadioButton* optScanPassport = nullptr;
    QRadioButton* optScanBusinessCard = nullptr;
    QWidget* picIDScanRegionSettings = nullptr;
    QComboBox* cboScannerRegion = nullptr;
    QComboBox* cboScannerCountry = nullptr;
    QComboBox* cboScannerState = nullptr;
    QPushButton* cmdScanID = nullptr;
    QPushButton* cmdClearScannerData = nullptr;
    QLabel* lblScanIDInstructions = nullptr;
    QLabel* lblIDScanError = nullptr;
    QWidget* picIDScannerImageContainer = nullptr;
    QLabel* picBarcodeMagStripeScanner = nullptr;
    QLabel* picAssureTecScanner = nullptr;
    QWidget* picIDScanResult = nullptr;
    QLabel* imgScannedID = nullptr;
    QTableWidget* msgAlerts = nullptr;
    QTimer* tmrAutoScan = nullptr;
    QLabel* lblRegistrationFormInstructions = nullptr;
    wRecordData* wrdRegistration = nullptr;
    QLabel* lblPhotoCaptureInstructions = nullptr;
    QLabel* imgPhoto = nullptr;
    QPushButton* cmdPhotoCapture = nullptr;
    QPushButton* cmdPhotoBrowse = nullptr;
    QPushButton* cmdEditPhoto = nullptr;
    QLabel* lblNDATitle = nullptr;
    QLabel* lblNDAInstructions = nullptr;
    wNDAViewer* wNDAViewer1 = nullptr;
    QLabel* lblSignatureCaptureInstructions = nullptr;
    QLabel* imgSignature = nullptr;
    QPushButton* cmdClearSignature = nullptr;
    QPushButton* cmdEditSignature = nullptr;
    QLabel* lblFingerprintScanInstructions = nullptr;
    QLabel* imgFingerprint = nullptr;
    QPushButton* cmdScanFingerprint = nullptr;
    QPushButton* cmdClearFingerprint = nullptr;
    QPushButton* cmdEditFingerprint = nullptr;
    QLabel* lblManualUpdateFieldsDesc = nullptr;
    wManualUpdateFields* wManualUpdateFields1 = nullptr;
    QLabel* lblActivationDesc = nullptr;
    QLabel* lblACSBadgeNumberField = nullptr;
    QLineEdit* txtACSBadgeNumber = nullptr;
    QLabel* lblConfirmationTitle = nullptr;
    QLabel* lblConfirmationInstructions = nullptr;
    QWidget* picConfirmationSummary = nullptr;
    // The summary's buttons and panel, stacked by the summary's layout.
    QWidget* picSummaryButtons = nullptr;
    QLabel* lblSummaryLines = nullptr;
    QLabel* lblSeeAdministrator = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPrintNDA = nullptr;
    QPushButton* cmdCheckIn = nullptr;
    QPushButton* cmdActivateACSBadge = nullptr;
    QTimer* tmrResultFinish = nullptr;

signals:
    void eveHideMe();
    void eveSetNextButton(bool visible, bool enabled, const QString& caption, bool isDefault);
    void eveSetBackButton(bool visible, bool enabled, const QString& caption);
    // The host's background picture when it applies to this screen, with the screen's own top and
    // left inside the host (twips); a null picture when there is none.
    void eveGetBackgroundPicture(int& top, int& left, bool isFirstFrameOfDefaultTask, QImage& picture);
    void eveSetMainMenuButton(bool visible, bool enabled, const QString& caption);
    void eveGetCardSource(std::shared_ptr<clsAdminResCardSource>& cardSource);
    void eveGetLocation(std::shared_ptr<clsAdminResLocation>& location);
    void eveGetIsKioskMode(bool& isKioskMode);
    void eveToggleDataCapture(bool enabled);
    // The passport reader has read a document (the host switches to registration from its menu).
    void eveScannerCompleted();

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void cmdPhotoCapture_Click();
    void cmdPhotoBrowse_Click();
    void cmdEditPhoto_Click();
    void cmdClearSignature_Click();
    void cmdEditSignature_Click();
    void cmdScanFingerprint_Click();
    void cmdClearFingerprint_Click();
    void cmdEditFingerprint_Click();
    void cmdPrint_Click();
    void cmdPrintNDA_Click();
    void cmdCheckIn_Click();
    void cmdActivateACSBadge_Click();
    void tmrResultFinish_Timer();
    void cmdConfigureHostLookup_Click();
    void cmdScanID_Click();
    void cmdClearScannerData_Click();
    void tmrAutoScan_Timer();
    void optScanDocumentType_Click();
    void cboScannerRegion_Click();
    void cboScannerCountry_Click();
    void wNDAViewer1_eveAgreementClicked(bool ticked);
    void wrdRegistration_eveRecordSaved(int recordAction, bool saved, bool onWatchListButAllowed);

private:
    void buildFrames();
    void openAssureTecScanner(const infScanner& held);
    // Accessors, asked anew at every call.
    std::shared_ptr<clsAdminResCardSource> getCardSource();
    std::shared_ptr<clsAdminResLocation> getLocation();
    int getLocationID();
    std::shared_ptr<clsWDOSession> getWDOSession();
    clsWDORecordset* getRecordset();
    bool isKioskMode();
    modRegistrationSteps::StepInputs stepInputs();

    // Navigation.
    void moveToNextFrame(bool forward);
    void enterStep(int step, bool forward);
    void showFrame(int step);
    bool validateActiveFrame();
    void setBack();
    void setNext(bool enabled);
    QString nextCaption();
    QString badgeNumberCaption();
    bool isLastDataEntryFrame();
    void closeTask();
    bool isFirstFrameOfDefaultTask();
    // The active step laid out, then the host's picture painted behind its panels.
    void positionFrameAndDrawBackground();
    void drawBackground();
    // Paints the host picture behind the widget as if it were transparent.
    void paintBackgroundBehind(QWidget* widget, const QImage& picture, const QPoint& screenOrigin);
    // A step control's position inside the host picture, in twips; false with no picture.
    bool backgroundFor(QWidget* control, QImage& picture, int& top, int& left);

    // Steps.
    void loadPhotoFromForm();
    QImage acquirePhoto(const QString& device);
    QImage scanFingerprint(const QString& device);
    // The fingerprint reader for the step: the RF reader's sensor goes on when the step is entered
    // (false when the device is no reader or the sensor does not start) and off when it is left.
    bool startFingerprintCapture();
    void stopFingerprintCapture();
    void showFingerprint(const QImage& picture);
    void showPhoto(const QImage& picture);
    QImage faceCropped(const QImage& picture);
    bool savePhotoData(bool writeFile, clsTokenValuePairList* pairs, clsItemDescList* formats);
    bool saveSignatureData(bool final, clsTokenValuePairList* pairs);
    void initializeSignatureCapture(const std::shared_ptr<clsAdminResCardSource>& cs, clsWorkstationProfile* profile);
    void startSignatureCapture();
    void stopSignatureCapture();
    // The agreement is shown and signed on the signature pad instead of its own step.
    bool isNDAOnSignaturePad();
    void initializeNDA();
    // The pad reports that the visitor has signed under the agreement.
    void agreementSignedOnPad();
    bool isSignatureBox() const;
    bool saveFingerprintData(bool final, clsTokenValuePairList* pairs);
    // Puts a captured picture where its options say: bytes of a binary column, or a file at the
    // path its formula gives (written only when writeFile), with the path in a text column.
    QByteArray reducedBytes(const QImage& picture, const QString& column);
    bool storePicture(const QImage& picture, const QString& column, const clsOptionsPGImageCapture& options,
                      bool writeFile, clsTokenValuePairList& out, const QString& procedure);
    // Scan step.
    std::shared_ptr<infScanner> workstationScanner();
    std::shared_ptr<infScanner> newScanner();
    bool isScannerUsable();
    bool canScanIDCards();
    bool canScanPassports();
    bool canScanBusinessCards();
    void prepareIDScanStep();
    void arrangeIDScanUI();
    void arrangeDocumentTypeOptions();
    void showRegionSettings(bool show);
    void fillScannerRegionLists(const QString& region, const QString& country, const QString& state);
    void applyScanChoicesToScanner(infScanner* scanner);
    bool scanDocument(QImage& document, QString& message);
    void showScanResult(bool showResult, const QImage& picture, const QString& message);
    void fillScanAlerts(const infScanner* reader);
    bool applyScannedData();
    void afterScan(bool succeeded);
    bool isSkipScanAllowed();
    bool isHostLookupConfigured(clsHostLookupSettings* settings, QString& reason);
    bool areHostLookupFieldsUsable(const std::shared_ptr<clsAdminResCardSource>& cs, clsHostLookupSettings* settings);
    bool initializeHostLookup();
    bool executeRegistrationHostLookup();
    bool validateRegistrationForm();
    bool checkForDuplicateRecord();
    bool isWatchListCheckPassed(bool relaxed);
    bool checkRegistrationAgainstWatchList(bool relaxed, bool allowContinue, bool& fieldsMissing);
    void writePersonLogRow(int action, int result, const QString& comment, clsWDORecordset* record);

    // Completion and summary.
    void completeRegistration();
    bool saveRegistration(bool& watchListBlocked);
    bool saveCapturedImages();
    bool applyRegistrationAutoUpdates();
    bool sendRegistrationNotifications();
    bool activateBadge();
    bool printBadgeAutomatically();
    bool printBadge();
    bool checkInRegisteredRecord();
    bool printNDAAutomatically();
    bool printNDA();
    void saveNDAToFile();
    void initializeSummaryButtons();
    void hideSummaryButtons();
    void showSummary();
    void endOnFailedSummary();
    clsRegistrationOutcome::Buttons summaryButtons();
    bool isManualUpdateStepEnabled();
    QImage currentSignature() const;
    // The signature as the step shows and stores it: with the workstation's signature attributes
    // once the signature was edited.
    QImage shownSignature() const;

    clsEventQueue m_queue;
    int m_activeFrame = -1;
    QString m_signatureDeviceName;
    QString m_fingerprintDeviceName;
    bool m_autoActivateCard = false;
    bool m_showActivateButton = false;
    QString m_badgeNumberField;
    clsRegistrationOutcome m_outcome;
    clsRegistrationWatchList m_watchList;
    bool m_onWatchListButAllowed = false;
    bool m_existingRecordChosen = false;
    bool m_avoidDuplicateCheck = false;
    clsTokenValuePairList m_lastComparisonValues;
    QImage m_photoPicture;
    QImage m_capturedPhotoPicture;
    QImage m_signaturePicture;
    bool m_signatureEdited = false;
    bool m_signatureDeviceGiven = false;
    bool m_shown = false;
    QImage m_fingerprintPicture;
    std::unique_ptr<QTemporaryDir> m_captureFolder;
    std::unique_ptr<infFingerprintReader> m_fingerprintReader;
    QStringList m_hostLookupColumns;
    clsTokenValuePairList m_scannedValues;
    bool m_scanSucceeded = false;
    std::shared_ptr<clsScannerAssureTec> m_assureTecScanner;
    WDOSubscription m_scanEndedSubscription;
    QList<QLabel*> m_scannerPictures;
    QWidget* m_hostLookupBoxes = nullptr;
    std::shared_ptr<clsWDOSession> m_session;
    std::shared_ptr<infSignatureDevice> m_signatureDevice;
    QWidget* m_signatureBox = nullptr;
};
