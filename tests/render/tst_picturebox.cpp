/*
 * Checks how pictures are turned, flipped, cropped, fitted, keyed and previewed, by comparing a
 * few sampled pixels and sizes. The portrait has one colour in each quarter, so the colour found
 * in a corner tells which way the picture was moved. Results are read through at(), which takes
 * fractions of the picture and therefore works whatever its size. Painting goes to a DrawCanvas,
 * on which ten units again make one pixel.
 */
#include "common/BadgeRecords.h"
#include "common/DrawCanvas.h"
#include "common/TestEnvironment.h"
#include "base/modColor.h"
#include "objects/clsObject.h"
#include "objects/clsRectangle.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/MeasuringUnits.h"
#include "render/modPictureBox.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace modPictureBox;

namespace {
// A picture of the four-quarter portrait at 100 dots per inch: 10 thousandths per pixel.
PicturePtr portrait(int width = 120, int height = 160)
{
    // 3937 dots per metre come to 99.9998 per inch, close enough to 100 for sizes to agree once
    // they are rounded. Without the two settings the natural size would depend on the image's
    // default resolution.
    QImage image = BadgeRecords::photo(width, height);
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    return std::make_shared<Picture>(image);
}

// Fractions run from 0 to 1 over the first to the last pixel; beyond 1 the sample would lie
// outside the image. The alpha byte is forced to opaque because qRgb() colours carry it, and an
// image format without alpha may not.
QRgb at(const PicturePtr& picture, double fx, double fy)
{
    const QImage image = picture->getImage();
    return image.pixel(int(fx * (image.width() - 1)), int(fy * (image.height() - 1))) | 0xFF000000;
}

// Upright, the portrait shows red top left, green top right, blue bottom left and yellow bottom
// right. These are QRgb values, with red in the high colour byte, unlike the 0x00BBGGRR numbers
// passed to the drawing functions.
const QRgb kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 200, 0), kBlue = qRgb(0, 0, 255), kYellow = qRgb(255, 255, 0);

using Box = QList<int>;
Box boxOf(const BoundingBoxPtr& b) { return {b->getX(), b->getY(), b->getWidth(), b->getHeight()}; }
}

class tst_PictureBox : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void quarterTurns_data();
    void quarterTurns();
    void flipsAndCrops();
    void paintingKeepsProportions();
    void transparentColourIsLeftOut();
    void backgroundColour();
    void pagePreview();
    void cropShade();
};

void tst_PictureBox::quarterTurns_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QList<QRgb>>("corners"); // top left, top right, bottom left, bottom right
    // A turn to the left brings the old top right corner to the top left, so green comes first and
    // the former top left red ends at the bottom left.
    QTest::newRow("90 counter-clockwise") << 90.0 << QList<QRgb>{kGreen, kYellow, kRed, kBlue};
    QTest::newRow("180") << 180.0 << QList<QRgb>{kYellow, kBlue, kGreen, kRed};
    QTest::newRow("270") << 270.0 << QList<QRgb>{kBlue, kRed, kYellow, kGreen};
    QTest::newRow("-90 is 270") << -90.0 << QList<QRgb>{kBlue, kRed, kYellow, kGreen};
}

void tst_PictureBox::quarterTurns()
{
    QFETCH(double, angle);
    QFETCH(QList<QRgb>, corners);
    const PicturePtr picture = portrait(300, 200);
    const PicturePtr turned = rotatePicture(picture, angle, 0xFFFFFF);
    QVERIFY(turned);
    const QSizeF size = getNaturalSize(turned);
    // 300 by 200 pixels are 3000 by 2000 units. Half turns keep that, quarter turns swap it; -90 %
    // 180 is -90 in C++, not 0, so the negative angle also takes the swapped branch.
    if (qRound(angle) % 180 == 0)
        QCOMPARE(size.toSize(), QSize(3000, 2000));
    else
        QCOMPARE(size.toSize(), QSize(2000, 3000));
    QCOMPARE((QList<QRgb>{at(turned, 0.05, 0.05), at(turned, 0.95, 0.05), at(turned, 0.05, 0.95), at(turned, 0.95, 0.95)}),
             corners);
    // The pointers are compared, not the pixels: with no turn to make, the caller gets its own
    // picture back and shares it with the result.
    QCOMPARE(rotatePicture(picture, 0, 0), picture); // the very same picture
    QCOMPARE(rotatePicture(picture, 360, 0), picture);
    QVERIFY(!rotatePicture(nullptr, 90, 0));
    QVERIFY(!rotatePicture(std::make_shared<Picture>(), 90, 0));
}

void tst_PictureBox::flipsAndCrops()
{
    const PicturePtr picture = portrait();
    QCOMPARE(at(flipPictureHorizontally(picture, 0), 0.05, 0.05), kGreen);
    QCOMPARE(at(flipPictureVertically(picture, 0), 0.05, 0.05), kBlue);
    // Mode 3 is both flips together, which equals a half turn. Mode 0 returns the same pointer,
    // and modes outside 0 to 3 return null.
    QCOMPARE(getFlippedImage(picture, 3)->getImage(), rotatePicture(picture, 180, 0)->getImage());
    QCOMPARE(getFlippedImage(picture, 0), picture);
    QVERIFY(!getFlippedImage(picture, 4));
    QVERIFY(!getFlippedImage(picture, -1));
    QVERIFY(!flipPictureHorizontally(nullptr, 0));

    QCOMPARE(boxOf(getPictureBounds(picture)), (Box{0, 0, 1200, 1600}));
    QCOMPARE(boxOf(getPictureBounds(nullptr)), (Box{0, 0, 1, 1}));
    // The box covers 1000 to 1399 while the picture ends at 1199. The crop keeps the full 40 by 30
    // pixels: columns 0 to 19 come from the green quarter, and columns 20 to 39 are filled with
    // white.
    const PicturePtr cropped = getCroppedImage(clsBoundingBox(1000, 0, 400, 300), picture);
    QCOMPARE(cropped->getImage().size(), QSize(40, 30));
    QCOMPARE(at(cropped, 0.1, 0.5), kGreen);
    QCOMPARE(at(cropped, 0.9, 0.5), qRgb(255, 255, 255)); // outside the picture
    // Constraining, unlike cropping, shortens the box so that it ends within the picture, whose
    // last unit is 1199.
    const BoundingBoxPtr limited = constrainBoxToPicture(clsBoundingBox(1000, 0, 400, 300), picture);
    QVERIFY(limited->getXMax() <= 1199);
}

void tst_PictureBox::paintingKeepsProportions()
{
    DrawCanvas canvas;
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::black);
    wide.setDotsPerMeterX(3937);
    wide.setDotsPerMeterY(3937);
    // A picture twice as wide as high fills the 1000 of width and takes 500 of height, centred
    // from 250 to 750: rows 25 to 74. The samples keep a little off the edges, where scaling may
    // blend or round.
    paintMaintainingAspectRatio(canvas.surface.get(), std::make_shared<Picture>(wide), 0, 0, 1000, 1000);
    QCOMPARE(canvas.pixel(50, 24), qRgb(255, 255, 255));
    QCOMPARE(canvas.pixel(50, 26), qRgb(0, 0, 0));
    QCOMPARE(canvas.pixel(50, 73), qRgb(0, 0, 0));
    QCOMPARE(canvas.pixel(50, 76), qRgb(255, 255, 255));
    QCOMPARE(canvas.pixel(1, 50), qRgb(0, 0, 0));

    double x = 0, y = 0;
    QVERIFY(fitPictureInArea(1000, 1000, 2000, 1000, false, x, y));
    QCOMPARE(x, 0.0);
    QCOMPARE(y, 250.0);
    double w = 0, h = 0;
    // With one of the two sizes 0 by 0 there is no usable scale, and the answer is false.
    QVERIFY(!fitSizeInto(100, 100, 0, 0, true, w, h));
}

void tst_PictureBox::transparentColourIsLeftOut()
{
    QImage keyed(100, 100, QImage::Format_RGB32);
    keyed.fill(QColor(250, 250, 250)); // near white
    keyed.setDotsPerMeterX(3937);
    keyed.setDotsPerMeterY(3937);
    for (int y = 40; y < 60; ++y)
        for (int x = 40; x < 60; ++x)
            keyed.setPixel(x, y, qRgb(255, 0, 0));
    DrawCanvas canvas;
    canvas.surface->backColor = 0x00FF00;
    canvas.surface->clear();
    // The fill of 250 differs from white by 5 in each channel, within the tolerance of 10, so the
    // green behind it shows through.
    drawTransparentPicture(canvas.surface.get(), std::make_shared<Picture>(keyed), 0, 0, 1000, 1000, false, 0xFFFFFF, 10);
    QCOMPARE(canvas.pixel(10, 10), qRgb(0, 255, 0)); // within the tolerance of white: left out
    QCOMPARE(canvas.pixel(50, 50), qRgb(255, 0, 0));

    // Drawn partly off the left edge: what lies on the surface still lands in its place.
    DrawCanvas shifted;
    // An offset of -200 is 20 pixels, so the red square, columns 40 to 59 of the picture, falls on
    // columns 20 to 39. Tolerance 0 keys out exact red only, and the grey next to it is painted.
    drawTransparentPicture(shifted.surface.get(), std::make_shared<Picture>(keyed), -200, 0, 1000, 1000, false,
                           0x0000FF, 0);
    QCOMPARE(shifted.pixel(30, 50), qRgb(255, 255, 255)); // the keyed red left out
    QCOMPARE(shifted.pixel(50, 50), qRgb(250, 250, 250));
}

void tst_PictureBox::backgroundColour()
{
    QImage framed(50, 50, QImage::Format_RGB32);
    framed.fill(QColor(10, 20, 30));
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 40; ++x)
            framed.setPixel(x, y, qRgb(200, 0, 0));
    // The 10-pixel border is the background, reported with red in the low byte. It also holds 1600
    // of the 2500 pixels, so this picture cannot tell a rule based on edges from one based on the
    // commonest colour.
    QCOMPARE(detectBackgroundColor(std::make_shared<Picture>(framed)), quint32(10 | (20 << 8) | (30 << 16)));
    QCOMPARE(detectBackgroundColor(nullptr), quint32(0xFFFFFF));
}

void tst_PictureBox::pagePreview()
{
    auto cell = std::make_shared<clsObject>();
    clsRectangle shape;
    shape.reshape(0, 0, 1000, 500);
    cell->setObjectData(modDesignObjectTypes::otRectangle, &shape);
    PagePreview preview;
    preview.cellShapes = {cell};
    // The page adds up: 3 labels of 1000, 2 gaps of 200 and 2 margins of 200 make 3800; 2 of 500,
    // 1 gap and 2 margins make 1600. The preview limits are 200 larger each way.
    preview.pageWidth = 3800;
    preview.pageHeight = 1600;
    preview.labelWidth = 1000;
    preview.labelHeight = 500;
    preview.columnSeparation = 200;
    preview.rowSeparation = 200;
    preview.topMargin = 200;
    preview.leftMargin = 200;
    preview.rows = 2;
    preview.columns = 3;
    preview.showCardNumber = true;
    preview.highlightedStartCell = 2;
    preview.highlightedEndCell = 2;
    preview.maxPreviewWidth = 4000;
    preview.maxPreviewHeight = 1800;
    const QImage image = drawPagePreview(preview)->getImage();
    const auto cellPixel = [&](int column) {
        // The middle of cell column c, top row, a little off its number.
        const double scale = image.width() / 4000.0;
        // Columns repeat every 1200, a label plus its gap. Column 1 is sampled at 200 + 1200 + 150
        // = 1550, and cells are numbered from 1, so it is the highlighted cell 2.
        return image.pixel(int((200 + column * 1200 + 150) * scale), int((200 + 100) * scale)) & 0xFFFFFF;
    };
    QCOMPARE(cellPixel(1), 0xFFFF80u); // the highlight (red 255, green 255, blue 128)
    QCOMPARE(cellPixel(0), 0xFFFFFFu);
    // Without card numbers the highlight goes too: the same spot in cell 2 is now white.
    preview.showCardNumber = false;
    const QImage plain = drawPagePreview(preview)->getImage();
    QCOMPARE(plain.pixel(int(1550 * plain.width() / 4000.0), int(300 * plain.width() / 4000.0)) & 0xFFFFFF, 0xFFFFFFu);
    // Limits of 0 select an eighth of the size: 4000 / 8 = 500 thousandths, converted to screen
    // pixels, with one pixel allowed for rounding.
    preview.maxPreviewWidth = 0;
    preview.maxPreviewHeight = 0;
    const QImage eighth = drawPagePreview(preview)->getImage();
    QVERIFY(qAbs(eighth.width() - qRound(MeasuringUnits::thousandthsToScreenPixels(4000 / 8.0))) <= 1);
}

void tst_PictureBox::cropShade()
{
    const PicturePtr shaded = getCropShadedImage(portrait(), 0, 0, 600, 800);
    QCOMPARE(at(shaded, 0.1, 0.1), kRed);                     // inside: as it was
    // The sample lies in the yellow quarter, whose red of 255 halves to 127 or 128.
    QVERIFY(qAbs(qRed(at(shaded, 0.9, 0.9)) - 128) <= 2);      // outside: half as bright
    QVERIFY(!getCropShadedImage(nullptr, 0, 0, 1, 1));
}

QTEST_MAIN(tst_PictureBox)
#include "tst_picturebox.moc"
