// The EPL2 and ZPL II command texts: job headers and page framing from the label settings, the
// commands of lines, boxes, pictures and barcodes, data that must not become commands, and the
// raw job's steps, written into a memory sink.
#include "common/LabelSheet.h"
#include "common/TestEnvironment.h"
#include "document/EPL2Settings.h"
#include "document/ZPL2Settings.h"
#include "objects/barcode/clsBarcode.h"
#include "objects/barcode/modBarcodeAttributes.h"
#include "objects/barcode2d/clsBarcode2d.h"
#include "objects/barcode2d/clsBarcode2dPdf417.h"
#include "objects/clsLine.h"
#include "objects/clsRectangle.h"
#include "print/modEPL2.h"
#include "print/modThermal.h"
#include "print/modZPL2.h"
#include "render/clsDrawContext.h"

#include <QtTest>

namespace {
using namespace modPrinterKinds;

// Gives the EPL2 rows one common starting point: gap media, direct thermal, no cutter, no tap, no
// backup. A row passes a function that alters just the settings it is about, so a change to a
// default here shifts the expected text of the rows built on it.
EPL2Settings epl2(const std::function<void(EPL2Settings&)>& change = {})
{
    EPL2Settings s;
    // Lengths are thousandths of an inch. At 203 dpi this gap is 125 * 203 / 1000 = 25.375, sent
    // as 25 dots; at 300 dpi it is 37.5, sent as 38.
    s.setGapHeight(125);
    s.setGapOffset(0);
    s.setPrintSpeed(1);
    s.setPrintDarkness(1);
    s.setPrintOrientation(0);
    s.setPrintMode(0);
    s.setCutterOption(0);
    s.setTapToPrint(false);
    s.setTopOfFormBackup(false);
    s.setPageMode(0);
    // The change runs after the defaults so that it wins over them. The test is needed because the
    // default argument is an empty std::function, and calling one throws.
    if (change)
        change(s);
    return s;
}

// The worked example's settings.
ZPL2Settings zpl2(const std::function<void(ZPL2Settings&)>& change = {})
{
    // The ZPL II counterpart of epl2(), built the same way. At 203 dpi the top adjustment of 100
    // gives 20.3, sent as ^LT20, and the tear-off adjustment of 50 gives 10.15, sent as ~TA10.
    ZPL2Settings s;
    s.setPrintMode(1);
    s.setPageMode(0);
    s.setPrintSpeed(1);
    s.setSlewSpeed(2);
    s.setBackfeedSpeed(0);
    s.setPrintDarkness(1);
    s.setPrintOrientation(1);
    s.setFeedMode(0);
    s.setTopAdjustment(100);
    s.setTearOffAdjustment(50);
    s.setBackfeedMode(0);
    s.setPauseMode(0);
    if (change)
        change(s);
    return s;
}

// A label document of the printer type at the resolution, printing into a memory sink.
struct LabelJob {
    // The context is given a pointer to this document, so the two have to live and die together.
    // The destructor body runs before the members go, which means the abort still finds both
    // alive.
    clsDocument document;
    clsDrawContext context;
    // The state is shared with the sink, whose ownership passes to the print code. Holding it here
    // lets a test read the bytes and the finished or cancelled flags after the job has let go of
    // the sink.
    std::shared_ptr<modThermal::MemorySink::State> sink = std::make_shared<modThermal::MemorySink::State>();

    // Opens the sink directly instead of going through startLabelJob, so no job header is written
    // and bytes() holds just what the test itself sends. The limit is the number of bytes the sink
    // accepts; the default of -1 is for tests that expect their whole output.
    LabelJob(int type, int dpi, qint64 limit = -1)
    {
        LabelSheet::arrange(document, 4000, 2000, 1, 1, 4000, 2000);
        // The type and resolution are set on the document's printer settings, and the type again
        // on the context. Keep the two types equal, since a job should not describe two printer
        // languages.
        document.getPrinterSettings()->setPrinterType(type);
        document.getPrinterSettings()->setPrintDPI(dpi);
        context.setDocument(&document);
        context.setDrawMode(clsDrawContext::dmPrint);
        context.getDrawDevice().setDeviceType(clsDrawDevice::dtPrinter);
        context.setPrinterType(type);
        context.getDrawDevice().setHPrinter(
            modThermal::openSink(std::make_unique<modThermal::MemorySink>(limit, sink)));
    }
    // Closes the sink's handle even when a failed QVERIFY or QCOMPARE returns early from the test.
    ~LabelJob() { modThermal::abortLabelJob(context); }
    QByteArray bytes() const { return sink->bytes; }
};

// The pixels of a new QImage are uninitialised, so the fill is what makes the expected bits
// predictable.
QImage blackImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}
} // namespace

// Qt Test calls the private slots in declaration order. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row. Most text builders are called while the
// table is filled, so their slots merely compare; drawing rows run against a fresh LabelJob
// instead.
class tst_ThermalCommands : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls a static initMain before it creates the application object, so the
    // temporary folders are in place before anything can look up the user's own.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // Runs once, ahead of the data functions too, so the barcode rows can rely on the attribute
    // table while they are being built.
    void initTestCase() { modBarcodeAttributes::initializeBarcodeAttributesTable(); }
    void labelSettingsLiveInThePrinterBlock();
    void commandTexts_data();
    void commandTexts();
    void objectCommands_data();
    void objectCommands();
    void picturesKeepTheirRowPadding_data();
    void picturesKeepTheirRowPadding();
    void barcodeCommands_data();
    void barcodeCommands();
    void uccSeparators();
    void twoDimensionalCommands_data();
    void twoDimensionalCommands();
    void recordDataStaysData_data();
    void recordDataStaysData();
    void jobSteps();
    void refusedWritesFailTheJob();
};

// Reads a printer block, changes both settings objects, writes it and reads it back. The input has
// no ZPL2Settings block, yet the written text must hold one, because the ZPL II settings were
// changed in between.
void tst_ThermalCommands::labelSettingsLiveInThePrinterBlock()
{
    clsPrinterSettings written;
    written.readObject(QStringLiteral("<Printer><PrinterName>Labels</PrinterName><PrinterType>7</PrinterType>"
                                      "<EPL2Settings><Darkness>12</Darkness><GapHeight>90</GapHeight></EPL2Settings>"
                                      "<RfidEncoderSettings><Antenna>A2</Antenna></RfidEncoderSettings></Printer>"));
    // Shows that the value came from the text, so the later comparisons do not merely match two
    // sets of defaults.
    QCOMPARE(written.getAdvancedPrinterSettingsEPL2()->getGapHeight(), 90);
    written.getAdvancedPrinterSettingsEPL2()->setTapToPrint(true);
    written.getAdvancedPrinterSettingsEPL2()->setMarkOffset(-40);
    written.getAdvancedPrinterSettingsZPL2()->setTopAdjustment(-100);
    written.getAdvancedPrinterSettingsZPL2()->setPauseAfterCut(true);
    written.getAdvancedPrinterSettingsZPL2()->setCutterMode(3);
    // The order checked below is ShowDialogBeforePrint, EPL2Settings, ZPL2Settings, DevMode. The
    // Antenna item sits in a block this test has no settings object for and must still come out
    // unchanged.
    const QString text = written.writeObject();
    // Each block once, between the record's own items and the device mode; items not known stay.
    QCOMPARE(text.count(QLatin1String("<EPL2Settings>")), 1);
    QCOMPARE(text.count(QLatin1String("<ZPL2Settings>")), 1);
    QVERIFY(text.indexOf(QLatin1String("<EPL2Settings>")) > text.indexOf(QLatin1String("<ShowDialogBeforePrint>")));
    QVERIFY(text.indexOf(QLatin1String("<ZPL2Settings>")) > text.indexOf(QLatin1String("<EPL2Settings>")));
    QVERIFY(text.indexOf(QLatin1String("<ZPL2Settings>")) < text.indexOf(QLatin1String("<DevMode>")));
    QVERIFY(text.contains(QLatin1String("<Darkness>12</Darkness>")));
    QVERIFY(text.contains(QLatin1String("<Antenna>A2</Antenna>")));

    clsPrinterSettings read;
    QVERIFY(read.readObject(text));
    QVERIFY(read.getAdvancedPrinterSettingsEPL2()->isSameAs(*written.getAdvancedPrinterSettingsEPL2()));
    QVERIFY(read.getAdvancedPrinterSettingsZPL2()->isSameAs(*written.getAdvancedPrinterSettingsZPL2()));
    // isSameAs would also hold for two objects that had both lost the value, so one changed value
    // is checked by itself.
    QCOMPARE(read.getAdvancedPrinterSettingsZPL2()->getTopAdjustment(), -100);
    QCOMPARE(read.getPrinterName(), QStringLiteral("Labels"));
    // Writing what was read gives the same text again, so repeated loading and saving neither adds
    // blocks nor reorders them.
    QCOMPARE(read.writeObject(), text);

    // A copy owns its own settings objects.
    clsPrinterSettings copy;
    QVERIFY(copy.assignObject(read));
    // If the copy shared the settings object, this change to 10 would show up in the source, which
    // has to keep its 90.
    copy.getAdvancedPrinterSettingsEPL2()->setGapHeight(10);
    QCOMPARE(read.getAdvancedPrinterSettingsEPL2()->getGapHeight(), 90);
}

// Each row holds a text already built by a command function and the text it must equal. The rows
// that start from epl2() or zpl2() differ from the worked example in the named settings only,
// which shows what each setting contributes.
void tst_ThermalCommands::commandTexts_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    using namespace modEPL2;
    bool ok = false;
    // Traces the page size: 6000 * 203 / 1000 = 1218 dots of form length in Q and 4000 * 203 /
    // 1000 = 812 dots of width in q. The header opens with an empty line, then O, Q, q, S, D and
    // the print direction follow in that order.
    QTest::newRow("EPL2 worked example at 203 dpi")
        << buildJobHeader(epl2(), 4000, 6000, 203, &ok) << QStringLiteral("\r\nOD\r\nQ1218,25\r\nq812\r\nS3\r\nD7\r\nZT\r\n");
    // With thermal transfer, no cutter and no tap there is nothing for O to say, so the whole line
    // goes. The first 12 characters are the opening line end, the 8 of Q1218,25 and its line end,
    // which proves that Q follows directly.
    QTest::newRow("EPL2 thermal transfer: no O line")
        << buildJobHeader(epl2([](EPL2Settings& s) { s.setPrintMode(1); }), 4000, 6000, 203, &ok).left(12)
        << QStringLiteral("\r\nQ1218,25\r\n");
    // The O command joins its parts with commas: the cutter part, D for direct thermal, L for tap.
    // Cutter option 1 gives C1, option 2 gives Cb and option 3 gives C with the interval, so parts
    // that do not apply leave no stray comma.
    QTest::newRow("O cutter, direct thermal, tap")
        << buildOptionsCommand(epl2([](EPL2Settings& s) { s.setCutterOption(1); s.setTapToPrint(true); }))
        << QStringLiteral("OC1,D,L\r\n");
    QTest::newRow("O interval 5, transfer")
        << buildOptionsCommand(epl2([](EPL2Settings& s) { s.setCutterOption(3); s.setCutterInterval(5); s.setPrintMode(1); }))
        << QStringLiteral("OC5\r\n");
    QTest::newRow("O after job, transfer, tap")
        << buildOptionsCommand(epl2([](EPL2Settings& s) { s.setCutterOption(2); s.setPrintMode(1); s.setTapToPrint(true); }))
        << QStringLiteral("OCb,L\r\n");
    // The first argument picks the media: 0 and 1 use the gap, 2 the black mark, 3 continuous
    // stock. A gap offset of 0 is left out, whereas a mark offset of 0 is written as +0.
    QTest::newRow("Q gap offset -8") << buildFormLengthCommand(0, 1218, 25, -8, 0, 0, 0) << QStringLiteral("Q1218,25-8\r\n");
    QTest::newRow("Q gap offset 0") << buildFormLengthCommand(1, 1218, 25, 0, 0, 0, 0) << QStringLiteral("Q1218,25\r\n");
    QTest::newRow("Q gap offset +3") << buildFormLengthCommand(0, 1218, 25, 3, 0, 0, 0) << QStringLiteral("Q1218,25+3\r\n");
    QTest::newRow("Q mark 24 offset 0") << buildFormLengthCommand(2, 1218, 0, 0, 24, 0, 0) << QStringLiteral("Q1218,B24+0\r\n");
    QTest::newRow("Q mark offset -5") << buildFormLengthCommand(2, 1218, 0, 0, 24, -5, 0) << QStringLiteral("Q1218,B24-5\r\n");
    QTest::newRow("Q continuous") << buildFormLengthCommand(3, 1218, 25, 0, 0, 0, 0) << QStringLiteral("Q0,0\r\n");
    // A value outside the known range still yields a line end, so the header gets an empty line
    // instead of a wrong command. The speed and density builders do the same, but a switched-off
    // JF or f yields no text at all.
    QTest::newRow("Q unknown mode") << buildFormLengthCommand(9, 1218, 25, 0, 0, 0, 0) << QStringLiteral("\r\n");
    QTest::newRow("S unknown") << buildSpeedCommand(3) << QStringLiteral("\r\n");
    QTest::newRow("S fast") << buildSpeedCommand(2) << QStringLiteral("S6\r\n");
    QTest::newRow("D unknown") << buildDensityCommand(-1) << QStringLiteral("\r\n");
    QTest::newRow("D dark") << buildDensityCommand(2) << QStringLiteral("D15\r\n");
    QTest::newRow("ZB") << buildPrintDirectionCommand(1) << QStringLiteral("ZB\r\n");
    QTest::newRow("JF on") << buildTopOfFormBackupCommand(true) << QStringLiteral("JF\r\n");
    QTest::newRow("JF off") << buildTopOfFormBackupCommand(false) << QString();
    QTest::newRow("f no cutter") << buildCutPositionCommand(epl2(), 300) << QString();
    // 500 thousandths are 150 dots at 300 dpi and the command carries 100; at 203 dpi they are
    // 101.5, rounded to 102, and it carries 52. Both are 50 dots less than the distance.
    QTest::newRow("f 500 at 300")
        << buildCutPositionCommand(epl2([](EPL2Settings& s) { s.setCutterOption(1); s.setCutPosition(500); }), 300)
        << QStringLiteral("f100\r\n");
    QTest::newRow("f 500 at 203")
        << buildCutPositionCommand(epl2([](EPL2Settings& s) { s.setCutterOption(1); s.setCutPosition(500); }), 203)
        << QStringLiteral("f52\r\n");
    // The longest header, fixing the order of the optional lines: JF after the print direction, f
    // last. The cut position of 350 is 105 dots at 300 dpi; less 50 that would be 55, but 70 is
    // expected, so a lower limit takes over here.
    QTest::newRow("EPL2 header with backup and cutter")
        << buildJobHeader(epl2([](EPL2Settings& s) {
               s.setTopOfFormBackup(true);
               s.setCutterOption(2);
               s.setCutPosition(350);
           }), 4000, 6000, 300, &ok)
        << QStringLiteral("\r\nOCb,D\r\nQ1800,38\r\nq1200\r\nS3\r\nD7\r\nZT\r\nJF\r\nf70\r\n");
    // The lambda is called on the spot and returns the bytes by value, so the job can be torn down
    // before the row is stored.
    QTest::newRow("P copies") << QString::fromLatin1([] {
        LabelJob job(ptEPL2, 203);
        job.context.getPrintContext().setNumDuplicateCopies(3);
        modEPL2::writePageEnd(job.context);
        return job.bytes();
    }()) << QStringLiteral("P3\r\n");

    using namespace modZPL2;
    // Both namespaces are open from here on and each has a buildJobHeader, so the ZPL II one is
    // named in full.
    QTest::newRow("ZPL2 worked example")
        << modZPL2::buildJobHeader(zpl2(), 4000, 2000, 203)
        << QStringLiteral("^XA\r\n^MCY\r\n^XZ\r\n^XA\r\n^MTT^PW812^LH0,0\r\n^PR6,12,2^MD0^PON^MNW^MMT,Y^LT20~TA10^JSN\r\n^XZ\r\n");
    QTest::newRow("quantity of the example") << buildPrintQuantityCommand(zpl2(), 3) << QStringLiteral("^PQ3,0,0,N");
    // The page end closes the stored format, recalls it with the quantity in a format of its own,
    // and deletes it in a third. The order matters: deleting before the recall would leave nothing
    // to print.
    QTest::newRow("page end") << buildPageEnd(zpl2(), 3)
                              << QStringLiteral("^XZ\r\n^XA\r\n^XFR:KV2_FMT.ZPL\r\n^PQ3,0,0,N\r\n^XZ\r\n^XA\r\n"
                                                "^IDR:KV2_FMT.ZPL\r\n^XZ\r\n");
    QTest::newRow("^LT none") << buildLabelTopCommand(0, 203) << QString();
    // 600 thousandths are 121.8 dots at 203 dpi and -900 are -182.7; both are held to the range
    // -120 to 120. An adjustment of 0 sends no command.
    QTest::newRow("^LT limited") << buildLabelTopCommand(600, 203) << QStringLiteral("^LT120");
    QTest::newRow("^LT negative limited") << buildLabelTopCommand(-900, 203) << QStringLiteral("^LT-120");
    // The first argument is the feed mode. The tear-off position is sent for mode 0, as in the
    // worked example, but not for peel-off or cutting, nor when the adjustment is 0.
    QTest::newRow("~TA peel off") << buildTearOffCommand(1, 50, 203) << QString();
    QTest::newRow("~TA cut") << buildTearOffCommand(3, 50, 203) << QString();
    QTest::newRow("~TA zero") << buildTearOffCommand(0, 0, 203) << QString();
    // Mode 4 sends a percentage held between 10 and 90: 5 becomes 10, 95 becomes 90, and 40 passes
    // as it is.
    QTest::newRow("^JS 5") << buildBackfeedCommand(4, 5) << QStringLiteral("^JS10");
    QTest::newRow("^JS 95") << buildBackfeedCommand(4, 95) << QStringLiteral("^JS90");
    QTest::newRow("^JS 40") << buildBackfeedCommand(4, 40) << QStringLiteral("^JS40");
    QTest::newRow("^JS after") << buildBackfeedCommand(3, 0) << QStringLiteral("^JSA");
    QTest::newRow("^JS unknown") << buildBackfeedCommand(7, 0) << QString();
    QTest::newRow("^MN continuous") << buildMediaTrackingCommand(2, 304) << QStringLiteral("^MNN^LL304");
    // 1500 * 203 / 1000 = 304.5 goes to the even 304, where rounding half up would give 305. The
    // row stores the result of contains() as a number, so "1" stands for found.
    QTest::newRow("^LL rounds half to even")
        << QString::number(modZPL2::buildJobHeader(zpl2([](ZPL2Settings& s) { s.setPageMode(2); }), 4000, 1500, 203)
                               .contains(QLatin1String("^PON^MNN^LL304^MMT,Y")))
        << QStringLiteral("1");
    QTest::newRow("^MN mark") << buildMediaTrackingCommand(1, 304) << QStringLiteral("^MNM");
    QTest::newRow("^MN other") << buildMediaTrackingCommand(5, 304) << QStringLiteral("^MNW");
    // Split at the line ends, part 5 is the line that starts with ^PR. An unknown slew speed
    // leaves its place empty but keeps both commas, since the printer reads the speeds by
    // position.
    QTest::newRow("^PR with unknown slew")
        << modZPL2::buildJobHeader(zpl2([](ZPL2Settings& s) { s.setSlewSpeed(3); }), 4000, 2000, 203).section(QStringLiteral("\r\n"), 5, 5).left(7)
        << QStringLiteral("^PR6,,2");
    QTest::newRow("^MT direct, ^MD light, ^POI, ^MMC")
        << modZPL2::buildJobHeader(zpl2([](ZPL2Settings& s) {
               s.setPrintMode(0);
               s.setPrintDarkness(0);
               s.setPrintOrientation(0);
               s.setFeedMode(3);
               s.setTopAdjustment(0);
           }), 4000, 2000, 203).section(QStringLiteral("\r\n"), 4, 5)
        << QStringLiteral("^MTD^PW812^LH0,0\r\n^PR6,12,2^MD-30^POI^MNW^MMC,Y^JSN");
    // In cut mode the second value is the cut interval, and the last is Y when the printer should
    // not pause after a cut and N when it should. Without a cutter mode the interval stays empty,
    // and the commas hold its place.
    QTest::newRow("^PQ cut interval") << buildPrintQuantityCommand(zpl2([](ZPL2Settings& s) {
        s.setFeedMode(3); s.setCutterMode(3); s.setCutterInterval(10); s.setPauseAfterCut(false); }), 5)
                                      << QStringLiteral("^PQ5,10,0,Y");
    QTest::newRow("^PQ cut, pause after") << buildPrintQuantityCommand(zpl2([](ZPL2Settings& s) {
        s.setFeedMode(3); s.setCutterMode(3); s.setCutterInterval(10); s.setPauseAfterCut(true); }), 5)
                                          << QStringLiteral("^PQ5,10,0,N");
    QTest::newRow("^PQ cut, no cutter mode") << buildPrintQuantityCommand(zpl2([](ZPL2Settings& s) {
        s.setFeedMode(3); s.setCutterMode(0); }), 5)
                                             << QStringLiteral("^PQ5,,0,Y");
    // Pausing after the job is expressed as a pause interval equal to the quantity, 7 of 7 here.
    QTest::newRow("^PQ pause after job") << buildPrintQuantityCommand(zpl2([](ZPL2Settings& s) { s.setPauseMode(2); }), 7)
                                         << QStringLiteral("^PQ7,7,0,N");
}

// The builders have already run while the table was filled, so a crash inside one appears in the
// data function and not under a row's name.
void tst_ThermalCommands::commandTexts()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// A row stores a function and not finished bytes, so the object is created and drawn when the row
// runs, on that row's own job.
void tst_ThermalCommands::objectCommands_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<std::function<void(clsDrawContext&)>>("draw");
    QTest::addColumn<QByteArray>("expected");
    const auto line = [](qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 width) {
        // The coordinates are captured by value because the function is called after this data
        // function has returned.
        return std::function<void(clsDrawContext&)>([=](clsDrawContext& context) {
            clsLine l;
            l.setX1(x1);
            l.setY1(y1);
            l.setX2(x2);
            l.setY2(y2);
            l.getDrawProperties()->setDrawWidth(width);
            l.draw(context);
        });
    };
    const auto box = [](qint32 x, qint32 y, qint32 w, qint32 h, double outline, int pattern) {
        return std::function<void(clsDrawContext&)>([=](clsDrawContext& context) {
            clsRectangle r;
            r.reshape(x, y, w, h);
            r.getDrawProperties()->setDrawWidth(outline);
            r.getFillProperties()->setfillPattern(pattern);
            r.draw(context);
        });
    };
    // The start at -50 is held at dot 0, y 100 gives 20.3 and so 20, and x 1000 gives 203. A line
    // width of 0 still prints one dot thick.
    QTest::newRow("EPL2 line clamped at 0") << int(ptEPL2) << 203 << line(-50, 100, 1000, 100, 0)
                                            << QByteArray("LS0,20,1,203,20\r\n");
    // The far corner is start plus size less one: 100 + 500 - 1 = 599 gives 121.6, so 122, and 200
    // + 300 - 1 = 499 gives 101.3, so 101. The corners are rounded, not the size.
    QTest::newRow("EPL2 open box") << int(ptEPL2) << 203 << box(100, 200, 500, 300, 10, 1)
                                   << QByteArray("X20,41,2,122,101\r\n");
    // At 1000 dpi a unit is a dot, so the outline reaches the rounding unscaled. This row and the
    // next together show halves going to the even number, which neither would show alone.
    QTest::newRow("EPL2 outline 2.5 goes as 2") << int(ptEPL2) << 1000 << box(0, 0, 10, 10, 2.5, 1)
                                                << QByteArray("X0,0,2,9,9\r\n");
    QTest::newRow("EPL2 outline 3.5 goes as 4") << int(ptEPL2) << 1000 << box(0, 0, 10, 10, 3.5, 1)
                                                << QByteArray("X0,0,4,9,9\r\n");
    // ZPL II places a line by its upper left corner, so the ends are put in order first: drawn
    // from 1000 to 0, it still starts at 0 with a length of 203.
    QTest::newRow("ZPL2 right to left") << int(ptZPL2) << 203 << line(1000, 100, 0, 100, 10)
                                        << QByteArray("^FO0,20^GB203,0,2^FS\r\n");
    // Once the ends are ordered the direction is lost, so a slanted line carries it as a letter, R
    // for rising and L for falling. Mixing them up would print the mirrored diagonal in the same
    // box.
    QTest::newRow("ZPL2 rising line") << int(ptZPL2) << 203 << line(0, 1000, 1000, 0, 0)
                                      << QByteArray("^FO0,0^GD203,203,1,B,R^FS\r\n");
    QTest::newRow("ZPL2 falling line") << int(ptZPL2) << 203 << line(0, 0, 1000, 1000, 0)
                                       << QByteArray("^FO0,0^GD203,203,1,B,L^FS\r\n");
    QTest::newRow("ZPL2 vertical upwards") << int(ptZPL2) << 203 << line(100, 500, 100, 0, 0)
                                           << QByteArray("^FO20,0^GB0,102,1^FS\r\n");
    // y 100 gives 20.3 and y 99 gives 20.1, both dot row 20. Horizontal or slanted is therefore
    // decided after rounding to dots, and the line goes out as a box command.
    QTest::newRow("ZPL2 slant within one dot row") << int(ptZPL2) << 203 << line(0, 100, 1000, 99, 0)
                                                   << QByteArray("^FO0,20^GB203,0,1^FS\r\n");
    // The same box as in the EPL2 row, sent as a size: 122 - 20 = 102 wide and 101 - 41 = 60 high.
    // Scaling the height of 300 directly would give 61.
    QTest::newRow("ZPL2 open box") << int(ptZPL2) << 203 << box(100, 200, 500, 300, 10, 1)
                                   << QByteArray("^FO20,41^GB102,60,2,B,0^FS\r\n");
}

void tst_ThermalCommands::objectCommands()
{
    QFETCH(int, type);
    QFETCH(int, dpi);
    QFETCH(std::function<void(clsDrawContext&)>, draw);
    QFETCH(QByteArray, expected);
    LabelJob job(type, dpi);
    draw(job.context);
    QCOMPARE(job.bytes(), expected);
}

// Rows are padded to whole groups of 32 dots: 10 and 32 dots fit into 4 bytes, while 33 dots need
// 8.
void tst_ThermalCommands::picturesKeepTheirRowPadding_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rowBytes");
    QTest::newRow("10 dots") << 10 << 4;
    QTest::newRow("32 dots") << 32 << 4;
    QTest::newRow("33 dots") << 33 << 8;
}

void tst_ThermalCommands::picturesKeepTheirRowPadding()
{
    QFETCH(int, width);
    QFETCH(int, rowBytes);
    // At 1000 dpi a thousandth is a dot.
    LabelJob epl(ptEPL2, 1000);
    QVERIFY(modEPL2::writePicture(epl.context, blackImage(width, 2), 5, 7, width, 2));
    const QByteArray head = QStringLiteral("GW5,7,%1,2,").arg(rowBytes).toLatin1();
    QVERIFY(epl.bytes().startsWith(head));
    // The command is the text head, two rows of raw bytes and a closing line end of 2 bytes. A
    // size that left out the padding would make the printer read command text as picture data.
    QCOMPARE(epl.bytes().size(), head.size() + 2 * rowBytes + 2);
    // Black dots are 0 bits, the padding white.
    const QByteArray row = epl.bytes().mid(head.size(), rowBytes);
    // The leftmost dot is the highest bit of a byte. At 10 dots a row is 00 3F FF FF: ten 0 bits
    // of picture, then 1 bits up to the end.
    for (int x = 0; x < rowBytes * 8; ++x)
        QCOMPARE(bool(uchar(row[x / 8]) & (0x80 >> (x % 8))), x >= width);

    LabelJob zpl(ptZPL2, 1000);
    QVERIFY(modZPL2::writePicture(zpl.context, blackImage(width, 2), 5, 7, width, 2));
    QByteArray hexRow;
    // ZPL II prints 1 bits, the opposite of EPL2, so its row is the complement of the EPL2 row in
    // hex. 00 3F FF FF becomes FFC00000, and the padding stays white in both.
    for (int i = 0; i < rowBytes; ++i)
        hexRow += QByteArray(1, char(~uchar(row[i]))).toHex().toUpper();
    QCOMPARE(zpl.bytes(), QStringLiteral("^FO5,7^GFA,%1,%1,%2,").arg(2 * rowBytes).arg(rowBytes).toLatin1() + "\r\n"
                              + hexRow + "\r\n" + hexRow + "\r\n");
    if (width == 10)
        QCOMPARE(hexRow, QByteArray("FFC00000"));

    // A picture without dots sends nothing.
    LabelJob none(ptZPL2, 1000);
    // Both a width of zero and a null image make the call return false before anything reaches the
    // sink.
    QVERIFY(!modZPL2::writePicture(none.context, blackImage(width, 2), 5, 7, 0, 2));
    QVERIFY(!modEPL2::writePicture(none.context, QImage(), 5, 7, width, 2));
    QVERIFY(none.bytes().isEmpty());
}

void tst_ThermalCommands::barcodeCommands_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    using namespace modEPL2;
    // The last argument is the add-on: 0 for none, 1 for two digits, 2 for five, seen in the
    // endings of E82 and UA5. A type without an EPL2 code gives an empty text.
    QTest::newRow("3C") << getBarcodeTypeCode(5, true, 0, 0) << QStringLiteral("3C");
    QTest::newRow("3") << getBarcodeTypeCode(14, false, 0, 0) << QStringLiteral("3");
    QTest::newRow("UA5") << getBarcodeTypeCode(0, false, 0, 2) << QStringLiteral("UA5");
    QTest::newRow("E82") << getBarcodeTypeCode(17, false, 0, 1) << QStringLiteral("E82");
    QTest::newRow("E30 for ISSN") << getBarcodeTypeCode(4, false, 0, 0) << QStringLiteral("E30");
    QTest::newRow("1B") << getBarcodeTypeCode(8, false, 2, 0) << QStringLiteral("1B");
    QTest::newRow("1E whatever the set") << getBarcodeTypeCode(12, false, 3, 0) << QStringLiteral("1E");
    QTest::newRow("none for 2 of 5") << getBarcodeTypeCode(9, false, 0, 0) << QString();
    qint32 x = 10, y = 20;
    // x and y are passed by reference and moved to the corner the printer starts from. At 90
    // degrees y moves down by the width, 20 + 300 = 320, and x stays at 10.
    const int rotation = getBarcodeRotation(90, x, y, 300, 100);
    QTest::newRow("angle 90") << QStringLiteral("%1 %2 %3").arg(rotation).arg(x).arg(y) << QStringLiteral("3 10 320");
    x = 10, y = 20;
    qint32 w = 300, h = 100;
    // The 2-D version also swaps width and height. At 270 degrees the size becomes 100 by 300, and
    // x moves by the new width, 10 + 100 = 110.
    const int rotation2d = getBarcode2dRotation(270, x, y, w, h);
    QTest::newRow("2-D angle 270")
        << QStringLiteral("%1 %2 %3 %4 %5").arg(rotation2d).arg(x).arg(y).arg(w).arg(h) << QStringLiteral("1 110 20 100 300");
    QTest::newRow("EPL2 quotes") << quoteData(QStringLiteral("a\"b"), false, nullptr) << QStringLiteral("a\\\"b");
    QTest::newRow("EPL2 PDF417 backslash") << quoteData(QStringLiteral("a\\b"), true, nullptr) << QStringLiteral("a\\\\b");

    using namespace modZPL2;
    QTest::newRow("rotation letters")
        << getRotationLetter(0) + getRotationLetter(90) + getRotationLetter(180) + getRotationLetter(270)
        << QStringLiteral("NBIR");
    // Mapping comes before the code set. It turns a plain > into ><, and run afterwards it would
    // do the same to the > of the start code. FNC4 stays a tag until the set is known, because it
    // is >6 in set B and >7 in set A.
    QString set2 = mapCode128Characters(QStringLiteral("a>c[[FNC4]]"));
    applyCode128CodeSet(2, set2);
    QTest::newRow("code set B") << set2 << QStringLiteral(">:a><c>6");
    QString set1 = QStringLiteral("X[[FNC4]]");
    applyCode128CodeSet(1, set1);
    QTest::newRow("code set A") << set1 << QStringLiteral(">9X>7");
    QString set3 = QStringLiteral("12[[FNC1]]34");
    applyCode128CodeSet(3, set3);
    QTest::newRow("code set C") << set3 << QStringLiteral(">;1234");
    QTest::newRow("caret and underscore") << mapCode128Characters(QStringLiteral("^_`")) << QStringLiteral(">=>1>2");
    QString codabar = QStringLiteral("a123b"), start, stop;
    // Start and stop letters are taken out of the data and made upper case. Data without them, as
    // in the next row, gets A for both.
    takeCodabarStartStop(codabar, start, stop);
    QTest::newRow("Codabar letters") << codabar + start + stop << QStringLiteral("123AB");
    QString digits = QStringLiteral("123");
    takeCodabarStartStop(digits, start, stop);
    QTest::newRow("Codabar digits") << digits + start + stop << QStringLiteral("123AA");
    QString upcA = QStringLiteral("0123456789012");
    // The call cuts the add-on off the string it is given, and the joining reads that string
    // afterwards. Here 13 digits split into 11 for UPC-A and 2 for the add-on; the EAN-13 rows
    // keep 12 and split off 2 or 5.
    QTest::newRow("UPC-A two-digit add-on") << splitAddOnData(0, 1, upcA) + QLatin1Char('|') + upcA
                                            << QStringLiteral("12|01234567890");
    QString ean13 = QStringLiteral("12345678901234");
    QTest::newRow("EAN-13 keeps main and add-on apart") << splitAddOnData(2, 1, ean13) + QLatin1Char('|') + ean13
                                                         << QStringLiteral("34|123456789012");
    QString ean13Five = QStringLiteral("12345678901212345");
    QTest::newRow("EAN-13 five-digit add-on") << splitAddOnData(2, 2, ean13Five) + QLatin1Char('|') + ean13Five
                                               << QStringLiteral("12345|123456789012");
    QString isbn = QStringLiteral("9781234567897");
    QTest::newRow("no split for ISBN") << splitAddOnData(3, 1, isbn) + QLatin1Char('|') + isbn
                                       << QStringLiteral("|9781234567897");
    qint32 mx = 100, my = 50, ax = 0, ay = 0;
    // With main and add-on widths of 190 and 40, the add-on starts at 100 + 190 = 290 and sits 27
    // dots lower than the main symbol. Text above moves both down by its 30 dots and keeps that
    // distance.
    QString letter = placeBarcode(0, mx, my, 190, 40, false, 1, 0, ax, ay);
    QTest::newRow("add-on beside at 0") << QStringLiteral("%1 %2,%3 %4,%5").arg(letter).arg(mx).arg(my).arg(ax).arg(ay)
                                        << QStringLiteral("N 100,50 290,77");
    mx = 100, my = 50;
    letter = placeBarcode(0, mx, my, 190, 40, true, 0, 30, ax, ay);
    QTest::newRow("text above moves both down") << QStringLiteral("%1,%2 %3,%4").arg(mx).arg(my).arg(ax).arg(ay)
                                                << QStringLiteral("100,80 290,107");
    mx = 100, my = 50;
    // Upside down, the add-on comes first from the left: it stays at 100 and the main symbol
    // starts after its 40 dots, at 140. The tops are level here.
    letter = placeBarcode(180, mx, my, 190, 40, false, 1, 0, ax, ay);
    QTest::newRow("angle 180 starts after the add-on") << QStringLiteral("%1 %2,%3 %4,%5").arg(letter).arg(mx).arg(my).arg(ax).arg(ay)
                                                       << QStringLiteral("I 140,50 100,50");
    // Characters are sent as a backslash and two hex digits, and a backslash in the data is
    // doubled first, giving \5C twice. A CR LF pair shrinks to one \0D, whether it came as
    // characters or as tags.
    QTest::newRow("2-D escapes") << build2dData(QStringLiteral("A\\B")) << QStringLiteral("\\41\\5C\\5C\\42");
    QTest::newRow("2-D CR LF") << build2dData(QStringLiteral("x\r\ny")) << QStringLiteral("\\78\\0D\\79");
    QTest::newRow("2-D CR LF as tags") << build2dData(QStringLiteral("[[CR]][[LF]]")) << QStringLiteral("\\0D");
}

void tst_ThermalCommands::barcodeCommands()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void tst_ThermalCommands::uccSeparators()
{
    QStringList asked;
    // Stands in for the lookup of whether an application identifier needs a separator after its
    // data. It records what it was asked and can answer yes, no or, with nullopt, that the
    // question failed.
    const auto question = [&asked](const QString& piece) -> std::optional<bool> {
        asked << piece;
        if (piece.startsWith(QLatin1String("10)")))
            return true;
        if (piece.startsWith(QLatin1String("99)")))
            return std::nullopt;
        return false;
    };
    bool ok = false;
    // The data is cut at the opening brackets and the closing ones are dropped. Character 6
    // follows 10ABC, whose answer was yes; the 01 piece gets none.
    QCOMPARE(modEPL2::insertUccSeparators(QStringLiteral("(01)12345678901231(10)ABC(21)XYZ"), &ok, question),
             QStringLiteral("0112345678901231") + QStringLiteral("10ABC") + QChar(6) + QStringLiteral("21XYZ"));
    QVERIFY(ok);
    // The last piece is never asked about.
    QCOMPARE(asked, (QStringList{"01)12345678901231", "10)ABC"}));
    // Without an opening bracket the whole text is one piece and thus the last, so it passes
    // without a question.
    QCOMPARE(modEPL2::insertUccSeparators(QStringLiteral("12)34"), &ok, question), QStringLiteral("1234"));
    QVERIFY(ok);
    // A question that fails leaves no data to send.
    QVERIFY(modZPL2::insertUccSeparators(QStringLiteral("(99)1(10)2"), &ok, question).isEmpty());
    QVERIFY(!ok);
}

void tst_ThermalCommands::twoDimensionalCommands_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("codeType");
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("options");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QByteArray>("expected");
    // 100 and 200 give the position 20,41. The module width of 10 is 2 dots, and a row of 3
    // modules is therefore 6 dots high. The caret in the ^BX row's data arrives as \5E, so it
    // cannot end the field.
    QTest::newRow("^B7") << int(ptZPL2) << int(clsBarcode2d::ctPdf417) << 0.0 << true << QStringLiteral("A\\B")
                         << QByteArray("^FO20,41^BY2^B7N,6,3,4,,Y^FH\\^FD\\41\\5C\\5C\\42^FS\r\n");
    QTest::newRow("^B7 CR LF") << int(ptZPL2) << int(clsBarcode2d::ctPdf417) << 270.0 << false << QStringLiteral("x\r\ny")
                               << QByteArray("^FO20,41^BY2^B7R,6,3,4,,N^FH\\^FD\\78\\0D\\79^FS\r\n");
    QTest::newRow("^BX") << int(ptZPL2) << int(clsBarcode2d::ctDataMatrix) << 90.0 << false << QStringLiteral("^XZ")
                         << QByteArray("^FO20,41^BXB,2,200,4,4,6^FH\\^FD\\5E\\58\\5A^FS\r\n");
    // A code that is not sent for this language gives no bytes, yet the call must still return
    // true: nothing to send is not a failed write.
    QTest::newRow("QR Code on ZPL II") << int(ptZPL2) << int(clsBarcode2d::ctQrCode) << 0.0 << false
                                       << QStringLiteral("x") << QByteArray();
    // The size is 203 by 102 dots. The s, c and l parts appear only with the options on; the row
    // at 90 degrees leaves them out, swaps the size, adds o3 and starts at 41 + 203 = 244.
    QTest::newRow("b with options") << int(ptEPL2) << int(clsBarcode2d::ctPdf417) << 0.0 << true
                                    << QStringLiteral("a\"b\\") << QByteArray("b20,41,P,203,102,s3,c1,x2,y6,l4,\"a\\\"b\\\\\"\r\n");
    QTest::newRow("b at 90") << int(ptEPL2) << int(clsBarcode2d::ctPdf417) << 90.0 << false << QStringLiteral("A")
                             << QByteArray("b20,244,P,102,203,x2,y6,o3,\"A\"\r\n");
    QTest::newRow("QR Code on EPL2") << int(ptEPL2) << int(clsBarcode2d::ctQrCode) << 0.0 << false
                                     << QStringLiteral("x") << QByteArray();
}

void tst_ThermalCommands::twoDimensionalCommands()
{
    QFETCH(int, type);
    QFETCH(int, codeType);
    QFETCH(double, angle);
    QFETCH(bool, options);
    QFETCH(QString, data);
    QFETCH(QByteArray, expected);
    clsBarcode2d barcode;
    barcode.setCodeType(codeType);
    barcode.setLeft(100);
    barcode.setTop(200);
    barcode.setWidth(1000);
    barcode.setHeight(500);
    barcode.setAngle(angle);
    barcode.setModuleWidth(10);
    barcode.setRowHeightInModules(3);
    barcode.setNumOfDataCodewordCols(4);
    barcode.setNumOfDataCodewordRows(4);
    barcode.setNumOfDataCodewordColsOption(options ? 1 : 0);
    // The cast gives null for an object of another class, so these settings reach the PDF417 rows
    // and are skipped otherwise.
    if (auto* pdf = dynamic_cast<clsBarcode2dPdf417*>(barcode.getBarcodeObject())) {
        pdf->setEccLevel(3);
        pdf->setEccLevelOption(options ? 1 : 0);
        pdf->setDataCompactionFormat(options ? 1 : 0);
        pdf->setTruncated(options);
    }
    LabelJob job(type, 203);
    const bool sent = type == ptEPL2 ? modEPL2::writeBarcode2d(job.context, barcode, data)
                                     : modZPL2::writeBarcode2d(job.context, barcode, data);
    QVERIFY(sent);
    QCOMPARE(job.bytes(), expected);
}

// Each value is checked in both languages. ZPL II turns carets, tildes and line ends into hex and
// announces that with ^FH; EPL2 has to protect the quote that ends its data, and the backslash
// that protects it.
void tst_ThermalCommands::recordDataStaysData_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("zpl");
    QTest::addColumn<QString>("epl");
    QTest::addColumn<bool>("eplCarries");
    QTest::newRow("plain") << QStringLiteral("AB12") << QStringLiteral("^FDAB12^FS") << QStringLiteral("\"AB12\"") << true;
    QTest::newRow("a format") << QStringLiteral("^XA^IDR:*.*^XZ")
                              << QStringLiteral("^FH\\^FD\\5EXA\\5EIDR:*.*\\5EXZ^FS") << QStringLiteral("\"^XA^IDR:*.*^XZ\"")
                              << true;
    QTest::newRow("a tilde command") << QStringLiteral("~JR") << QStringLiteral("^FH\\^FD\\7EJR^FS")
                                     << QStringLiteral("\"~JR\"") << true;
    QTest::newRow("a quote") << QStringLiteral("A\"B") << QStringLiteral("^FDA\"B^FS") << QStringLiteral("\"A\\\"B\"") << true;
    // Left single in EPL2, this backslash would escape the closing quote and the data would run on
    // into the next command. The ZPL II field has no ^FH here, so a backslash is an ordinary
    // character in it.
    QTest::newRow("a trailing backslash") << QStringLiteral("AB\\") << QStringLiteral("^FDAB\\^FS")
                                          << QStringLiteral("\"AB\\\\\"") << true;
    QTest::newRow("a backslash and a quote") << QStringLiteral("A\\\"") << QStringLiteral("^FDA\\\"^FS")
                                             << QStringLiteral("\"A\\\\\\\"\"") << true;
    // A line end would break an EPL2 command in two, so quoteData reports through ok that it
    // cannot carry the value, and the text is not compared.
    QTest::newRow("a line end") << QStringLiteral("A\r\nB") << QStringLiteral("^FH\\^FDA\\0D\\0AB^FS") << QString()
                                << false;
}

void tst_ThermalCommands::recordDataStaysData()
{
    QFETCH(QString, value);
    QFETCH(QString, zpl);
    QFETCH(QString, epl);
    QFETCH(bool, eplCarries);
    QString prefix;
    // The prefix stays empty unless something had to be escaped. It has to stand before ^FD,
    // because ^FH applies to the field data that follows it.
    const QString field = modZPL2::escapeFieldData(value, prefix);
    QCOMPARE(prefix + QStringLiteral("^FD") + field + QStringLiteral("^FS"), zpl);
    // What the ZPL II field carries has no command prefix of its own.
    QVERIFY(!field.contains(QLatin1Char('^')) && !field.contains(QLatin1Char('~')));
    bool ok = false;
    const QString quoted = modEPL2::quoteData(value, false, &ok);
    QCOMPARE(ok, eplCarries);
    if (ok)
        QCOMPARE(QStringLiteral("\"%1\"").arg(quoted), epl);
}

void tst_ThermalCommands::jobSteps()
{
    // Both languages go through the same steps: start, two pages, end, then a second job that is
    // aborted. Only the expected bytes differ.
    for (const int type : {int(ptEPL2), int(ptZPL2)}) {
        clsDocument document;
        LabelSheet::arrange(document, 4000, 2000, 1, 1, 4000, 2000);
        document.getPrinterSettings()->setPrinterType(type);
        document.getPrinterSettings()->setPrintDPI(203);
        std::shared_ptr<modThermal::MemorySink::State> sink;
        modThermal::setSinkFactory([&sink](const QString&, QString&) {
            auto memory = std::make_unique<modThermal::MemorySink>();
            // The state is taken before the sink is handed over, since the job owns the sink from
            // then on.
            sink = memory->getState();
            return memory;
        });
        clsDrawContext context;
        context.setDocument(&document);
        context.setDrawMode(clsDrawContext::dmPrint);
        context.getDrawDevice().setDeviceType(clsDrawDevice::dtPrinter);
        context.setPrinterType(type);
        context.getPrintContext().setNumDuplicateCopies(2);
        QVERIFY(modThermal::startLabelJob(context));
        QVERIFY(context.getDrawDevice().getHPrinter() != 0);
        QCOMPARE(modThermal::getLabelCopies(context), 2);
        for (int page = 0; page < 2; ++page) {
            QVERIFY(modThermal::startLabelPage(context));
            QVERIFY(modThermal::endLabelPage(context));
        }
        // Keeps hold of this job's state, because the next startLabelJob puts a new one into sink.
        const auto finished = sink;
        QVERIFY(modThermal::endLabelJob(context));
        QVERIFY(finished->finished && !finished->cancelled);
        // The handle goes back to 0 when the job ends, which is how the second end is recognised
        // and refused.
        QCOMPARE(context.getDrawDevice().getHPrinter(), 0);
        QVERIFY(!modThermal::endLabelJob(context));
        const QByteArray bytes = finished->bytes;
        if (type == ptEPL2) {
            // The header comes once and then each page in full: the stored forms are cleared, the
            // image buffer is emptied and P2 prints two copies. The nullptr shows that the success
            // flag is optional.
            QCOMPARE(bytes, modThermal::toAnsi(modEPL2::buildJobHeader(*document.getPrinterSettings()->getAdvancedPrinterSettingsEPL2(),
                                                                      4000, 2000, 203, nullptr))
                                + QByteArray("GK\"*\"\r\nN\r\nP2\r\nGK\"*\"\r\nN\r\nP2\r\n"));
        } else {
            // A ZPL II page is first stored as a format under a name, and the page end prints it
            // from there. The expected end is built by the tested function, whose text has its own
            // row above.
            const QByteArray page = "^XA\r\n^DFR:KV2_FMT.ZPL\r\n"
                                  + modThermal::toAnsi(modZPL2::buildPageEnd(
                                      *document.getPrinterSettings()->getAdvancedPrinterSettingsZPL2(), 2));
            QCOMPARE(bytes, modThermal::toAnsi(modZPL2::buildJobHeader(
                                *document.getPrinterSettings()->getAdvancedPrinterSettingsZPL2(), 4000, 2000, 203))
                                + page + page);
        }

        // An aborted job is cancelled with its page under way; nothing of it is finished.
        QVERIFY(modThermal::startLabelJob(context));
        QVERIFY(modThermal::startLabelPage(context));
        const auto aborted = sink;
        QVERIFY(modThermal::abortLabelJob(context));
        QVERIFY(aborted->cancelled && !aborted->finished);
        // The commands looked for are those that print a page. Their absence means the aborted
        // page is not printed, even if its first bytes were sent.
        QVERIFY(!aborted->bytes.contains(type == ptEPL2 ? "P2" : "^XFR"));
        QVERIFY(!modThermal::startLabelPage(context));
    }

    // Without a document the job has no header, and no page or object goes out.
    clsDrawContext bare;
    bare.setDrawMode(clsDrawContext::dmPrint);
    QVERIFY(modThermal::startLabelJob(bare));
    QVERIFY(!modThermal::startLabelPage(bare));
    QVERIFY(!modThermal::endLabelPage(bare));
    // No document means no copies. Handle 0 stands for no open job, so a raw write to it reports 0
    // bytes.
    QCOMPARE(modThermal::getLabelCopies(bare), 0);
    QVERIFY(modThermal::endLabelJob(bare));
    QCOMPARE(modThermal::writeRaw(0, QStringLiteral("x")), 0);

    // A printer that cannot take the job fails its start with the reason.
    modThermal::setSinkFactory([](const QString&, QString& error) {
        error = QStringLiteral("The queue is stopped.");
        return std::unique_ptr<modThermal::infRawSink>();
    });
    QVERIFY(!modThermal::startLabelJob(bare));
    // A refused start must leave no handle behind, or later calls would take the job for an open
    // one.
    QCOMPARE(bare.getDrawDevice().getHPrinter(), 0);
    QVERIFY(modThermal::getLastError().contains(QLatin1String("The queue is stopped.")));
    // The factory is shared by the whole process, so the refusing one is removed before the next
    // test.
    modThermal::setSinkFactory({});
}

void tst_ThermalCommands::refusedWritesFailTheJob()
{
    // The sink takes the header and part of the first page.
    LabelJob job(ptZPL2, 203, 20);
    // writeRaw returns the number of bytes taken, and ^XA with its line end is 5, leaving 15 of
    // the 20. A line command such as ^FO0,20^GB203,0,2^FS with its line end is 22 bytes, so the
    // next write cannot fit.
    QCOMPARE(modThermal::writeRaw(job.context.getDrawDevice().getHPrinter(), QStringLiteral("^XA\r\n")), 5);
    clsLine line;
    line.setX2(1000);
    // The scope has to exist before the draw, so that the failure inside it is recorded there.
    modDrawStatus::Scope scope;
    line.draw(job.context);
    QVERIFY(scope.failed());
    // The failure stays with the handle after the draw has returned, so ending the page and ending
    // the job each report it too.
    QVERIFY(modThermal::hasWriteFailed(job.context.getDrawDevice().getHPrinter()));
    QVERIFY(!modThermal::endLabelPage(job.context));
    QVERIFY(modThermal::getLastError().contains(QLatin1String("bytes")));
    // A job whose write failed is cancelled, not finished.
    QVERIFY(!modThermal::endLabelJob(job.context));
    QVERIFY(job.sink->cancelled && !job.sink->finished);
}

// Supplies main(), with the application object and the run of the test class. The moc output is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_ThermalCommands)
#include "tst_thermalcommands.moc"
