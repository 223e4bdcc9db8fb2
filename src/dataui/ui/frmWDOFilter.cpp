/*
 * Builds the record filter dialog and moves a filter through it: initializeFilterData copies the
 * caller's filter into m_filter and hands that copy to the embedded wDOFilter1 editor, and Ok
 * validates and writes the result back to m_filter. Two flags shape the dialog. A stored filter
 * shows the name box, while the range option offers a choice between all records and the editor.
 * The stored flag wins when both are set, which is why the range tests also check it.
 */
#include "dataui/ui/frmWDOFilter.h"

#include "data/query/clsWDOFilter.h"
#include "dataui/ui/wDOFilter.h"
#include "text/modMSGDB.h"
#include "text/modProductCaption.h"
#include "text/modProductCaptionOutput.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// m_filter exists from the start, so a null filter passed later simply leaves an empty one to
// edit.
frmWDOFilter::frmWDOFilter(QWidget* parent) : QDialog(parent), m_filter(std::make_unique<clsWDOFilter>())
{
    setObjectName(QStringLiteral("frmWDOFilter"));
    setWindowTitle(QStringLiteral("Record Match Condition"));
    auto* layout = new QVBoxLayout(this);
    fraDesc = new QGroupBox(this);
    fraDesc->setObjectName(QStringLiteral("fraDesc"));
    auto* desc = new QHBoxLayout(fraDesc);
    lblDescName = new QLabel(QStringLiteral("Filter &Name:"), fraDesc);
    txtFilterName = new QLineEdit(fraDesc);
    txtFilterName->setObjectName(QStringLiteral("txtFilterName"));
    lblDescName->setBuddy(txtFilterName);
    desc->addWidget(lblDescName);
    desc->addWidget(txtFilterName, 1);
    fraOptions = new QGroupBox(this);
    fraOptions->setObjectName(QStringLiteral("fraOptions"));
    auto* options = new QHBoxLayout(fraOptions);
    optAllRecords = new QRadioButton(QStringLiteral("&All Visitors"), fraOptions);
    optAllRecords->setObjectName(QStringLiteral("optAllRecords"));
    optFilteredRecords = new QRadioButton(QStringLiteral("Visitors Matching Following &Filter"), fraOptions);
    optFilteredRecords->setObjectName(QStringLiteral("optFilteredRecords"));
    options->addWidget(optAllRecords);
    options->addWidget(optFilteredRecords);
    // The range choice and the all-records page start hidden; initializeFilterData and
    // refreshRangeChoice show them only when the range option applies.
    fraOptions->hide();
    fraAllRecords = new QGroupBox(QStringLiteral("All Records"), this);
    fraAllRecords->setObjectName(QStringLiteral("fraAllRecords"));
    auto* all = new QVBoxLayout(fraAllRecords);
    lblAllRecords = new QLabel(QStringLiteral("No filter applied. All records will be considered."), fraAllRecords);
    lblAllRecords->setWordWrap(true);
    all->addWidget(lblAllRecords, 1, Qt::AlignTop);
    fraAllRecords->hide();
    wDOFilter1 = new wDOFilter(this);
    wDOFilter1->setObjectName(QStringLiteral("wDOFilter1"));
    layout->addWidget(fraDesc);
    layout->addWidget(fraOptions);
    layout->addWidget(fraAllRecords, 1);
    layout->addWidget(wDOFilter1, 1);
    auto* buttons = new QDialogButtonBox(this);
    // With ActionRole the button box emits neither accepted nor rejected, so the clicked
    // connections below alone decide what happens and cmdOk_Click can keep the dialog open.
    cmdOk = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::ActionRole);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::ActionRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    layout->addWidget(buttons);
    setMinimumSize(725, 292);   // 10875 by 4380 twips
    connect(cmdOk, &QPushButton::clicked, this, &frmWDOFilter::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmWDOFilter::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
    });
    // Both radio buttons share one parent and exclude each other, so the toggle of this one
    // reports a change in either direction.
    connect(optAllRecords, &QRadioButton::toggled, this, &frmWDOFilter::refreshRangeChoice);
    // Enter and Esc belong to a cell being edited, not to Ok and Cancel.
    connect(wDOFilter1, &wDOFilter::eveFocusChanged, this, [this](bool inFocus) {
        // Both flags change together, because a button left auto-default becomes the default again
        // as soon as it gets the focus.
        cmdOk->setDefault(!inFocus);
        cmdOk->setAutoDefault(!inFocus);
    });
    connect(wDOFilter1, &wDOFilter::flexGridGotFocus, this, [this] {
        cmdOk->setDefault(false);
        cmdOk->setAutoDefault(false);
    });
    modL10::localizeForm(this);
    wDOFilter1->synchControlFonts();
}

// Defined here, where clsWDOFilter is complete, as the unique_ptr member needs to delete it.
frmWDOFilter::~frmWDOFilter() = default;

// Call before showing the dialog. The caller's filter is only read; the editor works from the
// dialog's own copy. A stored filter returns early with the name box left visible and no range
// choice.
void frmWDOFilter::initializeFilterData(clsWDOCommand* command, const clsWDOFilter* filter, bool showRangeOption,
                                        bool storedFilter)
{
    m_showRangeOption = showRangeOption;
    m_storedFilter = storedFilter;
    if (filter)
        m_filter->assignObject(*filter);
    // Filled even when the name box gets hidden below, since cmdOk_Click reads the name back from
    // it in every filtered case.
    txtFilterName->setText(m_filter->getName());
    wDOFilter1->setHideApply(true);
    wDOFilter1->initializeFilterData(command, m_filter.get(), 0);
    if (storedFilter)
        return;
    fraDesc->hide();
    fraOptions->setVisible(showRangeOption);
    if (!showRangeOption)
        return;
    setWindowTitle(modProductCaption::captionSelectEntities());
    optAllRecords->setText(modProductCaption::captionAllEntities());
    fraAllRecords->setTitle(modProductCaption::captionAllEntities());
    optFilteredRecords->setText(modProductCaption::captionEntitiesMatchingFilter());
    const bool filtered = m_filter->getFilterOption() != clsWDOFilter::foNone;
    (filtered ? optFilteredRecords : optAllRecords)->setChecked(true);
    // Checking optFilteredRecords on a fresh dialog does not toggle optAllRecords, so the slot
    // would not run by itself; the direct call sets the pages in either case.
    refreshRangeChoice();
}

// Keeps the all-records page and the editor mutually exclusive. Without the range option, or for a
// stored filter, it leaves the editor as it is.
void frmWDOFilter::refreshRangeChoice()
{
    if (!m_showRangeOption || m_storedFilter)
        return;
    fraAllRecords->setVisible(optAllRecords->isChecked());
    wDOFilter1->setVisible(optFilteredRecords->isChecked());
}

bool frmWDOFilter::isInputValid()
{
    // A name of blanks alone counts as empty, because the name is stored trimmed.
    if (m_storedFilter && txtFilterName->text().trimmed().isEmpty()) {
        modMSGDB::showMsgFilterNameNotUnique();
        txtFilterName->selectAll();
        txtFilterName->setFocus();
        return false;
    }
    // The editor's content is discarded when all records are chosen, so an incomplete criterion
    // there must not block Ok.
    if (m_showRangeOption && !m_storedFilter && optAllRecords->isChecked())
        return true;
    return wDOFilter1->isInputValid();
}

void frmWDOFilter::cmdOk_Click()
{
    if (!isInputValid())
        return;
    // Same condition as in isInputValid; the two must stay in step, or unchecked editor content
    // could be taken over.
    if (m_showRangeOption && !m_storedFilter && optAllRecords->isChecked()) {
        // A fresh filter drops the earlier criteria and name together, so choosing all records
        // leaves nothing of the old filter behind.
        m_filter = std::make_unique<clsWDOFilter>();
    } else {
        m_filter->assignObject(*wDOFilter1->getFilter());
        // Set after the copy, so the text in the name box wins over whatever name the copy brought
        // along.
        m_filter->setName(txtFilterName->text().trimmed());
    }
    // Set before accept(), whose signals can already reach code that asks GetExitStatus.
    m_exitStatus = true;
    accept();
}

void frmWDOFilter::cmdCancel_Click() { reject(); }
