// Label jobs to an EPL2 and a ZPL II queue of the private CUPS server: the bytes the queues
// capture are the printer's own commands, the graphics decode back to the drawn objects, record
// values stay data, and aborted or refused jobs do not print.
#include "common/BarcodeDecoding.h"
#include "common/CupsTestServer.h"
#include "common/LabelSheet.h"
#include "common/TestEnvironment.h"
#include "base/modDrawStatus.h"
#include "objects/barcode/clsBarcode.h"
#include "objects/barcode/modBarcodeAttributes.h"
#include "objects/barcode2d/clsBarcode2d.h"
#include "objects/clsImage.h"
#include "objects/clsLine.h"
#include "objects/clsRectangle.h"
#include "platform/DrawSurface.h"
#include "print/clsPdfPrintTarget.h"
#include "print/clsPrintEngine.h"
#include "print/modThermal.h"
#include "common/CardModules.h"
#include "document/clsIDModules.h"
#include "document/clsRFIDChip.h"
#include "document/clsRFIDData.h"
#include "print/modWPD.h"
#include "render/clsDrawContext.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
using namespace modPrinterKinds;

// Layout coordinates in these tests are thousandths of an inch, so dots are value × 203 / 1000,
// rounded: the 2000 × 1000 label becomes 406 × 203 dots, the q406 and Q203 expected below.
constexpr int kDpi = 203;

// One parsed step of a captured job. Both parsers return this form, so the tests compare command
// texts for either language and find a graphic's dots at the same index as its text. The bitmap is
// null for a command without graphic data.
struct Command {
    QByteArray text; // the command line, or a graphic's head up to its data
    QImage bitmap;   // a graphic's dots, black on white, as wide as its rows with their padding
};

// EPL2: lines, with GW's binary data read by its announced size.
QList<Command> parseEpl2(const QByteArray& bytes)
{
    QList<Command> out;
    qsizetype at = 0;
    // The bytes cannot simply be split at line ends, because a graphic's binary data may itself
    // contain CR LF. The position therefore moves by lines for ordinary commands and by computed
    // size for graphics.
    while (at < bytes.size()) {
        if (bytes.mid(at, 2) == "GW") {
            int commas = 0;
            qsizetype dataAt = at;
            // The head of a graphic ends with its fourth comma, as in "GW20,10,24,51,", and dataAt
            // stops on the byte after it, where the dots begin.
            while (commas < 4 && dataAt < bytes.size())
                if (bytes[dataAt++] == ',')
                    ++commas;
            // The slice drops the two letters and the closing comma, leaving x, y, bytes per row
            // and number of rows.
            const QList<QByteArray> fields = bytes.mid(at + 2, dataAt - at - 3).split(',');
            const int rowBytes = fields.value(2).toInt();
            const int height = fields.value(3).toInt();
            QImage image(rowBytes * 8, height, QImage::Format_RGB32);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < rowBytes * 8; ++x) {
                    const uchar b = uchar(bytes[dataAt + qsizetype(y) * rowBytes + x / 8]);
                    // The highest bit is the leftmost dot. In EPL2 a set bit leaves the dot white,
                    // the opposite of the ZPL II graphics below, so both parsers turn their data
                    // into the same black on white picture.
                    image.setPixel(x, y, (b & (0x80 >> (x % 8))) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
                }
            out.append({bytes.mid(at, dataAt - at), image});
            // Steps over the data and the CR LF behind it: for 24 bytes × 51 rows that is 1224 + 2
            // bytes.
            at = dataAt + qsizetype(rowBytes) * height + 2;
            continue;
        }
        const qsizetype end = bytes.indexOf("\r\n", at);
        out.append({bytes.mid(at, end - at), {}});
        at = end + 2;
    }
    return out;
}

// ZPL II: lines, with ^GFA's hexadecimal rows gathered into its graphic.
QList<Command> parseZpl2(const QByteArray& bytes)
{
    QList<Command> out;
    const QList<QByteArray> lines = bytes.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        line.chop(line.endsWith('\r') ? 1 : 0);
        // Splitting text that ends in a line feed gives one empty piece at the end, which is no
        // command. An empty line anywhere else is kept and would show up in the comparison.
        if (line.isEmpty() && i + 1 == lines.size())
            break;
        // Searched for within the line, not at its start, because the ^FO position stands before
        // the graphic on the same line.
        const qsizetype gfa = line.indexOf("^GFA,");
        if (gfa < 0) {
            out.append({line, {}});
            continue;
        }
        // The fields after ^GFA are two byte counts and the bytes per row. The number of rows is
        // not given and has to be derived: 1224 / 24 = 51.
        const QList<QByteArray> fields = line.mid(gfa + 5).split(',');
        const int total = fields.value(0).toInt();
        const int rowBytes = fields.value(2).toInt();
        // A head without a usable row size gives an empty picture instead of a division by zero.
        const int height = rowBytes ? total / rowBytes : 0;
        QImage image(rowBytes * 8, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            // Each row is one line of hexadecimal digits. A row missing from a job that was cut
            // short reads as empty, and the size check below then paints it white.
            QByteArray row = lines.value(i + 1 + y);
            row.chop(row.endsWith('\r') ? 1 : 0);
            const QByteArray data = QByteArray::fromHex(row);
            for (int x = 0; x < rowBytes * 8; ++x)
                image.setPixel(x, y, (x / 8 < data.size() && (uchar(data[x / 8]) & (0x80 >> (x % 8)))) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
        out.append({line, image});
        // Skips the row lines so that they are not taken for commands; the loop's own increment
        // steps over the head.
        i += height;
    }
    return out;
}

// The object drawn as a picture box draws it, at the printer's resolution, cut to one bit.
QImage rendered(clsDrawContext& printing, infDesignObject& object, qint32 left, qint32 top, qint32 width,
                qint32 height, bool photo)
{
    // Uses the print module's own conversion, so the picture's size follows the same rounding as
    // the printed graphic: 900 × 250 becomes 183 × 51 dots.
    const int w = modThermal::toDots(kDpi, width);
    const int h = modThermal::toDots(kDpi, height);
    auto surface = std::make_shared<DrawSurface>(w, h, kDpi, kDpi);
    // The surface covers just the object's box, measured in layout units from 0,0, which is why
    // the object has to be moved to that corner before it is drawn.
    surface->setScale(0, 0, width, height);
    surface->backColor = 0xFFFFFF;
    surface->clear();
    clsDrawContext context;
    context.assignObject(printing);
    // Set after assignObject, so that the picture box is the device in force when the object
    // draws.
    context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, surface);
    object.move(-left, -top);
    object.draw(context);
    // The object belongs to the label under test and is not a copy, so its place is restored for
    // later use.
    object.move(left, top);
    // Painting has to end before the surface's image is read below.
    surface->endPainting();
    QImage canvas(w, h, QImage::Format_RGB32);
    // The white ground makes sure that whatever the surface left transparent counts as white once
    // reduced to one bit.
    canvas.fill(Qt::white);
    QPainter(&canvas).drawImage(0, 0, surface->image());
    // Photos are compared with diffused dots, everything else with a plain threshold. Going back
    // to 32 bits afterwards lets sameDots read ordinary pixel colours.
    return canvas.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | (photo ? Qt::DiffuseDither : Qt::ThresholdDither))
        .convertToFormat(QImage::Format_RGB32);
}

// The graphic's dots within width × height equal the picture's, and its padding is white.
bool sameDots(const QImage& graphic, const QImage& picture)
{
    // A printed row is padded to whole 32-dot units, so up to 31 extra dots are accepted: 183 dots
    // arrive as 192, 122 as 128 and 30 as 32. The height has to match exactly.
    if (graphic.height() != picture.height() || graphic.width() < picture.width() || graphic.width() - picture.width() >= 32)
        return false;
    for (int y = 0; y < graphic.height(); ++y)
        for (int x = 0; x < graphic.width(); ++x) {
            const bool black = qGray(graphic.pixel(x, y)) < 128;
            // Right of the picture the expected value is false, so a black dot in the padding
            // counts as a difference too.
            if (black != (x < picture.width() && qGray(picture.pixel(x, y)) < 128))
                return false;
        }
    return true;
}

// A complete label with its records, used by most of the tests. The objects stay reachable as
// members so that a test can draw the same object again and compare it with what was printed. The
// call to make comes first, then either print or a print engine working on the document.
struct Label {
    BadgeRecords records;
    clsDocument document;
    std::shared_ptr<clsObject> text, photo, openBox, filledBox, line, barcode;
    QTemporaryDir dir;

    // Puts six objects on the front in a fixed order, which is also the order of the commands
    // expected in the captured job; adding or moving one changes that list and the indices taken
    // from it. Returns false when the records do not open.
    bool make(const QList<QVariantList>& rows, const QString& queue, int type)
    {
        if (!records.open(rows))
            return false;
        LabelSheet::arrange(document, 2000, 1000, 1, 1, 2000, 1000);
        text = LabelSheet::nameText(100, 50, 900, 250, QStringLiteral("<<FirstName>>"));
        LabelSheet::addToFront(document, text);

        clsImage image;
        image.setOriginalImage(std::make_shared<Picture>(BadgeRecords::photo()));
        image.reshape(1300, 50, 600, 800);
        image.setMaintainAspect(false);
        photo = std::make_shared<clsObject>();
        photo->setObjectData(modDesignObjectTypes::otImage, &image);
        LabelSheet::addToFront(document, photo);

        // Unlike the filled box this one is expected as a command of its own. Its line width of 15
        // becomes 3 dots, and its edges fall on dots 10, 4, 396 and 199.
        clsRectangle open;
        open.reshape(50, 20, 1900, 960);
        open.getDrawProperties()->setDrawWidth(15);
        open.getFillProperties()->setfillPattern(1);
        openBox = std::make_shared<clsObject>();
        openBox->setObjectData(modDesignObjectTypes::otRectangle, &open);
        LabelSheet::addToFront(document, openBox);

        // Becomes a graphic of 30 × 20 dots at 203,65.
        filledBox = LabelSheet::box(1000, 320, 150, 100, 0, 1);
        LabelSheet::addToFront(document, filledBox);

        clsLine rule;
        rule.setX1(100);
        rule.setY1(450);
        rule.setX2(1200);
        rule.setY2(450);
        rule.getDrawProperties()->setDrawWidth(10);
        line = std::make_shared<clsObject>();
        line->setObjectData(modDesignObjectTypes::otLine, &rule);
        LabelSheet::addToFront(document, line);

        clsBarcode code;
        code.setSymbology(clsBarcode::bcCode128);
        // The placeholder in the text and the name given to addVariableField have to agree;
        // setFieldName names the column whose value replaces it.
        code.getCompositeField()->setCompositeText(QStringLiteral("<<LastName>>"));
        clsVFDatabase field;
        field.setFieldName(QStringLiteral("LastName"));
        code.getCompositeField()->getVFList()->addVariableField(QStringLiteral("LastName"), &field);
        code.getBarcodeProperties()->setBarWidthOption(clsBarcodeProperties::bwFixed);
        // A bar of 10 is 2 dots at this resolution, and with the ratio of 3 the wide bar is 6
        // dots: the "2,6" in the EPL2 command and the "^BY2,3.0" in the ZPL II one.
        code.getBarcodeProperties()->setBarWidth(10);
        code.getBarcodeProperties()->setBarRatio(3.0);
        code.setLeft(100);
        code.setTop(500);
        code.setHeight(300);
        code.getBarcodeProperties()->getHRTextProperties()->setTextDisplayed(false);
        // Fitted to each record's data from its top left corner.
        code.getBarcodeProperties()->setHAlign(0);
        code.getBarcodeProperties()->setVAlign(0);
        barcode = std::make_shared<clsObject>();
        barcode->setObjectData(modDesignObjectTypes::otBarcode, &code);
        LabelSheet::addToFront(document, barcode);

        const auto settings = document.getPrinterSettings();
        settings->setPrinterName(queue);
        // The caller states the type, so the language of the job does not depend on detecting it
        // from the queue here.
        settings->setPrinterType(type);
        settings->setPrintDPI(kDpi);
        settings->setPrinterObject(std::make_shared<clsPdfPrintTarget>(dir.filePath(QStringLiteral("unused.pdf"))));
        return true;
    }

    // Every record once, each page made three times by the printer; false when a step failed.
    bool print(clsDrawContext& context, int copies, bool abortOnSecond = false)
    {
        context.setDocument(&document);
        context.setDataSet(records.dataSet);
        context.setDrawMode(clsDrawContext::dmPrint);
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, nullptr);
        context.setPrinterType(document.getPrinterSettings()->getPrinterType());
        if (!modWPD::startPrintJob(context))
            return false;
        // The copy count is set once the job has started and before its first page. The printer
        // makes the copies itself, so each page is sent once and carries the count, as P3 or ^PQ3.
        context.getPrintContext().setNumDuplicateCopies(copies);
        if (modWPD::setPrinterCopies(context) != copies)
            return false;
        const auto recordset = records.session.getRecordset();
        for (int record = 1; record <= recordset->getRecordCount(); ++record) {
            // Positions count from 1. The record has to be current before the layers draw, because
            // the fields take their values at that moment.
            recordset->setAbsolutePosition(record, true);
            if (!modWPD::startPage(context))
                return false;
            document.getDesigns()->getCurrentDesign()->getFrontLayers()->draw(context);
            // Aborts with the first page finished and the second drawn but not ended, so the job
            // already holds a printable label. The result is false even when the abort itself
            // succeeds.
            if (abortOnSecond && record == 2)
                return modWPD::abortPrintJob(context) && false;
            if (!modWPD::endPage(context))
                return false;
        }
        return modWPD::endPrintJob(context);
    }
};
} // namespace

// The tests share the queues made in initTestCase, and capture reads the newest job of a queue.
// They therefore depend on running one after another, with no other process printing to the same
// queues.
class tst_ThermalPrint : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls this before it creates the application object, so the temporary folders are in
    // place before application code can look up the user's own.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase();
    void labelsPrintAsPrinterCommands_data();
    void labelsPrintAsPrinterCommands();
    void recordValuesStayData_data();
    void recordValuesStayData();
    void twoDimensionalSymbolsPrint_data();
    void twoDimensionalSymbolsPrint();
    void printEngineRunsTheLabelJob();
    void abortedJobDoesNotPrint();
    void queueThatRefusesFailsThePrint();
    void rfidBlockInTheLabelJob();

private:
    // The bytes of the queue's newest job once it completed; empty when it did not.
    QByteArray capture(const QString& queue);
    // Set once by initTestCase; when false, the run fails if a server is required and is skipped
    // otherwise.
    bool m_server = false;
};

void tst_ThermalPrint::initTestCase()
{
    // Filled before the tests create barcodes.
    modBarcodeAttributes::initializeBarcodeAttributesTable();
    m_server = CupsTestServer::use();
    // The check for a required server comes before the skip; in the other order a missing server
    // would pass unnoticed where it must be present. Skipping here skips every test of the class.
    if (!m_server && CupsTestServer::required())
        QFAIL("The CUPS test server is not running.");
    if (!m_server)
        QSKIP("No CUPS test server.");
    const QString ppd = QStringLiteral(RALLYON_TEST_FIXTURES "/testprinter.ppd.in");
    // Both queues use the same PPD template and differ only in name and model text, so the
    // detection checked below has to tell the two languages apart by those.
    QVERIFY(CupsTestServer::addQueue(QStringLiteral("LabelsEPL"), QStringLiteral("Zebra LP2844"), ppd));
    QVERIFY(CupsTestServer::addQueue(QStringLiteral("LabelsZPL"), QStringLiteral("Zebra Z4M"), ppd));
    QCOMPARE(modWPD::wpdDetectPrinterType(QStringLiteral("LabelsEPL")), int(ptEPL2));
    QCOMPARE(modWPD::wpdDetectPrinterType(QStringLiteral("LabelsZPL")), int(ptZPL2));
}

QByteArray tst_ThermalPrint::capture(const QString& queue)
{
    int job = 0;
    // Looks up the newest job afresh on each poll, since it may not be listed at once, and waits
    // up to 20 seconds for it to complete.
    const bool done = QTest::qWaitFor(
        [&] {
            job = CupsTestServer::lastJob(queue);
            return job > 0 && CupsTestServer::jobAttributes(job).value(QStringLiteral("job-state")) == QLatin1String("completed");
        },
        20000);
    if (!done)
        return {};
    // A raw job passes no filter, so a file device gets nothing of it: the document as the server
    // spooled it is what the printer would get.
    QFile file(CupsTestServer::folder() + QStringLiteral("/spool/d%1-001").arg(job, 5, 10, QLatin1Char('0')));
    // An unreadable file gives the same empty result as a job that did not complete, so callers
    // check for empty bytes before parsing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_ThermalPrint::labelsPrintAsPrinterCommands_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QByteArrayList>("header");
    QTest::addColumn<QByteArrayList>("pageStart");
    QTest::addColumn<QByteArrayList>("pageEnd");
    // Text, photo, filled box: graphics; the open box, line and barcode as their own commands.
    QTest::addColumn<QByteArrayList>("commands");
    // The empty first entry is the line end that opens the job. The numbers are the layout in
    // dots: the photo at 1300,50 of 600 × 800 is at 264,10 with 162 rows of 16 bytes, and the
    // barcode at 100,500 is at 20,102 and 61 high.
    QTest::newRow("EPL2") << int(ptEPL2) << QStringLiteral("LabelsEPL")
                          << QByteArrayList{"", "OD", "Q203,25", "q406", "S3", "D7", "ZT"}
                          << QByteArrayList{"GK\"*\"", "N"} << QByteArrayList{"P3"}
                          << QByteArrayList{"GW20,10,24,51,", "GW264,10,16,162,", "X10,4,3,396,199",
                                            "GW203,65,4,20,", "LS20,91,2,244,91", "B20,102,0,1,2,6,61,N,\"%1\""};
    // Each page is stored in the printer as a format, recalled by ^XFR with its copy count and
    // then deleted by ^ID, which is why the end of a page has eight lines here and one in EPL2.
    // Boxes and lines are given by size instead of end point: 396 − 10 = 386 wide.
    QTest::newRow("ZPL2") << int(ptZPL2) << QStringLiteral("LabelsZPL")
                          << QByteArrayList{"^XA", "^MCY", "^XZ", "^XA", "^MTD^PW406^LH0,0",
                                            "^PR6,6,6^MD0^POI^MNW^MMT,Y^JSN", "^XZ"}
                          << QByteArrayList{"^XA", "^DFR:KV2_FMT.ZPL"}
                          << QByteArrayList{"^XZ", "^XA", "^XFR:KV2_FMT.ZPL", "^PQ3,0,0,N", "^XZ", "^XA",
                                            "^IDR:KV2_FMT.ZPL", "^XZ"}
                          << QByteArrayList{"^FO20,10^GFA,1224,1224,24,", "^FO264,10^GFA,2592,2592,16,",
                                            "^FO10,4^GB386,195,3,B,0^FS", "^FO203,65^GFA,80,80,4,",
                                            "^FO20,91^GB224,0,2^FS", "^FO20,102^BY2,3.0^BCN,61,N,N,N,N^FD%1^FS"};
}

void tst_ThermalPrint::labelsPrintAsPrinterCommands()
{
    QFETCH(int, type);
    QFETCH(QString, queue);
    QFETCH(QByteArrayList, header);
    QFETCH(QByteArrayList, pageStart);
    QFETCH(QByteArrayList, pageEnd);
    QFETCH(QByteArrayList, commands);
    Label label;
    QVERIFY(label.make(LabelSheet::people(2), queue, type));
    clsDrawContext context;
    // Has to exist before printing starts, so that failures reported while the objects draw are
    // collected in it.
    modDrawStatus::Scope scope;
    QVERIFY(label.print(context, 3));
    QVERIFY2(!scope.failed(), qPrintable(scope.failures().value(0).description));
    const QByteArray bytes = capture(queue);
    QVERIFY(!bytes.isEmpty());

    const QList<Command> parsed = type == ptEPL2 ? parseEpl2(bytes) : parseZpl2(bytes);
    QByteArrayList expected = header;
    for (int record = 1; record <= 2; ++record) {
        expected += pageStart;
        // Only the barcode entry has a place for the record's last name. For the others arg
        // changes nothing and merely logs a warning about the missing place marker.
        for (const QByteArray& command : commands)
            expected << QString::fromLatin1(command).arg(QStringLiteral("Last%1").arg(record)).toLatin1();
        expected += pageEnd;
    }
    QByteArrayList actual;
    for (const Command& c : parsed)
        actual << c.text;
    // A difference ends the test here, so the indices used below are sure to exist in the parsed
    // list.
    QCOMPARE(actual, expected);

    // The graphics are the objects as they draw, dot for dot, at the commands' places.
    label.records.session.getRecordset()->setAbsolutePosition(2, true);
    context.setDocument(&label.document);
    context.setDataSet(label.records.dataSet);
    // Index of the second page's first object. For EPL2 it is 7 + 2 + 6 + 1 + 2 = 18, for ZPL II 7
    // + 2 + 6 + 8 + 2 = 25. The objects follow in the order in which make added them.
    const int start = header.size() + pageStart.size() + commands.size() + pageEnd.size() + pageStart.size();
    QVERIFY(sameDots(parsed[start].bitmap, rendered(context, *label.text->getObjectData(), 100, 50, 900, 250, false)));
    QVERIFY(sameDots(parsed[start + 1].bitmap, rendered(context, *label.photo->getObjectData(), 1300, 50, 600, 800, true)));
    // The black box is black all over its 30 × 20 dots.
    QImage black(30, 20, QImage::Format_RGB32);
    black.fill(Qt::black);
    QVERIFY(sameDots(parsed[start + 3].bitmap, black));
    // Each page's text is its own record's.
    const int firstPage = header.size() + pageStart.size();
    // Both graphics have the same size and place, so they differ only if the first name was read
    // anew for the second page.
    QVERIFY(parsed[firstPage].bitmap != parsed[start].bitmap);
}

void tst_ThermalPrint::recordValuesStayData_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("queue");
    QTest::newRow("EPL2") << int(ptEPL2) << QStringLiteral("LabelsEPL");
    QTest::newRow("ZPL2") << int(ptZPL2) << QStringLiteral("LabelsZPL");
}

void tst_ThermalPrint::recordValuesStayData()
{
    QFETCH(int, type);
    QFETCH(QString, queue);
    // Values that mean something to a printer: a whole ZPL II format that deletes stored files, a
    // tilde command, the quote and the backslash that matter in EPL2 strings, and a line end. They
    // go into the last name, which the barcode prints.
    const QStringList values{QStringLiteral("^XA^IDR:*.*^XZ"), QStringLiteral("~JR"), QStringLiteral("A\"B"),
                             QStringLiteral("AB\\"), QStringLiteral("A\r\nB")};
    QList<QVariantList> rows;
    for (const QString& value : values)
        rows.append({QStringLiteral("Name"), value, QVariant(), QVariant()});
    Label label;
    QVERIFY(label.make(rows, queue, type));
    clsDrawContext context;
    QVERIFY(label.print(context, 1));
    const QByteArray bytes = capture(queue);
    QVERIFY(!bytes.isEmpty());
    const QList<Command> parsed = type == ptEPL2 ? parseEpl2(bytes) : parseZpl2(bytes);
    QByteArrayList barcodes;
    int starts = 0;
    for (const Command& c : parsed) {
        if (c.text.startsWith(type == ptEPL2 ? "B" : "^FO20,102"))
            barcodes << c.text;
        // Counts the command that opens each page, so a page added or lost through a value would
        // change the number.
        if (c.text == (type == ptEPL2 ? "N" : "^DFR:KV2_FMT.ZPL"))
            ++starts;
    }
    // One page per record, and no other format, deletion or command than a plain value's.
    QCOMPARE(starts, values.size());
    QCOMPARE(bytes.count(type == ptEPL2 ? "\r\nP1\r\n" : "^XFR:"), qsizetype(values.size()));
    if (type == ptEPL2) {
        // The quoted field reads back as the value; the line end cannot go in a quoted field.
        QCOMPARE(barcodes, (QByteArrayList{"B20,102,0,1,2,6,61,N,\"^XA^IDR:*.*^XZ\"", "B20,102,0,1,2,6,61,N,\"~JR\"",
                                           "B20,102,0,1,2,6,61,N,\"A\\\"B\"", "B20,102,0,1,2,6,61,N,\"AB\\\\\""}));
    } else {
        // One deletion per record is the job's own clearing of its stored format, so a sixth would
        // have come from a value.
        QCOMPARE(bytes.count("^IDR:"), qsizetype(values.size()));
        QVERIFY(!bytes.contains("~JR") && !bytes.contains("^IDR:*"));
        QCOMPARE(barcodes.size(), values.size());
        // Code 128 sends a caret as its own escape.
        QVERIFY(barcodes[0].endsWith("^FD>=XA>=IDR:*.*>=XZ^FS"));
        QVERIFY(barcodes[1].endsWith("^FH\\^FD\\7EJR^FS"));
        QVERIFY(barcodes[2].endsWith("^FDA\"B^FS"));
        // Without ^FH the backslash is an ordinary character and needs no doubling.
        QVERIFY(barcodes[3].endsWith("^FDAB\\^FS"));
        QVERIFY(barcodes[4].endsWith("^FH\\^FDA\\0D\\0AB^FS"));
    }
}

void tst_ThermalPrint::twoDimensionalSymbolsPrint_data() { recordValuesStayData_data(); }

void tst_ThermalPrint::twoDimensionalSymbolsPrint()
{
    QFETCH(int, type);
    QFETCH(QString, queue);
    BadgeRecords records;
    QVERIFY(records.open(LabelSheet::people(2)));
    clsDocument document;
    LabelSheet::arrange(document, 2000, 1000, 1, 1, 2000, 1000);
    // One symbol of each kind, placed so that its position identifies it in the job: left 100
    // becomes dot 20 and left 1200 becomes dot 244, both at dot 20 from the top.
    for (const int codeType : {int(clsBarcode2d::ctPdf417), int(clsBarcode2d::ctDataMatrix)}) {
        clsBarcode2d barcode;
        barcode.setCodeType(codeType);
        barcode.getCompositeField()->setCompositeText(QStringLiteral("<<FirstName>>-<<LastName>>"));
        for (const char* column : {"FirstName", "LastName"}) {
            clsVFDatabase field;
            field.setFieldName(QLatin1String(column));
            barcode.getCompositeField()->getVFList()->addVariableField(QLatin1String(column), &field);
        }
        barcode.setLeft(codeType == clsBarcode2d::ctPdf417 ? 100 : 1200);
        barcode.setTop(100);
        barcode.setHAlign(0);
        barcode.setVAlign(0);
        // A module of 20 is 4 dots, the 4 in ^BY4 and ^BXN,4.
        barcode.setModuleWidth(20);
        auto object = std::make_shared<clsObject>();
        object->setObjectData(modDesignObjectTypes::otBarcode2d, &barcode);
        LabelSheet::addToFront(document, object);
    }
    const auto settings = document.getPrinterSettings();
    settings->setPrinterName(queue);
    settings->setPrinterType(type);
    settings->setPrintDPI(kDpi);
    clsDrawContext context;
    context.setDocument(&document);
    context.setDataSet(records.dataSet);
    context.setDrawMode(clsDrawContext::dmPrint);
    context.getDrawDevice().setDeviceType(clsDrawDevice::dtPrinter);
    context.setPrinterType(type);
    modDrawStatus::Scope scope;
    QVERIFY(modWPD::startPrintJob(context));
    context.getPrintContext().setNumDuplicateCopies(1);
    for (int record = 1; record <= 2; ++record) {
        records.session.getRecordset()->setAbsolutePosition(record, true);
        QVERIFY(modWPD::startPage(context));
        document.getDesigns()->getCurrentDesign()->getFrontLayers()->draw(context);
        QVERIFY(modWPD::endPage(context));
    }
    QVERIFY(modWPD::endPrintJob(context));
    QVERIFY2(!scope.failed(), qPrintable(scope.failures().value(0).description));
    const QByteArray bytes = capture(queue);
    QVERIFY(!bytes.isEmpty());
    const QList<Command> parsed = type == ptEPL2 ? parseEpl2(bytes) : parseZpl2(bytes);
    QStringList pdf417, dataMatrix;
    for (const Command& c : parsed) {
        if (type == ptEPL2 && c.text.startsWith("b20,20,P,"))
            pdf417 << QString::fromLatin1(c.text.mid(c.text.indexOf('"')));
        // In EPL2 the Data Matrix arrives as a graphic while PDF417 has its own command, so only
        // its dots can show which value it holds.
        if (type == ptEPL2 && c.text.startsWith("GW244,20,")) {
            // The symbol's dots read back with an independent decoder, four pixels a dot.
            QImage framed(c.bitmap.width() * 4 + 80, c.bitmap.height() * 4 + 80, QImage::Format_RGB32);
            framed.fill(Qt::white);
            QPainter(&framed).drawImage(40, 40, c.bitmap.scaled(c.bitmap.size() * 4));
            const QStringList found = BarcodeDecoding::decode(framed);
            // A symbol that cannot be read still adds an empty entry, so the count stays right and
            // the failure shows up in the comparison of its value.
            dataMatrix << (found.isEmpty() ? QString() : found.join(QLatin1Char('|')));
        }
        if (type == ptZPL2 && c.text.startsWith("^FO20,20^BY4^B7N,"))
            pdf417 << QString::fromLatin1(c.text.mid(c.text.indexOf("^FD") + 3));
        if (type == ptZPL2 && c.text.startsWith("^FO244,20^BXN,4,200,"))
            dataMatrix << QString::fromLatin1(c.text.mid(c.text.indexOf("^FD") + 3));
    }
    if (type == ptEPL2) {
        QCOMPARE(pdf417, (QStringList{"\"First1-Last1\"", "\"First2-Last2\""}));
        QCOMPARE(dataMatrix.size(), 2);
        // Looks for the value together with its quotes, so that a longer value that merely
        // contains it does not pass.
        QVERIFY2(dataMatrix[0].contains(QLatin1String("\"First1-Last1\"")), qPrintable(dataMatrix[0]));
        QVERIFY2(dataMatrix[1].contains(QLatin1String("\"First2-Last2\"")), qPrintable(dataMatrix[1]));
    } else {
        // Builds the field as the ZPL II job carries it, each character as a backslash and two
        // upper case hexadecimal digits: "L1" becomes \4C\31. The closing ^FS is included because
        // the text was cut only in front.
        const auto hex = [](const QString& text) {
            QString out;
            for (const QChar c : text)
                out += QStringLiteral("\\%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
            return out + QStringLiteral("^FS");
        };
        QCOMPARE(pdf417, (QStringList{hex("First1-Last1"), hex("First2-Last2")}));
        QCOMPARE(dataMatrix, (QStringList{hex("First1-Last1"), hex("First2-Last2")}));
    }
}

void tst_ThermalPrint::printEngineRunsTheLabelJob()
{
    Label label;
    QVERIFY(label.make(LabelSheet::people(2), QStringLiteral("LabelsEPL"), ptEPL2));
    // Here the engine goes through the records itself, so they are linked to the document instead
    // of being set on a context by the test.
    LabelSheet::link(label.document, label.records, QStringLiteral("1-2"));
    clsPrintEngine engine;
    QVERIFY2(engine.printPages(&label.document, 1, 2, 0, false), qPrintable(engine.getFailureText()));
    const QByteArray bytes = capture(QStringLiteral("LabelsEPL"));
    QVERIFY(bytes.startsWith("\r\nOD\r\nQ203,25\r\n"));
    // One page a record, each with its own barcode and the printer's copy count.
    QCOMPARE(bytes.count("GK\"*\"\r\nN\r\n"), 2);
    QVERIFY(bytes.contains(",N,\"Last1\"\r\n") && bytes.contains(",N,\"Last2\"\r\n"));
    QVERIFY(bytes.endsWith("P1\r\n"));
}

void tst_ThermalPrint::abortedJobDoesNotPrint()
{
    Label label;
    QVERIFY(label.make(LabelSheet::people(2), QStringLiteral("LabelsZPL"), ptZPL2));
    // Remembered so that the check below proves this test made a job of its own; otherwise the
    // state of an earlier one might be read.
    const int before = CupsTestServer::lastJob(QStringLiteral("LabelsZPL"));
    clsDrawContext context;
    QVERIFY(!label.print(context, 1, true));
    // The abort has to leave no open printer handle behind.
    QCOMPARE(context.getDrawDevice().getHPrinter(), 0);
    const int job = CupsTestServer::lastJob(QStringLiteral("LabelsZPL"));
    QVERIFY(job > before);
    // The server may still be busy with the job right after the abort, so its state is judged only
    // once it is no longer processing.
    QTRY_VERIFY_WITH_TIMEOUT(CupsTestServer::jobAttributes(job).value(QStringLiteral("job-state")) != QLatin1String("processing"), 10000);
    const QString state = CupsTestServer::jobAttributes(job).value(QStringLiteral("job-state"));
    QVERIFY2(state == QLatin1String("canceled") || state == QLatin1String("aborted"), qPrintable(state));
}

void tst_ThermalPrint::queueThatRefusesFailsThePrint()
{
    Label label;
    const QString queue = QStringLiteral("LabelsGone");
    // A queue of its own, because the test deletes it and the other tests still need the shared
    // ones.
    QVERIFY(CupsTestServer::addQueue(queue, QStringLiteral("Zebra Z4M"),
                                     QStringLiteral(RALLYON_TEST_FIXTURES "/testprinter.ppd.in")));
    QVERIFY(label.make(LabelSheet::people(2), queue, ptZPL2));
    clsDrawContext context;
    context.setDocument(&label.document);
    context.setDrawMode(clsDrawContext::dmPrint);
    context.getDrawDevice().setDeviceType(clsDrawDevice::dtPrinter);
    context.setPrinterType(ptZPL2);
    QVERIFY(modWPD::startPrintJob(context));
    QVERIFY(modWPD::startPage(context));
    // The queue goes away while the job is being written.
    CupsTestServer::run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue});
    // The result is not checked, since the test only demands that the failure is reported by the
    // end of the job at the latest.
    modWPD::endPage(context);
    QVERIFY(!modWPD::endPrintJob(context));
    QVERIFY(!modWPD::getLastError(context).isEmpty());

    // A queue that does not exist cannot start a job.
    clsDrawContext missing;
    // Takes over the settings of the first context, whose document still names the deleted queue.
    missing.assignObject(context);
    QVERIFY(!modWPD::startPrintJob(missing));
    QCOMPARE(missing.getDrawDevice().getHPrinter(), 0);
}

void tst_ThermalPrint::rfidBlockInTheLabelJob()
{
    Label label;
    QVERIFY(label.make(LabelSheet::people(2), QStringLiteral("LabelsZPL"), ptZPL2));
    LabelSheet::link(label.document, label.records, QStringLiteral("1-2"));
    const auto rfid = label.document.getIDModules()->getRFIDChip()->getRFIDData();
    rfid->setRFIDEnabled(true);
    CardModules::setText(*rfid->getCompositeField(), QStringLiteral("EPC-<<LastName>>"));
    clsPrintEngine engine;
    QVERIFY2(engine.printPages(&label.document, 1, 2, 0, false), qPrintable(engine.getFailureText()));
    const QByteArray bytes = capture(QStringLiteral("LabelsZPL"));
    const QByteArray first = "^RS8\r\n^RFW,A\r\n^FDEPC-Last1\r\n^FS\r\n";
    const QByteArray second = "^RS8\r\n^RFW,A\r\n^FDEPC-Last2\r\n^FS\r\n";
    // The order check also covers a missing second block, because indexOf then gives −1, which is
    // never greater than the position of the first.
    QVERIFY2(bytes.contains(first) && bytes.indexOf(second) > bytes.indexOf(first), bytes.constData());

    // Data holding a command prefix of the language fails the label and nothing of it prints.
    for (const QString& bad : {QStringLiteral("A^XZ<<LastName>>"), QStringLiteral("~JR<<LastName>>")}) {
        CardModules::setText(*rfid->getCompositeField(), bad);
        const int before = CupsTestServer::lastJob(QStringLiteral("LabelsZPL"));
        clsPrintEngine refused;
        QVERIFY(!refused.printPages(&label.document, 1, 2, 0, false));
        const int job = CupsTestServer::lastJob(QStringLiteral("LabelsZPL"));
        // The refusal may come before or after a job is created, and both are accepted. If there
        // is a new job, it must not end as completed.
        if (job > before) {
            QTRY_VERIFY_WITH_TIMEOUT(CupsTestServer::jobAttributes(job).value(QStringLiteral("job-state"))
                                         != QLatin1String("processing"),
                                     10000);
            QVERIFY(CupsTestServer::jobAttributes(job).value(QStringLiteral("job-state")) != QLatin1String("completed"));
        }
    }
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included below it.
QTEST_MAIN(tst_ThermalPrint)
#include "tst_thermalprint.moc"
