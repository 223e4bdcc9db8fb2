/*
 * Pastes objects into the current layer and remembers which canvas tool is chosen. The tool is one
 * value shared by all windows, starting as the pointer, and a successful paste sets it back to the
 * pointer.
 */
#include "designer/modDesignerEditing.h"

#include "base/clsBoundingBox.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsEditHistory.h"
#include "document/clsLayer.h"
#include "document/modDocumentManagement.h"

namespace modDesignerEditing {

namespace {
int& currentTool()
{
    static int tool = tcPointer;
    return tool;
}
}

bool pasteObjects(const DocumentWindowPtr& window, const clsCollObj& objects)
{
    if (!window)
        return false;
    const auto document = window->getDocument();
    const auto design = document->getDesigns()->getCurrentDesign();
    const auto layer = design ? design->getCurrentLayers()->getCurrentLayer() : nullptr;
    if (!layer)
        return false;
    // A pasted object lying wholly outside the page is brought back to its edge.
    clsBoundingBox confinement;
    if (const BoundingBoxPtr page = document->getBoundingBox())
        confinement.assignObject(page.get());
    // The old selection is dropped first, so that only the copies end up selected. It stays
    // dropped if the paste then fails.
    layer->getObjects()->unselectSelection();
    if (!layer->pasteObjects(&objects, &confinement))
        return false;
    // From here on the paste has succeeded: a refused one changes neither the tool nor the
    // document's changed mark, and does not redraw.
    selectTool(tcPointer);
    if (const auto history = document->getDocumentHistory())
        history->markChanged();
    modDocumentManagement::refreshDocumentWindow(window);
    return true;
}

void selectPointerTool(const DocumentWindowPtr& window)
{
    Q_UNUSED(window);
    selectTool(tcPointer);
}

// The code is stored unchecked, so a number outside ToolCode is kept and returned as it is.
void selectTool(int toolCode) { currentTool() = toolCode; }
int getCurrentTool() { return currentTool(); }

} // namespace modDesignerEditing
