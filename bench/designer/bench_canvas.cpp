// The designer canvas redrawn after one of 200 objects on a card moved: only the operation's
// update area, and the whole card, through the document window's backing picture; against a bare
// QPainter drawing of the same rectangles and ellipses onto an image of the same size, clipped to
// the same area and to the whole card.
#include "base/clsUpdateArea.h"
#include "designer/ui/frmOUDoc.h"
#include "document/clsCollDesigns.h"
#include "document/clsDocument.h"
#include "objects/clsObject.h"
#include "objects/modDesignObjectTypes.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kColumns = 20;
constexpr int kRows = 10;
constexpr double kZoom = 400;

struct Card {
    DocumentWindowPtr window = std::make_shared<clsDocumentWindow>();
    std::unique_ptr<frmOUDoc> form;
    ObjectPtr moved;
    std::shared_ptr<clsUpdateArea> area;

    Card()
    {
        window->getDocument()->setZoomValue(kZoom);
        const auto objects = window->getCurrentObjects();
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                const int type = (row + column) % 2 ? modDesignObjectTypes::otEllipse : modDesignObjectTypes::otRectangle;
                ObjectPtr object = clsObject::createDesignObject(type);
                object->reshape(60 + column * 160, 60 + row * 200, 120, 150);
                objects->addObject(object);
            }
        moved = objects->getObjectItem(100);
        form = std::make_unique<frmOUDoc>(window);
        auto before = std::make_shared<clsObject>();
        before->assignObject(moved.get());
        moved->move(40, 30);
        area = clsUpdateArea::unionUpdateAreas(before.get(), moved.get(), true);
    }
};

Card& card()
{
    static Card c;
    return c;
}

// The same boxes straight with QPainter, in the canvas's pixels.
void drawBare(QImage& image, const QRegion& clip)
{
    const double scale = kZoom / 100.0 * 96.0 / 1000.0;
    QPainter p(&image);
    p.setClipRegion(clip);
    p.fillRect(image.rect(), Qt::white);
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const QRectF box((60 + column * 160) * scale, (60 + row * 200) * scale, 120 * scale, 150 * scale);
            if ((row + column) % 2)
                p.drawEllipse(box);
            else
                p.drawRect(box);
        }
}

QRegion areaInPixels(const clsUpdateArea& area)
{
    QRegion region;
    const double scale = kZoom / 100.0 * 96.0 / 1000.0;
    for (const clsBoundingBox& tile : area.getTiles())
        region += QRect(int(std::lround(tile.getX() * scale)), int(std::lround(tile.getY() * scale)),
                        int(std::lround(tile.getWidth() * scale)), int(std::lround(tile.getHeight() * scale)));
    return region;
}

void BM_CanvasPartial(benchmark::State& state)
{
    Card& c = card();
    for (auto _ : state)
        c.form->redrawDocument(c.area.get());
}

void BM_CanvasWhole(benchmark::State& state)
{
    Card& c = card();
    for (auto _ : state)
        c.form->redrawDocument(nullptr);
}

void BM_BarePartial(benchmark::State& state)
{
    Card& c = card();
    QImage image = c.form->backingImage();
    const QRegion clip = areaInPixels(*c.area);
    for (auto _ : state)
        drawBare(image, clip);
}

void BM_BareWhole(benchmark::State& state)
{
    Card& c = card();
    QImage image = c.form->backingImage();
    const QRegion clip(image.rect());
    for (auto _ : state)
        drawBare(image, clip);
}

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
}

BENCHMARK(BM_CanvasPartial)->ComputeStatistics("min", minimum);
BENCHMARK(BM_BarePartial)->ComputeStatistics("min", minimum);
BENCHMARK(BM_CanvasWhole)->ComputeStatistics("min", minimum);
BENCHMARK(BM_BareWhole)->ComputeStatistics("min", minimum);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
