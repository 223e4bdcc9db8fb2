// A 20,000-row, 8-column report printed to PDF by the column report printer, against a bare
// QPdfWriter drawing the same texts and rules at the same places.
#include "data/format/clsWDOColumnAttributesList.h"
#include "platform/recordset/AdoRecordset.h"
#include "print/clsPdfPrintTarget.h"
#include "reports/clsReportPrint.h"
#include "reports/modReportPrinting.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {
constexpr int kRows = 20000;
constexpr int kColumns = 8;
QTemporaryDir* g_dir = nullptr;
AdoRecordsetPtr g_rows;

// Rows and columns count from 1 here: cell(20000, 8) gives "R20000C8", the text the bare version
// measures to size its columns.
QString cell(int row, int column) { return QStringLiteral("R%1C%2").arg(row).arg(column); }

AdoRecordsetPtr makeRows()
{
    auto rs = std::make_shared<AdoRecordset>();
    for (int c = 0; c < kColumns; ++c) {
        AdoFieldInfo info;
        info.name = QStringLiteral("Col%1").arg(c + 1);
        rs->appendField(info);
    }
    rs->openFabricated();
    for (int r = 1; r <= kRows; ++r) {
        rs->addNew();
        for (int c = 0; c < kColumns; ++c)
            rs->field(c).setValue(cell(r, c + 1));
        rs->update();
    }
    return rs;
}

void BM_BareToPdf(benchmark::State& state)
{
    const QString path = g_dir->filePath(QStringLiteral("bare.pdf"));
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
        QPainter p(&writer);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSize(10);
        p.setFont(font);
        const QFontMetricsF m(font, &writer);
        // Layout is kept in twips, 1440 to the inch, and turned into device units at 300 dpi: 720
        // twips become 150.
        const auto dev = [](int twips) { return twips * 300.0 / 1440.0; };
        // The same geometry: columns as wide as "R20000C8" plus the gap, rows one line plus 100 twips.
        const double colWidth = m.horizontalAdvance(QStringLiteral("R20000C8")) * 1440.0 / 300.0 + 300;
        // The font metrics are in device units, so the height goes back to twips first: 50 units
        // would give 240, and 340 with the gap.
        const int line = int(m.height() * 1440.0 / 300.0) + 100;
        int y = 770;
        for (int r = 1; r <= kRows; ++r) {
            for (int c = 0; c < kColumns; ++c)
                p.drawText(QPointF(dev(int(870 + c * colWidth)), dev(y) + m.ascent()), cell(r, c + 1));
            y += line;
            // y already points at the next row, so the rule falls 50 twips above it, in the middle
            // of the 100-twip gap.
            p.drawLine(QPointF(dev(720), dev(y - 50)), QPointF(dev(int(720 + kColumns * colWidth)), dev(y - 50)));
            // Letter is 15840 twips high, so a page ends once y passes 14400. The test on r keeps
            // an empty page from following the last row.
            if (y > 15840 - 1440 && r < kRows) {
                writer.newPage();
                y = 770;
            }
        }
        p.end();
    }
}

void BM_ReportPrinterToPdf(benchmark::State& state)
{
    const QString path = g_dir->filePath(QStringLiteral("report.pdf"));
    const auto columns = modReportPrinting::columnAttributesOf(g_rows);
    PrinterOptions options;
    // Captions and vertical lines are left out because the bare version draws only the cell texts
    // and one horizontal rule per row.
    options.setPrintColumnCaptions(false);
    options.setPrintFirstColumnOnEachPage(false);
    options.setLineOption(PrinterOptions::loHorizontal);
    for (auto _ : state) {
        clsPdfPrintTarget target(path, 300);
        target.setPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait);
        clsReportPrint report;
        report.setPrintOptions(options);
        report.initializePrint(g_rows, &target, columns.get(), QString(), QString());
        if (!report.printReport())
            state.SkipWithError("the report did not print");
    }
}

// The fastest repetition besides the median: the run least disturbed by the rest of the machine.
double fastest(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }
// One iteration prints the whole report. With no repetition count set here, the min figure appears
// only when repetitions are asked for on the command line.
BENCHMARK(BM_BareToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->ComputeStatistics("min", fastest);
BENCHMARK(BM_ReportPrinterToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->ComputeStatistics("min", fastest);
} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is constructed, so the variable
    // must be set before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    g_rows = makeRows();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The global recordset would otherwise outlive app and be released only after main returns.
    g_rows.reset();
    return 0;
}
