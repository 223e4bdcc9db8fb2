#pragma once

#include "document/clsDocumentWindow.h"

// Grouping and ungrouping the selection of a document window's current layer, each one undoable
// step recorded before the selection handles are loaded, so a handle failure never leaves an
// unrecorded change.
namespace modArrangeObjects {

// Two or more selected objects become one group at the front, printing on the frontmost one's panel.
bool groupSelectedObjects(const DocumentWindowPtr& window);
// The one selected group gives way to its members, in its place, all selected, the first active.
bool ungroupSelectedObject(const DocumentWindowPtr& window);

} // namespace modArrangeObjects
