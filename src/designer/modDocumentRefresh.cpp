#include "designer/modDocumentRefresh.h"

#include "base/clsUpdateArea.h"
#include "designer/modRefreshUIControls.h"
#include "document/infDocumentCanvas.h"

namespace modDocumentRefresh {

void updateDocumentAreas(const DocumentWindowPtr& window, const clsUpdateArea* area, bool refreshControls)
{
    if (!window)
        return;
    if (infDocumentCanvas* canvas = window->getCanvas())
        canvas->redrawDocument(area);
    if (refreshControls)
        modRefreshUIControls::refreshUIControls(window);
}

void redrawUpdateArea(const DocumentWindowPtr& window, bool refreshControls)
{
    updateDocumentAreas(window, nullptr, refreshControls);
}

void repaintOverlay(const DocumentWindowPtr& window)
{
    if (window && window->getCanvas())
        window->getCanvas()->repaintOverlay();
}

} // namespace modDocumentRefresh
