/*
 * Wraps a wPrintability control in a dialog with Ok, Cancel and Help. The caller fills it through
 * initializePrintability, shows it, then reads GetExitStatus and, if that is true,
 * getPrintability. The control holds the edited options throughout; the dialog itself keeps just
 * the exit status.
 */
#include "print/ui/frmPrintability.h"

#include "print/ui/wPrintability.h"
#include "text/modL10.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmPrintability::frmPrintability(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintability"));
    auto* layout = new QVBoxLayout(this);
    wPrintability1 = new wPrintability(this);
    wPrintability1->setObjectName(QStringLiteral("wPrintability1"));
    layout->addWidget(wPrintability1);
    fraSeparator = new QFrame(this);
    fraSeparator->setObjectName(QStringLiteral("fraSeparator"));
    fraSeparator->setFrameShape(QFrame::HLine);
    layout->addWidget(fraSeparator);
    auto* buttons = new QHBoxLayout;
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    // Enter presses Ok unless another button has the focus.
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    layout->addLayout(buttons);
    connect(cmdOk, &QPushButton::clicked, this, &frmPrintability::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrintability::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmPrintability::cmdHelp_Click);

    // This title stands unless initializePrintability is given one that is not blank.
    setWindowTitle(modL10::translate(QStringLiteral("Print Condition")));
    modL10::localizeForm(this);
}

// Hands the title to the window and the rest to the embedded control.
void frmPrintability::initializePrintability(const QString& title, const QString& noun, clsWDOSession* session,
                                             const clsPrintability* printability)
{
    // Trimming is used for the test alone: " " keeps the present title, while " Layer " is set
    // with its spaces.
    if (!title.trimmed().isEmpty())
        setWindowTitle(title);
    wPrintability1->setAppliesToCaption(noun);
    wPrintability1->initializePrintability(session, printability);
}

// The control is a child of the dialog, so it can still be asked after the dialog is hidden, but
// not once the dialog is destroyed.
clsPrintability* frmPrintability::getPrintability() const { return wPrintability1->getPrintability(); }

void frmPrintability::cmdOk_Click()
{
    // Set before hide(), which ends exec(). The dialog's own result code is not set to Accepted,
    // so callers go by GetExitStatus.
    m_exitStatus = true;
    hide();
}

void frmPrintability::cmdCancel_Click()
{
    // Clears a true left by an earlier Ok when the same dialog is shown again.
    m_exitStatus = false;
    hide();
}

void frmPrintability::cmdHelp_Click() { modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), 0); }
