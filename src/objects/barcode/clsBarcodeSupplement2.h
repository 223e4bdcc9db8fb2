#pragma once

#include "objects/barcode/infBarcodeRenderer.h"
#include "objects/barcode/modBarcodeRendering.h"
#include "platform/BarcodeEncoder.h"

// The two-digit EAN/UPC add-on drawn alone.
class clsBarcodeSupplement2 : public infBarcodeRenderer
{
public:
    // The add-on's width in modules, whatever is asked.
    static int getTotalBarsInOriginalData(const QString& = QString(), bool = false, const void* = nullptr) { return 20; }

    bool renderBarcode(DrawSurface* device, qint32 x, qint32 y, const QString& data, clsBarcode& barcode) override
    {
        return modBarcodeRendering::renderAddOn(device, x, y, data, barcode, BarcodeEncoder::bcSupplement2);
    }
};
