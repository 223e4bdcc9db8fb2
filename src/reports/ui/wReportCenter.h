#pragma once

#include "platform/recordset/AdoRecordset.h"
#include "tracking/IFrameSet.h"

#include <QWidget>

#include <memory>

class QImage;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class clsAdminResCardSource;
class clsAdminResLocation;
class infChartView;
class wAttendanceReport;
class wChartView;
class wDepreciationReport;
class wLogView;
class wRecordQuery;
class wRecordManage;
class clsWDOColumnAttributesList;
class clsWDOSession;

// The "Report Center" task page of the data center: a menu of reports and one frame per report.
// The event-log view, charts and the record query are built here; time and attendance, record
// management and the depreciation report hold their frames until their screens exist.
class wReportCenter : public QWidget, public IFrameSet
{
    Q_OBJECT
public:
    enum Frame : int { frMenu = 0, frLogs = 1, frCharts = 2, frAttendance = 3, frQuery = 4, frManage = 5, frDepreciation = 6 };

    explicit wReportCenter(QWidget* parent = nullptr);

    void Initialize() override;
    // The data center's entry: the evacuation task opens the logs alone.
    void ResetUI() override;
    void ResetUI(bool logsOnly, bool evacuationOnly = false);
    void NextButtonClicked() override;
    void BackButtonClicked() override;
    bool IsFirstFrameActive() override { return isFirstFrameOfTaskActive(); }
    bool isFirstFrameOfTaskActive() const;

    int getActiveFrame() const { return m_activeFrame; }
    void showFrame(int frame);
    // The "Charts" screen; a notice in its place when the charts module cannot be loaded.
    QWidget* chartView() const { return m_chartWidget; }
    wLogView* logView() const { return wLogView1; }
    // The record query: runs it over the current group's records, prints what it shows.
    void cmdRunQuery_Click();
    void cmdPrintQuery_Click();
    void cmdEmailQuery_Click();
    wDepreciationReport* depreciationReport() const { return wDepreciationReport1; }
    wAttendanceReport* attendanceReport() const { return wAttendanceReport1; }
    int queryRowCount() const;
    wRecordQuery* recordQuery() const { return wRecordQuery1; }
    // Shows the record with this value in the group's ID field in "Manage Record"; false when
    // there is no such record (the page stays as it was).
    bool openRecord(const QString& recordId);
    wRecordManage* recordManage() const { return wRecordManage1; }

signals:
    void eveHideMe(int nextTask);
    void eveSetNextButton(bool show_, bool enable_, const QString& caption_);
    void eveSetBackButton(bool show_, bool enable_, const QString& caption_);
    void eveSetMainMenuButton(bool show_, bool enable_, const QString& caption_);
    void eveGetCardSource(std::shared_ptr<clsAdminResCardSource>& cardSource);
    void eveGetLocation(std::shared_ptr<clsAdminResLocation>& location);
    void eveGetDataCenterTask(int& task);
    // The host's background picture and this page's place in it (twips, added to by the host).
    void eveGetBackgroundPicture(int& top, int& left, bool firstScreen, QImage& picture);

private:
    QWidget* makeReportFrame(const char* title, const char* instructions, QWidget* content);
    void updateButtons();
    std::shared_ptr<clsAdminResCardSource> cardSource();
    std::shared_ptr<clsAdminResLocation> location();

    int m_activeFrame = frMenu;
    bool m_logsOnly = false;
    bool m_evacuationOnly = false;
    bool m_busy = false;
    QStackedWidget* picFrame = nullptr;
    QPushButton* cmdLogsAndReports = nullptr;
    QPushButton* cmdCharts = nullptr;
    QPushButton* cmdTimeAndAttendance = nullptr;
    QPushButton* cmdRecordQuery = nullptr;
    QPushButton* cmdDepreciationReport = nullptr;
    QLabel* lblLogsAndReportsInstructions = nullptr;
    infChartView* wChartView1 = nullptr;
    QWidget* m_chartWidget = nullptr;
    wLogView* wLogView1 = nullptr;
    wRecordQuery* wRecordQuery1 = nullptr;
    wRecordManage* wRecordManage1 = nullptr;
    std::shared_ptr<clsWDOSession> m_manageSession;
    std::shared_ptr<clsAdminResCardSource> m_manageSessionSource;
    std::shared_ptr<clsAdminResCardSource> m_queryCardSource;
    wDepreciationReport* wDepreciationReport1 = nullptr;
    wAttendanceReport* wAttendanceReport1 = nullptr;
};
