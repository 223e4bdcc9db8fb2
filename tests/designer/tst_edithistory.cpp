/*
 * Checks the undo machinery from the bottom up: how an update area merges and clips its tiles, how
 * each kind of edit operation undoes and redoes, and how the history keeps its two stacks, its
 * depth and its need to save. An operation only records a change, so the tests first alter the
 * document, then define the operation from the old and new state, then push it. Snapshots taken
 * around the change serve as the expected content after undo and redo. The undo depth comes from a
 * defaults source that is installed anew before each test.
 */
#include "DesignerFixture.h"

#include "base/clsUpdateArea.h"
#include "designer/modEditOperations.h"
#include "document/infDocumentCanvas.h"
#include "objects/infHandleArray.h"
#include "document/clsEditOperation.h"
#include "document/clsPageSettings.h"
#include "util/infDefaultsSource.h"
#include "util/modDefaults.h"

#include <QtTest>

#include <functional>

using namespace DesignerFixture;

namespace {
using Box = std::array<qint32, 4>; // left, top, right, bottom (inclusive)

clsBoundingBox corners(const Box& b)
{
    clsBoundingBox box;
    box.setCornerPoints(b[0], b[1], b[2], b[3]);
    return box;
}

// Keeps the order of the area's tiles, so a comparison of two lists checks the order as well as
// the corners.
QList<Box> tilesOf(const clsUpdateArea& area)
{
    QList<Box> tiles;
    for (const clsBoundingBox& tile : area.getTiles())
        tiles.append({tile.getXMin(), tile.getYMin(), tile.getXMax(), tile.getYMax()});
    return tiles;
}

// A canvas whose handle images cannot be made.
class NoHandles : public infHandleArray, public infDocumentCanvas
{
public:
    // The -1 reports that no element could be loaded, which is the failure the paste test relies
    // on.
    int loadElement() override { return -1; }
    void unloadElement(int) override {}
    void setPicture(int, const QImage&) override {}
    void setCursor(int, int) override {}
    void setVisible(int, bool) override {}
    double getWidth(int) const override { return 50; }
    double getHeight(int) const override { return 50; }
    void moveTo(int, double, double) override {}
    // The deleter does nothing because the canvas lives on the test's stack; a normal shared_ptr
    // would try to delete it.
    std::shared_ptr<infHandleArray> getHandleArray() override { return std::shared_ptr<infHandleArray>(this, [](auto*) {}); }
    void redrawDocument(const clsUpdateArea*) override {}
    void repaintOverlay() override {}
};

// Answers only the question for the undo depth; any other item gets an invalid QVariant. The
// number is public so that a test can change it while a history is in use.
class LevelSource : public infDefaultsSource
{
public:
    int levels = 10;
    QVariant readItem(int item) const override
    {
        return item == modDefaults::diUndoLevels ? QVariant(levels) : QVariant();
    }
};

// Makes a change to the window's document and returns the operation that records it.
using Change = std::function<EditOperationPtr(const DocumentWindowPtr&)>;

EditOperationPtr operation() { return std::make_shared<clsEditOperation>(); }

int frontIndex(const DocumentWindowPtr& w) { return w->getCurrentLayerIndex(); }

// Equal content; which layer is current does not count, since a layer put back becomes current.
bool sameContent(const clsDocument& document, const clsDocument& expected)
{
    // The current layer index is taken over into a copy, so the caller's expected snapshot stays
    // as it was and can be compared again later.
    const auto aligned = snapshot(expected);
    frontLayers(*aligned)->setCurrentLayerIndex(frontLayers(document)->getCurrentLayerIndex());
    return document.isSameAs(aligned.get());
}
}

// The test data columns store their values through Qt's meta-type system, which needs these types
// declared. The macro specialises a global template, so it has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(QList<Box>)
Q_DECLARE_METATYPE(Change)

class tst_EditHistory : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so a depth changed by one test is back
    // at 10 for the next.
    void init()
    {
        m_levels = std::make_shared<LevelSource>();
        modDefaults::setDefaultsSource(m_levels);
    }
    void cleanup() { modDefaults::setDefaultsSource(nullptr); }

    void addTileMergesInOnePass_data();
    void addTileMergesInOnePass();
    void clipAreaKeepsEveryTile();
    void roundTripOfEveryCode_data();
    void roundTripOfEveryCode();
    void undoRefusedWhenTheDocumentChangedBehindIt();
    void failingChainMemberTakesBackTheOthers();
    void depthFollowsTheUndoLevels();
    void backSideCleanUpKeepsChains();
    void needToSaveFollowsPushUndoAndSave();
    void updatedAreaOfModifiedObject();
    void pasteWhoseHandlesFailLeavesTheLayer();

private:
    // Shared with modDefaults, so a new value in levels counts from the next time the depth is
    // read.
    std::shared_ptr<LevelSource> m_levels;
};

void tst_EditHistory::addTileMergesInOnePass_data()
{
    QTest::addColumn<QList<Box>>("existing");
    QTest::addColumn<Box>("added");
    QTest::addColumn<QList<Box>>("expected");
    QTest::newRow("empty area") << QList<Box>{} << Box{0, 0, 9, 9} << QList<Box>{{0, 0, 9, 9}};
    QTest::newRow("meets nothing: appended last")
        << QList<Box>{{0, 0, 9, 9}, {50, 50, 59, 59}} << Box{20, 20, 29, 29}
        << QList<Box>{{0, 0, 9, 9}, {50, 50, 59, 59}, {20, 20, 29, 29}};
    // Corners are inclusive: one tile ends at column 99 and the other starts at 100, so they have
    // no column in common.
    QTest::newRow("abutting stays apart") << QList<Box>{{100, 0, 199, 99}} << Box{0, 0, 99, 99}
                                          << QList<Box>{{100, 0, 199, 99}, {0, 0, 99, 99}};
    // Now both tiles cover column 100, and the result is their common bounding box, 0 to 199.
    QTest::newRow("one shared column merges") << QList<Box>{{100, 0, 199, 99}} << Box{0, 0, 100, 99}
                                              << QList<Box>{{0, 0, 199, 99}};
    // The added tile spans 105 to 125 and meets the second tile (100 to 109) and the fourth (120
    // to 129). Both leave the list, and their union with it, 100 to 129, is appended after the two
    // untouched tiles.
    QTest::newRow("two met, merged tile goes last")
        << QList<Box>{{0, 0, 9, 9}, {100, 0, 109, 9}, {0, 100, 9, 109}, {120, 0, 129, 9}} << Box{105, 0, 125, 9}
        << QList<Box>{{0, 0, 9, 9}, {0, 100, 9, 109}, {100, 0, 129, 9}};
    // The added tile misses the first one, since it ends at column 50 and that begins at 100. It
    // then merges with the second into 0, 150, 300, 400, which does overlap the first, yet the two
    // stay apart because the pass does not go back.
    QTest::newRow("earlier tile not compared again")
        << QList<Box>{{100, 100, 199, 199}, {40, 250, 300, 400}} << Box{0, 150, 50, 260}
        << QList<Box>{{100, 100, 199, 199}, {0, 150, 300, 400}};
}

void tst_EditHistory::addTileMergesInOnePass()
{
    QFETCH(QList<Box>, existing);
    QFETCH(Box, added);
    QFETCH(QList<Box>, expected);
    clsUpdateArea area;
    // Tiles placed without merging, as the cases give them.
    for (const Box& b : existing)
        area.addTile(corners(b));
    // Holds only if the existing tiles of a row do not meet each other; new rows must keep to
    // that, or the setup itself would merge them.
    QCOMPARE(tilesOf(area), existing);
    area.addTile(corners(added));
    QCOMPARE(tilesOf(area), expected);

    clsUpdateArea copy;
    // The copy must own its tiles: clipping the original afterwards may not change it.
    copy.assignObject(area);
    area.clipArea(corners({0, 0, 1, 1}));
    QCOMPARE(tilesOf(copy), expected);
}

void tst_EditHistory::clipAreaKeepsEveryTile()
{
    clsUpdateArea area;
    area.addTile(corners({0, 0, 99, 99}));
    area.addTile(corners({500, 500, 599, 599}));
    // A clip box larger than all tiles changes nothing.
    area.clipArea(corners({-10, -10, 1000, 1000}));
    QCOMPARE(tilesOf(area), (QList<Box>{{0, 0, 99, 99}, {500, 500, 599, 599}}));
    // The second tile starts at 500, beyond the clip edge of 299. It is not removed but stays in
    // the list without extent, so the count is still 2 and a caller has to expect empty tiles.
    area.clipArea(corners({0, 0, 299, 299}));
    QCOMPARE(area.getNumberOfTiles(), 2);
    QVERIFY(area.getTile(2)->getWidth() <= 0 || area.getTile(2)->getHeight() <= 0);
    QVERIFY(clsUpdateArea().getClipWin32Region().isEmpty());
}

// Each row holds a function that changes the document by hand and returns the matching operation.
// The change must come first, because the operation is defined from the state that results.
void tst_EditHistory::roundTripOfEveryCode_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("1 add layer") << Change([](const DocumentWindowPtr& w) {
        auto layer = std::make_shared<clsLayer>();
        layer->setLayerName(QStringLiteral("Added"));
        w->getDocLayers()->addLayerAtPosition(2, layer);
        auto op = operation();
        op->defineOperationAddLayer(w->getDocument(), 1, 0, layer.get(), 2);
        return op;
    });
    QTest::newRow("2 delete layer") << Change([](const DocumentWindowPtr& w) {
        // The pointer keeps the layer alive after its removal, so that the operation can still be
        // defined from it.
        const LayerPtr layer = w->getDocLayers()->getLayerItem(2);
        w->getDocLayers()->removeLayer(2);
        auto op = operation();
        op->defineOperationDeleteLayer(w->getDocument(), 1, 0, layer.get(), 2);
        return op;
    });
    QTest::newRow("3 modify layer") << Change([](const DocumentWindowPtr& w) {
        const LayerPtr layer = w->getCurrentLayer();
        // The layer is changed in place, so its old state has to be copied before the first
        // change.
        clsLayer before;
        before.assignObject(layer.get());
        layer->setOpacity(40);
        // Removing an object as well shows that the operation covers the layer's content and not
        // just its properties.
        layer->getObjects()->removeObject(2);
        auto op = operation();
        op->defineOperationModifyLayer(w->getDocument(), 1, 0, &before, layer.get(), frontIndex(w));
        return op;
    });
    QTest::newRow("4 reposition layer") << Change([](const DocumentWindowPtr& w) {
        // Lowering moves the layer from position 1 to 2, and those two positions are all the
        // operation is told.
        w->getDocLayers()->lowerLayer(1);
        auto op = operation();
        op->defineOperationRepositionLayer(w->getDocument(), 1, 0, 1, 2);
        return op;
    });
    QTest::newRow("5 add object") << Change([](const DocumentWindowPtr& w) {
        ObjectPtr added = line(QStringLiteral("L1"), 10, 10, 300, 10);
        w->getCurrentObjects()->addObject(added);
        auto op = operation();
        op->defineOperationAddObject(w->getDocument(), 1, 0, frontIndex(w), added.get());
        return op;
    });
    QTest::newRow("6 delete object") << Change([](const DocumentWindowPtr& w) {
        // Fetched before the removal, since afterwards position 2 no longer leads to this object.
        const ObjectPtr gone = w->getCurrentObjects()->getObjectItem(2);
        w->getCurrentObjects()->removeObject(2);
        auto op = operation();
        op->defineOperationDeleteObject(w->getDocument(), 1, 0, frontIndex(w), gone.get(), 2);
        return op;
    });
    QTest::newRow("7 modify object") << Change([](const DocumentWindowPtr& w) {
        const ObjectPtr object = w->getCurrentObjects()->getObjectItem(1);
        clsObject before;
        before.assignObject(object.get());
        object->move(40, 60);
        auto op = operation();
        op->defineOperationModifyObject(w->getDocument(), 1, 0, frontIndex(w), &before, object.get(), 1);
        return op;
    });
    QTest::newRow("8 reposition object") << Change([](const DocumentWindowPtr& w) {
        w->getCurrentObjects()->lowerObject(1);
        auto op = operation();
        op->defineOperationRepositionObject(w->getDocument(), 1, 0, frontIndex(w), 1, 2);
        return op;
    });
    QTest::newRow("9 rescale") << Change([](const DocumentWindowPtr& w) {
        const auto document = w->getDocument();
        // Rescaling touches both the page settings and the designs, so both are copied first and
        // the operation receives each as a pair of before and after.
        clsPageSettings pageBefore;
        pageBefore.assignObject(document->getPageSettings().get());
        clsCollDesigns designsBefore;
        designsBefore.assignObject(document->getDesigns().get());
        document->getPageSettings()->setDocumentDimensions(6750, 1062);
        document->getDesigns()->getDesign(1)->rescale(2.0, 0.5);
        auto op = operation();
        op->defineOperationRescaleDocument(document, &pageBefore, document->getPageSettings().get(), &designsBefore,
                                           document->getDesigns().get());
        return op;
    });
    QTest::newRow("10 chain") << Change([](const DocumentWindowPtr& w) {
        const ObjectPtr object = w->getCurrentObjects()->getObjectItem(1);
        clsObject before;
        before.assignObject(object.get());
        object->move(5, 5);
        auto modify = operation();
        modify->defineOperationModifyObject(w->getDocument(), 1, 0, frontIndex(w), &before, object.get(), 1);
        w->getCurrentObjects()->lowerObject(1);
        auto reposition = operation();
        reposition->defineOperationRepositionObject(w->getDocument(), 1, 0, frontIndex(w), 1, 2);
        auto chain = operation();
        // The members are added in the order the changes were made. The modify operation expects
        // its object at position 1, but the later lowering moved it to 2, so undo has to begin
        // with the last member for the position to fit again.
        chain->defineOperationChained();
        chain->addChainedOperation(modify);
        chain->addChainedOperation(reposition);
        return chain;
    });
}

void tst_EditHistory::roundTripOfEveryCode()
{
    QFETCH(Change, change);
    const DocumentWindowPtr window = twoLayerWindow();
    const clsDocument& document = *window->getDocument();
    const auto before = snapshot(document);
    const EditOperationPtr op = change(window);
    const auto after = snapshot(document);
    // Guards against a change without effect, for which every later comparison would pass and
    // prove nothing.
    QVERIFY(!document.isSameAs(before.get()));
    const auto history = document.getDocumentHistory();
    history->pushOperation(op);
    QVERIFY(history->undoLastOperation());
    QVERIFY(sameContent(document, *before));
    QVERIFY(history->redoLastUndo());
    QVERIFY(sameContent(document, *after));
    // A second undo shows that the redo left the operation and the history in a usable state.
    QVERIFY(history->undoLastOperation());
    QVERIFY(sameContent(document, *before));
    // After the last undo the operation waits on the forward stack, and the type reported as next
    // must be its own.
    QCOMPARE(history->getForwardHistoryCount(), 1);
    QCOMPARE(history->getNextOperationType(), op->getOperationType());
}

void tst_EditHistory::undoRefusedWhenTheDocumentChangedBehindIt()
{
    const DocumentWindowPtr window = twoLayerWindow();
    const auto history = window->getDocument()->getDocumentHistory();
    ObjectPtr added = line(QStringLiteral("L1"), 0, 0, 100, 0);
    window->getCurrentObjects()->addObject(added);
    auto op = operation();
    op->defineOperationAddObject(window->getDocument(), 1, 0, frontIndex(window), added.get());
    history->pushOperation(op);
    // Another change, not recorded, puts a different object at position 1.
    window->getCurrentObjects()->lowerObject(1);
    // Taken after the unrecorded change: the refused undo must preserve the document as it is now,
    // not as it was when the operation was recorded.
    const auto unharmed = snapshot(*window->getDocument());

    QVERIFY(!history->undoLastOperation());
    QVERIFY(window->getDocument()->isSameAs(unharmed.get()));
    // The refused operation is not kept for another try; it is gone from both stacks.
    QCOMPARE(history->getBackwardHistoryCount(), 0);
    QCOMPARE(history->getForwardHistoryCount(), 0);
}

void tst_EditHistory::failingChainMemberTakesBackTheOthers()
{
    const DocumentWindowPtr window = twoLayerWindow();
    const ObjectPtr object = window->getCurrentObjects()->getObjectItem(1);
    clsObject before;
    before.assignObject(object.get());
    object->move(5, 5);
    auto modify = operation();
    modify->defineOperationModifyObject(window->getDocument(), 1, 0, frontIndex(window), &before, object.get(), 1);
    auto stale = operation();
    // Claims that a layer was deleted at position 9, which this document does not reach, so
    // putting it back must fail.
    stale->defineOperationDeleteLayer(window->getDocument(), 1, 0, window->getCurrentLayer().get(), 9);
    auto chain = operation();
    chain->defineOperationChained();
    // The failing member goes in first because undo starts at the end: the move is undone, then
    // the layer fails, and the move has to be done again for the snapshot to match.
    chain->addChainedOperation(stale);
    chain->addChainedOperation(modify);
    const auto unharmed = snapshot(*window->getDocument());
    QVERIFY(!chain->undoOperation());
    QVERIFY(window->getDocument()->isSameAs(unharmed.get()));

    // A chain without members counts as successful in both directions and has nothing to repaint.
    auto empty = operation();
    empty->defineOperationChained();
    QVERIFY(empty->undoOperation());
    QVERIFY(empty->redoOperation());
    QCOMPARE(empty->getUpdatedArea(1000, 1000)->getNumberOfTiles(), 0);
}

void tst_EditHistory::depthFollowsTheUndoLevels()
{
    clsEditHistory history;
    QList<EditOperationPtr> pushed;
    // Eleven pushes against a depth of 10 drop the oldest operation.
    for (int i = 0; i < 11; ++i) {
        pushed.append(operation());
        history.pushOperation(pushed.last());
    }
    QCOMPARE(history.getBackwardHistoryCount(), 10);
    QVERIFY(!history.getBackwardHistory().contains(pushed.first()));

    // A higher limit takes effect on a history already in use: the 10 kept operations and 10 new
    // ones make 20, and none is dropped.
    m_levels->levels = 20;
    for (int i = 0; i < 10; ++i)
        history.pushOperation(operation());
    QCOMPARE(history.getBackwardHistoryCount(), 20);
    // Lowering the limit does not cut an existing history down to 5. The new operation pushes out
    // one old one, and the count stays at 20.
    m_levels->levels = 5;
    history.pushOperation(operation());
    QCOMPARE(history.getBackwardHistoryCount(), 20);

    history.undoLastOperation();
    history.undoLastOperation();
    // A new push empties the forward stack, whatever the two undos put there, so nothing can be
    // redone after it.
    history.pushOperation(operation());
    QCOMPARE(history.getForwardHistoryCount(), 0);
    QVERIFY(!history.redoLastUndo());
}

void tst_EditHistory::backSideCleanUpKeepsChains()
{
    clsEditHistory history;
    auto front = operation();
    front->design_side = 0;
    auto back = operation();
    // Side 1 marks an operation on the back layers, which the clean-up removes when it stands
    // alone.
    back->design_side = 1;
    auto chainOfBack = operation();
    chainOfBack->defineOperationChained();
    chainOfBack->addChainedOperation(back);
    history.pushOperation(front);
    history.pushOperation(back);
    history.pushOperation(chainOfBack);
    // Clears the need to save, so that the last check can only be met by the clean-up itself.
    history.markSaved();
    history.clearHistoryOfBackLayers();
    // The stack lists the newest operation first. The chain survives although its only member
    // belongs to the back side, because the members of a chain are not examined.
    QCOMPARE(history.getBackwardHistory(), (clsEditHistory::Stack{chainOfBack, front}));
    QVERIFY(history.needToSave());
}

void tst_EditHistory::needToSaveFollowsPushUndoAndSave()
{
    const DocumentWindowPtr window = twoLayerWindow();
    const auto history = window->getDocument()->getDocumentHistory();
    QVERIFY(!history->needToSave());
    // An undo with nothing on the stack is refused and must not make the document look changed.
    QVERIFY(!history->undoLastOperation());
    QVERIFY(!history->needToSave());
    QCOMPARE(history->getPreviousOperationType(), 0);
    const ObjectPtr object = window->getCurrentObjects()->getObjectItem(1);
    clsObject before;
    before.assignObject(object.get());
    object->move(1, 0);
    auto op = operation();
    op->defineOperationModifyObject(window->getDocument(), 1, 0, frontIndex(window), &before, object.get(), 1);
    history->pushOperation(op);
    // Saving after the push means that the need to save seen next comes from the undo alone.
    history->markSaved();
    QVERIFY(history->undoLastOperation());
    QVERIFY(history->needToSave());
    history->markSaved();
    // Clearing the history raises the need to save too, even directly after a save.
    history->clearHistory();
    QVERIFY(history->needToSave());
}

void tst_EditHistory::updatedAreaOfModifiedObject()
{
    const ObjectPtr before = box(modDesignObjectTypes::otRectangle, QStringLiteral("R"), 0, 0, 100, 100);
    const ObjectPtr apart = box(modDesignObjectTypes::otRectangle, QStringLiteral("R"), 1000, 0, 100, 100);
    const ObjectPtr near = box(modDesignObjectTypes::otRectangle, QStringLiteral("R"), 50, 0, 100, 100);
    auto op = operation();
    // Defining the operation and working out its area needs no document, so null is passed. The
    // old and the new place lie far apart and give one tile each.
    op->defineOperationModifyObject(nullptr, 1, 0, 1, before.get(), apart.get(), 1);
    QCOMPARE(op->getUpdatedArea(3000, 2000)->getNumberOfTiles(), 2);
    // Defining again replaces what the operation held. The places at 0 and 50 overlap with a width
    // of 100, so their tiles merge into one.
    op->defineOperationModifyObject(nullptr, 1, 0, 1, before.get(), near.get(), 1);
    QCOMPARE(op->getUpdatedArea(3000, 2000)->getNumberOfTiles(), 1);
    // A layer can cover everything, so the area is the whole page; with inclusive corners a size
    // of 3375 by 2125 ends at 3374 and 2124.
    op->defineOperationAddLayer(nullptr, 1, 0, nullptr, 1);
    const auto whole = op->getUpdatedArea(3375, 2125);
    QCOMPARE(tilesOf(*whole), (QList<Box>{{0, 0, 3374, 2124}}));
}

void tst_EditHistory::pasteWhoseHandlesFailLeavesTheLayer()
{
    const DocumentWindowPtr window = twoLayerWindow();
    NoHandles canvas;
    window->setCanvas(&canvas);
    const auto before = snapshot(*window->getDocument());
    ObjectPtr pasted = box(modDesignObjectTypes::otRectangle, QStringLiteral("P1"), 10, 10, 100, 100);
    pasted->setSelected(true);
    modEditOperations::pasteToDocument(window, {pasted});
    // The canvas is declared after the window and is destroyed before it, so the window must let
    // go of it first.
    window->setCanvas(nullptr);
    QVERIFY(window->getDocument()->isSameAs(before.get()));
    // A paste that failed may leave no operation behind, or a later undo would try to remove an
    // object that is not there.
    QCOMPARE(window->getDocument()->getDocumentHistory()->getBackwardHistoryCount(), 0);
}

// Runs with a plain QCoreApplication, so tests added here must not create widgets.
QTEST_GUILESS_MAIN(tst_EditHistory)
#include "tst_edithistory.moc"
