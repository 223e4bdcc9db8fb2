#pragma once

#include "base/clsBoundingBox.h"
#include "base/infPersistentObject.h"

#include <QImage>
#include <QRect>

#include <memory>

// How a captured or loaded image is processed (crop, flip, angle, brightness, contrast,
// exposure) and three settings of the screens that edit it.
class clsImageAttributes : public infPersistentObject
{
public:
    clsImageAttributes();

    bool assignObject(const clsImageAttributes* other);
    bool assignObject(const infPersistentObject& other) override;
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    bool isSameAs(const clsImageAttributes* other) const;
    QString getSaveTag() const override { return QStringLiteral("ImageAttributes"); }
    QString getClassName() const override { return QStringLiteral("clsImageAttributes"); }

    void setMeasuringUnit(int unit) { m_measuringUnit = unit; }
    int getMeasuringUnit() const { return m_measuringUnit; }
    void setMaintainAspectRatio(bool value) { m_maintainAspectRatio = value; }
    bool getMaintainAspectRatio() const { return m_maintainAspectRatio; }
    void setCropEnabled(bool value) { m_cropEnabled = value; }
    bool getCropEnabled() const { return m_cropEnabled; }
    void setCropBounds(const clsBoundingBox* box) { m_cropBounds->assignObject(box); }
    std::shared_ptr<clsBoundingBox> getCropBounds() const { return m_cropBounds; }
    void setFlip(int flip) { m_flip = flip; }
    int getFlip() const { return m_flip; }
    void setAngle(int angle) { m_angle = angle; }
    int getAngle() const { return m_angle; }
    void setBrightness(int value) { m_brightness = value; }
    int getBrightness() const { return m_brightness; }
    void setContrast(int value) { m_contrast = value; }
    int getContrast() const { return m_contrast; }
    void setExposure(double value) { m_exposure = value; }
    double getExposure() const { return m_exposure; }
    // The picture with the attributes applied in the fixed order crop, adjust, flip, rotate; the
    // crop box refers to the incoming picture. A picture that cannot be processed comes back as it was.
    QImage getProcessedImage(const QImage& picture) const;
    // The three adjustments in one pass over the pixels; neutral values (0, 0, 1.0) change nothing.
    static QImage adjustImage(const QImage& picture, int brightness, int contrast, double exposure);
    // The crop box in pixels of the picture, shrunk to fit and moved inside it.
    QRect getCropRectInPixels(const QImage& picture) const;
    // Picture units are thousandths of an inch at the picture's natural size (its own resolution,
    // 96 dots per inch when it has none).
    static double getPictureDpiX(const QImage& picture);
    static double getPictureDpiY(const QImage& picture);
    static int pixelsToPictureUnits(int pixels, double dpi);
    static int pictureUnitsToPixels(int units, double dpi);

    void setExtensionFilterIndex(int index) { m_extensionFilterIndex = index > 0 ? index : 1; }
    int getExtensionFilterIndex() const { return m_extensionFilterIndex; }

private:
    int m_measuringUnit = 1;
    bool m_maintainAspectRatio = true;
    bool m_cropEnabled = false;
    std::shared_ptr<clsBoundingBox> m_cropBounds;
    int m_flip = 0;
    int m_angle = 0;
    int m_brightness = 0;
    int m_contrast = 0;
    double m_exposure = 1.0;
    int m_extensionFilterIndex = 1;
};
