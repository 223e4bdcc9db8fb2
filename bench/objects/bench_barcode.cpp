// A Code 128 and an EAN-13 with their readable text drawn into a badge image through the barcode
// object, against calling libzint directly and painting its modules and text with QPainter.
#include "common/DrawCanvas.h"
#include "objects/barcode/clsBarcode.h"
#include "objects/barcode/modBarcodeAttributes.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <zint.h>

#include <algorithm>
#include <vector>

namespace {
double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

constexpr int kPixelWidth = 1013; // a CR80 badge at 300 dots per inch
constexpr int kPixelHeight = 638;

std::unique_ptr<clsBarcode> makeBarcode(int code, const QString& data, qint32 left, qint32 top)
{
    auto barcode = std::make_unique<clsBarcode>();
    barcode->setSymbology(code);
    barcode->getCompositeField()->setCompositeText(data);
    barcode->getBarcodeProperties()->setBarWidthOption(clsBarcodeProperties::bwFixed);
    barcode->getBarcodeProperties()->setBarWidth(13);
    barcode->setLeft(left);
    barcode->setTop(top);
    barcode->setHeight(600);
    return barcode;
}

void throughObjects(benchmark::State& state)
{
    const auto code128 = makeBarcode(8, QStringLiteral("ID-004231"), 200, 200);
    const auto ean13 = makeBarcode(2, QStringLiteral("400638133393"), 200, 1100);
    DrawCanvas canvas(kPixelWidth, kPixelHeight, 300);
    for (auto _ : state) {
        canvas.surface->clear();
        code128->draw(canvas.context);
        ean13->draw(canvas.context);
        canvas.surface->endPainting();
        benchmark::DoNotOptimize(canvas.surface->image().constBits());
    }
}

// A run of the readable text centred over a span of modules (a negative first module is left of the bars).
struct TextGroup {
    int from;
    int length; // characters, -1 to the end
    int firstModule;
    int modules; // 0 for the whole symbol
};

// libzint's modules of one symbol painted as bars with the text below, in pixels; the text is
// drawn in the groups given (the EAN-13 style draws the first digit and the two halves apart).
void paintDirect(QPainter& p, int symbology, const QByteArray& data, double x, double y, double module, double height,
                 const std::vector<TextGroup>& groups)
{
    zint_symbol* s = ZBarcode_Create();
    s->symbology = symbology;
    ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(int(10 * 300 / 72.0));
    const double th = QFontMetricsF(font).height();
    for (int c = 0; c < s->width;) {
        const bool dark = (s->encoded_data[0][c >> 3] >> (c & 7)) & 1;
        int run = 1;
        while (c + run < s->width && (((s->encoded_data[0][(c + run) >> 3] >> ((c + run) & 7)) & 1) != 0) == dark)
            ++run;
        if (dark)
            p.fillRect(QRectF(x + c * module, y, run * module, height - th), Qt::black);
        c += run;
    }
    p.setFont(font);
    p.setPen(Qt::black);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(s->text));
    const QFontMetricsF metrics(font);
    const double baseline = y + height - th + metrics.ascent();
    for (const TextGroup& g : groups) {
        const QString part = text.mid(g.from, g.length);
        const double span = (g.modules > 0 ? g.modules : s->width) * module;
        const double w = metrics.horizontalAdvance(part);
        p.drawText(QPointF(x + g.firstModule * module + (span - w) / 2, baseline), part);
    }
    ZBarcode_Delete(s);
}

void direct(benchmark::State& state)
{
    QImage image(kPixelWidth, kPixelHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        paintDirect(p, BARCODE_CODE128, "ID-004231", 60, 60, 3.9, 180, {{0, -1, 0, 0}});
        paintDirect(p, BARCODE_EANX, "400638133393", 60, 330, 3.9, 180, {{0, 1, -7, 7}, {1, 6, 3, 42}, {7, 6, 50, 42}});
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
}

BENCHMARK(throughObjects)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", minimum);
BENCHMARK(direct)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", minimum);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    modBarcodeAttributes::initializeBarcodeAttributesTable();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
