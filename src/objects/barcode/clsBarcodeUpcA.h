#pragma once

#include "objects/barcode/infBarcodeRenderer.h"
#include "objects/barcode/clsBarcodeSupplement2.h"
#include "objects/barcode/clsBarcodeSupplement5.h"
#include "objects/barcode/modBarcodeRendering.h"
#include "platform/BarcodeEncoder.h"

// UPC-A: twelve digits with guard bars, the outer digits in their own cells in the extended style, and an add-on.
class clsBarcodeUpcA : public infBarcodeRenderer
{
public:
    void assignObject(const infBarcodeRenderer* other) override { Q_UNUSED(other); }
    // The add-ons held only answer their width; their bars are part of this symbol's pattern.
    const clsBarcodeSupplement2& getExt2Barcode() const { return m_ext2; }
    const clsBarcodeSupplement5& getExt5Barcode() const { return m_ext5; }

    bool renderBarcode(DrawSurface* device, qint32 x, qint32 y, const QString& data, clsBarcode& barcode) override
    {
        return modBarcodeRendering::renderEanFamily(device, x, y, data, barcode, BarcodeEncoder::bcUpcA);
    }

private:
    clsBarcodeSupplement2 m_ext2;
    clsBarcodeSupplement5 m_ext5;
};
