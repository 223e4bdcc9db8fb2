#pragma once

#include <QString>
#include <QStringList>

// Helpers around the items of list boxes, on their texts.
namespace modListVBControls {

// Asks for the name of a new list item. The proposal is the base text followed by one more than
// the highest whole number that follows the base at the start of an item (ignoring case), or by
// 1 when there is none. The answer comes back cut to the maximum length and trimmed; without a
// list, the empty text at once.
QString askForNewListItemName(const QStringList* items, const QString& baseText, const QString& prompt,
                              const QString& title, int maxLength, bool translate);

} // namespace modListVBControls
