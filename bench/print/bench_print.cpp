// A sheet job of 100 records (2 columns by 5 rows of name labels, ten sheets) printed by the print
// engine to a PDF file, against a bare QPdfWriter doing the same work directly: each record read
// with one prepared statement, each label clipped to its rounded shape, the same names drawn at
// the same places.
#include "common/LabelSheet.h"
#include "print/clsPrintEngine.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {
// Ten labels fit on a sheet, so 100 records fill the ten pages that BM_EngineToPdf asks for.
// Change the two together.
constexpr int kRecords = 100;

// Opened by main, which closes them while the database drivers are still there.
BadgeRecords* g_records = nullptr;
// Both benchmarks write their PDF into this directory, which main owns and sets before they run.
QTemporaryDir* g_dir = nullptr;

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void BM_BareToPdf(benchmark::State& state)
{
    const QString path = g_dir->filePath(QStringLiteral("bare.pdf"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(14);
    // The named connection outlives this function and is removed by main. The local handle to it
    // is gone by then, which removeDatabase needs.
    QSqlDatabase records = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
    records.setDatabaseName(g_records->db.sqlitePath());
    if (!records.open()) {
        state.SkipWithError("the records did not open");
        return;
    }
    for (auto _ : state) {
        // The query is created inside the timed loop, so each job pays for preparing it once and
        // then executes it 100 times.
        QSqlQuery person(records);
        person.setForwardOnly(true);
        person.prepare(QStringLiteral("SELECT \"FirstName\", \"LastName\" FROM \"Attendees\" WHERE \"ID\" = ?"));
        QPdfWriter writer(path);
        writer.setResolution(300);
        // Zero margins put the painter's origin at the corner of the paper, so label positions can
        // be counted from there.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
        QPainter p(&writer);
        p.setFont(font);
        // Layout values are thousandths of an inch: a label 4000 wide becomes 1200 pixels at 300
        // dots per inch. The factor must match setResolution above.
        const auto px = [](double thousandths) { return thousandths * 300 / 1000.0; };
        for (int i = 0; i < kRecords; ++i) {
            // The writer starts with a page open, so a new one is added only before records 10, 20
            // and so on to 90: nine breaks, ten pages.
            if (i > 0 && i % 10 == 0)
                writer.newPage();
            person.bindValue(0, i + 1);
            if (!person.exec() || !person.next()) {
                state.SkipWithError("a record was not read");
                // Leaves the label loop only; the painter is still ended below, and the skipped
                // state then stops the benchmark loop.
                break;
            }
            const QString name = person.value(0).toString() + u' ' + person.value(1).toString();
            // Releases the result so the prepared statement can be bound and executed again for
            // the next record.
            person.finish();
            // Cells run left to right, then down: cell 7 is column 1, row 3, so its corner is at
            // 4250, 6500.
            const int cell = i % 10;
            const double left = 250 + (cell % 2) * 4000;
            const double top = 500 + (cell / 2) * 2000;
            QPainterPath shape;
            // The corner radii are in device pixels, unlike the rectangle, so 15 is a twentieth of
            // an inch.
            shape.addRoundedRect(QRectF(px(left), px(top), px(4000), px(2000)), 15, 15);
            // Save and restore confine the clip to one label.
            p.save();
            p.setClipPath(shape);
            p.drawText(QRectF(px(left + 100), px(top + 100), px(3800), px(800)), Qt::AlignLeft | Qt::AlignTop, name);
            p.restore();
        }
        // Ending the painter completes the PDF, so that work falls inside the measured pass.
        p.end();
    }
}

void BM_EngineToPdf(benchmark::State& state)
{
    clsDocument document;
    // Two columns of 4000 with 250 at either side fill the 8500 width, and five rows of 2000 with
    // 500 above and below fill the 11000 height. The bare version's cell arithmetic uses the same
    // figures.
    LabelSheet::arrange(document, 8500, 11000, 5, 2, 4000, 2000, 250, 500);
    LabelSheet::addToFront(document, LabelSheet::nameText(100, 100, 3800, 800, QStringLiteral("<<FirstName>> <<LastName>>")));
    LabelSheet::link(document, *g_records, QStringLiteral("1-%1").arg(kRecords));
    document.getPrinterSettings()->setPrinterName(g_dir->filePath(QStringLiteral("engine.pdf")));
    // The document is built once, outside the timing; every pass gets a new engine.
    for (auto _ : state) {
        clsPrintEngine engine;
        if (!engine.printPages(&document, 1, 10, 0, false))
            state.SkipWithError("the job failed");
    }
}
} // namespace

BENCHMARK(BM_BareToPdf)->Unit(benchmark::kMillisecond)->Repetitions(9)->ComputeStatistics("min", minimum)->ReportAggregatesOnly(true);
BENCHMARK(BM_EngineToPdf)->Unit(benchmark::kMillisecond)->Repetitions(9)->ComputeStatistics("min", minimum)->ReportAggregatesOnly(true);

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
    // Does nothing if a filter kept BM_BareToPdf from running, as the connection then was never
    // added.
    QSqlDatabase::removeDatabase(QStringLiteral("bare"));
    return 0;
}
