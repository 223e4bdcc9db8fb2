/*
 * Draws a postal barcode and keeps one setting of its own, the format number, which it can copy
 * from another renderer, write as a tagged block and read back. Drawing is a single call to the
 * shared postal routine with the encoder's Australia Post type.
 */
#pragma once

#include "objects/barcode/infBarcodeRenderer.h"
#include "objects/barcode/modBarcodeRendering.h"
#include "platform/BarcodeEncoder.h"
#include "platform/TaggedTextSerializer.h"

// Australia Post four-state customer barcode in one of its four formats.
class clsBarcodeAustraliaPost : public infBarcodeRenderer
{
public:
    QString getSaveTag() const override { return QStringLiteral("AustraliaPost"); }
    QString getOldSaveTag() const override { return QStringLiteral("Australia Post"); }
    void assignObject(const infBarcodeRenderer* other) override
    {
        // The getter belongs to the renderer interface, so the source may be another kind of
        // renderer; null leaves the current format as it is.
        if (other)
            m_format = other->getAustraliaPostFormat();
    }
    QString writeObject() const override
    {
        const auto& s = TaggedTextSerializer::instance();
        return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("AustraliaPostFormat"), m_format));
    }
    void readObject(const QString& text) override
    {
        // The fallback 0 matches the format of a new object.
        m_format = TaggedTextSerializer::instance().readInt(text, QStringLiteral("AustraliaPostFormat"), 0);
    }
    // 0 Standard Customer Barcode, 1 Customer Barcode 2, 2 Customer Barcode 3, 3 Reply Paid Barcode.
    void setAustraliaPostFormat(int format) override { m_format = format; }
    int getAustraliaPostFormat() const override { return m_format; }

    bool renderBarcode(DrawSurface* device, qint32 x, qint32 y, const QString& data, clsBarcode& barcode) override
    {
        return modBarcodeRendering::renderPostal(device, x, y, data, barcode, BarcodeEncoder::bcAustraliaPost);
    }

private:
    int m_format = 0;
};
