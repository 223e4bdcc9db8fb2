#include "designer/modRefreshUIControls.h"

#include "designer/modToolboxImageControl.h"

namespace modRefreshUIControls {

namespace {
std::function<void(const DocumentWindowPtr&)>& handlerRef()
{
    static std::function<void(const DocumentWindowPtr&)> handler;
    return handler;
}
}

void refreshUIControls(const DocumentWindowPtr& window)
{
    // A change of the current layer's visibility shows in the pointer at the next refresh.
    modToolboxImageControl::setToolMousePointer(window, true);
    if (handlerRef())
        handlerRef()(window);
}

void setRefreshHandler(std::function<void(const DocumentWindowPtr&)> handler) { handlerRef() = std::move(handler); }

} // namespace modRefreshUIControls
