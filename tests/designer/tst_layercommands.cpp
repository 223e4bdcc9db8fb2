/*
 * Checks the designer's layer, alignment, sizing and spacing commands by calling them directly on
 * document windows and reading the document back. One table-driven test runs each listed command
 * on a fresh two-layer window and compares snapshots to show that it leaves a single history step
 * which undo and redo reverse and restore. The other tests pin down results: layer names, stacking
 * order, object positions, and calls that must leave the history empty. Layers and objects are
 * numbered from 1, with layer 1 at the front.
 */
#include "DesignerFixture.h"

#include "designer/modAlign.h"
#include "designer/modLayerManagement.h"
#include "document/clsCollLayers.h"
#include "objects/clsPrintability.h"

#include <QtTest>

#include <functional>

using namespace DesignerFixture;

namespace {
using Command = std::function<void(const DocumentWindowPtr&)>;

// An object missing from the list is deselected, so an earlier selection cannot leak into the next
// command. A name that matches nothing is passed over silently, and if that is the active name, no
// active object is set here.
void selectNamed(const DocumentWindowPtr& window, const QStringList& names, const QString& active)
{
    const auto objects = window->getCurrentObjects();
    for (int i = 1; i <= objects->getNumberOfObjects(); ++i) {
        const ObjectPtr object = objects->getObjectItem(i);
        object->setSelected(names.contains(object->getObjectName()));
        if (object->getObjectName() == active)
            objects->setActiveObject(object);
    }
}

QStringList layerNames(const DocumentWindowPtr& window)
{
    QStringList names;
    const auto layers = window->getDocLayers();
    for (int i = 1; i <= layers->getNumberOfLayers(); ++i)
        names << layers->getLayerItem(i)->getLayerName();
    return names;
}

// Equality that disregards which front layer is current. The index is written into a fresh
// snapshot of the expected document, so neither argument is altered and a snapshot can be compared
// again later.
bool sameContent(const clsDocument& document, const clsDocument& expected)
{
    const auto aligned = snapshot(expected);
    frontLayers(*aligned)->setCurrentLayerIndex(frontLayers(document)->getCurrentLayerIndex());
    return document.isSameAs(aligned.get());
}
}

// Lets the test table store a std::function as a column value, for addColumn and QFETCH. It
// specialises a Qt template, so it has to stay outside the anonymous namespace.
Q_DECLARE_METATYPE(Command)

class tst_Layers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with the test of the same name through the _data suffix and runs that
    // test once for each row.
    void everyCommandIsOneUndoStep_data();
    void everyCommandIsOneUndoStep();
    void namesOfNewAndDuplicatedLayers();
    void flattenAndMoveSelection();
    void nothingToDoRecordsNothing();
    void alignAndSize();
};

void tst_Layers::everyCommandIsOneUndoStep_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("add") << Command([](const DocumentWindowPtr& w) { modLayerManagement::addLayer(w, false); });
    QTest::newRow("delete") << Command([](const DocumentWindowPtr& w) { modLayerManagement::deleteLayer(w, 1); });
    QTest::newRow("duplicate") << Command([](const DocumentWindowPtr& w) { modLayerManagement::duplicateLayer(w, 2); });
    QTest::newRow("flatten") << Command([](const DocumentWindowPtr& w) { modLayerManagement::flattenLayer(w, 1); });
    QTest::newRow("move to layer") << Command([](const DocumentWindowPtr& w) {
        selectNamed(w, {"E1"}, "E1");
        modLayerManagement::moveSelectionToLayer(w, 2, 1, false);
    });
    QTest::newRow("opacity") << Command([](const DocumentWindowPtr& w) { modLayerManagement::setLayerOpacity(w, 1, 30); });
    QTest::newRow("rename") << Command([](const DocumentWindowPtr& w) { modLayerManagement::renameLayer(w, 2, "Back"); });
    QTest::newRow("visibility") << Command([](const DocumentWindowPtr& w) {
        modLayerManagement::setLayerVisibility(w, 2, false);
    });
    QTest::newRow("print condition") << Command([](const DocumentWindowPtr& w) {
        clsPrintability never;
        never.setPrintCriteria(clsPrintability::pcWhenRecordMatches);
        modLayerManagement::setLayerPrintability(w, 1, &never);
    });
    QTest::newRow("raise") << Command([](const DocumentWindowPtr& w) {
        // Layer 1 cannot be raised, so the back layer is made current first. This index change
        // happens after the caller took its first snapshot, which does no harm because sameContent
        // ignores the current layer.
        w->getDocLayers()->setCurrentLayerIndex(2);
        const auto before = w->getDocLayers()->getCurrentLayer();
        modAlign::raiseLayer(w);
        QCOMPARE(w->getDocLayers()->getLayerItem(1), before);
    });
    QTest::newRow("align to page") << Command([](const DocumentWindowPtr& w) {
        selectNamed(w, {"R1", "E1"}, "R1");
        modAlign::alignSelection(w, modAlign::hcRight, modAlign::vcBottom, modAlign::rcPage);
    });
    QTest::newRow("align to active") << Command([](const DocumentWindowPtr& w) {
        selectNamed(w, {"R1", "E1"}, "E1");
        modAlign::alignSelection(w, modAlign::hcLeft, modAlign::vcNone, modAlign::rcActiveObject);
        // E1 is the active object and therefore the reference: R1 has to come to E1's left edge.
        // Alignment is measured on update areas, whereas the size and spacing rows measure
        // bounding boxes.
        QCOMPARE(objectNamed(w, "R1")->getUpdateArea()->getXMin(), objectNamed(w, "E1")->getUpdateArea()->getXMin());
    });
    QTest::newRow("same size") << Command([](const DocumentWindowPtr& w) {
        selectNamed(w, {"R1", "E1"}, "E1");
        modAlign::makeSelectionSameSize(w, modAlign::scBoth);
        QCOMPARE(objectNamed(w, "R1")->getBoundingBox()->getWidth(), 300);
    });
    QTest::newRow("spacing") << Command([](const DocumentWindowPtr& w) {
        selectNamed(w, {"R1", "E1"}, "R1");
        modAlign::setSelectionSpacing(w, modAlign::soHorizontal, 50);
        // The spacing is the clear gap between the objects, from R1's right edge to E1's left
        // edge, not the distance between their left edges.
        QCOMPARE(objectNamed(w, "E1")->getBoundingBox()->getXMin() - objectNamed(w, "R1")->getBoundingBox()->getXMax(), 50);
    });
}

void tst_Layers::everyCommandIsOneUndoStep()
{
    QFETCH(Command, command);
    const DocumentWindowPtr window = twoLayerWindow();
    const clsDocument& document = *window->getDocument();
    const auto before = snapshot(document);
    command(window);
    // A QCOMPARE that fails inside a command's lambda returns from the lambda only, so the failure
    // has to be picked up here before the history checks run.
    if (QTest::currentTestFailed())
        return;
    const auto after = snapshot(document);
    const auto history = document.getDocumentHistory();
    QCOMPARE(history->getBackwardHistoryCount(), 1);
    // Catches a command that records a step without changing anything. Making another layer
    // current would not count as a change.
    QVERIFY(!sameContent(document, *before));
    QVERIFY(history->undoLastOperation());
    QVERIFY(sameContent(document, *before));
    QVERIFY(history->redoLastUndo());
    QVERIFY(sameContent(document, *after));
}

void tst_Layers::namesOfNewAndDuplicatedLayers()
{
    auto window = std::make_shared<clsDocumentWindow>();
    QCOMPARE(layerNames(window), QStringList{"Layer 1"});
    modLayerManagement::addLayer(window, false);
    QCOMPARE(layerNames(window), (QStringList{"Layer 2", "Layer 1"}));
    QCOMPARE(window->getCurrentLayerIndex(), 1);
    modLayerManagement::duplicateLayer(window, 2);
    // The first copy went to the front and pushed "Layer 1" from position 2 to 3, so index 3
    // copies the same source again.
    modLayerManagement::duplicateLayer(window, 3);
    // A second copy of the same layer gets a name no other layer of the side has.
    QCOMPARE(layerNames(window), (QStringList{"Layer 1 - Copy 2", "Layer 1 - Copy", "Layer 2", "Layer 1"}));
    QCOMPARE(window->getCurrentLayerIndex(), 1);
    const auto history = window->getDocument()->getDocumentHistory();
    // Three undos match the three commands above: one add and two duplicates.
    QVERIFY(history->undoLastOperation());
    QVERIFY(history->undoLastOperation());
    QVERIFY(history->undoLastOperation());
    QCOMPARE(layerNames(window), QStringList{"Layer 1"});
}

void tst_Layers::flattenAndMoveSelection()
{
    const DocumentWindowPtr window = twoLayerWindow();
    modLayerManagement::flattenLayer(window, 1);
    QCOMPARE(layerNames(window), QStringList{"Layer 1"});
    QStringList names;
    const auto objects = window->getDocLayers()->getLayerItem(1)->getObjects();
    for (int i = 1; i <= objects->getNumberOfObjects(); ++i)
        names << objects->getObjectItem(i)->getObjectName();
    // The front layer's objects stay ahead of those from the layer behind, so flattening keeps the
    // stacking order.
    QCOMPARE(names, (QStringList{"R1", "E1", "B1"}));

    // A moved object whose name the target holds arrives renamed.
    const DocumentWindowPtr other = twoLayerWindow();
    // Sets up the clash: the back layer already holds an object called B1.
    objectNamed(other, "R1")->setObjectName(QStringLiteral("B1"));
    selectNamed(other, {"B1"}, "B1");
    modLayerManagement::moveSelectionToLayer(other, 2, 1, false);
    const auto back = other->getDocLayers()->getLayerItem(2)->getObjects();
    QCOMPARE(back->getNumberOfObjects(), 2);
    QVERIFY(back->getObjectItem(1)->getObjectName() != QLatin1String("B1"));
}

void tst_Layers::nothingToDoRecordsNothing()
{
    const DocumentWindowPtr window = twoLayerWindow();
    const auto history = window->getDocument()->getDocumentHistory();
    modLayerManagement::flattenLayer(window, 2);                   // nothing behind the back layer
    modLayerManagement::moveSelectionToLayer(window, 1, 1, false); // the layer itself
    modAlign::raiseLayer(window);                                  // already at the front
    selectNamed(window, {"R1"}, "R1");
    modAlign::alignSelection(window, modAlign::hcLeft, 0, modAlign::rcActiveObject); // one object
    auto single = std::make_shared<clsDocumentWindow>();
    modLayerManagement::deleteLayer(single, 1);
    // Has to come before the hiding step below, because a visibility change records a history step
    // of its own.
    QCOMPARE(history->getBackwardHistoryCount(), 0);
    QCOMPARE(single->getDocument()->getDocumentHistory()->getBackwardHistoryCount(), 0);
    // Hiding the current layer clears its selection.
    selectNamed(window, {"R1", "E1"}, "R1");
    modLayerManagement::setLayerVisibility(window, 1, false);
    QCOMPARE(window->getSelectionCount(), 0);
}

void tst_Layers::alignAndSize()
{
    // Page centring with an odd difference rounds the half to the even neighbour.
    const DocumentWindowPtr window = twoLayerWindow();
    selectNamed(window, {"R1"}, "R1");
    const BoundingBoxPtr page = window->getDocument()->getBoundingBox();
    modAlign::alignSelection(window, modAlign::hcCentre, modAlign::vcNone, modAlign::rcPage);
    const BoundingBoxPtr area = objectNamed(window, "R1")->getUpdateArea();
    const double centre = (page->getXMin() + page->getXMax()) / 2.0;
    // Coordinates are whole numbers, so exact centring is not always possible. With a page from 0
    // to 1001 and an area 300 wide, the left edge would be 350.5; rounded to 350, the area's
    // centre is 500 against 500.5.
    QVERIFY(std::abs((area->getXMin() + area->getXMax()) / 2.0 - centre) <= 1.0);
    // Two objects move as one block.
    selectNamed(window, {"R1", "E1"}, "R1");
    const qint32 gap = objectNamed(window, "E1")->getUpdateArea()->getXMin() - objectNamed(window, "R1")->getUpdateArea()->getXMin();
    modAlign::alignSelection(window, modAlign::hcLeft, modAlign::vcNone, modAlign::rcPage);
    QCOMPARE(objectNamed(window, "E1")->getUpdateArea()->getXMin() - objectNamed(window, "R1")->getUpdateArea()->getXMin(), gap);
    // Only the leftmost edge of the pair reaches the page edge at 0, and the minimum finds it
    // whichever object it belongs to.
    QCOMPARE(qMin(objectNamed(window, "E1")->getUpdateArea()->getXMin(), objectNamed(window, "R1")->getUpdateArea()->getXMin()), 0);
}

// Runs on a QCoreApplication, so a test that creates widgets cannot be added to this class without
// changing the macro.
QTEST_GUILESS_MAIN(tst_Layers)
#include "tst_layercommands.moc"
