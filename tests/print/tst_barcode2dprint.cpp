/*
 * Prints two-dimensional barcodes from database records and reads them back with outside decoders.
 * In the printing tests a barcode is wrapped in a design object and put on a card-sized document;
 * printPages links the records, prints to PDF and turns the pages into images, which ZXingReader
 * then decodes. The last test skips printing and decodes the picture file that a barcode field
 * makes for the current record. The tools pdftoppm, ZXingReader and zbarimg must be installed,
 * since their output is what gets compared.
 */
#include "common/LabelSheet.h"
#include "common/TestEnvironment.h"
#include "objects/barcode2d/clsBarcode2d.h"
#include "objects/barcode2d/clsBarcode2dQrCode.h"
#include "objects/clsVfBarcode.h"
#include "objects/modBarcodePictures.h"
#include "platform/DataCipher.h"
#include "print/clsPrintEngine.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Waits up to 60 seconds and returns standard output alone. A tool that cannot start gives an
// empty result, which the callers' comparisons then reject.
QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

std::shared_ptr<clsObject> wrap(const clsBarcode2d& barcode)
{
    auto object = std::make_shared<clsObject>();
    object->setObjectData(modDesignObjectTypes::otBarcode2d, &barcode);
    return object;
}

// The same name serves as the marker in the composite text and as the database column, so a
// barcode's text must use the column names.
void addFields(clsBarcode2d& barcode, const QStringList& fields)
{
    for (const QString& name : fields) {
        clsVFDatabase field;
        field.setFieldName(name);
        barcode.getCompositeField()->getVFList()->addVariableField(name, &field);
    }
}

// The document printed to PDF for records 1 to count and rasterised: the page images' paths.
QStringList printPages(clsDocument& document, BadgeRecords& records, int count, QTemporaryDir& dir, bool* printed = nullptr)
{
    // The count is used both as the last record and as the last page, which agrees only while a
    // page holds one label.
    LabelSheet::link(document, records, QStringLiteral("1-%1").arg(count));
    const QString pdf = dir.filePath(QStringLiteral("badges.pdf"));
    document.getPrinterSettings()->setPrinterName(pdf);
    clsPrintEngine engine;
    const bool ok = engine.printPages(&document, 1, count, 0, false);
    if (printed)
        *printed = ok;
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), pdf,
                                     dir.filePath(QStringLiteral("page"))});
    // pdftoppm numbers its files, so sorting by name gives page order. The folder should be a
    // fresh one, because page images left from an earlier run would be listed too.
    QStringList pages;
    for (const QString& name : QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name))
        pages.append(dir.filePath(name));
    return pages;
}

// With -bytes the reader prints the symbol's content instead of a report about it, so binary data
// can be compared directly.
QByteArray zxingBytes(const QString& path, const QString& format)
{
    return run(QStringLiteral("ZXingReader"), {QStringLiteral("-format"), format, QStringLiteral("-bytes"), path});
}
} // namespace

class tst_Barcode2dPrint : public QObject
{
    Q_OBJECT

public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void badgeCarriesEachRecordsPdf417();
    void binaryColumnIsEncodedWhole();
    void encipheredQrCodeDeciphersWithThePassPhrase();
    void fieldPictureCarriesTheRecordsValue();
};

void tst_Barcode2dPrint::badgeCarriesEachRecordsPdf417()
{
    BadgeRecords records;
    QVERIFY(records.open(LabelSheet::people(3)));
    clsDocument document;
    // One label of 3.375 by 2.125 inches fills the whole page, so each record has a page of its
    // own.
    LabelSheet::arrange(document, 3375, 2125, 1, 1, 3375, 2125);
    clsBarcode2d barcode;
    barcode.getCompositeField()->setCompositeText(QStringLiteral("<<ID>>|<<FirstName>>|<<LastName>>"));
    addFields(barcode, {QStringLiteral("ID"), QStringLiteral("FirstName"), QStringLiteral("LastName")});
    barcode.setLeft(300);
    barcode.setTop(300);
    barcode.setHAlign(1);
    const auto object = wrap(barcode);
    LabelSheet::addToFront(document, object);
    // Taken before printing, so a record's value left behind in the object would show in the
    // comparison at the end.
    const QString designed = object->writeObject();

    QTemporaryDir dir;
    // QVERIFY returns without a value and so does not fit in printPages, which returns a list; the
    // outcome comes back through this flag.
    bool printed = false;
    const QStringList pages = printPages(document, records, 3, dir, &printed);
    QVERIFY(printed);
    // One page for each record; page 2, for example, must decode to "2|First2|Last2".
    QCOMPARE(pages.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(zxingBytes(pages[i], QStringLiteral("PDF417")), QStringLiteral("%1|First%1|Last%1").arg(i + 1).toLatin1());
    // The print run leaves the design as it was.
    QCOMPARE(object->writeObject(), designed);
}

void tst_Barcode2dPrint::binaryColumnIsEncodedWhole()
{
    // 300 bytes of every value (beyond the 256 that an older release cut to), then a value that no
    // PDF417 symbol holds: its card fails with the symbol's message.
    QByteArray bytes;
    // Because 7 is odd, the first 256 products are all different modulo 256 and cover each byte
    // value once. The last 44 bytes repeat the start of the sequence.
    for (int i = 0; i < 300; ++i)
        bytes.append(char((i * 7) & 0xFF));
    BadgeRecords records;
    QVERIFY(records.open({{QStringLiteral("Ann"), QStringLiteral("Lee"), bytes, QVariant()},
                          {QStringLiteral("Bo"), QStringLiteral("Ro"), QByteArray(2000, 'z'), QVariant()}}));
    clsDocument document;
    LabelSheet::arrange(document, 3375, 2125, 1, 1, 3375, 2125);
    clsBarcode2d barcode;
    // The symbol takes its content from the Photo column, so no composite text is set.
    barcode.setEncodeBinary(true);
    barcode.setBinaryField(QStringLiteral("Photo"));
    barcode.setModuleWidth(12);
    barcode.setLeft(100);
    barcode.setTop(100);
    LabelSheet::addToFront(document, wrap(barcode));

    QTemporaryDir dir;
    bool printed = false;
    const QStringList pages = printPages(document, records, 1, dir, &printed);
    QVERIFY(printed);
    QCOMPARE(pages.size(), 1);
    // An exact match of all 300 bytes, among them zeros and values above 127 that a detour through
    // text could damage.
    QCOMPARE(zxingBytes(pages[0], QStringLiteral("PDF417")), bytes);

    // Record 2 is now the only one linked, so it prints as page 1, and that is the number expected
    // in the list of failed pages.
    LabelSheet::link(document, records, QStringLiteral("2"));
    document.getPrinterSettings()->setPrinterName(dir.filePath(QStringLiteral("failed.pdf")));
    clsPrintEngine engine;
    QVERIFY(!engine.printPages(&document, 1, 1, 0, false));
    QCOMPARE(engine.getFailedPages(), QList<int>{1});
}

void tst_Barcode2dPrint::encipheredQrCodeDeciphersWithThePassPhrase()
{
    BadgeRecords records;
    QVERIFY(records.open(LabelSheet::people(1)));
    clsDocument document;
    LabelSheet::arrange(document, 3375, 2125, 1, 1, 3375, 2125);
    clsBarcode2d barcode;
    // The code type comes first, since the cast on the next line gives null unless the barcode
    // object is a QR code by then.
    barcode.setCodeType(clsBarcode2d::ctQrCode);
    dynamic_cast<clsBarcode2dQrCode*>(barcode.getBarcodeObject())->setModuleSize(20);
    barcode.getCompositeField()->setCompositeText(QStringLiteral("<<FirstName>> <<LastName>>"));
    addFields(barcode, {QStringLiteral("FirstName"), QStringLiteral("LastName")});
    barcode.setEncryptData(true);
    barcode.setEncryptionKey(QStringLiteral("open sesame"));
    barcode.setLeft(300);
    barcode.setTop(300);
    const auto object = wrap(barcode);
    LabelSheet::addToFront(document, object);
    // The stored design never holds the pass phrase.
    QVERIFY(!object->writeObject().contains(QStringLiteral("open sesame")));

    QTemporaryDir dir;
    const QStringList pages = printPages(document, records, 1, dir);
    QCOMPARE(pages.size(), 1);
    // Latin-1 turns each byte into one character, so nothing the reader returned is lost or
    // replaced.
    const QString decoded = QString::fromLatin1(zxingBytes(pages[0], QStringLiteral("QRCode")));
    QVERIFY(!decoded.contains(QStringLiteral("First1")));
    QString plain;
    QVERIFY(DataCipher::decryptText(decoded, QStringLiteral("open sesame"), plain));
    QCOMPARE(plain, QStringLiteral("First1 Last1"));
    // A wrong pass phrase has to be reported as a failure, not answered with garbled text.
    QVERIFY(!DataCipher::decryptText(decoded, QStringLiteral("other"), plain));
    // A second, independent decoder must agree. The --raw option leaves out the symbol type before
    // the data, and trimming removes the line end.
    const QString zbar = QString::fromLatin1(run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), pages[0]}));
    QCOMPARE(zbar.trimmed(), decoded);
}

// Takes each code type through saving, loading and drawing to a picture file, without the print
// engine.
void tst_Barcode2dPrint::fieldPictureCarriesTheRecordsValue()
{
    BadgeRecords records;
    QVERIFY(records.open(LabelSheet::people(2)));
    // One step on from the first record, which is why "Last2" is expected below.
    QVERIFY(records.session.getRecordset()->moveToNextRecord());
    for (int type = 0; type <= 2; ++type) {
        clsBarcode2d barcode;
        barcode.setCodeType(type);
        barcode.getCompositeField()->setCompositeText(QStringLiteral("Guest <<LastName>>"));
        addFields(barcode, {QStringLiteral("LastName")});
        clsVf2dBarcode field;
        field.setBarcode2d(barcode);
        // The field keeps the whole barcode through its text.
        clsVf2dBarcode read;
        // The checks from here on use the copy that was read back, so a setting lost in writing or
        // reading would fail them.
        read.readObject(field.writeObject());
        QCOMPARE(read.getBarcode2d()->getCodeType(), type);

        clsDrawContext context;
        context.setDataSet(records.dataSet);
        // The value is not the barcode's text but the path of a picture file between two pairs of
        // percent signs.
        const QString value = read.getFieldValue(context);
        QVERIFY2(value.startsWith(QStringLiteral("%%")) && value.endsWith(QStringLiteral("%%")), qPrintable(value));
        // Cuts two characters from each end: "%%/tmp/a.bmp%%" has 14, and the 10 from position 2
        // on are the path.
        const QString path = value.mid(2, value.size() - 4);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A Windows bitmap file begins with these two letters.
        QCOMPARE(file.read(2), QByteArray("BM"));
        file.close();
        const QString format = type == 0 ? QStringLiteral("PDF417") : type == 1 ? QStringLiteral("DataMatrix") : QStringLiteral("QRCode");
        QCOMPARE(zxingBytes(path, format), QByteArray("Guest Last2"));
        // The picture outlives the call that made it, so each pass removes its own.
        modBarcodePictures::removePicture(path);
    }
}

QTEST_MAIN(tst_Barcode2dPrint)
#include "tst_barcode2dprint.moc"
