/*
 * Edits the grid of the active document window and writes it to that document's settings.
 * showGridPropertiesDialog fills the form, runs it and stores the result after Ok, while Apply
 * stores it from inside the open dialog. Both paths check the size first and then take the values
 * from getGridSettings. Ok also saves the values as the user's defaults, which Apply does not.
 */
#include "designer/ui/frmGridProperties.h"

#include "admin/clsOptionsGrid.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "text/modMessages.h"
#include "controls/ui/wColorControls.h"
#include "controls/ui/wSize.h"
#include "designer/modDocumentRefresh.h"
#include "designer/modRefreshUIControls.h"
#include "document/clsDocument.h"
#include "document/modDocumentManagement.h"
#include "util/modDefaults.h"
#include "workstation/clsWorkstation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

// Builds the form and ties each button to its own handler; the button box's accepted and rejected
// signals are not used, so Ok can refuse to close.
frmGridProperties::frmGridProperties(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGridProperties"));
    setWindowTitle(tr("Grid Properties"));
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fraGridProperties"));
    auto* form = new QFormLayout(frame);
    chkShowGrid = new QCheckBox(tr("&Show"), frame);
    chkShowGrid->setObjectName(QStringLiteral("chkShowGrid"));
    imgCboGridStyle = new QComboBox(frame);
    imgCboGridStyle->setObjectName(QStringLiteral("imgCboGridStyle"));
    // Each entry carries its style number as item data, and that number is stored, not the list
    // position. "Use Lines" is at index 1 but stores 2.
    imgCboGridStyle->addItem(tr("Use Dots"), 1);
    imgCboGridStyle->addItem(tr("Use Lines"), 2);
    wclGridColor = new wColorLabel(frame);
    wclGridColor->setObjectName(QStringLiteral("wclGridColor"));
    wSize1 = new wSize(frame);
    wSize1->setObjectName(QStringLiteral("wSize1"));
    form->addRow(chkShowGrid);
    form->addRow(tr("S&tyle"), imgCboGridStyle);
    form->addRow(tr("&Color"), wclGridColor);
    form->addRow(tr("Si&ze"), wSize1);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOk"));
    auto* applyButton = buttons->addButton(tr("&Apply"), QDialogButtonBox::ApplyRole);
    applyButton->setObjectName(QStringLiteral("cmdApply"));
    auto* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(buttons);
    // The size check comes first, so a refused size neither changes the defaults nor closes the
    // dialog. The document itself is written later by showGridPropertiesDialog, once exec returns.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (!checkSize())
            return;
        m_exitStatus = true;
        saveAsDefaults();
        accept();
    });
    // Leaves the dialog open and m_exitStatus alone. A later Cancel doesn't take back what was
    // applied.
    connect(applyButton, &QPushButton::clicked, this, [this] { apply(); });
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_exitStatus = false;
        reject();
    });
}

void frmGridProperties::setUIData(const clsGridSettings& settings, int displayUnit)
{
    wSize1->setValues(displayUnit, settings.getGridSize());
    wclGridColor->setBackColor(settings.getGridColor());
    chkShowGrid->setChecked(settings.getGridVisibility());
    // A style number that isn't in the list gives index -1 and an empty selection, which
    // getGridSettings reads back as 0.
    imgCboGridStyle->setCurrentIndex(imgCboGridStyle->findData(settings.getGridStyle()));
}

// Besides reading the controls this changes the workstation's display unit, although it is const.
// Call it only when the values are being accepted.
clsGridSettings frmGridProperties::getGridSettings() const
{
    clsGridSettings settings;
    // The setting holds whole numbers. With the default rounding mode ties go to the even one, so
    // 10.5 becomes 10 and 11.5 becomes 12.
    settings.setGridSize(qint32(std::nearbyint(wSize1->getSize())));
    settings.setGridColor(wclGridColor->BackColor());
    settings.setGridVisibility(chkShowGrid->isChecked());
    settings.setGridStyle(imgCboGridStyle->currentIndex() < 0 ? 0 : imgCboGridStyle->currentData().toInt());
    // The unit chosen here is the workstation's from now on.
    if (const auto workstation = modApp::getWorkstationOptions())
        workstation->setDisplayUnits(int(std::nearbyint(wSize1->getDisplayUnit())));
    return settings;
}

// Does nothing when there are no user preferences or they hold no grid options, so Ok still works
// without them.
void frmGridProperties::saveAsDefaults() const
{
    const auto* preferences = modApp::getUserPreferences();
    const auto grid = preferences ? preferences->getOptionsGrid() : nullptr;
    if (!grid)
        return;
    grid->setGridSize(wSize1->getSize());
    grid->setGridColor(wclGridColor->BackColor());
    grid->setGridVisibility(chkShowGrid->isChecked());
    grid->setGridStyle(imgCboGridStyle->currentIndex() < 0 ? 0 : imgCboGridStyle->currentData().toInt());
}

// Run by both Ok and Apply before anything is stored. On failure the focus returns to the size
// field for correction.
bool frmGridProperties::checkSize()
{
    if (wSize1->getSize() > 0)
        return true;
    modMessages::showMsgInvalidGridSize();
    wSize1->setFocus();
    return false;
}

// Looks up the active window at each click. That test comes before the size check, so without a
// window no size message appears.
void frmGridProperties::apply()
{
    const DocumentWindowPtr window = modDocumentManagement::getActiveDocumentWindow();
    if (!window || !checkSize())
        return;
    const clsGridSettings settings = getGridSettings();
    window->getDocument()->getDocumentSettings()->setGridSettings(&settings);
    // The settings have to be in the document before the redraw and the control refresh, which
    // would otherwise run on the old grid.
    modDocumentRefresh::redrawUpdateArea(window, false);
    modRefreshUIControls::refreshUIControls(window);
}

void showGridPropertiesDialog()
{
    // This window is kept through the modal run, so the result goes to the window whose grid was
    // loaded, whichever is active afterwards.
    const DocumentWindowPtr window = modDocumentManagement::getActiveDocumentWindow();
    if (!window)
        return;
    frmGridProperties dialog;
    const auto workstation = modApp::getWorkstationOptions();
    dialog.setUIData(window->getGridSettings(),
                     workstation ? workstation->getDisplayUnits() : modDefaults::getDefaultDisplayUnits());
    dialog.exec();
    // The flag starts false in this new dialog, so closing it without Ok skips the write.
    if (!dialog.GetExitStatus())
        return;
    // The controls keep their values after the dialog closes, so they can be read here. This call
    // also stores the chosen unit.
    const clsGridSettings settings = dialog.getGridSettings();
    window->getDocument()->getDocumentSettings()->setGridSettings(&settings);
    modDocumentRefresh::redrawUpdateArea(window, true);
}
