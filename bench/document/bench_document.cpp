// Saving and opening a document of 200 objects (rectangles on two layers, a group among them)
// through the document files, against the same text written to the compressed container alone,
// and read from it and split in one plain pass into its blocks and their values: what the
// document tree costs beyond storing its text and parsing it.
#include "data/core/clsWDOAddress.h"
#include "data/kinds/modWDODBTypes.h"
#include "data/session/clsWDOSession.h"
#include "document/clsCompressedString.h"
#include "document/modFileOpen.h"
#include "objects/clsObjectGroup.h"
#include "objects/modDesignObjectTypes.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <vector>

#include <benchmark/benchmark.h>

using namespace modDesignObjectTypes;

namespace {
constexpr int kObjects = 200;

ObjectPtr rectangle(int i)
{
    auto o = std::make_shared<clsObject>();
    o->setObjectData(otRectangle, nullptr);
    o->reshape((i * 37) % 3000, (i * 53) % 1800, 300, 200);
    o->setProperty(prFillColor, quint32(i * 7919) & 0xFFFFFF);
    return o;
}

std::shared_ptr<clsDocument> document200()
{
    auto document = std::make_shared<clsDocument>();
    document->getWDOSession()->getAddress()->setDBType(dskConnectionString);
    const LayersPtr front = document->getDesigns()->getCurrentDesign()->getFrontLayers();
    front->addLayer(std::make_shared<clsLayer>());
    clsObjectGroup group;
    for (int i = 0; i < 10; ++i)
        group.addObject(rectangle(i).get());
    ObjectPtr grouped = std::make_shared<clsObject>();
    grouped->setObjectData(otObjectGroup, &group);
    front->getLayerItem(1)->getObjects()->addObject(grouped);
    for (int i = 10; i < kObjects; ++i) {
        ObjectPtr o = rectangle(i);
        front->getLayerItem(1 + i % 2)->getObjects()->addObject(o);
    }
    return document;
}

struct Fixture {
    QTemporaryDir folder;
    std::shared_ptr<clsDocument> document = document200();
    QString documentFile = folder.filePath(QStringLiteral("card.wkv"));
    QString textFile = folder.filePath(QStringLiteral("text.wkv"));
    QString text;
    Fixture()
    {
        modFileOpen::writeDocumentToFile(documentFile, *document);
        clsCompressedString container;
        container.readFromFile(documentFile);
        text = container.getUncompressedString();
        container.writeToFile(textFile);
    }
};

// Made on first use and released before the program ends, while the libraries behind its data
// session are still there.
std::unique_ptr<Fixture>& fixtureHolder()
{
    static std::unique_ptr<Fixture> f;
    return f;
}

Fixture& fixture()
{
    if (!fixtureHolder())
        fixtureHolder() = std::make_unique<Fixture>();
    return *fixtureHolder();
}

void BM_SaveDocument(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(modFileOpen::writeDocumentToFile(f.documentFile, *f.document));
}

void BM_SaveContainerBaseline(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        clsCompressedString container;
        container.setUncompressedString(f.text);
        benchmark::DoNotOptimize(container.writeToFile(f.textFile));
    }
}

void BM_OpenDocument(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(modFileOpen::readDocumentFromFile(f.documentFile));
}

// One block of the tagged text: its name, and its value when it holds no block of its own.
struct Block
{
    QStringView name;
    QString value;
    int parent = -1;
};

// Splits the text into its blocks in one pass, a stack of the open ones; every value is copied
// out, as a reader hands values on.
std::vector<Block> splitBlocks(const QString& text)
{
    std::vector<Block> blocks;
    std::vector<int> open;
    std::vector<qsizetype> bodyStart;
    std::vector<bool> hasChild;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype lt = text.indexOf(u'<', i);
        if (lt < 0)
            break;
        const qsizetype gt = text.indexOf(u'>', lt + 1);
        if (gt < 0)
            break;
        if (lt + 1 < n && text.at(lt + 1) == u'/') {
            if (!open.empty()) {
                if (!hasChild.back())
                    blocks[size_t(open.back())].value = text.mid(bodyStart.back(), lt - bodyStart.back());
                open.pop_back();
                bodyStart.pop_back();
                hasChild.pop_back();
            }
        } else {
            if (!hasChild.empty())
                hasChild.back() = true;
            blocks.push_back({QStringView(text).mid(lt + 1, gt - lt - 1), QString(), open.empty() ? -1 : open.back()});
            open.push_back(int(blocks.size() - 1));
            bodyStart.push_back(gt + 1);
            hasChild.push_back(false);
        }
        i = gt + 1;
    }
    return blocks;
}

void BM_OpenContainerBaseline(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        clsCompressedString container;
        container.readFromFile(f.textFile);
        const QString text = container.getUncompressedString();
        benchmark::DoNotOptimize(splitBlocks(text));
    }
}

void withMinimum(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->Repetitions(7)->ComputeStatistics("min", [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    });
}
}

BENCHMARK(BM_SaveDocument)->Apply(withMinimum);
BENCHMARK(BM_SaveContainerBaseline)->Apply(withMinimum);
BENCHMARK(BM_OpenDocument)->Apply(withMinimum);
BENCHMARK(BM_OpenContainerBaseline)->Apply(withMinimum);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixtureHolder().reset();
    return 0;
}
