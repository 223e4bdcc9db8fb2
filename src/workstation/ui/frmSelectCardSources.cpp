/*
 * Lets the user choose cardholder groups and hands the choice back only after OK. InitializeDialog
 * copies the caller's choice into m_choice and shows it in the group control; cmdOK_Click reads
 * the control back into that copy. It must run before the dialog is shown, and the caller reads
 * the selections only when GetExitStatus is true.
 */
#include "workstation/ui/frmSelectCardSources.h"

#include "reports/ui/wLogCardholderGroups.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "text/modProductCaptionWorkstation.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kHelpContext = 3140;
}

frmSelectCardSources::frmSelectCardSources(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelectCardSources"));
    lblDescription = new QLabel(this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    wLogCardholderGroups1 = new wLogCardholderGroups(this);
    wLogCardholderGroups1->setObjectName(QStringLiteral("wLogCardholderGroups1"));
    wLogCardholderGroups1->setWkvShowSelectAll(true);
    wLogCardholderGroups1->setMinimumHeight(200);
    cmdOK = new QPushButton(tr("Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(tr("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblDescription);
    layout->addWidget(wLogCardholderGroups1, 1);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmSelectCardSources::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [] { modMiscUtilities::showHelpTopic(kHelpContext, 0); });
    modL10::localizeForm(this);
}

// The title is built from the product's own word for groups, so it is set here and not in the
// constructor. The code goes to the group control as text.
void frmSelectCardSources::InitializeDialog(const clsAdminLogChoiceCardSource& choice, int code,
                                            const QString& description, const clsArrayList* cardSources,
                                            bool includeCurrentGroup)
{
    setWindowTitle(modProductCaption::captionSelectEntity(modProductCaption::captionEntityGroups()));
    lblDescription->setText(description);
    // The copy keeps the caller's object untouched when the dialog is cancelled.
    m_choice.assignObject(choice);
    wLogCardholderGroups1->setAllowOverrideVisibility(false);
    wLogCardholderGroups1->WriteValuesToUi(&m_choice, QString::number(code), includeCurrentGroup, false, cardSources,
                                           false);
}

void frmSelectCardSources::cmdOK_Click()
{
    // An empty selection is refused with the dialog left open, and m_choice keeps its earlier
    // values because nothing has been read back yet.
    if (!wLogCardholderGroups1->isAnyCardholderGroupSelected()) {
        modMessages::showMsgCardholderGroupNeeded();
        return;
    }
    wLogCardholderGroups1->ReadValuesFromUi(&m_choice);
    // This is the one place that sets the status; Cancel goes straight to reject and leaves it
    // false.
    m_exitStatus = true;
    accept();
}
