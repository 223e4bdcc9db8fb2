#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QStackedLayout;
class clsAdminResCardSource;
class clsItemDesc;
class clsWDOSession;
class wDOFilterList;
class wRecordSelector;

// "Query Records": runs one of the group's stored filters over a copy of its data session and
// shows the matching records, which can be printed as a column report, saved or e-mailed.
class wRecordQuery : public QWidget
{
    Q_OBJECT
public:
    explicit wRecordQuery(QWidget* parent = nullptr);
    ~wRecordQuery() override;

    // A missing card source is replaced by a new empty one, handed back through the argument.
    void initializeUI(std::shared_ptr<clsAdminResCardSource>& cardSource, int locationId, bool showRecordLinks);
    void ResetUI();
    QList<QWidget*> getControls() const;
    void showFilteredRecords();
    bool getIsPrintEnabled() const;
    bool getIsExportEnabled() const;
    bool getIsEmailEnabled() const;
    void printDisplayedRecords();
    void exportDisplayedRecords();
    void emailDisplayedRecords();
    // What "Save" writes, without the file dialog.
    bool exportDisplayedRecordsTo(const QString& path);

    wDOFilterList* filterList() const { return wDOFilterList1; }
    wRecordSelector* recordList() const { return wRecordSelector1; }
    QString lastUpdatedText() const;
    QString messageText() const;
    bool areResultsShown() const;

    QPushButton* cmdDisplay = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdEmail = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void eveOpenRecord(int cardSourceId, const QString& recordId);
    void eveListFocusChanged(bool hasFocus);

private:
    void onSelectFilter(clsItemDesc* item);
    void onViewRecord(int position);
    void displayRecords(bool requested);
    void reloadFilters();

    clsEventQueue m_busy;
    std::shared_ptr<clsAdminResCardSource> m_cardSource;
    int m_locationId = -1;
    bool m_showRecordLinks = true;
    std::shared_ptr<clsItemDesc> m_selectedFilter;
    std::shared_ptr<clsWDOSession> m_session;
    // The group's own session, whose command the stored-filter list edits filters on.
    std::shared_ptr<clsWDOSession> m_groupSession;
    wDOFilterList* wDOFilterList1 = nullptr;
    QLabel* lblLastUpdated = nullptr;
    wRecordSelector* wRecordSelector1 = nullptr;
    QGroupBox* fraMessage = nullptr;
    QLabel* lblMsg = nullptr;
    QStackedLayout* m_results = nullptr;
    bool m_resultsShown = false;
};
