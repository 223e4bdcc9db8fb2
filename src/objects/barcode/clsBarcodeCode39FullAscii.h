#pragma once

#include "objects/barcode/infBarcodeRenderer.h"
#include "objects/barcode/modBarcodeRendering.h"
#include "platform/BarcodeEncoder.h"
#include "platform/TaggedTextSerializer.h"

// Code 39 Full ASCII: every ASCII character, shown as Code 39 is.
class clsBarcodeCode39FullAscii : public infBarcodeRenderer
{
public:
    QString getSaveTag() const override { return QStringLiteral("Code39FullAscii"); }

    QString getOldSaveTag() const override { return QStringLiteral("Code 39 Full Ascii"); }

    void assignObject(const infBarcodeRenderer* other) override
    {
        if (other)
            m_method = other->getCheckDigitMethod();
    }

    QString writeObject() const override
    {
        const auto& s = TaggedTextSerializer::instance();
        return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("CheckDigitMethod"), m_method));
    }
    void readObject(const QString& text) override
    {
        m_method = TaggedTextSerializer::instance().readInt(text, QStringLiteral("CheckDigitMethod"), 0);
    }

    // 0 MOD 43, 1 MOD 11, 2 UCC MOD 10, 3 MSI MOD 10, 4 UNISON MOD 10.
    void setCheckDigitMethod(int method) override { m_method = method; }
    int getCheckDigitMethod() const override { return m_method; }

    bool renderBarcode(DrawSurface* device, qint32 x, qint32 y, const QString& data, clsBarcode& barcode) override
    {
        return modBarcodeRendering::renderStandard(device, x, y, data, barcode, BarcodeEncoder::bcCode39FullAscii,
                                                   &modBarcodeRendering::textWithCheck);
    }

private:
    int m_method = BarcodeEncoder::cdMod43;
};
