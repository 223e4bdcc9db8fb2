#pragma once

#include "devices/infCardEncoder.h"

#include <QList>

// An encoder that encodes nothing: it records what it was asked to encode and fails where told.
class clsCardEncoderSimulator : public infCardEncoder
{
public:
    enum Kind : int { ekChip = 0, ekRFID = 1, ekStripe = 2 };
    struct Entry
    {
        int kind;
        QString data; // stripe tracks joined by '|'
    };

    bool isChipEncoderConfigured(const QString&) override { return m_configured; }
    bool encodeChip(const QString& data, QString& error) override { return record(ekChip, data, error); }
    bool encodeRFID(const QString& data, QString& error) override { return record(ekRFID, data, error); }
    bool encodeMagStripe(const QStringList& tracks, QString& error) override
    {
        return record(ekStripe, tracks.join(QLatin1Char('|')), error);
    }

    void setConfigured(bool configured) { m_configured = configured; }
    // The nth encoding of that kind (1-based) fails, and every one after it; 0 never.
    void failFrom(int kind, int nth) { m_failFrom[kind] = nth; }
    // Encodings done, in order (failed ones are not listed).
    QList<Entry> entries() const { return m_entries; }
    QList<Entry> entriesOf(int kind) const;

private:
    bool record(int kind, const QString& data, QString& error);

    bool m_configured = true;
    int m_failFrom[3] = {0, 0, 0};
    int m_count[3] = {0, 0, 0};
    QList<Entry> m_entries;
};
