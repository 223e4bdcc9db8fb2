#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class DrawSurface;
class clsBarcode;

// The member set of the symbology renderers that a linear barcode holds for its code: their own
// options, copied and kept as a tagged block inside the barcode's text, and the drawing of bars and
// readable text. A renderer without a member answers neutrally and the caller goes on.
class infBarcodeRenderer
{
public:
    virtual ~infBarcodeRenderer() = default;

    // Copies the options of a renderer of the same class.
    virtual void assignObject(const infBarcodeRenderer* other) { Q_UNUSED(other); }
    // The content of the renderer's block, or empty text when the barcode's text has none.
    virtual void readObject(const QString& text) { Q_UNUSED(text); }
    virtual QString writeObject() const { return {}; }
    virtual QString getSaveTag() const { return {}; }
    // The block's name in older documents (Code 39, Code 128, UCC/EAN-128, Code 39 Full ASCII, Australia Post).
    virtual QString getOldSaveTag() const { return {}; }
    // Draws bars and readable text of the barcode with its box's top-left corner at x, y; true
    // only when everything was drawn.
    virtual bool renderBarcode(DrawSurface* device, qint32 x, qint32 y, const QString& data, clsBarcode& barcode) = 0;

    // Options that only some symbologies have.
    virtual void setCheckDigitMethod(int method) { Q_UNUSED(method); }
    virtual int getCheckDigitMethod() const { return 0; }
    virtual void setUseStartStopBitsInCheckDigit(bool value) { Q_UNUSED(value); }
    virtual bool getUseStartStopBitsInCheckDigit() const { return false; }
    virtual void setCode128CodeSet(int codeSet) { Q_UNUSED(codeSet); }
    virtual int getCode128CodeSet() const { return 0; }
    virtual void setAustraliaPostFormat(int format) { Q_UNUSED(format); }
    virtual int getAustraliaPostFormat() const { return 0; }
    virtual void setIsISBN13Format(bool value) { Q_UNUSED(value); }
    virtual bool getIsISBN13Format() const { return false; }
};

using BarcodeRendererPtr = std::unique_ptr<infBarcodeRenderer>;
