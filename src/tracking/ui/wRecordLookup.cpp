/*
 * Walks a record lookup through up to four frames: search, Today's List, record found and
 * confirmation. navigateFrames() tries the neighbouring frames in order, and enterFrame() shows
 * one, refuses it, or holds the walk where it is. m_todaysListMode, set by ResetUI(), decides
 * whether the walk begins with the search or the list. The record manager child shows the record
 * and reports a finished check-in or check-out, which is what moves the walk on to the
 * confirmation. An ID can switch the current card source for one lookup; returning to the search
 * or finishing the task switches it back.
 */
#include "tracking/ui/wRecordLookup.h"

#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/format/clsWDORecordView.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "text/modMSGDB.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/modAdminDBILog.h"
#include "platform/Clock.h"
#include "tracking/modRecordLookup.h"
#include "tracking/modVACheckInOut.h"
#include "tracking/clsOptionsPGTrack.h"
#include "dataui/ui/wRecordSelector.h"
#include "tracking/modRecordPrint.h"
#include "tracking/ui/wRecordManage.h"
#include "tracking/ui/wRecordSearch.h"
#include "util/clsSelectionList.h"
#include "util/clsTokenValuePairList.h"
#include "workstation/clsWorkstation.h"
#include "workstation/modTaskCodes.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace modRecordLookup;

namespace {
constexpr int kFindRecordTask = 2;
QString caption(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
} // namespace

wRecordLookup::wRecordLookup(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        auto* frame = new QWidget(this);
        // setConfirmation() colours this frame through its palette; a plain child widget does not
        // paint its Window colour unless auto-fill is on.
        frame->setAutoFillBackground(i == frConfirmation);
        frame->hide();
        outer->addWidget(frame);
        picFrame << frame;
    }
    auto* f0 = new QVBoxLayout(picFrame[frSearch]);
    f0->setContentsMargins(0, 0, 0, 0);
    wRecordSearch1 = new wRecordSearch(picFrame[frSearch]);
    f0->addWidget(wRecordSearch1);

    auto* f1 = new QVBoxLayout(picFrame[frTodaysList]);
    lblTodaysList = new QLabel(caption("Today's List"), picFrame[frTodaysList]);
    lblTodaysListDesc = new QLabel(caption("The following is a list of people that are expected today."), picFrame[frTodaysList]);
    lblTodaysListFilter = new QLabel(picFrame[frTodaysList]);
    lblTodaysListFilter->setObjectName(QStringLiteral("lblTodaysListFilter"));
    lblTodaysListFilter->setProperty("tag", QStringLiteral("DNT"));
    lblTodaysListFilter->setWordWrap(true);
    fraTodaysListButtons = new QWidget(picFrame[frTodaysList]);
    // The buttons get no layout. arrangeTodaysListButtons() places them by hand and relies on the
    // size set here.
    const auto button = [this](const char* caption) {
        auto* b = new QPushButton(tr(caption), fraTodaysListButtons);
        b->resize(130, 30);
        return b;
    };
    cmdUpdateExpectedVisitors = button("Refresh List");
    cmdPrint = button("Print");
    cmdCheckIn = button("Check In");
    cmdCheckOut = button("Check Out");
    cmdMarkTardyUnexcused = button("Unexcused Tardy");
    cmdMarkTardyExcused = button("Excused Tardy");
    cmdMarkAbsent = button("Mark Absent");
    wrsExpectedVisitors = new wRecordSelector(picFrame[frTodaysList]);
    wrsExpectedVisitors->setObjectName(QStringLiteral("wrsExpectedVisitors"));
    wrsExpectedVisitors->hide();
    lblTodaysListError = new QLabel(caption("Today's List could not be loaded. Check the settings in Visitor Group "
                                       "Properties > Record Lookup > Today's List."),
                                    picFrame[frTodaysList]);
    lblTodaysListError->setWordWrap(true);
    lblTodaysListError->hide();
    f1->addWidget(lblTodaysList);
    f1->addWidget(lblTodaysListDesc);
    f1->addWidget(lblTodaysListFilter);
    f1->addWidget(fraTodaysListButtons);
    f1->addWidget(wrsExpectedVisitors, 1);
    f1->addWidget(lblTodaysListError, 1, Qt::AlignCenter);

    auto* f2 = new QVBoxLayout(picFrame[frRecordFound]);
    lblRecordTitle = new QLabel(caption("Record Found"), picFrame[frRecordFound]);
    lblRecordInstructions = new QLabel(caption("The following matching record was found."), picFrame[frRecordFound]);
    wRecordManage1 = new wRecordManage(picFrame[frRecordFound]);
    f2->addWidget(lblRecordTitle);
    f2->addWidget(lblRecordInstructions);
    f2->addSpacing(6);
    f2->addWidget(wRecordManage1, 1);

    auto* f3 = new QVBoxLayout(picFrame[frConfirmation]);
    lblConfirmationTitle = new QLabel(caption("Check In Complete"), picFrame[frConfirmation]);
    lblConfirmationInstructions = new QLabel(
        caption("You have successfully checked in. Click the Finish button to return to the main menu."), picFrame[frConfirmation]);
    lblConfirmationTitle->setAlignment(Qt::AlignCenter);
    lblConfirmationInstructions->setAlignment(Qt::AlignCenter);
    lblConfirmationInstructions->setWordWrap(true);
    f3->addStretch(1);
    f3->addWidget(lblConfirmationTitle);
    f3->addSpacing(6);
    f3->addWidget(lblConfirmationInstructions);
    f3->addStretch(3);
    tmrFinish = new QTimer(this);
    tmrFinish->setInterval(kConfirmationMs);
    // One shot: it fires once after the confirmation is shown and is started again by
    // enterFrame().
    tmrFinish->setSingleShot(true);

    connect(tmrFinish, &QTimer::timeout, this, &wRecordLookup::tmrFinish_Timer);
    connect(cmdUpdateExpectedVisitors, &QPushButton::clicked, this, &wRecordLookup::cmdUpdateExpectedVisitors_Click);
    connect(cmdCheckIn, &QPushButton::clicked, this, &wRecordLookup::cmdCheckIn_Click);
    connect(cmdCheckOut, &QPushButton::clicked, this, &wRecordLookup::cmdCheckOut_Click);
    connect(cmdMarkAbsent, &QPushButton::clicked, this, &wRecordLookup::cmdMarkAbsent_Click);
    connect(cmdMarkTardyUnexcused, &QPushButton::clicked, this, &wRecordLookup::cmdMarkTardyUnexcused_Click);
    connect(cmdMarkTardyExcused, &QPushButton::clicked, this, &wRecordLookup::cmdMarkTardyExcused_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &wRecordLookup::cmdPrint_Click);
    connect(wrsExpectedVisitors, &wRecordSelector::selectionChanged, this,
            &wRecordLookup::wrsExpectedVisitors_selectionChanged);
    connect(wrsExpectedVisitors, &wRecordSelector::viewRecord, this, &wRecordLookup::wrsExpectedVisitors_viewRecord);
    connect(wrsExpectedVisitors, &wRecordSelector::eveGetColumnVisibility, this,
            &wRecordLookup::wrsExpectedVisitors_eveGetColumnVisibility);
    connect(wrsExpectedVisitors, &wRecordSelector::eveGetAdjustedCellValue, this,
            &wRecordLookup::wrsExpectedVisitors_eveGetAdjustedCellValue);
    wireChildren();
}

void wRecordLookup::wireChildren()
{
    auto* s = wRecordSearch1;
    connect(s, &wRecordSearch::eveGetCardSource, this, [this](auto& cs) { cs = getCardSource(); });
    connect(s, &wRecordSearch::eveGetWDOSession, this, [this](auto& session) { session = getDataSession(); });
    connect(s, &wRecordSearch::eveSetNextButton, this, &wRecordLookup::eveSetNextButton);
    connect(s, &wRecordSearch::eveSetBackButton, this, &wRecordLookup::eveSetBackButton);
    // Choosing a record counts as pressing Next, so it passes the same busy check.
    connect(s, &wRecordSearch::eveRecordChosen, this, &wRecordLookup::NextButtonClicked);
    connect(s, &wRecordSearch::eveCaptureTabEvents, this, &wRecordLookup::eveCaptureTabEvents);
    connect(s, &wRecordSearch::eveReleaseTabCapture, this, &wRecordLookup::eveReleaseTabEvents);
    connect(s, &wRecordSearch::eveGetBackgroundPicture, this, [this](int& top, int& left, QImage& picture) {
        // The host fills top and left first; this widget's child offsets are then added. At 15
        // twips to the pixel, offsets of 10 and 6 pixels add (10 + 6) * 15 = 240.
        emit eveGetBackgroundPicture(top, left, isFirstFrameOfTaskActive(), picture);
        // Twips, as the host measures them.
        top += (picFrame[frSearch]->y() + wRecordSearch1->y()) * 15;
        left += (picFrame[frSearch]->x() + wRecordSearch1->x()) * 15;
    });
    connect(s, &wRecordSearch::eveGetTitleAndDescForFrame, this,
            [this](int frame, int step, QString& title, QString& desc) {
                // Cleared first because the options frame sets a title but no description. For a
                // frame not handled here the title stays as passed in.
                desc.clear();
                if (frame == wRecordSearch::frmIdentifier) {
                    title = caption("Find Record");
                    desc = modProductCaption::captionScanOrEnterID(idColumnCaption(), true);
                } else if (frame == wRecordSearch::frmOptions) {
                    title = caption("Find Record") + QStringLiteral(" ") + caption("Options");
                } else if (frame == wRecordSearch::frmRecordList) {
                    title = modProductCaption::captionSelectRecords(step);
                    desc = modProductCaption::captionSelectRecordsToView(step);
                }
            });
    auto* m = wRecordManage1;
    connect(m, &wRecordManage::eveGetCardSource, this, &wRecordLookup::eveGetCardSource);
    connect(m, &wRecordManage::eveGetLocation, this, &wRecordLookup::eveGetLocation);
    connect(m, &wRecordManage::eveGetIsKioskMode, this, &wRecordLookup::eveGetIsKioskMode);
    connect(m, &wRecordManage::eveStartRegistrationTask, this, &wRecordLookup::eveStartRegistrationTask);
    connect(m, &wRecordManage::eveGetWDOSession, this, [this](auto& session) { session = getDataSession(); });
    connect(m, &wRecordManage::eveRecordActionChanged, this, [this](int action) {
        // During the four editing actions Back, Next and Main Menu are disabled, so the host's
        // buttons cannot leave a record in the middle of an edit.
        const bool enabled = !(action == raNew || action == raEdit || action == raMultipleEdit || action == raDuplicate);
        emit eveSetBackButton(true, enabled, modProductCaption::captionBackButton());
        emit eveSetNextButton(true, enabled, modProductCaption::captionFinishButton());
        emit eveSetMainMenuButton(true, enabled, modProductCaption::captionMainMenu());
    });
    connect(m, &wRecordManage::eveCheckInCompleted, this, [this](bool ok, const QString& message) {
        // Texts and colour are set before the walk shows the frame. A failed check-in comes this
        // way too, with ok false and its message.
        setConfirmation(true, ok, message);
        navigateFrames(true);
    });
    connect(m, &wRecordManage::eveCheckOutCompleted, this, [this](bool ok, const QString& message) {
        setConfirmation(false, ok, message);
        navigateFrames(true);
    });
}

// ---- host requests

std::shared_ptr<clsAdminResCardSource> wRecordLookup::getCardSource()
{
    std::shared_ptr<clsAdminResCardSource> cs;
    emit eveGetCardSource(cs);
    return cs;
}

std::shared_ptr<clsAdminResLocation> wRecordLookup::getLocation()
{
    std::shared_ptr<clsAdminResLocation> location;
    emit eveGetLocation(location);
    return location;
}

std::shared_ptr<clsWDOSession> wRecordLookup::getDataSession()
{
    // The session belongs to whatever group is current at the call, which matters after
    // autoSelectCardSource() has switched it.
    return m_session.get(getCardSource(), true);
}

clsWDORecordset* wRecordLookup::getLinkedRecordset()
{
    const auto session = getDataSession();
    // An unlinked session gives null. The raw pointer does not own the recordset, so it is fetched
    // at the point of use and not stored.
    return session && session->isLinked() ? session->getRecordset().get() : nullptr;
}

QString wRecordLookup::idColumnCaption()
{
    const auto cs = getCardSource();
    const auto session = getDataSession();
    const QString idField = cs ? cs->getKeyFields().getIDField() : QString();
    // Without a record view the bare field name serves as the caption; if the card source is
    // missing too, the result is empty.
    return session && session->getRecordView()
               ? session->getRecordView()->getColumnAttributesList()->getCaptionForColumn(idField)
               : idField;
}

// ---- operations the host calls

void wRecordLookup::Initialize()
{
    clsEventLock lock(m_queue);
    if (const auto session = getDataSession())
        session->synchronizeSession(false);
    wRecordManage1->initializeControl(false);
}

void wRecordLookup::ResetUI(bool isTodaysListMode)
{
    clsEventLock lock(m_queue);
    // The mode has to be set before the walk starts, because enterFrame() refuses the frame that
    // does not belong to it.
    m_todaysListMode = isTodaysListMode;
    if (m_todaysListMode)
        initializeTodaysList();
    else
        initializeRecordSearch();
    // From -1 a forward walk starts at frame 0. showFrame() hides nothing for -1, which is why the
    // frames are hidden in the loop below.
    m_activeFrame = -1;
    emit eveSetMainMenuButton(true, true, modProductCaption::captionMainMenu());
    for (QWidget* frame : picFrame)
        frame->hide();
    navigateFrames(true);
}

void wRecordLookup::initializeRecordSearch()
{
    const auto cs = getCardSource();
    if (!cs)
        return;
    const auto& o = cs->getTrackOptions().getRecordLookupAdvancedOptions();
    wRecordSearch1->initializeControl(idColumnCaption(), o.getMaskIdInput(), true, false, false,
                                      o.getAllowLookupFromList(), false, false);
}

bool wRecordLookup::isFirstFrameOfTaskActive()
{
    if (m_todaysListMode)
        return m_activeFrame == frTodaysList;
    // The search has inner steps, so in that mode its own first step must be showing as well.
    return m_activeFrame == frSearch && wRecordSearch1->IsFirstFrameActive();
}

// findChildren() descends through the whole tree, so the controls inside the child widgets are
// included.
QList<QWidget*> wRecordLookup::getControls() const { return findChildren<QWidget*>(); }

void wRecordLookup::NextButtonClicked()
{
    if (m_queue.isBusy())
        return;
    // Next depends on the frame: the list opens its selected record, the record-found frame ends
    // the task, the search first runs through its own steps.
    switch (m_activeFrame) {
    case frTodaysList:
        if (loadExpectedVisitor())
            navigateFrames(true);
        break;
    case frRecordFound:
        finishTask();
        break;
    case frConfirmation:
        tmrFinish->stop();
        // Next on the confirmation walks backwards, to the record just handled, which enterFrame()
        // then reads afresh.
        navigateFrames(false);
        break;
    case frSearch:
        if (wRecordSearch1->isLastFrameActive())
            navigateFrames(true);
        else
            wRecordSearch1->NextButtonClicked();
        break;
    default:
        break;
    }
}

void wRecordLookup::BackButtonClicked()
{
    if (m_queue.isBusy())
        return;
    // Back first unwinds the search's own steps. From the first frame the walk finds nothing lower
    // and finishes the task.
    if (m_activeFrame == frSearch && !wRecordSearch1->IsFirstFrameActive())
        wRecordSearch1->BackButtonClicked();
    else
        navigateFrames(false);
}

// When the time runs out the effect is that of Next on the confirmation: back to the record.
void wRecordLookup::tmrFinish_Timer() { navigateFrames(false); }

// ---- the frame walk

void wRecordLookup::navigateFrames(bool forward)
{
    // Stopped for every move, or a confirmation left by hand would cause a second step when its
    // time ran out.
    tmrFinish->stop();
    if (forward) {
        // Refused frames are skipped. From the search, Today's List returns false and the
        // record-found frame is tried next. In list mode, going back from the list reaches a
        // refused search and so finishTask().
        for (int frame = m_activeFrame + 1; frame <= frConfirmation; ++frame)
            if (enterFrame(frame, true))
                return;
    } else {
        for (int frame = m_activeFrame - 1; frame >= frSearch; --frame)
            if (enterFrame(frame, false))
                return;
    }
    finishTask();
}

// True when the walk ends here: the frame was entered, or the walk stays where it is.
bool wRecordLookup::enterFrame(int frame, bool forward)
{
    const QString back = modProductCaption::captionBackButton();
    switch (frame) {
    case frSearch: {
        if (m_todaysListMode)
            return false;
        // Going back undoes the group chosen for the last ID, so the next one is looked up
        // starting from the original group.
        if (!forward)
            revertAutoSelectedCardSource();
        showFrame(frSearch);
        const auto ws = modApp::getWorkstationOptions();
        // Back is offered on this first frame where the workstation's default task is the main
        // menu, and hidden otherwise.
        emit eveSetBackButton(ws && ws->getWorkstationProfile().getDefaultTask() == tcMainMenu, true, back);
        emit eveSetNextButton(true, wRecordSearch1->isLookupDataValid(), modProductCaption::captionNextButton());
        wRecordSearch1->resetIDField();
        return true;
    }
    case frTodaysList:
        if (!m_todaysListMode)
            return false;
        showFrame(frTodaysList);
        emit eveSetBackButton(true, true, back);
        // Next is hidden here; a record opens through the list's viewRecord signal.
        emit eveSetNextButton(false, false, QString());
        wrsExpectedVisitors->setFocus();
        return true;
    case frRecordFound:
        wRecordSearch1->setLookupFailedMessageVisibility(false);
        // Coming back, for instance from the confirmation, the record is read again and not
        // searched for.
        if (!forward) {
            wRecordManage1->refreshRecordData(raView);
        } else if (!m_todaysListMode) {
            // Reached in search mode. In list mode the record was already positioned by
            // loadExpectedVisitor() or the viewRecord handler.
            bool cancelled = false, multiple = false;
            if (!findRecord(cancelled, multiple)) {
                // A cancelled lookup shows no message. The result is true although the frame was
                // not entered: false would send the walk on to the confirmation. The search stays
                // in front, on the original group.
                wRecordSearch1->setLookupFailedMessageVisibility(!cancelled, multiple);
                revertAutoSelectedCardSource();
                return true;
            }
        }
        wRecordManage1->setCurrentStatusCaption();
        showFrame(frRecordFound);
        emit eveSetBackButton(true, true, back);
        emit eveSetNextButton(true, true, modProductCaption::captionOkButton());
        wRecordManage1->setFocusToFirstControl();
        return true;
    case frConfirmation:
        wRecordSearch1->setLookupFailedMessageVisibility(false);
        showFrame(frConfirmation);
        emit eveSetBackButton(true, true, back);
        emit eveSetNextButton(true, true, modProductCaption::captionOkButton());
        tmrFinish->start();
        return true;
    default:
        return false;
    }
}

void wRecordLookup::showFrame(int frame)
{
    // m_activeFrame is -1 after a reset, when there is no frame to hide.
    if (m_activeFrame >= 0 && m_activeFrame < picFrame.size())
        picFrame[m_activeFrame]->hide();
    m_activeFrame = frame;
    // Arranged at each showing, so changed rights, options or width take effect then.
    if (frame == frTodaysList)
        arrangeTodaysListButtons();
    picFrame[frame]->show();
}

void wRecordLookup::finishTask()
{
    // Before the signal, so the host finds its own group current when it reacts.
    revertAutoSelectedCardSource();
    emit eveTaskFinished();
}

void wRecordLookup::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_shown = true;
    // After the host has finished switching screens: hiding the menu moves the focus on.
    QTimer::singleShot(0, this, [this] {
        // Checked again because the widget may have been hidden or moved to another frame before
        // the event loop got here.
        if (m_shown && m_activeFrame == frSearch)
            wRecordSearch1->setFocusToIDTextBox();
    });
}

void wRecordLookup::hideEvent(QHideEvent* event)
{
    // A running timer would otherwise move the frames of a task no longer on screen.
    tmrFinish->stop();
    m_shown = false;
    QWidget::hideEvent(event);
}

// ---- finding the record

bool wRecordLookup::findRecord(bool& cancelled, bool& multiple)
{
    const auto session = getDataSession();
    if (!session || !session->isLinked()) {
        modMSGDB::showMsgConnectionError();
        return false;
    }
    switch (wRecordSearch1->getSearchMethod()) {
    case wRecordSearch::smIdentifier: {
        QString id;
        std::shared_ptr<clsTokenValuePairList> pairs;
        // If an ID comes back it takes precedence: it replaces pairs with one entry for the ID
        // field, and both kinds of lookup end in the same call.
        wRecordSearch1->retrieveDataForLookup(id, pairs);
        bool exact = false;
        if (!id.isEmpty()) {
            // This may switch the group, and with it the ID field and options, so the card source
            // is fetched after it.
            autoSelectCardSource(id);
            const auto cs = getCardSource();
            pairs = std::make_shared<clsTokenValuePairList>();
            pairs->addTokenValuePair(cs ? cs->getKeyFields().getIDField() : QString(), id);
            exact = true;
        }
        const auto cs = getCardSource();
        if (!pairs || pairs->isEmpty() || !cs)
            return false;
        const auto& o = cs->getTrackOptions().getRecordLookupAdvancedOptions();
        // An ID is matched strictly whatever the group's option says; other values follow the
        // option.
        return wRecordManage1->findMatchingRecord(pairs.get(), true, exact || o.getUseStrictMatching(),
                                                  o.getDisplayMultipleMatches(), &cancelled, &multiple, exact);
    }
    case wRecordSearch::smList: {
        const clsSelectionList& selected = wRecordSearch1->getSelectedRecords();
        if (selected.getNumberOfItems() == 0)
            return false;
        return wRecordManage1->setCurrentRecordPosition(selected.getFirstSelectedItem());
    }
    default:
        return false;
    }
}

void wRecordLookup::autoSelectCardSource(const QString& id)
{
    const auto list = modApp::getCardSources();
    // A blank ID is not offered to the list. If the list reports no switch, the current group's
    // controls stay as they are.
    if (id.trimmed().isEmpty() || !list || !list->autoSelectCardSource(id))
        return;
    bool watchListErrors = false;
    emit eveAreWatchlistErrorsPresent(watchListErrors);
    // A group whose watch lists have errors is not used: the switch is taken back and the lookup
    // goes on with the former group.
    if (watchListErrors) {
        list->revertToPreAutoSelectCardSource();
        return;
    }
    // The session of the group now current is opened (and fetched) on first use.
    getDataSession();
    // The record manager was set up for the former group and must follow the switch.
    wRecordManage1->initializeControl(false);
}

void wRecordLookup::revertAutoSelectedCardSource()
{
    const auto list = modApp::getCardSources();
    if (!list)
        return;
    const QVariant reverted = list->revertToPreAutoSelectCardSource();
    // An invalid or false value means nothing was switched back, so the set-up below is skipped
    // and a call without a prior switch changes nothing.
    if (!reverted.isValid() || !reverted.toBool())
        return;
    getDataSession();
    wRecordManage1->initializeControl(false);
}

void wRecordLookup::setConfirmation(bool checkIn, bool success, const QString& failureMessage)
{
    const Confirmation c = confirmation(checkIn, success, failureMessage);
    lblConfirmationTitle->setText(c.title);
    lblConfirmationInstructions->setText(c.instructions);
    QPalette palette = picFrame[frConfirmation]->palette();
    palette.setColor(QPalette::Window, QColor(QRgb(c.rgb)));
    picFrame[frConfirmation]->setPalette(palette);
    tmrFinish->setInterval(kConfirmationMs);
}

// ---- Today's List

bool wRecordLookup::isTodaysListEnabled()
{
    const auto ws = modApp::getWorkstationOptions();
    const auto cs = getCardSource();
    // Both levels must agree: the workstation's task option and the group's own.
    return ws && cs && ws->getWorkstationProfile().getTaskRecordLookup().getEnableTaskTodaysList()
        && cs->getTrackOptions().getEnableTodaysList();
}

void wRecordLookup::initializeTodaysList()
{
    if (!isTodaysListEnabled())
        return;
    const auto cs = getCardSource();
    auto session = getDataSession();
    const auto location = getLocation();
    // The tests run left to right and stop at the first failure. Linked and open are tested after
    // the load, since they describe its outcome, and the session is dereferenced once known to
    // exist.
    const bool loaded = session && loadTodaysListRecords(cs.get(), session.get(), location ? location->getID() : 0)
                     && session->isLinked() && session->getRecordset() && session->getRecordset()->isRecordsetOpen();
    lblTodaysListFilter->setText(cs ? todaysListFilterText(cs->getKeyFields(), location ? location->getID() : 0,
                                                           Clock::currentDate())
                                    : QString());
    if (loaded) {
        wrsExpectedVisitors->initializeRecordSelector(session, true, true, true, false, false, true, true, true);
        wrsExpectedVisitors->show();
        lblTodaysListError->hide();
    } else {
        // With no records left there is no selection, so enableTodaysListButtons() below disables
        // the actions.
        wrsExpectedVisitors->clearRecords();
        wrsExpectedVisitors->hide();
        lblTodaysListError->show();
    }
    // Last, because it reads the selection that the branches above have just changed.
    enableTodaysListButtons();
}

void wRecordLookup::wrsExpectedVisitors_eveGetColumnVisibility(const QString& columnName, bool& isVisible)
{
    const auto cs = getCardSource();
    if (!cs)
        return;
    const clsPGKeyFields& k = cs->getKeyFields();
    // Shows the ID, the four info fields and the arrival details. The empty test comes first
    // because an unset key field is an empty string and would match a nameless column.
    isVisible = !columnName.isEmpty()
             && (columnName == k.getIDField() || columnName == k.getInfoField1() || columnName == k.getInfoField2()
                 || columnName == k.getInfoField3() || columnName == k.getInfoField4()
                 || columnName == k.getArrivalDetailsField());
}

void wRecordLookup::wrsExpectedVisitors_eveGetAdjustedCellValue(const QString& columnName, QString& cellValue,
                                                                 unsigned& textColor)
{
    const auto cs = getCardSource();
    // An unset arrival field must not match a column without a name.
    if (!cs || cs->getKeyFields().getArrivalDetailsField().isEmpty()
        || columnName != cs->getKeyFields().getArrivalDetailsField())
        return;
    const ArrivalCell cell = arrivalCell(cellValue);
    cellValue = cell.text;
    textColor = cell.rgb;
}

clsSelectionList wRecordLookup::selectedRecords() { return wrsExpectedVisitors->getSelectedRecords(); }

void wRecordLookup::enableTodaysListButtons()
{
    const bool any = wrsExpectedVisitors->getSelectedRecords().getNumberOfItems() > 0;
    for (QPushButton* b : {cmdPrint, cmdCheckIn, cmdCheckOut, cmdMarkTardyUnexcused, cmdMarkTardyExcused, cmdMarkAbsent})
        b->setEnabled(any);
    // Refresh needs no selection, and stays usable after a failed load so it can be tried again.
    cmdUpdateExpectedVisitors->setEnabled(true);
}

void wRecordLookup::wrsExpectedVisitors_selectionChanged() { enableTodaysListButtons(); }

void wRecordLookup::wrsExpectedVisitors_viewRecord(int recordPosition)
{
    // The walk goes on only if the record could be positioned; otherwise the list stays and the
    // error names the position.
    if (wRecordManage1->setCurrentRecordPosition(recordPosition))
        navigateFrames(true);
    else
        modCLShare::reportError(QStringLiteral("wRecordLookup.wrsExpectedVisitors_viewRecord"), 0,
                                QStringLiteral("The record at position %1 could not be shown.").arg(recordPosition));
}

bool wRecordLookup::mayTrackPeople() const
{
    const auto user = modApp::getCurrentUser();
    // No current user means no right. The handlers ask again at the click, so a button shown
    // earlier does not decide.
    return user && user->getRoles().getAllowTrackPeople();
}

bool wRecordLookup::mayPrint() const
{
    const auto user = modApp::getCurrentUser();
    return user && user->getRoles().getAllowPrint();
}

void wRecordLookup::arrangeTodaysListButtons()
{
    const auto ws = modApp::getWorkstationOptions();
    const auto user = modApp::getCurrentUser();
    const bool track = user && user->getRoles().getAllowTrackPeople();
    bool checkIn = false, checkOut = false, tardy = false, excused = false, absent = false;
    if (ws) {
        auto& profile = ws->getWorkstationProfile();
        const auto& cio = profile.getTaskCheckInOut();
        const auto& att = profile.getTaskAttendance();
        // Automatic check-in/out from the status turns on both buttons, even where neither single
        // task is enabled.
        checkIn = cio.getEnableTaskCheckIn() || cio.getEnableOptionAutoCheckInOutFromStatus();
        checkOut = cio.getEnableTaskCheckOut() || cio.getEnableOptionAutoCheckInOutFromStatus();
        tardy = att.getEnableTaskMarkTardy();
        excused = tardy && att.getEnableOptionExcusedTardy();
        absent = att.getEnableOptionMarkAbsent();
    }
    const bool print = user && user->getRoles().getAllowPrint();
    // The order here is the order on the strip. Except for refresh and print, a button needs the
    // tracking right as well as its option.
    const QList<QPair<QPushButton*, bool>> buttons{{cmdUpdateExpectedVisitors, true},
                                                   {cmdPrint, print},
                                                   {cmdCheckIn, track && checkIn},
                                                   {cmdCheckOut, track && checkOut},
                                                   {cmdMarkTardyUnexcused, track && tardy},
                                                   {cmdMarkTardyExcused, track && excused},
                                                   {cmdMarkAbsent, track && absent}};
    // Takes the wider of frame and strip, as the strip may not have its final width yet while the
    // frame is hidden.
    const int stripWidth = qMax(picFrame[frTodaysList]->width(), fraTodaysListButtons->width());
    int x = 0, y = 0, height = cmdUpdateExpectedVisitors->height();
    for (const auto& [b, visible] : buttons) {
        b->setVisible(visible);
        if (!visible)
            continue;
        // Wraps to a new row. With 130 by 30 buttons and a 400 wide strip, three fit (x = 0, 130,
        // 260); the fourth would end at 520, so it goes to x 0, y 30 and the height becomes 60.
        // The x > 0 test keeps a button wider than the strip from leaving an empty row.
        if (x + b->width() > stripWidth && x > 0) {
            y += b->height();
            height = y + b->height();
            x = 0;
        }
        b->move(x, y);
        x += b->width();
    }
    // Without a layout in the strip, the outer layout learns the needed height from here.
    fraTodaysListButtons->setMinimumHeight(height);
}

bool wRecordLookup::loadExpectedVisitor()
{
    const clsSelectionList selection = selectedRecords();
    if (selection.getNumberOfItems() == 0) {
        modCLShare::showMessage(QStringLiteral("Please select a record and then click Next."), 0,
                                QStringLiteral("No Record Selected"), true, {});
        return false;
    }
    const auto cs = getCardSource();
    clsWDORecordset* rs = getLinkedRecordset();
    // The position is checked first on the recordset itself, and a failure keeps the list in
    // front.
    if (!cs || !rs || !rs->setAbsolutePosition(selection.getFirstSelectedItem(), false))
        return false;
    // The record opens whether or not the record-found screen could show it, as the list chose it.
    wRecordManage1->setCurrentRecordPosition(selection.getFirstSelectedItem());
    return true;
}

void wRecordLookup::todaysListCheckInOut(bool checkIn)
{
    if (!mayTrackPeople())
        return;
    const auto session = getDataSession();
    if (!session || !session->isLinked()) {
        modCLShare::showMessage(QStringLiteral("Unable to connect to the database"), 0, QString(), true, {});
        return;
    }
    // Copied before the run, since the reload below replaces the list it came from.
    const clsSelectionList selection = selectedRecords();
    QString message;
    bool anySucceeded = false, changed = false;
    if (!modRecordLookup::runGroupCheckInOut(checkIn, getCardSource().get(), session.get(), getLocation().get(),
                                             &selection, true, message, anySucceeded, changed))
        return;
    // Either flag is reason enough to reload, so the list shows the new status. If the run returns
    // false the list is left alone.
    if (anySucceeded || changed)
        initializeTodaysList();
}

void wRecordLookup::cmdMarkAbsent_Click()
{
    // Without a linked recordset nobody can be marked; the engine would say nothing either.
    if (!mayTrackPeople() || !getLinkedRecordset())
        return;
    const clsSelectionList selection = selectedRecords();
    const auto cs = getCardSource();
    modAdminDBILog::markPeopleAbsentForCardSource(cs.get(), getLinkedRecordset(), &selection, true, true, QDateTime());
}

void wRecordLookup::markSelectedTardy(bool excused)
{
    if (!mayTrackPeople())
        return;
    const clsSelectionList selection = selectedRecords();
    const auto cs = getCardSource();
    QStringList entered;
    // A cancelled entry returns before any record is marked.
    if (!askManualUpdateValues(cs.get(), mupMarkTardy, entered))
        return;
    // Reloads just when marking reports a change, so an unchanged list keeps its selection.
    if (modAdminDBILog::markSelectedRecordsTardy(cs.get(), getLinkedRecordset(), &selection, entered, true, excused,
                                                 QDateTime()))
        initializeTodaysList();
}

void wRecordLookup::cmdPrint_Click()
{
    // The busy test must precede the lock, which itself makes m_queue busy. While printing runs, a
    // second click is turned away here.
    if (!mayPrint() || m_queue.isBusy())
        return;
    clsEventLock lock(m_queue);
    const auto session = getDataSession();
    if (!session || !session->isLinked()) {
        modCLShare::showMessage(QStringLiteral("Unable to connect to the database"), 0, QString(), true, {});
        return;
    }
    const auto location = getLocation();
    modRecordPrint::printSelectedRecords(getCardSource().get(), session, selectedRecords(), location ? location->getID() : 0);
}
