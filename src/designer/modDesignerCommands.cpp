/*
 * Carries out the commands that act on a whole document window: printing, undo and redo, changing
 * the side shown and stepping through records. Printing, preview and stepping get their records
 * through recordsOf, which reuses what the session holds and fetches only when it holds none. The
 * preview switch is one flag shared by all windows; it gates getPreviewRecords, but not
 * printDocument or moveToRecord.
 */
#include "designer/modDesignerCommands.h"

#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOSession.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/modDocumentManagement.h"
#include "designer/modDocumentRefresh.h"
#include "designer/modProcessEvents.h"
#include "document/clsEditHistory.h"

namespace modDesignerCommands {

namespace {
bool& previewData()
{
    static bool preview = false;
    return preview;
}

// Fetched once; a session whose records cannot be read shows the design without them.
std::shared_ptr<clsWDORecordset> recordsOf(clsDocument& document)
{
    if (!document.isLinkedWithDB())
        return nullptr;
    const auto session = document.getWDOSession();
    if (!session)
        return nullptr;
    auto records = session->getRecordset();
    // Records already held are handed back as they stand, so the current record is kept between
    // calls. Only a fresh fetch goes to the first record.
    if (!records || !records->containsRecords()) {
        if (!session->fetchRecords(false))
            return nullptr;
        // Asked for again, because the pointer taken before the fetch may be null.
        records = session->getRecordset();
        if (records)
            records->moveToFirstRecord();
    }
    return records && records->containsRecords() ? records : nullptr;
}
}

bool printDocument(const DocumentWindowPtr& window)
{
    if (!window)
        return false;
    const auto document = window->getDocument();
    // Called for its effect alone: the session then holds its records before the dialog opens. A
    // failed fetch does not stop printing.
    recordsOf(*document);
    bool printed = false;
    bool previewed = false;
    bool modified = false;
    QList<QVariant> failed;
    modDialogs::showPrintDialog(document, true, printed, previewed, modified, QString(), QString(), failed);
    if (printed || previewed)
        modDocumentManagement::refreshDocumentWindow(window);
    return printed || previewed;
}

bool undoOrRedo(const DocumentWindowPtr& window, bool undo)
{
    if (!window)
        return false;
    const auto history = window->getDocument()->getDocumentHistory();
    if (!history || (undo ? history->getBackwardHistoryCount() : history->getForwardHistoryCount()) <= 0)
        return false;
    // The handles come off before the operation and go back after the redraw, since undoing can
    // move or remove the objects they belong to. From here on they are restored even when the
    // history refuses.
    modProcessEvents::unloadSelectorsFromForm(window);
    const bool done = undo ? history->undoLastOperation() : history->redoLastUndo();
    if (const auto layer = window->getCurrentLayer())
        layer->getObjects()->resetActiveObject();
    modDocumentRefresh::redrawUpdateArea(window, true);
    modProcessEvents::loadSelectorsOnForm(window);
    modProcessEvents::showSelectors(window, true);
    return done;
}

bool setDesignSide(const DocumentWindowPtr& window, int side)
{
    if (!window)
        return false;
    const auto design = window->getDocument()->getDesigns()->getCurrentDesign();
    if (!design)
        return false;
    // Runs before the side is tested, so the selection is cleared even when the side stays as it
    // is and false is returned.
    if (const auto layer = design->getCurrentLayers()->getCurrentLayer())
        layer->getObjects()->unselectSelection();
    if (!design->getDoubleSided() || design->getDesignSide() == side) {
        modDocumentManagement::refreshDocumentWindow(window);
        return false;
    }
    design->setDesignSide(side);
    // The current layer is looked up again, because changing the side can change which layers are
    // current.
    if (const auto layer = design->getCurrentLayers()->getCurrentLayer())
        layer->getObjects()->resetActiveObject();
    modDocumentManagement::refreshDocumentWindow(window);
    return true;
}

void setPreviewData(bool preview) { previewData() = preview; }
bool getPreviewData() { return previewData(); }

std::shared_ptr<clsWDORecordset> getPreviewRecords(const DocumentWindowPtr& window)
{
    if (!window || !previewData())
        return nullptr;
    return recordsOf(*window->getDocument());
}

bool moveToRecord(const DocumentWindowPtr& window, bool forward)
{
    if (!window)
        return false;
    const auto records = recordsOf(*window->getDocument());
    if (!records)
        return false;
    const bool moved = forward ? records->moveToNextRecord() : records->moveToPreviousRecord();
    // A step past the last record lands on the end marker, which has no values to draw, so it is
    // brought back to the last record. The start is handled the same way below.
    if (moved && records->isEOF())
        records->moveToLastRecord();
    if (moved && records->isBOF())
        records->moveToFirstRecord();
    modDocumentManagement::refreshDocumentWindow(window);
    return moved;
}

} // namespace modDesignerCommands
