/*
 * Builds, runs and reads the event-log counts behind the chart view. applyChart presets a chart
 * definition, getRecordSetForChartView turns the definition into one parameterised SELECT and runs
 * it, and readChartData reshapes the rows into series and categories. Each count column is a
 * subquery of its own, one per time interval or per hour of the day, and its bracketed alias later
 * serves as the category label. The aliases CardSourceName and LocationName tie the query to the
 * reader, so a rename has to be made in both places.
 */
#include "reports/modChartView.h"

#include "base/modApp.h"
#include "platform/Clock.h"
#include "platform/recordset/AdoDialect.h"
#include "reports/clsChartDefinition.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/modAdminQueriesLog.h"
#include "data/core/clsWDORecordset.h"
#include "platform/recordset/AdoRecordset.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"

#include <cmath>

#include <QLocale>

namespace modChartView {

using namespace modAdminQueriesLog;

std::shared_ptr<clsWDORecordset> getRecordSetForChartView(clsChartDefinition* chart, int cardSourceId, int locationId)
{
    const auto dbi = modApp::getDBILog();
    clsAdminSQL* sql = dbi ? dbi->getSQL() : nullptr;
    // sql is null whenever dbi is, so testing it first keeps isLinked from being called through a
    // null pointer.
    if (!sql || !dbi->isLinked())
        return nullptr;
    const AdminStatement statement = getAdmLogQueriesBuildChartQuery(chart, cardSourceId, locationId, sql->getDialect());
    return statement.isEmpty() ? nullptr : dbi->runQuery(statement);
}

// With interval "m", no date names and "/" as separator, March 2024 gives "[03/2024]". An interval
// code other than the four tested here leaves the caption empty and gives "[]".
QString getChartColumnName(const QDateTime& intervalStart, const QString& interval, bool useDateNames, bool hourly,
                           const QString& datePattern, const QString& dateSeparator, int hour)
{
    const QLocale locale;
    QString caption;
    if (interval == QLatin1String("yyyy"))
        caption = intervalStart.toString(QStringLiteral("yyyy"));
    else if (interval == QLatin1String("m"))
        caption = useDateNames ? locale.monthName(intervalStart.date().month())
                               : intervalStart.toString(QStringLiteral("MM") + dateSeparator + QStringLiteral("yyyy"));
    else if (interval == QLatin1String("d"))
        caption = useDateNames ? locale.dayName(intervalStart.date().dayOfWeek()) : intervalStart.toString(datePattern);
    else if (interval == QLatin1String("h"))
        caption = (hourly ? QDateTime(Clock::currentDate(), QTime(0, 0)).addSecs(hour * 3600) : intervalStart)
                      .toString(QStringLiteral("hh:mm AP"));
    // A caption is a column name: a closing bracket would end it.
    caption.remove(u']');
    // The brackets let a caption with spaces, slashes or colons stand as an SQL column alias.
    return QStringLiteral("[") + caption + u']';
}

namespace {

// Settings worked out once per query and shared by its count columns.
struct ChartLayout
{
    AdminStatement action;
    bool groups = false;
    bool locations = false;
    QString datePattern;
    QString dateSeparator;
};

// Values have to be added in the order their question marks appear in the text: the action's
// condition, start, end, then the hour. An hour of -1 leaves the hour test out.
AdminStatement countColumn(const ChartLayout& c, const QDateTime& start, const QDateTime& end, const QString& name,
                           const AdoDialect& dialect, int hour)
{
    AdminStatement s {QStringLiteral("(SELECT COUNT([logPerson].[ID]) FROM [logPerson] WHERE ") + c.action.text
                          + QStringLiteral(" AND ([logPerson].[DateOfEvent]>=?) AND ([logPerson].[DateOfEvent]<?)"),
                      c.action.values};
    s.values << start << end;
    if (hour >= 0) {
        const QString h = dialect.datePart(AdoDialect::DatePart::Hour, QStringLiteral("[logPerson].[DateOfEvent]"));
        s.text += QStringLiteral(" AND (%1=?)").arg(h);
        s.values << hour;
    }
    // Ties the count to the current row of the outer query, so the alias here must match the one
    // given in the outer FROM.
    if (c.groups)
        s.text += QStringLiteral(" AND ([logPerson].[CardSourceID]=[cardSource].[ID])");
    if (c.locations)
        s.text += QStringLiteral(" AND ([logPerson].[LocationID]=[location].[ID])");
    s.text += QStringLiteral(") AS ") + name;
    return s;
}

} // namespace

AdminStatement getAdmLogQueriesBuildChartQuery(clsChartDefinition* chart, int cardSourceId, int locationId,
                                               const AdoDialect& dialect)
{
    if (!chart)
        return {};
    ChartLayout c;
    c.action = chart->getActionChoice().getSQLString();
    // The condition's text goes straight after WHERE in each count column, so an empty one would
    // leave broken SQL.
    if (c.action.isEmpty())
        return {};
    c.groups = chart->includeCardSources();
    c.locations = chart->includeLocations();
    c.datePattern = QLocale().dateFormat(QLocale::ShortFormat);
    c.dateSeparator = QStringLiteral("/");
    // The first character that is not a letter is taken as the separator: "M/d/yyyy" gives "/". A
    // pattern without one keeps the default.
    for (const QChar ch : c.datePattern)
        if (!ch.isLetter()) {
            c.dateSeparator = ch;
            break;
        }
    // "dd.MM.yyyy" becomes "dd-MM-yyyy", so numeric day and month captions both come out without
    // dots.
    if (c.dateSeparator == QLatin1String(".")) {
        c.datePattern.replace(u'.', u'-');
        c.dateSeparator = QStringLiteral("-");
    }
    clsAdminLogChoiceDate& dates = chart->getDateChoice();
    // Applied before the start and end are read, so the query uses the range as the date option
    // leaves it.
    dates.applyDateOption();
    const QDateTime first = dates.getStartDate();
    const QDateTime last = dates.getEndDate();

    QList<AdminStatement> columns;
    if (chart->getShowHourlyTotals()) {
        // Each hour column covers the whole range: over three days, the column for hour 9 adds up
        // that hour of all three.
        for (int hour = 0; hour < 24; ++hour)
            columns << countColumn(c, first, last,
                                   getChartColumnName(first, QStringLiteral("h"), false, true, c.datePattern, c.dateSeparator, hour),
                                   dialect, hour);
    } else {
        const bool names = chart->useDateNames();
        // Each interval starts where the previous one ended, and because the end is excluded an
        // event on the boundary is counted once. An invalid or empty range adds no column.
        for (QDateTime start = first; start.isValid() && start < last;) {
            const QDateTime end = chart->determineIntervalEnd(start);
            // An end that does not move forward would repeat the same interval for ever.
            if (!(end > start))
                break;
            columns << countColumn(c, start, end,
                                   getChartColumnName(start, chart->getInterval(), names, false, c.datePattern, c.dateSeparator, -1),
                                   dialect, -1);
            start = end;
        }
    }
    if (columns.isEmpty())
        return {};

    AdminStatement s {QStringLiteral("SELECT "), {}};
    if (c.groups)
        s.text += QStringLiteral("[cardSource].[Name] AS [CardSourceName], ");
    if (c.locations)
        s.text += QStringLiteral("[location].[Name] AS [LocationName], ");
    QStringList texts;
    // Texts and values are gathered in the same pass, which keeps the parameters in the order of
    // their question marks.
    for (const AdminStatement& column : columns) {
        texts << column.text;
        s.values += column.values;
    }
    // The counts are subqueries: one row of them, per group and location when those are included.
    // Listing the log table itself in FROM would repeat that row once per log row.
    s.text += texts.join(QStringLiteral(", "));
    // The subqueries name their own table, so without label columns the single row needs no outer
    // FROM.
    if (!c.groups && !c.locations)
        return s;
    QStringList from;
    QStringList grouping;
    if (c.groups) {
        from << QStringLiteral("[resCardSource] AS [cardSource]");
        // Grouping by ID as well as name keeps two card sources with the same name apart, and the
        // subqueries refer to that ID.
        grouping << QStringLiteral("[cardSource].[Name], [cardSource].[ID]");
    }
    if (c.locations) {
        from << QStringLiteral("[resLocation] AS [location]");
        grouping << QStringLiteral("[location].[Name], [location].[ID]");
    }
    // With both tables listed, the comma pairs each card source with each location, so a pair
    // without events still gets a row of zeros if it meets the conditions. The (1=1) gives those
    // conditions something to be joined to.
    s.text += QStringLiteral(" FROM ") + from.join(QStringLiteral(", ")) + QStringLiteral(" WHERE (1=1)");
    if (c.groups)
        appendAnd(s, getCardSourceChoiceCondition(chart->getCardSourceChoice(), cardSourceId, true));
    if (c.locations)
        appendAnd(s, chart->getLocationChoice().getSQLString(locationId, true));
    s.text += QStringLiteral(" GROUP BY ") + grouping.join(QStringLiteral(", "));
    return s;
}

QString getChartCaption(int chartNumber)
{
    static const char* const captions[] = {"Check Ins By Date", "Check Ins By Hour", "Check Outs By Date", "Check Outs By Hour",
                                           "Failed Check Ins", "Failed Check Ins By Hour", "Failed Check Outs",
                                           "Failed Check Outs By Hour", "Registrations By Date", "Registrations By Hour"};
    if (chartNumber >= 0 && chartNumber < 10)
        return modL10::translate(QString::fromLatin1(captions[chartNumber]));
    // These two captions start with the product's own plural noun, capitalised: "cards" gives
    // "Cards Printed By Date" before translation. Numbers outside 0 to 11 give an empty caption.
    if (chartNumber == 10 || chartNumber == 11) {
        QString noun = modProductCaption::getCardNamePlural();
        if (!noun.isEmpty())
            noun[0] = noun[0].toUpper();
        return noun + modL10::translate(chartNumber == 10 ? QStringLiteral(" Printed By Date") : QStringLiteral(" Printed By Hour"));
    }
    return {};
}

// The numbers follow the captions in getChartCaption: an even number is a chart by date, and the
// odd number after it is the same chart by hour.
void applyChart(clsChartDefinition* chart, int chartNumber)
{
    if (!chart)
        return;
    QStringList actions;
    if (chartNumber <= 1 || chartNumber == 4 || chartNumber == 5)
        actions = {QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8")};
    else if (chartNumber <= 7)
        actions = {QStringLiteral("5"), QStringLiteral("7")};
    else if (chartNumber <= 9)
        actions = {QStringLiteral("0")};
    else
        actions = {QStringLiteral("3")};
    clsAdminLogChoiceAction& choice = chart->getActionChoice();
    choice.setActionChoice(1);
    // Charts 4 to 7, captioned as failed, use the same action lists as charts 0 to 3 and differ
    // from them in this result value.
    choice.setActionResult(chartNumber >= 4 && chartNumber <= 7 ? 2 : 1);
    choice.setActionList(actions);
    chart->setShowHourlyTotals(chartNumber % 2 == 1);
}

ChartData readChartData(clsWDORecordset* recordset)
{
    ChartData data;
    if (!recordset || !recordset->containsRecords() || !recordset->getAdoRecordset())
        return data;
    const AdoRecordsetPtr rs = recordset->getAdoRecordset();
    QList<int> labels;
    QList<int> counts;
    for (int i = 0; i < rs->fieldCount(); ++i) {
        const QString name = rs->field(i).name();
        // Columns are told apart by name because the label columns vary with the chart; whatever
        // is not a label counts as a category. Counts and categories grow together, so a series'
        // value at one index belongs to the category at that index.
        if (name == QLatin1String("CardSourceName") || name == QLatin1String("LocationName")) {
            labels << i;
        } else {
            counts << i;
            data.categories << name;
        }
    }
    // Reading moves the recordset and leaves it past its last row.
    for (bool ok = rs->moveFirst(); ok && !rs->isEOF(); ok = rs->moveNext()) {
        ChartSeries series;
        QStringList names;
        for (int i : labels)
            names << rs->value(i).toString();
        // "Lobby" and "North" give "Lobby - North"; without label columns the series name is
        // empty.
        series.name = names.join(QStringLiteral(" - "));
        for (int i : counts)
            series.values << rs->value(i).toLongLong();
        data.series << series;
    }
    return data;
}

int roundUpToTen(int value)
{
    if (value % 10 == 0)
        return value;
    // Rounding to the nearest ten can land below the value, which the next line corrects: 21 gives
    // 20 and then 30, while 27 gives 30 at once.
    const int r = int(std::lround(value / 10.0)) * 10;
    return r < value ? r + 10 : r;
}

} // namespace modChartView
