#pragma once

#include "company/clsAdminSQL.h"

#include <QDateTime>
#include <QString>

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

} // namespace modChartView
