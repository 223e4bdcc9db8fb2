/*
 * Asks for a spacing in a small dialog and applies it to the selected objects of a window.
 * showInterspacingDialog runs the whole sequence: set the direction, show the dialog modally, then
 * pass the rounded distance to the alignment code if Ok was pressed.
 */
#include "designer/ui/frmSpacing.h"

#include "controls/ui/wSize.h"
#include "designer/modAlign.h"
#include "util/modDefaults.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

frmSpacing::frmSpacing(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSpacing"));
    setWindowTitle(tr("Spacing"));
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fraSpacing"));
    auto* form = new QFormLayout(frame);
    wSize1 = new wSize(frame);
    wSize1->setObjectName(QStringLiteral("wSize1"));
    form->addRow(tr("&Spacing:"), wSize1);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(buttons);
    connect(wSize1, &wSize::sizeChanged, this, [this](int, double length) { m_spacing = length; });
    connect(ok, &QPushButton::clicked, this, [this] {
        // Read from the box once more, so Ok takes its present value whether or not sizeChanged
        // reported it.
        m_spacing = wSize1->getSize();
        m_exitStatus = true;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        // The flag starts false as well, so closing the window without pressing a button also
        // counts as Cancel.
        m_exitStatus = false;
        reject();
    });
}

void frmSpacing::initializeUI(int direction)
{
    setWindowTitle(direction != 0 ? tr("Vertical Spacing") : tr("Horizontal Spacing"));
    // The length does not depend on the unit passed below, which only says how the box shows it.
    m_spacing = 100;
    wSize1->setValues(modDefaults::getDefaultDisplayUnits(), m_spacing);
}

void showInterspacingDialog(const DocumentWindowPtr& window, int direction)
{
    // Without a window there is nothing to space, so no dialog appears.
    if (!window)
        return;
    frmSpacing dialog;
    dialog.initializeUI(direction);
    dialog.exec();
    // The spacing is passed on as a whole number. In the default rounding mode halves go to the
    // even neighbour: 62.5 gives 62 and 63.5 gives 64.
    if (dialog.GetExitStatus())
        modAlign::setSelectionSpacing(window, direction == 0 ? modAlign::soHorizontal : modAlign::soVertical,
                                      qint32(std::nearbyint(dialog.getSpacing())));
}
