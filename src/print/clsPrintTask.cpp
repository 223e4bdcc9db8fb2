/*
 * Carries one print or preview request from its checks through the print engine to its end, with
 * or without a progress window. The window is reached only through the callbacks in the view, and
 * a missing callback skips that step or chooses another path. A request is prepared first, then
 * run once; the engine asks the task at its labels whether to stop, and a label that needs an
 * answer pauses the run until the wait is finished. Stop, cancel, answer and timeout all end such
 * a wait through the same method, which then resumes the engine.
 */
#include "print/clsPrintTask.h"

#include "base/infPrintTarget.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "base/modProductLabel.h"
#include "data/core/clsWDOAddress.h"
#include "data/query/modWDOMisc.h"
#include "data/session/clsWDOSession.h"
#include "document/clsIntegratedChip.h"
#include "document/clsCollLayers.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsIDModules.h"
#include "document/clsPrintOptions.h"
#include "document/clsPrinterSettings.h"
#include "document/clsCollDesigns.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/Clock.h"
#include "platform/DrawAttributes.h"
#include "render/clsDrawContext.h"
#include "render/clsPrintContext.h"
#include "print/clsPrintEngine.h"
#include "print/modWPD.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "text/modPrinterKinds.h"
#include "util/clsArrayList.h"

namespace {
QString tr(const QString& key, const QVariantList& args = {}) { return modL10::translate(key, args); }

const QString kNewLine = QStringLiteral("\r\n");
// An unanswered prompt asks every five minutes whether more time is needed.
constexpr int kPromptTimeoutSeconds = 300;
} // namespace

clsPrintTask::clsPrintTask() = default;

clsPrintTask::~clsPrintTask() = default;

// Takes the request over and resets the flags of the run. A failed session check returns before
// anything is stored, so the task keeps its earlier request.
bool clsPrintTask::prepare(const PrintTaskRequest& request)
{
    // A document that names no data source and uses no database field prints without records.
    const auto session = request.document ? request.document->getWDOSession() : nullptr;
    const bool namesSource =
        session && session->getAddress() && !session->getAddress()->getConnectionSettings().isEmpty();
    if (request.document && (namesSource || request.document->isLinkedWithDB())) {
        QString message;
        if (!modWDOMisc::checkSessionForUse(session.get(), message)) {
            modCLShare::showMessage(message, modCLShare::vbOKOnly, QString(), false);
            return false;
        }
    }
    m_request = request;
    m_needsPrompting = false;
    m_applyToAll = false;
    m_cancelRequested = false;
    m_failed = false;
    if (request.showPrompts && request.document)
        m_needsPrompting = request.document->requiresPrompting();
    return true;
}

void clsPrintTask::run()
{
    // The started flag is not reset when the task ends, so a task runs once and another job needs
    // a new task.
    if (m_taskRunning || m_taskStarted)
        return;
    m_taskStarted = true;
    m_taskRunning = true;
    if (!m_request.document)
        return endTask();
    // Only real printing talks to the printer. The synchronization comes before the checks because
    // they read the printer type from the same settings. A refused check counts as a cancel, not
    // as a failure.
    if (m_request.taskKind == PrintTaskRequest::tkPrint) {
        synchronizePrinter();
        if (!checkEncoderSupport() || !checkUVSupport()) {
            m_cancelRequested = true;
            return endTask();
        }
    }
    if (m_view.setCaption)
        m_view.setCaption(tr(m_request.taskKind == PrintTaskRequest::tkPreview ? QStringLiteral("Preview Progress")
                                                                              : QStringLiteral("Print Progress")));
    m_stopRequested = false;
    runEngine();
}

// Chooses one of three ways to run. A preview and a print without a window are finished when the
// engine call returns, so their end is handled directly; a print with a window may go on after
// this method returns and reports its end through the callback.
void clsPrintTask::runEngine()
{
    m_engine = std::make_unique<clsPrintEngine>();
    // Set before the engine starts because the end may be reported before the call returns, and a
    // report that finds this flag unset is ignored.
    m_engineRunning = true;
    clsDocument* document = m_request.document.get();
    if (m_request.taskKind == PrintTaskRequest::tkPreview) {
        m_engine->previewCurrentPage(m_request.previewDestination, document, m_request.recordset, m_request.firstPage,
                                     m_request.printSide, m_request.showPrompts);
        return engineDone();
    }
    // The hide callback serves as the sign that a window exists.
    if (!m_view.hideWindow) {
        // Without a window nothing can wait for the printer queue: a busy queue fails the run.
        m_engine->printPages(document, m_request.firstPage, m_request.lastPage, m_request.printSide,
                             m_request.showPrompts);
        return engineDone();
    }
    m_engine->printPagesAsync(document, m_request.firstPage, m_request.lastPage, m_request.printSide,
                              m_request.showPrompts, [this](bool) { engineDone(); });
}

void clsPrintTask::engineDone()
{
    if (!m_engineRunning)
        return;
    m_engineRunning = false;
    // A preview draws what it can; a print that did not reach its end is reported, unless the user ended it.
    if (m_request.taskKind == PrintTaskRequest::tkPrint) {
        // Only a failed outcome shows an error and marks the task as failed. A cancelled outcome
        // sets the cancel flag, and a stopped one passes without a message.
        const int outcome = m_engine->getOutcome();
        if (outcome == clsPrintEngine::joCancelled)
            m_cancelRequested = true;
        else if (outcome == clsPrintEngine::joFailed) {
            m_failed = true;
            const QString reason = m_engine->getFailureText();
            modCLShare::reportError(QStringLiteral("frmPrintProgress.Activate"), modCLShare::kErrRuntime,
                                    reason.isEmpty() ? QStringLiteral("The print job failed.") : reason);
        }
    }
    m_stopRequested = true;
    endTask();
}

// Common end of every run, including one that never reached the engine. The window is hidden last,
// so code called from there already finds the task stopped and its fields cleared.
void clsPrintTask::endTask()
{
    clearTaskFields();
    m_stopRequested = true;
    m_taskRunning = false;
    if (m_view.hideWindow)
        m_view.hideWindow();
}

void clsPrintTask::clearTaskFields()
{
    // The kind of task outlives the reset, while the document, records and preview picture are let
    // go.
    const int kind = m_request.taskKind;
    m_request = PrintTaskRequest();
    m_request.taskKind = kind;
    m_request.firstPage = 0;
    m_request.lastPage = 0;
}

void clsPrintTask::requestStop()
{
    // The question is asked only for a print that is still running and not yet stopping; a No
    // leaves everything as it was. Unlike a cancel, a stop leaves the cancel flag alone, so the
    // engine is told to stop without being told to cancel the current job.
    if (m_request.taskKind == PrintTaskRequest::tkPrint && m_taskRunning && !m_stopRequested) {
        if (!modMessages::askStopPrinting())
            return;
    }
    m_stopRequested = true;
    finishWaiting(false);
}

// Cancels without asking. Both flags are set before the wait is ended, so the resumed engine finds
// them the next time it asks.
void clsPrintTask::requestCancel()
{
    m_stopRequested = true;
    m_cancelRequested = true;
    // A run that waits for the printer queue ends at once.
    if (m_engine && m_engineRunning && m_engine->isWaitingForPrinter())
        m_engine->cancel();
    finishWaiting(false);
}

// Once set, the choice to apply the answer to all labels holds for the rest of the run; later
// labels are then filled from the fields without a pause.
void clsPrintTask::answerPrompt(bool applyToAll)
{
    m_userAnswered = true;
    if (applyToAll)
        m_applyToAll = true;
    finishWaiting(true);
}

void clsPrintTask::unload()
{
    requestCancel();
    m_taskRunning = false;
    clearTaskFields();
}

void clsPrintTask::showStatus(const QString& pageStatus, const QString& labelStatus)
{
    m_pageStatus = pageStatus;
    m_labelStatus = labelStatus;
    if (m_view.showStatus)
        m_view.showStatus(m_pageStatus, m_labelStatus);
}

// Changes the label text alone and repeats the last page text, since the view takes both together.
void clsPrintTask::showLabelStatus(const QString& text) { showStatus(m_pageStatus, tr(text)); }

void clsPrintTask::synchronizePrinter()
{
    if (m_view.setCaption)
        m_view.setCaption(tr(QStringLiteral("Synchronizing Printer")));
    showStatus(tr(QStringLiteral("Synchronizing...")), QString());
    if (const auto settings = m_request.document->getPrinterSettings())
        settings->synchronizeWithPrinter(true);
    showStatus(tr(QStringLiteral("Synchronized")), QString());
}

// Asks about each kind of encoding the document uses but the printer type does not support. The
// first No ends the check, so the later questions are not shown. A document without printer
// settings or ID modules has nothing to compare and passes.
bool clsPrintTask::checkEncoderSupport()
{
    const auto settings = m_request.document->getPrinterSettings();
    const auto modules = m_request.document->getIDModules();
    if (!settings || !modules)
        return true;
    const int type = settings->getPrinterType();
    const auto printer = settings->getPrinterObject();
    const QString driver = printer ? printer->getDriverName() : QString();
    if (modules->isAnyTrackEnabled() && !modPrinterKinds::supportsMagStripeEncoding(type)
        && !modMessages::askContinueWithoutMagneticStripe(driver))
        return false;
    if (clsPrintEngine::isChipEncodingReady(*modules->getIntegratedChip())
        && !modPrinterKinds::supportsChipEncoding(type)
        && !modMessages::askContinueWithoutChipEncoding(driver))
        return false;
    if (modules->isRFIDEnabled() && !modPrinterKinds::supportsRFIDEncoding(type)
        && !modMessages::askContinueWithoutRfidEncoding(driver))
        return false;
    return true;
}

bool clsPrintTask::checkUVSupport()
{
    const auto settings = m_request.document->getPrinterSettings();
    const auto design = m_request.document->getDesigns()->getCurrentDesign();
    if (!settings || !design)
        return true;
    // Only the sides to be printed count: with UV objects on the back alone, a front-only job
    // passes without a question, while a job for both sides goes on to the printer check.
    const int side = m_request.printSide;
    const bool front = (side == clsPrinterSettings::psFront || side == clsPrinterSettings::psBoth)
                    && design->getFrontLayers()->doAnyLayersContainObjectsOnPanel(DrawAttributes::ppUltraviolet);
    const bool back = (side == clsPrinterSettings::psBack || side == clsPrinterSettings::psBoth)
                   && design->getBackLayers()->doAnyLayersContainObjectsOnPanel(DrawAttributes::ppUltraviolet);
    if (!front && !back)
        return true;
    const int type = settings->getPrinterType();
    if (!modPrinterKinds::supportsUVPanel(type)) {
        const auto printer = settings->getPrinterObject();
        const QString text =
            (printer ? printer->getDriverName() : QString()) + kNewLine + kNewLine
            + tr(QStringLiteral("The selected printer does not appear to support printing to the UV layer. If you "
                                "believe this to be incorrect, please contact us. Refer to the Help menu for contact "
                                "information."))
            + kNewLine + kNewLine
            + tr(QStringLiteral("You may also set the printer type manually in the Print Setup dialog.")) + kNewLine
            + kNewLine + tr(QStringLiteral("Do you want to continue printing?"));
        return modCLShare::showMessage(text, modCLShare::vbYesNo, tr(QStringLiteral("UV Layer Not Supported")), false)
            == modCLShare::vbYes;
    }
    if (type == modPrinterKinds::ptHIDCard) {
        const QString text = tr(QStringLiteral("The cards selected for print contain F-panel (UV) objects. Do not "
                                               "close <ST> until the printer has finished printing all cards or "
                                               "F-panel objects will not be printed properly."),
                                {modProductLabel::getProductLabel()});
        return modCLShare::showMessage(text, modCLShare::vbOKCancel,
                                       tr(QStringLiteral("Do Not Close Software Until Printing Is Completed")), false)
            == modCLShare::vbOK;
    }
    return true;
}

// The engine's question at a label: shows the progress, handles a due prompt, lets window events
// run, then returns whether to stop. The job is to be cancelled only when the cancel flag is set,
// so a plain stop returns true with that argument false.
bool clsPrintTask::shouldPrintingBeStopped(const clsDrawContext* context, int side, const clsArrayList* layers,
                                           const clsArrayList* idModules, bool& cancelCurrentJob,
                                           bool& freezePrompting)
{
    Q_UNUSED(layers);
    Q_UNUSED(idModules);
    if (context) {
        const clsPrintContext& print = context->getPrintContext();
        const QString page = m_request.taskKind == PrintTaskRequest::tkPrint
                               ? tr(QStringLiteral("Page <ST> of <ST>"),
                                    {print.getPageCounter().getCurrent(), print.getPageCounter().getTotal()})
                               : QString();
        showStatus(page, tr(QStringLiteral("Label <ST> of <ST>"),
                            {print.getLabelCounter().getCurrent(), print.getLabelCounter().getTotal()}));
        if (m_view.previewLabelLayout)
            m_view.previewLabelLayout(side, print.getCellCounter().getCurrent());
    }
    freezePrompting = m_applyToAll;
    if (m_needsPrompting && context)
        promptForLabel(const_cast<clsDrawContext&>(*context), side, freezePrompting);
    // An open wait is a pause and not a stop, so both answers are false and the flags are left for
    // the call after the wait.
    if (m_waitingForAnswer) {
        cancelCurrentJob = false;
        return false;
    }
    // The events run before the flags are read, so a Stop or Cancel pressed now already counts for
    // this label.
    if (!m_stopRequested && m_taskRunning && m_view.letEventsRun)
        m_view.letEventsRun();
    cancelCurrentJob = m_cancelRequested;
    return m_stopRequested;
}

void clsPrintTask::promptForLabel(clsDrawContext& context, int side, bool& freezePrompting)
{
    // Without a window the fields keep what they hold.
    if (!m_request.document || !m_view.loadFields || !m_view.readUserResponse)
        return;
    // The resumed engine asks again about the same label. This flag lets it pass once; without it
    // the label would prompt again without end.
    if (m_labelAnswered) {
        // The engine goes on with the label just answered.
        m_labelAnswered = false;
        return;
    }
    const auto design = m_request.document->getDesigns()->getCurrentDesign();
    const auto layers = design ? design->getLayers(side) : nullptr;
    const auto modules = m_request.document->getIDModules();
    // Side 0 is the front. The ID modules go with the front only, so the back does not load or
    // read them a second time.
    const bool includeModules = side == 0;
    m_view.loadFields(layers.get(), modules.get(), includeModules);
    // A preview cannot hold its label for an answer: it draws what the fields hold.
    if (!m_applyToAll && m_pauseAllowed && m_view.needsToBePrompted && m_view.needsToBePrompted(context)) {
        startWaiting(context, layers, modules, includeModules);
        return;
    }
    // Nothing due: the rows hold what the fields hold, and the fields keep it.
    m_view.readUserResponse(layers.get(), modules.get(), includeModules);
    freezePrompting = true;
}

void clsPrintTask::startWaiting(clsDrawContext& context, std::shared_ptr<clsCollLayers> layers,
                                std::shared_ptr<clsIDModules> modules, bool includeModules)
{
    // Everything the end of the wait needs is kept here, because this method returns at once and
    // the answer arrives in a later event. The layers and modules are held until then.
    m_waitingForAnswer = true;
    m_userAnswered = false;
    m_waitLayers = std::move(layers);
    m_waitModules = std::move(modules);
    m_waitIncludeModules = includeModules;
    m_answerDeadline = Clock::currentDateTime().addSecs(kPromptTimeoutSeconds);
    if (m_view.enablePrompts)
        m_view.enablePrompts(true, &context);
    // The clock is looked at now and then while the window waits; nothing loops here.
    if (!m_answerTimer) {
        // The timer is made once and started again for later prompts. Its handler holds the task
        // weakly, so the timer does not keep the task alive; this needs a task owned by a shared
        // pointer, or no tick would reach it.
        m_answerTimer = std::make_unique<QTimer>();
        m_answerTimer->setInterval(10);
        std::weak_ptr<clsPrintTask> self = weak_from_this();
        QObject::connect(m_answerTimer.get(), &QTimer::timeout, [self] {
            if (const auto task = self.lock())
                task->checkAnswerTime();
        });
    }
    m_answerTimer->start();
}

void clsPrintTask::checkAnswerTime()
{
    // The limit must be passed, not just reached: a prompt opened at 12:00:00 brings the question
    // after 12:05:00.
    if (!m_waitingForAnswer || Clock::currentDateTime() <= m_answerDeadline)
        return;
    // Stopped before asking, because ticks that arrive while the question is open would ask it
    // again.
    m_answerTimer->stop();
    // A No ends the wait but sets neither the stop nor the cancel flag, so the run goes on with
    // the values the fields had.
    if (!modMessages::askMoreTime()) {
        finishWaiting(false);
        return;
    }
    // The wait may have ended while the question was open; a new deadline would then start the
    // timer for a prompt that is gone.
    if (!m_waitingForAnswer)
        return;
    m_answerDeadline = Clock::currentDateTime().addSecs(kPromptTimeoutSeconds);
    m_answerTimer->start();
}

void clsPrintTask::finishWaiting(bool answered)
{
    if (!m_waitingForAnswer)
        return;
    // Cleared first, so a call that comes back in through the view callbacks below returns at once
    // and the engine is resumed only once for each wait.
    m_waitingForAnswer = false;
    if (m_answerTimer)
        m_answerTimer->stop();
    if (m_view.enablePrompts)
        m_view.enablePrompts(false, nullptr);
    // After Stop, Cancel or a timeout the fields keep the values they had.
    if (answered && m_taskRunning && m_request.document && m_view.readUserResponse)
        m_view.readUserResponse(m_waitLayers.get(), m_waitModules.get(), m_waitIncludeModules);
    m_waitLayers.reset();
    m_waitModules.reset();
    // Set for an unanswered wait as well, since the resumed engine comes back to this label in
    // either case.
    m_labelAnswered = true;
    // The engine goes on once the button's own handling is over.
    std::weak_ptr<clsPrintTask> self = weak_from_this();
    QTimer::singleShot(0, [self] {
        if (const auto task = self.lock(); task && task->m_engine)
            task->m_engine->resume();
    });
}

namespace modPrintProgress {

// Runs a task with no view callbacks set. Such a run takes the engine's direct path and has ended
// when the call returns, so the result can be read straight away.
bool runPrintTaskHeadless(const PrintTaskRequest& request)
{
    auto task = std::make_shared<clsPrintTask>();
    if (!task->prepare(request))
        return false;
    // Installed only after the preparation succeeded, so the early return above has nothing to
    // release.
    installPrintProgress(task);
    task->run();
    releasePrintProgress();
    return task->getResult();
}

// Packs its arguments into a request and hands it to the registered launcher, which decides how
// the task is run; the launcher's result is passed back unchanged.
bool spawnPrintTask(int taskKind, const std::shared_ptr<clsDocument>& document,
                    const std::shared_ptr<DrawSurface>& previewDestination,
                    const std::shared_ptr<clsWDORecordset>& recordset, int firstPage, int lastPage, int printSide,
                    bool showPrompts)
{
    PrintTaskRequest request;
    request.taskKind = taskKind;
    request.document = document;
    request.previewDestination = previewDestination;
    request.recordset = recordset;
    request.firstPage = firstPage;
    request.lastPage = lastPage;
    request.printSide = printSide;
    request.showPrompts = showPrompts;
    return modDialogs::getLaunchers().runPrintTask(request);
}

} // namespace modPrintProgress
