#pragma once

#include <QList>
#include <QString>

#include <functional>

// The canvas pop-up menu: one menu of 37 entries (and its submenus) that shows one of three
// variants by the selection of the current layer. Every entry stands for a command of the frame's
// menus (its twin) and takes the twin's enabled or checked state as the last menu refresh left it;
// the pop-up computes no state of its own.
namespace modRefreshMenuBars {

enum PopupVariant : int { pvLayers = 0, pvObject = 1, pvObjects = 2 };

// What an entry takes from its twin.
enum TwinState : int { tsNothing = 0, tsEnabled = 1, tsChecked = 2, tsEnabledAndShown = 3, tsShown = 4 };

struct PopupEntry
{
    QString caption; // "-" for a separator
    QString twin;    // the twin's control name; empty for separators and submenu headings
    TwinState takes = tsNothing;
    // Shown in the layers, object and objects pop-ups.
    bool shownIn[3] = {true, true, true};
    QString submenu; // the submenu's name for a heading
    QList<PopupEntry> children;
};

// The entries in their order (index 0 to 36).
const QList<PopupEntry>& getPopupEntries();

// None or no selected objects: the layers pop-up; one: the object pop-up; more: the objects pop-up.
PopupVariant popupVariantFor(int selectedObjects);

struct TwinStateValue
{
    bool found = false;
    bool enabled = true;
    bool checked = false;
    bool shown = true;
};
using TwinLookup = std::function<TwinStateValue(const QString& twin)>;

// One entry as the pop-up shows it: its path (root index, then the submenu index, -1 for none).
struct PopupItemState
{
    int index = 0;
    int subIndex = -1;
    QString caption;
    QString twin;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    bool checkable = false;
};

// The entries of the variant with the twins' states copied: entries the variant does not offer are
// not visible. An entry whose twin is missing from the frame shows disabled. Show Layers takes its
// check from the option, as its twin does.
QList<PopupItemState> preparePopupMenu(PopupVariant variant, const TwinLookup& lookup, bool showLayersWindow);

} // namespace modRefreshMenuBars
