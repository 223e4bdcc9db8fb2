/*
 * Draws an industrial 2 of 5 symbol through the shared standard routine, passing the encoder type
 * and the function that supplies the readable text; the class adds no state of its own.
 */
#pragma once

#include "objects/barcode/infBarcodeRenderer.h"
#include "objects/barcode/modBarcodeRendering.h"
#include "platform/BarcodeEncoder.h"

// Industrial (standard) 2 of 5: digits, each in its bars only.
class clsBarcodeStandard2Of5 : public infBarcodeRenderer
{
public:
    bool renderBarcode(DrawSurface* device, qint32 x, qint32 y, const QString& data, clsBarcode& barcode) override
    {
        return modBarcodeRendering::renderStandard(device, x, y, data, barcode, BarcodeEncoder::bcStandard2Of5,
                                                   &modBarcodeRendering::encoderText);
    }
};
