#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariantList>

#include <span>

// The messages of one message module as data: each row holds the English text of one message
// (its key for the localiser), its English title (empty: the product label), the box style
// (buttons, icon, default button) and the answer that makes its question true. A message that
// is put together from pieces has one row per piece, named "procedure.piece".
//
// The procedures of the module name their row and show it in the common form: the common
// message box translates the text with the arguments and the title, logs and shows it.
class MessageTable
{
public:
    struct Entry {
        const char* procedure;
        const char* text;
        const char* title;
        int style;
        int expected; // the answer code that makes the question true; 0 for none
    };

    explicit MessageTable(std::span<const Entry> entries);

    std::span<const Entry> entries() const { return m_entries; }
    const Entry& entry(const char* procedure) const;

    QString text(const char* procedure) const;
    QString title(const char* procedure) const;
    // The translation of the row's text with its "<ST>" places filled.
    QString translated(const char* procedure, const QVariantList& args = {}) const;

    // Shows the row's text, translated by the common box; the answer code (0: no box shown).
    int show(const char* procedure, const QVariantList& args = {}) const;
    // True only for the row's expected answer.
    bool ask(const char* procedure, const QVariantList& args = {}) const;
    // A text already put together (and translated) under the row's title and style.
    int showReady(const char* procedure, const QString& readyText) const;
    // A text put together from English pieces, translated as a whole by the common box.
    int showBuilt(const char* procedure, const QString& englishText, const QVariantList& args = {}) const;

    // A text from outside (a location, an error description) that may carry a connection
    // string, with its password masked before it reaches a box or the log.
    static QString masked(const QString& text);

private:
    std::span<const Entry> m_entries;
    QHash<QByteArray, qsizetype> m_index;
};
