#pragma once

#include <QMap>
#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class clsArrayList;
class clsTokenValuePairList;
class clsWDOColumnAttributesList;
class clsWDORecordset;
class wLogDateRangeBar;

// Time and attendance: the completed attendance entries of a group (or one person) over a date
// range, with each person's running hours, or one total per person; printed as a column report.
class wAttendanceReport : public QWidget
{
    Q_OBJECT
public:
    explicit wAttendanceReport(QWidget* parent = nullptr);
    ~wAttendanceReport() override;

    // Nothing is read until the user presses "Generate Report >>".
    void initializeControl(int cardSourceId, const QString& cardHolderId, int locationId, bool showForCardHolder,
                           const QString& attendee, const clsTokenValuePairList* reportFieldCaptions);
    QList<QWidget*> getControls() const;
    void generateReport();
    void cmdPrint_Click();
    void cmdSave_Click();
    // Save's file: every row with the shown columns under their captions, comma-separated to a
    // ".csv" file, tab-separated otherwise. False when nothing was written.
    bool saveReportTo(const QString& path);
    int rowCount() const;
    // The entry buttons: a new entry, the selected entries changed together, or deleted.
    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdDelete_Click();
    // A row's link (a double click): that entry in the entry dialog, for users who may change entries.
    void viewRecord(int position);
    std::shared_ptr<clsArrayList> retrieveAttendanceListFromSelectedRecords();

    wLogDateRangeBar* wldrbDateRange = nullptr;
    QCheckBox* chkCalculateTotals = nullptr;
    QPushButton* cmdDisplay = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSave = nullptr;
    QTableWidget* wRecordSelector1 = nullptr;
    QLabel* lblMsg = nullptr;
    QLabel* lblHoursCaption = nullptr;
    QLabel* lblHours = nullptr;
    QWidget* fraModificationButtons = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdModify = nullptr;
    QPushButton* cmdDelete = nullptr;

private:
    void showRows();
    void updateEntryButtons(bool enabled);
    bool totalsShown() const;
    std::shared_ptr<clsWDOColumnAttributesList> reportColumns() const;

    int m_cardSourceId = 0;
    QString m_cardHolderId;
    int m_locationId = 0;
    bool m_person = false;
    QString m_attendee;
    std::unique_ptr<clsTokenValuePairList> m_captions;
    std::shared_ptr<clsWDORecordset> m_rows;
    bool m_totals = false;
    QStringList m_hidden;
    QMap<QString, QString> m_shownCaptions;
};
