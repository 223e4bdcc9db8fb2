// A 300-character PDF417 and a 100-character DataMatrix encoded and drawn into a badge image
// through the 2D barcode object, against libzint encoding the same data in the same symbology and
// its modules painted with QPainter.
#include "common/DrawCanvas.h"
#include "objects/barcode2d/clsBarcode2d.h"
#include "objects/barcode2d/modBarcode2dPdf417.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <zint.h>

namespace {
constexpr int kPixelWidth = 1013; // a CR80 badge at 300 dots per inch
// A CR80 card is 3.375 by 2.125 inches, which makes 1012.5 by 637.5 pixels; both sides are rounded
// up.
constexpr int kPixelHeight = 638;

QString pdfData()
{
    QString text;
    // The sentence has 69 characters, so four copies give 276 and the fifth makes 345, which
    // left() cuts to exactly 300.
    while (text.size() < 300)
        text += QStringLiteral("Visitor 0042 Ada Lovelace, Analytical Engines Ltd; Hall B, Stand 17. ");
    return text.left(300);
}

QString dmData() { return pdfData().left(100); }

std::unique_ptr<clsBarcode2d> makeBarcode(int codeType, qint32 left, qint32 top, int moduleWidth)
{
    auto barcode = std::make_unique<clsBarcode2d>();
    barcode->setCodeType(codeType);
    barcode->setModuleWidth(moduleWidth);
    barcode->setLeft(left);
    barcode->setTop(top);
    return barcode;
}

void throughObjects(benchmark::State& state)
{
    const auto pdf = makeBarcode(clsBarcode2d::ctPdf417, 100, 100, 10);
    pdf->getCompositeField()->setCompositeText(pdfData());
    const auto dm = makeBarcode(clsBarcode2d::ctDataMatrix, 2300, 100, 20);
    dm->getCompositeField()->setCompositeText(dmData());
    DrawCanvas canvas(kPixelWidth, kPixelHeight, 300);
    for (auto _ : state) {
        // Both symbols share one canvas, so it is cleared before every pass.
        canvas.surface->clear();
        pdf->draw(canvas.context);
        dm->draw(canvas.context);
        canvas.surface->endPainting();
        benchmark::DoNotOptimize(canvas.surface->image().constBits());
    }
}

// libzint's modules of one symbol painted as runs of dark modules, in pixels.
void paintDirect(QPainter& p, int symbology, const QByteArray& data, double x, double y, double module, double rowHeight)
{
    // The symbol is created for this call and must reach ZBarcode_Delete below. Encoding happens
    // here too, so it counts in the measured time.
    zint_symbol* s = ZBarcode_Create();
    s->symbology = symbology;
    ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()));
    for (int r = 0; r < s->rows; ++r) {
        for (int c = 0; c < s->width;) {
            // Eight modules share a byte, lowest bit first: column 10 is bit 2 of byte 1.
            const bool dark = (s->encoded_data[r][c >> 3] >> (c & 7)) & 1;
            int run = 1;
            // The run grows while the colour stays the same, so dark modules 0 to 2 become one
            // rectangle three modules wide. A run is at least 1, which keeps the column loop
            // moving.
            while (c + run < s->width && (((s->encoded_data[r][(c + run) >> 3] >> ((c + run) & 7)) & 1) != 0) == dark)
                ++run;
            if (dark)
                p.fillRect(QRectF(x + c * module, y + r * rowHeight, run * module, rowHeight), Qt::black);
            c += run;
        }
    }
    ZBarcode_Delete(s);
}

void direct(benchmark::State& state)
{
    const QByteArray pdf = pdfData().toLatin1();
    const QByteArray dm = dmData().toLatin1();
    QImage image(kPixelWidth, kPixelHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        // Modules of 3 and 6 pixels are 10 and 20 thousandths of an inch at 300 dots per inch.
        // PDF417 rows are three modules high, DataMatrix modules are square.
        paintDirect(p, BARCODE_PDF417, pdf, 36, 36, 3, 9);
        paintDirect(p, BARCODE_DATAMATRIX, dm, 700, 36, 6, 6);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
} // namespace

BENCHMARK(throughObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK(direct)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Qt reads the platform name when the application object is constructed, so this must come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Must run before the benchmarks, since throughObjects draws a PDF417 symbol.
    modBarcode2dPdf417::initializePdf417EccEncodingTables();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
