#pragma once

#include "base/modPrintProgress.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QDateTime>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class DrawSurface;
class clsDocument;
class clsPrintEngine;
class clsCollLayers;
class clsIDModules;
class clsWDORecordset;

// What a caller hands the print task: a print or a page preview of a document.
struct PrintTaskRequest {
    enum TaskKind : int { tkPreview = 0, tkPrint = 1 };

    int taskKind = tkPrint;
    std::shared_ptr<clsDocument> document;
    // Where a preview draws and the records it shows (preview only).
    std::shared_ptr<DrawSurface> previewDestination;
    std::shared_ptr<clsWDORecordset> recordset;
    int firstPage = 1;
    int lastPage = 1;
    // 0 front, 1 back, 2 both.
    int printSide = 0;
    bool showPrompts = true;
};

// What the progress window shows of a task; every member may be left empty (no window).
struct PrintTaskView {
    std::function<void(const QString&)> setCaption;
    // Both status lines are written at once and shown straight away.
    std::function<void(const QString& pageStatus, const QString& labelStatus)> showStatus;
    std::function<void(int side, int cell)> previewLabelLayout;
    // Lets pending window events run once.
    std::function<void()> letEventsRun;
    // The task has ended: the window hides.
    std::function<void()> hideWindow;
    // The fill-in prompt: its rows loaded from the fields of the side's layers (the ID modules'
    // too on the front) before every label; whether a row is due on the label; the prompt
    // enabled for the label while it waits for the user, then disabled; the answers written into
    // the document's fields.
    std::function<void(const clsCollLayers* layers, const clsIDModules* modules, bool includeModules)> loadFields;
    std::function<bool(clsDrawContext& context)> needsToBePrompted;
    std::function<void(bool enabled, clsDrawContext* context)> enablePrompts;
    std::function<void(const clsCollLayers* layers, const clsIDModules* modules, bool includeModules)> readUserResponse;
};

// One print or preview task, from the check of its data session to the end of the engine's run.
// While it runs it is the progress window the engine asks once per label whether to stop; the
// window of the user interface shows it, and without windows it runs on its own.
class clsPrintTask : public infPrintProgress, public std::enable_shared_from_this<clsPrintTask>
{
public:
    clsPrintTask();
    ~clsPrintTask() override;

    // With a view the task runs inside its window: a wait for the printer queue returns to the
    // window's events, and the task ends (the window hides) when the engine is done.
    void setView(PrintTaskView view) { m_view = std::move(view); }

    // Checks the document's data session and keeps the task; false (after the message) when the
    // records cannot be reached.
    bool prepare(const PrintTaskRequest& request);
    // Runs the task once (later calls do nothing while or after it runs).
    void run();
    // Stop: a print asks the user first; a preview stops at once.
    void requestStop();
    // Cancel: stops and throws the current job away, without a question.
    void requestCancel();
    // Print was pressed for the current prompt; applyToAll keeps these answers for every later label.
    void answerPrompt(bool applyToAll);
    // The window was closed: as Cancel, and the task lets go of what it held.
    void unload();

    bool isTaskRunning() const { return m_taskRunning; }
    bool isStopRequested() const { return m_stopRequested; }
    bool isCancelRequested() const { return m_cancelRequested; }
    bool getNeedsPrompting() const { return m_needsPrompting; }
    bool getApplyToAll() const { return m_applyToAll; }
    // Whether the engine's run failed (the printer could not be reached, a card failed).
    bool hasFailed() const { return m_failed; }
    // What the task answers its caller: false when it was cancelled or failed.
    bool getResult() const { return !m_cancelRequested && !m_failed; }
    QString getPageStatus() const { return m_pageStatus; }
    QString getLabelStatus() const { return m_labelStatus; }
    int getTaskKind() const { return m_request.taskKind; }
    std::shared_ptr<clsDocument> getDocument() const { return m_request.document; }

    bool shouldPrintingBeStopped(const clsDrawContext* context, int side, const clsArrayList* layers,
                                 const clsArrayList* idModules, bool& cancelCurrentJob,
                                 bool& freezePrompting) override;
    void showLabelStatus(const QString& text) override;
    bool isWaitingForAnswer() const override { return m_waitingForAnswer; }
    void setPauseAllowed(bool allowed) override { m_pauseAllowed = allowed; }

    // The checks a print runs before the engine starts; false when the user declined to go on.
    bool checkEncoderSupport();
    bool checkUVSupport();

private:
    void synchronizePrinter();
    void runEngine();
    void engineDone();
    void endTask();
    void clearTaskFields();
    void showStatus(const QString& pageStatus, const QString& labelStatus);
    void promptForLabel(clsDrawContext& context, int side, bool& freezePrompting);
    void startWaiting(clsDrawContext& context, std::shared_ptr<clsCollLayers> layers,
                      std::shared_ptr<clsIDModules> modules, bool includeModules);
    void checkAnswerTime();
    // Ends the wait for the operator, storing the answers when there are any, and lets the engine go on.
    void finishWaiting(bool answered);

    PrintTaskView m_view;
    PrintTaskRequest m_request;
    QString m_pageStatus;
    QString m_labelStatus;
    bool m_needsPrompting = false;
    bool m_taskRunning = false;
    bool m_taskStarted = false;
    bool m_stopRequested = true;
    bool m_cancelRequested = false;
    bool m_applyToAll = false;
    bool m_userAnswered = true;
    bool m_failed = false;
    bool m_engineRunning = false;
    std::unique_ptr<clsPrintEngine> m_engine;
    bool m_pauseAllowed = false;
    bool m_waitingForAnswer = false;
    // The label whose prompt was just answered is asked about again when the engine goes on.
    bool m_labelAnswered = false;
    QDateTime m_answerDeadline;
    std::unique_ptr<QTimer> m_answerTimer;
    std::shared_ptr<clsCollLayers> m_waitLayers;
    std::shared_ptr<clsIDModules> m_waitModules;
    bool m_waitIncludeModules = false;
};

namespace modPrintProgress {
// Runs a print or preview task in the progress window (without windows, on its own): false when
// the records could not be reached, the user declined a capability question, the task failed or
// was cancelled; true after a job that ended or that the user stopped.
bool spawnPrintTask(int taskKind, const std::shared_ptr<clsDocument>& document,
                    const std::shared_ptr<DrawSurface>& previewDestination,
                    const std::shared_ptr<clsWDORecordset>& recordset, int firstPage, int lastPage, int printSide,
                    bool showPrompts);
// The task without a window (the launchers' neutral answer).
bool runPrintTaskHeadless(const PrintTaskRequest& request);
} // namespace modPrintProgress
