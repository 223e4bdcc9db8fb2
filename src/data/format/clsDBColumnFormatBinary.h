#pragma once

#include "devices/clsImageAttributes.h"
#include "util/infPersistentObject.h"

#include <QImage>

#include <memory>

// The settings of a column that stores images: capture, image processing, reduction before
// storing (0 none, 1 file size, 2 fit in width by height, 3 exactly width by height), and the
// stored image format (-1 the session's default) with its JPEG quality.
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
    // The compression method for JPEG (format 2), 0 for every other format.
    int getVerifiedCompressionMethod() const { return m_imageFormat == 2 ? m_compressionMethod : 0; }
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
    int m_autoReduceMethod = 0;
    int m_maxImageSize = 1000;
    int m_maxImageWidth = 300;
    int m_maxImageHeight = 300;
    int m_imageFormat = -1;
    int m_compressionMethod = 256;
};
