#include "designer/modToolboxImageControl.h"

#include "designer/modRefreshUIControls.h"
#include "designer/modSelection.h"
#include "document/modDocumentManagement.h"

namespace modToolboxImageControl {

namespace {
int& currentTool()
{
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
    currentTool() = toolCode;
    if (listenerRef())
        listenerRef()(toolCode);
    if (toolCode != tcPointer) {
        for (const DocumentWindowPtr& open : modDocumentManagement::getDocumentWindows())
            modSelection::unselectAll(open, false);
        if (window)
            modSelection::unselectAll(window, false);
    }
    modRefreshUIControls::refreshUIControls(window);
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
