/*
 * Edits a workstation's location, groups, tasks, default task and language on the working object
 * m_workstation. InitializeDialog arranges the form and calls writeValuesToUI; readValuesFromUI
 * carries the controls back into the profile, before the task settings or the save dialog open and
 * again on OK. Dialogs that may replace or change task settings are followed by another
 * writeValuesToUI when they succeed. The shared m_busy guard stops the refresh methods from
 * running inside each other. Language belongs to modL10 rather than to the profile, and is written
 * only on OK.
 */
#include "workstation/ui/frmWorkstation.h"

#include "admin/clsAdminLogChoiceCardSource.h"
#include "base/modApp.h"
#include "base/modDialogs.h"
#include "company/clsCompanyAddress.h"
#include "company/modFileCompany.h"
#include "controls/ui/wHyperLabel.h"
#include "platform/EditionFeatures.h"
#include "platform/recordset/clsEventLock.h"
#include "reports/ui/wLogCardholderGroups.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "text/modProductCaptionWorkstation.h"
#include "text/ui/modL10Form.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/ui/modAdminDBIResFill.h"
#include "util/clsArrayList.h"
#include "util/clsItemDescList.h"
#include "util/modMiscUtilities.h"
#include "workstation/modWorkstationProfiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kHelpContext = 3100;
constexpr int kFenwardeProduct = 19;
constexpr int kDefaultDatabaseFile = 0;

QLabel* title(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("   ") + text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

QCheckBox* taskBox(QWidget* parent, const char* name)
{
    auto* b = new QCheckBox(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

wHyperLabel* link(const QString& text, QWidget* parent, const char* name)
{
    auto* l = new wHyperLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setWkvText(text);
    return l;
}

// A value that the box does not contain leaves the current selection alone instead of clearing it.
void selectData(QComboBox* box, int value)
{
    const int i = box->findData(value);
    if (i >= 0)
        box->setCurrentIndex(i);
}
} // namespace

frmWorkstation::frmWorkstation(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWorkstation"));
    setWindowTitle(tr("Workstation Options"));
    auto* layout = new QVBoxLayout(this);

    // Location.
    layout->addWidget(title(tr("Location"), this));
    layout->addWidget(new QLabel(tr("Select the location where this workstation resides."), this));
    cboLocation = new QComboBox(this);
    cboLocation->setObjectName(QStringLiteral("cboLocation"));
    cmdAutoSynchronize = new QPushButton(tr("Auto Synchronize"), this);
    cmdAutoSynchronize->setObjectName(QStringLiteral("cmdAutoSynchronize"));
    auto* locationRow = new QHBoxLayout;
    locationRow->addWidget(new QLabel(tr("Workstation Location:"), this));
    locationRow->addWidget(cboLocation, 1);
    locationRow->addWidget(cmdAutoSynchronize);
    layout->addLayout(locationRow);

    // Groups.
    lblGroupsTitle = title(QString(), this);
    lblGroupsText = new QLabel(this);
    wLogCardholderGroups1 = new wLogCardholderGroups(this);
    wLogCardholderGroups1->setObjectName(QStringLiteral("wLogCardholderGroups1"));
    wLogCardholderGroups1->setWkvShowSelectAll(true);
    wLogCardholderGroups1->setMinimumHeight(130);
    layout->addWidget(lblGroupsTitle);
    layout->addWidget(lblGroupsText);
    layout->addWidget(wLogCardholderGroups1);

    // Tasks: rows flow in two columns after Main Menu.
    layout->addWidget(title(tr("Tasks"), this));
    lblTasksText = new QLabel(this);
    lblTasksText->setWordWrap(true);
    cmdConfigureTasks = new QPushButton(tr("Configure"), this);
    cmdConfigureTasks->setObjectName(QStringLiteral("cmdConfigureTasks"));
    auto* tasksHead = new QHBoxLayout;
    tasksHead->addWidget(lblTasksText, 1);
    tasksHead->addWidget(cmdConfigureTasks);
    layout->addLayout(tasksHead);
    // Gets no layout here: layoutForm builds the grid, because the arrangement depends on the
    // product. The widgets are children of this area from the start, so they outlive any one grid.
    m_taskArea = new QWidget(this);
    chkMainMenu = taskBox(m_taskArea, "chkMainMenu");
    whlMainMenu = link(tr("Main Menu"), m_taskArea, "whlMainMenu");
    chkLogsAndReports = taskBox(m_taskArea, "chkLogsAndReports");
    whlLogsAndReports = link(tr("Logs and Reports"), m_taskArea, "whlLogsAndReports");
    chkRegistration = taskBox(m_taskArea, "chkRegistration");
    whlRegistration = link(modProductCaption::captionEnrollmentWord(), m_taskArea, "whlRegistration");
    chkPrint = taskBox(m_taskArea, "chkPrint");
    wHLPrint = link(tr("Print"), m_taskArea, "wHLPrint");
    chkRecordLookup = taskBox(m_taskArea, "chkRecordLookup");
    whlRecordLookup = link(tr("Find Record"), m_taskArea, "whlRecordLookup");
    chkRecordCenter = taskBox(m_taskArea, "chkRecordCenter");
    whlRecordCenter = link(tr("Manage Records"), m_taskArea, "whlRecordCenter");
    chkCheckInOut = taskBox(m_taskArea, "chkCheckInOut");
    whlCheckInOut = link(tr("Check In / Out"), m_taskArea, "whlCheckInOut");
    chkAttendance = taskBox(m_taskArea, "chkAttendance");
    whlAttendance = link(tr("Attendance"), m_taskArea, "whlAttendance");
    // The order matters: layoutForm puts the first row, Main Menu, in the top left cell and lets
    // the others flow after it in this order.
    m_taskRows = {{chkMainMenu, whlMainMenu},         {chkLogsAndReports, whlLogsAndReports},
                  {chkRegistration, whlRegistration}, {chkPrint, wHLPrint},
                  {chkRecordLookup, whlRecordLookup}, {chkRecordCenter, whlRecordCenter},
                  {chkCheckInOut, whlCheckInOut},     {chkAttendance, whlAttendance}};
    chkEnableFenwarde = new QCheckBox(tr("Fenwarde"), m_taskArea);
    chkEnableFenwarde->setObjectName(QStringLiteral("chkEnableFenwarde"));
    lblDefaultTask = new QLabel(m_taskArea);
    cboDefaultTask = new QComboBox(m_taskArea);
    cboDefaultTask->setObjectName(QStringLiteral("cboDefaultTask"));
    cboDefaultTask->setProperty("Tag", QStringLiteral("DNT"));
    layout->addWidget(m_taskArea);

    // Language and the dialog's buttons.
    layout->addSpacing(6);
    layout->addWidget(title(tr("Language"), this));
    cboLanguage = new QComboBox(this);
    cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    cboLanguage->setProperty("Tag", QStringLiteral("DNT"));
    cmdCustomizeLanguage = new QPushButton(tr("Customize"), this);
    cmdCustomizeLanguage->setObjectName(QStringLiteral("cmdCustomizeLanguage"));
    auto* languageRow = new QHBoxLayout;
    languageRow->addWidget(cboLanguage, 1);
    languageRow->addWidget(cmdCustomizeLanguage);
    layout->addLayout(languageRow);
    chkShowL10Choice = new QCheckBox(tr("Show selection dialog at startup"), this);
    chkShowL10Choice->setObjectName(QStringLiteral("chkShowL10Choice"));
    layout->addWidget(chkShowL10Choice);
    layout->addWidget(new QLabel(tr("Restart the application after changing the language selection."), this));
    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdSaveProfile = new QPushButton(tr("Store Profile As"), this);
    cmdSaveProfile->setObjectName(QStringLiteral("cmdSaveProfile"));
    cmdLoadProfile = new QPushButton(tr("Load Profile"), this);
    cmdLoadProfile->setObjectName(QStringLiteral("cmdLoadProfile"));
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(tr("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {cmdOK, cmdSaveProfile, cmdLoadProfile, cmdCancel, cmdHelp})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    // Form load.
    wLogCardholderGroups1->setAllowOverrideVisibility(false);
    // Filled before currentIndexChanged is connected further down, so filling does not trigger
    // refreshCustomizeButton.
    modL10::fillBoxWithLanguages(cboLanguage);
    modL10::localizeForm(this);

    // Uses clicked rather than toggled because setChecked does not emit clicked; writeValuesToUI
    // can therefore set the boxes without being taken for the user. The box pointer is captured by
    // value, since r ends with its loop pass. Main Menu is left out because layoutForm keeps it
    // checked and disabled.
    for (const TaskRow& r : m_taskRows)
        if (r.box != chkMainMenu)
            connect(r.box, &QCheckBox::clicked, this, [this, b = r.box] { onTaskClicked(b); });
    // The first argument names the settings tab and the second says whether the selected groups go
    // along. Only the record lookup link and the Configure button send groups; Configure passes -1
    // instead of a particular tab.
    connect(whlMainMenu, &wHyperLabel::Clicked, this, [this] { openTaskSettings(0, false); });
    connect(whlRegistration, &wHyperLabel::Clicked, this, [this] { openTaskSettings(1, false); });
    connect(whlRecordLookup, &wHyperLabel::Clicked, this, [this] { openTaskSettings(2, true); });
    connect(whlCheckInOut, &wHyperLabel::Clicked, this, [this] { openTaskSettings(3, false); });
    connect(whlAttendance, &wHyperLabel::Clicked, this, [this] { openTaskSettings(4, false); });
    connect(whlLogsAndReports, &wHyperLabel::Clicked, this, [this] { openTaskSettings(5, false); });
    connect(whlRecordCenter, &wHyperLabel::Clicked, this, [this] { openTaskSettings(6, false); });
    connect(cmdConfigureTasks, &QPushButton::clicked, this, [this] { openTaskSettings(-1, true); });
    // Print opens the devices dialog rather than a tab of the task settings. Like the
    // synchronization dialog below, it is given the working profile directly.
    connect(wHLPrint, &wHyperLabel::Clicked, this,
            [this] { modDialogs::showWorkstationDevicesDialog(m_workstation.getWorkstationProfile(), 0); });
    connect(cmdAutoSynchronize, &QPushButton::clicked, this,
            [this] { modDialogs::showWorkstationSynchronizationDialog(m_workstation.getWorkstationProfile()); });
    connect(cmdCustomizeLanguage, &QPushButton::clicked, this,
            [this] { modDialogs::showCustomizeLanguageDialog(selectedLanguage()); });
    connect(cboLanguage, &QComboBox::currentIndexChanged, this, [this] { refreshCustomizeButton(); });
    connect(cmdOK, &QPushButton::clicked, this, &frmWorkstation::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdLoadProfile, &QPushButton::clicked, this, &frmWorkstation::cmdLoadProfile_Click);
    connect(cmdSaveProfile, &QPushButton::clicked, this, &frmWorkstation::cmdSaveProfile_Click);
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        if (!isFenwardeProduct())
            modMiscUtilities::showHelpTopic(kHelpContext, 0);
    });
}

bool frmWorkstation::isDefaultDatabaseFile() const { return modApp::getCompanyDatabaseType() == kDefaultDatabaseFile; }

bool frmWorkstation::isFenwardeProduct() const
{
    // Without edition features the product counts as an ordinary one, so the full set of tasks is
    // shown.
    const auto features = modApp::getEditionFeatures();
    return features && features->getProductCode() == kFenwardeProduct;
}

// Returns 0 when nothing is selected, which refreshCustomizeButton takes as nothing to customize.
int frmWorkstation::selectedLanguage() const
{
    return cboLanguage->currentIndex() >= 0 ? cboLanguage->currentData().toInt() : 0;
}

// The order of the last steps matters: writeValuesToUI reads m_workstation, so that must be
// assigned first, and it selects the location by its ID, which works only once the location box
// has been filled.
void frmWorkstation::InitializeDialog(const clsWorkstation& workstation)
{
    lblTasksText->setText(modProductCaption::captionSelectWorkstationTasks());
    lblDefaultTask->setText(modProductCaption::captionSelectDefaultTask());
    lblGroupsTitle->setText(QStringLiteral("   ") + modProductCaption::captionEntityGroups());
    lblGroupsText->setText(modProductCaption::captionSelectGroupsForWorkstation());
    m_workstation.assignObject(&workstation);
    layoutForm();
    modAdminDBIRes::fillBoxWithResLocations(cboLocation, false, false);
    writeValuesToUI();
}

void frmWorkstation::layoutForm()
{
    const auto address = modFileCompany::getCompanyAddress();
    // The button is hidden for a file-based company and also when no company address is available.
    cmdAutoSynchronize->setVisible(address && !address->IsFileBased());
    whlRegistration->setWkvText(modProductCaption::captionEnrollmentWord());

    // A widget can hold only one layout, so the previous grid must go before a new one is
    // installed. Deleting it removes the nested row layouts but not the boxes and links, which
    // belong to m_taskArea. On the first call the pointer is null and the delete does nothing.
    delete m_taskArea->layout();
    auto* grid = new QGridLayout(m_taskArea);
    grid->setContentsMargins(16, 0, 0, 0);
    const auto place = [grid](const TaskRow& r, int line, int column) {
        auto* cell = new QHBoxLayout;
        cell->addWidget(r.box);
        cell->addWidget(r.link);
        cell->addStretch(1);
        grid->addLayout(cell, line, column);
    };
    place(m_taskRows.first(), 0, 0);
    const bool fenwardeProduct = isFenwardeProduct();
    int line = 0;
    int column = 1;
    for (int i = 1; i < m_taskRows.size(); ++i) {
        // Visibility is set in both directions before the skip, so a row hidden by an earlier call
        // can reappear. For the Fenwarde product only Main Menu stays in the grid.
        m_taskRows[i].box->setVisible(!fenwardeProduct);
        m_taskRows[i].link->setVisible(!fenwardeProduct);
        if (fenwardeProduct)
            continue;
        place(m_taskRows[i], line, column);
        if (++column == 2) {
            column = 0;
            ++line;
        }
    }
    chkEnableFenwarde->setVisible(!fenwardeProduct);
    lblDefaultTask->setVisible(!fenwardeProduct);
    cboDefaultTask->setVisible(!fenwardeProduct);
    if (!fenwardeProduct) {
        grid->addWidget(chkEnableFenwarde, line, column);
        // The option is unavailable with the default database file; writeValuesToUI shows it
        // unchecked in that case and readValuesFromUI leaves the stored flag alone.
        chkEnableFenwarde->setEnabled(!isDefaultDatabaseFile());
        auto* defaultRow = new QHBoxLayout;
        defaultRow->addWidget(lblDefaultTask);
        defaultRow->addWidget(cboDefaultTask, 1);
        grid->addLayout(defaultRow, line + 1, 0, 1, 2);
    }
    // Main Menu cannot be switched off, which is why the loops over the task rows leave it out and
    // no profile flag is read for it.
    chkMainMenu->setChecked(true);
    chkMainMenu->setEnabled(false);
    // Comes last so that the size reflects the rows just shown or hidden.
    adjustSize();
}

// Fills the controls from the profile, so ticks not yet taken over by readValuesFromUI are
// overwritten. Callers either read first or intend to show newly loaded values.
void frmWorkstation::writeValuesToUI()
{
    {
        // The lock lives only inside this block. refreshTaskLinks returns at once while m_busy is
        // held, so calling it within the block would leave the links in their old state.
        clsEventLock lock(m_busy);
        clsWorkstationProfile& p = m_workstation.getWorkstationProfile();
        selectData(cboLocation, m_workstation.getLocationID());
        // Several of these boxes sum up a group of settings: the box is ticked if at least one of
        // them is on, and the finer choice stays in the profile.
        chkLogsAndReports->setChecked(p.getTaskLogsAndReports().isAnyLogOrReportEnabled());
        chkRegistration->setChecked(p.getTaskRegistration().isAnyRegistrationStepEnabled());
        chkPrint->setChecked(p.getEnableTaskPrint());
        chkRecordLookup->setChecked(p.getTaskRecordLookup().getIsAnyLookupTaskEnabled());
        chkRecordCenter->setChecked(p.getEnableTaskRecords());
        chkCheckInOut->setChecked(p.getTaskCheckInOut().isAnyCheckInOutTaskEnabled());
        chkAttendance->setChecked(p.getTaskAttendance().getIsAnyAttendanceTaskEnabled());
        chkEnableFenwarde->setChecked(!isDefaultDatabaseFile() && p.getEnableFenwarde());
        wLogCardholderGroups1->WriteValuesToUi(&p.getAvailableCardSources(), QStringLiteral("0"), false, false, nullptr,
                                               true);
        fillDefaultTaskBox();
        // The language and its startup choice come from modL10, so loading a profile does not
        // bring a language with it.
        selectData(cboLanguage, modL10::getLanguage());
        chkShowL10Choice->setChecked(modL10::getShowLanguageChoice());
    }
    refreshTaskLinks();
}

void frmWorkstation::refreshTaskLinks()
{
    if (m_busy.isBusy())
        return;
    clsEventLock lock(m_busy);
    // Links follow their box, so settings open only for a task that is on. The Print link is
    // exempt and does not depend on its box.
    for (const TaskRow& r : m_taskRows)
        if (r.box != chkMainMenu && r.box != chkPrint)
            r.link->enableUI(r.box->isChecked());
    refreshCustomizeButton();
}

void frmWorkstation::refreshCustomizeButton() { cmdCustomizeLanguage->setEnabled(selectedLanguage() != 0); }

// Carries the controls into the working profile. A ticked box for lookup, check in/out, reports or
// attendance keeps an existing finer choice and applies a default only where nothing was enabled,
// so opening and confirming the dialog does not widen what was configured. withLanguage is true
// only for OK; the other callers must not touch the language, because the user may still cancel.
void frmWorkstation::readValuesFromUI(bool withLanguage)
{
    clsWorkstationProfile& p = m_workstation.getWorkstationProfile();
    m_workstation.setLocationID(cboLocation->currentIndex() >= 0 ? cboLocation->currentData().toInt() : 0);

    clsWSTaskRegistration& reg = p.getTaskRegistration();
    reg.setEnableStepRegistration(chkRegistration->isChecked());
    clsWSTaskLookup& lookup = p.getTaskRecordLookup();
    // With just the today's list enabled and the box ticked, nothing changes here. With neither
    // enabled, the tick turns on record lookup alone; clearing the box turns both off.
    if (chkRecordLookup->isChecked()) {
        if (!lookup.getIsAnyLookupTaskEnabled())
            lookup.setEnableTaskRecordLookup(true);
    } else {
        lookup.setEnableTaskRecordLookup(false);
        lookup.setEnableTaskTodaysList(false);
    }
    clsWSTaskCheckInOut& io = p.getTaskCheckInOut();
    if (chkCheckInOut->isChecked()) {
        // A profile that allows only check in keeps that restriction. If nothing was enabled,
        // ticking the box turns on both directions but not the automatic option.
        if (!io.isAnyCheckInOutTaskEnabled()) {
            io.setEnableTaskCheckIn(true);
            io.setEnableTaskCheckOut(true);
        }
    } else {
        io.setEnableTaskCheckIn(false);
        io.setEnableTaskCheckOut(false);
        // Cleared with the other two, because fillDefaultTaskBox offers this option as a task of
        // its own.
        io.setEnableOptionAutoCheckInOutFromStatus(false);
    }
    p.setEnableTaskPrint(chkPrint->isChecked());
    p.setEnableTaskRecords(chkRecordCenter->isChecked());
    clsWSTaskReports& rep = p.getTaskLogsAndReports();
    if (chkLogsAndReports->isChecked()) {
        if (!rep.isAnyLogOrReportEnabled())
            rep.setEnableTaskLogs(true);
    } else {
        rep.setEnableTaskLogs(false);
    }
    clsWSTaskAttendance& att = p.getTaskAttendance();
    if (chkAttendance->isChecked()) {
        // The default for a newly ticked box is both marking tardy and marking absent; if either
        // is already on, the pair is left as it is.
        if (!att.getIsAnyAttendanceTaskEnabled()) {
            att.setEnableTaskMarkTardy(true);
            att.setEnableOptionMarkAbsent(true);
        }
    } else {
        att.setEnableTaskMarkTardy(false);
        att.setEnableOptionMarkAbsent(false);
    }
    // With the default database file the box is shown unchecked whatever the profile holds, so
    // reading it back would erase the stored flag.
    if (!isDefaultDatabaseFile())
        p.setEnableFenwarde(chkEnableFenwarde->isChecked());
    wLogCardholderGroups1->ReadValuesFromUi(&p.getAvailableCardSources());
    // The whole condition before the question mark is tested first: the Fenwarde product, where
    // the box is hidden, and an empty selection both store 0, the task that fillDefaultTaskBox
    // offers in every case.
    p.setDefaultTask(isFenwardeProduct() || cboDefaultTask->currentIndex() < 0 ? 0
                                                                              : cboDefaultTask->currentData().toInt());
    if (withLanguage) {
        modL10::setLanguage(selectedLanguage());
        modL10::setShowLanguageChoice(chkShowL10Choice->isChecked());
    }
}

// Offers the tasks that the profile enables, not the ones ticked on screen, so after a click
// readValuesFromUI has to run first. That call also stores the current choice, which lets the
// refilled box find it again.
void frmWorkstation::fillDefaultTaskBox()
{
    cboDefaultTask->clear();
    clsWorkstationProfile copy;
    copy.assignObject(&m_workstation.getWorkstationProfile());
    const clsWSTaskLookup& lookup = copy.getTaskRecordLookup();
    const clsWSTaskCheckInOut& io = copy.getTaskCheckInOut();
    clsWSTaskAttendance& att = copy.getTaskAttendance();
    clsWSTaskReports& rep = copy.getTaskLogsAndReports();
    // The array order is the order in the box. The codes are what the profile stores and do not
    // follow that order, so they travel as item data and must not be replaced by positions.
    const std::pair<int, bool> offered[] = {
        {0, true},
        {1, copy.getTaskRegistration().getEnableStepRegistration()},
        {2, lookup.getEnableTaskRecordLookup()},
        {14, lookup.getEnableTaskTodaysList()},
        {9, io.getEnableOptionAutoCheckInOutFromStatus()},
        {3, io.getEnableTaskCheckIn()},
        {4, io.getEnableTaskCheckOut()},
        {12, att.getEnableTaskMarkTardy()},
        {13, att.getEnableOptionMarkAbsent()},
        {5, rep.getEnableTaskLogs()},
        {10, copy.getEnableTaskPrint()},
        {7, copy.getEnableTaskRecords()},
        {8, rep.getEnableTaskEvacuationReport()},
        {15, !isDefaultDatabaseFile()},
    };
    for (const auto& [code, on] : offered)
        if (on)
            cboDefaultTask->addItem(modProductCaption::captionTaskName(code), code);
    // Suppose codes 0, 1, 10 and 15 are offered and the stored default is 10: index 2 is selected.
    // If printing is then switched off, 10 is no longer found and the box falls back to index 0,
    // which always exists because code 0 is always offered.
    const int i = cboDefaultTask->findData(copy.getDefaultTask());
    cboDefaultTask->setCurrentIndex(i >= 0 ? i : 0);
}

// Runs after a user's click on a task box. The profile is updated first because the default task
// list is rebuilt from it, so a task just switched off disappears from the choices.
void frmWorkstation::onTaskClicked(QCheckBox* box)
{
    if (m_busy.isBusy())
        return;
    clsEventLock lock(m_busy);
    readValuesFromUI(false);
    // Only the clicked row's link can have changed; Print is skipped because its link does not
    // depend on the box.
    for (const TaskRow& r : m_taskRows)
        if (r.box == box && box != chkPrint)
            r.link->enableUI(box->isChecked());
    fillDefaultTaskBox();
}

// Resolves the group selection on screen into a list of group objects, restricted to those
// available to the user. The selection is read into a separate object, leaving the profile as it
// is. Without a group list or available groups the result is an empty list, not null.
std::shared_ptr<clsArrayList> frmWorkstation::getSelectedCardSources()
{
    auto out = std::make_shared<clsArrayList>();
    clsAdminLogChoiceCardSource chosen;
    wLogCardholderGroups1->ReadValuesFromUi(&chosen);
    const auto groups = modApp::getCardSources();
    const auto available = groups ? groups->getCardsAvailableForUser() : nullptr;
    if (!available)
        return out;
    // Hands on the list obtained from the group source instead of a newly built one, so callers
    // should treat the result as read-only.
    if (chosen.getCardSourceOption() == clsAdminLogChoiceCardSource::csoAllGroups)
        return available;
    // Positions start at 1; an entry that does not yield a group object is skipped.
    for (int i = 1; i <= available->getNumberOfItems(); ++i)
        if (const auto g = available->getItemAs<clsAdminResCardSource>(i); g && chosen.isCardSourceSelected(g->getID()))
            out->add(g);
    return out;
}

// The ticks are read into the profile first, so the settings dialog works with what the user sees.
// When it reports success the controls are written again, because changed settings can alter the
// summary boxes and the default tasks. Without success the controls already match the profile.
void frmWorkstation::openTaskSettings(int tab, bool withGroups)
{
    readValuesFromUI(false);
    // Null means that no groups were asked for, which differs from an empty list. The local shared
    // pointer keeps the list alive while the dialog uses the raw one.
    const auto groups = withGroups ? getSelectedCardSources() : nullptr;
    if (modDialogs::showWorkstationTaskSettingsDialog(m_workstation.getWorkstationProfile(), tab, groups.get()))
        writeValuesToUI();
}

void frmWorkstation::cmdLoadProfile_Click()
{
    const auto profiles = modWorkstationProfiles::loadAllProfiles();
    // A missing list and an empty one get the same message, and the load dialog is not opened.
    if (!profiles || profiles->getNumberOfItemDescs() == 0) {
        modMessages::showMsgNoWorkstationProfiles();
        return;
    }
    // The controls are rewritten only after a successful load, so a cancelled one keeps the ticks
    // the user has made so far.
    if (modDialogs::showWSProfileLoadDialog(m_workstation.getWorkstationProfile(), profiles.get()))
        writeValuesToUI();
}

void frmWorkstation::cmdSaveProfile_Click()
{
    // Reads the controls first so that the stored profile includes changes not yet confirmed with
    // OK. The language is left out because it is not part of the profile.
    readValuesFromUI(false);
    modDialogs::showWSProfileSaveAsDialog(m_workstation.getWorkstationProfile());
}

void frmWorkstation::cmdOK_Click()
{
    // Must come before readValuesFromUI(true), which makes the selected language the current one;
    // compared afterwards, the two would match and the restart message would not appear.
    if (selectedLanguage() != modL10::getLanguage())
        modMessages::showMsgRestartForLanguage();
    readValuesFromUI(true);
    m_exitStatus = true;
    accept();
}
