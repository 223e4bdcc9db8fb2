#pragma once

#include "base/infPersistentObject.h"

#include <memory>

class clsCompositeField;

// One chip encoding set of a card: whether it is encoded, by which method (0 the card encoder,
// 1 a pass-through command printed on the card printer, 2 an outside encoder program), the
// program's path, the card encoder's own settings text (kept unread), the chip type (0 contact,
// 1 contactless) and the composite text it encodes.
class clsChipData : public infPersistentObject
{
public:
    enum EncodingMethod : int { emEncoder = 0, emPassthrough = 1, emExternal = 2 };
    enum ChipType : int { ctContact = 0, ctContactless = 1 };

    clsChipData();

    bool assignObject(const infPersistentObject& other) override;
    void setEncodeChip(bool encode) { m_encode = encode; }
    bool getEncodeChip() const { return m_encode; }
    void setEncodingMethod(int method) { m_method = method; }
    int getEncodingMethod() const { return m_method; }
    void setEncoder(const QString& path) { m_encoder = path; }
    QString getEncoder() const { return m_encoder; }
    // Copies the field in; none empties the data.
    void setDataToEncode(const clsCompositeField* field);
    std::shared_ptr<clsCompositeField> getDataToEncode() const { return m_data; }
    void setQuendelEncoderSettings(const QString& settings) { m_settings = settings; }
    QString getQuendelEncoderSettings() const { return m_settings; }
    void setChipType(int type) { m_chipType = type; }
    int getChipType() const { return m_chipType; }

    QString writeObject() const override;
    bool readObject(const QString& text) override;
    QString getSaveTag() const override { return QStringLiteral("ChipData"); }
    QString getClassName() const override { return QStringLiteral("clsChipData"); }

private:
    bool m_encode = false;
    int m_method = emEncoder;
    QString m_encoder;
    std::shared_ptr<clsCompositeField> m_data;
    QString m_settings;
    int m_chipType = ctContact;
};
