#pragma once

#include <QWidget>

class QLabel;
class clsAdminLogChoiceRFFilters;
class clsPGKeyFields;
class wReportFilter;

// The eight report-field filters of a log, one row per field; a group's log shows only the
// fields its group maps, stacked without gaps.
class wLogReportFilters : public QWidget
{
    Q_OBJECT
public:
    explicit wLogReportFilters(QWidget* parent = nullptr);

    void WriteValuesToUi(const clsAdminLogChoiceRFFilters* filters, bool groupSpecific, const clsPGKeyFields* keyFields);
    // Every row yields a criterion; only a used row names its column.
    void ReadValuesFromUi(clsAdminLogChoiceRFFilters* filters) const;
    bool isInputValid() const;
    QList<QWidget*> getControls() const;

    // Rows 1 to 8.
    wReportFilter* row(int index) const { return index >= 1 && index <= 8 ? wrfReportField[index - 1] : nullptr; }
    QLabel* noFieldsNote() const { return lblNoReportFieldsMapped; }

private:
    wReportFilter* wrfReportField[8] = {};
    QLabel* lblNoReportFieldsMapped = nullptr;
};
