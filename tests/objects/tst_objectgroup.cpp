/*
 * Tests how a group of design objects behaves as one object: its box, resizing, moving and
 * rescaling, its properties, its regions and its stored text. The helpers build groups from plain
 * lists of left, top, width and height and read boxes back in the same form, so expected results
 * stand as literal numbers. Members are looked up by an index that starts at 1. The group holds
 * copies, so a test that wants to see an effect fetches the member from the group again instead of
 * looking at the object it passed in.
 */
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "document/clsCompressedString.h"
#include "objects/clsObject.h"
#include "objects/clsObjectGroup.h"
#include "objects/clsRectangle.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/DrawSurface.h"

#include <QtTest>

using namespace modDesignObjectTypes;
using Box = QList<int>;

namespace {
ObjectPtr rectangleObject(const Box& b)
{
    auto object = std::make_shared<clsObject>();
    object->setObjectData(otRectangle, nullptr);
    object->reshape(b.at(0), b.at(1), b.at(2), b.at(3));
    return object;
}

// A member's index is its place in the list, the first being 1. The order matters to
// regionsCombineByMode, where later members act on the region built by earlier ones.
std::shared_ptr<clsObjectGroup> groupOf(const QList<ObjectPtr>& members)
{
    auto group = std::make_shared<clsObjectGroup>();
    for (const ObjectPtr& m : members)
        group->addObject(m.get());
    return group;
}

// A group takes objects, not bare groups, so nesting needs this wrapper. The argument may be a
// temporary that ends with the call, as in regionsCombineByMode, so nothing may rely on the
// pointer afterwards.
ObjectPtr wrapped(const std::shared_ptr<clsObjectGroup>& group)
{
    auto object = std::make_shared<clsObject>();
    object->setObjectData(otObjectGroup, group.get());
    return object;
}

Box valuesOf(const BoundingBoxPtr& b) { return {b->getX(), b->getY(), b->getWidth(), b->getHeight()}; }
Box memberBox(const clsObjectGroup& g, int i) { return valuesOf(g.getObjectItem(i)->getBoundingBox()); }
}

class tst_ObjectGroup : public QObject
{
    Q_OBJECT
public:
    // QtTest calls initMain before it creates the application object, so the folders are
    // redirected before any test or application code can look them up.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void boxIsTheUnionOfItsMembers();
    void geometryKeepsMembersRelativeToTheBox_data();
    void geometryKeepsMembersRelativeToTheBox();
    void nestedGroupsResizeTheirMembers();
    void rescaleAndMove();
    void emptyGroup();
    void propertiesAndQueries();
    void regionsCombineByMode();
    void roundTripThroughTaggedTextAndContainer();
};

void tst_ObjectGroup::boxIsTheUnionOfItsMembers()
{
    const ObjectPtr a = rectangleObject({1000, 1000, 1000, 500});
    const auto group = groupOf({a, rectangleObject({2000, 1500, 1000, 500})});
    // The union runs from 1000 to 3000 across and from 1000 to 2000 down, which gives width 2000
    // and height 1000.
    QCOMPARE(valuesOf(group->getBoundingBox()), Box({1000, 1000, 2000, 1000}));
    a->move(5000, 0); // a copy is kept: the given object does not reach the group
    QCOMPARE(memberBox(*group, 1), Box({1000, 1000, 1000, 500}));
    // Indexes 0 and 3 lie just outside the valid 1 to 2. Both calls must be ignored, leaving the
    // count at 2.
    group->removeObject(0);
    group->removeObject(3);
    QCOMPARE(group->getNumberOfObjects(), 2);
    group->removeObject(2);
    // Removing a member shrinks the box at once to what remains, here the first member alone.
    QCOMPARE(valuesOf(group->getBoundingBox()), Box({1000, 1000, 1000, 500}));
    QCOMPARE(group->getControlPoints()->getNumberOfPoints(), 4);
}

void tst_ObjectGroup::geometryKeepsMembersRelativeToTheBox_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<Box>("args");
    QTest::addColumn<Box>("a");
    QTest::addColumn<Box>("b");
    QTest::addColumn<Box>("group");
    // The width goes from 2000 to 3000, a factor of 1.5. The second member's offset of 1000
    // becomes 1500, so it starts at 2500, and each member's width becomes 1500.
    QTest::newRow("resize to 3000 wide") << "resize" << Box{3000, 1000} << Box{1000, 1000, 1500, 500}
                                         << Box{2500, 1500, 1500, 500} << Box{1000, 1000, 3000, 1000};
    // The factor is 4000 / 2000 = 2, applied to offsets from the old left edge before the new one
    // is added: the second member lands at 2000 + 1000 * 2 = 4000.
    QTest::newRow("reshape to X 2000, 4000 wide") << "reshape" << Box{2000, 1000, 4000, 1000}
                                                  << Box{2000, 1000, 2000, 500} << Box{4000, 1500, 2000, 500}
                                                  << Box{2000, 1000, 4000, 1000};
    // The four arguments are shifts of the left, top, right and bottom edges. Lowering the bottom
    // by 1000 doubles the height, so the second member's offset of 500 from the top becomes 1000
    // and its top 2000.
    QTest::newRow("modify the bottom edge") << "modify" << Box{0, 0, 0, 1000} << Box{1000, 1000, 1000, 1000}
                                            << Box{2000, 2000, 1000, 1000} << Box{1000, 1000, 2000, 2000};
}

void tst_ObjectGroup::geometryKeepsMembersRelativeToTheBox()
{
    QFETCH(QString, op);
    QFETCH(Box, args);
    QFETCH(Box, a);
    QFETCH(Box, b);
    QFETCH(Box, group);
    // Built afresh for each data row, so no row sees the geometry left by another.
    const auto g = groupOf({rectangleObject({1000, 1000, 1000, 500}), rectangleObject({2000, 1500, 1000, 500})});
    if (op == "resize")
        g->resize(args.at(0), args.at(1));
    else if (op == "reshape")
        g->reshape(args.at(0), args.at(1), args.at(2), args.at(3));
    else
        g->modify(args.at(0), args.at(1), args.at(2), args.at(3));
    QCOMPARE(memberBox(*g, 1), a);
    QCOMPARE(memberBox(*g, 2), b);
    QCOMPARE(valuesOf(g->getBoundingBox()), group);
}

void tst_ObjectGroup::nestedGroupsResizeTheirMembers()
{
    // Ties round to even: a member 1000 from the left of a 2000-wide group grows by 1.5 and 3.5.
    auto g = groupOf({rectangleObject({0, 0, 1000, 10}), rectangleObject({1000, 0, 1000, 10})});
    g->resize(2003, 10);
    QCOMPARE(memberBox(*g, 2), Box({1002, 0, 1002, 10})); // x offsets 2 and 4
    g = groupOf({rectangleObject({0, 0, 1000, 10}), rectangleObject({1000, 0, 1000, 10})});
    // The factor 2001 / 2000 turns 1000 into 1000.5, and the tie goes down to the even 1000.
    // Rounding halves up would give 1001 and fail here.
    g->resize(2001, 10);
    QCOMPARE(memberBox(*g, 2), Box({1000, 0, 1000, 10})); // x offsets 0 and 0

    const auto inner = groupOf({rectangleObject({1000, 0, 500, 100}), rectangleObject({1500, 0, 500, 100})});
    const auto outer = groupOf({rectangleObject({0, 0, 1000, 100}), wrapped(inner)});
    // The outer width doubles from 2000 to 4000. The resize has to pass through the wrapper into
    // the inner group, whose members then double their positions and widths as well.
    outer->resize(4000, 100);
    // The variable inner still has its old geometry, because outer holds a copy. The resized
    // members can only be reached through outer.
    const auto innerCopy = std::dynamic_pointer_cast<clsObjectGroup>(outer->getObjectItem(2)->getObjectData());
    QCOMPARE(memberBox(*innerCopy, 1), Box({2000, 0, 1000, 100}));
    QCOMPARE(memberBox(*innerCopy, 2), Box({3000, 0, 1000, 100}));
    QCOMPARE(valuesOf(outer->getBoundingBox()), Box({0, 0, 4000, 100}));
}

void tst_ObjectGroup::rescaleAndMove()
{
    const auto g = groupOf({rectangleObject({100, 100, 100, 100}), rectangleObject({300, 100, 100, 100})});
    g->getObjectItem(1)->move(-100, 0); // directly on a member: the box waits for the next group operation
    // A factor of 1 changes nothing and does not refresh the box either: it still starts at 100
    // although the first member now starts at 0.
    g->rescale(1.0, 1.0);
    QCOMPARE(valuesOf(g->getBoundingBox()), Box({100, 100, 300, 100}));
    // Now the moved member counts. The members span 0 to 400, and doubling gives 0 to 200 and 600
    // to 800, so the box is 800 wide from 0.
    g->rescale(2.0, 1.0);
    QCOMPARE(valuesOf(g->getBoundingBox()), Box({0, 100, 800, 100}));
    g->move(10, 20);
    QCOMPARE(valuesOf(g->getBoundingBox()), Box({10, 120, 800, 100}));
}

void tst_ObjectGroup::emptyGroup()
{
    clsObjectGroup g;
    // Without members the box is not zero-sized but one unit wide and high at the origin, the same
    // as a new rectangle's.
    QCOMPARE(valuesOf(g.getBoundingBox()), Box({0, 0, 1, 1}));
    QVERIFY(!g.isResizable());
    QVERIFY(!g.isPropertyEditable(prLinePattern));
    QVERIFY(!g.isAspectLocked() && !g.isSerialized() && !g.containsAnyDBField() && !g.isPointOnObject(0, 0));
    QVERIFY(!g.getProperty(prLinePattern).isValid());
    QVERIFY(g.getWin32Region().isEmpty());
    // The surface is there to show that the empty pixel region comes from the group having no
    // members and not from a lacking device.
    DrawSurface surface(100, 100, 100, 100);
    QVERIFY(g.getWin32RegionInPixels(&surface).isEmpty());
    g.resize(500, 500); // no member to change
    QCOMPARE(valuesOf(g.getBoundingBox()), Box({0, 0, 1, 1}));
}

void tst_ObjectGroup::propertiesAndQueries()
{
    const auto g = groupOf({rectangleObject({0, 0, 100, 100}), rectangleObject({200, 0, 100, 100})});
    QVERIFY(g->isResizable());
    QVERIFY(g->isPropertyEditable(prLineWidth));
    QVERIFY(!g->isPropertyEditable(prLineColor));
    // The members cover 0 to 100 and 200 to 300. The point at 150 is inside the group's box but in
    // the gap, so the hit test must ask the members and not the box.
    QVERIFY(g->isPointOnObject(250, 50));
    QVERIFY(!g->isPointOnObject(150, 50));
    QVERIFY(g->setProperty(prLineWidth, 20.0));
    QCOMPARE(g->getProperty(prLineWidth).toDouble(), 20.0);
    // The return value tells whether anything changed, so setting the same width a second time
    // gives false.
    QVERIFY(!g->setProperty(prLineWidth, 20.0));
    QVERIFY(g->setProperty(prPropertiesApplied, QString())); // always a change
    QCOMPARE(g->getObjectIdentifier(), QStringLiteral("objectgroup"));
}

void tst_ObjectGroup::regionsCombineByMode()
{
    const ObjectPtr outline = rectangleObject({0, 0, 1000, 1000});
    const ObjectPtr hole = rectangleObject({400, 400, 200, 200});
    hole->setCombineMode(clsObject::cmDiff);
    // The outline must come first: the difference mode cuts the hole out of the region gathered so
    // far.
    const auto g = groupOf({outline, hole});
    const QPainterPath region = g->getWin32Region();
    QVERIFY(region.contains(QPointF(100, 100)));
    QVERIFY(!region.contains(QPointF(500, 500)));
    // At 100 dots per inch, ten units make one pixel, so pixels 10 and 50 are the same two places
    // as 100 and 500 above.
    DrawSurface surface(200, 200, 100, 100);
    const QRegion pixels = g->getWin32RegionInPixels(&surface);
    QVERIFY(pixels.contains(QPoint(10, 10)));
    QVERIFY(!pixels.contains(QPoint(50, 50)));

    // Member 1 without a region: no region at all.
    const auto empty = wrapped(std::make_shared<clsObjectGroup>());
    QVERIFY(groupOf({empty, outline})->getWin32Region().isEmpty());
    // In the default copy mode the last member's region stands.
    const QPainterPath last = groupOf({outline, rectangleObject({400, 400, 200, 200})})->getWin32Region();
    QVERIFY(!last.contains(QPointF(100, 100)));
}

void tst_ObjectGroup::roundTripThroughTaggedTextAndContainer()
{
    const ObjectPtr first = rectangleObject({100, 200, 300, 400});
    std::dynamic_pointer_cast<clsRectangle>(first->getObjectData())->setRDW(40);
    first->setObjectName("Rectangle 1");
    const ObjectPtr second = rectangleObject({700, 200, 300, 400});
    second->setObjectName("Rectangle 2");
    // The two members and the group get different settings, so a value stored at the wrong level
    // or read into the wrong member shows up.
    second->getPrintability()->setPrintPanel(3);
    second->setCombineMode(clsObject::cmDiff);
    const ObjectPtr group = wrapped(groupOf({first, second}));
    group->setObjectName("Group 1");
    group->getPrintability()->setPrintPanel(2); // the group's own, not its first member's

    clsCompressedString container;
    container.setUncompressedString(group->writeObject());
    clsCompressedString stored;
    // The text takes the whole way of a saved document, compressed to a buffer and read back, and
    // not just from string to string.
    QVERIFY(stored.readFromBuffer(container.writeToBuffer()));
    MessageCapture messages;
    clsObject back;
    back.readObject(stored.getUncompressedString());
    // Reading text that was just written must not raise a message to the user.
    QVERIFY(messages.prompts.isEmpty());
    QVERIFY(back.isSameAs(group.get()));
    QCOMPARE(back.getProperty(prPrintPanel).toInt(), 2);
    const auto members = std::dynamic_pointer_cast<clsObjectGroup>(back.getObjectData());
    QCOMPARE(members->getObjectItem(2)->getObjectName(), QStringLiteral("Rectangle 2"));
    QCOMPARE(members->getObjectItem(2)->getProperty(prPrintPanel).toInt(), 3);

    // A resize of the group read back keeps its members' offsets.
    back.resize(1800, 400);
    QCOMPARE(memberBox(*members, 1), Box({100, 200, 600, 400}));
    QCOMPARE(memberBox(*members, 2), Box({1300, 200, 600, 400}));
    QCOMPARE(valuesOf(back.getBoundingBox()), Box({100, 200, 1800, 400}));

    clsObject copy;
    copy.assignObject(&back);
    QVERIFY(copy.isSameAs(&back));
    // Were the members shared, the move would shift them in both objects and the comparison would
    // still hold.
    std::dynamic_pointer_cast<clsObjectGroup>(copy.getObjectData())->getObjectItem(1)->move(1, 0);
    QVERIFY(!copy.isSameAs(&back)); // members are copies
}

// The class is declared in a source file, so the generated moc code has to be included after it;
// without it the test's signal and slot data would be missing at link time.
QTEST_MAIN(tst_ObjectGroup)
#include "tst_objectgroup.moc"
