/*
 * Prints Code 128 barcodes from database records to PDF and checks what comes out. badgeBarcode
 * builds the design object, which goes on a card-sized document linked to the records, and the
 * print engine writes the file. One test decodes the page images and reads the page text; the
 * other gives the engine a value that Code 128 cannot hold and looks at which card is reported.
 * The tools pdftoppm and pdftotext must be installed.
 */
#include "common/BarcodeDecoding.h"
#include "common/LabelSheet.h"
#include "objects/barcode/clsBarcode.h"
#include "objects/barcode/modBarcodeAttributes.h"
#include "print/clsPrintEngine.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Returns standard output alone, after waiting up to 60 seconds.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A CR80 badge whose only object is a Code 128 of the data, fields from the "Attendees" records.
std::shared_ptr<clsObject> badgeBarcode(const QString& data, const QStringList& fields)
{
    clsBarcode barcode;
    barcode.setSymbology(clsBarcode::bcCode128);
    barcode.getCompositeField()->setCompositeText(data);
    for (const QString& name : fields) {
        clsVFDatabase field;
        field.setFieldName(name);
        barcode.getCompositeField()->getVFList()->addVariableField(name, &field);
    }
    barcode.getBarcodeProperties()->setBarWidthOption(clsBarcodeProperties::bwFixed);
    barcode.getBarcodeProperties()->setBarWidth(15);
    barcode.setLeft(400);
    barcode.setTop(500);
    barcode.setHeight(800);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(modDesignObjectTypes::otBarcode, &barcode);
    return object;
}
}

class tst_BarcodePrint : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, so the table is filled by the time the first barcode is set up.
    void initTestCase() { modBarcodeAttributes::initializeBarcodeAttributesTable(); }
    void badgeCarriesEachRecordsId();
    void dataThatCannotBeEncodedFailsItsCard();
};

void tst_BarcodePrint::badgeCarriesEachRecordsId()
{
    BadgeRecords records;
    QVERIFY(records.open(LabelSheet::people(3)));
    clsDocument document;
    LabelSheet::arrange(document, 3375, 2125, 1, 1, 3375, 2125);
    // Fixed text and a field together: record 2 gives "ID2".
    const auto object = badgeBarcode(QStringLiteral("ID<<ID>>"), {QStringLiteral("ID")});
    LabelSheet::addToFront(document, object);
    LabelSheet::link(document, records, QStringLiteral("1-3"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("badges.pdf"));
    document.getPrinterSettings()->setPrinterName(pdf);
    // Kept from before the run, to show afterwards that no record's value was left in the object.
    const QString designed = object->writeObject();

    clsPrintEngine engine;
    QVERIFY(engine.printPages(&document, 1, 3, 0, false));
    // pdftoppm puts the images in files, so its standard output should be empty. Whether the files
    // exist is settled by the page count below.
    QVERIFY(run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), pdf,
                                              dir.filePath(QStringLiteral("page"))})
                .isEmpty());
    const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    QCOMPARE(pages.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QString id = QStringLiteral("ID%1").arg(i + 1);
        QVERIFY2(BarcodeDecoding::decodeFile(dir.filePath(pages[i])).contains(id), qPrintable(id));
        // First and last page are the same number, so the text comes from this card alone and
        // another card's ID cannot satisfy the check.
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(i + 1),
                                                              QStringLiteral("-l"), QString::number(i + 1), pdf,
                                                              QStringLiteral("-")});
        QVERIFY2(text.contains(id), qPrintable(text));
    }
    // The print run leaves the design as it was drawn.
    QCOMPARE(object->writeObject(), designed);
}

void tst_BarcodePrint::dataThatCannotBeEncodedFailsItsCard()
{
    BadgeRecords records;
    // The second name begins with a Greek capital omega, which Code 128 has no way to encode; its
    // neighbours are plain ASCII.
    QVERIFY(records.open({{QStringLiteral("Ann"), QStringLiteral("Lee"), QVariant(), QVariant()},
                          {QStringLiteral("Bo"), QStringLiteral("\u03a9mega"), QVariant(), QVariant()},
                          {QStringLiteral("Cy"), QStringLiteral("Ro"), QVariant(), QVariant()}}));
    clsDocument document;
    LabelSheet::arrange(document, 3375, 2125, 1, 1, 3375, 2125);
    LabelSheet::addToFront(document, badgeBarcode(QStringLiteral("<<LastName>>"), {QStringLiteral("LastName")}));
    LabelSheet::link(document, records, QStringLiteral("1-3"));
    QTemporaryDir dir;
    document.getPrinterSettings()->setPrinterName(dir.filePath(QStringLiteral("failed.pdf")));

    clsPrintEngine engine;
    QVERIFY(!engine.printPages(&document, 1, 3, 0, false));
    // The run as a whole reports failure, but the list names card 2 alone, so cards 1 and 3 are
    // not blamed for it.
    QCOMPARE(engine.getFailedPages(), QList<int>{2});
}

QTEST_MAIN(tst_BarcodePrint)
#include "tst_barcodeprint.moc"
