#pragma once

#include "base/infPersistentObject.h"

#include <memory>

class clsCompositeField;
class clsDrawContext;

// One track of a card's magnetic stripe: whether it is encoded, its bit density, its encoding
// standard (0 ISO, 1 Custom) and the composite text it encodes, resolved for every card and cut
// to what the track can hold.
class clsTrackData : public infPersistentObject
{
public:
    enum EncodingStandard : int { esISO = 0, esCustom = 1 };

    clsTrackData();

    bool assignObject(const infPersistentObject& other) override;
    void setTrackEnabled(bool enabled) { m_enabled = enabled; }
    bool isTrackEnabled() const { return m_enabled; }
    void setBitsPerInch(int bits) { m_bitsPerInch = bits; }
    int getBitsPerInch() const { return m_bitsPerInch; }
    void setEncodingStandard(int standard) { m_standard = standard; }
    int getEncodingStandard() const { return m_standard; }
    // Copies the field in; none empties the data.
    void setCompositeField(const clsCompositeField* field);
    // The owned field itself.
    std::shared_ptr<clsCompositeField> getCompositeField() const { return m_data; }
    // The data resolved for the card the context draws, refined for the track (1 to 3).
    QString getRefinedData(clsDrawContext& context, int track) const;

    QString writeObject() const override;
    bool readObject(const QString& text) override;
    QString getSaveTag() const override { return QStringLiteral("TrackData"); }
    QString getClassName() const override { return QStringLiteral("clsTrackData"); }

private:
    bool m_enabled = false;
    int m_bitsPerInch = 75;
    int m_standard = esISO;
    std::shared_ptr<clsCompositeField> m_data;
};
