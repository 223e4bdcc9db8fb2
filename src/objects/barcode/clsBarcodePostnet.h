#pragma once

#include "objects/barcode/infBarcodeRenderer.h"
#include "objects/barcode/modBarcodeRendering.h"
#include "platform/BarcodeEncoder.h"

// POSTNET: tall and short bars every 45 thousandths of an inch, the digits always below.
class clsBarcodePostnet : public infBarcodeRenderer
{
public:
    bool renderBarcode(DrawSurface* device, qint32 x, qint32 y, const QString& data, clsBarcode& barcode) override
    {
        return modBarcodeRendering::renderPostal(device, x, y, data, barcode, BarcodeEncoder::bcPostnet);
    }
};
