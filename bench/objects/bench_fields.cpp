// A badge's composite text (two database fields, a date, a serial number and a fill-in answer)
// resolved for every record of 10,000 in a SQLite recordset, against building the same texts
// directly from the column values, QLocale's date and the term worked out inline.
#include "common/BadgeRecords.h"
#include "common/LabelSheet.h"
#include "objects/clsCompositeField.h"
#include "objects/clsVFDatabase.h"
#include "objects/clsVFDate.h"
#include "objects/clsVFFillIn.h"
#include "objects/clsVFSerialNumber.h"
#include "platform/Clock.h"
#include "render/clsDrawContext.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {
// One number sets the rows stored, the labels counted and the passes of both inner loops, so these
// stay in step.
constexpr int kRecords = 10000;
// Points at a local of main, which sets it before the benchmarks run; it is null until then.
BadgeRecords* g_records = nullptr;

// Summarises the repetitions by the fastest one, which background load disturbs least. The vector
// must not be empty, as the iterator is dereferenced unchecked.
double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

clsCompositeField badgeText()
{
    clsCompositeField composite;
    const auto list = composite.getVFList();
    // Each column name serves twice: as the database field to read and as the name that the
    // <<...>> marks in the composite text refer to.
    for (const QString& column : {QStringLiteral("FirstName"), QStringLiteral("LastName")}) {
        clsVFDatabase field;
        field.setFieldName(column);
        list->addVariableField(column, &field);
    }
    clsVFDate date;
    date.setFormatString(QStringLiteral("MMMM D, YYYY"));
    list->addVariableField(QStringLiteral("Date"), &date);
    clsVFSerialNumber number;
    number.setPaddingOption(clsVFSerialNumber::padZeros);
    // Six digits padded with zeros match the direct text's arg(i, 6, 10, '0'), which turns 42 into
    // 000042.
    number.setFixedLength(6);
    list->addVariableField(QStringLiteral("Number"), &number);
    clsVFFillIn company;
    company.setFieldName(QStringLiteral("Company"));
    company.setFilledInValue(QStringLiteral("Expo Ltd"));
    list->addVariableField(QStringLiteral("Company"), &company);
    composite.setCompositeText(QStringLiteral("<<FirstName>> <<LastName>>, <<Date>>, no. <<Number>>, <<Company>>"));
    return composite;
}

void BM_ResolveCompositeText(benchmark::State& state)
{
    clsCompositeField composite = badgeText();
    clsDrawContext context;
    auto dataSet = std::make_shared<clsDataSet>();
    dataSet->setRecords(g_records->session.getRecordset());
    context.setDataSet(dataSet);
    context.setDrawMode(clsDrawContext::dmPrint);
    context.setRequestUserInput(true);
    auto& labels = context.getPrintContext().getLabelCounter();
    labels.initialize(1, kRecords, kRecords);
    // This is the recordset the context's data set holds, so moving it below changes the record
    // the composite text is resolved for.
    const auto records = dataSet->getRecords();
    qsizetype characters = 0;
    for (auto _ : state) {
        // Record positions start at 1. The record and the label counter move together, so the
        // serial number and the names belong to the same label.
        for (int i = 1; i <= kRecords; ++i) {
            records->setAbsolutePosition(i, false);
            labels.setCurrent(i);
            // Adding up the lengths gives every resolved text a use, and the total is handed to
            // DoNotOptimize after the loop.
            characters += composite.getFieldValue(context).size();
        }
    }
    benchmark::DoNotOptimize(characters);
}

void BM_BuildTextsDirectly(benchmark::State& state)
{
    const auto records = g_records->session.getRecordset();
    // A default-constructed QLocale takes the default that main sets to en_US, so the month name
    // is English whatever the machine's language.
    const QLocale locale;
    const QString company = QStringLiteral("Expo Ltd");
    qsizetype characters = 0;
    for (auto _ : state) {
        // The run's date is written once, as a direct implementation would.
        const QString date = locale.toString(Clock::currentDate(), QStringLiteral("MMMM d, yyyy"));
        for (int i = 1; i <= kRecords; ++i) {
            records->setAbsolutePosition(i, false);
            // For record 42 the text ends in "March 9, 2026, no. 000042, Expo Ltd", the layout
            // that the composite text in badgeText spells out with placeholders.
            const QString text = records->getFieldValue(QStringLiteral("FirstName")).toString() + u' '
                               + records->getFieldValue(QStringLiteral("LastName")).toString() + QStringLiteral(", ")
                               + date + QStringLiteral(", no. ") + QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'))
                               + QStringLiteral(", ") + company;
            characters += text.size();
        }
    }
    benchmark::DoNotOptimize(characters);
}
} // namespace

// Repetitions come from the command line (--benchmark_repetitions).
BENCHMARK(BM_BuildTextsDirectly)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimum);
BENCHMARK(BM_ResolveCompositeText)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimum);

int main(int argc, char** argv)
{
    // A platform already chosen in the environment is kept; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // With the clock fixed, the date has the same length on any day the benchmark runs, so timings
    // from different days stay comparable.
    Clock::setFixed(QDateTime(QDate(2026, 3, 9), QTime(14, 5, 9)));
    // Declared after the application object and therefore destroyed before it.
    BadgeRecords opened;
    if (!opened.open(LabelSheet::people(kRecords)))
        return 1;
    g_records = &opened;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
