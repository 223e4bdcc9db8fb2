/*
 * Fills the shared picker with locations and reads the choice back into a location criterion.
 * WriteValuesToUi settles the current location first, since that decides which options are offered
 * and, in restricted mode, which single item is listed. The stored choice is applied last, when
 * the options and items it refers to exist.
 */
#include "reports/ui/wLogLocations.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modProductCaptionWorkstation.h"
#include "tracking/clsAdminDBIRes.h"
#include "tracking/clsAdminLogChoiceLocation.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/modAdminDBIRes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

wLogLocations::wLogLocations(QWidget* parent)
    : wLogChoicePicker(QStringLiteral("cboLocationsOption"), QStringLiteral("lstLocations"), parent)
{
}

void wLogLocations::WriteValuesToUi(clsAdminLogChoiceLocation* criterion, int currentLocationId, bool showAll)
{
    clsEventLock lock(m_busy);
    if (!criterion) {
        modCLShare::reportError(QStringLiteral("wLogLocations.writeValuesToUI"), 91);
        return;
    }
    const auto res = modApp::getDBIRes();
    // An id of -1 means there is no current location, so the "current" option is left out and the
    // combo starts with "all".
    m_offerCurrent = currentLocationId != -1;
    m_currentName.clear();
    std::shared_ptr<clsAdminResLocation> current;
    if (m_offerCurrent && res)
        current = res->getLocationFromID(currentLocationId);
    if (current)
        m_currentName = current->getName();

    QList<int> codes;
    if (m_offerCurrent)
        codes << optCurrent;
    codes << optAll << optChosen;
    fillOptions(codes, [](int code) { return modProductCaption::captionLocationOption(code); });

    if (showAll) {
        fillItems(modAdminDBIRes::getResLocationsEntries(false, false));
        optionBox()->setEnabled(true);
    } else {
        // Restricted to the current location: "every location" means the current one.
        BoxEntries only;
        if (current)
            only.entries.append({current->getName(), current->getID()});
        fillItems(only);
        // This changes the caller's criterion during the fill, before the user has done anything:
        // a stored optAll (1) becomes optCurrent (0).
        if (criterion->getLocationOption() == optAll)
            criterion->setLocationOption(optCurrent);
        optionBox()->setEnabled(false);
    }

    // Stored ids are turned into names because the base checks items by name. An id that finds no
    // location is skipped.
    showStoredChoice(criterion->getLocationOption(), criterion->getAllowOverride(), [criterion, res] {
        QStringList names;
        if (res)
            for (const QString& id : criterion->getLocationList())
                if (const auto location = res->getLocationFromID(id.toInt()))
                    names << location->getName();
        return names;
    });
}

void wLogLocations::ReadValuesFromUi(clsAdminLogChoiceLocation* criterion)
{
    if (!criterion) {
        modCLShare::reportError(QStringLiteral("wLogLocations.readValuesFromUI"), 91);
        return;
    }
    // Reads the option's code rather than its position: without a current location, position 0
    // holds optAll, which is 1. The checked ids are stored for every option, not only for a chosen
    // list.
    criterion->setLocationOption(selectedOption());
    criterion->setLocationList(checkedIds());
    criterion->setAllowOverride(allowOverrideBox()->isChecked());
}
