#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "tracking/clsCardSourceSession.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QTimer;
class clsAdminResCardSource;
class clsAdminResLocation;
class clsSelectionList;
class clsWDORecordset;
class clsWDOSession;
class wRecordManage;
class wRecordSelector;
class wRecordSearch;

// The task screen of Find Record and Today's List: find one record of the current card source
// (by the search panel, or from the people expected today), show it on the record-found screen,
// act on it and confirm a check-in or check-out for four seconds. The host owns the Next, Back and
// Main Menu buttons and answers every request; the screen keeps no card source of its own.
class wRecordLookup : public QWidget
{
    Q_OBJECT
public:
    enum FrameIndex : int { frSearch = 0, frTodaysList = 1, frRecordFound = 2, frConfirmation = 3 };
    static constexpr int kConfirmationMs = 4000;

    explicit wRecordLookup(QWidget* parent = nullptr);

    void Initialize();
    void ResetUI(bool isTodaysListMode);
    void NextButtonClicked();
    void BackButtonClicked();
    bool isFirstFrameOfTaskActive();
    QList<QWidget*> getControls() const;
    int getActiveFrame() const { return m_activeFrame; }

    // Today's List.
    void initializeTodaysList();
    bool loadExpectedVisitor();
    bool isTodaysListEnabled();

    // The data session of the current card source that every frame works on.
    std::shared_ptr<clsWDOSession> getDataSession();

    // Controls, public so that the host and tests reach them by their names.
    QList<QWidget*> picFrame;
    wRecordSearch* wRecordSearch1 = nullptr;
    QLabel* lblRecordTitle = nullptr;
    QLabel* lblRecordInstructions = nullptr;
    wRecordManage* wRecordManage1 = nullptr;
    QLabel* lblConfirmationTitle = nullptr;
    QLabel* lblConfirmationInstructions = nullptr;
    QTimer* tmrFinish = nullptr;
    QLabel* lblTodaysList = nullptr;
    QLabel* lblTodaysListDesc = nullptr;
    QLabel* lblTodaysListFilter = nullptr;
    QWidget* fraTodaysListButtons = nullptr;
    QPushButton* cmdUpdateExpectedVisitors = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCheckIn = nullptr;
    QPushButton* cmdCheckOut = nullptr;
    QPushButton* cmdMarkTardyUnexcused = nullptr;
    QPushButton* cmdMarkTardyExcused = nullptr;
    QPushButton* cmdMarkAbsent = nullptr;
    // The people expected today, one row per record of the session (row i is record i + 1).
    wRecordSelector* wrsExpectedVisitors = nullptr;
    QLabel* lblTodaysListError = nullptr;

signals:
    void eveTaskFinished();
    void eveSetNextButton(bool visible, bool enabled, const QString& caption);
    void eveSetBackButton(bool visible, bool enabled, const QString& caption);
    void eveSetMainMenuButton(bool visible, bool enabled, const QString& caption);
    void eveGetBackgroundPicture(int& top, int& left, bool isFirstScreen, QImage& picture);
    void eveGetCardSource(std::shared_ptr<clsAdminResCardSource>& cardSource);
    void eveGetLocation(std::shared_ptr<clsAdminResLocation>& location);
    void eveAreWatchlistErrorsPresent(bool& present);
    void eveGetIsKioskMode(bool& isKioskMode);
    void eveStartRegistrationTask(const QString& cardHolderID);
    void eveCaptureTabEvents();
    void eveReleaseTabEvents();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void tmrFinish_Timer();
    void cmdUpdateExpectedVisitors_Click() { initializeTodaysList(); }
    void cmdCheckIn_Click() { todaysListCheckInOut(true); }
    void cmdCheckOut_Click() { todaysListCheckInOut(false); }
    void cmdMarkAbsent_Click();
    void cmdMarkTardyUnexcused_Click() { markSelectedTardy(false); }
    void cmdMarkTardyExcused_Click() { markSelectedTardy(true); }
    void cmdPrint_Click();
    void wrsExpectedVisitors_selectionChanged();
    void wrsExpectedVisitors_viewRecord(int recordPosition);
    void wrsExpectedVisitors_eveGetColumnVisibility(const QString& columnName, bool& isVisible);
    void wrsExpectedVisitors_eveGetAdjustedCellValue(const QString& columnName, QString& cellValue, unsigned& textColor);

private:
    std::shared_ptr<clsAdminResCardSource> getCardSource();
    std::shared_ptr<clsAdminResLocation> getLocation();
    clsWDORecordset* getLinkedRecordset();
    void wireChildren();
    void initializeRecordSearch();
    QString idColumnCaption();
    void navigateFrames(bool forward);
    bool enterFrame(int frame, bool forward);
    void showFrame(int frame);
    void finishTask();
    bool findRecord(bool& cancelled, bool& multiple);
    void autoSelectCardSource(const QString& id);
    void revertAutoSelectedCardSource();
    void setConfirmation(bool checkIn, bool success, const QString& failureMessage);
    void arrangeTodaysListButtons();
    void enableTodaysListButtons();
    clsSelectionList selectedRecords();
    void todaysListCheckInOut(bool checkIn);
    void markSelectedTardy(bool excused);
    // The user's roles as they are now: a right taken away after the buttons were shown counts.
    bool mayTrackPeople() const;
    bool mayPrint() const;

    int m_activeFrame = -1;
    bool m_todaysListMode = false;
    bool m_shown = false;
    clsEventQueue m_queue;
    clsCardSourceSession m_session;
};
