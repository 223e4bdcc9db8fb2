#pragma once

#include "objects/barcode/infBarcodeRenderer.h"
#include "objects/barcode/clsBarcodeEan13.h"
#include "objects/barcode/modBarcodeRendering.h"
#include "platform/BarcodeEncoder.h"

// ISSN: the serial number as an EAN-13 with the 977 prefix, its title line on the other side of the digits.
class clsBarcodeIssn : public infBarcodeRenderer
{
public:
    void assignObject(const infBarcodeRenderer* other) override { Q_UNUSED(other); }
    const clsBarcodeEan13& getEan13Barcode() const { return m_ean13; }

    bool renderBarcode(DrawSurface* device, qint32 x, qint32 y, const QString& data, clsBarcode& barcode) override
    {
        return modBarcodeRendering::renderEanFamily(device, x, y, data, barcode, BarcodeEncoder::bcIssn);
    }

private:
    clsBarcodeEan13 m_ean13;
};
