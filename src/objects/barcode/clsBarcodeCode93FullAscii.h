/*
 * Draws a Code 93 Full ASCII symbol by handing the shared standard routine the encoder type and
 * the function that forms the readable text; the class adds no state of its own.
 */
#pragma once

#include "objects/barcode/infBarcodeRenderer.h"
#include "objects/barcode/modBarcodeRendering.h"
#include "platform/BarcodeEncoder.h"

// Code 93 Full ASCII: every ASCII character, shown as Code 93 is.
class clsBarcodeCode93FullAscii : public infBarcodeRenderer
{
public:
    bool renderBarcode(DrawSurface* device, qint32 x, qint32 y, const QString& data, clsBarcode& barcode) override
    {
        return modBarcodeRendering::renderStandard(device, x, y, data, barcode, BarcodeEncoder::bcCode93FullAscii,
                                                   &modBarcodeRendering::textWithCheck);
    }
};
