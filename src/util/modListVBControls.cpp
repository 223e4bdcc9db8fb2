#include "util/modListVBControls.h"

#include "text/modMessages.h"

namespace modListVBControls {

QString askForNewListItemName(const QStringList* items, const QString& baseText, const QString& prompt,
                              const QString& title, int maxLength, bool translate)
{
    if (!items)
        return {};
    qlonglong highest = 0;
    for (const QString& item : *items) {
        if (!item.startsWith(baseText, Qt::CaseInsensitive))
            continue;
        qsizetype end = baseText.size();
        while (end < item.size() && item.at(end).isDigit())
            ++end;
        bool ok = false;
        const qlonglong number = item.mid(baseText.size(), end - baseText.size()).toLongLong(&ok);
        if (ok && number > highest)
            highest = number;
    }
    const QString proposal = baseText + QString::number(highest + 1);
    return modMessages::askForText(prompt, title, proposal, translate).left(maxLength).trimmed();
}

} // namespace modListVBControls
