/*
 * Two dialogs for workstation profiles: one picks a stored profile to load and also deletes,
 * renames or describes profiles, the other saves the current options as a new profile or over an
 * existing one. Both keep the profiles in m_list and show them in a list widget whose rows carry
 * the profile IDs, so a row leads back to its profile through profileOf. Changes to a stored row
 * run inside a QuendelServerTransaction, begun on the profile object and ended before the lists
 * are read again; new rows go through modWorkstationProfiles. Its "missing" flag makes the dialogs
 * reload. The result is left in m_profile and counts only when the exit status is set.
 */
#include "workstation/ui/frmWSProfiles.h"

#include "base/modApp.h"
#include "company/QuendelServerTransaction.h"
#include "platform/EditionFeatures.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"
#include "workstation/clsWorkstation.h"
#include "workstation/modWorkstationProfiles.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Compared with the edition's product code in showHelp, which opens no help topic for this
// product.
constexpr int kFenwardeProduct = 19;

QPushButton* button(const QString& text, QWidget* parent, const char* name)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// Without edition features the topic is still shown; only a known product code equal to the
// constant suppresses it.
void showHelp()
{
    const auto features = modApp::getEditionFeatures();
    if (!features || features->getProductCode() != kFenwardeProduct)
        modMiscUtilities::showHelpTopic(0, 0);
}

// Null when the list has no entry with this ID or the entry's item is not a workstation profile,
// so callers have to test the result.
std::shared_ptr<clsWorkstationProfile> profileOf(const clsItemDescList& list, int id)
{
    const auto desc = list.getItemDescByID(id);
    return desc ? std::dynamic_pointer_cast<clsWorkstationProfile>(desc->getItem()) : nullptr;
}

// Letter case is ignored: with "Front Desk" in the list, "front desk" counts as taken.
bool listHolds(const QListWidget* list, const QString& name)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Rebuilds the widget from the list. List positions count from 1 while widget rows count from 0,
// so position 1 lands in row 0. The ID goes into the row's user data, since the text alone is not
// enough to look up a profile.
void fillList(QListWidget* box, const clsItemDescList& list)
{
    box->clear();
    for (int i = 1; i <= list.getNumberOfItemDescs(); ++i)
        if (const auto desc = list.getItemDescAtPosition(i)) {
            auto* item = new QListWidgetItem(desc->getName(), box);
            item->setData(Qt::UserRole, desc->getID());
        }
    // The first row is selected by default; callers that want another row set it afterwards.
    if (box->count() > 0)
        box->setCurrentRow(0);
}
} // namespace

frmWSProfileLoad::frmWSProfileLoad(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWSProfileLoad"));
    setWindowTitle(tr("Load Workstation Profile"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Workstation Profiles"), this));
    auto* note = new QLabel(tr("A workstation profile contains the workstation settings for a particular workstation "
                               "configuration.  Loading a profile will replace you current workstation settings with the "
                               "selected profile settings."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    lstWorkstationProfiles = new QListWidget(this);
    lstWorkstationProfiles->setObjectName(QStringLiteral("lstWorkstationProfiles"));
    cmdDelete = button(tr("Delete"), this, "cmdDelete");
    cmdRename = button(tr("Rename"), this, "cmdRename");
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(lstWorkstationProfiles, 1);
    auto* listButtons = new QVBoxLayout;
    listButtons->addWidget(cmdDelete);
    listButtons->addWidget(cmdRename);
    listButtons->addStretch(1);
    listRow->addLayout(listButtons);
    layout->addLayout(listRow);
    auto* description = new QGroupBox(tr("Description"), this);
    description->setObjectName(QStringLiteral("fraDescritpion"));
    lblDescription = new QLabel(description);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    cmdEditDescription = button(tr("Edit"), description, "cmdEditDescription");
    auto* descriptionRow = new QHBoxLayout(description);
    descriptionRow->addWidget(lblDescription, 1);
    descriptionRow->addWidget(cmdEditDescription);
    layout->addWidget(description);
    chkShowAtStartup = new QCheckBox(tr("Show this dialog at start up"), this);
    chkShowAtStartup->setObjectName(QStringLiteral("chkShowAtStartup"));
    layout->addWidget(chkShowAtStartup);
    cmdLoad = button(tr("Load"), this, "cmdLoad");
    cmdLoad->setDefault(true);
    cmdClose = button(tr("Cancel"), this, "cmdClose");
    auto* help = button(tr("Help"), this, "cmdHelp");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdLoad);
    buttons->addWidget(cmdClose);
    buttons->addWidget(help);
    layout->addLayout(buttons);

    connect(lstWorkstationProfiles, &QListWidget::itemClicked, this, [this] {
        showSelectedProfile();
        refreshButtons();
    });
    connect(lstWorkstationProfiles, &QListWidget::itemDoubleClicked, this, &frmWSProfileLoad::cmdLoad_Click);
    connect(cmdLoad, &QPushButton::clicked, this, &frmWSProfileLoad::cmdLoad_Click);
    // Closing without loading still stores the start-up check box, because that option belongs to
    // the workstation and not to the profile chosen.
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        storeStartupOption();
        reject();
    });
    connect(cmdDelete, &QPushButton::clicked, this, &frmWSProfileLoad::cmdDelete_Click);
    connect(cmdRename, &QPushButton::clicked, this, &frmWSProfileLoad::cmdRename_Click);
    connect(cmdEditDescription, &QPushButton::clicked, this, &frmWSProfileLoad::cmdEditDescription_Click);
    connect(help, &QPushButton::clicked, this, showHelp);
    modL10::localizeForm(this);
}

// The dialog works on its own list, filled from the one given. The buttons come last, as their
// state depends on the row that fillProfileList selects.
void frmWSProfileLoad::InitializeDialog(const clsItemDescList& profiles)
{
    m_list.clearList();
    m_list.appendItemDescs(&profiles);
    fillProfileList(0);
    refreshButtons();
}

// Refills the widget and puts the selection at the given row. -1 means no selection, and a row
// past the end keeps the first row that fillList chose: with three profiles left, index 3 falls
// back to row 0.
void frmWSProfileLoad::fillProfileList(int index)
{
    fillList(lstWorkstationProfiles, m_list);
    if (index == -1)
        lstWorkstationProfiles->setCurrentRow(-1);
    else if (index < lstWorkstationProfiles->count())
        lstWorkstationProfiles->setCurrentRow(index);
    const auto ws = modApp::getWorkstationOptions();
    chkShowAtStartup->setChecked(ws && ws->getDialogOptions().getShowLoadWorkstationProfileDialog());
    // Must follow the row changes above, because it copies the profile now selected into m_profile
    // and shows its description.
    showSelectedProfile();
}

std::shared_ptr<clsWorkstationProfile> frmWSProfileLoad::selectedProfile() const
{
    const QListWidgetItem* item = lstWorkstationProfiles->currentItem();
    // A list widget can have a current item that is not selected, so both are required before a
    // row counts as chosen.
    return item && item->isSelected() ? profileOf(m_list, item->data(Qt::UserRole).toInt()) : nullptr;
}

void frmWSProfileLoad::showSelectedProfile()
{
    const auto profile = selectedProfile();
    m_profile.assignObject(profile.get());
    // With nothing selected the label is emptied, so no description of an earlier row stays on
    // screen.
    lblDescription->setText(profile ? profile->getDescription() : QString());
}

// Load, delete, rename and edit all need a chosen profile, so they are switched on and off
// together. It has to be called after each change of the list or its selection made in code, since
// the click handler covers only the mouse.
void frmWSProfileLoad::refreshButtons()
{
    const bool selected = lstWorkstationProfiles->count() > 0 && selectedProfile() != nullptr;
    for (QPushButton* b : {cmdLoad, cmdDelete, cmdRename, cmdEditDescription})
        b->setEnabled(selected);
}

void frmWSProfileLoad::reloadList()
{
    // Taken before the refill, which clears the widget. The selection is kept by row and not by
    // ID, so it may fall on another profile if rows were added or removed in the meantime.
    const int index = lstWorkstationProfiles->currentRow();
    m_list.clearList();
    // When the table cannot be read, the list stays empty and refreshButtons disables the profile
    // buttons.
    if (const auto fresh = modWorkstationProfiles::loadAllProfiles())
        m_list.appendItemDescs(fresh.get());
    fillProfileList(index);
    refreshButtons();
}

void frmWSProfileLoad::storeStartupOption()
{
    if (const auto ws = modApp::getWorkstationOptions())
        ws->getDialogOptions().setShowLoadWorkstationProfileDialog(chkShowAtStartup->isChecked());
}

void frmWSProfileLoad::cmdLoad_Click()
{
    const auto profile = selectedProfile();
    // A double click arrives here too, without passing the button's enabled state, so the
    // selection is tested again.
    if (!profile) {
        modMessages::showMsgSelectWorkstationProfile();
        return;
    }
    // Loading here means only copying the chosen profile into m_profile; the workstation's
    // settings are not changed by this dialog, apart from the start-up option.
    m_profile.assignObject(profile.get());
    storeStartupOption();
    m_exitStatus = true;
    accept();
}

// Asks first, then deletes inside a transaction. If the row turns out to be missing, at the
// beginning or during the deletion, the list is read again; if the deletion fails for another
// reason, the row stays in the list.
void frmWSProfileLoad::cmdDelete_Click()
{
    const int index = lstWorkstationProfiles->currentRow();
    const auto profile = selectedProfile();
    if (!profile) {
        modMessages::showMsgSelectWorkstationProfile();
        return;
    }
    if (!modMessages::askDeleteWorkstationProfile(profile->getName()))
        return;
    QuendelServerTransaction transaction;
    bool missing = false;
    if (!transaction.BeginTransaction(profile.get(), false, missing)) {
        if (missing)
            reloadList();
        return;
    }
    const bool deleted = transaction.DeleteFromServer(missing);
    transaction.EndTransaction();
    if (missing) {
        reloadList();
    } else if (deleted) {
        // The entry leaves both m_list and the widget, which must keep matching. takeItem gives up
        // the widget's ownership of the row, so it is deleted here.
        m_list.removeItemDescByID(profile->getID());
        delete lstWorkstationProfiles->takeItem(index);
    }
    const int count = lstWorkstationProfiles->count();
    // The selection moves to the profile that took the deleted one's place, or to the new last
    // row. Deleting row 3 of four leaves three rows and selects row 2; deleting the only row gives
    // -1.
    lstWorkstationProfiles->setCurrentRow(count == 0 ? -1 : qMin(index, count - 1));
    showSelectedProfile();
    refreshButtons();
}

// The transaction begins before the user is asked for the name, so it stays open while the prompt
// is up. Every path after that has to reach EndTransaction.
void frmWSProfileLoad::cmdRename_Click()
{
    const auto profile = selectedProfile();
    if (!profile)
        return;
    QuendelServerTransaction transaction;
    bool missing = false;
    if (!transaction.BeginTransaction(profile.get(), false, missing)) {
        if (missing)
            reloadList();
        return;
    }
    const QString oldName = profile->getName();
    const QString answer = modMessages::askForText(modL10::translate(QStringLiteral("Enter a new name for <ST>."), {oldName}),
                                                   modL10::translate(QStringLiteral("Enter New Profile Name")), oldName,
                                                   false)
                               .trimmed();
    bool accepted = false;
    // The order of these tests matters: an unchanged name is accepted before the list is searched,
    // because the list holds this profile's own row and would report the name as taken. An empty
    // answer changes nothing and shows no message.
    if (answer.isEmpty())
        accepted = false;
    else if (answer == oldName)
        accepted = true;
    else if (listHolds(lstWorkstationProfiles, answer)) {
        // The message about a taken name appears only while the transaction still owns its lock.
        if (transaction.OwnsLock())
            modMessages::showMsgProfileNameExists(answer);
    } else
        accepted = true;
    if (accepted) {
        // UpdateOnServer is given no profile; it works on the object the transaction was begun
        // with, so the new name must be set on that object first.
        profile->setName(answer);
        // A write that fails is not reported as done (the row is read again below).
        transaction.UpdateOnServer(missing);
    }
    transaction.EndTransaction();
    // Reading the table again, whatever the outcome, makes the list show the stored names and not
    // the ones typed.
    reloadList();
}

void frmWSProfileLoad::cmdEditDescription_Click()
{
    const auto profile = selectedProfile();
    if (!profile)
        return;
    const int id = profile->getID();
    QuendelServerTransaction transaction;
    bool missing = false;
    if (!transaction.BeginTransaction(profile.get(), false, missing)) {
        if (missing)
            reloadList();
        return;
    }
    const QString answer =
        modMessages::askForText(modL10::translate(QStringLiteral("Please enter a new description for <ST>."), {profile->getName()}),
                                modL10::translate(QStringLiteral("Enter New Description")), profile->getDescription(), false)
            .trimmed();
    // An empty answer keeps the old description, so a description can be replaced here but not
    // cleared.
    if (!answer.isEmpty()) {
        profile->setDescription(answer);
        transaction.UpdateOnServer(missing);
    }
    transaction.EndTransaction();
    if (missing) {
        reloadList();
        return;
    }
    // The list entry holds a description of its own beside the profile's, and both are kept the
    // same.
    if (const auto desc = m_list.getItemDescByID(id))
        desc->setDescription(profile->getDescription());
    // The current row is read before the call clears the widget, so the same profile stays
    // selected and its new description appears in the label.
    fillProfileList(lstWorkstationProfiles->currentRow());
}

frmWSProfileSaveAs::frmWSProfileSaveAs(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWSProfileSaveAs"));
    setWindowTitle(tr("Save Workstation Options As"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(tr("The current workstation options may be saved as a profile in the company database. The "
                               "profile can then be loaded on other workstations that share the company database."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    optNew = new QRadioButton(tr("Save as new "), this);
    optNew->setObjectName(QStringLiteral("optNew"));
    layout->addWidget(optNew);
    fraNew = new QWidget(this);
    fraNew->setObjectName(QStringLiteral("fraNew"));
    auto* newForm = new QVBoxLayout(fraNew);
    txtNewProfileName = new QLineEdit(fraNew);
    txtNewProfileName->setObjectName(QStringLiteral("txtNewProfileName"));
    txtDescription = new QLineEdit(fraNew);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    newForm->addWidget(new QLabel(tr("Name:"), fraNew));
    newForm->addWidget(txtNewProfileName);
    newForm->addWidget(new QLabel(tr("Description:"), fraNew));
    newForm->addWidget(txtDescription);
    layout->addWidget(fraNew);
    optOverwrite = new QRadioButton(tr("Replace existing "), this);
    optOverwrite->setObjectName(QStringLiteral("optOverwrite"));
    layout->addWidget(optOverwrite);
    fraOverwrite = new QWidget(this);
    fraOverwrite->setObjectName(QStringLiteral("fraOverwrite"));
    auto* overwriteLayout = new QVBoxLayout(fraOverwrite);
    lstExistingProfiles = new QListWidget(fraOverwrite);
    lstExistingProfiles->setObjectName(QStringLiteral("lstExistingProfiles"));
    overwriteLayout->addWidget(lstExistingProfiles);
    layout->addWidget(fraOverwrite);
    cmdSave = button(tr("Save"), this, "cmdSave");
    cmdSave->setDefault(true);
    cmdCancel = button(tr("Cancel"), this, "cmdCancel");
    auto* help = button(tr("Help"), this, "cmdHelp");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    connect(optNew, &QRadioButton::toggled, this, &frmWSProfileSaveAs::refreshOptions);
    connect(optOverwrite, &QRadioButton::toggled, this, &frmWSProfileSaveAs::refreshOptions);
    // A double click saves only in replace mode, where a row names the profile to be overwritten;
    // it still passes through the checks and the confirmation.
    connect(lstExistingProfiles, &QListWidget::itemDoubleClicked, this, [this] {
        if (optOverwrite->isChecked())
            cmdSave_Click();
    });
    connect(cmdSave, &QPushButton::clicked, this, &frmWSProfileSaveAs::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, showHelp);
    modL10::localizeForm(this);
}

void frmWSProfileSaveAs::InitializeDialog(const clsWorkstationProfile& profile)
{
    m_profile.assignObject(&profile);
    fillExistingProfiles();
    // Needed even after fillExistingProfiles: if "new" was already checked, setChecked sends no
    // signal and the panels would keep their old visibility.
    refreshOptions();
}

// Reads the stored profiles and puts the dialog back to saving as new. It also runs when a save
// finds its row missing, so the user then sees the current list and has to choose again.
void frmWSProfileSaveAs::fillExistingProfiles()
{
    m_list.clearList();
    if (const auto stored = modWorkstationProfiles::loadAllProfiles())
        m_list.appendItemDescs(stored.get());
    fillList(lstExistingProfiles, m_list);
    // Preselects the profile with the current name, ignoring letter case, so that switching to
    // replace mode points at it. Without a match the first row stays selected.
    for (int i = 0; i < lstExistingProfiles->count(); ++i)
        if (lstExistingProfiles->item(i)->text().compare(m_profile.getName(), Qt::CaseInsensitive) == 0) {
            lstExistingProfiles->setCurrentRow(i);
            break;
        }
    optNew->setChecked(true);
    // The suggestion differs from the current name, which is probably taken already: "Front Desk"
    // becomes "Front Desk (Copy)".
    txtNewProfileName->setText(m_profile.getName().isEmpty() ? modL10::translate(QStringLiteral("New Profile"))
                                                             : m_profile.getName() + QStringLiteral(" (Copy)"));
}

void frmWSProfileSaveAs::refreshOptions()
{
    // With nothing to replace, only "new" is possible. Checking the button can call this method
    // again through its signal, but the nested call finds it checked, sends no further signal and
    // ends.
    if (lstExistingProfiles->count() == 0)
        optNew->setChecked(true);
    optOverwrite->setEnabled(lstExistingProfiles->count() > 0);
    fraNew->setVisible(optNew->isChecked());
    fraOverwrite->setVisible(optOverwrite->isChecked());
}

bool frmWSProfileSaveAs::validateInput()
{
    if (optNew->isChecked() && txtNewProfileName->text().trimmed().isEmpty()) {
        modMessages::showMsgEnterProfileName();
        return false;
    }
    if (optOverwrite->isChecked() && !lstExistingProfiles->currentItem()) {
        modMessages::showMsgSelectWorkstationProfile();
        return false;
    }
    return true;
}

// Fills m_profile's name and description from the active panel, leaving the workstation settings
// in it alone. In replace mode they come from the stored profile, so overwriting changes its
// settings and not how it is labelled.
void frmWSProfileSaveAs::storeControls()
{
    if (optNew->isChecked()) {
        m_profile.setName(txtNewProfileName->text());
        m_profile.setDescription(txtDescription->text());
        return;
    }
    const QListWidgetItem* item = lstExistingProfiles->currentItem();
    m_profile.setName(item ? item->text() : QString());
    const auto existing = item ? profileOf(m_list, item->data(Qt::UserRole).toInt()) : nullptr;
    m_profile.setDescription(existing ? existing->getDescription() : QString());
    // The stored visibility is carried over as well; loadAllProfiles filters by it, so a different
    // one could make the replaced profile vanish from the lists.
    if (existing)
        m_profile.setProductVisibility(&existing->getProductVisibility());
}

// Returns true only when a row was written. On false the dialog stays open, after a refusal by the
// user as well as after a failed write.
bool frmWSProfileSaveAs::saveProfile()
{
    storeControls();
    if (optNew->isChecked()) {
        // A new name is compared with the profiles read when the list was last filled, not with
        // the table as it stands now.
        if (listHolds(lstExistingProfiles, m_profile.getName())) {
            modMessages::showMsgProfileNameExists(m_profile.getName());
            return false;
        }
        return modWorkstationProfiles::addWorkstationProfile(&m_profile);
    }
    if (!modMessages::askUpdateWorkstationProfile(m_profile.getName()))
        return false;
    const QListWidgetItem* item = lstExistingProfiles->currentItem();
    const auto existing = item ? profileOf(m_list, item->data(Qt::UserRole).toInt()) : nullptr;
    if (!existing)
        return false;
    QuendelServerTransaction transaction;
    bool missing = false;
    if (!transaction.BeginTransaction(existing.get(), false, missing)) {
        if (missing) {
            fillExistingProfiles();
            refreshOptions();
        }
        return false;
    }
    // m_profile takes over the stored ID and name before it is copied, or the copy would give the
    // stored profile another identity.
    m_profile.setID(existing->getID());
    m_profile.setName(existing->getName());
    // The transaction was begun on "existing", so the new contents must be copied into that
    // object; changing m_profile alone would write nothing new.
    existing->assignObject(&m_profile);
    // Only a write that happened counts as saved.
    const bool saved = transaction.UpdateOnServer(missing);
    transaction.EndTransaction();
    if (missing) {
        fillExistingProfiles();
        refreshOptions();
    }
    return saved;
}

// The checks run before the save, and either of them returning false keeps the dialog open with
// the exit status unset.
void frmWSProfileSaveAs::cmdSave_Click()
{
    if (!validateInput() || !saveProfile())
        return;
    m_exitStatus = true;
    accept();
}
