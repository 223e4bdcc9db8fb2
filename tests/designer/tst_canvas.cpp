/*
 * Drives the designer's canvas with synthetic mouse and key events and checks what comes out:
 * objects, selection, undo steps, cursors and drawn pixels. Most tests build a fresh Canvas, which
 * opens a form on a two-layer document, and give positions in document units that are converted to
 * widget pixels. Because pixels are coarser than units, expected positions are often converted
 * back from the pixel instead of being written as constants. The selected tool outlives a single
 * test, so it is reset before each one. The box, line and ruler arithmetic is tested directly with
 * data tables, without a form.
 */
#include "DesignerFixture.h"

#include "base/clsUpdateArea.h"
#include "base/modColor.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "designer/modEditOperations.h"
#include "designer/modKeyCodes.h"
#include "designer/modProcessEvents.h"
#include "designer/modRulers.h"
#include "designer/modToolboxImageControl.h"
#include "designer/ui/frmOUDoc.h"
#include "document/clsEditOperation.h"
#include "document/clsLayer.h"
#include "objects/clsLine.h"
#include "platform/DrawSurface.h"
#include "platform/MeasuringUnits.h"

#include <QtTest>

using namespace DesignerFixture;
using modToolboxImageControl::ToolCode;

namespace {
// The form is built on the window, so window is declared first: members are destroyed in reverse
// order, and the form goes before its window reference is released.
struct Canvas {
    DocumentWindowPtr window = twoLayerWindow();
    std::unique_ptr<frmOUDoc> form;

    Canvas()
    {
        // The zoom is set before the form exists, so the form starts out with it. The zoom steps
        // checked in shortcutKeys count from this 400.
        window->getDocument()->setZoomValue(400);
        form = std::make_unique<frmOUDoc>(window);
        form->show();
        form->canvas()->setFocus();
    }
    QWidget* picDoc() const { return form->canvas(); }
    QPoint px(qint32 x, qint32 y) const { return form->toPixels(x, y); }
    // The document point a pixel stands for, as the canvas procedures round it.
    QPoint doc(const QPoint& pixels) const
    {
        // With the default rounding mode nearbyint rounds halves to the even neighbour: 2.5 gives
        // 2 and 3.5 gives 4. std::round would differ on such values.
        const QPointF at = form->toDocument(pixels);
        return {qint32(std::nearbyint(at.x())), qint32(std::nearbyint(at.y()))};
    }
    // Sends a press, a move to the midpoint, a move to the end and a release, so the canvas sees a
    // drag in progress and not just a jump. With from equal to to, nothing moves and the sequence
    // amounts to a click.
    void drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::mousePress(picDoc(), Qt::LeftButton, modifiers, from);
        move((from + to) / 2, modifiers);
        move(to, modifiers);
        QTest::mouseRelease(picDoc(), Qt::LeftButton, modifiers, to);
    }
    // QTest's move carries no modifier keys.
    void move(const QPoint& to, Qt::KeyboardModifiers modifiers) const
    {
        // A move has no button of its own that changed, hence NoButton, while the held left button
        // goes into the button state. Without that state the move would look like plain hovering.
        QMouseEvent event(QEvent::MouseMove, to, picDoc()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(picDoc(), &event);
    }
    // A key held through auto-repeats, as a keyboard delivers it: the modifier keys are not pressed
    // again with every repeat (QTest's key functions would).
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int repeats = 1) const
    {
        for (int i = 0; i < repeats; ++i) {
            // The first event is a real press and the later ones carry the auto-repeat flag. A
            // single release follows them all, so a held key can end as one undo step.
            QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), i > 0);
            QApplication::sendEvent(picDoc(), &press);
        }
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(picDoc(), &release);
    }
    int undoSteps() const { return window->getDocument()->getDocumentHistory()->getBackwardHistoryCount(); }
    // Names come in the order of the selection collection, not in click order: the tests expect R1
    // before E1 even where R1 was added last.
    QStringList selected() const
    {
        QStringList names;
        const auto selection = window->getSelection();
        for (int i = 1; i <= selection->getNumberOfObjects(); ++i)
            names << selection->getObjectItem(i)->getObjectName();
        return names;
    }
    ObjectPtr object(const QString& name) const { return objectNamed(window, name); }
    // Returns a copy, so a box saved before an operation keeps its old values while the object
    // changes. The name must exist, as the pointer is not checked.
    clsBoundingBox boxOf(const QString& name) const { return *object(name)->getBoundingBox(); }
};

// Integer division drops a half unit on odd sizes, which is close enough for a click inside the
// object.
QPoint centreOf(const clsBoundingBox& box) { return {box.getX() + box.getWidth() / 2, box.getY() + box.getHeight() / 2}; }
}

class tst_Canvas : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls this static hook before it creates the application object, so the temporary
    // folders are in place before a form or document is made.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // Runs before every test function and data row. Without it a test that leaves the rectangle or
    // zoom tool selected would change what a drag means in the next one.
    void init() { modToolboxImageControl::selectTool(nullptr, ToolCode::tcPointer); }

    void boxUnderModifierKeys_data();
    void boxUnderModifierKeys();
    void shiftLineSnaps_data();
    void shiftLineSnaps();
    void drawingToolsAddOneUndoStepEach();
    void clickAndMarqueeSelect();
    void mouseMoveAndHandleResize();
    void arrowKeysMoveAndShiftArrowResizes();
    void escEndsAKeyboardMoveCleanly();
    void deleteCopyPasteUndo();
    void shortcutKeys();
    void windowWithRulersGridAndHandles();
    void partialRedrawKeepsPixelsOutsideTheArea();
    void surroundShadowFaceAndOutline();
    void cursorsFollowToolAndLayer();
    void rulerMarkersFollowTheMouse();
    void rulerTicks_data();
    void rulerTicks();
};

void tst_Canvas::boxUnderModifierKeys_data()
{
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QRect>("box");
    QTest::newRow("plain") << QPoint(100, 100) << QPoint(40, 250) << 0 << QRect(40, 100, 60, 150);
    // The drag is 60 to the left and 150 down. The shorter side, 60, sets both, and the box still
    // grows from the anchor towards the pointer: x 40 to 100, y 100 to 160.
    QTest::newRow("shift: square on the anchor") << QPoint(100, 100) << QPoint(40, 250) << 1 << QRect(40, 100, 60, 60);
    // The offset of 30 by 20 counts as half the size, so the box reaches equally far to both sides
    // of the anchor: x 70 to 130, y 80 to 120.
    QTest::newRow("ctrl: centred") << QPoint(100, 100) << QPoint(130, 120) << 2 << QRect(70, 80, 60, 40);
    // The shorter offset, 20, becomes half the side in both directions, giving 80 to 120 on each
    // axis.
    QTest::newRow("ctrl+shift: centred square") << QPoint(100, 100) << QPoint(130, 120) << 3 << QRect(80, 80, 40, 40);
}

void tst_Canvas::boxUnderModifierKeys()
{
    QFETCH(QPoint, anchor);
    QFETCH(QPoint, point);
    QFETCH(int, mask);
    QFETCH(QRect, box);
    // Bit 1 of the mask stands for Shift and bit 2 for Ctrl, so 3 means both.
    const clsBoundingBox made =
        modProcessEvents::createBoxConsideringShiftMask(anchor.x(), anchor.y(), point.x(), point.y(), mask);
    QCOMPARE(QRect(made.getX(), made.getY(), made.getWidth(), made.getHeight()), box);
}

void tst_Canvas::shiftLineSnaps_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QPoint>("end");
    QTest::newRow("straight down") << QPoint(0, 90) << 1 << QPoint(0, 90);
    // The vertical part is 30 against 100, flat enough to be dropped while the horizontal length
    // stays.
    QTest::newRow("slope 0.3: horizontal") << QPoint(100, 30) << 1 << QPoint(100, 0);
    // At a ratio of 0.8 the line goes diagonal and the shorter component, 80, is used for both
    // axes, so the end moves back from 100 to 80.
    QTest::newRow("(100,80): diagonal") << QPoint(100, 80) << 1 << QPoint(80, 80);
    // The shorter component is 100 here. Each axis keeps its own sign, so the line still points
    // upwards.
    QTest::newRow("(100,-120): diagonal up") << QPoint(100, -120) << 1 << QPoint(100, -100);
    QTest::newRow("(30,100): vertical") << QPoint(30, 100) << 1 << QPoint(0, 100);
    QTest::newRow("ctrl: free") << QPoint(100, 80) << 2 << QPoint(100, 80);
}

void tst_Canvas::shiftLineSnaps()
{
    QFETCH(QPoint, point);
    QFETCH(int, mask);
    QFETCH(QPoint, end);
    // The line starts at the origin, so the expected end is also the offset from the start.
    QCOMPARE(modProcessEvents::constrainLineEnd(0, 0, point.x(), point.y(), mask), end);
}

void tst_Canvas::drawingToolsAddOneUndoStepEach()
{
    Canvas c;
    const auto objects = c.window->getCurrentObjects();
    const int before = objects->getNumberOfObjects();

    modToolboxImageControl::selectTool(c.window, ToolCode::tcLine);
    const QPoint lineFrom = c.px(1000, 1000);
    const QPoint lineTo = c.px(1300, 1240);
    // The drag is about 300 by 240 units, a ratio of 0.8, so Shift must turn it into a diagonal of
    // about 240 by 240.
    c.drag(lineFrom, lineTo, Qt::ShiftModifier);
    QCOMPARE(objects->getNumberOfObjects(), before + 1);
    // A new object goes to the front of the layer, which is index 1. That is also why the
    // rectangle is found at index 2 once the ellipse has been drawn.
    const auto* line = dynamic_cast<clsLine*>(objects->getObjectItem(1)->getObjectData().get());
    QVERIFY(line);
    // The start is taken back from the pixel, since 1000 units need not fall exactly on one.
    const QPoint start = c.doc(lineFrom);
    QCOMPARE(QPoint(line->getX1(), line->getY1()), start);
    // Shift snaps to the diagonal; the shorter drag component sets the length.
    QCOMPARE(line->getX2() - line->getX1(), c.doc(lineTo).y() - start.y());
    QCOMPARE(line->getY2() - line->getY1(), line->getX2() - line->getX1());

    modToolboxImageControl::selectTool(c.window, ToolCode::tcRectangle);
    c.drag(c.px(1500, 200), c.px(2000, 600));
    modToolboxImageControl::selectTool(c.window, ToolCode::tcEllipse);
    c.drag(c.px(2200, 1200), c.px(2600, 1500));
    // A click without a drag draws nothing.
    c.drag(c.px(2800, 1800), c.px(2800, 1800));
    QCOMPARE(objects->getNumberOfObjects(), before + 3);
    QCOMPARE(objects->getObjectItem(2)->getObjectType(), int(modDesignObjectTypes::otRectangle));
    QCOMPARE(objects->getObjectItem(1)->getObjectType(), int(modDesignObjectTypes::otEllipse));
    const clsBoundingBox rect = *objects->getObjectItem(2)->getBoundingBox();
    QCOMPARE(QPoint(rect.getX(), rect.getY()), c.doc(c.px(1500, 200)));
    // One step each for the line, the rectangle and the ellipse; the empty click added none.
    QCOMPARE(c.undoSteps(), 3);
    QCOMPARE(c.window->getDocument()->getDocumentHistory()->getPreviousOperationType(),
             int(clsEditOperation::otModifyLayer));

    // Undo removes just the last drawn object and redo brings it back, so the count goes down by
    // one and up again.
    QVERIFY(c.window->getDocument()->getDocumentHistory()->undoLastOperation());
    QCOMPARE(objects->getNumberOfObjects(), before + 2);
    QVERIFY(c.window->getDocument()->getDocumentHistory()->redoLastUndo());
    QCOMPARE(objects->getNumberOfObjects(), before + 3);
}

void tst_Canvas::clickAndMarqueeSelect()
{
    Canvas c;
    // Both points lie inside their objects, and later tests reuse them to pick R1 and E1.
    const QPoint r1 = c.px(200, 150);
    const QPoint e1 = c.px(750, 500);
    QTest::mouseClick(c.picDoc(), Qt::LeftButton, Qt::NoModifier, r1);
    QCOMPARE(c.selected(), QStringList{"R1"});
    QTest::mouseClick(c.picDoc(), Qt::LeftButton, Qt::ShiftModifier, e1);
    QCOMPARE(c.selected(), (QStringList{"R1", "E1"}));
    // Ctrl on an object that is already selected takes it out, and E1 remains the active one.
    QTest::mouseClick(c.picDoc(), Qt::LeftButton, Qt::ControlModifier, r1);
    QCOMPARE(c.selected(), QStringList{"E1"});
    QCOMPARE(c.window->getCurrentObjects()->getActiveObject()->getObjectName(), QStringLiteral("E1"));
    // A plain click on empty canvas clears the selection.
    QTest::mouseClick(c.picDoc(), Qt::LeftButton, Qt::NoModifier, c.px(3000, 2000));
    QVERIFY(c.selected().isEmpty());

    // A marquee over both selects both, the front-most active; nothing was recorded.
    c.drag(c.px(20, 20), c.px(1000, 700));
    QCOMPARE(c.selected(), (QStringList{"R1", "E1"}));
    QCOMPARE(c.window->getCurrentObjects()->getActiveObject()->getObjectName(), QStringLiteral("R1"));
    // Shift toggles what the marquee reaches, Alt adds to what stays.
    c.drag(c.px(20, 20), c.px(400, 300), Qt::ShiftModifier);
    // This marquee is too small to reach E1. R1 was selected, so the toggle drops it and leaves E1
    // alone.
    QCOMPARE(c.selected(), QStringList{"E1"});
    c.drag(c.px(20, 20), c.px(400, 300), Qt::AltModifier);
    QCOMPARE(c.selected(), (QStringList{"R1", "E1"}));
    // The back layer's object is never reached.
    QVERIFY(!frontLayers(*c.window->getDocument())->getLayerItem(2)->getObjects()->getObjectItem(1)->isSelected());
    // Selecting is not an edit, so none of these clicks and marquees may show up in the undo
    // history.
    QCOMPARE(c.undoSteps(), 0);
}

void tst_Canvas::mouseMoveAndHandleResize()
{
    Canvas c;
    const clsBoundingBox before = c.boxOf("R1");
    const QPoint from = c.px(200, 150);
    const QPoint to = c.px(700, 950);
    c.drag(from, to);
    // The expected shift is the difference of the two rounded positions, not the nominal 500 by
    // 800, because the canvas works from pixels.
    const QPoint delta = c.doc(to) - c.doc(from);
    QCOMPARE(c.boxOf("R1").getX(), before.getX() + delta.x());
    QCOMPARE(c.boxOf("R1").getY(), before.getY() + delta.y());
    QCOMPARE(c.undoSteps(), 1);
    // A change to a single object is recorded as an object step; the move of two objects further
    // down is recorded as a layer step.
    QCOMPARE(c.window->getDocument()->getDocumentHistory()->getPreviousOperationType(),
             int(clsEditOperation::otModifyObject));
    QVERIFY(!c.window->ghostVisible);

    // Handle 5 (bottom right) drags the right and bottom edges.
    const clsBoundingBox moved = c.boxOf("R1");
    // The handle is looked up from the box after the move, as it has travelled with the object.
    const QPoint handle = c.px(moved.getXMax(), moved.getYMax());
    const QPoint handleTo = handle + QPoint(40, 20);
    c.drag(handle, handleTo);
    QCOMPARE(c.boxOf("R1").getX(), moved.getX());
    // The bounds are deliberately loose lower limits: 40 pixels must be worth more than 80 units
    // here, and 20 pixels more than 30.
    QVERIFY(c.boxOf("R1").getWidth() > moved.getWidth() + 80);
    QVERIFY(c.boxOf("R1").getHeight() > moved.getHeight() + 30);
    QCOMPARE(c.undoSteps(), 2);

    // A press and release without moving records nothing; two moved together make one layer step.
    QTest::mouseClick(c.picDoc(), Qt::LeftButton, Qt::NoModifier, c.px(750, 500));
    QCOMPARE(c.undoSteps(), 2);
    // R1 has been moved and resized by now, so its centre is worked out from its current box.
    // Shift keeps E1 selected beside it.
    QTest::mouseClick(c.picDoc(), Qt::LeftButton, Qt::ShiftModifier, c.px(centreOf(c.boxOf("R1")).x(), centreOf(c.boxOf("R1")).y()));
    // The drag starts on E1, which is already selected, and so carries both objects along.
    c.drag(c.px(750, 500), c.px(850, 600));
    QCOMPARE(c.undoSteps(), 3);
    QCOMPARE(c.window->getDocument()->getDocumentHistory()->getPreviousOperationType(),
             int(clsEditOperation::otModifyLayer));
    // With the objects locked a drag moves nothing and records nothing.
    c.window->getDocument()->getDocumentSettings()->setLockObjects(true);
    // Starts at the point where the previous drag let go of E1, so the press does land on an
    // object and the lock is what stops it.
    c.drag(c.px(850, 600), c.px(1200, 900));
    QCOMPARE(c.undoSteps(), 3);
    c.window->getDocument()->getDocumentSettings()->setLockObjects(false);
    // Three undos take back the joint move, the resize and the first move, in that order, so R1
    // must be exactly where it began.
    QVERIFY(c.window->getDocument()->getDocumentHistory()->undoLastOperation());
    QVERIFY(c.window->getDocument()->getDocumentHistory()->undoLastOperation());
    QVERIFY(c.window->getDocument()->getDocumentHistory()->undoLastOperation());
    QVERIFY(c.boxOf("R1").isSameAs(&before));
}

void tst_Canvas::arrowKeysMoveAndShiftArrowResizes()
{
    Canvas c;
    // With three selected, six key-downs (auto-repeat) and one release record one layer step.
    ObjectPtr third = box(modDesignObjectTypes::otRectangle, QStringLiteral("R9"), 1500, 1500, 100, 100);
    // Adding R9 straight to the collection records nothing, which is why the history holds a
    // single step after the key run.
    c.window->getCurrentObjects()->addObject(third);
    c.window->getCurrentObjects()->selectAll();
    const clsBoundingBox e1 = c.boxOf("E1");
    c.key(Qt::Key_Right, Qt::NoModifier, 6);
    QCOMPARE(c.undoSteps(), 1);
    QCOMPARE(c.window->getDocument()->getDocumentHistory()->getPreviousOperationType(),
             int(clsEditOperation::otModifyLayer));
    // Six key-downs of 10 units each give 60; R9 likewise goes from 1500 to 1560.
    QCOMPARE(c.boxOf("E1").getX(), e1.getX() + 60);
    QCOMPARE(c.boxOf("R9").getX(), 1560);

    // One object, one key: one object step of 10 units.
    QTest::mouseClick(c.picDoc(), Qt::LeftButton, Qt::NoModifier, c.px(3000, 2000));
    // R1 moved 60 units to the right with the others, so it is now hit at 260 instead of 200. The
    // click on empty canvas before this cleared the selection of three.
    QTest::mouseClick(c.picDoc(), Qt::LeftButton, Qt::NoModifier, c.px(260, 150));
    QCOMPARE(c.selected(), QStringList{"R1"});
    const clsBoundingBox before = c.boxOf("R1");
    c.key(Qt::Key_Down);
    QCOMPARE(c.boxOf("R1").getY(), before.getY() + 10);
    QCOMPARE(c.undoSteps(), 2);
    QCOMPARE(c.window->getDocument()->getDocumentHistory()->getPreviousOperationType(),
             int(clsEditOperation::otModifyObject));

    // Shift+Right widens by 10 per key-down, not proportionally; the first repeat after the
    // modifier changed ends one step and starts another, as the keys work.
    const clsBoundingBox moved = c.boxOf("R1");
    // Shift gets its own press and release here because key() sends the modifier state alone,
    // never the modifier key itself.
    QTest::keyPress(c.picDoc(), Qt::Key_Shift, Qt::ShiftModifier);
    c.key(Qt::Key_Right, Qt::ShiftModifier, 3);
    QTest::keyRelease(c.picDoc(), Qt::Key_Shift);
    QCOMPARE(c.boxOf("R1").getX(), moved.getX());
    // Three key-downs of 10 units each, all taken up by the right edge, since x stays the same.
    QCOMPARE(c.boxOf("R1").getWidth(), moved.getWidth() + 30);
    QCOMPARE(c.boxOf("R1").getHeight(), moved.getHeight());
    // Two steps were there before, and the three key-downs add two more because of the split
    // described above.
    QCOMPARE(c.undoSteps(), 4);
    // After the release no keyboard action may remain open, or the next key or mouse event would
    // be taken as part of it.
    QVERIFY(!c.window->keyPressed);
    QCOMPARE(c.window->getDragState(), int(clsDocumentWindow::dsNone));
}

void tst_Canvas::escEndsAKeyboardMoveCleanly()
{
    Canvas c;
    QTest::mouseClick(c.picDoc(), Qt::LeftButton, Qt::NoModifier, c.px(200, 150));
    const clsBoundingBox before = c.boxOf("R1");
    QTest::keyPress(c.picDoc(), Qt::Key_Right);
    // Escape arrives while the arrow is still down. The release that follows must find nothing to
    // finish, so it neither moves R1 nor records a step.
    QTest::keyPress(c.picDoc(), Qt::Key_Escape);
    QTest::keyRelease(c.picDoc(), Qt::Key_Right);
    QVERIFY(c.boxOf("R1").isSameAs(&before));
    QVERIFY(!c.window->keyPressed);
    QVERIFY(!c.window->ghostVisible);
    QCOMPARE(c.undoSteps(), 0);
    // Later arrows start a move again.
    QTest::mouseClick(c.picDoc(), Qt::LeftButton, Qt::NoModifier, c.px(200, 150));
    c.key(Qt::Key_Up);
    // Ten units from the original position show that nothing of the cancelled move was carried
    // over.
    QCOMPARE(c.boxOf("R1").getY(), before.getY() - 10);

    // A keyboard resize before any move is bounded by the visible area, not refused.
    QTest::mouseClick(c.picDoc(), Qt::LeftButton, Qt::NoModifier, c.px(750, 500));
    const clsBoundingBox e1 = c.boxOf("E1");
    c.key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(c.boxOf("E1").getHeight(), e1.getHeight() + 10);
}

void tst_Canvas::deleteCopyPasteUndo()
{
    Canvas c;
    const auto objects = c.window->getCurrentObjects();
    QTest::mouseClick(c.picDoc(), Qt::LeftButton, Qt::NoModifier, c.px(200, 150));
    // The copy is made while R1 is still there, so the pastes after the delete have something to
    // insert.
    modEditOperations::copyToClipboard(c.window, false);
    c.key(Qt::Key_Delete);
    QCOMPARE(objects->getNumberOfObjects(), 1);
    modEditOperations::pasteFromClipboard(c.window);
    modEditOperations::pasteFromClipboard(c.window);
    // One object is left after the delete and each paste adds one, giving 3.
    QCOMPARE(objects->getNumberOfObjects(), 3);
    // A paste selects what it inserted and drops the earlier selection, so two pastes do not leave
    // two objects selected.
    QCOMPARE(c.selected().size(), 1);
    // The delete and the two pastes count; the copy does not change the document and records
    // nothing.
    QCOMPARE(c.undoSteps(), 3);
    const auto history = c.window->getDocument()->getDocumentHistory();
    QVERIFY(history->undoLastOperation());
    QVERIFY(history->undoLastOperation());
    QVERIFY(history->undoLastOperation());
    QVERIFY(c.object("R1"));
    QCOMPARE(objects->getNumberOfObjects(), 2);
}

void tst_Canvas::shortcutKeys()
{
    Canvas c;
    const auto objects = c.window->getCurrentObjects();
    // N with nothing highlighted or selected highlights the back-most, P then wraps to the front.
    c.key(Qt::Key_N);
    // The back-most of the two objects has the highest index, 2.
    QVERIFY(objects->getObjectItem(2)->isHightlighted());
    c.key(Qt::Key_P);
    QVERIFY(objects->getObjectItem(1)->isHightlighted());
    QVERIFY(!objects->getObjectItem(2)->isHightlighted());
    // Space selects the highlighted object, which P has just moved to the front one, R1.
    c.key(Qt::Key_Space);
    QCOMPARE(c.selected(), QStringList{"R1"});
    c.key(Qt::Key_N);
    // With Shift, Space adds to the selection, and the object added last becomes the active one
    // that the alignment keys use as reference.
    c.key(Qt::Key_Space, Qt::ShiftModifier);
    QCOMPARE(c.selected(), (QStringList{"R1", "E1"}));
    QCOMPARE(objects->getActiveObject()->getObjectName(), QStringLiteral("E1"));

    // Ctrl+L does nothing; Shift+L lines the left edges up with the active object; L with the page.
    c.key(Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(c.undoSteps(), 0);
    c.key(Qt::Key_L, Qt::ShiftModifier);
    // Edges are compared by update area, not by bounding box.
    QCOMPARE(c.object("R1")->getUpdateArea()->getXMin(), c.object("E1")->getUpdateArea()->getXMin());
    c.key(Qt::Key_B);
    // The lower of the two objects has to touch the bottom of the page, hence the larger of the
    // two values.
    QCOMPARE(qMax(c.object("R1")->getUpdateArea()->getYMax(), c.object("E1")->getUpdateArea()->getYMax()),
             c.window->getDocument()->getBoundingBox()->getYMax());
    QCOMPARE(c.undoSteps(), 2);
    c.key(Qt::Key_W, Qt::ShiftModifier);
    // E1 is still active, so R1 takes over its width.
    QCOMPARE(c.boxOf("R1").getWidth(), c.boxOf("E1").getWidth());
    QCOMPARE(c.undoSteps(), 3);
    // G groups the two and U splits them again; O and H want a single selected object.
    c.key(Qt::Key_G);
    QCOMPARE(objects->getNumberOfObjects(), 1);
    c.key(Qt::Key_U);
    QCOMPARE(objects->getNumberOfObjects(), 2);
    c.key(Qt::Key_O);
    // Grouping and ungrouping raised the count from 3 to 5. O adds nothing while two objects are
    // selected.
    QCOMPARE(c.undoSteps(), 5);
    // Escape drops the selection of two, so that P and Space can pick a single object, taken below
    // to be the front one.
    c.key(Qt::Key_Escape);
    c.key(Qt::Key_P);
    c.key(Qt::Key_Space);
    QCOMPARE(c.selected().size(), 1);
    const ObjectPtr single = objects->getObjectItem(1);
    const qint32 width = single->getBoundingBox()->getWidth();
    c.key(Qt::Key_O, Qt::ShiftModifier);
    QCOMPARE(single->getBoundingBox()->getHeight(), width);
    c.key(Qt::Key_W);
    // The page's width less half the pen at either edge.
    const auto stretched = single->getBoundingBox();
    // Twice x plus the width equals the page width only if both side margins are the same: with x
    // at 5, for example, the width must be 10 less than the page.
    QCOMPARE(2 * stretched->getX() + stretched->getWidth(), c.window->getDocument()->getBoundingBox()->getWidth());
    // Shift+O and W on the single object are steps six and seven.
    QCOMPARE(c.undoSteps(), 7);

    c.key(Qt::Key_Z);
    QCOMPARE(modToolboxImageControl::getToolSelected(), int(ToolCode::tcZoom));
    // Switching to the zoom tool also clears the selection.
    QVERIFY(c.selected().isEmpty());
    // The zoom tool: a click steps in, a right click out, a dragged area fills the window.
    const int objectCount = objects->getNumberOfObjects();
    QTest::mouseClick(c.picDoc(), Qt::LeftButton, Qt::NoModifier, c.px(500, 500));
    QCOMPARE(c.window->getDocument()->getZoomValue(), 500.0);
    QTest::mouseClick(c.picDoc(), Qt::RightButton, Qt::NoModifier, c.px(500, 500));
    QCOMPARE(c.window->getDocument()->getZoomValue(), 400.0);
    // (QTest reads a press at pixel 0,0 as one at the widget's centre.)
    c.drag(c.px(10, 10), c.px(1698, 1073));
    // The limit lies just under twice the starting zoom of 400, which leaves some room for pixel
    // rounding.
    QVERIFY(c.window->getDocument()->getZoomValue() > 790);
    // A drag with the zoom tool must not be taken for drawing.
    QCOMPARE(objects->getNumberOfObjects(), objectCount);
    c.window->getDocument()->setZoomValue(400);
    // The zoom was set on the document directly, so the form is told to catch up before more
    // events are sent.
    c.form->refreshDocument();
    c.key(Qt::Key_S);
    QCOMPARE(modToolboxImageControl::getToolSelected(), int(ToolCode::tcPointer));
    c.key(Qt::Key_N);
    c.key(Qt::Key_Space);
    QCOMPARE(c.selected().size(), 1);
    c.key(Qt::Key_Escape);
    QVERIFY(c.selected().isEmpty());
}

void tst_Canvas::windowWithRulersGridAndHandles()
{
    Canvas c;
    clsGridSettings& grid = c.window->getGridSettings();
    grid.setGridVisibility(true);
    grid.setGridStyle(2);
    grid.setGridSize(250);
    grid.setGridColor(0xFF0000); // blue
    c.form->refreshDocument();
    // The form is shrunk before any position is converted, so all the pixels below belong to the
    // final layout.
    c.form->resize(c.form->minimumSize());
    c.drag(c.px(20, 20), c.px(1000, 700));
    QCOMPARE(c.selected(), (QStringList{"R1", "E1"}));
    const QImage shot = c.form->grab().toImage();
    // With the variable set, the picture is also written to that path for viewing, and a failed
    // save fails the test. Otherwise nothing is written.
    if (const QByteArray path = qgetenv("RALLYON_CANVAS_SHOT"); !path.isEmpty())
        QVERIFY(shot.save(QString::fromLocal8Bit(path)));
    // The grab covers the whole form, so canvas pixels need this offset in it. The backing image
    // holds the canvas picture alone and is read without it.
    const QPoint canvas = c.picDoc()->pos();
    // A grid line at 249 units, well away from the objects.
    const QPoint gridPixel = canvas + c.px(249, 1500);
    QCOMPARE(QColor(shot.pixel(gridPixel)), QColor(Qt::blue));
    // A handle square at R1's bottom-right corner, drawn over the picture.
    const clsBoundingBox r1 = c.boxOf("R1");
    const QImage plain = c.form->backingImage();
    const QPoint corner = c.px(r1.getXMax(), r1.getYMax());
    // Two pixels beyond the corner is within the handle square. The backing image has no handles,
    // so the same pixel must differ between the two.
    QVERIFY(shot.pixel(canvas + corner + QPoint(2, 2)) != plain.pixel(corner + QPoint(2, 2)));
    // Both rulers are shown beside the canvas, in a band of the interface colour with a light
    // outer line and a dark inner edge next to the canvas.
    QVERIFY(c.form->findChild<QWidget*>("picRuler")->isVisible());
    QVERIFY(c.form->findChild<QWidget*>("picRulerV")->isVisible());
    const auto rgb = [](quint32 colour) { return DrawSurface::toQColor(colour).rgb(); };
    // The next three checks go down through the horizontal ruler, from its top row to the row just
    // above the canvas. The two after them cross the vertical ruler from left to right.
    QCOMPARE(shot.pixel(canvas.x() + 5, 0), rgb(modColor::getLighterInterfaceColor()));
    QCOMPARE(shot.pixel(canvas.x() + 5, 1), rgb(modColor::getInterfaceColor()));
    QCOMPARE(shot.pixel(canvas.x() + 5, canvas.y() - 1), rgb(modColor::getDarkestInterfaceColor()));
    QCOMPARE(shot.pixel(1, canvas.y() + 5), rgb(modColor::getInterfaceColor()));
    QCOMPARE(shot.pixel(canvas.x() - 1, canvas.y() + 5), rgb(modColor::getDarkestInterfaceColor()));
}

void tst_Canvas::partialRedrawKeepsPixelsOutsideTheArea()
{
    Canvas c;
    const QImage before = c.form->backingImage();
    // The objects change without a redraw, so the picture is out of date both inside and outside
    // the area that is then redrawn.
    c.object("R1")->move(1200, 0);
    c.object("E1")->move(0, 600);
    clsUpdateArea area;
    // The tile is given in document units and turned into pixels below for the comparison.
    area.addTile(clsBoundingBox(0, 0, 1600, 400));
    c.form->redrawDocument(&area);
    const QImage after = c.form->backingImage();
    const QRect inside(c.px(0, 0), c.px(1600, 400));
    int changedInside = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            // One extra pixel on each side allows for rounding at the tile's border. Changes in
            // that margin count as inside.
            const bool within = inside.adjusted(-1, -1, 1, 1).contains(x, y);
            if (!within && after.pixel(x, y) != before.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 changed outside the area").arg(x).arg(y)));
            // The condition adds 1 or 0, so this counts the changed pixels.
            changedInside += within && after.pixel(x, y) != before.pixel(x, y);
        }
    // Without this a redraw that did nothing at all would pass the test.
    QVERIFY(changedInside > 0);
}

void tst_Canvas::surroundShadowFaceAndOutline()
{
    Canvas c;
    // An object reaching past the label's left edge.
    ObjectPtr outside = box(modDesignObjectTypes::otRectangle, QStringLiteral("X1"), -300, 1000, 600, 200);
    // X1 spans x from -300 to 300 and y from 1000 to 1200, so the column checked last, x -100 from
    // 950 to 1250, crosses both its top and bottom edges.
    c.window->getCurrentObjects()->addObject(outside);
    const double width = c.window->getDocWidth();
    const double height = c.window->getDocHeight();
    // Leaves 400 units around the label on every side, hence 800 added to each dimension, so the
    // surround and the shadow come into view.
    c.window->setViewArea(clsBoundingBox(-400, -400, qint32(width) + 800, qint32(height) + 800));
    c.form->refreshDocument();
    const QImage image = c.form->backingImage();
    const auto colourAt = [&](qint32 x, qint32 y) { return QColor(image.pixel(c.px(x, y))); };
    // Gathers the distinct colours down one pixel column. A hatch or a thin outline may miss any
    // single pixel, so the checks ask whether a colour occurs in the run. The mask strips the
    // alpha byte.
    const auto colours = [&](qint32 x, qint32 y0, qint32 y1) {
        QSet<QRgb> found;
        for (int y = c.px(x, y0).y(); y <= c.px(x, y1).y(); ++y)
            found.insert(image.pixel(c.px(x, 0).x(), y) & 0xFFFFFF);
        return found;
    };
    // Strips alpha as well, so these values can be compared with those gathered from the image.
    const auto rgb = [](quint32 colour) { return DrawSurface::toQColor(colour).rgb() & 0xFFFFFF; };
    QCOMPARE(colourAt(1000, 1000), QColor(Qt::white));
    // The shadow: a strip 100 units wide right of and below the label, in the base colour.
    QCOMPARE(colourAt(qint32(width) + 50, 1000).rgb() & 0xFFFFFF, rgb(modColor::getInterfaceColor()));
    QCOMPARE(colourAt(1000, qint32(height) + 50).rgb() & 0xFFFFFF, rgb(modColor::getInterfaceColor()));
    // The surround is the desk hatched in the light colour; no shadow above or left of the label.
    const QSet<QRgb> surround = colours(-200, -350, -50);
    QVERIFY(surround.contains(rgb(modColor::getLightInterfaceColor())));
    QVERIFY(!surround.contains(rgb(modColor::getInterfaceColor())));
    // The label's outline in the dark colour, crossing its top edge.
    QVERIFY(colours(1000, -30, 30).contains(rgb(modColor::getDarkInterfaceColor())));
    // The object is not cut at the label's edge: its outline shows on the surround.
    QVERIFY(colours(-100, 950, 1250).contains(0));
}

void tst_Canvas::cursorsFollowToolAndLayer()
{
    Canvas c;
    // Collects the messages shown from here on, so they can be counted by their text.
    MessageCapture messages;
    const auto shape = [&c] { return c.picDoc()->cursor().shape(); };
    modToolboxImageControl::selectTool(c.window, ToolCode::tcRectangle);
    QCOMPARE(c.window->cursorName, QStringLiteral("RECTANGLE"));
    QCOMPARE(shape(), Qt::BitmapCursor);
    modToolboxImageControl::selectTool(c.window, ToolCode::tcPointer);
    QCOMPARE(shape(), Qt::ArrowCursor);

    // A hidden current layer: every tool but zoom shows it cannot work, and a press tells why.
    c.window->getCurrentLayer()->setVisible(false);
    // The tool is chosen again after the layer is hidden, and the cursor is read straight after
    // that, before any mouse event.
    modToolboxImageControl::selectTool(c.window, ToolCode::tcRectangle);
    QCOMPARE(c.window->cursorName, QStringLiteral("PROHIBIT"));
    QCOMPARE(shape(), Qt::ForbiddenCursor);
    const int objects = c.window->getCurrentObjects()->getNumberOfObjects();
    c.drag(c.px(1500, 1000), c.px(2000, 1500));
    QCOMPARE(c.window->getCurrentObjects()->getNumberOfObjects(), objects);
    // The drag sends a press, two moves and a release, yet the message may appear just once.
    QCOMPARE(messages.count(QStringLiteral("You cannot add objects to the selected layer")), 1);
    modToolboxImageControl::selectTool(c.window, ToolCode::tcPointer);
    QTest::mouseClick(c.picDoc(), Qt::LeftButton, Qt::NoModifier, c.px(200, 150));
    QCOMPARE(messages.count(QStringLiteral("Can not select any object")), 1);
    QVERIFY(c.selected().isEmpty());
    modToolboxImageControl::selectTool(c.window, ToolCode::tcZoom);
    // Zooming does not touch the layer, so the zoom tool keeps its own cursor while the layer is
    // hidden.
    QCOMPARE(c.window->cursorName, QStringLiteral("ZOOMP"));
    // A right click zooms out and says so.
    QTest::mouseClick(c.picDoc(), Qt::RightButton, Qt::NoModifier, c.px(500, 500));
    QCOMPARE(c.window->cursorName, QStringLiteral("ZOOMM"));
    // The layer has to be visible again, or the click on R1 below would select nothing.
    c.window->getCurrentLayer()->setVisible(true);
    modToolboxImageControl::selectTool(c.window, ToolCode::tcPointer);

    // Over a handle of the one selected object the pointer shows the way it resizes.
    QTest::mouseClick(c.picDoc(), Qt::LeftButton, Qt::NoModifier, c.px(200, 150));
    QCOMPARE(c.selected(), QStringList{"R1"});
    const clsBoundingBox r1 = c.boxOf("R1");
    // The right click changed the zoom, so the corner is converted afresh. One pixel beyond it
    // still falls on the handle.
    QTest::mouseMove(c.picDoc(), c.px(r1.getXMax(), r1.getYMax()) + QPoint(1, 1));
    QCOMPARE(shape(), Qt::SizeFDiagCursor);
    QTest::mouseMove(c.picDoc(), c.px(1500, 1500));
    QCOMPARE(shape(), Qt::ArrowCursor);
}

void tst_Canvas::rulerMarkersFollowTheMouse()
{
    Canvas c;
    const QColor marker(0x00, 0x00, 0xC0);
    auto* horizontal = c.form->findChild<QWidget*>("picRuler");
    auto* vertical = c.form->findChild<QWidget*>("picRulerV");
    // Two places are tried, so a marker that is drawn once and then stays put would fail.
    for (const QPoint& at : {c.px(1234, 567), c.px(2345, 1234)}) {
        QTest::mouseMove(c.picDoc(), at);
        // The canvas pixel is used unchanged along the ruler, so this also checks that rulers and
        // canvas line up.
        QCOMPARE(QColor(horizontal->grab().toImage().pixel(at.x(), 3)), marker);
        QCOMPARE(QColor(vertical->grab().toImage().pixel(3, at.y())), marker);
    }
    // The first place no longer shows a marker.
    QVERIFY(QColor(horizontal->grab().toImage().pixel(c.px(1234, 567).x(), 3)) != marker);
}

void tst_Canvas::rulerTicks_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("tickCount");
    QTest::addColumn<QString>("firstLabel");
    QTest::addColumn<QList<double>>("firstLengths");
    // Positions are in thousandths of an inch. Here 3375 units at a sixteenth of an inch, 62.5
    // units, make 54 intervals and so 55 ticks. The lengths rank them: 0.4 at half inches, 0.3 at
    // quarters, 0.2 at eighths and 0.1 between.
    QTest::newRow("inches, card") << int(MeasuringUnits::muInches) << 0.0 << 3375.0 << 55 << " 0"
                                  << QList<double>{0.4, 0.1, 0.2, 0.1, 0.3, 0.1, 0.2, 0.1, 0.4};
    // The same width is 85.725 mm, so ticks at 0 to 85 mm make 86. The longest come every 10 mm
    // and the next longest at 5 mm.
    QTest::newRow("millimetres, card") << int(MeasuringUnits::muMillimeters) << 0.0 << 3375.0 << 86 << " 0"
                                       << QList<double>{0.4, 0.1, 0.1, 0.1, 0.1, 0.3, 0.1, 0.1, 0.1, 0.1, 0.4};
    // A quarter of the range has ticks four times as dense: 843.75 divided by 15.625 is again 54
    // intervals.
    QTest::newRow("inches, zoomed to a quarter") << int(MeasuringUnits::muInches) << 0.0 << 843.75 << 55 << " 0"
                                                 << QList<double>{0.4, 0.1, 0.2, 0.1, 0.3};
    // From -500 to 1000 are 1500 units, or 48 intervals of 31.25, giving 49 ticks. The first label
    // must carry the sign.
    QTest::newRow("negative start") << int(MeasuringUnits::muInches) << -500.0 << 1000.0 << 49 << "-0.5"
                                    << QList<double>{0.4, 0.1, 0.2, 0.1, 0.3};
}

void tst_Canvas::rulerTicks()
{
    QFETCH(int, unit);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(int, tickCount);
    QFETCH(QString, firstLabel);
    QFETCH(QList<double>, firstLengths);
    const auto ticks = modRulers::getRulerTicks(unit, 100, start, end);
    // Checked before the ticks are indexed below, so a list that is too short fails here instead
    // of being read past its end.
    QCOMPARE(ticks.size(), tickCount);
    QString label;
    // Not every tick has a label, so the first non-empty one is looked for.
    for (const auto& tick : ticks)
        if (!tick.label.isEmpty() && label.isEmpty())
            label = tick.label;
    QCOMPARE(label, firstLabel);
    for (int i = 0; i < firstLengths.size(); ++i)
        QCOMPARE(ticks.at(i).length, firstLengths.at(i));

    // These results fit the largest power of the base that does not exceed value times base
    // divided by 12. For 12 and 10 that is exactly 10, for 11.9 it is 9.9 and so 1; for 30 and 2
    // it is 5 and so 4, for 5 and 2 about 0.83 and so 0.5.
    QCOMPARE(modRulers::computeIntervalSize(12, 10), 10.0);
    QCOMPARE(modRulers::computeIntervalSize(11.9, 10), 1.0);
    QCOMPARE(modRulers::computeIntervalSize(120, 10), 100.0);
    // QCOMPARE compares doubles with a small tolerance, so a power computed in floating point need
    // not match 0.1 bit for bit.
    QCOMPARE(modRulers::computeIntervalSize(0.5, 10), 0.1);
    QCOMPARE(modRulers::computeIntervalSize(30, 2), 4.0);
    QCOMPARE(modRulers::computeIntervalSize(5, 2), 0.5);
    // No largest power exists for zero, so it has a fixed result of 1.
    QCOMPARE(modRulers::computeIntervalSize(0, 10), 1.0);
}

// The test class is declared in this source file, so the moc output for its Q_OBJECT has to be
// included here as well.
QTEST_MAIN(tst_Canvas)
#include "tst_canvas.moc"
