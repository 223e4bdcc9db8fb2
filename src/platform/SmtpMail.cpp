/*
 * Turns a message into the text sent over SMTP, with its checked recipient list and an optional
 * calendar invitation. Address lists stay raw in the object and are parsed again by each method
 * that needs them, so recipients(), toMime() and toICalendar() apply the same check. toMime()
 * builds from the inside out: text parts, then images, then the invitation, each layer wrapping
 * the previous body. toMime() and toICalendar() make new random identifiers on each call.
 */
#include "platform/SmtpMail.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>

namespace {
const QByteArray kCrLf = "\r\n";

// A bare address: no blanks, brackets, quotes or controls; one "@" with a dotted or plain host.
bool isPlainAddress(const QString& address)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?"
                                                      "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*$"));
    return address.size() <= 254 && re.match(address).hasMatch();
}

// Control characters count as not plain, so a line break in the subject is encoded and cannot end
// the header line. "ü" becomes =?UTF-8?B?w7w=?=, while printable ASCII passes unchanged.
QByteArray encodedWord(const QString& text)
{
    bool ascii = true;
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            ascii = false;
    if (ascii)
        return text.toLatin1();
    return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray b = data.toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < b.size(); i += 76)
        out += b.mid(i, 76) + kCrLf;
    return out;
}

QByteArray textPart(const QByteArray& type, const QString& text)
{
    QString normalised = text;
    // All breaks become LF first, since turning LF into CR LF directly would make CR CR LF out of
    // an existing CR LF.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    normalised.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return "Content-Type: " + type + "; charset=UTF-8" + kCrLf + "Content-Transfer-Encoding: base64" + kCrLf + kCrLf
           + base64Lines(normalised.toUtf8());
}

// Each part brings its own header lines and blank line; the result again starts with Content-Type,
// so it can itself be a part of another multipart.
QByteArray multipart(const QByteArray& subtype, const QList<QByteArray>& parts, const QByteArray& extra = {})
{
    // An underscore does not occur in base64, so the encoded content cannot contain the boundary;
    // the random part keeps nested boundaries distinct.
    const QByteArray boundary = "=_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray out = "Content-Type: multipart/" + subtype + "; boundary=\"" + boundary + "\"" + extra + kCrLf + kCrLf;
    for (const QByteArray& part : parts)
        out += "--" + boundary + kCrLf + part + kCrLf;
    out += "--" + boundary + "--" + kCrLf;
    return out;
}

QByteArray imageType(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "image/jpeg";
    if (suffix == QLatin1String("gif"))
        return "image/gif";
    return "image/bmp";
}

// Text values of iCalendar: backslash, ";", "," and line breaks escaped.
QString icalText(const QString& text)
{
    QString out;
    for (QChar c : text) {
        // CR is dropped further down and LF written as backslash n, so CR LF yields one break and
        // a lone CR none.
        if (c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(','))
            out += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            continue;
        else if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            continue;
        else
            out += c;
    }
    return out;
}

// Lines longer than 75 octets are folded (CR LF and a blank), never inside a UTF-8 sequence.
QByteArray icalLine(const QString& line)
{
    const QByteArray utf8 = line.toUtf8();
    QByteArray out;
    int used = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so a fold waits for the next byte that
        // starts one.
        const bool continuation = (uchar(utf8[i]) & 0xC0) == 0x80;
        if (used >= 74 && !continuation) {
            out += kCrLf + ' ';
            // The blank after the fold counts as the first octet: 100 ASCII characters come out as
            // 74, then the blank and 26.
            used = 1;
        }
        out += utf8[i];
        ++used;
    }
    return out + kCrLf;
}

QString icalTime(const QDateTime& when) { return when.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")); }

QString bareAddress(const QString& entry)
{
    // The last "<" is taken, so a display name may contain one. Without any "<" the entry comes
    // back whole and, ending in ">", fails the address check.
    const int open = entry.lastIndexOf(QLatin1Char('<'));
    return open >= 0 ? entry.mid(open + 1).chopped(1).trimmed() : entry;
}
} // namespace

QStringList SmtpMail::parseAddresses(const QString& list, QStringList* refused)
{
    QStringList out;
    QString normalised = list;
    normalised.replace(QLatin1Char(';'), QLatin1Char(','));
    for (const QString& raw : normalised.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString entry = raw.trimmed();
        if (entry.isEmpty())
            continue;
        QString address = entry;
        // Trimming removed breaks at the ends, so this finds inner ones. Clearing the address
        // sends the entry to refused even when its bracketed part would pass.
        if (entry.contains(QLatin1Char('\r')) || entry.contains(QLatin1Char('\n'))) {
            address.clear();
        } else if (entry.endsWith(QLatin1Char('>'))) {
            address = bareAddress(entry);
        }
        if (isPlainAddress(address))
            out << address;
        else if (refused)
            *refused << entry;
    }
    return out;
}

QStringList SmtpMail::recipients(QStringList* refused, QString* reason) const
{
    QStringList all = parseAddresses(m_to, refused) + parseAddresses(m_cc, refused) + parseAddresses(m_bcc, refused);
    // Compared exactly, case included, and done before the limit: an address in both To and Cc
    // counts once.
    all.removeDuplicates();
    if (all.isEmpty()) {
        if (reason)
            *reason = QStringLiteral("The message has no valid recipient.");
        return {};
    }
    if (all.size() > kMaxRecipients) {
        if (reason)
            *reason = QStringLiteral("The message names %1 recipients; at most %2 are sent.").arg(all.size()).arg(kMaxRecipients);
        return {};
    }
    return all;
}

QByteArray SmtpMail::toICalendar(const QDateTime& now) const
{
    // Without a start the event begins now; without an end it ends when it starts.
    const QDateTime start = m_calendarStart.isValid() ? m_calendarStart : now;
    const QDateTime end = m_calendarEnd.isValid() ? m_calendarEnd : start;
    QByteArray out;
    const QStringList lines = {
        QStringLiteral("BEGIN:VCALENDAR"), QStringLiteral("PRODID:-//Rallyon//Notification//EN"), QStringLiteral("VERSION:2.0"),
        QStringLiteral("METHOD:REQUEST"), QStringLiteral("BEGIN:VEVENT"),
        QStringLiteral("UID:") + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@rallyon"),
        QStringLiteral("DTSTAMP:") + icalTime(now), QStringLiteral("DTSTART:") + icalTime(start),
        QStringLiteral("DTEND:") + icalTime(end), QStringLiteral("SUMMARY:") + icalText(m_subject),
        QStringLiteral("LOCATION:") + icalText(m_calendarLocation),
        QStringLiteral("DESCRIPTION:") + icalText(m_plainBody),
    };
    for (const QString& line : lines)
        out += icalLine(line);
    if (isPlainAddress(m_settings.getSender()))
        out += icalLine(QStringLiteral("ORGANIZER:mailto:") + m_settings.getSender());
    for (const QString& a : parseAddresses(m_to, nullptr))
        out += icalLine(QStringLiteral("ATTENDEE;RSVP=TRUE:mailto:") + a);
    out += icalLine(QStringLiteral("END:VEVENT")) + icalLine(QStringLiteral("END:VCALENDAR"));
    return out;
}

QByteArray SmtpMail::toMime(const QDateTime& now) const
{
    QByteArray head;
    const QString sender = m_settings.getSender();
    head += "From: " + sender.toLatin1() + kCrLf;
    const QStringList to = parseAddresses(m_to, nullptr);
    if (!to.isEmpty())
        head += "To: " + to.join(QStringLiteral(", ")).toLatin1() + kCrLf;
    // Bcc gets no header line here, as the other recipients would see it.
    const QStringList cc = parseAddresses(m_cc, nullptr);
    if (!cc.isEmpty())
        head += "Cc: " + cc.join(QStringLiteral(", ")).toLatin1() + kCrLf;
    head += "Subject: " + encodedWord(m_subject) + kCrLf;
    head += "Date: " + now.toString(Qt::RFC2822Date).toLatin1() + kCrLf;
    head += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@rallyon>" + kCrLf;
    // No blank line follows: the body starts with its own Content-Type header, which completes the
    // message head.
    head += "MIME-Version: 1.0" + kCrLf;

    // Plain text comes first because mail readers prefer the last alternative they can show.
    QByteArray body = m_bodyIsHtml ? multipart("alternative", {textPart("text/plain", m_plainBody), textPart("text/html", m_htmlBody)})
                                   : textPart("text/plain", m_plainBody);
    QList<QByteArray> images;
    for (int i = 0; i < m_images.size(); ++i) {
        if (m_images[i].isEmpty())
            continue;
        QFile file(m_images[i]);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Numbered by place in the list, so a skipped entry leaves the ids of the others alone:
        // with entry 0 empty, entry 1 is still barcode1.
        const QByteArray id = "barcode" + QByteArray::number(i);
        images << "Content-Type: " + imageType(m_images[i]) + "; name=\"" + id + "\"" + kCrLf + "Content-Transfer-Encoding: base64" + kCrLf
                      + "Content-ID: <" + id + ">" + kCrLf + "Content-Disposition: inline; filename=\"" + id + "."
                      + QFileInfo(m_images[i]).suffix().toLatin1() + "\"" + kCrLf + kCrLf + base64Lines(file.readAll());
    }
    // The text body stays first, as the root that the type parameter describes; the images follow
    // as its resources.
    if (!images.isEmpty())
        body = multipart("related", QList<QByteArray>{body} + images, "; type=\"" + QByteArray(m_bodyIsHtml ? "multipart/alternative" : "text/plain") + "\"");
    if (m_calendar) {
        const QByteArray invite = "Content-Type: text/calendar; charset=UTF-8; method=REQUEST" + kCrLf + "Content-Transfer-Encoding: base64"
                                  + kCrLf + "Content-Disposition: attachment; filename=\"invite.ics\"" + kCrLf + kCrLf
                                  + base64Lines(toICalendar(now));
        // With all options on, the nesting is mixed, holding related, holding alternative; the
        // invitation sits beside the related part.
        body = multipart("mixed", {body, invite});
    }
    return head + body;
}
