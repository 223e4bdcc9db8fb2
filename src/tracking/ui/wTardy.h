/*
 * Declares one widget that serves two tasks, told apart by a stored task number, and shows its
 * work as a set of numbered frames. It draws no navigation buttons of its own: it signals the
 * visibility, enabled state and caption it wants, and the host calls the button methods in return.
 * The picture, card source and location are requested through signals with reference arguments
 * that the connected slot fills in, so those connections must be direct for the answer to be there
 * when emit returns.
 */
#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "tracking/clsCardSourceSession.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class clsAdminResCardSource;
class clsAdminResLocation;
class clsWDOSession;
class wManualUpdateFields;
class wRecordManage;
class wRecordSearch;

// The attendance task screen of Mark Tardy (task 12) and Mark Absent (task 13): find a person,
// show the record, ask the manual-update values, mark, check in and print the slip, and show a
// summary; or mark a batch of identifiers and show its results. The host owns the Next, Back,
// alternate Next and Main Menu buttons and answers every request.
class wTardy : public QWidget
{
    Q_OBJECT
public:
    // The fixed int base lets these values pass directly as the int frame numbers that
    // getActiveFrame, enterFrame and showFrame use.
    enum Frame : int { frFind = 0, frRecord = 1, frManualUpdate = 2, frSummary = 3, frBatchResults = 4 };

    explicit wTardy(QWidget* parent = nullptr);

    void initializeContol();
    void ResetUI(int task);
    void BackButtonClicked();
    void NextButtonClicked();
    // Q_INVOKABLE allows a call by name through Qt's meta-object system, so a rename can break
    // such a caller without a compile error.
    Q_INVOKABLE void AlternateNextButtonClicked();
    bool isFirstFrameOfTaskActive() const;
    QList<QWidget*> getControls() const;
    int getActiveFrame() const { return m_activeFrame; }
    int getTask() const { return m_task; }
    QString getBatchResultsText() const;

    // The widget pointers start null and the class declares no destructor, so the widgets need a
    // Qt parent to be freed.
    QList<QWidget*> picFrame;
    wRecordSearch* wRecordSearch1 = nullptr;
    QLabel* lblRecordTitle = nullptr;
    QLabel* lblRecordInstructions = nullptr;
    wRecordManage* wRecordData1 = nullptr;
    QLabel* lblManualUpdateTitle = nullptr;
    QLabel* lblManualUpdateDesc = nullptr;
    wManualUpdateFields* wManualUpdateFields1 = nullptr;
    QLabel* lblConfirmationTitle = nullptr;
    QLabel* lblConfirmationInstructions = nullptr;
    QLabel* lblSummary = nullptr;
    QLabel* lblMarkTardyResult = nullptr;
    QLabel* lblPrintTardySlipResult = nullptr;
    QLabel* lblCheckInResult = nullptr;
    QPushButton* cmdCheckIn = nullptr;
    QPushButton* cmdPrintTardySlip = nullptr;
    QLabel* lblBatchResultsTitle = nullptr;
    QLabel* lblBatchResultsDesc = nullptr;
    QPlainTextEdit* txtBatchResults = nullptr;
    QPushButton* cmdSaveBatchResults = nullptr;

signals:
    void eveTaskFinished(int nextTask);
    void eveSetNextButton(bool visible, bool enabled, const QString& caption);
    void eveSetBackButton(bool visible, bool enabled, const QString& caption);
    void eveSetMainMenuButton(bool visible, bool enabled, const QString& caption);
    void eveSetAlternateNextButton(bool visible, bool enabled, const QString& caption);
    void eveGetBackgroundPicture(int& top, int& left, bool isFirstScreen, QImage& picture);
    // With no slot connected the pointer stays as the emitter passed it, so the result has to be
    // tested for null.
    void eveGetCardSource(std::shared_ptr<clsAdminResCardSource>& cardSource);
    void eveGetLocation(std::shared_ptr<clsAdminResLocation>& location);
    void eveCaptureTabEvents();
    void eveReleaseTabEvents();

private slots:
    void cmdCheckIn_Click();
    void cmdPrintTardySlip_Click();
    void cmdSaveBatchResults_Click();

private:
    std::shared_ptr<clsAdminResCardSource> getCardSource();
    std::shared_ptr<clsWDOSession> getDataSession();
    void initializeRecordSearch();
    bool manualUpdateRequired();
    bool autoSelectionBlocked(const clsAdminResCardSource* cs);
    bool canLeaveFrame(int frame);
    void walk(bool forward);
    bool enterFrame(int frame, bool forward);
    void showFrame(int frame);
    QString actionCaption() const;
    bool findStep(bool& cancelled, bool& multiple);
    bool executeRecordSearch(const QString& givenId, bool& cancelled, bool& skipped, bool& multiple);
    void autoSelectCardSource(const QString& id, bool& skipped);
    void restoreCardSource();
    bool executeAction(const QDateTime& eventDate);
    bool executeCheckIn();
    bool printSlip();
    void fillSummary();
    bool executeBatch();
    bool offerToClearScanner();
    int currentPosition();

    int m_task = 12;
    // No Frame has the value -1, so getActiveFrame can answer a number that must not be used as an
    // index.
    int m_activeFrame = -1;
    bool m_batchMode = false;
    bool m_excused = false;
    bool m_actionSucceeded = false;
    // Kept apart from the success flag so that a check-in not tried (false, false) differs from
    // one that failed (true, false).
    bool m_checkInAttempted = false;
    bool m_checkInSucceeded = false;
    bool m_slipPrinted = false;
    // Held by value, which is why these two classes need their full headers while the others are
    // only forward declared.
    clsEventQueue m_queue;
    clsCardSourceSession m_session;
};
