/*
 * Merges the shipped and the user's translations of one language into rows, lets them be edited
 * and writes the user's part back. load() reads the shipped file first and lays the user's copy
 * over it, so each row keeps both texts apart. The setters change the user's side and raise the
 * modified flag, which a successful save() lowers. Row numbers are positions in the list, and they
 * stay valid until the next load() because rows are only appended.
 */
#include "text/clsTranslationTable.h"

#include "platform/Localiser.h"
#include "util/modBasicFileOperations.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTextStream>

bool clsTranslationTable::load(int languageId, const QString& shippedFolder, const QString& userFolder)
{
    // The old table is cleared before the language is checked, so a refused load leaves no rows
    // behind, and save() then refuses the same language.
    m_entries.clear();
    m_userSettings.clear();
    m_modified = false;
    m_language = languageId;
    if (languageId <= langEnglish || languageId > langTurkish)
        return false;
    const QString shipped = shippedFolder.isEmpty() ? Localiser::defaultLanguageFolder() : shippedFolder;
    m_userFolder = userFolder.isEmpty() ? Localiser::defaultUserLanguageFolder() : userFolder;

    QHash<QString, int> rows;
    for (const auto& [english, translation] : Localiser::readEntries(Localiser::languageFilePath(shipped, languageId))) {
        // When the shipped file repeats an English text, its first translation stands.
        if (rows.contains(english))
            continue;
        rows.insert(english, int(m_entries.size()));
        m_entries.append({english, translation, QString(), true});
    }
    for (const auto& [english, translation] : Localiser::readEntries(getUserFilePath())) {
        const auto it = rows.constFind(english);
        // An English text the shipped file lacks becomes a row of its own with an empty shipped
        // translation.
        if (it == rows.constEnd()) {
            rows.insert(english, int(m_entries.size()));
            m_entries.append({english, QString(), translation, false});
        } else if (translation != m_entries[*it].shipped) {
            // A later line for the same English text replaces an earlier one here, unlike in the
            // shipped file.
            m_entries[*it].custom = translation;
        }
    }
    // A second pass collects the "@" lines, because save() rewrites the whole file and would
    // otherwise drop them. If the file cannot be opened, there are simply no settings to keep.
    QFile user(getUserFilePath());
    if (user.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&user);
        in.setEncoding(QStringConverter::Utf8);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            if (line.startsWith(u'@'))
                m_userSettings.append(line);
        }
    }
    return true;
}

QString clsTranslationTable::getUserFilePath() const { return Localiser::languageFilePath(m_userFolder, m_language); }

QString clsTranslationTable::getTranslation(int row) const
{
    if (row < 0 || row >= m_entries.size())
        return {};
    const Entry& e = m_entries.at(row);
    return e.custom.isEmpty() ? e.shipped : e.custom;
}

void clsTranslationTable::setTranslation(int row, const QString& text)
{
    if (row < 0 || row >= m_entries.size())
        return;
    Entry& e = m_entries[row];
    // Typing the shipped text back in clears the customisation: with "Datei" shipped, entering
    // "Datei" stores an empty custom text, and getTranslation still returns "Datei".
    const QString custom = text == e.shipped ? QString() : text;
    if (custom == e.custom)
        return;
    e.custom = custom;
    m_modified = true;
}

int clsTranslationTable::addEntry(const QString& english, const QString& translation)
{
    for (const Entry& e : m_entries)
        if (!english.isEmpty() && e.english == english)
            return -1;
    m_entries.append({english, QString(), translation, false});
    m_modified = true;
    return int(m_entries.size()) - 1;
}

void clsTranslationTable::setEnglishText(int row, const QString& english)
{
    // The English of a shipped row is fixed because it is the key by which the text is looked up.
    if (row < 0 || row >= m_entries.size() || m_entries.at(row).fromShippedFile || m_entries.at(row).english == english)
        return;
    m_entries[row].english = english;
    m_modified = true;
}

bool clsTranslationTable::save(QString* error)
{
    // Also refuses a table whose load() was turned down.
    if (m_language <= langEnglish || m_language > langTurkish) {
        if (error)
            *error = QStringLiteral("English has no translation table.");
        return false;
    }
    QString text = QStringLiteral("# The texts of %1 customised on this computer; they take precedence over the "
                                  "shipped language file.\n")
                       .arg(Localiser::languageName(m_language));
    for (const QString& setting : m_userSettings)
        text += setting + u'\n';
    // Tracks the English texts already written, so of two rows with the same English the first one
    // with a custom text is saved.
    QHash<QString, bool> written;
    for (const Entry& e : m_entries) {
        // Neither a text without English nor a second row of the same English can be looked up.
        if (e.english.isEmpty() || e.custom.isEmpty() || written.contains(e.english))
            continue;
        written.insert(e.english, true);
        text += Localiser::escapeText(e.english) + u'\t' + Localiser::escapeText(e.custom) + u'\n';
    }
    // The user's folder may not exist before the first save.
    if (!QDir().mkpath(m_userFolder)) {
        if (error)
            *error = QStringLiteral("The folder %1 cannot be created.").arg(m_userFolder);
        return false;
    }
    if (!modBasicFileOperations::replaceFile(getUserFilePath(), text.toUtf8(), error))
        return false;
    // The flag is lowered only after the file is replaced, so a failed save still counts as
    // unsaved changes.
    m_modified = false;
    return true;
}
