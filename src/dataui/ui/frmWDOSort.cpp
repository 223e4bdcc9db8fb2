/*
 * Wraps the wDOSort1 editor in a dialog with Ok, Cancel and Help. The command and the sort go
 * straight to the editor, which also judges the input and supplies the result; the dialog itself
 * keeps only the exit status. Call initializeSortData before showing it, and getSort after Ok.
 */
#include "dataui/ui/frmWDOSort.h"

#include "data/query/clsWDOSort.h"
#include "dataui/ui/wDOSort.h"
#include "text/modProductCaption.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

frmWDOSort::frmWDOSort(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWDOSort"));
    setWindowTitle(QStringLiteral("Sort Setup..."));
    auto* layout = new QVBoxLayout(this);
    wDOSort1 = new wDOSort(this);
    wDOSort1->setObjectName(QStringLiteral("wDOSort1"));
    layout->addWidget(wDOSort1, 1);
    auto* buttons = new QDialogButtonBox(this);
    // ActionRole keeps the button box from emitting accepted, so Ok closes the dialog only through
    // cmdOK_Click.
    cmdOK = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::ActionRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::ActionRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    layout->addWidget(buttons);
    setMinimumSize(535, 230);   // 8025 by 3450 twips
    connect(cmdOK, &QPushButton::clicked, this, &frmWDOSort::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_exitStatus = false;
        reject();
    });
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
    });
    // Enter and Esc belong to an open edit box, not to Ok and Cancel.
    connect(wDOSort1, &wDOSort::eveFocusChanged, this, [this](bool inFocus) {
        cmdOK->setDefault(!inFocus);
        cmdOK->setAutoDefault(!inFocus);
    });
    connect(wDOSort1, &wDOSort::flexGridGotFocus, this, [this] {
        // Stays off until the editor reports eveFocusChanged with false, which makes Ok the
        // default again.
        cmdOK->setDefault(false);
        cmdOK->setAutoDefault(false);
    });
    modL10::localizeForm(this);
    wDOSort1->synchronizeControlFonts();
}

frmWDOSort::~frmWDOSort() = default;

void frmWDOSort::initializeSortData(clsWDOCommand* command, const clsWDOSort* sort)
{
    wDOSort1->initializeSortData(command, sort);
    setWindowTitle(modProductCaption::captionSortSetup());
}

// Asks the editor anew on each call, not a copy taken at Ok, so check the exit status before using
// the result. The caller owns the returned object.
std::unique_ptr<clsWDOSort> frmWDOSort::getSort() const { return wDOSort1->getSort(); }

// Invalid input leaves the dialog open and the exit status unchanged.
void frmWDOSort::cmdOK_Click()
{
    if (!wDOSort1->isInputValid())
        return;
    m_exitStatus = true;
    accept();
}
