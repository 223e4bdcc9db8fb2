/*
 * Checks gradients, hatches and a colour plane by sampling pixels, and the colour conversions by
 * their numbers. Colours go in as 0x00BBGGRR values and are turned into QColor for comparing with
 * the image. Drawing coordinates are thousandths of an inch, so an area of 1000 by 1000 fills the
 * 100-pixel canvas and the expected colours can be read off at its edges. Table-driven tests take
 * their rows from the slot of the same name ending in _data.
 */
#include "common/TestEnvironment.h"
#include "platform/DrawSurface.h"
#include "render/modColorGraphics.h"
#include "render/modGraphics.h"

#include <QPainter>
#include <QtTest>

using namespace modColorGraphics;

namespace {
constexpr quint32 kRed = 0x0000FF; // 0x00BBGGRR
constexpr quint32 kBlue = 0xFF0000;
constexpr quint32 kWhite = 0xFFFFFF;

// A white picture box of 100 by 100 pixels at 100 dots per inch: 10 thousandths per pixel.
std::unique_ptr<DrawSurface> canvas()
{
    auto surface = std::make_unique<DrawSurface>(100, 100, 100, 100);
    surface->backColor = kWhite;
    surface->clear();
    return surface;
}

QColor colourOf(quint32 c) { return DrawSurface::toQColor(c); }

// Compares channel by channel. The default of 8 leaves room for a pixel that lies one step along a
// gradient: a centred one runs through 255 levels in 50 pixels, about 5 per pixel.
bool near(QRgb actual, const QColor& expected, int tolerance = 8)
{
    return qAbs(qRed(actual) - expected.red()) <= tolerance && qAbs(qGreen(actual) - expected.green()) <= tolerance
        && qAbs(qBlue(actual) - expected.blue()) <= tolerance;
}
}

class tst_ColorGraphics : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void gradientCorners_data();
    void gradientCorners();
    void gradientTypesOutsideTheRangeDrawNothing();
    void vertexChannels();
    void gradientRectangleKeepsToItsRoundedRegion();
    void hatches();
    void colourConversions_data();
    void colourConversions();
    void colourPlane();
};

void tst_ColorGraphics::gradientCorners_data()
{
    // Start colour S red, end colour E blue; corners top left, top right, bottom right, bottom
    // left, and the centre pixel.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("colours");
    // SEES? means both left corners red and both right corners blue. The ? skips a centre that
    // lies between the two colours and matches neither.
    QTest::newRow("0 horizontal") << 0 << "SEES?";
    QTest::newRow("1 vertical") << 1 << "SSEE?";
    QTest::newRow("2 centred horizontal") << 2 << "SSSSE";
    QTest::newRow("3 centred vertical") << 3 << "SSSSE";
    QTest::newRow("4 radial") << 4 << "SSSSE";
    QTest::newRow("5 diagonal upward") << 5 << "SESEE";
    QTest::newRow("6 diagonal downward") << 6 << "ESESE";
    // In types 7 to 10 a single corner has the end colour, the one opposite the corner in the
    // row's name.
    QTest::newRow("7 top left") << 7 << "SSES?";
    QTest::newRow("8 top right") << 8 << "SSSE?";
    QTest::newRow("9 bottom left") << 9 << "SESS?";
    QTest::newRow("10 bottom right") << 10 << "ESSS?";
}

void tst_ColorGraphics::gradientCorners()
{
    QFETCH(int, type);
    QFETCH(QString, colours);
    auto surface = canvas();
    drawGradient(surface.get(), 0, 0, 1000, 1000, kRed, kBlue, type);
    const QImage image = surface->image();
    const QPoint points[5] = {{0, 0}, {99, 0}, {99, 99}, {0, 99}, {50, 50}};
    for (int i = 0; i < 5; ++i) {
        if (colours.at(i) == u'?')
            continue;
        const QColor expected = colourOf(colours.at(i) == u'S' ? kRed : kBlue);
        QVERIFY2(near(image.pixel(points[i]), expected),
                 qPrintable(QStringLiteral("point %1: %2").arg(i).arg(QColor(image.pixel(points[i])).name())));
    }
}

void tst_ColorGraphics::gradientTypesOutsideTheRangeDrawNothing()
{
    for (int type : {11, -1}) {
        auto surface = canvas();
        drawGradient(surface.get(), 0, 0, 1000, 1000, kRed, kBlue, type);
        const QImage image = surface->image();
        QCOMPARE(image.pixel(50, 50), qRgb(255, 255, 255));
    }
}

void tst_ColorGraphics::vertexChannels()
{
    QList<modGDI::GradientVertex> v;
    computeGradientVertices(v, 0, 0, 101, 10, 0x0080FF, 0x000000, gtCenteredHorizontal);
    QCOMPARE(v.size(), 6);
    // Each 8-bit channel becomes the high byte of a 16-bit one: 0x0080FF has red FF, which gives
    // FF00, and green 80, which gives 8000.
    QCOMPARE(v.at(0).red, quint16(0xFF00));
    QCOMPARE(v.at(0).green, quint16(0x8000));
    QCOMPARE(v.at(0).blue, quint16(0));
    QCOMPARE(v.at(1).x, 50); // 50.5 to the even 50
    computeGradientVertices(v, 0, 0, 103, 10, 0, 0, gtCenteredHorizontal);
    // 103 / 2 = 51.5 goes to the even neighbour as well, 52. Together with 50.5 giving 50, this
    // rules out both cutting off and rounding halves up.
    QCOMPARE(v.at(1).x, 52);
    computeGradientVertices(v, 0, 0, 10, 10, 0, 0, gtRadial);
    // The list still held six entries when it was passed in, so a count of five shows that the
    // call replaces the contents.
    QCOMPARE(v.size(), 5);
    computeGradientVertices(v, 0, 0, 10, 10, 0, 0, gtTopLeft);
    QCOMPARE(v.size(), 4);
}

void tst_ColorGraphics::gradientRectangleKeepsToItsRoundedRegion()
{
    auto surface = canvas();
    surface->painter()->setClipRegion(QRegion(0, 0, 80, 100));
    QVERIFY(modGraphics::wkvDrawGradientRect(surface.get(), 0, 0, 999, 999, kRed, kBlue, gtVertical, 400, 400));
    QVERIFY(surface->painter()->hasClipping());
    QCOMPARE(surface->painter()->clipRegion(), QRegion(0, 0, 80, 100)); // the clip in force before is back
    const QImage image = surface->image();
    QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));   // outside the rounded corner
    QCOMPARE(image.pixel(90, 50), qRgb(255, 255, 255));  // outside the clip that was in force
    // Corners of 400 thousandths take 40 pixels, which leaves column 40 clear of them. Two rows
    // from the top the vertical gradient has moved by only about 5 levels, within the tolerance of
    // 8.
    QVERIFY(near(image.pixel(40, 2), colourOf(kRed)));
    QVERIFY(near(image.pixel(40, 97), colourOf(kBlue)));
}

void tst_ColorGraphics::hatches()
{
    // Horizontal lines: some rows take the colour across the region, the rows between stay.
    auto surface = canvas();
    QVERIFY(modGraphics::wkvFillRegion(surface.get(), QRegion(10, 10, 40, 40), 2, 0x000000));
    QImage image = surface->image();
    int lineRows = 0, emptyRows = 0;
    for (int y = 10; y < 50; ++y) {
        int dark = 0;
        for (int x = 10; x < 50; ++x)
            dark += image.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
        // A row counts only when all 40 of its pixels are dark or none are, so the two counts
        // adding up to 40 means that no row is partly painted.
        lineRows += dark == 40 ? 1 : 0;
        emptyRows += dark == 0 ? 1 : 0;
    }
    QVERIFY(lineRows >= 4);
    QCOMPARE(lineRows + emptyRows, 40);
    QCOMPARE(image.pixel(5, 5), qRgb(255, 255, 255)); // nothing outside the region

    // A cross hatch leaves white holes between its lines; transparent fills nothing.
    surface = canvas();
    QVERIFY(modGraphics::wkvFillRegion(surface.get(), QRegion(10, 10, 40, 40), 6, 0x000000));
    image = surface->image();
    int dark = 0;
    for (int y = 10; y < 50; ++y)
        for (int x = 10; x < 50; ++x)
            dark += image.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
    // 1600 is the whole 40 by 40 region: staying under it proves the holes, passing 100 proves the
    // lines.
    QVERIFY(dark > 100 && dark < 1600);
    surface = canvas();
    QVERIFY(modGraphics::wkvFillRegion(surface.get(), QRegion(10, 10, 40, 40), 1, 0x000000));
    QCOMPARE(surface->image().pixel(20, 20), qRgb(255, 255, 255));
}

void tst_ColorGraphics::colourConversions_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("saturation");
    QTest::addColumn<double>("value");
    // Black answers -1 for its hue, while grey answers 0; colourConversions leaves out the way
    // back when the hue is negative.
    QTest::newRow("black") << 0.0 << 0.0 << 0.0 << -1.0 << 0.0 << 0.0;
    QTest::newRow("grey") << 0.5 << 0.5 << 0.5 << 0.0 << 0.0 << 0.5;
    QTest::newRow("red") << 1.0 << 0.0 << 0.0 << 0.0 << 1.0 << 1.0;
    QTest::newRow("blue") << 0.0 << 0.0 << 1.0 << 240.0 << 1.0 << 1.0;
    // Rose covers hues that would be negative: 60 * (0 - 0.5) / 1 = -30 comes out as 330.
    QTest::newRow("rose") << 1.0 << 0.0 << 0.5 << 330.0 << 1.0 << 1.0;
}

void tst_ColorGraphics::colourConversions()
{
    QFETCH(double, r);
    QFETCH(double, g);
    QFETCH(double, b);
    QFETCH(double, hue);
    QFETCH(double, saturation);
    QFETCH(double, value);
    double h = 0, s = 0, v = 0;
    rgbToHsv(r, g, b, h, s, v);
    QCOMPARE(h, hue);
    QCOMPARE(s, saturation);
    QCOMPARE(v, value);
    if (hue >= 0) {
        double r2 = 0, g2 = 0, b2 = 0;
        hsvToRgb(h, s, v, r2, g2, b2);
        QVERIFY(qAbs(r2 - r) < 1e-9 && qAbs(g2 - g) < 1e-9 && qAbs(b2 - b) < 1e-9);
    }
    double c = 0, m = 0, y = 0, k = 0;
    // k = 1 - 0.5 = 0.5, and it is taken off the others without rescaling: m = 1 - 0.25 - 0.5 =
    // 0.25, where dividing by 1 - k would give 0.5.
    rgbToCmyk(0.5, 0.25, 0, c, m, y, k);
    QCOMPARE(c, 0.0);
    QCOMPARE(m, 0.25);
    QCOMPARE(y, 0.5);
    QCOMPARE(k, 0.5);
    rgbToCmyk(0, 0, 0, c, m, y, k);
    QCOMPARE(k, 1.0);
}

void tst_ColorGraphics::colourPlane()
{
    auto surface = canvas();
    drawColorPlane(surface.get(), 1.0);
    const QImage image = surface->image();
    QVERIFY(near(image.pixel(0, 0), QColor(255, 0, 0), 12)); // hue 0, full saturation
    QVERIFY(near(image.pixel(50, 99), QColor(255, 255, 255), 12)); // saturation 0 at the bottom
    // At 3.6 degrees per pixel, column 33 has a hue of 118.8, which adds about 5 levels of red;
    // the tolerance of 16 takes that in.
    QVERIFY(near(image.pixel(33, 0), QColor(0, 255, 0), 16)); // hue 120 a third of the way
}

QTEST_MAIN(tst_ColorGraphics)
#include "tst_colorgraphics.moc"
