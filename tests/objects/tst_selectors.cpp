/*
 * Checks how clsSelectors makes, places, hides and unloads selection handles, with a
 * FakeHandleArray as the array that holds them. The tests load handles into the array, show them
 * for two corner points, and read cursors, positions and visibility back from the array's
 * elements. The last argument of loadSelectors and showSelectors is 1 for a box with eight handles
 * and 0 for a line with two. Handles have to be loaded before they can be shown, and element 0
 * belongs to the layout, so it outlives an unload.
 */
#include "FakeHandleArray.h"
#include "common/TestEnvironment.h"
#include "objects/clsSelectors.h"

#include <QtTest>

namespace {
// Red sits in the lowest byte, the reverse of qRgb, so 0xFF0000 is the blue that handlePicture
// reads back as qRgb(0, 0, 255).
constexpr quint32 kBlue = 0xFF0000;
constexpr quint32 kGreen = 0x00FF00;

QList<int> cursorsOf(const FakeHandleArray& array)
{
    QList<int> cursors;
    // Key 0 is the layout's own element and is left out. The tests compare whole lists, so the
    // order of the keys matters.
    for (auto it = array.elements.begin(); it != array.elements.end(); ++it)
        if (it.key() > 0)
            cursors << it->cursor;
    return cursors;
}

QList<QPointF> positionsOf(const FakeHandleArray& array)
{
    QList<QPointF> positions;
    for (auto it = array.elements.begin(); it != array.elements.end(); ++it)
        if (it.key() > 0)
            positions << it->position;
    return positions;
}
}

class tst_Selectors : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls initMain before it creates the application object, so the temporary folders
    // are in place by then.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void handlePicture();
    void boxHandles();
    void lineHandles();
    void placingNeedsEnoughHandles();
    void sharedHandlesUnloadTogether();
    void failingLoadKeepsWhatWasMade();
};

void tst_Selectors::handlePicture()
{
    auto array = std::make_shared<FakeHandleArray>();
    clsSelectors selectors;
    QVERIFY(selectors.loadSelectors(array, kBlue, kGreen, true, 1));
    const QImage picture = array->elements.value(1).picture;
    QCOMPARE(picture.size(), QSize(7, 7)); // a 7-pixel square
    QCOMPARE(picture.pixel(0, 0), qRgb(0, 0, 255)); // one-pixel border in the outer colour
    QCOMPARE(picture.pixel(6, 6), qRgb(0, 0, 255));
    QCOMPARE(picture.pixel(3, 3), qRgb(0, 255, 0)); // inside in the inner colour
    QCOMPARE(picture.pixel(1, 5), qRgb(0, 255, 0));
}

void tst_Selectors::boxHandles()
{
    auto array = std::make_shared<FakeHandleArray>();
    clsSelectors selectors;
    QVERIFY(selectors.loadSelectors(array, kBlue, kGreen, true, 1));
    QCOMPARE(array->elements.size(), 9);
    // The handles run clockwise from the top-left corner. Opposite handles share a cursor, so the
    // row 8, 7, 6, 9 comes twice: handle 1 and handle 5 both have 8.
    QCOMPARE(cursorsOf(*array), (QList<int>{8, 7, 6, 9, 8, 7, 6, 9}));
    QVERIFY(!array->elements.value(1).visible); // new handles start hidden

    // The odd bottom edge shows that the middle keeps its half: (200 + 401) / 2 = 300.5, less 3
    // gives 297.5.
    QVERIFY(selectors.showSelectors(true, 100, 200, 300, 401, 1));
    // A 7-wide handle is centred on its point: 7 / 2 - 0.5 = 3.
    QCOMPARE(positionsOf(*array), (QList<QPointF>{{97, 197}, {197, 197}, {297, 197}, {297, 297.5},
                                                  {297, 398}, {197, 398}, {97, 398}, {97, 297.5}}));
    QVERIFY(array->elements.value(5).visible);

    array->extraWidth = 1; // an 8-wide handle: 8 / 2 - 0.5 = 3.5
    // Left is now 100 - 3.5 = 96.5, while the top stays at 197 because the height is still 7.
    QVERIFY(selectors.showSelectors(true, 100, 200, 300, 400, 1));
    QCOMPARE(array->elements.value(1).position, QPointF(96.5, 197));

    QVERIFY(selectors.showSelectors(false, 0, 0, 0, 0, 1)); // hiding places nothing
    QCOMPARE(array->elements.value(1).position, QPointF(96.5, 197));
    QVERIFY(!array->elements.value(1).visible);

    QVERIFY(selectors.loadSelectors(array, kBlue, kGreen, false, 1));
    QCOMPARE(cursorsOf(*array), QList<int>(8, 0)); // the old handles went, the new ones have the default cursor
}

void tst_Selectors::lineHandles()
{
    auto array = std::make_shared<FakeHandleArray>();
    clsSelectors selectors;
    QVERIFY(selectors.loadSelectors(array, kBlue, kGreen, true, 0));
    QCOMPARE(cursorsOf(*array), (QList<int>{15, 15}));
    array->extraWidth = 1; // 8 wide: the line placement takes off 8 / 2 = 4
    // The second point lies left of the first and the order is kept: 1000 - 4 = 996 and 20 - 4 =
    // 16, with 3 taken off the y values.
    QVERIFY(selectors.showSelectors(true, 1000, 50, 20, 500, 0));
    QCOMPARE(positionsOf(*array), (QList<QPointF>{{996, 47}, {16, 497}}));
}

void tst_Selectors::placingNeedsEnoughHandles()
{
    auto array = std::make_shared<FakeHandleArray>();
    clsSelectors selectors;
    QVERIFY(selectors.loadSelectors(array, kBlue, kGreen, true, 0));
    // A box needs eight handles, so the call must fail before it moves or shows one of the two.
    QVERIFY(!selectors.showSelectors(true, 0, 0, 10, 10, 1)); // two handles shown as a box
    QVERIFY(!array->elements.value(1).visible);
    QCOMPARE(array->elements.value(1).position, QPointF(-1, -1));
}

void tst_Selectors::sharedHandlesUnloadTogether()
{
    auto array = std::make_shared<FakeHandleArray>();
    clsSelectors first;
    QVERIFY(first.loadSelectors(array, kBlue, kGreen, true, 1));
    clsSelectors second;
    // Both objects now hold the same list, so unloading through the second also empties what the
    // first sees.
    second.assignObject(first);
    QCOMPARE(second.getSelectors(), first.getSelectors());
    QVERIFY(second.unloadSelectors());
    QCOMPARE(array->elements.size(), 1); // only the layout's element 0 is left
    QVERIFY(first.getSelectors()->isEmpty());
    QVERIFY(!second.showSelectors(true, 0, 0, 10, 10, 1)); // unloaded: nothing to show until the next load
    QVERIFY(first.unloadSelectors());

    std::shared_ptr<clsSelectors::HandleList> none;
    // A null list passed in is replaced by a new one, which the caller's pointer and the object
    // then share.
    second.setSelectors(none);
    QVERIFY(none);
    QCOMPARE(second.getSelectors(), none);
}

void tst_Selectors::failingLoadKeepsWhatWasMade()
{
    auto array = std::make_shared<FakeHandleArray>();
    array->refuseAfter = 4; // element 0 and four handles, then no more
    clsSelectors selectors;
    QVERIFY(!selectors.loadSelectors(array, kBlue, kGreen, true, 1));
    // The four handles made before the refusal stay listed, otherwise unloadSelectors could not
    // remove them from the array.
    QCOMPARE(selectors.getSelectors()->size(), 4);
    QVERIFY(selectors.unloadSelectors());
    QCOMPARE(array->elements.size(), 1);
}

QTEST_MAIN(tst_Selectors)
#include "tst_selectors.moc"
