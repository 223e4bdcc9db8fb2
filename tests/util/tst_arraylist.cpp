/*
 * Checks a one-based list of shared pointers: moving and inserting by position, use as a stack,
 * the tagged text it writes and reads back, and the difference between copying and appending. The
 * content is a small element class that holds a nested list of its own, and most checks flatten a
 * list to a string of names so that order and empty entries compare in one step. The element class
 * must be registered by name before a list is read, since items are created from the type name in
 * the text. The setup step does this and also gives message prompts a fixed answer.
 */
#include "base/modCLShare.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "util/clsArrayList.h"

#include <QtTest>

namespace {
// A small persistent element: a name, and optionally a nested list.
class clsTestItem : public infPersistentObject
{
public:
    QString name;
    // Each item starts with an empty list of its own, so the methods below use it without a null
    // check.
    std::shared_ptr<clsArrayList> children = std::make_shared<clsArrayList>();

    QString getClassName() const override { return QStringLiteral("clsTestItem"); }
    QString getSaveTag() const override { return QStringLiteral("TestItem"); }
    QString writeObject() const override
    {
        const auto& s = TaggedTextSerializer::instance();
        // The nested list writes its own ArrayList block inside the TestItem block. Its items
        // carry Name tags too; this item's own name is placed ahead of them.
        return s.writeBlock(getSaveTag(), s.writeString(QStringLiteral("Name"), name) + children->writeObject());
    }
    bool readObject(const QString& text) override
    {
        const auto& s = TaggedTextSerializer::instance();
        const QString block = s.readBlock(text, getSaveTag());
        name = s.readString(block, QStringLiteral("Name"));
        // The tag must be the one that clsArrayList::writeObject puts around its text.
        children->readObject(s.readBlock(block, QStringLiteral("ArrayList")));
        return true;
    }
    bool assignObject(const infPersistentObject& other) override
    {
        // Another type is refused before anything is changed, so a false answer leaves this item
        // as it was.
        const auto* o = dynamic_cast<const clsTestItem*>(&other);
        if (!o)
            return false;
        name = o->name;
        // The nested items are copied through the list's own assignObject instead of sharing the
        // pointer. Sharing it would let a change in the copy's children show up in the source.
        children->assignObject(o->children.get());
        return true;
    }
};

std::shared_ptr<clsTestItem> item(const QString& name)
{
    auto i = std::make_shared<clsTestItem>();
    i->name = name;
    return i;
}

QString names(const clsArrayList& list)
{
    QString out;
    // Positions run from 1 to the count inclusive. An entry that is empty or of another type adds
    // "-", so a list of A, an empty entry and C gives "A-C".
    for (int i = 1; i <= list.getNumberOfItems(); ++i) {
        auto e = list.getItemAs<clsTestItem>(i);
        out += e ? e->name : QStringLiteral("-");
    }
    return out;
}

// The items are created anew on each call, so a test may rename or move them without affecting
// another one.
clsArrayList abcd()
{
    clsArrayList list;
    for (const char* n : {"A", "B", "C", "D"})
        list.add(item(QString::fromLatin1(n)));
    return list;
}
} // namespace

class tst_ArrayList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void positionsAndMoves_data();
    void positionsAndMoves();
    void boundsOnEmptyAndShortLists();
    void pushPop();
    void writesAndReadsNestedLists();
    void countMismatchGivesEmptyList_data();
    void countMismatchGivesEmptyList();
    void unknownTypeKeepsPositions();
    void assignIsDeepAppendShares();
};

void tst_ArrayList::initTestCase()
{
    // The key has to equal what getClassName returns, because that name stands in the TypeName tag
    // and selects this factory on reading.
    modClasses::registerClass(QStringLiteral("clsTestItem"), [] { return std::make_shared<clsTestItem>(); });
    modCLShare::setMessageAnswerer([](const QString&, int, const QString&) { return int(modCLShare::vbOK); });
}

void tst_ArrayList::positionsAndMoves_data()
{
    // Only the move rows use b; the others pass 0. The last column holds the names in order after
    // the call, and for a refused call it is the unchanged "ABCD".
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("after");
    // The item is taken out and ends at the target position while the others close up: A moved
    // from 1 to 3 gives B, C, A, D. It is not a swap, which would give CBAD.
    QTest::newRow("move 1 to 3") << "move" << 1 << 3 << true << "BCAD";
    QTest::newRow("move 3 to 1") << "move" << 3 << 1 << true << "CABD";
    QTest::newRow("move 1 to 4") << "move" << 1 << 4 << true << "BCDA";
    // Moving an item onto its own place counts as success, whereas bringToTop and sendToBottom
    // answer false when the item is already there.
    QTest::newRow("move 2 to 2") << "move" << 2 << 2 << true << "ABCD";
    QTest::newRow("move 0 to 2") << "move" << 0 << 2 << false << "ABCD";
    // The top is position 1 and the bottom is the last position.
    QTest::newRow("bring 3 to top") << "top" << 3 << 0 << true << "CABD";
    QTest::newRow("bring 1 to top") << "top" << 1 << 0 << false << "ABCD";
    QTest::newRow("send 2 to bottom") << "bottom" << 2 << 0 << true << "ACDB";
    QTest::newRow("send 4 to bottom") << "bottom" << 4 << 0 << false << "ABCD";
    // Lowering moves an item one place towards the end, so B and C change places; raising moves it
    // one place towards the front.
    QTest::newRow("lower 2") << "lower" << 2 << 0 << true << "ACBD";
    QTest::newRow("lower 4") << "lower" << 4 << 0 << false << "ABCD";
    QTest::newRow("raise 3") << "raise" << 3 << 0 << true << "ACBD";
    QTest::newRow("raise 1") << "raise" << 1 << 0 << false << "ABCD";
    QTest::newRow("remove 0") << "remove" << 0 << 0 << false << "ABCD";
    QTest::newRow("remove 4") << "remove" << 4 << 0 << true << "ABC";
    QTest::newRow("replace 2") << "replace" << 2 << 0 << true << "AXCD";
    QTest::newRow("replace 5") << "replace" << 5 << 0 << false << "ABCD";
    // The two ends are treated differently: a position past the end appends, but position 0 is
    // refused.
    QTest::newRow("addBefore 9 appends") << "before" << 9 << 0 << true << "ABCDX";
    QTest::newRow("addBefore 0 refused") << "before" << 0 << 0 << false << "ABCD";
    QTest::newRow("addBefore 2") << "before" << 2 << 0 << true << "AXBCD";
    // Position 4 is the last item, so X lands at the end. Position 5 is refused here, though an
    // empty list accepts any position tried, as boundsOnEmptyAndShortLists shows.
    QTest::newRow("addAfter 4") << "after" << 4 << 0 << true << "ABCDX";
    QTest::newRow("addAfter 5 refused") << "after" << 5 << 0 << false << "ABCD";
}

void tst_ArrayList::positionsAndMoves()
{
    QFETCH(QString, operation);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, result);
    QFETCH(QString, after);
    clsArrayList list = abcd();
    bool r = false;
    // The text picks the method. A misspelled operation would leave r false and the list
    // untouched, which looks just like a refused call.
    if (operation == u"move") r = list.movePosition(a, b);
    else if (operation == u"top") r = list.bringToTop(a);
    else if (operation == u"bottom") r = list.sendToBottom(a);
    else if (operation == u"lower") r = list.lowerPosition(a);
    else if (operation == u"raise") r = list.raisePosition(a);
    else if (operation == u"remove") r = list.remove(a);
    else if (operation == u"replace") r = list.replace(a, item(QStringLiteral("X")));
    else if (operation == u"before") r = list.addBefore(a, item(QStringLiteral("X")));
    else if (operation == u"after") r = list.addAfter(a, item(QStringLiteral("X")));
    QCOMPARE(r, result);
    QCOMPARE(names(list), after);
}

void tst_ArrayList::boundsOnEmptyAndShortLists()
{
    clsArrayList list;
    QCOMPARE(list.getNumberOfItems(), 0);
    // On an empty list the getters and pop answer null, so callers have to test the pointer before
    // using it.
    QVERIFY(!list.getItem(1) && !list.getFirstItem() && !list.getLastItem() && !list.pop());
    QVERIFY(!list.inBound(1));
    // With no items there is no position to check against, so even 7 is accepted and the item
    // becomes the first.
    QVERIFY(list.addAfter(7, item(QStringLiteral("A"))));
    QCOMPARE(names(list), QStringLiteral("A"));
    // A single item is both first and last, so none of the four moves has anywhere to take it, and
    // all answer false.
    QVERIFY(!list.bringToTop(1) && !list.sendToBottom(1) && !list.raisePosition(1) && !list.lowerPosition(1));
    QVERIFY(!list.getItem(0) && !list.getItem(2));
}

void tst_ArrayList::pushPop()
{
    clsArrayList list;
    list.push(item(QStringLiteral("A")));
    list.push(item(QStringLiteral("B")));
    // The last item pushed comes off first. The list hands out base pointers, hence the cast.
    QCOMPARE(std::dynamic_pointer_cast<clsTestItem>(list.pop())->name, QStringLiteral("B"));
    QCOMPARE(std::dynamic_pointer_cast<clsTestItem>(list.pop())->name, QStringLiteral("A"));
    QVERIFY(!list.pop());
    // An empty entry at the top answers none and stays.
    list.add(nullptr);
    // A null answer from pop therefore does not prove that the list is empty; only the count tells
    // the two cases apart.
    QVERIFY(!list.pop());
    QCOMPARE(list.getNumberOfItems(), 1);
}

void tst_ArrayList::writesAndReadsNestedLists()
{
    clsArrayList list = abcd();
    auto parent = list.getItemAs<clsTestItem>(2);
    // The names contain markup characters on purpose: unless they are escaped on writing and
    // restored on reading, they would break the blocks around them.
    parent->children->add(item(QStringLiteral("child<1>")));
    parent->children->add(item(QStringLiteral("child&2")));
    // The empty entry takes a place of its own, which makes the written count 5 for four named
    // items.
    list.add(nullptr);

    const QString text = list.writeObject();
    QVERIFY(text.startsWith(QStringLiteral("<ArrayList>\r\n<NumberOfItems>5</NumberOfItems><Item>\r\n")));
    QVERIFY(text.contains(QStringLiteral("<TypeName>Nothing</TypeName></Item>")));

    clsArrayList read;
    read.readObject(text);
    QCOMPARE(names(read), QStringLiteral("ABCD-"));
    auto readParent = read.getItemAs<clsTestItem>(2);
    QCOMPARE(names(*readParent->children), QStringLiteral("child<1>child&2"));

    clsArrayList empty;
    QCOMPARE(empty.writeObject(), QStringLiteral("<ArrayList>\r\n<NumberOfItems>0</NumberOfItems>\r\n</ArrayList>"));
    // The target starts with four items, so a count of 0 afterwards shows that reading replaces
    // the content instead of adding to it.
    clsArrayList readEmpty = abcd();
    readEmpty.readObject(empty.writeObject());
    QCOMPARE(readEmpty.getNumberOfItems(), 0);
}

void tst_ArrayList::countMismatchGivesEmptyList_data()
{
    QTest::addColumn<QString>("text");
    const QString item = QStringLiteral("<Item>\r\n<TypeName>clsTestItem</TypeName><TestItem>\r\n<Name>x</Name>\r\n</TestItem>\r\n</Item>\r\n");
    // The texts hold two item blocks each, while the count says 3, is absent, or says 1. In none
    // of these cases is a part of the list kept.
    QTest::newRow("count above blocks") << QStringLiteral("<NumberOfItems>3</NumberOfItems>") + item + item;
    QTest::newRow("no count") << item + item;
    QTest::newRow("count below blocks") << QStringLiteral("<NumberOfItems>1</NumberOfItems>") + item + item;
}

void tst_ArrayList::countMismatchGivesEmptyList()
{
    QFETCH(QString, text);
    clsArrayList list = abcd();
    list.readObject(text);
    QCOMPARE(list.getNumberOfItems(), 0);
}

void tst_ArrayList::unknownTypeKeepsPositions()
{
    // The count of 3 matches the blocks, so the list is accepted although the second class is not
    // registered. Its place stays as an empty entry, which keeps "c" at position 3.
    const QString text = QStringLiteral(
        "<NumberOfItems>3</NumberOfItems>"
        "<Item>\r\n<TypeName>clsTestItem</TypeName><TestItem>\r\n<Name>a</Name>\r\n</TestItem>\r\n</Item>\r\n"
        "<Item>\r\n<TypeName>clsNoSuchClass</TypeName><Whatever/>\r\n</Item>\r\n"
        "<Item>\r\n<TypeName>clsTestItem</TypeName><TestItem>\r\n<Name>c</Name>\r\n</TestItem>\r\n</Item>\r\n");
    clsArrayList list;
    list.readObject(text);
    QCOMPARE(names(list), QStringLiteral("a-c"));
}

void tst_ArrayList::assignIsDeepAppendShares()
{
    clsArrayList source = abcd();
    clsArrayList copy;
    QVERIFY(copy.assignObject(&source));
    // Renaming the copy's first item must not reach the source, which shows that the items
    // themselves were copied.
    copy.getItemAs<clsTestItem>(1)->name = QStringLiteral("Z");
    QCOMPARE(names(source), QStringLiteral("ABCD"));

    clsArrayList shared;
    // Appending adds the same item pointers, so the new name is seen through both lists and the
    // source reads "YBCD".
    shared.append(&source);
    shared.getItemAs<clsTestItem>(1)->name = QStringLiteral("Y");
    QCOMPARE(names(source), QStringLiteral("YBCD"));

    // An empty entry cannot be copied: the copy stops there and the failure is reported.
    int reports = 0;
    // Only prompts that name ArrayList.assignObject are counted, so another message could not
    // distort the result.
    modCLShare::setMessageAnswerer([&](const QString& prompt, int, const QString&) {
        if (prompt.contains(QStringLiteral("ArrayList.assignObject")))
            ++reports;
        return int(modCLShare::vbOK);
    });
    // The source is now Y, empty, B, C, D. The copy takes Y, stops at position 2 and keeps what it
    // had copied by then.
    source.addAfter(1, nullptr);
    clsArrayList partial;
    QVERIFY(!partial.assignObject(&source));
    QCOMPARE(names(partial), QStringLiteral("Y"));
    QCOMPARE(reports, 1);
}

QTEST_GUILESS_MAIN(tst_ArrayList)
#include "tst_arraylist.moc"
