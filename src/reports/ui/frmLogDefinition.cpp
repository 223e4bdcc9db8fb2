#include "reports/ui/frmLogDefinition.h"

#include "base/modCLShare.h"
#include "text/modL10.h"
#include "reports/ui/wLogDateRange.h"
#include "reports/ui/wLogFlags.h"
#include "tracking/clsAdminLogDefinition.h"
#include "util/clsItemDescList.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
} // namespace

frmLogDefinition::frmLogDefinition(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogDefinition"));
    setWindowTitle(t("Log Definition"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setMaxLength(50);
    txtDescription = new QPlainTextEdit(this);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    auto* form = new QFormLayout;
    form->addRow(t("&Name:"), txtName);
    form->addRow(t("&Description:"), txtDescription);
    wLogDateRange1 = new wLogDateRange(this);
    wLogDateRange1->setObjectName(QStringLiteral("wLogDateRange1"));
    form->addRow(t("Date Range:"), wLogDateRange1);
    wLogFlags1 = new wLogFlags(this);
    wLogFlags1->setObjectName(QStringLiteral("wLogFlags1"));
    form->addRow(t("Specia&l Conditions:"), wLogFlags1);
    auto* buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(t("OK"), QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = buttons->addButton(t("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmLogDefinition::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogDefinition::cmdCancel_Click);
    resize(420, 260);
}

frmLogDefinition::~frmLogDefinition() { endTransaction(); }

bool frmLogDefinition::InitializeDialog(clsAdminLogDefinition& definition, int locationId, const clsItemDescList* logs,
                                        bool cardSourceSpecific, bool isNew, bool& rowMissing)
{
    Q_UNUSED(locationId);
    Q_UNUSED(cardSourceSpecific);
    m_definition = &definition;
    m_logs = logs;
    m_isNew = isNew;
    m_exitStatus = false;
    rowMissing = false;
    if (!isNew) {
        // Held until the dialog closes; fetches the stored copy first.
        if (!m_transaction.BeginTransaction(&definition, false, m_rowMissing)) {
            rowMissing = m_rowMissing;
            return false;
        }
        m_inTransaction = true;
    }
    txtName->setText(definition.getName());
    txtDescription->setPlainText(definition.getDescription());
    wLogDateRange1->WriteValuesToUi(&definition.getDateChoice());
    definition.getFlagChoice().setLogType(definition.getLogType());
    wLogFlags1->initializeUI(&definition.getFlagChoice());
    return true;
}

void frmLogDefinition::endTransaction()
{
    if (m_inTransaction)
        m_transaction.EndTransaction();
    m_inTransaction = false;
}

void frmLogDefinition::cmdOK_Click()
{
    if (!m_definition)
        return;
    const QString name = txtName->text().trimmed();
    QString problem;
    if (name.isEmpty())
        problem = t("Please enter a name for the log.");
    else if (!wLogDateRange1->isInputValid())
        problem = t("The selected date range is invalid.") + QLatin1Char('\n') + t("The From date needs to be earlier than the To date.");
    else if (m_logs) {
        // Names are unique among the listed logs, this one's own entry aside.
        for (int i = 1; i <= m_logs->getNumberOfItemDescs(); ++i) {
            const auto entry = m_logs->getItemDescAtPosition(i);
            if (entry && entry->getName().compare(name, Qt::CaseInsensitive) == 0
                && (m_isNew || entry->getID() != m_definition->getID()))
                problem = modL10::translate(QStringLiteral("A log named '<ST>' already exists.")).replace(QStringLiteral("<ST>"), name);
        }
    }
    if (!problem.isEmpty()) {
        modCLShare::showMessage(problem, modCLShare::vbOKOnly | modCLShare::vbExclamation, t("Log Definition"), false);
        txtName->setFocus();
        return;
    }
    const QString oldName = m_definition->getStoredName();
    const QString oldDescription = m_definition->getDescription();
    const clsAdminLogChoiceDate oldDates = m_definition->getDateChoice();
    const clsAdminLogChoiceFlag oldFlags = m_definition->getFlagChoice();
    m_definition->setName(name);
    m_definition->setDescription(txtDescription->toPlainText());
    wLogDateRange1->ReadValuesFromUi(&m_definition->getDateChoice());
    wLogFlags1->ReadValuesFromUi(&m_definition->getFlagChoice());
    bool stored = false;
    if (m_isNew) {
        QuendelServerTransaction transaction;
        bool missing = false;
        stored = transaction.BeginTransaction(m_definition, true, missing) && transaction.AddToServer();
        transaction.EndTransaction();
    } else {
        stored = m_transaction.UpdateOnServer(m_rowMissing);
    }
    if (!stored) {
        // Nothing reached the database: the caller's object stays as it was.
        m_definition->setName(oldName);
        m_definition->setDescription(oldDescription);
        m_definition->setDateChoice(&oldDates);
        m_definition->setFlagChoice(&oldFlags);
        if (m_rowMissing) {
            endTransaction();
            reject();
        }
        return;
    }
    m_exitStatus = true;
    endTransaction();
    accept();
}

void frmLogDefinition::cmdCancel_Click()
{
    endTransaction();
    reject();
}
