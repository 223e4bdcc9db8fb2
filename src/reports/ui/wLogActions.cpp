/*
 * Loads a stored action filter into the option box and checklist and writes the edited state back,
 * with two result boxes placed below the list. WriteValuesToUi has to run first, because it
 * creates the items whose ticks ReadValuesFromUi collects. The options themselves are filled once,
 * in the constructor: code 0 for all actions, 1 for a checked list.
 */
#include "reports/ui/wLogActions.h"

#include "base/modCLShare.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminLogChoiceAction.h"
#include "tracking/modAdminDBILog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

namespace {
constexpr int kTwipsPerPixel = 15;
} // namespace

wLogActions::wLogActions(QWidget* parent)
    : wLogChoicePicker(QStringLiteral("cboActionsOption"), QStringLiteral("lstActions"), parent)
{
    chkActionResultSuccess = new QCheckBox(tr("Success"), this);
    chkActionResultSuccess->setObjectName(QStringLiteral("chkActionResultSuccess"));
    chkActionResultFailed = new QCheckBox(tr("Failed"), this);
    chkActionResultFailed->setObjectName(QStringLiteral("chkActionResultFailed"));
    setAllowOverrideVisibility(false);
    setMinimumSize(3195 / kTwipsPerPixel, 1095 / kTwipsPerPixel);
    // No lock is held here, so adding the first option selects it and runs applyOption: a new
    // control starts on code 0 with its list disabled.
    fillOptions({0, 1}, [](int code) { return modProductCaption::captionActionsOptionName(code); });
    layoutParts();
}

void wLogActions::WriteValuesToUi(clsAdminLogChoiceAction* criterion, int logType)
{
    clsEventLock lock(m_busy);
    if (!criterion) {
        modCLShare::reportError(QStringLiteral("wLogActions.writeValuesToUI"), 91);
        return;
    }
    fillItems(modAdminDBILog::getLogActionEntries(logType));
    showStoredChoice(criterion->getActionChoice(), false, [criterion] {
        QStringList names;
        for (const QString& code : criterion->getActionList())
            names << modProductCaption::captionActionName(code.toInt(), true);
        return names;
    });
    // A stored list shows "Select All" ticked only when it holds every item.
    if (optionRole(selectedOption()) == optChosen)
        syncSelectAll();
    // One number covers both boxes: 0 ticks both, 1 only Success, 2 only Failed; another value
    // leaves both clear.
    const int result = criterion->getActionResult();
    chkActionResultSuccess->setChecked(result == 0 || result == 1);
    chkActionResultFailed->setChecked(result == 0 || result == 2);
}

void wLogActions::ReadValuesFromUi(clsAdminLogChoiceAction* criterion)
{
    if (!criterion) {
        modCLShare::reportError(QStringLiteral("wLogActions.readValuesFromUI"), 91);
        return;
    }
    // The index can stand for the code only because the constructor adds codes 0 and 1 in that
    // order.
    criterion->setActionChoice(optionBox()->currentIndex());
    criterion->setActionList(checkedIds());
    const bool success = chkActionResultSuccess->isChecked();
    const bool failed = chkActionResultFailed->isChecked();
    // Neither box leaves the stored result as it was; the host refuses to save that anyway.
    if (success || failed)
        criterion->setActionResult(success && failed ? 0 : (success ? 1 : 2));
}

bool wLogActions::isAnyResultChecked() const
{
    return chkActionResultSuccess->isChecked() || chkActionResultFailed->isChecked();
}

QList<QWidget*> wLogActions::getControls() const
{
    return {optionBox(), itemList(), selectAllBox(), chkActionResultSuccess, chkActionResultFailed};
}

int wLogActions::layoutBelowList(int width, int bottom)
{
    if (!chkActionResultSuccess)
        return bottom;
    // The two boxes share one row and an odd pixel goes to Failed: a width of 211 gives 105 and
    // 106. The value returned is the list's new lower edge, 2 pixels above the row.
    const int h = chkActionResultSuccess->sizeHint().height();
    const int top = bottom - h;
    chkActionResultSuccess->setGeometry(0, top, width / 2, h);
    chkActionResultFailed->setGeometry(width / 2, top, width - width / 2, h);
    return top - 2;
}
