#pragma once

#include "objects/barcode/infBarcodeRenderer.h"
#include "objects/barcode/modBarcodeRendering.h"
#include "platform/BarcodeEncoder.h"

// Interleaved 2 of 5: digits in pairs, a leading zero added to an odd count.
class clsBarcodeInterleaved2Of5 : public infBarcodeRenderer
{
public:
    bool renderBarcode(DrawSurface* device, qint32 x, qint32 y, const QString& data, clsBarcode& barcode) override
    {
        return modBarcodeRendering::renderStandard(device, x, y, data, barcode, BarcodeEncoder::bcInterleaved2Of5,
                                                   &modBarcodeRendering::encoderText);
    }
};
