/*
 * Runs a two-frame task: a filter wizard narrows the records of the card source the host names,
 * then a database editor works on the result. The host is asked through signals for the card
 * source and location at the moment they are needed, so a handler must be connected directly and
 * fill the reference argument. showDBEditor() carries the wizard's filter into the session and
 * opens the editor on it. While the editor works, its signals come back here for rights, dialogs
 * and event log rows. m_frame decides what Next and Back mean, and m_queue makes them do nothing
 * while a set-up runs.
 */
#include "tracking/ui/wRecordCenter.h"

#include "admin/clsAdminAccUser.h"
#include "admin/modWatchList.h"
#include "app/modEditDesign.h"
#include "base/modApp.h"
#include "base/modAttendanceDialogs.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "base/modProductLabel.h"
#include "company/QuendelServerTransaction.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDORecordView.h"
#include "document/clsDocument.h"
#include "platform/Clock.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/modAdminDBILog.h"
#include "tracking/modAdminDBIRes.h"
#include "tracking/modAdminLogCodes.h"
#include "tracking/modRecordLookup.h"
#include "tracking/modRecordPrint.h"
#include "tracking/modVACheckInOut.h"
#include "util/clsArrayList.h"
#include "util/clsSelectionList.h"
#include "data/session/clsWDOSession.h"
#include "dataui/ui/wDBEditor.h"
#include "dataui/ui/wFilterWizard.h"
#include "dataui/ui/wRecordData.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsOptionsPGTrack.h"
#include "tracking/clsPGKeyFields.h"
#include "workstation/clsWSTaskAttendance.h"
#include "workstation/clsWorkstation.h"
#include "reports/modReportPrinting.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
QString caption(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
} // namespace

wRecordCenter::wRecordCenter(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wRecordCenter"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The bound is inclusive, so this makes frames 0 and 1 and a Frame value can index picFrame
    // directly. They start hidden; showFrame() reveals one.
    for (int i = 0; i <= frEditor; ++i) {
        auto* frame = new QWidget(this);
        frame->hide();
        outer->addWidget(frame, 1);
        picFrame << frame;
    }
    auto* f0 = new QVBoxLayout(picFrame[frFilter]);
    lblFilterTitle = new QLabel(caption("Record Center"), picFrame[frFilter]);
    lblFilterDesc = new QLabel(caption("Select records to load."), picFrame[frFilter]);
    wFilterWizard1 = new wFilterWizard(picFrame[frFilter]);
    f0->addWidget(lblFilterTitle);
    f0->addWidget(lblFilterDesc);
    f0->addWidget(wFilterWizard1, 1);
    auto* f1 = new QVBoxLayout(picFrame[frEditor]);
    lblDBEditorTitle = new QLabel(caption("Record Center"), picFrame[frEditor]);
    lblDBEditorDesc = new QLabel(caption("The records found in the database are shown below."), picFrame[frEditor]);
    wDBEditor1 = new wDBEditor(picFrame[frEditor]);
    f1->addWidget(lblDBEditorTitle);
    f1->addWidget(lblDBEditorDesc);
    f1->addWidget(wDBEditor1, 1);

    auto* f = wFilterWizard1;
    connect(f, &wFilterWizard::eveExitWizard, this, [this] { emit eveTaskFinished(-1); });
    // The wizard reports three values, the host's signal takes four; the added true marks Next as
    // the default button.
    connect(f, &wFilterWizard::eveSetNextButton, this,
            [this](bool v, bool e, const QString& c) { emit eveSetNextButton(v, e, c, true); });
    connect(f, &wFilterWizard::eveSetBackButton, this, &wRecordCenter::eveSetBackButton);
    connect(f, &wFilterWizard::eveShowDBEditor, this, &wRecordCenter::showDBEditor);
    // Page 2 keeps the title and shows the filter text; page 3 blanks both labels; pages 0 and 1
    // ask for the records to load.
    connect(f, &wFilterWizard::eveSetTitleAndDescForFrame, this, [this](int page) {
        lblFilterTitle->setText(page == 3 ? QString() : caption("Record Center"));
        lblFilterDesc->setText(page == 0 || page == 1 ? caption("Select the records to load.")
                               : page == 2 ? caption("Configure a filter below. Records that meet the criteria will "
                                                     "be loaded.")
                                           : QString());
    });
    // The rights are the user's as they are when an action starts and when it is written.
    const auto role = [](bool (clsAdminAccRoles::*right)() const) {
        // Wraps a pointer to a rights getter in a slot that looks up the current user on each
        // call. With no user the answer is false, so a missing login denies the action.
        return [right](bool& allowed) {
            const auto user = modApp::getCurrentUser();
            allowed = user && (user->getRoles().*right)();
        };
    };
    connect(wDBEditor1, &wDBEditor::eveGetAllowAdd, this, role(&clsAdminAccRoles::getAllowAdd));
    connect(wDBEditor1, &wDBEditor::eveGetAllowModify, this, role(&clsAdminAccRoles::getAllowModify));
    connect(wDBEditor1, &wDBEditor::eveGetAllowDelete, this, role(&clsAdminAccRoles::getAllowDelete));
    connect(wDBEditor1, &wDBEditor::eveRecordSaved, this, &wRecordCenter::writeSavedRecordRow);
    connect(wDBEditor1, &wDBEditor::eveRecordsToDelete, this, [this](clsWDORecordset* rs, const clsSelectionList& records) {
        // The log rows are built here and written in the actionCompleted handler below. Without a
        // card source or recordset the pointer becomes null, which also drops rows left from a
        // delete that did not complete.
        const auto cs = getCardSource();
        m_deleteRows = cs && rs ? modAdminDBILog::createPersonLogEntriesForSelection(
                                      cs->getID(), laDelete, lrSuccess, getLocationID(), QString(), rs, &records, nullptr)
                                : nullptr;
    });
    connect(wDBEditor1, &wDBEditor::actionCompleted, this, [this](int action) {
        if (action != wDBEditor::atDeleted)
            return;
        // Moving the pointer out leaves m_deleteRows null, so a second completion signal cannot
        // write the same rows again.
        const auto rows = std::move(m_deleteRows);
        const auto log = modApp::getDBILog();
        if (rows && log && !log->addPersonLogEntries(rows.get()))
            modCLShare::reportError(QStringLiteral("wRecordCenter.actionCompleted"), modCLShare::kErrRuntime,
                                    caption("The event log rows could not be written."));
    });
    connect(wDBEditor1, &wDBEditor::eveGetAttendanceOptions, this, [](bool& absent, bool& tardy, bool& excused) {
        const auto ws = modApp::getWorkstationOptions();
        const auto user = modApp::getCurrentUser();
        // On this return the three flags keep the values the editor passed in; they are set
        // together further down once options, user and the tracking right are present.
        if (!ws || !user || !user->getRoles().getAllowTrackPeople())
            return;
        const auto& attendance = ws->getWorkstationProfile().getTaskAttendance();
        absent = attendance.getEnableOptionMarkAbsent();
        tardy = attendance.getEnableTaskMarkTardy();
        excused = attendance.getEnableOptionExcusedTardy();
    });
    connect(wDBEditor1, &wDBEditor::eveTrackingCommand, this, &wRecordCenter::runTrackingCommand);
    // In kiosk mode a group that limits its kiosk screens shows only its kiosk fields.
    connect(wDBEditor1, &wDBEditor::eveGetFieldVisibility, this, [this](const QString& name, bool& visible) {
        const auto cs = getCardSource();
        bool kiosk = false;
        emit eveGetIsKioskMode(kiosk);
        // Outside this case visible is left as the editor set it. Inside it the list decides
        // alone: a field not named in it is hidden, and upper or lower case makes no difference.
        if (cs && kiosk && cs->getLimitKioskFields())
            visible = cs->getKioskFields().contains(name, Qt::CaseInsensitive);
    });
    connect(wDBEditor1, &wDBEditor::eveGetImportSettings, this, [this](clsImportSettings*& settings) {
        const auto cs = getCardSource();
        settings = cs ? cs->getImportSettings() : nullptr;
    });
    connectRecordCommands();
}

// Printing, the report, the watch-list check on save and card activation for the editor.
void wRecordCenter::connectRecordCommands()
{
    // The badge is printed only for a group with a design, by a user allowed to print, asked again
    // when the job runs.
    const auto mayPrint = [this] {
        const auto user = modApp::getCurrentUser();
        const auto cs = getCardSource();
        // A missing card source does not fail this check; the print handler below tests cs itself
        // before printing.
        return user && user->getRoles().getAllowPrint() && (!cs || cs->getIncludeBadgeDesign());
    };
    connect(wDBEditor1, &wDBEditor::eveGetAllowPrint, this, [mayPrint](bool& allowed) { allowed = mayPrint(); });
    connect(wDBEditor1, &wDBEditor::evePrintRecords, this, [this, mayPrint](const clsSelectionList& records, bool& printed) {
        const auto cs = getCardSource();
        // The conditions run left to right, so printed is true only if the source exists, the
        // right still holds and the print call itself succeeds.
        printed = cs && mayPrint()
                  && modRecordPrint::printSelectedRecords(cs.get(), wDBEditor1->getWDOSession(), records, getLocationID(),
                                                          false);
    });
    connect(wDBEditor1, &wDBEditor::evePrintReport, this, [this] {
        const auto cs = getCardSource();
        const auto session = wDBEditor1->getWDOSession();
        const auto rs = session ? session->getRecordset() : nullptr;
        const auto view = session ? session->getRecordView() : nullptr;
        modReportPrinting::printReport(rs ? rs->getAdoRecordset() : nullptr,
                                       view ? view->getColumnAttributesList().get() : nullptr, getLocationID(),
                                       cs ? cs->getID() : 0, caption("Report"), modProductLabel::getProductLabel());
    });
    connect(wDBEditor1, &wDBEditor::eveCheckWatchList, this, &wRecordCenter::checkRecordAgainstWatchList);
    connect(wDBEditor1, &wDBEditor::eveGetCardActivation, this, [this](bool& activate, bool& deactivate) {
        const auto cs = getCardSource();
        if (!cs || cs->getAccessControlType() == actNone)
            return;
        const auto& lookup = cs->getTrackOptions().getRecordLookupAdvancedOptions();
        activate = lookup.getAllowCardActivation();
        deactivate = lookup.getAllowCardDeactivation();
    });
    connect(wDBEditor1, &wDBEditor::eveGetAllowSetupDBSource, this, [](bool& allowed) {
        const auto user = modApp::getCurrentUser();
        allowed = user && user->getRoles().getAllowSetupDBSource();
    });
    connect(wDBEditor1, &wDBEditor::eveGetAllowDesign, this, [](bool& allowed) {
        const auto user = modApp::getCurrentUser();
        allowed = user && user->getRoles().getAllowDesign();
    });
    connect(wDBEditor1, &wDBEditor::eveEditDesign, this, &wRecordCenter::editDesign);
    // The data source is changed on the group's own design, under its row lock, and written back;
    // the editor's copy is only what it shows.
    connect(wDBEditor1, &wDBEditor::eveModifyDatabaseSource, this, [this](clsDocument*, bool& changed) {
        changed = false;
        const auto cs = getCardSource();
        if (!cs || !cs->getDocument())
            return;
        QuendelServerTransaction transaction;
        bool missing = false;
        // The lock is taken before the dialog opens and released by EndTransaction() whether or
        // not the dialog was accepted. A new return between the two would skip that call.
        if (!transaction.BeginTransaction(cs.get(), false, missing))
            return;
        // changed takes the result of the write, not of the dialog: an accepted dialog whose write
        // fails counts as unchanged, and m_session is kept.
        if (modDialogs::showDBSourceDialog(*cs->getDocument()))
            changed = transaction.SyncWithServer(missing);
        transaction.EndTransaction();
        if (changed)
            m_session.clear();
    });
    // A changed session starts the task afresh on it.
    connect(wDBEditor1, &wDBEditor::eveWDOSessionChanged, this, [this](bool sessionChanged, bool columnsChanged) {
        // The host hears of the change before ResetUI() runs, so what it does in response is in
        // place when the wizard is set up again. A change of columns alone is passed on without a
        // reset.
        emit eveWDOSessionChanged(sessionChanged, columnsChanged);
        if (sessionChanged)
            ResetUI();
    });
    connect(wDBEditor1, &wDBEditor::eveActivateCard, this, [this](bool activate) {
        if (const auto cs = getCardSource())
            modDialogs::showAcsActivateCardDialog(activate, cs.get(), wDBEditor1->getWDOSession());
    });
}

// A copy of the group's design, edited in the designer under the group's row lock, becomes the
// group's design and is written. An edit that left the data session as it was shows the new design
// on the same records.
void wRecordCenter::editDesign(bool& edited, bool& sessionChanged, bool& columnsChanged)
{
    // Cleared together, so a return before the designer opens tells the editor that nothing
    // changed.
    edited = sessionChanged = columnsChanged = false;
    const auto cs = getCardSource();
    if (!cs || !cs->getDocument())
        return;
    QuendelServerTransaction transaction;
    bool missing = false;
    if (!transaction.BeginTransaction(cs.get(), false, missing))
        return;
    // The designer works on a copy. If the edit is abandoned the copy is dropped and the group's
    // own document has not been touched.
    auto copy = std::make_shared<clsDocument>();
    copy->assignObject(cs->getDocument().get());
    if (const auto session = copy->getWDOSession())
        session->synchronizeSession(false);
    edited = modEditDesign::editWKVDocument(copy.get(), 0, false, sessionChanged, columnsChanged);
    // The copy must be in the group's document before SyncWithServer(), since the transaction was
    // begun on the card source and knows nothing of the copy.
    if (edited) {
        cs->getDocument()->assignObject(copy.get());
        if (const auto session = cs->getDocument()->getWDOSession())
            session->synchronizeSession(false);
        transaction.SyncWithServer(missing);
    }
    // Reached after an abandoned edit too, so the row does not stay locked.
    transaction.EndTransaction();
    if (!edited)
        return;
    // A changed session makes the held one useless, so it is cleared and the editor is not
    // reopened here. Otherwise showDBEditor() gives the editor a fresh copy of the new design.
    if (sessionChanged)
        m_session.clear();
    else
        showDBEditor();
}

// The values on the screen against the group's watch lists, when the group asks for the check. A
// refused save leaves its failed row; nothing is saved.
void wRecordCenter::checkRecordAgainstWatchList(int recordAction, bool& refused, bool& allowed, bool& cancelled)
{
    refused = allowed = cancelled = false;
    const auto cs = getCardSource();
    if (!cs || !cs->getTrackOptions().getCheckWatchList())
        return;
    const auto filled = wDBEditor1->wRecordData1->getFilledRecord();
    const clsWatchListSettings settings = cs->getWatchlistSettings();
    bool dobError = false;
    refused = modWatchList::checkWatchList(true, allowed, &settings, filled.get(), false, true, false, dobError, nullptr,
                                           cancelled);
    // Cancelling wins over refusing: refused is reset and no failed row is logged, so the caller
    // is told of a cancel, not of a match.
    if (cancelled) {
        refused = false;
        return;
    }
    if (!refused)
        return;
    const auto log = modApp::getDBILog();
    const int action = recordAction == wDBEditor::raEdit ? laEdit : laAdd;
    const auto row = filled ? modAdminDBILog::createPersonLogEntry(cs.get(), action, lrFailed, getLocationID(),
                                                                   modProductCaption::captionPotentialWatchListMatch(),
                                                                   filled.get(), Clock::currentDateTime(),
                                                                   modVACheckInOut::kLogSessionID)
                            : nullptr;
    if (!row || !log || !log->addPersonLogEntry(row.get()))
        modCLShare::reportError(QStringLiteral("wRecordCenter.checkRecordAgainstWatchList"), modCLShare::kErrRuntime,
                                caption("The event log row could not be written."));
}

int wRecordCenter::getLocationID()
{
    std::shared_ptr<clsAdminResLocation> location;
    // The handler fills location before emit returns, which holds for a direct connection. A
    // result of 0 stands for no location.
    emit eveGetLocation(location);
    return location ? location->getID() : 0;
}

// The row of a saved new record or edit, for the record the recordset stands on after the save.
void wRecordCenter::writeSavedRecordRow(int recordAction, bool saved, bool onWatchListButAllowed)
{
    const auto cs = getCardSource();
    const auto log = modApp::getDBILog();
    const auto session = wDBEditor1->getWDOSession();
    const auto rs = session ? session->getRecordset() : nullptr;
    if (!saved || !cs || !log || !rs)
        return;
    if (recordAction == wDBEditor::raMultipleEdit) {
        // Each record the edit wrote into gets its row.
        const clsSelectionList records = wDBEditor1->getRecordsForAction();
        // The rows are made from the editor's selection in one call and written as one list, so a
        // failure is reported once for the lot.
        const auto rows = modAdminDBILog::createPersonLogEntriesForSelection(cs->getID(), laEdit, lrSuccess, getLocationID(),
                                                                             QString(), rs.get(), &records, nullptr);
        if (!rows || !log->addPersonLogEntries(rows.get()))
            modCLShare::reportError(QStringLiteral("wRecordCenter.writeSavedRecordRow"), modCLShare::kErrRuntime,
                                    caption("The event log rows could not be written."));
        return;
    }
    // A duplicate counts as an addition like a new record; what remains is logged as an edit.
    // Multiple edits have already returned above.
    const int action = recordAction == wDBEditor::raNew || recordAction == wDBEditor::raDuplicate ? laAdd : laEdit;
    const QString comments = onWatchListButAllowed ? modProductCaption::captionPotentialWatchListMatch() : QString();
    const auto row = modAdminDBILog::createPersonLogEntry(cs.get(), action, lrSuccess, getLocationID(), comments, rs.get(),
                                                          Clock::currentDateTime(), modVACheckInOut::kLogSessionID);
    if (!row || !log->addPersonLogEntry(row.get()))
        modCLShare::reportError(QStringLiteral("wRecordCenter.writeSavedRecordRow"), modCLShare::kErrRuntime,
                                caption("The event log row could not be written."));
}

// The More menu's tracking commands on the editor's records. The user's right to track people and
// the workstation's attendance options are read when the command runs, not only when it was shown.
void wRecordCenter::runTrackingCommand(int command, const clsSelectionList& records, bool& recordsChanged)
{
    // Stays false for viewing and for marking absent; check-in/out and tardy marking set it.
    recordsChanged = false;
    const auto cs = getCardSource();
    const auto session = wDBEditor1->getWDOSession();
    const auto rs = session && session->isLinked() ? session->getRecordset() : nullptr;
    const auto user = modApp::getCurrentUser();
    const auto ws = modApp::getWorkstationOptions();
    if (!cs || !rs || !user || !user->getRoles().getAllowTrackPeople())
        return;
    const clsWSTaskAttendance* attendance = ws ? &ws->getWorkstationProfile().getTaskAttendance() : nullptr;
    std::shared_ptr<clsAdminResLocation> location;
    emit eveGetLocation(location);
    switch (command) {
    case wDBEditor::tcmViewLog:
    case wDBEditor::tcmViewAttendance: {
        // Both views concern one person. Key field values are read from the row the recordset
        // stands on, so it must be moved to the first selected record before the ID is read.
        if (!rs->setAbsolutePosition(records.getFirstSelectedItem(), false))
            return;
        const QString id = cs->getKeyFields().getKeyFieldValue(kfID, rs.get());
        if (id.isEmpty())
            return;
        const int locationId = location ? location->getID() : 0;
        if (command == wDBEditor::tcmViewLog) {
            modDialogs::showHistoryDialog(locationId, cs->getID(), id, 0);
            return;
        }
        // The person's name: the values of the report fields 1 and 2.
        const auto& keys = cs->getKeyFields();
        // The second field is reached as kfReportField1 + 1, so the two key codes must stay
        // consecutive. Trimming removes the joining space when one is empty: "" and "B" give "B".
        const QString name = (keys.getKeyFieldValue(kfReportField1, rs.get()) + QLatin1Char(' ')
                              + keys.getKeyFieldValue(kfReportField1 + 1, rs.get())).trimmed();
        const auto captions = modAdminDBIRes::getReportFieldCaptions(cs->getID(), true);
        modDialogs::showAttendanceReportDialog(cs->getID(), id, locationId, true, name, captions.get());
        return;
    }
    case wDBEditor::tcmCheckIn:
    case wDBEditor::tcmCheckOut: {
        // The log views pass 0 without a location; check-in and check-out need a real one and
        // stop.
        if (!location)
            return;
        QString message;
        bool anySucceeded = false;
        modRecordLookup::runGroupCheckInOut(command == wDBEditor::tcmCheckIn, cs.get(), session.get(), location.get(),
                                            &records, true, message, anySucceeded, recordsChanged);
        return;
    }
    case wDBEditor::tcmMarkAbsent:
        if (attendance && attendance->getEnableOptionMarkAbsent())
            modAdminDBILog::markPeopleAbsentForCardSource(cs.get(), rs.get(), &records, true, true, QDateTime());
        return;
    case wDBEditor::tcmMarkTardy:
    case wDBEditor::tcmMarkTardyExcused: {
        // Both commands share this path. Excused marking needs the tardy option and the excused
        // option; plain marking needs the first.
        const bool excused = command == wDBEditor::tcmMarkTardyExcused;
        if (!attendance || !attendance->getEnableTaskMarkTardy() || (excused && !attendance->getEnableOptionExcusedTardy()))
            return;
        QStringList entered;
        // If the entry is cancelled nothing has been marked yet, and recordsChanged is still
        // false.
        if (!modRecordLookup::askManualUpdateValues(cs.get(), mupMarkTardy, entered))
            return;
        recordsChanged = modAdminDBILog::markSelectedRecordsTardy(cs.get(), rs.get(), &records, entered, true, excused,
                                                                  QDateTime());
        return;
    }
    default:
        return;
    }
}

std::shared_ptr<clsAdminResCardSource> wRecordCenter::getCardSource()
{
    // Asked anew on each call, because the host's current group can change between calls. Null
    // when no handler supplies one.
    std::shared_ptr<clsAdminResCardSource> cs;
    emit eveGetCardSource(cs);
    return cs;
}

std::shared_ptr<clsWDOSession> wRecordCenter::getDataSession()
{
    // The current card source is passed along each time, so the session answers for the group the
    // host has now. The result can be null.
    return m_session.get(getCardSource(), true);
}

void wRecordCenter::Initialize()
{
    const auto cs = getCardSource();
    if (cs)
        initializeControl(cs->getID(), cs->getIncludeBadgeDesign(), cs->getTrackOptions().getScanLicense());
}

void wRecordCenter::initializeControl(int cardSourceID, bool includeBadgeDesign, bool scanLicense)
{
    // Kept for the editor's card preview and its card scanning.
    m_includeBadgeDesign = includeBadgeDesign;
    m_scanLicense = scanLicense;
    // While this lock lives m_queue reports busy, and NextButtonClicked() and BackButtonClicked()
    // return at once. It ends with the method.
    clsEventLock lock(m_queue);
    const auto session = getDataSession();
    wFilterWizard1->initializeControl(cardSourceID, session.get(), true);
}

void wRecordCenter::ResetUI()
{
    clsEventLock lock(m_queue);
    // showFrame() hides just the frame in m_frame, so a restart hides them all first.
    for (QWidget* frame : picFrame)
        frame->hide();
    // The filter step always comes first: at scale, opening the task reads no records.
    emit eveSetMainMenuButton(true, true, modProductCaption::captionMainMenu());
    // The wizard is set up again for the group that is current now. m_includeBadgeDesign and
    // m_scanLicense are not read again here; a change to them comes through initializeControl().
    if (const auto cs = getCardSource()) {
        int id = cs->getID();
        wFilterWizard1->initializeControl(id, getDataSession().get(), true);
    }
    showFrame(frFilter);
    wFilterWizard1->ResetUI();
}

void wRecordCenter::showFrame(int frame)
{
    // m_frame must still name the old frame at this point; it starts as frFilter, so the first
    // call has a valid index.
    picFrame[m_frame]->hide();
    m_frame = frame;
    picFrame[frame]->show();
}

void wRecordCenter::showDBEditor()
{
    const auto session = getDataSession();
    if (!session)
        return;
    // The filter has to be on the session before the editor receives it, as this same session is
    // what the editor opens.
    wFilterWizard1->applyToSession(*session);
    // The group's design on the editor's session: printed, encoded and scanned with, and drawn in
    // the card preview when the group includes a badge design.
    std::shared_ptr<clsDocument> document;
    const auto cs = getCardSource();
    if (cs && cs->getDocument()) {
        // A copy, because pointToWDOSession() ties the document to the editor's session and the
        // group's own design should keep its own.
        document = std::make_shared<clsDocument>();
        document->assignObject(cs->getDocument().get());
        document->pointToWDOSession(session);
    }
    // document converts to true when it is set, so the preview flag needs both the group's badge
    // option and a design that was loaded.
    wDBEditor1->initializeDBEditor(session, wDBEditor::raBrowse, document, m_includeBadgeDesign && document, true,
                                   m_scanLicense);
    showFrame(frEditor);
    emit eveSetBackButton(true, true, modProductCaption::captionBackButton());
    // In this frame Next closes the task, hence the Done caption.
    emit eveSetNextButton(true, true, modProductCaption::captionDoneButton(), true);
    emit eveSetMainMenuButton(true, true, modProductCaption::captionMainMenu());
}

bool wRecordCenter::isFirstFrameOfTaskActive() const
{
    // The wizard has pages of its own, so frFilter alone is not enough: its later pages are not
    // the first step.
    return m_frame == frFilter && wFilterWizard1->getIsFirstFrame();
}

void wRecordCenter::NextButtonClicked()
{
    if (m_queue.isBusy())
        return;
    if (m_frame == frFilter) {
        wFilterWizard1->NextButtonClicked();
        return;
    }
    // A false result means the pending action was not completed, so the editor stays open and the
    // task goes on.
    if (wDBEditor1->executePendingAction())
        emit eveTaskFinished(-1);
}

void wRecordCenter::BackButtonClicked()
{
    if (m_queue.isBusy())
        return;
    if (m_frame == frFilter) {
        wFilterWizard1->BackButtonClicked();
        return;
    }
    // The same check as in Next: leaving for the filter would otherwise abandon an unfinished
    // edit.
    if (!wDBEditor1->executePendingAction())
        return;
    showFrame(frFilter);
    wFilterWizard1->ResetUI();
}
