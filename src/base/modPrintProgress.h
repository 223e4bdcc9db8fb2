#pragma once

#include <QString>

#include <functional>
#include <memory>

class clsArrayList;
class clsDrawContext;

// The print engine's progress window as the engine sees it: asked once per label, it shows the
// progress, lets the user's input run and says whether printing is to stop.
class infPrintProgress
{
public:
    virtual ~infPrintProgress() = default;
    // cancelCurrentJob and freezePrompting go in and come back changed by the window.
    virtual bool shouldPrintingBeStopped(const clsDrawContext* context, int side, const clsArrayList* layers,
                                         const clsArrayList* idModules, bool& cancelCurrentJob,
                                         bool& freezePrompting) = 0;
    // The label status line (the wait for the printer queue writes here too).
    virtual void showLabelStatus(const QString& text) { Q_UNUSED(text); }
    // True after shouldPrintingBeStopped when the window waits for the operator's answer: a run
    // that can pause holds the label and returns to the window's events; the window resumes it
    // once it was answered, stopped or cancelled. The engine says whether its run can pause.
    virtual bool isWaitingForAnswer() const { return false; }
    virtual void setPauseAllowed(bool allowed) { Q_UNUSED(allowed); }
};

// Where the progress window is installed: the program installs the window's maker with its
// windows; without one (tests, headless runs) nothing asks printing to stop.
namespace modPrintProgress {
using Maker = std::function<std::shared_ptr<infPrintProgress>()>;
void setPrintProgressMaker(Maker maker);
// The progress window, made when it does not exist yet; none without a maker.
std::shared_ptr<infPrintProgress> getPrintProgress();
// Drops the progress window (the next question makes a new one).
void releasePrintProgress();
// The running task's window becomes the one the engine asks, until it is released.
void installPrintProgress(std::shared_ptr<infPrintProgress> progress);
// Asked by the print engine for each label: the progress window's answer whether to stop.
bool isPrintStopRequested(const clsDrawContext* context, int side, const clsArrayList* layers,
                          const clsArrayList* idModules, bool& cancelCurrentJob, bool& freezePrompting);
} // namespace modPrintProgress
