#pragma once

#include "util/BoxEntries.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// The model side of the list, combo-box and list-view helpers: the rules that decide what a box
// shows and which item to pick. The procedures with the kept names, which touch the boxes, are in
// util/ui/modListVBControlsWindows; what the boxes of data show is in dataui/modListVBControlsData.
namespace modListVBControls {

// The base followed by one more than the highest number that an item already carries after the
// base (case ignored, digits only, no leading zeros); "" after a failure, which is reported.
QString getUniqueNameForNewListItem(const QStringList& items, const QString& base);

// The item to make current once the selected items are gone: the item above the current one in a
// single-select box, else the nearest unselected item (above before below); -1 when none.
int getIndexToSelectAfterDelete(int current, const QList<bool>& selected, bool singleSelect);

// What each filler puts into its box.
BoxEntries getCollectionEntries(const std::optional<QStringList>& items, const std::optional<QVariantList>& itemData,
                                bool addBlank);

// The column name that matches a field caption: equal ignoring case, else equal once blanks,
// "-" and "_" are dropped; "" when none does.
QString mapFieldByName(const QString& fieldCaption, const QStringList& columnNames);

} // namespace modListVBControls
