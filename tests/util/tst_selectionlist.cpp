/*
 * Checks a list that holds selected whole-number positions as ordered ranges between a lower and
 * an upper limit. Many cases are rows of a table: run() turns a row's small script into calls on
 * one list, and the resulting range text and limits are compared. The remaining tests cover
 * counting within the selection, handed-out ranges, sublists and copies that must not affect one
 * another, and reading a list back from tagged text in two layouts. The tests build their own
 * lists, so their order does not matter.
 */
#include "platform/TaggedTextSerializer.h"
#include "util/clsSelectionList.h"

#include <QtTest>

namespace {
// Runs a script of operations separated by ";": "limits a b", "add a b", "del a b",
// "toggle a b", "select <range-list text>", "all", "clear", "sync a b".
void run(clsSelectionList& list, const QString& script)
{
    for (const QString& step : script.split(u';', Qt::SkipEmptyParts)) {
        // Steps are written with a blank after the semicolon; without trimming, the first section
        // would be empty and the operation name lost.
        const QString op = step.trimmed().section(u' ', 0, 0);
        // Further blanks are kept: the step "select  3 - 5 " passes on " 3 - 5", so the list's own
        // parser has to cope with them.
        const QString rest = step.trimmed().section(u' ', 1);
        // toInt() gives 0 for text that is not a number, so steps such as "all" or "select" merely
        // get numbers they do not use.
        const int a = rest.section(u' ', 0, 0).toInt();
        const int b = rest.section(u' ', 1, 1).toInt();
        if (op == u"limits") list.setLimits(a, b);
        else if (op == u"add") list.addRange(a, b);
        else if (op == u"del") list.deleteRange(a, b);
        else if (op == u"toggle") list.toggleRange(a, b);
        else if (op == u"select") list.selectRangeList(rest);
        else if (op == u"all") list.selectAll();
        else if (op == u"clear") list.clear();
        else if (op == u"sync") QVERIFY(list.synchronize(a, b));
        else QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}
} // namespace

class tst_SelectionList : public QObject
{
    Q_OBJECT

private slots:
    void newList()
    {
        clsSelectionList list;
        QCOMPARE(list.getListMin(), 1);
        QCOMPARE(list.getListMax(), 1000000);
        QCOMPARE(list.getRangeList(), QString());
        QCOMPARE(list.getFirstSelectedItem(), 0);
        QCOMPARE(list.getLastSelectedItem(), 0);
        QVERIFY(!list.getRange(1));
    }

    void operations_data()
    {
        // The last two columns are the limits expected after the script has run; rows that do not
        // change the limits expect the defaults 1 and 1000000.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<int>("listMin");
        QTest::addColumn<int>("listMax");

        QTest::newRow("adjacent ranges merge") << "add 3 5; add 6 8" << "3-8" << 1 << 1000000;
        QTest::newRow("a gap keeps two ranges") << "add 3 5; add 7 8" << "3-5,7-8" << 1 << 1000000;
        // The range 4-9 touches 1-3 and 10-12 and covers 5-7, so one addition has to join both
        // neighbours and swallow what lies between.
        QTest::newRow("bridging range absorbs three") << "add 1 3; add 10 12; add 5 7; add 4 9" << "1-12" << 1 << 1000000;
        QTest::newRow("range inside another") << "add 1 10; add 4 6" << "1-10" << 1 << 1000000;
        QTest::newRow("inserted before the first") << "add 10 12; add 1 2" << "1-2,10-12" << 1 << 1000000;
        QTest::newRow("clipped at the lower limit") << "limits 1 100; add 0 5" << "1-5" << 1 << 100;
        QTest::newRow("wholly below the limits") << "limits 1 100; add -5 0" << "" << 1 << 100;
        QTest::newRow("wholly above the limits") << "limits 1 100; add 150 200" << "" << 1 << 100;
        QTest::newRow("clipped at the upper limit") << "limits 1 100; add 90 150" << "90-100" << 1 << 100;
        // Reversed ends passed as numbers are ignored, whereas a reversed text item such as "9-4"
        // further down has its ends swapped.
        QTest::newRow("reversed range ignored") << "limits 1 100; add 8 3" << "" << 1 << 100;
        QTest::newRow("delete splits a range") << "add 1 10; del 4 6" << "1-3,7-10" << 1 << 1000000;
        QTest::newRow("delete everything") << "add 1 10; del 1 10" << "" << 1 << 1000000;
        // Deleting 3-12 shortens 1-5 to 1-2, drops 8-9 entirely and leaves 13-20 of 11-20.
        QTest::newRow("delete across three ranges") << "add 1 5; add 8 9; add 11 20; del 3 12" << "1-2,13-20" << 1 << 1000000;
        QTest::newRow("delete reversed changes nothing") << "add 1 10; del 6 4" << "1-10" << 1 << 1000000;
        QTest::newRow("toggle flips each position") << "add 1 5; toggle 4 7" << "1-3,6-7" << 1 << 1000000;
        QTest::newRow("toggle outside the limits") << "limits 1 5; toggle 4 7" << "4-5" << 1 << 5;
        // Selecting replaces the earlier selection, so an empty text leaves nothing of 1-5.
        QTest::newRow("select empty text") << "add 1 5; select " << "" << 1 << 1000000;
        QTest::newRow("select one position") << "select 5" << "5" << 1 << 1000000;
        QTest::newRow("select reversed item") << "select 9-4" << "4-9" << 1 << 1000000;
        QTest::newRow("select overlapping items") << "select 1-3,2-6,10" << "1-6,10" << 1 << 1000000;
        QTest::newRow("select in any order") << "select 8,1-5,3" << "1-5,8" << 1 << 1000000;
        QTest::newRow("select with blanks") << "select  3 - 5 " << "3-5" << 1 << 1000000;
        QTest::newRow("select three parts takes the first") << "select 1-5-9" << "1" << 1 << 1000000;
        // 2.5 becomes 2 and 4.5 becomes 4; rounding halves upwards would give 3-5 instead.
        QTest::newRow("select rounds halves to even") << "select 2.5-4.5" << "2-4" << 1 << 1000000;
        // An item with one readable end selects that end: "5-" gives 5, and "-7" gives 7 rather
        // than a negative number.
        QTest::newRow("select skips unreadable items") << "select 1,,3,x,5-,-7,a-b" << "1,3,5,7" << 1 << 1000000;
        QTest::newRow("select clips to the limits") << "limits 1 10; select 0-3,8-20,30" << "1-3,8-10" << 1 << 10;
        QTest::newRow("limits reversed change nothing") << "limits 10 5" << "" << 1 << 1000000;
        // Setting limits leaves existing ranges alone, so a selection can reach past the upper
        // limit; synchronize() in the rows below does trim.
        QTest::newRow("limits do not trim ranges") << "add 1 50; limits 1 10" << "1-50" << 1 << 10;
        QTest::newRow("select all") << "limits 3 9; all" << "3-9" << 3 << 9;
        QTest::newRow("row count 0 empties, keeps the limits") << "limits 1 10; add 2 4; sync 1 0" << "" << 1 << 10;
        // With limits 1 to 1 the single position is the full selection, so synchronizing to 50
        // rows selects all 50.
        QTest::newRow("full selection stays full growing") << "limits 1 1; all; sync 1 50" << "1-50" << 1 << 50;
        QTest::newRow("full selection stays full shrinking") << "limits 1 100; all; sync 1 7" << "1-7" << 1 << 7;
        QTest::newRow("partial selection is trimmed") << "limits 1 100; add 5 20; sync 1 10" << "5-10" << 1 << 10;
        QTest::newRow("partial selection below the new lowest") << "limits 1 100; add 2 8; sync 5 50" << "5-8" << 5 << 50;
        // The selection is full for a moment, until position 1 is deleted. What counts is the
        // state when synchronizing, so 2-10 must not grow to 20.
        QTest::newRow("partial selection does not grow") << "limits 1 10; add 2 10; add 1 1; del 1 1; sync 1 20" << "2-10" << 1 << 20;
        QTest::newRow("empty selection is not full") << "limits 1 10; sync 1 20" << "" << 1 << 20;
    }

    void operations()
    {
        QFETCH(QString, script);
        QFETCH(QString, ranges);
        QFETCH(int, listMin);
        QFETCH(int, listMax);
        clsSelectionList list;
        // A failed check inside run() returns from run() alone, so the comparisons below still
        // execute for that row.
        run(list, script);
        QCOMPARE(list.getRangeList(), ranges);
        QCOMPARE(list.getListMin(), listMin);
        QCOMPARE(list.getListMax(), listMax);
        // The range text reads back to the same ranges while the limits hold them.
        if (list.getLastSelectedItem() <= listMax) {
            // The row whose ranges reach 50 under an upper limit of 10 does not get here: its text
            // "1-50" would be clipped to "1-10" when read back.
            clsSelectionList again;
            again.setLimits(listMin, listMax);
            again.selectRangeList(list.getRangeList());
            QCOMPARE(again.getRangeList(), ranges);
        }
    }

    void positionsWithinTheSelection_data()
    {
        // The index counts selected positions from 1 across the ranges: 1-5 supplies five of them,
        // so position 8 has index 6. Index 0 means not selected.
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("index");
        QTest::newRow("first of the first range") << 1 << 1;
        QTest::newRow("last of the first range") << 5 << 5;
        QTest::newRow("first of the second range") << 8 << 6;
        QTest::newRow("last of all") << 10 << 8;
        QTest::newRow("in the gap") << 6 << 0;
        QTest::newRow("beyond") << 11 << 0;
    }

    void positionsWithinTheSelection()
    {
        QFETCH(int, position);
        QFETCH(int, index);
        clsSelectionList list;
        list.selectRangeList(QStringLiteral("1-5,8-10"));
        QCOMPARE(list.getNumberOfItems(), 8);
        QCOMPARE(list.getIndex(position), index);
        QCOMPARE(list.isSelected(position), index > 0);
        if (index > 0)
            QCOMPARE(list.getItem(index), position);
        QCOMPARE(list.getItem(0), 0);
        // Eight positions are selected, so index 9 is one past the end and gives 0, as index 0
        // does.
        QCOMPARE(list.getItem(9), 0);
        QCOMPARE(list.getFirstSelectedItem(), 1);
        QCOMPARE(list.getLastSelectedItem(), 10);
    }

    void rangesAreNeverChangedInPlace()
    {
        clsSelectionList list;
        list.addRange(1, 5);
        // This range is held while the list first merges it into 1-9 and then cuts out 2-3. It
        // must still read 1-5, so the list has to put new ranges in place of old ones instead of
        // altering them.
        const auto handedOut = list.getRange(1);
        list.addRange(6, 9);
        list.deleteRange(2, 3);
        QCOMPARE(handedOut->getFirst(), 1);
        QCOMPARE(handedOut->getLast(), 5);
        QCOMPARE(list.getRangeList(), QStringLiteral("1,4-9"));
    }

    void sublistLeavesTheListAlone()
    {
        clsSelectionList list;
        list.setLimits(1, 100);
        list.selectRangeList(QStringLiteral("3-8,20-30"));
        const auto sublist = list.getSublist(5, 25);
        QCOMPARE(sublist->getRangeList(), QStringLiteral("5-8,20-25"));
        // The sublist takes the requested lower end as its own limit, besides clipping 3-8 to 5-8.
        QCOMPARE(sublist->getListMin(), 5);
        QCOMPARE(list.getRangeList(), QStringLiteral("3-8,20-30"));
        clsSelectionList copy = list;
        copy.deleteRange(1, 100);
        QCOMPARE(list.getRangeList(), QStringLiteral("3-8,20-30"));
    }

    void blockRoundTrip()
    {
        clsSelectionList list;
        list.setLimits(2, 500);
        list.selectRangeList(QStringLiteral("2-4,9,100-200"));
        const QString block = list.writeObject();
        QVERIFY(block.startsWith(QStringLiteral("<SelectionList>")));
        const auto& s = TaggedTextSerializer::instance();
        QCOMPARE(s.readInt(s.readBlock(block, QStringLiteral("SelectionList")), QStringLiteral("ListMax"), 0), 500);

        clsSelectionList back;
        // readObject() is given the content inside the save tag, so the outer tag is stripped with
        // readBlock() first.
        back.readObject(s.readBlock(block, list.getSaveTag()));
        QCOMPARE(back.getListMin(), 2);
        QCOMPARE(back.getListMax(), 500);
        QCOMPARE(back.getRangeList(), QStringLiteral("2-4,9,100-200"));

        // An empty content changes nothing; an item count that does not match leaves no ranges.
        back.readObject(QString());
        QCOMPARE(back.getRangeList(), QStringLiteral("2-4,9,100-200"));
        QString damaged = s.readBlock(block, list.getSaveTag());
        // The stored NumberOfItems counts ranges, here three, unlike getNumberOfItems(), which
        // counts positions. The replacement makes the text claim four ranges while holding three.
        damaged.replace(QStringLiteral("<NumberOfItems>3</NumberOfItems>"), QStringLiteral("<NumberOfItems>4</NumberOfItems>"));
        back.readObject(damaged);
        QCOMPARE(back.getRangeList(), QString());
        // The limits are taken from the damaged text all the same; the mismatch costs the ranges
        // alone.
        QCOMPARE(back.getListMax(), 500);
    }

    void olderLayout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ranges");
        // A single position is stored as a range whose first and last are equal, and reads back as
        // "7" rather than "7-7".
        const QString ranges = QStringLiteral("<Range><First>1</First><Last>3</Last></Range>"
                                              "<Range><First>7</First><Last>7</Last></Range>");
        QTest::newRow("count matches") << QStringLiteral("<ListMin>1</ListMin><ListMax>50</ListMax>"
                                                         "<NumberOfRanges>2</NumberOfRanges>") + ranges
                                       << "1-3,7";
        QTest::newRow("count does not match") << QStringLiteral("<ListMin>1</ListMin><ListMax>50</ListMax>"
                                                                "<NumberOfRanges>3</NumberOfRanges>") + ranges
                                              << "";
    }

    void olderLayout()
    {
        QFETCH(QString, text);
        QFETCH(QString, ranges);
        clsSelectionList list;
        // Ranges present beforehand must be gone after reading, also in the row where the count is
        // wrong and nothing replaces them.
        list.addRange(20, 30);
        list.readObjectVerR5(text);
        QCOMPARE(list.getRangeList(), ranges);
        QCOMPARE(list.getListMax(), 50);
    }
};

// These tests need no widgets, so the program runs without a GUI application object. The include
// that follows is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_SelectionList)
#include "tst_selectionlist.moc"
