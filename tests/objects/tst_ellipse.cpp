/*
 * Checks clsEllipse, which covers full ellipses, arcs, pies and rings, told apart by two angles
 * and an inner radius percentage. Some slots test the stored state, the box arithmetic and the hit
 * tests directly. The drawing slots take a prepared object from shape(), draw it on a DrawCanvas
 * and read single pixels, where y grows downwards while angles grow anticlockwise from the right.
 * Filled areas are compared at one exact pixel; outlines go through nearby(), which allows for
 * rounding by a pixel. The slots share no objects, so they do not depend on their order.
 */
#include "common/DrawCanvas.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "objects/clsEllipse.h"
#include "objects/modDesignObjectTypes.h"

#include <QtTest>

using namespace modDesignObjectTypes;

namespace {
constexpr quint32 kRed = 0x0000FF; // 0x00BBGGRR
constexpr quint32 kBlue = 0xFF0000;
const QRgb kWhitePixel = qRgb(255, 255, 255);
const QRgb kRedPixel = qRgb(255, 0, 0);
const QRgb kBlackPixel = qRgb(0, 0, 0);

using Box = QList<int>;
// Puts a box into one list in the order x, y, width, height, so that a single QCOMPARE checks all
// four numbers.
Box boxOf(const BoundingBoxPtr& b) { return {b->getX(), b->getY(), b->getWidth(), b->getHeight()}; }

// A shape whose bounds run from 100 to 1900 both ways: on the 100 dots-per-inch canvas its centre
// is pixel (100, 100) and its radius 90 pixels. Red fill, black one-pixel outline.
std::unique_ptr<clsEllipse> shape(int start, int end, double inner, int direction = 0)
{
    auto e = std::make_unique<clsEllipse>();
    // Edges are inclusive: 100 + 1801 - 1 = 1900, which puts the centre exactly on 1000.
    e->reshape(100, 100, 1801, 1801);
    e->setArcStartAngle(start);
    e->setArcEndAngle(end);
    e->setInnerRadiusPercentage(inner);
    e->setArcDirection(direction);
    e->getFillProperties()->setFillColor(kRed);
    e->getFillProperties()->setfillPattern(0);
    e->getDrawProperties()->setDrawColor(0);
    e->getDrawProperties()->setDrawPattern(0);
    e->getDrawProperties()->setDrawWidth(10);
    return e;
}

// True when a pixel of the colour lies within one pixel of the point.
bool nearby(const QImage& image, int x, int y, QRgb colour)
{
    // Looks at the 3 by 3 block round the point, so callers must keep the point at least one pixel
    // away from the image border.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.pixel(x + dx, y + dy) == colour)
                return true;
    return false;
}
}

class tst_Ellipse : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void kinds_data();
    void kinds();
    void anglesAndInnerRadiusAreNormalised();
    void properties();
    void geometry();
    void hitTests();
    void pieEdges();
    void ringEdges();
    void sweepsAndDirections();
    void gradientsKeepToTheShape();
    void blackPanelAndThumbnail();
    void persistence();
};

void tst_Ellipse::kinds_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<double>("inner");
    QTest::addColumn<QString>("kind");
    QTest::newRow("new object") << 0 << 360 << 0.0 << "ellipse";
    // Equal angles count as a full turn, and that wins over the inner radius of 100, which would
    // make a partial sweep an arc.
    QTest::newRow("equal angles 90, 90") << 90 << 90 << 100.0 << "ellipse";
    QTest::newRow("arc") << 30 << 120 << 100.0 << "arc";
    QTest::newRow("pie sector") << 30 << 120 << 0.0 << "pie";
    QTest::newRow("ring sector") << 30 << 120 << 40.0 << "pie";
    // A full sweep is an ellipse only without a hole; an inner radius of 40 turns it into a pie.
    QTest::newRow("full ring") << 0 << 360 << 40.0 << "pie";
}

void tst_Ellipse::kinds()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(double, inner);
    QFETCH(QString, kind);
    clsEllipse e;
    e.setArcStartAngle(start);
    e.setArcEndAngle(end);
    e.setInnerRadiusPercentage(inner);
    // All three predicates are compared in every row, so a shape that claimed two kinds at once
    // would fail.
    QCOMPARE(e.isEllipse(), kind == u"ellipse");
    QCOMPARE(e.isArc(), kind == u"arc");
    QCOMPARE(e.isPie(), kind == u"pie");
}

void tst_Ellipse::anglesAndInnerRadiusAreNormalised()
{
    clsEllipse e;
    QCOMPARE(e.getArcEndAngle(), 360);
    // Start angles are brought into 0 to 359, so 360 becomes 0.
    const QList<QPair<int, int>> starts = {{-90, 270}, {360, 0}, {450, 90}};
    for (const auto& [given, stored] : starts) {
        e.setArcStartAngle(given);
        QCOMPARE(e.getArcStartAngle(), stored);
    }
    // The end angle alone may stay at 360, because 0 to 360 is how a full sweep is stored. Other
    // full turns still collapse, as 720 to 0 shows.
    const QList<QPair<int, int>> ends = {{360, 360}, {720, 0}, {-30, 330}};
    for (const auto& [given, stored] : ends) {
        e.setArcEndAngle(given);
        QCOMPARE(e.getArcEndAngle(), stored);
    }
    e.setInnerRadiusPercentage(-5);
    QCOMPARE(e.getInnerRadiusPercentage(), 0.0);
    e.setInnerRadiusPercentage(150);
    QCOMPARE(e.getInnerRadiusPercentage(), 100.0);
    e.setInnerRadiusPercentage(37.5);
    QCOMPARE(e.getInnerRadiusPercentage(), 37.5);
}

void tst_Ellipse::properties()
{
    clsEllipse e;
    e.getDrawProperties()->setDrawColor(1);
    // The result tells whether the value changed, so setting 7 a second time gives false.
    QVERIFY(e.setProperty(prLineColor, 7));
    QCOMPARE(e.getDrawProperties()->getDrawColor(), quint32(7));
    QVERIFY(!e.setProperty(prLineColor, 7)); // the value already held
    // From here the line and fill colour properties go to the gradient's start and end colours.
    // The line's own colour keeps the 7 set before.
    e.getFillProperties()->setFillStyle(clsFillProperties::fsGradient);
    QVERIFY(e.setProperty(prLineColor, 9));
    QCOMPARE(e.getFillProperties()->getGradientProperties()->getStartColor(), quint32(9));
    QCOMPARE(e.getDrawProperties()->getDrawColor(), quint32(7));
    QVERIFY(e.setProperty(prFillColor, 11));
    QCOMPARE(e.getFillProperties()->getGradientProperties()->getEndColor(), quint32(11));
    QVERIFY(!e.isPropertyEditable(prFillPattern));
    QVERIFY(e.getProperty(prGradientFill).toBool());
    e.getFillProperties()->setFillStyle(clsFillProperties::fsPattern);
    QVERIFY(e.isPropertyEditable(prFillPattern));
    QVERIFY(!e.getProperty(prGradientFill).toBool());
    // Not editable does not mean not settable: setProperty took this same property above.
    QVERIFY(!e.isPropertyEditable(prLineColor));
    QVERIFY(e.isPropertyEditable(prLinePattern) && e.isPropertyEditable(prLineWidth));
    QVERIFY(e.setProperty(prLineWidth, 2.5));
    QVERIFY(!e.setProperty(prLineWidth, 2.5));
    // An ellipse has no angle property: setting it reports no change and reading it gives an
    // invalid QVariant.
    QVERIFY(!e.setProperty(prAngle, 45));
    QVERIFY(!e.getProperty(prAngle).isValid());
}

void tst_Ellipse::geometry()
{
    clsEllipse e;
    e.reshape(100, 200, 300, 400);
    const BoundingBoxPtr copy = e.getBoundingBox();
    copy->moveTo(0, 0);
    QCOMPARE(e.getLeft(), 100); // a copy
    e.getFillProperties()->setFillColor(0x123456);
    QCOMPARE(e.getFillProperties()->getFillColor(), quint32(0x123456)); // the owned object

    // The right edge goes from 399 to -101 and becomes the left one. The old left edge 100 is now
    // the right one, and -101 to 100 inclusive is 202 wide.
    e.modify(0, 0, -500, 0); // the right edge crosses the left one
    QCOMPARE(boxOf(e.getBoundingBox()), (Box{-101, 200, 202, 400}));

    clsBoundingBox box(0, 0, 1000, 500);
    // Fifty percent leaves a quarter of the size on each side: edges at 250 and 750, 501 units
    // inclusive, and at 125 and 375, 251 units. The extra parentheses keep the commas in the
    // braces from splitting the macro's arguments.
    QCOMPARE(boxOf(e.getInnerBoundingBox(box, 50)), (Box{250, 125, 501, 251}));
    e.getDrawProperties()->setDrawWidth(10.5);
    e.reshape(0, 0, 100, 100);
    // Half of the line width 10.5, cut to 5, is added on each side: 100 + 2 * 5 = 110.
    QCOMPARE(boxOf(e.getUpdateArea()), (Box{-5, -5, 110, 110}));
}

void tst_Ellipse::hitTests()
{
    clsEllipse full; // transparent full ellipse is hit anywhere inside
    full.reshape(0, 0, 2001, 2001);
    full.getFillProperties()->setfillPattern(1);
    QVERIFY(full.isPointOnObject(1000, 1000));
    // The corner point is about 1273 from the centre (1000, 1000), beyond the radius of 1000.
    QVERIFY(!full.isPointOnObject(100, 100)); // a corner of the box lies outside the ellipse

    clsEllipse ring = full;
    ring.setInnerRadiusPercentage(40);
    // The hole has radius 400, so the centre misses, while the next point, 700 below the centre,
    // lies in the ring.
    QVERIFY(!ring.isPointOnObject(1000, 1000));
    QVERIFY(ring.isPointOnObject(1000, 1700));

    clsEllipse arc = full; // the upper right quarter circle, radius 1000 about (1000, 1000)
    arc.setArcStartAngle(0);
    arc.setArcEndAngle(90);
    arc.setInnerRadiusPercentage(100);
    // An arc is hit only near its line: 50 units to either side still count, 150 do not.
    QVERIFY(arc.isPointOnObject(1000 + 742, 1000 - 742)); // 1050 from the centre at 45 degrees
    QVERIFY(arc.isPointOnObject(1000 + 672, 1000 - 672)); // 950
    QVERIFY(!arc.isPointOnObject(1000 + 813, 1000 - 813)); // 1150
    QVERIFY(!arc.isPointOnObject(1000, 1000));
    QVERIFY(!arc.isPointOnObject(1000 - 742, 1000 + 742)); // outside the sector
    // The first box spans x 1980 to 2019 and y 940 to 979, where the arc passes at about x 1999.
    // The second surrounds the centre without reaching the line.
    const clsBoundingBox onLine(1980, 940, 40, 40);
    const clsBoundingBox inside(900, 900, 200, 200);
    QVERIFY(arc.isRectOnObject(&onLine));
    QVERIFY(!arc.isRectOnObject(&inside));
    QVERIFY(!arc.isRectOnObject(nullptr));
}

void tst_Ellipse::pieEdges()
{
    DrawCanvas canvas;
    shape(0, 90, 0)->draw(canvas.context);
    const QImage image = canvas.image();
    // Fifty pixels across and fifty up is about 71 from the centre, well inside the radius of 90
    // and clear of the outline.
    QCOMPARE(image.pixel(150, 50), kRedPixel);   // upper right quarter
    QCOMPARE(image.pixel(150, 150), kWhitePixel); // lower right
    QCOMPARE(image.pixel(50, 50), kWhitePixel);   // upper left
    QVERIFY(nearby(image, 140, 100, kBlackPixel)); // the edge at 0 degrees runs to the centre
    QVERIFY(nearby(image, 100, 50, kBlackPixel));  // the edge at 90 degrees
    QVERIFY(nearby(image, 164, 36, kBlackPixel));  // the arc at 45 degrees
    QVERIFY(!nearby(image, 100, 150, kBlackPixel)); // no line below the centre

    // Without a line only the fill is drawn.
    DrawCanvas noLine;
    auto pie = shape(0, 90, 0);
    pie->getDrawProperties()->setDrawPattern(5);
    pie->draw(noLine.context);
    QVERIFY(!nearby(noLine.image(), 140, 100, kBlackPixel));
    QCOMPARE(noLine.pixel(150, 50), kRedPixel);
}

void tst_Ellipse::ringEdges()
{
    DrawCanvas canvas;
    shape(0, 360, 40)->draw(canvas.context);
    const QImage image = canvas.image();
    QCOMPARE(image.pixel(100, 100), kWhitePixel); // the hole
    QCOMPARE(image.pixel(160, 100), kRedPixel);   // the ring
    QCOMPARE(image.pixel(40, 100), kRedPixel);
    QVERIFY(nearby(image, 136, 100, kBlackPixel)); // inner outline at 36 pixels
    QVERIFY(nearby(image, 190, 100, kBlackPixel)); // outer outline at 90 pixels
    // This point lies on the 0 degree ray, 18 pixels from the centre, where a radial edge would
    // show if the ring were outlined like a sector.
    QVERIFY(!nearby(image, 118, 100, kBlackPixel)); // no radial edge inside the hole
}

void tst_Ellipse::sweepsAndDirections()
{
    DrawCanvas clockwise;
    shape(0, 90, 0, 1)->draw(clockwise.context);
    QCOMPARE(clockwise.pixel(150, 150), kRedPixel); // the lower right quarter
    QCOMPARE(clockwise.pixel(150, 50), kWhitePixel);

    DrawCanvas rightHalf;
    // The end is smaller than the start, so a full turn is added to it: from straight down,
    // through the right, to straight up.
    shape(270, 90, 0)->draw(rightHalf.context); // sweeps 270 to 450
    QCOMPARE(rightHalf.pixel(150, 60), kRedPixel);
    QCOMPARE(rightHalf.pixel(150, 140), kRedPixel);
    QCOMPARE(rightHalf.pixel(50, 100), kWhitePixel);
}

void tst_Ellipse::gradientsKeepToTheShape()
{
    DrawCanvas canvas;
    auto pie = shape(0, 90, 0);
    pie->getFillProperties()->setFillStyle(clsFillProperties::fsGradient);
    pie->getFillProperties()->getGradientProperties()->setStartColor(kRed);
    pie->getFillProperties()->getGradientProperties()->setEndColor(kBlue);
    // Pattern 5 draws no line, so the pixels below show the gradient alone.
    pie->getDrawProperties()->setDrawPattern(5);
    pie->draw(canvas.context);
    // The exact mix of red and blue at this point is left open; it only has to be painted.
    QVERIFY(canvas.pixel(150, 50) != kWhitePixel);
    QCOMPARE(canvas.pixel(150, 150), kWhitePixel); // the gradient stays in the sector
    QCOMPARE(canvas.pixel(50, 50), kWhitePixel);
    QCOMPARE(pie->getFillProperties()->getfillPattern(), 0); // put back after drawing

    // An arc draws only its line, never a gradient.
    DrawCanvas arcCanvas;
    auto arc = shape(0, 90, 100);
    arc->getFillProperties()->setFillStyle(clsFillProperties::fsGradient);
    arc->draw(arcCanvas.context);
    QCOMPARE(arcCanvas.pixel(150, 50), kWhitePixel);
    QVERIFY(nearby(arcCanvas.image(), 164, 36, kBlackPixel));
}

void tst_Ellipse::blackPanelAndThumbnail()
{
    DrawCanvas canvas;
    canvas.context.getDrawAttributes().setCurrentPrintPanel(DrawAttributes::ppBlack);
    auto e = shape(0, 360, 0);
    // On the black panel the red fill must print black, and only for the drawing: the stored
    // colour is compared afterwards.
    e->draw(canvas.context);
    QCOMPARE(canvas.pixel(100, 100), kBlackPixel);
    QCOMPARE(e->getFillProperties()->getFillColor(), kRed);

    DrawCanvas thumb(100, 60, 1000); // one unit per pixel: left 5, top 5, width 95, height 55
    // One unit is one pixel on this canvas, so the width of 10 would give a ten-pixel outline.
    e->getDrawProperties()->setDrawWidth(1);
    e->drawThumbnailPicture(thumb.context);
    QCOMPARE(thumb.pixel(50, 32), kRedPixel);
    QCOMPARE(thumb.pixel(2, 32), kWhitePixel);
    QVERIFY(nearby(thumb.image(), 5, 32, kBlackPixel));
}

void tst_Ellipse::persistence()
{
    auto e = shape(30, 300, 37.5, 1);
    e->getFillProperties()->setFillStyle(clsFillProperties::fsGradient);
    clsEllipse back;
    back.readObject(e->writeObject());
    QVERIFY(back.isSameAs(*e));

    // A current text without the inner radius leaves it as it was.
    QString text = e->writeObject();
    text.remove(QRegularExpression(QStringLiteral("<InnerRadiusPercentage>.*</InnerRadiusPercentage>")));
    clsEllipse partial;
    // 12 differs from both the default 0 and the written 37.5, so the check shows that a missing
    // tag leaves the value alone. The end angle shows that the rest was still read.
    partial.setInnerRadiusPercentage(12);
    partial.readObject(text);
    QCOMPARE(partial.getInnerRadiusPercentage(), 12.0);
    QCOMPARE(partial.getArcEndAngle(), 300);

    // An older release: "height|width|x|y" between COORDI markers.
    clsEllipse old;
    old.readObject(QStringLiteral("<#COORDI#>500|800|100|200<##COORDI##><FillProperties>\r\n</FillProperties>"
                                  "<DrawProperties>\r\n</DrawProperties>"));
    QCOMPARE(boxOf(old.getBoundingBox()), (Box{100, 200, 800, 500}));
}

// The class is declared in a source file, so the moc output has to be included after it for
// Q_OBJECT to link.
QTEST_MAIN(tst_Ellipse)
#include "tst_ellipse.moc"
