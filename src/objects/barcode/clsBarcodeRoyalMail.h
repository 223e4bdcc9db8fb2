#pragma once

#include "objects/barcode/infBarcodeRenderer.h"
#include "objects/barcode/modBarcodeRendering.h"
#include "platform/BarcodeEncoder.h"

// Royal Mail four-state customer code: bars 21 wide every 42, 200 high, the text always below.
class clsBarcodeRoyalMail : public infBarcodeRenderer
{
public:
    bool renderBarcode(DrawSurface* device, qint32 x, qint32 y, const QString& data, clsBarcode& barcode) override
    {
        return modBarcodeRendering::renderPostal(device, x, y, data, barcode, BarcodeEncoder::bcRoyalMail);
    }
};
