// Which label cell a point of the sheet picture hits, both sides and both orders, and the run a
// press and drag pick.
#include "print/modCellSelector.h"

#include <QTest>

using modCellSelector::Sheet;

namespace {
// 3 columns, 10 rows of 2000 x 1000 labels with 100 gaps on a 7000 x 11500 page, drawn at half size.
Sheet sheet()
{
    Sheet s;
    s.pageWidth = 7000;
    s.pageHeight = 11500;
    s.leftMargin = 300;
    s.topMargin = 500;
    s.labelWidth = 2000;
    s.labelHeight = 1000;
    s.columnSeparation = 100;
    s.rowSeparation = 100;
    s.rows = 10;
    s.columns = 3;
    return s;
}
// The picture point in the middle of a cell.
double xOf(int column) { return (300 + (column - 1) * 2100 + 1000) / 2.0; }
// The pitch is label plus gap, so row 3 starts at 500 + 2 * 1100 = 2700 and its middle, 3200, lies
// at 1600 on the half-size picture.
double yOf(int row) { return (500 + (row - 1) * 1100 + 500) / 2.0; }
} // namespace

class tst_cellselector : public QObject
{
    Q_OBJECT
private slots:
    void hitTest_data();
    void hitTest();
    void noSheet();
    void drag();
};

// Qt Test runs hitTest once per row here, matching the two by name, so the column names must equal
// those fetched there.
void tst_cellselector::hitTest_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("back");
    QTest::addColumn<int>("cell");
    // Numbering by rows gives (3 - 1) * 3 + 2 = 8. The back mirrors the columns, so the middle
    // column keeps its number.
    QTest::newRow("rows front c2 r3") << xOf(2) << yOf(3) << false << false << 8;
    QTest::newRow("rows back c2 r3") << xOf(2) << yOf(3) << false << true << 8;
    QTest::newRow("rows front c3 r1") << xOf(3) << yOf(1) << false << false << 3;
    // Mirrored, column 3 becomes column 1, hence cell 1 instead of 3.
    QTest::newRow("rows back c3 r1") << xOf(3) << yOf(1) << false << true << 1;
    QTest::newRow("columns front c2 r3") << xOf(2) << yOf(3) << true << false << 13;
    QTest::newRow("columns back c2 r3") << xOf(2) << yOf(3) << true << true << 13;
    QTest::newRow("columns front c1 r3") << xOf(1) << yOf(3) << true << false << 3;
    // Numbering by columns adds 10 per column: mirrored column 1 is column 3, so 2 * 10 + 3 = 23.
    QTest::newRow("columns back c1 r3") << xOf(1) << yOf(3) << true << true << 23;
    QTest::newRow("top margin") << xOf(2) << 10.0 << false << false << 2;
    // 5740 is 11480 on the page, past the last label's end at 11400, and still counts as row 10: 9
    // * 3 + 1 = 28.
    QTest::newRow("below the last row") << xOf(1) << 5740.0 << false << false << 28;
    // Page x 2350 lies between column 1's end at 2300 and column 2's start at 2400.
    QTest::newRow("gap counts left") << (300 + 2050) / 2.0 << yOf(1) << false << false << 1;
}

void tst_cellselector::hitTest()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, vertical);
    QFETCH(bool, back);
    QFETCH(int, cell);
    QCOMPARE(modCellSelector::getCellAtPoint(sheet(), x, y, 3500, 5750, vertical, back), cell);
}

void tst_cellselector::noSheet()
{
    QCOMPARE(modCellSelector::getCellAtPoint(Sheet{}, 10, 10, 100, 100, false, false), -1);
    modCellSelector::Drag drag;
    int start = 0, end = 0;
    // A press that hits no cell must not start a drag, so the move after it is refused too.
    QVERIFY(!drag.press(-1, start, end));
    QVERIFY(!drag.move(4, start, end));
}

void tst_cellselector::drag()
{
    modCellSelector::Drag drag;
    int start = 0, end = 0;
    // No press: moving raises nothing.
    QVERIFY(!drag.move(5, start, end));
    QVERIFY(drag.press(9, start, end));
    QCOMPARE(start, 9);
    QCOMPARE(end, 9);
    QVERIFY(drag.move(4, start, end));
    QCOMPARE(start, 4);
    QCOMPARE(end, 9);
    // The run is measured from the pressed cell 9, not from the last one reached, so 4 drops out
    // and start stays the smaller number.
    QVERIFY(drag.move(12, start, end));
    QCOMPARE(start, 9);
    QCOMPARE(end, 12);
    drag.release();
    QVERIFY(!drag.move(2, start, end));
}

QTEST_GUILESS_MAIN(tst_cellselector)
#include "tst_cellselector.moc"
