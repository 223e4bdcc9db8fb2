#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariantList>

#include <climits>
#include <functional>
#include <span>

// The captions of the caption module as data: each row holds one English text (the key for
// the localiser) of a caption procedure, for one code of a code table or for the procedure as
// a whole. A caption put together from pieces has one row per piece, named "procedure.piece".
//
// Edition nouns stand in a text as marks that are replaced before the lookup, so each edition
// looks up a key of its own: "{entity}", "{entities}", "{card}", "{cards}", "{enrollment}",
// and the capitalised forms "{Entity}", "{Entities}", "{Card}", "{Cards}", "{Enrollment}".
class CaptionTable
{
public:
    enum : int {
        kNoCode = INT_MIN,           // the row of a procedure without a code
        kAnyOtherCode = INT_MIN + 1, // the row of every code that has no row of its own
    };
    enum Flag : int {
        Translated = 0,
        AsIs = 1, // returned without the localiser
    };
    struct Entry {
        const char* procedure;
        int code;
        const char* text;
        int flags;
    };
    // The English key with the nouns of the running edition put in.
    using NounFiller = std::function<QString(const QString&)>;

    CaptionTable(std::span<const Entry> entries, NounFiller fillNouns);

    std::span<const Entry> entries() const { return m_entries; }
    // The row of the code, else the procedure's any-other row; none when neither exists.
    const Entry* find(const char* procedure, int code = kNoCode) const;
    // The English key of the row, nouns put in; empty when there is no row.
    QString key(const char* procedure, int code = kNoCode) const;
    QString key(const Entry& entry) const;

    // The row's caption: translated with the arguments, or as is. A procedure without a row
    // for the code gives the empty text without asking the localiser.
    QString caption(const char* procedure, const QVariantList& args = {}) const;
    QString codeCaption(const char* procedure, int code, const QVariantList& args = {}) const;

private:
    QString captionOf(const Entry* entry, const QVariantList& args) const;

    std::span<const Entry> m_entries;
    NounFiller m_fillNouns;
    QHash<QByteArray, QHash<int, qsizetype>> m_index;
};
