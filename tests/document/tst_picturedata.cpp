/*
 * Checks that clsPictureData keeps the bytes of a picture through its compressed text form, both
 * directly and inside a clsCompressedString container. payloadOf and pictureOf are the two
 * directions that most tests combine. Binary data travels as characters, so noise covering the 256
 * byte values is used to find a character that gets lost or changed on the way. Other tests feed
 * in older forms and sizes that do not match the data, and watch the messages or the read report.
 */
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "document/clsCompressedString.h"
#include "document/clsPictureData.h"
#include "document/clsReadReport.h"
#include "util/modCompression.h"
#include "platform/TaggedTextSerializer.h"

#include <QRandomGenerator>
#include <QSet>
#include <QtEndian>
#include <QtTest>

#include <zlib.h>

namespace {
// Bytes that zlib cannot shrink, so that the compressed data holds every byte value.
QByteArray noiseBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run, so the check for 256 distinct values cannot
    // pass on one run and fail on the next.
    QRandomGenerator generator(20040616);
    for (char& b : bytes)
        b = char(generator.bounded(256));
    return bytes;
}

QString payloadOf(const PicturePtr& picture)
{
    clsPictureData payload;
    payload.setOriginalPicture(picture);
    return payload.writeObject();
}

// Reading into a new payload ensures that a picture returned here came from the text and was not
// left over from before.
PicturePtr pictureOf(const QString& text)
{
    clsPictureData payload;
    payload.readObject(text);
    return payload.getOriginalPicture();
}

// A container as older files wrote it: the text stored one byte per character.
QByteArray olderContainer(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    // compressBound gives the largest size zlib may need for this input. compress then sets size
    // to the bytes really used, and the buffer is cut to that length.
    QByteArray compressed(int(compressBound(uLong(bytes.size()))), Qt::Uninitialized);
    uLongf size = uLongf(compressed.size());
    compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData()),
             uLong(bytes.size()));
    compressed.truncate(int(size));
    // The header is two little-endian 32-bit numbers, the magic value and then the length before
    // compression, so the zlib stream starts at byte 8.
    QByteArray header(8, Qt::Uninitialized);
    qToLittleEndian<quint32>(clsCompressedString::kMagic, header.data());
    qToLittleEndian<quint32>(quint32(bytes.size()), header.data() + 4);
    return header + compressed;
}

QImage smallImage()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    image.setPixel(1, 1, qRgb(255, 0, 128));
    return image;
}
}

class tst_PictureData : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void imageRoundTrip();
    void everyByteValueSurvivesTaggedTextAndContainer();
    void olderFileWithOneBytePerCharacterReads();
    void olderMarkersRead();
    void sizesThatDoNotFitTheDataAreRefused_data();
    void sizesThatDoNotFitTheDataAreRefused();
    void emptyPictureAndEmptyText();
    void undecodedPicturesAreReportedOncePerRead();
};

void tst_PictureData::imageRoundTrip()
{
    const auto picture = std::make_shared<Picture>(smallImage());
    clsPictureData payload;
    payload.setOriginalPicture(picture);
    const QString text = payload.writeObject();
    // The size is that of the picture file before compression, not of the text written.
    QCOMPARE(payload.getOriginalSize(), qint64(picture->toFileBytes().size()));
    const PicturePtr back = pictureOf(text);
    QVERIFY(back && back->isDecoded());
    // Both sides are compared in one pixel format, because the decoded image may come back in
    // another one than the image stored.
    QCOMPARE(back->getImage().convertToFormat(QImage::Format_RGB32), smallImage());
    // Stored again, the bytes read are written unchanged.
    QCOMPARE(payloadOf(back), text);
}

void tst_PictureData::everyByteValueSurvivesTaggedTextAndContainer()
{
    MessageCapture messages;
    const QByteArray original = noiseBytes(8192);
    const QString text = payloadOf(Picture::fromFileBytes(original));
    const QString data = TaggedTextSerializer::instance().readString(text, "PicCompressedData");
    // Collecting the characters in a set leaves the distinct ones. Fewer than 256 would mean that
    // the rest of the test no longer covers each byte value.
    QSet<QChar> values(data.begin(), data.end());
    QCOMPARE(values.size(), 256); // the compressed data holds every byte value, "&<>\"'" among them

    clsCompressedString container;
    container.setUncompressedString(text);
    clsCompressedString back;
    QVERIFY(back.readFromBuffer(container.writeToBuffer()));
    QCOMPARE(back.getUncompressedString(), text);
    const PicturePtr picture = pictureOf(back.getUncompressedString());
    QVERIFY(picture);
    QCOMPARE(picture->getFileBytes(), original);
    QVERIFY(!picture->isDecoded()); // no image format decodes noise; the bytes are kept as they are
    QVERIFY(messages.prompts.isEmpty());
}

// Windows-1252 differs from Latin-1 between 0x80 and 0x9F: byte 0x80, for instance, reads as the
// euro sign U+20AC. The payload reader has to turn such characters back into their bytes, or the
// compressed data would be corrupt.
void tst_PictureData::olderFileWithOneBytePerCharacterReads()
{
    const QByteArray original = noiseBytes(4096);
    const QString text = payloadOf(Picture::fromFileBytes(original));
    clsCompressedString container;
    QVERIFY(container.readFromBuffer(olderContainer(text)));
    QVERIFY(container.getUncompressedString() != text); // read as Windows-1252, not as the characters written
    const PicturePtr picture = pictureOf(container.getUncompressedString());
    QVERIFY(picture);
    QCOMPARE(picture->getFileBytes(), original);

    const QString imageText = payloadOf(std::make_shared<Picture>(smallImage()));
    QVERIFY(container.readFromBuffer(olderContainer(imageText)));
    const PicturePtr image = pictureOf(container.getUncompressedString());
    QVERIFY(image && image->isDecoded());
    QCOMPARE(image->getImage().convertToFormat(QImage::Format_RGB32), smallImage());
}

void tst_PictureData::olderMarkersRead()
{
    QString text = payloadOf(std::make_shared<Picture>(smallImage()));
    const auto& s = TaggedTextSerializer::instance();
    // Taking the content out of its PictureData block leaves the three fields bare. The loop then
    // turns <PicOriginalSize> into <#PICOS#> and its closing tag into <##PICOS##>, and likewise
    // for the other two.
    text = s.readBlock(text, "PictureData");
    for (const auto& [current, old] : {std::pair{"PicOriginalSize", "PICOS"}, {"PicCompressedSize", "PICCS"},
                                       {"PicCompressedData", "picdt"}}) {
        text.replace(QStringLiteral("<%1>").arg(current), QStringLiteral("<#%1#>").arg(old));
        text.replace(QStringLiteral("</%1>").arg(current), QStringLiteral("<##%1##>").arg(old));
    }
    // Proves that the renaming took effect; otherwise the test would read the current form and
    // pass without touching the older markers.
    QVERIFY(!text.contains("<Pic"));
    const PicturePtr back = pictureOf(text);
    QVERIFY(back && back->isDecoded());
    QCOMPARE(back->getImage().convertToFormat(QImage::Format_RGB32), smallImage());
}

// The change is added to the stored size and the sum is held at 0 or above, so the last row yields
// exactly 0. Two thousand million bytes is far more than deflate, at roughly 1000 to 1, could
// expand from so small an image.
void tst_PictureData::sizesThatDoNotFitTheDataAreRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<qint64>("change");
    QTest::newRow("compressed size one more than the data") << "PicCompressedSize" << qint64(1);
    QTest::newRow("compressed size one less than the data") << "PicCompressedSize" << qint64(-1);
    QTest::newRow("original size beyond any expansion") << "PicOriginalSize" << qint64(2000000000);
    QTest::newRow("original size zero") << "PicOriginalSize" << qint64(-1000000000);
}

void tst_PictureData::sizesThatDoNotFitTheDataAreRefused()
{
    QFETCH(QString, key);
    QFETCH(qint64, change);
    const QString text = payloadOf(std::make_shared<Picture>(smallImage()));
    const auto& s = TaggedTextSerializer::instance();
    const qint64 stored = s.readValue(text, key).toLongLong();
    QString damaged = text;
    // The whole tagged value is replaced, not the bare number, which might also occur elsewhere in
    // the text. If nothing matched, the undamaged text would be read and the check on the previous
    // picture would fail.
    damaged.replace(s.writeValue(key, stored), s.writeValue(key, qMax<qint64>(0, stored + change)));

    MessageCapture messages;
    const auto previous = std::make_shared<Picture>(QImage(1, 1, QImage::Format_RGB32));
    clsPictureData payload;
    payload.setOriginalPicture(previous);
    payload.readObject(damaged);
    // Comparing shared pointers tests for the same object, so the unset pixels of the 1 by 1 image
    // do not matter.
    QCOMPARE(payload.getOriginalPicture(), previous); // the picture stays as it was
    QCOMPARE(messages.count("PictureData.readObject"), 1);
}

void tst_PictureData::emptyPictureAndEmptyText()
{
    QCOMPARE(payloadOf(nullptr), QString());
    QCOMPARE(payloadOf(std::make_shared<Picture>()), QString());
    clsPictureData payload;
    payload.setOriginalPicture(std::make_shared<Picture>(smallImage()));
    // Empty text is a valid way to say "no picture" and clears the one held, unlike damaged text,
    // which leaves it in place.
    payload.readObject(QString());
    QVERIFY(!payload.getOriginalPicture());
}

void tst_PictureData::undecodedPicturesAreReportedOncePerRead()
{
    const QString text = payloadOf(Picture::fromFileBytes(noiseBytes(100)));
    // The report has to exist before the reads, which find it without being handed it. Both reads
    // return a picture, and each adds one to the count.
    clsReadReport report;
    QVERIFY(pictureOf(text));
    QVERIFY(pictureOf(text));
    QCOMPARE(report.getUndecodedPictureCount(), 2);
    QVERIFY(!report.isDamaged()); // kept, not lost
}

// Runs with a QCoreApplication, which is enough for QImage. A test that needs widgets or QPixmap
// would require QTEST_MAIN.
QTEST_GUILESS_MAIN(tst_PictureData)
#include "tst_picturedata.moc"
