/*
 * Hosts the workstation's task screens in one main window and moves the user between them. A
 * request enters through showTask, which checks the data source and resolves the task;
 * switchToTask then checks the right, gets the screen from ensureScreen, initialises it when its
 * flag is clear, resets it and shows it. Screens answer through signals that connectScreen ties to
 * the screen_ slots. m_currentTask, m_kioskMode and m_bannerText are shared between these steps.
 * While m_eventQueue is busy, the timers and many of the handlers return at once, and so does
 * initializeUI, so a reload must run outside a lock.
 */
#include "tracking/ui/frmDataCenter.h"

#include "admin/clsAdminAccRoles.h"
#include "admin/clsAdminDBIAcc.h"
#include "admin/ui/frmCompanySetup.h"
#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "app/clsApp.h"
#include "util/clsItemDescList.h"
#include "workstation/modWorkstationProfiles.h"
#include "app/clsQuendelClientData.h"
#include "app/modMainCommon.h"
#include "base/modProductLabel.h"
#include "company/clsAdminDB.h"
#include "tracking/clsAdminDBIRes.h"
#include "company/clsCompanyAddress.h"
#include "company/modFileCompany.h"
#include "company/QuendelServerTransaction.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/format/clsWDORecordView.h"
#include "data/session/clsWDOSession.h"
#include "base/modDialogs.h"
#include "platform/Clock.h"
#include "platform/recordset/AdoConnection.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "tracking/IFrameSet.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/clsDataCenterDevices.h"
#include "tracking/modAdminDBILog.h"
#include "tracking/modDataCenterSearch.h"
#include "tracking/modDataCenterTasks.h"
#include "tracking/ui/wAdminResCardSourceCombo.h"
#include "tracking/ui/wCheckInAndOut.h"
#include "tracking/ui/wDataCenterSetup.h"
#include "tracking/ui/wGlobalSearch.h"
#include "tracking/ui/wRecordLookup.h"
#include "tracking/ui/wRecordManage.h"
#include "tracking/modWindowBackground.h"
#include "document/clsDocument.h"
#include "document/infScanner.h"
#include "devices/clsLicenceReaderPort.h"
#include "devices/modScannerScanShell.h"
#include "workstation/clsWorkstationDevices.h"
#include "tracking/ui/wOnScreenKeyboard.h"
#include "tracking/ui/wRecordCenter.h"
#include "util/modFilePathsCommon.h"
#include "workstation/clsWSAppearance.h"
#include "platform/EditionFeatures.h"
#include <QPainter>
#include "tracking/ui/wRecordPrint.h"
#include "tracking/ui/wTardy.h"
#include "tracking/ui/wTaskNotAvailable.h"
#include "tracking/ui/wNewRecord.h"
#include "admin/modWatchList.h"
#include "util/clsArrayList.h"
#include "workstation/clsKeyboardHooks.h"
#include "workstation/clsWorkstation.h"
#include "workstation/clsWorkstationProfile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

using namespace modDataCenterTasks;

namespace {

// Captions in this window are written as UTF-8 literals and pass through here, so the literal is
// also the key the translation is looked up by; changing its wording changes the lookup.
QString t(const char* text)
{
    return modL10::translate(QString::fromUtf8(text));
}

// The map is a function-local static, built on first use. A screen registered while another source
// file's globals are being initialised therefore finds a live map, whatever the initialisation
// order.
QMap<int, frmDataCenter::ScreenFactory>& screenFactories()
{
    static QMap<int, frmDataCenter::ScreenFactory> factories;
    return factories;
}

// Null until the workstation options exist, so callers test it first. The pointer leads into the
// options object; callers take it afresh into a local variable instead of keeping it, because the
// options may be replaced.
clsWorkstationProfile* profile()
{
    auto ws = modApp::getWorkstationOptions();
    return ws ? &ws->getWorkstationProfile() : nullptr;
}

// Null when nobody is logged in. The callers read null as "no rights", which keeps setup buttons
// and admin menus off without a separate login test.
const clsAdminAccRoles* roles()
{
    auto user = modApp::getCurrentUser();
    return user ? &user->getRoles() : nullptr;
}

// The screen a task shows; tasks sharing a screen share its key.
int screenKeyOf(int task)
{
    // The key indexes both m_screens and m_hosted. For example tcCheckIn and tcCheckOut both give
    // tcCheckInOut, so ensureScreen builds one wCheckInAndOut for the two, and the task passed to
    // its reset callback tells them apart. A new task that reuses a screen needs a case here, or
    // it gets a second widget.
    switch (task) {
    case tcTodaysList: return tcRecordLookup;
    case tcCheckIn: case tcCheckOut: return tcCheckInOut;
    case tcEvacuationReport: return tcLogsAndReports;
    case tcMarkAbsent: return tcMarkTardy;
    default: return task;
    }
}

} // namespace

// The order matters: the devices, the keyboard hook and the timers come first, then the window and
// the menus, and initializeUI last, because it starts or stops those timers, opens the ports, sets
// the hook and shows or hides the menus.
frmDataCenter::frmDataCenter(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmDataCenter"));
    // Qt deletes the window itself once a close is accepted, so it has to be created with new and
    // must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(modProductLabel::getApplicationTitle());
    m_devices = new clsDataCenterDevices(this);
    // The hooks are positional: the fourth answers whether the watch list is in error, the sixth
    // whether the window is busy. The empty places are passed as null, so inserting or reordering
    // a hook in the devices class changes what these lambdas mean.
    m_devices->setHooks({nullptr, nullptr, nullptr, [this] { return areWatchlistErrorsPresent(); }, nullptr,
                         [this] { return m_eventQueue.isBusy(); }});
    m_keyboardHooks = new clsKeyboardHooks(this);
    connect(m_keyboardHooks, &clsKeyboardHooks::eveInterceptedData, this, &frmDataCenter::onIdentifierIntercepted);
    // Licence data can arrive by two routes, the serial port object here and the framed data
    // handled by m_devices. Both end in deliverRegistrationData, which decides whether the
    // registration screen wants it.
    m_licencePort = new clsLicenceReaderPort(this);
    connect(m_licencePort, &clsLicenceReaderPort::licenceDataReceived, this, &frmDataCenter::deliverRegistrationData);
    connect(m_devices, &clsDataCenterDevices::eveRegistrationData, this, &frmDataCenter::deliverRegistrationData);

    tmrSynchronize = new QTimer(this);
    // One tick a minute. tmrSynchronize_Timer counts ticks and compares the count with the
    // profile's period as minutes, so another interval here would stretch or shrink that period.
    tmrSynchronize->setInterval(60000);
    connect(tmrSynchronize, &QTimer::timeout, this, &frmDataCenter::tmrSynchronize_Timer);
    tmrAutoCheckOut = new QTimer(this);
    tmrAutoCheckOut->setInterval(60000);
    connect(tmrAutoCheckOut, &QTimer::timeout, this, &frmDataCenter::tmrAutoCheckOut_Timer);
    tmrTurnstileDelay = new QTimer(this);
    // Started at once, unlike the other timers, which wait for the method that finds them needed.
    tmrTurnstileDelay->setInterval(1000);
    connect(tmrTurnstileDelay, &QTimer::timeout, m_devices, &clsDataCenterDevices::tmrTurnstileDelay_Timer);
    tmrTurnstileDelay->start();
    tmrScanShell = new QTimer(this);
    tmrScanShell->setInterval(1000);
    connect(tmrScanShell, &QTimer::timeout, this, &frmDataCenter::tmrScanShell_Timer);
    tmrExitKioskMode = new QTimer(this);
    // The kiosk label must be held for four seconds: the press starts this single shot and a
    // release before it fires stops it, both in eventFilter.
    tmrExitKioskMode->setInterval(4000);
    tmrExitKioskMode->setSingleShot(true);
    connect(tmrExitKioskMode, &QTimer::timeout, this, &frmDataCenter::tmrExitKioskMode_Timer);

    buildWindow();
    buildMenus();
    // The usual size, or the screen it opens on when that is smaller (high scale factors included);
    // room is left for the window frame.
    QSize size(1024, 720);
    // Sixteen pixels of width and 48 of height are kept for the frame. With 800 x 600 available
    // the bound is 784 x 552, so the window opens at that size; with 1920 x 1040 the bound is
    // larger than 1024 x 720 and changes nothing.
    if (const QScreen* shown = screen())
        size = size.boundedTo(shown->availableGeometry().size() - QSize(16, 48));
    resize(size);
    applyMinimumSize();
    // Passing false prepares the window without opening a task; showEvent opens the first one. The
    // exception is an incomplete configuration, for which initializeUI opens Setup by itself and
    // marks the first activation as done.
    initializeUI(false, tcDefaultTask);
}

// The layout is made for an outer size of at least 10000 x 9000 twips. A screen smaller than that
// (a high scale factor on a small one) caps it, with room for the frame, so the window still fits.
void frmDataCenter::applyMinimumSize()
{
    // There are 1440 twips to the inch, so at 96 dpi the least size is 10000 * 96 / 1440 = 667 by
    // 9000 * 96 / 1440 = 600 pixels.
    const QSize least(qRound(10000 * logicalDpiX() / 1440.0), qRound(9000 * logicalDpiY() / 1440.0));
    // The frame can be measured once the window is visible, which is why showEvent calls this
    // method again after the call in the constructor.
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize();
    QSize inner = least - frame;
    if (const QScreen* shown = screen())
        inner = inner.boundedTo(shown->availableGeometry().size() - QSize(16, 48));
    // Guards against a negative size, which the subtractions above could give on a very small
    // available area.
    setMinimumSize(inner.expandedTo(QSize(0, 0)));
}

// closeEvent unhooks as well; this covers a window destroyed without an accepted close, so that no
// hook is left pointing at it.
frmDataCenter::~frmDataCenter()
{
    m_keyboardHooks->unhook();
}

// The task must be a screen key as given by screenKeyOf: a factory stored under tcEvacuationReport
// would not be found, since that task looks under tcLogsAndReports. Register before the screen is
// first opened, because ensureScreen keeps what it built. A second registration for a key replaces
// the first, and keys that ensureScreen builds itself do not reach the factories.
void frmDataCenter::registerTaskScreen(int task, ScreenFactory factory)
{
    screenFactories().insert(task, std::move(factory));
}

// ---- window ----------------------------------------------------------------------------------

void frmDataCenter::buildWindow()
{
    // Stacks four parts from top to bottom: the notification bar, the scrolling work area with the
    // main menu and the screens, the on-screen keyboard and the lower button row. The lower frame
    // must exist before showProductLogo runs, as that sets the logo label and the evacuation
    // button made there.
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    picNotificationBar = new QWidget(central);
    picNotificationBar->setObjectName(QStringLiteral("picNotificationBar"));
    picNotificationBar->setStyleSheet(QStringLiteral("background-color: #FFFFE1;"));
    auto* bar = new QHBoxLayout(picNotificationBar);
    whlSyncMessage = new QLabel(modL10::translate(QStringLiteral("Configuration data has been updated on the <ST>. Click to load."),
                                                  {QStringLiteral("Quendel Server")}),
                                picNotificationBar);
    whlSyncMessage->setObjectName(QStringLiteral("whlSyncMessage"));
    whlSyncMessage->setCursor(Qt::PointingHandCursor);
    // A label has no clicked signal, so the click is caught as a mouse release in eventFilter,
    // which then loads the update.
    whlSyncMessage->installEventFilter(this);
    auto* close = new QPushButton(QStringLiteral("×"), picNotificationBar);
    close->setObjectName(QStringLiteral("picCloseNotificationBar"));
    close->setFlat(true);
    // Closing the bar leaves m_listOutOfDate set. The next full check in tmrSynchronize_Timer
    // brings the bar back if the list is still out of date.
    connect(close, &QPushButton::clicked, this, [this] { showNotificationBar(false); });
    bar->addWidget(whlSyncMessage, 1);
    bar->addWidget(close);
    picNotificationBar->hide();
    layout->addWidget(picNotificationBar);

    auto* work = new QWidget(central);
    m_workLayout = new QVBoxLayout(work);
    m_workLayout->setContentsMargins(0, 0, 0, 0);
    m_workLayout->addWidget(buildMainMenu());
    // Built with the window instead of on first use, because showMainMenu and cmdBack_Click use
    // wDataCenterSetup1 without testing it for null.
    wDataCenterSetup1 = new wDataCenterSetup(work);
    m_screens.insert(tcSetup, wDataCenterSetup1);
    {
        HostedScreen setup = hostFrameSet(wDataCenterSetup1);
        // Replaces the plain reset from hostFrameSet, which drops its arguments: Setup needs the
        // task it was opened from, and hands it back later through getCallingTask.
        setup.reset = [this](int, int previousTask) { wDataCenterSetup1->resetUI(previousTask); };
        m_hosted.insert(tcSetup, setup);
    }
    connectScreen(wDataCenterSetup1);
    // The options dialog may change what Setup offers, so Setup is reset after it. The stored
    // calling task is passed again; otherwise Setup would forget where it was opened from.
    connect(wDataCenterSetup1, &wDataCenterSetup::eveConfigureWorkstationOptions, this, [this] {
        configureWorkstationOptions();
        wDataCenterSetup1->resetUI(wDataCenterSetup1->getCallingTask());
    });
    connect(wDataCenterSetup1, &wDataCenterSetup::eveConfigureServerSettings, this, [this] { configureServerSettings(tcSetup); });
    connect(wDataCenterSetup1, &wDataCenterSetup::eveReloadUI, this, [this] { reloadWindow(true, tcSetup); });
    m_workLayout->addWidget(wDataCenterSetup1);
    // Also built in advance, since runGlobalSearch puts the results into it before showTask opens
    // it.
    wGlobalSearch1 = new wGlobalSearch(work);
    m_screens.insert(tcGlobalSearch, wGlobalSearch1);
    m_hosted.insert(tcGlobalSearch, hostFrameSet(wGlobalSearch1));
    connectScreen(wGlobalSearch1);
    m_workLayout->addWidget(wGlobalSearch1);
    // A screen taller than the window scrolls, so the buttons below stay in reach on a small screen.
    auto* workScroll = new QScrollArea(central);
    workScroll->setObjectName(QStringLiteral("scrWork"));
    workScroll->setFrameShape(QFrame::NoFrame);
    workScroll->setWidgetResizable(true);
    workScroll->setWidget(work);
    layout->addWidget(workScroll, 1);
    fraKeyboard = new QWidget(central);
    fraKeyboard->setObjectName(QStringLiteral("fraKeyboard"));
    auto* keys = new QVBoxLayout(fraKeyboard);
    keys->setContentsMargins(0, 6, 0, 0);
    keys->addWidget(new wOnScreenKeyboard(fraKeyboard));
    fraKeyboard->hide();
    layout->addWidget(fraKeyboard);
    layout->addWidget(buildLowerFrame());
    setCentralWidget(central);
    // The background picture is painted on the central widget; the work area lets it show through.
    m_central = central;
    // From here on eventFilter sees the central widget's resize and paint events: a resize lays
    // out the keyboard and rebuilds the pictures, a paint draws the background.
    central->installEventFilter(this);
    for (QWidget* clear : {static_cast<QWidget*>(workScroll), workScroll->viewport(), work}) {
        clear->setAutoFillBackground(false);
        clear->setAttribute(Qt::WA_TranslucentBackground);
    }
    workScroll->setStyleSheet(QStringLiteral("QScrollArea#scrWork, QScrollArea#scrWork > QWidget > QWidget { background: transparent; }"));
    showProductLogo();
    hideAllTaskScreens();
}

// Makes both background pictures for the present size: the plain colour and the decorated one. It
// runs on every resize of the central widget, and from the paint and picture requests when a
// picture is still missing.
void frmDataCenter::buildBackgroundPictures()
{
    if (!m_central)
        return;
    clsWSAppearance defaults;
    const auto ws = modApp::getWorkstationOptions();
    const clsWSAppearance& a = ws ? ws->getWorkstationProfile().getAppearanceSettings() : defaults;
    // The colour is stored with red in the lowest byte, then green, then blue. For example
    // 0xC08040 gives red 0x40 = 64, green 0x80 = 128 and blue 0xC0 = 192.
    const int c = a.getBackgroundColor();
    const QColor colour(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
    // The picture covers the area above the lower button row. The height is held at zero or more
    // for a window lower than that row.
    const QSize area(m_central->width(), std::max(0, m_central->height() - (fraLowerFrame ? fraLowerFrame->height() : 0)));
    // An empty area still gets a picture of one pixel. A null image would look like "not built
    // yet" to the paint branch of eventFilter and be rebuilt at each paint.
    m_plainBackground = QImage(area.isEmpty() ? QSize(1, 1) : area, QImage::Format_RGB32);
    m_plainBackground.fill(colour);
    // Read again at every resize: a new welcome image shows without a restart.
    m_decoratedBackground = modWindowBackground::buildDecoratedPicture(
        area, QImage(modFilePathsCommon::getBackgroundImageFilePath()), a.getBackgroundImagePosition(), colour);
}

// When the keyboard is allowed but may not be hidden, it shows whatever the toggle says, because
// the toggle button itself is then invisible. When hiding is allowed, the toggle decides.
bool frmDataCenter::isKeyboardShown()
{
    const auto ws = modApp::getWorkstationOptions();
    if (!ws)
        return false;
    const clsWSAppearance& a = ws->getWorkstationProfile().getAppearanceSettings();
    return a.getAllowOnScreenKeyboard() && (chkShowHideKeyboard->isChecked() || !a.getAllowHideOnscreenKeyboard());
}

// Sets the toggle's visibility, the keyboard's height and whether it shows, and is called after a
// resize, a toggle and each showTask. A central widget 720 pixels high gives 144 for the keyboard;
// one of 400 would give 80, which is raised to the least height of 90.
void frmDataCenter::layoutKeyboardFrame()
{
    if (!fraKeyboard || !m_central)
        return;
    const auto ws = modApp::getWorkstationOptions();
    const bool allowed = ws && ws->getWorkstationProfile().getAppearanceSettings().getAllowOnScreenKeyboard();
    const bool hideable = allowed && ws->getWorkstationProfile().getAppearanceSettings().getAllowHideOnscreenKeyboard();
    chkShowHideKeyboard->setVisible(hideable);
    // A fifth of the window's height, as a key grid stays usable at that size.
    fraKeyboard->setFixedHeight(std::max(90, m_central->height() / 5));
    fraKeyboard->setVisible(isKeyboardShown());
}

bool frmDataCenter::isDecoratedBackgroundShown()
{
    const auto ws = modApp::getWorkstationOptions();
    if (!ws)
        return false;
    auto& p = ws->getWorkstationProfile();
    // The main menu and the values below it have no hosted screen, so firstStep stays false for
    // them. A screen without an isFirstStep callback also counts as not on its first step here,
    // while isFirstFrameOfTaskActive counts it as on it.
    const HostedScreen* h = m_currentTask > tcMainMenu ? hostedScreen(m_currentTask) : nullptr;
    const bool firstStep = h && h->isFirstStep && h->isFirstStep();
    return modWindowBackground::isDecoratedPictureShown(m_currentTask, p.getDefaultTask(), firstStep,
                                                         p.getAppearanceSettings().getApplyBackgroundToAllScreens());
}

// Without edition features the product code falls back to 7. A product without a logo hides the
// label, so no empty space is left in the lower row.
void frmDataCenter::showProductLogo()
{
    const auto features = modApp::getEditionFeatures();
    const QImage logo = modWindowBackground::productLogo(features ? features->getProductCode() : 7);
    imgRallyonLogo->setPixmap(QPixmap::fromImage(logo));
    imgRallyonLogo->setVisible(!logo.isNull());
    showEvacuationReportButton(true);
}

QWidget* frmDataCenter::buildMainMenu()
{
    picMainMenuContainer = new QWidget(this);
    picMainMenuContainer->setObjectName(QStringLiteral("picMainMenuContainer"));
    auto* outer = new QHBoxLayout(picMainMenuContainer);
    auto* column = new QVBoxLayout();
    wAdminResCardSourceCombo1 = new wAdminResCardSourceCombo(picMainMenuContainer);
    connect(wAdminResCardSourceCombo1, &wAdminResCardSourceCombo::eveCardSourceSelected, this,
            &frmDataCenter::wAdminResCardSourceCombo1_eveCardSourceSelected);
    connect(wAdminResCardSourceCombo1, &wAdminResCardSourceCombo::eveListChanged, this,
            &frmDataCenter::wAdminResCardSourceCombo1_eveListChanged);
    column->addWidget(wAdminResCardSourceCombo1);
    lineSep1 = new QFrame(picMainMenuContainer);
    lineSep1->setFrameShape(QFrame::HLine);
    column->addWidget(lineSep1);
    // One button is made per task in the list and left hidden; showMainMenu decides later which of
    // them show. The task number is kept in the "Tag" property, where cmdTask_Click reads it, so a
    // single slot serves the whole column.
    for (const int task : taskButtonOrder()) {
        auto* button = new QPushButton(picMainMenuContainer);
        button->setObjectName(QStringLiteral("cmdTask%1").arg(task));
        button->setProperty("Tag", QString::number(task));
        button->setMinimumHeight(44);
        button->hide();
        connect(button, &QPushButton::clicked, this, &frmDataCenter::cmdTask_Click);
        cmdTask.insert(task, button);
        column->addWidget(button);
    }
    // The two separator lines bracket the task buttons. positionGroupImage takes the distance
    // between them as the height of the group picture, so widgets placed between them also make
    // that picture taller.
    lineSep2 = new QFrame(picMainMenuContainer);
    lineSep2->setFrameShape(QFrame::HLine);
    column->addWidget(lineSep2);
    // Kept outside the cmdTask map, so showMainMenu sets its visibility and enabling separately
    // from the loop over the other buttons.
    cmdRecordCenter = new QPushButton(getTaskCaption(tcRecords), picMainMenuContainer);
    cmdRecordCenter->setObjectName(QStringLiteral("cmdRecordCenter"));
    connect(cmdRecordCenter, &QPushButton::clicked, this, &frmDataCenter::cmdRecordCenter_Click);
    column->addWidget(cmdRecordCenter);
    column->addStretch(1);
    outer->addStretch(1);
    outer->addLayout(column, 2);
    auto* side = new QVBoxLayout();
    imgGroupImage = new QLabel(picMainMenuContainer);
    imgGroupImage->setObjectName(QStringLiteral("imgGroupImage"));
    imgGroupImage->hide();
    side->addWidget(imgGroupImage);
    lblDBError = new QLabel(picMainMenuContainer);
    lblDBError->setObjectName(QStringLiteral("lblDBError"));
    lblDBError->setWordWrap(true);
    // The banner can contain the database driver's own error text. Plain text format shows it
    // literally, where automatic detection could take parts of it for markup.
    lblDBError->setTextFormat(Qt::PlainText);
    lblDBError->setStyleSheet(QStringLiteral("color: #B00000;"));
    side->addWidget(lblDBError);
    cmdConfigureWatchList = new QPushButton(t("Configure Watch List"), picMainMenuContainer);
    cmdDisableWatchList = new QPushButton(t("Disable Watch List"), picMainMenuContainer);
    cmdConfigureWatchList->setObjectName(QStringLiteral("cmdConfigureWatchList"));
    cmdDisableWatchList->setObjectName(QStringLiteral("cmdDisableWatchList"));
    connect(cmdConfigureWatchList, &QPushButton::clicked, this, &frmDataCenter::cmdConfigureWatchList_Click);
    connect(cmdDisableWatchList, &QPushButton::clicked, this, &frmDataCenter::cmdDisableWatchList_Click);
    side->addWidget(cmdConfigureWatchList);
    side->addWidget(cmdDisableWatchList);
    side->addStretch(1);
    outer->addLayout(side, 2);
    return picMainMenuContainer;
}

QWidget* frmDataCenter::buildLowerFrame()
{
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("fraLowerFrame"));
    // Stored at once because buildBackgroundPictures subtracts this frame's height, and treats a
    // missing frame as zero.
    fraLowerFrame = frame;
    auto* row = new QHBoxLayout(frame);
    imgRallyonLogo = new QLabel(frame);
    imgRallyonLogo->setObjectName(QStringLiteral("imgRallyonLogo"));
    // The logo gives way on a small screen rather than widening the window.
    imgRallyonLogo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    imgRallyonLogo->setMinimumSize(1, 43);
    imgRallyonLogo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    chkShowHideKeyboard = new QPushButton(t("Keyboard"), frame);
    chkShowHideKeyboard->setObjectName(QStringLiteral("chkShowHideKeyboard"));
    chkShowHideKeyboard->setCheckable(true);
    // Without focus on click, the field being typed into keeps the focus when the user shows or
    // hides the on-screen keyboard.
    chkShowHideKeyboard->setFocusPolicy(Qt::NoFocus);
    chkShowHideKeyboard->hide();
    connect(chkShowHideKeyboard, &QPushButton::toggled, this, [this] { layoutKeyboardFrame(); });
    row->addWidget(imgRallyonLogo);
    row->addWidget(chkShowHideKeyboard);
    lblExitKioskMode = new QLabel(modProductLabel::getProductLabel(), frame);
    lblExitKioskMode->setObjectName(QStringLiteral("lblExitKioskMode"));
    // The product label doubles as the way out of kiosk mode: eventFilter watches for a held press
    // on it.
    lblExitKioskMode->installEventFilter(this);
    row->addWidget(lblExitKioskMode);
    cmdEvacuationReport = new QPushButton(getTaskCaption(tcEvacuationReport), frame);
    cmdEvacuationReport->setObjectName(QStringLiteral("cmdEvacuationReport"));
    connect(cmdEvacuationReport, &QPushButton::clicked, this, &frmDataCenter::cmdEvacuationReport_Click);
    row->addWidget(cmdEvacuationReport);
    cmdSetup = new QPushButton(t("Setup"), frame);
    cmdSetup->setObjectName(QStringLiteral("cmdSetup"));
    connect(cmdSetup, &QPushButton::clicked, this, &frmDataCenter::cmdSetup_Click);
    row->addWidget(cmdSetup);
    globalSearchBox1 = new QLineEdit(frame);
    globalSearchBox1->setObjectName(QStringLiteral("globalSearchBox1"));
    globalSearchBox1->setPlaceholderText(t("Search"));
    globalSearchBox1->setMaxLength(modDataCenterSearch::kMaxSearchTextLength);
    // Enter in the box starts the search. runGlobalSearch refuses it unless the main menu is the
    // current task, even if the box could still be reached.
    connect(globalSearchBox1, &QLineEdit::returnPressed, this, [this] { runGlobalSearch(globalSearchBox1->text()); });
    row->addWidget(globalSearchBox1);
    row->addStretch(1);
    cmdBack = new QPushButton(t("<< Back"), frame);
    cmdMainMenu = new QPushButton(t("Main Menu"), frame);
    cmdAltNext = new QPushButton(t("Next >>"), frame);
    cmdNext = new QPushButton(t("Next >>"), frame);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdMainMenu->setObjectName(QStringLiteral("cmdMainMenu"));
    cmdAltNext->setObjectName(QStringLiteral("cmdAltNext"));
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    // The four navigation buttons start hidden. showMainMenu puts them back to their starting
    // state and the open screen then asks for the ones it needs by signal.
    for (QPushButton* b : {cmdBack, cmdMainMenu, cmdAltNext, cmdNext}) {
        b->hide();
        row->addWidget(b);
    }
    connect(cmdBack, &QPushButton::clicked, this, &frmDataCenter::cmdBack_Click);
    connect(cmdMainMenu, &QPushButton::clicked, this, &frmDataCenter::cmdMainMenu_Click);
    connect(cmdAltNext, &QPushButton::clicked, this, &frmDataCenter::cmdAltNext_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmDataCenter::cmdNext_Click);
    return frame;
}

void frmDataCenter::buildMenus()
{
    mnuFile = menuBar()->addMenu(t("&File"));
    mnuFileLogout = mnuFile->addAction(t("&Logout..."), this, &frmDataCenter::mnuFileLogout_Click);
    mnuFileKioskMode = mnuFile->addAction(t("Lock &Kiosk"), this, &frmDataCenter::mnuFileKioskMode_Click);
    mnuFile->addSeparator();
    mnuFileQuendelServer = mnuFile->addAction(t("&Connect to Quendel Server..."));
    mnuFile->addSeparator();
    // Exit goes through close, and so through closeEvent, which can refuse it in kiosk mode or
    // while a record is being edited.
    mnuFileExit = mnuFile->addAction(t("E&xit"), this, &QWidget::close);
    mnuAdmin = menuBar()->addMenu(t("&Admin"));
    mnuAdminGlobalSettings = mnuAdmin->addAction(t("&Configure Quendel Server Settings..."));
    mnuAdminWorkstationSettings = mnuAdmin->addAction(t("Configure &Workstation Options..."));
    mnuHelp = menuBar()->addMenu(t("&Help"));
    mnuHelp->addAction(t("A&bout Product..."), this, [] { modDialogs::showAboutDialog(); });
    connect(mnuAdminWorkstationSettings, &QAction::triggered, this, &frmDataCenter::configureWorkstationOptions);
    // The lambda reads m_currentTask when the menu entry is chosen, so the reload after the dialog
    // returns to the task open at that moment.
    connect(mnuAdminGlobalSettings, &QAction::triggered, this, [this] { configureServerSettings(m_currentTask); });
    for (QAction* a : {mnuFileQuendelServer})
        connect(a, &QAction::triggered, this, [] {
            modCLShare::showMessage(t("These settings cannot be changed from the data center in this version."),
                                    modCLShare::vbOKOnly | modCLShare::vbInformation, QString(), false);
        });
}

// Looks up without building: null means the screen has not been opened yet. ensureScreen is the
// method that creates one.
QWidget* frmDataCenter::taskScreen(int task) const
{
    return m_screens.value(screenKeyOf(task));
}

// Turns a widget into a set of callbacks, so that navigation needs no knowledge of the screen's
// class. The cast goes sideways from QWidget to IFrameSet; a widget that does not implement it, or
// a null one, comes back with empty callbacks, so callers test each before use. The lambdas hold a
// bare pointer and rely on the widget living as long as its entry in m_hosted.
frmDataCenter::HostedScreen frmDataCenter::hostFrameSet(QWidget* widget)
{
    HostedScreen h;
    h.widget = widget;
    auto* frames = dynamic_cast<IFrameSet*>(widget);
    if (!frames)
        return h;
    h.initialize = [frames] { frames->Initialize(); };
    h.reset = [frames](int, int) { frames->ResetUI(); };
    h.next = [frames] { frames->NextButtonClicked(); };
    h.back = [frames] { frames->BackButtonClicked(); };
    h.isFirstStep = [frames] { return frames->IsFirstFrameActive(); };
    h.focus = [frames] { frames->SetFocusForActiveFrame(); };
    return h;
}

// The result points into m_hosted itself and is null for a screen not built yet. Use it straight
// away instead of keeping it, as a later change to the container may move or replace the entry.
frmDataCenter::HostedScreen* frmDataCenter::hostedScreen(int task)
{
    auto it = m_hosted.find(screenKeyOf(task));
    return it == m_hosted.end() ? nullptr : &it.value();
}

// Returns the entry for the task's screen, building the widget the first time and reusing it
// afterwards. Tasks with their own callbacks come first, then the registered factories, then the
// "not available" screen, so the result is not null.
frmDataCenter::HostedScreen* frmDataCenter::ensureScreen(int task)
{
    const int key = screenKeyOf(task);
    if (HostedScreen* existing = hostedScreen(task))
        return existing;
    // The main menu was created with the window as parent, but adding it to m_workLayout moved it
    // into the scrolling work widget. Its parent is therefore the right one for the new screen
    // too.
    QWidget* parent = picMainMenuContainer->parentWidget();
    HostedScreen h;
    if (key == tcCheckInOut) {
        auto* screen = new wCheckInAndOut(parent);
        h.widget = screen;
        h.initialize = [screen] { screen->Initialize(); };
        // The flag is true for tcCheckIn and for the combined tcCheckInOut, and false for
        // tcCheckOut alone.
        h.reset = [screen](int t, int) { screen->ResetUI(t != tcCheckOut); };
        h.next = [screen] { screen->NextButtonClicked(); };
        h.back = [screen] { screen->BackButtonClicked(); };
        h.isFirstStep = [screen] { return screen->isFirstFrameOfTaskActive(); };
        h.focus = [screen] { screen->setFocus(); };
    } else if (key == tcRecordLookup) {
        auto* screen = new wRecordLookup(parent);
        h.widget = screen;
        h.initialize = [screen] { screen->Initialize(); };
        // One lookup screen serves two tasks; the flag is true when it was opened as today's list.
        h.reset = [screen](int t, int) { screen->ResetUI(t == tcTodaysList); };
        h.next = [screen] { screen->NextButtonClicked(); };
        h.back = [screen] { screen->BackButtonClicked(); };
        h.isFirstStep = [screen] { return screen->isFirstFrameOfTaskActive(); };
        h.focus = [screen] { screen->setFocus(); };
    } else if (key == tcRegistration) {
        h = hostFrameSet(new wNewRecord(parent));
    } else if (key == tcPrint) {
        h = hostFrameSet(new wRecordPrint(parent));
    } else if (key == tcRecords) {
        h = hostFrameSet(new wRecordCenter(parent));
    } else if (key == tcMarkTardy) {
        auto* screen = new wTardy(parent);
        h.widget = screen;
        h.initialize = [screen] { screen->initializeContol(); };
        h.reset = [screen](int t, int) { screen->ResetUI(t); };
        h.next = [screen] { screen->NextButtonClicked(); };
        h.back = [screen] { screen->BackButtonClicked(); };
        h.isFirstStep = [screen] { return screen->isFirstFrameOfTaskActive(); };
        h.focus = [screen] { screen->setFocus(); };
        // The second Next button is requested through this one connection. The signal is not in
        // connectScreen's table, so another screen that wants the button needs a connection of its
        // own.
        connect(screen, &wTardy::eveSetAlternateNextButton, this, &frmDataCenter::setAltNextButton);
    } else if (auto factory = screenFactories().value(key)) {
        // A factory that returns null is tolerated: hostFrameSet then leaves the widget null and
        // the "not available" screen below takes its place.
        h = hostFrameSet(factory(parent));
    }
    if (!h.widget) {
        // The placeholder is kept under the same key as a real screen, so it stays for the life of
        // the window. Its reset passes the task on each opening, because tasks that share the key
        // also share the placeholder.
        auto* screen = new wTaskNotAvailable(task, parent);
        h = hostFrameSet(screen);
        h.reset = [screen](int t, int) {
            screen->setTask(t);
            screen->ResetUI();
        };
    }
    // Hidden before it joins the layout, so a half-prepared screen does not appear; switchToTask
    // shows it after initialising and resetting it.
    h.widget->hide();
    m_workLayout->addWidget(h.widget);
    m_screens.insert(key, h.widget);
    connectScreen(h.widget);
    // The address is taken of the copy stored in the map, not of the local h, which ends with this
    // method.
    return &m_hosted.insert(key, h).value();
}

// Connects whichever of the listed signals the screen declares, found by name in its meta-object.
// A screen needs no common base class, but a signal with a different name or argument list is
// silently left unconnected. The slots are looked up by name as well, so renaming one means
// changing its string here.
void frmDataCenter::connectScreen(QWidget* screen)
{
    const QMetaObject* mo = screen->metaObject();
    auto hook = [&](const char* signal, const char* slot) {
        const QByteArray normalized = QMetaObject::normalizedSignature(signal);
        // Testing for the signal first avoids a failed connect, and its runtime warning, for each
        // signal a screen does not have. The "2" and "1" are the prefixes that Qt's SIGNAL and
        // SLOT macros put before a signature. The connection is direct because several slots
        // answer through a reference argument, which must be filled when the emit returns.
        if (mo->indexOfSignal(normalized.constData()) >= 0)
            connect(screen, QByteArray("2" + normalized).constData(), this,
                    QByteArray("1" + QMetaObject::normalizedSignature(slot)).constData(), Qt::DirectConnection);
    };
    // The forms without an argument lead to the profile's default task by way of
    // returnToTask(tcDefaultTask); those with an int lead to the task the screen names.
    hook("eveHideMe()", "screen_eveHideMe()");
    hook("eveTaskFinished()", "screen_eveHideMe()");
    hook("eveHideMe(int)", "screen_eveHideMeTo(int)");
    hook("eveTaskFinished(int)", "screen_eveHideMeTo(int)");
    hook("eveSetNextButton(bool,bool,QString)", "screen_eveSetNextButton(bool,bool,QString)");
    hook("eveSetNextButton(bool,bool,QString,bool)", "screen_eveSetNextButtonDefault(bool,bool,QString,bool)");
    hook("eveSetBackButton(bool,bool,QString)", "screen_eveSetBackButton(bool,bool,QString)");
    hook("eveSetMainMenuButton(bool,bool,QString)", "screen_eveSetMainMenuButton(bool,bool,QString)");
    hook("eveGetCardSource(std::shared_ptr<clsAdminResCardSource>&)",
         "screen_eveGetCardSource(std::shared_ptr<clsAdminResCardSource>&)");
    hook("eveGetLocation(std::shared_ptr<clsAdminResLocation>&)",
         "screen_eveGetLocation(std::shared_ptr<clsAdminResLocation>&)");
    hook("eveGetIsKioskMode(bool&)", "screen_eveGetIsKioskMode(bool&)");
    hook("eveAreWatchlistErrorsPresent(bool&)", "screen_eveAreWatchlistErrorsPresent(bool&)");
    hook("eveGetDataCenterTask(int&)", "screen_eveGetDataCenterTask(int&)");
    hook("eveUnlockTurnstile(bool)", "screen_eveUnlockTurnstile(bool)");
    hook("eveStartRegistrationTask(QString)", "screen_eveStartRegistrationTask(QString)");
    hook("eveToggleDataCapture(bool)", "screen_eveToggleDataCapture(bool)");
    hook("eveScannerCompleted()", "screen_eveScannerCompleted()");
    hook("eveGetBackgroundPicture(int&,int&,bool,QImage&)", "screen_eveGetBackgroundPicture(int&,int&,bool,QImage&)");
}

// ---- tasks -----------------------------------------------------------------------------------

bool frmDataCenter::isTaskAvailable(int task) const
{
    // The namespace has to be written out: inside the class the bare name would find this method
    // and not the function in modDataCenterTasks.
    return modDataCenterTasks::isTaskAvailable(task, currentContext());
}

bool frmDataCenter::isTaskEnabled(int task, bool bannerShown, bool watchListError) const
{
    return modDataCenterTasks::isTaskEnabled(task, bannerShown, watchListError);
}

void frmDataCenter::showTask(int task)
{
    // The main entry for opening a task. The data source is checked first, as resolveTask needs to
    // know whether a banner shows and whether the watch list causes it; that check also fills
    // m_bannerText for the menu.
    bool watchListError = false;
    const bool banner = checkDataSource(watchListError);
    // After this line the task is the one really to be opened, no longer a request such as
    // tcDefaultTask.
    task = resolveTask(task, currentContext(), banner, watchListError);
    // The test relies on the numeric order of the task constants from tcRegistration to
    // tcGlobalSearch. showMainMenu(false) runs before the screen opens because it resets the
    // navigation buttons, which the screen sets for itself afterwards.
    if (task >= tcRegistration && task <= tcGlobalSearch) {
        showMainMenu(false);
        if (task >= tcSetup && task <= tcFenwarde)
            refreshMenusByRole();
        if (task == tcRecords) {
            startTask(tcRecords);
        } else if (task == tcEvacuationReport) {
            // The report can be asked for while another screen is open, so that screen is hidden
            // before the report takes its place.
            hideCurrentTask();
            startTask(tcEvacuationReport);
        } else {
            switchToTask(task);
        }
    }
    // This looks at the resolved task and not at m_currentTask. If switchToTask fell back to the
    // main menu, its own nested showTask call has already drawn it, and it is not drawn again
    // here.
    if (task == tcMainMenu)
        showMainMenu(true);
    // Which background shows depends on the screen now open.
    if (m_central)
        m_central->update();
    layoutKeyboardFrame();
}

// Used by the buttons, which name a definite task, so the request skips resolveTask. switchToTask
// therefore tests the right and the data session itself.
void frmDataCenter::startTask(int task)
{
    showMainMenu(false);
    switchToTask(task);
}

void frmDataCenter::switchToTask(int task)
{
    // The previous task is kept for the reset callback; Setup uses it as the place to return to.
    // m_currentTask changes before the checks and callbacks below, because a screen may ask for
    // the current task while it initialises or resets.
    const int previous = m_currentTask;
    m_currentTask = task;
    if (task <= tcMainMenu || task >= tcTaskCount)
        return;
    // The right is asked again here: a button may have been shown to the user before a change.
    if (!hasRightForTask(task, currentContext())) {
        showTask(tcMainMenu);
        return;
    }
    // Without a session on the selected group the screen could not work, so the user gets a
    // message and the main menu. This comes before ensureScreen, so no screen is built for
    // nothing.
    if (needsDataSession(task)) {
        auto group = getSelectedCardSource();
        if (!group || !group->getWDOSession()) {
            modCLShare::showMessage(modProductCaption::captionUnableConnectDatabase(), modCLShare::vbOKOnly, QString(), false);
            showTask(tcMainMenu);
            return;
        }
    }
    // This task has no screen of its own and passes on to the default task. If it is the default
    // task itself, the main menu opens instead; otherwise showTask and switchToTask would call
    // each other without end.
    if (task == tcFenwarde) {
        showTask(profile() && profile()->getDefaultTask() == tcFenwarde ? tcMainMenu : tcDefaultTask);
        return;
    }
    HostedScreen* hosted = ensureScreen(task);
    // Initialising is done once per flag until clearTaskInitialized or leaveCurrentRecordTask
    // clears it, while the reset below runs at each opening. tcPrint is left out, so its screen
    // gets the reset alone.
    const int flag = initializedFlagOf(task);
    if (task != tcPrint && !m_taskInitialized[flag]) {
        if (hosted->initialize)
            hosted->initialize();
        m_taskInitialized[flag] = true;
        // Today's list uses the same widget as the record lookup, so one initialisation counts for
        // both tasks.
        if (flag == tcRecordLookup)
            m_taskInitialized[tcTodaysList] = true;
    }
    if (hosted->reset)
        hosted->reset(task, previous);
    // The record centre goes through showRecordCenter, which also brings up the Main Menu button,
    // and hideCurrentTask uses the same method to take both away.
    if (task == tcRecords) {
        showRecordCenter(true);
        return;
    }
    hosted->widget->show();
    if (task == tcEvacuationReport)
        showEvacuationReportButton(false);
    if (hosted->focus)
        hosted->focus();
}

// Hides the open screen but leaves m_currentTask as it is; the next showTask changes it. At the
// main menu, or for a screen not built yet, there may be nothing to hide. The evacuation button,
// hidden while its own report is open, comes back here.
void frmDataCenter::hideCurrentTask()
{
    if (m_currentTask == tcRecords) {
        showRecordCenter(false);
        return;
    }
    if (QWidget* screen = taskScreen(m_currentTask))
        screen->hide();
    if (m_currentTask == tcEvacuationReport)
        showEvacuationReportButton(true);
}

void frmDataCenter::hideAllTaskScreens()
{
    for (QWidget* screen : std::as_const(m_screens))
        screen->hide();
    imgGroupImage->hide();
}

// With the flags cleared, each screen is initialised again at its next opening. This is needed
// when the selected group changes, as a screen may still hold the former group's fields.
void frmDataCenter::clearTaskInitialized()
{
    std::fill(std::begin(m_taskInitialized), std::end(m_taskInitialized), false);
}

void frmDataCenter::showRecordCenter(bool show)
{
    setMainMenuButton(show, true, t("Main Menu"));
    if (QWidget* screen = m_screens.value(tcRecords)) {
        screen->setVisible(show);
        if (show)
            screen->setFocus();
    }
}

void frmDataCenter::showEvacuationReportButton(bool show)
{
    // The argument is a wish: the button shows only when the profile enables the task and the user
    // has the right to it. A missing profile hides it.
    clsWorkstationProfile* p = profile();
    cmdEvacuationReport->setVisible(show && p && p->getTaskLogsAndReports().getEnableTaskEvacuationReport()
                                    && hasRightForTask(tcEvacuationReport, currentContext()));
}

// A screen without a callback, or one not found in m_hosted, counts as being on its first step.
// For such a screen Back leads to the task's setup.
bool frmDataCenter::isFirstFrameOfTaskActive(QWidget* screen)
{
    for (const HostedScreen& h : std::as_const(m_hosted))
        if (h.widget == screen)
            return !h.isFirstStep || h.isFirstStep();
    return true;
}

// Back to the group chosen before a scan picked one; the record task that used it starts afresh.
void frmDataCenter::leaveCurrentRecordTask()
{
    // If the group was really switched back, the screen was initialised for the wrong group. Its
    // flag is cleared so that switchToTask initialises it again; for check-in and check-out that
    // is the shared tcCheckInOut flag.
    if (auto list = modApp::getCardSources()) {
        if (list->revertToPreAutoSelectCardSource().toBool()) {
            if (m_currentTask == tcCheckIn || m_currentTask == tcCheckOut || m_currentTask == tcCheckInOut)
                m_taskInitialized[tcCheckInOut] = false;
            else if (m_currentTask == tcRecordLookup)
                m_taskInitialized[tcRecordLookup] = false;
        }
    }
    // From here deliverRegistrationData drops whatever a reader still sends.
    m_registrationDataCapture = false;
}

void frmDataCenter::openTaskSetup()
{
    // Test first, then lock: while the lock is held, timers and clicks that ask isBusy return at
    // once, so no second task change starts in the middle of this one.
    if (m_eventQueue.isBusy())
        return;
    clsEventLock lock(m_eventQueue);
    leaveCurrentRecordTask();
    hideCurrentTask();
    showTask(tcSetup);
}

void frmDataCenter::returnToTask(int task)
{
    if (m_eventQueue.isBusy())
        return;
    clsWorkstationProfile* p = profile();
    // A pending update is loaded without asking when the profile wants no prompt, or in kiosk
    // mode, where the notification bar is not shown. This must come before the lock below, because
    // the reload ends in initializeUI, which does nothing while the queue is busy.
    if (isSynchronizationOn() && ((p && !p->getPromptBeforeSync()) || m_kioskMode))
        loadUpdatedConfiguration();
    clsEventLock lock(m_eventQueue);
    hideCurrentTask();
    showTask(task);
    if (task == tcMainMenu)
        positionGroupImage();
}

// Only scales the group's picture and puts it in the label; showMainMenu decides whether the label
// shows. If the image object holds no decoded picture, its file bytes are decoded, and if that
// fails too, the label keeps what it had.
void frmDataCenter::positionGroupImage()
{
    if (!isGroupImageShown())
        return;
    const auto group = getSelectedCardSource();
    const auto image = group ? group->getImage() : nullptr;
    if (!image || !image->holdsImage())
        return;
    QImage picture = image->getImage();
    if (picture.isNull())
        picture = QImage::fromData(image->getFileBytes());
    if (picture.isNull())
        return;
    // The box beside the task buttons, at least 3000 twips high, and the picture fitted into it
    // less 60 twips on every side, its aspect kept.
    const double perTwip = logicalDpiY() / 1440.0;
    const int least = qRound(3000 * perTwip);
    const int margin = qRound(60 * perTwip);
    const QSize box(qMax(least, picMainMenuContainer->width() * 2 / 5), qMax(least, lineSep2->y() - lineSep1->y()));
    const QSize room = (box - QSize(2 * margin, 2 * margin)).expandedTo(QSize(1, 1));
    imgGroupImage->setAlignment(Qt::AlignCenter);
    imgGroupImage->setPixmap(QPixmap::fromImage(picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// ---- navigation ------------------------------------------------------------------------------

void frmDataCenter::setNextButton(bool visible, bool enabled, const QString& caption, bool isDefault)
{
    // The last argument matters beyond the look: keyPressEvent sends Enter to this button only
    // while it is the default.
    cmdNext->setVisible(visible);
    cmdNext->setEnabled(enabled);
    cmdNext->setText(caption);
    cmdNext->setDefault(isDefault);
}

void frmDataCenter::setAltNextButton(bool visible, bool enabled, const QString& caption)
{
    cmdAltNext->setVisible(visible);
    cmdAltNext->setEnabled(enabled);
    cmdAltNext->setText(caption);
}

void frmDataCenter::setBackButton(bool visible, bool enabled, const QString& caption)
{
    cmdBack->setVisible(visible);
    cmdBack->setEnabled(enabled);
    cmdBack->setText(caption);
}

void frmDataCenter::setMainMenuButton(bool visible, bool enabled, const QString& caption)
{
    cmdMainMenu->setVisible(visible);
    cmdMainMenu->setEnabled(enabled);
    cmdMainMenu->setText(caption);
}

// On the first step of a task there is nothing to go back to, so Back becomes "Configure Task". It
// shows outside kiosk mode for users who may change local settings, and for those with company
// setup except in the record centre.
void frmDataCenter::setBackButtonToTaskSetup()
{
    const clsAdminAccRoles* r = roles();
    const bool visible = r && !m_kioskMode
                         && (r->getAllowConfigureLocalSettings()
                             || (r->getAllowCompanySetup() && m_currentTask != tcRecords));
    setBackButton(visible, true, t("Configure Task"));
}

// A record being edited is saved, dropped or kept before the window closes (its task buttons are
// off while it is edited).
bool frmDataCenter::mayLeaveRecordEdits()
{
    // The search covers record editors nested at any depth, and hidden ones are not asked. The
    // first refusal ends the loop, so later editors are not asked and the window stays open.
    for (wRecordManage* record : findChildren<wRecordManage*>())
        if (record->isVisible() && !record->confirmLeaveEdit())
            return false;
    return true;
}

void frmDataCenter::cmdNext_Click()
{
    // These tasks have no next step, so a stray click or Enter is ignored.
    if (m_currentTask == tcMainMenu || m_currentTask == tcEvacuationReport || m_currentTask == tcFenwarde)
        return;
    if (HostedScreen* h = hostedScreen(m_currentTask); h && h->next)
        h->next();
}

void frmDataCenter::cmdAltNext_Click()
{
    // The method is called by its name, so it must stay a slot or invokable method of the screen.
    // The direct connection runs it before this handler returns.
    if (m_currentTask == tcMarkTardy)
        QMetaObject::invokeMethod(taskScreen(m_currentTask), "AlternateNextButtonClicked", Qt::DirectConnection);
}

// Setup is tested first and handles its own Back. For other screens, Back on the first step opens
// the task's setup, matching the caption set by setBackButtonToTaskSetup, and on later steps it
// goes to the screen.
void frmDataCenter::cmdBack_Click()
{
    if (!wDataCenterSetup1->isHidden()) {
        wDataCenterSetup1->BackButtonClicked();
        return;
    }
    if (m_currentTask == tcMainMenu || m_currentTask == tcSetup || m_currentTask == tcFenwarde)
        return;
    QWidget* screen = taskScreen(m_currentTask);
    if (!screen)
        return;
    if (isFirstFrameOfTaskActive(screen))
        openTaskSetup();
    else if (HostedScreen* h = hostedScreen(m_currentTask); h && h->back)
        h->back();
}

void frmDataCenter::cmdMainMenu_Click()
{
    // The group is switched back before the menu is drawn, so that the menu's buttons and picture
    // belong to the group the user had chosen.
    leaveCurrentRecordTask();
    returnToTask(tcMainMenu);
}

void frmDataCenter::cmdSetup_Click()
{
    if (!m_eventQueue.isBusy())
        showTask(tcSetup);
}

// ---- main menu -------------------------------------------------------------------------------

void frmDataCenter::showMainMenu(bool show)
{
    // With true it draws the main menu for the current user, group and profile; with false it
    // hides the menu. In both cases it first puts the lower row back to its starting state.
    // Without a user it changes nothing.
    const clsAdminAccRoles* r = roles();
    if (!r)
        return;
    clsWorkstationProfile* p = profile();
    const int defaultTask = p ? p->getDefaultTask() : tcMainMenu;
    wDataCenterSetup1->hide();
    if (QWidget* reports = m_screens.value(tcLogsAndReports))
        reports->hide();
    showEvacuationReportButton(true);
    // Each screen asks for its buttons after this point. Calling this method after a screen was
    // reset would wipe the buttons it had just set.
    setNextButton(false, true, t("Next >>"), true);
    setBackButton(false, true, t("<< Back"));
    setAltNextButton(false, false, QString());
    setMainMenuButton(false, true, t("Main Menu"));
    bool watchListError = false;
    // Checked here as well as in showTask, since startTask reaches this method directly and needs
    // a current banner and watch-list state.
    const bool banner = checkDataSource(watchListError);
    globalSearchBox1->setVisible(show && isGlobalSearchEnabled());
    // The two watch-list buttons need three things at once: the watch list is what is wrong, the
    // user may do company setup, and the window is not in kiosk mode.
    const bool watchListButtons = r->getAllowCompanySetup() && watchListError && !m_kioskMode;
    if (show) {
        m_currentTask = tcMainMenu;
        showCardSourceCombo(true);
        cmdRecordCenter->setVisible(isTaskAvailable(tcRecords));
        cmdRecordCenter->setEnabled(isTaskEnabled(tcRecords, banner, watchListError));
        // Availability decides whether a button shows, enabling whether it can be pressed. An
        // available task can thus be visible but grey while the banner reports a problem. The
        // default task's button is marked as default.
        for (auto it = cmdTask.begin(); it != cmdTask.end(); ++it) {
            const int task = it.key();
            QPushButton* button = it.value();
            if (!isTaskAvailable(task)) {
                button->hide();
                continue;
            }
            button->setText(getTaskCaption(task));
            button->setProperty("Tag", QString::number(task));
            button->setEnabled(isTaskEnabled(task, banner, watchListError));
            button->setDefault(task == defaultTask);
            button->show();
        }
        // The group picture and the error banner share the side column, and the picture gives way
        // when there is an error to read.
        const bool image = isGroupImageShown() && !banner;
        imgGroupImage->setVisible(image);
        lblDBError->setText(m_bannerText);
        lblDBError->setVisible(banner);
        cmdConfigureWatchList->setVisible(watchListButtons);
        cmdDisableWatchList->setVisible(watchListButtons);
        picMainMenuContainer->show();
        picMainMenuContainer->setFocus();
    } else {
        picMainMenuContainer->hide();
    }
    refreshMenusByRole();
    showSetupButton(show);
}

bool frmDataCenter::isSetupAllowed() const
{
    const clsAdminAccRoles* r = roles();
    return r && (r->getAllowCompanySetup() || r->getAllowConfigureLocalSettings()) && !m_kioskMode;
}

void frmDataCenter::showSetupButton(bool show)
{
    cmdSetup->setVisible(show && isSetupAllowed());
}

void frmDataCenter::showCardSourceCombo(bool show)
{
    const clsAdminAccRoles* r = roles();
    const bool groupSetup = r && r->getAllowCompanySetup() && !m_kioskMode;
    // With two or more groups the combo follows the argument. With fewer there is nothing to
    // choose, so it shows only to a user who may set up groups: one group and an ordinary user
    // hides it, one group and an administrator shows it with its setup button.
    const bool visible = wAdminResCardSourceCombo1->getNumberOfSources() >= 2 ? show : show && groupSetup;
    wAdminResCardSourceCombo1->setVisible(visible);
    lineSep1->setVisible(visible);
    lineSep2->setVisible(visible);
    wAdminResCardSourceCombo1->showSetupButton(groupSetup);
}

bool frmDataCenter::isGlobalSearchEnabled() const
{
    clsWorkstationProfile* p = profile();
    return p && p->getTaskRecordLookup().GetEnableGlobalSearch();
}

void frmDataCenter::showSetupForIncompleteConfiguration()
{
    showEvacuationReportButton(false);
    // Marking the first activation as done keeps showEvent from opening the default task or kiosk
    // mode over Setup when the window appears.
    m_firstActivationDone = true;
    showTask(tcSetup);
}

void frmDataCenter::cmdTask_Click()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (button)
        startTask(button->property("Tag").toString().toInt());
}

void frmDataCenter::cmdRecordCenter_Click()
{
    startTask(tcRecords);
}

void frmDataCenter::cmdEvacuationReport_Click()
{
    // The button sits in the lower row and can be pressed from another open screen, which is
    // hidden first.
    hideCurrentTask();
    startTask(tcEvacuationReport);
}

// ---- group, location, banner -----------------------------------------------------------------

std::shared_ptr<clsAdminResCardSource> frmDataCenter::getSelectedCardSource() const
{
    auto list = modApp::getCardSources();
    return list ? list->getSelectedCardSource() : nullptr;
}

void frmDataCenter::loadCurrentLocation()
{
    // The workstation's location is read again from the resources by its ID. If that yields none
    // and no location was known before, the first one in the list is used, so m_currentLocation
    // stays null only when none can be found.
    auto res = modApp::getDBIRes();
    auto own = modApp::getCurrentLocation();
    if (res && own)
        m_currentLocation = res->getLocationFromID(own->getID());
    if (!m_currentLocation && res) {
        auto all = res->getAllLocations();
        if (all && all->getNumberOfItems() > 0)
            m_currentLocation = std::dynamic_pointer_cast<clsAdminResLocation>(all->getFirstItem());
    }
    // In kiosk mode the title is left alone; the location itself has been set by now.
    if (!m_currentLocation || m_kioskMode)
        return;
    setWindowTitle(m_currentLocation->getName() + QStringLiteral(" - ") + modProductLabel::getProductLabel());
}

std::shared_ptr<clsAdminResLocation> frmDataCenter::getCurrentLocation()
{
    // Loaded on demand. Resetting m_currentLocation is therefore enough to have it looked up again
    // at the next request.
    if (!m_currentLocation)
        loadCurrentLocation();
    return m_currentLocation;
}

int frmDataCenter::getCurrentLocationID()
{
    // Zero stands for "no location" and is what the daily actions receive in that case.
    auto location = getCurrentLocation();
    return location ? location->getID() : 0;
}

// Returns true when the menu must show a banner, with its text in m_bannerText. The tests go from
// the outside in: a session, a working link, a table with fields, then the watch list.
// watchListError becomes true in the last case alone, which lets the caller offer the watch-list
// buttons only where they help.
bool frmDataCenter::checkDataSource(bool& watchListError)
{
    watchListError = false;
    const QString connectionText = t("Connection to the database could not be established.\r\nPlease check the database connection settings.");
    auto group = getSelectedCardSource();
    auto session = group ? group->getWDOSession() : nullptr;
    if (!session) {
        m_bannerText = connectionText;
        return true;
    }
    // The session is synchronised before isLinked is asked, so the answer reflects an attempt made
    // now and not an earlier state.
    session->synchronizeSession(false);
    if (!session->isLinked()) {
        // The driver's text may quote the connection string: its password is masked.
        m_bannerText = connectionText + QStringLiteral("\r\n") + t("Error:") + u' '
                       + AdoConnection::maskPassword(session->readErrorMessage());
        return true;
    }
    if (!session->getRecordset()) {
        m_bannerText = t("There are no fields present in the table. Please define at least one field before adding records.");
        return true;
    }
    watchListError = areWatchlistErrorsPresent();
    return watchListError;
}

// Besides answering, this writes m_bannerText when there is an error, including when a screen or
// the device hook asks. A group that does not ask for the check is not in error, whatever its
// settings hold.
bool frmDataCenter::areWatchlistErrorsPresent()
{
    auto group = getSelectedCardSource();
    if (!group || !group->getTrackOptions().getCheckWatchList())
        return false;
    // A group that asks for the check is in error until the watch-list service accepts its settings.
    const clsWatchListSettings settings = group->getWatchlistSettings();
    if (modWatchList::isWatchListConfigured(&settings))
        return false;
    const clsAdminAccRoles* r = roles();
    m_bannerText = t("The watch list settings are not properly configured.") + QStringLiteral("\r\n")
                   + (r && r->getAllowCompanySetup() ? t("Click on the button below to configure the watch list settings.")
                                                      : t("Please contact an administrator to fix this issue."));
    return true;
}

QString frmDataCenter::getBannerText() const
{
    return m_bannerText;
}

std::shared_ptr<clsDocument> frmDataCenter::getCardSourceDocument() const
{
    const auto group = getSelectedCardSource();
    return group ? group->getDocument() : nullptr;
}

bool frmDataCenter::isGroupImageShown() const { return modDataCenterTasks::isGroupImageShown(currentContext()); }

bool frmDataCenter::isCardScanAvailable() const { return modDataCenterTasks::isCardScanAvailable(currentContext()); }

void frmDataCenter::cmdConfigureWatchList_Click()
{
    // The right is asked again: the button may have been shown before a change of user or roles.
    if (m_eventQueue.isBusy() || !roles() || !roles()->getAllowCompanySetup())
        return;
    // The watch-list settings are edited with the group's settings.
    if (auto group = getSelectedCardSource())
        modDialogs::showCardSourceDialog(group->getID(), false, true, -1);
    // The dialog's answer is not used: the window is reloaded either way and the watch list is
    // checked again as the menu is drawn.
    reloadWindow(false, tcMainMenu);
}

void frmDataCenter::cmdDisableWatchList_Click()
{
    // The question comes last in the condition, so it is not put to a user who lacks the right or
    // while the window is busy.
    if (m_eventQueue.isBusy() || !roles() || !roles()->getAllowCompanySetup() || !modMessages::askDisableWatchListCheck())
        return;
    auto group = getSelectedCardSource();
    if (!group)
        return;
    // The option is changed inside a server transaction: begin, change, write, end. If it cannot
    // begin, nothing is changed. EndTransaction runs whether or not the write succeeded, and the
    // window is reloaded only after a successful one.
    QuendelServerTransaction transaction;
    bool missing = false;
    if (!transaction.BeginTransaction(group.get(), false, missing))
        return;
    group->getTrackOptions().setCheckWatchList(false);
    const bool written = transaction.SyncWithServer(missing);
    transaction.EndTransaction();
    if (written)
        reloadWindow(false, tcMainMenu);
}

void frmDataCenter::synchronizeSelectedSession()
{
    // The design document's own session: the task screens copy theirs from it.
    const auto group = getSelectedCardSource();
    const auto document = getCardSourceDocument();
    const auto session = document ? document->getWDOSession() : nullptr;
    if (!group || !session)
        return;
    session->synchronizeSession(false);
    // This workstation's own column widths and order, kept per group, over the group's design.
    const auto view = session->getRecordView();
    const auto attributes = view ? view->getColumnAttributesList() : nullptr;
    if (attributes)
        attributes->synchronizeWorkstationAttributes(group->getID(), session->getWDOXColumnList().get(), QString());
}

void frmDataCenter::wAdminResCardSourceCombo1_eveCardSourceSelected()
{
    // The new group's session is brought up to date before anything reads it, and clearing the
    // flags makes the screens initialise for that group at their next opening.
    synchronizeSelectedSession();
    clearTaskInitialized();
    positionGroupImage();
    if (m_currentTask == tcMainMenu) {
        // The scanners follow the new group: it may offer card scanning where the last one did not.
        enableIDDocumentScan(true);
        enableCardScannerPolling(true, true);
        // The menu is opened again because which tasks are available depends on the group. With
        // another task open, the selection changes but the screen stays.
        showTask(tcMainMenu);
    }
}

void frmDataCenter::wAdminResCardSourceCombo1_eveListChanged()
{
    reloadWindow(false, tcDefaultTask);
}

// ---- life cycle ------------------------------------------------------------------------------

void frmDataCenter::initializeUI(bool startTask, int task)
{
    // Brings the window in line with the present user, profile and groups, and can be run again at
    // any time the queue is free. While it is busy, or without a linked admin database, the call
    // is dropped and not postponed.
    auto db = modApp::getAdminDB();
    if (m_eventQueue.isBusy() || !db || !db->isLinked())
        return;
    loadCurrentLocation();
    hideAllTaskScreens();
    showMenus(!m_kioskMode);
    auto list = modApp::getCardSources();
    // Without a location, workstation cards or groups no task can run, so Setup opens even if the
    // caller asked for no task. The steps below, timers and scanners included, are skipped until a
    // later call finds the configuration complete.
    if (!getCurrentLocation() || !list || list->getNumberOfWorkstationCards() < 1 || list->getNumberOfSources() < 1) {
        showSetupForIncompleteConfiguration();
        return;
    }
    wAdminResCardSourceCombo1->initializeControl();
    synchronizeSelectedSession();
    clearTaskInitialized();
    positionGroupImage();
    enableAutomaticActionsTimer();
    enableSynchronizeTimer();
    updateScannerCapture();
    enableCardScannerPolling(true, true);
    enableIDDocumentScan(true);
    configureCommPorts(true);
    // The task opens last, once the groups, timers, hook and scanners are ready for it.
    if (startTask)
        showTask(task);
}

// activate says whether polling is wanted, prepare whether the scanner may be initialised for it.
// A mere change of the active window passes prepare as false, so it only resumes polling a scanner
// already prepared. The preparation is tried once per window, remembered in
// m_scanShellPreparedHere.
void frmDataCenter::enableCardScannerPolling(bool activate, bool prepare)
{
    const auto ws = modApp::getWorkstationOptions();
    const auto scanner = ws ? ws->getWorkstationProfile().getDeviceOptions().getScanner() : nullptr;
    const bool isCardScanner = scanner && scanner->getType() == infScanner::stScanShell;
    const bool scanning = isCardScanner && isCardScanAvailable();
    if (activate && prepare && scanning && !m_scanShellPreparedHere && !modScannerScanShell::isScanShellInitialized()) {
        modScannerScanShell::prepareScanShell();
        m_scanShellPreparedHere = true;
    }
    // The timer runs only with a fitting scanner, card scanning offered and the scanner
    // initialised; in any other case it is stopped, which also covers a profile whose scanner has
    // changed.
    if (activate && scanning && modScannerScanShell::isScanShellInitialized())
        tmrScanShell->start();
    else
        tmrScanShell->stop();
}

bool frmDataCenter::isCardScannerPolling() const { return tmrScanShell->isActive(); }

// The registration screen keeps the passport reader's session open while card scanning is
// offered; a document read at the main menu opens registration with the document's fields.
void frmDataCenter::enableIDDocumentScan(bool activate)
{
    const auto ws = modApp::getWorkstationOptions();
    const auto scanner = ws ? ws->getWorkstationProfile().getDeviceOptions().getScanner() : nullptr;
    const bool open = activate && scanner && scanner->getType() == infScanner::stAssureTec && isCardScanAvailable();
    if (open) {
        // The reader's session belongs to the registration screen, so that screen is built here,
        // possibly long before the user opens it. The branch below uses taskScreen instead, so
        // that closing a session does not build a screen first.
        HostedScreen* h = ensureScreen(tcRegistration);
        if (auto* screen = qobject_cast<wNewRecord*>(h ? h->widget : nullptr))
            screen->initializeIDScan(true, true);
    } else if (auto* screen = qobject_cast<wNewRecord*>(taskScreen(tcRegistration))) {
        screen->disableAssureTecScanner();
    }
}

bool frmDataCenter::isIDDocumentScanActive() const
{
    const auto* screen = qobject_cast<wNewRecord*>(taskScreen(tcRegistration));
    return screen && screen->isAssureTecScannerOpen();
}

void frmDataCenter::tmrScanShell_Timer()
{
    // A tick that comes while the window is busy (a message, a task starting) waits for the next.
    if (m_eventQueue.isBusy() || m_currentTask != tcMainMenu || !isCardScanAvailable())
        return;
    const auto ws = modApp::getWorkstationOptions();
    const auto scanner = ws ? ws->getWorkstationProfile().getDeviceOptions().getScanner() : nullptr;
    // The timer may outlive a change of profile, so the scanner's type is tested again; nothing
    // happens until a card is loaded.
    if (!scanner || scanner->getType() != infScanner::stScanShell || !scanner->isScannerLoaded())
        return;
    // The lock holds while registration opens, so another one-second tick in that time returns at
    // the first test. Afterwards m_currentTask is no longer the main menu, which stops further
    // ticks from opening it again.
    clsEventLock lock(m_eventQueue);
    showTask(tcRegistration);
}

// Rebuilds the window around the present configuration: the group list is generated first because
// initializeUI counts its entries. Do not call it with the event lock held, as initializeUI would
// return at once and leave the screens hidden.
void frmDataCenter::reloadWindow(bool clearPendingUpdate, int task)
{
    // Passing true drops a pending update notice, for callers after which the configuration counts
    // as freshly loaded.
    if (clearPendingUpdate) {
        m_listOutOfDate = false;
        showNotificationBar(false);
    }
    if (auto list = modApp::getCardSources())
        list->GenerateWorkstationCardSourceList();
    for (QWidget* screen : std::as_const(m_screens))
        screen->hide();
    initializeUI(true, task);
}

void frmDataCenter::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    applyMinimumSize();
    if (!m_firstActivationDone) {
        // Set before the calls below, not after: entering kiosk mode changes the window flags and
        // shows the window again, which brings another show event while this one is still being
        // handled.
        m_firstActivationDone = true;
        offerConfigureWorkstation();
        // The profile is fetched after the offer, since the user may have just picked another one
        // with different kiosk settings.
        clsWorkstationProfile* p = profile();
        if (p && p->getKioskSettings().getEnableKioskMode() && p->getKioskSettings().getStartInKioskMode())
            setKioskMode(true);
        else
            showTask(tcDefaultTask);
    }
}

void frmDataCenter::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Qt reports gaining and losing activation with the same event; isActiveWindow tells which of
    // the two it was.
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            Form_Activate();
        else
            Form_Deactivate();
    }
}

void frmDataCenter::Form_Activate()
{
    enableIDDocumentScan(true);
    // prepare is false, so coming back from a dialog restarts the poll but does not initialise the
    // scanner.
    enableCardScannerPolling(true, false);
}

// Another window in front (a dialog included) closes the passport reader's session and stops the
// card scanner's poll; they come back when this window is active again.
void frmDataCenter::Form_Deactivate()
{
    enableIDDocumentScan(false);
    enableCardScannerPolling(false, false);
}

void frmDataCenter::closeEvent(QCloseEvent* event)
{
    if (m_kioskMode) {
        // Kiosk mode is left only through the held press and a login.
        event->ignore();
        return;
    }
    // Asked before anything is taken down, so that a refused close leaves the window with its hook
    // and ports working.
    if (!mayLeaveRecordEdits()) {
        event->ignore();
        return;
    }
    // The selected group is saved, then the hook and the ports are released, and the program is
    // ended last.
    if (auto list = modApp::getCardSources())
        list->saveCurrentCardSource();
    m_keyboardHooks->unhook();
    configureCommPorts(false);
    event->accept();
    modMainCommon::exitApplication(objectName(), true);
}

void frmDataCenter::showMenus(bool show)
{
    menuBar()->setVisible(show);
    const clsAdminAccRoles* r = roles();
    // Hiding the menu's own action removes its title from the bar. Within the visible menus
    // refreshMenusByRole then greys single entries.
    mnuAdmin->menuAction()->setVisible(show && r && r->getAllowConfigureLocalSettings());
}

void frmDataCenter::offerConfigureWorkstation()
{
    const auto ws = modApp::getWorkstationOptions();
    const clsAdminAccRoles* r = roles();
    if (!ws || !r || !r->getAllowConfigureLocalSettings() || !ws->getDialogOptions().getShowLoadWorkstationProfileDialog())
        return;
    const auto profiles = modWorkstationProfiles::loadAllProfiles();
    if (!profiles || profiles->getNumberOfItemDescs() == 0)
        return;
    if (!modDialogs::showWSProfileSelectionDialog(ws->getWorkstationProfile(), ws->getDialogOptions(), profiles.get()))
        return;
    // The groups offered may have changed with the profile.
    if (const auto groups = modApp::getCardSources())
        groups->loadCardSources();
    // No task is opened here: the caller, showEvent, goes on to open the default task or kiosk
    // mode.
    initializeUI(false, tcDefaultTask);
}

void frmDataCenter::configureWorkstationOptions()
{
    const auto ws = modApp::getWorkstationOptions();
    const clsAdminAccRoles* r = roles();
    if (!ws || !r || !r->getAllowConfigureLocalSettings())
        return;
    // The dialog edits the options object directly, so the old location is noted first; afterwards
    // it could no longer be compared.
    const int locationBefore = ws->getLocationID();
    if (!modDialogs::showWorkstationOptionsDialog(*ws))
        return;
    // A new location becomes the client's current one; the options are saved at once.
    const auto app = modApp::getApp();
    const auto res = modApp::getDBIRes();
    if (ws->getLocationID() != locationBefore && app && app->getClientData() && res)
        if (const auto location = res->getLocationFromID(ws->getLocationID())) {
            app->getClientData()->setLocation(location.get());
            // The cached location is dropped before the lookup, so the old one cannot remain if
            // the new one is not found. loadCurrentLocation also updates the window title.
            m_currentLocation.reset();
            loadCurrentLocation();
        }
    // Saved even when the location did not change, since other options may have.
    modApp::saveClientData();
}

bool frmDataCenter::configureServerSettings(int task)
{
    const clsAdminAccRoles* r = roles();
    if (!r || !r->getAllowCompanySetup())
        return false;
    const auto app = modApp::getApp();
    const auto client = app ? app->getClientData() : nullptr;
    // Minus one stands for "no current location" in the comparison after the dialog.
    const int locationBefore = client && client->getLocation() ? client->getLocation()->getID() : -1;
    bool missing = false;
    const bool stored = modCompanySetup::showCompanySetupDialog(missing);
    // The user's rights may have changed in the window: they are read again whatever it answered.
    // The preferences of this session stay: they are written when the program ends.
    if (const auto user = modApp::getCurrentUser(); user && modApp::getDBIAcc())
        if (const auto reloaded = modApp::getDBIAcc()->getUserFromID(user->getUserID(), true)) {
            // The reloaded user object takes over the running session's preferences before it
            // replaces the old one; without this, changes made since login would be lost.
            reloaded->setPreferences(&user->getPreferences());
            modApp::setCurrentUser(reloaded);
        }
    refreshMenusByRole();
    // Even when nothing was stored, the user's roles and the menus have been refreshed by now;
    // only the reload of the window is skipped.
    if (!stored)
        return false;
    const auto ws = modApp::getWorkstationOptions();
    const auto res = modApp::getDBIRes();
    if (ws && client && res && ws->getLocationID() != locationBefore)
        if (const auto location = res->getLocationFromID(ws->getLocationID())) {
            client->setLocation(location.get());
            // Clearing is enough here, as reloadWindow reaches initializeUI, which loads the
            // location again.
            m_currentLocation.reset();
        }
    reloadWindow(true, task);
    return true;
}

// These entries are disabled and not hidden. It runs each time the main menu is shown or hidden,
// so a change of roles reaches the menus without a restart.
void frmDataCenter::refreshMenusByRole()
{
    const clsAdminAccRoles* r = roles();
    mnuFileQuendelServer->setEnabled(r && r->getAllowCompanySetup());
    mnuAdminGlobalSettings->setEnabled(r && r->getAllowCompanySetup());
    mnuAdminWorkstationSettings->setEnabled(r && r->getAllowConfigureLocalSettings());
}

void frmDataCenter::mnuFileLogout_Click()
{
    if (m_eventQueue.isBusy())
        return;
    // The open screen and the menu are hidden before the login dialog, so the former user's
    // records are not on view behind it. If the login fails or is cancelled, the window closes.
    hideCurrentTask();
    showMainMenu(false);
    if (!modDialogs::showLoginDialog(false, false)) {
        close();
        return;
    }
    reloadWindow(false, tcDefaultTask);
}

// ---- kiosk -----------------------------------------------------------------------------------

void frmDataCenter::mnuFileKioskMode_Click()
{
    clsWorkstationProfile* p = profile();
    if (!p || !p->getKioskSettings().getEnableKioskMode()) {
        modMessages::showMsgKioskModeDisabled();
        return;
    }
    if (modMessages::askEnterKioskMode())
        setKioskMode(true);
}

void frmDataCenter::setKioskMode(bool enter)
{
    // Set first because showSetupButton and showCardSourceCombo below, and updateKeyboardHook
    // after them, read it.
    m_kioskMode = enter;
    showMenus(!enter);
    // Changing a window flag makes Qt hide the window, so one of the show calls below must follow.
    setWindowFlag(Qt::FramelessWindowHint, enter);
    showSetupButton(m_currentTask == tcMainMenu);
    showCardSourceCombo(m_currentTask == tcMainMenu);
    if (enter)
        showFullScreen();
    else
        showMaximized();
    updateKeyboardHook();
    modCLShare::writeLogLine(enter ? QStringLiteral("Kiosk mode entered.") : QStringLiteral("Kiosk mode left."), 1);
    // On entering, the default task opens. On leaving, the choice is left to exitKioskMode, which
    // knows whether the user has changed.
    if (enter) {
        hideCurrentTask();
        showTask(tcDefaultTask);
    }
}

void frmDataCenter::tmrExitKioskMode_Timer()
{
    tmrExitKioskMode->stop();
    // Tested again because four seconds pass between the press and this call.
    if (m_kioskMode)
        exitKioskMode();
}

// Asks for a login and leaves the kiosk only if that user may change local settings. Suppose A was
// logged in: if A logs in with the right, the kiosk ends and the same task returns; if B does, it
// ends and the window reloads for B. If B lacks the right, the kiosk stays but reloads with B's
// tasks. A cancelled login returns to the task that was open.
void frmDataCenter::exitKioskMode()
{
    if (m_eventQueue.isBusy())
        return;
    clsEventLock lock(m_eventQueue);
    const int task = m_currentTask;
    hideCurrentTask();
    showMainMenu(false);
    auto before = modApp::getCurrentUser();
    // The name is copied as text before the dialog, because a successful login replaces the
    // current user.
    const QString formerUser = before ? before->getUsername() : QString();
    const bool loggedIn = modDialogs::showLoginDialog(false, false);
    auto now = modApp::getCurrentUser();
    // Leaving the kiosk needs someone who may change this workstation's settings.
    const bool allowed = loggedIn && now && now->getRoles().getAllowConfigureLocalSettings();
    // Released before the calls below: reloadWindow works through initializeUI, which does nothing
    // while the queue is busy.
    lock.leave();
    if (!allowed) {
        modCLShare::writeLogLine(QStringLiteral("Kiosk exit refused for \"%1\".").arg(now && loggedIn ? now->getUsername() : QString()), 1);
        // Another user who logged in keeps the kiosk, with that user's tasks.
        if (loggedIn && now && now->getUsername() != formerUser)
            reloadWindow(false, tcDefaultTask);
        else
            showTask(task);
        return;
    }
    modCLShare::writeLogLine(QStringLiteral("Kiosk mode left by \"%1\".").arg(now->getUsername()), 1);
    m_kioskMode = false;
    if (now->getUsername() == formerUser) {
        setKioskMode(false);
        showTask(task);
    } else {
        setKioskMode(false);
        reloadWindow(false, tcDefaultTask);
    }
}

// A main window has no default button of its own: Enter (typed, or sent by a keyboard-wedge
// scanner after the identifier) clicks Next when a screen made it the default.
void frmDataCenter::keyPressEvent(QKeyEvent* event)
{
    // The window receives the key only when the focused widget has not used it. The button's
    // visible and enabled states are tested too, so Enter cannot pass a step whose screen has Next
    // switched off.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && cmdNext->isDefault() && cmdNext->isVisible()
        && cmdNext->isEnabled()) {
        cmdNext->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool frmDataCenter::eventFilter(QObject* watched, QEvent* event)
{
    // The keyboard is laid out first, since its height depends on the new size; the group picture
    // and the backgrounds then follow.
    if (watched == m_central && event->type() == QEvent::Resize) {
        layoutKeyboardFrame();
        positionGroupImage();
        buildBackgroundPictures();
    } else if (watched == m_central && event->type() == QEvent::Paint) {
        // Covers a paint that comes before the first resize. The decorated picture is drawn only
        // when it exists and the current screen calls for it, otherwise the plain colour.
        if (m_plainBackground.isNull())
            buildBackgroundPictures();
        QPainter painter(m_central);
        const bool decorated = !m_decoratedBackground.isNull() && isDecoratedBackgroundShown();
        painter.drawImage(QPoint(0, 0), decorated ? m_decoratedBackground : m_plainBackground);
        // Returning false lets the widget's own painting continue on top of the background.
        return false;
    }
    // Press and release work as a pair: a release within four seconds stops the timer, so a short
    // click does nothing. Outside kiosk mode a press does not start it.
    if (watched == lblExitKioskMode) {
        if (event->type() == QEvent::MouseButtonPress && m_kioskMode)
            tmrExitKioskMode->start();
        else if (event->type() == QEvent::MouseButtonRelease)
            tmrExitKioskMode->stop();
    } else if (watched == whlSyncMessage && event->type() == QEvent::MouseButtonRelease) {
        loadUpdatedConfiguration();
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmDataCenter::updateKeyboardHook()
{
    // The hook serves three purposes, kiosk mode, barcode capture and licence capture, and goes
    // only when none of them needs it. A change to one of these flags takes effect at the next
    // call of this method.
    if (!(m_kioskMode || m_scannerCaptureOn || m_registrationDataCapture)) {
        m_keyboardHooks->unhook();
        return;
    }
    {
        // The printable ASCII characters, space to tilde, may stand in an identifier.
        static const QString printable = [] {
            // Built once, on first use. The loop runs from 32 to 126 and gives 95 characters; it
            // ends because 127 still fits into a char.
            QString text;
            for (char c = ' '; c <= '~'; ++c)
                text += QLatin1Char(c);
            return text;
        }();
        // The kSTX and kETX values mark the start and end of a scanner's data among the
        // keystrokes. What is caught between them arrives in onIdentifierIntercepted.
        m_keyboardHooks->hook({}, m_kioskMode, m_scannerCaptureOn, clsDataCenterDevices::kSTX, clsDataCenterDevices::kETX,
                              printable);
    }
}

// ---- scanners and turnstile ------------------------------------------------------------------

void frmDataCenter::updateScannerCapture()
{
    clsWorkstationProfile* p = profile();
    // Barcodes are captured only if some check-in or check-out task is enabled and the automatic
    // reading option is on; a missing profile turns it off.
    m_scannerCaptureOn = p && p->getTaskCheckInOut().isAnyCheckInOutTaskEnabled()
                         && p->getTaskCheckInOut().getEnableOptionAutoReadBarcode();
    updateKeyboardHook();
}

void frmDataCenter::configureCommPorts(bool enable)
{
    // The capture flag goes along, so this has to be called again when registration starts or
    // stops taking licence data, as screen_eveToggleDataCapture does.
    m_devices->configureCommPorts(enable, m_registrationDataCapture);
}

void frmDataCenter::onIdentifierIntercepted(const QString& data)
{
    m_devices->receiveFramedData(data);
}

void frmDataCenter::openTurnstile(bool isCheckIn)
{
    m_devices->openTurnstile(isCheckIn);
}

// ---- periodic work ---------------------------------------------------------------------------

bool frmDataCenter::isSynchronizationOn() const
{
    auto address = modFileCompany::getCompanyAddress();
    clsWorkstationProfile* p = profile();
    // File-based companies have no server to compare with, so synchronisation is off for them
    // whatever the profile says.
    return address && !address->IsFileBased() && p && p->getSyncEnabled();
}

void frmDataCenter::enableSynchronizeTimer()
{
    if (isSynchronizationOn())
        tmrSynchronize->start();
    else
        tmrSynchronize->stop();
}

void frmDataCenter::enableAutomaticActionsTimer()
{
    clsWorkstationProfile* p = profile();
    // One timer serves both daily actions and runs when at least one is switched on.
    // runAutoCheckOut and runAutoMarkAbsent then test their own options, so one being on does not
    // start the other.
    const bool run = p
                     && ((p->getTaskCheckInOut().isAnyCheckInOutTaskEnabled()
                          && p->getTaskCheckInOut().getEnableOptionAutoCheckOutTime())
                         || (p->getTaskAttendance().getEnableOptionMarkAbsent()
                             && p->getTaskAttendance().getEnableOptionAutoMarkAbsent()));
    if (run)
        tmrAutoCheckOut->start();
    else
        tmrAutoCheckOut->stop();
}

void frmDataCenter::showNotificationBar(bool visible)
{
    clsWorkstationProfile* p = profile();
    // Nothing happens without a real change, in kiosk mode, or when the profile wants no prompt.
    // In the last two cases returnToTask loads the update without asking.
    if (visible == m_notificationBarShown || m_kioskMode || !p || !p->getPromptBeforeSync())
        return;
    m_notificationBarShown = visible;
    picNotificationBar->setVisible(visible);
}

void frmDataCenter::tmrSynchronize_Timer()
{
    if (!isSynchronizationOn()) {
        m_listOutOfDate = false;
        showNotificationBar(false);
        return;
    }
    clsWorkstationProfile* p = profile();
    // Counts one-minute ticks. With a period of 15 the first 14 ticks return here and the 15th
    // compares the list with the server; the count then starts again from zero.
    if (++m_minutesSinceSyncCheck < (p ? p->getSyncTimePeriod() : 5))
        return;
    auto list = modApp::getCardSources();
    m_listOutOfDate = list && list->IsWorkstationListOutOfDate();
    showNotificationBar(m_listOutOfDate);
    m_minutesSinceSyncCheck = 0;
}

void frmDataCenter::loadUpdatedConfiguration()
{
    if (!m_listOutOfDate) {
        showNotificationBar(false);
        return;
    }
    // Cleared before the reload, so that a call made while the window is rebuilding finds nothing
    // pending and does not load a second time.
    m_listOutOfDate = false;
    showNotificationBar(false);
    auto list = modApp::getCardSources();
    bool modified = false;
    // The window is rebuilt only if the refresh reports a change, which spares the user a jump to
    // the default task for nothing.
    if (list && list->refreshWorkstationCardSources(modified) && modified)
        reloadWindow(false, tcDefaultTask);
}

// Replaces the built-in daily runs with the given functions. An empty function brings back the
// built-in one, as both run methods test for it.
void frmDataCenter::setDailyActions(DailyAction autoCheckOut, DailyAction autoMarkAbsent)
{
    m_autoCheckOut = std::move(autoCheckOut);
    m_autoMarkAbsent = std::move(autoMarkAbsent);
}

void frmDataCenter::tmrAutoCheckOut_Timer()
{
    runAutoCheckOut();
    runAutoMarkAbsent();
}

void frmDataCenter::runAutoCheckOut()
{
    clsWorkstationProfile* p = profile();
    if (!p || !p->getTaskCheckInOut().getEnableOptionAutoCheckOutTime())
        return;
    runDailyAction(m_autoCheckOutSchedule, p->getTaskCheckInOut().getEnableOptionAutoCheckOutTimeValue().time(), [this] {
        if (m_autoCheckOut) {
            m_autoCheckOut(getCurrentLocationID());
        } else if (auto list = modApp::getCardSources()) {
            // The list is held in a local variable so that it lives through the call, which gets
            // only the bare pointer.
            auto groups = list->getWorkstationCardSourceList();
            modAdminDBILog::autoCheckOutAllCardSourcesAtLocation(groups.get(), getCurrentLocationID());
        }
    });
}

void frmDataCenter::runAutoMarkAbsent()
{
    clsWorkstationProfile* p = profile();
    if (!p || !p->getTaskAttendance().getEnableOptionMarkAbsent() || !p->getTaskAttendance().getEnableOptionAutoMarkAbsent())
        return;
    runDailyAction(m_autoMarkAbsentSchedule, p->getTaskAttendance().getOptionMarkAbsentTime().time(), [this] {
        if (m_autoMarkAbsent)
            m_autoMarkAbsent(getCurrentLocationID());
        else
            modAdminDBILog::autoMarkPeopleAbsent();
    });
}

// Shared by both daily actions, each with its own schedule object, so running one does not mark
// the other as done.
void frmDataCenter::runDailyAction(clsDailySchedule& schedule, const QTime& at, const std::function<void()>& action)
{
    // A busy window keeps the run due; the next free tick makes it.
    if (m_eventQueue.isBusy())
        return;
    clsEventLock lock(m_eventQueue);
    // The time is read once and used for both the test and the mark, so the two cannot fall on
    // different sides of midnight.
    const QDateTime now = Clock::currentDateTime();
    if (!schedule.isDue(at, now))
        return;
    // Marked before the action starts: a run that fails is not repeated by the next minute's tick.
    schedule.markRun(at, now);
    action();
}

// ---- global search ---------------------------------------------------------------------------

bool frmDataCenter::runGlobalSearch(const QString& text)
{
    if (m_currentTask != tcMainMenu || !isGlobalSearchEnabled())
        return false;
    bool cancelled = false;
    // The wait cursor is put back right after the search, before the result is examined, so each
    // way out of this method leaves the normal cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto found = modDataCenterSearch::search(text, m_kioskMode, cancelled);
    QApplication::restoreOverrideCursor();
    if (!found || found->count() == 0) {
        // The box turns light red when a real search found nothing. A cancelled search or a blank
        // text is not a miss and leaves the colour as it was.
        if (!cancelled && !text.trimmed().isEmpty())
            globalSearchBox1->setStyleSheet(QStringLiteral("background-color: #FFE0E0;"));
        return false;
    }
    globalSearchBox1->setStyleSheet(QString());
    // The results go in before the task opens, so they are in place when the search screen is
    // reset and shown.
    wGlobalSearch1->setResults(*found);
    showTask(tcGlobalSearch);
    return true;
}

// ---- the screens' events ---------------------------------------------------------------------

void frmDataCenter::screen_eveHideMe()
{
    returnToTask(tcDefaultTask);
}

void frmDataCenter::screen_eveHideMeTo(int next_task_)
{
    returnToTask(next_task_);
}

void frmDataCenter::screen_eveSetNextButton(bool show_, bool enable_, const QString& caption_)
{
    setNextButton(show_, enable_, caption_, true);
}

void frmDataCenter::screen_eveSetNextButtonDefault(bool show_, bool enable_, const QString& caption_, bool default_)
{
    setNextButton(show_, enable_, caption_, default_);
}

void frmDataCenter::screen_eveSetBackButton(bool show_, bool enable_, const QString& caption_)
{
    // The screen that sent the signal decides. Setup's request is taken as it stands; another
    // screen on its first step gets "Configure Task" in place of what it asked for, in line with
    // what cmdBack_Click does there.
    auto* screen = qobject_cast<QWidget*>(sender());
    if (screen == wDataCenterSetup1 || !screen) {
        setBackButton(show_, enable_, caption_);
        return;
    }
    if (isFirstFrameOfTaskActive(screen))
        setBackButtonToTaskSetup();
    else
        setBackButton(show_, enable_, caption_);
}

void frmDataCenter::screen_eveSetMainMenuButton(bool show_, bool enable_, const QString& caption_)
{
    setMainMenuButton(show_, enable_, caption_);
    // The search screen's first step gets the "Configure Task" button here, as it announces its
    // Main Menu button.
    if (sender() == wGlobalSearch1 && wGlobalSearch1->IsFirstFrameActive())
        setBackButtonToTaskSetup();
}

void frmDataCenter::screen_eveGetCardSource(std::shared_ptr<clsAdminResCardSource>& card_source_)
{
    card_source_ = getSelectedCardSource();
}

void frmDataCenter::screen_eveGetLocation(std::shared_ptr<clsAdminResLocation>& location_)
{
    location_ = getCurrentLocation();
}

// The registration's scan step takes the licence reader's reads while it shows: from the serial
// port when the reader has one, else as framed keystrokes.
void frmDataCenter::screen_eveToggleDataCapture(bool enabled_)
{
    // A repeated request is ignored; otherwise an open reader port would be closed and reopened
    // for nothing.
    if (enabled_ == m_registrationDataCapture)
        return;
    // Set before the two calls below, which both read it.
    m_registrationDataCapture = enabled_;
    configureCommPorts(true);
    updateKeyboardHook();
    // Closed in either direction. When capture starts it is opened again below if the scanner is a
    // serial one with settings. If that fails, the error is reported and capture stays on, so
    // framed keystrokes still arrive.
    m_licencePort->close();
    const auto ws = modApp::getWorkstationOptions();
    const auto scanner = ws ? ws->getWorkstationProfile().getDeviceOptions().getScanner() : nullptr;
    if (enabled_ && scanner && scanner->getType() == infScanner::stGenericCom && scanner->getUseComPort()
        && scanner->getComSettings()) {
        QString error;
        if (!m_licencePort->open(*scanner->getComSettings(), &error))
            modCLShare::reportError(QStringLiteral("frmDataCenter.screen_eveToggleDataCapture"), modCLShare::kErrRuntime,
                                    error);
    }
}

void frmDataCenter::deliverRegistrationData(const QString& data)
{
    // Reads that arrive on another task or outside the scan step are dropped and not kept for
    // later.
    if (m_currentTask != tcRegistration || !m_registrationDataCapture)
        return;
    if (auto* screen = qobject_cast<wNewRecord*>(taskScreen(tcRegistration)))
        screen->parseDriversLicenseDataString(data);
}

void frmDataCenter::screen_eveScannerCompleted()
{
    // A scan that finishes elsewhere is left to the screen then open; only at the main menu does
    // it open registration.
    if (m_currentTask == tcMainMenu)
        showTask(tcRegistration);
}

// The welcome picture when it applies to the asking screen, with the screen's place in it (twips);
// elsewhere the screens stay clear and the plain colour shows through.
void frmDataCenter::screen_eveGetBackgroundPicture(int& top_, int& left_, bool is_first_screen_, QImage& picture_)
{
    // A null picture is the answer "no background for you". The two position arguments keep the
    // caller's values in that case.
    picture_ = QImage();
    auto* screen = qobject_cast<QWidget*>(sender());
    const auto ws = modApp::getWorkstationOptions();
    if (!screen || !m_central || !ws)
        return;
    if (m_decoratedBackground.isNull())
        buildBackgroundPictures();
    auto& p = ws->getWorkstationProfile();
    if (m_decoratedBackground.isNull()
        || !modWindowBackground::isDecoratedPictureShown(m_currentTask, p.getDefaultTask(), is_first_screen_,
                                                         p.getAppearanceSettings().getApplyBackgroundToAllScreens()))
        return;
    const QPoint at = screen->mapTo(m_central, QPoint(0, 0));
    // One pixel counts as 15 twips, that is 1440 / 96. A screen at pixel (10, 40) in the central
    // widget gets left 150 and top 600.
    left_ = at.x() * 15;
    top_ = at.y() * 15;
    picture_ = m_decoratedBackground;
}

void frmDataCenter::screen_eveGetIsKioskMode(bool& is_kiosk_mode_)
{
    is_kiosk_mode_ = m_kioskMode;
}

void frmDataCenter::screen_eveAreWatchlistErrorsPresent(bool& present_)
{
    present_ = areWatchlistErrorsPresent();
}

void frmDataCenter::screen_eveGetDataCenterTask(int& data_center_task_)
{
    data_center_task_ = m_currentTask;
}

void frmDataCenter::screen_eveUnlockTurnstile(bool is_check_in_)
{
    openTurnstile(is_check_in_);
}

void frmDataCenter::screen_eveStartRegistrationTask(const QString& card_holder_id_)
{
    Q_UNUSED(card_holder_id_);
    returnToTask(tcRegistration);
}
