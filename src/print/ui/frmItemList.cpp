/*
 * Shows the products in a list and lets the user accept one with OK or a double click. The caller
 * fills the list with initializeUIForProducts, shows the dialog, tests GetExitStatus and then
 * reads getListItemName.
 */
#include "print/ui/frmItemList.h"

#include "print/ui/modDialogButtons.h"
#include "print/clsTemplateDBManager.h"
#include "print/ui/modCatalogueBoxes.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmItemList::frmItemList(QWidget* parent) : QDialog(parent), m_templates(std::make_unique<clsTemplateDBManager>())
{
    setObjectName(QStringLiteral("frmItemList"));
    lstList = new QListWidget;
    lstList->setObjectName(QStringLiteral("lstList"));
    lstList->setProperty("tag", QStringLiteral("DNT"));
    const modDialogButtons::Buttons okCancelHelp = modDialogButtons::makeOkCancelHelp();
    cmdOk = okCancelHelp.ok;
    cmdCancel = okCancelHelp.cancel;
    cmdHelp = okCancelHelp.help;
    auto* buttons = modDialogButtons::makeButtonRow(okCancelHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstList, 1);
    layout->addLayout(buttons);
    // Acceptance does not check for a current row, so the caller must be ready for an empty name
    // even when the status is true.
    const auto accept = [this] {
        m_exitStatus = true;
        hide();
    };
    connect(cmdOk, &QPushButton::clicked, this, accept);
    connect(lstList, &QListWidget::itemDoubleClicked, this, accept);
    modDialogButtons::connectCancelAndHelp(this, cmdCancel, cmdHelp, m_exitStatus);
    modL10::localizeForm(this);
}

// Defined here because destroying the unique_ptr needs the full clsTemplateDBManager type, which
// the header only declares.
frmItemList::~frmItemList() = default;

void frmItemList::initializeUIForProducts(const QString& caption)
{
    setWindowTitle(caption);
    wListCatalogueBox box(lstList);
    m_templates->fillBoxWithAllProducts(&box, QString());
}

// Gives an empty string when the list is empty or no row is current.
QString frmItemList::getListItemName() const
{
    return lstList->count() > 0 && lstList->currentItem() ? lstList->currentItem()->text() : QString();
}
