#pragma once

#include "document/clsDocumentWindow.h"

#include <QPoint>

class clsObject;

// Mouse and keyboard work on a document window's canvas: the drawing tools' rubber figures, the
// pointer tool's selection, moves and resizes with a ghost outline, keyboard moves and resizes,
// and the selection handles. Coordinates are document units; the shift mask is 1 Shift, 2 Ctrl,
// 4 Alt added together; keys are the key codes of modKeyCodes.
namespace modProcessEvents {

enum MouseEvent : int { meDown = 0, meMove = 1, meUp = 2 };
enum MouseButton : int { mbLeft = 1, mbRight = 2 };
enum ShiftMask : int { smShift = 1, smCtrl = 2, smAlt = 4 };
enum Activity : int { acFirst = 0, acStep = 1, acEnd = 2 };

// ---- handles and boxes
bool loadSelectorsOnForm(const DocumentWindowPtr& window);
bool unloadSelectorsFromForm(const DocumentWindowPtr& window);
void showSelectors(const DocumentWindowPtr& window, bool visible);
// The box the anchor and the current point span: Shift a square on the anchor, Ctrl centred on
// it, both a centred square. Alt is ignored.
clsBoundingBox createBoxConsideringShiftMask(qint32 x1, qint32 y1, qint32 x2, qint32 y2, int shiftMask);
// Shift alone snaps the line to the nearest of horizontal, vertical and the two diagonals.
QPoint constrainLineEnd(qint32 x1, qint32 y1, qint32 x2, qint32 y2, int shiftMask);

// ---- the mouse, by tool
void processMouseDown(const DocumentWindowPtr& window, int button, int shiftMask, double x, double y, int tool);
void processMouseMove(const DocumentWindowPtr& window, int button, int shiftMask, double x, double y, int tool);
void processMouseUp(const DocumentWindowPtr& window, int button, int shiftMask, double x, double y, int tool);
// The rubber line and outline of the drawing tools (event 0 start, 1 follow, 2 finish and add).
void drawLine(const DocumentWindowPtr& window, qint32 x, qint32 y, int event, int shiftMask);
void drawShape(const DocumentWindowPtr& window, qint32 x, qint32 y, int event, int kind, int shiftMask);

// ---- the pointer tool
void processPointerEvent(const DocumentWindowPtr& window, int event, int shiftMask, qint32 x, qint32 y);
void processPointerDown(const DocumentWindowPtr& window, int shiftMask, qint32 x, qint32 y);
void processPointerMove(const DocumentWindowPtr& window, int shiftMask, qint32 x, qint32 y);
void processPointerUp(const DocumentWindowPtr& window, int shiftMask, qint32 x, qint32 y);
bool showSelectorsForObject(const DocumentWindowPtr& window, int shiftMask, int index);
void beginSelectionMove(const DocumentWindowPtr& window, bool fromKeyboard, QPoint& point);
void updateMoveGhost(const DocumentWindowPtr& window, qint32 x, qint32 y, int activity);
// A press on a handle: the single selected, resizable object starts resizing from it.
void beginHandleDrag(const DocumentWindowPtr& window, int handle);
void resizeGhostImage(const DocumentWindowPtr& window, int shiftMask, qint32 x, qint32 y, int activity);
clsBoundingBox calculateNewMarqueeBounds(const clsBoundingBox& box, int handle, qint32 dx, qint32 dy, int shiftMask);
int addObjectLocksToMask(const clsObject& object, int shiftMask);
// True when the document changed; a failure changes nothing.
bool applyMoveOrResize(const DocumentWindowPtr& window, int shiftMask);
void commitMoveOrResize(const DocumentWindowPtr& window, int shiftMask);

// ---- the keyboard
void processCanvasKey(const DocumentWindowPtr& window, bool keyDown, int key, int shiftMask);
void processKeyDown(const DocumentWindowPtr& window, int key, int shiftMask);
void processKeyUp(const DocumentWindowPtr& window, int key);
int getKeyboardResizeHandle(const DocumentWindowPtr& window, int key);
void cancelKeyboardMove(const DocumentWindowPtr& window, int shiftMask);
void endKeyboardMove(const DocumentWindowPtr& window, int shiftMask);

} // namespace modProcessEvents
