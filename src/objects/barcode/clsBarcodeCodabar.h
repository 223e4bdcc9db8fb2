/*
 * Draws a Codabar symbol and keeps the two settings that govern its check digit: the method
 * number, and whether the start and stop characters count in it. Both travel together through
 * copying, writing and reading. Drawing goes to the shared standard routine, which receives the
 * encoder type and a function that forms the readable text.
 */
#pragma once

#include "objects/barcode/infBarcodeRenderer.h"
#include "objects/barcode/modBarcodeRendering.h"
#include "platform/BarcodeEncoder.h"
#include "platform/TaggedTextSerializer.h"

// Codabar: data between start and stop characters A to D, which the text shows as chosen.
class clsBarcodeCodabar : public infBarcodeRenderer
{
public:
    QString getSaveTag() const override { return QStringLiteral("Codabar"); }

    void assignObject(const infBarcodeRenderer* other) override
    {
        // With no source both settings stay as they were; they are not reset to the defaults.
        if (!other)
            return;
        m_method = other->getCheckDigitMethod();
        m_startStopInCheck = other->getUseStartStopBitsInCheckDigit();
    }
    QString writeObject() const override
    {
        const auto& s = TaggedTextSerializer::instance();
        // The two values are joined inside one block, and reading looks each up by its own key, so
        // the keys here and in readObject must stay the same.
        return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("CheckDigitMethod"), m_method)
                                              + s.writeBoolean(QStringLiteral("UseStartStopBitsInCheckDigit"),
                                                               m_startStopInCheck));
    }
    void readObject(const QString& text) override
    {
        const auto& s = TaggedTextSerializer::instance();
        // The fallbacks here and on the next line equal the members' initial values.
        m_method = s.readInt(text, QStringLiteral("CheckDigitMethod"), BarcodeEncoder::cdMod16);
        m_startStopInCheck = s.readBoolean(text, QStringLiteral("UseStartStopBitsInCheckDigit"), false);
    }
    // 5 MOD 16, 6 MOD 10.
    void setCheckDigitMethod(int method) override { m_method = method; }
    int getCheckDigitMethod() const override { return m_method; }
    // The start and stop characters take part in the check digit.
    void setUseStartStopBitsInCheckDigit(bool value) override { m_startStopInCheck = value; }
    bool getUseStartStopBitsInCheckDigit() const override { return m_startStopInCheck; }

    bool renderBarcode(DrawSurface* device, qint32 x, qint32 y, const QString& data, clsBarcode& barcode) override
    {
        return modBarcodeRendering::renderStandard(device, x, y, data, barcode, BarcodeEncoder::bcCodabar,
                                                   &modBarcodeRendering::codabarText);
    }

private:
    int m_method = BarcodeEncoder::cdMod16;
    bool m_startStopInCheck = false;
};
