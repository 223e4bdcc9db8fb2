/*
 * Stands in for a card encoder by recording calls and answering with prepared replies. The
 * encoding calls and endEncoding flatten their arguments to strings and pass through answer(),
 * which picks the reply, applies the planned failure and logs successful encodings.
 * showConfiguration keeps its own path, since it gives back settings instead of a reply. At the
 * end, modCardEncoder holds the one encoder shared by the program.
 */
#include "devices/clsCardEncoderSimulator.h"

#include <QXmlStreamWriter>

QString clsCardEncoderSimulator::failureReply(int code, const QString& message)
{
    QString xml;
    QXmlStreamWriter w(&xml);
    w.writeStartElement(QStringLiteral("commandresult"));
    w.writeTextElement(QStringLiteral("resultcode"), QString::number(code));
    w.writeTextElement(QStringLiteral("errormessage"), message);
    w.writeEndElement();
    return xml;
}

// The result tells only whether the component could be called; an encoding that fails still
// returns true and carries its code in the reply. A negative kind marks an operation that encodes
// nothing, so it is neither counted nor logged as an entry.
bool clsCardEncoderSimulator::answer(const QString& operation, int kind, const QStringList& arguments,
                                     const QString& data, QString& reply)
{
    // Recorded before the broken check, so calls to a broken component show up in calls() too.
    m_calls.append({operation, arguments});
    if (m_broken)
        return false;
    QStringList& script = m_script[operation];
    if (!script.isEmpty())
        reply = script.takeFirst();
    else
        reply = successReply();
    if (kind >= 0) {
        // Every encoding of the kind counts, whatever its reply. With failFrom(ekStripe, 2) the
        // first stripe succeeds and the second and later ones answer code 5, even where a scripted
        // reply was just taken from the list.
        const int nth = ++m_count[kind];
        if (m_failFrom[kind] > 0 && nth >= m_failFrom[kind])
            reply = failureReply(5, QStringLiteral("The card could not be encoded."));
        // Success is judged by the exact text, so a scripted reply worded differently is not
        // logged, even with result code 0.
        if (reply == successReply())
            m_entries.append({kind, data});
    }
    return true;
}

bool clsCardEncoderSimulator::encodeCard(const QString& settings, const QString& printerName, qintptr deviceHandle,
                                         int printerType, bool standAlone, const QString& recordXml, QString& reply,
                                         int encoderPause)
{
    return answer(QStringLiteral("encodeCard"), ekChip,
                  {settings, printerName, QString::number(deviceHandle), QString::number(printerType),
                   standAlone ? QStringLiteral("1") : QStringLiteral("0"), recordXml, QString::number(encoderPause)},
                  recordXml, reply);
}

bool clsCardEncoderSimulator::endEncoding(const QString& settings, const QString& printerName, qintptr deviceHandle,
                                          int printerType, QString& reply)
{
    return answer(QStringLiteral("endEncoding"), -1,
                  {settings, printerName, QString::number(deviceHandle), QString::number(printerType)}, {}, reply);
}

bool clsCardEncoderSimulator::encodeMagneticStripe(const QString& track1, const QString& track2, const QString& track3,
                                                   const QString& printerName, int printerType, qintptr deviceHandle,
                                                   QString& reply, int encoderPause)
{
    // Empty tracks keep their place in the entry: tracks A, empty and C are logged as "A||C".
    return answer(QStringLiteral("encodeMagneticStripe"), ekStripe,
                  {track1, track2, track3, printerName, QString::number(printerType), QString::number(deviceHandle),
                   QString::number(encoderPause)},
                  QStringList{track1, track2, track3}.join(QLatin1Char('|')), reply);
}

bool clsCardEncoderSimulator::encodeRfidTag(const QString& data, const QString& printerName, int printerType,
                                            int tagKind, const RfidEncoderConfig* rfidSettings, int reserved,
                                            QString& reply, int encoderPause)
{
    // Of the RFID configuration only its presence is recorded, as "settings" or an empty string.
    return answer(QStringLiteral("encodeRfidTag"), ekRFID,
                  {data, printerName, QString::number(printerType), QString::number(tagKind),
                   rfidSettings ? QStringLiteral("settings") : QString(), QString::number(reserved),
                   QString::number(encoderPause)},
                  data, reply);
}

bool clsCardEncoderSimulator::showConfiguration(QString& settings, const QString& recordXml, bool secondEncoder,
                                                bool firstEncoderReady, bool& accepted)
{
    // The settings are recorded as they came in, before an accepted call overwrites them.
    m_calls.append({QStringLiteral("showConfiguration"),
                    {settings, recordXml, secondEncoder ? QStringLiteral("1") : QStringLiteral("0"),
                     firstEncoderReady ? QStringLiteral("1") : QStringLiteral("0")}});
    if (m_broken)
        return false;
    // When not accepted, the caller's settings stay untouched.
    accepted = m_accept;
    if (accepted)
        settings = m_newSettings;
    return true;
}

QStringList clsCardEncoderSimulator::operations() const
{
    QStringList names;
    for (const Call& c : m_calls)
        names << c.operation;
    return names;
}

QList<clsCardEncoderSimulator::Entry> clsCardEncoderSimulator::entriesOf(int kind) const
{
    QList<Entry> of;
    for (const Entry& e : m_entries)
        if (e.kind == kind)
            of.append(e);
    return of;
}

namespace modCardEncoder {
namespace {
// A function-local static is created on first use, so the order in which other statics are
// initialised does not matter. It is null until setEncoder is called.
std::shared_ptr<infCardEncoder>& encoder()
{
    static std::shared_ptr<infCardEncoder> e;
    return e;
}
} // namespace

void setEncoder(std::shared_ptr<infCardEncoder> e) { encoder() = std::move(e); }
std::shared_ptr<infCardEncoder> getEncoder() { return encoder(); }
} // namespace modCardEncoder
