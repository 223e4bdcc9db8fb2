#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "tracking/modCheckInSteps.h"
#include "util/clsTokenValuePairList.h"
#include "tracking/modAdminLogCodes.h"

#include <QDateTime>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <memory>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;
class clsAdminResCardSource;
class clsAdminResLocation;
class clsWDORecordset;
class clsWDOSession;
class infSignatureDevice;
class clsHostLookupSettings;
class wManualUpdateFields;
class wNDAViewer;
class wRecordSearch;
class wSignatureCapture;

// The task screen of "Check In", "Check Out" and "Check In / Out": find the record, show it, the
// agreement, the signature and the manual-update fields, carry out the action, print the badge,
// show the result, sum up a batch. The host owns the Next, Back and Main Menu buttons and answers
// every request; the screen keeps no card source or location of its own.
class wCheckInAndOut : public QWidget
{
    Q_OBJECT
public:
    enum Step : int { stBorrower = 0, stSearch = 1, stRecordFound = 2, stAgreement = 3, stSignature = 4,
                      stManualUpdate = 5, stResult = 6, stCheckOutComplete = 7, stBatchResults = 8 };
    static constexpr int kSuccessResultMs = 1000;
    static constexpr int kFailureResultMs = 4000;

    explicit wCheckInAndOut(QWidget* parent = nullptr);
    ~wCheckInAndOut() override;

    void Initialize();
    void ResetUI(bool is_check_in_mode_);
    void NextButtonClicked();
    void BackButtonClicked();
    bool isFirstFrameOfTaskActive();
    QList<QWidget*> getControls() const;

    // The signature device in use; none: no signature step. The capture box on the screen is used
    // when the card source captures signatures and no other device was given.
    void setSignatureDevice(std::shared_ptr<infSignatureDevice> device);
    // The touch screen's signature written to the file: false, with "Signature Required" unless
    // skipping is allowed, when nothing was signed on the screen's capture box.
    bool SaveTouchScreenSignatureAsFile(const QString& file, bool skipAllowed);
    // The batch as the host hands it in (identifier, scan time).
    void setBatchIDs(const clsTokenValuePairList& ids);

    int getCurrentStep() const { return m_currentStep; }
    bool isBatchMode() const { return m_batch; }
    QString getBatchResultsText() const;
    std::shared_ptr<clsWDOSession> getDataSession();

    // Controls, public so that the host and tests reach them by their names.
    QList<QWidget*> picFrame;
    wRecordSearch* wRecordSearch1 = nullptr;
    QLabel* lblRecordFoundTitle = nullptr;
    QLabel* wrdRecord = nullptr;
    QLabel* lblNDATitle = nullptr;
    QLabel* lblNDADesc = nullptr;
    wNDAViewer* wNDAViewer1 = nullptr;
    QLabel* lblBorrowerLookupTitle = nullptr;
    QLabel* lblBorrowerLookupInstructions = nullptr;
    QLabel* lblBorrowerLookupError = nullptr;
    QLabel* lblBorrowerLookupMappedFieldName[4] = {};
    QLineEdit* txtBorrowerLookupMappedFieldData[4] = {};
    QLabel* lblSignatureCaptureInstructions = nullptr;
    QWidget* picSignaturePreview = nullptr;
    QLabel* imgSignature = nullptr;
    QPushButton* cmdClearSignature = nullptr;
    QLabel* lblManualUpdateFieldDesc = nullptr;
    wManualUpdateFields* wManualUpdateFields1 = nullptr;
    QLabel* lblConfirmationTitle = nullptr;
    QLabel* lblConfirmationInstructions = nullptr;
    QLabel* lblAdditionalInfo = nullptr;
    QPushButton* cmdCheckOutAgain = nullptr;
    QLabel* lblBatchCheckInOutResultsTitle = nullptr;
    QTextEdit* txtBatchCheckInOutResults = nullptr;
    QPushButton* cmdSaveBatchResults = nullptr;
    QTimer* tmrAuto = nullptr;
    QTimer* tmrFinish = nullptr;

signals:
    void eveHideMe(int next_task_);
    void eveSetNextButton(bool show_, bool enable_, const QString& caption_);
    void eveSetBackButton(bool show_, bool enable_, const QString& caption_);
    void eveSetMainMenuButton(bool show_, bool enable_, const QString& caption_);
    void eveGetBackgroundPicture(int& top_, int& left_, bool is_first_screen_, QImage& picture_);
    void eveGetCardSource(std::shared_ptr<clsAdminResCardSource>& card_source_);
    void eveGetLocation(std::shared_ptr<clsAdminResLocation>& location_);
    void eveAreWatchlistErrorsPresent(bool& present_);
    void eveGetDataCenterTask(int& data_center_task_);
    void eveCaptureTabEvents();
    void eveReleaseTabEvents();
    void eveUnlockTurnstile(bool is_check_in_);
    void eveGetIsKioskMode(bool& is_kiosk_mode_);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void tmrAuto_Timer();
    void tmrFinish_Timer();
    void cmdCheckOutAgain_Click();
    void cmdSaveBatchResults_Click();
    void cmdClearSignature_Click();
    void wNDAViewer1_eveAgreementClicked(bool ticked);

private:
    // Host requests.
    std::shared_ptr<clsAdminResCardSource> getCardSource();
    std::shared_ptr<clsAdminResLocation> getLocation();
    int getCardSourceID();
    int getDataCenterTask();
    clsWDORecordset* getRecordset();
    QString getIDValue();
    void leaveTask(int task);

    // The step machine.
    bool isCheckInAction();
    bool isCurrentlyCheckedIn(bool* failed = nullptr);
    QString getActionCaption();
    QString getTaskTitle();
    bool stepApplies(int step);
    bool isBorrowerLookupStepEnabled();
    // The borrower step at check-out: the group's host data source asked with up to four values.
    bool isHostDataSourceReady(const clsHostLookupSettings* settings, QString& message);
    bool prepareBorrowerLookup();
    clsTokenValuePairList getBorrowerLookupValues() const;
    bool executeBorrowerLookup();
    void clearBorrowerLookup();
    bool isAgreementStepEnabled();
    bool isAgreementStepEnabled(bool checkIn);
    bool isSignatureStepEnabled();
    bool isSignatureStepEnabled(bool checkIn);
    bool isManualUpdateStepEnabled();
    bool isLastStepBeforeAction();
    QString getNextButtonCaption();
    bool canLeaveStep();
    void advanceStep(bool forward);
    void showStep(int step);
    void hideAllSteps();
    void enableAutoAdvanceTimer(bool enable);
    void wireRecordSearch();

    // Find (typed or scanned identifier, search form, list).
    bool findRecord(bool& cancelled, bool& multiple, const QString& id = QString());
    bool findRecordByLookupData(bool& cancelled, const QString& id, bool& multiple, bool* blocked = nullptr);
    // The group whose identifier rule claims the identifier becomes current for the find; blocked
    // when a batch would need that group's manual-update step.
    void autoSelectCardSourceForID(const QString& id, bool& blocked);
    void revertAutoSelectedCardSource();
    bool executeRecordSelection();
    void showRecordFound();

    // Agreement, signature, manual fields.
    clsOptionsNDA getAgreementOptions();
    clsOptionsNDA getAgreementOptions(bool checkIn);
    void initializeAgreement();
    bool isAgreementOnSignaturePad();
    void startSignaturePad();
    void agreementSignedOnPad();
    void stopSignaturePad();
    // Captures the signature from the device and shows it (kept for the action); false keeps the step.
    bool saveSignatureData();
    void initializeManualUpdateFields();
    clsTokenValuePairList getManualUpdateFieldValues();
    // What the screen holds of the visit for the action carried out.
    modCheckInSteps::Visit getVisit(bool checkIn);

    // Identifiers a scanner types while the screen cannot take them (a record shown, a result,
    // an action running) wait here and are looked up in turn when the search step is back.
    bool holdsTypedKeys() const;
    bool holdTypedKey(QKeyEvent* key);
    void resumeTypedAhead();

    // The action and its result.
    bool executeCheckInOrOut(const QDateTime& eventDate, bool playSound, bool raiseCompletion);
    // The action on the record on screen, then its signature, badge and agreement; the result shows.
    bool executeCheckIn(const QDateTime& eventDate, bool playSound) { return executeAction(true, eventDate, playSound); }
    bool executeCheckOut(const QDateTime& eventDate, bool playSound) { return executeAction(false, eventDate, playSound); }
    // The batch collector on the port of the profile's batch options; false (with the message when
    // the port does not open) when no collector answers.
    bool connectToBatchScanner();
    // After a batch read from the collector: asks whether to delete its scans, and does on Yes.
    bool offerToClearBatchScanner();
    bool executeAction(bool checkIn, const QDateTime& eventDate, bool playSound);
    void showResult(bool checkIn, bool success, bool inProgress, const QString& additionalInfo);
    bool executeBatchCheckInOut();
    void showBatchResults(const QStringList& succeeded, const QStringList& failed, const QStringList& skipped);

    clsEventQueue m_queue;
    int m_currentStep = -1;
    int m_actionCode = laCheckIn;
    bool m_batch = false;
    bool m_autoSelected = false;
    bool m_shown = false;
    bool m_signatureEdited = false;
    clsTokenValuePairList m_borrowerValues;
    clsTokenValuePairList m_hostBatch;
    std::shared_ptr<infSignatureDevice> m_signatureDevice;
    bool m_deviceGiven = false;
    QWidget* m_deviceWidget = nullptr;
    wSignatureCapture* m_captureBox = nullptr;
    QImage m_signature;
    QString m_temporarySignature;
    std::shared_ptr<clsWDOSession> m_session;
    std::shared_ptr<clsAdminResCardSource> m_manualCardSource;
    int m_sessionCardSourceId = 0;
    QString m_lastFailure;
    int m_recordPosition = 0;
    QString m_typeAhead;
    QStringList m_pendingIDs;
    QDateTime m_lastHeldKey;
    bool m_submittingTypedAhead = false;
};
