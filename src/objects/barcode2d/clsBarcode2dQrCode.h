#pragma once

#include "objects/barcode2d/infBarcode2dSymbology.h"

class DrawSurface;

// The QR Code symbology: four settings over the outside QR Code encoder, which gives the module
// matrix. It sizes (ComputeNumOfModules) and draws (drawQRCode) the symbol itself.
class clsBarcode2dQrCode : public infBarcode2dSymbology
{
public:
    enum DataFormat : int { dfAuto = 0, dfAlphaNumeric = 1, dfNumeric = 2, dfByte = 3 };
    enum EccLevel : int { elL = 0, elM = 1, elQ = 2, elH = 3 };

    QString getClassName() const override { return QStringLiteral("clsBarcode2dQrCode"); }
    QString getBarcodeIdentifier() const override { return QStringLiteral("QRCODE"); }
    bool isAspectLocked() const override { return true; }

    int getDataFormat() const { return m_dataFormat; }
    void setDataFormat(int value) { m_dataFormat = value; }
    int getVersion() const { return m_version; }
    void setVersion(int value) { m_version = value; }
    int getEccLevel() const { return m_eccLevel; }
    void setEccLevel(int value) { m_eccLevel = value; }
    int getModuleSize() const { return m_moduleSize; }
    void setModuleSize(int value) { m_moduleSize = value; }

    // Modules along one side: 4 x version + 17, the version being the fixed one or the smallest
    // that holds the data with this data format and level (17 when nothing holds it).
    int ComputeNumOfModules(const QString& data) const;
    // The matrix of the data as the encoder gives it ("*" dark, CR LF after each row); empty text
    // with a message when the data cannot be encoded with these settings.
    QString getModuleMatrix(const QString& data, QString& errorMessage) const;
    // Draws the dark modules in black at left, top, unrotated; false when nothing was drawn.
    bool drawQRCode(DrawSurface* device, const QString& data, qint32 left, qint32 top) const;

    QString getSaveTag() const override { return QStringLiteral("QRCode"); }
    void readObject(const QString& block) override;
    QString writeObject() const override;
    void assignBarcodeObject(const infBarcode2dSymbology* other) override;

private:
    int m_dataFormat = dfAuto;
    int m_version = 0;
    int m_eccLevel = elM;
    int m_moduleSize = 40;
};
