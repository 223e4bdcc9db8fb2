#pragma once

#include "company/clsAdminSQL.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class AdoDialect;
class clsChartDefinition;
class clsWDORecordset;

// The chart view's data: counts of the event log per time interval, group and location.
namespace modChartView {

// The rows of the chart for the current group and location; none when the company database is
// not linked, the chart has no query or the query failed.
std::shared_ptr<clsWDORecordset> getRecordSetForChartView(clsChartDefinition* chart, int cardSourceId, int locationId);
// The chart query: per group and location (as the chart includes them), one count column per time
// interval (start included, end excluded) or, with hourly totals, per hour of the day over the whole
// range. Empty when the chart's action choice gives no condition or its range has no interval.
AdminStatement getAdmLogQueriesBuildChartQuery(clsChartDefinition* chart, int cardSourceId, int locationId,
                                               const AdoDialect& dialect);
// "[caption]" of a count column.
QString getChartColumnName(const QDateTime& intervalStart, const QString& interval, bool useDateNames, bool hourly,
                           const QString& datePattern, const QString& dateSeparator, int hour);

// The twelve charts of the chart view, by number: their actions, result and hourly totals.
constexpr int kChartCount = 12;
QString getChartCaption(int chartNumber);
// Fills the definition's action choice and hourly flag for the chart.
void applyChart(clsChartDefinition* chart, int chartNumber);

// A chart as drawn: one series per row (labelled by its group and location names), one category per count column.
struct ChartSeries {
    QString name;
    QList<qint64> values;
};
struct ChartData {
    QStringList categories;
    QList<ChartSeries> series;
    bool isEmpty() const { return series.isEmpty(); }
};
ChartData readChartData(clsWDORecordset* recordset);
// Rounds a value-axis maximum up to a multiple of ten (23 and 25 give 30, 30 stays, 0 stays).
int roundUpToTen(int value);

} // namespace modChartView
