// A ZPL II job of 1,000 labels (a name text, a photo, a Code 128 barcode and a box on each)
// written into memory by the label job and the ZPL II writers, against a direct builder that
// rasterises the same text and photo with QImage and writes the same commands with QByteArray.
#include "common/LabelSheet.h"
#include "objects/barcode/clsBarcode.h"
#include "objects/barcode/modBarcodeAttributes.h"
#include "objects/clsImage.h"
#include "print/modThermal.h"
#include "print/modWPD.h"
#include "render/clsDrawContext.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {
constexpr int kLabels = 1000;
// At this resolution the 2 by 1 inch label is 406 by 203 dots. The direct builder's coordinates
// are worked out for it, so they must change with it.
constexpr int kDpi = 203;

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// The label: 2 by 1 inches.
void makeLabel(clsDocument& document)
{
    LabelSheet::arrange(document, 2000, 1000, 1, 1, 2000, 1000);
    // All positions in this function are thousandths of an inch. BM_DirectBuilder repeats them by
    // hand in dots, so moving an object here means recalculating its numbers there.
    LabelSheet::addToFront(document, LabelSheet::nameText(100, 50, 900, 250, QStringLiteral("First Last")));
    clsImage image;
    image.setOriginalImage(std::make_shared<Picture>(BadgeRecords::photo()));
    image.reshape(1300, 50, 600, 800);
    auto photo = std::make_shared<clsObject>();
    photo->setObjectData(modDesignObjectTypes::otImage, &image);
    LabelSheet::addToFront(document, photo);
    clsBarcode code;
    code.setSymbology(clsBarcode::bcCode128);
    code.getCompositeField()->setCompositeText(QStringLiteral("ID12345"));
    // The width is fixed at 10 thousandths, about 2 dots, which is the ^BY2 of the direct builder.
    code.getBarcodeProperties()->setBarWidthOption(clsBarcodeProperties::bwFixed);
    code.getBarcodeProperties()->setBarWidth(10);
    code.setLeft(100);
    code.setTop(500);
    code.setHeight(300);
    auto barcode = std::make_shared<clsObject>();
    barcode->setObjectData(modDesignObjectTypes::otBarcode, &code);
    LabelSheet::addToFront(document, barcode);
    clsRectangle box;
    box.reshape(50, 20, 1900, 960);
    box.getFillProperties()->setfillPattern(1);
    auto outline = std::make_shared<clsObject>();
    outline->setObjectData(modDesignObjectTypes::otRectangle, &box);
    LabelSheet::addToFront(document, outline);
    document.getPrinterSettings()->setPrinterType(modPrinterKinds::ptZPL2);
    document.getPrinterSettings()->setPrintDPI(kDpi);
}

void BM_ZplWriters(benchmark::State& state)
{
    clsDocument document;
    makeLabel(document);
    // The buffer is shared by this function, the factory and the sinks, so the bytes can still be
    // read after a job's sink is gone.
    auto state0 = std::make_shared<modThermal::MemorySink::State>();
    // Clearing the buffer whenever a sink is made keeps one job's output in it instead of letting
    // it grow with every pass.
    modThermal::setSinkFactory([state0](const QString&, QString&) {
        state0->bytes.clear();
        return std::make_unique<modThermal::MemorySink>(-1, state0);
    });
    for (auto _ : state) {
        clsDrawContext context;
        context.setDocument(&document);
        context.setDrawMode(clsDrawContext::dmPrint);
        context.getDrawDevice().setDeviceType(clsDrawDevice::dtPrinter);
        context.setPrinterType(modPrinterKinds::ptZPL2);
        context.getPrintContext().setNumDuplicateCopies(1);
        if (!modWPD::startPrintJob(context))
            state.SkipWithError("the job did not start");
        for (int i = 0; i < kLabels; ++i) {
            // Every label is drawn anew between its own page start and end, so text and photo are
            // rasterised 1,000 times, as in the direct builder.
            modWPD::startPage(context);
            document.getDesigns()->getCurrentDesign()->getFrontLayers()->draw(context);
            modWPD::endPage(context);
        }
        modWPD::endPrintJob(context);
    }
    // The factory is a setting outside this function and would otherwise stay in place after the
    // benchmark.
    modThermal::setSinkFactory({});
    // Size of the last job, to set beside the counter of the same name in BM_DirectBuilder.
    state.counters["bytes"] = double(state0->bytes.size());
}

// ^GFA of an image already drawn at the printer's size.
QByteArray graphic(int x, int y, const QImage& drawn, Qt::ImageConversionFlags flags)
{
    // The flags choose the dithering: the caller passes a plain threshold for text, to keep edges
    // sharp, and error diffusion for the photo, to keep its grey tones.
    const QImage mono = drawn.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | flags);
    // Rows are padded to whole 32-bit words: 183 dots take 24 bytes and 122 dots take 16.
    const int row = ((drawn.width() + 31) / 32) * 4;
    // All bits start as 1, meaning white, and dark pixels clear theirs. The padding at the end of
    // a row is never touched, so it stays white.
    QByteArray bits(qsizetype(row) * drawn.height(), char(0xFF));
    // The leftmost pixel is the highest bit: pixel 10 clears 0x20 in byte 1.
    for (int py = 0; py < drawn.height(); ++py)
        for (int px = 0; px < drawn.width(); ++px)
            if (qGray(mono.pixel(px, py)) < 128)
                bits[qsizetype(row) * py + px / 8] = char(uchar(bits[qsizetype(row) * py + px / 8]) & ~(0x80u >> (px % 8)));
    // ^GFA takes the byte count twice, then the bytes per row. For the text that is 24 times 51,
    // so 1224,1224,24.
    QByteArray out = QStringLiteral("^FO%1,%2^GFA,%3,%3,%4,").arg(x).arg(y).arg(bits.size()).arg(row).toLatin1();
    static const char hex[] = "0123456789ABCDEF";
    for (qsizetype i = 0; i < bits.size(); ++i) {
        if (i % row == 0)
            out += "\r\n";
        // ZPL prints a 1 as black, so the bits are inverted here: a byte with just its leftmost
        // pixel dark is 0x7F and goes out as 80.
        const uchar b = uchar(~uchar(bits[i]));
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out + "\r\n";
}

void BM_DirectBuilder(benchmark::State& state)
{
    const QImage photo = BadgeRecords::photo();
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(14);
    for (auto _ : state) {
        // Written once per job, ahead of the labels; ^PW406 is the label's 2 inches in dots.
        QByteArray job = "^XA\r\n^MCY\r\n^XZ\r\n^XA\r\n^MTD^PW406^LH0,0\r\n^PR6,6,6^MD0^POI^MNW^MMT,Y^JSN\r\n^XZ\r\n";
        for (int i = 0; i < kLabels; ++i) {
            // The label is first stored on the printer as a format under this name; the commands
            // at the end of the loop recall it, print one copy and delete it, so the next label
            // can reuse the name.
            job += "^XA\r\n^DFR:KV2_FMT.ZPL\r\n";
            // The text box of 900 by 250 thousandths is 182.7 by 50.75 dots, rounded to 183 by 51.
            QImage text(183, 51, QImage::Format_RGB32);
            text.fill(Qt::white);
            {
                // The braces end the painter before graphic() reads the image.
                QPainter p(&text);
                QFont f = font;
                // Integer arithmetic: 14 points give 2842 / 72, cut to 39 pixels.
                f.setPixelSize(14 * kDpi / 72);
                p.setFont(f);
                p.drawText(text.rect(), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("First Last"));
            }
            job += graphic(20, 10, text, Qt::ThresholdDither);
            QImage picture(122, 162, QImage::Format_RGB32);
            picture.fill(Qt::white);
            // The temporary painter is destroyed at the end of this statement, so the picture is
            // complete when it is converted.
            QPainter(&picture).drawImage(picture.rect(), photo);
            job += graphic(264, 10, picture, Qt::DiffuseDither);
            // The height of 300 thousandths is 60.9 dots, written as 61, and the left edge of 100
            // is written as 20.
            job += "^FO20,102^BY2,3.0^BCN,61,Y,N,N,N^FDID12345^FS\r\n";
            job += "^FO10,4^GB386,195,1,B,0^FS\r\n";
            job += "^XZ\r\n^XA\r\n^XFR:KV2_FMT.ZPL\r\n^PQ1,0,0,N\r\n^XZ\r\n^XA\r\n^IDR:KV2_FMT.ZPL\r\n^XZ\r\n";
        }
        benchmark::DoNotOptimize(job.size());
        state.counters["bytes"] = double(job.size());
    }
}
} // namespace

BENCHMARK(BM_DirectBuilder)->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", minimum)->ReportAggregatesOnly(true);
BENCHMARK(BM_ZplWriters)->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", minimum)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Must run before BM_ZplWriters draws its Code 128 object.
    modBarcodeAttributes::initializeBarcodeAttributesTable();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
