/*
 * Fills the shared picker with a log's columns and turns the checked ones back into a list of
 * column codes. WriteValuesToUi has to run first, since the items it loads carry the codes that
 * ReadValuesFromUi collects. Options here are numbered 0 for all and 1 for a checked list, and
 * optionRole maps them to the roles the base class works with.
 */
#include "reports/ui/wLogDisplayColumns.h"

#include "base/modCLShare.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminLogChoiceColumn.h"
#include "tracking/modAdminDBILog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

namespace {
constexpr int kTwipsPerPixel = 15;
} // namespace

wLogDisplayColumns::wLogDisplayColumns(QWidget* parent)
    : wLogChoicePicker(QStringLiteral("cboDisplayColumnsOption"), QStringLiteral("lstDisplayColumns"), parent)
{
    setAllowOverrideVisibility(false);
    setMinimumSize(3195 / kTwipsPerPixel, 1155 / kTwipsPerPixel);
}

void wLogDisplayColumns::WriteValuesToUi(clsAdminLogChoiceColumn* criterion, int logType, bool groupSpecific,
                                         const clsPGKeyFields* keyFields)
{
    // Held until the function returns, so the control counts as busy for the whole fill, early
    // exit included.
    clsEventLock lock(m_busy);
    if (!criterion) {
        modCLShare::reportError(QStringLiteral("wLogDisplayColumns.writeValuesToUI"), 91);
        return;
    }
    fillOptions({0, 1}, [](int code) { return modProductCaption::captionDisplayColumnsOptionName(code); });
    fillItems(modAdminDBILog::getLogDefinitionColumnEntries(logType, groupSpecific, keyFields));
    // Stored columns are checked by their codes, whatever the captions.
    const QListWidget* list = itemList();
    // The base checks items by name, so this turns stored codes into the captions now in the list.
    // A stored code with no matching item adds no name. The override flag is passed as false
    // because this control hides that box.
    showStoredChoice(criterion->getColumnOption(), false, [criterion, list] {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            if (criterion->getColumnList().contains(list->item(i)->data(Qt::UserRole).toInt()))
                names << list->item(i)->text();
        return names;
    });
    // A stored list shows "Select All" ticked only when it holds every item.
    if (optionRole(selectedOption()) == optChosen)
        syncSelectAll();
}

void wLogDisplayColumns::ReadValuesFromUi(clsAdminLogChoiceColumn* criterion)
{
    if (!criterion) {
        modCLShare::reportError(QStringLiteral("wLogDisplayColumns.readValuesFromUI"), 91);
        return;
    }
    // The position can serve as the option code because the options were added as 0 and 1 in that
    // order.
    criterion->setColumnOption(optionBox()->currentIndex());
    QList<int> columns;
    for (const QString& id : checkedIds())
        columns << id.toInt();
    criterion->setColumnList(columns);
}

QList<QWidget*> wLogDisplayColumns::getControls() const { return {optionBox(), itemList(), selectAllBox()}; }
