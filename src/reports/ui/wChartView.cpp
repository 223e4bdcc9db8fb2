/*
 * Lets the user choose a chart, its type, dates, cardholder groups and locations, draws it as
 * bars, stacked bars or lines, and prints or saves it. initializeControl stores the scope, resets
 * m_definition and writes it to the controls. cmdDisplay_Click reads the controls back into
 * m_definition, gets the records through modChartView and builds series and axes. showChart swaps
 * the chart with a message label and switches Print and Save along with it. Clicking a series
 * passes its number, counted from 1, to changeSeriesColour.
 */
#include "reports/ui/wChartView.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "data/core/clsWDORecordset.h"
#include "document/clsPrinterSettings.h"
#include "base/infPrintTarget.h"
#include "platform/Clock.h"
#include "platform/DrawSurface.h"
#include "reports/modChartView.h"
#include "reports/modReportPrinting.h"
#include "reports/ui/wLogCardholderGroups.h"
#include "reports/ui/wLogDateRange.h"
#include "reports/ui/wLogLocations.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modMessages.h"
#include "text/modL10.h"
#include "workstation/clsWorkstation.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageWriter>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QStackedLayout>
#include <QStackedBarSeries>
#include <QValueAxis>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
// Kept as item data in cboChartType and read back by cmdDisplay_Click, so the type does not depend
// on the position in the list.
enum ChartType { ctBar = 0, ctStackedBar = 1, ctLine = 2 };
} // namespace

wChartView::wChartView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wChartView"));
    auto* layout = new QGridLayout(this);
    // Puts the label in column col and its control in col + 1, so the second pair starts at column
    // 2. The buddy makes the label's shortcut letter move the focus to the control.
    auto add = [&](const char* caption, QWidget* w, int row, int col) {
        auto* label = new QLabel(t(caption), this);
        label->setBuddy(w);
        layout->addWidget(label, row, col);
        layout->addWidget(w, row, col + 1);
    };
    cboCharts = new QComboBox(this);
    cboCharts->setObjectName(QStringLiteral("cboCharts"));
    cboChartType = new QComboBox(this);
    cboChartType->setObjectName(QStringLiteral("cboChartType"));
    add("Select &Chart:", cboCharts, 0, 0);
    add("Chart &Type: ", cboChartType, 0, 2);
    wLogDateRange1 = new wLogDateRange(this);
    wLogDateRange1->setObjectName(QStringLiteral("wLogDateRange1"));
    wLogCardholderGroups1 = new wLogCardholderGroups(this);
    wLogCardholderGroups1->setObjectName(QStringLiteral("wLogCardholderGroups1"));
    wLogLocations1 = new wLogLocations(this);
    wLogLocations1->setObjectName(QStringLiteral("wLogLocations1"));
    layout->addWidget(wLogDateRange1, 1, 0, 1, 6);
    layout->addWidget(wLogCardholderGroups1, 2, 0, 1, 3);
    layout->addWidget(wLogLocations1, 2, 3, 1, 3);
    for (auto* picker : {static_cast<QWidget*>(wLogCardholderGroups1), static_cast<QWidget*>(wLogLocations1)})
        picker->setMaximumHeight(160);
    wLogDateRange1->setAllowOverrideVisibility(false);
    wLogCardholderGroups1->setAllowOverrideVisibility(false);
    wLogLocations1->setAllowOverrideVisibility(false);
    cmdDisplay = new QPushButton(t("&Generate Chart >>"), this);
    cmdDisplay->setObjectName(QStringLiteral("cmdDisplay"));
    cmdPrint = new QPushButton(t("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdSave = new QPushButton(t("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    layout->addWidget(cmdDisplay, 3, 1);
    layout->addWidget(cmdPrint, 3, 3);
    layout->addWidget(cmdSave, 3, 5);
    auto* stack = new QWidget(this);
    // Shows one of its two widgets at a time. showChart reaches this layout through the parent of
    // MSChart1, so the chart view and the label must stay together on this widget.
    auto* stacked = new QStackedLayout(stack);
    MSChart1 = new QChartView(new QChart, stack);
    MSChart1->setObjectName(QStringLiteral("MSChart1"));
    MSChart1->setRenderHint(QPainter::Antialiasing);
    lblMsg = new QLabel(stack);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setAlignment(Qt::AlignCenter);
    stacked->addWidget(MSChart1);
    stacked->addWidget(lblMsg);
    layout->addWidget(stack, 4, 0, 1, 6);
    layout->setRowStretch(4, 1);
    // A pixel is 15 twips at 96 dpi: 9180 / 15 = 612 and 4875 / 15 = 325.
    setMinimumSize(612, 325);   // 9180 by 4875 twips

    connect(cmdDisplay, &QPushButton::clicked, this, &wChartView::cmdDisplay_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &wChartView::cmdPrint_Click);
    connect(cmdSave, &QPushButton::clicked, this, &wChartView::cmdSave_Click);
    m_definition.getCardSourceChoice().setCardSourceOption(0);
    m_definition.getLocationChoice().setLocationOption(0);
}

// The unnamed arguments are not used. The reset and both IDs come first, as writeDefinitionToUi
// passes them on to the controls.
void wChartView::initializeControl(int cardSourceId, const QString&, int locationId, bool)
{
    clearChartView();
    m_cardSourceId = cardSourceId;
    m_locationId = locationId;
    writeDefinitionToUi();
}

void wChartView::writeDefinitionToUi()
{
    if (m_busy.isBusy())
        return;
    clsEventLock lock(m_busy);
    cboCharts->clear();
    // The chart number goes along as item data, which readDefinitionFromUi uses rather than the
    // caption.
    for (int n = 0; n < modChartView::kChartCount; ++n)
        cboCharts->addItem(modChartView::getChartCaption(n), n);
    cboCharts->setCurrentIndex(0);
    cboChartType->clear();
    cboChartType->addItem(t("Bar Chart"), ctBar);
    cboChartType->addItem(t("Stacked Bar Chart"), ctStackedBar);
    cboChartType->addItem(t("Line Chart"), ctLine);
    cboChartType->setCurrentIndex(0);
    wLogDateRange1->WriteValuesToUi(&m_definition.getDateChoice(), false);
    wLogCardholderGroups1->WriteValuesToUi(&m_definition.getCardSourceChoice(), QString::number(m_cardSourceId), true, true);
    wLogLocations1->WriteValuesToUi(&m_definition.getLocationChoice(), m_locationId, true);
}

QList<QWidget*> wChartView::getControls() const
{
    return {cboCharts, cboChartType, wLogDateRange1, wLogCardholderGroups1, wLogLocations1, cmdDisplay, cmdPrint, cmdSave, lblMsg};
}

// Resets the choices in m_definition but not the controls, which need writeDefinitionToUi
// afterwards. The old series stay in the hidden chart until the next cmdDisplay_Click.
void wChartView::clearChartView()
{
    m_definition.getDateChoice().setDateOption(clsAdminLogChoiceDate::doToday);
    m_definition.getCardSourceChoice().setCardSourceOption(0);
    m_definition.getLocationChoice().setLocationOption(0);
    showChart(false);
    lblMsg->clear();
}

// Both tests come before the first write, so refused input leaves m_definition as it was. A group
// or a location is enough; the chart is refused when neither is selected.
bool wChartView::readDefinitionFromUi()
{
    if (!wLogDateRange1->isInputValid()) {
        modMessages::showMsgInvalidDateRange();
        return false;
    }
    if (!wLogCardholderGroups1->isAnyCardholderGroupSelected() && !wLogLocations1->isAnyLocationSelected()) {
        modMessages::showMsgSelectGroupOrLocationForChart();
        return false;
    }
    modChartView::applyChart(&m_definition, cboCharts->currentData().toInt());
    wLogDateRange1->ReadValuesFromUi(&m_definition.getDateChoice());
    // Must follow the line that reads the dates, as the interval is worked out from them.
    m_definition.determineIntervalFromDateChoice();
    wLogCardholderGroups1->ReadValuesFromUi(&m_definition.getCardSourceChoice());
    wLogLocations1->ReadValuesFromUi(&m_definition.getLocationChoice());
    return true;
}

void wChartView::cmdDisplay_Click()
{
    if (!readDefinitionFromUi())
        return;
    const auto recordset = modChartView::getRecordSetForChartView(&m_definition, m_cardSourceId, m_locationId);
    const modChartView::ChartData data = modChartView::readChartData(recordset.get());
    QChart* chart = MSChart1->chart();
    // The previous series and axes go before the empty test, so that no old data is left in the
    // chart when there is nothing to show.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);
    if (data.isEmpty()) {
        lblMsg->setText(t("There is no data to be displayed."));
        showChart(false);
        return;
    }
    const int type = cboChartType->currentData().toInt();
    qint64 maximum = 0;
    auto* categories = new QBarCategoryAxis;
    categories->append(data.categories);
    categories->setLabelsAngle(-60);
    if (type == ctLine) {
        chart->addAxis(categories, Qt::AlignBottom);
        for (const auto& s : data.series) {
            auto* line = new QLineSeries;
            line->setName(s.name);
            for (int i = 0; i < s.values.size(); ++i) {
                // Point i is placed at x = i, the position of label i on the category axis.
                line->append(i, double(s.values[i]));
                maximum = std::max(maximum, s.values[i]);
            }
            chart->addSeries(line);
            // Counted after the line was added, so the first line gets 1, the number seriesColour
            // expects.
            const int number = int(chart->series().size());
            connect(line, &QLineSeries::clicked, this, [this, number] { changeSeriesColour(number); });
        }
    } else {
        QAbstractBarSeries* bars = type == ctStackedBar ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                                        : static_cast<QAbstractBarSeries*>(new QBarSeries);
        // Running height of each category's stack, as the value axis must reach the top of the
        // whole stack: values 7 and 8 in one category give a maximum of 15 stacked but 8 side by
        // side. There is one slot for each category, so a series may not hold more values than
        // there are categories.
        QList<qint64> stacked(data.categories.size(), 0);
        for (const auto& s : data.series) {
            auto* set = new QBarSet(s.name);
            for (int i = 0; i < s.values.size(); ++i) {
                *set << double(s.values[i]);
                stacked[i] += s.values[i];
                maximum = std::max(maximum, type == ctStackedBar ? stacked[i] : s.values[i]);
            }
            bars->append(set);
            const int number = int(bars->count());
            connect(set, &QBarSet::clicked, this, [this, number] { changeSeriesColour(number); });
        }
        // The series and the axis must both be in the chart before attachAxis can link them.
        chart->addSeries(bars);
        chart->addAxis(categories, Qt::AlignBottom);
        bars->attachAxis(categories);
    }
    auto* values = new QValueAxis;
    // The axis reaches at least 10, even when the values are all 0. Eleven ticks make ten steps: a
    // top of 10 gives steps of 1, a top of 40 steps of 4. The whole-number labels need a top that
    // divides by ten.
    values->setRange(0, std::max(10, modChartView::roundUpToTen(int(maximum))));
    values->setTickCount(11);
    values->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(values, Qt::AlignLeft);
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(values);
        if (type == ctLine)
            s->attachAxis(categories);
    }
    chart->setTitle(cboCharts->currentText());
    showChart(true);
}

// Print and Save follow the chart, so they can be pressed only while one is shown.
void wChartView::showChart(bool show)
{
    auto* stacked = qobject_cast<QStackedLayout*>(MSChart1->parentWidget()->layout());
    stacked->setCurrentWidget(show ? static_cast<QWidget*>(MSChart1) : static_cast<QWidget*>(lblMsg));
    cmdPrint->setEnabled(show);
    cmdSave->setEnabled(show);
}

// Read from the Save button, which showChart switches together with the chart. Qt also counts a
// button as disabled while its parent is, and the answer is then false too.
bool wChartView::isChartShown() const { return cmdSave->isEnabled(); }
QString wChartView::messageText() const { return lblMsg->text(); }
QChart* wChartView::chart() const { return MSChart1->chart(); }

bool wChartView::saveChartImage(const QString& path) const
{
    // expandedTo takes the larger of each dimension: a view of 500 by 600 gives an image of 640 by
    // 600. A new image has undefined pixels, hence the white fill.
    QImage image(MSChart1->size().expandedTo(QSize(640, 400)), QImage::Format_RGB888);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is written. render() keeps the view's
        // proportions, so an image of another shape gets white margins.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        MSChart1->render(&painter, QRectF(image.rect()));
    }
    QImageWriter writer(path);
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The suffix sets the format: CHART.TIF gives tiff and chart.jpg gives jpeg, while others are
    // used as they are. A suffix without an image writer makes write() fail, which is reported
    // below.
    writer.setFormat(suffix == QLatin1String("tif") ? QByteArray("tiff") : suffix == QLatin1String("jpg") ? QByteArray("jpeg") : suffix.toLatin1());
    if (!writer.write(image)) {
        modCLShare::reportError(QStringLiteral("wChartView.cmdSave_Click"), 5, writer.errorString());
        return false;
    }
    return true;
}

void wChartView::cmdSave_Click()
{
    const QString path = modDialogs::browseForSaveFile(
        t("Save Image as..."), QString(),
        QStringLiteral("BMP File (*.bmp);;JPEG File (*.jpg);;PNG File (*.png);;TIFF File (*.tif)"), QString(), QStringLiteral("bmp"));
    if (!path.isEmpty())
        saveChartImage(path);
}

// Prints on the report printer of the workstation profile. Nothing is started unless the dialog
// both returns true and sets exitStatus. Once startJob has succeeded, the function runs on to
// endJob, whatever happens to the pages.
void wChartView::cmdPrint_Click()
{
    modReportPrinting::PrintReportRequest request;
    request.locationId = m_locationId;
    request.cardSourceId = m_cardSourceId;
    request.printerSelectionOnly = true;
    if (!modReportPrinting::showDialog(request) || !request.exitStatus)
        return;
    auto workstation = modApp::getWorkstationOptions();
    if (!workstation)
        return;
    const auto target = workstation->getWorkstationProfile().getDeviceOptions().getReportPrinterSettings().getPrinterObject();
    if (!target || !target->startJob(cboCharts->currentText()))
        return;
    // The chart is drawn at the page's full printable size on each copy.
    for (int copy = 0; copy < std::max(1, request.copies); ++copy) {
        // A page that does not start ends the copies, yet the job is still closed below. The
        // loop's max() turns a count of 0 into one copy.
        if (!target->startPage())
            break;
        auto surface = target->getSurface();
        // Without a surface or painter nothing is drawn, but endPage still matches startPage.
        if (QPainter* painter = surface ? surface->painter() : nullptr) {
            const QRect page = painter->viewport();
            MSChart1->render(painter, QRectF(page));
        }
        target->endPage();
    }
    target->endJob();
}

// The charts module's entry (loaded when the report center is first made).
extern "C" Q_DECL_EXPORT infChartView* rallyon_charts_create(QWidget* parent) { return new wChartView(parent); }
namespace {
// The chart's colours as the colour dialog takes them: 0x00BBGGRR.
quint32 toBgr(const QColor& c) { return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16; }
// The reverse of toBgr, with red in the lowest byte: 0x00FF0000 gives red 0, green 0, blue 255.
QColor fromBgr(quint32 v) { return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)); }
} // namespace

// Takes a number from 1 and returns an invalid QColor when there is no series or the number is out
// of range. A bar chart keeps its sets in a single chart series, so the number picks a set; in a
// line chart it picks the line itself.
QColor wChartView::seriesColour(int series) const
{
    const auto list = chart() ? chart()->series() : QList<QAbstractSeries*>();
    if (list.isEmpty())
        return {};
    if (auto* bars = qobject_cast<QAbstractBarSeries*>(list.first()))
        return series >= 1 && series <= bars->count() ? bars->barSets().at(series - 1)->color() : QColor();
    if (series < 1 || series > list.size())
        return {};
    auto* line = qobject_cast<QLineSeries*>(list.at(series - 1));
    return line ? line->color() : QColor();
}

// seriesColour serves as the range test: a valid colour means that first() and at(series - 1)
// below exist. The chosen colour is applied only when the dialog returns true, and it lasts until
// cmdDisplay_Click builds new series.
void wChartView::changeSeriesColour(int series)
{
    const QColor current = seriesColour(series);
    if (!current.isValid())
        return;
    quint32 chosen = 0;
    bool transparent = false;
    if (!modDialogs::getLaunchers().showColorDialog(toBgr(current), false, false, chosen, transparent))
        return;
    const auto list = chart()->series();
    if (auto* bars = qobject_cast<QAbstractBarSeries*>(list.first()))
        bars->barSets().at(series - 1)->setColor(fromBgr(chosen));
    else if (auto* line = qobject_cast<QLineSeries*>(list.at(series - 1)))
        line->setColor(fromBgr(chosen));
}
