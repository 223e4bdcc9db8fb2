#pragma once

#include <functional>

class infPropertyEditorDialog;

// The designer's edit operations that a property dialog's Apply and OK go through. The canvas
// (with its history and redrawing) installs what an applied change needs of the active document
// window; without one, Apply does nothing.
namespace modEditOperations {

// The original object copies the dialog's current object, refits itself and the dialog is accepted.
void acceptPropertyEditorChanges(infPropertyEditorDialog& dialog);
// With an active document window: the original copies the dialog's current object and refits, and
// the window records and redraws the change.
void applyPropertyEditorChanges(infPropertyEditorDialog& dialog);

// The active document window's part of an applied change: true when there is one; it is called
// with the original before and after the change.
using AppliedChange = std::function<bool(infPropertyEditorDialog& dialog, const std::function<void()>& change)>;
void setAppliedChangeHandler(AppliedChange handler);

} // namespace modEditOperations
