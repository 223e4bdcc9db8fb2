/*
 * Checks the picture processing of clsImageAttributes in two ways. Crops, flips and turns are
 * compared pixel by pixel with what ImageMagick's convert makes of the same picture, one table row
 * per case. Brightness, exposure and contrast are checked only by their effect on the mean and the
 * spread of the pixel values. The last test covers input that cannot be processed.
 */
#include "base/clsBoundingBox.h"
#include "data/format/clsImageAttributes.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// A column of the current row, where a declaration cannot stand.
#define FETCH(Type, name) (*static_cast<Type*>(QTest::qData(#name, ::qMetaTypeId<Type>())))

namespace {
// A picture where every pixel differs from its neighbours, at 1000 dots per inch so that picture
// units and pixels are the same numbers.
QImage fixture()
{
    // The sides differ, so a quarter turn that failed to swap them is caught by the size check in
    // samePixels.
    QImage image(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 11) % 256, (x * y * 3 + 40) % 256));
    // 1000 dots per inch times 39.37 inches per metre gives 39370.
    image.setDotsPerMeterX(39370);
    image.setDotsPerMeterY(39370);
    return image;
}

// Both pictures are brought to one format first, so a different storage format of the PNG read
// back does not count as a difference. The size is compared before that, which keeps every pixel
// access in range.
bool samePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            if (x.pixel(col, row) != y.pixel(col, row))
                return false;
    return true;
}
} // namespace

class tst_ProcessedImage : public QObject
{
    Q_OBJECT
private slots:
    void matchesConvert_data();
    void matchesConvert();
    void adjustments();
    void failureGivesPictureBack();
};

void tst_ProcessedImage::matchesConvert_data()
{
    QTest::addColumn<QRect>("crop"); // picture units; null: no crop
    QTest::addColumn<int>("flip");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("convertArgs");
    QTest::newRow("crop inside") << QRect(5, 4, 10, 8) << 0 << 0 << "-crop 10x8+5+4 +repage";
    // A box that sticks out is moved before it is cut: 30 + 10 passes the width of 37, so left
    // becomes 27, and 20 + 8 passes the height of 23, so top becomes 15.
    QTest::newRow("crop moved inside") << QRect(30, 20, 10, 8) << 0 << 0 << "-crop 10x8+27+15 +repage";
    // A width of 50 cannot fit, so it shrinks to 37 and left moves from -5 to 0; the vertical part
    // already fits and stays.
    QTest::newRow("crop shrunk and moved") << QRect(-5, 3, 50, 8) << 0 << 0 << "-crop 37x8+0+3 +repage";
    QTest::newRow("mirror") << QRect() << 1 << 0 << "-flop";
    QTest::newRow("upside down") << QRect() << 2 << 0 << "-flip";
    // The flip value works as two bits: 1 mirrors, 2 turns upside down, 3 does both.
    QTest::newRow("both") << QRect() << 3 << 0 << "-flop -flip";
    QTest::newRow("quarter turn") << QRect() << 0 << 90 << "-rotate 90";
    QTest::newRow("half turn") << QRect() << 0 << 180 << "-rotate 180";
    QTest::newRow("three quarters") << QRect() << 0 << 270 << "-rotate 270";
    // Crop first, on the incoming picture, then flip, then turn.
    QTest::newRow("crop flip turn") << QRect(2, 3, 20, 10) << 1 << 90 << "-crop 20x10+2+3 +repage -flop -rotate 90";
}

void tst_ProcessedImage::matchesConvert()
{
    if (QStandardPaths::findExecutable("convert").isEmpty())
        QSKIP("ImageMagick's convert is installed by scripts/deps");
    QFETCH(QRect, crop);
    QTemporaryDir dir;
    const QImage picture = fixture();
    // PNG loses nothing, so the results can be compared for exact equality.
    QVERIFY(picture.save(dir.filePath("in.png")));
    QFETCH(QString, convertArgs);
    QStringList args{dir.filePath("in.png")};
    args += convertArgs.split(' ');
    args << dir.filePath("out.png");
    QCOMPARE(QProcess::execute("convert", args), 0);

    clsImageAttributes attributes;
    // Rows with a default QRect leave the crop switched off altogether.
    if (!crop.isNull()) {
        attributes.setCropEnabled(true);
        const clsBoundingBox box(crop.x(), crop.y(), crop.width(), crop.height());
        attributes.setCropBounds(&box);
    }
    attributes.setFlip(FETCH(int, flip));
    attributes.setAngle(FETCH(int, angle));
    const QImage processed = attributes.getProcessedImage(picture);
    QVERIFY(samePixels(processed, QImage(dir.filePath("out.png"))));
}

void tst_ProcessedImage::adjustments()
{
    const QImage picture = fixture();
    clsImageAttributes neutral;
    // Attributes nobody has set must not change a single pixel.
    QVERIFY(samePixels(neutral.getProcessedImage(picture), picture));

    const auto meanOf = [](const QImage& image) {
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += qGray(image.pixel(x, y));
        return double(sum) / (image.width() * image.height());
    };
    // Green depends on the row alone in the fixture, running from 0 to 22 * 11 = 242, so the
    // untouched spread is 242.
    const auto spreadOf = [](const QImage& image) {
        int lo = 255, hi = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                lo = std::min(lo, qGreen(image.pixel(x, y)));
                hi = std::max(hi, qGreen(image.pixel(x, y)));
            }
        return hi - lo;
    };
    const double mean = meanOf(picture);
    clsImageAttributes a;
    a.setBrightness(30);
    QVERIFY(meanOf(a.getProcessedImage(picture)) > mean + 20);
    a.setBrightness(-30);
    QVERIFY(meanOf(a.getProcessedImage(picture)) < mean - 20);
    // One object serves all the checks, so each setting is put back before the next is tried.
    a.setBrightness(0);
    a.setExposure(0.5);
    QVERIFY(meanOf(a.getProcessedImage(picture)) < mean * 0.6);
    a.setExposure(1.0);
    a.setContrast(-40);
    QVERIFY(spreadOf(a.getProcessedImage(picture)) < spreadOf(picture) * 0.7);
    a.setContrast(40);
    // The spread is already 242 of at most 255, so there is little room to grow and equality is
    // accepted.
    QVERIFY(spreadOf(a.getProcessedImage(picture)) >= spreadOf(picture));
    // Dark pixels darker, light ones lighter.
    const QImage stretched = a.getProcessedImage(picture);
    // Row 1 has green 11 and row 22 has 242, one near each end of the scale.
    QVERIFY(qGreen(stretched.pixel(0, 1)) <= qGreen(picture.pixel(0, 1)));
    QVERIFY(qGreen(stretched.pixel(0, 22)) >= qGreen(picture.pixel(0, 22)));
}

void tst_ProcessedImage::failureGivesPictureBack()
{
    // A crop box of no size holds no pixel: the picture comes back unprocessed.
    clsImageAttributes a;
    a.setCropEnabled(true);
    const clsBoundingBox empty(0, 0, 0, 0);
    a.setCropBounds(&empty);
    a.setFlip(1);
    const QImage picture = fixture();
    // The flip is not applied either: a failed crop gives up the whole processing, not just its
    // own step.
    QVERIFY(samePixels(a.getProcessedImage(picture), picture));
    QVERIFY(a.getProcessedImage(QImage()).isNull());
}

QTEST_GUILESS_MAIN(tst_ProcessedImage)
#include "tst_processedimage.moc"
