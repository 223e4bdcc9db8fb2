/*
 * Shows the workstation's card sources in a combo box and keeps it in step with the selection held
 * by the application's shared list. The control stores no selection itself: picks are passed to
 * that list, and the getters ask it again. m_busy marks work in progress, so that changes made by
 * the control's own code are not announced as a new selection. Call initializeControl once the
 * shared list exists, and again when its content has changed.
 */
#include "tracking/ui/wAdminResCardSourceCombo.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsCardSourceList.h"
#include "util/clsArrayList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

wAdminResCardSourceCombo::wAdminResCardSourceCombo(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("wAdminResCardSourceCombo"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    lblCaption = new QLabel(modProductCaption::captionEntityGroup() + QLatin1Char(':'), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    cboCardSource = new QComboBox(this);
    cboCardSource->setObjectName(QStringLiteral("cboCardSource"));
    cboCardSource->setMinimumWidth(220);
    cmdCardSourceSetup = new QPushButton(modL10::translate(QStringLiteral("Properties")), this);
    cmdCardSourceSetup->setObjectName(QStringLiteral("cmdCardSourceSetup"));
    row->addWidget(lblCaption);
    row->addWidget(cboCardSource, 1);
    row->addWidget(cmdCardSourceSetup);
    // activated is sent for the user's picks only, not for setCurrentIndex, so filling the box
    // does not arrive here.
    connect(cboCardSource, &QComboBox::activated, this, &wAdminResCardSourceCombo::cboCardSource_Click);
    connect(cmdCardSourceSetup, &QPushButton::clicked, this, &wAdminResCardSourceCombo::cmdCardSourceSetup_Click);
}

// Answers false and leaves the control untouched while there is no list. It can be called
// repeatedly, because the box is cleared before it is filled.
bool wAdminResCardSourceCombo::initializeControl()
{
    if (!modApp::getCardSources())
        return false;
    cboCardSource->setToolTip(modProductCaption::captionSelectEntityGroup());
    cmdCardSourceSetup->setToolTip(modProductCaption::captionEntityGroup()
                                   + modL10::translate(QStringLiteral(" Properties")));
    fillCardSourceBox();
    arrangeControls();
    return true;
}

int wAdminResCardSourceCombo::getNumberOfSources() const
{
    auto list = modApp::getCardSources();
    return list ? list->getNumberOfWorkstationCards() : 0;
}

// Answers 0 when there is no list.
int wAdminResCardSourceCombo::getSelectedID() const
{
    auto list = modApp::getCardSources();
    return list ? list->getSelectedCardSourceID() : 0;
}

std::shared_ptr<clsAdminResCardSource> wAdminResCardSourceCombo::getSelectedCardSource() const
{
    auto list = modApp::getCardSources();
    return list ? list->getSelectedCardSource() : nullptr;
}

void wAdminResCardSourceCombo::fillCardSourceBox()
{
    // Held to the end of the function, so the selectCardSource call below changes the selection
    // without sending eveCardSourceSelected.
    clsEventLock lock(m_busy);
    cboCardSource->clear();
    auto list = modApp::getCardSources();
    if (!list)
        return;
    auto offered = list->getWorkstationCardSourceList();
    const int count = offered ? offered->getNumberOfItems() : 0;
    // Items of the list are numbered from 1.
    for (int i = 1; i <= count; ++i) {
        auto group = offered->getItemAs<clsAdminResCardSource>(i);
        if (group)
            cboCardSource->addItem(group->getName(), group->getID());
    }
    if (cboCardSource->count() == 0)
        return;
    // If the selected source is not among those offered, findData answers -1 and the first entry
    // is shown instead.
    int index = cboCardSource->findData(list->getSelectedCardSourceID());
    if (index < 0)
        index = 0;
    cboCardSource->setCurrentIndex(index);
    // After such a fallback the shared list still holds the old selection, so it is moved to the
    // entry now shown; otherwise box and list would disagree.
    if (cboCardSource->itemData(index).toInt() != list->getSelectedCardSourceID())
        selectCardSource(cboCardSource->itemText(index));
}

void wAdminResCardSourceCombo::cboCardSource_Click(int index)
{
    if (m_busy.isBusy())
        return;
    // The result is kept outside the block so that the lock is gone before the signal is sent; a
    // handler that calls back into this control then doesn't find it busy.
    bool changed = false;
    {
        clsEventLock lock(m_busy);
        const QString name = cboCardSource->itemText(index).trimmed();
        auto list = modApp::getCardSources();
        auto current = list ? list->getSelectedCardSource() : nullptr;
        // Picking the source that is already selected changes nothing and sends no signal.
        if (list && !name.isEmpty() && (!current || current->getName() != name))
            changed = list->selectCardSource(name);
    }
    if (changed)
        emit eveCardSourceSelected();
}

// Selects by name in the shared list first and updates the box only if the list accepts it. On
// failure the box and the selection shown stay as they were.
bool wAdminResCardSourceCombo::selectCardSource(const QString& name)
{
    auto list = modApp::getCardSources();
    if (!list || !list->selectCardSource(name))
        return false;
    showCardSourceName(name);
    if (!m_busy.isBusy())
        emit eveCardSourceSelected();
    return true;
}

void wAdminResCardSourceCombo::showCardSourceName(const QString& name)
{
    clsEventLock lock(m_busy);
    // A name that is not in the box leaves the present entry showing.
    const int index = cboCardSource->findText(name, Qt::MatchFixedString);
    if (index >= 0)
        cboCardSource->setCurrentIndex(index);
}

bool wAdminResCardSourceCombo::isCardSourceSetupOffered() const
{
    return cmdCardSourceSetup->isEnabled();
}

void wAdminResCardSourceCombo::refreshUI()
{
    // Only the display follows the shared list here; no selection is made and no signal sent.
    if (auto group = getSelectedCardSource())
        showCardSourceName(group->getName());
}

void wAdminResCardSourceCombo::showSetupButton(bool show)
{
    m_showSetupButton = show;
    arrangeControls();
}

void wAdminResCardSourceCombo::arrangeControls()
{
    // A change of m_showSetupButton made while busy is remembered and takes effect at the next
    // call that finds the control idle.
    if (m_busy.isBusy())
        return;
    cmdCardSourceSetup->setVisible(m_showSetupButton);
}

void wAdminResCardSourceCombo::cmdCardSourceSetup_Click()
{
    bool saved = false;
    {
        // The control counts as busy while the dialog is open. The lock must end before
        // initializeControl below, since arrangeControls does nothing while busy.
        clsEventLock lock(m_busy);
        saved = modDialogs::showCardSourceDialog(getSelectedID(), false, true, -1);
    }
    // Saving may have changed names or the set of sources, so the box is rebuilt before listeners
    // are told; without a save nothing is refreshed.
    if (saved) {
        initializeControl();
        emit eveListChanged();
    }
}
