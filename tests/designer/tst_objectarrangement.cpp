/*
 * Runs the group, ungroup, square and stretch commands on a sample window and checks both the
 * resulting objects and the undo history. A command that succeeds must add exactly one undo step,
 * and undoing must bring back the earlier document; a refused command must add none. The tests
 * select objects, take a snapshot, run the command and compare the designs with that snapshot. For
 * squaring and stretching, a shared helper does this and hands back the changed object.
 */
#include "DesignerFixture.h"
#include "common/TestEnvironment.h"
#include "designer/modObjectArrangement.h"
#include "document/clsCollObj.h"
#include "document/clsEditHistory.h"
#include "document/clsPageSettings.h"
#include "objects/clsBoxedShape.h"
#include "objects/clsPrintability.h"

#include <QtTest>

using namespace DesignerFixture;

class tst_ObjectArrangement : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void groupAndUngroupAreOneStepEach();
    void selectionsThatDoNotFit();
    void squareAndStretch_data();
    void squareAndStretch();
    void stretchedLineKeepsItsDirection_data();
    void stretchedLineKeepsItsDirection();
};

namespace {
// Folds two functions and their arguments into one value, so that a data row can carry the command
// as an int.
enum Command { AdjustWidth, AdjustHeight, StretchWidth, StretchHeight, StretchBoth };

// The window's single selected object after the command; the command is one undo step that
// puts the document back as it was.
ObjectPtr runOnOnlySelected(const DocumentWindowPtr& window, ObjectPtr object, Command command)
{
    // Added directly and before the snapshot, so the object belongs to the state that undo must
    // restore. The history must then hold just the command's own step.
    window->getCurrentObjects()->addObject(object);
    object->setSelected(true);
    window->getCurrentObjects()->setActiveObject(object);
    const auto before = snapshot(*window->getDocument());
    bool done = false;
    switch (command) {
    // The flag tells which side changes: false sets the width to the height, true the height to
    // the width.
    case AdjustWidth: done = modObjectArrangement::makeSelectedObjectSymmetric(window, false); break;
    case AdjustHeight: done = modObjectArrangement::makeSelectedObjectSymmetric(window, true); break;
    case StretchWidth: done = modObjectArrangement::stretchSelectedObject(window, modObjectArrangement::smWidth); break;
    case StretchHeight: done = modObjectArrangement::stretchSelectedObject(window, modObjectArrangement::smHeight); break;
    case StretchBoth: done = modObjectArrangement::stretchSelectedObject(window, modObjectArrangement::smBoth); break;
    }
    // A null result stands for several failures: the command refused, the history doesn't hold
    // exactly one step, undo failed, or the document differs afterwards. Callers therefore check
    // the pointer first.
    if (!done)
        return nullptr;
    const auto history = window->getDocument()->getDocumentHistory();
    if (history->getBackwardHistoryCount() != 1)
        return nullptr;
    // Must be taken before the undo below, which reverts the live document. The object returned
    // comes from this snapshot.
    const auto after = snapshot(*window->getDocument());
    if (!history->undoLastOperation() || !window->getDocument()->getDesigns()->isSameAs(before->getDesigns().get()))
        return nullptr;
    // Numbering starts at 1. The added object has to be item 1 of the first front layer, ahead of
    // the sample's own objects, or a different object would be returned.
    return after->getDesigns()->getDesign(1)->getFrontLayers()->getLayerItem(1)->getObjects()->getObjectItem(1);
}
}

void tst_ObjectArrangement::groupAndUngroupAreOneStepEach()
{
    const DocumentWindowPtr window = twoLayerWindow();
    const auto objects = window->getCurrentObjects();
    // Gives the two members different panels; with equal ones the check on the group's panel
    // couldn't tell which member supplied it.
    objectNamed(window, QStringLiteral("E1"))->getPrintability()->setPrintPanel(clsPrintability::ppUltraviolet);
    for (int i = 1; i <= objects->getNumberOfObjects(); ++i)
        objects->getObjectItem(i)->setSelected(true);
    const auto before = snapshot(*window->getDocument());
    QVERIFY(modObjectArrangement::groupSelectedObjects(window));
    QCOMPARE(objects->getNumberOfObjects(), 1);
    const ObjectPtr group = objects->getObjectItem(1);
    QCOMPARE(group->getObjectType(), int(modDesignObjectTypes::otObjectGroup));
    QCOMPARE(objects->getActiveObject(), group);
    // The frontmost member (R1) gives its panel.
    QCOMPARE(group->getPrintability()->getPrintPanel(), int(clsPrintability::ppColour));
    const auto history = window->getDocument()->getDocumentHistory();
    QCOMPARE(history->getBackwardHistoryCount(), 1);

    // Nothing is selected again in between, so this relies on grouping leaving the new group as
    // the selected object.
    QVERIFY(modObjectArrangement::ungroupSelectedObject(window));
    QCOMPARE(objects->getNumberOfObjects(), 2);
    QVERIFY(objects->getObjectItem(1)->isSelected() && objects->getObjectItem(2)->isSelected());
    QCOMPARE(objects->getActiveObjectIndex(), 1);
    QCOMPARE(history->getBackwardHistoryCount(), 2);
    // The first undo takes back the ungrouping, the second the grouping, after which the two
    // original objects must be there again.
    QVERIFY(history->undoLastOperation());
    QVERIFY(history->undoLastOperation());
    QCOMPARE(objects->getNumberOfObjects(), 2);
    QVERIFY(objectNamed(window, QStringLiteral("R1")) && objectNamed(window, QStringLiteral("E1")));
    QVERIFY(window->getDocument()->getDesigns()->isSameAs(before->getDesigns().get()));
}

void tst_ObjectArrangement::selectionsThatDoNotFit()
{
    const DocumentWindowPtr window = twoLayerWindow();
    const auto objects = window->getCurrentObjects();
    // One object is too few to group, and since it isn't a group itself, there is nothing to
    // ungroup.
    objects->getObjectItem(1)->setSelected(true);
    objects->setActiveObject(objects->getObjectItem(1));
    QVERIFY(!modObjectArrangement::groupSelectedObjects(window));
    QVERIFY(!modObjectArrangement::ungroupSelectedObject(window));
    // A refused command must not leave an empty step, which the user would otherwise have to undo
    // without seeing an effect.
    QCOMPARE(window->getDocument()->getDocumentHistory()->getBackwardHistoryCount(), 0);
    QCOMPARE(objects->getNumberOfObjects(), 2);
    // Squaring and stretching take exactly one selected object.
    objects->getObjectItem(2)->setSelected(true);
    const auto before = snapshot(*window->getDocument());
    QVERIFY(!modObjectArrangement::makeSelectedObjectSymmetric(window, true));
    QVERIFY(!modObjectArrangement::stretchSelectedObject(window, modObjectArrangement::smBoth));
    QCOMPARE(window->getDocument()->getDocumentHistory()->getBackwardHistoryCount(), 0);
    QVERIFY(window->getDocument()->getDesigns()->isSameAs(before->getDesigns().get()));
}

void tst_ObjectArrangement::squareAndStretch_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("penWidth");
    QTest::addColumn<int>("command");
    QTest::addColumn<QRect>("expected");
    using namespace modDesignObjectTypes;
    // The page is 3375 by 2125; the object starts at (100, 200), 1000 by 400.
    QTest::newRow("adjust width") << int(otRectangle) << 0.0 << int(AdjustWidth) << QRect(100, 200, 400, 400);
    QTest::newRow("adjust height") << int(otRectangle) << 0.0 << int(AdjustHeight) << QRect(100, 200, 1000, 1000);
    // Half the pen stays inside the page on both sides: 20 / 2 = 10, so x is 10 and the width 3375
    // - 2 * 10 = 3355. With a pen of 5 the rounded half, 2, counts twice: 3375 - 4 = 3371, not
    // 3370.
    QTest::newRow("rectangle, pen 20") << int(otRectangle) << 20.0 << int(StretchWidth) << QRect(10, 200, 3355, 400);
    // 2.5 goes to the even neighbour.
    QTest::newRow("rectangle, pen 5") << int(otRectangle) << 5.0 << int(StretchWidth) << QRect(2, 200, 3371, 400);
    // The same inset applied vertically: y is 10 and the height 2125 - 20 = 2105, while x and
    // width stay as they were.
    QTest::newRow("ellipse, height") << int(otEllipse) << 20.0 << int(StretchHeight) << QRect(100, 10, 1000, 2105);
    QTest::newRow("text, both") << int(otTextField) << 0.0 << int(StretchBoth) << QRect(0, 0, 3375, 2125);
    QTest::newRow("image, width") << int(otImage) << 0.0 << int(StretchWidth) << QRect(0, 200, 3375, 400);
}

void tst_ObjectArrangement::squareAndStretch()
{
    QFETCH(int, type);
    QFETCH(double, penWidth);
    QFETCH(int, command);
    QFETCH(QRect, expected);
    const DocumentWindowPtr window = twoLayerWindow();
    // The expected rectangles are worked out from this page size, so a changed sample window fails
    // here with a clear cause.
    QCOMPARE(window->getDocWidth(), 3375.0);
    QCOMPARE(window->getDocHeight(), 2125.0);
    const ObjectPtr object = box(type, QStringLiteral("X"), 100, 200, 1000, 400);
    // Objects whose data isn't a boxed shape ignore the row's pen width. The pen is set before the
    // object joins the window, so it can't count as an undo step.
    if (auto* shape = dynamic_cast<clsBoxedShape*>(object->getObjectData().get())) {
        clsDrawProperties pen(*shape->getDrawProperties());
        pen.setDrawWidth(penWidth);
        shape->setDrawProperties(&pen);
    }
    const ObjectPtr after = runOnOnlySelected(window, object, Command(command));
    QVERIFY(after);
    const auto result = after->getBoundingBox();
    QCOMPARE(QRect(result->getX(), result->getY(), result->getWidth(), result->getHeight()), expected);
}

void tst_ObjectArrangement::stretchedLineKeepsItsDirection_data()
{
    QTest::addColumn<QLine>("from");
    QTest::addColumn<int>("command");
    QTest::addColumn<QLine>("expected");
    // The line starts at its right end, so the start goes to the right edge, 3375, and the end to
    // 0. Both y values stay at 50.
    QTest::newRow("right to left") << QLine(900, 50, 100, 50) << int(StretchWidth) << QLine(3375, 50, 0, 50);
    QTest::newRow("left to right") << QLine(100, 50, 900, 50) << int(StretchWidth) << QLine(0, 50, 3375, 50);
    // y grows downwards, so a line going from 900 to 50 runs upwards and must start at the bottom
    // edge, 2125, and end at 0.
    QTest::newRow("upwards, both") << QLine(100, 900, 300, 50) << int(StretchBoth) << QLine(0, 2125, 3375, 0);
    // A level line has no vertical direction to keep. It is expected to come out running upwards,
    // from 2125 to 0.
    QTest::newRow("level, height") << QLine(100, 50, 900, 50) << int(StretchHeight) << QLine(100, 2125, 900, 0);
}

void tst_ObjectArrangement::stretchedLineKeepsItsDirection()
{
    QFETCH(QLine, from);
    QFETCH(int, command);
    QFETCH(QLine, expected);
    const DocumentWindowPtr window = twoLayerWindow();
    const ObjectPtr after = runOnOnlySelected(
        window, line(QStringLiteral("L"), from.x1(), from.y1(), from.x2(), from.y2()), Command(command));
    QVERIFY(after);
    const auto* data = dynamic_cast<const clsLine*>(after->getObjectData().get());
    // Endpoints are compared in order, since a bounding box would be the same for both directions.
    QCOMPARE(QLine(data->getX1(), data->getY1(), data->getX2(), data->getY2()), expected);
}

QTEST_MAIN(tst_ObjectArrangement)
#include "tst_objectarrangement.moc"
