#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

#include <memory>

class QImage;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class clsAdminResCardSource;
class clsAdminResLocation;
class clsDepreciationReport;
class wRecordSelectorWizard;

// The depreciation report page of the report center: the assets are chosen with the record
// selector, then the report is shown with Print, Save and E-mail; the host's Next reads "Update" there
// and writes the calculated values back to the records.
class wDepreciationReport : public QWidget
{
    Q_OBJECT
public:
    explicit wDepreciationReport(QWidget* parent = nullptr);
    ~wDepreciationReport() override;

    void Initialize();
    void NextButtonClicked();
    void BackButtonClicked();
    bool getIsFirstFrame() const;
    bool getIsLastFrame() const { return m_frame == 1; }
    clsDepreciationReport* getReport() const { return m_report.get(); }

    wRecordSelectorWizard* wRecordSelectorWizard1 = nullptr;
    QLabel* lblDepreciationReportTitle = nullptr;
    QLabel* lblDepreciationInstructions = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdEmail = nullptr;
    QTableWidget* wRecordList1 = nullptr;

    // Save's file: the selected report rows (every row when none is selected) with a caption line,
    // comma-separated to a ".csv" file, tab-separated otherwise. False when nothing was written.
    bool saveReportTo(const QString& path);
    // The report positions (1-based, in report order) of the rows selected in the list, however
    // it is sorted; none when nothing is selected. Save and E-mail act on these.
    QList<int> selectedReportRows() const;

    // The instructions of a step (0 to 4); empty for any other.
    static QString stepInstructions(int step);

signals:
    void eveHideMe(int nextTask);
    void eveSetNextButton(bool show, bool enable, const QString& caption);
    void eveSetBackButton(bool show, bool enable, const QString& caption);
    void eveSetMainMenuButton(bool show, bool enable, const QString& caption);
    void eveGetCardSource(std::shared_ptr<clsAdminResCardSource>& cardSource);
    void eveGetLocation(std::shared_ptr<clsAdminResLocation>& location);
    void eveSetTitleAndDescForFrame(int step, const QString& title, const QString& instructions);
    // The host's background picture and this control's place in it (twips, added to by the host).
    void eveGetBackgroundPicture(int& top, int& left, bool firstScreen, QImage& picture);

public:
    // Each frame shows the part of the host's background that lies behind it.
    void drawBackground();
    QWidget* currentFrame() const;

private:
    std::shared_ptr<clsAdminResCardSource> cardSource();
    void showFrame(int frame);
    void createReport();
    void showReport();
    void cmdPrint_Click();
    void cmdSave_Click();
    void cmdEmail_Click();

    QStackedWidget* picFrame = nullptr;
    int m_frame = 0;
    clsEventQueue m_queue;
    std::unique_ptr<clsDepreciationReport> m_report;
};
