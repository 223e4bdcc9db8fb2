/*
 * Pins down how clsNamedList names, numbers, moves, copies and stores its items. The tests build
 * small lists with named and listOf, change them, and read the order back by position through
 * namesOf. Positions run from 1 at the top, and 0 stands for no position. The list keeps a current
 * item beside its contents, and several tests follow what becomes of it when the contents change.
 * The table-driven tests take their rows from the _data method of the same name.
 */
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "document/clsNamedList.h"
#include "text/clsReadReport.h"
#include "objects/clsObject.h"
#include "platform/NumberUtilities.h"

#include <QtTest>

namespace {
// An empty name has a meaning here: the list names such an object when it is added, whereas a name
// given here is kept.
ObjectPtr named(const QString& name)
{
    auto object = std::make_shared<clsObject>();
    object->setObjectName(name);
    return object;
}

QStringList namesOf(const clsNamedList& list)
{
    QStringList names;
    for (int i = 1; i <= list.getNumberOfItems(); ++i)
        names << clsNamedList::nameOf(list.getItem(i).get());
    return names;
}

// Adding at the bottom keeps the given order, so the first name ends up at position 1. An added
// item becomes current, so the list returned has its last item current, and tests that need
// another one must set it first.
clsNamedList listOf(const QStringList& names)
{
    clsNamedList list;
    for (const QString& n : names)
        list.addToBottom(named(n));
    return list;
}
}

class tst_NamedList : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void newListAndFirstName();
    void uniqueNames_data();
    void uniqueNames();
    void leadingNumbers_data();
    void leadingNumbers();
    void givenNamesStayAndFindTheFirst();
    void currentItemFollowsRemovalAndSteps();
    void movesAndInsertion();
    void copyAndRoundTrip();
    void countThatDisagreesKeepsItemsAndReportsDamage();
};

void tst_NamedList::newListAndFirstName()
{
    clsNamedList list;
    QCOMPARE(list.getBaseName(), QStringLiteral("item"));
    QCOMPARE(list.getNumberOfItems(), 0);
    QCOMPARE(list.getCurrentItemIndex(), 0);
    // In an empty list the index 0 counts as being at the back but not at the front, so the two
    // checks are not mirror images of each other.
    QVERIFY(list.isCurrentItemAtBack());
    QVERIFY(!list.isCurrentItemAtFront());
    QVERIFY(!list.addToTop(nullptr));
    const ObjectPtr first = named({});
    QVERIFY(list.addToTop(first));
    QCOMPARE(first->getObjectName(), QStringLiteral("item1"));
    QCOMPARE(list.getCurrentItem(), PersistentPtr(first));
}

void tst_NamedList::uniqueNames_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty list") << "Layer " << QStringList{} << "Text" << "Text1";
    QTest::newRow("case and blanks after the prefix")
        << "Layer " << QStringList{"text3", "Text 10"} << "Text" << "Text11";
    QTest::newRow("gaps are not filled") << "Layer " << QStringList{"Layer 1", "Layer 5"} << "Layer " << "Layer 6";
    QTest::newRow("other names do not count")
        << "Layer " << QStringList{"Layer 1", "layer 7", "Layer x", "Layers 9"} << "Layer " << "Layer 8";
    QTest::newRow("trailing letters") << "Layer " << QStringList{"Layer 2b"} << "Layer " << "Layer 3";
    QTest::newRow("half to even") << "Layer " << QStringList{"Layer 1.5"} << "Layer " << "Layer 3";
    QTest::newRow("two and a half to even") << "Layer " << QStringList{"Layer 2.5"} << "Layer " << "Layer 3";
    QTest::newRow("negative and bare prefix") << "Layer " << QStringList{"Layer -4", "Layer "} << "Layer " << "Layer 1";
    // &H1F is hexadecimal for 31, so the next name carries 32.
    QTest::newRow("hexadecimal") << "Layer " << QStringList{"Layer &H1F"} << "Layer " << "Layer 32";
    QTest::newRow("exponent") << "Layer " << QStringList{"Layer 1e2"} << "Layer " << "Layer 101";
    // This number exceeds a 32-bit integer. The list then returns an empty name, and uniqueNames
    // expects one message in its place.
    QTest::newRow("number too large") << "Layer " << QStringList{"Layer 99999999999"} << "Layer " << "";
}

void tst_NamedList::uniqueNames()
{
    QFETCH(QString, base);
    QFETCH(QStringList, present);
    QFETCH(QString, prefix);
    QFETCH(QString, expected);
    MessageCapture messages;
    clsNamedList list = listOf(present);
    list.setBaseName(base);
    QCOMPARE(list.getUniqueNameForPrefix(prefix), expected);
    QCOMPARE(messages.count(QStringLiteral("NamedList.getUniqueNameForPrefix")), expected.isEmpty() ? 1 : 0);
    // Where the prefix is also the base name, adding an unnamed object must arrive at the same
    // name as the direct call. The two "Text" rows and the overflowing row skip this step.
    if (prefix == base && !expected.isEmpty()) {
        const ObjectPtr added = named({});
        list.addToTop(added);
        QCOMPARE(added->getObjectName(), expected);
    }
}

// Reading skips blanks, even between digits, and stops at the first character that cannot continue
// the number, so "1.2.3" gives 1.2 and "4e" gives 4. &O marks octal: &O17 is 8 + 7 = 15. Text
// without a number gives 0 instead of an error.
void tst_NamedList::leadingNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("blanks anywhere") << " 1 2\t3" << 123.0;
    QTest::newRow("sign and point") << "-2.75x" << -2.75;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("exponent without digits") << "4e" << 4.0;
}

void tst_NamedList::leadingNumbers()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(NumberUtilities::readLeadingNumber(text), value);
}

void tst_NamedList::givenNamesStayAndFindTheFirst()
{
    clsNamedList list = listOf({"Layer 1"});
    const ObjectPtr twin = named(QStringLiteral("Layer 1"));
    list.addToBottom(twin);
    QCOMPARE(twin->getObjectName(), QStringLiteral("Layer 1"));
    // The twin sits in slot 2 but answers 1: the lookup stops at the first match and does not go
    // by the identity of the object.
    QCOMPARE(list.getItemPosition(twin.get()), 1);
    QCOMPARE(list.getCurrentItemIndex(), 1); // the current twin reports the first one's position
    QCOMPARE(list.getItemPosition(nullptr), 0);
    const ObjectPtr stranger = named(QStringLiteral("nobody"));
    // An object outside the list may be made current. The index then reads 0, so a current item
    // does not imply a valid position.
    list.setCurrentItem(stranger);
    QCOMPARE(list.getCurrentItemIndex(), 0);
}

void tst_NamedList::currentItemFollowsRemovalAndSteps()
{
    clsNamedList list = listOf({"a", "b", "c"});
    list.setCurrentItemIndex(2);
    // Removing the current item makes its successor current. "c" moves up into slot 2, so the
    // index stays 2 while the object changes.
    QVERIFY(list.removeItem(2));
    QCOMPARE(clsNamedList::nameOf(list.getCurrentItem().get()), QStringLiteral("c"));
    QCOMPARE(list.getCurrentItemIndex(), 2);

    clsNamedList last = listOf({"a", "b", "c"});
    // With no successor, the choice wraps round to the first item.
    QVERIFY(last.removeItem(3)); // "c" is current after the adds
    QCOMPARE(last.getCurrentItemIndex(), 1);

    clsNamedList single = listOf({"only"});
    const PersistentPtr only = single.getItem(1);
    QVERIFY(single.removeItem(1));
    // After the last item is removed, the current item still points to it although the index is 0.
    // clear, tested at the end of this method, does reset the pointer.
    QCOMPARE(single.getCurrentItem(), only);
    QCOMPARE(single.getCurrentItemIndex(), 0);
    QVERIFY(!single.removeItem(1));

    clsNamedList steps = listOf({"a", "b", "c"});
    // Indexes outside 1 to 3 are ignored, so "c" stays current from the adds. The steps that
    // follow wrap at both ends: 3 goes to 1, and back to 3.
    steps.setCurrentItemIndex(0);
    steps.setCurrentItemIndex(4);
    QCOMPARE(steps.getCurrentItemIndex(), 3);
    steps.setCurrentItemToNext();
    QCOMPARE(steps.getCurrentItemIndex(), 1);
    steps.setCurrentItemToPrevious();
    QCOMPARE(steps.getCurrentItemIndex(), 3);
    clsNamedList one = listOf({"a"});
    one.setCurrentItemToNext();
    QCOMPARE(one.getCurrentItemIndex(), 1);
    one.clear();
    QVERIFY(!one.getCurrentItem());
}

void tst_NamedList::movesAndInsertion()
{
    clsNamedList list = listOf({"a", "b", "c"});
    list.setCurrentItemIndex(3);
    // Moves that would change nothing return false, here the top item to the top and the bottom
    // item to the bottom.
    QVERIFY(!list.bringToTop(1));
    QVERIFY(!list.sendToBottom(3));
    QVERIFY(list.bringToTop(3));
    QCOMPARE(namesOf(list), QStringList({"c", "a", "b"}));
    QCOMPARE(clsNamedList::nameOf(list.getCurrentItem().get()), QStringLiteral("c")); // follows its object
    // Lowering "c" from 1 gives a, c, b; raising "b" from 3 then swaps it with "c" and restores a,
    // b, c.
    QVERIFY(list.lowerPosition(1));
    QVERIFY(list.raisePosition(3));
    QCOMPARE(namesOf(list), QStringList({"a", "b", "c"}));
    clsNamedList one = listOf({"a"});
    QVERIFY(!one.raisePosition(1) && !one.lowerPosition(1) && !one.bringToTop(1) && !one.sendToBottom(1));

    const ObjectPtr late = named(QStringLiteral("d"));
    // A position beyond the end is not refused. The item is appended, here at 4, and becomes
    // current.
    QVERIFY(list.addItemAtPosition(99, late));
    QCOMPARE(list.getItemPosition(late.get()), 4);
    QCOMPARE(list.getCurrentItemIndex(), 4);
}

void tst_NamedList::copyAndRoundTrip()
{
    clsNamedList list = listOf({"Layer 1", "Layer 2", "Layer 3"});
    list.setBaseName(QStringLiteral("Layer "));
    list.setCurrentItemIndex(2);

    clsNamedList copy;
    copy.assignObject(&list);
    QCOMPARE(namesOf(copy), namesOf(list));
    QCOMPARE(copy.getCurrentItemIndex(), 2);
    // assignObject copies the items as new objects together with the current position, but leaves
    // the target's base name alone. The written text, read back below, does carry the base name.
    QCOMPARE(copy.getBaseName(), QStringLiteral("item"));
    QVERIFY(copy.getItem(1) != list.getItem(1));

    clsNamedList read;
    read.readObject(list.writeObject());
    QCOMPARE(namesOf(read), namesOf(list));
    QCOMPARE(read.getCurrentItemIndex(), 2);
    QCOMPARE(read.getBaseName(), QStringLiteral("Layer "));
    QVERIFY(read.getItem(1) != list.getItem(1));
    QVERIFY(read.isSameAs(&list));
}

void tst_NamedList::countThatDisagreesKeepsItemsAndReportsDamage()
{
    clsNamedList list = listOf({"a", "b"});
    QString text = list.writeObject();
    // Only the count is altered. If the written form of this element changed, the replacement
    // would find nothing and the damage checks below would fail.
    text.replace(QStringLiteral("<NumberOfItems>2</NumberOfItems>"), QStringLiteral("<NumberOfItems>3</NumberOfItems>"));
    {
        // The report is not passed to readObject; it collects damage while it is alive. The inner
        // block ends it, so the second read runs without a report and has to show a message
        // instead.
        clsReadReport report;
        report.setReportedByOwner(true);
        clsNamedList read;
        read.readObject(text);
        QCOMPARE(namesOf(read), QStringList({"a", "b"}));
        QVERIFY(report.isDamaged());
        QCOMPARE(report.getDamage().size(), 1);
    }
    MessageCapture messages;
    clsNamedList outsideARead;
    outsideARead.readObject(text);
    QCOMPARE(outsideARead.getNumberOfItems(), 2);
    QCOMPARE(messages.count(QStringLiteral("NamedList.readObject")), 1);
}

QTEST_MAIN(tst_NamedList)
#include "tst_namedlist.moc"
