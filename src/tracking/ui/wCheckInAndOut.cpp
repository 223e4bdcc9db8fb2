/*
 * Walks a check-in or check-out through a fixed row of frames, from finding the borrower and the
 * record to carrying out the action and showing its outcome. ResetUI starts a visit before the
 * first step; from there advanceStep goes forward or back, passing over steps that stepApplies or
 * the batch flag rules out. Card source, location and current task are asked of the host by
 * signals, and the data session stays on the found record for the later steps. m_queue and the
 * engine's busy state drop clicks during an action, while typed identifiers are held and looked up
 * afterwards.
 */
#include "tracking/ui/wCheckInAndOut.h"
#include "data/schema/clsWDOXColumnList.h"
#include "text/modMessages.h"
#include "tracking/clsHostLookupSettings.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/format/clsWDORecordView.h"
#include "data/session/clsWDOSession.h"
#include "devices/infSignatureDevice.h"
#include "devices/SignaturePadSettings.h"
#include "devices/modOpticon.h"
#include "devices/ui/wSignatureCapture.h"
#include "tracking/clsPadSignatureDevice.h"
#include "document/clsDocument.h"
#include "document/clsPrinterSettings.h"
#include "print/modPrint.h"
#include "print/ui/frmPrintProgress.h"
#include "base/modDialogs.h"
#include "objects/clsCompositeField.h"
#include "platform/Clock.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "text/modMSGDB.h"
#include "text/modProductCaption.h"
#include "text/ui/modL10Form.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/clsDataCenterDevices.h"
#include "tracking/clsOptionsNDA.h"
#include "tracking/modAdminLogCodes.h"
#include "tracking/modCheckInSteps.h"
#include "tracking/modVACheckInOut.h"
#include "tracking/modAdminDBILog.h"
#include "tracking/ui/wManualUpdateFields.h"
#include "tracking/ui/wNDAViewer.h"
#include "tracking/ui/wRecordSearch.h"
#include "util/clsSelectionList.h"
#include "workstation/clsWorkstation.h"
#include "workstation/clsWorkstationDevices.h"
#include "workstation/modTaskCodes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFormLayout>
#include <QKeyEvent>
#include <QWindow>
#include <QGridLayout>
#include <QTextDocument>
#include <QTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// Null when there are no workstation options, so callers test the pointer before they read a
// setting and otherwise treat the option as off.
clsWSTaskCheckInOut* taskSettings()
{
    auto ws = modApp::getWorkstationOptions();
    return ws ? &ws->getWorkstationProfile().getTaskCheckInOut() : nullptr;
}

// Falls back to the main menu when there are no workstation options. advanceStep compares the
// result with tcMainMenu to set the first flag of the Back button on the opening steps.
int defaultTask()
{
    auto ws = modApp::getWorkstationOptions();
    return ws ? ws->getWorkstationProfile().getDefaultTask() : int(tcMainMenu);
}

// Signature pictures wait here between the signature step and the action: a folder of this
// program run that only its owner can read, removed with everything in it at the end.
QTemporaryDir& privateTemporaryFolder()
{
    // The folder is made on the first call and lives until the program ends, longer than the
    // screens that put pictures in it. Creation can fail without an exception, so the caller has
    // to ask isValid() before using a path from it.
    static QTemporaryDir dir;
    return dir;
}

QLabel* titleLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

QLabel* textLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

wCheckInAndOut::wCheckInAndOut(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    // Frames are appended in step order and later indexed by step number, so picFrame[step] is
    // right only while the steps start at 0 and run without gaps up to stBatchResults. A new step
    // needs its place in this range and a case in both stepApplies and advanceStep.
    for (int i = stBorrower; i <= stBatchResults; ++i) {
        auto* frame = new QWidget(this);
        frame->setObjectName(QStringLiteral("picFrame%1").arg(i));
        frame->hide();
        picFrame << frame;
        outer->addWidget(frame);
    }
    // 0: the borrower, looked up in the group's host data source.
    auto* f0 = new QVBoxLayout(picFrame[stBorrower]);
    lblBorrowerLookupTitle = titleLabel(QStringLiteral("Find Borrower"), picFrame[stBorrower]);
    lblBorrowerLookupInstructions = textLabel(QString(), picFrame[stBorrower]);
    f0->addWidget(lblBorrowerLookupTitle);
    f0->addWidget(lblBorrowerLookupInstructions);
    auto* slotGrid = new QGridLayout;
    for (int n = 0; n < 4; ++n) {
        lblBorrowerLookupMappedFieldName[n] = new QLabel(picFrame[stBorrower]);
        txtBorrowerLookupMappedFieldData[n] = new QLineEdit(picFrame[stBorrower]);
        txtBorrowerLookupMappedFieldData[n]->setObjectName(QStringLiteral("txtBorrowerLookupMappedFieldData%1").arg(n));
        txtBorrowerLookupMappedFieldData[n]->setMaxLength(255);
        slotGrid->addWidget(lblBorrowerLookupMappedFieldName[n], n, 0);
        slotGrid->addWidget(txtBorrowerLookupMappedFieldData[n], n, 1);
        // textEdited fires for typing and not for setText or clear, so the error of the last
        // lookup disappears once the clerk starts to correct a value, but not when the code
        // empties the boxes.
        connect(txtBorrowerLookupMappedFieldData[n], &QLineEdit::textEdited, this,
                [this] { lblBorrowerLookupError->hide(); });
    }
    f0->addLayout(slotGrid);
    lblBorrowerLookupError = textLabel(QString(), picFrame[stBorrower]);
    lblBorrowerLookupError->setStyleSheet(QStringLiteral("color: #FF0000;"));
    f0->addWidget(lblBorrowerLookupError);
    f0->addStretch(1);
    clearBorrowerLookup();

    auto* f1 = new QVBoxLayout(picFrame[stSearch]);
    wRecordSearch1 = new wRecordSearch(picFrame[stSearch]);
    f1->addWidget(wRecordSearch1);
    wireRecordSearch();

    auto* f2 = new QVBoxLayout(picFrame[stRecordFound]);
    lblRecordFoundTitle = titleLabel(QStringLiteral("Record Found"), picFrame[stRecordFound]);
    f2->addWidget(lblRecordFoundTitle);
    f2->addWidget(textLabel(QStringLiteral("The following matching record was found."), picFrame[stRecordFound]));
    wrdRecord = new QLabel(picFrame[stRecordFound]);
    // The DNT tag sits on the controls whose text is data, such as record values, messages and
    // batch results. It has to be set before localizeCompositeControl runs at the end of this
    // constructor.
    wrdRecord->setProperty("tag", QStringLiteral("DNT"));
    wrdRecord->setTextFormat(Qt::PlainText);
    f2->addWidget(wrdRecord, 1);

    auto* f3 = new QVBoxLayout(picFrame[stAgreement]);
    lblNDATitle = titleLabel(QString(), picFrame[stAgreement]);
    lblNDADesc = textLabel(QString(), picFrame[stAgreement]);
    wNDAViewer1 = new wNDAViewer(picFrame[stAgreement]);
    f3->addWidget(lblNDATitle);
    f3->addWidget(lblNDADesc);
    f3->addWidget(wNDAViewer1, 1);
    connect(wNDAViewer1, &wNDAViewer::eveAgreementClicked, this, &wCheckInAndOut::wNDAViewer1_eveAgreementClicked);

    auto* f4 = new QVBoxLayout(picFrame[stSignature]);
    f4->addWidget(titleLabel(QStringLiteral("Signature Capture"), picFrame[stSignature]));
    lblSignatureCaptureInstructions = textLabel(QString(), picFrame[stSignature]);
    f4->addWidget(lblSignatureCaptureInstructions);
    picSignaturePreview = new QWidget(picFrame[stSignature]);
    auto* preview = new QVBoxLayout(picSignaturePreview);
    imgSignature = new QLabel(picSignaturePreview);
    imgSignature->hide();
    preview->addWidget(imgSignature);
    f4->addWidget(picSignaturePreview, 1);
    cmdClearSignature = new QPushButton(QStringLiteral("Clear"), picFrame[stSignature]);
    f4->addWidget(cmdClearSignature);
    connect(cmdClearSignature, &QPushButton::clicked, this, &wCheckInAndOut::cmdClearSignature_Click);

    auto* f5 = new QVBoxLayout(picFrame[stManualUpdate]);
    f5->addWidget(titleLabel(QStringLiteral("Complete Form"), picFrame[stManualUpdate]));
    lblManualUpdateFieldDesc = textLabel(QString(), picFrame[stManualUpdate]);
    f5->addWidget(lblManualUpdateFieldDesc);
    wManualUpdateFields1 = new wManualUpdateFields(picFrame[stManualUpdate]);
    // The callback has to return a plain pointer, while getCardSource returns a shared one that
    // would end with the lambda. m_manualCardSource keeps a reference, so the pointer handed out
    // stays valid until the next request replaces it.
    wManualUpdateFields1->eveGetCardSource([this] {
        m_manualCardSource = getCardSource();
        return m_manualCardSource.get();
    });
    f5->addWidget(wManualUpdateFields1, 1);

    auto* f6 = new QVBoxLayout(picFrame[stResult]);
    lblConfirmationTitle = titleLabel(QString(), picFrame[stResult]);
    lblConfirmationInstructions = textLabel(QString(), picFrame[stResult]);
    lblAdditionalInfo = textLabel(QString(), picFrame[stResult]);
    lblAdditionalInfo->setProperty("tag", QStringLiteral("DNT"));
    f6->addStretch();
    f6->addWidget(lblConfirmationTitle);
    f6->addWidget(lblConfirmationInstructions);
    f6->addSpacing(16);
    f6->addWidget(lblAdditionalInfo);
    f6->addStretch();
    // Without its own background fill the frame would not paint the palette colour with which
    // showResult signals the outcome.
    picFrame[stResult]->setAutoFillBackground(true);

    auto* f7 = new QVBoxLayout(picFrame[stCheckOutComplete]);
    f7->addWidget(titleLabel(QStringLiteral("Check Out Complete"), picFrame[stCheckOutComplete]));
    f7->addWidget(textLabel(QStringLiteral("You can check out more assets using the same borrower's information by "
                                           "clicking on the button below."),
                            picFrame[stCheckOutComplete]));
    cmdCheckOutAgain = new QPushButton(QStringLiteral("Check out more assets"), picFrame[stCheckOutComplete]);
    f7->addWidget(cmdCheckOutAgain);
    connect(cmdCheckOutAgain, &QPushButton::clicked, this, &wCheckInAndOut::cmdCheckOutAgain_Click);

    auto* f8 = new QVBoxLayout(picFrame[stBatchResults]);
    lblBatchCheckInOutResultsTitle = titleLabel(QStringLiteral("Batch Check In Complete"), picFrame[stBatchResults]);
    f8->addWidget(lblBatchCheckInOutResultsTitle);
    f8->addWidget(textLabel(QStringLiteral("The results are shown below."), picFrame[stBatchResults]));
    txtBatchCheckInOutResults = new QTextEdit(picFrame[stBatchResults]);
    txtBatchCheckInOutResults->setReadOnly(true);
    txtBatchCheckInOutResults->setProperty("tag", QStringLiteral("DNT"));
    f8->addWidget(txtBatchCheckInOutResults, 1);
    cmdSaveBatchResults = new QPushButton(QStringLiteral("Save As..."), picFrame[stBatchResults]);
    f8->addWidget(cmdSaveBatchResults);
    connect(cmdSaveBatchResults, &QPushButton::clicked, this, &wCheckInAndOut::cmdSaveBatchResults_Click);

    tmrAuto = new QTimer(this);
    tmrFinish = new QTimer(this);
    // A starting value only: showResult sets the interval again for each finished action,
    // according to success or failure. Both timers repeat until stopped, which is why canLeaveStep
    // stops this one and advanceStep stops tmrAuto.
    tmrFinish->setInterval(kFailureResultMs);
    connect(tmrAuto, &QTimer::timeout, this, &wCheckInAndOut::tmrAuto_Timer);
    connect(tmrFinish, &QTimer::timeout, this, &wCheckInAndOut::tmrFinish_Timer);
    modL10::localizeCompositeControl(this);
}

wCheckInAndOut::~wCheckInAndOut()
{
    // The temporary folder lasts as long as the program, so without this a signature picture of a
    // visit that was never finished would stay there after the screen has gone.
    if (!m_temporarySignature.isEmpty())
        QFile::remove(m_temporarySignature);
}

// Connects the search control to this screen. Its requests for card source and session are
// answered through the same getters as the steps use, so both work on one recordset; its button
// and tab signals are passed straight on to the host, and a scan or a chosen record acts like a
// click on Next.
void wCheckInAndOut::wireRecordSearch()
{
    auto* s = wRecordSearch1;
    connect(s, &wRecordSearch::eveGetCardSource, this, [this](auto& cs) { cs = getCardSource(); });
    connect(s, &wRecordSearch::eveGetWDOSession, this, [this](auto& session) { session = getDataSession(); });
    connect(s, &wRecordSearch::eveSetNextButton, this, &wCheckInAndOut::eveSetNextButton);
    connect(s, &wRecordSearch::eveSetBackButton, this, &wCheckInAndOut::eveSetBackButton);
    connect(s, &wRecordSearch::eveSetMainMenuButton, this, &wCheckInAndOut::eveSetMainMenuButton);
    connect(s, &wRecordSearch::eveAutoScan, this, &wCheckInAndOut::NextButtonClicked);
    connect(s, &wRecordSearch::eveRecordChosen, this, &wCheckInAndOut::NextButtonClicked);
    connect(s, &wRecordSearch::eveNewRegistration, this, [this] { leaveTask(1); });
    connect(s, &wRecordSearch::eveGetAction, this, [this](int& action) { action = m_actionCode; });
    connect(s, &wRecordSearch::eveCaptureTabEvents, this, &wCheckInAndOut::eveCaptureTabEvents);
    connect(s, &wRecordSearch::eveReleaseTabCapture, this, &wCheckInAndOut::eveReleaseTabEvents);
    connect(s, &wRecordSearch::eveGetBackgroundPicture, this, [this](int& top, int& left, QImage& picture) {
        emit eveGetBackgroundPicture(top, left, isFirstFrameOfTaskActive(), picture);
        // The host gives the offset for this widget, and the position of the search control inside
        // it is added. Positions are in pixels and the offsets count 15 to a pixel: with the frame
        // at y 10 and the control at y 4 inside it, top grows by 14 * 15 = 210.
        top += (picFrame[stSearch]->y() + wRecordSearch1->y()) * 15;
        left += (picFrame[stSearch]->x() + wRecordSearch1->x()) * 15;
    });
    connect(s, &wRecordSearch::eveGetTitleAndDescForFrame, this,
            [this](int frame, int step, QString& title, QString& desc) {
                // Three cases: the record list has its own two captions, frames after the options
                // frame leave title and description as the search control set them, and the frames
                // up to it take the task title. Of these last ones, just the identifier frame also
                // gets a description.
                if (frame == wRecordSearch::frmRecordList) {
                    title = modProductCaption::captionSelectRecords(step);
                    desc = modProductCaption::captionSelectRecordsToView(step);
                    return;
                }
                if (frame > wRecordSearch::frmOptions)
                    return;
                title = getTaskTitle();
                desc.clear();
                if (frame != wRecordSearch::frmIdentifier)
                    return;
                auto cs = getCardSource();
                auto session = getDataSession();
                const QString idField = cs ? cs->getKeyFields().getIDField() : QString();
                const QString caption = session && session->getRecordView()
                                            ? session->getRecordView()->getColumnAttributesList()->getCaptionForColumn(idField)
                                            : idField;
                desc = modProductCaption::captionScanOrEnterID(
                    caption, cs && cs->getTrackOptions().getCheckInOutAdvancedOptions().getAllowDetailedLookup());
            });
}

// ---- host requests

std::shared_ptr<clsAdminResCardSource> wCheckInAndOut::getCardSource()
{
    std::shared_ptr<clsAdminResCardSource> cs;
    emit eveGetCardSource(cs);
    return cs;
}

std::shared_ptr<clsAdminResLocation> wCheckInAndOut::getLocation()
{
    std::shared_ptr<clsAdminResLocation> location;
    emit eveGetLocation(location);
    return location;
}

int wCheckInAndOut::getCardSourceID()
{
    auto cs = getCardSource();
    return cs ? cs->getID() : 0;
}

int wCheckInAndOut::getDataCenterTask()
{
    int task = 0;
    emit eveGetDataCenterTask(task);
    return task;
}

std::shared_ptr<clsWDOSession> wCheckInAndOut::getDataSession()
{
    // The session is cached together with the ID of the group it belongs to. When an identifier
    // switches the group, the next call replaces the session with one on no rows, and so does the
    // call after switching back. A found record is therefore lost as soon as the group changes,
    // and the group must not be given back before the action is done.
    auto cs = getCardSource();
    if (!cs)
        return nullptr;
    // One session per card source: the find leaves it on the record that the later steps use.
    if (!m_session || m_sessionCardSourceId != cs->getID()) {
        m_session = cs->getWDOSession();
        m_sessionCardSourceId = cs->getID();
        // Opened on no rows: a search fetches what it asks for, so the screen opens as fast for
        // a million people as for ten.
        if (m_session)
            m_session->synchronizeForAdd();
    }
    return m_session;
}

// Gives a plain pointer that the caller does not own; it is null without a session, a link or an
// opened recordset. m_session keeps it alive, so it has to be fetched again after anything that
// can change the group.
clsWDORecordset* wCheckInAndOut::getRecordset()
{
    auto session = getDataSession();
    return session && session->isLinked() && session->getRecordset() ? session->getRecordset().get() : nullptr;
}

QString wCheckInAndOut::getIDValue()
{
    auto cs = getCardSource();
    clsWDORecordset* rs = getRecordset();
    // An empty result covers a missing group, a missing recordset and a recordset that is on no
    // row. executeAction relies on this to refuse a check-out without an ID.
    if (!cs || !rs || !rs->isPointingToValidRecord())
        return {};
    return rs->getFieldValue(cs->getKeyFields().getIDField()).toString();
}

void wCheckInAndOut::leaveTask(int task)
{
    // The group is given back and all three timers are stopped before the host is told, so no
    // timer can press Next on a screen that has been left, and the host finds the group that was
    // current before the identifier chose another.
    revertAutoSelectedCardSource();
    tmrAuto->stop();
    tmrFinish->stop();
    wRecordSearch1->toggleAutoSubmitTimer(false);
    emit eveHideMe(task);
}

// ---- set-up

void wCheckInAndOut::Initialize()
{
    {
        // The lock keeps the screen busy while session and device are exchanged, and the inner
        // block ends it before the timer is set. Resetting m_session first forces a fresh session
        // even if the group has the same ID as before.
        clsEventLock lock(m_queue);
        m_session.reset();
        getDataSession();
        m_borrowerValues.clearTokenValuePairs();
        stopSignaturePad();
        // A device handed in through setSignatureDevice is kept. Otherwise one is set up, and just
        // for a group that captures signatures at check-in or at check-out.
        if (!m_deviceGiven) {
            auto cs = getCardSource();
            const bool captures = cs && (cs->getTrackOptions().getCaptureSignatureAtCheckIn()
                                         || cs->getTrackOptions().getCaptureSignatureAtCheckOut());
            if (captures) {
                // The pad the workstation names; the touch screen is the screen's own capture box.
                bool touch = true;
                std::shared_ptr<infSignatureDevice> pad;
                if (const auto ws = modApp::getWorkstationOptions()) {
                    auto& devices = ws->getWorkstationProfile().getDeviceOptions();
                    pad = createWorkstationSignatureDevice(devices.getSignaturePadDeviceName(),
                                                           &devices.GetSignaturePadOptions(), touch);
                }
                // The capture box is made once and used again at later calls. It starts hidden,
                // because startSignaturePad shows it when the signature step opens.
                if (touch && !m_captureBox) {
                    m_captureBox = new wSignatureCapture(picSignaturePreview);
                    picSignaturePreview->layout()->addWidget(m_captureBox);
                    m_captureBox->hide();
                }
                if (m_captureBox)
                    m_captureBox->hide();
                m_deviceWidget = touch ? m_captureBox : nullptr;
                // The capture box belongs to its Qt parent, so the shared pointer gets a deleter
                // that does nothing; an ordinary one would delete the widget a second time. For a
                // pad, m_deviceWidget stays null, which is how the other methods tell a pad from
                // the touch screen.
                m_signatureDevice = touch ? std::shared_ptr<infSignatureDevice>(m_captureBox, [](infSignatureDevice*) {})
                                          : pad;
            }
        }
    }
    auto cs = getCardSource();
    const int wait = cs ? cs->getTrackOptions().getCheckInOutAdvancedOptions().getPreviewWaitTime() : 0;
    // The preview time is set in seconds and the timer takes milliseconds, with at least one
    // second: 0 gives 1000 and 5 gives 5000. An interval of 0 would leave the preview before
    // anybody could read it.
    tmrAuto->setInterval(qMax(1, wait) * 1000);
}

void wCheckInAndOut::setSignatureDevice(std::shared_ptr<infSignatureDevice> device)
{
    m_signatureDevice = std::move(device);
    m_deviceGiven = true;
}

void wCheckInAndOut::setBatchIDs(const clsTokenValuePairList& ids) { wRecordSearch1->setBatchIDs(ids); }

void wCheckInAndOut::ResetUI(bool is_check_in_mode_)
{
    // Must come first: everything below asks for the current card source and its session, and
    // these have to belong to the group in force before the last identifier chose its own.
    // Identifiers still waiting in m_pendingIDs are deliberately untouched, since advanceStep
    // calls this method to go on with them.
    revertAutoSelectedCardSource();
    m_batch = false;
    m_actionCode = is_check_in_mode_ ? laCheckIn : laCheckOut;
    clsEventLock lock(m_queue);
    // A new visit finds records among all of them again, not among the last visit's matches:
    // the session is opened again on no rows.
    if (auto session = getDataSession()) {
        if (session->getRecordset())
            session->getRecordset()->closeRecordset();
        session->synchronizeForAdd();
    }
    auto cs = getCardSource();
    auto session = getDataSession();
    // The two branches differ in kind, so the options are copied and the reference keeps that copy
    // alive to the end of the method. Without a card source the default options apply.
    const auto& o = cs ? cs->getTrackOptions().getCheckInOutAdvancedOptions() : clsOptionsPGCheckInOut();
    const QString idField = cs ? cs->getKeyFields().getIDField() : QString();
    const QString idCaption = session && session->getRecordView()
                                  ? session->getRecordView()->getColumnAttributesList()->getCaptionForColumn(idField)
                                  : idField;
    const clsWSTaskCheckInOut* task = taskSettings();
    wRecordSearch1->initializeControl(idCaption, o.getMaskIdInput(), o.getAllowDetailedLookup(), false, true,
                                      o.getAllowLookupFromList(), task && task->getEnableOptionBatchCheckInOut(), true);
    m_borrowerValues.clearTokenValuePairs();
    m_signature = QImage();
    if (!m_temporarySignature.isEmpty()) {
        QFile::remove(m_temporarySignature);
        m_temporarySignature.clear();
    }
    imgSignature->clear();
    imgSignature->hide();
    m_signatureEdited = false;
    if (m_signatureDevice)
        m_signatureDevice->clear();
    // -1 stands for no step shown. The forward walk then begins at step 0, and showStep has no
    // previous frame to hide, which is why all frames are hidden here.
    m_currentStep = -1;
    hideAllSteps();
    lock.leave();
    // The walk runs unguarded so that the steps it shows can be left again; the busy flag covered
    // the set-up.
    advanceStep(true);
}

// ---- the action and what decides it

bool wCheckInAndOut::isCurrentlyCheckedIn(bool* failed)
{
    // Status 1 counts as checked in and any other value as not. Callers that do not pass failed
    // cannot tell an unreadable status from a person who is out, so executeCheckInOrOut passes it
    // before it acts.
    int status = 0;
    const bool ok = modVACheckInOut::queryCardHolderStatus(getCardSourceID(), getIDValue(), status);
    if (failed)
        *failed = !ok;
    return status == 1;
}

// With the automatic option the direction is the opposite of the person's logged status: checked
// in means check out. Each call queries the status again, so the answer turns round once the
// action is logged. Code that runs after the action must pass on the direction that was carried
// out instead of asking here.
bool wCheckInAndOut::isCheckInAction()
{
    const clsWSTaskCheckInOut* task = taskSettings();
    if (task && task->getEnableOptionAutoCheckInOutFromStatus())
        return !isCurrentlyCheckedIn();
    return m_actionCode == laCheckIn;
}

QString wCheckInAndOut::getActionCaption()
{
    return modProductCaption::captionActionName(isCheckInAction() ? laCheckIn : laCheckOut);
}

QString wCheckInAndOut::getTaskTitle()
{
    const clsWSTaskCheckInOut* task = taskSettings();
    QString title;
    if (task && task->getEnableOptionAutoCheckInOutFromStatus())
        title = modProductCaption::captionTaskName(tcCheckInOut);
    else
        title = modProductCaption::captionTaskName(m_actionCode == laCheckIn ? tcCheckIn : tcCheckOut);
    if (!wRecordSearch1->IsFirstFrameActive())
        title += QLatin1Char(' ') + modProductCaption::captionOptions();
    return title;
}

bool wCheckInAndOut::isBorrowerLookupStepEnabled()
{
    // The task is taken from the host and not from m_actionCode; -1 remains if nobody answers and
    // matches no task. The step further needs check-out tracking and a group whose host lookup is
    // enabled for check-out.
    int task = -1;
    emit eveGetDataCenterTask(task);
    const auto cs = getCardSource();
    return task == tcCheckOut && modApp::isCheckOutTracking() && cs && cs->getHostLookupSettings()
        && cs->getHostLookupSettings()->getEnableCheckOutHostLookup();
}

void wCheckInAndOut::clearBorrowerLookup()
{
    // The column property ties an input box to its database column, and an empty one marks an
    // unused box, which getBorrowerLookupValues passes over. Clearing it matters when the next
    // group maps fewer fields, as an old column would otherwise still be searched.
    for (int n = 0; n < 4; ++n) {
        lblBorrowerLookupMappedFieldName[n]->hide();
        lblBorrowerLookupMappedFieldName[n]->setProperty("column", QString());
        txtBorrowerLookupMappedFieldData[n]->hide();
        txtBorrowerLookupMappedFieldData[n]->clear();
    }
    lblBorrowerLookupError->hide();
    m_borrowerValues.clearTokenValuePairs();
}

// Tells the two reasons apart for the message: no data source has been set up, or one has been set
// up but is not linked. The message is left alone when the source is ready.
bool wCheckInAndOut::isHostDataSourceReady(const clsHostLookupSettings* settings, QString& message)
{
    if (settings->getHostDataSourceDescription().isEmpty()) {
        message = modProductCaption::captionLookupNotConfigured();
        return false;
    }
    if (settings->isHostDSLinked())
        return true;
    message = modProductCaption::captionLookupConnectionFailed();
    return false;
}

// Returns false when the step cannot be offered, upon which advanceStep sends the host back to the
// main menu. A data source that is not ready still returns true: the step opens with the message
// and no boxes, and executeBorrowerLookup then lets it pass.
bool wCheckInAndOut::prepareBorrowerLookup()
{
    const auto cs = getCardSource();
    clsHostLookupSettings* settings = cs ? cs->getHostLookupSettings() : nullptr;
    if (!settings)
        return false;
    clearBorrowerLookup();
    QString message;
    if (!isHostDataSourceReady(settings, message)) {
        // Shown in red; the step passes without a borrower.
        lblBorrowerLookupInstructions->setText(message);
        lblBorrowerLookupInstructions->setStyleSheet(QStringLiteral("color: #FF0000;"));
        return true;
    }
    lblBorrowerLookupInstructions->setText(modProductCaption::captionLocateRecordInstructions());
    lblBorrowerLookupInstructions->setStyleSheet(QString());
    const auto session = getDataSession();
    const auto columns = session ? session->getWDOXColumnList() : nullptr;
    const QStringList names = columns ? columns->getColumnNames() : QStringList();
    // The mappings are matched against the columns the current group has now, before they are
    // checked for completeness. The lookup itself repeats this.
    settings->synchronize(&names);
    if (!settings->areAnyFieldsMapped() || !settings->areHostLookupMappingsComplete()) {
        modMessages::showMsgNoDirectoryLookupFieldsMapped();
        return false;
    }
    const QStringList visitor = settings->getVisitorFieldsForLookup();
    const QStringList host = settings->getHostFieldsForLookup();
    if (visitor.isEmpty() || host.isEmpty())
        return false;
    int slot = 0;
    // Visitor and host fields are paired by position, and a pair with either side empty is left
    // out. Boxes are filled without gaps: with pairs at positions 0 and 2, boxes 0 and 1 are
    // shown. value(n) gives an empty string past the end, so lists shorter than four are fine.
    for (int n = 0; n < 4 && slot < 4; ++n) {
        if (visitor.value(n).isEmpty() || host.value(n).isEmpty())
            continue;
        const QString column = visitor.value(n);
        lblBorrowerLookupMappedFieldName[slot]->setText(
            session && session->getRecordView() ? session->getRecordView()->getColumnAttributesList()->getCaptionForColumn(column)
                                                : column);
        lblBorrowerLookupMappedFieldName[slot]->setProperty("column", column);
        lblBorrowerLookupMappedFieldName[slot]->show();
        txtBorrowerLookupMappedFieldData[slot]->show();
        ++slot;
    }
    return true;
}

clsTokenValuePairList wCheckInAndOut::getBorrowerLookupValues() const
{
    clsTokenValuePairList values;
    for (int n = 0; n < 4; ++n) {
        const QString column = lblBorrowerLookupMappedFieldName[n]->property("column").toString();
        if (!column.isEmpty())
            values.addTokenValuePair(column, txtBorrowerLookupMappedFieldData[n]->text().trimmed());
    }
    return values;
}

// Returns true when the walk may go on: with a borrower found, whose values stay in
// m_borrowerValues for the check-out, or without one when the data source is not ready. False
// keeps the clerk on the step.
bool wCheckInAndOut::executeBorrowerLookup()
{
    const auto cs = getCardSource();
    clsHostLookupSettings* settings = cs ? cs->getHostLookupSettings() : nullptr;
    if (!settings)
        return false;
    QString message;
    if (!isHostDataSourceReady(settings, message))
        return true;
    const auto session = getDataSession();
    const auto columns = session ? session->getWDOXColumnList() : nullptr;
    const QStringList names = columns ? columns->getColumnNames() : QStringList();
    settings->synchronize(&names);
    if (!settings->areAnyFieldsMapped() || !settings->areHostLookupMappingsComplete()) {
        modMessages::showMsgNoDirectoryLookupFieldsMapped();
        return false;
    }
    const clsTokenValuePairList values = getBorrowerLookupValues();
    // Nothing typed looks nobody up: an empty value never widens the search to everyone.
    bool anyTyped = false;
    // This list counts from 1, so the loop includes the last number. With nothing typed, found
    // stays null and the clerk sees the no-match message below.
    for (int i = 1; i <= values.getNumberOfTokenValuePairs(); ++i)
        anyTyped = anyTyped || !values.getValueAtIndex(i).toString().isEmpty();
    std::unique_ptr<clsTokenValuePairList> found;
    bool several = false, cancelled = false;
    if (anyTyped)
        settings->executeHostLookup(&values, found,
                                    session && session->getRecordView() ? session->getRecordView()->getColumnAttributesList().get()
                                                                        : nullptr,
                                    cs->getID(), settings->getConfirmHostDetails(), !settings->getShowMultipleMatches(),
                                    several, cancelled);
    if (found && found->getNumberOfTokenValuePairs() > 0) {
        m_borrowerValues = *found;
        return true;
    }
    // A clerk who cancelled knows why there is no borrower, so the error is shown just for a
    // search without a usable result; several selects the wording for more than one match.
    if (!cancelled) {
        lblBorrowerLookupError->setText(modProductCaption::captionNoMatchMessage(false, several));
        lblBorrowerLookupError->show();
    }
    return false;
}

clsOptionsNDA wCheckInAndOut::getAgreementOptions() { return getAgreementOptions(isCheckInAction()); }

clsOptionsNDA wCheckInAndOut::getAgreementOptions(bool checkIn)
{
    // The agreement is kept as text per direction and read afresh on each call, so a change of
    // group or direction takes effect at once. Without a card source the default options are
    // returned.
    clsOptionsNDA options;
    auto cs = getCardSource();
    if (cs)
        options.readObject(cs->getTrackOptions().getKeptText(checkIn ? QStringLiteral("CheckInNDAOptions")
                                                                     : QStringLiteral("CheckOutNDAOptions")));
    return options;
}

bool wCheckInAndOut::isAgreementStepEnabled() { return isAgreementStepEnabled(isCheckInAction()); }

bool wCheckInAndOut::isAgreementStepEnabled(bool checkIn)
{
    const clsOptionsNDA options = getAgreementOptions(checkIn);
    // An agreement that is switched on but has no text would give an empty page to agree to, so
    // the step is left out.
    return options.getShowNDA() && !options.getNDAText()->getCompositeText().isEmpty();
}

bool wCheckInAndOut::isSignatureStepEnabled() { return isSignatureStepEnabled(isCheckInAction()); }

bool wCheckInAndOut::isSignatureStepEnabled(bool checkIn)
{
    auto cs = getCardSource();
    if (!m_signatureDevice || !cs)
        return false;
    const auto& track = cs->getTrackOptions();
    return checkIn ? track.getCaptureSignatureAtCheckIn() : track.getCaptureSignatureAtCheckOut();
}

bool wCheckInAndOut::isManualUpdateStepEnabled()
{
    auto cs = getCardSource();
    if (!cs)
        return false;
    return isCheckInAction() ? cs->getTrackOptions().getManualUpdateOnCheckIn()
                             : cs->getTrackOptions().getManualUpdateOnCheckOut();
}

// Says which steps this visit has, from the group's options, the device and the batch flag. The
// answers can change during a visit, since finding a record may switch the group or turn it into a
// batch. advanceStep therefore asks at each step as it reaches it, rather than planning the walk
// beforehand.
bool wCheckInAndOut::stepApplies(int step)
{
    auto cs = getCardSource();
    switch (step) {
    case stBorrower: return isBorrowerLookupStepEnabled();
    case stSearch: return true;
    case stRecordFound:
        return !m_batch && cs && cs->getTrackOptions().getCheckInOutAdvancedOptions().getPreviewRecord();
    // When the pad shows the agreement itself, the signature step covers both, and the separate
    // agreement step would ask for the same consent twice.
    case stAgreement: return isAgreementStepEnabled() && !isAgreementOnSignaturePad();
    case stSignature: return isSignatureStepEnabled();
    case stManualUpdate: return isManualUpdateStepEnabled();
    case stResult: return !m_batch;
    case stCheckOutComplete: return !m_batch && isBorrowerLookupStepEnabled();
    case stBatchResults: return m_batch;
    default: return false;
    }
}

bool wCheckInAndOut::isLastStepBeforeAction()
{
    // Looks at the three steps that can still stand between here and the action. If none follows,
    // the Next button carries the name of the action: with a signature step but no form to fill
    // in, the agreement shows the ordinary Next caption and the signature shows the action's.
    for (int step = m_currentStep + 1; step <= stBatchResults; ++step)
        if ((step == stAgreement && isAgreementStepEnabled()) || (step == stSignature && isSignatureStepEnabled())
            || (step == stManualUpdate && isManualUpdateStepEnabled()))
            return false;
    return true;
}

QString wCheckInAndOut::getNextButtonCaption()
{
    return isLastStepBeforeAction() ? getActionCaption() : modProductCaption::captionNextButton();
}

bool wCheckInAndOut::isFirstFrameOfTaskActive()
{
    if (isBorrowerLookupStepEnabled())
        return m_currentStep == stBorrower;
    return m_currentStep == stSearch && wRecordSearch1->IsFirstFrameActive();
}

QList<QWidget*> wCheckInAndOut::getControls() const { return findChildren<QWidget*>(); }

// ---- navigation

bool wCheckInAndOut::canLeaveStep()
{
    // Checks the shown step and stores what it collected before a forward move; going back does
    // not pass through here. False leaves the step on the screen.
    switch (m_currentStep) {
    case stBorrower: m_batch = false; return executeBorrowerLookup();
    case stSearch:
        // The batch flag has to be set before the walk reaches the record step, which for a batch
        // does no lookup of its own. The auto-submit timer is stopped so that it cannot send the
        // identifier again while the steps after it are shown.
        m_batch = wRecordSearch1->isBatchMode();
        wRecordSearch1->toggleAutoSubmitTimer(false);
        return true;
    case stSignature: return saveSignatureData();
    case stManualUpdate: return wManualUpdateFields1->isInputValid();
    case stResult: tmrFinish->stop(); return true;
    default: return true;
    }
}

void wCheckInAndOut::NextButtonClicked()
{
    // One action at a time: a scan or click that arrives while one runs is dropped.
    if (m_queue.isBusy() || modVACheckInOut::isBusy())
        return;
    // The search control has several frames of its own and uses up Next until its last one is
    // shown. BackButtonClicked does the same in the other direction until the first.
    if (m_currentStep == stSearch && !wRecordSearch1->isLastFrameActive()) {
        wRecordSearch1->NextButtonClicked();
        return;
    }
    if (!canLeaveStep())
        return;
    advanceStep(true);
}

void wCheckInAndOut::BackButtonClicked()
{
    if (m_queue.isBusy() || modVACheckInOut::isBusy())
        return;
    if (m_currentStep == stSearch && !wRecordSearch1->IsFirstFrameActive()) {
        wRecordSearch1->BackButtonClicked();
        return;
    }
    advanceStep(false);
}

void wCheckInAndOut::enableAutoAdvanceTimer(bool enable)
{
    auto cs = getCardSource();
    const auto* o = cs ? &cs->getTrackOptions().getCheckInOutAdvancedOptions() : nullptr;
    // The preview moves on by itself only if the group both shows the record and asks for
    // automatic continuation; any other case stops a timer that may still be running.
    if (enable && o && o->getPreviewRecord() && o->getAutoCheckInOutFromPreview())
        tmrAuto->start();
    else
        tmrAuto->stop();
}

void wCheckInAndOut::hideAllSteps()
{
    for (QWidget* frame : picFrame)
        frame->hide();
}

void wCheckInAndOut::showStep(int step)
{
    // The current step is changed here, and in ResetUI and cmdCheckOutAgain_Click. A walk that
    // returns without reaching this method leaves the old step in place, which is how a failed
    // search stays on the search step.
    const int previous = m_currentStep;
    m_currentStep = step;
    if (previous >= 0 && previous < picFrame.size())
        picFrame[previous]->hide();
    picFrame[step]->show();
    emit eveSetMainMenuButton(true, true, modProductCaption::captionMainMenu());
}

void wCheckInAndOut::advanceStep(bool forward)
{
    enableAutoAdvanceTimer(false);
    const QString back = modProductCaption::captionBackButton();
    // Each continue goes on to the next step in the same direction, and a step that is shown
    // returns. Running past either end drops out of the loop: back from the search step without a
    // borrower step tries step 0, passes over it and leaves the task.
    for (int step = forward ? m_currentStep + 1 : m_currentStep - 1; forward ? step <= stBatchResults : step >= 0;
         forward ? ++step : --step) {
        switch (step) {
        case stBorrower:
            if (!stepApplies(stBorrower))
                continue;
            if (forward && !prepareBorrowerLookup()) {
                emit eveHideMe(tcMainMenu);
                return;
            }
            showStep(stBorrower);
            txtBorrowerLookupMappedFieldData[0]->setFocus();
            emit eveSetBackButton(defaultTask() == tcMainMenu, true, back);
            emit eveSetNextButton(true, true, modProductCaption::captionNextButton());
            return;
        case stSearch:
            if (!forward) {
                // Going back to the search undoes what the last identifier decided, the batch and
                // the automatically chosen group, so the next identifier is looked up from the
                // same starting point.
                m_batch = false;
                revertAutoSelectedCardSource();
            }
            showStep(stSearch);
            emit eveSetBackButton(defaultTask() == tcMainMenu || stepApplies(stBorrower), true, back);
            emit eveSetNextButton(true, wRecordSearch1->isLookupDataValid(), modProductCaption::captionNextButton());
            wRecordSearch1->resetIDField();
            wRecordSearch1->toggleAutoSubmitTimer(true);
            if (!m_pendingIDs.isEmpty()) {
                // Looked up once this walk has returned, not inside it.
                m_submittingTypedAhead = true;
                // The flag set above also keeps further keys held until the timer fires, so a fast
                // scanner cannot type into the box between this step being shown and the waiting
                // identifier being put there.
                QTimer::singleShot(0, this, &wCheckInAndOut::resumeTypedAhead);
            }
            return;
        case stRecordFound: {
            // A batch finds its records one by one in executeBatchCheckInOut, so nothing is looked
            // up or previewed here.
            if (m_batch)
                continue;
            wRecordSearch1->setLookupFailedMessageVisibility(false);
            if (forward) {
                // The lookup belongs to this step even when no preview is shown, because the
                // action needs the found record. Going back skips it, so the record already found
                // is shown again.
                bool cancelled = false;
                bool multiple = false;
                if (!findRecord(cancelled, multiple)) {
                    if (!cancelled)
                        wRecordSearch1->setLookupFailedMessageVisibility(true, multiple);
                    // The search step is still the current one. It goes back to the state before
                    // the attempt: original group, no batch, and the auto-submit timer that
                    // canLeaveStep stopped running again.
                    revertAutoSelectedCardSource();
                    m_batch = false;
                    wRecordSearch1->toggleAutoSubmitTimer(true);
                    return;
                }
                if (clsWDORecordset* rs = getRecordset())
                    m_recordPosition = rs->getAbsolutePosition();
            }
            // Asked again because the lookup itself can turn the visit into a batch when several
            // records were chosen.
            if (m_batch || !stepApplies(stRecordFound))
                continue;
            showRecordFound();
            showStep(stRecordFound);
            emit eveSetBackButton(true, true, back);
            emit eveSetNextButton(true, true, getNextButtonCaption());
            enableAutoAdvanceTimer(true);
            return;
        }
        case stAgreement:
            if (!stepApplies(stAgreement))
                continue;
            initializeAgreement();
            showStep(stAgreement);
            emit eveSetBackButton(true, true, back);
            emit eveSetNextButton(true, false, getNextButtonCaption());
            return;
        case stSignature: {
            if (!stepApplies(stSignature))
                continue;
            // A signature taken earlier in this visit is kept and its picture stays on show, so
            // returning to this step does not start the device again. Clear is what empties it.
            if (m_signature.isNull()) {
                imgSignature->hide();
                startSignaturePad();
            }
            showStep(stSignature);
            emit eveSetBackButton(true, true, back);
            if (isAgreementOnSignaturePad() && m_signature.isNull()) {
                // The pad leads: the step goes on when the person has signed there.
                lblSignatureCaptureInstructions->setText(modL10::translate(QStringLiteral("See the signature pad to continue.")));
                emit eveSetNextButton(false, false, getNextButtonCaption());
                return;
            }
            const bool touch = m_deviceWidget != nullptr;
            // A device widget exists for the touch screen and not for a pad, and the instructions
            // are worded to match.
            lblSignatureCaptureInstructions->setText(modProductCaption::captionSignatureInstructions(true, touch));
            emit eveSetNextButton(true, true, getNextButtonCaption());
            return;
        }
        case stManualUpdate:
            if (!stepApplies(stManualUpdate))
                continue;
            // Going back does not refill the form, so what the clerk has typed is still there.
            if (forward)
                initializeManualUpdateFields();
            showStep(stManualUpdate);
            lblManualUpdateFieldDesc->setText(
                modL10::translate(QStringLiteral("Complete the information below and click %1 to submit."))
                    .arg(getActionCaption()));
            emit eveSetBackButton(true, true, back);
            emit eveSetNextButton(true, true, getActionCaption());
            wManualUpdateFields1->setFocusToFirstControl();
            return;
        case stResult:
            if (m_batch)
                continue;
            // Reaching this step forward carries out the action, so a walk back must pass over it
            // or the person would be logged a second time.
            if (!forward)
                continue;
            wRecordSearch1->setLookupFailedMessageVisibility(false);
            showStep(stResult);
            emit eveSetBackButton(false, true, back);
            emit eveSetNextButton(true, true, modProductCaption::captionOkButton());
            showResult(isCheckInAction(), false, true, QString());
            // The "Processing Request" state paints before the action; the busy guard of the
            // engine keeps scans and clicks out meanwhile.
            repaint();
            // The returned flag is not needed, since the outcome has already been painted by
            // showResult. The timer is started afterwards so that it uses the interval showResult
            // chose and does not count the time the action took.
            executeCheckInOrOut(Clock::currentDateTime(), true, true);
            tmrFinish->start();
            return;
        case stCheckOutComplete:
            if (!stepApplies(stCheckOutComplete) || !forward)
                continue;
            showStep(stCheckOutComplete);
            emit eveSetBackButton(false, false, QString());
            emit eveSetNextButton(true, true, modProductCaption::captionDoneButton());
            return;
        case stBatchResults:
            if (!m_batch)
                continue;
            // The batch runs before its frame is shown, so the results text is complete by then.
            // Agreement, signature and form come earlier in the walk and are thus asked once for
            // the whole batch.
            executeBatchCheckInOut();
            showStep(stBatchResults);
            offerToClearBatchScanner();
            emit eveSetBackButton(false, false, QString());
            emit eveSetNextButton(true, true, modProductCaption::captionDoneButton());
            return;
        default:
            continue;
        }
    }
    // Scans that came in meanwhile are handled here before the desk moves on.
    if (!m_pendingIDs.isEmpty()) {
        // Starts a new visit in the same direction instead of leaving. ResetUI walks to the search
        // step, which then takes the first waiting identifier.
        ResetUI(m_actionCode == laCheckIn);
        return;
    }
    leaveTask(-1);
}

void wCheckInAndOut::tmrAuto_Timer()
{
    if (m_queue.isBusy())
        return;
    NextButtonClicked();
}

void wCheckInAndOut::tmrFinish_Timer()
{
    if (m_queue.isBusy())
        return;
    NextButtonClicked();
}

void wCheckInAndOut::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Set before the filter is installed on the application, since eventFilter holds keys only
    // while this is true. The flag is also tested in the delayed call, because the screen may be
    // hidden again before it runs.
    m_shown = true;
    // After the host has finished switching screens: hiding the menu moves the focus on.
    QTimer::singleShot(0, this, [this] {
        if (m_shown)
            wRecordSearch1->setFocusToIDTextBox();
    });
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

void wCheckInAndOut::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, for example on minimizing. The visit then
    // goes on, so the waiting identifiers and the timers are kept.
    if (event->spontaneous())
        return;
    m_shown = false;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    // Leaving the task (Main Menu, another task) drops what was still waiting, and the group
    // chosen for the last identifier.
    revertAutoSelectedCardSource();
    m_pendingIDs.clear();
    m_typeAhead.clear();
    m_submittingTypedAhead = false;
    wRecordSearch1->toggleAutoSubmitTimer(false);
    tmrFinish->stop();
    tmrAuto->stop();
    stopSignaturePad();
}

// ---- keys typed ahead

bool wCheckInAndOut::holdsTypedKeys() const
{
    // Decides whether a key is kept back instead of going to the focused control: while an action
    // runs, while a waiting identifier is about to be submitted, and on steps without an input
    // box.
    if (m_queue.isBusy() || modVACheckInOut::isBusy() || m_submittingTypedAhead)
        return true;
    // The steps that show a record or a result have no box to type into; the agreement, signature
    // and manual-update steps keep what the clerk types.
    if (m_currentStep == stRecordFound || m_currentStep == stResult)
        return true;
    // On the search step keys normally go to the box. They are held as long as earlier ones are
    // still waiting, as otherwise the end of a scan would land in the box ahead of its beginning.
    return m_currentStep == stSearch && !(m_typeAhead.isEmpty() && m_pendingIDs.isEmpty());
}

bool wCheckInAndOut::eventFilter(QObject* watched, QEvent* event)
{
    // A key reaches the window first, then its focused control: it is decided once, at the window.
    if (event->type() == QEvent::KeyPress && m_shown && isVisible() && watched->isWindowType()
        && window()->windowHandle() == watched)
        return holdTypedKey(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

// Returns true when the key has been taken and false when it should go on to the focused control.
// Characters collect in m_typeAhead, and Enter moves them to m_pendingIDs: A, 1, 2 and Enter typed
// during an action leave A12 waiting and the box untouched.
bool wCheckInAndOut::holdTypedKey(QKeyEvent* key)
{
    const QDateTime now = Clock::currentDateTime();
    // Applies when the screen is free and at least 2000 ms have passed since the last held key, in
    // either direction, so a clock that was set back cannot block it. The focus moves before false
    // is returned, so this very key lands behind the text just restored: A1 held and 2 typed 2.5
    // seconds later gives A12.
    if (m_currentStep == stSearch && !m_typeAhead.isEmpty() && m_pendingIDs.isEmpty() && !m_submittingTypedAhead
        && !m_queue.isBusy() && !modVACheckInOut::isBusy() && qAbs(m_lastHeldKey.msecsTo(now)) >= 2000) {
        // A pause ends a scan: what was typed ahead goes into the box and typing carries on there.
        wRecordSearch1->txtIDFieldData->setText(m_typeAhead);
        wRecordSearch1->txtIDFieldData->setFocus();
        m_typeAhead.clear();
        return false;
    }
    if (!holdsTypedKeys())
        return false;
    // Shortcuts are never part of an identifier and keep working while characters are held.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    const bool end = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || text == QStringLiteral("\x03");
    if (end) {
        // Enter on its own still means Next (or OK) to the step shown.
        if (m_typeAhead.isEmpty())
            return false;
        // Several identifiers can wait in the order they were typed. Away from the search step
        // nothing is scheduled, because advanceStep does so when that step is shown again.
        m_pendingIDs.append(m_typeAhead);
        m_typeAhead.clear();
        if (m_currentStep == stSearch && !m_submittingTypedAhead) {
            m_submittingTypedAhead = true;
            QTimer::singleShot(0, this, &wCheckInAndOut::resumeTypedAhead);
        }
        return true;
    }
    // This character marks the start of a scan, so any characters left over from before are
    // dropped instead of being joined to the new identifier.
    if (text == QStringLiteral("\x02")) {
        m_typeAhead.clear();
        m_lastHeldKey = now;
        return true;
    }
    if (key->key() == Qt::Key_Backspace && !m_typeAhead.isEmpty()) {
        m_typeAhead.chop(1);
        m_lastHeldKey = now;
        return true;
    }
    // Keys without exactly one printable character, such as arrows and function keys, are passed
    // on.
    if (text.size() != 1 || !text.at(0).isPrint())
        return false;
    // Characters beyond the maximum length are dropped but still count as handled; passed on, the
    // tail of a long scan would reach whichever control has the focus.
    if (m_typeAhead.size() < clsDataCenterDevices::kMaxIdentifierLength)
        m_typeAhead += text;
    m_lastHeldKey = now;
    return true;
}

// Submits one waiting identifier as if it had been typed and Next clicked. It runs from a timer,
// so step, visibility and queue are checked again here, as each can have changed since it was
// scheduled.
void wCheckInAndOut::resumeTypedAhead()
{
    m_submittingTypedAhead = false;
    if (!m_shown || m_currentStep != stSearch || m_pendingIDs.isEmpty())
        return;
    if (m_queue.isBusy() || modVACheckInOut::isBusy()) {
        // While something is still running, the call is repeated every 50 ms; the flag is set
        // again so that keys typed in between are still held.
        m_submittingTypedAhead = true;
        QTimer::singleShot(50, this, &wCheckInAndOut::resumeTypedAhead);
        return;
    }
    if (!wRecordSearch1->IsFirstFrameActive()) {
        // The clerk moved on to the search options: the scans are not looked up behind their back.
        m_pendingIDs.clear();
        return;
    }
    // A found record carries the walk on and leaves the others waiting for the next visit. The
    // flag tested below stops a second call from being scheduled when the walk has already come
    // round to the search step and scheduled one itself.
    wRecordSearch1->txtIDFieldData->setText(m_pendingIDs.takeFirst());
    NextButtonClicked();
    // An identifier that was not found leaves the search step shown: the next one follows.
    if (m_currentStep == stSearch && !m_pendingIDs.isEmpty() && !m_submittingTypedAhead) {
        m_submittingTypedAhead = true;
        QTimer::singleShot(0, this, &wCheckInAndOut::resumeTypedAhead);
    }
}

// ---- find

bool wCheckInAndOut::findRecord(bool& cancelled, bool& multiple, const QString& id)
{
    cancelled = false;
    multiple = false;
    auto session = getDataSession();
    if (!session || !session->isLinked()) {
        modMSGDB::showMsgConnectionError();
        return false;
    }
    switch (wRecordSearch1->getSearchMethod()) {
    case wRecordSearch::smIdentifier: return findRecordByLookupData(cancelled, id, multiple);
    case wRecordSearch::smList: return executeRecordSelection();
    default: return false;
    }
}

// Used in two ways: the walk passes no ID and the values come from the search control, whereas a
// batch passes each ID itself. Either an identifier or a list of column values results, and just
// the identifier can switch the group.
bool wCheckInAndOut::findRecordByLookupData(bool& cancelled, const QString& id, bool& multiple, bool* blocked)
{
    if (blocked)
        *blocked = false;
    QString identifier = id;
    std::shared_ptr<clsTokenValuePairList> pairs;
    if (identifier.isEmpty())
        wRecordSearch1->retrieveDataForLookup(identifier, pairs);
    const bool byID = !identifier.isEmpty();
    if (byID) {
        bool refused = false;
        autoSelectCardSourceForID(identifier, refused);
        if (blocked)
            *blocked = refused;
    }
    // The group may have changed: both are asked again.
    auto cs = getCardSource();
    auto session = getDataSession();
    if (!cs || !session || !session->isLinked())
        return false;
    const auto& o = cs->getTrackOptions().getCheckInOutAdvancedOptions();
    if (byID) {
        pairs = std::make_shared<clsTokenValuePairList>();
        // The identifier is searched in the ID column of the group that is current now, which is
        // why the pair is built after the automatic choice. Two groups can keep their IDs in
        // differently named columns.
        pairs->addTokenValuePair(cs->getKeyFields().getIDField(), identifier);
    }
    if (!pairs || pairs->isEmpty())
        return false;
    const clsWSTaskCheckInOut* task = taskSettings();
    // More than one record may be accepted if the group allows choosing from a list or the
    // workstation allows batches. An identifier is matched strictly whatever the group's option
    // says.
    const bool allowMultiple = o.getAllowLookupFromList() || (task && task->getEnableOptionBatchCheckInOut());
    // Values reach the database as bound values; a prefix search takes them literally.
    const bool found = session->findMatchingRecord(pairs.get(), o.getUseStrictMatching() || byID,
                                                   o.getDisplayMultipleMatches(), allowMultiple, cancelled, multiple,
                                                   byID);
    if (!found)
        return false;
    clsWDORecordset* rs = session->getRecordset().get();
    // Several chosen records make this a batch: the flag sends the calling walk past preview and
    // single result to the batch results.
    if (rs && rs->getRecordCount() > 1 && rs->getSelectionList().getNumberOfItems() > 1) {
        wRecordSearch1->executeBatchDBParse();
        m_batch = true;
    }
    return true;
}

void wCheckInAndOut::autoSelectCardSourceForID(const QString& id, bool& blocked)
{
    blocked = false;
    const auto list = modApp::getCardSources();
    if (id.trimmed().isEmpty() || !list)
        return;
    // A batch cannot stop for each person's manual-update values.
    if (m_batch && isManualUpdateStepEnabled()) {
        blocked = true;
        return;
    }
    // No other group was chosen, or there is none to go back to, so m_autoSelected stays false and
    // a later revert does nothing.
    if (!list->autoSelectCardSource(id) || list->getPreAutoSelectID() == 0)
        return;
    // Set before the checks below, since revertAutoSelectedCardSource returns at once without it
    // and the refused group would stay current.
    m_autoSelected = true;
    // The same question as above, now for the newly chosen group, whose manual-update option can
    // differ from that of the group before.
    if (m_batch && isManualUpdateStepEnabled()) {
        blocked = true;
        revertAutoSelectedCardSource();
        return;
    }
    bool watchListErrors = false;
    emit eveAreWatchlistErrorsPresent(watchListErrors);
    if (watchListErrors) {
        revertAutoSelectedCardSource();
        return;
    }
    // The group now current gets its own session, opened on no rows.
    getDataSession();
}

// Only a group this screen chose is given back: another screen's choice stays.
void wCheckInAndOut::revertAutoSelectedCardSource()
{
    if (!m_autoSelected)
        return;
    // Cleared before the list is told, so a second call gives nothing back twice. This lets the
    // many exits of a visit call the method without checking first.
    m_autoSelected = false;
    if (const auto list = modApp::getCardSources())
        list->revertToPreAutoSelectCardSource();
}

bool wCheckInAndOut::executeRecordSelection()
{
    clsWDORecordset* rs = getRecordset();
    const clsSelectionList& selected = wRecordSearch1->getSelectedRecords();
    if (!rs || selected.getNumberOfItems() == 0)
        return false;
    // One chosen record goes on as a single visit; more than one becomes a batch that takes its
    // IDs from the search control. In both cases the recordset is put on the first chosen record.
    if (selected.getNumberOfItems() > 1) {
        wRecordSearch1->executeBatchDBParse();
        m_batch = true;
    }
    return rs->setAbsolutePosition(selected.getFirstSelectedItem(), false);
}

void wCheckInAndOut::showRecordFound()
{
    // A plain view of the record's key values until the record display controls exist.
    auto cs = getCardSource();
    clsWDORecordset* rs = getRecordset();
    if (!cs || !rs)
        return;
    const clsPGKeyFields& k = cs->getKeyFields();
    QStringList lines;
    // Key fields the group does not use have no column name and give no line.
    for (int field : {int(kfID), int(kfInfoField1), int(kfInfoField2), int(kfInfoField3), int(kfInfoField4)}) {
        const QString column = k.getKeyField(field);
        if (!column.isEmpty())
            lines << column + QStringLiteral(": ") + k.getKeyFieldValue(field, rs);
    }
    bool kiosk = false;
    emit eveGetIsKioskMode(kiosk);
    if (kiosk && cs->getLimitKioskFields()) {
        const QStringList allowed = cs->getKioskFields();
        // In kiosk mode a line stays if its column is on the group's list. The column name is read
        // back as the text before the first colon, so Name: Ann is tested as Name, and the line
        // format above and this test must be changed together.
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const QString& l) { return !allowed.contains(l.section(QLatin1Char(':'), 0, 0)); }),
                    lines.end());
    }
    wrdRecord->setText(lines.join(QLatin1Char('\n')));
}

// ---- agreement, signature, manual fields

void wCheckInAndOut::initializeAgreement()
{
    const clsOptionsNDA options = getAgreementOptions();
    lblNDATitle->setText(options.getTitle());
    lblNDADesc->setText(options.getDescription());
    wNDAViewer1->initializeControl(options.getNDAText(), getRecordset());
}

void wCheckInAndOut::wNDAViewer1_eveAgreementClicked(bool ticked)
{
    if (m_queue.isBusy() || m_currentStep != stAgreement)
        return;
    // The step opens with Next disabled, and the tick switches it on and off. A click that arrives
    // late, when another step is shown, must not change that step's button.
    emit eveSetNextButton(true, ticked, getNextButtonCaption());
}

// The pad with a display shows the agreement and takes the signature under it, when the workstation
// asks for that and the visit has both an agreement and a signature step.
bool wCheckInAndOut::isAgreementOnSignaturePad()
{
    const auto ws = modApp::getWorkstationOptions();
    return ws && ws->getWorkstationProfile().getDeviceOptions().GetSignaturePadOptions().getDisplayNDAOnPad()
        && m_signatureDevice && m_signatureDevice->canShowAgreement() && isAgreementStepEnabled()
        && isSignatureStepEnabled();
}

void wCheckInAndOut::startSignaturePad()
{
    if (!m_signatureDevice)
        return;
    if (isAgreementOnSignaturePad()) {
        // Filled for the record found, as the screen's own agreement step would show it.
        initializeAgreement();
        cmdClearSignature->hide();
        if (m_deviceWidget)
            m_deviceWidget->hide();
        m_signatureDevice->prepareAgreement();
        // The device keeps the callback and may call it after this screen has been deleted. The
        // guarded pointer is null by then, and the call does nothing.
        QPointer<wCheckInAndOut> self(this);
        m_signatureDevice->showAgreement(wNDAViewer1->getAgreementText(), [self] {
            if (self)
                self->agreementSignedOnPad();
        });
        return;
    }
    m_signatureDevice->start();
    if (m_deviceWidget)
        m_deviceWidget->show();
}

void wCheckInAndOut::agreementSignedOnPad()
{
    // The callback can arrive after the clerk has gone back or while an action runs, so it counts
    // just on the signature step of an idle screen.
    if (m_currentStep != stSignature || m_queue.isBusy())
        return;
    const auto ws = modApp::getWorkstationOptions();
    if (ws && ws->getWorkstationProfile().getTaskRegistration().getEnableOptionModifySignature()) {
        // The person may look at the signature and sign again before going on.
        cmdClearSignature->show();
        emit eveSetNextButton(true, true, getNextButtonCaption());
        return;
    }
    NextButtonClicked();
}

void wCheckInAndOut::stopSignaturePad()
{
    if (!m_signatureDevice)
        return;
    // An agreement still on the display is closed before the device is stopped. Nothing happens
    // without a device, so the method can be called at any time.
    if (m_signatureDevice->isShowingAgreement())
        m_signatureDevice->closeAgreement();
    m_signatureDevice->stop();
}

void wCheckInAndOut::cmdClearSignature_Click()
{
    m_signature = QImage();
    imgSignature->clear();
    imgSignature->hide();
    m_signatureEdited = false;
    if (!m_signatureDevice)
        return;
    m_signatureDevice->clear();
    // The device is started again so the person can sign at once; with the agreement on the pad
    // this shows it anew. Next is then disabled again until the new signature arrives.
    startSignaturePad();
    if (m_currentStep == stSignature && isAgreementOnSignaturePad())
        emit eveSetNextButton(false, false, getNextButtonCaption());
}

bool wCheckInAndOut::SaveTouchScreenSignatureAsFile(const QString& file, bool skipAllowed)
{
    if (!m_captureBox || !m_captureBox->hasSignature()) {
        if (!skipAllowed)
            modCLShare::showMessage(QStringLiteral("Please sign before clicking 'Ok' to continue."), 0,
                                    QStringLiteral("Signature Required"), true, {});
        return false;
    }
    return m_captureBox->saveSignatureAsFile(file);
}

// Takes the signature from the device and keeps it as an image for the action and as a picture
// file in the temporary folder. Returns false, with a message, if nothing was signed and the
// workstation does not allow skipping; without workstation options skipping is allowed.
bool wCheckInAndOut::saveSignatureData()
{
    if (!isSignatureStepEnabled())
        return true;
    auto ws = modApp::getWorkstationOptions();
    const bool skipAllowed = !ws || ws->getWorkstationProfile().getTaskRegistration().getEnableOptionSkipSignatureCapture();
    if (!m_signatureDevice->hasSignature()) {
        if (!skipAllowed)
            modCLShare::showMessage(QStringLiteral("Please sign before clicking 'Ok' to continue."), 0,
                                    QStringLiteral("Signature Required"), true, {});
        return skipAllowed;
    }
    // Read before the agreement is closed on the pad, so the signature no longer depends on what
    // the device holds.
    m_signature = m_signatureDevice->getSignature();
    // The pad's agreement has served; the signature is kept here.
    if (m_signatureDevice->isShowingAgreement())
        m_signatureDevice->closeAgreement();
    QTemporaryDir& folder = privateTemporaryFolder();
    if (folder.isValid()) {
        if (!m_temporarySignature.isEmpty())
            QFile::remove(m_temporarySignature);
        // The object's address makes the name differ between screens that exist at the same time,
        // and the same screen reuses its name. The earlier file is removed first, so there is at
        // most one per screen.
        m_temporarySignature = folder.filePath(QStringLiteral("signature-%1.png").arg(quintptr(this)));
        const bool touch = m_captureBox && m_deviceWidget == m_captureBox;
        if (touch)
            SaveTouchScreenSignatureAsFile(m_temporarySignature, true);
        else
            m_signature.save(m_temporarySignature);
    }
    // The preview has a fixed height of 120 pixels and keeps its proportions: a signature of 600
    // by 240 is shown as 300 by 120.
    imgSignature->setPixmap(QPixmap::fromImage(m_signature.scaledToHeight(120)));
    imgSignature->show();
    if (m_deviceWidget)
        m_deviceWidget->hide();
    return true;
}

// Gathers what the steps collected for the work after the action. The direction is a parameter
// because, with the automatic option, asking the status now would give the opposite of what was
// just done.
modCheckInSteps::Visit wCheckInAndOut::getVisit(bool checkIn)
{
    modCheckInSteps::Visit visit;
    visit.cardSource = getCardSource();
    visit.location = getLocation();
    visit.session = getDataSession();
    visit.recordset = getRecordset();
    visit.recordPosition = m_recordPosition;
    visit.checkIn = checkIn;
    visit.signatureStep = isSignatureStepEnabled(checkIn);
    visit.signature = m_signature;
    visit.agreementStep = isAgreementStepEnabled(checkIn);
    if (visit.agreementStep) {
        visit.agreementOptions = getAgreementOptions(checkIn);
        visit.agreementRtf = wNDAViewer1->getAgreementRTF();
        // The clone has no parent and belongs to the visit, so the agreement shown to this person
        // stays as it was when the viewer is later filled for another.
        visit.agreementDocument.reset(wNDAViewer1->getRichTextBox()->document()->clone());
    }
    return visit;
}

void wCheckInAndOut::initializeManualUpdateFields()
{
    wManualUpdateFields1->initializeControl(isCheckInAction() ? mupCheckIn : mupCheckOut);
    wManualUpdateFields1->refreshDefaultValues();
}

clsTokenValuePairList wCheckInAndOut::getManualUpdateFieldValues()
{
    // Only what the person entered on this visit's form counts.
    if (!isManualUpdateStepEnabled())
        return {};
    // The direction is asked from the status here, so this has to be called before the action is
    // logged; afterwards the automatic option would pick the fields of the other direction.
    auto cs = getCardSource();
    const auto pairs = modAdminDBILog::getManualUpdateColumnValuePairs(
        cs.get(), wManualUpdateFields1->getManualUpdateFieldValues(), isCheckInAction() ? mupCheckIn : mupCheckOut);
    return pairs ? *pairs : clsTokenValuePairList();
}

// ---- the action

bool wCheckInAndOut::executeCheckInOrOut(const QDateTime& eventDate, bool playSound, bool raiseCompletion)
{
    bool checkIn = m_actionCode == laCheckIn;
    const clsWSTaskCheckInOut* task = taskSettings();
    if (task && task->getEnableOptionAutoCheckInOutFromStatus()) {
        bool failed = false;
        checkIn = !isCurrentlyCheckedIn(&failed);
        if (failed) {
            // Without the person's status the screen cannot tell which action is meant.
            showResult(true, false, false, modL10::translate(QStringLiteral("The person's status could not be read from the event log.")));
            return false;
        }
    }
    const bool done = checkIn ? executeCheckIn(eventDate, playSound) : executeCheckOut(eventDate, playSound);
    if (done && raiseCompletion)
        emit eveUnlockTurnstile(checkIn);
    return done;
}

// Logs the one record the recordset is on and shows the outcome. The group functions expect a
// selection, so a selection with that single row is built within the limits of the recordset's
// own: on row 7 it covers 7 to 7.
bool wCheckInAndOut::executeAction(bool checkIn, const QDateTime& eventDate, bool playSound)
{
    auto cs = getCardSource();
    auto location = getLocation();
    auto session = getDataSession();
    clsWDORecordset* rs = getRecordset();
    if (!cs || !session || !rs) {
        modCLShare::showMessage(QStringLiteral("Unable to connect to the database"), 0, QString(), true, {});
        return false;
    }
    clsSelectionList selection;
    selection.setLimits(rs->getSelectionList().getListMin(), rs->getSelectionList().getListMax());
    const int position = rs->getAbsolutePosition();
    m_recordPosition = position;
    selection.addRange(position, position);
    // A check-out needs an ID to be logged under. It is refused before anything is written, with
    // the name of the empty column in the message.
    if (!checkIn && getIDValue().isEmpty()) {
        showResult(false, false, false, modProductCaption::captionRequiredIDFieldBlank(cs->getKeyFields().getIDField()));
        return false;
    }
    const clsTokenValuePairList manual = getManualUpdateFieldValues();
    QString message;
    bool any = false;
    bool changed = false;
    // Used when the host names no location, so the engine receives an empty location instead of a
    // null pointer.
    const clsAdminResLocation noLocation;
    const bool done = checkIn
        ? modVACheckInOut::processGroupCheckIn(cs.get(), session.get(), location ? location.get() : &noLocation,
                                               &selection, QString(), &manual, false, message, any, changed, eventDate,
                                               playSound)
        : modVACheckInOut::processGroupCheckOut(cs.get(), session.get(), location ? location.get() : &noLocation,
                                                &selection, QString(), &manual, false, message, any, changed,
                                                &m_borrowerValues, eventDate, playSound);
    if (done) {
        // What follows the action is the model's: the screen hands over what it holds for the action
        // carried out (with the action chosen by status, the status has changed by now).
        const modCheckInSteps::Visit visit = getVisit(checkIn);
        if (visit.signatureStep && !visit.signature.isNull())
            stopSignaturePad();
        modCheckInSteps::completeAction(visit);
        // The signature has been handed over with the visit, so its picture file is no longer
        // needed. After a failure it is kept, and ResetUI or the destructor removes it.
        if (!m_temporarySignature.isEmpty()) {
            QFile::remove(m_temporarySignature);
            m_temporarySignature.clear();
        }
    }
    m_lastFailure = done ? QString() : message;
    showResult(checkIn, done, false, message);
    return done;
}

// Paints one of three states: in progress, success or failure. The first also clears the
// additional text, which success does not touch, so a message from an earlier failure does not
// remain under a later success.
void wCheckInAndOut::showResult(bool checkIn, bool success, bool inProgress, const QString& additionalInfo)
{
    QPalette palette = picFrame[stResult]->palette();
    if (inProgress) {
        lblConfirmationTitle->setText(modProductCaption::captionProcessingRequest());
        lblConfirmationInstructions->clear();
        lblAdditionalInfo->clear();
        lblConfirmationTitle->setStyleSheet(QStringLiteral("color: black"));
        // Takes the background of the screen itself, removing the colour of the previous result.
        palette.setColor(QPalette::Window, QWidget::palette().color(QPalette::Window));
        picFrame[stResult]->setPalette(palette);
        return;
    }
    QColor frame;
    if (success) {
        lblConfirmationTitle->setText(checkIn ? modProductCaption::captionCheckInSuccessful()
                                              : modProductCaption::captionCheckOutSuccessful());
        lblConfirmationInstructions->setText(checkIn ? modProductCaption::captionCheckedInSuccessfully()
                                                     : modProductCaption::captionCheckedOutSuccessfully());
        frame = checkIn ? QColor(0, 221, 0) : QColor(0, 192, 192);
        // The display time depends on the outcome. It is set here and not where the timer is
        // started, as the outcome is known here.
        tmrFinish->setInterval(kSuccessResultMs);
    } else {
        lblConfirmationTitle->setText(checkIn ? modProductCaption::captionCheckInFailed()
                                              : modProductCaption::captionCheckOutFailed());
        lblConfirmationInstructions->setText(checkIn ? modProductCaption::captionCheckInFailedDetails(QString())
                                                     : modProductCaption::captionCheckOutFailedDetails(QString()));
        lblAdditionalInfo->setText(additionalInfo);
        frame = QColor(255, 0, 0);
        tmrFinish->setInterval(kFailureResultMs);
    }
    lblConfirmationTitle->setStyleSheet(QStringLiteral("color: white"));
    lblConfirmationInstructions->setStyleSheet(QStringLiteral("color: white"));
    lblAdditionalInfo->setStyleSheet(QStringLiteral("color: white"));
    palette.setColor(QPalette::Window, frame);
    picFrame[stResult]->setPalette(palette);
}

// ---- batches

bool wCheckInAndOut::executeBatchCheckInOut()
{
    const clsTokenValuePairList ids = wRecordSearch1->getBatchIDs();
    if (ids.isEmpty())
        return false;
    QStringList succeeded;
    QStringList failed;
    QStringList skipped;
    // Each entry pairs an ID with its scan time. An ID that fails is noted and the loop goes on,
    // so one unknown card does not stop the rest. The results list the ID as it was scanned, while
    // the lookup uses it without surrounding spaces.
    for (const auto& [id, when] : ids) {
        if (id.trimmed().isEmpty())
            continue;
        bool cancelled = false;
        bool multiple = false;
        bool blocked = false;
        if (!findRecordByLookupData(cancelled, id.trimmed(), multiple, &blocked)) {
            (blocked ? skipped : failed) << id;
            revertAutoSelectedCardSource();
            continue;
        }
        // The event is logged at the time of the scan, which may lie well before the import;
        // entries without a valid time get the current one.
        const QDateTime scanned = when.toDateTime();
        if (executeCheckInOrOut(scanned.isValid() ? scanned : Clock::currentDateTime(), false, false))
            succeeded << id;
        else
            failed << id;
        // Each ID may have switched the group, so the original one is restored before the next is
        // looked up.
        revertAutoSelectedCardSource();
    }
    showBatchResults(succeeded, failed, skipped);
    return true;
}

void wCheckInAndOut::showBatchResults(const QStringList& succeeded, const QStringList& failed,
                                      const QStringList& skipped)
{
    txtBatchCheckInOutResults->clear();
    const bool checkIn = m_actionCode == laCheckIn;
    lblBatchCheckInOutResultsTitle->setText(checkIn ? modL10::translate(QStringLiteral("Check In Completed"))
                                                    : modL10::translate(QStringLiteral("Check Out Completed")));
    // Skipped IDs count as failed in the summary although they have their own list below: 5 done,
    // 2 failed and 1 skipped gives 5 and 3.
    QString text = modProductCaption::captionBatchSummary(succeeded.size(), failed.size() + skipped.size()) + kCrLf + kCrLf;
    if (!succeeded.isEmpty())
        text += modProductCaption::captionBatchSucceededIDs(tcCheckIn, checkIn) + kCrLf + succeeded.join(kCrLf) + kCrLf;
    if (!skipped.isEmpty())
        text += kCrLf + modProductCaption::captionBatchSkippedIDs(tcCheckIn, isManualUpdateStepEnabled(), checkIn) + kCrLf
                + skipped.join(kCrLf) + kCrLf;
    if (!failed.isEmpty())
        text += kCrLf + modProductCaption::captionBatchFailedIDs(tcCheckIn, checkIn) + kCrLf + failed.join(kCrLf) + kCrLf;
    txtBatchCheckInOutResults->setPlainText(text);
}

// On true the connection is open and the caller has to close it. If the port opens but no scanner
// answers, it is closed here so that it does not stay occupied. Without task settings port 0 is
// passed.
bool wCheckInAndOut::connectToBatchScanner()
{
    const clsWSTaskCheckInOut* task = taskSettings();
    if (!modOpticon::connectToOpticonScanner(task ? task->getBatchCheckInOutOptions().getCOMPort() : 0)) {
        modMessages::showMsgNoOpticonScannerFound();
        return false;
    }
    if (!modOpticon::isOpticonScannerPresent()) {
        modOpticon::disconnectFromOpticonScanner();
        return false;
    }
    return true;
}

bool wCheckInAndOut::offerToClearBatchScanner()
{
    const clsWSTaskCheckInOut* task = taskSettings();
    // The offer makes sense just for a batch that was read from the device; for typed or selected
    // IDs the scanner's memory has nothing to do with it.
    if (!task || !task->getBatchCheckInOutOptions().getAllowLoadScansFromDevice() || !m_batch
        || !wRecordSearch1->isImportingFromDevice())
        return false;
    // The clerk is asked first, and the scanner is connected only after a yes.
    if (!modMessages::showMsgDeleteRecordsFromBarcodeScanner() || !connectToBatchScanner())
        return false;
    const bool cleared = modOpticon::clearOpticonScanner();
    modOpticon::disconnectFromOpticonScanner();
    return cleared;
}

QString wCheckInAndOut::getBatchResultsText() const { return txtBatchCheckInOutResults->toPlainText(); }

void wCheckInAndOut::cmdSaveBatchResults_Click()
{
    const QString path = modDialogs::browseForSaveFile(modL10::translate(QStringLiteral("Save As...")), QString(),
                                                       QStringLiteral("Text File (*.txt)|*.txt|"),
                                                       QStringLiteral("results"), QStringLiteral(".txt"));
    if (path.isEmpty())
        return;
    QFile file(path);
    // The file is opened without text translation and the line ends are written out as CR LF, the
    // same on every platform. With Qt's text mode on Windows each LF would gain a second CR. A
    // file that cannot be opened and a failed write are reported alike.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write((txtBatchCheckInOutResults->toPlainText().replace(QLatin1Char('\n'), kCrLf) + kCrLf).toLocal8Bit()) < 0)
        modCLShare::reportError(QStringLiteral("wCheckInAndOut.cmdSaveBatchResults_Click"), modCLShare::kErrRuntime,
                                file.errorString());
}

void wCheckInAndOut::cmdCheckOutAgain_Click()
{
    revertAutoSelectedCardSource();
    // Sets the borrower step as current without showing it, so the walk goes straight on to the
    // search and m_borrowerValues still holds the same borrower. The completed frame is hidden by
    // hand, because showStep would hide the borrower's frame instead.
    m_currentStep = stBorrower;
    picFrame[stCheckOutComplete]->hide();
    advanceStep(true);
}
