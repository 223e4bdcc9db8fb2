/*
 * Works out depreciation for selected records, shows it as an in-memory recordset and can write
 * the results back to the source. createDepreciationReport first ties each role, such as cost or
 * book value, to a report column, then copies the selected records in and calculates each row. The
 * arithmetic sits in calculate, which works only from the values, settings and date it is given.
 * The column names in m_columns are shared by the calculation, the display formatting and the
 * saving; an empty name means the role has no column. updateCalculatedValuesToDb needs a report
 * that is still open and closes it once its write pass has run.
 */
#include "reports/clsDepreciationReport.h"

#include "admin/clsAdminAccRoles.h"
#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "data/core/clsWDOConnection.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOSession.h"
#include "platform/AppLogger.h"
#include "platform/Clock.h"
#include "platform/recordset/AdoConnection.h"
#include "text/modL10.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsDepreciationRptSettings.h"
#include "tracking/clsPGKeyFields.h"
#include "util/clsSelectionList.h"

#include <QLocale>

#include <cmath>
#include <functional>

namespace {
// The values index kMethodKeys and kMethodNames, so all three must keep the same order. Everything
// after mSumOfTheYears is handled as an activity method by the default branch in calculate.
enum Method : int { mStraightLine = 0, mDecliningBalance, mSumOfTheYears, mCycleCount, mUnitsOfProduction, mUnitsOfTime };
const char* const kMethodKeys[] = {"txtStraightLine", "txtAcceleratedDecliningBalance", "txtAcceleratedSumOfTheYears",
                                   "txtActivityCycleCount", "txtActivityUnitsOfProduction", "txtActivityUnitsOfTime"};
const char* const kMethodNames[] = {"Straight-Line", "Accelerated-DecliningBalance", "Accelerated-SumOfTheYears",
                                    "Activity-CycleCount", "Activity-UnitsOfProduction", "Activity-UnitsOfTime"};
constexpr int kMaxRows = 32767;

// A role without a column and a column holding null count the same.
bool isNull(const std::optional<QVariant>& v) { return !v || v->isNull() || !v->isValid(); }

// The plain form with a decimal point is tried before the user's locale. "1,234.5" fails the first
// and is read by an English locale as 1234.5, while "1.234" is 1.234 even where the point groups
// thousands. Infinities and NaN are refused, so later arithmetic starts from finite values.
std::optional<double> number(const std::optional<QVariant>& v)
{
    if (isNull(v))
        return std::nullopt;
    bool ok = false;
    const double d = v->toString().trimmed().toDouble(&ok);
    if (ok && std::isfinite(d))
        return d;
    const double l = QLocale().toDouble(v->toString().trimmed(), &ok);
    return ok && std::isfinite(l) ? std::optional<double>(l) : std::nullopt;
}

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
std::optional<qint64> wholeNumber(const std::optional<QVariant>& v)
{
    const auto d = number(v);
    return d ? std::optional<qint64>(qint64(std::nearbyint(*d))) : std::nullopt;
}

// A variant that already holds a date is returned as it is, even an invalid one, so callers check
// isValid() as well as the optional.
std::optional<QDate> date(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString text = v.toString().trimmed();
    for (const QString& format : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
                                  QStringLiteral("yyyy-MM-dd HH:mm:ss")}) {
        // Cutting the text to the format's length drops what follows, so "2024-03-05 08:15:00"
        // already matches the first format as "2024-03-05".
        const QDateTime parsed = QDateTime::fromString(text.left(format.size()), format);
        if (parsed.isValid())
            return parsed.date();
    }
    const QDate local = QLocale().toDate(text, QLocale::ShortFormat);
    return local.isValid() ? std::optional<QDate>(local) : std::nullopt;
}

// Any number but 0 is true, -1 included. A boolean variant turns into the text "true" or "false"
// and is settled by the comparison below.
bool truth(const std::optional<QVariant>& v)
{
    if (isNull(v))
        return false;
    if (const auto d = number(v))
        return *d != 0;
    const QString text = v->toString().trimmed();
    return text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0
           || text.compare(QStringLiteral("yes"), Qt::CaseInsensitive) == 0;
}

QString message(const char* text, const QString& column)
{
    return modL10::translate(QString::fromLatin1(text).replace(QStringLiteral("%1%"), column));
}

QString currency(double value) { return QLocale().toCurrencyString(value, QLocale().currencySymbol(), 2); }
} // namespace

clsDepreciationReport::clsDepreciationReport() = default;
clsDepreciationReport::~clsDepreciationReport() = default;

// The stored value is compared with the text the settings hold for each method, and the first
// match wins. When none matches, empty and "0" are named straight-line and anything else gets an
// empty name.
QString clsDepreciationReport::getMethodDisplayName(const QString& methodValue,
                                                    const clsDepreciationRptSettings& settings)
{
    for (int m = mStraightLine; m <= mUnitsOfTime; ++m)
        if (settings.getField(QString::fromLatin1(kMethodKeys[m])) == methodValue)
            return modL10::translate(QString::fromLatin1(kMethodNames[m]));
    if (methodValue.isEmpty() || methodValue == QLatin1String("0"))
        return modL10::translate(QString::fromLatin1(kMethodNames[mStraightLine]));
    return {};
}

// Returns either an error text or a full set of figures with calculated set, never both. The
// method name is filled in before the checks, so a rejected row still has it.
clsDepreciationReport::RowResult clsDepreciationReport::calculate(const RowValues& v,
                                                                  const clsDepreciationRptSettings& settings,
                                                                  const QDate& today)
{
    RowResult out;
    const QString methodValue = v.method && !isNull(v.method) ? v.method->toString() : QString();
    out.methodName = getMethodDisplayName(methodValue, settings);

    // Reading: every value from this row alone.
    const qint64 q = wholeNumber(v.quantity).value_or(1);
    // A row without a purchase date gets one in 1899, a year the check below rejects, so missing
    // and unreadable dates end in the same message.
    std::optional<QDate> purchase;
    if (v.purchaseDate && !isNull(v.purchaseDate))
        purchase = date(*v.purchaseDate);
    else
        purchase = QDate(1899, 1, 1);
    const auto costValue = number(v.originalCost);
    const auto salvageValue = number(v.salvageValue);
    const auto life = wholeNumber(v.lifeCycle);
    // The unit price is rounded to ten-thousandths first and then multiplied exactly: 19.99 with
    // quantity 3 gives 59.97. A missing or unreadable quantity counts as 1, while 0 makes the cost
    // 0 and fails the check below.
    const std::optional<Money> cost = costValue ? std::optional<Money>(Money::fromDouble(*costValue) * q) : std::nullopt;
    const std::optional<Money> salvage =
        salvageValue ? std::optional<Money>(Money::fromDouble(*salvageValue) * q) : std::nullopt;

    // Validation, every failure in its order.
    QStringList errors;
    if (!purchase || !purchase->isValid() || purchase->year() == 1899)
        errors << message("'%1%' must be a valid date.", settings.getField(QStringLiteral("cboPurchaseDate")));
    if (!cost || cost->units <= 0)
        errors << message("'%1%' has to be greater than zero.", settings.getField(QStringLiteral("cboOriginalCost")));
    // Salvage only has to be a number; 0 is accepted.
    if (!salvage)
        errors << message("'%1%' must be numeric.", settings.getField(QStringLiteral("cboSalvageValue")));
    if (!life || *life <= 0)
        errors << message("'%1%' has to be greater than zero.", settings.getField(QStringLiteral("cboLifeCycle")));
    if (!errors.isEmpty()) {
        out.error = errors.join(QStringLiteral("  "));
        // The limit matches the 255 characters of a column made by addTextColumn: 252 plus three
        // dots.
        if (out.error.size() > 255)
            out.error = out.error.left(252) + QStringLiteral("...");
        return out;
    }

    int method = -1;
    for (int m = mStraightLine; m <= mUnitsOfTime && method < 0; ++m)
        if (settings.getField(QString::fromLatin1(kMethodKeys[m])) == methodValue)
            method = m;
    // An empty method means straight-line; any other value the settings do not list is an error.
    if (method < 0 && methodValue.isEmpty())
        method = mStraightLine;
    if (method < 0) {
        out.error = modL10::translate(QStringLiteral("'%1%' is an invalid depreciation method.  Correct the value using "
                                                     "Record Center to the appropriate Depreciation Method value."))
                        .replace(QStringLiteral("%1%"), methodValue);
        return out;
    }

    // C is the cost, S the salvage value, L the life in periods, T the amount to depreciate and R
    // the even share of one period. Cost 1000, salvage 100 and life 5 give T 900 and R 180. The
    // checks above guarantee C and L above 0, so the divisions by them are defined.
    const Money C = *cost;
    const Money S = *salvage;
    const qint64 L = *life;
    const Money T = C - S;
    const Money R = Money::fromDouble((C - S).toDouble() / double(L));
    // A gathers the accumulated depreciation, N counts periods, r the months beyond them and F the
    // elapsed years. D is the amount per period and stays at R unless an accelerated method
    // replaces it with an average.
    Money A;
    Money D = R;
    qint64 N = 0;
    qint64 r = 0;
    double F = 0;
    const auto elapsedPeriods = [&] {
        QDate end = today;
        // Depreciation stops at disposal only when the record is flagged as disposed and its date
        // lies before today; an unreadable date leaves today as the end.
        if (truth(v.disposed) && v.disposalDate && !isNull(v.disposalDate)) {
            const auto disposal = date(*v.disposalDate);
            if (disposal && disposal->isValid() && *disposal < today)
                end = *disposal;
        }
        // N is the difference of the year numbers, not of full years, and r corrects it. From
        // October 2020 to March 2023, N is 3, months is 29 and r is -7, so atRate gives 3R less
        // 7/12 of R, which is 29/12 of R.
        N = end.year() - purchase->year();
        const qint64 months = 12 * (end.year() - purchase->year()) + end.month() - purchase->month();
        // Past the end of its life an item counts exactly L periods and no extra months.
        if (L < N) {
            N = L;
            r = 0;
            F = double(L);
        } else {
            r = months - 12 * N;
            F = double(months) / 12.0;
        }
    };
    const auto atRate = [&] { A = R * N + Money::fromDouble(R.toDouble() * double(r) / 12.0); };
    // The passes from the first period to the last, the last counting only its months beyond
    // the whole periods. Indexes are 16-bit as the period counts are.
    const auto passes = [&](const std::function<double(qint16 i, Money b)>& periodAmount) {
        // b is what remains of the cost before the current period; the declining method takes its
        // share from it.
        Money b = C;
        A = Money{};
        // The index runs from L down to L - N, which is N + 1 passes. With L 5, N 2 and r 3,
        // passes 5 and 4 count whole and pass 3 adds 3/12 of its amount. The callers use this only
        // while N is below L, so the index does not get down to 0.
        for (qint32 i = qint16(L); i >= qint32(qint16(L - N)); --i) {
            // Each amount is rounded to cents before it leaves the balance, so the next period
            // starts from the rounded figure.
            const Money d = Money::fromDoubleToCents(periodAmount(qint16(i), b));
            b -= d;
            if (i > L - N)
                A += d;
            else if (r > 0)
                A += Money::fromDouble(d.toDouble() * double(r) / 12.0);
        }
    };

    switch (method) {
    case mStraightLine:
        elapsedPeriods();
        atRate();
        out.timeBased = true;
        break;
    case mDecliningBalance: {
        elapsedPeriods();
        if (N < L) {
            // The rate is the constant share that brings the cost down to the salvage value in L
            // periods. Cost 1000, salvage 100 and life 5 give a ratio of about 0.631 and a rate of
            // about 0.369: the first period takes 369.04, the second 232.85 of the 630.96 left. A
            // salvage value of 0 makes the rate 1, so the first period takes the whole cost.
            const double ratio = std::pow(S.toDouble() / C.toDouble(), 1.0 / double(L));
            // A ratio whose fractional power has no value leaves the rate at 0.
            const float k = std::isfinite(ratio) ? float(1.0 - ratio) : 0.0f;
            passes([&](qint16, Money b) { return b.toDouble() * double(k); });
        } else {
            // At the end of the life the full amount is taken directly, so rounding in the passes
            // cannot leave a remainder.
            A = C - S;
        }
        // The average over the elapsed periods. In the first calendar year N is 0, so the division
        // is skipped and D stays at R.
        if (N != 0)
            D = Money::fromDoubleToCents(A.toDouble() / double(N));
        out.timeBased = true;
        break;
    }
    case mSumOfTheYears: {
        elapsedPeriods();
        if (N < L) {
            // The sum 1 + 2 + ... + L. For life 5 it is 15, so a total of 900 gives 300 in the
            // first period (5/15) and 240 in the second (4/15). Lives up to 255 fit, with a sum of
            // 32640; 256 gives 32896 and does not.
            const qint64 years = (L * L + L) / 2;
            // A sum that does not fit 16 bits leaves every period's amount at 0.
            const bool fits = years <= 32767;
            passes([&](qint16 i, Money) { return fits ? T.toDouble() * (double(i) / double(years)) : 0.0; });
        } else {
            A = C - S;
        }
        if (N != 0)
            D = Money::fromDouble(A.toDouble() / double(N));
        out.timeBased = true;
        break;
    }
    // Dates play no part in the amounts here, and a missing or unreadable count is 0. timeBased
    // stays false, so calculateRecord leaves the record's own count in its column.
    default: {
        // The activity methods count what the record says was used.
        N = v.cyclesUsed ? wholeNumber(v.cyclesUsed).value_or(0) : 0;
        r = 0;
        atRate();
        break;
    }
    }
    // Months beyond the last period, or more cycles than the life allows, can push A past T: with
    // L 5, N 5 and r 3 the straight-line amount is 5.25 R. The cap keeps the book value from
    // falling below salvage.
    if (A > T)
        A = T;
    out.calculated = true;
    out.cost = C;
    out.salvage = S;
    out.total = T;
    out.accumulated = A;
    out.book = C - A;
    out.perCycle = D;
    out.periods = N;
    out.elapsed = F;
    return out;
}

// ---- the report

bool clsDepreciationReport::createDepreciationReport(clsWDOSession* source, const clsAdminResCardSource* cardSource,
                                                     const clsSelectionList& selection)
{
    // Exceptions from any step end here as a logged error and a false result, so callers need not
    // catch them.
    try {
        m_cardSource = cardSource;
        m_source = source;
        if (!source || !cardSource || !source->getRecordset() || !source->getRecordset()->getAdoRecordset())
            throw std::runtime_error("The report needs a card source and its records.");
        m_settings = const_cast<clsAdminResCardSource*>(cardSource)->getKeyFields().getDepreciationMappingFields();
        m_selection.clear();
        const int count = selection.getNumberOfItems();
        // The selection list counts from 1. Items past kMaxRows are left out of the report.
        for (int i = 1; i <= count && i <= kMaxRows; ++i)
            m_selection << selection.getItem(i);
        m_report = std::make_shared<AdoRecordset>();
        // Columns come before rows because fields are appended while the recordset is closed, and
        // fillReportRows opens it.
        buildReportColumns();
        fillReportRows();
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("clsDepreciationReport.createDepreciationReport"),
                                modCLShare::kErrRuntime, QString::fromUtf8(e.what()));
        return false;
    }
}

// With create false no column is made and the empty name tells the later steps to skip the role.
QString clsDepreciationReport::addTextColumn(const QString& caption, bool create)
{
    if (!create)
        return {};
    AdoFieldInfo info;
    info.name = caption;
    info.type = Ado::adVarWChar;
    info.definedSize = 255;
    info.attributes = Ado::adFldUpdatable;
    m_report->appendField(info);
    return caption;
}

// A column found in the source keeps its name and definition, which lets fillReportRows copy
// values by name. Without one, the role falls back to a text column under its caption if create is
// set.
QString clsDepreciationReport::addSourceColumn(const QString& name, const QString& caption, bool create)
{
    const auto ado = m_source->getRecordset()->getAdoRecordset();
    const int index = name.isEmpty() ? -1 : ado->fieldIndex(name);
    if (index < 0)
        return addTextColumn(caption, create);
    const AdoFieldInfo source = ado->fieldInfos().at(index);
    AdoFieldInfo info;
    info.name = source.name;
    info.type = source.type;
    info.definedSize = source.definedSize;
    info.attributes = source.attributes;
    info.precision = source.precision;
    info.numericScale = source.numericScale;
    // A second role on the same column shares it: the append fails and the name stands.
    if (m_report->fieldIndex(info.name) < 0)
        m_report->appendField(info);
    return info.name;
}

void clsDepreciationReport::buildReportColumns()
{
    const auto& s = *m_settings;
    // create says whether the role appears even when the settings map no source column to it.
    // Inputs such as quantity or disposal date are left out then, while the calculated amounts
    // always get a column.
    const auto mapped = [&](const char* key, const char* caption, bool create, int index = 0) {
        const QString column = s.getField(QString::fromLatin1(key), index);
        const QString text = modL10::translate(QString::fromLatin1(caption));
        return column.isEmpty() ? addTextColumn(text, create) : addSourceColumn(column, text, create);
    };
    m_columns[roleID] = addSourceColumn(m_cardSource->getKeyFields().getIDField(), QString(), false);
    m_columns[rolePurchaseDate] = mapped("cboPurchaseDate", "Purchase Date", true);
    m_columns[roleOriginalCost] = mapped("cboOriginalCost", "Purchase Amount", true);
    m_columns[roleSalvageValue] = mapped("cboSalvageValue", "Salvage Value", true);
    m_columns[roleLifeCycle] = mapped("cboLifeCycle", "Life Cycle", true);
    m_columns[roleQuantity] = mapped("cboQuantity", "Quantity", false);
    m_columns[roleCyclesUsed] = mapped("cboCyclesUsed", "Cycles Used", false);
    m_columns[roleBookValue] = mapped("cboBookValue", "Book Value", true);
    m_columns[rolePerCycle] = mapped("cboDepreciationPerCycle", "Depreciation Per Cycle", true);
    m_columns[roleAccumulated] = mapped("cboAccumulatedDepreciation", "Accumulated Depreciation", true);
    m_columns[roleTotal] = mapped("cboTotalDepreciation", "Total Depreciation", true);
    m_columns[roleDisposed] = mapped("cboDisposed", "Disposed", false);
    m_columns[roleDisposalDate] = mapped("cboDisposalDate", "Disposal Date", false);
    m_columns[roleMethod] = mapped("cboDepreciationMethod", "Depreciation Method", false);
    for (int i = 1; i <= clsDepreciationRptSettings::kAdditionalFields; ++i)
        m_columns[roleAdditional1 + i - 1] = mapped("cboAddtionalReportField", "Additonal Report Field ", false, i);
    m_columns[roleError] = addSourceColumn(QStringLiteral("ErrorMessage"), QStringLiteral("ErrorMessage"), true);
}

void clsDepreciationReport::fillReportRows()
{
    m_rowBookmarks.clear();
    m_report->openFabricated();
    const auto source = m_source->getRecordset();
    const auto from = source->getAdoRecordset();
    for (int position : std::as_const(m_selection)) {
        if (!source->moveToRecord(position) || !m_report->addNew())
            continue;
        // Values are copied by column name; a column the source lacks stays empty until the
        // calculation fills it.
        for (int c = 0; c < m_report->fieldCount(); ++c) {
            const QString name = m_report->field(c).name();
            if (from->fieldIndex(name) >= 0)
                m_report->field(c).setValue(from->value(name));
        }
        // Must run between addNew and update, because it reads and writes the report's current
        // row.
        calculateRecord();
        m_report->update();
        m_rowBookmarks << m_report->bookmark();
    }
}

void clsDepreciationReport::calculateRecord()
{
    // A role without a column reads as absent, which lets calculate apply its default, such as a
    // quantity of 1.
    const auto read = [&](Role role) -> std::optional<QVariant> {
        if (m_columns[role].isEmpty())
            return std::nullopt;
        return m_report->value(m_columns[role]);
    };
    RowValues values;
    values.quantity = read(roleQuantity);
    values.purchaseDate = read(rolePurchaseDate);
    values.originalCost = read(roleOriginalCost);
    values.salvageValue = read(roleSalvageValue);
    values.lifeCycle = read(roleLifeCycle);
    values.disposed = read(roleDisposed);
    values.disposalDate = read(roleDisposalDate);
    values.method = read(roleMethod);
    values.cyclesUsed = read(roleCyclesUsed);
    const RowResult result = calculate(values, *m_settings, Clock::currentDate());
    const auto write = [&](Role role, const QVariant& value) {
        if (!m_columns[role].isEmpty())
            m_report->field(m_columns[role]).setValue(value);
    };
    // A failed row gets only its message and method name, so the values copied from the record
    // stay visible for correction.
    if (!result.error.isEmpty()) {
        write(roleError, result.error);
    } else {
        // Cost and salvage now replace the unit values with the totals for the quantity: 3 items
        // at 19.99 show 59.97.
        write(roleOriginalCost, result.cost.toDouble());
        write(roleSalvageValue, result.salvage.toDouble());
        // Time-based methods show the elapsed years in this column: 29 months appear as about
        // 2.42.
        if (result.timeBased)
            write(roleCyclesUsed, result.elapsed);
        write(roleBookValue, result.book.toDouble());
        write(rolePerCycle, result.perCycle.toDouble());
        write(roleAccumulated, result.accumulated.toDouble());
        write(roleTotal, result.total.toDouble());
    }
    write(roleMethod, result.methodName);
}

// Date and number columns get the alignment; for the rest the caller's value is left as it was.
void clsDepreciationReport::alignColumn(const QString& columnName, int& alignment) const
{
    for (Role role : {rolePurchaseDate, roleOriginalCost, roleSalvageValue, roleLifeCycle, roleQuantity, roleCyclesUsed,
                      roleBookValue, rolePerCycle, roleAccumulated, roleTotal})
        if (!m_columns[role].isEmpty() && m_columns[role] == columnName) {
            alignment = 7;
            return;
        }
}

// Works on the display text alone, so the report keeps the full value. In number columns, text
// that does not parse is left unchanged.
void clsDepreciationReport::formatColumn(const QString& columnName, QString& value, int& textColour) const
{
    const auto is = [&](Role role) { return !m_columns[role].isEmpty() && m_columns[role] == columnName; };
    bool ok = false;
    const double x = value.trimmed().toDouble(&ok);
    const QLocale locale;
    // With two decimals in an English locale, 1234.5 becomes "1,234.5", 0.25 becomes ".25" and 0
    // becomes empty text unless keepZero is set. The zeros are trimmed only when decimals were
    // asked for; otherwise 100 would shrink to 1.
    const auto grouped = [&](int decimals, bool keepZero) {
        QString text = locale.toString(x, 'f', decimals);
        if (decimals > 0) {
            // "#,###.##": no trailing zeros, no leading zero.
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(locale.decimalPoint()))
                text.chop(locale.decimalPoint().size());
        }
        if (!keepZero && (text == QLatin1String("0") || text.startsWith(QLatin1String("0") + locale.decimalPoint())))
            text.remove(0, 1);
        return text;
    };
    if (is(roleOriginalCost) || is(roleSalvageValue) || is(roleBookValue) || is(rolePerCycle) || is(roleAccumulated)
        || is(roleTotal)) {
        if (ok)
            value = currency(x);
    } else if (is(roleLifeCycle) || is(roleQuantity)) {
        if (ok)
            value = grouped(0, false);
    } else if (is(roleCyclesUsed)) {
        if (value.trimmed().isEmpty()) {
            value = QStringLiteral("0");
        } else if (ok) {
            // tenths is the first decimal after rounding to one place. 3.04 rounds to 30 tenths
            // and shows as "3", 3.96 to 40 and shows as "4", while 2.42 keeps its decimals. Values
            // below 1 keep them too, so 0.04 shows as ".04".
            const qint64 tenths = qint64(std::nearbyint(x * 10.0)) % 10;
            value = x >= 1 && tenths <= 0 ? grouped(0, true) : grouped(2, false);
        }
    } else if (is(roleError)) {
        textColour = 255;
    }
}

// The opening checks leave the report open, so the user can put things right and try again. Once
// the loop has run the report is closed whether saving worked or not, and a further save needs a
// new report.
bool clsDepreciationReport::updateCalculatedValuesToDb()
{
    const auto fail = [](const QString& why) {
        // Logged, and told once in plain words.
        modCLShare::writeLogLine(QStringLiteral("clsDepreciationReport.updateCalculatedValuesToDb: ") + why, llError);
        modCLShare::showMessage(modL10::translate(QStringLiteral("The depreciation values were not saved:"))
                                    + QStringLiteral("\r\n") + why,
                                0, modL10::translate(QStringLiteral("Depreciation Report")), false);
        return false;
    };
    if (!m_report || !m_report->isOpen())
        return fail(modL10::translate(QStringLiteral("The report is closed; create it again to save its values.")));
    const auto user = modApp::getCurrentUser();
    if (!user || !user->getRoles().getAllowModify())
        return fail(modL10::translate(QStringLiteral("You do not have the right to modify records.")));
    const auto source = m_source ? m_source->getRecordset() : nullptr;
    const auto to = source ? source->getAdoRecordset() : nullptr;
    if (!to)
        return fail(modL10::translate(QStringLiteral("The records of the card source are not open.")));
    const QStringList keys{QStringLiteral("cboBookValue"), QStringLiteral("cboDepreciationPerCycle"),
                           QStringLiteral("cboAccumulatedDepreciation"), QStringLiteral("cboTotalDepreciation")};
    // Matches keys entry by entry, so a change to one list needs the same change in the other.
    const Role roles[] = {roleBookValue, rolePerCycle, roleAccumulated, roleTotal};
    const auto connection = m_source->getConnection() ? m_source->getConnection()->getAdoConnection() : nullptr;
    // Without a connection, or when no transaction starts, guarded is false and neither commit nor
    // rollback is called.
    const bool guarded = connection && connection->beginTrans();
    QString failure;
    for (int i = 0; i < m_selection.size() && failure.isEmpty(); ++i) {
        if (!m_report->setBookmark(m_rowBookmarks.value(i)))
            continue;
        const QString error = m_columns[roleError].isEmpty() ? QString() : m_report->value(m_columns[roleError]).toString();
        // A row that could not be calculated is passed over, so its record keeps the values it
        // had.
        if (!error.isEmpty())
            continue;
        bool any = false;
        for (int k = 0; k < keys.size(); ++k) {
            const QString column = m_settings->getField(keys[k]);
            if (column.isEmpty() || to->fieldIndex(column) < 0 || m_columns[roles[k]].isEmpty())
                continue;
            // The source moves to the record once, just before the first value is set. A row with
            // no column to save neither moves it nor triggers an update.
            if (!any && !source->moveToRecord(m_selection[i])) {
                failure = modL10::translate(QStringLiteral("Record %1 could not be found.")).arg(m_selection[i]);
                break;
            }
            any = true;
            to->field(column).setValue(m_report->value(m_columns[roles[k]]));
        }
        // One update carries all of the record's values. An error text in failure also ends the
        // outer loop, so no later record is touched.
        if (any && failure.isEmpty() && !to->update())
            failure = to->errorDescription();
    }
    if (!failure.isEmpty()) {
        // The order matters: the pending edit is dropped first, then the transaction is rolled
        // back, and only then are the records read again, so that they show the restored values.
        to->cancelUpdate();
        if (guarded)
            connection->rollbackTrans();
        // The records read back what the database holds again, not the values undone.
        to->requery();
        m_report->close();
        return fail(failure);
    }
    if (guarded && !connection->commitTrans()) {
        m_report->close();
        return fail(connection->errorDescription());
    }
    m_report->close();
    return true;
}
