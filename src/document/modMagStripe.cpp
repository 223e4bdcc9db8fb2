/*
 * Cuts magnetic-stripe data down to what a track may hold, wraps it in the command a card printer
 * type expects and draws that command on the printer's page. encodeTracks is the entry for a whole
 * card: one printer type goes to the installed card encoder, while for the others all three texts
 * are checked before the first command is built and drawn. Refinement is a separate step that the
 * drawing path does not call, so texts go into the commands as passed. The printer type decides
 * prefix, terminator and whether there is a command at all.
 */
#include "document/modMagStripe.h"

#include "base/modCLShare.h"
#include "document/infCardEncodingSteps.h"
#include "platform/RichTextBox.h"
#include "render/clsDrawContext.h"
#include "render/clsRtfBox.h"
#include "render/modSTF.h"
#include "text/modPrinterKinds.h"

namespace modMagStripe {

namespace {
QString isoSet(int track)
{
    // The sentinels "%", ";" and "?" are left out, as are "~" and "|", so text refined under ISO
    // cannot contain a command mark that checkTrackText refuses.
    switch (track) {
    case 1: return QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ$^()/- ");
    case 2:
    case 3: return QStringLiteral("0123456789=");
    default: return {};
    }
}
} // namespace

QString getTrackCharacterSet(int standard, int track)
{
    // Custom ignores the track number: every track gets the 95 printable ASCII characters, which
    // include "~", "?" and "|".
    if (standard == 1) {
        QString printable;
        for (char16_t c = 32; c <= 126; ++c)
            printable += QChar(c);
        return printable;
    }
    return isoSet(track);
}

QString getTrackMaxLength(int standard, int track)
{
    if (standard == 1)
        return QStringLiteral("255");
    switch (track) {
    case 1: return QStringLiteral("78");
    case 2: return QStringLiteral("39");
    case 3: return QStringLiteral("106");
    default: return {};
    }
}

QString refineTrackData(const QString& text, int standard, int track)
{
    // An unknown ISO track has an empty maximum, which toInt turns into 0, so the result is empty.
    const int max = getTrackMaxLength(standard, track).toInt();
    const QString allowed = getTrackCharacterSet(standard, track);
    const qsizetype n = qMin<qsizetype>(text.size(), max);
    QString result;
    result.reserve(n);
    // Only the first n characters are looked at: a dropped one makes no room for a later one.
    for (qsizetype i = 0; i < n; ++i) {
        // Upper-casing comes before the lookup because the ISO sets have no lower-case letters. On
        // track 2, "12a=3" becomes "12=3": the "A" is not in the set and is dropped.
        const QChar c = standard == 0 ? text.at(i).toUpper() : text.at(i);
        if (allowed.contains(c))
            result += c;
    }
    return result;
}

bool hasTrackCommands(int printerType)
{
    // These types must match the cases in getTrackCommandPrefix; a type added only there would
    // still get an empty prefix, since this test runs first.
    switch (printerType) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 10: case 11: case 12: case 13: case 14: case 16:
        return true;
    default:
        return false;
    }
}

QString getTrackCommandPrefix(int track, int printerType, int coercivity, bool windowsXP)
{
    if (track < 1 || track > 3 || !hasTrackCommands(printerType))
        return {};
    const QString n = QString::number(track);
    // Coercivity shows only in types 2 and 14: high on track 1 gives "~1,COEH," for type 2, low on
    // track 2 gives "~SP:M:L:2:" for type 14. Any value but 0 or 1 leaves that part out.
    const QString c = coercivity == 0 ? QStringLiteral("COEL,") : coercivity == 1 ? QStringLiteral("COEH,") : QString();
    const QString h = coercivity == 0 ? QStringLiteral("L:") : coercivity == 1 ? QStringLiteral("H:") : QString();
    // ISO start sentinels: "%" before track 1, ";" before tracks 2 and 3.
    const QString sentinel = track == 1 ? QStringLiteral("%") : QStringLiteral(";");
    switch (printerType) {
    case 0: case 10: return QStringLiteral("~") + n;
    case 1: case 3: return QStringLiteral("~") + n + sentinel;
    case 2: return QStringLiteral("~") + n + QStringLiteral(",") + c;
    case 4: case 5: return QStringLiteral("|") + n;
    case 11: return QStringLiteral("~@1,") + n + QStringLiteral(",0,");
    case 12: case 13: return QStringLiteral("~?") + n;
    case 14: return QStringLiteral("~SP:M:") + h + n + QStringLiteral(":");
    case 16:
        if (track == 3)
            return windowsXP ? QStringLiteral("~3+") : QStringLiteral("~3;");
        return QStringLiteral("~") + n + sentinel;
    default: return {};
    }
}

QString getTrackCommandTerminator(int printerType)
{
    // Types 2 and 11 have commands but no terminator, so an empty result does not mean that the
    // type lacks commands.
    switch (printerType) {
    case 0: case 10: case 12: case 13: return QStringLiteral("\r\n");
    case 1: case 3: case 14: case 16: return QStringLiteral("?");
    case 4: case 5: return QStringLiteral("|");
    default: return {};
    }
}

QString buildTrackCommand(int printerType, int track, const QString& text, int coercivity)
{
    if (text.isEmpty() || !hasTrackCommands(printerType))
        return {};
    // For type 1 and track 2, "123=4" becomes "~2;123=4?".
    return getTrackCommandPrefix(track, printerType, coercivity) + text + getTrackCommandTerminator(printerType);
}

QString checkTrackText(int printerType, int track, const QString& text)
{
    if (text.isEmpty() || !hasTrackCommands(printerType))
        return {};
    const QString terminator = getTrackCommandTerminator(printerType);
    QString bad;
    // "~" is refused for every type with commands and is the one named when both marks occur. The
    // terminator is searched for only when there is one, because every string contains the empty
    // string and types 2 and 11 would otherwise refuse all text.
    if (text.contains(QLatin1Char('~')))
        bad = QStringLiteral("~");
    else if (!terminator.isEmpty() && text.contains(terminator))
        bad = terminator;
    if (bad.isEmpty())
        return {};
    return QStringLiteral("Track %1 holds \"%2\", which this card printer takes as a command; the card was not encoded.")
        .arg(track)
        .arg(bad);
}

bool sendRTBCmd(DrawSurface* device, const QString& command)
{
    if (!device) {
        modCLShare::reportError(QStringLiteral("sendRTBCmd"), 5, QStringLiteral("No printer to draw on."));
        return false;
    }
    clsRtfBox lease;
    const auto box = lease.getRtfBox();
    if (!box) {
        modCLShare::reportError(QStringLiteral("sendRTBCmd"), 5);
        return false;
    }
    box->setText(command);
    box->setSelStart(0);
    box->setSelLength(int(command.size()));
    if (!modSTF::drawTextAt(device, true, 0, 0, box.get(), 0, 0, 1)) {
        modCLShare::reportError(QStringLiteral("sendRTBCmd"), 5);
        return false;
    }
    return true;
}

void sendTrackCommand(DrawSurface* device, int printerType, int track, const QString& text, int coercivity)
{
    const QString command = buildTrackCommand(printerType, track, text, coercivity);
    // An empty track is skipped, so nothing is drawn for it.
    if (!command.isEmpty())
        sendRTBCmd(device, command);
}

void sendTrackCommands(clsDrawContext& context, const QString& track1, const QString& track2, const QString& track3,
                       int coercivity)
{
    const auto device = context.getDrawDevice().getDeviceObject();
    const int type = context.getPrinterType();
    sendTrackCommand(device.get(), type, 1, track1, coercivity);
    sendTrackCommand(device.get(), type, 2, track2, coercivity);
    sendTrackCommand(device.get(), type, 3, track3, coercivity);
}

bool encodeTracks(clsDrawContext& context, const QString& track1, const QString& track2, const QString& track3,
                  int coercivity, QString* error)
{
    const int type = context.getPrinterType();
    // This branch comes before the check because the encoder gets the texts directly, with no
    // command around them that a character could break.
    if (type == modPrinterKinds::ptToppan) {
        auto* steps = modCardEncodingSteps::get();
        if (!steps) {
            if (error)
                *error = QStringLiteral("No card encoder is installed.");
            return false;
        }
        return steps->encodeMagStripe(context, track1, track2, track3);
    }
    const QString tracks[3] = {track1, track2, track3};
    // All tracks are checked before any is drawn, so a "~" in track 3 also keeps tracks 1 and 2
    // from going out and the card is not left half encoded. A printer type without commands passes
    // the check, draws nothing and returns true.
    for (int t = 1; t <= 3; ++t) {
        const QString reason = checkTrackText(type, t, tracks[t - 1]);
        if (!reason.isEmpty()) {
            if (error)
                *error = reason;
            modCLShare::reportError(QStringLiteral("modMagStripe.encodeTracks"), 5, reason);
            return false;
        }
    }
    sendTrackCommands(context, track1, track2, track3, coercivity);
    return true;
}

} // namespace modMagStripe
