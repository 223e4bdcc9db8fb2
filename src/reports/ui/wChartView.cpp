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
#include "text/modL10.h"
#include "workstation/clsWorkstation.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeEdit>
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
enum ChartType { ctBar = 0, ctStackedBar = 1, ctLine = 2 };
} // namespace

wChartView::wChartView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wChartView"));
    auto* layout = new QGridLayout(this);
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
    cboDateRange = new QComboBox(this);
    cboDateRange->setObjectName(QStringLiteral("cboDateRange"));
    dtFrom = new QDateTimeEdit(this);
    dtTo = new QDateTimeEdit(this);
    dtFrom->setCalendarPopup(true);
    dtTo->setCalendarPopup(true);
    cboGroups = new QComboBox(this);
    cboGroups->setObjectName(QStringLiteral("cboGroups"));
    cboLocations = new QComboBox(this);
    cboLocations->setObjectName(QStringLiteral("cboLocations"));
    add("Select &Chart:", cboCharts, 0, 0);
    add("Chart &Type: ", cboChartType, 0, 2);
    add("Date Range:", cboDateRange, 1, 0);
    add("From:", dtFrom, 1, 2);
    add("To:", dtTo, 1, 4);
    add("Cardholder Groups:", cboGroups, 2, 0);
    add("Locations:", cboLocations, 2, 2);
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
    setMinimumSize(612, 325);   // 9180 by 4875 twips

    connect(cmdDisplay, &QPushButton::clicked, this, &wChartView::cmdDisplay_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &wChartView::cmdPrint_Click);
    connect(cmdSave, &QPushButton::clicked, this, &wChartView::cmdSave_Click);
    connect(cboDateRange, qOverload<int>(&QComboBox::currentIndexChanged), this, &wChartView::cboDateRange_Click);
    m_definition.getCardSourceChoice().setCardSourceOption(0);
    m_definition.getLocationChoice().setLocationOption(0);
}

void wChartView::initializeControl(int cardSourceId, const QString&, int locationId, bool)
{
    clearChartView();
    m_cardSourceId = cardSourceId;
    m_locationId = locationId;
    const QSignalBlocker block(cboDateRange);
    cboCharts->clear();
    for (int n = 0; n < modChartView::kChartCount; ++n)
        cboCharts->addItem(modChartView::getChartCaption(n), n);
    cboChartType->clear();
    cboChartType->addItem(t("Bar Chart"), ctBar);
    cboChartType->addItem(t("Stacked Bar Chart"), ctStackedBar);
    cboChartType->addItem(t("Line Chart"), ctLine);
    cboDateRange->clear();
    const std::pair<const char*, int> ranges[] = {
        {"Today", clsAdminLogChoiceDate::doToday}, {"Yesterday", clsAdminLogChoiceDate::doYesterday},
        {"This Week", clsAdminLogChoiceDate::doThisWeek}, {"Last Week", clsAdminLogChoiceDate::doLastWeek},
        {"This Month", clsAdminLogChoiceDate::doThisMonth}, {"Last Month", clsAdminLogChoiceDate::doLastMonth},
        {"This Year", clsAdminLogChoiceDate::doThisYear}, {"Last Year", clsAdminLogChoiceDate::doLastYear},
        {"Custom", clsAdminLogChoiceDate::doCustom}};
    for (const auto& [caption, option] : ranges)
        cboDateRange->addItem(t(caption), option);
    const QDate today = Clock::currentDate();
    dtFrom->setDateTime(today.startOfDay());
    dtTo->setDateTime(QDateTime(today, clsAdminLogChoiceDate::dayEndTime()));
    cboGroups->clear();
    cboGroups->addItem(t("Current Group"), 0);
    cboGroups->addItem(t("All Groups"), 1);
    cboLocations->clear();
    cboLocations->addItem(t("Current Location"), 0);
    cboLocations->addItem(t("All Locations"), 1);
    cboDateRange_Click();
}

void wChartView::cboDateRange_Click()
{
    const bool custom = cboDateRange->currentData().toInt() == clsAdminLogChoiceDate::doCustom;
    dtFrom->setEnabled(custom);
    dtTo->setEnabled(custom);
}

void wChartView::clearChartView()
{
    m_definition.getDateChoice().setDateOption(clsAdminLogChoiceDate::doToday);
    m_definition.getCardSourceChoice().setCardSourceOption(0);
    m_definition.getLocationChoice().setLocationOption(0);
    showChart(false);
    lblMsg->clear();
}

bool wChartView::readDefinitionFromUi()
{
    const int option = cboDateRange->currentData().toInt();
    if (option == clsAdminLogChoiceDate::doCustom && dtFrom->dateTime() >= dtTo->dateTime()) {
        modCLShare::showMessage(t("The selected date range is invalid.") + QStringLiteral("\r\n")
                                    + t("The From date needs to be earlier than the To date."),
                                modCLShare::vbOKOnly + modCLShare::vbExclamation, QString(), false);
        return false;
    }
    modChartView::applyChart(&m_definition, cboCharts->currentData().toInt());
    clsAdminLogChoiceDate& date = m_definition.getDateChoice();
    date.setDateOption(option);
    if (option == clsAdminLogChoiceDate::doCustom) {
        date.setStartDate(dtFrom->dateTime());
        date.setEndDate(dtTo->dateTime());
    }
    m_definition.determineIntervalFromDateChoice();
    m_definition.getCardSourceChoice().setCardSourceOption(cboGroups->currentData().toInt());
    m_definition.getLocationChoice().setLocationOption(cboLocations->currentData().toInt());
    return true;
}

void wChartView::cmdDisplay_Click()
{
    if (!readDefinitionFromUi())
        return;
    const auto recordset = modChartView::getRecordSetForChartView(&m_definition, m_cardSourceId, m_locationId);
    const modChartView::ChartData data = modChartView::readChartData(recordset.get());
    QChart* chart = MSChart1->chart();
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
                line->append(i, double(s.values[i]));
                maximum = std::max(maximum, s.values[i]);
            }
            chart->addSeries(line);
            const int number = int(chart->series().size());
            connect(line, &QLineSeries::clicked, this, [this, number] { changeSeriesColour(number); });
        }
    } else {
        QAbstractBarSeries* bars = type == ctStackedBar ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                                        : static_cast<QAbstractBarSeries*>(new QBarSeries);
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
        chart->addSeries(bars);
        chart->addAxis(categories, Qt::AlignBottom);
        bars->attachAxis(categories);
    }
    auto* values = new QValueAxis;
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

void wChartView::showChart(bool show)
{
    auto* stacked = qobject_cast<QStackedLayout*>(MSChart1->parentWidget()->layout());
    stacked->setCurrentWidget(show ? static_cast<QWidget*>(MSChart1) : static_cast<QWidget*>(lblMsg));
    cmdPrint->setEnabled(show);
    cmdSave->setEnabled(show);
}

bool wChartView::isChartShown() const { return cmdSave->isEnabled(); }
QString wChartView::messageText() const { return lblMsg->text(); }
QChart* wChartView::chart() const { return MSChart1->chart(); }

bool wChartView::saveChartImage(const QString& path) const
{
    QImage image(MSChart1->size().expandedTo(QSize(640, 400)), QImage::Format_RGB888);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        MSChart1->render(&painter, QRectF(image.rect()));
    }
    QImageWriter writer(path);
    const QString suffix = QFileInfo(path).suffix().toLower();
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
        if (!target->startPage())
            break;
        auto surface = target->getSurface();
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
QColor fromBgr(quint32 v) { return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)); }
} // namespace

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
