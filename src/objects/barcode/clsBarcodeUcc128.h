#pragma once

#include "objects/barcode/infBarcodeRenderer.h"
#include "objects/barcode/modBarcodeRendering.h"
#include "platform/BarcodeEncoder.h"
#include "platform/TaggedTextSerializer.h"
#include "util/modDefaults.h"

// UCC/EAN-128: data with parenthesised application identifiers; a text mask sees it without them.
class clsBarcodeUcc128 : public infBarcodeRenderer
{
public:
    QString getSaveTag() const override { return QStringLiteral("UCC128"); }

    QString getOldSaveTag() const override { return QStringLiteral("UCC 128"); }

    void assignObject(const infBarcodeRenderer* other) override
    {
        if (other)
            m_codeSet = other->getCode128CodeSet();
    }

    QString writeObject() const override
    {
        const auto& s = TaggedTextSerializer::instance();
        return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("Code128CodeSet"), m_codeSet));
    }
    void readObject(const QString& text) override
    {
        m_codeSet = TaggedTextSerializer::instance().readInt(text, QStringLiteral("Code128CodeSet"), 0);
    }

    // 0 Auto, 1 A, 2 B, 3 C.
    void setCode128CodeSet(int codeSet) override { m_codeSet = codeSet; }
    int getCode128CodeSet() const override { return m_codeSet; }

    bool renderBarcode(DrawSurface* device, qint32 x, qint32 y, const QString& data, clsBarcode& barcode) override
    {
        return modBarcodeRendering::renderStandard(device, x, y, data, barcode, BarcodeEncoder::bcUcc128,
                                                   &modBarcodeRendering::uccText);
    }

private:
    int m_codeSet = modDefaults::getDefaultCodeSet();
};
