/*
 * Works on plain lists and strings, without touching a widget, to decide what a box holds and
 * selects. The functions share no state and can be called in any order. Only the search for a free
 * name reports errors; elsewhere -1, an empty string or a result without entries stands for no
 * answer.
 */
#include "util/modListVBControls.h"
#include "base/modCLShare.h"


#include <limits>

namespace modListVBControls {
namespace {

QString normalisedName(const QString& name)
{
    QString out;
    for (QChar c : name)
        if (c != u' ' && c != u'-' && c != u'_')
            out += c.toLower();
    return out;
}

} // namespace

// For the base "Label", the items "label2", "Label07" and "LabelX" leave 2 as the highest number,
// so the result is "Label3"; with no numbered item it is "Label1".
QString getUniqueNameForNewListItem(const QStringList& items, const QString& base)
{
    qint64 highest = 0;
    for (const QString& item : items) {
        if (item.size() < base.size() || item.left(base.size()).compare(base, Qt::CaseInsensitive) != 0)
            continue;
        const QString suffix = item.mid(base.size());
        if (suffix.isEmpty() || (suffix.size() > 1 && suffix.at(0) == u'0'))
            continue;
        bool digits = true;
        for (QChar c : suffix)
            digits = digits && c >= u'0' && c <= u'9';
        if (!digits)
            continue;
        bool ok = false;
        // Eighteen digits always fit 64 bits; a longer suffix leaves ok false and fails like a
        // number above the 32-bit limit.
        const qint64 value = suffix.size() <= 18 ? suffix.toLongLong(&ok) : 0;
        if (!ok || value > std::numeric_limits<qint32>::max()) {
            modCLShare::reportError(QStringLiteral("getUniqueNameForNewListItem"), 6,
                                    QStringLiteral("The number of \"%1\" is out of range.").arg(item));
            return {};
        }
        highest = qMax(highest, value);
    }
    if (highest == std::numeric_limits<qint32>::max()) {
        modCLShare::reportError(QStringLiteral("getUniqueNameForNewListItem"), 6,
                                QStringLiteral("No number is left after %1.").arg(highest));
        return {};
    }
    return base + QString::number(highest + 1);
}

int getIndexToSelectAfterDelete(int current, const QList<bool>& selected, bool singleSelect)
{
    const int n = int(selected.size());
    if (current < 0 || n == 0 || current >= n)
        return -1;
    if (singleSelect)
        return current - 1;
    if (!selected.contains(false))
        return -1;
    if (!selected.at(current))
        return current;
    // With current 2 and only 0 and 3 unselected, distance 1 finds 1 selected and returns 3.
    // Positions count the selected items as still present.
    for (int d = 1; d <= qMax(current, n - 1 - current); ++d) {
        if (current - d >= 0 && !selected.at(current - d))
            return current - d;
        if (current + d <= n - 1 && !selected.at(current + d))
            return current + d;
    }
    return current;
}

BoxEntries getCollectionEntries(const std::optional<QStringList>& items, const std::optional<QVariantList>& itemData,
                                bool addBlank)
{
    BoxEntries out;
    if (!items)
        return out;
    if (addBlank)
        out.entries.append({QString(), QVariant()});
    // Data of another length cannot be paired by position, so it is dropped for all items.
    const bool withData = itemData && itemData->size() == items->size();
    for (qsizetype i = 0; i < items->size(); ++i)
        out.entries.append({items->at(i), withData ? itemData->at(i) : QVariant()});
    out.selectIndex = 0;
    return out;
}

QString mapFieldByName(const QString& fieldCaption, const QStringList& columnNames)
{
    for (const QString& name : columnNames)
        if (name.compare(fieldCaption, Qt::CaseInsensitive) == 0)
            return name;
    // The loose match waits until the whole list has failed the plain one, so for "order no" the
    // column "Order No" beats an earlier "Order_No".
    const QString wanted = normalisedName(fieldCaption);
    if (wanted.isEmpty())
        return {};
    for (const QString& name : columnNames)
        if (normalisedName(name) == wanted)
            return name;
    return {};
}

} // namespace modListVBControls
