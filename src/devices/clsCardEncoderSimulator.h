#pragma once

#include "devices/infCardEncoder.h"

#include <QList>
#include <QMap>
#include <QStringList>

// A card encoder that encodes nothing: it records every call with its arguments and answers with
// scripted replies, one per call of an operation in turn, then the standing reply of success.
class clsCardEncoderSimulator : public infCardEncoder
{
public:
    enum Kind : int { ekChip = 0, ekRFID = 1, ekStripe = 2 };
    struct Call
    {
        QString operation; // "encodeCard", "endEncoding", "encodeMagneticStripe", "encodeRfidTag", ...
        QStringList arguments;
    };
    struct Entry
    {
        int kind;
        QString data; // chip: the record XML; RFID: the data; stripe: the tracks joined by '|'
    };

    static QString successReply() { return QStringLiteral("<commandresult><resultcode>0</resultcode></commandresult>"); }
    static QString failureReply(int code, const QString& message);

    bool encodeCard(const QString& settings, const QString& printerName, qintptr deviceHandle, int printerType,
                    bool standAlone, const QString& recordXml, QString& reply, int encoderPause) override;
    bool endEncoding(const QString& settings, const QString& printerName, qintptr deviceHandle, int printerType,
                     QString& reply) override;
    bool encodeMagneticStripe(const QString& track1, const QString& track2, const QString& track3,
                              const QString& printerName, int printerType, qintptr deviceHandle, QString& reply,
                              int encoderPause) override;
    bool encodeRfidTag(const QString& data, const QString& printerName, int printerType, int tagKind,
                       const RfidEncoderConfig* rfidSettings, int reserved, QString& reply,
                       int encoderPause) override;
    bool showConfiguration(QString& settings, const QString& recordXml, bool secondEncoder, bool firstEncoderReady,
                           bool& accepted) override;
    bool validateSettings(const QString&) override { return m_configured; }

    void setConfigured(bool configured) { m_configured = configured; }
    // The component itself fails (as when it is not installed).
    void setBroken(bool broken) { m_broken = broken; }
    // Replies for the next calls of an operation, in order.
    void scriptReplies(const QString& operation, const QStringList& replies) { m_script[operation] += replies; }
    // The nth encoding of that kind (1-based) and every one after it answers code 5; 0 never.
    void failFrom(int kind, int nth) { m_failFrom[kind] = nth; }
    // What showConfiguration gives back and whether it is accepted.
    void setConfiguration(const QString& settings, bool accepted)
    {
        m_newSettings = settings;
        m_accept = accepted;
    }

    QList<Call> calls() const { return m_calls; }
    QStringList operations() const;
    // Encodings answered with success, in order.
    QList<Entry> entries() const { return m_entries; }
    QList<Entry> entriesOf(int kind) const;

private:
    bool answer(const QString& operation, int kind, const QStringList& arguments, const QString& data,
                QString& reply);

    bool m_configured = true;
    bool m_broken = false;
    QMap<QString, QStringList> m_script;
    int m_failFrom[3] = {0, 0, 0};
    int m_count[3] = {0, 0, 0};
    QString m_newSettings;
    bool m_accept = true;
    QList<Call> m_calls;
    QList<Entry> m_entries;
};
