/*
 * Tests the line object through its four end coordinates, from which its boxes, hits and drawing
 * follow. The tests build a line, apply an operation and compare the ends or a box as a list of
 * numbers, or look at the answer, a pixel or the saved text. Tables drive the box and resize
 * tests; the others use fixed examples. Sizes count both end units, so a line from 0 to 1000 is
 * 1001 wide.
 */
#include "common/DrawCanvas.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "objects/clsLine.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/TaggedTextSerializer.h"

#include <QtTest>

using namespace modDesignObjectTypes;

namespace {
using Ends = QList<int>;
// The order is x1, y1, x2, y2, the same as the helper below takes; the older text format uses
// another one.
Ends endsOf(const clsLine& l) { return {l.getX1(), l.getY1(), l.getX2(), l.getY2()}; }
Ends boxOf(const BoundingBoxPtr& b) { return {b->getX(), b->getY(), b->getWidth(), b->getHeight()}; }

std::unique_ptr<clsLine> line(const Ends& e)
{
    auto l = std::make_unique<clsLine>();
    l->setX1(e.at(0));
    l->setY1(e.at(1));
    l->setX2(e.at(2));
    l->setY2(e.at(3));
    return l;
}
}

class tst_Line : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void boxesFromTheEnds_data();
    void boxesFromTheEnds();
    void resizing_data();
    void resizing();
    void hitTests();
    void properties();
    void drawing();
    void persistence();
};

void tst_Line::boxesFromTheEnds_data()
{
    QTest::addColumn<Ends>("ends");
    QTest::addColumn<double>("width");
    QTest::addColumn<Ends>("box");
    QTest::addColumn<Ends>("updateArea");
    QTest::newRow("a dot") << Ends{100, 200, 100, 200} << 0.0 << Ends{100, 200, 1, 1} << Ends{100, 200, 1, 1};
    // Half of 14 is 7 on each side: x is 0 - 7, y is 500 - 7, the width 1001 + 14 and the height 1
    // + 14.
    QTest::newRow("horizontal, width 14") << Ends{0, 500, 1000, 500} << 14.0 << Ends{0, 500, 1001, 1}
                                          << Ends{-7, 493, 1015, 15};
    QTest::newRow("width 14.5 counts 14") << Ends{0, 500, 1000, 500} << 14.5 << Ends{0, 500, 1001, 1}
                                          << Ends{-7, 493, 1015, 15};
    // Halves go to the even neighbour, 14.5 to 14 and 15.5 to 16, so the margin here is 8.
    QTest::newRow("width 15.5 counts 16") << Ends{0, 500, 1000, 500} << 15.5 << Ends{0, 500, 1001, 1}
                                          << Ends{-8, 492, 1017, 17};
    QTest::newRow("right to left, bottom up") << Ends{1000, 800, 0, 0} << 0.0 << Ends{0, 0, 1001, 801}
                                              << Ends{0, 0, 1001, 801};
}

void tst_Line::boxesFromTheEnds()
{
    QFETCH(Ends, ends);
    QFETCH(double, width);
    QFETCH(Ends, box);
    QFETCH(Ends, updateArea);
    const auto l = line(ends);
    l->getDrawProperties()->setDrawWidth(width);
    QCOMPARE(boxOf(l->getBoundingBox()), box);
    QCOMPARE(boxOf(l->getUpdateArea()), updateArea);
}

void tst_Line::resizing_data()
{
    QTest::addColumn<Ends>("ends");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<Ends>("arguments");
    QTest::addColumn<Ends>("result");
    // The new end is the smaller coordinate plus the size less one: 0 + 101 - 1 is 100 and 0 + 501
    // - 1 is 500.
    QTest::newRow("resize keeps the smaller end") << Ends{0, 0, 1000, 500} << "resize" << Ends{101, 501}
                                                  << Ends{0, 0, 100, 500};
    // The larger x belongs to the first end here, so that one moves to 0 + 501 - 1 and the
    // direction of the line is kept.
    QTest::newRow("resize of a right-to-left line moves its first end") << Ends{1000, 0, 0, 0} << "resize"
                                                                        << Ends{501, 1} << Ends{500, 0, 0, 0};
    QTest::newRow("modify moves the first end by the first offsets") << Ends{1000, 0, 0, 0} << "modify"
                                                                     << Ends{10, 20, 30, 40} << Ends{1010, 20, 30, 40};
    QTest::newRow("move") << Ends{1, 2, 3, 4} << "move" << Ends{10, -10} << Ends{11, -8, 13, -6};
    // Reshape takes x, y, width and height, hence the second end at 5 + 11 - 1 and 5 + 21 - 1.
    QTest::newRow("reshape") << Ends{0, 0, 1000, 1000} << "reshape" << Ends{5, 5, 11, 21} << Ends{5, 5, 15, 25};
}

void tst_Line::resizing()
{
    QFETCH(Ends, ends);
    QFETCH(QString, operation);
    QFETCH(Ends, arguments);
    QFETCH(Ends, result);
    auto l = line(ends);
    if (operation == u"resize")
        l->resize(arguments.at(0), arguments.at(1));
    else if (operation == u"modify")
        l->modify(arguments.at(0), arguments.at(1), arguments.at(2), arguments.at(3));
    else if (operation == u"move")
        l->move(arguments.at(0), arguments.at(1));
    else
        l->reshape(arguments.at(0), arguments.at(1), arguments.at(2), arguments.at(3));
    QCOMPARE(endsOf(*l), result);

    auto scaled = line({3, 5, 7, 9});
    scaled->rescale(0.5, 0.5); // 1.5, 2.5, 3.5 and 4.5 round half to even
    // The parentheses keep the macro from splitting the list at its commas.
    QCOMPARE(endsOf(*scaled), (Ends{2, 2, 4, 4}));
}

void tst_Line::hitTests()
{
    const auto l = line({0, 0, 1000, 0});
    QVERIFY(l->isPointOnObject(500, 103));  // both distances 510.499, rounded 510: 1020 <= 1020
    QVERIFY(!l->isPointOnObject(500, 104)); // both 510.70, rounded 511
    // Beyond the end the distances are 1010 and 10, together 1020 and just inside; one unit
    // further they are 1011 and 11, which is 1022.
    QVERIFY(l->isPointOnObject(1010, 0));
    QVERIFY(!l->isPointOnObject(1011, 0));
    // The first box spans y from -50 to 49 and so holds the line at y 0; the second starts at y
    // 50.
    const clsBoundingBox crossing(400, -50, 100, 100);
    const clsBoundingBox beside(400, 50, 100, 100);
    QVERIFY(l->isRectOnObject(&crossing));
    QVERIFY(!l->isRectOnObject(&beside));
    QVERIFY(!l->isRectOnObject(nullptr));
    QCOMPARE(l->getControlPoints()->getNumberOfPoints(), 2);
}

void tst_Line::properties()
{
    const auto l = line({0, 0, 10, 10});
    // A line has no fill: it answers white and refuses a change.
    QCOMPARE(l->getProperty(prFillColor).toLongLong(), qint64(0xFFFFFF));
    QVERIFY(!l->setProperty(prFillColor, 0x123456));
    QVERIFY(!l->isPropertyEditable(prFillColor));
    QVERIFY(l->isPropertyEditable(prLineColor) && l->isPropertyEditable(prLinePattern) && l->isPropertyEditable(prLineWidth));
    l->getDrawProperties()->setDrawWidth(3);
    // The answer tells whether the value changed, so setting the width it already has gives false.
    QVERIFY(!l->setProperty(prLineWidth, 3.0));
    QVERIFY(l->setProperty(prLineWidth, 4.5));
    QCOMPARE(l->getProperty(prLineWidth).toDouble(), 4.5);
    QVERIFY(l->setProperty(prLineColor, 0x0000FF));
    QVERIFY(!l->setProperty(prLineColor, 0x0000FF));
    QVERIFY(l->setProperty(prLinePattern, 2));
    QVERIFY(!l->setProperty(99, 1));
    QVERIFY(!l->getProperty(99).isValid());
}

void tst_Line::drawing()
{
    DrawCanvas canvas;
    auto l = line({100, 500, 1900, 500});
    // The red part sits in the low byte, so 0x0000FF shows as qRgb(255, 0, 0).
    l->getDrawProperties()->setDrawColor(0x0000FF);
    l->getDrawProperties()->setDrawWidth(30);
    l->draw(canvas.context);
    QCOMPARE(canvas.pixel(100, 50), qRgb(255, 0, 0));

    // On the black panel the line draws black and keeps its own colour.
    DrawCanvas black;
    black.context.getDrawAttributes().setCurrentPrintPanel(DrawAttributes::ppBlack);
    l->draw(black.context);
    QCOMPARE(black.pixel(100, 50), qRgb(0, 0, 0));
    QCOMPARE(l->getDrawProperties()->getDrawColor(), quint32(0x0000FF));

    // The thumbnail is the diagonal inset by 5 on the device's scale.
    DrawCanvas thumb(100, 60, 1000); // one unit per pixel
    l->getDrawProperties()->setDrawWidth(1);
    l->drawThumbnailPicture(thumb.context);
    // The diagonal runs from (5, 5) to (95, 55) on the 100 by 60 device, so (2, 2) keeps the
    // background.
    QCOMPARE(thumb.pixel(5, 5), qRgb(255, 0, 0));
    QCOMPARE(thumb.pixel(2, 2), qRgb(255, 255, 255));
    QCOMPARE(thumb.pixel(95, 55), qRgb(255, 0, 0));
}

void tst_Line::persistence()
{
    auto l = line({-10, 20, 30000, 40});
    l->getDrawProperties()->setDrawColor(0x00FF00);
    l->getDrawProperties()->setDrawWidth(12.5);
    clsLine back;
    back.readObject(l->writeObject());
    QVERIFY(back.isSameAs(*l));
    QVERIFY(l->writeObject().startsWith("<Line>"));

    // An older release kept "x1|x2|y1|y2" between COORDI markers.
    clsLine old;
    old.readObject(QStringLiteral("<#COORDI#>10|20|30|40<##COORDI##><DrawProperties>\r\n<DrawColor>255</DrawColor>\r\n</DrawProperties>"));
    QCOMPARE(endsOf(old), (Ends{10, 30, 20, 40}));
    QCOMPARE(old.getDrawProperties()->getDrawColor(), quint32(255));

    MessageCapture messages;
    clsLine damaged;
    // A value other than 10, so the check below shows that the read replaced it.
    damaged.setX1(7);
    // Two of the four numbers: x1 and x2 are taken before y1 is missed, and the failure is
    // reported once.
    damaged.readObject(QStringLiteral("<#COORDI#>10|20<##COORDI##>"));
    QCOMPARE(damaged.getX1(), 10); // what was read before the failure stays
    QCOMPARE(damaged.getX2(), 20);
    QCOMPARE(messages.count("ReadR5LineBetween"), 1);
}

QTEST_MAIN(tst_Line)
#include "tst_line.moc"
