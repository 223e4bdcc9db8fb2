/*
 * Holds one shared progress window and the function that makes it; the window is made at the first
 * request and kept until it is released or replaced.
 */
#include "base/modPrintProgress.h"

namespace modPrintProgress {
namespace {
Maker& maker()
{
    static Maker m;
    return m;
}

std::shared_ptr<infPrintProgress>& window()
{
    static std::shared_ptr<infPrintProgress> w;
    return w;
}
} // namespace

void setPrintProgressMaker(Maker m)
{
    maker() = std::move(m);
    // A window from the former maker must not answer for the new one.
    window().reset();
}

std::shared_ptr<infPrintProgress> getPrintProgress()
{
    if (!window() && maker())
        window() = maker()();
    return window();
}

void releasePrintProgress() { window().reset(); }

void installPrintProgress(std::shared_ptr<infPrintProgress> progress) { window() = std::move(progress); }

bool isPrintStopRequested(const clsDrawContext* context, int side, const clsArrayList* layers,
                          const clsArrayList* idModules, bool& cancelCurrentJob, bool& freezePrompting)
{
    // This local pointer keeps the window alive through the call, even if it is released
    // meanwhile.
    const auto progress = getPrintProgress();
    return progress && progress->shouldPrintingBeStopped(context, side, layers, idModules, cancelCurrentJob, freezePrompting);
}

} // namespace modPrintProgress
