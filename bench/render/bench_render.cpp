// A visitor badge (gradient band, logo, turned caption, mixed-format welcome line, the name from
// a SQLite record and the photo from its binary column) drawn through the design objects to a
// 300 dots-per-inch image and to a PDF page, against a bare QPainter drawing of the same texts,
// rectangle, ellipse and photo onto the same targets.
#include "common/BadgeDesign.h"
#include "common/BadgeRecords.h"
#include "platform/DrawSurface.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {
constexpr int kPixelWidth = 1013; // 3.375 inch at 300 dots per inch
// The height is 2.125 inches, or 637.5 pixels, rounded up.
constexpr int kPixelHeight = 638;

// Opened by main, which closes it while the database drivers are still there.
BadgeRecords* g_records = nullptr;
// Valid once main has set the pointer, which it does before any benchmark runs.
BadgeRecords& records() { return *g_records; }

void drawBadge(QPaintDevice* device, QPainter* painter, int deviceType)
{
    // Built on the first call and reused by both badge benchmarks, so later passes measure drawing
    // and not the making of the design.
    static const BadgeDesign badge;
    // The surface works on the caller's device and painter; the caller ends the painter after this
    // function returns.
    auto surface = std::make_shared<DrawSurface>(device, painter);
    clsDrawContext context;
    context.getDrawDevice().setDeviceObject(deviceType, surface);
    context.setDrawMode(clsDrawContext::dmPrint);
    // The name and the photo come from the record in this data set.
    context.setDataSet(records().dataSet);
    badge.draw(context);
}

// The same content drawn straight with QPainter, in the device's pixels.
void drawBare(QPainter& p, double dpi)
{
    static const QImage photo = BadgeRecords::photo();
    // One layout in thousandths of an inch serves both targets: the badge's 3375 width becomes
    // 1012.5 units at 300 dots per inch and 4050 at 1200.
    const auto px = [dpi](double thousandths) { return thousandths * dpi / 1000.0; };
    p.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient band(QPointF(0, 0), QPointF(px(3375), 0));
    band.setColorAt(0, QColor(0, 0x30, 0x80));
    band.setColorAt(1, QColor(0xC0, 0xE0, 0xFF));
    p.fillRect(QRectF(0, 0, px(3375), px(550)), band);
    p.setPen(QPen(Qt::black, px(15)));
    p.setBrush(Qt::red);
    p.drawEllipse(QRectF(px(2800), px(80), px(420), px(390)));
    QFont caption(QStringLiteral("Arial"));
    // The size is set in pixels because dpi already scales it: 22 points are 305.6 thousandths of
    // an inch, so 91.67 pixels at 300 dots per inch, cut to 91.
    caption.setPixelSize(int(px(22 * 1000 / 72.0)));
    caption.setBold(true);
    p.setFont(caption);
    p.setPen(QColor(0, 0, 0x80));
    p.save();
    // The origin moves to the caption's starting point first and is then turned, so the text can
    // be drawn at 0, 0 and runs upwards. Turning first would also turn the direction of the move.
    p.translate(px(60), px(2000));
    p.rotate(-90);
    p.drawText(QPointF(0, 0), QStringLiteral("VISITOR"));
    p.restore();
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(int(px(10 * 1000 / 72.0)));
    QFont times(QStringLiteral("Times New Roman"));
    times.setPixelSize(int(px(14 * 1000 / 72.0)));
    times.setBold(true);
    double x = px(1500);
    // The three pieces have different fonts and sizes, so they are aligned on one baseline;
    // drawText with a point takes that point as the baseline.
    const double baseline = px(850);
    for (const auto& [text, font, colour] : {std::tuple{QStringLiteral("Welcome to "), arial, QColor(Qt::black)},
                                             std::tuple{QStringLiteral("Rallyon"), times, QColor(0xC0, 0, 0)},
                                             std::tuple{QStringLiteral(" Expo"), arial, QColor(Qt::black)}}) {
        p.setFont(font);
        p.setPen(colour);
        p.drawText(QPointF(x, baseline), text);
        // Measured for the device being painted on, so the next piece starts where this one ends
        // on the image as well as on the PDF page.
        x += QFontMetricsF(font, p.device()).horizontalAdvance(text);
    }
    QFont name(QStringLiteral("Arial"));
    name.setPixelSize(int(px(16 * 1000 / 72.0)));
    name.setBold(true);
    p.setFont(name);
    p.setPen(Qt::black);
    // The fixed text equals the first and last name of the record that main stores, so both
    // versions draw the same name.
    p.drawText(QRectF(px(1500), px(1150), px(1800), px(600)), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Ann Lee"));
    // Set just before the photo, the one item here that is scaled: it fills 270 by 360 pixels at
    // 300 dots per inch.
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRectF(px(450), px(650), px(900), px(1200)), photo);
    p.setPen(QPen(Qt::black, px(10)));
    // The red brush of the ellipse is still set, and without this the frame would be filled over
    // the photo.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(px(450), px(650), px(900), px(1200)));
}

void pdfPage(QPdfWriter& writer)
{
    // Page size, margins and resolution have to be set before a QPainter is opened on the writer,
    // because they shape the first page.
    writer.setPageSize(QPageSize(QSizeF(3.375, 2.125), QPageSize::Inch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Must equal the 1200 that BM_BareToPdf passes to drawBare, or the bare content would not fit
    // the page.
    writer.setResolution(1200);
}

void BM_BadgeToImage(benchmark::State& state)
{
    for (auto _ : state) {
        QImage image(kPixelWidth, kPixelHeight, QImage::Format_ARGB32_Premultiplied);
        // 300 dots per inch divided by 0.0254 metres is 11811 dots per metre. This gives the image
        // the resolution that font metrics and other device-dependent sizes are taken from.
        image.setDotsPerMeterX(11811);
        image.setDotsPerMeterY(11811);
        image.fill(Qt::white);
        QPainter painter(&image);
        drawBadge(&image, &painter, clsDrawDevice::dtPictureBox);
        // Painting is finished before the pixels are handed over as the result.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_BareToImage(benchmark::State& state)
{
    for (auto _ : state) {
        QImage image(kPixelWidth, kPixelHeight, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(11811);
        image.setDotsPerMeterY(11811);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Matches the resolution set on the image above, so layout and font metrics agree.
        drawBare(painter, 300);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_BadgeToPdf(benchmark::State& state)
{
    for (auto _ : state) {
        // The PDF goes into memory, so disk speed stays out of the timing.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        pdfPage(writer);
        QPainter painter(&writer);
        // The same badge as in the image benchmark, but with the printer as device type.
        drawBadge(&writer, &painter, clsDrawDevice::dtPrinter);
        // The writer completes the document when the painter ends, so this must come before the
        // buffer's size is read.
        painter.end();
        benchmark::DoNotOptimize(buffer.data().size());
    }
}

void BM_BareToPdf(benchmark::State& state)
{
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        pdfPage(writer);
        QPainter painter(&writer);
        drawBare(painter, 1200);
        painter.end();
        benchmark::DoNotOptimize(buffer.data().size());
    }
}

// Reports the fastest of the ten repetitions; it needs a non-empty vector.
double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
}

BENCHMARK(BM_BareToImage)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ComputeStatistics("min", minimum)->ReportAggregatesOnly(true);
BENCHMARK(BM_BadgeToImage)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ComputeStatistics("min", minimum)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareToPdf)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ComputeStatistics("min", minimum)->ReportAggregatesOnly(true);
BENCHMARK(BM_BadgeToPdf)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ComputeStatistics("min", minimum)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    BadgeRecords opened;
    // A single record is enough for one badge. Its photo is stored as PNG bytes, from the same
    // picture that drawBare paints, and the last column is left null.
    if (!opened.open({{QStringLiteral("Ann"), QStringLiteral("Lee"), BadgeRecords::pngBytes(BadgeRecords::photo()), QVariant()}}))
        return 1;
    g_records = &opened;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
