#pragma once

#include "platform/recordset/AdoRecordset.h"
#include "reports/Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class clsAdminResCardSource;
class clsDepreciationRptSettings;
class clsSelectionList;
class clsWDOSession;

// The depreciation report of a card source's asset records: one in-memory row per selected
// record with the mapped input columns, the four calculated values, the method's name and an
// error message where the record cannot be calculated; the calculated values can then be written
// back to the records.
class clsDepreciationReport
{
public:
    // The values of one report row that the calculation reads. A role without a column is absent.
    struct RowValues {
        std::optional<QVariant> quantity, purchaseDate, originalCost, salvageValue, lifeCycle, disposed, disposalDate,
            method, cyclesUsed;
    };
    // What the calculation gives one row.
    struct RowResult {
        QString error;        // empty when the row was calculated
        QString methodName;   // written into the method column of every row
        bool calculated = false;
        bool timeBased = false;   // cycles used shows the elapsed time
        Money cost, salvage, book, perCycle, accumulated, total;
        qint64 periods = 0;   // whole periods elapsed (or the recorded count)
        double elapsed = 0;   // elapsed time in periods, for the time-based methods
    };

    clsDepreciationReport();
    ~clsDepreciationReport();

    // Builds the report from the records at the selected positions (from 1) of the session.
    bool createDepreciationReport(clsWDOSession* source, const clsAdminResCardSource* cardSource,
                                  const clsSelectionList& selection);
    AdoRecordsetPtr getReportRecordset() const { return m_report; }
    // 7 (right, centred) for the numeric roles; other columns keep theirs.
    void alignColumn(const QString& columnName, int& alignment) const;
    // The display text of a cell of the report; the error message turns red (255).
    void formatColumn(const QString& columnName, QString& value, int& textColour) const;
    // Writes the calculated values of the rows without an error back into their records, in one
    // transaction, for a user allowed to modify records; the report is closed afterwards. False,
    // after telling the user, when nothing or not everything could be written.
    bool updateCalculatedValuesToDb();

    // The calculation of one row: validation, method, elapsed periods and the amounts.
    static RowResult calculate(const RowValues& values, const clsDepreciationRptSettings& settings, const QDate& today);
    static QString getMethodDisplayName(const QString& methodValue, const clsDepreciationRptSettings& settings);

private:
    enum Role : int {
        roleID, rolePurchaseDate, roleOriginalCost, roleSalvageValue, roleLifeCycle, roleQuantity, roleCyclesUsed,
        roleBookValue, rolePerCycle, roleAccumulated, roleTotal, roleDisposed, roleDisposalDate, roleMethod,
        roleAdditional1, roleError = roleAdditional1 + 8, roleCount
    };
    void buildReportColumns();
    QString addSourceColumn(const QString& name, const QString& caption, bool create);
    QString addTextColumn(const QString& caption, bool create);
    void fillReportRows();
    void calculateRecord();

    std::shared_ptr<clsDepreciationRptSettings> m_settings;
    const clsAdminResCardSource* m_cardSource = nullptr;
    clsWDOSession* m_source = nullptr;
    QList<int> m_selection;
    AdoRecordsetPtr m_report;
    QString m_columns[roleCount];
    // The bookmark of the row made from each selected record, in selection order: sorting the
    // shown report does not change which record receives which values.
    QList<QVariant> m_rowBookmarks;
};
