#pragma once

#include "reports/clsChartDefinition.h"
#include "reports/ui/infChartView.h"
#include "platform/recordset/clsEventQueue.h"

#include <QColor>
#include <QWidget>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class wLogCardholderGroups;
class wLogDateRange;
class wLogLocations;

// The "Charts" screen of the report center: one of twelve event-log charts as bars, stacked bars
// or a line, over a date range, for the groups and locations the log pickers choose.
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
    wLogDateRange* dateRange() const { return wLogDateRange1; }
    wLogCardholderGroups* groupPicker() const { return wLogCardholderGroups1; }
    wLogLocations* locationPicker() const { return wLogLocations1; }
    QList<QWidget*> getControls() const;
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
    void writeDefinitionToUi();

    clsChartDefinition m_definition;
    int m_cardSourceId = 0;
    int m_locationId = 0;
    QComboBox* cboCharts = nullptr;
    QComboBox* cboChartType = nullptr;
    wLogDateRange* wLogDateRange1 = nullptr;
    wLogCardholderGroups* wLogCardholderGroups1 = nullptr;
    wLogLocations* wLogLocations1 = nullptr;
    clsEventQueue m_busy;
    QPushButton* cmdDisplay = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSave = nullptr;
    QChartView* MSChart1 = nullptr;
    QLabel* lblMsg = nullptr;
};
