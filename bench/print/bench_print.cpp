// A sheet job of 100 records (2 columns by 5 rows of name labels, ten sheets) printed by the print
// engine to a PDF file, against a bare QPdfWriter drawing the same names at the same places.
#include "common/LabelSheet.h"
#include "print/clsPrintEngine.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {
constexpr int kRecords = 100;

// Opened by main, which closes them while the database drivers are still there.
BadgeRecords* g_records = nullptr;
QTemporaryDir* g_dir = nullptr;

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void BM_BareToPdf(benchmark::State& state)
{
    const QString path = g_dir->filePath(QStringLiteral("bare.pdf"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(14);
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
        QPainter p(&writer);
        p.setFont(font);
        const auto px = [](double thousandths) { return thousandths * 300 / 1000.0; };
        for (int i = 0; i < kRecords; ++i) {
            if (i > 0 && i % 10 == 0)
                writer.newPage();
            const int cell = i % 10;
            const double x = 250 + (cell % 2) * 4000 + 100;
            const double y = 500 + (cell / 2) * 2000 + 100;
            p.drawText(QRectF(px(x), px(y), px(3800), px(800)), Qt::AlignLeft | Qt::AlignTop,
                       QStringLiteral("First%1 Last%1").arg(i + 1));
        }
        p.end();
    }
}

void BM_EngineToPdf(benchmark::State& state)
{
    clsDocument document;
    LabelSheet::arrange(document, 8500, 11000, 5, 2, 4000, 2000, 250, 500);
    LabelSheet::addToFront(document, LabelSheet::nameText(100, 100, 3800, 800, QStringLiteral("<<FirstName>> <<LastName>>")));
    LabelSheet::link(document, *g_records, QStringLiteral("1-%1").arg(kRecords));
    document.getPrinterSettings()->setPrinterName(g_dir->filePath(QStringLiteral("engine.pdf")));
    for (auto _ : state) {
        clsPrintEngine engine;
        if (!engine.printPages(&document, 1, 10, 0, false))
            state.SkipWithError("the job failed");
    }
}
} // namespace

BENCHMARK(BM_BareToPdf)->Unit(benchmark::kMillisecond)->Repetitions(7)->ComputeStatistics("min", minimum)->ReportAggregatesOnly(true);
BENCHMARK(BM_EngineToPdf)->Unit(benchmark::kMillisecond)->Repetitions(7)->ComputeStatistics("min", minimum)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    // RALLYON_BENCH_KEEP keeps both PDF files, to compare what each program wrote.
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("RALLYON_BENCH_KEEP"));
    if (!dir.autoRemove())
        qInfo("The PDF files stay in %s", qPrintable(dir.path()));
    g_dir = &dir;
    BadgeRecords opened;
    if (!opened.open(LabelSheet::people(kRecords)))
        return 1;
    g_records = &opened;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
