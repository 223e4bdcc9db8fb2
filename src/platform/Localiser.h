#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The languages of the program; the numbers are stored in the workstation's settings.
enum LanguageId : int {
    langEnglish = 0,
    langDanish = 1,
    langDutch = 2,
    langFinnish = 3,
    langFrench = 4,
    langGerman = 5,
    langItalian = 6,
    langNorwegian = 7,
    langPortuguese = 8,
    langSpanish = 9,
    langSwedish = 10,
    langOther = 11,
    langArabic = 12,
    langGreek = 13,
    langHebrew = 14,
    langTurkish = 15,
};

// The translation store: per language, a table from the English source text to its translation.
//
// Language files live in one folder (share/rallyon/lang). English is the identity and needs no
// table; "quendelLanguageStrings.dat" in that folder is its (empty) file. Every other language
// has "quendelLanguageStrings.<English name>.dat", e.g. "quendelLanguageStrings.German.dat".
//
// File format, UTF-8 text, one item per line:
//   # comment                          ignored, as are empty lines
//   @font=<family>                     font face for the language (optional)
//   @rtl=1                             the language reads from right to left (optional)
//   @charset=<number>                  font character-set code of the language (optional)
//   <English text><TAB><translation>   one entry
// In both texts "\n" stands for a line feed, "\r" for a carriage return, "\t" for a tab and
// "\\" for a backslash, so multi-line messages fit on one line; "\#" and "\@" stand for "#" and
// "@", so a text that begins with one (the "#" column heading) is an entry and not a comment.
// "<ST>" places stay as they are; a translation may reorder sentences but fills its places in
// the order of the arguments.
//
// A user's own copy of a language file, of the same name and format in the user's language
// folder (~/.local/share/Rallyon/lang), holds the texts the user customised: it takes precedence
// over the shipped file, so its entries and settings win.
class Localiser
{
public:
    explicit Localiser(const QString& languageFolder = {}, const QString& userLanguageFolder = {});

    QString getLanguageFolder() const { return m_folder; }
    QString getUserLanguageFolder() const { return m_userFolder; }
    static QString defaultLanguageFolder();
    static QString defaultUserLanguageFolder();
    static QString languageFilePath(const QString& folder, int languageId);
    static QString languageName(int languageId);
    // English always; any other language when its shipped file or the user's copy exists.
    bool isLanguageAvailable(int languageId) const;

    // The entries of a language file in file order, texts unescaped; settings lines are skipped.
    static QList<QPair<QString, QString>> readEntries(const QString& path);
    // A text as a language file writes it (line breaks, tabs and backslashes escaped).
    static QString escapeText(const QString& text);

    void setLanguage(int languageId, int systemCharset);
    int getLanguage() const { return m_language; }
    // Loads the table of the current language; a missing or unreadable file leaves English.
    void prepare();

    void clearArguments() { m_arguments.clear(); }
    void addArgument(const QString& argument) { m_arguments.append(argument); }
    // The translation of the key (the key itself when there is none) with its places filled.
    QString translate(const QString& key) const;

    int getCharset() const;
    QString getFontName() const;
    bool isRightToLeft() const { return m_rightToLeft; }
    // False while the language has no table: windows need only their fonts and reading order.
    bool isTranslationActive() const { return !m_table.isEmpty(); }

    // Fills the "<ST>" places of text in order; places without an argument stay as they are.
    static QString fillPlaces(const QString& text, const QStringList& arguments);

private:
    bool load(const QString& path);
    void loadLanguage(int languageId);

    QString m_folder;
    QString m_userFolder;
    int m_language = langEnglish;
    int m_systemCharset = 0;
    int m_fileCharset = -1;
    QString m_fontName;
    bool m_rightToLeft = false;
    QHash<QString, QString> m_table;
    QStringList m_arguments;
};
