/*
 * Drives a multi-step record search: it looks records up by ID number or mapped fields, offers a
 * list to choose from, or collects a batch of IDs from a file or barcode collector. One frame is
 * visible at a time, and Next and Back try the frames in number order until enterFrame accepts
 * one. The batch flags, set as the user leaves a frame, decide which frames are accepted. The host
 * supplies session, card source, action and captions through signals that write into reference
 * arguments, so its slots must be connected directly. initializeControl has to run before the
 * search is used.
 */
#include "tracking/ui/wRecordSearch.h"

#include "base/modCLShare.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/format/clsWDORecordView.h"
#include "data/session/clsWDOSession.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"
#include "text/ui/modL10Form.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/modBatchIdentifiers.h"
#include "base/modApp.h"
#include "base/modDialogs.h"
#include "base/infLaunchers.h"
#include "devices/modOpticon.h"
#include "platform/Clock.h"
#include "text/modMessages.h"
#include "text/modMSGFile.h"
#include "workstation/clsWorkstation.h"
#include "workstation/clsOptionsBatchCheckInOut.h"
#include "util/clsSelectionList.h"

#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QPlainTextEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Layout values are kept in twips; the screen works in pixels.
int twipsToPixels(int twips) { return twips / 15; }
// At 15 twips to the pixel these give a minimum of 9360 / 15 = 624 by 5400 / 15 = 360 pixels.
constexpr int minimumWidthTwips = 9360;
constexpr int minimumHeightTwips = 5400;

QLabel* newLabel(const QString& text, QWidget* parent, bool wrap = false)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(wrap);
    return label;
}
}

// The frames are built before localization because localizeCompositeControl is handed the finished
// widget tree. No frame is shown yet; that waits for ResetUI, normally reached through
// initializeControl.
wRecordSearch::wRecordSearch(QWidget* parent) : QWidget(parent), m_selected(std::make_unique<clsSelectionList>())
{
    buildFrames();
    setMinimumSize(twipsToPixels(minimumWidthTwips), twipsToPixels(minimumHeightTwips));
    modL10::localizeCompositeControl(this);
}

// Defined here, where clsSelectionList is a complete type, because the unique_ptr in m_selected
// needs the full type to delete it.
wRecordSearch::~wRecordSearch() = default;

// Creates the widgets of the six frames once and wires their signals. Later steps only show, hide
// and refill them, so what the user entered on a frame survives a move to another one.
void wRecordSearch::buildFrames()
{
    auto* outer = new QVBoxLayout(this);
    // The position in picFrame is the frame number: showFrame indexes the list with the frm
    // constants, and the code below mixes those constants with plain numbers 0 to 5. A new frame
    // must keep both in step.
    for (int i = 0; i <= frmBatchConfirm; ++i) {
        auto* frame = new QWidget(this);
        frame->setObjectName(QStringLiteral("picFrame%1").arg(i));
        frame->hide();
        picFrame << frame;
        // The record list frame gets the stretch and no alignment, so it fills the free space. The
        // other frames keep their natural size and are centred.
        outer->addWidget(frame, i == frmRecordList ? 1 : 0, i == frmRecordList ? Qt::Alignment() : Qt::AlignCenter);
    }

    // Identifier frame.
    auto* f0 = new QVBoxLayout(picFrame[frmIdentifier]);
    lblLookupTitle = newLabel(QStringLiteral("Record Lookup"), picFrame[0]);
    lblLookupDesc = newLabel(QStringLiteral("Please scan the badge or enter the ID number and click Next."), picFrame[0], true);
    lblLookupIDNumber = newLabel(QStringLiteral("ID Number"), picFrame[0]);
    lblLookupIDNumber->setProperty("tag", QStringLiteral("DNT"));
    txtIDFieldData = new QLineEdit(picFrame[0]);
    txtIDFieldData->setObjectName(QStringLiteral("txtIDFieldData"));
    txtIDFieldData->setProperty("tag", QStringLiteral("DNT"));
    cmdClear = new QPushButton(QStringLiteral("Clear"), picFrame[0]);
    picRecordLookup = new QWidget(picFrame[0]);
    auto* mapped = new QGridLayout(picRecordLookup);
    lblMappedFieldInstructions = newLabel(QStringLiteral("Record Search Form"), picRecordLookup);
    mapped->addWidget(lblMappedFieldInstructions, 0, 0, 1, 2);
    // Four label and box pairs are made up front, whatever the card source maps. loadMappedFields
    // captions them later and rearrangeUI hides the ones left without a caption.
    for (int i = 0; i < 4; ++i) {
        lblMappedFieldName[i] = newLabel(QString(), picRecordLookup);
        lblMappedFieldName[i]->setProperty("tag", QStringLiteral("DNT"));
        txtMappedFieldData[i] = new QLineEdit(picRecordLookup);
        txtMappedFieldData[i]->setProperty("tag", QStringLiteral("DNT"));
        mapped->addWidget(lblMappedFieldName[i], i + 1, 0);
        mapped->addWidget(txtMappedFieldData[i], i + 1, 1);
        connect(txtMappedFieldData[i], &QLineEdit::textChanged, this, &wRecordSearch::txtMappedFieldData_Change);
    }
    cmdMoreOptions = new QPushButton(QStringLiteral("More Options  >>"), picFrame[0]);
    whlRegister = newLabel(QStringLiteral("Not Registered? | <a href=\"#\">Register Now</a>"), picFrame[0]);
    whlRegister->hide();
    lblLookupFailed = newLabel(QStringLiteral("No records were found. Please check your information and try again."), picFrame[0], true);
    lblMultipleMatchesFound =
        newLabel(QStringLiteral("Multiple matches found. Enter additional information and try again."), picFrame[0], true);
    // Both messages start hidden and are shown through setLookupFailedMessageVisibility, which
    // picks one of the two.
    for (QLabel* l : {lblLookupFailed, lblMultipleMatchesFound}) {
        l->setStyleSheet(QStringLiteral("color: red"));
        l->hide();
    }
    auto* idRow = new QHBoxLayout;
    idRow->addWidget(txtIDFieldData, 1);
    idRow->addWidget(cmdClear);
    for (QWidget* w : std::initializer_list<QWidget*>{lblLookupTitle, lblLookupDesc, lblLookupIDNumber})
        f0->addWidget(w);
    f0->addLayout(idRow);
    for (QWidget* w : std::initializer_list<QWidget*>{picRecordLookup, cmdMoreOptions, whlRegister, lblLookupFailed,
                                                     lblMultipleMatchesFound})
        f0->addWidget(w);
    // Both timers repeat, since neither is made single-shot, so they run until something stops
    // them. tmrScan submits a scanned ID by itself and tmrScanMessage takes the failure message
    // away.
    tmrScan = new QTimer(this);
    tmrScan->setInterval(scanInterval);
    tmrScanMessage = new QTimer(this);
    tmrScanMessage->setInterval(scanMessageInterval);
    connect(txtIDFieldData, &QLineEdit::textChanged, this, &wRecordSearch::txtIDFieldData_Change);
    connect(tmrScan, &QTimer::timeout, this, &wRecordSearch::tmrScan_Timer);
    connect(tmrScanMessage, &QTimer::timeout, this, &wRecordSearch::tmrScanMessage_Timer);
    connect(cmdMoreOptions, &QPushButton::clicked, this, &wRecordSearch::cmdMoreOptions_Click);
    connect(cmdClear, &QPushButton::clicked, this, &wRecordSearch::cmdClear_Click);
    connect(whlRegister, &QLabel::linkActivated, this, [this] { emit eveNewRegistration(); });

    // Options frame: each option's label chooses it.
    auto* f1 = new QVBoxLayout(picFrame[frmOptions]);
    lblAdditionalOptionsTitle = newLabel(QStringLiteral("Record Lookup Options"), picFrame[1]);
    lblAdditionalOptionsDesc = newLabel(QString(), picFrame[1], true);
    optSelectRecords = new QRadioButton(picFrame[1]);
    lblSelectRecords = newLabel(QStringLiteral("Select records from a list"), picFrame[1]);
    lblSelectRecordsDesc = newLabel(QStringLiteral("Use this option to select entries from a list of records"), picFrame[1], true);
    optImportRecords = new QRadioButton(picFrame[1]);
    lblImportRecords = newLabel(QStringLiteral("Import records from a file or device"), picFrame[1]);
    lblImportDesc = newLabel(
        QStringLiteral("Use this option to load a list of IDs from a file or from a device's memory."), picFrame[1], true);
    f1->addWidget(lblAdditionalOptionsTitle);
    f1->addWidget(lblAdditionalOptionsDesc);
    // The button sits beside a separate label instead of carrying its own text, so a click on the
    // caption would not reach it. The event filter installed here passes that click on to the
    // button.
    auto addOption = [&](QRadioButton* option, QLabel* caption, QLabel* desc) {
        auto* row = new QHBoxLayout;
        row->addWidget(option);
        row->addWidget(caption, 1);
        f1->addLayout(row);
        f1->addWidget(desc);
        caption->installEventFilter(this);
    };
    addOption(optSelectRecords, lblSelectRecords, lblSelectRecordsDesc);
    addOption(optImportRecords, lblImportRecords, lblImportDesc);

    // Record list frame: a plain list of the session's records until the record selector exists.
    auto* f2 = new QVBoxLayout(picFrame[frmRecordList]);
    lblRecordListTitle = newLabel(QString(), picFrame[2]);
    lblRecordListDesc = newLabel(QString(), picFrame[2], true);
    lstRecords = new QListWidget(picFrame[2]);
    f2->addWidget(lblRecordListTitle);
    f2->addWidget(lblRecordListDesc);
    f2->addWidget(lstRecords);
    connect(lstRecords, &QListWidget::itemSelectionChanged, this, &wRecordSearch::lstRecords_SelectionChanged);
    connect(lstRecords, &QListWidget::itemDoubleClicked, this, &wRecordSearch::lstRecords_DblClick);

    // Batch source.
    auto* f3 = new QGridLayout(picFrame[frmBatchSource]);
    lblBatchCheckInOutStyleTitle = newLabel(QStringLiteral("Batch Check In Complete"), picFrame[3]);
    lblBatchCheckInOutStyleDesc = newLabel(QStringLiteral("Select the record data source."), picFrame[3], true);
    optBatchLoadFromDevice = new QRadioButton(picFrame[3]);
    lblBatchLoadFromDevice = newLabel(QStringLiteral("Load data from barcode scanner"), picFrame[3]);
    optBatchLoadFromFile = new QRadioButton(picFrame[3]);
    lblbatchLoadFromFile = newLabel(QStringLiteral("Load data from a file"), picFrame[3]);
    // The file source is preselected, so the source frame always opens with a choice made. The two
    // buttons share a parent, which makes them exclude each other.
    optBatchLoadFromFile->setChecked(true);
    f3->addWidget(lblBatchCheckInOutStyleTitle, 0, 0, 1, 2);
    f3->addWidget(lblBatchCheckInOutStyleDesc, 1, 0, 1, 2);
    f3->addWidget(optBatchLoadFromDevice, 2, 0);
    f3->addWidget(lblBatchLoadFromDevice, 2, 1);
    f3->addWidget(optBatchLoadFromFile, 3, 0);
    f3->addWidget(lblbatchLoadFromFile, 3, 1);
    lblBatchLoadFromDevice->installEventFilter(this);
    lblbatchLoadFromFile->installEventFilter(this);

    // Batch file.
    auto* f4 = new QGridLayout(picFrame[frmBatchFile]);
    lblBatchCheckInOutBrowseTitle = newLabel(QStringLiteral("Batch Check In"), picFrame[4]);
    lblBatchCheckInOutBrowseDesc = newLabel(QStringLiteral("Select the file that contains a list of ID numbers to check in"),
                                            picFrame[4], true);
    txtBatchFile = new QLineEdit(picFrame[4]);
    txtBatchFile->setObjectName(QStringLiteral("txtBatchFile"));
    txtBatchFile->setProperty("tag", QStringLiteral("DNT"));
    cmdBatchCheckInOutBrowse = new QPushButton(QStringLiteral("Browse"), picFrame[4]);
    f4->addWidget(lblBatchCheckInOutBrowseTitle, 0, 0, 1, 3);
    f4->addWidget(lblBatchCheckInOutBrowseDesc, 1, 0, 1, 3);
    f4->addWidget(newLabel(QStringLiteral("File:"), picFrame[4]), 2, 0);
    f4->addWidget(txtBatchFile, 2, 1);
    f4->addWidget(cmdBatchCheckInOutBrowse, 2, 2);
    f4->setColumnMinimumWidth(1, 320);
    connect(cmdBatchCheckInOutBrowse, &QPushButton::clicked, this, &wRecordSearch::cmdBatchCheckInOutBrowse_Click);

    // Batch confirmation.
    auto* f5 = new QVBoxLayout(picFrame[frmBatchConfirm]);
    lblConfirmBatchCheckInOutTitle = newLabel(QStringLiteral("Confirm Batch Check In"), picFrame[5]);
    lblConfirmBatchCheckInOutDesc = newLabel(QStringLiteral("Click Next to complete the batch check in."), picFrame[5], true);
    lblBatchFileRecordCount = newLabel(QStringLiteral("Records Found: X"), picFrame[5]);
    lblBatchFileRecordCount->setObjectName(QStringLiteral("lblBatchFileRecordCount"));
    txtBatchFileContents = new QPlainTextEdit(picFrame[5]);
    txtBatchFileContents->setReadOnly(true);
    txtBatchFileContents->setProperty("tag", QStringLiteral("DNT"));
    txtBatchFileContents->setMinimumSize(360, 160);
    f5->addWidget(lblConfirmBatchCheckInOutTitle);
    f5->addWidget(lblConfirmBatchCheckInOutDesc);
    f5->addWidget(lblBatchFileRecordCount);
    f5->addWidget(txtBatchFileContents, 1);
}

// Asks the host on each call and keeps no copy, so a change of card source is picked up at once.
// The result stays null when no slot fills it in, and callers check for that.
std::shared_ptr<clsAdminResCardSource> wRecordSearch::GetCardSource()
{
    std::shared_ptr<clsAdminResCardSource> cardSource;
    emit eveGetCardSource(cardSource);
    return cardSource;
}

// Works like GetCardSource: the host fills the pointer during the emit, and null means there is no
// session to work with.
std::shared_ptr<clsWDOSession> wRecordSearch::getSession()
{
    std::shared_ptr<clsWDOSession> session;
    emit eveGetWDOSession(session);
    return session;
}

// Sets up the search for a task. The mapped-field flag must be stored before ResetUI, which reads
// it in loadMappedFields, and rearrangeUI must follow, because it shows the boxes that
// loadMappedFields found captions for. ResetUI also opens the identifier frame, so the control is
// ready for input on return.
void wRecordSearch::initializeControl(const QString& id_caption_, bool mask_id_input_, bool show_mapped_fields_,
                                      bool show_register_hyper_label_, bool use_auto_scan_timer_,
                                      bool show_select_records_, bool show_import_records_,
                                      bool allow_multiple_selection_)
{
    clsEventLock lock(m_queue);
    m_showMappedFields = show_mapped_fields_;
    m_useAutoScanTimer = use_auto_scan_timer_;
    m_allowMultipleSelection = allow_multiple_selection_;
    lblLookupIDNumber->setText(id_caption_);
    lblMappedFieldInstructions->setText(modL10::translate(QStringLiteral("Record Search Form")));
    ResetUI();
    txtIDFieldData->setEchoMode(mask_id_input_ ? QLineEdit::Password : QLineEdit::Normal);
    whlRegister->setVisible(show_register_hyper_label_);
    tmrScan->setInterval(scanInterval);
    // The button is the way to the options frame, so it is hidden when neither option is offered.
    cmdMoreOptions->setVisible(show_select_records_ || show_import_records_);
    rearrangeUI();
    arrangeOptions(show_select_records_, show_import_records_);
    lstRecords->setSelectionMode(allow_multiple_selection_ ? QAbstractItemView::ExtendedSelection
                                                           : QAbstractItemView::SingleSelection);
}

// Returns to the identifier frame with nothing entered or selected. The options given to
// initializeControl are kept, so the host can call this between searches.
void wRecordSearch::ResetUI()
{
    // m_batchMode says a batch of IDs is being processed. m_batchFromSelection says it comes from
    // rows chosen in the list, m_batchHandedIn that it was passed to setBatchIDs, and
    // m_readFromDevice that the last load came from the collector.
    m_batchMode = false;
    m_batchFromSelection = false;
    m_batchHandedIn = false;
    m_readFromDevice = false;
    // A connection opened on the source frame is still open if the user left before the scans were
    // read, so it is released here.
    if (m_collectorConnected)
        modOpticon::disconnectFromOpticonScanner();
    m_collectorConnected = false;
    m_batchIDs.clearTokenValuePairs();
    {
        // The boxes are emptied without asking the host for its buttons again.
        clsEventLock lock(m_queue);
        txtIDFieldData->clear();
        for (QLineEdit* box : txtMappedFieldData)
            box->clear();
    }
    txtIDFieldData->setFocus();
    // The selection exists twice, in the session's recordset and in m_selected, and both are
    // cleared so that no earlier choice carries over into the next search.
    if (auto session = getSession(); session && session->getRecordset())
        session->getRecordset()->getSelectionList().clear();
    m_selected->clear();
    // With -1 as the current frame, the moveForward at the end starts at frame 0, and showFrame
    // knows there is no earlier frame to hide.
    m_currentFrame = -1;
    loadMappedFields();
    for (QWidget* frame : picFrame)
        frame->hide();
    captionImportOption();
    moveForward();
}

// Runs on each reset because the allowed sources depend on the host's current action, which can
// differ from one task to the next.
void wRecordSearch::captionImportOption()
{
    // The option names only the sources this workstation allows for the host's action.
    bool file = false, device = false;
    int port = 0;
    batchSources(file, device, port);
    lblImportRecords->setText(modProductCaption::captionImportRecordsFrom(file, device));
    lblImportDesc->setText(modProductCaption::captionLoadIDListDescription(file, device));
}

// Captions the four extra search boxes from the card source's info fields. It also notes which
// ones have a caption, which rearrangeUI uses to decide what to show.
void wRecordSearch::loadMappedFields()
{
    picRecordLookup->setVisible(m_showMappedFields);
    if (!m_showMappedFields)
        return;
    auto cardSource = GetCardSource();
    auto session = cardSource ? cardSource->getWDOSession() : nullptr;
    auto view = session ? session->getRecordView() : nullptr;
    auto attributes = view ? view->getColumnAttributesList() : nullptr;
    // Without column attributes there are no captions to show. Only the availability flag is
    // dropped here; the request itself in m_showMappedFields stands, so a later reset tries again.
    if (!cardSource || !attributes) {
        picRecordLookup->hide();
        m_mappedFieldsAvailable = false;
        return;
    }
    const clsPGKeyFields& keys = cardSource->getKeyFields();
    if (!keys.isAnyInfoFieldMapped()) {
        // Turning the request off also makes retrieveDataForLookup and isLookupDataValid ignore
        // the boxes. It stays off until initializeControl sets it again.
        m_showMappedFields = false;
        picRecordLookup->hide();
        return;
    }
    const QStringList columns = keys.getInfoFieldArray();
    for (int i = 0; i < 4; ++i) {
        // Box 0 takes entry 1 and box 3 takes entry 4. value() gives an empty string past the end
        // of the list, so a short list leaves the remaining boxes without a caption instead of
        // failing.
        const QString column = columns.value(i + 1);   // the array is 1-based
        const QString caption = column.isEmpty() ? QString() : attributes->getCaptionForColumn(column);
        lblMappedFieldName[i]->setText(caption);
        // The column name travels with the label, since the caption the user sees may differ from
        // it. retrieveDataForLookup reads it back to build the search.
        lblMappedFieldName[i]->setProperty("column", column);
        m_mappedFieldShown[i] = !caption.trimmed().isEmpty();
    }
    m_mappedFieldsAvailable = true;
}

// A box is shown when mapped fields are wanted, could be loaded, and this one has a caption. The
// Clear button follows the group as a whole.
void wRecordSearch::rearrangeUI()
{
    const bool showMapped = m_showMappedFields && m_mappedFieldsAvailable;
    picRecordLookup->setVisible(showMapped);
    for (int i = 0; i < 4; ++i) {
        lblMappedFieldName[i]->setVisible(showMapped && m_mappedFieldShown[i]);
        txtMappedFieldData[i]->setVisible(showMapped && m_mappedFieldShown[i]);
    }
    cmdClear->setVisible(showMapped);
}

// Shows the offered options and checks one of them. With select true the list is preselected;
// otherwise import is, and getSearchMethod then reports a batch once the identifier frame is left.
void wRecordSearch::arrangeOptions(bool select, bool import)
{
    for (QWidget* w : std::initializer_list<QWidget*>{optSelectRecords, lblSelectRecords, lblSelectRecordsDesc})
        w->setVisible(select);
    for (QWidget* w : std::initializer_list<QWidget*>{optImportRecords, lblImportRecords, lblImportDesc})
        w->setVisible(import);
    // The layout moves the import option into the first place when it stands alone.
    (select ? optSelectRecords : optImportRecords)->setChecked(true);
}

// Selecting the old text lets the next scan or keystroke replace it instead of being appended to
// it.
void wRecordSearch::setFocusToIDTextBox()
{
    txtIDFieldData->selectAll();
    txtIDFieldData->setFocus();
}

void wRecordSearch::resetIDField()
{
    txtIDFieldData->clear();
    txtIDFieldData->setFocus();
}

// Enabling has an effect only if initializeControl asked for automatic submission; otherwise the
// timer is stopped. Starting a running timer begins its interval again.
void wRecordSearch::toggleAutoSubmitTimer(bool enable)
{
    if (enable && m_useAutoScanTimer)
        tmrScan->start();
    else
        tmrScan->stop();
}

// Hands the entered values to the caller. For a list search both arguments are left as they were,
// and the list argument is set only when mapped fields are in use, so callers should pass in empty
// values.
void wRecordSearch::retrieveDataForLookup(QString& id_field_value_,
                                          std::shared_ptr<clsTokenValuePairList>& col_values_list_)
{
    if (getSearchMethod() == smList)
        return;
    id_field_value_ = txtIDFieldData->text().trimmed();
    if (!m_showMappedFields)
        return;
    auto list = std::make_shared<clsTokenValuePairList>();
    for (int i = 0; i < 4; ++i) {
        // A box without a caption has no column behind it and is left out. A captioned box that is
        // empty still goes in, with an empty value.
        if (lblMappedFieldName[i]->text().isEmpty())
            continue;
        list->addTokenValuePair(lblMappedFieldName[i]->property("column").toString(),
                                txtMappedFieldData[i]->text().trimmed());
    }
    col_values_list_ = list;
}

// On the identifier frame the method is a lookup by typed data, whatever the option buttons say.
// On later frames the checked option decides between batch and list.
int wRecordSearch::getSearchMethod() const
{
    if (m_currentFrame == frmIdentifier)
        return smIdentifier;
    return optImportRecords->isChecked() ? smBatch : smList;
}

// Decides whether Next may be enabled. The options frame always passes and the list needs at least
// one chosen row. On the identifier frame, text in the ID box or in a mapped box is enough, so a
// search without an ID number is possible; blanks alone do not count.
bool wRecordSearch::isLookupDataValid() const
{
    switch (m_currentFrame) {
    case frmOptions:
        return true;
    case frmRecordList:
        return m_selected->getNumberOfItems() >= 1;
    default:
        break;
    }
    if (!txtIDFieldData->text().trimmed().isEmpty())
        return true;
    if (m_showMappedFields)
        for (QLineEdit* box : txtMappedFieldData)
            if (!box->text().trimmed().isEmpty())
                return true;
    return false;
}

// Tells the host whether the search has what it needs to finish. The identifier frame counts as
// last only once something has been entered; with empty boxes, Next leads on to the options.
bool wRecordSearch::isLastFrameActive() const
{
    switch (m_currentFrame) {
    case frmIdentifier:
        return isLookupDataValid();
    case frmRecordList:
        return true;   // the plain list has a single step
    case frmBatchConfirm:
        return true;
    default:
        return false;
    }
}

const clsSelectionList& wRecordSearch::getSelectedRecords() const { return *m_selected; }

// Shows one of the two messages, never both, and starts the timer whose timeout calls this again
// with false. That second call stops the timer, so a message lasts one interval, and a new failure
// in the meantime starts the interval over.
void wRecordSearch::setLookupFailedMessageVisibility(bool visible, bool multiple_matches_found_)
{
    lblLookupFailed->setVisible(visible && !multiple_matches_found_);
    lblMultipleMatchesFound->setVisible(visible && multiple_matches_found_);
    if (visible)
        tmrScanMessage->start();
    else
        tmrScanMessage->stop();
    if (visible)
        setFocusToIDTextBox();
}

// Takes a finished batch from the host and goes straight to the confirmation, passing over the
// choice of source. An empty list merely clears the batch flags and leaves the current frame
// showing.
void wRecordSearch::setBatchIDs(const clsTokenValuePairList& ids)
{
    m_batchIDs = ids;
    m_batchMode = ids.getNumberOfTokenValuePairs() > 0;
    m_batchFromSelection = false;
    // This flag keeps enterFrame from calling loadBatchIDs, which would replace the given IDs with
    // a fresh read.
    m_batchHandedIn = m_batchMode;
    if (m_batchMode)
        enterFrame(frmBatchConfirm, true);
}

// The result is -1 when the host does not answer, a value that matches no group in batchSources,
// so no source is then allowed.
int wRecordSearch::batchAction()
{
    int action = -1;
    emit eveGetAction(action);
    return action;
}

// Reports which batch sources the workstation allows for the host's current action, and the
// collector's port. The outputs are reset first, so a missing profile gives no sources and port 0.
// The port is filled in even for an action that allows neither source.
void wRecordSearch::batchSources(bool& file, bool& device, int& comPort)
{
    file = device = false;
    comPort = 0;
    const auto ws = modApp::getWorkstationOptions();
    if (!ws)
        return;
    auto& profile = ws->getWorkstationProfile();
    // The collector's port is the check-in task's, for attendance batches too.
    comPort = profile.getTaskCheckInOut().getBatchCheckInOutOptions().getCOMPort();
    const int action = batchAction();
    const clsOptionsBatchCheckInOut* options = nullptr;
    // Actions 4, 5, 6 and 8 use the check-in options, and 15, 16 and 17 the attendance ones. With
    // any other action, options stays null and both sources remain off.
    if (action == 4 || action == 5 || action == 6 || action == 8)
        options = &profile.getTaskCheckInOut().getBatchCheckInOutOptions();
    else if (action == 15 || action == 16 || action == 17)
        options = &profile.getTaskAttendance().getBatchAttendanceOptions();
    if (!options)
        return;
    file = options->getAllowLoadScansFromFile();
    device = options->getAllowLoadScansFromDevice();
}

bool wRecordSearch::isImportingFromDevice() const
{
    // A collector that is the only source is never chosen on the source frame, yet was read.
    return optImportRecords->isChecked() && (optBatchLoadFromDevice->isChecked() || m_readFromDevice);
}

// Opens the collector once and remembers it in m_collectorConnected, so the check on the source
// frame and the later read share one connection. On failure nothing is left open and the flag
// stays false, so the next attempt starts from the beginning.
bool wRecordSearch::connectCollector()
{
    if (m_collectorConnected)
        return true;
    bool file = false, device = false;
    int port = 0;
    batchSources(file, device, port);
    if (!modOpticon::connectToOpticonScanner(port)) {
        modMessages::showMsgNoOpticonScannerFound();
        return false;
    }
    // An opened port does not prove that a collector is attached to it. If none is found the port
    // is released again.
    if (!modOpticon::isOpticonScannerPresent()) {
        modOpticon::disconnectFromOpticonScanner();
        return false;
    }
    m_collectorConnected = true;
    return true;
}

// Replaces the batch with the collector's scans. It returns true once connected, even when there
// were no scans, so an empty batch still counts as read from the device.
bool wRecordSearch::executeBatchDeviceDataRetrieval()
{
    // One connection per batch: the check on the source frame may have opened it already.
    if (!connectCollector())
        return false;
    auto scans = modOpticon::getOpticonScans();
    m_batchIDs = scans ? *scans : clsTokenValuePairList();
    // Set after the assignment so that it applies to the list now held, whichever of the two was
    // taken.
    m_batchIDs.setAllowDuplicateTokens(true);
    modOpticon::disconnectFromOpticonScanner();
    m_collectorConnected = false;
    return true;
}

// If the file cannot be read the batch keeps what it had. loadBatchIDs empties it beforehand, so
// the confirmation then shows no IDs.
void wRecordSearch::executeBatchFileRead()
{
    if (auto ids = modBatchIdentifiers::readBatchFile(txtBatchFile->text(), Clock::currentDateTime(), QLocale()))
        m_batchIDs = *ids;
}

// NextButtonClicked calls this before it changes anything, so a false result leaves the user on
// the same frame to correct the entry. Frames other than the two batch source ones pass.
bool wRecordSearch::checkBatchFrame(int frame)
{
    if (frame == frmBatchSource) {
        if (optBatchLoadFromFile->isChecked())
            return true;
        // Choosing the device connects right away, so a missing collector is noticed here and not
        // at the confirmation. The connection stays open for executeBatchDeviceDataRetrieval.
        return optBatchLoadFromDevice->isChecked() && connectCollector();
    }
    if (frame == frmBatchFile) {
        const QString path = txtBatchFile->text().trimmed();
        if (path.isEmpty()) {
            modMSGFile::showMsgNoFileSpecified(QString());
            return false;
        }
        // isFile is also false for a folder, so a folder path is refused just as a missing file
        // is.
        if (!QFileInfo(path).isFile()) {
            modMSGFile::showMsgFileNotFound(path);
            return false;
        }
    }
    return true;
}

// Builds the batch afresh on the way into the confirmation. Starting from an empty list means that
// a failed read shows no IDs instead of those of an earlier batch.
void wRecordSearch::loadBatchIDs()
{
    m_batchIDs = clsTokenValuePairList();
    m_batchIDs.setAllowDuplicateTokens(true);
    m_readFromDevice = false;
    bool file = false, device = false;
    int port = 0;
    batchSources(file, device, port);
    // Rows chosen in the list come first. After that the buttons count only when both sources are
    // allowed: with file true and device false the file is read whatever is checked, and with file
    // false and device true the collector is. With both allowed, the checked button decides.
    if (m_batchFromSelection)
        executeBatchDBParse();
    else if (file && device ? optBatchLoadFromFile->isChecked() : file)
        executeBatchFileRead();
    else if (file && device ? optBatchLoadFromDevice->isChecked() : device)
        m_readFromDevice = executeBatchDeviceDataRetrieval();
}

// Captions the confirmation for the host's action and lists the IDs. An empty batch gets its own
// wording and no listing, and enterFrame then leaves Next disabled.
void wRecordSearch::fillBatchConfirmation()
{
    const int action = batchAction();
    lblConfirmBatchCheckInOutTitle->setText(modProductCaption::captionConfirmRecordsForTask(action));
    lblConfirmBatchCheckInOutDesc->setText(
        modProductCaption::captionClickToProcessRecords(action, modProductCaption::captionNextButton()));
    const int count = m_batchIDs.getNumberOfTokenValuePairs();
    lblBatchFileRecordCount->setText(count > 0 ? modProductCaption::captionFoundRecords(count)
                                               : modProductCaption::captionNoIDsRetrieved());
    txtBatchFileContents->setPlainText(modBatchIdentifiers::batchListingText(m_batchIDs, QLocale()));
    txtBatchFileContents->setVisible(count > 0);
}

void wRecordSearch::cmdBatchCheckInOutBrowse_Click()
{
    const auto ws = modApp::getWorkstationOptions();
    QString folder = ws ? ws->getWorkingDirectory() : QString();
    const QString current = txtBatchFile->text().trimmed();
    // The dialog opens where the typed path points: the file's folder, or the folder itself. A
    // path that does not exist leaves the working directory as the starting place.
    if (!current.isEmpty()) {
        const QFileInfo info(current);
        if (info.isFile())
            folder = info.absolutePath();
        else if (info.isDir())
            folder = info.absoluteFilePath();
    }
    const QString chosen = modDialogs::getLaunchers().browseForOpenFile(
        modProductCaption::captionSelectFile(), folder,
        QStringLiteral("Text File (*.txt,*.csv,*.tab)|*.txt;*.csv;*.tab|All files (*.*)|*.*"));
    // An empty result means the dialog was cancelled, so both the typed path and the working
    // directory stay as they were.
    if (chosen.isEmpty())
        return;
    if (ws)
        ws->setWorkingDirectory(QFileInfo(chosen).absolutePath());
    txtBatchFile->setText(chosen.trimmed());
}

// Turns the rows chosen in the list into a batch of IDs, each stamped with the current time. It
// walks the session's recordset to read them, so the recordset's current record is moved and not
// restored.
void wRecordSearch::executeBatchDBParse()
{
    auto session = getSession();
    auto cardSource = GetCardSource();
    auto recordset = session ? session->getRecordset() : nullptr;
    if (!recordset || !cardSource)
        return;
    m_batchIDs.clearTokenValuePairs();
    m_batchIDs.setAllowDuplicateTokens(true);
    // Items are counted from 1, and each is a record position as stored by
    // lstRecords_SelectionChanged. A record that cannot be reached or has no ID is left out, so
    // the batch can be smaller than the selection.
    for (int n = 1; n <= m_selected->getNumberOfItems(); ++n) {
        if (!recordset->moveToRecord(m_selected->getItem(n)))
            continue;
        const QString id = cardSource->getKeyFields().getIDFieldValue(recordset.get());
        if (!id.trimmed().isEmpty())
            m_batchIDs.addTokenValuePair(id, Clock::currentDateTime());
    }
}

// Swaps the visible frame. The old one is hidden before m_currentFrame changes, and DrawBackground
// comes after, because it paints whichever frame is current.
void wRecordSearch::showFrame(int frame)
{
    if (m_currentFrame >= 0 && m_currentFrame < picFrame.size())
        picFrame[m_currentFrame]->hide();
    m_currentFrame = frame;
    DrawBackground();
    emit eveSetMainMenuButton(true, true, modProductCaption::captionMainMenu());
    picFrame[frame]->show();
}

// Tries to open a frame and returns false, with the current one still showing, when that step does
// not apply. moveForward and moveBack rely on this to skip steps. forward tells a first arrival,
// which fills the frame, from a return, which keeps what the user entered.
bool wRecordSearch::enterFrame(int frame, bool forward)
{
    QString title;
    QString desc;
    switch (frame) {
    case frmIdentifier:
        showFrame(frame);
        emit eveSetBackButton(false, false, QString());
        // showFrame must have run already, since isLookupDataValid judges whichever frame is
        // current.
        emit eveSetNextButton(true, isLookupDataValid(), modProductCaption::captionNextButton());
        emit eveGetTitleAndDescForFrame(frmIdentifier, 0, title, desc);
        lblLookupTitle->setText(title);
        lblLookupDesc->setText(desc);
        setFocusToIDTextBox();
        return true;
    case frmOptions:
        showFrame(frame);
        emit eveSetBackButton(true, true, modProductCaption::captionBackButton());
        emit eveSetNextButton(true, true, modProductCaption::captionNextButton());
        emit eveGetTitleAndDescForFrame(frmOptions, 0, title, desc);
        lblAdditionalOptionsTitle->setText(title);
        lblAdditionalOptionsDesc->setText(desc);
        return true;
    case frmRecordList:
        // A batch does not pass through the list. moveBack therefore clears m_batchMode before it
        // tries this frame.
        if (m_batchMode)
            return false;
        // Refilling clears the selection, so on the way back the rows and the choice are left
        // alone.
        if (forward)
            fillRecordList();
        showFrame(frame);
        // The host names the list as it would the record selector's list step.
        emit eveGetTitleAndDescForFrame(frmRecordList, kRecordListStep, title, desc);
        lblRecordListTitle->setText(title);
        lblRecordListDesc->setText(desc);
        emit eveSetBackButton(true, true, modProductCaption::captionBackButton());
        emit eveSetNextButton(true, m_selected->getNumberOfItems() >= 1, modProductCaption::captionNextButton());
        return true;
    case frmBatchSource:
    case frmBatchFile: {
        bool file = false, device = false;
        int port = 0;
        batchSources(file, device, port);
        const bool both = file && device;
        // The two source frames are for a batch that still has to be read. One taken from the list
        // or handed in already has its IDs.
        if (!m_batchMode || m_batchFromSelection || m_batchHandedIn)
            return false;
        // With one allowed source there is nothing to choose, so the frame is skipped. The file
        // frame below is skipped when the collector will be read.
        if (frame == frmBatchSource && !both)
            return false;
        if (frame == frmBatchFile && !(both ? optBatchLoadFromFile->isChecked() : file))
            return false;
        const int action = batchAction();
        if (forward && frame == frmBatchSource) {
            lblBatchCheckInOutStyleTitle->setText(modProductCaption::captionImportRecordsForTask(action));
        } else if (forward) {
            lblBatchCheckInOutBrowseTitle->setText(modProductCaption::captionImportRecordsForTask(action));
            lblBatchCheckInOutBrowseDesc->setText(modProductCaption::captionSelectIDFileForTask(action));
            txtBatchFile->clear();
        }
        showFrame(frame);
        emit eveSetBackButton(true, true, modProductCaption::captionBackButton());
        emit eveSetNextButton(true, true, modProductCaption::captionNextButton());
        return true;
    }
    case frmBatchConfirm:
        // Opened only when moving forward, because entering it is what loads the batch.
        if (!m_batchMode || !forward)
            return false;
        if (!m_batchHandedIn)
            loadBatchIDs();
        fillBatchConfirmation();
        showFrame(frame);
        emit eveSetBackButton(true, true, modProductCaption::captionBackButton());
        emit eveSetNextButton(true, !m_batchIDs.isEmpty(), modProductCaption::captionNextButton());
        return true;
    default:
        return false;
    }
}

// If no later frame accepts, the current one stays. Example: on the options frame (1) with import
// checked and only files allowed, frame 2 refuses a batch, frame 3 refuses a single source, and
// frame 4 opens.
void wRecordSearch::moveForward()
{
    for (int frame = m_currentFrame + 1; frame <= frmBatchConfirm; ++frame)
        if (enterFrame(frame, true))
            return;
}

// Mirrors moveForward in the other direction. From the confirmation (5) of a collector batch with
// both sources allowed, frame 4 refuses because the file is not checked, and frame 3 opens.
void wRecordSearch::moveBack()
{
    for (int frame = m_currentFrame - 1; frame >= 0; --frame) {
        // Back from the confirmation of a batch taken from the list, or read from a source, skips
        // the list itself.
        if (frame == frmRecordList && (m_batchFromSelection || (m_batchMode && !m_batchHandedIn)))
            continue;
        if (frame == frmRecordList) {
            m_batchMode = false;
        }
        if (enterFrame(frame, false))
            return;
    }
}

// Checks the current frame, records in the batch flags what was chosen on it, and then moves on.
// The flags must be set before moveForward, since enterFrame reads them to accept or refuse each
// frame.
void wRecordSearch::NextButtonClicked()
{
    if ((m_currentFrame == frmBatchSource || m_currentFrame == frmBatchFile) && !checkBatchFrame(m_currentFrame))
        return;
    switch (m_currentFrame) {
    case frmIdentifier:
        m_batchMode = false;
        m_batchFromSelection = false;
        break;
    case frmOptions:
        m_batchMode = optImportRecords->isChecked();
        m_batchFromSelection = false;
        m_batchHandedIn = false;
        break;
    case frmRecordList:
        // Several chosen rows of a linked session become a batch and go to the confirmation. In
        // other cases m_batchMode stays false, the later frames refuse, and the list remains
        // showing; isLastFrameActive already reports it as the last step.
        if (auto session = getSession(); session && session->isLinked() && session->getRecordset() &&
                                         session->getRecordset()->getRecordCount() > 1 &&
                                         m_selected->getNumberOfItems() > 1) {
            m_batchMode = true;
            m_batchFromSelection = true;
            executeBatchDBParse();
        }
        break;
    case frmBatchSource:
    case frmBatchFile:
        break;
    default:
        m_batchFromSelection = false;
        break;
    }
    moveForward();
}

void wRecordSearch::BackButtonClicked() { moveBack(); }

// Loads the session's records and lists them by ID field. Without a session, recordset or card
// source the list is left empty, and Next stays disabled because nothing can be chosen.
void wRecordSearch::fillRecordList()
{
    lstRecords->clear();
    m_selected->clear();
    auto session = getSession();
    auto cardSource = GetCardSource();
    // The list is the one search that asks for every row.
    if (session && cardSource)
        session->fetchRecords(false);
    auto recordset = session ? session->getRecordset() : nullptr;
    if (!recordset || !cardSource)
        return;
    const int count = recordset->getRecordCount();
    for (int position = 1; position <= count; ++position) {
        if (!recordset->moveToRecord(position))
            continue;
        auto* item = new QListWidgetItem(cardSource->getKeyFields().getIDFieldValue(recordset.get()), lstRecords);
        // The record position is kept with the item because it can differ from the row. If record
        // 2 of 3 cannot be reached, the second row stands for record 3.
        item->setData(Qt::UserRole, position);
    }
}

// Rebuilds m_selected from the highlighted rows on each change, so it needs no tracking of what
// was added or removed, and passes it on to the session's recordset.
void wRecordSearch::lstRecords_SelectionChanged()
{
    m_selected->clear();
    for (QListWidgetItem* item : lstRecords->selectedItems()) {
        const int position = item->data(Qt::UserRole).toInt();
        m_selected->addRange(position, position);
    }
    if (auto session = getSession(); session && session->getRecordset())
        session->getRecordset()->setSelectionList(m_selected.get());
    // Filling the list can also change the selection while another frame is showing; the test
    // keeps that from altering that frame's Next button.
    if (m_currentFrame == frmRecordList)
        emit eveSetNextButton(true, m_selected->getNumberOfItems() >= 1, modProductCaption::captionNextButton());
}

void wRecordSearch::lstRecords_DblClick()
{
    if (QListWidgetItem* item = lstRecords->currentItem()) {
        // Clearing first leaves exactly the double-clicked row chosen, even when several were
        // highlighted. Both calls run lstRecords_SelectionChanged at once, so m_selected is up to
        // date before the host hears of the choice.
        lstRecords->clearSelection();
        item->setSelected(true);
    }
    emit eveRecordChosen();
}

// Gives the current frame the part of the host's picture that lies behind it, so the picture seems
// to run on through the frame. Without a picture the frame's palette is left as it is.
void wRecordSearch::DrawBackground()
{
    if (m_currentFrame < 0 || m_currentFrame >= picFrame.size())
        return;
    int top = 0;
    int left = 0;
    QImage picture;
    emit eveGetBackgroundPicture(top, left, picture);
    if (picture.isNull())
        return;
    QWidget* frame = picFrame[m_currentFrame];
    // The host's offsets are in twips and the frame's position in pixels. With left 150 and the
    // frame at x 20, the cut starts at 20 + 150 / 15 = 30.
    const QPoint origin(frame->x() + twipsToPixels(left), frame->y() + twipsToPixels(top));
    QPalette palette = frame->palette();
    palette.setBrush(QPalette::Window, QBrush(picture.copy(QRect(origin, frame->size()))));
    frame->setPalette(palette);
    // Without this Qt would not paint the window brush of a child widget, and the picture would
    // not appear.
    frame->setAutoFillBackground(true);
}

// The search goes through all levels, so the result holds the frames as well as the controls
// inside them.
QList<QWidget*> wRecordSearch::getControls() const { return findChildren<QWidget*>(); }

// Makes the separate caption labels act as part of their option buttons. The event is still passed
// on to the base class, so the labels handle it as usual.
bool wRecordSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == lblSelectRecords)
            optSelectRecords->setChecked(true);
        else if (watched == lblImportRecords)
            optImportRecords->setChecked(true);
        else if (watched == lblBatchLoadFromDevice || watched == lblbatchLoadFromFile) {
            auto* option = watched == lblBatchLoadFromDevice ? optBatchLoadFromDevice : optBatchLoadFromFile;
            option->setChecked(true);
            option->setFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The cut from the picture depends on the frame's position and size, so it is taken again after a
// resize.
void wRecordSearch::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    DrawBackground();
}

// Each change restarts the scan timer, so automatic submission waits until a full interval has
// passed without input, by which time a scanner has normally sent the whole ID. While m_queue is
// locked, as during a reset, the change is ignored.
void wRecordSearch::txtIDFieldData_Change()
{
    if (m_queue.isBusy())
        return;
    if (m_useAutoScanTimer) {
        tmrScan->stop();
        tmrScan->start();
    }
    emit eveSetNextButton(true, isLookupDataValid(), modProductCaption::captionNextButton());
}

void wRecordSearch::txtMappedFieldData_Change()
{
    if (m_queue.isBusy())
        return;
    emit eveSetNextButton(true, isLookupDataValid(), modProductCaption::captionNextButton());
}

// Blank input is not submitted. The timer is not stopped here, so it fires again after each
// interval until toggleAutoSubmitTimer turns it off.
void wRecordSearch::tmrScan_Timer()
{
    if (!txtIDFieldData->text().trimmed().isEmpty())
        emit eveAutoScan();
}

void wRecordSearch::tmrScanMessage_Timer() { setLookupFailedMessageVisibility(false, false); }

// Goes on to the options without using the typed data and without NextButtonClicked. The frame
// test ignores a click that arrives once another frame is current.
void wRecordSearch::cmdMoreOptions_Click()
{
    if (m_currentFrame == frmIdentifier)
        moveForward();
}

// Unlike ResetUI this takes no lock, so each box that held text reports its change and Next ends
// up disabled once they are empty.
void wRecordSearch::cmdClear_Click()
{
    txtIDFieldData->clear();
    txtIDFieldData->setFocus();
    for (QLineEdit* box : txtMappedFieldData)
        box->clear();
}
