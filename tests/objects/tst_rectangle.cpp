/*
 * Tests the rectangle shape: its corner sizes, geometry, properties, regions, drawing and stored
 * text, including older forms of that text. Geometry is checked with plain numbers, and drawing by
 * painting on an in-memory surface and reading its pixels. The main drawing test compares the
 * painted picture with a mask computed independently from the rounded outline. Units are a
 * thousandth of an inch, so at the 100 dots per inch used here ten units make one pixel. Right and
 * bottom edges are inclusive: a left of 200 and a width of 1200 end at 1399.
 */
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "document/clsCompressedString.h"
#include "objects/clsObject.h"
#include "objects/clsRectangle.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/DrawSurface.h"
#include "platform/MeasuringUnits.h"
#include "render/clsDrawContext.h"

#include <QtTest>

#include <cmath>

using namespace modDesignObjectTypes;

namespace {
// Red is in the lowest byte and blue in the highest, the reverse of QRgb. Painted, kRed therefore
// reads back as qRgb(255, 0, 0).
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kBlue = 0xFF0000;

using Box = QList<int>;
Box valuesOf(const clsRectangle& r) { return {r.getLeft(), r.getTop(), r.getWidth(), r.getHeight()}; }

std::shared_ptr<clsRectangle> rectangle(const Box& b)
{
    auto r = std::make_shared<clsRectangle>();
    r->reshape(b.at(0), b.at(1), b.at(2), b.at(3));
    return r;
}

// A draw context on a white picture box of 200 by 200 pixels at 100 dots per inch.
struct Canvas {
    // Declared before the context, so it is destroyed after it and outlives the device that draws
    // on it.
    std::shared_ptr<DrawSurface> surface = std::make_shared<DrawSurface>(200, 200, 100, 100);
    clsDrawContext context;
    Canvas()
    {
        // White is what the tests take for an unpainted pixel, so the surface must be white before
        // anything is drawn.
        surface->backColor = 0xFFFFFF;
        surface->clear();
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, surface);
    }
    QRgb pixel(int x, int y) { return surface->image().pixel(x, y); }
};

// Moves the point to the nearest corner centre and tests it against that corner's ellipse. The
// right and bottom edges are exclusive.
bool insideRoundedRect(double x, double y, double l, double t, double r, double b, double rx, double ry)
{
    if (x < l || x >= r || y < t || y >= b)
        return false;
    // A point between the corner centres keeps its own coordinate. With l = 20 and rx = 25 the
    // left centre is at 45, so x = 21.5 gives 45 while x = 60 stays 60.
    const double cx = x < l + rx ? l + rx : (x > r - rx ? r - rx : x);
    const double cy = y < t + ry ? t + ry : (y > b - ry ? b - ry : y);
    // An unchanged coordinate means the point is beside no corner and is inside. This also takes
    // every point when a radius is 0, so the divisions below never see a zero.
    if (cx == x || cy == y)
        return true;
    const double dx = (x - cx) / rx;
    const double dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}
}

class tst_Rectangle : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void cornersNeverNegative();
    void geometry();
    void properties_data();
    void properties();
    void regions();
    void matchesAPixelMaskOfItsRoundedOutline();
    void blackPanelAndThermalPrinters();
    void persistence();
    void roundTripThroughTaggedTextAndContainer();
};

void tst_Rectangle::cornersNeverNegative()
{
    clsRectangle r;
    QCOMPARE(valuesOf(r), Box({0, 0, 1, 1}));
    // Negative corner sizes are set to 0 by the setters, so no other code has to cope with them.
    r.setRDW(-20);
    r.setRDH(-1);
    QCOMPARE(r.getRDW(), 0);
    QCOMPARE(r.getRDH(), 0);
    QCOMPARE(r.getObjectIdentifier(), QStringLiteral("rectangle"));
    QVERIFY(r.isResizable());
    QVERIFY(!r.isAspectLocked() && !r.isCenterLocked() && !r.isSerialized() && !r.containsAnyDBField());
}

void tst_Rectangle::geometry()
{
    auto r = rectangle({1000, 0, 1000, 10});
    // The right edge is 1999 and moves to 499, left of the left edge at 1000. The edges change
    // places, and 499 to 1000 inclusive is 502 wide.
    r->modify(0, 0, -1500, 0);
    QCOMPARE(valuesOf(*r), Box({499, 0, 502, 10}));

    r = rectangle({100, 100, 300, 200});
    r->setRDW(50);
    // The factors apply to position as well as size: left 100 becomes 200 and top 100 becomes 50.
    // The corner size is not scaled.
    r->rescale(2.0, 0.5);
    QCOMPARE(valuesOf(*r), Box({200, 50, 600, 100}));
    QCOMPARE(r->getRDW(), 50);

    r = rectangle({100, 0, 100, 100});
    r->getDrawProperties()->setDrawWidth(10);
    // The outline straddles the edge, so half of its width of 10 is added on each side: left 100 -
    // 5 = 95 and width 100 + 10 = 110. The rectangle's own width stays 100.
    const auto area = r->getUpdateArea();
    QCOMPARE(area->getX(), 95);
    QCOMPARE(area->getWidth(), 110);
    QCOMPARE(r->getWidth(), 100);

    auto box = r->getBoundingBox();
    // The box handed out is separate from the rectangle, so changing it must not move the shape.
    box->setX(999);
    QVERIFY(r->getBoundingBox() != box);
    QCOMPARE(r->getLeft(), 100);

    r->setRDW(400);
    r->setRDH(400);
    QVERIFY(r->isPointOnObject(100, 0)); // the whole box counts, rounded corner included
    // The box covers 100 to 199, so 200 is the first position outside.
    QVERIFY(!r->isPointOnObject(200, 0));
    QVERIFY(!r->isRectOnObject(nullptr));
    // Shares only the last unit, (199, 99), with the rectangle, which is enough to count as an
    // overlap.
    const clsBoundingBox touching(199, 99, 5, 5);
    QVERIFY(r->isRectOnObject(&touching));
    QCOMPARE(r->getControlPoints()->getNumberOfPoints(), 4);

    clsDrawContext noDevice;
    r->drawThumbnailPicture(noDevice); // nothing to draw on: nothing happens
}

void tst_Rectangle::properties_data()
{
    QTest::addColumn<int>("property");
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("editable");
    QTest::newRow("line colour") << int(prLineColor) << false << QVariant(qint64(kRed)) << false;
    // Under a gradient the line and fill colour properties report the gradient's start and end
    // colours instead. The start colour is never set by the test, so its default of 0 is expected.
    QTest::newRow("gradient start colour") << int(prLineColor) << true << QVariant(qint64(0x000000)) << false;
    QTest::newRow("fill colour") << int(prFillColor) << false << QVariant(qint64(0xFFFFFF)) << false;
    QTest::newRow("gradient end colour") << int(prFillColor) << true << QVariant(qint64(kBlue)) << false;
    QTest::newRow("line pattern") << int(prLinePattern) << false << QVariant(2) << true;
    QTest::newRow("fill pattern") << int(prFillPattern) << false << QVariant(4) << true;
    // The same pattern is still reported under a gradient, but it can no longer be edited.
    QTest::newRow("fill pattern under a gradient") << int(prFillPattern) << true << QVariant(4) << false;
    QTest::newRow("line width") << int(prLineWidth) << false << QVariant(12.5) << true;
    QTest::newRow("gradient in use") << int(prGradientFill) << true << QVariant(true) << false;
    QTest::newRow("font size is not a rectangle's") << int(prFontSize) << false << QVariant() << false;
}

void tst_Rectangle::properties()
{
    QFETCH(int, property);
    QFETCH(bool, gradient);
    QFETCH(QVariant, value);
    QFETCH(bool, editable);
    clsRectangle r;
    r.getDrawProperties()->setDrawColor(kRed);
    r.getDrawProperties()->setDrawPattern(2);
    r.getDrawProperties()->setDrawWidth(12.5);
    r.getFillProperties()->setfillPattern(4);
    r.getFillProperties()->getGradientProperties()->setEndColor(kBlue);
    if (gradient)
        r.getFillProperties()->setFillStyle(clsFillProperties::fsGradient);
    QCOMPARE(r.getProperty(property), value);
    QCOMPARE(r.isPropertyEditable(property), editable);
    // Neither a property the rectangle lacks nor the gradient flag can be set this way, so the
    // call must report no change.
    if (!value.isValid() || property == prGradientFill) {
        QVERIFY(!r.setProperty(property, 7));
        return;
    }
    QVERIFY(!r.setProperty(property, value)); // the same value changes nothing
    // 3.0 and 5 differ from the values in all rows, so the next call is a real change.
    const QVariant other = value.typeId() == QMetaType::Double ? QVariant(3.0) : QVariant(qint64(5));
    // This succeeds for rows marked as not editable too: isPropertyEditable only answers a
    // question and does not block setProperty.
    QVERIFY(r.setProperty(property, other));
    // The stored type may differ from the type passed in, so both are compared as doubles.
    QCOMPARE(r.getProperty(property).toDouble(), other.toDouble());
}

void tst_Rectangle::regions()
{
    auto r = rectangle({101, 100, 100, 100});
    QCOMPARE(r->getWin32Region().boundingRect(), QRectF(QPointF(102, 100), QPointF(200, 200)));
    DrawSurface surface(200, 200, 100, 100);
    // A left of 101 units is 10.1 pixels, which becomes pixel 10.
    QCOMPARE(r->getWin32RegionInPixels(&surface).boundingRect(), QRect(10, 10, 10, 10));
    // 60 units are a corner 6 pixels across, so a radius of 3. The centre of pixel (10, 10) lies
    // 2.5 pixels from the corner centre both ways, outside the curve.
    r->setRDW(60);
    r->setRDH(60);
    const QRegion rounded = r->getWin32RegionInPixels(&surface);
    QVERIFY(!rounded.contains(QPoint(10, 10)));
    QVERIFY(rounded.contains(QPoint(15, 15)));
}

void tst_Rectangle::matchesAPixelMaskOfItsRoundedOutline()
{
    Canvas canvas;
    auto r = rectangle({200, 300, 1200, 800});
    r->setRDW(500);
    r->setRDH(300);
    r->getDrawProperties()->setDrawColor(0x000000);
    r->getDrawProperties()->setDrawWidth(10);
    r->getFillProperties()->setFillColor(kRed);
    r->draw(canvas.context);
    const QImage image = canvas.surface->image();

    const DrawSurface* s = canvas.surface.get();
    const double l = MeasuringUnits::xToPixels(s, 200);
    const double t = MeasuringUnits::yToPixels(s, 300);
    // The last unit inside the box: 200 + 1200 - 1 = 1399, and for the bottom 300 + 800 - 1 =
    // 1099.
    const double right = MeasuringUnits::xToPixels(s, 1399);
    const double bottom = MeasuringUnits::yToPixels(s, 1099);
    // The corner sizes are full widths and heights of the ellipse, so they are halved to radii:
    // 500 units are 50 pixels, giving 25, and 300 give 15.
    const double rx = MeasuringUnits::widthToPixels(s, 500) / 2.0;
    const double ry = MeasuringUnits::widthToPixels(s, 300) / 2.0;
    // Each pixel is judged by its centre, hence the added half.
    const auto mask = [&](int x, int y) { return insideRoundedRect(x + 0.5, y + 0.5, l, t, right, bottom, rx, ry); };

    int painted = 0;
    int farOff = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool drawn = image.pixel(x, y) != qRgb(255, 255, 255);
            painted += drawn ? 1 : 0;
            if (drawn == mask(x, y))
                continue;
            // A difference counts only when no pixel within one of it lies on the other side of the outline.
            bool nearEdge = false;
            // Rounding and the outline's own width may shift the edge by a pixel, so a neighbour
            // on the matching side excuses the difference. A wrong shape or a shifted box still
            // fails.
            for (int dy = -1; dy <= 1 && !nearEdge; ++dy)
                for (int dx = -1; dx <= 1 && !nearEdge; ++dx)
                    nearEdge = mask(x + dx, y + dy) == drawn;
            farOff += nearEdge ? 0 : 1;
        }
    }
    // The box is about 120 by 80 pixels, 9600 in all, and the rounded corners take away roughly
    // 320. The limit leaves room but fails for a blank picture or a bare outline.
    QVERIFY(painted > 7000);
    QCOMPARE(farOff, 0);
    QCOMPARE(image.pixel(70, 70), qRgb(255, 0, 0)); // filled inside
    // Its centre is 23.5 and 13.5 pixels from the corner centre. Over the radii 25 and 15 that is
    // 0.94 and 0.9, whose squares add up to about 1.69, beyond 1.
    QCOMPARE(image.pixel(21, 31), qRgb(255, 255, 255)); // the rounded corner leaves the corner
}

void tst_Rectangle::blackPanelAndThermalPrinters()
{
    Canvas canvas;
    auto r = rectangle({200, 200, 1000, 1000});
    r->getFillProperties()->setFillColor(kRed);
    r->getDrawProperties()->setDrawColor(kBlue);
    canvas.context.getDrawAttributes().setCurrentPrintPanel(DrawAttributes::ppBlack);
    r->draw(canvas.context);
    QCOMPARE(canvas.pixel(70, 70), qRgb(0, 0, 0));
    // Drawing puts black in place of the colours for a while. Left unrestored, the shape would
    // stay black in later drawings and when saved.
    QCOMPARE(r->getFillProperties()->getFillColor(), kRed); // put back after drawing
    QCOMPARE(r->getDrawProperties()->getDrawColor(), kBlue);

    // A new canvas, so the pixel read below cannot come from the first drawing.
    Canvas gradient;
    r->getFillProperties()->setFillStyle(clsFillProperties::fsGradient);
    r->getFillProperties()->getGradientProperties()->setStartColor(kRed);
    // With both ends red, the pixel tested is red wherever it lies in the gradient.
    r->getFillProperties()->getGradientProperties()->setEndColor(kRed);
    gradient.context.getDrawAttributes().setCurrentPrintPanel(DrawAttributes::ppBlack);
    r->draw(gradient.context);
    QCOMPARE(gradient.pixel(70, 70), qRgb(255, 0, 0)); // the gradient keeps its colours

    Canvas thermal;
    // The device type is changed after the surface was attached, so anything painted by mistake
    // would still be seen in its pixels.
    thermal.context.getDrawDevice().setDeviceType(clsDrawDevice::dtPrinter);
    thermal.context.setDrawMode(clsDrawContext::dmPrint);
    thermal.context.setPrinterType(modPrinterKinds::ptZPL2);
    QVERIFY(thermal.context.isThermalPrinter());
    r->draw(thermal.context);
    QCOMPARE(thermal.pixel(70, 70), qRgb(255, 255, 255)); // handed to the printer language, not drawn
}

void tst_Rectangle::persistence()
{
    clsRectangle r;
    r.readObject("<Rectangle>\r\n<BoundingBox>\r\n<X>0</X><Y>0</Y><Width>1000</Width><Height>400</Height>\r\n"
                 "</BoundingBox>\r\n<RDW>10</RDW><RDH>-5</RDH><Roundness>50</Roundness>\r\n</Rectangle>");
    // Roundness is a percentage of the shorter side and wins over the stored corner sizes: 50
    // percent of 400 is 200 for both.
    QCOMPARE(r.getRDW(), 200);
    QCOMPARE(r.getRDH(), 200);

    clsRectangle square;
    square.readObject("<Rectangle>\r\n<BoundingBox>\r\n<Width>250</Width><Height>250</Height>\r\n</BoundingBox>\r\n"
                      "<Roundness>25</Roundness>\r\n</Rectangle>");
    QCOMPARE(square.getRDW(), 62); // 62.5 rounds to the even 62

    clsRectangle kept;
    kept.readObject("<Rectangle>\r\n<RDW>30</RDW><RDH>-5</RDH><Roundness></Roundness>\r\n</Rectangle>");
    // An empty roundness is ignored, so the stored 30 stands and the stored -5 becomes 0.
    QCOMPARE(kept.getRDW(), 30);
    QCOMPARE(kept.getRDH(), 0);

    MessageCapture messages;
    clsRectangle old;
    old.readObject("<#COORDI#>400|1000|10|20<##COORDI##>");
    // The old form lists height, width, left and top, so 400|1000|10|20 gives left 10, top 20,
    // width 1000 and height 400.
    QCOMPARE(valuesOf(old), Box({10, 20, 1000, 400}));
    QVERIFY(messages.prompts.isEmpty());
}

void tst_Rectangle::roundTripThroughTaggedTextAndContainer()
{
    const auto wrapper = std::make_shared<clsObject>();
    wrapper->setObjectData(otRectangle, nullptr);
    wrapper->setObjectName("Rounded 1");
    const auto r = std::dynamic_pointer_cast<clsRectangle>(wrapper->getObjectData());
    QVERIFY(r);
    // A negative top, odd sizes and a fractional line width make lost signs, rounding and
    // truncation visible.
    r->reshape(250, -40, 2001, 999);
    r->setRDW(120);
    r->setRDH(80);
    r->getDrawProperties()->setDrawWidth(7.25);
    r->getDrawProperties()->setDrawPattern(3);
    r->getFillProperties()->setFillStyle(clsFillProperties::fsGradient);
    r->getFillProperties()->getGradientProperties()->setGradientType(4);
    r->getFillProperties()->getGradientProperties()->setStartColor(0x102030);
    r->getFillProperties()->getGradientProperties()->setEndColor(0xA0B0C0);
    wrapper->getPrintability()->setPrintPanel(2);

    clsCompressedString container;
    container.setUncompressedString(wrapper->writeObject());
    clsCompressedString stored;
    QVERIFY(stored.readFromBuffer(container.writeToBuffer()));
    clsObject back;
    back.readObject(stored.getUncompressedString());
    QVERIFY(back.isSameAs(wrapper.get()));
    // Equal text also covers whatever isSameAs might not compare.
    QCOMPARE(back.writeObject(), wrapper->writeObject());

    // r is the wrapper's own data, not a copy, so one unit of corner height must make the two
    // objects differ.
    r->setRDH(81);
    QVERIFY(!back.isSameAs(wrapper.get()));
}

QTEST_MAIN(tst_Rectangle)
#include "tst_rectangle.moc"
