/*
 * Builds the canvas pop-up as data: a fixed table of entries is made once, and a flat list of item
 * states is derived from it on each request. popupVariantFor picks the variant from the number of
 * selected objects. preparePopupMenu then takes visibility from the table and lets copyTwin lay
 * over it the state of the matching frame command, obtained through the caller's lookup.
 */
#include "designer/modRefreshMenuBars.h"

namespace modRefreshMenuBars {

namespace {
// The three letters are all true and only make the table readable: position decides the variant,
// in the order of PopupVariant. An O written in the first column would still show the entry in the
// layers pop-up.
constexpr bool L = true;
constexpr bool O = true;
constexpr bool S = true;
constexpr bool _ = false;

PopupEntry entry(const char* caption, const char* twin, TwinState takes, bool layers, bool object, bool objects)
{
    PopupEntry e;
    e.caption = QString::fromUtf8(caption);
    e.twin = QString::fromLatin1(twin);
    e.takes = takes;
    e.shownIn[pvLayers] = layers;
    e.shownIn[pvObject] = object;
    e.shownIn[pvObjects] = objects;
    return e;
}

PopupEntry separator(bool layers, bool object, bool objects) { return entry("-", "", tsNothing, layers, object, objects); }

PopupEntry child(const char* caption, const char* twin, TwinState takes = tsEnabled)
{
    return entry(caption, twin, takes, true, true, true);
}

// A heading has no twin, so copyTwin passes it by and it stays enabled even when its children are
// all disabled.
PopupEntry heading(const char* caption, const char* submenu, bool layers, bool object, bool objects,
                   QList<PopupEntry> children)
{
    PopupEntry e = entry(caption, "", tsNothing, layers, object, objects);
    e.submenu = QString::fromLatin1(submenu);
    e.children = std::move(children);
    return e;
}

// The position in this list is the index reported in PopupItemState, so an inserted entry shifts
// the later ones. The separator without marks shows in no variant but still occupies index 21.
QList<PopupEntry> makeEntries()
{
    return {
        entry("&Undo", "EditUndo", tsEnabled, L, O, S),
        entry("&Redo", "EditRedo", tsEnabled, L, O, S),
        separator(L, O, S),
        entry("Cu&t", "EditCut", tsEnabled, L, O, S),
        entry("&Copy", "EditCopy", tsEnabled, L, O, S),
        entry("&Paste", "EditPaste", tsEnabled, L, O, S),
        entry("&Delete", "EditDelete", tsEnabled, L, O, S),
        separator(L, O, S),
        heading("Order", "orderSubMenu", _, O, _,
                {child("Bring To &Front", "EditBF"), child("&Raise", "EditMoveOneUp"),
                 child("&Lower", "EditMoveOneDown"), child("Send To &Back", "EditSB")}),
        // The six document-relative entries share one state, that of Bottom.
        heading("&Align", "alignSubMenu", _, O, S,
                {child("&Lefts", "ObjectsAlignObjLeft"), child("&Centers", "ObjectsAlignObjCentre"),
                 child("&Rights", "ObjectsAlignObjRight"), child("&Tops", "ObjectsAlignObjTop"),
                 child("&Middles", "ObjectsAlignObjMiddle"), child("&Bottoms", "ObjectsAlignObjBottom"),
                 child("-", "", tsNothing), child("L&eft", "ObjectsAlignDocBottom"),
                 child("Ce&nter", "ObjectsAlignDocBottom"), child("R&ight", "ObjectsAlignDocBottom"),
                 child("To&p", "ObjectsAlignDocBottom"), child("Mi&ddle", "ObjectsAlignDocBottom"),
                 child("B&ottom", "ObjectsAlignDocBottom")}),
        heading("&Stretch To", "stretchSubMenu", _, O, _,
                {child("&Width", "EditStretchWidth"), child("&Height", "EditStretchHeight"),
                 child("&Both", "EditStretchBoth")}),
        heading("Make S&ymmetric", "symmetricSubMenu", _, O, _,
                {child("Adjust &Width", "mnuSymmetricWidth"), child("Adjust &Height", "mnuSymmetricHeight")}),
        heading("&Object Spacing", "spacingSubMenu", _, _, S,
                {child("&Horizontal...", "mnuSpacingHorizontal"), child("&Vertical...", "mnuSpacingVertical")}),
        // The three same-size entries share the state of Width.
        heading("Make Same Si&ze", "sameSizeSubMenu", _, _, S,
                {child("&Width", "mnuSizeWidth"), child("&Height", "mnuSizeWidth"), child("&Both", "mnuSizeWidth")}),
        separator(_, O, S),
        [] {
            // This entry needs both a twin and a submenu name, which neither entry nor heading
            // sets together. Its list of children stays empty, so preparePopupMenu yields one
            // state for it and no sub-items.
            PopupEntry e = entry("Move To Layer", "mnuMoveToLayer", tsEnabled, _, O, S);
            e.submenu = QStringLiteral("mnuPopupLayersList");
            return e;
        }(),
        separator(_, O, S),
        entry("&Group", "mnuGroup", tsEnabled, _, _, S),
        entry("U&ngroup", "mnuUngroup", tsEnabled, _, O, _),
        separator(_, O, _),
        entry("Prop&erties...", "EditProperties", tsEnabled, _, O, _),
        separator(_, _, _),
        entry("Zoom &In", "mnuZoomIn", tsEnabled, L, _, _),
        entry("Zoom &Out", "mnuZoomOut", tsEnabled, L, _, _),
        separator(L, _, _),
        heading("&Add", "addSubMenu", L, _, _,
                {child("&Line", "ObjectsLine"), child("&Rectangle", "ObjectsRect"), child("&Ellipse", "ObjectsEllipse"),
                 child("&Barcode...", "ObjectsBarcode", tsEnabledAndShown), child("-", "", tsNothing),
                 child("&Text...", "ObjectsText"), child("&Image...", "ObjectsImage"), child("-", "", tsNothing),
                 child("2&D Barcode...", "ObjectsBarcode2d", tsEnabledAndShown),
                 child("&Magnetic Stripe...", "ObjectsMagStripe", tsShown)}),
        separator(L, _, _),
        entry("S&elect All", "EditSelectAll", tsEnabled, L, _, _),
        entry("U&nselect All", "EditUnSelectAll", tsEnabled, L, _, _),
        separator(L, _, _),
        entry("Loc&k Objects", "EditLockObjects", tsChecked, L, _, _),
        separator(L, _, _),
        entry("Show Layers", "mnuLayersWindow", tsChecked, L, _, _),
        separator(L, _, _),
        entry("Docum&ent Properties", "mnuDocumentProperties", tsNothing, L, _, _),
        separator(L, O, S),
        entry("&Manage Records", "mnuManageRecords", tsNothing, L, O, S),
    };
}

// Must run after visible has been set, because the twin's shown state is combined with it: a twin
// can hide an entry that the variant offers, but cannot bring back one that it leaves out.
void copyTwin(const PopupEntry& e, const TwinLookup& lookup, PopupItemState& state)
{
    if (e.takes == tsNothing || e.twin.isEmpty())
        return;
    // An empty lookup counts as a twin not found. That disables a tsEnabled entry, unchecks a
    // tsChecked one, hides a tsShown one, and both disables and hides a tsEnabledAndShown one.
    const TwinStateValue twin = lookup ? lookup(e.twin) : TwinStateValue{};
    switch (e.takes) {
    case tsEnabled: state.enabled = twin.found && twin.enabled; break;
    case tsChecked:
        state.checkable = true;
        state.checked = twin.found && twin.checked;
        break;
    case tsEnabledAndShown:
        state.enabled = twin.found && twin.enabled;
        state.visible = state.visible && twin.found && twin.shown;
        break;
    case tsShown: state.visible = state.visible && twin.found && twin.shown; break;
    case tsNothing: break;
    }
}
}

const QList<PopupEntry>& getPopupEntries()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const QList<PopupEntry> entries = makeEntries();
    return entries;
}

PopupVariant popupVariantFor(int selectedObjects)
{
    if (selectedObjects == 1)
        return pvObject;
    return selectedObjects > 1 ? pvObjects : pvLayers;
}

// Each root entry is directly followed by its children: Order, at index 8, comes as (8, -1) and
// then (8, 0) to (8, 3). Identify an item by this path, since several entries share the twin
// ObjectsAlignDocBottom and the caption &Width occurs in more than one submenu.
QList<PopupItemState> preparePopupMenu(PopupVariant variant, const TwinLookup& lookup, bool showLayersWindow)
{
    QList<PopupItemState> states;
    const auto& entries = getPopupEntries();
    for (int i = 0; i < entries.size(); ++i) {
        const PopupEntry& e = entries.at(i);
        PopupItemState state;
        state.index = i;
        state.caption = e.caption;
        state.twin = e.twin;
        state.visible = e.shownIn[variant];
        copyTwin(e, lookup, state);
        // The option replaces the check that copyTwin has just taken from the twin, so this has to
        // come after that call.
        if (e.twin == u"mnuLayersWindow")
            state.checked = showLayersWindow;
        states.append(state);
        for (int j = 0; j < e.children.size(); ++j) {
            const PopupEntry& c = e.children.at(j);
            PopupItemState sub;
            sub.index = i;
            sub.subIndex = j;
            sub.caption = c.caption;
            sub.twin = c.twin;
            // Children start out visible even under a hidden heading: with nothing selected, Order
            // is hidden while its four children are not. Code that shows the list has to go by the
            // heading as well.
            sub.visible = true;
            copyTwin(c, lookup, sub);
            states.append(sub);
        }
    }
    return states;
}

} // namespace modRefreshMenuBars
