/*
 * Draws an ISBN symbol through the shared EAN routine and keeps one flag, which picks the 13-digit
 * or the 10-digit form. The flag can be copied, written and read back.
 */
#pragma once

#include "objects/barcode/infBarcodeRenderer.h"
#include "objects/barcode/clsBarcodeEan13.h"
#include "objects/barcode/modBarcodeRendering.h"
#include "platform/BarcodeEncoder.h"
#include "platform/TaggedTextSerializer.h"

// ISBN (Bookland EAN): the book number as an EAN-13 with the 978 prefix and a title line in ISBN-10 or ISBN-13 form.
class clsBarcodeIsbn : public infBarcodeRenderer
{
public:
    QString getSaveTag() const override { return QStringLiteral("BarcodeISBN"); }
    // A null source sets the flag back to the ISBN-13 form instead of leaving it alone.
    void assignObject(const infBarcodeRenderer* other) override { m_isbn13 = other ? other->getIsISBN13Format() : true; }
    QString writeObject() const override
    {
        const auto& s = TaggedTextSerializer::instance();
        return s.writeBlock(getSaveTag(), s.writeBoolean(QStringLiteral("ISBN13Format"), m_isbn13));
    }
    void readObject(const QString& text) override
    {
        // Blank text leaves the flag as it is; for other text the fallback is the ISBN-13 form.
        if (!text.trimmed().isEmpty())
            m_isbn13 = TaggedTextSerializer::instance().readBoolean(text, QStringLiteral("ISBN13Format"), true);
    }
    void setIsISBN13Format(bool value) override { m_isbn13 = value; }
    bool getIsISBN13Format() const override { return m_isbn13; }
    const clsBarcodeEan13& getEan13Barcode() const { return m_ean13; }

    bool renderBarcode(DrawSurface* device, qint32 x, qint32 y, const QString& data, clsBarcode& barcode) override
    {
        return modBarcodeRendering::renderEanFamily(device, x, y, data, barcode, BarcodeEncoder::bcIsbn);
    }

private:
    bool m_isbn13 = true;
    // Only handed out by its getter; renderBarcode here does not use it.
    clsBarcodeEan13 m_ean13;
};
