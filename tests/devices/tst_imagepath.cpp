/*
 * Checks how a path formula with <<column>> tags becomes a file path, and how a picture is saved
 * in a chosen format. One table feeds evaluateFormula with accepted and refused values; the other
 * saves real files and reads their format back from disk.
 */
#include "devices/modImagePath.h"

#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

// A column of the current row, where a declaration cannot stand.
#define FETCH(Type, name) (*static_cast<Type*>(QTest::qData(#name, ::qMetaTypeId<Type>())))

namespace {
// Turns a map into the lookup function that evaluateFormula expects. The map is captured by value,
// so the function stays usable after the temporary passed in is gone.
modImagePath::ColumnValue record(const QMap<QString, QString>& values)
{
    return [values](const QString& column) -> std::optional<QString> {
        // A missing column must give nullopt and not an empty text, because the formula keeps the
        // tag of an unknown column but replaces one whose value is empty.
        if (!values.contains(column))
            return std::nullopt;
        return values.value(column);
    };
}
} // namespace

class tst_ImagePath : public QObject
{
    Q_OBJECT
private slots:
    void evaluate_data();
    void evaluate();
    void formats_data();
    void formats();
};

// The value column fills ID, while Last is Doe in every row. Separators are allowed in the formula
// itself but refused in a value, whether slash or backslash.
void tst_ImagePath::evaluate_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("path"); // empty: refused
    QTest::newRow("plain") << "/srv/photos/<<ID>>.jpg" << "1042" << "/srv/photos/1042.jpg";
    QTest::newRow("two tags") << "/srv/photos/<<ID>>-<<Last>>.png" << "7" << "/srv/photos/7-Doe.png";
    QTest::newRow("old separators in the formula") << "\\srv\\photos\\<<ID>>.bmp" << "7" << "/srv/photos/7.bmp";
    QTest::newRow("missing column kept") << "/srv/photos/<<Nope>>.jpg" << "7" << "/srv/photos/<<Nope>>.jpg";
    QTest::newRow("value holding a tag not expanded") << "/srv/photos/<<ID>>.jpg" << "<<Last>>" << "/srv/photos/<<Last>>.jpg";
    QTest::newRow("relative formula in the base folder") << "<<ID>>.jpg" << "7" << "/base/7.jpg";
    QTest::newRow("value leaving upwards") << "/srv/photos/<<ID>>.jpg" << "../x" << "";
    QTest::newRow("absolute value") << "/srv/photos/<<ID>>.jpg" << "/etc/x" << "";
    QTest::newRow("backslash value") << "/srv/photos/<<ID>>.jpg" << "a\\b" << "";
    QTest::newRow("dots alone") << "/srv/photos/<<ID>>" << ".." << "";
    QTest::newRow("control character") << "/srv/photos/<<ID>>.jpg" << "a\nb" << "";
    // The value is harmless here; the three steps up in the formula drop 7, photos and srv, which
    // would lead to /etc/passwd.
    QTest::newRow("literal text leaving the folder") << "/srv/photos/<<ID>>/../../../etc/passwd" << "7" << "";
    // An empty ID leaves just the folder with no file name, so there is nothing to save to.
    QTest::newRow("only the folder") << "/srv/photos/<<ID>>" << "" << "";
}

void tst_ImagePath::evaluate()
{
    QFETCH(QString, path);
    const auto result = modImagePath::evaluateFormula(FETCH(QString, formula),
                                                      record({{"ID", FETCH(QString, value)}, {"Last", "Doe"}}), "/base");
    // Path, ok flag and error text must agree: a refused formula gives an empty path and a reason,
    // an accepted one a path and no reason.
    QCOMPARE(result.ok, !path.isEmpty());
    QCOMPARE(result.path, path);
    QCOMPARE(result.error.isEmpty(), result.ok);
}

// The name a.img says nothing about the format, so in those rows the code alone decides; with -1
// the extension does, in upper case too.
void tst_ImagePath::formats_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("bmp") << 0 << "a.img" << QByteArray("bmp");
    QTest::newRow("jpeg") << 2 << "a.img" << QByteArray("jpeg");
    QTest::newRow("png") << 13 << "a.img" << QByteArray("png");
    QTest::newRow("tiff") << 18 << "a.img" << QByteArray("tiff");
    QTest::newRow("by extension") << -1 << "a.JPEG" << QByteArray("jpeg");
    QTest::newRow("by extension tif") << -1 << "a.tif" << QByteArray("tiff");
}

void tst_ImagePath::formats()
{
    QTemporaryDir dir;
    // The source has 32 bits per pixel with alpha, while the bitmap written from it must have 24.
    QImage picture(64, 48, QImage::Format_ARGB32);
    picture.fill(QColor(200, 30, 60));
    const QString path = dir.filePath(FETCH(QString, file));
    QString error;
    QVERIFY2(modImagePath::saveImage(picture, path, FETCH(int, code), 512, &error), qPrintable(error));
    QImageReader reader(path);
    QCOMPARE(reader.format(), FETCH(QByteArray, format));
    if (reader.format() == "bmp")
    {
        // The bitmap header's bits per pixel.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(30);
        // The two bytes are stored low byte first: 24 and 0 give 24 | (0 << 8) = 24.
        QCOMPARE(quint8(header.at(28)) | (quint8(header.at(29)) << 8), 24);
    }
    // Best quality makes a larger file than worst.
    if (reader.format() == "jpeg") {
        // An uneven picture is needed because a single flat colour compresses to almost the same
        // size at any quality.
        QImage noisy(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                noisy.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
        QVERIFY(modImagePath::saveImage(noisy, dir.filePath("best.jpg"), 2, 128));
        QVERIFY(modImagePath::saveImage(noisy, dir.filePath("worst.jpg"), 2, 2048));
        QVERIFY(QFileInfo(dir.filePath("best.jpg")).size() > QFileInfo(dir.filePath("worst.jpg")).size());
    }
    QVERIFY(!modImagePath::saveImage(picture, dir.filePath("no/folder/x.png"), 13, 0, &error));
    QVERIFY(!error.isEmpty());
}

// Images are only saved and read here, without windows, so a plain core application is enough.
QTEST_GUILESS_MAIN(tst_ImagePath)
#include "tst_imagepath.moc"
