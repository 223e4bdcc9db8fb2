/*
 * Fills the picker with cardholder groups and carries the option, the checked ids and the override
 * flag between the controls and a criterion. WriteValuesToUi rebuilds options and items on each
 * call, since both depend on its arguments, and then shows the stored choice. The enabled flag
 * kept here reaches the base class through isControlEnabled, which applyOption asks before it
 * opens the list.
 */
#include "reports/ui/wLogCardholderGroups.h"

#include "admin/clsAdminLogChoiceCardSource.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modProductCaptionWorkstation.h"
#include "tracking/clsAdminDBIRes.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/modAdminDBIRes.h"
#include "util/clsArrayList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

wLogCardholderGroups::wLogCardholderGroups(QWidget* parent)
    : wLogChoicePicker(QStringLiteral("cboCardholderGroupsOption"), QStringLiteral("lstCardholderGroups"), parent)
{
}

void wLogCardholderGroups::setWkvEnabled(bool enabled)
{
    // Must be set before applyOption reads it. Enabling does not always open the list: under
    // optCurrent and optAll it stays disabled.
    m_enabled = enabled;
    setEnabled(enabled);
    optionBox()->setEnabled(enabled);
    allowOverrideBox()->setEnabled(enabled);
    if (enabled) {
        clsEventLock lock(m_busy);
        applyOption();
    } else {
        itemList()->setEnabled(false);
        selectAllBox()->setEnabled(false);
    }
}

void wLogCardholderGroups::WriteValuesToUi(clsAdminLogChoiceCardSource* criterion, const QString& currentGroupId,
                                           bool offerCurrent, bool workstationList, const clsArrayList* cardSources,
                                           bool usersGroups)
{
    Q_UNUSED(currentGroupId); // the current group is always the workstation's selected one
    clsEventLock lock(m_busy);
    if (!criterion) {
        modCLShare::reportError(QStringLiteral("wLogCardholderGroups.writeValuesToUI"), 91);
        return;
    }
    m_offerCurrent = offerCurrent;
    // Cleared first so that a name from an earlier call is not ticked; it stays empty when no
    // group is selected.
    m_currentName.clear();
    const auto groups = modApp::getCardSources();
    if (offerCurrent && groups)
        if (const auto selected = groups->getSelectedCardSource())
            m_currentName = selected->getName();

    QList<int> codes;
    // Being first, it is also what selectOption falls back to for a stored code that is not
    // offered; without it that is optAll.
    if (offerCurrent)
        codes << optCurrent;
    codes << optAll << optChosen;
    fillOptions(codes, [](int code) { return modProductCaption::captionGroupOption(code); });

    // source keeps a fetched list alive while items points to it; a list from the caller is only
    // borrowed.
    std::shared_ptr<clsArrayList> source;
    const clsArrayList* items = nullptr;
    if (workstationList) {
        source = groups ? groups->getWorkstationCardSourceList() : nullptr;
        items = source.get();
    } else if (usersGroups) {
        source = groups ? groups->getCardsAvailableForUser() : nullptr;
        items = source.get();
    } else if (cardSources) {
        items = cardSources;
    } else {
        source = groups ? groups->getCardSourceList() : nullptr;
        items = source.get();
    }
    fillItems(modAdminDBIRes::getCardSourcesEntries(items));

    // Ids are turned into names because checkItemNamed matches item text; an id that yields no
    // group is skipped.
    showStoredChoice(criterion->getCardSourceOption(), criterion->getAllowOverride(), [criterion] {
        QStringList names;
        if (const auto res = modApp::getDBIRes())
            for (const QString& id : criterion->getCardSourceList())
                if (const auto group = res->getCardSourceFromID(id.toInt(), false))
                    names << group->getName();
        return names;
    });
    if (!m_enabled) {
        itemList()->setEnabled(false);
        selectAllBox()->setEnabled(false);
    }
}

void wLogCardholderGroups::ReadValuesFromUi(clsAdminLogChoiceCardSource* criterion)
{
    if (!criterion) {
        modCLShare::reportError(QStringLiteral("wLogCardholderGroups.readValuesFromUI"), 91);
        return;
    }
    // Stores the code, not the position: optAll is at index 1 when optCurrent is offered and at 0
    // otherwise.
    criterion->setCardSourceOption(selectedOption());
    criterion->setCardSourceList(checkedIds());
    criterion->setAllowOverride(allowOverrideBox()->isChecked());
}
