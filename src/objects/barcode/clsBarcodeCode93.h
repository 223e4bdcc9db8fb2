#pragma once

#include "objects/barcode/infBarcodeRenderer.h"
#include "objects/barcode/modBarcodeRendering.h"
#include "platform/BarcodeEncoder.h"

// Code 93: the readable text as Code 39 shows it, with the start character of Code 93.
class clsBarcodeCode93 : public infBarcodeRenderer
{
public:
    bool renderBarcode(DrawSurface* device, qint32 x, qint32 y, const QString& data, clsBarcode& barcode) override
    {
        return modBarcodeRendering::renderStandard(device, x, y, data, barcode, BarcodeEncoder::bcCode93,
                                                   &modBarcodeRendering::textWithCheck);
    }
};
