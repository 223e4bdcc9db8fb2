/*
 * Turns a text file of identifiers into a list of identifier and time pairs, and such a list back
 * into text for display. readBatchFile decodes the file, splits it into lines and takes the first
 * field as the identifier; it hands the later fields to readBatchDate until one reads as a date or
 * time. The caller supplies now and the locale, so nothing here reads the clock. batchListingText
 * works on the finished list.
 */
#include "tracking/modBatchIdentifiers.h"

#include "util/clsTokenValuePairList.h"

#include <QFile>
#include <QLocale>
#include <QStringDecoder>

namespace modBatchIdentifiers {

namespace {
// The first format that fits the whole text wins. An invalid QTime means that none did, and
// callers test for it.
QTime readTime(const QString& text)
{
    for (const char* format : {"HH:mm:ss", "HH:mm", "H:mm:ss", "H:mm", "HH:mm:ss.zzz"}) {
        const QTime t = QTime::fromString(text, QString::fromLatin1(format));
        if (t.isValid())
            return t;
    }
    return {};
}
} // namespace

QDateTime readBatchDate(const QString& field, const QDateTime& now, const QLocale& locale)
{
    const QString text = field.trimmed();
    if (text.isEmpty() || text.size() > 64)
        return {};
    // ISO 8601 first: it reads the same whatever the locale.
    for (const Qt::DateFormat f : {Qt::ISODateWithMs, Qt::ISODate}) {
        // A text with a UTC offset, such as 2024-03-05T23:15:00Z, is moved to local time, so its
        // date can change as well.
        QDateTime dt = QDateTime::fromString(text, f);
        if (dt.isValid())
            return dt.toLocalTime();
    }
    QString spaced = text;
    const int blank = spaced.indexOf(QLatin1Char(' '));
    // A yyyy-MM-dd date fills indexes 0 to 9, so a blank at 10 puts the time at 11: "2024-03-05
    // 9:07" gives that date at 09:07.
    if (blank == 10) {
        const QDate d = QDate::fromString(spaced.left(10), Qt::ISODate);
        const QTime t = readTime(spaced.mid(11).trimmed());
        if (d.isValid() && t.isValid())
            return QDateTime(d, t);
    }
    if (const QDate d = QDate::fromString(text, Qt::ISODate); d.isValid())
        return QDateTime(d, QTime(0, 0));
    if (const QTime t = readTime(text); t.isValid())
        return QDateTime(now.date(), t);
    // The locale's short date, alone or followed by a time.
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 3)
        return {};
    // With exactly two y in the format, a year read below 1950 gains a hundred: 1924 becomes 2024,
    // while 1960 stays.
    QDate d = locale.toDate(parts.first(), shortFormat);
    // Two-digit years are read in this century, not the one Qt's default guesses.
    if (d.isValid() && d.year() < 1950 && shortFormat.count(QLatin1Char('y')) == 2)
        d = d.addYears(100);
    if (!d.isValid())
        return {};
    if (parts.size() == 1)
        return QDateTime(d, QTime(0, 0));
    QTime t = readTime(parts.at(1));
    if (!t.isValid())
        t = locale.toTime(parts.mid(1).join(QLatin1Char(' ')), QLocale::ShortFormat);
    return t.isValid() ? QDateTime(d, t) : QDateTime();
}

std::unique_ptr<clsTokenValuePairList> readBatchFile(const QString& path, const QDateTime& now, const QLocale& locale)
{
    auto ids = std::make_unique<clsTokenValuePairList>();
    ids->setAllowDuplicateTokens(true);
    if (path.trimmed().isEmpty())
        return ids;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ids;
    // UTF-8 when the bytes are UTF-8, else Latin-1: either way every byte becomes a character.
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    // The pair goes first; otherwise each CRLF would become two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.left(kMaxLineLength).trimmed();
        if (line.isEmpty())
            continue;
        QDateTime when = now;
        const QStringList fields = line.split(QLatin1Char(','));
        const QString id = fields.first().trimmed().left(kMaxIdentifierLength);
        // A line that starts with a comma has no identifier and is dropped, even when a date
        // follows.
        if (id.isEmpty())
            continue;
        // Field 0 is the identifier. In "1234,Lobby,08:15" the second field is no date, so the
        // third sets the time, on the date of now.
        for (int i = 1; i < fields.size(); ++i) {
            const QDateTime dt = readBatchDate(fields.at(i), now, locale);
            if (dt.isValid()) {
                when = dt;
                break;
            }
        }
        ids->addTokenValuePair(id, when);
    }
    return ids;
}

QString batchListingText(const clsTokenValuePairList& ids, const QLocale& locale)
{
    QString text;
    // The list counts from 1, so the last index equals the count.
    for (int i = 1; i <= ids.getNumberOfTokenValuePairs(); ++i) {
        text += ids.getTokenAtIndex(i);
        const QDateTime when = ids.getValueAtIndex(i).toDateTime();
        if (when.isValid() && when.date().year() > 1899)
            text += QStringLiteral("\t\t") + locale.toString(when, QLocale::ShortFormat);
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace modBatchIdentifiers
