// Pictures in binary columns (the OLE wrapper layout, storing by format, reduction) and the
// conversions of field values, on fabricated recordsets.
#include "data/core/clsFieldValue.h"
#include "data/core/clsWDORecordsetOptions.h"
#include "data/core/modADO.h"
#include "data/core/modAccessBitmapObject.h"
#include "data/core/modDBPicture.h"
#include "data/format/clsDBColumnFormatBinary.h"
#include "platform/recordset/AdoRecordset.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace Ado;

namespace {

// The image is written into memory through a QBuffer over the returned array, so a test can
// compare the encoded bytes without a file.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The QImage constructor leaves the pixels uninitialised, so the fill is what makes the encoded
// bytes repeatable. RGB32 carries no alpha channel.
QImage solid(int w, int h, const QColor& color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// One open row of a fabricated recordset with a field of each kind the tests write.
std::shared_ptr<AdoRecordset> fabricated()
{
    auto rs = std::make_shared<AdoRecordset>();
    // The third argument becomes the defined size and the fourth decides whether the field may
    // hold null. The name is a plain literal in Latin-1.
    const auto add = [&](const char* name, int type, int size, bool nullable) {
        AdoFieldInfo f;
        f.name = QLatin1String(name);
        f.type = type;
        f.definedSize = size;
        f.attributes = nullable ? (adFldIsNullable | adFldMayBeNull) : 0;
        // The fixed flag goes to adWChar alone. It separates "Fixed" from "Short" in
        // fieldConversions, where trailing blanks are dropped from the first and kept in the
        // second.
        if (type == adWChar) f.attributes |= adFldFixed;
        rs->appendField(f);
    };
    add("Picture", adLongVarBinary, 0, true);
    // Same type as "Picture" but without the nullable flags, so blankPictures can show that a
    // blank is refused here and stored as null there.
    add("StrictPicture", adLongVarBinary, 0, false);
    add("Short", adVarWChar, 10, true);
    add("Fixed", adWChar, 6, true);
    add("Memo", adLongVarWChar, 0, true);
    add("Amount", adDouble, 0, false);
    add("Count", adInteger, 0, false);
    add("Day", adDBDate, 0, false);
    add("Flag", adBoolean, 0, false);
    add("Odd", adVariant, 0, true);
    // The fields are appended before the recordset is opened, and addNew then makes the one row
    // that the field writes of the tests go to.
    rs->openFabricated();
    rs->addNew();
    return rs;
}

// qFromLittleEndian reads from a byte pointer without needing alignment, which matters for offsets
// such as 47 and 51. Nothing checks the range, so the caller must keep at + 4 within the array.
quint32 u32At(const QByteArray& d, int at) { return qFromLittleEndian<quint32>(d.constData() + at); }
quint16 u16At(const QByteArray& d, int at) { return qFromLittleEndian<quint16>(d.constData() + at); }

} // namespace

// Each test builds its own recordset, wrapper or temporary folder, so they can run singly and in
// any order. Slots ending in _data supply the rows for the test of the same name.
class tst_WDOPictures : public QObject
{
    Q_OBJECT

private slots:
    // Checks the wrapper byte by byte for a small BMP, then takes it off again. A fixed head of 20
    // bytes is followed by two names of 13 and 14 bytes, so the second name starts at 20 + 13 = 33
    // and the next part at 33 + 14 = 47, and both sums are stored in the head.
    void oleWrapperLayout()
    {
        const QByteArray bmp = encoded(solid(3, 2, Qt::green), "BMP");
        const QByteArray ole = modAccessBitmapObject::wrapBitmapAsOleObject(bmp);
        QCOMPARE(u16At(ole, 0), quint16(0x1C15));
        QCOMPARE(u16At(ole, 2), quint16(47));
        QCOMPARE(u32At(ole, 4), quint32(2));
        QCOMPARE(u16At(ole, 8), quint16(13));
        QCOMPARE(u16At(ole, 10), quint16(14));
        QCOMPARE(u16At(ole, 12), quint16(20));
        QCOMPARE(u16At(ole, 14), quint16(33));
        QCOMPARE(u16At(ole, 16), quint16(0xFFFF));
        // The length is given because the stored names include their closing zero byte: 12
        // characters and the zero make 13. Without it the array would stop before the zero.
        QCOMPARE(ole.mid(20, 13), QByteArray("Bitmap Image\0", 13));
        QCOMPARE(ole.mid(33, 14), QByteArray("Paint.Picture\0", 14));
        // The second part starts at 47. Three numbers of 4 bytes lead to the class name at 59, its
        // 7 bytes to 66, two zero numbers to 74, and the picture length there to the picture
        // itself at 78.
        QCOMPARE(u32At(ole, 47), quint32(0x0501));
        QCOMPARE(u32At(ole, 51), quint32(2));
        QCOMPARE(u32At(ole, 55), quint32(7));
        QCOMPARE(ole.mid(59, 7), QByteArray("PBrush\0", 7));
        QCOMPARE(u32At(ole, 66), quint32(0));
        QCOMPARE(u32At(ole, 70), quint32(0));
        QCOMPARE(u32At(ole, 74), quint32(bmp.size()));
        QCOMPARE(ole.mid(78, bmp.size()), bmp);
        // The trailer follows the picture, so its offsets grow with the picture's size: two
        // numbers and four closing bytes, 12 in all, which gives the total of 90 plus the picture.
        QCOMPARE(u32At(ole, 78 + bmp.size()), quint32(0x0501));
        QCOMPARE(u32At(ole, 82 + bmp.size()), quint32(0));
        // These bytes begin with a zero, so without the explicit length the expected array would
        // be empty.
        QCOMPARE(ole.mid(86 + bmp.size()), QByteArray("\x00\xAD\x05\xFE", 4));
        QCOMPARE(ole.size(), 90 + bmp.size());

        QByteArray out;
        QVERIFY(modAccessBitmapObject::unwrapOlePicture(ole, out));
        QCOMPARE(out, bmp);
        QByteArray lower = ole;
        // The replacement has the same six letters' length, so the offsets after it still hold.
        // The class name is matched without regard to case, while another name of equal length is
        // refused below.
        lower.replace(59, 6, "pbrush");
        QVERIFY(modAccessBitmapObject::unwrapOlePicture(lower, out));
        QByteArray other = ole;
        other.replace(59, 6, "Visio!");
        QVERIFY(!modAccessBitmapObject::unwrapOlePicture(other, out));
        // Cut off right after the fixed head: the names it announces are not there, and unwrapping
        // has to fail.
        QVERIFY(!modAccessBitmapObject::unwrapOlePicture(ole.left(20), out));
        QByteArray huge = ole;
        // Offset 8 holds the length of the first name, 13 before this. Added to the 20 bytes of
        // the head it now gives 32780.
        qToLittleEndian<quint16>(32760, huge.data() + 8);   // name length pushes offsets past 32767
        QVERIFY(!modAccessBitmapObject::unwrapOlePicture(huge, out));
    }

    void storeByFormat_data()
    {
        QTest::addColumn<ImageFormat>("format");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("storedPrefix");
        QTest::addColumn<bool>("wrapped");
        const QByteArray png = encoded(solid(4, 4, Qt::red), "PNG");
        const QByteArray bmp = encoded(solid(4, 4, Qt::red), "BMP");
        QTest::newRow("BMP from PNG") << ifBitmap << png << QByteArray("BM") << false;
        QTest::newRow("BMP kept") << ifBitmap << bmp << QByteArray("BM") << false;
        // The wrapper's first number, 0x1C15, appears here in its stored little-endian order, low
        // byte first.
        QTest::newRow("OLE BMP") << ifOLEBitmap << png << QByteArray("\x15\x1C", 2) << true;
        QTest::newRow("JPEG") << ifJPEG << png << QByteArray("\xFF\xD8", 2) << false;
        QTest::newRow("PNG") << ifPNG << bmp << QByteArray("\x89PNG") << false;
        QTest::newRow("1-bit bitmap") << ifMonoBitmap << png << QByteArray("BM") << false;
        // The length of 4 keeps the zero byte in the expected prefix.
        QTest::newRow("TIFF") << ifTIFF << png << QByteArray("II*\0", 4) << false;
        QTest::newRow("1-bit TIFF") << ifMonoTIFF << png << QByteArray("II*\0", 4) << false;
    }
    void storeByFormat()
    {
        QFETCH(ImageFormat, format);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, storedPrefix);
        QFETCH(bool, wrapped);
        auto rs = fabricated();
        AdoField field = rs->field(QStringLiteral("Picture"));
        QVariant value = input;
        QVERIFY(modADO::setADODBFieldValue(field, value, format, jqGood));
        const QByteArray stored = field.value().toByteArray();
        QVERIFY2(stored.startsWith(storedPrefix), stored.left(4).toHex().constData());
        // With format value 0, bytes that are a BMP already must be stored exactly as passed, not
        // decoded and encoded again.
        if (format == 0 && input.startsWith("BM"))
            QCOMPARE(stored, input);
        // Reading a picture takes the OLE wrapper off: a wrapped value starts with 15 1C in the
        // field but with BM here. JPEG, PNG and TIFF come back in their own format, so BM is not
        // expected for them.
        const QByteArray picture = modDBPicture::getPictureFieldData(field).toByteArray();
        QCOMPARE(picture.startsWith("BM"), wrapped || storedPrefix == "BM");
        const QImage image = QImage::fromData(picture);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(4, 4));
    }

    // A blank string becomes null in a column that allows it and is an error in one that does not.
    // Bytes that cannot be decoded as a picture are refused too.
    void blankPictures()
    {
        auto rs = fabricated();
        QVariant blank = QString();
        QVERIFY(modADO::setADODBFieldValue(rs->field(QStringLiteral("Picture")), blank, 1, 0));
        QVERIFY(isNullVariant(rs->field(QStringLiteral("Picture")).value()));
        QVERIFY(!modADO::setADODBFieldValue(rs->field(QStringLiteral("StrictPicture")), blank, 1, 0));
        QVERIFY(!modAccessBitmapObject::loadFieldValueWithPictureData(rs->field(QStringLiteral("StrictPicture")),
                                                                      QByteArray("not a picture"), 0, 0));
    }

    // The variant passed to setADODBFieldValue is also its result: after the call it holds the
    // value as converted for the field, and the checks read it from there. It is therefore set
    // anew before each call.
    void fieldConversions()
    {
        auto rs = fabricated();
        QVariant v = QStringLiteral("1,5");
        QVERIFY(modADO::setADODBFieldValue(rs->field(QStringLiteral("Amount")), v, 2, 0));
        QCOMPARE(v.toDouble(), 1.5);
        v = QStringLiteral("1,5");
        // The fraction is cut for an integer field: 1,5 read as 1.5 gives 1.
        QVERIFY(modADO::setADODBFieldValue(rs->field(QStringLiteral("Count")), v, 2, 0));
        QCOMPARE(v.toInt(), 1);
        v = QStringLiteral("abcdefghijklmnop");
        // "Short" has a defined size of 10, so 16 letters are cut to the first 10. "Memo" below
        // has size 0, which sets no limit, and keeps 16.
        QVERIFY(modADO::setADODBFieldValue(rs->field(QStringLiteral("Short")), v, 2, 0));
        QCOMPARE(v.toString(), QStringLiteral("abcdefghij"));
        v = QStringLiteral("abcdefghijklmnop");
        QVERIFY(modADO::setADODBFieldValue(rs->field(QStringLiteral("Memo")), v, 2, 0));
        QCOMPARE(v.toString().size(), 16);
        v = QString();
        // A blank cannot become null in a field that does not allow it, so a date takes today and
        // a boolean takes false.
        QVERIFY(modADO::setADODBFieldValue(rs->field(QStringLiteral("Day")), v, 2, 0));
        QCOMPARE(v.toDateTime().date(), QDate::currentDate());
        v = QString();
        QVERIFY(modADO::setADODBFieldValue(rs->field(QStringLiteral("Flag")), v, 2, 0));
        QCOMPARE(v.toBool(), false);
        v = QStringLiteral("x");
        // adVariant has no conversion here: the call fails even though the field is nullable.
        QVERIFY(!modADO::setADODBFieldValue(rs->field(QStringLiteral("Odd")), v, 2, 0));

        // The value is set on the field directly, past the conversion, so that the reading side
        // alone is tested on padded text.
        QVERIFY(rs->field(QStringLiteral("Fixed")).setValue(QStringLiteral("AB  ")));
        QCOMPARE(modADO::getADODBFieldValue(rs->field(QStringLiteral("Fixed"))).toString(), QStringLiteral("AB"));
        // The length of 5 carries the zero character and the two letters after it into the field;
        // reading stops at the zero.
        QVERIFY(rs->field(QStringLiteral("Fixed")).setValue(QString::fromUtf16(u"AB\0CD", 5)));
        QCOMPARE(modADO::getADODBFieldValue(rs->field(QStringLiteral("Fixed"))).toString(), QStringLiteral("AB"));
        QVERIFY(rs->field(QStringLiteral("Short")).setValue(QStringLiteral("AB  ")));
        QCOMPARE(modADO::getADODBFieldValue(rs->field(QStringLiteral("Short"))).toString(), QStringLiteral("AB  "));
        QVERIFY(rs->field(QStringLiteral("Memo")).setValue(nullValue()));
        // A null text is read as an empty string, so the caller gets a string and not a null
        // variant.
        QCOMPARE(modADO::getADODBFieldValue(rs->field(QStringLiteral("Memo"))), QVariant(QString()));
        QVERIFY(!rs->field(QStringLiteral("Count")).setValue(nullValue()));

        // The second argument selects the style of the literal: 1 gives number signs, 5 braces
        // with a caret, 8 single quotes.
        QCOMPARE(modADO::quoteDateLiteral(QStringLiteral("2014-05-01"), 1), QStringLiteral("#2014-05-01#"));
        QCOMPARE(modADO::quoteDateLiteral(QStringLiteral("2014-05-01"), 5), QStringLiteral("{^2014-05-01}"));
        QCOMPARE(modADO::quoteDateLiteral(QStringLiteral("2014-05-01 10:30:00"), 8), QStringLiteral("'2014-05-01 10:30:00'"));
        // The delimiter must not end the literal early. Single quotes within the value are
        // doubled; a number sign, in the next check, is dropped.
        QCOMPARE(modADO::quoteDateLiteral(QStringLiteral("x' OR '1'='1"), 8), QStringLiteral("'x'' OR ''1''=''1'"));
        QCOMPARE(modADO::quoteDateLiteral(QStringLiteral("x# OR 1=1"), 1), QStringLiteral("#x OR 1=1#"));
        QCOMPARE(modADO::getDummyValueForType(adVarWChar).toString(), QStringLiteral(";"));
        QCOMPARE(modADO::getDummyValueForType(adInteger).toInt(), 0);
    }

    // A picture is held as BMP bytes, and those bytes survive writeObject and readObject
    // unchanged. Loading a null image makes the value blank again.
    void fieldValuePersistence()
    {
        clsFieldValue value;
        QVERIFY(value.isBlank());
        value.loadFromPicture(solid(5, 5, Qt::blue));
        QVERIFY(value.getValue().toByteArray().startsWith("BM"));
        clsFieldValue copy;
        copy.readObject(value.writeObject());
        QCOMPARE(copy.getValue().toByteArray(), value.getValue().toByteArray());
        QCOMPARE(copy.generatePicture().pixelColor(2, 2), QColor(Qt::blue));
        value.loadFromPicture(QImage());
        QVERIFY(value.isBlank());
        QVERIFY(value.generatePicture().isNull());
    }

    void reduceDimensions_data()
    {
        QTest::addColumn<AutoReduceMethod>("method");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<bool>("reduced");
        QTest::addColumn<QSize>("result");
        // The limits are 300 by 300. The wider side sets the scale, 300 / 1200 = 0.25, and 900 *
        // 0.25 gives 225. The tall row is the same with the sides swapped.
        QTest::newRow("wide") << armFitDimensions << QSize(1200, 900) << true << QSize(300, 225);
        QTest::newRow("tall") << armFitDimensions << QSize(900, 1200) << true << QSize(225, 300);
        QTest::newRow("square") << armFitDimensions << QSize(600, 600) << true << QSize(300, 300);
        // Fits within the limits already, so nothing is reduced and the result size is not looked
        // at.
        QTest::newRow("small") << armFitDimensions << QSize(200, 100) << false << QSize();
        // Setting the dimensions ignores the proportions and also enlarges: 200 by 100 becomes 300
        // by 300.
        QTest::newRow("set size") << armSetDimensions << QSize(200, 100) << true << QSize(300, 300);
    }
    void reduceDimensions()
    {
        QFETCH(AutoReduceMethod, method);
        QFETCH(QSize, source);
        QFETCH(bool, reduced);
        QFETCH(QSize, result);
        // The folder and the file in it are removed when this object goes out of scope, so it has
        // to live as long as the path is used.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("reduced.png"));
        clsWDORecordsetOptions options;
        clsDBColumnFormatBinary format;
        format.setAutoReduceMethod(method);
        format.setMaxImageWidth(300);
        format.setMaxImageHeight(300);
        format.setImageFormat(ifPNG);
        QCOMPARE(modDBPicture::reduceImageForColumn(solid(source.width(), source.height(), Qt::gray), &options, &format, path),
                 reduced);
        if (reduced)
            QCOMPARE(QImageReader(path).size(), result);
        // With no method, or with no column format at all, the call returns false whatever the
        // image.
        format.setAutoReduceMethod(armNone);
        QVERIFY(!modDBPicture::reduceImageForColumn(solid(10, 10, Qt::gray), &options, &format, path));
        QVERIFY(!modDBPicture::reduceImageForColumn(solid(10, 10, Qt::gray), &options, nullptr, path));
    }

    void reduceFileSize()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("reduced.bmp"));
        clsWDORecordsetOptions options;
        clsDBColumnFormatBinary format;
        format.setAutoReduceMethod(armFileSize);
        format.setImageFormat(ifBitmap);   // BMP: the size follows the pixel count
        format.setMaxImageSize(100);
        // At three bytes a pixel this image takes about 480000 bytes, far above the limit of 100
        // KB, so it has to lose pixels to fit.
        QVERIFY(modDBPicture::reduceImageForColumn(solid(400, 400, Qt::white), &options, &format, path));
        const qint64 size = QFileInfo(path).size();
        QVERIFY2(modDBPicture::getFileSizeInKB(size) <= 100, qPrintable(QString::number(size)));
        QVERIFY(QImageReader(path).size().width() < 400);
        // A picture below the limit still returns true and is written at its own size, unlike the
        // small row of reduceDimensions. It replaces the larger file at the same path.
        QVERIFY(modDBPicture::reduceImageForColumn(solid(8, 8, Qt::white), &options, &format, path));
        QCOMPARE(QImageReader(path).size(), QSize(8, 8));
        // The size is divided by 1000 and halves go to the even number: 2.5 becomes 2 and 3.5
        // becomes 4.
        QCOMPARE(modDBPicture::getFileSizeInKB(2500), qint64(2));
        QCOMPARE(modDBPicture::getFileSizeInKB(3500), qint64(4));
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(tst_WDOPictures)
#include "tst_wdopictures.moc"
