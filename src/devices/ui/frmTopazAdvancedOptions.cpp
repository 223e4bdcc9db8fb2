/*
 * Edits the line tolerance on a private copy of the signature pad settings, so the caller's object
 * is not written to. InitializeDialog must run before the dialog is shown, as it fills both the
 * copy and the spin control. OK moves the number from the control into the copy and sets the exit
 * status. The caller then checks GetExitStatus and takes the edited copy from
 * GetSignaturePadOptions.
 */
#include "devices/ui/frmTopazAdvancedOptions.h"

#include "controls/ui/wSpinText.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmTopazAdvancedOptions::frmTopazAdvancedOptions(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Topaz Advanced Options"));
    auto* label = new QLabel(QStringLiteral("Line Tolerance: "), this);
    wSpinTopzRefresh = new wSpinText(this);
    auto* explanation = new QLabel(
        QStringLiteral("The Line Tolerance is the number of lines of an NDA that will be processed before an internal "
                       "reset occurs.  If you are getting errors while trying to display an NDA on the signature pad, "
                       "try lowering the Line Tolerance (default 25). Lowering the line tolerance can result in an "
                       "increased wait for the NDA to be displayed on the device."),
        this);
    explanation->setWordWrap(true);
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    auto* help = new QPushButton(QStringLiteral("&Help"), this);
    cmdOk->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(wSpinTopzRefresh);
    row->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(explanation);
    layout->addLayout(buttons);
    // The number reaches m_settings only in this handler; Cancel goes straight to reject() and
    // changes neither the copy nor the exit status. Both are set before accept(), so they are
    // ready when the dialog closes.
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        m_settings.setLineTolerance(wSpinTopzRefresh->getCurrentValue());
        m_exitStatus = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { modMiscUtilities::showHelpTopic(0, 0); });
    modL10::localizeForm(this);
}

void frmTopazAdvancedOptions::InitializeDialog(const SignaturePadSettings* settings)
{
    // A null pointer leaves m_settings as it is, which in a new dialog means the
    // default-constructed settings.
    if (settings)
        m_settings.assignObject(settings);
    // The control is configured first and given its value second.
    wSpinTopzRefresh->initializeValues(1, 50, 1, false);
    wSpinTopzRefresh->setCurrentValue(m_settings.getLineTolerance());
}
