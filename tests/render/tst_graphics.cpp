/*
 * Checks the drawing, region and unit conversion functions by drawing on an off-screen surface and
 * reading its pixels back. Tests that draw start from a fresh white surface made by canvas(), so a
 * coordinate can be followed to its pixel by dividing by ten. Colours go in as 0x00BBGGRR numbers
 * and come back as QRgb values, which is why one red is written in two ways.
 */
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "base/clsBoundingBox.h"
#include "platform/DrawSurface.h"
#include "platform/MeasuringUnits.h"
#include "render/modGraphics.h"

#include <QtTest>

using namespace modGraphics;

namespace {
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kRed = 0x0000FF; // 0x00BBGGRR

// A white picture box of 200 by 100 pixels at 100 dots per inch: 10 thousandths per pixel.
std::unique_ptr<DrawSurface> canvas()
{
    auto surface = std::make_unique<DrawSurface>(200, 100, 100, 100);
    surface->backColor = 0xFFFFFF;
    surface->clear();
    return surface;
}

// A default QRect is null and stands for the whole image. QRect::right() and bottom() name the
// last column and row inside the rectangle, so both loops have to include them.
int countNotWhite(const QImage& image, const QRect& area = {})
{
    const QRect r = area.isNull() ? image.rect() : area;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return n;
}
}

class tst_Graphics : public QObject
{
    Q_OBJECT
public:
    // QtTest calls initMain before it creates the application object, so the user folders are
    // switched before the first test runs.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void unitConversions();
    void positionsLandOnTheSurfacesOwnPixels();
    void lines();
    void rectangles();
    void regions();
    void ellipses();
    void ghostOutlines();
    void missingDeviceIsReported();
};

void tst_Graphics::unitConversions()
{
    const auto surface = canvas();
    // Halves go to the even neighbour: 1015 is 101.5 pixels and gives 102, and a width of 25 is
    // 2.5 pixels and gives 2. Rounding halves up would turn 1005 into 101 and 25 into 3.
    QCOMPARE(MeasuringUnits::xToPixels(surface.get(), 1000), 100);
    QCOMPARE(MeasuringUnits::xToPixels(surface.get(), 1005), 100); // 100.5 rounds to the even 100
    QCOMPARE(MeasuringUnits::xToPixels(surface.get(), 1015), 102);
    QCOMPARE(MeasuringUnits::widthToPixels(surface.get(), 25), 2);
    QCOMPARE(MeasuringUnits::pixelsToVerticalLength(surface.get(), 3), 30.0);
    for (int unit : {0, 10, 11})
        QCOMPARE(MeasuringUnits::fromThousandths(MeasuringUnits::toThousandths(unit, 1234.5), unit), 1234.5);
    QCOMPARE(MeasuringUnits::convertUnits(10, 1440, 11), 2540.0);
    // The saved scale must survive a foreign scale set in between: 2000 is 200 pixels at 10
    // thousandths each, not the width of 10 set here.
    const auto saved = MeasuringUnits::setThousandthsScale(surface.get());
    surface->setScale(5, 5, 10, 10);
    MeasuringUnits::restoreScale(surface.get(), saved);
    QCOMPARE(surface->scaleWidth(), 2000.0);
}

void tst_Graphics::positionsLandOnTheSurfacesOwnPixels()
{
    const auto surface = canvas();
    surface->setScale(-500, 250, 4000, 2000); // 20 units per pixel, origin moved
    // x is (1230 + 500) / 20 = 86.5, halfway between two pixels, and y is (870 - 250) / 20 = 31.
    // The line and xToPixels must round that half the same way, or the black column and the
    // computed one differ by a pixel.
    surface->line(1230, 870, 1230, 870 + 400, kBlack);
    const QImage image = surface->image();
    const int x = MeasuringUnits::xToPixels(surface.get(), 1230);
    const int y = MeasuringUnits::yToPixels(surface.get(), 870);
    QCOMPARE(image.pixel(x, y), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(x - 1, y), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(x + 1, y), qRgb(255, 255, 255));
}

void tst_Graphics::lines()
{
    auto surface = canvas();
    // A width of 30 is 3 pixels, centred on row 50, so row 47 is already clear of the line.
    QVERIFY(wkvDrawLine(surface.get(), 100, 500, 1900, 500, 0, 30, kRed, 0x100));
    QImage image = surface->image();
    QCOMPARE(image.pixel(100, 50), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(100, 47), qRgb(255, 255, 255));

    // A zero-length line is a box of the line's colour at the point, and answers false.
    surface = canvas();
    QVERIFY(!wkvDrawLine(surface.get(), 1000, 500, 1000, 500, 0, 10, kRed, 0x100));
    // The fill settings stay changed after the call, so whatever is drawn next on this surface
    // inherits them.
    QCOMPARE(surface->fillStyle, 0);
    QCOMPARE(surface->fillColor, kRed);
}

void tst_Graphics::rectangles()
{
    // Corner width 0 draws exactly what the plain rectangle draws.
    auto plain = canvas();
    auto rounded = canvas();
    QVERIFY(wkvRectangle(plain.get(), 100, 100, 1099, 599, 0, 10, kBlack, 0, kRed));
    QVERIFY(wkvRoundRect(rounded.get(), 100, 100, 1099, 599, 0, 10, kBlack, 0, kRed, 0, 300));
    QCOMPARE(rounded->image(), plain->image());
    const QImage image = plain->image();
    QCOMPARE(image.pixel(10, 10), qRgb(0, 0, 0));   // outline
    QCOMPARE(image.pixel(50, 30), qRgb(255, 0, 0)); // fill
    QCOMPARE(image.pixel(110, 30), qRgb(255, 255, 255)); // the right edge (1099 is pixel 110) is exclusive

    auto transparent = canvas();
    QVERIFY(wkvRectangle(transparent.get(), 100, 100, 1099, 599, 5, 10, kBlack, 1, kRed)); // no line, no fill
    QCOMPARE(countNotWhite(transparent->image()), 0);

    auto round = canvas();
    // A corner of 400 by 400 is 40 pixels each way, enough for the curve to miss pixel (10, 10),
    // which the plain rectangle above paints black.
    QVERIFY(wkvRoundRect(round.get(), 100, 100, 1099, 599, 0, 10, kBlack, 0, kRed, 400, 400));
    QCOMPARE(round->image().pixel(10, 10), qRgb(255, 255, 255)); // the rounded corner leaves its corner pixel
}

void tst_Graphics::regions()
{
    const auto surface = canvas();
    // 100 and 1099 go to pixels 10 and 110, 200 and 599 to 20 and 60. Right and bottom are
    // exclusive, which leaves 100 by 40 pixels.
    QCOMPARE(wkvCreateRectRgn(surface.get(), 100, 200, 1099, 599).boundingRect(), QRect(10, 20, 100, 40));
    const QRegion roundRegion = wkvCreateRoundRectRgn(surface.get(), 100, 200, 1099, 599, 400, 200);
    QVERIFY(roundRegion.contains(QPoint(60, 40)));
    QVERIFY(!roundRegion.contains(QPoint(10, 20)));
    QCOMPARE(wkvCreateRoundRectRgn(surface.get(), 100, 200, 1099, 599, 0, 200),
             wkvCreateRectRgn(surface.get(), 100, 200, 1099, 599));
    const QRegion ellipse = wkvCreateEllipticRgn(surface.get(), 0, 0, 1000, 1000);
    QVERIFY(ellipse.contains(QPoint(50, 50)));
    // From the centre (50, 50), pixel (2, 2) is about 68 pixels away, well beyond the radius of
    // 50.
    QVERIFY(!ellipse.contains(QPoint(2, 2)));

    MessageCapture messages;
    const QPolygon one{QPoint(5, 5)};
    // One point encloses nothing: the result is an empty region without a message, unlike the
    // missing device further down.
    QVERIFY(wkvCreatePolygonRgn(surface.get(), one, 1).isEmpty());
    QVERIFY(messages.prompts.isEmpty());

    // Fill style 1 paints nothing yet still answers true. These two calls have to come before the
    // solid fill, because the count expects a surface that is still white.
    QVERIFY(wkvFillRegion(surface.get(), roundRegion, 1, kRed));
    QVERIFY(wkvFrameRegion(surface.get(), roundRegion, 1, kRed, 10, 10));
    QCOMPARE(countNotWhite(surface->image()), 0);
    QVERIFY(wkvFillRegion(surface.get(), roundRegion, 0, kRed));
    QCOMPARE(surface->image().pixel(60, 40), qRgb(255, 0, 0));

    auto framed = canvas();
    // A frame of 20 is 2 pixels and lies inside the region, so columns 0 and 1 are red and column
    // 2 is not.
    QVERIFY(wkvFrameRegion(framed.get(), wkvCreateRectRgn(framed.get(), 0, 0, 1000, 1000), 0, kRed, 20, 20));
    const QImage image = framed->image();
    QCOMPARE(image.pixel(0, 50), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(1, 50), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(2, 50), qRgb(255, 255, 255));
}

void tst_Graphics::ellipses()
{
    auto surface = canvas();
    // Left and right are both 500, so the ellipse has no width: nothing is drawn, and the answer
    // is still true.
    QVERIFY(wkvDrawEllipse(surface.get(), 500, 0, 500, 900, 0, 10, kBlack, 0, kRed, 0, 360, adCounterClockwise));
    QCOMPARE(countNotWhite(surface->image()), 0);

    surface = canvas();
    QVERIFY(wkvDrawEllipse(surface.get(), 0, 0, 1000, 1000, 0, 10, kBlack, 0, kRed, 0, 360, adCounterClockwise));
    QCOMPARE(surface->image().pixel(50, 50), qRgb(255, 0, 0));

    // A quarter from 0 to 90 degrees, counter-clockwise: the upper right quarter only.
    surface = canvas();
    QVERIFY(wkvDrawEllipse(surface.get(), 0, 0, 1000, 1000, 0, 10, kBlack, 1, kRed, 0, 90, adCounterClockwise));
    QImage image = surface->image();
    QVERIFY(countNotWhite(image, QRect(51, 0, 49, 49)) > 0);
    // The two areas cover the lower half and the upper left, but leave a few pixels around the
    // axes unchecked, since the outline may touch them there.
    QCOMPARE(countNotWhite(image, QRect(0, 52, 100, 48)) + countNotWhite(image, QRect(0, 0, 48, 52)), 0);

    surface = canvas();
    QVERIFY(wkvDrawEllipse(surface.get(), 0, 0, 1000, 1000, 0, 10, kBlack, 1, kRed, 0, 90, adClockwise));
    image = surface->image();
    QVERIFY(countNotWhite(image, QRect(0, 52, 100, 48)) > 0);
}

void tst_Graphics::ghostOutlines()
{
    const auto surface = canvas();
    surface->setScreenOrigin(QPoint(1000, 2000));
    QImage screen(1300, 2200, QImage::Format_RGB32);
    screen.fill(Qt::white);
    // The far edge is 1000 - 500 - 1 = 499, so after the swap the box runs from 499 to 1000, both
    // included: 502 wide.
    clsBoundingBox box(1000, 500, -500, 300); // crossed: normalised in place
    {
        QPainter dc(&screen);
        dc.setPen(QPen(Qt::blue, 1));
        dc.setBrush(Qt::NoBrush);
        QVERIFY(wkvDrawGhostRectangle(surface.get(), &dc, box, 0, 0));
    }
    QCOMPARE(box.getXMin(), 499);
    QCOMPARE(box.getWidth(), 502);
    // The painter works in screen pixels: the screen origin 1000 plus 499 / 10, rounded to 50,
    // gives x 1050, and 2000 + 50 gives y 2050.
    QCOMPARE(screen.pixel(1050, 2050), qRgb(0, 0, 255));
    QCOMPARE(screen.pixel(1070, 2060), qRgb(255, 255, 255)); // no brush
}

void tst_Graphics::missingDeviceIsReported()
{
    MessageCapture messages;
    QVERIFY(!wkvRectangle(nullptr, 0, 0, 10, 10, 0, 1, 0, 0, 0));
    QVERIFY(wkvCreateRectRgn(nullptr, 0, 0, 10, 10).isEmpty());
    QCOMPARE(messages.count("wkvRectangle"), 1);
    QCOMPARE(messages.count("Graphics.wkvCreateRectRgn"), 1);
}

// A class with Q_OBJECT declared in a .cpp file needs its moc output included after it, or the
// test does not link.
QTEST_MAIN(tst_Graphics)
#include "tst_graphics.moc"
