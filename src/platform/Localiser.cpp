/*
 * Translates program texts through a table read from language files, with the English text as the
 * key. setLanguage resets the state and loads the shipped file, then the user's file over it, so
 * later entries and settings replace earlier ones. translate looks a key up, falls back to the key
 * itself and fills its places from the arguments collected by addArgument. Those arguments stay
 * until clearArguments, so callers clear them between messages. readEntries and escapeText serve
 * code that handles language files as lists of entries.
 */
#include "platform/Localiser.h"

#include "platform/ProgramSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

namespace {

const QString kPlace = QStringLiteral("<ST>");

// Reads left to right and consumes each pair once, so an escaped backslash followed by "n" gives a
// backslash and the letter, not a line feed. An unknown pair keeps both characters, and a lone
// backslash at the end of the text stays.
QString unescape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\\' || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const QChar n = text.at(++i);
        if (n == u'n')
            out += u'\n';
        else if (n == u'r')
            out += u'\r';
        else if (n == u't')
            out += u'\t';
        else if (n == u'\\')
            out += u'\\';
        else if (n == u'#' || n == u'@')
            out += n;
        else
            out += c, out += n;
    }
    return out;
}

} // namespace

Localiser::Localiser(const QString& languageFolder, const QString& userLanguageFolder)
    : m_folder(languageFolder.isEmpty() ? defaultLanguageFolder() : languageFolder)
    , m_userFolder(userLanguageFolder.isEmpty() ? defaultUserLanguageFolder() : userLanguageFolder)
{
}

QString Localiser::defaultUserLanguageFolder()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/lang"));
}

// Unlike the table that load fills, the list keeps duplicate keys and the order of the file. A
// file that cannot be opened gives an empty list, the same as one without entries.
QList<QPair<QString, QString>> Localiser::readEntries(const QString& path)
{
    QList<QPair<QString, QString>> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u'@'))
            continue;
        // Only the first tab separates the texts; a line without one, or with nothing before it,
        // is skipped.
        const qsizetype tab = line.indexOf(u'\t');
        if (tab > 0)
            entries.append({unescape(line.left(tab)), unescape(line.mid(tab + 1))});
    }
    return entries;
}

QString Localiser::escapeText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    return out;
}

QString Localiser::defaultLanguageFolder()
{
    return QDir::cleanPath(ProgramSettings::shareFolder() + QStringLiteral("/lang"));
}

QString Localiser::languageName(int languageId)
{
    // Indexed by language.
    static const char* const names[] = {"English", "Danish",  "Dutch",   "Finnish", "French", "German",
                                        "Italian", "Norwegian", "Portuguese", "Spanish", "Swedish", "Other",
                                        "Arabic",  "Greek",   "Hebrew",  "Turkish"};
    if (languageId < langEnglish || languageId > langTurkish)
        return QStringLiteral("English");
    return QString::fromLatin1(names[languageId]);
}

QString Localiser::languageFilePath(const QString& folder, int languageId)
{
    // English and numbers out of range share the file name without a language part.
    if (languageId <= langEnglish || languageId > langTurkish)
        return folder + QStringLiteral("/quendelLanguageStrings.dat");
    return folder + QStringLiteral("/quendelLanguageStrings.") + languageName(languageId) + QStringLiteral(".dat");
}

bool Localiser::isLanguageAvailable(int languageId) const
{
    if (languageId == langEnglish)
        return true;
    if (languageId < langEnglish || languageId > langTurkish)
        return false;
    return QFileInfo(languageFilePath(m_folder, languageId)).isFile()
        || QFileInfo(languageFilePath(m_userFolder, languageId)).isFile();
}

void Localiser::setLanguage(int languageId, int systemCharset)
{
    m_language = languageId;
    m_systemCharset = systemCharset;
    // Everything a file can set is reset first, because load changes only what a file mentions;
    // otherwise the previous language's font or charset would remain. The reading order starts
    // from the language and an "@rtl" line can override it.
    m_table.clear();
    m_fontName.clear();
    m_fileCharset = -1;
    m_rightToLeft = languageId == langArabic || languageId == langHebrew;
    // A language switched after preparing loads at once; before, prepare loads it.
    loadLanguage(languageId);
}

void Localiser::prepare()
{
    // An empty table means nothing was loaded, so the files are tried again; a filled table is
    // left alone.
    if (m_table.isEmpty())
        loadLanguage(m_language);
}

void Localiser::loadLanguage(int languageId)
{
    if (languageId <= langEnglish || languageId > langTurkish)
        return;
    // The shipped file first, then the user's copy over it: the user's texts win.
    load(languageFilePath(m_folder, languageId));
    // The result of load is ignored because either file may be absent.
    load(languageFilePath(m_userFolder, languageId));
}

// Adds to the current state instead of replacing it, which is what lets a second file override
// single entries of the first. Returns false, with nothing changed, when the file cannot be
// opened.
bool Localiser::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'@')) {
            const qsizetype eq = line.indexOf(u'=');
            if (eq < 0)
                continue;
            // For "@font=Arial" the equals sign is at 5, so the four characters from 1 give
            // "font". Names are compared in lower case, and unknown ones are ignored.
            const QString name = line.mid(1, eq - 1).trimmed().toLower();
            const QString value = line.mid(eq + 1).trimmed();
            if (name == u"font")
                m_fontName = value;
            else if (name == u"rtl")
                m_rightToLeft = value == u"1" || value.compare(u"true", Qt::CaseInsensitive) == 0;
            else if (name == u"charset") {
                bool ok = false;
                const int charset = value.toInt(&ok);
                // A value that is not a number leaves the charset of an earlier file in force.
                if (ok)
                    m_fileCharset = charset;
            }
            continue;
        }
        const qsizetype tab = line.indexOf(u'\t');
        if (tab <= 0)
            continue;
        // insert replaces the value of an existing key, so the last entry read wins.
        m_table.insert(unescape(line.left(tab)), unescape(line.mid(tab + 1)));
    }
    return true;
}

QString Localiser::translate(const QString& key) const
{
    const auto it = m_table.constFind(key);
    return fillPlaces(it == m_table.constEnd() ? key : it.value(), m_arguments);
}

int Localiser::getCharset() const
{
    // A charset from the language file comes first; -1 means that no file gave one. Languages
    // without a code of their own here use the system charset passed to setLanguage.
    if (m_fileCharset >= 0)
        return m_fileCharset;
    switch (m_language) {
    case langArabic: return 178;
    case langGreek: return 161;
    case langHebrew: return 177;
    case langTurkish: return 162;
    default: return m_systemCharset;
    }
}

QString Localiser::getFontName() const { return m_fontName; }

// With the single argument "A", "<ST> to <ST>" becomes "A to <ST>". Arguments beyond the number of
// places are dropped.
QString Localiser::fillPlaces(const QString& text, const QStringList& arguments)
{
    if (arguments.isEmpty())
        return text;
    QString out;
    qsizetype pos = 0;
    for (const QString& argument : arguments) {
        // The search runs over the original text and never over the output, so an argument that
        // itself contains "<ST>" is not filled again.
        const qsizetype at = text.indexOf(kPlace, pos);
        if (at < 0)
            break;
        out += QStringView(text).mid(pos, at - pos);
        out += argument;
        pos = at + kPlace.size();
    }
    out += QStringView(text).mid(pos);
    return out;
}
