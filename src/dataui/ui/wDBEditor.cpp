/*
 * Lets a user browse, enter, edit, delete, print, import and export database records, with a list
 * on the left and a navigator, preview, form, buttons and a menu beside it. m_recordAction says
 * whether records are browsed or being entered, and m_recordView whether commands apply to the
 * record in the form or to the rows selected in the list; getRecordsForAction turns both into
 * positions. Rights, printing, tracking and design work are asked of the host through signals
 * whose reference arguments carry the answer back. A clsEventLock on m_queue marks the editor
 * busy, and commands that test isBusy are refused meanwhile. After the records change, the form is
 * initialized again, then the list is refilled and the navigator and buttons follow.
 */
#include "dataui/ui/wDBEditor.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDORecordView.h"
#include "data/query/clsImportSettings.h"
#include "data/query/clsWDOSelectFilterChoice.h"
#include "data/query/clsWDOSelectSortChoice.h"
#include "data/query/clsWDOSelectStatement.h"
#include "data/query/modWDO.h"
#include "data/query/modWDOExport.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "dataui/ui/wDBNavigator.h"
#include "dataui/ui/wDocumentPreview.h"
#include "dataui/ui/wRecordData.h"
#include "dataui/ui/wRecordSelector.h"
#include "devices/modQuendelEncoder.h"
#include "devices/modScanner.h"
#include "devices/modScannerScanShell.h"
#include "document/clsChipData.h"
#include "document/clsDocument.h"
#include "document/clsIDModules.h"
#include "document/clsIntegratedChip.h"
#include "document/clsPrinterSettings.h"
#include "document/infScanner.h"
#include "document/modFileSave.h"
#include "platform/EditionFeatures.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "text/modMSGDB.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "util/clsMousePointer.h"
#include "util/clsTokenValuePairList.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The literal is read as UTF-8 before translation. An ampersand as in "&New" is Qt's mark for the
// shortcut key, so a translated text needs its own.
QString caption(const char* text) { return modL10::translate(QString::fromUtf8(text)); }

// The first load in initializeDBEditor and each refill in refreshRecordList come through here, so
// both show the list with the same options.
void listAll(wRecordSelector* list, const std::shared_ptr<clsWDOSession>& session)
{
    // The selector gets its own shared pointer to the session. If it pointed that elsewhere,
    // m_session would not follow.
    auto s = session;
    list->initializeRecordSelector(s, false, true, true, false, false, true, true, false, false);
}
} // namespace

// Builds the controls first and wires them afterwards. The closing setRecordAction reaches the
// buttons, menu items, navigator, footnote and timer, so a control it refreshes has to be created
// above that call.
wDBEditor::wDBEditor(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    wRecordSelector1 = new wRecordSelector(this);
    // Stretch 3 here against 2 for the side column: of 500 pixels to share, the list gets about
    // 300, as far as minimum sizes allow.
    outer->addWidget(wRecordSelector1, 3);
    auto* side = new QVBoxLayout;
    wDBNavigator1 = new wDBNavigator(this);
    wDBNavigator1->hide();
    side->addWidget(wDBNavigator1);
    wDocumentPreview1 = new wDocumentPreview(this);
    wDocumentPreview1->setMinimumHeight(120);
    wDocumentPreview1->hide();
    side->addWidget(wDocumentPreview1, 1);
    wRecordData1 = new wRecordData(this);
    side->addWidget(wRecordData1, 1);
    auto* buttons = new QHBoxLayout;
    cmdAdd = new QPushButton(caption("&New"), this);
    cmdEdit = new QPushButton(caption("Edit"), this);
    cmdDelete = new QPushButton(caption("&Delete"), this);
    cmdPrint = new QPushButton(caption("&Print"), this);
    cmdMore = new QPushButton(caption("More"), this);
    cmdSave = new QPushButton(caption("Save"), this);
    cmdCancel = new QPushButton(caption("Cancel"), this);
    cmdScan = new QPushButton(caption("Scan"), this);
    // Two groups share this row: New, Edit, Delete, Print and More belong to browsing, Scan, Save
    // and Cancel to an open entry. refreshButtons hides the group not in use, so the order here
    // matters within each group.
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete, cmdPrint, cmdMore, cmdScan, cmdSave, cmdCancel})
        buttons->addWidget(b);
    lblToolbarMessage = new QLabel(this);
    // The label takes the spare width, which keeps the buttons together at the left at their own
    // size.
    buttons->addWidget(lblToolbarMessage, 1);
    side->addLayout(buttons);
    // Why the records area is empty or cannot be used, in red.
    lblFootNote = new QLabel(this);
    lblFootNote->setWordWrap(true);
    lblFootNote->setStyleSheet(QStringLiteral("color: #ff0000"));
    lblFootNote->hide();
    side->addWidget(lblFootNote);
    outer->addLayout(side, 2);

    mnuMore = new QMenu(this);
    // Makes a slot for one tracking code. The code is captured by value because the slot runs long
    // after this call has ended. The menus for the current and the selected records can use the
    // same codes, since runTrackingCommand finds the records from the view.
    const auto command = [this](int c) { return [this, c] { runTrackingCommand(c); }; };
    mnuCurrentRecord = mnuMore->addMenu(caption("Current Record"));
    mnuDuplicate = mnuCurrentRecord->addAction(caption("&Duplicate Record"), this, &wDBEditor::executeDuplicate);
    mnuCurrentRecord->addSeparator();
    mnuViewLog = mnuCurrentRecord->addAction(caption("View &Log..."), this, command(tcmViewLog));
    mnuViewTimeAndAttendance = mnuCurrentRecord->addAction(caption("View &Attendance..."), this, command(tcmViewAttendance));
    mnuCurrentRecord->addSeparator();
    mnuCheckIn = mnuCurrentRecord->addAction(caption("Check &In"), this, command(tcmCheckIn));
    mnuCheckOut = mnuCurrentRecord->addAction(caption("Check &Out"), this, command(tcmCheckOut));
    mnuMarkCurrentRecordAbsent = mnuCurrentRecord->addAction(caption("&Mark Absent"), this, command(tcmMarkAbsent));
    mnuMarkCurrentRecordTardy = mnuCurrentRecord->addMenu(caption("Mark &Tardy"));
    mnuMarkCurrentTardyUnexcused = mnuMarkCurrentRecordTardy->addAction(caption("Mark Unexcused"), this, command(tcmMarkTardy));
    mnuMarkCurrentTardyExcused = mnuMarkCurrentRecordTardy->addAction(caption("Mark Excused"), this, command(tcmMarkTardyExcused));
    mnuCurrentRecord->addSeparator();
    mnuACSActivateCard = mnuCurrentRecord->addAction(caption("Activate Card"), this, [this] { activateCard(true); });
    mnuACSDeactivateCard = mnuCurrentRecord->addAction(caption("Deactivate Card"), this, [this] { activateCard(false); });
    mnuCurrentRecord->addSeparator();
    mnuEncodeCard = mnuCurrentRecord->addAction(caption("Encode Card"), this, &wDBEditor::executeEncodeCard);
    mnuMore->addSeparator();
    mnuSelectedRecords = mnuMore->addMenu(caption("Selected Records"));
    // The host does the whole report; the tests here keep it from starting while a command runs or
    // a record is being entered.
    mnuPrintReport = mnuSelectedRecords->addAction(caption("&Print Report..."), this, [this] {
        if (!m_queue.isBusy() && m_recordAction == raBrowse && m_session)
            emit evePrintReport();
    });
    mnuExportRecords = mnuSelectedRecords->addAction(caption("&Export..."), this, &wDBEditor::executeExport);
    mnuSelectedRecords->addSeparator();
    mnuCheckInSelected = mnuSelectedRecords->addAction(caption("Check &In"), this, command(tcmCheckIn));
    mnuCheckOutSelected = mnuSelectedRecords->addAction(caption("Check &Out"), this, command(tcmCheckOut));
    mnuMarkSelectedRecordsAbsent = mnuSelectedRecords->addAction(caption("&Mark Absent"), this, command(tcmMarkAbsent));
    mnuMarkSelectedRecordsTardy = mnuSelectedRecords->addMenu(caption("Mark &Tardy"));
    mnuMarkSelectedTardyUnexcused = mnuMarkSelectedRecordsTardy->addAction(caption("Mark Unexcused"), this, command(tcmMarkTardy));
    mnuMarkSelectedTardyExcused = mnuMarkSelectedRecordsTardy->addAction(caption("Mark Excused"), this, command(tcmMarkTardyExcused));
    mnuMore->addSeparator();
    mnuRecords = mnuMore->addMenu(caption("Records"));
    mnuImport = mnuRecords->addAction(caption("&Import Records..."), this, &wDBEditor::executeImport);
    mnuRefresh = mnuRecords->addAction(caption("&Refresh Records"), this, &wDBEditor::refreshRecords);
    mnuRecords->addSeparator();
    mnuFind = mnuRecords->addAction(caption("Fi&nd..."), this, &wDBEditor::executeFind);
    mnuFilter = mnuRecords->addAction(caption("&Filter Records..."), this, &wDBEditor::showFilterSelection);
    // The tick tells that the records are filtered; refreshMoreMenu sets it from the filter choice
    // of the session.
    mnuFilter->setCheckable(true);
    mnuSort = mnuRecords->addAction(caption("&Sort Records..."), this, &wDBEditor::showSortSelection);
    mnuSort->setCheckable(true);
    mnuMore->addSeparator();
    mnuSingleRecordView = mnuMore->addAction(caption("View &Current Record"), this, [this] { setRecordView(rvSingleRecord); });
    mnuSpreadsheetView = mnuMore->addAction(caption("View &All Records"), this, [this] { setRecordView(rvSpreadsheet); });
    mnuMore->addSeparator();
    mnuCaptureImage = mnuMore->addAction(caption("Capture Image..."), this, &wDBEditor::captureImage);
    mnuMore->addSeparator();
    mnuEditDesign = mnuMore->addAction(modProductCaption::captionEditEntityDesign() + QStringLiteral("..."), this,
                                       &wDBEditor::executeEditDesign);
    mnuMore->addSeparator();
    mnuModifyDatabase = mnuMore->addAction(caption("Modify Database Source..."), this, &wDBEditor::executeModifyDatabase);
    mnuManageFields = mnuMore->addAction(caption("Manage Fields..."), this, &wDBEditor::executeManageFields);
    // Moves the form along with the navigator while browsing. Positions count from 1, so an item
    // of 0 or less stands for no record and is ignored.
    connect(wDBNavigator1, &wDBNavigator::currentItemChanged, this, [this](int item, int) {
        if (m_queue.isBusy() || m_recordAction != raBrowse || item <= 0)
            return;
        wRecordData1->setCurrentRecordPosition(item);
        if (m_document)
            wDocumentPreview1->refreshDocumentPreview();
        refreshButtons();
    });

    // The form asks for the session when it needs it and so gets the current m_session, also after
    // initializeDBEditor has put in another one.
    connect(wRecordData1, &wRecordData::eveGetWDOSession, this, [this](auto& session) { session = m_session; });
    // Form and list ask the same method, so a field the host hides while browsing is hidden in
    // both.
    connect(wRecordData1, &wRecordData::eveGetFieldVisibility, this,
            [this](const QString& name, bool& visible) { visible = getKioskFieldVisibility(name); });
    connect(wRecordSelector1, &wRecordSelector::eveGetColumnVisibility, this,
            [this](const QString& name, bool& visible) { visible = getKioskFieldVisibility(name); });
    connect(wRecordData1, &wRecordData::eveRecordSaved, this,
            [this](int action, bool saved, bool allowed) { emit eveRecordSaved(action, saved, allowed); });
    // The signal's arguments are not used: showSelected reads the selection from the list itself,
    // so a changed selection and a viewed record take the same path.
    connect(wRecordSelector1, &wRecordSelector::selectionChanged, this, [this](clsSelectionList&) { showSelected(); });
    connect(wRecordSelector1, &wRecordSelector::viewRecord, this, [this](int) { showSelected(); });
    connect(cmdAdd, &QPushButton::clicked, this, &wDBEditor::executeAdd);
    connect(cmdEdit, &QPushButton::clicked, this, &wDBEditor::executeModify);
    connect(cmdDelete, &QPushButton::clicked, this, &wDBEditor::executeDelete);
    // executePrint returns without a word when there is no session, so the button tells the user
    // first.
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        if (!m_session) {
            modCLShare::showMessage(modProductCaption::captionUnableConnectDatabase(), modCLShare::vbOKOnly, QString(), false);
            return;
        }
        executePrint();
    });
    // Opens at the button's lower left corner. popup returns at once, and the chosen item arrives
    // later through its own connection.
    connect(cmdMore, &QPushButton::clicked, this, [this] { mnuMore->popup(cmdMore->mapToGlobal(QPoint(0, cmdMore->height()))); });
    connect(cmdSave, &QPushButton::clicked, this, &wDBEditor::saveCommand);
    connect(cmdCancel, &QPushButton::clicked, this, &wDBEditor::executeCancel);
    connect(cmdScan, &QPushButton::clicked, this, &wDBEditor::executeScan);
    tmrAutoScan = new QTimer(this);
    tmrAutoScan->setInterval(2000);
    // A tick does nothing unless the scanner is ready and attached. executeScan makes the
    // remaining tests itself, as it is also called from the Scan button.
    connect(tmrAutoScan, &QTimer::timeout, this, [this] {
        if (modScannerScanShell::isScanShellInitialized() && modScannerScanShell::isScanShellScannerAttached())
            executeScan();
    });
    // Nobody can be connected to this object's signals yet, so the rights asked for here come back
    // as false and the buttons that depend on them stay hidden until the next refresh.
    setRecordAction(raBrowse);
}

// Puts in another session and document and fills the controls from them. A request for raEdit
// opens the form for editing; any other action becomes browsing. Without a session it ends once
// the settings are stored and the preview is set up or cleared.
void wDBEditor::initializeDBEditor(const std::shared_ptr<clsWDOSession>& session, int recordAction,
                                   const std::shared_ptr<clsDocument>& document, bool showCardPreview,
                                   bool allowTracking, bool allowCardScanning)
{
    // Held to the end, so that commands which test m_queue are refused while the controls are only
    // partly filled.
    clsEventLock lock(m_queue);
    m_session = session;
    m_allowTracking = allowTracking;
    m_allowCardScanning = allowCardScanning;
    // m_cardDocument is kept with or without a preview, because scanning, chip encoding and the
    // database setup need it. m_document is set only when the preview is shown and is tested
    // elsewhere for just that.
    m_cardDocument = document;
    m_document = showCardPreview ? document : nullptr;
    wDocumentPreview1->setVisible(m_document != nullptr);
    if (m_document)
        wDocumentPreview1->initializeData(m_document);
    else
        wDocumentPreview1->destroyData();
    if (!session)
        return;
    listAll(wRecordSelector1, session);
    wRecordData1->initializeControl(wRecordData::raView);
    const auto rs = session->getRecordset();
    if (m_recordView == rvSingleRecord && rs && rs->getRecordCount() > 0)
        wRecordData1->setCurrentRecordPosition(1);
    // Comes after the list and the position are set, because the navigator, buttons and footnote
    // are worked out from the record count and the chosen records.
    setRecordAction(recordAction == raEdit ? raEdit : raBrowse);
}

// Asks the host a yes/no question through the signal passed as a member pointer, for example
// allowed(&wDBEditor::eveGetAllowAdd). The answer starts as false, so a right nobody grants is
// denied. The slot has to run before emit returns, which needs a direct connection.
bool wDBEditor::allowed(void (wDBEditor::*ask)(bool&))
{
    bool yes = false;
    emit(this->*ask)(yes);
    return yes;
}

// Tells the user and returns true when the source cannot be written. Without a session it returns
// false, so callers have to deal with that case themselves. They ask it after the busy test, so
// that no message appears for a command that is being ignored anyway.
bool wDBEditor::stopWhenReadOnly()
{
    if (!m_session || !m_session->isReadOnly())
        return false;
    modMessages::showMsgLinkedDatabaseReadOnly();
    return true;
}

// Gives the records a command works on, as positions counted from 1: the list's selection in the
// spreadsheet view or during a multiple edit, otherwise the one record in the form. Callers take a
// result without items to mean that nothing is chosen.
clsSelectionList wDBEditor::getRecordsForAction() const
{
    const auto rs = m_session ? m_session->getRecordset() : nullptr;
    // An empty table has nothing to act on, but while a record is being entered the code goes on,
    // as the first record of a table is entered in just that state.
    if (!rs || (rs->getRecordCount() <= 0 && m_recordAction != raNew && m_recordAction != raDuplicate))
        return clsSelectionList();
    if (m_recordView == rvSpreadsheet || m_recordAction == raMultipleEdit)
        return wRecordSelector1->getSelectedRecords();
    clsSelectionList current;
    current.setLimits(1, rs->getRecordCount());
    const int position = wRecordData1->getCurrentRecordPosition();
    // With 12 records and the form at 5 the result is the range 5 to 5 within limits 1 to 12. A
    // position of 0 or 13 leaves the selection empty instead of naming a record that does not
    // exist.
    if (position >= 1 && position <= rs->getRecordCount())
        current.addRange(position, position);
    return current;
}

// The one method here that changes m_recordAction, so that the form, list, navigator, buttons,
// status text and scan timer change with it. The member is set first because the refresh methods
// below read it.
void wDBEditor::setRecordAction(int action)
{
    m_recordAction = action;
    // The record screen uses the same action codes, browsing being its view.
    wRecordData1->reconfigureUIForRecordAction(action == raBrowse ? int(wRecordData::raView) : action);
    const bool browsing = action == raBrowse;
    // The list is locked while a record is entered or edited. A multiple edit reads the selection
    // again when it is saved, so rows chosen in between would change which records are written.
    wRecordSelector1->setEnabled(browsing);
    refreshNavigator();
    refreshButtons();
    refreshStatusText();
    enableDisableAutoScan(true);
}

// The timer runs only while a record is entered or edited (not duplicated), with scanning allowed
// and the card scanner prepared, as the design's scanner feeds documents by itself.
void wDBEditor::enableDisableAutoScan(bool allow)
{
    const bool entering = m_recordAction == raNew || m_recordAction == raEdit || m_recordAction == raMultipleEdit;
    const auto scanner = m_cardDocument ? m_cardDocument->getScanner() : nullptr;
    // Passing true does not force the timer on; the other conditions still decide. Passing false
    // stops it in any case, which executeScan uses for the length of a scan.
    const bool run = allow && entering && m_allowCardScanning && modScannerScanShell::isScanShellInitialized() && scanner
                     && scanner->isAutoFeedEnabled();
    if (run)
        tmrAutoScan->start();
    else
        tmrAutoScan->stop();
}

// Reads a document into the open form and returns whether the scan succeeded. The Scan button and
// the timer both end here. It is refused while browsing, as there is no entry to fill; a duplicate
// can be filled by the button although the timer does not run for it.
bool wDBEditor::executeScan()
{
    if (m_queue.isBusy() || m_recordAction == raBrowse || !m_session || !m_allowCardScanning
        || !modScannerScanShell::isScanShellReady())
        return false;
    if (stopWhenReadOnly())
        return false;
    const auto scanner = m_cardDocument ? m_cardDocument->getScanner() : nullptr;
    const auto view = m_session->getRecordView();
    if (!scanner || !view)
        return false;
    // The design's card scanner reads through the process's one card-scanner session.
    if (scanner->getType() == infScanner::stScanShell)
        modScannerScanShell::installScanShellDevice();
    clsEventLock lock(m_queue);
    clsMousePointer pointer;
    pointer.showWaitingState();
    // Stopped here and started again at the end, after a failed scan too. The next automatic scan
    // then comes a full two seconds after this one is over, not in the middle of it or while its
    // error text is being dealt with.
    enableDisableAutoScan(false);
    std::unique_ptr<clsTokenValuePairList> pairs;
    QImage document;
    QString message;
    const bool scanned = modScanner::executeScan(scanner.get(), view->getColumnAttributesList().get(), pairs, document,
                                                 true, message, QString());
    // What was read before a field failed still fills the form.
    if (pairs)
        wRecordData1->loadColValPairs(*pairs);
    // A failed scan that brings no text stays silent; the caller learns of it from the result.
    if (!scanned && !message.isEmpty())
        modMessages::showMsgErrorText(message);
    enableDisableAutoScan(true);
    return scanned;
}

// While a record is entered the tool bar tells which; browsing, the footnote tells why the records
// area is empty or cannot be changed.
void wDBEditor::refreshStatusText()
{
    const auto rs = m_session ? m_session->getRecordset() : nullptr;
    // A negative count is taken as no records, so the tests below need to tell apart only zero and
    // more.
    const int count = rs ? qMax(0, rs->getRecordCount()) : 0;
    const bool browsing = m_recordAction == raBrowse;
    lblToolbarMessage->setText(browsing ? QString()
                                        : modMSGDB::getMsgRecordEditStatus(m_recordAction,
                                                                           getRecordsForAction().getRangeList(), count));
    QString footnote;
    if (browsing && m_session) {
        const bool readOnly = m_session->isReadOnly();
        // With records, a read-only source is named first and a previewed document without a
        // database link second; otherwise there is no note. Without records the filter is named
        // first: an empty result under a filter on a read-only source says that no records match,
        // because the table itself may well hold some.
        if (count > 0)
            footnote = readOnly ? modMSGDB::getMsgDataSourceReadOnly()
                       : m_document && !m_document->isLinkedWithDB() ? modProductCaption::captionDocumentDoesNotContainAny()
                                                                     : QString();
        else
            footnote = m_session->isFilterOn() ? modMSGDB::getMsgNoRecordsMatchFilter()
                       : readOnly              ? modMSGDB::getMsgNoRecordsInLinkedReadOnlyDatabase()
                                               : modMSGDB::getMsgNoRecordsInLinkedTable();
    }
    lblFootNote->setText(footnote);
    // A hidden label takes no room in the layout, so the form gets the space when there is nothing
    // to tell.
    lblFootNote->setVisible(!footnote.isEmpty());
}

// Works while browsing and ignores view codes it does not know. The form stays visible in both
// views; the list and the navigator are what changes.
void wDBEditor::setRecordView(int view)
{
    if (m_recordAction != raBrowse || (view != rvSingleRecord && view != rvSpreadsheet))
        return;
    // The record shown stays the one the other view stood on.
    const int position = m_recordView == rvSpreadsheet ? wRecordSelector1->getSelectedRecords().getFirstSelectedItem()
                                                       : wRecordData1->getCurrentRecordPosition();
    // Changed only after the position has been read, because the old view decides which control
    // holds it.
    m_recordView = view;
    wRecordSelector1->setVisible(view == rvSpreadsheet);
    // Positions count from 1 and rows from 0, so position 5 selects row 4. A position beyond the
    // last row leaves the selection as it is.
    if (view == rvSpreadsheet && position > 0 && position <= wRecordSelector1->rowCount())
        wRecordSelector1->selectRow(position - 1);
    else if (view == rvSingleRecord && position > 0)
        wRecordData1->setCurrentRecordPosition(position);
    refreshNavigator();
    refreshButtons();
}

void wDBEditor::refreshNavigator()
{
    const auto rs = m_session ? m_session->getRecordset() : nullptr;
    // The navigator steps through single records, so it is hidden beside the list but still kept
    // up to date for the next change of view.
    wDBNavigator1->setVisible(m_recordView == rvSingleRecord);
    wDBNavigator1->initializeNavigator(rvSingleRecord, m_recordAction, wRecordData1->getCurrentRecordPosition(),
                                       rs ? qMax(0, rs->getRecordCount()) : 0);
}

// Buttons follow the rights as the host answers them now; each action asks again when it runs.
void wDBEditor::refreshButtons()
{
    const bool browsing = m_recordAction == raBrowse;
    // Without a session the source counts as writable here; the commands themselves stop when
    // there is none.
    const bool writable = !m_session || !m_session->isReadOnly();
    const bool chosen = getRecordsForAction().getNumberOfItems() > 0;
    // Rights decide whether a button is visible, the chosen records whether it is enabled. The
    // host is asked last, so while a record is entered the && ends before a question is sent.
    cmdAdd->setVisible(browsing && writable && allowed(&wDBEditor::eveGetAllowAdd));
    cmdEdit->setVisible(browsing && writable && allowed(&wDBEditor::eveGetAllowModify));
    cmdEdit->setEnabled(chosen);
    cmdDelete->setVisible(browsing && writable && allowed(&wDBEditor::eveGetAllowDelete));
    cmdDelete->setEnabled(chosen);
    cmdPrint->setVisible(browsing && allowed(&wDBEditor::eveGetAllowPrint));
    cmdPrint->setEnabled(chosen);
    cmdMore->setVisible(browsing);
    cmdSave->setVisible(!browsing);
    const auto edition = modApp::getEditionFeatures();
    // Scanning depends on the edition as well; without an edition object there is no such limit.
    cmdScan->setVisible(!browsing && m_allowCardScanning && (!edition || edition->isDataCenterInUse()));
    cmdCancel->setVisible(!browsing);
    refreshMoreMenu();
}

// Works out the menu from the view, the chosen records and the host's answers. Three rows selected
// in the list give a count of 3: Selected Records is enabled, Current Record is not, and Duplicate
// is disabled. refreshButtons calls this last, so a refresh of the buttons brings the menu along.
void wDBEditor::refreshMoreMenu()
{
    const bool single = m_recordView == rvSingleRecord;
    const int count = getRecordsForAction().getNumberOfItems();
    bool markAbsent = false;
    bool markTardy = false;
    bool excused = false;
    // Without tracking the host is not asked, and all three options stay false.
    if (m_allowTracking)
        emit eveGetAttendanceOptions(markAbsent, markTardy, excused);
    const bool writable = !m_session || !m_session->isReadOnly();
    mnuCurrentRecord->setEnabled(single);
    mnuDuplicate->setVisible(writable && allowed(&wDBEditor::eveGetAllowAdd));
    // A duplicate is made from exactly one record; executeDuplicate tests the same again.
    mnuDuplicate->setEnabled(count == 1);
    mnuSelectedRecords->setEnabled(!single && count > 0);
    mnuSingleRecordView->setEnabled(!single);
    mnuSpreadsheetView->setEnabled(single);
    const clsWDOSelectFilterChoice* filter = getFilterChoice();
    // No session, command or statement gives a null choice, which counts as unfiltered. Any choice
    // other than fcAllRecords sets the tick.
    mnuFilter->setChecked(filter && filter->getFilterChoice() != fcAllRecords);
    const auto command = m_session ? m_session->getCommand() : nullptr;
    const auto statement = command ? command->getSelectStatement() : nullptr;
    mnuSort->setChecked(statement && statement->isSortOn());
    bool activate = false;
    bool deactivate = false;
    emit eveGetCardActivation(activate, deactivate);
    mnuACSActivateCard->setVisible(activate);
    mnuACSDeactivateCard->setVisible(deactivate);
    const auto edition = modApp::getEditionFeatures();
    mnuEditDesign->setVisible(m_document && (!edition || edition->isDataCenterInUse())
                              && allowed(&wDBEditor::eveGetAllowDesign));
    const bool setupDB = allowed(&wDBEditor::eveGetAllowSetupDBSource);
    mnuModifyDatabase->setVisible(setupDB);
    mnuManageFields->setVisible(setupDB);
    const bool absent = m_allowTracking && markAbsent;
    const bool tardy = m_allowTracking && markTardy;
    mnuViewLog->setVisible(m_allowTracking);
    mnuViewTimeAndAttendance->setVisible(m_allowTracking);
    for (QAction* a : {mnuCheckIn, mnuCheckOut, mnuCheckInSelected, mnuCheckOutSelected}) {
        a->setVisible(m_allowTracking);
        a->setEnabled(count > 0);
    }
    for (QAction* a : {mnuMarkCurrentRecordAbsent, mnuMarkSelectedRecordsAbsent}) {
        a->setVisible(absent);
        a->setEnabled(count > 0);
    }
    // A submenu is hidden through its menuAction, the entry in the parent menu. Calling setVisible
    // on the QMenu would act on the popup window instead.
    mnuMarkCurrentRecordTardy->menuAction()->setVisible(tardy);
    mnuMarkCurrentRecordTardy->setEnabled(tardy);
    mnuMarkSelectedRecordsTardy->menuAction()->setVisible(tardy);
    mnuMarkSelectedRecordsTardy->setEnabled(count > 0);
    for (QAction* a : {mnuMarkCurrentTardyUnexcused, mnuMarkSelectedTardyUnexcused}) {
        a->setVisible(tardy);
        a->setEnabled(tardy);
    }
    // The excused item shows wherever tardy marks are offered, but can be chosen only if the host
    // also permits excused ones.
    for (QAction* a : {mnuMarkCurrentTardyExcused, mnuMarkSelectedTardyExcused}) {
        a->setVisible(tardy);
        a->setEnabled(tardy && excused);
    }
}

// Every field shows while a record is entered or edited; browsing, the host may limit them.
bool wDBEditor::getKioskFieldVisibility(const QString& fieldName)
{
    // Starts as true, the opposite of allowed(): a field the host does not mention is shown.
    bool visible = true;
    if (m_recordAction == raBrowse)
        emit eveGetFieldVisibility(fieldName, visible);
    return visible;
}

// Sends the command and the records it covers to the host, which does the work and reports through
// changed whether the records have to be read again. The user is told when there is no session;
// with no record chosen nothing happens.
void wDBEditor::runTrackingCommand(int command)
{
    if (m_queue.isBusy() || m_recordAction != raBrowse)
        return;
    if (!m_session) {
        modCLShare::showMessage(modProductCaption::captionUnableConnectDatabase(), modCLShare::vbOKOnly, QString(), false);
        return;
    }
    const clsSelectionList records = getRecordsForAction();
    if (records.getNumberOfItems() == 0)
        return;
    bool changed = false;
    {
        // The inner block gives up the lock before refreshRecords, which returns without reading
        // anything while m_queue is busy. Moving the refresh inside would leave the old values on
        // the screen. The other commands that ask the host and then refresh use the same block.
        clsEventLock lock(m_queue);
        emit eveTrackingCommand(command, records, changed);
    }
    // The records show what the command wrote.
    if (changed)
        refreshRecords();
}

// Serves both card items of the menu. The signal carries just the direction, so the host has to
// find the current record itself.
void wDBEditor::activateCard(bool activate)
{
    if (m_queue.isBusy() || m_recordAction != raBrowse || !m_session)
        return;
    {
        clsEventLock lock(m_queue);
        emit eveActivateCard(activate);
    }
    // The dialog may have written the record whatever it answered.
    refreshRecords();
}

// A picture captured and adjusted in the image editor goes to a file the user chooses; nothing in
// the records changes.
void wDBEditor::captureImage()
{
    bool changed = false;
    const QImage picture = modDialogs::showCaptureImageDialog(QString(), true, 1, nullptr, changed);
    // The folder and the picture in it are deleted when this object goes out of scope, so
    // saveImageAs has to be done with the file when it returns.
    QTemporaryDir folder;
    const QString temporary = folder.filePath(QStringLiteral("capture.png"));
    // No picture, no usable folder or a failed write ends the command without a message.
    if (picture.isNull() || !folder.isValid() || !picture.save(temporary))
        return;
    modFileSave::saveImageAs(temporary, 0);
}

// Encodes up to two sets of chip data from the current record. Each set is handed to the encoder
// with the recordset, so the recordset has to stand on the right row before the first one starts.
void wDBEditor::executeEncodeCard()
{
    if (m_queue.isBusy() || m_recordAction != raBrowse || !m_session)
        return;
    const auto modules = m_cardDocument ? m_cardDocument->getIDModules() : nullptr;
    const auto chip = modules ? modules->getIntegratedChip() : nullptr;
    if (!chip || !chip->isEncodingConfigured()) {
        modMessages::showMsgChipEncodingNotConfigured();
        return;
    }
    const auto rs = m_session->getRecordset();
    const int position = getRecordsForAction().getFirstSelectedItem();
    // The encoder is given no position, so the recordset is moved to the chosen record here.
    // Without a chosen record, or when the move fails, nothing is encoded.
    if (!rs || position <= 0 || !rs->setAbsolutePosition(position, false))
        return;
    const auto printer = m_cardDocument->getPrinterSettings();
    const auto second = chip->getChipData2();
    bool done = false;
    {
        clsEventLock lock(m_queue);
        clsMousePointer pointer;
        pointer.showWaitingState();
        // The first set is the last encoding when the second encodes nothing.
        if (!encodeChipData(chip->getChipData().get(), printer.get(), !second || !second->getEncodeChip()))
            return;
        done = encodeChipData(second.get(), printer.get(), true);
    }
    refreshRecords();
    if (done)
        modMessages::showMsgEncodingSuccessful();
}

void wDBEditor::executeManageFields()
{
    const auto command = m_session ? m_session->getCommand() : nullptr;
    // The right is the user's as it is when the table editor is asked for.
    if (m_queue.isBusy() || m_recordAction != raBrowse || !command || !allowed(&wDBEditor::eveGetAllowSetupDBSource))
        return;
    // The dialog works on a copy of the table name; the command's own linked table is not changed
    // from here.
    QString table = command->getLinkedTable();
    if (!modWDO::showModifyTableDialog(m_session->getAddress().get(), table))
        return;
    // The session is brought into line before the host is told, so that whoever handles the signal
    // finds it up to date. The two flags say that the session and its columns changed.
    m_session->synchronizeSession(true);
    emit eveWDOSessionChanged(true, true);
}

void wDBEditor::executeEditDesign()
{
    if (m_queue.isBusy() || m_recordAction != raBrowse || !m_session || !allowed(&wDBEditor::eveGetAllowDesign))
        return;
    // The filter is copied by value because the designer may change or replace the one in force.
    // Afterwards getFilterChoice is asked again, and the copy is written into whatever choice then
    // exists, not through a pointer from before.
    clsWDOSelectFilterChoice kept;
    if (const clsWDOSelectFilterChoice* current = getFilterChoice())
        kept.assignObject(current);
    bool edited = false;
    bool sessionChanged = false;
    bool columnsChanged = false;
    {
        clsEventLock lock(m_queue);
        emit eveEditDesign(edited, sessionChanged, columnsChanged);
    }
    // The records stay those chosen, whatever the designer did.
    if (clsWDOSelectFilterChoice* current = getFilterChoice())
        current->assignObject(&kept);
    if (edited)
        emit eveWDOSessionChanged(sessionChanged, columnsChanged);
    // When the session itself changed, reading it again is left to the host; otherwise the records
    // are reread here, with the filter already put back.
    if (!sessionChanged)
        refreshRecords();
}

// Needs the card document, with or without a preview, because the host is asked to set up the
// source for that document.
void wDBEditor::executeModifyDatabase()
{
    if (m_queue.isBusy() || m_recordAction != raBrowse || !m_session || !m_cardDocument
        || !allowed(&wDBEditor::eveGetAllowSetupDBSource))
        return;
    // The records chosen stay chosen when nothing changes.
    clsWDOSelectFilterChoice kept;
    if (const clsWDOSelectFilterChoice* current = getFilterChoice())
        kept.assignObject(current);
    bool changed = false;
    {
        clsEventLock lock(m_queue);
        emit eveModifyDatabaseSource(m_cardDocument.get(), changed);
    }
    // After a change the kept filter is not put back, as it was made for the fields of the former
    // source. The host is told and has to load the new one.
    if (changed) {
        emit eveWDOSessionChanged(true, true);
        return;
    }
    if (clsWDOSelectFilterChoice* current = getFilterChoice())
        current->assignObject(&kept);
    refreshRecords();
}

// A set that encodes nothing counts as done.
bool wDBEditor::encodeChipData(const clsChipData* chipData, const clsPrinterSettings* printerSettings, bool lastEncoding)
{
    // A missing set is treated like one with encoding switched off, which is why executeEncodeCard
    // can pass the second set without testing it for null.
    if (!chipData || !chipData->getEncodeChip())
        return true;
    const auto rs = m_session->getRecordset();
    return modQuendelEncoder::encodeChip(chipData->getQuendelEncoderSettings(), printerSettings, true, lastEncoding,
                                         rs.get());
}

// The record position in the single-record view, the first selected row in the list.
int wDBEditor::getCurrentItem() const
{
    return m_recordView == rvSingleRecord ? wRecordData1->getCurrentRecordPosition()
                                          : wRecordSelector1->getSelectedRecords().getFirstSelectedItem();
}

// Reads the records again and stays at the same position. Returns false when there is no
// recordset, the editor is busy, a record is being entered or the query fails.
bool wDBEditor::refreshRecords()
{
    const auto rs = m_session ? m_session->getRecordset() : nullptr;
    if (!rs || m_queue.isBusy() || m_recordAction != raBrowse)
        return false;
    // Taken before the query, since the list and the form are both set up anew below.
    const int position = getCurrentItem();
    if (!rs->requeryRecordset())
        return false;
    wRecordData1->initializeControl(wRecordData::raView);
    // If the form stood at 10 and 8 records are left, record 8 is selected. With none left the
    // value is 0, which refreshRecordList takes as nothing to select.
    refreshRecordList(qMin(position, rs->getRecordCount()));
    refreshStatusText();
    return true;
}

// Searches through the list in either view, even though the list is hidden in the single-record
// view: the list is placed on the record shown, searches on from there, and the record found is
// carried back to the form.
void wDBEditor::executeFind()
{
    if (m_queue.isBusy() || m_recordAction != raBrowse || !m_session)
        return;
    const QString keyword = modMSGDB::promptForFind(wRecordSelector1->txtFind->text());
    if (!keyword.trimmed().isEmpty()) {
        // findNext takes no text, so the keyword is handed over through the list's search box. The
        // next prompt starts with it too.
        wRecordSelector1->txtFind->setText(keyword);
        // The search goes on after the record shown, in either view.
        const int position = getCurrentItem();
        if (m_recordView == rvSingleRecord && position > 0)
            wRecordSelector1->selectRow(position - 1);
        if (!wRecordSelector1->findNext())
            modMessages::showMsgPlainText(modMSGDB::getMsgSearchTextNotFound(keyword.trimmed()));
        else if (m_recordView == rvSpreadsheet)
            setRecordView(rvSingleRecord);   // the record found is shown on its own
        else {
            // showSelected leaves the form alone in the single-record view, so the record found in
            // the hidden list, its preview, the navigator and the buttons are brought up to date
            // by hand.
            wRecordData1->setCurrentRecordPosition(wRecordSelector1->getSelectedRecords().getFirstSelectedItem());
            if (m_document)
                wDocumentPreview1->refreshDocumentPreview();
            refreshNavigator();
            refreshButtons();
        }
    }
    wRecordSelector1->txtFind->setFocus();
}

// The result still belongs to the select statement and is null when the session, command or
// statement is missing. Fetch it again after a call that may replace the statement.
clsWDOSelectFilterChoice* wDBEditor::getFilterChoice() const
{
    const auto command = m_session ? m_session->getCommand() : nullptr;
    const auto statement = command ? command->getSelectStatement() : nullptr;
    return statement ? statement->getSelectFilterChoice().get() : nullptr;
}

void wDBEditor::showFilterSelection()
{
    if (m_queue.isBusy() || m_recordAction != raBrowse || !m_session)
        return;
    // The dialog starts from the filter in force.
    clsWDOFilter filter;
    const clsWDOSelectFilterChoice* current = getFilterChoice();
    // Only a filter of the kind fcFilter is taken over; for the other choices the dialog starts
    // with a new, empty filter.
    if (current && current->getFilterChoice() == fcFilter && current->getFilterObject())
        filter.assignObject(current->getFilterObject().get());
    if (modDialogs::showFilterDialog(*m_session, filter))
        applyCustomFilter(&filter);
}

// Wraps the filter in a choice and puts it in force. A null filter is refused here, whereas a null
// choice passed to setFilterChoice removes the filter.
bool wDBEditor::applyCustomFilter(const clsWDOFilter* filter)
{
    if (!filter)
        return false;
    clsWDOSelectFilterChoice choice;
    choice.setFilterChoice(fcFilter);
    choice.setFilterObject(filter);
    return setFilterChoice(&choice);
}

namespace {
// A filter or sort choice put in force (none: the records unfiltered or unsorted); the records are
// read again only when it differs from the one in force.
template <class Choice, class Fetch>
bool putChoice(Choice* current, const Choice* choice, Fetch fetch)
{
    // False means there is no choice to write into, for want of a session, command or statement.
    // True also covers the case where the choice was the same already and no records were read.
    if (!current)
        return false;
    // A choice as constructed stands for no filter or no sort. It is declared outside the if
    // because choice may point to it until the end of the function.
    const Choice none;
    if (!choice)
        choice = &none;
    if (!current->isSameAs(choice)) {
        // Assigned before the fetch, which has to read the records under the new choice.
        current->assignObject(choice);
        fetch();
    }
    return true;
}
}

// Call it while browsing: a changed choice makes fetchRecordsForChoice set the form back to
// viewing, which would drop an open entry.
bool wDBEditor::setFilterChoice(const clsWDOSelectFilterChoice* choice)
{
    return putChoice(getFilterChoice(), choice, [this] { fetchRecordsForChoice(); });
}

// The sort counterpart of getFilterChoice: null under the same conditions, and still owned by the
// statement.
clsWDOSelectSortChoice* wDBEditor::getSortChoice() const
{
    const auto command = m_session ? m_session->getCommand() : nullptr;
    const auto statement = command ? command->getSelectStatement() : nullptr;
    return statement ? statement->getSelectSortChoice().get() : nullptr;
}

void wDBEditor::showSortSelection()
{
    if (m_queue.isBusy() || m_recordAction != raBrowse || !m_session)
        return;
    const auto command = m_session->getCommand();
    const clsWDOSelectSortChoice* current = getSortChoice();
    if (!command || !current)
        return;
    // The dialog starts from the sort in force.
    clsWDOSort sort;
    if (current->getSortObject())
        sort.assignObject(current->getSortObject().get());
    if (!modDialogs::showWDOSortDialog(*command, sort))
        return;
    // Begins as a copy of the choice in force, so that whatever else it holds is kept and just the
    // sort is replaced. It has to be a separate object: putChoice compares it with the current one
    // to see whether records must be read.
    clsWDOSelectSortChoice choice;
    choice.assignObject(current);
    choice.setSortObject(&sort);
    setSortChoice(&choice);
}

bool wDBEditor::setSortChoice(const clsWDOSelectSortChoice* choice)
{
    return putChoice(getSortChoice(), choice, [this] { fetchRecordsForChoice(); });
}

// Needs a session, which putChoice ensures: it gets a current choice only when there is one.
void wDBEditor::fetchRecordsForChoice()
{
    // The rows chosen before belong to the old records.
    if (const auto rs = m_session->getRecordset())
        rs->getSelectionList().clear();
    m_session->fetchRecords(true);
    wRecordData1->initializeControl(wRecordData::raView);
    // Other records now stand at the old positions, so the form goes to the first one, while the
    // list starts with nothing selected, as 0 means no row.
    refreshRecordList(m_recordView == rvSingleRecord ? 1 : 0);
    refreshStatusText();
}

// The host does the printing and reports back through printed; only then is the action announced
// as completed.
void wDBEditor::executePrint()
{
    if (m_queue.isBusy() || m_recordAction != raBrowse || !m_session || !allowed(&wDBEditor::eveGetAllowPrint))
        return;
    const clsSelectionList records = getRecordsForAction();
    if (records.getNumberOfItems() == 0) {
        // In the list the user can mend this by selecting rows and is told so; in the
        // single-record view there is simply no record to print.
        if (m_recordView == rvSpreadsheet)
            modMSGDB::showMsgNoDatabaseRecordsSelectedPrinting();
        return;
    }
    // The session's print selection is the list's; a print of the record shown leaves it so.
    const clsSelectionList* kept = m_session->getPrintSelection();
    // A copy, because kept points into the session and printing may overwrite what it points to.
    const clsSelectionList before = kept ? *kept : clsSelectionList();
    bool printed = false;
    {
        clsEventLock lock(m_queue);
        emit evePrintRecords(records, printed);
    }
    if (m_recordView == rvSingleRecord)
        m_session->setPrintSelection(&before);
    if (printed)
        emit actionCompleted(atPrinted);
}

// Takes the list's selection over into the form and preview. With rows 3, 7 and 9 selected, record
// 3 is shown; with none, the form keeps its record and just the buttons change. The first test
// matters because other methods select rows while the single-record view is on, and the form must
// not jump then.
void wDBEditor::showSelected()
{
    if (m_recordAction != raBrowse || m_recordView != rvSpreadsheet)
        return;
    const clsSelectionList selection = wRecordSelector1->getSelectedRecords();
    if (selection.getNumberOfItems() > 0) {
        wRecordData1->setCurrentRecordPosition(selection.getFirstSelectedItem());
        if (m_document)
            wDocumentPreview1->refreshDocumentPreview();
    }
    refreshButtons();
}

// Refills the list and selects the given record, counted from 1; 0 or a number past the end
// selects nothing. It does not query the database, so callers read the records first.
void wDBEditor::refreshRecordList(int selectRow)
{
    listAll(wRecordSelector1, m_session);
    if (selectRow > 0 && selectRow <= wRecordSelector1->rowCount()) {
        // Record 4 is row 3.
        wRecordSelector1->selectRow(selectRow - 1);
        if (m_recordView == rvSingleRecord)
            wRecordData1->setCurrentRecordPosition(selectRow);
    }
    refreshNavigator();
    refreshButtons();
}

// Needs no chosen record and so works on an empty table as well. The right is asked for after the
// read-only test, so a user of a read-only source gets that message whatever the rights are.
void wDBEditor::executeAdd()
{
    if (m_queue.isBusy() || !m_session || stopWhenReadOnly() || !allowed(&wDBEditor::eveGetAllowAdd))
        return;
    clsMousePointer pointer;
    pointer.showWaitingState();
    wRecordData1->initializeControl(wRecordData::raNew);
    setRecordAction(raNew);
    wRecordData1->setFocusToFirstControl();
}

void wDBEditor::executeModify()
{
    const clsSelectionList records = getRecordsForAction();
    if (m_queue.isBusy() || records.getNumberOfItems() == 0 || stopWhenReadOnly()
        || !allowed(&wDBEditor::eveGetAllowModify))
        return;
    wRecordData1->setCurrentRecordPosition(records.getFirstSelectedItem());
    // With records 2, 5 and 6 selected the form stands on 2 and the action is raMultipleEdit; a
    // single one gives raEdit. The form is moved first, so that the status text and navigator show
    // the right record.
    setRecordAction(records.getNumberOfItems() == 1 ? raEdit : raMultipleEdit);
    wRecordData1->setFocusToFirstControl();
}

// Asks for the right to add, not to modify, because saving writes a new record. The form stays on
// the record copied, and executeCancel relies on that to return to it.
void wDBEditor::executeDuplicate()
{
    const clsSelectionList records = getRecordsForAction();
    if (m_queue.isBusy() || m_recordAction != raBrowse || records.getNumberOfItems() != 1 || stopWhenReadOnly()
        || !allowed(&wDBEditor::eveGetAllowAdd))
        return;
    wRecordData1->setCurrentRecordPosition(records.getFirstSelectedItem());
    setRecordAction(raDuplicate);
    wRecordData1->setFocusToFirstControl();
}

bool wDBEditor::confirmApplyChanges()
{
    // A new record needs no chosen record: an empty table, or a list with nothing selected, still
    // takes one.
    if (m_recordAction == raNew || m_recordAction == raDuplicate)
        return true;
    const clsSelectionList records = getRecordsForAction();
    if (records.getNumberOfItems() == 0)
        return false;
    // A single edit goes through without a question; a multiple one is confirmed with the ranges
    // of the records it will write.
    return m_recordAction != raMultipleEdit || modMSGDB::askUpdateRecords(records.getRangeList());
}

void wDBEditor::executeCancel()
{
    if (m_recordAction == raBrowse)
        return;
    // A duplicate is not counted here: its form still stands on the record it was made from, so
    // that position remains valid.
    const bool adding = m_recordAction == raNew;
    // Read before the form is reset, which may move it.
    const int position = wRecordData1->getCurrentRecordPosition();
    setRecordAction(raBrowse);
    if (adding)
        wRecordData1->initializeControl(wRecordData::raView);
    // The record shown again is the one current before; a dropped new record leaves the first.
    if (m_recordView == rvSingleRecord)
        wRecordData1->setCurrentRecordPosition(adding ? qMax(1, position) : position);
    refreshNavigator();
    // In the list view this puts the form back on the first selected row; in the single-record
    // view it does nothing, as the position was set above.
    showSelected();
}

// Save: a multiple edit is agreed to first; a new, duplicated or edited record goes through the
// host's watch-list check, which may refuse it. The group's own option decides whether it runs, in
// every edition: records of a group that asks for the check are never saved unchecked.
void wDBEditor::saveCommand()
{
    if (m_queue.isBusy() || !confirmApplyChanges())
        return;
    bool allowedAlthoughListed = false;
    // The check concerns one person's entry, so a multiple edit skips it.
    if (m_recordAction != raMultipleEdit && m_recordAction != raBrowse) {
        bool refused = false;
        bool cancelled = false;
        // Refused and cancelled both leave the form open with its entries, to be corrected or
        // given up. allowedAlthoughListed is passed on, so that the save knows the record was let
        // through in spite of a match.
        emit eveCheckWatchList(m_recordAction, refused, allowedAlthoughListed, cancelled);
        if (refused || cancelled)
            return;
    }
    executeSave(allowedAlthoughListed);
}

// Writes the form and returns to browsing. While browsing there is nothing to save, which counts
// as success. If the form cannot be saved, the action is left as it was, so the user can correct
// the entries and try again.
bool wDBEditor::executeSave(bool onWatchListButAllowed)
{
    if (m_recordAction == raBrowse)
        return true;
    // Remembered because setRecordAction below sets the member back to raBrowse, while the steps
    // after it still depend on what was saved.
    const int action = m_recordAction;
    const bool adding = action == raNew || action == raDuplicate;
    // The right is asked again: it may have been taken away while the form was open.
    if (!allowed(adding ? &wDBEditor::eveGetAllowAdd : &wDBEditor::eveGetAllowModify)) {
        // Without the right the entry is given up, not left open, as it could not be saved anyway.
        executeCancel();
        return false;
    }
    // Taken before the list is filled again; the same copy restores the selection after a multiple
    // edit.
    const clsSelectionList records = getRecordsForAction();
    if (records.getNumberOfItems() == 0 && !adding)
        return false;
    const bool saved = wRecordData1->executeSave(&records, onWatchListButAllowed, false, QString());
    if (!saved)
        return false;
    // The list shows the saved values, the saved record selected.
    const int position = wRecordData1->getCurrentRecordPosition();
    setRecordAction(raBrowse);
    // The form is set up anew to show the stored values, and the position read above is then put
    // back.
    wRecordData1->initializeControl(wRecordData::raView);
    wRecordData1->setCurrentRecordPosition(position);
    refreshRecordList(position);
    if (action == raMultipleEdit) {
        // The records stay selected as they were.
        QList<int> rows;
        // Items and records count from 1, rows from 0: records 2, 5 and 6 become rows 1, 4 and 5.
        for (int n = 1; n <= records.getNumberOfItems(); ++n)
            rows << records.getItem(n) - 1;
        wRecordSelector1->selectRows(rows);
    }
    refreshNavigator();
    // A multiple edit is not announced as completed; a single one reports whether it added or
    // edited a record.
    if (action != raMultipleEdit)
        emit actionCompleted(adding ? atAdded : atEdited);
    return true;
}

// Deletes the chosen records after asking for the right and then for the user's consent, in that
// order, so that nobody confirms a deletion that is then denied.
void wDBEditor::executeDelete()
{
    if (m_queue.isBusy() || m_recordAction != raBrowse || !m_session)
        return;
    const clsSelectionList records = getRecordsForAction();
    if (records.getNumberOfItems() == 0 || stopWhenReadOnly())
        return;
    const auto rs = m_session->getRecordset();
    if (!rs || rs->getRecordCount() <= 0) {
        modMSGDB::showMsgTableHasNoRecords();
        return;
    }
    // The right is the user's as it is when the delete is asked for.
    if (!allowed(&wDBEditor::eveGetAllowDelete) || !modMSGDB::askDeleteRecords(records.getRangeList()))
        return;
    // Held to the end, past the refresh. That works because refreshRecordList does not test
    // m_queue; refreshRecords would return without doing anything here.
    clsEventLock lock(m_queue);
    clsMousePointer pointer;
    pointer.showWaitingState();
    // Sent before the deletion, while the host can still read the records concerned.
    emit eveRecordsToDelete(rs.get(), records);
    const bool deleted = rs->deleteRecords(&records);
    if (deleted)
        emit actionCompleted(atDeleted);
    else if (!rs->peekErrorMessage().isEmpty())
        modMessages::showMsgErrorText(rs->readErrorMessage());
    wRecordData1->initializeControl(wRecordData::raView);
    // Deleting 3 and 4 of 10 selects 3, the record that moved up; deleting 9 and 10 selects 8, the
    // new last one. With none left the value is 0 and no row is selected. The list is filled again
    // after a failure too.
    refreshRecordList(qMin(records.getFirstSelectedItem(), rs->getRecordCount()));
}

bool wDBEditor::executePendingAction()
{
    // With no entry open there is nothing to settle, and the caller may go on.
    if (m_recordAction == raBrowse || !m_session || !m_session->getRecordset())
        return true;
    const clsSelectionList records = getRecordsForAction();
    if (records.getNumberOfItems() == 0)
        return true;
    // Yes returns the result of the save, so false tells the caller that the entry was not stored.
    // No drops the entry and returns true.
    if (m_recordAction == raMultipleEdit ? modMSGDB::askUpdateSelectedRecords(records.getRangeList())
                                         : modMSGDB::askSaveCurrentRecord())
        return executeSave();
    executeCancel();
    return true;
}

bool wDBEditor::executeExport()
{
    const auto rs = m_session ? m_session->getRecordset() : nullptr;
    const auto view = m_session ? m_session->getRecordView() : nullptr;
    if (!rs || !view || getRecordsForAction().getNumberOfItems() == 0)
        return false;
    const QString path = modWDOExport::browseForValidSaveFile(sfkDelimitedText, QStringLiteral("new"));
    if (path.isEmpty())
        return false;
    // The list's selection is the recordset's: the export writes exactly the chosen records.
    const clsSelectionList records = getRecordsForAction();
    // The writer gets the recordset but no list of positions, so the chosen records have to be set
    // as the selection before it is called.
    m_session->setPrintSelection(&records);
    // The file name decides the format: new.csv or new.CSV is written with commas and quotes, any
    // other ending such as new.txt with tabs and no quotes.
    const bool csv = QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    return modWDOExport::writeSelectedRecordsToFile(view->getColumnAttributesList().get(), rs.get(), path,
                                                   csv ? QStringLiteral(",") : QStringLiteral("\t"),
                                                   csv ? QStringLiteral("\"") : QString(), true);
}

bool wDBEditor::executeImport()
{
    if (m_queue.isBusy() || m_recordAction != raBrowse || !m_session || stopWhenReadOnly()
        || !allowed(&wDBEditor::eveGetAllowAdd))
        return false;
    // The settings belong to the host, which lends them through the pointer; it stays null when
    // there are none, and the import then ends without a message.
    clsImportSettings* settings = nullptr;
    emit eveGetImportSettings(settings);
    const auto rs = m_session->getRecordset();
    if (!settings || !rs)
        return false;
    if (!settings->getWDOSession()) {
        modCLShare::showMessage(caption("No import source is set up for these records."),
                                modCLShare::vbOKOnly | modCLShare::vbExclamation, caption("Import Records"), false);
        return false;
    }
    bool settingsChanged = false;
    const bool imported = modWDO::importRecords(rs.get(), settings, m_session->getRecordView().get(), settingsChanged);
    if (imported) {
        // The imported rows are read back before the controls are filled, so that the record count
        // used below includes them.
        rs->requeryRecordset();
        wRecordData1->initializeControl(wRecordData::raView);
        // Selects the last record: with 25 after the import, that is row 24.
        refreshRecordList(rs->getRecordCount());
    }
    return imported;
}
