/*
 * Tests for clsBoundingBox, an integer rectangle whose last column and row belong to it, so the
 * right edge is x + width - 1. A box travels through the tables as a list of four ints, which the
 * free helpers turn into a clsBoundingBox and back, so results can be compared as plain lists.
 * Slots with the suffix _data fill the tables, and Qt Test then runs the matching slot once per
 * row; for transformations, apply() maps the row's operation name to the method call. Rounded
 * results follow half-to-even throughout. The remaining slots check fixed cases directly, using
 * MessageCapture to count reported failures and DrawSurface to supply a scale and an origin.
 */
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "base/clsBoundingBox.h"
#include "objects/clsControlPoints.h"
#include "platform/DrawSurface.h"
#include "platform/TaggedTextSerializer.h"

#include <QtTest>

#include <limits>

using Box = QList<int>; // X, Y, Width, Height

namespace {
// Placing a box here makes x + width - 1 overflow 32 bits, which is how the failure cases are
// provoked.
constexpr int kMax = std::numeric_limits<qint32>::max();

// The list must hold four values, since at() does not accept an index past the end.
clsBoundingBox boxOf(const Box& b) { return clsBoundingBox(b.at(0), b.at(1), b.at(2), b.at(3)); }
Box valuesOf(const clsBoundingBox& b) { return {b.getX(), b.getY(), b.getWidth(), b.getHeight()}; }
// A null pointer becomes a point that no expected value here uses, so a missing point shows up as
// a readable mismatch instead of a crash.
QPoint pointOf(const std::shared_ptr<clsPoint>& p) { return p ? QPoint(p->getX(), p->getY()) : QPoint(-999, -999); }

// Runs one named transformation with its arguments.
void apply(clsBoundingBox& box, const QString& op, const QVariantList& a)
{
    const auto i = [&](int n) { return a.at(n).toInt(); };
    // Returns a box by value. The branches below that need a pointer first store it in a local,
    // because the address must stay valid for the whole call.
    const auto other = [&](int n) {
        const Box b = a.at(n).value<Box>();
        return boxOf(b);
    };
    // Names must match the strings in transformations_data() exactly. For shiftMask the first
    // argument is the mask and the four edge movements follow. QFAIL at the end of the chain marks
    // the test as failed but returns only from apply(), so the caller still goes on to its
    // comparison.
    if (op == "scaleBox") box.scaleBox(i(0), i(1));
    else if (op == "scaleCentered") box.scaleCentered(i(0), i(1));
    else if (op == "expandCentered") box.expandCentered(i(0), i(1));
    else if (op == "shrinkCenteredBy") box.shrinkCenteredBy(a.at(0).toDouble());
    else if (op == "expandProportionally") box.expandProportionally(i(0), i(1));
    else if (op == "expandCenteredProprtionally") box.expandCenteredProprtionally(i(0), i(1));
    else if (op == "resizeProportionally") box.resizeProportionally(i(0), i(1));
    else if (op == "modifyBox") box.modifyBox(i(0), i(1), i(2), i(3));
    else if (op == "modifyCentered") box.modifyCentered(i(0), i(1), i(2), i(3));
    else if (op == "modifyProportionally") box.modifyProportionally(i(0), i(1), i(2), i(3), a.at(4).toBool(), a.at(5).toBool());
    else if (op == "shiftMask") box.modifyConsideringShiftMask(i(0), i(1), i(2), i(3), i(4), true, true);
    else if (op == "constrain") { const auto l = other(0); box.constrainToBoundingBox(&l); }
    else if (op == "crop") { const auto l = other(0); box.cropToBox(&l); }
    else if (op == "constrainAspect") { const auto l = other(0); box.constrainToBoxPreservingAspect(&l); }
    else if (op == "cropAspect") { const auto l = other(0); box.cropToBoxPreservingAspect(&l); }
    else if (op == "alignWith") box.alignWith(other(0), a.at(1).toBool(), a.at(2).toBool());
    else if (op == "normalizeBox") box.normalizeBox();
    else if (op == "unionWith") { const auto o = other(0); box.unionWith(&o); }
    else QFAIL("unknown operation");
}
}

// Box is only an alias, so this declares QList<int>. The table columns, QFETCH and
// QVariant::fromValue all pass boxes through the meta-type system.
Q_DECLARE_METATYPE(Box)

class tst_BoundingBox : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls a static initMain before it creates the application object, so this setup
    // is in place before any test slot runs.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // Qt Test finds the tests through these slots and pairs them by name, so renaming a slot means
    // renaming its _data partner too.
    void edgesAreInclusive();
    void tests_data();
    void tests();
    void transformations_data();
    void transformations();
    void limitsAndOffsetsReportTheirFailures();
    void anchorPoints_data();
    void anchorPoints();
    void referencePointFollowsTheAngle();
    void inscribedEllipse();
    void persistence();
    void regionsAndConversions();
};

void tst_BoundingBox::edgesAreInclusive()
{
    clsBoundingBox box;
    // A default box is one unit in size, not empty, so its right edge is 0 + 1 - 1 = 0.
    QCOMPARE(valuesOf(box), Box({0, 0, 1, 1}));
    QCOMPARE(box.getXMax(), 0);
    QCOMPARE(box.getYMax(), 0);
    QCOMPARE(box.getArea(), 1.0);
    QVERIFY(!box.getIsUninitialized());
    // All zeros counts as uninitialised. With width 0 the right edge lies left of x: 0 + 0 - 1 =
    // -1.
    box.setBounds(0, 0, 0, 0);
    QVERIFY(box.getIsUninitialized());
    QCOMPARE(box.getXMax(), -1);
    box.setCornerPoints(10, 20, 10, 20);
    QCOMPARE(valuesOf(box), Box({10, 20, 1, 1}));
    // Corners are neither swapped nor normalised here: 5 - 10 + 1 gives width -4.
    box.setCornerPoints(10, 20, 5, 20);
    QCOMPARE(box.getWidth(), -4);
    // The area is a floating-point value because 100000 * 100000 does not fit in 32 bits.
    QCOMPARE(clsBoundingBox(0, 0, 100000, 100000).getArea(), 10000000000.0);
    // A right edge beyond 32 bits cannot be computed: the step fails and gives 0.
    QCOMPARE(clsBoundingBox(kMax, 0, 10, 10).getXMax(), 0);
}

void tst_BoundingBox::tests_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<bool>("expected");
    const Box ten{0, 0, 10, 10};
    // The box covers columns 0 to 9, so 9 is inside and 10 is outside. The intersection rows use
    // the same limit: a box starting at 9 shares a column, one starting at 10 does not.
    QTest::newRow("point at the last unit") << ten << "point" << QVariantList{9, 9} << true;
    QTest::newRow("point one past") << ten << "point" << QVariantList{10, 9} << false;
    QTest::newRow("sharing a column intersects") << ten << "intersects" << QVariantList{QVariant::fromValue(Box{9, 0, 10, 10})} << true;
    QTest::newRow("abutting does not") << ten << "intersects" << QVariantList{QVariant::fromValue(Box{10, 0, 10, 10})} << false;
    QTest::newRow("lies within itself") << ten << "within" << QVariantList{QVariant::fromValue(ten)} << true;
    QTest::newRow("one unit beyond") << Box{1, 0, 10, 10} << "within" << QVariantList{QVariant::fromValue(ten)} << false;
    QTest::newRow("same edges") << ten << "same" << QVariantList{QVariant::fromValue(ten)} << true;
    QTest::newRow("other width") << ten << "same" << QVariantList{QVariant::fromValue(Box{0, 0, 11, 10})} << false;
    QTest::newRow("segment across") << ten << "line" << QVariantList{-5, 5, 20, 5} << true;
    QTest::newRow("segment touching the last column") << ten << "line" << QVariantList{9, -5, 9, 20} << true;
    QTest::newRow("segment beside") << ten << "line" << QVariantList{10, -5, 10, 20} << false;
    // Points on this segment satisfy x + y = 25, while the corner (9, 9) reaches only 18. The
    // segment's own bounding rectangle does overlap the box, so comparing rectangles would not be
    // enough.
    QTest::newRow("diagonal missing the corner") << ten << "line" << QVariantList{5, 20, 20, 5} << false;
    // This segment crosses no edge, so an answer based on edge crossings alone would miss it.
    QTest::newRow("segment inside") << ten << "line" << QVariantList{2, 2, 3, 3} << true;
}

void tst_BoundingBox::tests()
{
    QFETCH(Box, box);
    QFETCH(QString, test);
    QFETCH(QVariantList, args);
    QFETCH(bool, expected);
    const clsBoundingBox b = boxOf(box);
    bool result = false;
    if (test == "point") result = b.isPointInsideBoundingBox(args.at(0).toInt(), args.at(1).toInt());
    else if (test == "intersects") { const auto o = boxOf(args.at(0).value<Box>()); result = b.intersectsWith(&o); }
    else if (test == "within") result = b.liesWithin(boxOf(args.at(0).value<Box>()));
    else if (test == "same") { const auto o = boxOf(args.at(0).value<Box>()); result = b.isSameAs(&o); }
    else if (test == "line") result = b.isLineInsideBoundingBox(args.at(0).toInt(), args.at(1).toInt(), args.at(2).toInt(), args.at(3).toInt());
    QCOMPARE(result, expected);
    // The two methods that take a pointer must answer false for null, whatever the row expects for
    // its real box.
    if (test == "intersects" || test == "same")
        QVERIFY(!(test == "same" ? b.isSameAs(nullptr) : b.intersectsWith(nullptr)));
}

void tst_BoundingBox::transformations_data()
{
    QTest::addColumn<Box>("start");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<Box>("expected");
    const auto box = [](const Box& b) { return QVariant::fromValue(b); };
    const Box ten{0, 0, 10, 10};
    // The all-zero box still takes part: its x of 0 becomes the left edge, and the right edge
    // stays at 109, giving width 110.
    QTest::newRow("union with uninitialised reaches the origin") << Box{100, 100, 10, 10} << "unionWith" << QVariantList{box({0, 0, 0, 0})} << Box{0, 0, 110, 110};
    // Normalising swaps the edges when the right one lies left of x. Width 0 at 50 has its right
    // edge at 49, so the box becomes 49 to 50, width 2. Width -3 ends at 46 and becomes 46 to 50,
    // width 5.
    QTest::newRow("normalise width 0") << Box{50, 0, 0, 1} << "normalizeBox" << QVariantList{} << Box{49, 0, 2, 1};
    QTest::newRow("normalise width -3") << Box{50, 0, -3, 1} << "normalizeBox" << QVariantList{} << Box{46, 0, 5, 1};
    // Method 1 divides and method 2 multiplies. Division drops the fraction, so 11 / 2 gives 5 and
    // -5 / 2 gives -2.
    QTest::newRow("scale down truncates") << Box{5, 7, 11, 13} << "scaleBox" << QVariantList{1, 2} << Box{2, 3, 5, 6};
    QTest::newRow("scale down toward zero") << Box{-5, 0, 10, 10} << "scaleBox" << QVariantList{1, 2} << Box{-2, 0, 5, 5};
    QTest::newRow("scale by unknown method") << Box{5, 7, 11, 13} << "scaleBox" << QVariantList{3, 2} << Box{5, 7, 11, 13};
    // 5 * 2^30 exceeds 32 bits. A failed scaling leaves all four values as they were, not just the
    // one that overflowed.
    QTest::newRow("scale up overflowing fails") << Box{5, 7, 11, 13} << "scaleBox" << QVariantList{2, 1 << 30} << Box{5, 7, 11, 13};
    QTest::newRow("scale by zero fails") << Box{5, 7, 11, 13} << "scaleBox" << QVariantList{1, 0} << Box{5, 7, 11, 13};
    // The shift is half the change in size, rounded to even on a tie: (10 - 5) / 2 = 2.5 gives 2,
    // and in the rows below (10 - 13) / 2 = -1.5 gives -2.
    QTest::newRow("scale centred, 2.5 rounds to 2") << ten << "scaleCentered" << QVariantList{1, 2} << Box{2, 2, 5, 5};
    QTest::newRow("expand centred, -0.5 rounds to 0") << ten << "expandCentered" << QVariantList{1, 1} << Box{0, 0, 11, 11};
    QTest::newRow("expand centred, -1.5 rounds to -2") << ten << "expandCentered" << QVariantList{3, 3} << Box{-2, -2, 13, 13};
    // 10 - 15 = -5 ends up as width 5, and the shift (10 - 5) / 2 = 2.5 rounds to 2.
    QTest::newRow("expand centred through zero") << ten << "expandCentered" << QVariantList{-15, 0} << Box{2, 0, 5, 10};
    QTest::newRow("shrink 10 percent") << Box{0, 0, 1000, 500} << "shrinkCenteredBy" << QVariantList{10.0} << Box{50, 25, 900, 450};
    QTest::newRow("shrink 150 acts as 100") << Box{0, 0, 1000, 500} << "shrinkCenteredBy" << QVariantList{150.0} << Box{500, 250, 0, 0};
    // Both changes are 100 in size, so height decides: 100 - 100 = 0, and the width follows to 0.
    // Normalising 0 by 0 at the origin then gives -1 to 0 on both axes. Had width decided, the
    // result would be 300 by 150.
    QTest::newRow("proportional tie goes to height") << Box{0, 0, 200, 100} << "expandProportionally" << QVariantList{100, -100} << Box{-1, -1, 2, 2};
    QTest::newRow("proportional by width") << Box{0, 0, 200, 100} << "expandProportionally" << QVariantList{50, 0} << Box{0, 0, 250, 125};
    // The ratio is taken as 200 / 1, so 50 more units of height add 50 * 200 = 10000 to the width.
    QTest::newRow("proportional on height 0 uses 1") << Box{0, 0, 200, 0} << "expandProportionally" << QVariantList{0, 50} << Box{0, 0, 10200, 50};
    QTest::newRow("resize proportionally") << Box{0, 0, 200, 100} << "resizeProportionally" << QVariantList{400, 100} << Box{0, 0, 400, 200};
    QTest::newRow("expand centred proportionally") << Box{0, 0, 200, 100} << "expandCenteredProprtionally" << QVariantList{100, 0} << Box{-50, -25, 300, 150};
    // The right edge moves from 9 to -1, past the left edge at 0, so the edges swap and cover -1
    // to 0. Moving by -9 puts both edges on 0, width 1, and by -15 covers -6 to 0, width 7.
    QTest::newRow("edge onto the other less one turns to width 2") << ten << "modifyBox" << QVariantList{0, 0, -10, 0} << Box{-1, 0, 2, 10};
    QTest::newRow("edge onto the other") << ten << "modifyBox" << QVariantList{0, 0, -9, 0} << Box{0, 0, 1, 10};
    QTest::newRow("edge across the other flips") << ten << "modifyBox" << QVariantList{0, 0, -15, 0} << Box{-6, 0, 7, 10};
    QTest::newRow("edge beyond 32 bits fails") << ten << "modifyBox" << QVariantList{0, 0, kMax, 0} << ten;
    // Moving the right edge by 10 moves the left edge by 10 the other way, so the width grows by
    // 20.
    QTest::newRow("modify centred") << Box{0, 0, 100, 100} << "modifyCentered" << QVariantList{0, 0, 10, 0} << Box{-10, 0, 120, 100};
    QTest::newRow("proportional drag, height drives") << Box{0, 0, 200, 100} << "modifyProportionally" << QVariantList{0, 0, 0, 50, true, true} << Box{0, 0, 300, 150};
    // The two flags decide which side takes the derived growth. The width gains 100 to match the
    // height; here the right edge stays at 199, so x becomes 199 - 300 + 1 = -100.
    QTest::newRow("proportional drag from the far anchors") << Box{0, 0, 200, 100} << "modifyProportionally" << QVariantList{0, 0, 0, 50, false, false} << Box{-100, 0, 300, 150};
    QTest::newRow("shift mask 0 drags edges") << ten << "shiftMask" << QVariantList{0, 0, 0, 5, 0} << Box{0, 0, 15, 10};
    QTest::newRow("shift mask 1 keeps aspect") << Box{0, 0, 200, 100} << "shiftMask" << QVariantList{1, 0, 0, 0, 50} << Box{0, 0, 300, 150};
    QTest::newRow("shift mask 2 keeps centre") << Box{0, 0, 100, 100} << "shiftMask" << QVariantList{2, 0, 0, 10, 0} << Box{-10, 0, 120, 100};
    // Unlike mask 2, the movement is not doubled: the height grows by 50 in total, 25 on either
    // side, and the width follows by 100.
    QTest::newRow("shift mask 3 keeps both") << Box{0, 0, 200, 100} << "shiftMask" << QVariantList{3, 0, 0, 0, 50} << Box{-50, -25, 300, 150};
    // A mask above 3 behaves like 0, giving the same result as the plain modifyBox row with -10.
    QTest::newRow("shift mask 4 drags edges") << ten << "shiftMask" << QVariantList{4, 0, 0, -10, 0} << Box{-1, 0, 2, 10};
    // A box that fits is moved without changing its size: -10 to 39 becomes 0 to 49. It shrinks
    // only when it is larger than the limit.
    QTest::newRow("constrain: shifted right") << Box{-10, 0, 50, 50} << "constrain" << QVariantList{box({0, 0, 100, 100})} << Box{0, 0, 50, 50};
    QTest::newRow("constrain: shifted left") << Box{80, 0, 50, 50} << "constrain" << QVariantList{box({0, 0, 100, 100})} << Box{50, 0, 50, 50};
    QTest::newRow("constrain: shrunk to the limit") << Box{0, 0, 200, 50} << "constrain" << QVariantList{box({0, 0, 100, 100})} << Box{0, 0, 100, 50};
    // Both edges are clamped to 20, and since edges are inclusive the result is one unit wide, not
    // empty.
    QTest::newRow("crop outside collapses onto the edge") << ten << "crop" << QVariantList{box({20, 0, 10, 10})} << Box{20, 0, 1, 10};
    QTest::newRow("crop inside") << Box{-5, 2, 10, 3} << "crop" << QVariantList{box({0, 0, 100, 100})} << Box{0, 2, 5, 3};
    // The width must lose 1000 and the height 500, so width drives: 1000 * 2000 / 3000 rounds to
    // 667. The height may therefore still exceed the limit of 500.
    QTest::newRow("constrain keeping aspect, driven by the larger change") << Box{0, 0, 3000, 1000} << "constrainAspect" << QVariantList{box({0, 0, 2000, 500})} << Box{0, 0, 2000, 667};
    QTest::newRow("crop keeping aspect") << Box{-100, 0, 200, 100} << "cropAspect" << QVariantList{box({0, 0, 1000, 1000})} << Box{0, 0, 100, 50};
    // False selects the far edges: the target ends at 100 + 50 - 1 = 149, so x becomes 149 - 10 +
    // 1 = 140.
    QTest::newRow("align right and bottom edges") << ten << "alignWith" << QVariantList{box({100, 100, 50, 50}), false, false} << Box{140, 140, 10, 10};
    QTest::newRow("align left and top edges") << ten << "alignWith" << QVariantList{box({100, 100, 50, 50}), true, true} << Box{100, 100, 10, 10};
}

void tst_BoundingBox::transformations()
{
    QFETCH(Box, start);
    QFETCH(QString, op);
    QFETCH(QVariantList, args);
    QFETCH(Box, expected);
    // Captures messages while apply() runs, as some rows fail on purpose; those rows are judged
    // only by the resulting box.
    MessageCapture messages;
    clsBoundingBox box = boxOf(start);
    apply(box, op, args);
    QCOMPARE(valuesOf(box), expected);
}

void tst_BoundingBox::limitsAndOffsetsReportTheirFailures()
{
    MessageCapture messages;
    const clsBoundingBox ten(0, 0, 10, 10);
    const clsBoundingBox small(3, 0, 4, 4);
    const clsBoundingBox three(0, 0, 3, 3);
    QCOMPARE(ten.getHorizontalOffset(&small, clsBoundingBox::oaCentres), 0);
    // The centres are 4.5 and 1, and only their difference is rounded. Rounding the centres first
    // would give 4 - 1 = 3.
    QCOMPARE(ten.getHorizontalOffset(&three, clsBoundingBox::oaCentres), 4); // 3.5 rounds to 4
    // The sign is this box minus the other: 0 - 3.
    QCOMPARE(ten.getHorizontalOffset(&small, clsBoundingBox::oaLeadingEdges), -3);
    QCOMPARE(ten.getVerticalOffset(&three, clsBoundingBox::oaTrailingEdges), 7);
    QCOMPARE(ten.getVerticalOffset(&three, 0), 0);
    QVERIFY(messages.prompts.isEmpty());

    QCOMPARE(ten.getHorizontalOffset(nullptr, clsBoundingBox::oaCentres), 0);
    QCOMPARE(messages.count("getHorizontalOffset"), 1);
    const clsBoundingBox huge(kMax, 0, 10, 10);
    // The right edge of huge cannot be computed, so the answer is false and the failure is
    // reported under the method's name.
    QVERIFY(!huge.intersectsWith(&ten));
    QCOMPARE(messages.count("intersectsWith"), 1);
    clsBoundingBox box(kMax - 5, 0, 10, 10);
    box.constrainToBoundingBox(&ten);
    QCOMPARE(messages.count("constrainToBoundingBox"), 1);
    box.constrainToBoundingBox(nullptr); // no limit: nothing happens, nothing is reported
    // The total also proves that the null limit added no message to the three counted above.
    QCOMPARE(messages.prompts.size(), 3);
}

void tst_BoundingBox::anchorPoints_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<QList<QPoint>>("anchors");
    // Anchors run row by row, left to right and top to bottom, so index 4 is the centre. The
    // centre lies at 9 / 2 = 4.5, which rounds to 4.
    QTest::newRow("ten by ten") << Box{0, 0, 10, 10}
                                << QList<QPoint>{{0, 0}, {4, 0}, {9, 0}, {0, 4}, {4, 4}, {9, 4}, {0, 9}, {4, 9}, {9, 9}};
    QTest::newRow("centre 5.5 rounds to 6") << Box{1, 1, 10, 10}
                                            << QList<QPoint>{{1, 1}, {6, 1}, {10, 1}, {1, 6}, {6, 6}, {10, 6}, {1, 10}, {6, 10}, {10, 10}};
    QTest::newRow("width 1 shares x") << Box{7, 0, 1, 3}
                                      << QList<QPoint>{{7, 0}, {7, 0}, {7, 0}, {7, 1}, {7, 1}, {7, 1}, {7, 2}, {7, 2}, {7, 2}};
}

void tst_BoundingBox::anchorPoints()
{
    QFETCH(Box, box);
    QFETCH(QList<QPoint>, anchors);
    const clsBoundingBox b = boxOf(box);
    QList<QPoint> got;
    for (const auto& p : b.getAnchorPoints())
        got << pointOf(p);
    QCOMPARE(got, anchors);
    QCOMPARE(pointOf(b.getCenterPoint()), anchors.at(4));
    const auto corners = clsControlPoints::getBoxCorners(b);
    QCOMPARE(corners->getNumberOfPoints(), 4);
    // getPoint() counts from 1, and the corners go clockwise from the top left, hence anchor
    // indexes 0, 2, 8 and 6.
    QCOMPARE((QList<QPoint>{pointOf(corners->getPoint(1)), pointOf(corners->getPoint(2)), pointOf(corners->getPoint(3)),
                            pointOf(corners->getPoint(4))}),
             (QList<QPoint>{anchors.at(0), anchors.at(2), anchors.at(8), anchors.at(6)}));
}

void tst_BoundingBox::referencePointFollowsTheAngle()
{
    // Anchor index by horizontal and vertical alignment (rows) and angle 0, 90, 180, 270.
    const int table[9][4] = {{1, 7, 9, 3}, {2, 4, 8, 6}, {3, 1, 7, 9}, {4, 8, 6, 2}, {5, 5, 5, 5},
                             {6, 2, 4, 8}, {7, 9, 3, 1}, {8, 6, 2, 4}, {9, 3, 1, 7}};
    // Width and height differ so that a mix-up of the axes shows in the result.
    const clsBoundingBox box(0, 0, 10, 20);
    const auto anchors = box.getAnchorPoints();
    const int angles[4] = {0, 90, 180, 270};
    for (int row = 0; row < 9; ++row) {
        // Rows vary the horizontal alignment fastest, for example row 5 is h = 2, v = 1. The table
        // holds anchor numbers from 1, so 1 is subtracted to index the list.
        const int h = row % 3;
        const int v = row / 3;
        for (int a = 0; a < 4; ++a)
            QCOMPARE(pointOf(box.getRefPoint(angles[a], h, v)), pointOf(anchors.at(table[row][a] - 1)));
    }
    QCOMPARE(pointOf(box.getRefPoint(90, 0, 0)), QPoint(0, 19));
    QCOMPARE(pointOf(box.getRefPoint(45, 0, 0)), QPoint(9, 0)); // other angles act as 270
    QCOMPARE(pointOf(box.getRefPoint(0, 5, 5)), QPoint(0, 0)); // no such anchor: a new point
}

void tst_BoundingBox::inscribedEllipse()
{
    const clsBoundingBox box(0, 0, 201, 101);
    // A radius is half the distance between the inclusive edges: (201 - 1) / 2 = 100.
    QCOMPARE(box.getRadiusX(), 100);
    QCOMPARE(box.getRadiusY(), 50);
    QCOMPARE(box.getRadiusOfCurvature(0), 100.0);
    QCOMPARE(box.getRadiusOfCurvature(90), 50.0);
    // Angles beyond a full turn wrap, 450 - 360 = 90, and negative angles are accepted too.
    QCOMPARE(box.getRadiusOfCurvature(450), 50.0);
    QCOMPARE(box.getRadiusOfCurvature(-90), 50.0);
    // The second argument picks the half: 0 gives the upper point at y = 50 - 50 = 0, and 1 the
    // lower at y = 100.
    QCOMPARE(pointOf(box.getArcPoint(90, 0)), QPoint(100, 0));
    QCOMPARE(pointOf(box.getArcPoint(90, 1)), QPoint(100, 100));
    QCOMPARE(pointOf(box.getArcPoint(0, 0)), QPoint(200, 50));
    QCOMPARE(clsBoundingBox(0, 0, 10, 10).getRadiusX(), 4); // 4.5 rounds to 4
    // Widths 1 and 2 give half-distances of 0 and 0.5, both rounding to radius 0. The ellipse is
    // then flat, and the arc point falls back to the centre.
    for (int width : {1, 2}) {
        const clsBoundingBox thin(0, 0, width, 50);
        QCOMPARE(thin.getRadiusX(), 0);
        QCOMPARE(thin.getRadiusOfCurvature(30), 0.0);
        QCOMPARE(pointOf(thin.getArcPoint(30, 0)), pointOf(thin.getCenterPoint()));
    }
}

void tst_BoundingBox::persistence()
{
    const auto& s = TaggedTextSerializer::instance();
    const QString text = clsBoundingBox().writeObject();
    QCOMPARE(text, s.writeBlock("BoundingBox", "<X>0</X><Y>0</Y><Width>1</Width><Height>1</Height>"));
    // Starts from values unlike the saved ones, so the comparison passes only if all four fields
    // are read. readObject() expects the inner text, so the outer block is removed first.
    clsBoundingBox box(5, 5, 5, 5);
    box.readObject(s.readBlock(text, "BoundingBox"));
    QCOMPARE(valuesOf(box), Box({0, 0, 1, 1}));
    // Width is missing and keeps its earlier 1, because reading does not reset fields first.
    box.readObject("<X>12.5</X><Y>abc</Y><Height>-3.5</Height>");
    QCOMPARE(valuesOf(box), Box({12, 0, 1, -4})); // halves to even; a value that is no number leaves its field
}

void tst_BoundingBox::regionsAndConversions()
{
    const QRectF region = clsBoundingBox(10, 20, 5, 5).getWin32Region().boundingRect();
    // The region ends one past the inclusive edge, 14 + 1 = 15, so its size equals the box's width
    // and height.
    QCOMPARE(region, QRectF(QPointF(10, 20), QPointF(15, 25)));

    DrawSurface surface(200, 100, 100, 100); // 10 thousandths per pixel
    const auto pixels = clsBoundingBox(1000, 500, 1000, 200).getBoxInPixels(&surface);
    // Edges are converted, not sizes, and the width is then counted inclusively: 200 - 100 + 1 =
    // 101.
    QCOMPARE(valuesOf(*pixels), Box({100, 50, 101, 21})); // 1999 is pixel 199.9, rounded to 200
    // Columns 1000 and 1002 both round to pixel 100, leaving a width of 1.
    QCOMPARE(clsBoundingBox(1000, 500, 3, 3).getBoxInPixels(&surface)->getWidth(), 1);
    // The region's far side is exclusive, so it is 100 by 20 pixels where the box above is 101 by
    // 21.
    QCOMPARE(clsBoundingBox(1000, 500, 1000, 200).getWin32RegionInPixels(&surface).boundingRect(), QRect(100, 50, 100, 20));

    surface.setScreenOrigin(QPoint(300, 400));
    // The screen origin is added after the conversion to pixels: 100 + 300 and 50 + 400, with the
    // size unchanged.
    QCOMPARE(valuesOf(*clsBoundingBox(1000, 500, 1000, 200).getScreenAbsoluteBox(&surface)), Box({400, 450, 101, 21}));

    // Here sizes are converted directly: 1270 / 2.54 = 500, with no extra unit as in the pixel
    // case, and 5 / 2.54 = 1.97 rounds to 2.
    QCOMPARE(valuesOf(*clsBoundingBox(2540, 0, 1270, 5).getBoxInMeasuringUnits(11, 0)), Box({1000, 0, 500, 2}));

    // Fractional bounds show the rounding: 20.5 and 2000.5 are ties and go to the even 20 and
    // 2000, while -10.4 goes to -10.
    surface.setScale(-10.4, 20.5, 2000.5, 1000);
    clsBoundingBox device;
    QVERIFY(device.readDeviceBounds(&surface));
    QCOMPARE(valuesOf(device), Box({-10, 20, 2000, 1000}));
}

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included here, after
// the class definition.
QTEST_MAIN(tst_BoundingBox)
#include "tst_boundingbox.moc"
