#pragma once

#include "document/clsDocumentWindow.h"

class clsObject;
class clsPageSettings;

// Arranging the selection of a document window's current layer: grouping and ungrouping, making the
// single selected object square and stretching it to the page. Each change is one undoable step,
// recorded before the selection handles are loaded, so a handle failure never leaves an unrecorded
// change.
namespace modObjectArrangement {

// Two or more selected objects become one group at the front, printing on the frontmost one's panel.
bool groupSelectedObjects(const DocumentWindowPtr& window);
// The one selected group gives way to its members, in its place, all selected, the first active.
bool ungroupSelectedObject(const DocumentWindowPtr& window);

enum StretchMode : int { smWidth = 0, smHeight = 1, smBoth = 2 };

// The single selected object becomes square at its place: its width as the side when adjustHeight
// is true, its height when false; then it is kept inside the largest view area.
bool makeSelectedObjectSymmetric(const DocumentWindowPtr& window, bool adjustHeight);
// The single selected object spans the page's width, height or both.
bool stretchSelectedObject(const DocumentWindowPtr& window, int mode);
// A line keeps its direction: on each stretched axis the end with the smaller coordinate goes to 0.
void stretchLineToPage(const clsPageSettings* page, clsObject* object, int mode);
// A rectangle or ellipse keeps half its pen width from the page's edges.
void stretchShapeToPage(const clsPageSettings* page, clsObject* object, int mode);
void stretchObjectToPage(const clsPageSettings* page, clsObject* object, int mode);

} // namespace modObjectArrangement
