/*
 * Turns a typed command sequence into the bytes for a turnstile in two steps: the text is split
 * into items, then each item becomes one byte or its UTF-8 text. Validation uses the same split,
 * number test and rounding as encoding, so the two must change together.
 */
#include "tracking/modTurnstileCommands.h"

#include "text/modL10.h"

#include <cmath>

namespace modTurnstileCommands {

namespace {

// An item that reads as a number, surrounding blanks allowed; fractions round to the nearest.
bool readNumber(const QString& item, double& value)
{
    bool ok = false;
    value = item.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

QStringList parseTurnstileCommands(const QString& sequence)
{
    QStringList items;
    QString rest = sequence.trimmed();
    while (!rest.isEmpty()) {
        const qsizetype comma = rest.indexOf(u',');
        const QString item = comma < 0 ? rest : rest.left(comma);
        if (!item.isEmpty())
            items.append(item);
        // Trimming here drops the blanks after a comma, while blanks before a comma stay with
        // their item: "OPEN , 1" gives "OPEN " and "1".
        rest = comma < 0 ? QString() : rest.mid(comma + 1).trimmed();
    }
    return items;
}

QByteArray encodeTurnstileCommands(const QStringList& items, bool* ok)
{
    QByteArray bytes;
    for (const QString& item : items) {
        double value = 0;
        if (readNumber(item, value)) {
            const double code = std::round(value);
            // The range is tested after rounding: 255.4 is sent as byte 255, while 255.5 becomes
            // 256 and empties the whole result.
            if (code < 0 || code > 255) {
                if (ok)
                    *ok = false;
                return {};
            }
            bytes.append(char(int(code)));
        } else {
            // Text goes out as written: letters beyond Latin-1 are not turned into "?".
            bytes.append(item.toUtf8());
        }
    }
    if (ok)
        *ok = true;
    return bytes;
}

bool validateTurnstileCommands(const QString& sequence, QString* error)
{
    for (const QString& item : parseTurnstileCommands(sequence)) {
        double value = 0;
        if (readNumber(item, value) && (std::round(value) < 0 || std::round(value) > 255)) {
            if (error)
                *error = modL10::translate(QStringLiteral("The command '<ST>' is not a character code from 0 to 255."),
                                           {item.trimmed()});
            return false;
        }
    }
    return true;
}

} // namespace modTurnstileCommands
