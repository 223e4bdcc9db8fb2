#pragma once

#include "document/clsDocumentWindow.h"

#include <QHash>
#include <QString>

// The enabled and checked (pressed) states of the designer's menu entries and tool-bar buttons,
// computed afresh from the active document window, its selection, history and layers, the program's
// clipboard and the user's options. Menu entries go by their control names ("EditUndo"), buttons by
// their keys ("UNDO"). A command the situation leaves alone is absent from the result.
namespace modCommandStates {

struct CommandState
{
    bool enabled = false;
    bool checked = false;
    bool operator==(const CommandState& other) const { return enabled == other.enabled && checked == other.checked; }
};
using CommandStates = QHash<QString, CommandState>;

// What the states depend on.
struct Situation
{
    bool hasWindow = false;
    int openDocumentCount = 0;
    int selected = 0;
    bool canUndo = false;
    bool canRedo = false;
    bool canBringForward = false;
    bool canSendBackward = false;
    bool canStretchSelection = false;
    bool activeIsGroup = false;
    bool layerHasObjects = false;
    int layerCount = 0;
    bool doubleSided = false;
    int side = 0;
    bool locked = false;
    bool gridVisible = false;
    bool atMaximumZoom = false;
    bool atMinimumZoom = false;
    int clipboardItems = 0;
    // The user's options, which the frame reads.
    bool previewData = false;
    bool showUV = false;
    bool showLayersWindow = false;
    bool rulersShown = false;
};

bool canUndo(const DocumentWindowPtr& window);
bool canRedo(const DocumentWindowPtr& window);
bool canBringForward(const DocumentWindowPtr& window);
bool canSendBackward(const DocumentWindowPtr& window);
bool canStretchSelection(const DocumentWindowPtr& window);

// The window's part of the situation (none: no document); the options and the clipboard are the caller's.
Situation situationOf(const DocumentWindowPtr& window, int openDocumentCount, int clipboardItems);
// No window: the no-document states. A window: the document-open states, then the window's.
CommandStates computeStates(const Situation& situation);

} // namespace modCommandStates
