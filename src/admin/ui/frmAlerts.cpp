/*
 * Wraps the alert editor control in a dialog with OK, Cancel and Help. The launcher loads the
 * caller's list into the control; OK validates it, takes the edited list into the dialog's own
 * result and sets the exit flag, and the launcher then copies that result back. Signals from the
 * control move the default-button role away from OK while the user is editing.
 */
#include "admin/ui/frmAlerts.h"

#include "admin/ui/wAlerts.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAlerts::frmAlerts(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAlerts"));
    auto* layout = new QVBoxLayout(this);
    lblDescription = new QLabel(this);
    lblDescription->setWordWrap(true);
    layout->addWidget(lblDescription);
    wAlerts1 = new wAlerts(this);
    layout->addWidget(wAlerts1, 1);
    auto* fraButtons = new QHBoxLayout;
    cmdHelp = new QPushButton(modL10::translate(QStringLiteral("Help")), this);
    cmdCancel = new QPushButton(modL10::translate(QStringLiteral("Cancel")), this);
    cmdOk = new QPushButton(modL10::translate(QStringLiteral("Ok")), this);
    fraButtons->addWidget(cmdHelp);
    fraButtons->addStretch(1);
    fraButtons->addWidget(cmdOk);
    fraButtons->addWidget(cmdCancel);
    layout->addLayout(fraButtons);
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &frmAlerts::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
    });
    connect(wAlerts1, &wAlerts::EditFocusChanged, this, &frmAlerts::onEditFocusChanged);
    // While the grid has the focus, Enter belongs to it.
    connect(wAlerts1, &wAlerts::GridFocused, this, [this] { cmdOk->setDefault(false); });
}

frmAlerts::~frmAlerts() = default;

// Types outside 4 to 6 have no captions, so title and description stay empty, but the editor is
// still loaded.
void frmAlerts::InitializeDialog(const clsItemDescList* alerts, std::shared_ptr<clsWDOSession> session, int alertType)
{
    const bool known = alertType >= 4 && alertType <= 6;
    setWindowTitle(known ? modProductCaption::captionShowMessagesTitle(alertType) : QString());
    lblDescription->setText(known ? modProductCaption::captionShowMessagesInstructions(alertType) : QString());
    wAlerts1->initializeControl(alerts, std::move(session));
}

void frmAlerts::cmdOk_Click()
{
    // Invalid input, or no list from the control, keeps the dialog open with the exit flag still
    // false.
    if (!wAlerts1->isInputValid())
        return;
    const auto list = wAlerts1->getAlerts();
    if (!list)
        return;
    // Copied before accept(), because the launcher reads the result once exec() has returned.
    m_result.assignObject(list.get());
    m_exitStatus = true;
    accept();
}

// Gives up the default role when editing starts and takes it back when editing ends.
void frmAlerts::onEditFocusChanged(bool inFocus) { cmdOk->setDefault(!inFocus); }

bool frmAlerts::showAlertsDialog(clsItemDescList& alerts, std::shared_ptr<clsWDOSession> session, int alertType)
{
    frmAlerts dialog(QApplication::activeWindow());
    dialog.InitializeDialog(&alerts, std::move(session), alertType);
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    // Reached only after OK; otherwise the caller's list stays unchanged.
    alerts.assignObject(&dialog.getAlertList());
    return true;
}
