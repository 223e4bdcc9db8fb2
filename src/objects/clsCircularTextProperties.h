#pragma once

#include "objects/infTextLayout.h"

// Text on an ellipse (a circle when symmetric): the box gives the radii, each paragraph runs on
// its own ring from the start angle; direction 0 counter-clockwise with the tops of the letters
// toward the centre, any other value clockwise with the tops outward. A resize changes the
// ellipse and leaves the font sizes.
class clsCircularTextProperties : public infTextLayout
{
public:
    bool draw(clsDrawContext& context, const QString& textRTF, qint32 x, qint32 y) override;
    bool modify(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax, QString& textRTF) override;
    bool computeCoordinates(const QString& textRTF, const clsBoundingBox& outerBounds) override;
    BoundingBoxPtr getBoundingBox() const override;
    // The centre.
    PointPtr getRefPoint() const override;
    void setAngle(double angle) override { m_angle = angle; }
    double getAngle() const override { return m_angle; }
    void setHAlign(int alignment) override { m_hAlign = alignment; }
    int getHAlign() const { return m_hAlign; }
    void setVAlign(int alignment) { m_vAlign = alignment; }
    int getVAlign() const { return m_vAlign; }
    void setSpacing(double spacing) { m_spacing = spacing; }
    double getSpacing() const { return m_spacing; }
    void setDirection(int direction) { m_direction = direction; }
    int getDirection() const { return m_direction; }
    void setRx(double r) { m_rx = r; }
    double getRx() const { return m_rx; }
    void setRy(double r) { m_ry = r; }
    double getRy() const { return m_ry; }
    void setRd(double r) { m_rd = r; }
    double getRd() const { return m_rd; }
    void setSymmetric(bool value) { m_symmetric = value; }
    bool getSymmetric() const { return m_symmetric; }

    bool assignObject(const clsCircularTextProperties* other);
    bool assignObject(const infPersistentObject& other) override;
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    QString getSaveTag() const override { return QStringLiteral("CircularTextProperties"); }
    QString getClassName() const override { return QStringLiteral("clsCircularTextProperties"); }

private:
    double m_angle = 0;
    int m_hAlign = 0;
    int m_vAlign = 0;
    double m_spacing = 0;
    int m_direction = 1;
    double m_rx = 0;
    double m_ry = 0;
    double m_rd = 0;
    bool m_symmetric = true;
};
