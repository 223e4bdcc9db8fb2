// The layers window's objects page refreshed for a layer of 200 objects (one thumbnail picture,
// identifier and name per object, as the page lists them), against drawing the same 200
// thumbnails straight with QPainter onto a picture of the same size.
#include "designer/modLayersWindow.h"
#include "document/clsDocument.h"
#include "objects/clsObject.h"
#include "objects/modDesignObjectTypes.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {
constexpr int kObjects = 200;
const QSize kThumbnail(50, 20);

DocumentWindowPtr& layer()
{
    static DocumentWindowPtr window = [] {
        auto w = std::make_shared<clsDocumentWindow>();
        const auto objects = w->getCurrentObjects();
        for (int i = 0; i < kObjects; ++i) {
            ObjectPtr object = clsObject::createDesignObject(modDesignObjectTypes::otRectangle);
            object->reshape(10 + (i % 20) * 160, 10 + (i / 20) * 200, 120, 150);
            object->setProperty(modDesignObjectTypes::prFillColor, 0x3070C0);
            object->setProperty(modDesignObjectTypes::prFillPattern, 0);
            objects->addObject(object);
        }
        return w;
    }();
    return window;
}

void BM_ObjectsPageRefresh(benchmark::State& state)
{
    const DocumentWindowPtr window = layer();
    for (auto _ : state) {
        const auto rows = modLayersWindow::getObjectRows(window, kThumbnail);
        benchmark::DoNotOptimize(rows.size());
    }
}

// The baseline: each thumbnail a filled, outlined rectangle inset by 5 pixels, copied out.
void BM_BareThumbnails(benchmark::State& state)
{
    QImage scratch(kThumbnail, QImage::Format_RGB32);
    for (auto _ : state) {
        QList<QImage> thumbnails;
        thumbnails.reserve(kObjects);
        for (int i = 0; i < kObjects; ++i) {
            scratch.fill(Qt::white);
            QPainter painter(&scratch);
            painter.setPen(Qt::black);
            painter.setBrush(QColor(0xC0, 0x70, 0x30));
            painter.drawRect(QRect(5, 5, kThumbnail.width() - 10, kThumbnail.height() - 10));
            painter.end();
            thumbnails << scratch.copy();
        }
        benchmark::DoNotOptimize(thumbnails.size());
    }
}
}

BENCHMARK(BM_ObjectsPageRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareThumbnails)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
