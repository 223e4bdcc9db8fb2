/*
 * Checks how the designer decides which commands, pop-up entries and style controls are shown,
 * enabled or checked. The command and pop-up tables name a situation in keywords, build a window
 * from it and compare the resulting states as short codes. situationOf reduces the window to a
 * Situation, computeStates turns that into states by command name, and the pop-up and frame code
 * work from those states. Style controls take a separate path, from a tool name or a selection
 * straight to a StyleState.
 */
#include "DesignerFixture.h"
#include "designer/modCommandStates.h"
#include "designer/modRefreshMenuBars.h"
#include "designer/modRefreshToolBoxes.h"
#include "designer/modToolboxImageControl.h"
#include "objects/clsText.h"
#include "objects/clsTextField.h"
#include "util/modDefaults.h"
#include "designer/ui/modCommandStatesUi.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDesign.h"
#include "document/clsDocumentSettings.h"
#include "document/clsEditOperation.h"
#include "document/clsLayer.h"

#include <QAction>
#include <QCheckBox>
#include <QMainWindow>
#include <QtTest>

using namespace modCommandStates;

namespace {
// Selects the named objects of the current layer; the last one is the active object.
void select(const DocumentWindowPtr& window, const QStringList& names)
{
    const auto objects = window->getCurrentObjects();
    // The old selection goes first, since a leftover object would change the states that depend on
    // how many are selected. Each name must exist in the window, because the object found is used
    // at once; an empty list leaves nothing selected.
    objects->unselectSelection();
    for (const QString& name : names) {
        const ObjectPtr object = DesignerFixture::objectNamed(window, name);
        object->setSelected(true);
        objects->setActiveObject(object);
    }
}

// "+" enabled, "-" disabled, "+x" enabled and checked, "." absent.
QString code(const CommandStates& states, const QString& name)
{
    const auto found = states.constFind(name);
    // A missing state is kept apart from a disabled one. The check mark is added whatever the
    // enabled flag says, so a plain "-" in a row also demands that the command is unchecked.
    if (found == states.constEnd())
        return QStringLiteral(".");
    return QString(found->enabled ? u'+' : u'-') + (found->checked ? QStringLiteral("x") : QString());
}
}

class tst_CommandStates : public QObject
{
    Q_OBJECT

private slots:
    void table_data();
    void table();
    void statesReachTheFrame();
    void popupVariants_data();
    void popupVariants();
    void styleControlsForTools_data();
    void styleControlsForTools();
    void styleControlsForSelections_data();
    void styleControlsForSelections();
    void styleControlsLayout();
};

void tst_CommandStates::table_data()
{
    // The situation, then the commands and their expected codes.
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("expected");
    // Some commands appear under two names, such as EditUndo and UNDO or EditPaste and PASTE, and
    // both must come out alike. The codes of a row follow the order of its command list, so a
    // command added here needs a code at the same position in each row that uses the list.
    const QStringList edit{"EditUndo", "EditRedo", "EditCut", "EditPaste", "EditProperties", "EditSelectAll", "UNDO", "PASTE", "DELETE"};
    const QStringList arrange{"EditBF", "EditSB", "BRING TO FRONT", "SEND TO BACK", "ALIGN OBJECT LEFT", "ALIGN DOC LEFT",
                              "EditStretchWidth", "GROUP", "mnuUngroup", "mnuMoveToLayer"};
    const QStringList sides{"FRONT SIDE", "BACK SIDE", "mnuFrontSide", "mnuBackSide", "chkDoubleSided", "LOCK OBJECTS", "EditLockObjects"};
    const QStringList file{"FileNew", "OPEN", "FileClose", "SAVE", "mnuPrint", "ObjectsLine", "mnuZoomIn", "mnuGrid"};
    // Without a window, just FileNew and OPEN of this list work. The count of open documents
    // matters on its own: in the row with other windows open, FileClose is enabled too, although
    // no window is passed.
    QTest::newRow("no document, files") << "none" << file << QStringList{"+", "+", "-", "-", "-", "-", "-", "-"};
    QTest::newRow("no document, edit") << "none" << edit << QStringList{"-", "-", "-", "-", "-", "-", "-", "-", "-"};
    QTest::newRow("no document, sides") << "none" << sides << QStringList{"-", "-", "-", "-", "-", "-", "-"};
    QTest::newRow("no document, other windows open") << "none open" << file << QStringList{"+", "+", "+", "-", "-", "-", "-", "-"};
    // mnuGrid is expected as a plain "+", which holds because table() turns the grid off first.
    QTest::newRow("document, files") << "" << file << QStringList{"+", "+", "+", "+", "+", "+", "+", "+"};
    QTest::newRow("nothing selected") << "" << edit << QStringList{"-", "-", "-", "-", "-", "+", "-", "-", "-"};
    QTest::newRow("nothing selected, arrange") << "" << arrange << QStringList{"-", "-", "-", "-", "-", "-", "-", "-", "-", "+"};
    // The front object can go down but not up, and the back object the reverse. One object can be
    // aligned to the document and stretched, while aligning objects to each other and grouping
    // need two.
    QTest::newRow("front object") << "front" << arrange << QStringList{"-", "+", "-", "+", "-", "+", "+", "-", "-", "+"};
    QTest::newRow("back object") << "back" << arrange << QStringList{"+", "-", "+", "-", "-", "+", "+", "-", "-", "+"};
    // The added group counts as the front object, so it can be sent back but not brought forward.
    // It can be ungrouped, and stretching is off for it.
    QTest::newRow("one empty group") << "group" << arrange << QStringList{"-", "+", "-", "+", "-", "+", "-", "-", "+", "+"};
    QTest::newRow("two objects") << "two" << arrange << QStringList{"-", "-", "-", "-", "+", "+", "-", "+", "-", "+"};
    QTest::newRow("two objects, edit") << "two" << edit << QStringList{"-", "-", "+", "-", "-", "+", "-", "-", "+"};
    QTest::newRow("one object, filled clipboard") << "front clipboard" << edit << QStringList{"-", "-", "+", "+", "+", "+", "-", "+", "+"};
    QTest::newRow("undo available") << "undo" << edit << QStringList{"+", "-", "-", "-", "-", "+", "+", "-", "-"};
    QTest::newRow("redo available") << "redo" << edit << QStringList{"+", "+", "-", "-", "-", "+", "+", "-", "-"};
    // A single-sided design has no side to choose, so the four side commands are off, while
    // chkDoubleSided stays available to change that. In a double-sided design the check mark sits
    // on the current side and not on the other.
    QTest::newRow("single sided") << "" << sides << QStringList{"-", "-", "-", "-", "+", "+", "+"};
    QTest::newRow("double sided, front") << "double" << sides << QStringList{"+x", "+", "+x", "+", "+x", "+", "+"};
    QTest::newRow("double sided, back") << "double back" << sides << QStringList{"+", "+x", "+", "+x", "+x", "+", "+"};
    QTest::newRow("locked") << "locked" << sides << QStringList{"-", "-", "-", "-", "+", "+x", "+x"};
    // Removing the second layer turns off mnuMoveToLayer, which the other arrange rows leave
    // enabled even with nothing selected.
    QTest::newRow("one layer") << "one layer" << arrange << QStringList{"-", "-", "-", "-", "-", "-", "-", "-", "-", "-"};
}

void tst_CommandStates::table()
{
    QFETCH(QString, situation);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, expected);
    DocumentWindowPtr window = DesignerFixture::twoLayerWindow();
    const auto objects = window->getCurrentObjects();
    const QString front = objects->getObjectItem(1)->getObjectName();
    const QString back = objects->getObjectItem(objects->getNumberOfObjects())->getObjectName();
    if (situation.contains(u"front"))
        select(window, {front});
    // "double back" means the back side of the design and not the back object, so it must select
    // nothing here. Keywords are found by plain substring search, so a new one must not occur by
    // chance inside an existing situation.
    if (situation.contains(u"back") && !situation.contains(u"double"))
        select(window, {back});
    if (situation.contains(u"two"))
        select(window, {front, back});
    if (situation.contains(u"group")) {
        ObjectPtr group = clsObject::createDesignObject(modDesignObjectTypes::otObjectGroup);
        group->setObjectName(QStringLiteral("G1"));
        objects->addObject(group);
        select(window, {QStringLiteral("G1")});
    }
    const auto history = window->getDocument()->getDocumentHistory();
    if (situation.contains(u"undo") || situation.contains(u"redo")) {
        const ObjectPtr object = DesignerFixture::objectNamed(window, front);
        auto before = std::make_shared<clsObject>();
        before->assignObject(object.get());
        object->move(10, 10);
        auto operation = std::make_shared<clsEditOperation>();
        operation->defineOperationModifyObject(window->getDocument(), window->getCurrentDesignIndex(), window->getDesignSide(),
                                               window->getCurrentLayerIndex(), before.get(), object.get(), 1);
        history->pushOperation(operation);
        // Two steps, one undone: both ways are open.
        if (situation.contains(u"redo")) {
            history->pushOperation(operation);
            QVERIFY(history->undoLastOperation());
        }
    }
    if (situation.contains(u"double")) {
        window->getCurrentDesign()->setDoubleSided(true);
        if (situation.contains(u"back"))
            window->getCurrentDesign()->setDesignSide(1);
    }
    if (situation.contains(u"locked"))
        window->getDocument()->getDocumentSettings()->setLockObjects(true);
    // A new document shows the user's grid; these rows speak of a document without it.
    window->getGridSettings().setGridVisibility(false);
    if (situation.contains(u"one layer"))
        QVERIFY(window->getDocLayers()->removeLayer(2));
    const bool none = situation.startsWith(u"none");
    // A null window stands for no document. The open count is 0 for "none" and 1 otherwise, so
    // "none open" is a missing window with a document still open. The clipboard count is 2 here
    // and 1 in popupVariants, and Paste must be enabled for both.
    Situation s = situationOf(none ? nullptr : window, none && !situation.contains(u"open") ? 0 : 1,
                              situation.contains(u"clipboard") ? 2 : 0);
    const CommandStates states = computeStates(s);
    QStringList actual;
    for (const QString& command : commands)
        actual << code(states, command);
    QCOMPARE(actual, expected);
}

void tst_CommandStates::popupVariants_data()
{
    // The pop-up's entries by caption ("Align/&Lefts" for a submenu entry): "+" shown and enabled,
    // "-" shown and disabled, "+x" checked, "." hidden.
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expected");
    // Captions are looked up by exact text, ampersands included, so a changed mnemonic in the menu
    // has to be changed here as well. A caption that is not found shows up as "?" in the
    // comparison.
    const QStringList entries{"Cu&t", "&Paste", "Order", "&Align", "&Object Spacing", "Move To Layer", "&Group",
                              "U&ngroup", "Prop&erties...", "Zoom &In", "&Add", "Loc&k Objects", "Show Layers",
                              "&Manage Records"};
    using modRefreshMenuBars::pvLayers;
    using modRefreshMenuBars::pvObject;
    using modRefreshMenuBars::pvObjects;
    // The variants differ in what they hide: without a selection the object entries go, and with
    // one the entries for zooming, adding, locking and layers. Cut and Paste stay in view in each
    // row and are at most disabled.
    QTest::newRow("nothing selected") << "" << int(pvLayers) << entries
                                      << QStringList{"-", "-", ".", ".", ".", ".", ".", ".", ".", "+", "+", "+", "+", "+"};
    QTest::newRow("nothing selected, clipboard, locked, layers window")
        << "clipboard locked layers" << int(pvLayers) << entries
        << QStringList{"-", "+", ".", ".", ".", ".", ".", ".", ".", "+", "+", "+x", "+x", "+"};
    QTest::newRow("one object") << "front" << int(pvObject) << entries
                                << QStringList{"+", "-", "+", "+", ".", "+", ".", "-", "+", ".", ".", ".", ".", "+"};
    QTest::newRow("one group") << "group" << int(pvObject) << entries
                               << QStringList{"+", "-", "+", "+", ".", "+", ".", "+", "+", ".", ".", ".", ".", "+"};
    // For two objects Order, Ungroup and Properties are hidden rather than disabled, and Object
    // Spacing and Group appear instead. With one layer, Move To Layer stays visible but is
    // disabled.
    QTest::newRow("two objects") << "two" << int(pvObjects) << entries
                                 << QStringList{"+", "-", ".", "+", "+", "+", "+", ".", ".", ".", ".", ".", ".", "+"};
    QTest::newRow("two objects, one layer") << "two one layer" << int(pvObjects) << entries
                                            << QStringList{"+", "-", ".", "+", "+", "-", "+", ".", ".", ".", ".", ".", ".", "+"};
    const QStringList align{"&Align/&Lefts", "&Align/&Bottoms", "&Align/L&eft", "&Align/B&ottom", "Order/Bring To &Front",
                            "Order/Send To &Back", "&Stretch To/&Width", "Make Same Si&ze/&Height"};
    // Object 1 is already at the front, so Bring To Front is off. Lefts and Bottoms need a second
    // object to align with, while Left and Bottom work for one. An entry under a hidden heading,
    // such as Order with two objects, gives a dot.
    QTest::newRow("one object, submenus") << "front" << int(pvObject) << align
                                          << QStringList{"-", "-", "+", "+", "-", "+", "+", "."};
    QTest::newRow("two objects, submenus") << "two" << int(pvObjects) << align
                                           << QStringList{"+", "+", "+", "+", ".", ".", ".", "+"};
}

void tst_CommandStates::popupVariants()
{
    QFETCH(QString, situation);
    QFETCH(int, variant);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expected);
    DocumentWindowPtr window = DesignerFixture::twoLayerWindow();
    const auto objects = window->getCurrentObjects();
    if (situation.contains(u"front"))
        select(window, {objects->getObjectItem(1)->getObjectName()});
    if (situation.contains(u"two"))
        select(window, {QStringLiteral("R1"), QStringLiteral("E1")});
    if (situation.contains(u"group")) {
        ObjectPtr group = clsObject::createDesignObject(modDesignObjectTypes::otObjectGroup);
        group->setObjectName(QStringLiteral("G1"));
        objects->addObject(group);
        select(window, {QStringLiteral("G1")});
    }
    if (situation.contains(u"locked"))
        window->getDocument()->getDocumentSettings()->setLockObjects(true);
    if (situation.contains(u"one layer"))
        QVERIFY(window->getDocLayers()->removeLayer(2));
    Situation s = situationOf(window, 1, situation.contains(u"clipboard") ? 1 : 0);
    s.showLayersWindow = situation.contains(u"layers");
    const CommandStates states = computeStates(s);
    // The frame's commands as the last refresh left them; commands a refresh leaves alone stay enabled.
    const auto lookup = [&](const QString& twin) {
        modRefreshMenuBars::TwinStateValue value;
        value.found = true;
        if (states.contains(twin)) {
            value.enabled = states.value(twin).enabled;
            value.checked = states.value(twin).checked;
        }
        return value;
    };
    QCOMPARE(int(modRefreshMenuBars::popupVariantFor(s.selected)), variant);
    const auto items = modRefreshMenuBars::preparePopupMenu(modRefreshMenuBars::PopupVariant(variant), lookup,
                                                            s.showLayersWindow);
    const auto& roots = modRefreshMenuBars::getPopupEntries();
    QStringList actual;
    for (const QString& path : entries) {
        const QString root = path.section(u'/', 0, 0);
        // "&Align/&Lefts" splits into the heading "&Align" and the entry "&Lefts"; a path without
        // a slash has an empty leaf and asks for the heading itself. The item list is flat: a
        // negative subIndex marks a heading, and entries share the index of their heading.
        const QString leaf = path.section(u'/', 1);
        QString found = QStringLiteral("?");
        for (const auto& item : items) {
            const QString caption = roots.at(item.index).caption;
            const bool match = leaf.isEmpty() ? (item.subIndex < 0 && caption == root)
                                              : (item.subIndex >= 0 && caption == root && item.caption == leaf);
            if (!match)
                continue;
            // A submenu entry shows when its heading does.
            const auto heading = std::find_if(items.begin(), items.end(),
                                              [&](const auto& i) { return i.index == item.index && i.subIndex < 0; });
            if (!item.visible || !heading->visible)
                found = QStringLiteral(".");
            else
                found = QString(item.enabled ? u'+' : u'-') + (item.checked ? QStringLiteral("x") : QString());
            break;
        }
        actual << found;
    }
    QCOMPARE(actual, expected);
    // Every variant ends with a separator and Manage Records.
    QList<modRefreshMenuBars::PopupItemState> shown;
    for (const auto& item : items)
        if (item.subIndex < 0 && item.visible)
            shown.append(item);
    QCOMPARE(shown.last().caption, QStringLiteral("&Manage Records"));
    QCOMPARE(shown.at(shown.size() - 2).caption, QStringLiteral("-"));
}

namespace {
// The shown style controls in order: C colours, A angle box, S angle spinner, N font name,
// Z font size, L line pattern, F fill pattern, W line width (w when disabled), P Properties.
QString shownControls(const modRefreshToolBoxes::StyleState& state)
{
    const QString letters = QStringLiteral("CASNZLFWP");
    QString shown;
    for (int i = 0; i < modRefreshToolBoxes::scCount; ++i)
        if (state.visible[i])
            shown += (i == modRefreshToolBoxes::scDrawWidth && !state.drawWidthEnabled) ? QChar(u'w') : letters.at(i);
    return shown;
}

// The style, tsBox or tsStraight, decides whether the angle box or the spinner is shown. The angle
// is set on the object and not on its text field.
ObjectPtr textField(const QString& name, int style, double angle)
{
    ObjectPtr object = DesignerFixture::box(modDesignObjectTypes::otTextField, name, 100, 100, 400, 200);
    auto* field = dynamic_cast<clsTextField*>(object->getObjectData().get());
    field->getTextProperties()->setTextStyle(style);
    object->setProperty(modRefreshToolBoxes::opAngle, angle);
    return object;
}
}

void tst_CommandStates::styleControlsForTools_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("currentPattern");
    QTest::addColumn<QString>("shown");
    using namespace modToolboxImageControl;
    QTest::newRow("pointer") << int(tcPointer) << 0 << "";
    QTest::newRow("zoom") << int(tcZoom) << 0 << "";
    QTest::newRow("magnetic stripe") << int(tcMagneticStripe) << 0 << "";
    QTest::newRow("rectangle") << int(tcRectangle) << 0 << "CLFW";
    QTest::newRow("ellipse") << int(tcEllipse) << 0 << "CLFW";
    QTest::newRow("line") << int(tcLine) << 0 << "CLW";
    QTest::newRow("text") << int(tcText) << 0 << "CANZLW";
    // Pattern 5 is the invisible line: the width control stays in view but is disabled, since a
    // line that is not drawn has no width to set.
    QTest::newRow("text, invisible line shown") << int(tcText) << 5 << "CANZLw";
    QTest::newRow("image") << int(tcImage) << 0 << "CALW";
    QTest::newRow("barcode") << int(tcBarcode) << 0 << "CANZ";
    QTest::newRow("2D barcode") << int(tcBarcode2D) << 0 << "CANZ";
}

void tst_CommandStates::styleControlsForTools()
{
    QFETCH(int, tool);
    QFETCH(int, currentPattern);
    QFETCH(QString, shown);
    const QString kind = modRefreshToolBoxes::getCurrentToolName(tool);
    const auto state = modRefreshToolBoxes::setToolDefaults(kind, currentPattern);
    QCOMPARE(shownControls(state), shown);
    // The swatches always take the default colours; the barcode tool the barcode font.
    QVERIFY(state.hasPenColor && state.hasFillColor);
    QCOMPARE(state.penColor, modDefaults::getDefaultPenColor());
    if (kind == u"Barcode")
        QCOMPARE(state.fontName, modDefaults::getDefaultBarcodeFontName());
    if (kind == u"Text")
        QCOMPARE(state.fontSize, modDefaults::getDefaultFontSize());
    QCOMPARE(state.hasFontName, kind == u"Text" || kind == u"Barcode");
    QCOMPARE(state.hasAngle, shown.contains(u'A'));
    if (state.hasAngle)
        QCOMPARE(state.angle, 0.0);
}

void tst_CommandStates::styleControlsForSelections_data()
{
    QTest::addColumn<QStringList>("objects");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("spinAngle");
    // Properties is offered for a single object, so P drops out as soon as two are selected, even
    // two of the same kind.
    QTest::newRow("one rectangle") << QStringList{"rectangle"} << "CLFWP" << 0;
    // A text's border is the invisible line until the user gives it one.
    QTest::newRow("straight text at 33.6") << QStringList{"straight 33.6"} << "CSNZLwP" << 34;
    // The spinner takes whole degrees: 33.6 becomes 34, but the half in 32.5 goes to the even 32,
    // where rounding halves up would give 33.
    QTest::newRow("straight text at 32.5") << QStringList{"straight 32.5"} << "CSNZLwP" << 32;
    QTest::newRow("text in a box") << QStringList{"box 90"} << "CANZLwP" << 0;
    // A mixed selection keeps just the controls both kinds share: CANZLW and CLFW have C, L and W
    // in common, and the width is disabled as it is for the text alone.
    QTest::newRow("text and rectangle") << QStringList{"box 90", "rectangle"} << "CLw" << 0;
    QTest::newRow("rectangle with invisible line") << QStringList{"rectangle 5"} << "CLFwP" << 0;
    QTest::newRow("two rectangles") << QStringList{"rectangle", "rectangle"} << "CLFW" << 0;
}

void tst_CommandStates::styleControlsForSelections()
{
    QFETCH(QStringList, objects);
    QFETCH(QString, shown);
    QFETCH(int, spinAngle);
    clsCollObj selection;
    int n = 0;
    ObjectPtr first;
    for (const QString& kind : objects) {
        const QString name = QStringLiteral("O%1").arg(++n);
        ObjectPtr object;
        if (kind.startsWith(u"rectangle")) {
            // A trailing 5 asks for the invisible line. It is looked for inside the rectangle
            // branch because "straight 32.5" ends in 5 too.
            object = DesignerFixture::box(modDesignObjectTypes::otRectangle, name, 10, 10, 100, 100);
            if (kind.endsWith(u'5'))
                object->setProperty(modRefreshToolBoxes::opDrawPattern, 5);
        } else {
            object = textField(name, kind.startsWith(u"box") ? clsText::tsBox : clsText::tsStraight,
                               kind.section(u' ', 1).toDouble());
        }
        selection.addObject(object);
        if (!first)
            first = object;
    }
    selection.setActiveObject(first);
    const auto state = modRefreshToolBoxes::showPropertiesForSelection(selection, 0);
    QCOMPARE(shownControls(state), shown);
    // The row's spinAngle counts just when the spinner is filled in; rows without it carry 0 as
    // filler. The angle box appears only in rows that start with "box 90", hence the fixed 90.
    if (state.hasSpinAngle)
        QCOMPARE(state.spinAngle, spinAngle);
    if (shown.contains(u'A'))
        QCOMPARE(state.angle, 90.0);
}

void tst_CommandStates::styleControlsLayout()
{
    // Hidden controls neither move nor count; the Properties button follows the colours.
    const QList<int> widths{48, 60, 56, 120, 50, 70, 70, 60, 75};
    QList<bool> visible(9, false);
    visible[0] = visible[8] = true;
    // All controls come in with a left edge of 300. Control 8 lands at the width of control 0 plus
    // a gap of 6, which is 54, since the seven hidden ones between them take no room. Hidden
    // control 3 keeps its 300.
    const QList<int> lefts = modRefreshToolBoxes::arrangePropertyControls(widths, visible, QList<int>(9, 300));
    QCOMPARE(lefts.at(0), 0);
    QCOMPARE(lefts.at(8), 48 + 6);
    QCOMPARE(lefts.at(3), 300);
}

void tst_CommandStates::statesReachTheFrame()
{
    QMainWindow frame;
    auto* undo = new QAction(QStringLiteral("&Undo"), &frame);
    // applyCommandStates matches the frame's actions and widgets by object name, so these names
    // have to equal the command names.
    undo->setObjectName(QStringLiteral("EditUndo"));
    auto* front = new QAction(QStringLiteral("Front"), &frame);
    front->setObjectName(QStringLiteral("FRONT SIDE"));
    front->setCheckable(true);
    auto* exit = new QAction(QStringLiteral("E&xit"), &frame);
    exit->setObjectName(QStringLiteral("FileExit"));
    auto* doubleSided = new QCheckBox(QStringLiteral("Double Sided"), &frame);
    doubleSided->setObjectName(QStringLiteral("chkDoubleSided"));
    int clicks = 0;
    // Counts toggled signals, which a refresh must not let through: a handler would take the
    // change for a click by the user.
    connect(doubleSided, &QCheckBox::toggled, [&clicks] { ++clicks; });
    // Filled by hand, so no document is needed. The side is left at its default, the front, and
    // FRONT SIDE must therefore come out checked.
    Situation s;
    s.hasWindow = true;
    s.openDocumentCount = 1;
    s.canUndo = true;
    s.doubleSided = true;
    modCommandStatesUi::applyCommandStates(&frame, computeStates(s));
    QVERIFY(undo->isEnabled());
    QVERIFY(front->isEnabled() && front->isChecked());
    QVERIFY(doubleSided->isEnabled() && doubleSided->isChecked());
    // The refresh sets the box without running its handler.
    QCOMPARE(clicks, 0);
    QVERIFY(exit->isEnabled());
    // A default Situation means no window, and the three commands must fall back to disabled,
    // while FileExit stays enabled in both rounds.
    modCommandStatesUi::applyCommandStates(&frame, computeStates(Situation{}));
    QVERIFY(!undo->isEnabled());
    QVERIFY(!front->isEnabled() && !front->isChecked());
    QVERIFY(!doubleSided->isEnabled());
    QVERIFY(exit->isEnabled());
    // Should the refresh hold back painting while it works, it has to allow it again before it
    // returns.
    QVERIFY(frame.updatesEnabled());
}

QTEST_MAIN(tst_CommandStates)
#include "tst_commandstates.moc"
