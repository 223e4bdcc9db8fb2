#pragma once

#include "document/clsKeptSection.h"

#include <QStringList>

class clsDrawContext;
class clsWDOSession;

// A document's encoding modules: the contact chip, the RFID tag and the three magnetic-stripe
// tracks of each card, each with the text it encodes; "<<Column>>" in a text takes the column's
// value in the record being printed. The stored text of the section is kept as it is read; the
// encoding settings are held for the print run that sets them.
class clsIDModules : public clsKeptSection
{
public:
    QString getSaveTag() const override { return QStringLiteral("IDModules"); }
    QString getClassName() const override { return QStringLiteral("clsIDModules"); }
    bool assignObject(const infPersistentObject& other) override;
    bool isSerialized() const { return false; }
    bool needsSerialUpdate(clsDrawContext&) const { return false; }
    bool isLinkedWithDB(const clsWDOSession*) const { return false; }
    bool containsDBField(const QString&) const { return false; }
    bool containsAnyDBField() const { return false; }
    bool requiresPrompting() const { return false; }
    bool setProperty(int, const QVariant&) { return false; }
    void draw(clsDrawContext&) {}

    // Contact chip: whether any encoding is enabled, its encoder settings and its data.
    bool isAnyChipEncodingEnabled() const { return m_chipEnabled; }
    void setChip(bool enabled, const QString& data, const QString& encoderSettings = {})
    {
        m_chipEnabled = enabled;
        m_chipData = data;
        m_chipSettings = encoderSettings;
    }
    QString getChipData() const { return m_chipData; }
    QString getChipEncoderSettings() const { return m_chipSettings; }
    bool isRFIDEnabled() const { return m_rfidEnabled; }
    void setRFID(bool enabled, const QString& data)
    {
        m_rfidEnabled = enabled;
        m_rfidData = data;
    }
    QString getRFIDData() const { return m_rfidData; }
    // Track 1 to 3; an empty text leaves the track off.
    void setMagStripeTrack(int track, const QString& data);
    QStringList getMagStripeTracks() const { return m_tracks; }
    bool isAnyTrackEnabled() const;

    // The text with every "<<Column>>" replaced by the value in the context's current record.
    static QString resolve(const QString& text, const clsDrawContext& context);

private:
    bool m_chipEnabled = false;
    QString m_chipData;
    QString m_chipSettings;
    bool m_rfidEnabled = false;
    QString m_rfidData;
    QStringList m_tracks{QString(), QString(), QString()};
};
