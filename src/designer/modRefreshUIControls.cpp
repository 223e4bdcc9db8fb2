#include "designer/modRefreshUIControls.h"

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
    if (handlerRef())
        handlerRef()(window);
}

void setRefreshHandler(std::function<void(const DocumentWindowPtr&)> handler) { handlerRef() = std::move(handler); }

} // namespace modRefreshUIControls
