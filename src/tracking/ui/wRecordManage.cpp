/*
 * Shows one record in a form with its action buttons and status line, and runs the actions on it.
 * The card source, location, session and kiosk flag come from the host through signals whose
 * reference argument the host fills in, so nearly every method starts by asking and copes with
 * null. The current action steers the rest: setRecordAction stores it, rebuilds the field boxes
 * from the recordset, swaps the button frames and tells the host. Saving reads the boxes back and
 * compares them with the recordset. Printing, check-in and marking hand a selection of one record
 * to functions that work on groups. m_queue turns away an action that starts while another is
 * running.
 */
#include "tracking/ui/wRecordManage.h"
#include "platform/recordset/AdoConnection.h"
#include "base/modCLShare.h"

#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "tracking/clsAdminDBILog.h"
#include "data/core/clsWDORecordset.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "base/modAttendanceDialogs.h"
#include "base/modDialogs.h"
#include "document/clsDocument.h"
#include "document/clsPrinterSettings.h"
#include "print/modPrint.h"
#include "print/ui/frmPrintProgress.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "tracking/clsAdminLogPerson.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/modAdminDBILog.h"
#include "tracking/modAdminLogCodes.h"
#include "tracking/modRecordLookup.h"
#include "tracking/modVACheckInOut.h"
#include "tracking/clsOptionsPGTrack.h"
#include "tracking/modAdminDBIRes.h"
#include "util/clsTokenValuePairList.h"
#include "workstation/clsWorkstation.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace modRecordLookup;

// Builds the static frames once; the field boxes come later from fillRecordData. Nothing is asked
// of the host here, because its slots cannot be connected before the constructor returns.
wRecordManage::wRecordManage(QWidget* parent) : QWidget(parent)
{
    fraViewButtons = new QWidget(this);
    const auto button = [this](QWidget* bar, const QString& caption) {
        auto* b = new QPushButton(modL10::translate(caption), bar);
        // The buttons sit in no layout, so this size is the one arrangeViewButtons and the save
        // bar calculate with.
        b->resize(120, 30);
        return b;
    };
    cmdEdit = button(fraViewButtons, QStringLiteral("&Edit"));
    cmdDuplicate = button(fraViewButtons, QStringLiteral("&Duplicate"));
    cmdPrint = button(fraViewButtons, QStringLiteral("&Print"));
    cmdHistory = button(fraViewButtons, QStringLiteral("View &History"));
    cmdAttendance = button(fraViewButtons, QStringLiteral("View &Attendance"));
    cmdCheckIn = button(fraViewButtons, QStringLiteral("Check &In"));
    cmdCheckOut = button(fraViewButtons, QStringLiteral("Check &Out"));
    cmdRegister = button(fraViewButtons, QStringLiteral("&Run Registration"));
    cmdMarkAbsent = button(fraViewButtons, QStringLiteral("&Mark Absent"));
    cmdMarkTardyUnexcused = button(fraViewButtons, QStringLiteral("&Unexcused Tardy"));
    cmdMarkTardyExcused = button(fraViewButtons, QStringLiteral("E&xcused Tardy"));
    cmdActivationACSBadge = button(fraViewButtons, QStringLiteral("Ac&tivate Card"));
    cmdDeactivateACSBadge = button(fraViewButtons, QStringLiteral("&Deactivate Card"));
    fraSaveButtons = new QWidget(this);
    cmdSave = button(fraSaveButtons, QStringLiteral("&Save"));
    cmdCancel = button(fraSaveButtons, QStringLiteral("&Cancel"));
    // Cancel touches the right edge of Save, at x = 120 with the size set above.
    cmdCancel->move(cmdSave->width(), 0);
    fraSaveButtons->resize(width(), cmdSave->height());
    fraCurrentStatus = new QWidget(this);
    lblCurrentStatus = new QLabel(modL10::translate(QStringLiteral("Current Status")), fraCurrentStatus);
    auto* statusLayout = new QVBoxLayout(fraCurrentStatus);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->addWidget(lblCurrentStatus);
    fraCurrentStatus->resize(width(), 30);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* fields = new QWidget;
    m_fields = new QFormLayout(fields);
    // The scroll area takes ownership of the parentless widget. Its layout is already set at this
    // point, as QScrollArea asks for.
    scroll->setWidget(fields);
    wrdRecord = scroll;
    connect(cmdEdit, &QPushButton::clicked, this, &wRecordManage::cmdEdit_Click);
    connect(cmdDuplicate, &QPushButton::clicked, this, &wRecordManage::executeDuplicate);
    connect(cmdCancel, &QPushButton::clicked, this, &wRecordManage::cmdCancel_Click);
    connect(cmdSave, &QPushButton::clicked, this, &wRecordManage::cmdSave_Click);
    connect(cmdCheckIn, &QPushButton::clicked, this, &wRecordManage::cmdCheckIn_Click);
    connect(cmdCheckOut, &QPushButton::clicked, this, &wRecordManage::cmdCheckOut_Click);
    connect(cmdRegister, &QPushButton::clicked, this, &wRecordManage::cmdRegister_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &wRecordManage::cmdPrint_Click);
    connect(cmdMarkAbsent, &QPushButton::clicked, this, &wRecordManage::cmdMarkAbsent_Click);
    connect(cmdHistory, &QPushButton::clicked, this, [this] {
        const auto cs = getCardSource();
        const QString id = getCurrentCardHolderID();
        if (!cs || id.isEmpty())
            return;
        const auto location = getLocation();
        // The dialog gets -1 when the host names no location, unlike the log entries in
        // printRecord, which use 0.
        modDialogs::showHistoryDialog(location ? location->getID() : -1, cs->getID(), id, 0);
    });
    connect(cmdAttendance, &QPushButton::clicked, this, [this] {
        const auto cs = getCardSource();
        clsWDORecordset* rs = getLinkedRecordset();
        const QString id = getCurrentCardHolderID();
        if (!cs || !rs || id.isEmpty())
            return;
        // The person's name: the values of the report fields 1 and 2.
        const auto& keys = cs->getKeyFields();
        // Trimming removes the joining space when one part is empty: "Ann" and "" give "Ann", not
        // "Ann ".
        const QString name = (keys.getKeyFieldValue(kfReportField1, rs) + QLatin1Char(' ')
                              + keys.getKeyFieldValue(kfReportField1 + 1, rs)).trimmed();
        const auto location = getLocation();
        // Kept in a local so that the captions outlive the dialog call, which gets a bare pointer
        // to them.
        const auto captions = modAdminDBIRes::getReportFieldCaptions(cs->getID(), true);
        modDialogs::showAttendanceReportDialog(cs->getID(), id, location ? location->getID() : -1, true, name,
                                               captions.get());
    });
    connect(cmdMarkTardyUnexcused, &QPushButton::clicked, this, &wRecordManage::cmdMarkTardyUnexcused_Click);
    connect(cmdMarkTardyExcused, &QPushButton::clicked, this, &wRecordManage::cmdMarkTardyExcused_Click);
}

// ---- host requests

std::shared_ptr<clsAdminResCardSource> wRecordManage::getCardSource()
{
    std::shared_ptr<clsAdminResCardSource> cs;
    // The answer is read right after the emit, so the host's slot has to be connected directly.
    // Without a connected slot the pointer stays null, and callers must expect that.
    emit eveGetCardSource(cs);
    return cs;
}

std::shared_ptr<clsAdminResLocation> wRecordManage::getLocation()
{
    // Null means that the host has no location to give; callers then pass on -1 or 0 in place of
    // an ID.
    std::shared_ptr<clsAdminResLocation> location;
    emit eveGetLocation(location);
    return location;
}

std::shared_ptr<clsWDOSession> wRecordManage::getSession()
{
    std::shared_ptr<clsWDOSession> session;
    emit eveGetWDOSession(session);
    return session;
}

// Returns a pointer that the caller does not own: it lasts as long as the session keeps its
// recordset. An unlinked session counts as having none, so callers need a single null check.
clsWDORecordset* wRecordManage::getLinkedRecordset()
{
    const auto session = getSession();
    return session && session->isLinked() ? session->getRecordset().get() : nullptr;
}

// Gives 0 when there is no linked recordset.
int wRecordManage::getCurrentRecordPosition()
{
    clsWDORecordset* rs = getLinkedRecordset();
    return rs ? rs->getAbsolutePosition() : 0;
}

// Reads the ID field that the card source defines from the current row. An empty result stands for
// no card source or no recordset too, which is why callers test for empty before they use it.
QString wRecordManage::getCurrentCardHolderID()
{
    const auto cs = getCardSource();
    clsWDORecordset* rs = getLinkedRecordset();
    return cs && rs ? cs->getKeyFields().getIDFieldValue(rs) : QString();
}

// Wraps the record on screen as a selection, the form the print, check-in and marking functions
// take. Without a recordset the selection comes back empty.
clsSelectionList wRecordManage::currentRecordSelection()
{
    clsSelectionList selection;
    clsWDORecordset* rs = getLinkedRecordset();
    if (!rs)
        return selection;
    const clsSelectionList& own = rs->getSelectionList();
    // The upper limit is the larger of the list's own maximum and the record count. With a list of
    // 1 to 50 and 80 records the limits become 1 to 80, so a record at position 70 lies within
    // them.
    selection.setLimits(own.getListMin(), qMax(own.getListMax(), rs->getRecordCount()));
    const int position = getCurrentRecordPosition();
    selection.addRange(position, position);
    return selection;
}

// ---- members the hosts call

void wRecordManage::initializeControl(bool showCheckInOutMessages, bool showRegistrationButton)
{
    // Held to the end of the method, so that handlers testing m_queue.isBusy() do not start while
    // the screen is half set up.
    clsEventLock lock(m_queue);
    m_showCheckInOutMessages = showCheckInOutMessages;
    m_showRegistrationButton = showRegistrationButton;
    // Comes before showFramesForRecordAction, which places the record below the button bar and
    // needs the bar's new height.
    arrangeViewButtons();
    // Set before the fill, because fillRecordData and isFieldVisible both read it. Unlike
    // setRecordAction, this method does not raise eveRecordActionChanged.
    m_recordAction = raView;
    fillRecordData();
    showFramesForRecordAction(raView);
}

// The search is recursive, so the field boxes are in the list as well. Those pointers die at the
// next fillRecordData, so the list should not be kept.
QList<QWidget*> wRecordManage::getControls() const { return findChildren<QWidget*>(); }

// Does nothing while no field is shown, for example with an empty recordset.
void wRecordManage::setFocusToFirstControl()
{
    if (!m_fieldBoxes.isEmpty())
        m_fieldBoxes.first().second->setFocus();
}

// The one place that changes action, fields and frames together. The boxes are rebuilt from the
// recordset, so text typed but not saved is lost; Cancel relies on exactly that. The host is told
// last, when the screen already shows the new action.
void wRecordManage::setRecordAction(int recordAction)
{
    clsEventLock lock(m_queue);
    m_recordAction = recordAction;
    refreshRecordData(recordAction);
    showFramesForRecordAction(recordAction);
    emit eveRecordActionChanged(recordAction);
}

// Leaves the search to the session and reloads the fields on a hit, keeping the current action.
// Without a session or values it returns false and does not touch the two result flags.
bool wRecordManage::findMatchingRecord(clsTokenValuePairList* columnValues, bool moveToFirstMatchingRecord,
                                       bool findExactMatch, bool showMultipleMatches, bool* matchSelectionCancelled,
                                       bool* foundMultipleMatches, bool identical)
{
    Q_UNUSED(moveToFirstMatchingRecord);
    const auto session = getSession();
    if (!session || !columnValues)
        return false;
    // Both result pointers are optional while the session needs real variables, so the flags are
    // collected here and copied out on request.
    bool cancelled = false, multiple = false;
    const bool found = session->findMatchingRecord(columnValues, findExactMatch, showMultipleMatches, false,
                                                   cancelled, multiple, identical);
    if (matchSelectionCancelled)
        *matchSelectionCancelled = cancelled;
    if (foundMultipleMatches)
        *foundMultipleMatches = multiple;
    if (found)
        fillRecordData();
    return found;
}

// On failure the fields on screen stay as they were. On success only the fields are reloaded; the
// status line has its own call, setCurrentStatusCaption.
bool wRecordManage::setCurrentRecordPosition(int position)
{
    clsWDORecordset* rs = getLinkedRecordset();
    const bool ok = rs && rs->setAbsolutePosition(position, false);
    if (ok)
        fillRecordData();
    return ok;
}

// Changes the action and the fields but neither swaps the frames nor tells the host. Use
// setRecordAction when the action really changes.
void wRecordManage::refreshRecordData(int recordAction)
{
    m_recordAction = recordAction;
    fillRecordData();
}

void wRecordManage::setCurrentStatusCaption()
{
    const auto cs = getCardSource();
    const auto log = modApp::getDBILog();
    const QString id = getCurrentCardHolderID();
    // The log is queried only when card source, log and ID are all there; otherwise statusCaption
    // gets a null row, the same as for a person without a log entry to return.
    const auto row = cs && log && !id.isEmpty() ? log->getLastCardHolderLog(cs->getID(), id) : nullptr;
    lblCurrentStatus->setText(statusCaption(row.get()));
}

void wRecordManage::executeDuplicate()
{
    const auto session = getSession();
    // Checked before the switch, so that nobody fills in a copy that a read-only database could
    // not store.
    if (session && session->isReadOnly()) {
        modMessages::showMsgLinkedDatabaseReadOnly();
        return;
    }
    // The boxes now hold the values of the current record as a starting point; no record is added
    // until saveRecord runs.
    setRecordAction(raDuplicate);
    // Has to follow setRecordAction, which deletes the old boxes and creates new ones.
    setFocusToFirstControl();
}

// ---- layout

void wRecordManage::arrangeViewButtons()
{
    const auto cs = getCardSource();
    const auto ws = modApp::getWorkstationOptions();
    const auto user = modApp::getCurrentUser();
    // Leaves the previous arrangement in place while the host, workstation options or user are not
    // available yet.
    if (!cs || !ws || !user)
        return;
    const clsAdminAccRoles& roles = user->getRoles();
    auto& profile = ws->getWorkstationProfile();
    const auto& checkInOut = profile.getTaskCheckInOut();
    const auto& attendance = profile.getTaskAttendance();
    const auto& lookup = cs->getTrackOptions().getRecordLookupAdvancedOptions();
    const bool track = roles.getAllowTrackPeople();
    const bool acs = cs->getAccessControlType() != actNone;
    // The card activation opens dialogs that are not built yet: its buttons stay hidden rather
    // than do nothing.
    constexpr bool dialogsBuilt = false;
    // The list order is the order on screen. Edit must stay first, because the flow below starts
    // from its position and handles it apart from the loop.
    const QList<QPair<QPushButton*, bool>> buttons{
        {cmdEdit, roles.getAllowModify()},
        {cmdDuplicate, roles.getAllowAdd()},
        {cmdPrint, roles.getAllowPrint() && cs->getIncludeBadgeDesign()},
        {cmdHistory, roles.getAllowViewAllLogs()},
        {cmdAttendance, roles.getAllowViewAllLogs()},
        {cmdCheckIn, track && (checkInOut.getEnableTaskCheckIn() || checkInOut.getEnableOptionAutoCheckInOutFromStatus())},
        {cmdCheckOut, track && (checkInOut.getEnableTaskCheckOut() || checkInOut.getEnableOptionAutoCheckInOutFromStatus())},
        {cmdRegister, roles.getAllowAdd() && profile.getTaskRegistration().getEnableStepRegistration()
                          && m_showRegistrationButton},
        {cmdMarkAbsent, track && attendance.getEnableOptionMarkAbsent()},
        {cmdMarkTardyUnexcused, track && attendance.getEnableTaskMarkTardy()},
        {cmdMarkTardyExcused, track && attendance.getEnableTaskMarkTardy() && attendance.getEnableOptionExcusedTardy()},
        {cmdActivationACSBadge, dialogsBuilt && acs && lookup.getAllowCardActivation()},
        {cmdDeactivateACSBadge, dialogsBuilt && acs && lookup.getAllowCardDeactivation()}};
    // Buttons flow from the left edge of Edit, wrapping into rows; a hidden button takes no room.
    const int left = cmdEdit->x();
    // With a width of 400 and every button visible, Edit, Duplicate and Print end at 120, 240 and
    // 360. History would end at 480, so it moves to x = 0, y = 30. When Edit is hidden, the next
    // visible button takes its place.
    int x = buttons.first().second ? left + cmdEdit->width() : left;
    int y = 0;
    int rows = 1;
    cmdEdit->setVisible(buttons.first().second);
    for (int i = 1; i < buttons.size(); ++i) {
        QPushButton* b = buttons.at(i).first;
        const bool visible = buttons.at(i).second;
        if (visible && x + b->width() > width()) {
            x = left;
            y += b->height();
            ++rows;
        }
        b->setVisible(visible);
        b->move(x, y);
        if (visible)
            x += b->width();
    }
    // The frame grows with the rows, for example to 60 for two rows of 30, and
    // showFramesForRecordAction reads that height.
    fraViewButtons->resize(width(), rows * cmdEdit->height());
}

// Viewing shows the action buttons and the status line, editing and duplicating the save bar
// instead. The record takes the height that is left: at 600 high with 60 of buttons and 30 of
// status it gets 510 from y = 60, and while editing 570 from y = 30. The clamp to 0 keeps a very
// small control from asking for a negative height.
void wRecordManage::showFramesForRecordAction(int recordAction)
{
    const bool editing = recordAction == raEdit || recordAction == raDuplicate;
    fraSaveButtons->setVisible(editing);
    fraViewButtons->setVisible(recordAction == raView);
    fraCurrentStatus->setVisible(recordAction == raView);
    if (recordAction == raView)
        wrdRecord->setGeometry(0, fraViewButtons->height(), width(),
                               qMax(0, height() - fraViewButtons->height() - fraCurrentStatus->height()));
    else
        wrdRecord->setGeometry(0, fraSaveButtons->height(), width(), qMax(0, height() - fraSaveButtons->height()));
}

// The order counts: a new width can change the number of button rows, so the buttons are arranged
// before the record area is calculated from their height.
void wRecordManage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fraViewButtons->move(0, 0);
    arrangeViewButtons();
    fraSaveButtons->setGeometry(0, 0, width(), fraSaveButtons->height());
    fraCurrentStatus->setGeometry(0, height() - fraCurrentStatus->height(), width(), fraCurrentStatus->height());
    showFramesForRecordAction(m_recordAction);
}

// ---- the record's fields

bool wRecordManage::isFieldVisible(const QString& fieldName)
{
    // The kiosk limit applies to viewing alone. A duplicate is written from the boxes, so a field
    // left out here would be missing from the new record.
    if (m_recordAction != raView)
        return true;
    bool kiosk = false;
    emit eveGetIsKioskMode(kiosk);
    const auto cs = getCardSource();
    if (!kiosk || !cs || !cs->getLimitKioskFields())
        return true;
    return cs->getKioskFields().contains(fieldName);
}

// Rebuilds the whole form from the current row. With no linked recordset, no column list or no
// records, the form stays empty, and so does m_fieldBoxes.
void wRecordManage::fillRecordData()
{
    while (m_fields->rowCount() > 0)
        m_fields->removeRow(0);
    // removeRow deletes the widgets of a row, so the stored pointers are dangling by now and must
    // go before anything reads them.
    m_fieldBoxes.clear();
    const auto session = getSession();
    clsWDORecordset* rs = getLinkedRecordset();
    const auto columns = session ? session->getWDOXColumnList() : nullptr;
    if (!rs || !columns || !rs->containsRecords())
        return;
    const bool editable = m_recordAction == raEdit || m_recordAction == raDuplicate;
    for (const QString& name : columns->getColumnNames()) {
        if (!isFieldVisible(name))
            continue;
        // Created without a parent; addRow hands it to the form. The text uses the same toString
        // conversion that saveRecord and hasUnsavedEdits compare against, so an untouched box
        // counts as unchanged.
        auto* box = new QLineEdit(rs->getFetchedFieldValue(name).toString());
        box->setReadOnly(!editable);
        // The column name as object name lets a box be found among the child widgets.
        box->setObjectName(name);
        m_fields->addRow(name, box);
        m_fieldBoxes.append({name, box});
    }
}

// ---- actions

void wRecordManage::cmdEdit_Click() { setRecordAction(raEdit); }

void wRecordManage::cmdCancel_Click() { setRecordAction(raView); }

void wRecordManage::cmdSave_Click() { saveRecord(); }

// Writes the boxes to the recordset: changed fields for an edit, a new record for a duplicate.
// True means that the screen is back in view; on false it stays as it was, and confirmLeaveEdit
// passes that on as a reason to stay.
bool wRecordManage::saveRecord()
{
    if (m_queue.isBusy())
        return false;
    clsEventLock lock(m_queue);
    const auto session = getSession();
    clsWDORecordset* rs = getLinkedRecordset();
    if (!rs || !session)
        return false;
    const auto columns = session->getWDOXColumnList();
    clsTokenValuePairList values;
    for (const auto& [name, box] : m_fieldBoxes) {
        // An edit sends just the fields whose text differs. A duplicate sends equal ones too,
        // since the new record has no values of its own yet.
        if (box->text() == rs->getFetchedFieldValue(name).toString() && m_recordAction == raEdit)
            continue;
        const auto column = columns ? columns->getColumn(name) : nullptr;
        // A key the database numbers itself stays its own in a duplicate.
        if (m_recordAction == raDuplicate && column && column->getIsAutoNumber())
            continue;
        values.addTokenValuePair(name, box->text());
    }
    // An edit without changes counts as saved and does not reach the database.
    const bool saved = m_recordAction == raDuplicate ? rs->addRecord(&values, nullptr)
                                                     : values.isEmpty() || rs->editRecord(getCurrentRecordPosition(), &values, nullptr);
    // The screen stays in edit, and says why: a refused save must not look like a saved one.
    if (!saved) {
        // The recordset's own message comes first; the session's is the fallback when that is
        // empty.
        QString reason = rs->peekErrorMessage();
        if (reason.isEmpty())
            reason = session->peekErrorMessage();
        modCLShare::showMessage(QStringLiteral("The record could not be saved.\r\n\r\n<ST>"),
                                modCLShare::vbOKOnly | modCLShare::vbExclamation, QString(), true,
                                {AdoConnection::maskPassword(reason)});
        return false;
    }
    // Released early, because setRecordAction takes a lock on the same queue itself.
    lock.leave();
    setRecordAction(raView);
    setCurrentStatusCaption();
    return true;
}

bool wRecordManage::hasUnsavedEdits()
{
    if (m_recordAction != raEdit && m_recordAction != raDuplicate)
        return false;
    // A duplicate counts as unsaved even when nobody typed in it, since the record does not exist
    // until it is saved.
    if (m_recordAction == raDuplicate)
        return true;
    clsWDORecordset* rs = getLinkedRecordset();
    if (!rs)
        return false;
    // Compares with the stored values, not with a record of key strokes: changing "Smith" to
    // "Smyth" and back leaves nothing to save.
    for (const auto& [name, box] : m_fieldBoxes)
        if (box->text() != rs->getFetchedFieldValue(name).toString())
            return true;
    return false;
}

bool wRecordManage::confirmLeaveEdit()
{
    // While another action holds the queue the user is not asked, and the answer is true.
    if (m_queue.isBusy() || !hasUnsavedEdits())
        return true;
    switch (modCLShare::showMessage(QStringLiteral("Do you want to save the changes to this record?"),
                                    modCLShare::vbYesNoCancel | modCLShare::vbQuestion, QString(), true)) {
    case modCLShare::vbYes:
        return saveRecord();
    case modCLShare::vbNo:
        setRecordAction(raView);
        return true;
    // Cancel and any other answer keep the user on the screen with the typed text intact.
    default:
        return false;
    }
}

// Runs in a fixed order: select the record, prepare a document, print, restore the position, log,
// then store the printer settings. The log is written for a failed print too, so an early return
// in the middle would lose that entry.
bool wRecordManage::printRecord()
{
    if (m_queue.isBusy())
        return false;
    clsEventLock lock(m_queue);
    const auto cs = getCardSource();
    const auto session = getSession();
    clsWDORecordset* rs = getLinkedRecordset();
    if (!cs || !session || !rs)
        return false;
    const clsSelectionList selection = currentRecordSelection();
    // Remembered because printing works on the same recordset and may move it.
    const int position = getCurrentRecordPosition();
    session->setPrintSelection(&selection);
    // A copy of the stored design on the screen's session: what the print or its dialog changes
    // in the document never reaches the card source.
    auto document = std::make_shared<clsDocument>();
    document->assignObject(cs->getDocument().get());
    document->pointToWDOSession(session);
    const auto workstation = modApp::getWorkstationOptions();
    // The workstation's printer settings for this card source replace those that came with the
    // stored design.
    if (workstation)
        document->getPrinterSettings()->assignObject(workstation->getPrinterSettingsForCardSourceID(cs->getID()));
    const auto settings = document->getPrinterSettings();
    const QString idField = cs->getKeyFields().getIDField();
    QStringList failed;
    bool printed = false;
    if (workstation && workstation->getWorkstationProfile().getDeviceOptions().getPrinter1Settings().getShowDialogBeforePrint()) {
        bool previewed = false;
        bool modified = false;
        QList<QVariant> refused;
        printed = modDialogs::showPrintDialog(document, false, printed, previewed, modified, QString(), idField, refused);
        // IDs the dialog reports as refused go to the log call in a list of their own, next to the
        // overall result.
        for (const QVariant& id : refused)
            failed << id.toString();
    } else {
        QString violations;
        // The rules are tested against the current row, so the recordset must still stand on the
        // record shown.
        if (modPrint::checkPrintRulesForCurrentRecord(document.get(), violations)) {
            printed = frmPrintProgress::spawnPrintTask(1, document, nullptr, nullptr, 1, 1, settings->getPrintSide(), true);
        } else {
            modMessages::showMsgUnableToPrintRecord(violations);
            failed << getCurrentCardHolderID();
        }
    }
    // Restored before the log entries are built and before the status line reads the card holder's
    // ID from the current row.
    rs->setAbsolutePosition(position, false);
    const auto location = getLocation();
    const auto rows = modAdminDBILog::createPersonLogEntriesForSelection(
        cs->getID(), laPrint, printed ? lrSuccess : lrFailed, location ? location->getID() : 0, QString(), rs,
        &selection, &failed);
    if (const auto log = modApp::getDBILog(); log && rows)
        log->addPersonLogEntries(rows.get());
    // Stored whether or not the print succeeded, so settings changed on the way serve the next
    // print of this card source.
    if (workstation)
        workstation->setPrinterSettingsForCardSourceID(cs->getID(), settings.get());
    // Has to come after the log entries are added, because the caption is made from the person's
    // last log entry.
    if (printed)
        setCurrentStatusCaption();
    return printed;
}

// Shared by both buttons. Completion is raised even when nothing succeeded, with anySucceeded
// false and the message for the host to show.
void wRecordManage::runCheckInOut(bool checkIn)
{
    clsWDORecordset* rs = getLinkedRecordset();
    const auto session = getSession();
    if (!rs || !session)
        return;
    const clsSelectionList selection = currentRecordSelection();
    QString message;
    bool anySucceeded = false, changed = false;
    // A cancelled form abandons the action: nothing is written and no completion is raised.
    if (!modRecordLookup::runGroupCheckInOut(checkIn, getCardSource().get(), session.get(), getLocation().get(),
                                             &selection, m_showCheckInOutMessages, message, anySucceeded, changed))
        return;
    // Reloaded before the host is told, so its slot finds the fields and the status line up to
    // date.
    fillRecordData();
    setCurrentStatusCaption();
    if (checkIn)
        emit eveCheckInCompleted(anySucceeded, message);
    else
        emit eveCheckOutCompleted(anySucceeded, message);
}

void wRecordManage::cmdCheckIn_Click() { runCheckInOut(true); }

void wRecordManage::cmdCheckOut_Click() { runCheckInOut(false); }

void wRecordManage::cmdRegister_Click()
{
    if (m_queue.isBusy())
        return;
    clsEventLock lock(m_queue);
    const QString id = getCurrentCardHolderID();
    // The host starts the registration; without an ID there is nobody to register and no signal is
    // raised.
    if (!id.isEmpty())
        emit eveStartRegistrationTask(id);
}

void wRecordManage::cmdMarkAbsent_Click()
{
    if (m_queue.isBusy())
        return;
    clsWDORecordset* rs = getLinkedRecordset();
    if (!rs)
        return;
    // The function marks whole selections, so this selection of one limits it to the record on
    // screen.
    const clsSelectionList selection = currentRecordSelection();
    const auto cs = getCardSource();
    modAdminDBILog::markPeopleAbsentForCardSource(cs.get(), rs, &selection, true, true, QDateTime());
}

void wRecordManage::markRecordTardy(bool excused)
{
    if (m_queue.isBusy())
        return;
    clsWDORecordset* rs = getLinkedRecordset();
    if (!rs)
        return;
    const clsSelectionList selection = currentRecordSelection();
    const auto cs = getCardSource();
    QStringList entered;
    // Asks for the values to enter first; if it returns false, nobody is marked.
    if (!askManualUpdateValues(cs.get(), mupMarkTardy, entered))
        return;
    modAdminDBILog::markSelectedRecordsTardy(cs.get(), rs, &selection, entered, true, excused, QDateTime());
    // Reloads the boxes from the recordset after the marking. The frames need no change, since the
    // tardy buttons are visible in view alone.
    refreshRecordData(raView);
}
