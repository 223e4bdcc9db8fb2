/*
 * Turns raw texts, paths, dates and table-type numbers into the forms that the data-source kinds
 * need, using free functions that keep no state between calls. Input that can't be used gives a
 * neutral result instead of an error: 0, False, an empty text, the input itself or the table type.
 * The path functions all build on one search for the last separator, so they agree on where the
 * folder ends and the file name starts. The table-type functions map between stored type numbers
 * and the coarser categories.
 */
#include "data/kinds/HelperUtilities.h"

#include "platform/recordset/AdoTypes.h"
#include "platform/recordset/AdoCriteria.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace StringUtilities {

bool compareText(const QString& a, const QString& b, bool ignoreCase)
{
    return a.compare(b, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

double toNumber(const QString& text)
{
    // The pattern is anchored only at the start, so trailing text is ignored: "12,5 kg" matches
    // "12,5" and gives 12.5. With two separators the match stops at the second.
    static const QRegularExpression re(QStringLiteral("^\\s*[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][-+]?\\d+)?"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return 0;
    QString number = m.captured(0).trimmed();
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    return number.toDouble();
}

QString getBooleanText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
// Any non-zero number counts as True, so -1 and 1 give the same text here and in the next
// function.
QString getBooleanTextForMinusOneOrZero(int value) { return getBooleanText(value != 0); }
QString getBooleanTextForOneOrZero(int value) { return getBooleanText(value != 0); }

QString getBooleanTextForFoxProLogical(const QString& value)
{
    // Trimming and upper-casing let " .t. " match; a text outside the three spellings, an empty
    // one included, gives False.
    const QString v = value.trimmed().toUpper();
    return getBooleanText(v == QLatin1String(".T.") || v == QLatin1String("T") || v == QLatin1String(".Y."));
}

QString capitalizeText(const QString& text)
{
    QString result = text.toLower();
    bool start = true;
    // The flag stays set over characters that are neither letters nor spaces, so "(abc DEF"
    // becomes "(Abc Def", while "jean-luc" becomes "Jean-luc" because a hyphen starts no new word.
    for (QChar& c : result) {
        if (start && c.isLetter()) {
            c = c.toUpper();
            start = false;
        } else if (c.isSpace()) {
            start = true;
        }
    }
    return result;
}

QString maskText(const QString& text, const QString& maskCharacter)
{
    // Only the first mask character is used and the length is kept: "abcd" with "*#" gives "****".
    // An empty mask returns the text unmasked.
    return maskCharacter.isEmpty() ? text : maskCharacter.left(1).repeated(text.size());
}

} // namespace StringUtilities

namespace GeneralUtilities {
bool isEmptyValue(const QVariant& value) { return Ado::isEmptyValue(value); }
} // namespace GeneralUtilities

namespace CollectionUtilities {
bool containsText(const QString& text, const QStringList& collection) { return collection.contains(text); }
} // namespace CollectionUtilities

namespace FileSystemUtilities {

// Gives -1 when the path has no separator. Callers rely on that: adding 1 makes the file name
// start at position 0.
static int lastSeparator(const QString& path)
{
    return qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

QString getFolderPart(const QString& filePath)
{
    const int at = lastSeparator(filePath);
    return at < 0 ? QString() : filePath.left(at);
}

QString normalizeFolder(const QString& folderPath)
{
    QString f = folderPath.trimmed();
    // Stopping at one character keeps the root "/" from becoming an empty path.
    while (f.size() > 1 && (f.endsWith(QLatin1Char('/')) || f.endsWith(QLatin1Char('\\'))))
        f.chop(1);
    return f;
}

QString getFileNamePart(const QString& filePath) { return filePath.mid(lastSeparator(filePath) + 1); }

QString getFileExtension(const QString& filePath)
{
    // Searching the name alone keeps a dot in a folder from counting: "C:\v1.2\data" has no
    // extension.
    const QString name = getFileNamePart(filePath);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString removeFileExtension(const QString& fileName)
{
    const int sep = lastSeparator(fileName);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // The folder part stays in the result. With neither dot nor separator both positions are -1,
    // so the name comes back unchanged.
    return dot > sep ? fileName.left(dot) : fileName;
}

bool fileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }
bool folderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

bool isWebAddress(const QString& path)
{
    static const QRegularExpression re(QStringLiteral("^(https?|ftp)://"), QRegularExpression::CaseInsensitiveOption);
    return re.match(path.trimmed()).hasMatch();
}

} // namespace FileSystemUtilities

namespace DateUtilities {

QString getDatePattern(int index)
{
    static const char* patterns[] = {"M/d/yyyy", "M/d/yy", "MM/dd/yy", "MM/dd/yyyy", "yy/MM/dd", "yyyy-MM-dd",
                                     "dd-MMM-yy", "d/M/yyyy", "dd/MM/yyyy", "dd.MM.yyyy", "dddd, MMMM d, yyyy",
                                     "MMMM d, yyyy"};
    // The bound must equal the number of patterns above; change both together and add new patterns
    // at the end.
    return index >= 0 && index < 12 ? QLatin1String(patterns[index]) : QString();
}

QString getTimePattern(int index)
{
    static const char* patterns[] = {"h:mm:ss AP", "hh:mm:ss AP", "H:mm:ss", "HH:mm:ss"};
    return index >= 0 && index < 4 ? QLatin1String(patterns[index]) : QString();
}

QString toProgramDatePattern(const QString& windowsPattern)
{
    QString p = windowsPattern;
    p.replace(QStringLiteral("tt"), QStringLiteral("AP"));
    p.replace(QStringLiteral("AM/PM"), QStringLiteral("AP"));
    return p;
}

// Not an exact inverse of toProgramDatePattern: "AM/PM" becomes "AP" there and comes back as "tt".
QString toWindowsDatePattern(const QString& programPattern)
{
    QString p = programPattern;
    p.replace(QStringLiteral("AP"), QStringLiteral("tt"));
    return p;
}

QString formatDateTimePreview(const QString& dateTimeText, int option)
{
    const QDateTime d = AdoCriteria::parseDateLiteral(dateTimeText);
    // Text that can't be read as a date is shown as it was entered.
    if (!d.isValid())
        return dateTimeText;
    const QLocale locale;
    switch (option) {
    case dtoDate: return locale.toString(d.date(), QLocale::ShortFormat);
    case dtoTime: return locale.toString(d.time(), QLocale::LongFormat);
    default: return locale.toString(d, QLocale::ShortFormat);
    }
}

} // namespace DateUtilities

namespace TableTypeUtilities {

bool isJoinNameCandidate(const QString& name) { return !name.trimmed().isEmpty(); }

int getCategoryOfTableType(int tableType)
{
    switch (tableType) {
    case ttTable: return tcatTables;
    case ttView: return tcatViews;
    case ttFunction: case ttProcedure: case ttOtherQuery: return tcatStoredQueries;
    case ttCustomJoin: return tcatCustomJoins;
    default: return tcatTables;
    }
}

// Gives one representative type per category, so a round trip can change the type: ttProcedure (3)
// goes to tcatStoredQueries (2) and comes back as ttFunction (2). tcatAll and unknown numbers give
// ttTable.
int getTableTypeOfCategory(int category)
{
    switch (category) {
    case tcatViews: return ttView;
    case tcatStoredQueries: return ttFunction;
    case tcatCustomJoins: return ttCustomJoin;
    default: return ttTable;
    }
}

bool isTableTypeListedForUsers(int tableType)
{
    return tableType == ttTable || tableType == ttView || tableType == ttFunction;
}

} // namespace TableTypeUtilities
