// The designer canvas redrawn after one of 200 objects on a card moved: only the operation's
// update area, and the whole card, through the document window's backing picture; against a bare
// QPainter drawing of the same picture (surround, label face, the same rectangles and ellipses
// filled and outlined as the objects' defaults draw them, the label's outline) onto an image of
// the same size, clipped to the same area and to the whole card.
#include "base/clsUpdateArea.h"
#include "designer/ui/frmOUDoc.h"
#include "document/clsCollDesigns.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "objects/clsObject.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/DrawSurface.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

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
        // The objects are measured, not the grid a new document may show.
        window->getGridSettings().setGridVisibility(false);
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

// The label's shape and outline in the canvas's pixels, built once as a direct drawing would keep them.
struct Label {
    QRegion shape;
    QRegion outline;
};

const Label& label()
{
    static const Label l = [] {
        Card& c = card();
        const QImage image = c.form->backingImage();
        DrawSurface surface(image.width(), image.height(), 96, 96);
        const clsBoundingBox view = c.window->getViewArea();
        surface.setScale(view.getX(), view.getY(), view.getWidth(), view.getHeight());
        Label made;
        made.shape = c.window->getDocument()->getPageSettings()->getClipWin32RegionInPixels(&surface);
        const QRegion visible = made.shape.intersected(image.rect());
        made.outline = visible.subtracted(visible.intersected(visible.translated(1, 0))
                                              .intersected(visible.translated(-1, 0))
                                              .intersected(visible.translated(0, 1))
                                              .intersected(visible.translated(0, -1)));
        return made;
    }();
    return l;
}

// The same picture straight with QPainter, in the canvas's pixels: the hatched surround and the
// shadow where they show, the white label face, the boxes filled white with a black pen, the
// label's outline.
void drawBare(QImage& image, const QRegion& clip)
{
    const double scale = kZoom / 100.0 * 96.0 / 1000.0;
    const Label& l = label();
    const int offset = int(std::lround(100 * scale));
    const QRegion face = clip.intersected(l.shape);
    const QRegion shadow = clip.intersected(l.shape.translated(offset, offset)).subtracted(l.shape);
    const QRegion surround = clip.subtracted(face).subtracted(shadow);
    QPainter p(&image);
    if (!surround.isEmpty()) {
        p.setClipRegion(surround);
        p.fillRect(image.rect(), QColor(0xC0, 0xC0, 0xC0));
        p.fillRect(image.rect(), QBrush(QColor(0xDE, 0xDA, 0xD2), Qt::DiagCrossPattern));
    }
    if (!shadow.isEmpty()) {
        p.setClipRegion(shadow);
        p.fillRect(image.rect(), QColor(0xC0, 0xBC, 0xB4));
    }
    p.setClipRegion(face);
    p.fillRect(image.rect(), Qt::white);
    p.setClipRegion(clip);
    QPen pen(Qt::black, 1);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::white);
    // Whole pixels, a one-pixel pen round the box's pixels, as the canvas draws.
    const double pixelScale = image.width() / card().window->getDocWidth();
    const auto pixel = [pixelScale](double units) { return std::nearbyint(units * pixelScale); };
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const double left = pixel(60 + column * 160);
            const double top = pixel(60 + row * 200);
            const QRectF box(left, top, pixel(60 + column * 160 + 119) - left - 1, pixel(60 + row * 200 + 149) - top - 1);
            if ((row + column) % 2)
                p.drawEllipse(box);
            else
                p.drawRect(box);
        }
    p.setClipRegion(clip.intersected(l.outline));
    p.fillRect(image.rect(), QColor(0xA2, 0x9E, 0x96));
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
    {
        // How far the bare picture is from the canvas's: the two draw the same pixels but for the
        // one moved object, which the bare drawing keeps at its first place (a few hundred pixels).
        Card& c = card();
        c.form->redrawDocument(nullptr);
        const QImage canvas = c.form->backingImage();
        QImage bare = canvas.copy();
        drawBare(bare, QRegion(bare.rect()));
        qint64 differing = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                differing += (canvas.pixel(x, y) & 0xFFFFFF) != (bare.pixel(x, y) & 0xFFFFFF);
        std::fprintf(stderr, "pixels differing between canvas and bare drawing: %lld of %lld\n",
                     static_cast<long long>(differing), static_cast<long long>(canvas.width()) * canvas.height());
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
