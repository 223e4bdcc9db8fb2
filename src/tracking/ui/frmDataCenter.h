#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "tracking/clsDailySchedule.h"

#include <QImage>
#include <QMainWindow>
#include <QMap>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QVBoxLayout;
class clsAdminResCardSource;
class clsDocument;
class clsAdminResLocation;
class clsDataCenterDevices;
class clsKeyboardHooks;
class clsLicenceReaderPort;
class wAdminResCardSourceCombo;
class wDataCenterSetup;
class wGlobalSearch;

// The main window of the tracking product: a main menu of the tasks this user may run on this
// workstation and one hosted task screen at a time, with the window's own Next, Back and Main
// Menu buttons that the screen drives through its events. It also listens for scanned badges
// (background check-in), drives the turnstile, runs the daily automatic actions and can lock
// itself as a kiosk.
//
// A hosted task screen is a QWidget that implements IFrameSet and raises, as Qt signals, the
// subset of these events it needs: eveHideMe() or eveHideMe(int), eveSetNextButton(bool,bool,
// QString[,bool]), eveSetBackButton(bool,bool,QString), eveSetMainMenuButton(bool,bool,QString),
// eveGetCardSource(std::shared_ptr<clsAdminResCardSource>&), eveGetLocation(std::shared_ptr<
// clsAdminResLocation>&), eveGetIsKioskMode(bool&), eveAreWatchlistErrorsPresent(bool&),
// eveGetDataCenterTask(int&), eveUnlockTurnstile(bool), eveStartRegistrationTask(QString).
class frmDataCenter : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmDataCenter(QWidget* parent = nullptr);
    ~frmDataCenter() override;

    // A factory of the screen of a task; the window owns what it returns.
    using ScreenFactory = std::function<QWidget*(QWidget* parent)>;
    static void registerTaskScreen(int task, ScreenFactory factory);

    int getCurrentTask() const { return m_currentTask; }
    bool isKioskMode() const { return m_kioskMode; }
    clsEventQueue& eventQueue() { return m_eventQueue; }
    clsDataCenterDevices* devices() const { return m_devices; }
    QWidget* taskScreen(int task) const;

    bool isTaskAvailable(int task) const;
    bool isTaskEnabled(int task, bool bannerShown, bool watchListError) const;
    void showTask(int task);
    void startTask(int task);
    void switchToTask(int task);
    void hideCurrentTask();
    void openTaskSetup();
    void returnToTask(int task);
    void showMainMenu(bool show);

    void setNextButton(bool visible, bool enabled, const QString& caption, bool isDefault);
    void setAltNextButton(bool visible, bool enabled, const QString& caption);
    void setBackButton(bool visible, bool enabled, const QString& caption);
    void setMainMenuButton(bool visible, bool enabled, const QString& caption);
    void setBackButtonToTaskSetup();

    std::shared_ptr<clsAdminResCardSource> getSelectedCardSource() const;
    // The selected group's design document; none without a group.
    std::shared_ptr<clsDocument> getCardSourceDocument() const;
    bool isGroupImageShown() const;
    // The selected group's picture fitted into its box on the main menu, when it is to be shown.
    void positionGroupImage();
    // Whether ID-document scanning is offered for registration.
    bool isCardScanAvailable() const;
    std::shared_ptr<clsAdminResLocation> getCurrentLocation();
    int getCurrentLocationID();
    void loadCurrentLocation();
    // True when the banner must show; watchListError says whether the problem is the watch list.
    bool checkDataSource(bool& watchListError);
    bool areWatchlistErrorsPresent();
    QString getBannerText() const;

    void initializeUI(bool startTask, int task);
    void reloadWindow(bool clearPendingUpdate, int task);
    void refreshMenusByRole();
    void showMenus(bool show);

    void setKioskMode(bool enter);
    void exitKioskMode();
    void updateKeyboardHook();
    void updateScannerCapture();
    void configureCommPorts(bool enable);
    void openTurnstile(bool isCheckIn);

    bool isSynchronizationOn() const;
    void enableSynchronizeTimer();
    void enableAutomaticActionsTimer();
    void showNotificationBar(bool visible);
    void loadUpdatedConfiguration();
    bool isNotificationBarShown() const { return m_notificationBarShown; }
    // The minute ticks; public so the periodic work can be driven at chosen times.
    void tmrSynchronize_Timer();
    void tmrAutoCheckOut_Timer();
    // The card scanner's poll: a card inserted while the main menu shows starts the registration.
    void tmrScanShell_Timer();
    // Starts or stops the poll; with prepare, a session not yet prepared is prepared once per
    // window when card scanning is offered.
    void enableCardScannerPolling(bool activate, bool prepare);
    bool isCardScannerPolling() const;
    // The passport reader's scan session: a document read at the main menu opens registration.
    void enableIDDocumentScan(bool activate);
    bool isIDDocumentScanActive() const;
    // The window's activation and deactivation: the scanners run only while it is active.
    void Form_Activate();
    void Form_Deactivate();
    void runAutoCheckOut();
    void runAutoMarkAbsent();

    // Searches the chosen groups from the main menu and opens the result; false when nothing
    // was found or the search was cancelled.
    bool runGlobalSearch(const QString& text);

    // Stand-ins for the daily actions (tests); by default the event log's automatic check-out
    // and absence marking run.
    using DailyAction = std::function<void(int locationId)>;
    void setDailyActions(DailyAction autoCheckOut, DailyAction autoMarkAbsent);
    // The smallest size the window can be given, in pixels of its screen.
    void applyMinimumSize();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void cmdNext_Click();
    void cmdAltNext_Click();
    void cmdBack_Click();
    void cmdMainMenu_Click();
    void cmdSetup_Click();
    void cmdTask_Click();
    void cmdRecordCenter_Click();
    void cmdEvacuationReport_Click();
    void cmdConfigureWatchList_Click();
    void cmdDisableWatchList_Click();
    void mnuFileLogout_Click();
    // "Configure Workstation Options...": the options dialog on the application's workstation.
    void configureWorkstationOptions();
    // "Configure Quendel Server Settings...": the server settings under their row's lock; when they
    // are stored the window is built again on the task. False when nothing was stored.
    bool configureServerSettings(int task);
    // "Configure Workstation" at the first showing, when the workstation asks for it, the user may
    // configure it and profiles are stored.
    void offerConfigureWorkstation();
    void mnuFileKioskMode_Click();
    void tmrExitKioskMode_Timer();
    void wAdminResCardSourceCombo1_eveCardSourceSelected();
    void wAdminResCardSourceCombo1_eveListChanged();

    // Answers of the hosted screens' events.
    void screen_eveHideMe();
    void screen_eveHideMeTo(int next_task_);
    void screen_eveSetNextButton(bool show_, bool enable_, const QString& caption_);
    void screen_eveSetNextButtonDefault(bool show_, bool enable_, const QString& caption_, bool default_);
    void screen_eveSetBackButton(bool show_, bool enable_, const QString& caption_);
    void screen_eveSetMainMenuButton(bool show_, bool enable_, const QString& caption_);
    void screen_eveGetCardSource(std::shared_ptr<clsAdminResCardSource>& card_source_);
    void screen_eveGetLocation(std::shared_ptr<clsAdminResLocation>& location_);
    void screen_eveGetIsKioskMode(bool& is_kiosk_mode_);
    void screen_eveAreWatchlistErrorsPresent(bool& present_);
    void screen_eveGetDataCenterTask(int& data_center_task_);
    void screen_eveUnlockTurnstile(bool is_check_in_);
    void screen_eveStartRegistrationTask(const QString& card_holder_id_);
    void screen_eveToggleDataCapture(bool enabled_);
    void screen_eveScannerCompleted();
    void screen_eveGetBackgroundPicture(int& top_, int& left_, bool is_first_screen_, QImage& picture_);

private:
    bool mayLeaveRecordEdits();
    void buildWindow();
    void buildMenus();
    QWidget* buildMainMenu();
    QWidget* buildLowerFrame();
    // What the window calls on a hosted screen.
    struct HostedScreen {
        QWidget* widget = nullptr;
        std::function<void()> initialize;
        std::function<void(int task, int previousTask)> reset;
        std::function<void()> next;
        std::function<void()> back;
        std::function<bool()> isFirstStep;
        std::function<void()> focus;
    };
    static HostedScreen hostFrameSet(QWidget* widget);
    HostedScreen* ensureScreen(int task);
    HostedScreen* hostedScreen(int task);
    void connectScreen(QWidget* screen);
    bool isFirstFrameOfTaskActive(QWidget* screen);
    void clearTaskInitialized();
    // Brings the selected group's session up to date and lays this workstation's column
    // attributes over its record view.
    void synchronizeSelectedSession();
    void showRecordCenter(bool show);
    void showEvacuationReportButton(bool show);
    void showSetupButton(bool show);
    void showCardSourceCombo(bool show);
    bool isSetupAllowed() const;
    bool isGlobalSearchEnabled() const;
    void showSetupForIncompleteConfiguration();
    void hideAllTaskScreens();
    void onIdentifierIntercepted(const QString& data);
    void leaveCurrentRecordTask();
    // Runs the action when the schedule is due at the time and the window is free.
    void runDailyAction(clsDailySchedule& schedule, const QTime& at, const std::function<void()>& action);

    int m_currentTask = 0;
    bool m_taskInitialized[17] = {};
    bool m_kioskMode = false;
    bool m_registrationDataCapture = false;
    bool m_scannerCaptureOn = false;
    bool m_firstActivationDone = false;
    // Set once this window has prepared the card scanner's session, so a missing driver is told once.
    bool m_scanShellPreparedHere = false;
    bool m_listOutOfDate = false;
    bool m_notificationBarShown = false;
    int m_minutesSinceSyncCheck = 0;
    clsEventQueue m_eventQueue;
    clsDailySchedule m_autoCheckOutSchedule;
    clsDailySchedule m_autoMarkAbsentSchedule;
    DailyAction m_autoCheckOut;
    DailyAction m_autoMarkAbsent;
    std::shared_ptr<clsAdminResLocation> m_currentLocation;
    QString m_bannerText;

    clsDataCenterDevices* m_devices = nullptr;
    // The serial licence reader, open while the registration's scan step asks for its reads.
    clsLicenceReaderPort* m_licencePort = nullptr;
    void deliverRegistrationData(const QString& data);
    clsKeyboardHooks* m_keyboardHooks = nullptr;
    QTimer* tmrSynchronize = nullptr;
    QTimer* tmrAutoCheckOut = nullptr;
    QTimer* tmrTurnstileDelay = nullptr;
    QTimer* tmrExitKioskMode = nullptr;
    QTimer* tmrScanShell = nullptr;

    QMenu* mnuFile = nullptr;
    QMenu* mnuAdmin = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuFileLogout = nullptr;
    QAction* mnuFileKioskMode = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuFileQuendelServer = nullptr;
    QAction* mnuAdminGlobalSettings = nullptr;
    QAction* mnuAdminWorkstationSettings = nullptr;

    QWidget* picNotificationBar = nullptr;
    QLabel* whlSyncMessage = nullptr;
    QVBoxLayout* m_workLayout = nullptr;
    // The window's background: the plain colour and the welcome image laid out by its mode, both
    // the size of the area above the lower frame, rebuilt on every resize.
    QWidget* m_central = nullptr;
    QWidget* fraLowerFrame = nullptr;
    QLabel* imgRallyonLogo = nullptr;
    // The on-screen keyboard above the lower frame, and the lower frame's button that shows it.
    QWidget* fraKeyboard = nullptr;
    QPushButton* chkShowHideKeyboard = nullptr;
    bool isKeyboardShown();
    void layoutKeyboardFrame();
    QImage m_plainBackground;
    QImage m_decoratedBackground;
    void buildBackgroundPictures();
    bool isDecoratedBackgroundShown();
    void showProductLogo();
    QWidget* picMainMenuContainer = nullptr;
    wAdminResCardSourceCombo* wAdminResCardSourceCombo1 = nullptr;
    QFrame* lineSep1 = nullptr;
    QFrame* lineSep2 = nullptr;
    QMap<int, QPushButton*> cmdTask;
    QPushButton* cmdRecordCenter = nullptr;
    QLabel* imgGroupImage = nullptr;
    QLabel* lblDBError = nullptr;
    QPushButton* cmdConfigureWatchList = nullptr;
    QPushButton* cmdDisableWatchList = nullptr;
    QLabel* lblExitKioskMode = nullptr;
    QPushButton* cmdEvacuationReport = nullptr;
    QPushButton* cmdSetup = nullptr;
    QLineEdit* globalSearchBox1 = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdMainMenu = nullptr;
    QPushButton* cmdAltNext = nullptr;
    QPushButton* cmdNext = nullptr;
    QMap<int, QWidget*> m_screens;
    QMap<int, HostedScreen> m_hosted;
    wDataCenterSetup* wDataCenterSetup1 = nullptr;
    wGlobalSearch* wGlobalSearch1 = nullptr;
};
