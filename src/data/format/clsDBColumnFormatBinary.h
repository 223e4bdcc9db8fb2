#pragma once

#include "data/format/clsImageAttributes.h"
#include "base/infPersistentObject.h"

#include <QImage>

#include <memory>

// The image format a picture is stored in; the numbers are stored in documents and options.
enum ImageFormat : int {
    ifSessionDefault = -1, // a column that leaves it to the recordset options
    ifBitmap = 0,
    ifOLEBitmap = 1,       // a bitmap wrapped as an OLE object
    ifJPEG = 2,
    ifPNG = 3,
    ifTIFF = 4,
    ifMonoBitmap = 5,      // one bit per pixel
    ifMonoTIFF = 6,
};

// The JPEG quality of stored pictures (the "compression method").
enum JpegQuality : int { jqBest = 128, jqGood = 256, jqNormal = 512, jqAverage = 1024, jqWorst = 2048 };

// How a picture is reduced before it is stored.
enum AutoReduceMethod : int {
    armNone = 0,
    armFileSize = 1,      // to at most the maximum file size
    armFitDimensions = 2, // to fit in the maximum width by height
    armSetDimensions = 3, // to exactly the maximum width by height
};

// The settings of a column that stores images: capture, image processing, reduction before
// storing, and the stored image format with its JPEG quality.
class clsDBColumnFormatBinary : public infPersistentObject
{
public:
    clsDBColumnFormatBinary();

    bool assignObject(const clsDBColumnFormatBinary* other);
    bool assignObject(const infPersistentObject& other) override;
    // Takes the content of the "BinaryColumnFormat" block.
    bool readObject(const QString& text) override;
    // The block, not followed by CR LF.
    QString writeObject() const override;
    void setDeviceName(const QString& name) { m_deviceName = name; }
    QString getDeviceName() const { return m_deviceName; }
    void setShowDeviceSelection(bool value) { m_showDeviceSelection = value; }
    bool getShowDeviceSelection() const { return m_showDeviceSelection; }
    void setActionAfterCapture(int action) { m_actionAfterCapture = action; }
    int getActionAfterCapture() const { return m_actionAfterCapture; }
    // Copies the attributes (defaults when none are given) into the own object.
    void setImageAttributes(const clsImageAttributes* attributes);
    std::shared_ptr<clsImageAttributes> getImageAttributes() const { return m_imageAttributes; }
    void setAutoReduceMethod(int method) { m_autoReduceMethod = method; }
    int getAutoReduceMethod() const { return m_autoReduceMethod; }
    void setMaxImageSize(int kilobytes) { m_maxImageSize = kilobytes; }
    int getMaxImageSize() const { return m_maxImageSize; }
    void setMaxImageWidth(int pixels) { m_maxImageWidth = pixels; }
    int getMaxImageWidth() const { return m_maxImageWidth; }
    void setMaxImageHeight(int pixels) { m_maxImageHeight = pixels; }
    int getMaxImageHeight() const { return m_maxImageHeight; }
    void setImageFormat(int format) { m_imageFormat = format; }
    int getImageFormat() const { return m_imageFormat; }
    void setCompressionMethod(int method) { m_compressionMethod = method; }
    int getCompressionMethod() const { return m_compressionMethod; }
    // The compression method for JPEG, 0 for every other format.
    int getVerifiedCompressionMethod() const { return m_imageFormat == ifJPEG ? m_compressionMethod : 0; }
    QString getSaveTag() const override { return QStringLiteral("BinaryColumnFormat"); }
    QString getClassName() const override { return QStringLiteral("clsDBColumnFormatBinary"); }
    bool isSameAs(const clsDBColumnFormatBinary* other) const;
    // The picture unchanged.
    QImage getFormattedData(const QImage& picture) const { return picture; }

private:
    QString m_deviceName;
    bool m_showDeviceSelection = true;
    int m_actionAfterCapture = 1;
    std::shared_ptr<clsImageAttributes> m_imageAttributes;
    int m_autoReduceMethod = armNone;
    int m_maxImageSize = 1000;
    int m_maxImageWidth = 300;
    int m_maxImageHeight = 300;
    int m_imageFormat = ifSessionDefault;
    int m_compressionMethod = jqGood;
};
