/*
 * Runs a task screen that marks people tardy or absent, one at a time or as a batch, as a row of
 * frames in index order. ResetUI starts a task, and the host's Next and Back calls then go to
 * walk, which offers each following frame to enterFrame until one accepts. Entering a frame does
 * its work: the record frame searches, the summary frame writes the marking, and the batch frame
 * processes the identifiers. The steps share the current record of the data session, m_task,
 * m_batchMode and m_excused, so a search has to leave the right record current before
 * executeAction runs. Card source and location are requested from the host by signal.
 */
#include "tracking/ui/wTardy.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/format/clsWDORecordView.h"
#include "data/session/clsWDOSession.h"
#include "devices/modOpticon.h"
#include "platform/Clock.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "text/modMSGDB.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/clsOptionsPGTrack.h"
#include "tracking/clsOptionsTardy.h"
#include "tracking/modAdminDBILog.h"
#include "tracking/modRecordLookup.h"
#include "tracking/modTardy.h"
#include "tracking/modVACheckInOut.h"
#include "tracking/ui/wManualUpdateFields.h"
#include "tracking/ui/wRecordManage.h"
#include "tracking/ui/wRecordSearch.h"
#include "util/clsSelectionList.h"
#include "util/clsTokenValuePairList.h"
#include "workstation/clsOptionsBatchCheckInOut.h"
#include "workstation/clsWorkstation.h"
#include "workstation/modTaskCodes.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
// Literals are decoded as UTF-8 before translation, so the English text doubles as the lookup key
// and changing it can lose its translation.
QString caption(const char* text) { return modL10::translate(QString::fromUtf8(text)); }

// Returns a bare pointer into the workstation options, or null when there are none. Callers test
// it before use, and a missing profile turns the options read from it off.
clsWorkstationProfile* profile()
{
    const auto ws = modApp::getWorkstationOptions();
    return ws ? &ws->getWorkstationProfile() : nullptr;
}

// Green for success, red for failure. The bold flag is written in both cases, so a label that was
// red and bold after a failed check-in turns green and plain when a second try succeeds.
void colour(QLabel* label, bool ok, bool boldWhenFailed)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ok ? QColor(0, 128, 0) : QColor(255, 0, 0));
    label->setPalette(p);
    QFont f = label->font();
    f.setBold(boldWhenFailed && !ok);
    label->setFont(f);
}
} // namespace

// Builds one hidden widget per frame, fills each, and wires the child panels to this control,
// which either answers their requests itself or passes them on to the host.
wTardy::wTardy(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wTardy"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The frame constants serve as indexes into picFrame, so the list must reach frBatchResults,
    // the last frame that walk tries. The frames share one layout, and as hidden widgets take no
    // room, the shown one fills the area.
    for (int i = 0; i <= frBatchResults; ++i) {
        auto* frame = new QWidget(this);
        frame->hide();
        outer->addWidget(frame, 1);
        picFrame << frame;
    }
    auto* f0 = new QVBoxLayout(picFrame[frFind]);
    f0->setContentsMargins(0, 0, 0, 0);
    wRecordSearch1 = new wRecordSearch(picFrame[frFind]);
    f0->addWidget(wRecordSearch1);

    auto* f1 = new QVBoxLayout(picFrame[frRecord]);
    lblRecordTitle = new QLabel(caption("Record Found"), picFrame[frRecord]);
    lblRecordInstructions = new QLabel(caption("The following matching record was found."), picFrame[frRecord]);
    wRecordData1 = new wRecordManage(picFrame[frRecord]);
    f1->addWidget(lblRecordTitle);
    f1->addWidget(lblRecordInstructions);
    f1->addSpacing(8);
    f1->addWidget(wRecordData1, 1);

    auto* f2 = new QVBoxLayout(picFrame[frManualUpdate]);
    lblManualUpdateTitle = new QLabel(caption("Complete Form"), picFrame[frManualUpdate]);
    lblManualUpdateDesc = new QLabel(picFrame[frManualUpdate]);
    lblManualUpdateDesc->setWordWrap(true);
    wManualUpdateFields1 = new wManualUpdateFields(picFrame[frManualUpdate]);
    f2->addStretch(1);
    f2->addWidget(lblManualUpdateTitle, 0, Qt::AlignHCenter);
    f2->addWidget(lblManualUpdateDesc, 0, Qt::AlignHCenter);
    f2->addSpacing(8);
    f2->addWidget(wManualUpdateFields1, 0, Qt::AlignHCenter);
    f2->addStretch(1);

    auto* f3 = new QVBoxLayout(picFrame[frSummary]);
    lblConfirmationTitle = new QLabel(caption("Tardy Marking Complete"), picFrame[frSummary]);
    lblConfirmationInstructions = new QLabel(caption("The tardy marking process was completed successfully"),
                                             picFrame[frSummary]);
    lblSummary = new QLabel(caption("Summary"), picFrame[frSummary]);
    lblMarkTardyResult = new QLabel(picFrame[frSummary]);
    lblPrintTardySlipResult = new QLabel(picFrame[frSummary]);
    lblCheckInResult = new QLabel(picFrame[frSummary]);
    cmdCheckIn = new QPushButton(caption("Check In"), picFrame[frSummary]);
    cmdPrintTardySlip = new QPushButton(caption("Print Tardy Slip"), picFrame[frSummary]);
    f3->addStretch(1);
    f3->addWidget(lblConfirmationTitle, 0, Qt::AlignHCenter);
    f3->addWidget(lblConfirmationInstructions);
    f3->addSpacing(8);
    f3->addWidget(lblSummary);
    f3->addWidget(lblMarkTardyResult);
    f3->addWidget(lblPrintTardySlipResult);
    f3->addWidget(lblCheckInResult);
    f3->addSpacing(8);
    f3->addWidget(cmdCheckIn, 0, Qt::AlignLeft);
    f3->addWidget(cmdPrintTardySlip, 0, Qt::AlignLeft);
    f3->addStretch(2);

    auto* f4 = new QVBoxLayout(picFrame[frBatchResults]);
    lblBatchResultsTitle = new QLabel(caption("Batch Check In Complete"), picFrame[frBatchResults]);
    lblBatchResultsDesc = new QLabel(caption("The results are shown below."), picFrame[frBatchResults]);
    txtBatchResults = new QPlainTextEdit(picFrame[frBatchResults]);
    txtBatchResults->setReadOnly(true);
    cmdSaveBatchResults = new QPushButton(caption("Save As..."), picFrame[frBatchResults]);
    f4->addWidget(lblBatchResultsTitle);
    f4->addWidget(lblBatchResultsDesc);
    f4->addWidget(txtBatchResults, 1);
    f4->addWidget(cmdSaveBatchResults, 0, Qt::AlignRight);

    connect(cmdCheckIn, &QPushButton::clicked, this, &wTardy::cmdCheckIn_Click);
    connect(cmdPrintTardySlip, &QPushButton::clicked, this, &wTardy::cmdPrintTardySlip_Click);
    connect(cmdSaveBatchResults, &QPushButton::clicked, this, &wTardy::cmdSaveBatchResults_Click);

    auto* s = wRecordSearch1;
    // The panel's requests carry reference arguments that the slot fills in. This works because
    // the slots run inside the emit; a queued connection could not hand an answer back to the
    // panel.
    connect(s, &wRecordSearch::eveGetCardSource, this, [this](auto& cs) { cs = getCardSource(); });
    connect(s, &wRecordSearch::eveGetWDOSession, this, [this](auto& session) { session = getDataSession(); });
    connect(s, &wRecordSearch::eveSetNextButton, this, &wTardy::eveSetNextButton);
    connect(s, &wRecordSearch::eveSetBackButton, this, &wTardy::eveSetBackButton);
    // The panel's enabled flag is dropped: Main Menu is enabled whenever it is visible.
    connect(s, &wRecordSearch::eveSetMainMenuButton, this,
            [this](bool visible, bool, const QString& text) { emit eveSetMainMenuButton(visible, visible, text); });
    // An automatic scan and a chosen record take the same path as a press of Next, including the
    // busy check and the checks on leaving the frame.
    connect(s, &wRecordSearch::eveAutoScan, this, &wTardy::NextButtonClicked);
    connect(s, &wRecordSearch::eveRecordChosen, this, &wTardy::NextButtonClicked);
    connect(s, &wRecordSearch::eveCaptureTabEvents, this, &wTardy::eveCaptureTabEvents);
    connect(s, &wRecordSearch::eveReleaseTabCapture, this, &wTardy::eveReleaseTabEvents);
    // Other tasks leave action as the panel set it before asking.
    connect(s, &wRecordSearch::eveGetAction, this, [this](int& action) {
        if (m_task == tcMarkTardy)
            action = 16;
        else if (m_task == tcMarkAbsent)
            action = 15;
    });
    // The host answers for this control's own position, then the search panel's offset inside it
    // is added so that the panel gets its own part of the picture. The offset in pixels is
    // multiplied by 15: a panel 10 pixels down adds 150 to top.
    connect(s, &wRecordSearch::eveGetBackgroundPicture, this, [this](int& top, int& left, QImage& picture) {
        emit eveGetBackgroundPicture(top, left, isFirstFrameOfTaskActive(), picture);
        top += (picFrame[frFind]->y() + wRecordSearch1->y()) * 15;
        left += (picFrame[frFind]->x() + wRecordSearch1->x()) * 15;
    });
    connect(s, &wRecordSearch::eveGetTitleAndDescForFrame, this,
            [this](int frame, int step, QString& title, QString& desc) {
                // Cleared first, because the options frame sets just a title and frames not
                // handled here set neither.
                desc.clear();
                const QString name = modProductCaption::captionTaskName(m_task);
                if (frame == wRecordSearch::frmIdentifier) {
                    title = name;
                    const auto cs = getCardSource();
                    const auto session = getDataSession();
                    const QString idField = cs ? cs->getKeyFields().getIDField() : QString();
                    // Without a session or record view the raw field name stands in for the
                    // caption.
                    const QString idCaption = session && session->getRecordView()
                        ? session->getRecordView()->getColumnAttributesList()->getCaptionForColumn(idField)
                        : idField;
                    desc = modProductCaption::captionScanOrEnterID(
                        idCaption, cs && cs->getTrackOptions().getAttendanceAdvancedOptions().getAllowDetailedLookup());
                } else if (frame == wRecordSearch::frmOptions) {
                    title = name + QStringLiteral(" ") + caption("Options");
                } else if (frame == wRecordSearch::frmRecordList) {
                    title = modProductCaption::captionSelectRecords(step);
                    desc = modProductCaption::captionSelectRecordsToView(step);
                }
            });
    auto* m = wRecordData1;
    connect(m, &wRecordManage::eveGetCardSource, this, &wTardy::eveGetCardSource);
    connect(m, &wRecordManage::eveGetLocation, this, &wTardy::eveGetLocation);
    connect(m, &wRecordManage::eveGetWDOSession, this, [this](auto& session) { session = getDataSession(); });
    // The callback hands out a bare pointer from a temporary shared pointer, so it stays valid
    // only while the host holds its own reference to the card source.
    wManualUpdateFields1->eveGetCardSource([this] { return getCardSource().get(); });
}

// ---- host requests

std::shared_ptr<clsAdminResCardSource> wTardy::getCardSource()
{
    // Asked anew on each call and not cached here, so a switch made by autoSelectCardSource is
    // seen by the next caller. The result stays null when no host answers, and callers have to
    // allow for that.
    std::shared_ptr<clsAdminResCardSource> cs;
    emit eveGetCardSource(cs);
    return cs;
}

std::shared_ptr<clsWDOSession> wTardy::getDataSession()
{
    // The session is requested for the card source in force at this moment, so a session pointer
    // fetched before a card source switch should be fetched again after it.
    return m_session.get(getCardSource(), true);
}

// findChildren searches recursively, so the controls inside the search, record and form panels are
// included.
QList<QWidget*> wTardy::getControls() const { return findChildren<QWidget*>(); }

// ---- set-up and the host's buttons

void wTardy::initializeContol()
{
    // Held until the method returns. BackButtonClicked, NextButtonClicked and
    // AlternateNextButtonClicked test the same queue and do nothing while it is busy.
    clsEventLock lock(m_queue);
    getDataSession();
    // The record is shown, never edited, here: its own action buttons are not offered.
    wRecordData1->initializeControl(false, false);
    wRecordData1->fraViewButtons->hide();
}

void wTardy::initializeRecordSearch()
{
    // Gathers the ID caption and the search options for the panel. With no card source or no
    // profile, the options that depend on it are passed as false, so the panel still comes up with
    // plain identifier entry.
    const auto cs = getCardSource();
    const auto session = getDataSession();
    const QString idField = cs ? cs->getKeyFields().getIDField() : QString();
    const QString idCaption = session && session->getRecordView()
        ? session->getRecordView()->getColumnAttributesList()->getCaptionForColumn(idField)
        : idField;
    const auto* o = cs ? &cs->getTrackOptions().getAttendanceAdvancedOptions() : nullptr;
    auto* p = profile();
    // In order after the caption: masked input, mapped fields, no register link, auto scan on,
    // selecting from a list, batch import, multiple selection on. The import choice comes from the
    // workstation profile, the other optional ones from the card source.
    wRecordSearch1->initializeControl(idCaption, o && o->getMaskIdInput(), o && o->getAllowDetailedLookup(), false, true,
                                      o && o->getAllowLookupFromList(),
                                      p && p->getTaskAttendance().getEnableOptionBatchAttendance(), true);
}

void wTardy::ResetUI(int task)
{
    // The task is stored before the search panel is set up, since the answers to the panel's title
    // and action requests depend on it.
    m_task = task;
    m_batchMode = false;
    clsEventLock lock(m_queue);
    initializeRecordSearch();
    // With -1 as the active frame, walk(true) begins at index 0 and showFrame has no previous
    // frame to hide.
    m_activeFrame = -1;
    for (QWidget* frame : picFrame)
        frame->hide();
    m_excused = false;
    // Cleared so that the summary for the next person does not show the check-in line of the last
    // one.
    m_checkInAttempted = false;
    wRecordSearch1->ResetUI();
    walk(true);
    // Undoes what a successful executeCheckIn did to the button, which it renames and disables.
    cmdCheckIn->setText(caption("Check In"));
    cmdCheckIn->setEnabled(true);
}

bool wTardy::isFirstFrameOfTaskActive() const
{
    // Both tests are needed: the search panel may still stand on its first inner frame while this
    // control already shows a later one.
    return m_activeFrame == frFind && wRecordSearch1->IsFirstFrameActive();
}

void wTardy::BackButtonClicked()
{
    if (m_queue.isBusy())
        return;
    // Back belongs to the search panel only while the find frame is showing one of the panel's
    // later inner frames. From its first inner frame, walk(false) finds nothing before frFind and
    // ends the task; from a later frame such as frRecord it returns to an earlier one.
    if (wRecordSearch1->IsFirstFrameActive() || m_activeFrame != frFind) {
        m_excused = false;
        walk(false);
    } else {
        wRecordSearch1->BackButtonClicked();
    }
}

void wTardy::NextButtonClicked()
{
    if (m_queue.isBusy())
        return;
    // While the find frame is active, Next first moves through the panel's own inner frames. Only
    // from the last of these does it leave the frame and start the search.
    if (m_activeFrame == frFind && !wRecordSearch1->isLastFrameActive()) {
        wRecordSearch1->NextButtonClicked();
        return;
    }
    if (!canLeaveFrame(m_activeFrame))
        return;
    // Drops an excused choice left from an earlier press of the alternate button, so plain Next
    // marks the person unexcused.
    m_excused = false;
    walk(true);
}

void wTardy::AlternateNextButtonClicked()
{
    // Same walk as Next, but executeAction will mark the tardy as excused. The flag is set after
    // the checks, so a form with invalid input leaves it unchanged.
    if (m_queue.isBusy() || !canLeaveFrame(m_activeFrame))
        return;
    m_excused = true;
    walk(true);
}

// ---- the frame walk

bool wTardy::manualUpdateRequired()
{
    // Decides whether the form frame takes part. Because it reads the current card source, the
    // answer can change after an automatic card source selection.
    const auto cs = getCardSource();
    return m_task == tcMarkTardy && cs && cs->getTrackOptions().getTardyOptions().getManualUpdateOnMarkTardy();
}

bool wTardy::autoSelectionBlocked(const clsAdminResCardSource* cs)
{
    // In a batch the form is entered at most once and its values go with each person marked, so
    // identifiers do not switch to or from a card source that requires the form.
    return m_batchMode && m_task == tcMarkTardy && cs && cs->getTrackOptions().getTardyOptions().getManualUpdateOnMarkTardy();
}

bool wTardy::canLeaveFrame(int frame)
{
    // More than a test: leaving the find frame also takes over the panel's batch mode, which
    // decides the frames that follow, and stops the auto-submit timer so that it cannot submit
    // again while a later frame is shown.
    if (frame == frFind) {
        m_batchMode = wRecordSearch1->isBatchMode();
        wRecordSearch1->toggleAutoSubmitTimer(false);
        return true;
    }
    if (frame == frManualUpdate)
        return wManualUpdateFields1->isInputValid();
    return true;
}

void wTardy::walk(bool forward)
{
    // enterFrame returns false to pass a frame over and true to end the walk. Marking one person
    // absent with the record step switched off goes from frFind through frRecord, which searches
    // but is not shown, and frManualUpdate, which is refused, to frSummary. The next press finds
    // frBatchResults refused too and reports the task finished. Since entering does real work, a
    // frame must not be entered just to see whether it would accept.
    if (forward) {
        for (int frame = m_activeFrame + 1; frame <= frBatchResults; ++frame)
            if (enterFrame(frame, true))
                return;
    } else {
        for (int frame = m_activeFrame - 1; frame >= frFind; --frame)
            if (enterFrame(frame, false))
                return;
    }
    emit eveTaskFinished(-1);
}

QString wTardy::actionCaption() const
{
    // Next marks a tardy person unexcused, as the alternate button stands for excused, so its
    // caption says so.
    if (m_task == tcMarkTardy)
        return modProductCaption::captionMarkUnexcused();
    if (m_task == tcMarkAbsent)
        return modProductCaption::captionMarkAbsent();
    return modProductCaption::captionNextButton();
}

void wTardy::showFrame(int frame)
{
    // The previous frame is hidden before the new one is shown, so the layout does not have to fit
    // both. The range test covers the -1 set by ResetUI.
    const int previous = m_activeFrame;
    m_activeFrame = frame;
    if (previous >= 0 && previous < picFrame.size())
        picFrame[previous]->hide();
    picFrame[frame]->show();
    emit eveSetMainMenuButton(true, true, modProductCaption::captionMainMenu());
}

// Decides whether a frame applies, does its work, shows it and sets the host's buttons. A frame
// that returns true normally becomes the active one; the exception is a failed search, which keeps
// the find frame.
bool wTardy::enterFrame(int frame, bool forward)
{
    const QString back = modProductCaption::captionBackButton();
    auto* p = profile();
    const bool excusedOffered = m_task == tcMarkTardy && p && p->getTaskAttendance().getEnableOptionExcusedTardy();
    switch (frame) {
    case frFind:
        // Going back gives up the person or batch: the card source switched to for the last
        // identifier is reverted, and batch mode is cleared so that the next search starts as a
        // single one.
        if (!forward) {
            restoreCardSource();
            m_batchMode = false;
        }
        showFrame(frFind);
        // Back leaves the task from here, so it is offered only where the workstation's default
        // task is the main menu.
        emit eveSetBackButton(p && p->getDefaultTask() == tcMainMenu, true, back);
        emit eveSetAlternateNextButton(false, false, QString());
        emit eveSetNextButton(true, wRecordSearch1->isLookupDataValid(), modProductCaption::captionNextButton());
        wRecordSearch1->resetIDField();
        wRecordSearch1->toggleAutoSubmitTimer(true);
        return true;
    case frRecord: {
        // A batch has no single record to show; executeBatch searches for each identifier itself.
        if (m_batchMode)
            return false;
        // Hides the message of an earlier attempt before searching again.
        wRecordSearch1->setLookupFailedMessageVisibility(false);
        // The search runs only on the way forward. Coming back from the form, the record found
        // earlier is still current and is shown again.
        if (forward) {
            bool cancelled = false, multiple = false;
            if (!findStep(cancelled, multiple)) {
                // A cancelled search shows no failure message, since the user ended it. The card
                // source is put back so that the next identifier starts from the original one.
                wRecordSearch1->setLookupFailedMessageVisibility(!cancelled, multiple);
                restoreCardSource();
                return true;   // the step ends with the find frame still shown
            }
            // The search itself can turn into a batch when several records were picked, so the
            // mode is tested a second time.
            if (m_batchMode)
                return false;
        }
        // Tested after the search, not before: even when the step is not shown, the record must be
        // found and made current for executeAction.
        if (p && !p->getTaskAttendance().getEnableStepShowRecord())
            return false;
        wRecordData1->setCurrentStatusCaption();
        showFrame(frRecord);
        emit eveSetBackButton(true, true, back);
        // When a form follows, the choice between excused and unexcused is left to that frame, and
        // this one offers a plain Next.
        if (manualUpdateRequired()) {
            emit eveSetAlternateNextButton(false, false, QString());
            emit eveSetNextButton(true, true, modProductCaption::captionNextButton());
        } else {
            emit eveSetAlternateNextButton(excusedOffered, true, modProductCaption::captionMarkExcused());
            emit eveSetNextButton(true, true, actionCaption());
        }
        return true;
    }
    case frManualUpdate:
        if (!manualUpdateRequired())
            return false;
        // Defaults are refreshed only when arriving from the front, so values already entered are
        // not overwritten on a backward entry.
        if (forward) {
            wManualUpdateFields1->initializeControl(3);
            wManualUpdateFields1->refreshDefaultValues();
        }
        lblManualUpdateDesc->setText(modL10::translate(QStringLiteral("Complete the information below and click <ST> to submit."),
                                                       {modProductCaption::captionMarkUnexcused()}));
        showFrame(frManualUpdate);
        emit eveSetBackButton(true, true, back);
        emit eveSetAlternateNextButton(excusedOffered, true, modProductCaption::captionMarkExcused());
        emit eveSetNextButton(true, true, actionCaption());
        wManualUpdateFields1->setFocusToFirstControl();
        return true;
    case frSummary: {
        // Entering this frame writes the marking, so it is refused on the way back.
        if (m_batchMode || !forward)
            return false;
        wRecordSearch1->setLookupFailedMessageVisibility(false);
        // An empty date is passed for a single person; batches pass the time that came with the
        // identifier.
        m_actionSucceeded = executeAction(QDateTime());
        showFrame(frSummary);
        const auto cs = getCardSource();
        const auto& attendance = cs->getTrackOptions().getAttendanceAdvancedOptions();
        const bool slipAutomatic = m_task == tcMarkTardy && attendance.getPrintSlipAutomatically()
                                && cs->getTrackOptions().getTardyOptions().getIncludeTardySlip();
        if (slipAutomatic)
            m_slipPrinted = printSlip();
        if (m_task == tcMarkTardy && attendance.getCheckInAutomatically())
            m_checkInSucceeded = executeCheckIn();
        // Comes last because it displays the results that the marking, the slip and the check-in
        // above have just stored.
        fillSummary();
        emit eveSetBackButton(false, true, back);
        emit eveSetNextButton(true, true, modProductCaption::captionDoneButton());
        emit eveSetAlternateNextButton(false, false, QString());
        return true;
    }
    case frBatchResults:
        // As with the summary, entering does the work, so a backward walk is refused; otherwise
        // the whole batch would be marked again.
        if (!m_batchMode || !forward)
            return false;
        m_actionSucceeded = executeBatch();
        showFrame(frBatchResults);
        emit eveSetBackButton(false, false, QString());
        emit eveSetNextButton(true, true, modProductCaption::captionDoneButton());
        emit eveSetAlternateNextButton(false, false, QString());
        // Asked once the batch has been processed and its results are on screen, so the scans are
        // still in the scanner until then.
        offerToClearScanner();
        return true;
    default:
        return false;
    }
}

// ---- finding the person

bool wTardy::findStep(bool& cancelled, bool& multiple)
{
    // Finds the person, or the group, by the method chosen on the search panel. On success the
    // record is current in the session; cancelled and multiple tell the caller which message to
    // show on failure.
    const auto session = getDataSession();
    if (!session || !session->isLinked()) {
        modMSGDB::showMsgConnectionError();
        return false;
    }
    switch (wRecordSearch1->getSearchMethod()) {
    case wRecordSearch::smIdentifier: {
        // Not passed on: automatic selection reports a skip only in batch mode, and this path is
        // for a single person.
        bool skipped = false;
        return executeRecordSearch(QString(), cancelled, skipped, multiple);
    }
    case wRecordSearch::smList: {
        const clsSelectionList& chosen = wRecordSearch1->getSelectedRecords();
        if (chosen.getNumberOfItems() == 0)
            return false;
        // One picked record is simply made current. With three picked, their IDs become the
        // panel's batch, the mode switches and the first of them is made current; enterFrame then
        // passes the record frame over and the walk ends at the batch results.
        if (chosen.getNumberOfItems() == 1)
            return wRecordData1->setCurrentRecordPosition(chosen.getFirstSelectedItem());
        wRecordSearch1->executeBatchDBParse();
        m_batchMode = true;
        return session->getRecordset() && session->getRecordset()->setAbsolutePosition(chosen.getFirstSelectedItem(), false);
    }
    default:
        return false;
    }
}

// Serves both single searches and batches. An empty givenId means the search panel is read; a
// batch passes each identifier in, so it must not be empty or the panel's content would be used
// instead. A non-empty identifier takes precedence over mapped fields.
bool wTardy::executeRecordSearch(const QString& givenId, bool& cancelled, bool& skipped, bool& multiple)
{
    QString id = givenId;
    std::shared_ptr<clsTokenValuePairList> pairs;
    if (id.isEmpty())
        wRecordSearch1->retrieveDataForLookup(id, pairs);
    bool exact = false;
    if (!id.isEmpty()) {
        autoSelectCardSource(id, skipped);
        // Fetched after the automatic selection, because the ID field must be that of the card
        // source now in force.
        const auto cs = getCardSource();
        pairs = std::make_shared<clsTokenValuePairList>();
        pairs->addTokenValuePair(cs ? cs->getKeyFields().getIDField() : QString(), id);
        exact = true;
    }
    const auto cs = getCardSource();
    // Nothing was entered, or there is no card source to search.
    if (!pairs || pairs->isEmpty() || !cs)
        return false;
    const auto& o = cs->getTrackOptions().getAttendanceAdvancedOptions();
    // An identifier is matched exactly, while mapped fields follow the strict matching option.
    // Showing multiple matches is turned off in a batch so that the loop does not stop for a
    // choice at each identifier.
    const bool found = wRecordData1->findMatchingRecord(pairs.get(), true, exact || o.getUseStrictMatching(),
                                                        !m_batchMode && o.getDisplayMultipleMatches(), &cancelled,
                                                        &multiple, exact);
    const auto session = getDataSession();
    const auto rs = session ? session->getRecordset() : nullptr;
    // Several of the matches were selected, so the search becomes a batch: 5 records with 3
    // selected give a batch of 3, while 1 selected stays a single person. The givenId test keeps a
    // batch already running from replacing its own list.
    if (found && givenId.isEmpty() && rs && rs->getRecordCount() > 1 && rs->getSelectionList().getNumberOfItems() > 1) {
        wRecordSearch1->executeBatchDBParse();
        m_batchMode = true;
    }
    return found;
}

// Switches to the card source that fits the identifier. A skip does not stop the search:
// executeRecordSearch goes on with the current card source, and executeBatch lists the identifier
// as skipped only if it is not found there.
void wTardy::autoSelectCardSource(const QString& id, bool& skipped)
{
    skipped = false;
    const auto list = modApp::getCardSources();
    if (id.trimmed().isEmpty() || !list)
        return;
    // Tested before and after the switch: first for the card source being left, then for the one
    // arrived at, whose options are known only once it is selected. In the second case the switch
    // is undone.
    if (autoSelectionBlocked(getCardSource().get())) {
        skipped = true;
        return;
    }
    if (!list->autoSelectCardSource(id))
        return;
    if (autoSelectionBlocked(getCardSource().get())) {
        skipped = true;
        restoreCardSource();
        return;
    }
    // The session and the record panel still belong to the former card source, so both are set up
    // again before the search.
    getDataSession();
    initializeContol();
}

void wTardy::restoreCardSource()
{
    const auto list = modApp::getCardSources();
    if (!list)
        return;
    // An invalid or false result means that nothing was reverted, and the session and record panel
    // can stay as they are. That makes the call cheap to repeat after each identifier of a batch.
    const QVariant reverted = list->revertToPreAutoSelectCardSource();
    if (!reverted.isValid() || !reverted.toBool())
        return;
    getDataSession();
    initializeContol();
}

// Gives 0 without a linked session or recordset, which lies outside the limits starting at 1 that
// executeAction and executeCheckIn set.
int wTardy::currentPosition()
{
    const auto session = getDataSession();
    const auto rs = session && session->isLinked() ? session->getRecordset() : nullptr;
    return rs ? rs->getAbsolutePosition() : 0;
}

// ---- acting on the person

bool wTardy::executeAction(const QDateTime& eventDate)
{
    // Marks the session's current record, so the search must have succeeded just before. Fails
    // without a card source or a linked recordset, and for tasks other than the two handled here.
    const auto cs = getCardSource();
    const auto session = getDataSession();
    const auto rs = session && session->isLinked() ? session->getRecordset() : nullptr;
    if (!cs || !rs)
        return false;
    clsSelectionList selection;
    // A selection holding just the current record: at position 37 of 250 the limits are 1 to 250
    // and the range 37 to 37. The max keeps the upper limit from dropping below 1 for an empty
    // recordset.
    selection.setLimits(1, std::max(1, rs->getRecordCount()));
    selection.addRange(currentPosition(), currentPosition());
    if (m_task == tcMarkTardy)
        return modAdminDBILog::markSelectedRecordsTardy(cs.get(), rs.get(), &selection,
                                                        wManualUpdateFields1->getManualUpdateFieldValues(), false,
                                                        m_excused, eventDate);
    if (m_task == tcMarkAbsent)
        return modAdminDBILog::markPeopleAbsentForCardSource(cs.get(), rs.get(), &selection, true, false, eventDate);
    return false;
}

bool wTardy::executeCheckIn()
{
    // Nothing to do counts as success here and below. These returns leave m_checkInAttempted
    // unset, so the summary shows no check-in line.
    if (m_task == tcMarkAbsent)
        return true;
    const auto cs = getCardSource();
    if (!cs)
        return false;
    const auto& attendance = cs->getTrackOptions().getAttendanceAdvancedOptions();
    if (!attendance.getShowCheckInButton() && !attendance.getCheckInAutomatically())
        return true;
    const auto session = getDataSession();
    const auto rs = session && session->isLinked() ? session->getRecordset() : nullptr;
    if (!rs)
        return false;
    // The location stays null when the host gives none, and is passed on like that.
    std::shared_ptr<clsAdminResLocation> location;
    emit eveGetLocation(location);
    clsSelectionList selection;
    selection.setLimits(1, std::max(1, rs->getRecordCount()));
    selection.addRange(currentPosition(), currentPosition());
    QString reason;
    bool any = false, changed = false;
    const clsTokenValuePairList none;
    // Success needs both a true result and the any flag set by the call; a run that returns true
    // without setting it counts as failed.
    const bool ok = modVACheckInOut::processGroupCheckIn(cs.get(), session.get(), location.get(), &selection, QString(),
                                                         &none, false, reason, any, changed, QDateTime(), true)
                 && any;
    if (ok) {
        cmdCheckIn->setText(modProductCaption::captionCheckedIn());
        // Prevents a second check-in of the same person from the summary. ResetUI enables the
        // button again for the next one.
        cmdCheckIn->setEnabled(false);
    } else {
        modMessages::showMsgCheckInFailedReason(reason);
    }
    // Set after a failure too, so that fillSummary shows a failed line and not none at all.
    m_checkInAttempted = true;
    return ok;
}

bool wTardy::printSlip() { return modTardy::printTardySlip(getCardSource().get(), getDataSession(), currentPosition()); }

void wTardy::cmdCheckIn_Click()
{
    // The summary is filled again so that its check-in line and colour follow the new result.
    m_checkInSucceeded = executeCheckIn();
    fillSummary();
}

void wTardy::cmdPrintTardySlip_Click() { printSlip(); }

// Only displays the stored results and starts no action, so it can run again after a manual
// check-in.
void wTardy::fillSummary()
{
    const auto cs = getCardSource();
    const auto& attendance = cs->getTrackOptions().getAttendanceAdvancedOptions();
    const bool tardy = m_task == tcMarkTardy;
    const bool includeSlip = cs->getTrackOptions().getTardyOptions().getIncludeTardySlip();
    // Hidden first and shown again below only where they apply, as the labels keep their state
    // from the previous person.
    lblPrintTardySlipResult->hide();
    lblCheckInResult->hide();
    lblConfirmationTitle->setText(tardy ? modProductCaption::captionMarkTardyResultTitle(m_actionSucceeded)
                                        : modProductCaption::captionMarkAbsentResultTitle(m_actionSucceeded));
    colour(lblConfirmationTitle, m_actionSucceeded, false);
    lblConfirmationInstructions->setText(tardy ? modProductCaption::captionMarkTardyResultMessage(m_actionSucceeded)
                                               : modProductCaption::captionMarkAbsentResultMessage(m_actionSucceeded));
    cmdCheckIn->setVisible(tardy && attendance.getShowCheckInButton());
    cmdPrintTardySlip->setVisible(tardy && attendance.getShowPrintButton() && includeSlip);
    lblMarkTardyResult->setText(QStringLiteral("- ")
                                + modProductCaption::captionMarkStudentResult(m_task, m_actionSucceeded));
    colour(lblMarkTardyResult, m_actionSucceeded, false);
    // The slip line reports automatic printing, so it appears under the same conditions that made
    // enterFrame print.
    if (tardy && attendance.getPrintSlipAutomatically() && includeSlip) {
        lblPrintTardySlipResult->show();
        lblPrintTardySlipResult->setText(QStringLiteral("- ") + modProductCaption::captionTardySlipPrintResult(m_slipPrinted));
        colour(lblPrintTardySlipResult, m_slipPrinted, true);
    }
    // Depends on an attempt having been made, not on the options, so it covers both the automatic
    // check-in and the button.
    if (m_checkInAttempted) {
        lblCheckInResult->show();
        lblCheckInResult->setText(QStringLiteral("- ")
                                  + (m_checkInSucceeded ? modProductCaption::captionCheckInSuccessful()
                                                        : modProductCaption::captionCheckInFailed()));
        colour(lblCheckInResult, m_checkInSucceeded, true);
    }
}

// ---- batches

bool wTardy::executeBatch()
{
    // Works on a copy of the panel's list, whose tokens are the identifiers and whose values are
    // the scan times. Each identifier is searched for, marked and sorted into one of three result
    // lists.
    const clsTokenValuePairList ids = wRecordSearch1->getBatchIDs();
    txtBatchResults->clear();
    if (ids.isEmpty())
        return false;
    QStringList succeeded, failed, skipped;
    // Token positions count from 1, so the last index is the count itself.
    for (int i = 1; i <= ids.getNumberOfTokenValuePairs(); ++i) {
        const QString id = ids.getTokenAtIndex(i);
        bool cancelled = false, skip = false, multiple = false;
        if (executeRecordSearch(id, cancelled, skip, multiple)) {
            // A value that does not convert to a valid time, such as an empty one, is replaced by
            // the current time.
            const QDateTime when = ids.getValueAtIndex(i).toDateTime();
            (executeAction(when.isValid() ? when : Clock::currentDateTime()) ? succeeded : failed) << id;
        } else {
            (skip ? skipped : failed) << id;
        }
        // Runs after each identifier, found or not. Otherwise one that switched the card source
        // would leave the next to be searched for in the wrong one.
        restoreCardSource();
    }
    lblBatchResultsTitle->setText(modProductCaption::captionTaskCompletedTitle(m_task, false).toString());
    lblBatchResultsDesc->setText(modProductCaption::captionTheResultsAreShownBelow());
    txtBatchResults->setPlainText(modTardy::batchResultsText(m_task, succeeded, failed, skipped, manualUpdateRequired()));
    // True means that the batch ran, not that everyone was marked: with 3 identifiers of which 1
    // fails, the result is still true and the text names the failed one.
    return true;
}

QString wTardy::getBatchResultsText() const { return txtBatchResults->toPlainText(); }

void wTardy::cmdSaveBatchResults_Click()
{
    const QString path = modDialogs::browseForSaveFile(caption("Save As..."), QString(),
                                                       QStringLiteral("Text File (*.txt)|*.txt|"),
                                                       QStringLiteral("results"), QStringLiteral(".txt"));
    // An empty path means that no file was chosen, which is not an error.
    if (path.trimmed().isEmpty())
        return;
    QFile file(path);
    // The box keeps its lines with LF; the file gets the CR LF the results were written with.
    QString text = txtBatchResults->toPlainText();
    text.replace(QLatin1Char('\n'), kCrLf);
    // Ends the last line as well: a box with "a" and "b" on two lines is written as a, CR LF, b,
    // CR LF. An empty box gives an empty file.
    if (!text.isEmpty() && !text.endsWith(kCrLf))
        text += kCrLf;
    // Opened without the Text flag, since Qt would otherwise turn each LF into CR LF on Windows
    // and double the CR.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        modCLShare::reportError(QStringLiteral("wTardy.cmdSaveBatchResults_Click"), modCLShare::kErrRuntime,
                                file.errorString());
}

// Offers to delete the scans once a batch read from the device has been processed. Returns true
// only if they were cleared; declining, a missing scanner and a failed clear all give false.
bool wTardy::offerToClearScanner()
{
    auto* p = profile();
    if (!p || !p->getTaskAttendance().getBatchAttendanceOptions().getAllowLoadScansFromDevice()
        || !wRecordSearch1->isImportingFromDevice() || !m_batchMode)
        return false;
    if (!modMessages::showMsgDeleteRecordsFromBarcodeScanner())
        return false;
    if (!modOpticon::connectToOpticonScanner(p->getTaskCheckInOut().getBatchCheckInOutOptions().getCOMPort())) {
        modMessages::showMsgNoOpticonScannerFound();
        return false;
    }
    // A connection can open without a scanner answering on it. From here on each way out
    // disconnects, so the port is not left open.
    if (!modOpticon::isOpticonScannerPresent()) {
        modOpticon::disconnectFromOpticonScanner();
        return false;
    }
    const bool cleared = modOpticon::clearOpticonScanner();
    modOpticon::disconnectFromOpticonScanner();
    return cleared;
}
