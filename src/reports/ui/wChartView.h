#pragma once

#include "reports/clsChartDefinition.h"
#include "reports/ui/infChartView.h"

#include <QColor>
#include <QWidget>

class QChart;
class QChartView;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QPushButton;

// The "Charts" screen of the report center: one of twelve event-log charts as bars, stacked bars
// or a line, over a date range, for the current or every group and location.
class wChartView : public QWidget, public infChartView
{
    Q_OBJECT
public:
    explicit wChartView(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    void initializeControl(int cardSourceId, const QString& cardSourceName, int locationId, bool initializeForVisitors) override;
    void clearChartView();

    // The selections, for the host and for tests.
    QComboBox* chartList() const { return cboCharts; }
    QComboBox* chartTypeList() const { return cboChartType; }
    QComboBox* dateRangeList() const { return cboDateRange; }
    QComboBox* groupList() const { return cboGroups; }
    QComboBox* locationList() const { return cboLocations; }
    QChart* chart() const;
    bool isChartShown() const;
    QString messageText() const;
    // Saves the chart as an image; the format follows the file's extension (bmp, jpg, png, tif).
    bool saveChartImage(const QString& path) const;

public slots:
    void cmdDisplay_Click();
    void cmdPrint_Click();
    void cmdSave_Click();
    // The fill of a series (from 1) through the colour dialog; the chart's click on a series opens it.
    void changeSeriesColour(int series);
    QColor seriesColour(int series) const;

private:
    bool readDefinitionFromUi();
    void showChart(bool show);
    void cboDateRange_Click();

    clsChartDefinition m_definition;
    int m_cardSourceId = 0;
    int m_locationId = 0;
    QComboBox* cboCharts = nullptr;
    QComboBox* cboChartType = nullptr;
    QComboBox* cboDateRange = nullptr;
    QDateTimeEdit* dtFrom = nullptr;
    QDateTimeEdit* dtTo = nullptr;
    QComboBox* cboGroups = nullptr;
    QComboBox* cboLocations = nullptr;
    QPushButton* cmdDisplay = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSave = nullptr;
    QChartView* MSChart1 = nullptr;
    QLabel* lblMsg = nullptr;
};
