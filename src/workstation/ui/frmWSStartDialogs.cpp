/*
 * Implements the start dialog that chooses between the wizard, a stored profile and the current
 * settings, and the dialog for the synchronization options. In both, InitializeDialog loads
 * working members and fills the controls, a refresh method derives which controls are enabled, and
 * a confirming button stores the result, sets m_exitStatus and accepts. The caller must run
 * InitializeDialog first, since the constructors only build and connect widgets. Nothing is
 * applied to the workstation options directly here; results wait in the members for the caller to
 * collect.
 */
#include "workstation/ui/frmWSStartDialogs.h"

#include "base/modApp.h"
#include "base/modDialogs.h"
#include "controls/ui/wSpinText.h"
#include "platform/EditionFeatures.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modMessages.h"
#include "text/modProductCaptionWorkstation.h"
#include "text/ui/modL10Form.h"
#include "tracking/clsCardSourceList.h"
#include "util/modMiscUtilities.h"
#include "workstation/clsWorkstation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int kFenwardeProduct = 19;

void showHelp()
{
    // Help is suppressed for one product code only; when no edition features are available, the
    // topic is still shown.
    const auto features = modApp::getEditionFeatures();
    if (!features || features->getProductCode() != kFenwardeProduct)
        modMiscUtilities::showHelpTopic(0, 0);
}

QRadioButton* option(const QString& text, QWidget* parent, const char* name)
{
    auto* b = new QRadioButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
} // namespace

frmWSProfileSelection::frmWSProfileSelection(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWSProfileSelection"));
    setWindowTitle(tr("Configure Workstation"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Configure Workstation"), this));
    auto* note = new QLabel(tr("Continue using the current workstation settings or select a profile to automatically "
                               "configure this workstation for a particular application."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    optNewProfile = option(tr("Launch Setup Wizard"), this, "optNewProfile");
    optLoad = option(tr("Load a pre-configured workstation profile"), this, "optLoad");
    optCurrent = option(tr("Continue using the current settings"), this, "optCurrent");
    lblCurrentError = new QLabel(tr("[ Warning: current settings are incomplete ]"), this);
    lblCurrentError->setObjectName(QStringLiteral("lblCurrentError"));
    lblCurrentError->setStyleSheet(QStringLiteral("color: red"));
    // Stays hidden unless InitializeDialog finds the current settings incomplete.
    lblCurrentError->hide();
    layout->addWidget(optNewProfile);
    layout->addWidget(optLoad);
    lstWorkstationProfiles = new QListWidget(this);
    lstWorkstationProfiles->setObjectName(QStringLiteral("lstWorkstationProfiles"));
    layout->addWidget(lstWorkstationProfiles);
    auto* description = new QGroupBox(tr("Description"), this);
    description->setObjectName(QStringLiteral("fraDescritpion"));
    fraDescription = description;
    lblDescription = new QLabel(description);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    (new QVBoxLayout(description))->addWidget(lblDescription);
    layout->addWidget(description);
    auto* current = new QHBoxLayout;
    current->addWidget(optCurrent);
    current->addWidget(lblCurrentError, 1);
    layout->addLayout(current);
    chkShowAtStartup = new QCheckBox(tr("&Show at startup"), this);
    chkShowAtStartup->setObjectName(QStringLiteral("chkShowAtStartup"));
    cmdNext = new QPushButton(tr("&Next"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdNext->setDefault(true);
    auto* help = new QPushButton(tr("Help"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkShowAtStartup);
    buttons->addStretch(1);
    buttons->addWidget(cmdNext);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    // One change of choice emits toggled twice, from the button going off and from the one going
    // on. refreshControls works purely from the present state, so running it twice gives the same
    // result.
    for (QRadioButton* b : {optNewProfile, optLoad, optCurrent})
        connect(b, &QRadioButton::toggled, this, &frmWSProfileSelection::refreshControls);
    connect(lstWorkstationProfiles, &QListWidget::itemClicked, this, [this] {
        showSelectedProfile();
        refreshControls();
    });
    // The list is enabled only while optLoad is checked, so a double click takes the load branch
    // of cmdNext_Click.
    connect(lstWorkstationProfiles, &QListWidget::itemDoubleClicked, this, &frmWSProfileSelection::cmdNext_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmWSProfileSelection::cmdNext_Click);
    connect(help, &QPushButton::clicked, this, showHelp);
    modL10::localizeForm(this);
}

// A missing group list counts as incomplete, just like a list with zero workstation cards.
bool frmWSProfileSelection::areSettingsComplete()
{
    const auto groups = modApp::getCardSources();
    return groups && groups->getNumberOfWorkstationCards() > 0;
}

void frmWSProfileSelection::InitializeDialog(const clsOptionsDialogs& options, const clsItemDescList& profiles)
{
    m_options.assignObject(&options);
    // Clearing before appending keeps a second InitializeDialog from listing the profiles twice.
    m_list.clearList();
    m_list.appendItemDescs(&profiles);
    lstWorkstationProfiles->clear();
    // Positions in the list run from 1 to the count, not from 0.
    for (int i = 1; i <= m_list.getNumberOfItemDescs(); ++i)
        if (const auto desc = m_list.getItemDescAtPosition(i)) {
            auto* item = new QListWidgetItem(desc->getName(), lstWorkstationProfiles);
            // Rows are tied to profiles by ID rather than by row number, because a null entry is
            // skipped and would shift the rows after it.
            item->setData(Qt::UserRole, desc->getID());
        }
    // Preselecting the first row lets Next be enabled as soon as the load option is chosen.
    if (lstWorkstationProfiles->count() > 0)
        lstWorkstationProfiles->setCurrentRow(0);
    const bool complete = areSettingsComplete();
    const auto ws = modApp::getWorkstationOptions();
    // Complete settings with the dialog shown before preselect the current settings; complete
    // settings on a first showing preselect the wizard. Without workstation options the dialog
    // counts as not shown before.
    const bool shownBefore = ws && ws->getDialogOptions().getDataCenterDialogShown();
    (complete && shownBefore ? optCurrent : optNewProfile)->setChecked(true);
    chkShowAtStartup->setChecked(m_options.getShowLoadWorkstationProfileDialog());
    showSelectedProfile();
    // Incomplete settings override the choice made above: the radio buttons share a parent and
    // exclude each other, so checking optLoad unchecks the wizard. The current settings stay
    // selectable and are merely marked in red.
    if (!complete) {
        optLoad->setChecked(true);
        optCurrent->setStyleSheet(QStringLiteral("color: red"));
        lblCurrentError->show();
    }
    // Needed even after the setChecked calls, because toggled is not emitted for a button that
    // already had the wanted state.
    refreshControls();
}

// Goes from the current row to its ID, to the list entry, to the profile inside it. If any step
// yields nothing, the profile is null and the description is emptied, so text from an earlier
// selection does not linger.
void frmWSProfileSelection::showSelectedProfile()
{
    const QListWidgetItem* item = lstWorkstationProfiles->currentItem();
    const auto desc = item ? m_list.getItemDescByID(item->data(Qt::UserRole).toInt()) : nullptr;
    const auto profile = desc ? std::dynamic_pointer_cast<clsWorkstationProfile>(desc->getItem()) : nullptr;
    m_profile.assignObject(profile.get());
    lblDescription->setText(profile ? profile->getDescription() : QString());
}

void frmWSProfileSelection::refreshControls()
{
    const bool load = optLoad->isChecked();
    lstWorkstationProfiles->setEnabled(load);
    fraDescription->setEnabled(load);
    // Next is blocked in one case only: load is chosen and there is no row to load. The other two
    // choices need no selection.
    cmdNext->setEnabled(!load || (lstWorkstationProfiles->count() > 0 && lstWorkstationProfiles->currentItem()));
}

void frmWSProfileSelection::cmdNext_Click()
{
    const auto ws = modApp::getWorkstationOptions();
    if (optLoad->isChecked()) {
        const QListWidgetItem* item = lstWorkstationProfiles->currentItem();
        // A row with a blank name is treated like no selection; the message is shown and the
        // dialog stays open.
        if (!item || item->text().trimmed().isEmpty()) {
            modMessages::showMsgSelectWorkstationProfile();
            return;
        }
        // Fetches the profile again from the current row, since a row reached with the keyboard
        // does not emit itemClicked and m_profile could still hold an earlier one.
        showSelectedProfile();
    } else if (optNewProfile->isChecked()) {
        // If the wizard does not report success, the dialog stays open with m_exitStatus unset, so
        // the user can pick another option.
        if (!modDialogs::showWizardNewGroupDialog(true))
            return;
        // Read after the wizard has returned, not before it runs.
        m_profile.assignObject(ws ? &ws->getWorkstationProfile() : nullptr);
    } else {
        m_profile.assignObject(ws ? &ws->getWorkstationProfile() : nullptr);
    }
    // Reached only when one of the branches succeeded, so the early returns above leave the
    // startup option as it was.
    m_options.setShowLoadWorkstationProfileDialog(chkShowAtStartup->isChecked());
    m_exitStatus = true;
    accept();
}

frmWorkstationSynchronization::frmWorkstationSynchronization(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWorkstationSynchronization"));
    setWindowTitle(tr("Workstation Synchronization Settings"));
    auto* layout = new QVBoxLayout(this);
    lblSyncInstructions = new QLabel(this);
    lblSyncInstructions->setObjectName(QStringLiteral("lblSyncInstructions"));
    lblSyncInstructions->setWordWrap(true);
    layout->addWidget(lblSyncInstructions);
    chkEnableSync = new QCheckBox(this);
    chkEnableSync->setObjectName(QStringLiteral("chkEnableSync"));
    layout->addWidget(chkEnableSync);
    auto* every = new QLabel(tr("Synchronize with server every:"), this);
    wstSyncTimePeriod = new wSpinText(this);
    wstSyncTimePeriod->setObjectName(QStringLiteral("wstSyncTimePeriod"));
    auto* minutes = new QLabel(tr("minutes"), this);
    auto* period = new QHBoxLayout;
    period->addWidget(every);
    period->addWidget(wstSyncTimePeriod);
    period->addWidget(minutes);
    period->addStretch(1);
    layout->addLayout(period);
    auto* update = new QLabel(tr("When an update is found:"), this);
    layout->addWidget(update);
    optAskUserBeforeLoadingData = option(tr("Show notification bar with link to load data"), this, "optAskUserBeforeLoadingData");
    optAutomaticallyReloadData = option(tr("Automatically load data when the current task is finished"), this,
                                        "optAutomaticallyReloadData");
    layout->addWidget(optAskUserBeforeLoadingData);
    layout->addWidget(optAutomaticallyReloadData);
    // These widgets have a meaning only while synchronization is on; refreshControls enables and
    // disables them as one group.
    m_followers = {every, wstSyncTimePeriod, minutes, update, optAskUserBeforeLoadingData, optAutomaticallyReloadData};
    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* help = new QPushButton(tr("Help"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    // Ignored while InitializeDialog holds m_busy; that method refreshes once itself after filling
    // the controls.
    connect(chkEnableSync, &QCheckBox::toggled, this, [this] {
        if (!m_busy.isBusy())
            refreshControls();
    });
    // The period and the prompt choice are stored even when synchronization is off, so they are
    // still there when it is switched on again. Cancel bypasses this handler and leaves m_profile
    // as InitializeDialog set it.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        m_profile.setSyncEnabled(chkEnableSync->isChecked());
        m_profile.setSyncTimePeriod(wstSyncTimePeriod->getCurrentValue());
        // Reading one radio button is enough: the two are siblings that exclude each other, so
        // unchecked here means loading automatically.
        m_profile.setPromptBeforeSync(optAskUserBeforeLoadingData->isChecked());
        m_exitStatus = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, showHelp);
    modL10::localizeForm(this);
}

void frmWorkstationSynchronization::InitializeDialog(const clsWorkstationProfile& profile)
{
    chkEnableSync->setText(modProductCaption::captionAutoCheckServerForUpdates());
    lblSyncInstructions->setText(modProductCaption::captionAutoSyncDescription());
    m_profile.assignObject(&profile);
    wstSyncTimePeriod->initializeValues(1, 999, 1, false);
    {
        // The block ends the lock's lifetime once the controls are filled, before the single
        // refresh below.
        clsEventLock lock(m_busy);
        chkEnableSync->setChecked(m_profile.getSyncEnabled());
        wstSyncTimePeriod->setCurrentValue(m_profile.getSyncTimePeriod());
        (m_profile.getPromptBeforeSync() ? optAskUserBeforeLoadingData : optAutomaticallyReloadData)->setChecked(true);
    }
    refreshControls();
}

void frmWorkstationSynchronization::refreshControls()
{
    // std::as_const keeps the range loop from detaching the implicitly shared QList.
    for (QWidget* w : std::as_const(m_followers))
        w->setEnabled(chkEnableSync->isChecked());
}
