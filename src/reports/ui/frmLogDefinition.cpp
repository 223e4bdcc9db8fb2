/*
 * Edits one custom log definition on four tabs and stores it on the server. InitializeDialog
 * copies the definition into the controls and, for an existing one, begins a transaction that
 * lasts until Save succeeds, the row proves missing, or the dialog is cancelled or destroyed. Save
 * checks the controls, reads them into the definition and then writes to the server; if the write
 * fails, the caller's object is put back from a copy. The definition and the list of logs are kept
 * as plain pointers, so both must outlive their use by the dialog.
 */
#include "reports/ui/frmLogDefinition.h"

#include "base/modCLShare.h"
#include "text/modL10.h"
#include "base/modApp.h"
#include "admin/modAdminAccRoles.h"
#include "reports/ui/wLogActions.h"
#include "reports/ui/wLogCardholderGroups.h"
#include "reports/ui/wLogLocations.h"
#include "text/modProductCaption.h"
#include "reports/ui/wLogDateRange.h"
#include "reports/ui/wLogDisplayColumns.h"
#include "reports/ui/wLogFlags.h"
#include "reports/ui/wLogReportFilters.h"
#include "reports/ui/wLogUsers.h"
#include "text/modMessages.h"
#include "tracking/clsAdminDBIRes.h"
#include "tracking/clsAdminLogDefinition.h"
#include "tracking/clsAdminResCardSource.h"
#include "util/clsItemDescList.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
} // namespace

frmLogDefinition::frmLogDefinition(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogDefinition"));
    setWindowTitle(t("Custom Log Setup"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto* general = new QWidget;
    txtName = new QLineEdit(general);
    txtName->setObjectName(QStringLiteral("txtLogDefinitionName"));
    txtName->setMaxLength(50);
    txtDescription = new QPlainTextEdit(general);
    txtDescription->setObjectName(QStringLiteral("txtLogDefinitionDescription"));
    wLogDateRange1 = new wLogDateRange(general);
    wLogDateRange1->setObjectName(QStringLiteral("wLogDateRange1"));
    auto* generalForm = new QFormLayout(general);
    generalForm->addRow(t("Save Log &As:"), txtName);
    generalForm->addRow(t("&Log Description:"), txtDescription);
    generalForm->addRow(t("Date &Range:"), wLogDateRange1);
    SSTab1->addTab(general, t("&General"));

    auto* scope = new QWidget;
    wLogActions1 = new wLogActions(scope);
    wLogActions1->setObjectName(QStringLiteral("wLogActions1"));
    wLogActions1->setWkvShowSelectAll(true);
    wLogUsers1 = new wLogUsers(scope);
    wLogUsers1->setObjectName(QStringLiteral("wLogUsers1"));
    wLogUsers1->setWkvShowSelectAll(true);
    wLogCardholderGroups1 = new wLogCardholderGroups(scope);
    wLogCardholderGroups1->setObjectName(QStringLiteral("wLogCardholderGroups1"));
    wLogCardholderGroups1->setWkvShowSelectAll(true);
    wLogLocations1 = new wLogLocations(scope);
    wLogLocations1->setObjectName(QStringLiteral("wLogLocations1"));
    wLogLocations1->setWkvShowSelectAll(true);
    // Kept as a member so that InitializeDialog can hide it together with the panel it labels.
    lblCardSources = new QLabel(modProductCaption::captionEntityGroups() + QLatin1Char(':'), scope);
    lblCardSources->setObjectName(QStringLiteral("lblCardSources"));
    auto* scopeForm = new QFormLayout(scope);
    scopeForm->addRow(lblCardSources, wLogCardholderGroups1);
    scopeForm->addRow(t("Locations:"), wLogLocations1);
    scopeForm->addRow(t("Actions:"), wLogActions1);
    scopeForm->addRow(t("Users:"), wLogUsers1);
    SSTab1->addTab(scope, t("&Scope"));

    auto* display = new QWidget;
    wLogDisplayColumns1 = new wLogDisplayColumns(display);
    wLogDisplayColumns1->setObjectName(QStringLiteral("wLogDisplayColumns1"));
    wLogDisplayColumns1->setWkvShowSelectAll(true);
    auto* displayForm = new QFormLayout(display);
    displayForm->addRow(t("D&isplay Columns:"), wLogDisplayColumns1);
    SSTab1->addTab(display, t(" &Display Options"));

    auto* conditions = new QWidget;
    wLogFlags1 = new wLogFlags(conditions);
    wLogFlags1->setObjectName(QStringLiteral("wLogFlags1"));
    wLogReportFilters1 = new wLogReportFilters(conditions);
    wLogReportFilters1->setObjectName(QStringLiteral("wLogReportFilters1"));
    auto* lblReportFieldFilters = new QLabel(t("Report And User Field Filters"), conditions);
    lblReportFieldFilters->setObjectName(QStringLiteral("lblReportFieldFilters"));
    auto* conditionsLayout = new QVBoxLayout(conditions);
    conditionsLayout->addWidget(new QLabel(t("Specia&l Conditions:"), conditions));
    conditionsLayout->addWidget(wLogFlags1);
    conditionsLayout->addWidget(lblReportFieldFilters);
    conditionsLayout->addWidget(wLogReportFilters1, 1);
    SSTab1->addTab(conditions, t("&Conditions"));

    auto* buttons = new QDialogButtonBox(this);
    cmdSave = buttons->addButton(t("Save"), QDialogButtonBox::AcceptRole);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdCancel = buttons->addButton(t("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(buttons);
    connect(cmdSave, &QPushButton::clicked, this, &frmLogDefinition::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogDefinition::cmdCancel_Click);
    // 7665 / 15 gives 511 pixels each way.
    resize(7665 / 15, 7665 / 15);
}

// Ends the transaction when the dialog goes without Save or Cancel, for example by Escape; after
// either of them has ended it this does nothing.
frmLogDefinition::~frmLogDefinition() { endTransaction(); }

bool frmLogDefinition::InitializeDialog(clsAdminLogDefinition& definition, int locationId, const clsItemDescList* logs,
                                        bool cardSourceSpecific, const clsPGKeyFields* keyFields, bool isNew,
                                        bool& rowMissing)
{
    m_definition = &definition;
    m_logs = logs;
    m_isNew = isNew;
    // Cleared on each call, so a dialog that is used again does not report an earlier Save.
    m_exitStatus = false;
    rowMissing = false;
    if (!isNew) {
        // Held until the dialog closes; fetches the stored copy first.
        if (!m_transaction.BeginTransaction(&definition, false, m_rowMissing)) {
            // Lets the caller tell a row that no longer exists from another failure. Either way
            // the controls have not been filled and the dialog should not be shown.
            rowMissing = m_rowMissing;
            return false;
        }
        // Set only after a successful begin, so endTransaction does not end a transaction that
        // never started.
        m_inTransaction = true;
    }
    // The controls are filled only now because the begin above may have refreshed the definition;
    // filled earlier, they could show outdated values.
    txtName->setText(definition.getName());
    txtDescription->setPlainText(definition.getDescription());
    wLogDateRange1->WriteValuesToUi(&definition.getDateChoice());
    m_cardSourceSpecific = cardSourceSpecific;
    wLogActions1->WriteValuesToUi(&definition.getActionChoice(), definition.getLogType());
    wLogLocations1->WriteValuesToUi(&definition.getLocationChoice(), locationId, modAdminAccRoles::canViewAllLogs());
    // A group's own log covers that group only.
    if (definition.getLogType() == 0 && cardSourceSpecific) {
        // Set before the panel is filled, so that the panel takes up the forced choice.
        definition.getCardSourceChoice().setCardSourceOption(clsAdminLogChoiceCardSource::csoCurrentGroup);
        definition.getCardSourceChoice().setAllowOverride(false);
    }
    wLogCardholderGroups1->WriteValuesToUi(&definition.getCardSourceChoice(), QString::number(definition.getCardSourceID()),
                                           true, false);
    // The panel is filled even when hidden; isDataValid and readControls skip it for a group's own
    // log.
    lblCardSources->setVisible(!cardSourceSpecific);
    wLogCardholderGroups1->setVisible(!cardSourceSpecific);
    wLogUsers1->WriteValuesToUi(&definition.getUserChoice());
    // A group's log names its report fields after the columns the caller's key fields map.
    wLogDisplayColumns1->WriteValuesToUi(&definition.getDisplayColumnChoice(), definition.getLogType(), cardSourceSpecific,
                                         keyFields);
    // The panel below is given only the flag choice, so the log type has to be in it first.
    definition.getFlagChoice().setLogType(definition.getLogType());
    wLogFlags1->initializeUI(&definition.getFlagChoice());
    wLogReportFilters1->WriteValuesToUi(&definition.getReportFieldFilters(), cardSourceSpecific, keyFields);
    // A dialog that is used again opens on the General tab, not where the last user action left
    // it.
    SSTab1->setCurrentIndex(0);
    return true;
}

void frmLogDefinition::endTransaction()
{
    // The flag makes repeated calls harmless: Save ends the transaction, and the destructor's
    // later call finds nothing to end.
    if (m_inTransaction)
        m_transaction.EndTransaction();
    m_inTransaction = false;
}

bool frmLogDefinition::isDataValid()
{
    // All checks are made before anything is shown, so one message can name every gap at once.
    modMessages::IncompleteLogData missing;
    // A name of spaces only counts as missing, in line with the trimming in readControls.
    missing.name = txtName->text().trimmed().isEmpty();
    missing.dates = !wLogDateRange1->isInputValid();
    missing.action = !wLogActions1->isAnyActionSelected();
    missing.result = !wLogActions1->isAnyResultChecked();
    missing.location = !wLogLocations1->isAnyLocationSelected();
    // A group's own log takes its group whatever the hidden panel holds.
    missing.group = !m_cardSourceSpecific && !wLogCardholderGroups1->isAnyCardholderGroupSelected();
    missing.user = !wLogUsers1->isAnyUserSelected();
    missing.column = !wLogDisplayColumns1->isAnyDisplayColumnSelected();
    missing.reportField = !wLogReportFilters1->isInputValid();
    if (missing.name || missing.dates || missing.action || missing.result || missing.location || missing.group
        || missing.user || missing.column || missing.reportField) {
        modMessages::showMsgIncompleteLogData(missing);
        return false;
    }
    const QString name = txtName->text().trimmed();
    // An unchanged name skips the search, as does a missing list. The comparison is exact, so
    // changing "Daily" to "daily" goes on to the loop, where the log's own entry is passed over by
    // its ID.
    if (name == m_definition->getName() || !m_logs)
        return true;
    // Names are unique among the listed logs, this one's own entry aside.
    for (int i = 1; i <= m_logs->getNumberOfItemDescs(); ++i) {
        // Positions in the list start at 1, so three logs are read as 1 to 3.
        const auto entry = m_logs->getItemDescAtPosition(i);
        // Case is ignored: renaming log 7 to "Audit" is refused when log 9 is called "audit". For
        // a new definition each entry counts, since none of them is its own.
        if (entry && entry->getName().compare(name, Qt::CaseInsensitive) == 0
            && (m_isNew || entry->getID() != m_definition->getID())) {
            modMessages::showMsgLogAlreadyExists(name);
            // The refused name is selected and focused, so typing replaces it.
            txtName->selectAll();
            txtName->setFocus();
            return false;
        }
    }
    return true;
}

// Writes straight into the caller's definition and checks nothing, so isDataValid has to pass
// first and a copy has to be taken for the case that the write fails.
void frmLogDefinition::readControls()
{
    m_definition->setName(txtName->text().trimmed());
    m_definition->setDescription(txtDescription->toPlainText().trimmed());
    wLogDateRange1->ReadValuesFromUi(&m_definition->getDateChoice());
    wLogActions1->ReadValuesFromUi(&m_definition->getActionChoice());
    wLogLocations1->ReadValuesFromUi(&m_definition->getLocationChoice());
    // The group choice is set again here and the hidden panel is not read, so its contents cannot
    // widen a group's own log.
    if (m_cardSourceSpecific) {
        m_definition->getCardSourceChoice().setCardSourceOption(clsAdminLogChoiceCardSource::csoCurrentGroup);
        m_definition->getCardSourceChoice().setAllowOverride(false);
    } else {
        wLogCardholderGroups1->ReadValuesFromUi(&m_definition->getCardSourceChoice());
    }
    wLogUsers1->ReadValuesFromUi(&m_definition->getUserChoice());
    wLogDisplayColumns1->ReadValuesFromUi(&m_definition->getDisplayColumnChoice());
    wLogFlags1->ReadValuesFromUi(&m_definition->getFlagChoice());
    wLogReportFilters1->ReadValuesFromUi(&m_definition->getReportFieldFilters());
}

void frmLogDefinition::cmdSave_Click()
{
    // Without a successful hand-over through InitializeDialog there is no definition to save.
    if (!m_definition || !isDataValid())
        return;
    // The copy is taken before readControls overwrites the definition; after that the old values
    // would be gone.
    clsAdminLogDefinition before;
    before.assignObject(*m_definition);
    // Also read before readControls, which sets the name from the text box.
    const QString storedName = m_definition->getStoredName();
    readControls();
    bool stored = false;
    if (m_isNew) {
        // A new definition has no stored row to hold while the user edits, so its transaction
        // lasts only for the insert. AddToServer runs only when the begin succeeded; the end is
        // called either way.
        QuendelServerTransaction transaction;
        // A local flag, not m_rowMissing, so a failed insert does not by itself close the dialog
        // below.
        bool missing = false;
        stored = transaction.BeginTransaction(m_definition, true, missing) && transaction.AddToServer();
        transaction.EndTransaction();
    } else {
        // Uses the transaction that has been open since InitializeDialog, and notes whether the
        // row has gone in the meantime.
        stored = m_transaction.UpdateOnServer(m_rowMissing);
    }
    if (!stored) {
        // Nothing reached the database: the caller's object stays as it was.
        m_definition->assignObject(before);
        m_definition->setName(storedName);
        // With the row gone there is nothing left to update, so the dialog closes as if cancelled.
        // After any other failure it stays open with the user's entries and, for an existing
        // definition, its transaction, so Save can be tried again.
        if (m_rowMissing) {
            endTransaction();
            reject();
        }
        return;
    }
    // Set before accept, so it is already true when the caller's exec returns.
    m_exitStatus = true;
    // Ended before accept, so the transaction is over by the time the caller goes on.
    endTransaction();
    accept();
}

void frmLogDefinition::cmdCancel_Click()
{
    // The typed values are simply dropped: they reach the definition only through readControls,
    // which runs on Save.
    endTransaction();
    reject();
}
