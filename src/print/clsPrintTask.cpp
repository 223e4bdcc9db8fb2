#include "print/clsPrintTask.h"

#include "app/modCLShare.h"
#include "app/modProductLabel.h"
#include "data/query/modWDOMisc.h"
#include "data/session/clsWDOSession.h"
#include "dialogs/modDialogs.h"
#include "document/clsDocument.h"
#include "print/clsDrawContext.h"
#include "print/clsPrinterSettings.h"
#include "text/modL10.h"
#include "text/modMessages.h"

#include <QImage>

namespace {
constexpr int kErrTask = 1001;

QString tr(const QString& key, const QVariantList& args = {}) { return modL10::translate(key, args); }
} // namespace

clsPrintTask::clsPrintTask() = default;

clsPrintTask::~clsPrintTask() = default;

bool clsPrintTask::prepare(const PrintTaskRequest& request)
{
    // A document without database fields prints without its records.
    if (request.document && request.document->isLinkedWithDB()) {
        QString message;
        if (!modWDOMisc::checkSessionForUse(request.document->getWDOSession().get(), message)) {
            modCLShare::showMessage(message, modCLShare::vbOKOnly, QString(), false);
            return false;
        }
    }
    m_request = request;
    m_needsPrompting = false;
    m_applyToAll = false;
    m_cancelRequested = false;
    if (request.showPrompts && request.document)
        m_needsPrompting = request.document->requiresPrompting();
    return true;
}

void clsPrintTask::run()
{
    if (m_taskRunning || m_taskStarted)
        return;
    m_taskStarted = true;
    m_taskRunning = true;
    if (m_request.document) {
        if (m_request.taskKind == PrintTaskRequest::tkPreview) {
            if (m_view.setCaption)
                m_view.setCaption(tr(QStringLiteral("Preview Progress")));
            m_stopRequested = false;
            runEngine();
            m_stopRequested = true;
        } else {
            synchronizePrinter();
            if (!checkEncoderSupport() || !checkUVSupport()) {
                m_cancelRequested = true;
                endTask();
                return;
            }
            if (m_view.setCaption)
                m_view.setCaption(tr(QStringLiteral("Print Progress")));
            m_stopRequested = false;
            runEngine();
            m_stopRequested = true;
        }
    }
    endTask();
}

void clsPrintTask::endTask()
{
    clearTaskFields();
    m_stopRequested = true;
    if (m_view.hideWindow)
        m_view.hideWindow();
    m_taskRunning = false;
}

void clsPrintTask::clearTaskFields()
{
    const int kind = m_request.taskKind;
    m_request = PrintTaskRequest();
    m_request.taskKind = kind;
    m_request.firstPage = 0;
    m_request.lastPage = 0;
}

void clsPrintTask::requestStop()
{
    if (m_request.taskKind == PrintTaskRequest::tkPrint && m_taskRunning && !m_stopRequested) {
        if (!modMessages::askStopPrinting())
            return;
    }
    m_stopRequested = true;
}

void clsPrintTask::requestCancel()
{
    m_stopRequested = true;
    m_cancelRequested = true;
}

void clsPrintTask::answerPrompt(bool applyToAll)
{
    m_userAnswered = true;
    if (applyToAll)
        m_applyToAll = true;
}

void clsPrintTask::unload()
{
    m_cancelRequested = true;
    m_stopRequested = true;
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

void clsPrintTask::showLabelStatus(const QString& text) { showStatus(m_pageStatus, text); }

void clsPrintTask::synchronizePrinter()
{
    if (m_view.setCaption)
        m_view.setCaption(tr(QStringLiteral("Synchronizing Printer")));
    showStatus(tr(QStringLiteral("Synchronizing...")), QString());
    showStatus(tr(QStringLiteral("Synchronized")), QString());
}

bool clsPrintTask::checkEncoderSupport()
{
    // Filled in with the encodings of the document once the encoders are in.
    return true;
}

bool clsPrintTask::checkUVSupport()
{
    return true;
}

void clsPrintTask::runEngine()
{
    modCLShare::reportError(QStringLiteral("frmPrintProgress.Activate"), kErrTask,
                            QStringLiteral("The print engine is not available."));
    m_cancelRequested = true;
}

bool clsPrintTask::shouldPrintingBeStopped(const clsDrawContext* context, int side, const clsArrayList* layers,
                                           const clsArrayList* idModules, bool& cancelCurrentJob,
                                           bool& freezePrompting)
{
    Q_UNUSED(layers);
    Q_UNUSED(idModules);
    Q_UNUSED(context);
    Q_UNUSED(side);
    freezePrompting = m_applyToAll;
    if (m_needsPrompting) {
        // The fill-in prompt form is not built yet: the answers are taken as the fields hold them.
        freezePrompting = true;
    }
    if (!m_stopRequested && m_taskRunning && m_view.letEventsRun)
        m_view.letEventsRun();
    cancelCurrentJob = m_cancelRequested;
    return m_stopRequested;
}

namespace modPrintProgress {

bool runPrintTaskHeadless(const PrintTaskRequest& request)
{
    auto task = std::make_shared<clsPrintTask>();
    if (!task->prepare(request))
        return false;
    installPrintProgress(task);
    task->run();
    const bool cancelled = task->isCancelRequested();
    releasePrintProgress();
    return !cancelled;
}

bool spawnPrintTask(int taskKind, const std::shared_ptr<clsDocument>& document, QImage* previewDestination,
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
