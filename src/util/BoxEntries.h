#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// What a list or combo box shows, decided by the model and put into the box by the one shared
// filler in util/ui/modBoxFiller: the items, each with its data, and which to make current.
struct BoxEntry {
    QString text;
    QVariant data; // none: the item carries no data
};

struct BoxEntries {
    QList<BoxEntry> entries;
    // Position in entries of the item to make current; outside them a filled box has none
    // and an appended box keeps its current item.
    int selectIndex = -1;
    // With no item chosen by selectIndex, a box without a current item makes its first current.
    bool selectFirstWhenNone = false;
    // Nothing to show: the box keeps what it has, neither cleared nor appended to.
    bool leaveBox = false;

    // Items without data, one per text.
    static BoxEntries fromTexts(const QStringList& texts, int selectIndex)
    {
        BoxEntries out;
        out.entries.reserve(texts.size());
        for (const QString& text : texts)
            out.entries.append({text, QVariant()});
        out.selectIndex = selectIndex;
        return out;
    }
};
