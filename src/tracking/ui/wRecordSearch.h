#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "util/clsTokenValuePairList.h"

#include <QImage>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class clsAdminResCardSource;
class clsSelectionList;
class clsWDOSession;

// The panel on the first step of a task screen that collects which record or records an action
// applies to: an identifier (typed or scanned), up to four mapped fields, a record chosen from a
// list, or a batch of identifiers. It does not search: the host searches and tells it when the
// search failed. The host owns the Next, Back and Main Menu buttons and answers every request.
class wRecordSearch : public QWidget
{
    Q_OBJECT
public:
    enum Frame : int { frmIdentifier = 0, frmOptions = 1, frmRecordList = 2, frmBatchSource = 3, frmBatchFile = 4,
                       frmBatchConfirm = 5 };
    enum SearchMethod : int { smIdentifier = 0, smList = 1, smBatch = 2 };
    // The record selector's step that the list frame stands for when its title is asked.
    static constexpr int kRecordListStep = 1;
    static constexpr int scanInterval = 2000;
    static constexpr int scanMessageInterval = 3000;

    explicit wRecordSearch(QWidget* parent = nullptr);
    ~wRecordSearch() override;

    void initializeControl(const QString& id_caption_, bool mask_id_input_, bool show_mapped_fields_,
                           bool show_register_hyper_label_, bool use_auto_scan_timer_, bool show_select_records_,
                           bool show_import_records_, bool allow_multiple_selection_);
    void ResetUI();
    void setFocusToIDTextBox();
    void resetIDField();
    void toggleAutoSubmitTimer(bool enable);
    void retrieveDataForLookup(QString& id_field_value_, std::shared_ptr<clsTokenValuePairList>& col_values_list_);
    int getSearchMethod() const;
    void NextButtonClicked();
    void BackButtonClicked();
    void DrawBackground();
    QList<QWidget*> getControls() const;
    bool isLookupDataValid() const;
    void setLookupFailedMessageVisibility(bool visible, bool multiple_matches_found_ = false);
    bool isBatchMode() const { return m_batchMode; }
    bool isImportingFromDevice() const;
    clsTokenValuePairList getBatchIDs() const { return m_batchIDs; }
    // Stand-in for the file and device batch input: the host hands the identifiers in directly.
    void setBatchIDs(const clsTokenValuePairList& ids);
    bool IsFirstFrameActive() const { return m_currentFrame == frmIdentifier; }
    bool isLastFrameActive() const;
    // A multiple selection of the list becomes the batch (its ID values).
    void executeBatchDBParse();
    // Reads the collector's scans into the batch; connects when no connection is open yet, and
    // leaves it closed. False when the collector did not answer.
    bool executeBatchDeviceDataRetrieval();
    // Reads the file of txtBatchFile into the batch.
    void executeBatchFileRead();
    std::shared_ptr<clsAdminResCardSource> GetCardSource();

    int getCurrentFrame() const { return m_currentFrame; }
    // The record positions picked on the list frame.
    const clsSelectionList& getSelectedRecords() const;

    // Controls, public so that hosts and tests reach them by their names.
    QList<QWidget*> picFrame;
    QLabel* lblLookupTitle = nullptr;
    QLabel* lblLookupDesc = nullptr;
    QLabel* lblLookupIDNumber = nullptr;
    QLineEdit* txtIDFieldData = nullptr;
    QPushButton* cmdClear = nullptr;
    QWidget* picRecordLookup = nullptr;
    QLabel* lblMappedFieldInstructions = nullptr;
    QLabel* lblMappedFieldName[4] = {};
    QLineEdit* txtMappedFieldData[4] = {};
    QPushButton* cmdMoreOptions = nullptr;
    QLabel* whlRegister = nullptr;
    QLabel* lblLookupFailed = nullptr;
    QLabel* lblMultipleMatchesFound = nullptr;
    QTimer* tmrScan = nullptr;
    QTimer* tmrScanMessage = nullptr;
    QLabel* lblAdditionalOptionsTitle = nullptr;
    QLabel* lblAdditionalOptionsDesc = nullptr;
    QRadioButton* optSelectRecords = nullptr;
    QLabel* lblSelectRecords = nullptr;
    QLabel* lblSelectRecordsDesc = nullptr;
    QRadioButton* optImportRecords = nullptr;
    QLabel* lblImportRecords = nullptr;
    QLabel* lblImportDesc = nullptr;
    QLabel* lblRecordListTitle = nullptr;
    QLabel* lblRecordListDesc = nullptr;
    QListWidget* lstRecords = nullptr;
    QLabel* lblBatchCheckInOutStyleTitle = nullptr;
    QLabel* lblBatchCheckInOutStyleDesc = nullptr;
    QRadioButton* optBatchLoadFromDevice = nullptr;
    QLabel* lblBatchLoadFromDevice = nullptr;
    QRadioButton* optBatchLoadFromFile = nullptr;
    QLabel* lblbatchLoadFromFile = nullptr;
    QLabel* lblBatchCheckInOutBrowseTitle = nullptr;
    QLabel* lblBatchCheckInOutBrowseDesc = nullptr;
    QLineEdit* txtBatchFile = nullptr;
    QPushButton* cmdBatchCheckInOutBrowse = nullptr;
    QLabel* lblConfirmBatchCheckInOutTitle = nullptr;
    QLabel* lblConfirmBatchCheckInOutDesc = nullptr;
    QLabel* lblBatchFileRecordCount = nullptr;
    QPlainTextEdit* txtBatchFileContents = nullptr;

signals:
    void eveGetCardSource(std::shared_ptr<clsAdminResCardSource>& card_source_);
    void eveGetBackgroundPicture(int& top_, int& left_, QImage& picture_);
    void eveSetNextButton(bool visible, bool enabled, const QString& caption);
    void eveSetBackButton(bool visible, bool enabled, const QString& caption);
    void eveSetMainMenuButton(bool visible, bool enabled, const QString& caption);
    void eveAutoScan();
    void eveNewRegistration();
    void eveGetTitleAndDescForFrame(int active_frame_, int wizard_step_, QString& title_, QString& desc_);
    void eveGetAction(int& action_);
    void eveCaptureTabEvents();
    void eveReleaseTabCapture();
    void eveGetWDOSession(std::shared_ptr<clsWDOSession>& wdo_session_);
    void eveRecordChosen();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void txtIDFieldData_Change();
    void txtMappedFieldData_Change();
    void tmrScan_Timer();
    void tmrScanMessage_Timer();
    void cmdMoreOptions_Click();
    void cmdClear_Click();
    void lstRecords_SelectionChanged();
    void lstRecords_DblClick();
    void cmdBatchCheckInOutBrowse_Click();

private:
    void buildFrames();
    std::shared_ptr<clsWDOSession> getSession();
    void loadMappedFields();
    void rearrangeUI();
    void arrangeOptions(bool select, bool import);
    void captionImportOption();
    void showFrame(int frame);
    bool enterFrame(int frame, bool forward);
    void moveForward();
    void moveBack();
    void fillRecordList();
    // The sources the host's action allows (its batch options), and the collector's port.
    void batchSources(bool& file, bool& device, int& comPort);
    int batchAction();
    bool connectCollector();
    bool checkBatchFrame(int frame);
    void loadBatchIDs();
    void fillBatchConfirmation();

    clsEventQueue m_queue;
    bool m_showMappedFields = false;
    bool m_mappedFieldShown[4] = {};
    bool m_mappedFieldsAvailable = false;
    bool m_useAutoScanTimer = false;
    bool m_allowMultipleSelection = false;
    bool m_batchMode = false;
    bool m_batchFromSelection = false;
    // The host handed the batch in: the confirmation shows it instead of reading a source.
    bool m_batchHandedIn = false;
    bool m_collectorConnected = false;
    bool m_readFromDevice = false;
    int m_currentFrame = -1;
    clsTokenValuePairList m_batchIDs;
    std::unique_ptr<clsSelectionList> m_selected;
};
