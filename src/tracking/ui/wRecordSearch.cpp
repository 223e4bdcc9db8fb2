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
#include "util/clsSelectionList.h"

#include <QEvent>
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
constexpr int minimumWidthTwips = 9360;
constexpr int minimumHeightTwips = 5400;

QLabel* newLabel(const QString& text, QWidget* parent, bool wrap = false)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(wrap);
    return label;
}
}

wRecordSearch::wRecordSearch(QWidget* parent) : QWidget(parent), m_selected(std::make_unique<clsSelectionList>())
{
    buildFrames();
    setMinimumSize(twipsToPixels(minimumWidthTwips), twipsToPixels(minimumHeightTwips));
    modL10::localizeCompositeControl(this);
}

wRecordSearch::~wRecordSearch() = default;

void wRecordSearch::buildFrames()
{
    auto* outer = new QVBoxLayout(this);
    for (int i = 0; i <= frmBatchConfirm; ++i) {
        auto* frame = new QWidget(this);
        frame->setObjectName(QStringLiteral("picFrame%1").arg(i));
        frame->hide();
        picFrame << frame;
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
    lstRecords = new QListWidget(picFrame[2]);
    f2->addWidget(lstRecords);
    connect(lstRecords, &QListWidget::itemSelectionChanged, this, &wRecordSearch::lstRecords_SelectionChanged);
    connect(lstRecords, &QListWidget::itemDoubleClicked, this, &wRecordSearch::lstRecords_DblClick);

    // Batch frames: only the confirmation is shown while batches are handed in by the host.
    auto* f5 = new QVBoxLayout(picFrame[frmBatchConfirm]);
    lblBatchConfirm = newLabel(QString(), picFrame[5], true);
    f5->addWidget(lblBatchConfirm);
}

std::shared_ptr<clsAdminResCardSource> wRecordSearch::GetCardSource()
{
    std::shared_ptr<clsAdminResCardSource> cardSource;
    emit eveGetCardSource(cardSource);
    return cardSource;
}

std::shared_ptr<clsWDOSession> wRecordSearch::getSession()
{
    std::shared_ptr<clsWDOSession> session;
    emit eveGetWDOSession(session);
    return session;
}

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
    cmdMoreOptions->setVisible(show_select_records_ || show_import_records_);
    rearrangeUI();
    arrangeOptions(show_select_records_, show_import_records_);
    lstRecords->setSelectionMode(allow_multiple_selection_ ? QAbstractItemView::ExtendedSelection
                                                           : QAbstractItemView::SingleSelection);
}

void wRecordSearch::ResetUI()
{
    m_batchMode = false;
    m_batchFromSelection = false;
    m_batchIDs.clearTokenValuePairs();
    {
        // The boxes are emptied without asking the host for its buttons again.
        clsEventLock lock(m_queue);
        txtIDFieldData->clear();
        for (QLineEdit* box : txtMappedFieldData)
            box->clear();
    }
    txtIDFieldData->setFocus();
    if (auto session = getSession(); session && session->getRecordset())
        session->getRecordset()->getSelectionList().clear();
    m_selected->clear();
    m_currentFrame = -1;
    loadMappedFields();
    for (QWidget* frame : picFrame)
        frame->hide();
    captionImportOption();
    moveForward();
}

void wRecordSearch::captionImportOption()
{
    // Batches come from the host alone for now: the option names both sources.
    lblImportRecords->setText(modProductCaption::captionImportRecordsFrom(true, true));
    lblImportDesc->setText(modL10::translate(
        QStringLiteral("Use this option to load a list of IDs from a file or from a device's memory.")));
}

void wRecordSearch::loadMappedFields()
{
    picRecordLookup->setVisible(m_showMappedFields);
    if (!m_showMappedFields)
        return;
    auto cardSource = GetCardSource();
    auto session = cardSource ? cardSource->getWDOSession() : nullptr;
    auto view = session ? session->getRecordView() : nullptr;
    auto attributes = view ? view->getColumnAttributesList() : nullptr;
    if (!cardSource || !attributes) {
        picRecordLookup->hide();
        m_mappedFieldsAvailable = false;
        return;
    }
    const clsPGKeyFields& keys = cardSource->getKeyFields();
    if (!keys.isAnyInfoFieldMapped()) {
        m_showMappedFields = false;
        picRecordLookup->hide();
        return;
    }
    const QStringList columns = keys.getInfoFieldArray();
    for (int i = 0; i < 4; ++i) {
        const QString column = columns.value(i + 1);   // the array is 1-based
        const QString caption = column.isEmpty() ? QString() : attributes->getCaptionForColumn(column);
        lblMappedFieldName[i]->setText(caption);
        lblMappedFieldName[i]->setProperty("column", column);
        m_mappedFieldShown[i] = !caption.trimmed().isEmpty();
    }
    m_mappedFieldsAvailable = true;
}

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

void wRecordSearch::arrangeOptions(bool select, bool import)
{
    for (QWidget* w : std::initializer_list<QWidget*>{optSelectRecords, lblSelectRecords, lblSelectRecordsDesc})
        w->setVisible(select);
    for (QWidget* w : std::initializer_list<QWidget*>{optImportRecords, lblImportRecords, lblImportDesc})
        w->setVisible(import);
    // The layout moves the import option into the first place when it stands alone.
    (select ? optSelectRecords : optImportRecords)->setChecked(true);
}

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

void wRecordSearch::toggleAutoSubmitTimer(bool enable)
{
    if (enable && m_useAutoScanTimer)
        tmrScan->start();
    else
        tmrScan->stop();
}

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
        if (lblMappedFieldName[i]->text().isEmpty())
            continue;
        list->addTokenValuePair(lblMappedFieldName[i]->property("column").toString(),
                                txtMappedFieldData[i]->text().trimmed());
    }
    col_values_list_ = list;
}

int wRecordSearch::getSearchMethod() const
{
    if (m_currentFrame == frmIdentifier)
        return smIdentifier;
    return optImportRecords->isChecked() ? smBatch : smList;
}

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

void wRecordSearch::setBatchIDs(const clsTokenValuePairList& ids)
{
    m_batchIDs = ids;
    m_batchMode = ids.getNumberOfTokenValuePairs() > 0;
    m_batchFromSelection = false;
    if (m_batchMode)
        enterFrame(frmBatchConfirm, true);
}

void wRecordSearch::executeBatchDBParse()
{
    auto session = getSession();
    auto cardSource = GetCardSource();
    auto recordset = session ? session->getRecordset() : nullptr;
    if (!recordset || !cardSource)
        return;
    m_batchIDs.clearTokenValuePairs();
    m_batchIDs.setAllowDuplicateTokens(true);
    for (int n = 1; n <= m_selected->getNumberOfItems(); ++n) {
        if (!recordset->moveToRecord(m_selected->getItem(n)))
            continue;
        const QString id = cardSource->getKeyFields().getIDFieldValue(recordset.get());
        if (!id.trimmed().isEmpty())
            m_batchIDs.addTokenValuePair(id, QVariant());
    }
}

void wRecordSearch::showFrame(int frame)
{
    if (m_currentFrame >= 0 && m_currentFrame < picFrame.size())
        picFrame[m_currentFrame]->hide();
    m_currentFrame = frame;
    DrawBackground();
    emit eveSetMainMenuButton(true, true, modProductCaption::captionMainMenu());
    picFrame[frame]->show();
}

bool wRecordSearch::enterFrame(int frame, bool forward)
{
    QString title;
    QString desc;
    switch (frame) {
    case frmIdentifier:
        showFrame(frame);
        emit eveSetBackButton(false, false, QString());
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
        if (m_batchMode)
            return false;
        if (forward)
            fillRecordList();
        showFrame(frame);
        emit eveSetBackButton(true, true, modProductCaption::captionBackButton());
        emit eveSetNextButton(true, m_selected->getNumberOfItems() >= 1, modProductCaption::captionNextButton());
        return true;
    case frmBatchConfirm:
        if (!m_batchMode || m_batchIDs.isEmpty())
            return false;
        lblBatchConfirm->setText(modL10::translate(QStringLiteral("%1 identifier(s) are ready."))
                                     .arg(m_batchIDs.getNumberOfTokenValuePairs()));
        showFrame(frame);
        emit eveSetBackButton(true, true, modProductCaption::captionBackButton());
        emit eveSetNextButton(true, true, modProductCaption::captionNextButton());
        return true;
    default:
        return false;   // file and device input are not built
    }
}

void wRecordSearch::moveForward()
{
    for (int frame = m_currentFrame + 1; frame <= frmBatchConfirm; ++frame)
        if (enterFrame(frame, true))
            return;
}

void wRecordSearch::moveBack()
{
    for (int frame = m_currentFrame - 1; frame >= 0; --frame) {
        // Back from the confirmation of a batch taken from the list skips the list itself.
        if (frame == frmRecordList && m_batchFromSelection)
            continue;
        if (frame == frmRecordList) {
            m_batchMode = false;
        }
        if (enterFrame(frame, false))
            return;
    }
}

void wRecordSearch::NextButtonClicked()
{
    switch (m_currentFrame) {
    case frmIdentifier:
        m_batchMode = false;
        m_batchFromSelection = false;
        break;
    case frmOptions:
        m_batchMode = optImportRecords->isChecked();
        m_batchFromSelection = false;
        break;
    case frmRecordList:
        if (auto session = getSession(); session && session->isLinked() && session->getRecordset() &&
                                         session->getRecordset()->getRecordCount() > 1 &&
                                         m_selected->getNumberOfItems() > 1) {
            m_batchMode = true;
            m_batchFromSelection = true;
            executeBatchDBParse();
        }
        break;
    default:
        m_batchFromSelection = false;
        break;
    }
    moveForward();
}

void wRecordSearch::BackButtonClicked() { moveBack(); }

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
        item->setData(Qt::UserRole, position);
    }
}

void wRecordSearch::lstRecords_SelectionChanged()
{
    m_selected->clear();
    for (QListWidgetItem* item : lstRecords->selectedItems()) {
        const int position = item->data(Qt::UserRole).toInt();
        m_selected->addRange(position, position);
    }
    if (auto session = getSession(); session && session->getRecordset())
        session->getRecordset()->setSelectionList(m_selected.get());
    if (m_currentFrame == frmRecordList)
        emit eveSetNextButton(true, m_selected->getNumberOfItems() >= 1, modProductCaption::captionNextButton());
}

void wRecordSearch::lstRecords_DblClick()
{
    if (QListWidgetItem* item = lstRecords->currentItem()) {
        lstRecords->clearSelection();
        item->setSelected(true);
    }
    emit eveRecordChosen();
}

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
    const QPoint origin(frame->x() + twipsToPixels(left), frame->y() + twipsToPixels(top));
    QPalette palette = frame->palette();
    palette.setBrush(QPalette::Window, QBrush(picture.copy(QRect(origin, frame->size()))));
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
}

QList<QWidget*> wRecordSearch::getControls() const { return findChildren<QWidget*>(); }

bool wRecordSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == lblSelectRecords)
            optSelectRecords->setChecked(true);
        else if (watched == lblImportRecords)
            optImportRecords->setChecked(true);
    }
    return QWidget::eventFilter(watched, event);
}

void wRecordSearch::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    DrawBackground();
}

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

void wRecordSearch::tmrScan_Timer()
{
    if (!txtIDFieldData->text().trimmed().isEmpty())
        emit eveAutoScan();
}

void wRecordSearch::tmrScanMessage_Timer() { setLookupFailedMessageVisibility(false, false); }

void wRecordSearch::cmdMoreOptions_Click()
{
    if (m_currentFrame == frmIdentifier)
        moveForward();
}

void wRecordSearch::cmdClear_Click()
{
    txtIDFieldData->clear();
    txtIDFieldData->setFocus();
    for (QLineEdit* box : txtMappedFieldData)
        box->clear();
}
