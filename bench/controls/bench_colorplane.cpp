// Redrawing the colour plane for a new value (six segments of two gradient triangles each) against
// filling the same 200 by 200 image pixel by pixel from QColor's conversion of hue, saturation and
// value.
#include "platform/DrawSurface.h"
#include "render/modColorGraphics.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {
constexpr int kSide = 200;

// The surface is created once before the timing, so an iteration pays for the drawing alone and
// not for allocating the image.
void BM_ColorPlaneRedraw(benchmark::State& state)
{
    DrawSurface surface(kSide, kSide);
    double value = 0.2;
    for (auto _ : state) {
        modColorGraphics::drawColorPlane(&surface, value);
        benchmark::DoNotOptimize(surface.image().constBits());
        // The value climbs in steps of 0.05 and returns to 0.2 once it has passed 0.9, so no two
        // redraws in a row are given the same value.
        value = value > 0.9 ? 0.2 : value + 0.05;
    }
}

void BM_PixelByPixelFromQColor(benchmark::State& state)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    double value = 0.2;
    for (auto _ : state) {
        for (int y = 0; y < kSide; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            // Row 0 is fully saturated, row 100 gets 0.5 and row 199 gets 0.005; hue runs likewise
            // from 0 to 0.995 across a line, so neither leaves the 0 to 1 range fromHsvF accepts.
            const double saturation = 1.0 - double(y) / kSide;
            for (int x = 0; x < kSide; ++x)
                line[x] = QColor::fromHsvF(float(double(x) / kSide), float(saturation), float(value)).rgb();
        }
        benchmark::DoNotOptimize(image.constBits());
        value = value > 0.9 ? 0.2 : value + 0.05;
    }
}

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
} // namespace

BENCHMARK(BM_ColorPlaneRedraw)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ComputeStatistics("min", minimum)->ReportAggregatesOnly(true);
BENCHMARK(BM_PixelByPixelFromQColor)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ComputeStatistics("min", minimum)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QGuiApplication is constructed, so the default must be in
    // place before that; a platform already named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
