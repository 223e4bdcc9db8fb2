/*
 * Checks a list of integer points that can act as an open or closed path: hit testing, insertion
 * by position, scaling, regions, drawing and storage as text. pointsOf() builds a list from
 * literal points and valuesOf() turns one back into plain values, so a check can compare a whole
 * list at once. The slots share no lists, and Qt Test feeds pointHitTest() one row at a time from
 * pointHitTest_data().
 */
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "base/clsBoundingBox.h"
#include "objects/clsControlPoints.h"
#include "platform/DrawSurface.h"

#include <QPainter>
#include <QtTest>

namespace {
ControlPointsPtr pointsOf(const QList<QPoint>& points)
{
    auto list = std::make_shared<clsControlPoints>();
    for (const QPoint& p : points)
        list->addPoint(p.x(), p.y());
    return list;
}

// Positions in the list count from 1 up to and including the number of points. An empty list gives
// an empty result.
QList<QPoint> valuesOf(const clsControlPoints& list)
{
    QList<QPoint> out;
    for (int i = 1; i <= list.getNumberOfPoints(); ++i)
        out << QPoint(list.getPoint(i)->getX(), list.getPoint(i)->getY());
    return out;
}
}

class tst_ControlPoints : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls this before it creates the application object, so the folder setup comes
    // first.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void pointHitTest_data();
    void pointHitTest();
    void rectangleHitTest();
    void insertRules();
    void scaling();
    void regionsAndPaths();
    void persistenceAndCopies();
};

// A segment of length L is hit when the distances from the probe to its two ends add up to at most
// L + 20. For L = 100 the limit is 120: (110, 0) gives 110 + 10 and hits, (111, 0) gives 111 + 11
// and misses.
void tst_ControlPoints::pointHitTest_data()
{
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<bool>("hit");
    const QList<QPoint> segment{{0, 0}, {100, 0}};
    QTest::newRow("on the segment") << segment << false << QPoint(50, 0) << true;
    QTest::newRow("10 beyond an end: distances add to L + 20") << segment << false << QPoint(110, 0) << true;
    QTest::newRow("11 beyond an end") << segment << false << QPoint(111, 0) << false;
    // Halfway along, both distances are equal: 33 aside gives about 2 * 59.9 = 119.8, 35 aside
    // about 2 * 61.0 = 122.1. The band is therefore an ellipse around the segment.
    QTest::newRow("band at the middle, 33 aside") << segment << false << QPoint(50, 33) << true;
    QTest::newRow("band at the middle, 35 aside") << segment << false << QPoint(50, 35) << false;
    QTest::newRow("two points never close") << segment << true << QPoint(50, 0) << true;
    // The closing segment runs from (1000, 1000) back to (0, 0) through (500, 500), so the flag
    // alone decides the next two rows.
    const QList<QPoint> triangle{{0, 0}, {1000, 0}, {1000, 1000}};
    QTest::newRow("closing segment of an open path") << triangle << false << QPoint(500, 500) << false;
    QTest::newRow("closing segment of a closed path") << triangle << true << QPoint(500, 500) << true;
    QTest::newRow("inside the triangle, off its lines") << triangle << true << QPoint(800, 300) << false;
    QTest::newRow("one point") << QList<QPoint>{{5, 5}} << true << QPoint(5, 5) << false;
    QTest::newRow("no points") << QList<QPoint>{} << true << QPoint(0, 0) << false;
}

void tst_ControlPoints::pointHitTest()
{
    QFETCH(QList<QPoint>, points);
    QFETCH(bool, closed);
    QFETCH(QPoint, probe);
    QFETCH(bool, hit);
    QCOMPARE(pointsOf(points)->isPointOnControlLines(probe.x(), probe.y(), closed), hit);
}

void tst_ControlPoints::rectangleHitTest()
{
    const auto triangle = pointsOf({{0, 0}, {1000, 0}, {1000, 1000}});
    const clsBoundingBox onClosing(490, 490, 20, 20);
    QVERIFY(!triangle->isRectOnControlLines(onClosing, false));
    QVERIFY(triangle->isRectOnControlLines(onClosing, true));
    QVERIFY(triangle->isRectOnControlLines(clsBoundingBox(998, 400, 5, 5), false));
    QVERIFY(!triangle->isRectOnControlLines(clsBoundingBox(800, 100, 50, 50), true));
    // The box surrounds the point, but a single point forms no line to hit.
    QVERIFY(!pointsOf({{0, 0}})->isRectOnControlLines(clsBoundingBox(-5, -5, 10, 10), true));
}

void tst_ControlPoints::insertRules()
{
    // The list grows from (1, 1) to (0, 0), (1, 1), then (3, 3) goes to the end and (2, 2) behind
    // position 2. Refused calls return false and leave the list as it was.
    clsControlPoints list;
    QVERIFY(list.addPointAfter(7, 1, 1)); // into an empty list it appends
    QVERIFY(!list.addPointAfter(2, 9, 9));
    QVERIFY(list.addPointBefore(1, 0, 0));
    QVERIFY(list.addPointBefore(9, 3, 3)); // beyond the last it appends
    QVERIFY(!list.addPointBefore(0, 9, 9));
    QVERIFY(list.addPointAfter(2, 2, 2));
    QCOMPARE(valuesOf(list), (QList<QPoint>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
    QVERIFY(!list.getPoint(5));
    QVERIFY(!list.remove(0));
    QVERIFY(list.remove(1));
    QCOMPARE(list.getNumberOfPoints(), 3);
}

void tst_ControlPoints::scaling()
{
    auto list = pointsOf({{-7, 7}, {1 << 30, 3}});
    // Division truncates toward zero: -7 / 3 becomes -2, not -3.
    list->scalePoints(clsBoundingBox::smDivide, 3);
    QCOMPARE(valuesOf(*list), (QList<QPoint>{{-2, 2}, {(1 << 30) / 3, 1}}));
    list = pointsOf({{-7, 7}, {1 << 30, 3}});
    list->scalePoints(clsBoundingBox::smMultiply, 4); // the second point overflows and keeps its coordinates
    QCOMPARE(valuesOf(*list), (QList<QPoint>{{-28, 28}, {1 << 30, 3}}));
    list->scalePoints(clsBoundingBox::smMultiply, 0);
    QCOMPARE(valuesOf(*list), (QList<QPoint>{{0, 0}, {0, 0}}));
    list->scalePoints(clsBoundingBox::smDivide, 0); // division by zero: every point stays
    QCOMPARE(valuesOf(*list), (QList<QPoint>{{0, 0}, {0, 0}}));
}

void tst_ControlPoints::regionsAndPaths()
{
    const auto two = pointsOf({{0, 0}, {1000, 1000}});
    QVERIFY(two->getWin32Region().isEmpty());
    const auto triangle = pointsOf({{0, 0}, {1000, 0}, {1000, 1000}});
    QVERIFY(triangle->getWin32Region().contains(QPointF(800, 300)));
    QVERIFY(!triangle->getWin32Region().contains(QPointF(300, 800)));

    // Ten units make one pixel on this surface, so (800, 300) lands on pixel (80, 30).
    DrawSurface surface(200, 200, 100, 100);
    const QRegion pixels = triangle->getWin32RegionInPixels(&surface);
    QVERIFY(pixels.contains(QPoint(80, 30)));
    QVERIFY(!pixels.contains(QPoint(30, 80)));

    // Two points with the path closed draw one line.
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setPen(Qt::black);
        pointsOf({{2, 2}, {2, 17}})->drawPath(&painter, true);
    }
    // A black pixel in column 2 counts 1 and one elsewhere counts 100, so a stray pixel cannot go
    // unnoticed. Rows 2 to 17 give 16.
    int dark = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            dark += image.pixel(x, y) == qRgb(0, 0, 0) ? (x == 2 ? 1 : 100) : 0;
    QCOMPARE(dark, 16);

    // The conversion rewrites the points in place: (1000, 500) scales to (100, 50), and the origin
    // (10, 20) moves it to (110, 70).
    auto corners = pointsOf({{0, 0}, {1000, 500}});
    surface.setScreenOrigin(QPoint(10, 20));
    corners->convertToScreenCoordinates(&surface);
    QCOMPARE(valuesOf(*corners), (QList<QPoint>{{10, 20}, {110, 70}}));
}

void tst_ControlPoints::persistenceAndCopies()
{
    const auto source = pointsOf({{1, 2}, {-3, 4}, {5, -6}});
    const QString text = source->writeObject();
    QVERIFY(text.startsWith("<ControlPoints>\r\n<ArrayList>"));
    clsControlPoints back;
    back.readObject(text);
    QCOMPARE(valuesOf(back), valuesOf(*source));

    // A stored count that disagrees with the items leaves the list empty, even though it held
    // three points from the read before.
    QString mismatched = text;
    mismatched.replace("<NumberOfItems>3</NumberOfItems>", "<NumberOfItems>2</NumberOfItems>");
    back.readObject(mismatched);
    QCOMPARE(back.getNumberOfPoints(), 0);

    // assignObject() copies the points themselves, so moving one in the copy leaves the source
    // alone.
    clsControlPoints copy;
    QVERIFY(copy.assignObject(source.get()));
    copy.getPoint(1)->setPoint(99, 99);
    QCOMPARE(source->getPoint(1)->getX(), 1);

    // add() keeps the caller's object instead of a copy, so a later change through the shared
    // pointer shows in the list.
    auto shared = std::make_shared<clsPoint>(7, 7);
    source->add(shared);
    shared->setX(8);
    QCOMPARE(source->getPoint(4)->getX(), 8);
}

QTEST_MAIN(tst_ControlPoints)
#include "tst_controlpoints.moc"
