/*
 * Holds the one current tool and carries a change of it to the tool box, the selections and the
 * canvas cursors. selectTool stores the code, tells the listener, clears selections for a drawing
 * tool, then sets cursors and refreshes the controls. That refresh calls setToolMousePointer
 * again, so the functions here and in modSelection call each other and the refresh flags keep this
 * from looping.
 */
#include "designer/modToolboxImageControl.h"

#include "designer/modRefreshUIControls.h"
#include "designer/modSelection.h"
#include "document/clsLayer.h"
#include "document/infDocumentCanvas.h"
#include "document/modDocumentManagement.h"

namespace modToolboxImageControl {

namespace {
int& currentTool()
{
    // A function-local static exists from its first use, whatever order the program's other
    // statics are built in.
    static int tool = tcPointer;
    return tool;
}

std::function<void(int)>& listenerRef()
{
    static std::function<void(int)> listener;
    return listener;
}
}

int getToolSelected() { return currentTool(); }

void selectTool(const DocumentWindowPtr& window, int toolCode)
{
    // Stored first, because the listener and the cursor code below may ask for the current tool.
    currentTool() = toolCode;
    if (listenerRef())
        listenerRef()(toolCode);
    if (toolCode != tcPointer) {
        for (const DocumentWindowPtr& open : modDocumentManagement::getDocumentWindows())
            modSelection::unselectAll(open, false);
        // The given window may not be among the open ones yet, so it is cleared by itself as well.
        if (window)
            modSelection::unselectAll(window, false);
    }
    setToolMousePointer(window, true);
    modRefreshUIControls::refreshUIControls(window);
}

QString getToolCursorName(int toolCode)
{
    switch (toolCode) {
    case tcLine: return QStringLiteral("LINE");
    case tcRectangle: return QStringLiteral("RECTANGLE");
    case tcEllipse: return QStringLiteral("ELLIPSE");
    case tcZoom: return QStringLiteral("ZOOMP");
    case tcImage: return QStringLiteral("IMAGE");
    case tcText: return QStringLiteral("TEXT");
    case tcBarcode: return QStringLiteral("BARCODE");
    case tcBarcode2D: return QStringLiteral("BARCODE2D");
    default: return QString();
    }
}

bool canEditCurrentLayer(const DocumentWindowPtr& window, int toolCode)
{
    const auto layer = window ? window->getCurrentLayer() : nullptr;
    // Zooming changes no object, so a hidden layer does not block it. No window or no layer does.
    return layer && (layer->isVisible() || toolCode == tcZoom);
}

void setToolMousePointer(const DocumentWindowPtr& window, bool allWindows)
{
    if (!window)
        return;
    const int tool = currentTool();
    const QString cursor = canEditCurrentLayer(window, tool) ? getToolCursorName(tool) : QStringLiteral("PROHIBIT");
    applyToolMousePointer(window, allWindows, cursor);
}

void applyToolMousePointer(const DocumentWindowPtr& window, bool allWindows, const QString& cursorName)
{
    const bool pointer = currentTool() == tcPointer;
    const auto show = [&cursorName](const DocumentWindowPtr& target) {
        target->cursorName = cursorName;
        if (infDocumentCanvas* canvas = target->getCanvas())
            canvas->applyCursor();
    };
    if (allWindows) {
        for (const DocumentWindowPtr& open : modDocumentManagement::getDocumentWindows()) {
            show(open);
            // The false matters: with true, unselectAll would refresh the controls, which leads
            // back here for all windows without end.
            if (!pointer)
                modSelection::unselectAll(open, false);
        }
        // A window not (yet) among the open ones still takes its own cursor.
        if (window && !modDocumentManagement::getDocumentWindows().contains(window))
            show(window);
    } else if (window) {
        // This clearing refreshes the controls, which sets the tool's own cursor on the open
        // windows. The requested cursor is therefore put on afterwards, or it would be
        // overwritten.
        if (!pointer)
            modSelection::unselectAll(window, true);
        show(window);
    }
}

QString getToolButtonKey(int toolCode)
{
    switch (toolCode) {
    case tcPointer: return QStringLiteral("POINTER");
    case tcLine: return QStringLiteral("LINE");
    case tcRectangle: return QStringLiteral("RECTANGLE");
    case tcEllipse: return QStringLiteral("ELLIPSE");
    case tcZoom: return QStringLiteral("ZOOM");
    case tcImage: return QStringLiteral("IMAGE");
    case tcText: return QStringLiteral("TEXT");
    case tcBarcode: return QStringLiteral("BARCODE");
    case tcBarcode2D: return QStringLiteral("BARCODE 2D");
    case tcMagneticStripe: return QStringLiteral("MAGNETIC STRIPE");
    case tcIntegratedChip: return QStringLiteral("INTEGRATED CHIP");
    default: return QString();
    }
}

void setToolListener(std::function<void(int)> listener) { listenerRef() = std::move(listener); }

} // namespace modToolboxImageControl
