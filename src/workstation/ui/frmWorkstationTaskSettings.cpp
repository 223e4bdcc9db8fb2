/*
 * Builds and runs a seven-page dialog that edits which tasks a workstation offers and how they
 * behave. The constructor creates the pages and wires the clicks, then InitializeDialog copies a
 * profile into m_profile, fills the controls and may narrow the dialog to one page. From then on
 * clicks run the refresh methods, which grey out controls that depend on an unticked box, while
 * buttons open further dialogs on parts of m_profile. OK validates, writes the controls back to
 * m_profile and sets the exit flag. m_busy is held while code fills the controls, so that click
 * rules marked for it stay quiet.
 */
#include "workstation/ui/frmWorkstationTaskSettings.h"

#include "base/modApp.h"
#include "base/modDialogs.h"
#include "controls/ui/wColorControls.h"
#include "controls/ui/wDateTime.h"
#include "platform/EditionFeatures.h"
#include "platform/recordset/clsEventLock.h"
#include "reports/ui/wLogCardholderGroups.h"
#include "text/modCommonDialog.h"
#include "text/modMSGFile.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "text/modProductCaptionWorkstation.h"
#include "text/ui/modL10Form.h"
#include "tracking/clsAdminDBIRes.h"
#include "util/clsArrayList.h"
#include "util/modFilePathsCommon.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"
#include "workstation/ui/wKioskSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
constexpr int kHelpContext = 3120;
// With this product code the Help button returns without opening a topic.
constexpr int kFenwardeProduct = 19;
// Pixels left free on each side of the preview picture, so showPreview subtracts it twice per
// dimension.
constexpr int kPreviewMargin = 4;

// Section titles carry three leading blanks.
QLabel* title(const QString& text, QWidget* parent, const char* name, bool blanks = true)
{
    auto* label = new QLabel((blanks ? QStringLiteral("   ") : QString()) + text, parent);
    label->setObjectName(QLatin1String(name));
    // Works on a copy of the label's font, because font() gives read-only access; the bold setting
    // takes effect only once setFont hands the copy back.
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

QCheckBox* box(const QString& text, QWidget* parent, const char* name)
{
    // The parent passed here owns the box and deletes it, so the pointers kept in the dialog's
    // members must not be deleted by hand.
    auto* b = new QCheckBox(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QPushButton* button(const QString& text, QWidget* parent, const char* name)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// A box with its button beside it.
QHBoxLayout* row(QWidget* first, QWidget* second = nullptr)
{
    // Created without a parent; the page layout takes it over when the caller passes it to
    // addLayout. A row that is never added would leak.
    auto* r = new QHBoxLayout;
    r->setContentsMargins(16, 0, 0, 0);
    r->addWidget(first);
    if (second)
        r->addWidget(second);
    // The stretch takes up the spare width, so the widgets stay together at the left instead of
    // spreading across the page.
    r->addStretch(1);
    return r;
}

// Reads a time control and falls back to the given value when the control yields nothing that
// converts to a valid date and time. The save code passes the stored time as fallback, so an
// unusable entry leaves the old setting in place rather than replacing it with an invalid one.
QDateTime timeOf(const wTime* control, const QDateTime& fallback)
{
    const QVariant v = control->getTime();
    return v.canConvert<QDateTime>() && v.toDateTime().isValid() ? v.toDateTime() : fallback;
}
} // namespace

// Creates every control before connecting or localizing anything. It reads no profile, so the
// boxes mean nothing until InitializeDialog has run.
frmWorkstationTaskSettings::frmWorkstationTaskSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWorkstationTaskSettings"));
    setWindowTitle(tr("Workstation Task Settings"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The order of the captions fixes the page positions. The builder calls below, the tab
    // argument of InitializeDialog and the tab constants used in validation all rely on it, so a
    // page that is moved or inserted has to be changed in all of them.
    const QStringList captions = {tr("Main Menu"), modProductCaption::captionEnrollmentWord(), tr("Find Record"),
                                  tr("Check In / Out"), tr("Attendance"), tr("Logs and Reports"), tr("Manage Records")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("fraTabs_%1").arg(i));
        fraTabs << page;
        // addTab gives the page to the tab control, which owns it from here; fraTabs only keeps a
        // pointer for the builders.
        SSTab1->addTab(page, captions.at(i));
    }
    // Each builder gets the page with the matching index, so fraTabs must already hold all seven
    // entries.
    buildMainMenuPage(fraTabs[0]);
    buildRegistrationPage(fraTabs[1]);
    buildFindRecordPage(fraTabs[2]);
    buildCheckInOutPage(fraTabs[3]);
    buildAttendancePage(fraTabs[4]);
    buildReportsPage(fraTabs[5]);
    buildManageRecordsPage(fraTabs[6]);

    lblRegistrationNote = new QLabel(this);
    lblRegistrationNote->setObjectName(QStringLiteral("lblRegistrationNote"));
    cmdHelp = button(tr("Help"), this, "cmdHelp");
    cmdOK = button(tr("OK"), this, "cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = button(tr("Cancel"), this, "cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblRegistrationNote, 1);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(buttons);
    // Wide enough for the seven tabs side by side.
    setMinimumWidth(800);

    // Has to follow the page builders, since it connects controls through the member pointers they
    // assign.
    connectClicks();
    connect(cmdOK, &QPushButton::clicked, this, &frmWorkstationTaskSettings::cmdOK_Click);
    // Cancel goes straight to reject, so nothing is written to m_profile from the controls, the
    // image file is left alone and cmdOK_Click's exit flag is not set.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [] {
        const auto features = modApp::getEditionFeatures();
        // A missing feature object does not block help; only a known product code equal to
        // kFenwardeProduct does.
        if (features && features->getProductCode() == kFenwardeProduct)
            return;
        modMiscUtilities::showHelpTopic(kHelpContext, 0);
    });
    // Runs last, when the whole widget tree exists and can be walked from the dialog.
    modL10::localizeForm(this);
}

// Lays out the appearance and kiosk controls. Their enabled state is not decided here but in
// refreshAppearanceEnabling, once the settings are loaded.
void frmWorkstationTaskSettings::buildMainMenuPage(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    v->addWidget(title(tr("Appearance"), page, "lblMainMenuAppearanceTitle"));
    chkShowGroupImageOnMainMenuScreen = box(tr("Show group image on Main Menu"), page, "chkShowGroupImageOnMainMenuScreen");
    v->addLayout(row(chkShowGroupImageOnMainMenuScreen));
    chkSetBackgroundImage = box(tr("Set welcome screen image:"), page, "chkSetBackgroundImage");
    imgBackgroundImage = new QLabel(page);
    imgBackgroundImage->setObjectName(QStringLiteral("imgBackgroundImage"));
    // The fixed size lets showPreview compute the fitted picture from the label's size even before
    // the dialog has been shown and laid out.
    imgBackgroundImage->setFixedSize(160, 100);
    imgBackgroundImage->setFrameShape(QFrame::Box);
    imgBackgroundImage->setAlignment(Qt::AlignCenter);
    cmdSelectBackgroundImage = button(tr("Select"), page, "cmdSelectBackgroundImage");
    cboBackgroundImagePosition = new QComboBox(page);
    cboBackgroundImagePosition->setObjectName(QStringLiteral("cboBackgroundImagePosition"));
    cboBackgroundImagePosition->setProperty("Tag", QStringLiteral("DNT"));
    chkApplyBackgroundImageToAllScreens = box(tr("Apply to all screens"), page, "chkApplyBackgroundImageToAllScreens");
    auto* imageGrid = new QGridLayout;
    imageGrid->setContentsMargins(16, 0, 0, 0);
    imageGrid->addWidget(chkSetBackgroundImage, 0, 0);
    // The preview spans three rows in column 0, so the button, the position list and the
    // all-screens box stack beside it in column 1. Column 2 takes the remaining width.
    imageGrid->addWidget(imgBackgroundImage, 1, 0, 3, 1);
    imageGrid->addWidget(cmdSelectBackgroundImage, 1, 1);
    imageGrid->addWidget(cboBackgroundImagePosition, 2, 1);
    imageGrid->addWidget(chkApplyBackgroundImageToAllScreens, 3, 1);
    imageGrid->setColumnStretch(2, 1);
    v->addLayout(imageGrid);
    wBackgroundColor = new wColorLabel(page);
    wBackgroundColor->setObjectName(QStringLiteral("wBackgroundColor"));
    auto* colourRow = row(new QLabel(tr("Background color:"), page), wBackgroundColor);
    v->addLayout(colourRow);
    chkAllowOnScreenKeyboard = box(tr("Enable on-screen keyboard"), page, "chkAllowOnScreenKeyboard");
    chkAllowHideKeyboard = box(tr("Allow users to hide on-screen keyboard"), page, "chkAllowHideKeyboard");
    v->addLayout(row(chkAllowOnScreenKeyboard));
    v->addLayout(row(chkAllowHideKeyboard));
    v->addWidget(title(tr("Kiosk Mode"), page, "lblKiosk"));
    wKioskSettings1 = new wKioskSettings(page);
    wKioskSettings1->setObjectName(QStringLiteral("wKioskSettings1"));
    auto* kiosk = new QHBoxLayout;
    kiosk->setContentsMargins(16, 0, 0, 0);
    kiosk->addWidget(wKioskSettings1);
    v->addLayout(kiosk);
    v->addStretch(1);
}

void frmWorkstationTaskSettings::buildRegistrationPage(QWidget* page)
{
    // A layout constructed on the page installs itself there, so widgets added directly or through
    // rows become part of that page.
    auto* v = new QVBoxLayout(page);
    v->addWidget(title(modProductCaption::captionEnrollmentWord(), page, "lblRegistrationTypes"));
    chkNewRegistration = box(modProductCaption::captionAllowEnrollment(), page, "chkNewRegistration");
    v->addLayout(row(chkNewRegistration));
    // The title is stored in a member because refreshRegistrationEnabling greys it together with
    // the device boxes. Titles that are not stored keep their look.
    v->addWidget(lblInformationCapture = title(tr("Information Capture"), page, "lblInformationCapture"));
    chkAllowSkipHostLookup = box(tr("Allow user to skip host lookup step*"), page, "chkAllowSkipHostLookup");
    v->addLayout(row(chkAllowSkipHostLookup));
    chkCardScan = box(tr("Enable Card Scanner*"), page, "chkCardScan");
    cmdScanner = button(tr("Scanner Options"), page, "cmdScanner");
    // Pairs the box with its options button. The same pairs appear in refreshRegistrationEnabling,
    // so a new device needs an entry there as well as a row here.
    v->addLayout(row(chkCardScan, cmdScanner));
    chkCapturePhoto = box(tr("Enable Camera*"), page, "chkCapturePhoto");
    cmdCamera = button(tr("Camera Options"), page, "cmdCamera");
    v->addLayout(row(chkCapturePhoto, cmdCamera));
    chkCaptureSignature = box(tr("Enable Signature Pad*"), page, "chkCaptureSignature");
    cmdSignaturePad = button(tr("Signature Pad Options"), page, "cmdSignaturePad");
    v->addLayout(row(chkCaptureSignature, cmdSignaturePad));
    chkCaptureFingerprint = box(tr("Enable Fingerprint Pad*"), page, "chkCaptureFingerprint");
    cmdFingerprintScanner = button(tr("Fingerprint Options"), page, "cmdFingerprintScanner");
    v->addLayout(row(chkCaptureFingerprint, cmdFingerprintScanner));
    v->addStretch(1);
}

void frmWorkstationTaskSettings::buildFindRecordPage(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    v->addWidget(title(tr("Find Record"), page, "lblRecordLookupTitle"));
    chkRecordLookup = box(tr("Allow Find Record"), page, "chkRecordLookup");
    chkAllowTodaysList = box(tr("Allow Today's List*"), page, "chkAllowTodaysList");
    v->addLayout(row(chkRecordLookup));
    v->addLayout(row(chkAllowTodaysList));
    v->addWidget(title(tr("Main Menu > Global Search"), page, "lblGlobalSearch", false));
    chkAllowGlobalSearch = box(tr("Enable Global Search - search the lookup fields for each group and display the results"),
                               page, "chkAllowGlobalSearch");
    chkGlobalSearchExactMatch = box(tr("Use strict matching - entire field must match"), page, "chkGlobalSearchExactMatch");
    v->addLayout(row(chkAllowGlobalSearch));
    v->addLayout(row(chkGlobalSearchExactMatch));
    lblSearchGroups = new QLabel(tr("Search Groups:"), page);
    lblSearchGroups->setObjectName(QStringLiteral("lblSearchGroups"));
    v->addLayout(row(lblSearchGroups));
    wLogCardholderGroups1 = new wLogCardholderGroups(page);
    wLogCardholderGroups1->setObjectName(QStringLiteral("wLogCardholderGroups1"));
    wLogCardholderGroups1->setMinimumHeight(140);
    auto* picker = new QHBoxLayout;
    picker->setContentsMargins(16, 0, 0, 0);
    picker->addWidget(wLogCardholderGroups1);
    // The group picker gets the stretch factor, so it grows with the dialog. That is why this page
    // has no empty stretch at its end, unlike the others.
    v->addLayout(picker, 1);
}

void frmWorkstationTaskSettings::buildCheckInOutPage(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    v->addWidget(title(tr("Check In / Out"), page, "lblCheckInOutTitle"));
    chkCheckIn = box(tr("Allow Check In"), page, "chkCheckIn");
    chkCheckOut = box(tr("Allow Check Out"), page, "chkCheckOut");
    chkCheckInOrOutBasedOnStatus = box(modProductCaption::captionCheckInOrOutByStatus(), page,
                                       "chkCheckInOrOutBasedOnStatus");
    // These three boxes act as a set: ticking the third forces the first two on, as
    // refreshCheckInOutEnabling shows.
    for (QCheckBox* b : {chkCheckIn, chkCheckOut, chkCheckInOrOutBasedOnStatus})
        v->addLayout(row(b));
    v->addWidget(lblCheckInOutOptionsTitle = title(tr("Check In / Out Options"), page, "lblCheckInOutOptionsTitle"));
    chkPlaySound = box(tr("Play sound for each attempted check in / out"), page, "chkPlaySound");
    v->addLayout(row(chkPlaySound));
    chkAllowBatchCheckInOut = box(tr("Allow record IDs to be imported from file or device"), page, "chkAllowBatchCheckInOut");
    cmdBatchCheckInOutOptions = button(tr("Configure"), page, "cmdBatchCheckInOutOptions");
    v->addLayout(row(chkAllowBatchCheckInOut, cmdBatchCheckInOutOptions));
    chkUnlockTurnstileCheckIn = box(tr("Send command to unlock entry point after check in"), page, "chkUnlockTurnstileCheckIn");
    cmdTurnstileSettingsCheckIn = button(tr("Configure"), page, "cmdTurnstileSettingsCheckIn");
    v->addLayout(row(chkUnlockTurnstileCheckIn, cmdTurnstileSettingsCheckIn));
    chkUnlockTurnstileCheckOut = box(tr("Send command to unlock exit point after check out"), page, "chkUnlockTurnstileCheckOut");
    cmdTurnstileSettingsCheckOut = button(tr("Configure"), page, "cmdTurnstileSettingsCheckOut");
    v->addLayout(row(chkUnlockTurnstileCheckOut, cmdTurnstileSettingsCheckOut));
    v->addWidget(lblScheduledActions = title(tr("Auto Check Out"), page, "lblScheduledActions"));
    chkCheckOutAutomatically = box(tr("Automatically check everyone out at:"), page, "chkCheckOutAutomatically");
    wTime_AutoCheckOut = new wTime(page);
    wTime_AutoCheckOut->setObjectName(QStringLiteral("wTime_AutoCheckOut"));
    // The time control is greyed by two routes, the page's refresh method and a direct click
    // handler in connectClicks, so a change to its rule has to be made in both.
    v->addLayout(row(chkCheckOutAutomatically, wTime_AutoCheckOut));
    v->addWidget(lblAutoReadBarcode = title(tr("Background Scan"), page, "lblAutoReadBarcode"));
    chkAutoReadBarcode = box(modProductCaption::captionListenAndProcessScans(), page, "chkAutoReadBarcode");
    cmdConfigureCommPort = button(tr("Configure"), page, "cmdConfigureCommPort");
    v->addLayout(row(chkAutoReadBarcode, cmdConfigureCommPort));
    v->addStretch(1);
}

void frmWorkstationTaskSettings::buildAttendancePage(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    v->addWidget(title(tr("Attendance"), page, "lblAttendanceTitle"));
    auto* general = new QLabel(tr("General Options"), page);
    general->setObjectName(QStringLiteral("lblGeneralOptions"));
    v->addLayout(row(general));
    chkAllowMarkTardy = box(tr("Allow Mark Tardy"), page, "chkAllowMarkTardy");
    chkAllowMarkTardyExcused = box(tr("Allow Excused Tardy"), page, "chkAllowMarkTardyExcused");
    chkAllowMarkAbsent = box(tr("Allow Mark Absent"), page, "chkAllowMarkAbsent");
    for (QCheckBox* b : {chkAllowMarkTardy, chkAllowMarkTardyExcused, chkAllowMarkAbsent})
        v->addLayout(row(b));
    chkAllowBatchAttendance = box(tr("Allow record IDs to be imported from file or device"), page, "chkAllowBatchAttendance");
    cmdBatchAttendanceOptions = button(tr("Configure"), page, "cmdBatchAttendanceOptions");
    v->addLayout(row(chkAllowBatchAttendance, cmdBatchAttendanceOptions));
    v->addWidget(lblAbsentTracking = title(tr("Absentee Tracking"), page, "lblAbsentTracking"));
    chkAutoMarkAbsent = box(tr("Automatically mark absent at:"), page, "chkAutoMarkAbsent");
    wTime_MarkAsAbsent = new wTime(page);
    wTime_MarkAsAbsent->setObjectName(QStringLiteral("wTime_MarkAsAbsent"));
    // The time and the group button below depend on two boxes at once, Allow Mark Absent and this
    // one; refreshAttendanceEnabling applies that chain.
    v->addLayout(row(chkAutoMarkAbsent, wTime_MarkAsAbsent));
    cmdSelectCardSources = button(modProductCaption::captionSelectEntity(modProductCaption::captionEntityGroups()), page,
                                  "cmdSelectCardSources");
    v->addLayout(row(cmdSelectCardSources));
    v->addStretch(1);
}

void frmWorkstationTaskSettings::buildReportsPage(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    v->addWidget(title(tr("Logs and Reports"), page, "lblLogsAndReports"));
    chkLogsAndReports = box(tr("Allow Report Center"), page, "chkLogsAndReports");
    chkRecordQuery = box(tr("Allow Record Queries"), page, "chkRecordQuery");
    chkEvacuationReport = box(tr("Allow Evacuation Report"), page, "chkEvacuationReport");
    chkShowEvacReportForPast24Hours = box(
        tr("Limit the report to check in activity that occurred within the last 24 hours by default"), page,
        "chkShowEvacReportForPast24Hours");
    v->addLayout(row(chkLogsAndReports));
    v->addLayout(row(chkRecordQuery));
    v->addLayout(row(chkEvacuationReport));
    auto* last24 = row(chkShowEvacReportForPast24Hours);
    // Replaces the 16-pixel indent that row() set with 32, which shows the 24-hour limit as a
    // sub-option of the evacuation report above it.
    last24->setContentsMargins(32, 0, 0, 0);
    v->addLayout(last24);
    v->addWidget(lblReportPrinterTitle = title(tr("Report Printer"), page, "lblReportPrinterTitle", false));
    lblReportPrinter = new QLabel(tr("Configure the printer that will be used to print reports"), page);
    lblReportPrinter->setObjectName(QStringLiteral("lblReportPrinter"));
    cmdReportPrinter = button(tr("Printer Options"), page, "cmdReportPrinter");
    v->addLayout(row(lblReportPrinter, cmdReportPrinter));
    v->addStretch(1);
}

void frmWorkstationTaskSettings::buildManageRecordsPage(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    v->addWidget(title(tr("Manage Records"), page, "lblRecordCenterTitle"));
    // This box has no dependent controls, so connectClicks attaches no rule to it; it is simply
    // loaded and saved.
    chkRecordCenter = box(tr("Allow Manage Records"), page, "chkRecordCenter");
    v->addLayout(row(chkRecordCenter));
    v->addStretch(1);
}

void frmWorkstationTaskSettings::connectClicks()
{
    // A click re-applies its page's rules; setting a box from code raises no click, and the busy
    // state keeps the rules from running while the dialog fills itself.
    const auto onClick = [this](QCheckBox* b, void (frmWorkstationTaskSettings::*rule)(), bool ignoredWhileBusy) {
        // The box and the rule are captured by value, because the lambda outlives this call. With
        // ignoredWhileBusy false the rule runs on a click whatever the state of m_busy.
        connect(b, &QCheckBox::clicked, this, [this, rule, ignoredWhileBusy] {
            if (ignoredWhileBusy && m_busy.isBusy())
                return;
            (this->*rule)();
        });
    };
    // One rule method serves all boxes of a page, so each click recomputes the whole page from the
    // current ticks rather than patching single controls. The rules must therefore give the same
    // result however often they run.
    onClick(chkSetBackgroundImage, &frmWorkstationTaskSettings::refreshAppearanceEnabling, true);
    onClick(chkAllowOnScreenKeyboard, &frmWorkstationTaskSettings::refreshAppearanceEnabling, false);
    onClick(chkNewRegistration, &frmWorkstationTaskSettings::refreshRegistrationEnabling, true);
    onClick(chkCardScan, &frmWorkstationTaskSettings::refreshRegistrationEnabling, false);
    onClick(chkCapturePhoto, &frmWorkstationTaskSettings::refreshRegistrationEnabling, true);
    onClick(chkCaptureSignature, &frmWorkstationTaskSettings::refreshRegistrationEnabling, true);
    onClick(chkCaptureFingerprint, &frmWorkstationTaskSettings::refreshRegistrationEnabling, true);
    onClick(chkAllowGlobalSearch, &frmWorkstationTaskSettings::refreshGlobalSearchEnabling, true);
    for (QCheckBox* b : {chkCheckIn, chkCheckOut, chkCheckInOrOutBasedOnStatus})
        onClick(b, &frmWorkstationTaskSettings::refreshCheckInOutEnabling, true);
    for (QCheckBox* b : {chkAllowBatchCheckInOut, chkAutoReadBarcode, chkUnlockTurnstileCheckIn, chkUnlockTurnstileCheckOut})
        onClick(b, &frmWorkstationTaskSettings::refreshCheckInOutEnabling, false);
    // Does the narrow job of the time control alone. The box's own enabled state already carries
    // the page condition, because refreshCheckInOutEnabling enables it only when some kind of
    // check in or out is ticked.
    connect(chkCheckOutAutomatically, &QCheckBox::clicked, this, [this] {
        if (!m_busy.isBusy())
            wTime_AutoCheckOut->setEnabled(chkCheckOutAutomatically->isEnabled() && chkCheckOutAutomatically->isChecked());
    });
    for (QCheckBox* b : {chkAllowMarkTardy, chkAllowMarkAbsent, chkAutoMarkAbsent})
        onClick(b, &frmWorkstationTaskSettings::refreshAttendanceEnabling, true);
    onClick(chkAllowBatchAttendance, &frmWorkstationTaskSettings::refreshAttendanceEnabling, false);
    for (QCheckBox* b : {chkLogsAndReports, chkEvacuationReport})
        onClick(b, &frmWorkstationTaskSettings::refreshReportsEnabling, true);

    connect(cmdSelectBackgroundImage, &QPushButton::clicked, this, [this] {
        QString chosen;
        // A null image means no picture was obtained, and the current preview is then kept. A new
        // picture goes only into m_preview at this point; the file on disk changes when OK is
        // pressed.
        const QImage picture = modCommonDialog::browseAndLoadImage(
            QString(), QImage(), modFilePathsCommon::getSampleBackgroundImagesFolder(), qintptr(winId()), chosen);
        if (!picture.isNull())
            setPreviewPicture(picture);
    });
    // The numbers are tab positions of the device dialog and match its Tab enum: 5 card scanner, 1
    // camera, 2 signature pad, 3 fingerprint, 6 report printer. Renumbering that enum means
    // changing these calls too.
    connect(cmdScanner, &QPushButton::clicked, this, [this] { openDevices(5); });
    connect(cmdCamera, &QPushButton::clicked, this, [this] { openDevices(1); });
    connect(cmdSignaturePad, &QPushButton::clicked, this, [this] { openDevices(2); });
    connect(cmdFingerprintScanner, &QPushButton::clicked, this, [this] { openDevices(3); });
    connect(cmdReportPrinter, &QPushButton::clicked, this, [this] { openDevices(6); });
    // This and the following option dialogs are handed objects from the dialog's own m_profile,
    // not from the profile the caller passed to InitializeDialog. Validation later reads the same
    // objects.
    connect(cmdBatchCheckInOutOptions, &QPushButton::clicked, this, [this] {
        modDialogs::showBatchCheckInOutSettingsDialog(m_profile.getTaskCheckInOut().getBatchCheckInOutOptions());
    });
    connect(cmdTurnstileSettingsCheckIn, &QPushButton::clicked, this, [this] {
        modDialogs::showTurnstileSettingsDialog(m_profile.getTaskCheckInOut().getCheckInTurnstileSettings());
    });
    connect(cmdTurnstileSettingsCheckOut, &QPushButton::clicked, this, [this] {
        modDialogs::showTurnstileSettingsDialog(m_profile.getTaskCheckInOut().getCheckOutTurnstileSettings());
    });
    connect(cmdConfigureCommPort, &QPushButton::clicked, this, [this] {
        modDialogs::showBackgroundScanSettingsDialog(m_profile.getTaskCheckInOut());
    });
    connect(cmdBatchAttendanceOptions, &QPushButton::clicked, this, [this] {
        modDialogs::showBatchCheckInOutSettingsDialog(m_profile.getTaskAttendance().getBatchAttendanceOptions());
    });
    connect(cmdSelectCardSources, &QPushButton::clicked, this, [this] {
        // The groups offered at this workstation.
        QVariantList ids;
        // The list holds the IDs as text while the lookup takes numbers. toInt gives 0 for text
        // that is not a number, so such an entry would be looked up as ID 0.
        for (const QString& id : m_profile.getAvailableCardSources().getCardSourceList())
            ids << id.toInt();
        const auto res = modApp::getDBIRes();
        // Without a resource object the result stays null, and the picker is then called with a
        // null group list. The local variable keeps the list alive until the call below returns.
        const auto offered = res ? res->getCardSourcesFromIDList(&ids, false) : nullptr;
        modDialogs::showSelectCardSourcesDialog(m_profile.getTaskAttendance().getAbsentCardSourceChoice(), 1,
                                                modProductCaption::captionMarkAbsentGroupsDescription(), offered.get(),
                                                false);
    });
}

// Passes the dialog's own m_profile, so device settings and task settings are edited on the same
// copy.
void frmWorkstationTaskSettings::openDevices(int page) { modDialogs::showWorkstationDevicesDialog(m_profile, page); }

// Prepares the dialog for one profile and must run before it is shown. The steps depend on their
// order: the profile first, then the position list, then the controls, the group picker and
// finally the visible pages.
void frmWorkstationTaskSettings::InitializeDialog(const clsWorkstationProfile& profile, int tab,
                                                  const clsArrayList* cardSources)
{
    // Everything below reads m_profile, so it has to be filled before any control is loaded.
    m_profile.assignObject(&profile);
    wLogCardholderGroups1->setAllowOverrideVisibility(false);
    // These captions were already set during construction; setting them again picks up whatever
    // wording the caption functions return now.
    SSTab1->setTabText(tabRegistration, modProductCaption::captionEnrollmentWord());
    chkNewRegistration->setText(modProductCaption::captionAllowEnrollment());
    lblRegistrationNote->setText(modProductCaption::captionTaskNeedsGroupSettings());
    // Must come before the settings are loaded, because a stored position can only be selected
    // once the list has its entries.
    fillBackgroundImagePositions();
    loadSettingsIntoControls();
    // The global-search picker lists the dialog's groups when it was given some, else the user's.
    {
        // The inner block limits the lock to the filling of the picker; it is released before the
        // enabling rule runs.
        clsEventLock lock(m_busy);
        wLogCardholderGroups1->WriteValuesToUi(&m_profile.getTaskRecordLookup().GetGlobalSearchCards(),
                                               QStringLiteral("0"), false, false, cardSources, cardSources == nullptr);
    }
    // The rule already ran during loading, but before the picker was filled. Running it again
    // applies the enabled state to the picker's present contents.
    refreshGlobalSearchEnabling();
    showOnlyTab(tab);
    // The range check lets values such as -1 or 255 through without effect, so the current page
    // stays as it was.
    if (tab >= 0 && tab < SSTab1->count())
        SSTab1->setCurrentIndex(tab);
}

void frmWorkstationTaskSettings::fillBackgroundImagePositions()
{
    cboBackgroundImagePosition->clear();
    // Adds eleven entries, codes 0 to 10 in order, so an entry's index equals its code. Loading
    // relies on this when it uses the stored position as an index, while saving reads the code
    // from the item data. Entries added out of order would break loading.
    for (int code = 0; code <= 10; ++code)
        cboBackgroundImagePosition->addItem(modProductCaption::captionImagePositionName(code), code);
    cboBackgroundImagePosition->setCurrentIndex(0);
}

void frmWorkstationTaskSettings::showOnlyTab(int tab)
{
    // A task without a page of its own (255) gets every page rather than an empty dialog.
    if (tab < 0 || tab >= SSTab1->count())
        return;
    // With tab 4, for example, the loop leaves Attendance visible and hides the other six pages.
    // The hidden pages keep their controls and values, so saving still covers them.
    for (int i = 0; i < SSTab1->count(); ++i)
        SSTab1->setTabVisible(i, i == tab);
}

// Copies m_profile into the controls page by page, then applies the enabling rules once. Each
// setting shown here has its counterpart in saveSettingsFromControls; a new setting needs a line
// in both, or OK would write a control that was never loaded.
void frmWorkstationTaskSettings::loadSettingsIntoControls()
{
    {
        // The inner block ends the lock before refreshAllEnabling, which takes its own. While it
        // is held, the rules marked for the busy state ignore clicks from a half-filled page.
        clsEventLock lock(m_busy);
        chkShowGroupImageOnMainMenuScreen->setChecked(m_profile.getShowGroupImageOnMainMenuScreen());
        loadAppearanceIntoControls();
        wKioskSettings1->initializeControl(m_profile.getKioskSettings());

        const clsWSTaskRegistration& reg = m_profile.getTaskRegistration();
        chkNewRegistration->setChecked(reg.getEnableStepRegistration());
        chkAllowSkipHostLookup->setChecked(reg.getEnableOptionSkipHostLookup());
        chkCardScan->setChecked(reg.getEnableStepCardScan());
        chkCapturePhoto->setChecked(reg.getEnableStepPhotoCapture());
        chkCaptureSignature->setChecked(reg.getEnableStepSignatureCapture());
        chkCaptureFingerprint->setChecked(reg.getEnableStepFingerprintCapture());

        const clsWSTaskLookup& lookup = m_profile.getTaskRecordLookup();
        chkRecordLookup->setChecked(lookup.getEnableTaskRecordLookup());
        chkAllowTodaysList->setChecked(lookup.getEnableTaskTodaysList());
        chkAllowGlobalSearch->setChecked(lookup.GetEnableGlobalSearch());
        chkGlobalSearchExactMatch->setChecked(lookup.GetGlobalSearchExactMatch());

        const clsWSTaskCheckInOut& io = m_profile.getTaskCheckInOut();
        chkCheckIn->setChecked(io.getEnableTaskCheckIn());
        chkCheckOut->setChecked(io.getEnableTaskCheckOut());
        chkCheckInOrOutBasedOnStatus->setChecked(io.getEnableOptionAutoCheckInOutFromStatus());
        chkCheckOutAutomatically->setChecked(io.getEnableOptionAutoCheckOutTime());
        // The time is loaded even when the automatic check out is off, so the stored value is
        // still there when the user ticks the box.
        wTime_AutoCheckOut->setTime(io.getEnableOptionAutoCheckOutTimeValue());
        chkAutoReadBarcode->setChecked(io.getEnableOptionAutoReadBarcode());
        chkPlaySound->setChecked(io.getEnableOptionPlaySound());
        chkAllowBatchCheckInOut->setChecked(io.getEnableOptionBatchCheckInOut());
        chkUnlockTurnstileCheckIn->setChecked(io.getEnableCheckInTurnstile());
        chkUnlockTurnstileCheckOut->setChecked(io.getEnableCheckOutTurnstile());

        clsWSTaskAttendance& att = m_profile.getTaskAttendance();
        chkAllowMarkTardy->setChecked(att.getEnableTaskMarkTardy());
        chkAllowMarkTardyExcused->setChecked(att.getEnableOptionExcusedTardy());
        chkAllowBatchAttendance->setChecked(att.getEnableOptionBatchAttendance());
        chkAllowMarkAbsent->setChecked(att.getEnableOptionMarkAbsent());
        chkAutoMarkAbsent->setChecked(att.getEnableOptionAutoMarkAbsent());
        wTime_MarkAsAbsent->setTime(att.getOptionMarkAbsentTime());

        clsWSTaskReports& rep = m_profile.getTaskLogsAndReports();
        chkLogsAndReports->setChecked(rep.getEnableTaskLogs());
        chkRecordQuery->setChecked(rep.getEnableTaskQuery());
        chkEvacuationReport->setChecked(rep.getEnableTaskEvacuationReport());
        chkShowEvacReportForPast24Hours->setChecked(rep.getEnableOptionEvacLast24Hours());

        chkRecordCenter->setChecked(m_profile.getEnableTaskRecords());
    }
    // Runs after all boxes are set, since the rules combine several of them. setChecked raises no
    // clicked signal, so without this call the controls would keep their previous enabled state.
    refreshAllEnabling();
}

void frmWorkstationTaskSettings::loadAppearanceIntoControls()
{
    const clsWSAppearance& look = m_profile.getAppearanceSettings();
    // Whether a background image is in use is read from the file itself and not from a flag in the
    // profile. A missing or unreadable file gives a null image, and the box is then left unticked.
    const QImage picture(modFilePathsCommon::getBackgroundImageFilePath());
    if (!picture.isNull()) {
        chkSetBackgroundImage->setChecked(true);
        setPreviewPicture(picture);
        // A position outside the list is ignored, which leaves the entry chosen by
        // fillBackgroundImagePositions, index 0. With eleven entries, 10 is accepted and 11 is
        // not.
        const int position = look.getBackgroundImagePosition();
        if (position >= 0 && position < cboBackgroundImagePosition->count())
            cboBackgroundImagePosition->setCurrentIndex(position);
    } else {
        chkSetBackgroundImage->setChecked(false);
        // Drops a picture left from an earlier load, so that saving cannot write it back and
        // ticking the box does not bring it back.
        m_preview = QImage();
        imgBackgroundImage->clear();
    }
    // The profile keeps the colour as a signed int and the control takes an unsigned one. The cast
    // keeps the bit pattern, and saving converts it back the same way.
    wBackgroundColor->setBackColor(quint32(look.getBackgroundColor()));
    chkApplyBackgroundImageToAllScreens->setChecked(look.getApplyBackgroundToAllScreens());
    chkAllowOnScreenKeyboard->setChecked(look.getAllowOnScreenKeyboard());
    chkAllowHideKeyboard->setChecked(look.getAllowHideOnscreenKeyboard());
}

void frmWorkstationTaskSettings::setPreviewPicture(const QImage& picture)
{
    // Keeps the picture at full size, because saveAppearanceFromControls writes m_preview to disk;
    // only the pixmap in the label is scaled down.
    m_preview = picture;
    showPreview();
}

void frmWorkstationTaskSettings::showPreview()
{
    // Scaling is skipped for a null picture, and clearing the label removes any pixmap shown
    // before.
    if (m_preview.isNull()) {
        imgBackgroundImage->clear();
        return;
    }
    // Fitted inside the frame less a margin, aspect kept, centred; the whole picture is kept.
    const QSize room = imgBackgroundImage->size() - QSize(2 * kPreviewMargin, 2 * kPreviewMargin);
    imgBackgroundImage->setPixmap(QPixmap::fromImage(m_preview.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void frmWorkstationTaskSettings::refreshAllEnabling()
{
    // Some of the methods called below take the same lock again while this one is held, so the
    // lock has to support nesting.
    clsEventLock lock(m_busy);
    refreshAppearanceEnabling();
    refreshRegistrationEnabling();
    refreshGlobalSearchEnabling();
    refreshCheckInOutEnabling();
    refreshAttendanceEnabling();
    refreshReportsEnabling();
}

// Applies two independent rules: the picture controls follow the image box, and the hide-keyboard
// box follows the on-screen keyboard box. Ticks are not changed, so a greyed option keeps its
// value and is still saved.
void frmWorkstationTaskSettings::refreshAppearanceEnabling()
{
    imgBackgroundImage->setEnabled(chkSetBackgroundImage->isChecked());
    // Reads the state back from the widget instead of reusing the tick. In Qt isEnabled is also
    // false when a parent is disabled, so the other picture controls follow the preview's
    // effective state.
    const bool image = imgBackgroundImage->isEnabled();
    cmdSelectBackgroundImage->setEnabled(image);
    cboBackgroundImagePosition->setEnabled(image);
    chkApplyBackgroundImageToAllScreens->setEnabled(image);
    chkAllowHideKeyboard->setEnabled(chkAllowOnScreenKeyboard->isChecked());
}

// Greys the device boxes when registration is off but leaves their ticks alone. With the camera
// ticked and registration then switched off, the camera box turns grey and OK still saves it as
// on, so switching registration back on restores the earlier choice.
void frmWorkstationTaskSettings::refreshRegistrationEnabling()
{
    clsEventLock lock(m_busy);
    const bool on = chkNewRegistration->isChecked();
    lblInformationCapture->setEnabled(on);
    // Lists each device with its options button, so that one loop can apply the same rule to all
    // four.
    const std::pair<QCheckBox*, QPushButton*> devices[] = {
        {chkCardScan, cmdScanner}, {chkCapturePhoto, cmdCamera}, {chkCaptureSignature, cmdSignaturePad},
        {chkCaptureFingerprint, cmdFingerprintScanner}};
    for (const auto& [b, options] : devices) {
        b->setEnabled(on);
        // The options button needs both conditions. With registration on and the signature box
        // unticked, the box can be clicked but its button stays grey.
        options->setEnabled(on && b->isChecked());
    }
}

// Passes one condition down a chain: the box enables strict matching, that enables the label, and
// the label enables the group picker. The three calls must keep this order, because each reads the
// state set by the one before.
void frmWorkstationTaskSettings::refreshGlobalSearchEnabling()
{
    chkGlobalSearchExactMatch->setEnabled(chkAllowGlobalSearch->isChecked());
    lblSearchGroups->setEnabled(chkGlobalSearchExactMatch->isEnabled());
    wLogCardholderGroups1->setWkvEnabled(lblSearchGroups->isEnabled());
}

// Recomputes the whole page from its ticks. Unlike the other page rules it also changes ticks:
// deciding by status implies both directions and excludes the batch import. Suppose only check in
// is ticked and the user ticks the status box: check out is ticked too, both turn grey and the
// batch box is cleared. Unticking the status box unlocks them again, but both stay ticked and the
// batch box stays empty.
void frmWorkstationTaskSettings::refreshCheckInOutEnabling()
{
    clsEventLock lock(m_busy);
    const bool byStatus = chkCheckInOrOutBasedOnStatus->isChecked();
    // Must come first, because everything below reads these two boxes.
    if (byStatus) {
        chkCheckIn->setChecked(true);
        chkCheckOut->setChecked(true);
    }
    chkCheckIn->setEnabled(!byStatus);
    chkCheckOut->setEnabled(!byStatus);
    // True when the workstation offers at least one direction. The sound, auto check out and
    // background scan controls make sense only then, so they share this condition.
    const bool any = chkCheckIn->isChecked() || chkCheckOut->isChecked() || byStatus;
    for (QWidget* w : std::initializer_list<QWidget*> {lblCheckInOutOptionsTitle, lblScheduledActions, lblAutoReadBarcode,
                                                       chkCheckOutAutomatically, chkAutoReadBarcode, chkPlaySound})
        w->setEnabled(any);
    // These two controls need their own box ticked as well as the shared condition. With neither
    // direction ticked they are grey even if their boxes still carry a tick.
    wTime_AutoCheckOut->setEnabled(chkCheckOutAutomatically->isChecked() && any);
    cmdConfigureCommPort->setEnabled(chkAutoReadBarcode->isChecked() && any);
    // Each unlock box follows its own direction: with only check in ticked, the entry point box is
    // available and the exit point box is grey. Its Configure button additionally needs the tick.
    chkUnlockTurnstileCheckIn->setEnabled(byStatus || chkCheckIn->isChecked());
    cmdTurnstileSettingsCheckIn->setEnabled(chkUnlockTurnstileCheckIn->isEnabled() && chkUnlockTurnstileCheckIn->isChecked());
    chkUnlockTurnstileCheckOut->setEnabled(byStatus || chkCheckOut->isChecked());
    cmdTurnstileSettingsCheckOut->setEnabled(chkUnlockTurnstileCheckOut->isEnabled() && chkUnlockTurnstileCheckOut->isChecked());
    if (byStatus) {
        chkAllowBatchCheckInOut->setEnabled(false);
        // Clears the tick as well as greying the box, so neither validation nor saving sees a
        // batch import while the status mode is on.
        chkAllowBatchCheckInOut->setChecked(false);
    } else {
        chkAllowBatchCheckInOut->setEnabled(chkCheckIn->isChecked() || chkCheckOut->isChecked());
    }
    // Placed after the branch above because it depends on both the enabled state and the tick that
    // the branch may just have changed.
    cmdBatchCheckInOutOptions->setEnabled(chkAllowBatchCheckInOut->isEnabled() && chkAllowBatchCheckInOut->isChecked());
}

// The absentee controls form a chain. Allow Mark Absent enables the automatic box, that box ticked
// as well enables the time, and the time enables the group button. With the first ticked and the
// automatic box not, the user can click the automatic box but reach neither the time nor the
// groups. Batch import does not depend on the tardy or absent boxes.
void frmWorkstationTaskSettings::refreshAttendanceEnabling()
{
    chkAllowMarkTardyExcused->setEnabled(chkAllowMarkTardy->isChecked());
    cmdBatchAttendanceOptions->setEnabled(chkAllowBatchAttendance->isEnabled() && chkAllowBatchAttendance->isChecked());
    lblAbsentTracking->setEnabled(chkAllowMarkAbsent->isChecked());
    chkAutoMarkAbsent->setEnabled(lblAbsentTracking->isEnabled());
    // Tests the automatic box's tick together with the section's state, since a greyed box can
    // still be ticked.
    wTime_MarkAsAbsent->setEnabled(lblAbsentTracking->isEnabled() && chkAutoMarkAbsent->isChecked());
    cmdSelectCardSources->setEnabled(wTime_MarkAsAbsent->isEnabled());
}

// Record queries depend on the Report Center box, and the 24-hour limit on the evacuation report
// box.
void frmWorkstationTaskSettings::refreshReportsEnabling()
{
    chkRecordQuery->setEnabled(chkLogsAndReports->isChecked());
    chkShowEvacReportForPast24Hours->setEnabled(chkEvacuationReport->isChecked());
    // The printer section is available when either kind of report is. It tests whether the
    // sub-options are enabled, not ticked, so ticking the Report Center alone is enough.
    lblReportPrinter->setEnabled(chkRecordQuery->isEnabled() || chkShowEvacReportForPast24Hours->isEnabled());
    cmdReportPrinter->setEnabled(lblReportPrinter->isEnabled());
    lblReportPrinterTitle->setEnabled(lblReportPrinter->isEnabled());
}

// Looks for options that are switched on but whose own dialog has not been filled in. It marks the
// boxes concerned and returns false, which keeps the dialog open. The on and off state comes from
// the controls, which are not saved yet, while the details come from m_profile, where the option
// dialogs work.
bool frmWorkstationTaskSettings::validateSettings()
{
    bool ok = true;
    const auto check = [this, &ok](QCheckBox* b, bool failed, int tab) {
        // Also called with false, which takes away a mark left by an earlier attempt once the
        // option has been configured or switched off.
        modMiscUtilities::setWarningStyle(b, failed);
        if (!failed)
            return;
        // Captured by reference, so one failed check decides the result and later passes do not
        // reset it.
        ok = false;
        // A page that single-page mode hid is shown, so the mark can be seen.
        SSTab1->setTabVisible(tab, true);
        // Each failure brings its page to the front, so the last one wins. If batch import is
        // unconfigured on both Check In / Out and Attendance, the user ends up on Attendance, with
        // the mark on the other page still set.
        if (SSTab1->currentIndex() != tab)
            SSTab1->setCurrentIndex(tab);
    };
    // Batch import needs at least one source: with both the file and the device off there is
    // nothing to read from. One of the two is enough to pass.
    const auto unconfigured = [](const clsOptionsBatchCheckInOut& o) {
        return !o.getAllowLoadScansFromFile() && !o.getAllowLoadScansFromDevice();
    };
    clsWSTaskCheckInOut& io = m_profile.getTaskCheckInOut();
    // The checks run one after another without stopping at the first failure, so that all the
    // marks are brought up to date in one go.
    check(chkAllowBatchCheckInOut, chkAllowBatchCheckInOut->isChecked() && unconfigured(io.getBatchCheckInOutOptions()),
          tabCheckInOut);
    check(chkUnlockTurnstileCheckIn, chkUnlockTurnstileCheckIn->isChecked() && !io.areTurnstileSettingsConfigured(true),
          tabCheckInOut);
    check(chkAllowBatchAttendance,
          chkAllowBatchAttendance->isChecked() && unconfigured(m_profile.getTaskAttendance().getBatchAttendanceOptions()),
          tabAttendance);
    // Shown once after all checks, however many boxes failed.
    if (!ok)
        modMessages::showMsgConfigurationNeeded();
    return ok;
}

// Writes the controls into m_profile, the reverse of loadSettingsIntoControls. It does no checking
// of its own, so validateSettings has to pass first. Ticks are saved as they stand, whether or not
// the box is greyed, and pages hidden by showOnlyTab are saved too, with the values loaded into
// them.
void frmWorkstationTaskSettings::saveSettingsFromControls()
{
    m_profile.setShowGroupImageOnMainMenuScreen(chkShowGroupImageOnMainMenuScreen->isChecked());
    m_profile.setKioskSettings(&wKioskSettings1->getKioskSettings());

    clsWSTaskRegistration& reg = m_profile.getTaskRegistration();
    reg.setEnableStepRegistration(chkNewRegistration->isChecked());
    reg.setEnableOptionSkipHostLookup(chkAllowSkipHostLookup->isChecked());
    reg.setEnableStepCardScan(chkCardScan->isChecked());
    reg.setEnableStepPhotoCapture(chkCapturePhoto->isChecked());
    reg.setEnableStepSignatureCapture(chkCaptureSignature->isChecked());
    reg.setEnableStepFingerprintCapture(chkCaptureFingerprint->isChecked());

    clsWSTaskLookup& lookup = m_profile.getTaskRecordLookup();
    lookup.setEnableTaskRecordLookup(chkRecordLookup->isChecked());
    lookup.setEnableTaskTodaysList(chkAllowTodaysList->isChecked());
    lookup.SetEnableGlobalSearch(chkAllowGlobalSearch->isChecked());
    lookup.SetGlobalSearchExactMatch(chkGlobalSearchExactMatch->isChecked());
    // The group picker writes directly into the profile's own list, the same one it was filled
    // from in InitializeDialog.
    wLogCardholderGroups1->ReadValuesFromUi(&lookup.GetGlobalSearchCards());

    clsWSTaskCheckInOut& io = m_profile.getTaskCheckInOut();
    io.setEnableTaskCheckIn(chkCheckIn->isChecked());
    io.setEnableTaskCheckOut(chkCheckOut->isChecked());
    io.setEnableOptionAutoCheckInOutFromStatus(chkCheckInOrOutBasedOnStatus->isChecked());
    io.setEnableOptionAutoCheckOutTime(chkCheckOutAutomatically->isChecked());
    // The stored time serves as the fallback, so an empty or invalid entry leaves it unchanged.
    // The absentee time below is handled the same way.
    io.setEnableOptionAutoCheckOutTimeValue(timeOf(wTime_AutoCheckOut, io.getEnableOptionAutoCheckOutTimeValue()));
    io.setEnableOptionAutoReadBarcode(chkAutoReadBarcode->isChecked());
    io.setEnableOptionPlaySound(chkPlaySound->isChecked());
    io.setEnableOptionBatchCheckInOut(chkAllowBatchCheckInOut->isChecked());

    clsWSTaskAttendance& att = m_profile.getTaskAttendance();
    att.setEnableTaskMarkTardy(chkAllowMarkTardy->isChecked());
    att.setEnableOptionExcusedTardy(chkAllowMarkTardyExcused->isChecked());
    att.setEnableOptionBatchAttendance(chkAllowBatchAttendance->isChecked());
    att.setEnableOptionMarkAbsent(chkAllowMarkAbsent->isChecked());
    att.setEnableOptionAutoMarkAbsent(chkAutoMarkAbsent->isChecked());
    att.setOptionMarkAbsentTime(timeOf(wTime_MarkAsAbsent, att.getOptionMarkAbsentTime()));

    io.setEnableCheckInTurnstile(chkUnlockTurnstileCheckIn->isChecked());
    io.setEnableCheckOutTurnstile(chkUnlockTurnstileCheckOut->isChecked());

    clsWSTaskReports& rep = m_profile.getTaskLogsAndReports();
    rep.setEnableTaskLogs(chkLogsAndReports->isChecked());
    rep.setEnableTaskQuery(chkRecordQuery->isChecked());
    rep.setEnableTaskEvacuationReport(chkEvacuationReport->isChecked());
    rep.setEnableOptionEvacLast24Hours(chkShowEvacReportForPast24Hours->isChecked());

    m_profile.setEnableTaskRecords(chkRecordCenter->isChecked());
    // Kept for last because it does more than fill m_profile: it also writes or deletes the
    // background image file.
    saveAppearanceFromControls();
}

// The picture goes to a file and the rest of the appearance to m_profile. The file therefore
// changes as soon as this runs, whatever the caller later does with the profile.
void frmWorkstationTaskSettings::saveAppearanceFromControls()
{
    clsWSAppearance& look = m_profile.getAppearanceSettings();
    const QString path = modFilePathsCommon::getBackgroundImageFilePath();
    // A ticked box without a picture counts as no image and takes the branch that removes the
    // file. Since loading judges by the file, the box comes up unticked next time.
    if (chkSetBackgroundImage->isChecked() && !m_preview.isNull()) {
        // Saving an image does not create missing folders, so the folder is made first; mkpath
        // also succeeds when it already exists.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // 24 bits per pixel, replacing the file.
        if (!m_preview.convertToFormat(QImage::Format_RGB888).save(path, "BMP"))
            modMSGFile::showMsgSaveAccessDenied(path);
        // Saves the code stored with the entry, or 0 when nothing is selected. The position is
        // written only together with a picture; without one, the previous value stays in the
        // profile.
        look.setBackgroundImagePosition(cboBackgroundImagePosition->currentIndex() >= 0
                                            ? cboBackgroundImagePosition->currentData().toInt()
                                            : 0);
    } else {
        // Deleting the file is what switches the image off, because loadAppearanceIntoControls
        // ticks the box whenever it can read a picture there. If there is no file, remove just
        // returns false and nothing else happens.
        QFile::remove(path);
    }
    look.setApplyBackgroundToAllScreens(chkApplyBackgroundImageToAllScreens->isChecked());
    look.setBackgroundColor(int(wBackgroundColor->BackColor()));
    look.setAllowOnScreenKeyboard(chkAllowOnScreenKeyboard->isChecked());
    look.setAllowHideOnscreenKeyboard(chkAllowHideKeyboard->isChecked());
}

// The one place here that sets the exit flag. When validation fails it returns early: m_profile
// has received nothing from the controls, the image file is untouched and the dialog stays open
// for correction.
void frmWorkstationTaskSettings::cmdOK_Click()
{
    if (!validateSettings())
        return;
    saveSettingsFromControls();
    // Set before accept, which closes the dialog, so whoever reacts to the closing already finds
    // the flag and the saved profile in place.
    m_exitStatus = true;
    accept();
}
