/*
 * Works out which menu entries and tool-bar buttons are enabled and ticked, from a table that
 * gives a command one rule per situation. situationOf gathers plain facts about the window, its
 * document, selection and layers into a Situation, and computeStates runs the table's rules over
 * those facts through apply. Without a document a single rule decides; with one, the document-open
 * rule runs first and the window rule then writes over its result. Nothing but the list of names
 * is kept between calls, so the states hold only for the moment the Situation was taken.
 */
#include "designer/modCommandStates.h"

#include "designer/modZoom.h"

#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsDocumentSettings.h"
#include "document/clsEditHistory.h"
#include "document/clsGridSettings.h"
#include "document/clsLayer.h"
#include "objects/clsObject.h"

namespace modCommandStates {

namespace {
// Compared with getObjectType() of the active object in situationOf. It has to stay equal to the
// type number group objects report, or Ungroup never becomes available.
constexpr int kGroupType = 11;

// How a command is set in one situation.
enum Rule : int {
    // Leaves the state as the earlier rule set it, and makes apply report that nothing was
    // decided.
    Untouched,
    On,
    // Clears enabled only; a tick set by an earlier rule on the same state would stay.
    // OffUnchecked clears both.
    Off,
    OffUnchecked,
    // Goes by the number of open documents, not by hasWindow, so with two documents open but no
    // window passed in, FileSave is still enabled.
    OnWhenDocuments, // on when a document window is open
    WhenUndo,
    WhenRedo,
    WhenSelected,     // n > 0
    WhenSeveral,      // n > 1
    WhenOne,          // n = 1
    WhenClipboard,
    WhenBringForward,
    WhenSendBackward,
    WhenStretch,
    WhenGroup,        // n = 1 and a group
    WhenLayerObjects,
    WhenLayers,       // more than one layer on the side
    CheckedLocked,    // on, checked when locked
    // The two side rules tick at most one command of a pair, since side cannot be 0 and 1 at once.
    // A single-sided design has both off and unticked.
    SideFront,        // on when double-sided; checked on the front
    SideBack,
    WhenBelowMaximumZoom,
    WhenAboveMinimumZoom,
    CheckedShowUV,
    CheckedRuler,
    CheckedGrid,
    CheckedLayersWindow,
    CheckedPreview,
    CheckedDoubleSided, // the Double Sided box, on
};

struct Command
{
    // The key under which the state is returned, read as Latin-1. It must be unique in the table:
    // a second row with the same name would replace the first one's state.
    const char* name;
    // The only rule consulted when the Situation has no window.
    Rule noDocument;
    // Runs first when a window is there and gives the starting state that the window rule may
    // change.
    Rule documentOpen;
    // Runs second on the same state, so it has the last word. With mnuZoomIn, On enables the entry
    // and WhenBelowMaximumZoom turns it off again at the largest zoom.
    Rule window;
};

// Menu entries and tool-bar buttons with their rules: no document, document opened, window refresh.
const Command kCommands[] = {
    // File menu
    {"FileNew", On, On, Untouched},
    {"FileOpen", On, On, Untouched},
    {"FileOpenSample", On, On, Untouched},
    {"mnuFileRecent", On, On, Untouched},
    {"FileClose", OnWhenDocuments, On, Untouched},
    {"FileSave", OnWhenDocuments, On, Untouched},
    {"FileSaveAs", OnWhenDocuments, On, Untouched},
    {"mnuPageSetup", Off, OnWhenDocuments, Untouched},
    {"mnuPrint", Off, OnWhenDocuments, Untouched},
    {"mnuDocumentProperties", OnWhenDocuments, On, Untouched},
    // Edit menu
    {"EditUndo", Off, Untouched, WhenUndo},
    {"EditRedo", Off, Untouched, WhenRedo},
    {"EditCut", Off, Untouched, WhenSelected},
    {"EditCopy", Off, Untouched, WhenSelected},
    {"EditPaste", Off, Untouched, WhenClipboard},
    {"EditDelete", Off, Untouched, WhenSelected},
    {"EditLockObjects", Off, On, CheckedLocked},
    {"EditSelectAll", Off, Untouched, WhenLayerObjects},
    {"EditUnSelectAll", Off, Untouched, WhenSelected},
    {"EditProperties", Off, Untouched, WhenOne},
    // Arrange
    {"EditBF", Off, Untouched, WhenBringForward},
    {"EditMoveOneUp", Off, Untouched, WhenBringForward},
    {"EditMoveOneDown", Off, Untouched, WhenSendBackward},
    {"EditSB", Off, Untouched, WhenSendBackward},
    {"ObjectsAlignObjLeft", Off, Untouched, WhenSeveral},
    {"ObjectsAlignObjCentre", Off, Untouched, WhenSeveral},
    {"ObjectsAlignObjRight", Off, Untouched, WhenSeveral},
    {"ObjectsAlignObjTop", Off, Untouched, WhenSeveral},
    {"ObjectsAlignObjMiddle", Off, Untouched, WhenSeveral},
    {"ObjectsAlignObjBottom", Off, Untouched, WhenSeveral},
    {"ObjectsAlignDocLeft", Off, Untouched, WhenSelected},
    {"ObjectsAlignDocCentre", Off, Untouched, WhenSelected},
    {"ObjectsAlignDocRight", Off, Untouched, WhenSelected},
    {"ObjectsAlignDocTop", Off, Untouched, WhenSelected},
    {"ObjectsAlignDocMiddle", Off, Untouched, WhenSelected},
    {"ObjectsAlignDocBottom", Off, Untouched, WhenSelected},
    {"mnuSpacingHorizontal", Off, Untouched, WhenSeveral},
    {"mnuSpacingVertical", Off, Untouched, WhenSeveral},
    {"mnuSizeWidth", Off, Untouched, WhenSeveral},
    {"mnuSizeHeight", Off, Untouched, WhenSeveral},
    {"mnuSizeBoth", Off, Untouched, WhenSeveral},
    {"EditStretchWidth", Off, Untouched, WhenStretch},
    {"EditStretchHeight", Off, Untouched, WhenStretch},
    {"EditStretchBoth", Off, Untouched, WhenStretch},
    {"mnuSymmetricWidth", Off, Untouched, WhenStretch},
    {"mnuSymmetricHeight", Off, Untouched, WhenStretch},
    {"mnuMoveToLayer", Off, Untouched, WhenLayers},
    {"mnuGroup", Off, Untouched, WhenSeveral},
    {"mnuUngroup", Off, Untouched, WhenGroup},
    // Add menu
    {"ObjectsLine", Off, On, Untouched},
    {"ObjectsRect", Off, On, Untouched},
    {"ObjectsEllipse", Off, On, Untouched},
    {"ObjectsText", Off, On, Untouched},
    {"ObjectsImage", Off, On, Untouched},
    {"ObjectsBarcode", Off, On, On},
    {"ObjectsBarcode2d", Off, On, On},
    {"ObjectsMagStripe", Off, On, Untouched},
    {"ObjectsIntegratedChip", Off, On, Untouched},
    // Records menu
    {"mnuManageRecords", OnWhenDocuments, On, On},
    {"mnuPreviewData", Off, On, CheckedPreview},
    // View menu
    {"mnuFrontSide", OffUnchecked, On, SideFront},
    {"mnuBackSide", OffUnchecked, On, SideBack},
    {"mnuZoomIn", Off, On, WhenBelowMaximumZoom},
    {"mnuZoomOut", Off, On, WhenAboveMinimumZoom},
    {"mnuFitToWindow", Off, On, Untouched},
    {"mnuShowUVObjects", Off, On, CheckedShowUV},
    {"mnuRuler", OffUnchecked, On, CheckedRuler},
    {"mnuGrid", OffUnchecked, On, CheckedGrid},
    {"mnuLayersWindow", Off, On, CheckedLayersWindow},
    {"mnuGridProperties", Off, On, Untouched},
    // Window menu
    {"mnuRefreshDocument", Off, On, Untouched},
    {"WindowCascade", Off, On, Untouched},
    {"WindowTHorizontal", Off, On, Untouched},
    {"WindowTVertical", Off, On, Untouched},
    // Standard tool bar
    {"NEW", On, On, Untouched},
    {"OPEN", On, On, Untouched},
    {"SAVE", Off, On, Untouched},
    {"UNDO", Off, Untouched, WhenUndo},
    {"REDO", Off, Untouched, WhenRedo},
    {"CUT", Off, Untouched, WhenSelected},
    {"COPY", Off, Untouched, WhenSelected},
    {"PASTE", Off, Untouched, WhenClipboard},
    {"DELETE", Off, Untouched, WhenSelected},
    {"DATABASE SETUP", Off, On, On},
    {"PAGE SETUP", Off, On, Untouched},
    {"PRINT", Off, On, Untouched},
    {"FRONT SIDE", OffUnchecked, On, SideFront},
    {"BACK SIDE", OffUnchecked, On, SideBack},
    {"DOCUMENT PROPERTIES", Off, On, Untouched},
    {"chkLayersWindow", Off, On, CheckedLayersWindow},
    {"chkLiveData", Off, On, CheckedPreview},
    {"chkDoubleSided", Off, On, CheckedDoubleSided},
    {"chkShowUVObjects", Off, On, CheckedShowUV},
    // Arrangement tool bar
    {"BRING TO FRONT", Off, Untouched, WhenBringForward},
    {"RAISE OBJECT", Off, Untouched, WhenBringForward},
    {"LOWER OBJECT", Off, Untouched, WhenSendBackward},
    {"SEND TO BACK", Off, Untouched, WhenSendBackward},
    {"ALIGN OBJECT LEFT", Off, Untouched, WhenSeveral},
    {"ALIGN OBJECT CENTER", Off, Untouched, WhenSeveral},
    {"ALIGN OBJECT RIGHT", Off, Untouched, WhenSeveral},
    {"ALIGN OBJECT TOP", Off, Untouched, WhenSeveral},
    {"ALIGN OBJECT MIDDLE", Off, Untouched, WhenSeveral},
    {"ALIGN OBJECT BOTTOM", Off, Untouched, WhenSeveral},
    {"ALIGN DOC LEFT", Off, Untouched, WhenSelected},
    {"ALIGN DOC CENTER", Off, Untouched, WhenSelected},
    {"ALIGN DOC RIGHT", Off, Untouched, WhenSelected},
    {"ALIGN DOC TOP", Off, Untouched, WhenSelected},
    {"ALIGN DOC MIDDLE", Off, Untouched, WhenSelected},
    {"ALIGN DOC BOTTOM", Off, Untouched, WhenSelected},
    {"STRETCH TO WIDTH", Off, Untouched, WhenStretch},
    {"STRETCH TO HEIGHT", Off, Untouched, WhenStretch},
    {"STRETCH TO BOTH", Off, Untouched, WhenStretch},
    {"GROUP", Off, Untouched, WhenSeveral},
    {"UNGROUP", Off, Untouched, WhenGroup},
    {"LOCK OBJECTS", Off, On, CheckedLocked},
};

// False for Untouched; sets the state otherwise.
bool apply(Rule rule, const Situation& s, CommandState& state)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new rule that was not added here. Most cases write enabled and leave checked alone; a rule
    // for a command that shows a tick must set both.
    switch (rule) {
    case Untouched: return false;
    case On: state.enabled = true; return true;
    case Off: state.enabled = false; return true;
    // Assigning a fresh CommandState resets both flags, whatever a previous rule left in them.
    case OffUnchecked: state = CommandState{}; return true;
    case OnWhenDocuments: state.enabled = s.openDocumentCount > 0; return true;
    case WhenUndo: state.enabled = s.canUndo; return true;
    case WhenRedo: state.enabled = s.canRedo; return true;
    case WhenSelected: state.enabled = s.selected > 0; return true;
    case WhenSeveral: state.enabled = s.selected > 1; return true;
    case WhenOne: state.enabled = s.selected == 1; return true;
    case WhenClipboard: state.enabled = s.clipboardItems > 0; return true;
    case WhenBringForward: state.enabled = s.canBringForward; return true;
    case WhenSendBackward: state.enabled = s.canSendBackward; return true;
    case WhenStretch: state.enabled = s.canStretchSelection; return true;
    // Both tests are needed: the active object can be a group while several objects are selected,
    // and Ungroup is meant for one group alone.
    case WhenGroup: state.enabled = s.selected == 1 && s.activeIsGroup; return true;
    case WhenLayerObjects: state.enabled = s.layerHasObjects; return true;
    // Moving to another layer needs a second one to move to: one layer gives off, two give on.
    case WhenLayers: state.enabled = s.layerCount > 1; return true;
    case CheckedLocked: state.enabled = true; state.checked = s.locked; return true;
    case SideFront:
        // The side alone is not enough, because a design that is not double-sided normally also
        // reports side 0. Without the doubleSided test its Front Side entry would appear ticked.
        state.enabled = s.doubleSided;
        state.checked = s.doubleSided && s.side == 0;
        return true;
    case SideBack:
        state.enabled = s.doubleSided;
        state.checked = s.doubleSided && s.side == 1;
        return true;
    case WhenBelowMaximumZoom: state.enabled = !s.atMaximumZoom; return true;
    case WhenAboveMinimumZoom: state.enabled = !s.atMinimumZoom; return true;
    case CheckedShowUV: state.enabled = true; state.checked = s.showUV; return true;
    case CheckedRuler: state.enabled = true; state.checked = s.rulersShown; return true;
    case CheckedGrid: state.enabled = true; state.checked = s.gridVisible; return true;
    case CheckedLayersWindow: state.enabled = true; state.checked = s.showLayersWindow; return true;
    case CheckedPreview: state.enabled = true; state.checked = s.previewData; return true;
    case CheckedDoubleSided: state.enabled = true; state.checked = s.doubleSided; return true;
    }
    // Reached only by a value outside the enumerators; it counts as Untouched.
    return false;
}

// Passes a missing window on as a missing selection, so the callers need to test only the
// selection.
std::shared_ptr<clsCollObj> selectionOf(const DocumentWindowPtr& window) { return window ? window->getSelection() : nullptr; }
}

// Window, document and history may each be missing, and a missing link gives false. The && binds
// tighter than the ?:, so both tests guard the call that follows.
bool canUndo(const DocumentWindowPtr& window)
{
    const auto history = window && window->getDocument() ? window->getDocument()->getDocumentHistory() : nullptr;
    return history && history->getBackwardHistoryCount() > 0;
}

bool canRedo(const DocumentWindowPtr& window)
{
    const auto history = window && window->getDocument() ? window->getDocument()->getDocumentHistory() : nullptr;
    return history && history->getForwardHistoryCount() > 0;
}

// Needs exactly one selected object and an active object that is not yet at the front. Two
// selected objects give false even if both could be raised. The position is asked of the current
// objects, not of the selection, because the order belongs to the layer's own collection.
bool canBringForward(const DocumentWindowPtr& window)
{
    const auto selection = selectionOf(window);
    const auto objects = window ? window->getCurrentObjects() : nullptr;
    return selection && objects && selection->getNumberOfObjects() == 1 && objects->getActiveObject()
           && !objects->isActiveObjectAtFront();
}

// The mirror of canBringForward. An object alone on its layer would normally be both at the front
// and at the back, so both functions then give false and the four ordering commands are off.
bool canSendBackward(const DocumentWindowPtr& window)
{
    const auto selection = selectionOf(window);
    const auto objects = window ? window->getCurrentObjects() : nullptr;
    return selection && objects && selection->getNumberOfObjects() == 1 && objects->getActiveObject()
           && !objects->isActiveObjectAtBack();
}

bool canStretchSelection(const DocumentWindowPtr& window)
{
    const auto selection = selectionOf(window);
    // Items are fetched by a number that starts at 1, so item 1 is the single selected object. The
    // count is tested first, and the item itself for null, before isResizable is asked.
    return selection && selection->getNumberOfObjects() == 1 && selection->getObjectItem(1)
           && selection->getObjectItem(1)->isResizable();
}

Situation situationOf(const DocumentWindowPtr& window, int openDocumentCount, int clipboardItems)
{
    Situation s;
    s.openDocumentCount = openDocumentCount;
    s.clipboardItems = clipboardItems;
    // The early return keeps the two counts and leaves hasWindow false, so computeStates falls
    // back on the no-document rules while OnWhenDocuments still sees the right number.
    if (!window || !window->getDocument())
        return s;
    // Set only once both the window and its document are known to exist, because this flag alone
    // chooses the set of rules in computeStates.
    s.hasWindow = true;
    const auto document = window->getDocument();
    const auto selection = window->getSelection();
    s.selected = selection ? selection->getNumberOfObjects() : 0;
    s.canUndo = canUndo(window);
    s.canRedo = canRedo(window);
    s.canBringForward = canBringForward(window);
    s.canSendBackward = canSendBackward(window);
    s.canStretchSelection = canStretchSelection(window);
    const auto objects = window->getCurrentObjects();
    // The active object comes from the current objects and may be null even when the layer holds
    // some. In that case activeIsGroup stays false.
    const auto active = objects ? objects->getActiveObject() : nullptr;
    s.activeIsGroup = active && active->getObjectType() == kGroupType;
    s.layerHasObjects = objects && objects->getNumberOfObjects() > 0;
    const auto layers = window->getDocLayers();
    s.layerCount = layers ? layers->getNumberOfLayers() : 0;
    const auto design = window->getCurrentDesign();
    s.doubleSided = design && design->getDoubleSided();
    // Without a design the side is 0, but doubleSided is false as well, so neither side is ticked.
    s.side = design ? design->getDesignSide() : 0;
    // Without settings, locked and gridVisible keep their false defaults.
    if (const auto settings = document->getDocumentSettings()) {
        s.locked = settings->getLockObjects();
        s.gridVisible = settings->getGridSettings().getGridVisibility();
    }
    // The zoom limits are worked out from the document's size, so they have to be read afresh for
    // each window and after a change of size.
    const double width = window->getDocWidth();
    const double height = window->getDocHeight();
    // The comparisons include the limits and what lies beyond them: a zoom value above the maximum
    // still turns Zoom In off, and one below the minimum turns Zoom Out off.
    s.atMaximumZoom = document->getZoomValue() >= modZoom::getMaxZoomValue(width, height);
    s.atMinimumZoom = document->getZoomValue() <= modZoom::getMinZoomValue(width, height);
    // previewData, showUV, showLayersWindow and rulersShown are still false here. Unless the
    // caller sets them before computeStates, their commands come out enabled but unticked.
    return s;
}

CommandStates computeStates(const Situation& situation)
{
    // The names are made once; every refresh shares them.
    static const QList<QString> names = [] {
        // Built in table order, so names[i] belongs to kCommands[i] in the loop below. Sorting or
        // filtering this list would give states to the wrong commands.
        QList<QString> list;
        for (const Command& command : kCommands)
            list.append(QString::fromLatin1(command.name));
        return list;
    }();
    CommandStates states;
    // Room for the whole table at once, so the hash need not grow while it is filled.
    states.reserve(int(std::size(kCommands)));
    for (int i = 0; i < int(std::size(kCommands)); ++i) {
        const Command& command = kCommands[i];
        // Starts disabled and unticked for each command, so nothing carries over from the row
        // before.
        CommandState state;
        bool touched = false;
        if (!situation.hasWindow) {
            touched = apply(command.noDocument, situation, state);
        } else {
            touched = apply(command.documentOpen, situation, state);
            // apply stands before the || on purpose: with touched first, the short circuit would
            // skip the window rule whenever the document-open rule had set something. For
            // mnuBackSide on a single-sided design, On enables it and SideBack then disables it;
            // for FileSave the window rule is Untouched, and touched stays true from the first
            // call.
            touched = apply(command.window, situation, state) || touched;
        }
        // An undecided command is left out rather than entered as disabled, so a reader of the
        // result can tell the two apart.
        if (touched)
            states.insert(names[i], state);
    }
    return states;
}

} // namespace modCommandStates
