#pragma once

#include <QList>
#include <QString>

// The translation table of one language as the user customises it: every English text of the
// shipped language file beside its translation, with the user's own translations over them. Only
// what the user changed is saved, to the user's own copy of the language file, which the
// localiser reads over the shipped one.
class clsTranslationTable
{
public:
    struct Entry {
        QString english;
        QString shipped;  // the shipped translation; empty for a text only the user added
        QString custom;   // the user's translation; empty when the shipped one stands
        bool fromShippedFile = false;
    };

    // Reads the shipped file and the user's copy of the language; false for English (nothing to
    // customise) or an unknown language. Folders default to the localiser's.
    bool load(int languageId, const QString& shippedFolder = {}, const QString& userFolder = {});

    int getLanguage() const { return m_language; }
    QString getUserFilePath() const;
    const QList<Entry>& getEntries() const { return m_entries; }
    int getNumberOfEntries() const { return int(m_entries.size()); }
    // The translation in force: the user's when there is one, else the shipped one.
    QString getTranslation(int row) const;
    // A translation equal to the shipped one, or empty, is no customisation.
    void setTranslation(int row, const QString& text);
    // A text the shipped file does not hold (empty: a row the user fills in later); its row, or -1
    // when the text is present already.
    int addEntry(const QString& english, const QString& translation);
    void setEnglishText(int row, const QString& english);
    bool isModified() const { return m_modified; }

    // Writes the user's copy in full through a new file, so a failed save leaves the old copy.
    bool save(QString* error = nullptr);

private:
    int m_language = 0;
    QString m_userFolder;
    QList<Entry> m_entries;
    QStringList m_userSettings; // "@" lines of the user's copy, kept as they are
    bool m_modified = false;
};
