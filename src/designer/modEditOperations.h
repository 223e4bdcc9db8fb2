#pragma once

#include "document/clsDocumentWindow.h"

#include <QList>

#include <functional>
#include <memory>

class clsCollObj;
class clsLayer;
class clsObject;
class infPropertyEditorDialog;

// The designer's edit procedures: each changes the document of a document window and records the
// change as one undoable operation on the document's history, then redraws what changed.
namespace modEditOperations {

// Records a modify-object operation (the object found in the current layer by name) and redraws
// the operation's area.
void defineOperationModifyObject(const DocumentWindowPtr& window, const clsObject* before, const clsObject* after,
                                 bool refreshControls);
// Records a modify-layer operation of the current layer and redraws the whole document.
void defineOperationModifyLayer(const DocumentWindowPtr& window, const clsLayer* before, const clsLayer* after,
                                bool refreshControls);
// Nothing while a mouse drag is under way or nothing is selected.
void deleteSelection(const DocumentWindowPtr& window);
void copyToClipboard(const DocumentWindowPtr& window, bool cut);
// Copies of the objects land on top of the current layer, selected, inside the view area shrunk by
// 10 %; one operation. When the handles cannot be shown the layer is put back as it was.
void pasteToDocument(const DocumentWindowPtr& window, const QList<std::shared_ptr<clsObject>>& objects);
void pasteFromClipboard(const DocumentWindowPtr& window);
void resizeObject(const DocumentWindowPtr& window, const std::shared_ptr<clsObject>& object, qint32 width,
                  qint32 height);
void moveObject(const DocumentWindowPtr& window, const std::shared_ptr<clsObject>& object, qint32 dx, qint32 dy);

// The original object copies the dialog's current object, refits itself and the dialog is accepted.
void acceptPropertyEditorChanges(infPropertyEditorDialog& dialog);
// With an active document window: the original copies the dialog's current object and refits, and
// the window redraws the change (recorded when the dialog closes accepted).
void applyPropertyEditorChanges(infPropertyEditorDialog& dialog);

// The active document window's part of an applied change: true when there is one; it is called
// with the original before and after the change.
using AppliedChange = std::function<bool(infPropertyEditorDialog& dialog, const std::function<void()>& change)>;
void setAppliedChangeHandler(AppliedChange handler);

} // namespace modEditOperations
