/*
 * Shows the server settings and stores them within a transaction. The launcher begins the
 * transaction on the workstation's configuration, lets the dialog edit that object directly, then
 * updates the server and ends the transaction. The dialog has a category list beside a stack of
 * pages, and its log page reads from and writes to the configuration's log settings.
 */
#include "admin/ui/frmCompanySetup.h"

#include "base/modApp.h"
#include "company/QuendelServerTransaction.h"
#include "company/clsQuendelServerConfiguration.h"
#include "reports/ui/wLogManagement.h"
#include "text/modL10.h"
#include "tracking/clsCardSourceList.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
} // namespace

frmCompanySetup::frmCompanySetup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCompanySetup"));
    setWindowTitle(t("Quendel Server Settings"));
    lsvCategories = new QListWidget(this);
    lsvCategories->setObjectName(QStringLiteral("lsvCategories"));
    lsvCategories->setMaximumWidth(180);
    auto* entry = new QListWidgetItem(t("Logs And Reports"), lsvCategories);
    // The category number is stored with the row, so selectCategory() can find it by number.
    entry->setData(Qt::UserRole, int(catLogsAndReports));
    fraWorkspace = new QStackedWidget(this);
    fraWorkspace->setObjectName(QStringLiteral("fraWorkspace"));
    wLogManagement1 = new wLogManagement(fraWorkspace);
    wLogManagement1->setObjectName(QStringLiteral("wLogManagement1"));
    fraWorkspace->addWidget(wLogManagement1);
    auto* buttons = new QDialogButtonBox(this);
    cmdClose = buttons->addButton(t("Close"), QDialogButtonBox::AcceptRole);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* body = new QHBoxLayout;
    body->addWidget(lsvCategories);
    body->addWidget(fraWorkspace, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
    connect(cmdClose, &QPushButton::clicked, this, &frmCompanySetup::cmdClose_Click);
    // The evacuation report covers the groups the workstation offers.
    connect(wLogManagement1, &wLogManagement::requestCardSourceList, this, [](clsArrayList*& list) {
        // The slot answers through its reference argument, so it has to run directly within the
        // signal call. The pointer is borrowed from the card sources, and is null when there are
        // none.
        const auto sources = modApp::getCardSources();
        list = sources && sources->getCardSourceList() ? sources->getCardSourceList().get() : nullptr;
    });
    lsvCategories->setCurrentRow(0);
    resize(640, 480);
}

// Keeps a plain pointer, so the configuration must outlive the dialog. With null the page is given
// no settings, and Close writes nothing back.
void frmCompanySetup::InitializeDialog(clsQuendelServerConfiguration* configuration)
{
    m_configuration = configuration;
    wLogManagement1->WriteValuesToUi(configuration ? &configuration->getLogManagementSettings() : nullptr);
    selectCategory(catLogsAndReports);
}

void frmCompanySetup::selectCategory(int number)
{
    for (int i = 0; i < lsvCategories->count(); ++i)
        if (lsvCategories->item(i)->data(Qt::UserRole).toInt() == number) {
            lsvCategories->setCurrentRow(i);
            // The row number also serves as the page number, so categories and pages must be added
            // in the same order. An unknown number leaves the selection as it is.
            fraWorkspace->setCurrentIndex(i);
        }
}

void frmCompanySetup::cmdClose_Click()
{
    // Values reach the configuration only here; leaving the dialog with Escape does not read the
    // page.
    if (m_configuration)
        wLogManagement1->ReadValuesFromUi(&m_configuration->getLogManagementSettings());
    accept();
}

namespace modCompanySetup {

bool showCompanySetupDialog(bool& noObjectFound, const std::function<void(frmCompanySetup&)>& driver)
{
    noObjectFound = false;
    const auto configuration = modApp::getServerConfiguration();
    if (!configuration)
        return false;
    QuendelServerTransaction transaction;
    // When the transaction cannot begin, no dialog appears, and noObjectFound keeps what
    // BeginTransaction reported.
    if (!transaction.BeginTransaction(configuration.get(), false, noObjectFound))
        return false;
    {
        frmCompanySetup dialog;
        dialog.InitializeDialog(configuration.get());
        // A driver replaces the modal loop: it receives the prepared dialog and operates it
        // itself.
        if (driver)
            driver(dialog);
        else
            dialog.exec();
    }
    // A write that fails is reported, not taken for success.
    bool missing = false;
    // The result is kept so that the transaction is ended whether or not the update succeeded.
    const bool stored = transaction.UpdateOnServer(missing);
    noObjectFound = missing;
    transaction.EndTransaction();
    return stored;
}

} // namespace modCompanySetup
