// The processed image of a 4000 x 3000 photo (crop, quarter turn, brightness, contrast and
// exposure) against the same steps done directly: QImage's copy and transform and one pass over
// the pixels through a table.
#include "base/clsBoundingBox.h"
#include "data/format/clsImageAttributes.h"

#include <QImage>
#include <QTransform>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace {
// The picture is painted once and returned as a shared copy, so neither benchmark times its
// making. The pixel at x 300, y 5 gets red 44, green 5 and blue 41.
QImage photo()
{
    static const QImage image = [] {
        QImage p(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < p.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(p.scanLine(y));
            for (int x = 0; x < p.width(); ++x)
                line[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
        }
        // Picture units are pixels at 1000 dots per inch.
        p.setDotsPerMeterX(39370);
        p.setDotsPerMeterY(39370);
        return p;
    }();
    return image;
}

// Lies wholly inside the photo, leaving 400 pixels free at the left and right and 300 above and
// below.
const QRect kCrop(400, 300, 3200, 2400);
constexpr int kBrightness = 10, kContrast = 15;
constexpr double kExposure = 1.2;

void BM_ProcessedImage(benchmark::State& state)
{
    const QImage picture = photo();
    clsImageAttributes attributes;
    attributes.setCropEnabled(true);
    // The crop's pixel numbers serve unchanged as picture units because of the resolution photo()
    // sets.
    const clsBoundingBox box(kCrop.x(), kCrop.y(), kCrop.width(), kCrop.height());
    attributes.setCropBounds(&box);
    attributes.setAngle(90);
    attributes.setBrightness(kBrightness);
    attributes.setContrast(kContrast);
    attributes.setExposure(kExposure);
    for (auto _ : state) {
        QImage out = attributes.getProcessedImage(picture);
        benchmark::DoNotOptimize(out.constBits());
    }
}

void BM_DirectQImage(benchmark::State& state)
{
    const QImage picture = photo();
    std::array<uchar, 256> table{};
    const double stretch = 1.0 + kContrast / 50.0;
    for (int v = 0; v < 256; ++v) {
        // Exposure scales first, brightness shifts, then contrast stretches by 1.3 about the
        // middle, 127.5. A value of 100 becomes 150.9 and is stored as 151; 0 gives -5 and 255
        // gives 393, which the clamp turns into 0 and 255 before the narrowing to a byte could
        // wrap them.
        const double value = (v * kExposure + kBrightness * 2.55 - 127.5) * stretch + 127.5;
        table[v] = uchar(std::clamp(int(std::lround(value)), 0, 255));
    }
    for (auto _ : state) {
        // The copy has its own pixels, so rewriting them in place leaves the photo intact for the
        // next pass. Cropping first also cuts the table work from 12 million pixels to 7.68
        // million.
        QImage out = picture.copy(kCrop);
        for (int y = 0; y < out.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < out.width(); ++x) {
                const QRgb p = line[x];
                line[x] = qRgba(table[qRed(p)], table[qGreen(p)], table[qBlue(p)], qAlpha(p));
            }
        }
        // Turns the 3200 x 2400 crop into a 2400 x 3200 picture.
        out = out.transformed(QTransform().rotate(90));
        benchmark::DoNotOptimize(out.constBits());
    }
}
} // namespace

// Turning off aggregates-only keeps each of the seven repetitions in the report beside the mean
// and median.
BENCHMARK(BM_ProcessedImage)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(false);
BENCHMARK(BM_DirectQImage)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(false);
BENCHMARK_MAIN();
