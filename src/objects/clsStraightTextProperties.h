#pragma once

#include "objects/clsRTFCtrlPts.h"
#include "objects/infTextLayout.h"

// Straight text: the rich text drawn as straight lines turned as a whole by the angle, with extra
// character spacing and optional horizontal stretching. It keeps the four corners of the turned
// text rectangle relative to their own bounding box, and turns an edge drag into a new font size
// (and, when allowed, a new stretch).
class clsStraightTextProperties : public infTextLayout
{
public:
    bool draw(clsDrawContext& context, const QString& textRTF, qint32 x, qint32 y) override;
    bool modify(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax, QString& textRTF) override;
    bool computeCoordinates(const QString& textRTF, const clsBoundingBox& outerBounds) override;
    BoundingBoxPtr getBoundingBox() const override;
    // One of nine points of the turned rectangle: vertical alignment x 3 + horizontal alignment.
    PointPtr getRefPoint() const override;
    void setAngle(double angle) override { m_angle = angle; }
    double getAngle() const override { return m_angle; }
    void setHAlign(int alignment) override { m_hAlign = alignment; }
    int getHAlign() const { return m_hAlign; }
    void setVAlign(int alignment) { m_vAlign = alignment; }
    int getVAlign() const { return m_vAlign; }
    void setSpacing(double spacing) { m_spacing = spacing; }
    double getSpacing() const { return m_spacing; }
    void setWidthScaling(double factor) { m_widthScaling = factor; }
    double getWidthScaling() const { return m_widthScaling; }
    void allowWidthScaling(bool allow) { m_allowWidthScaling = allow; }
    bool isWidthScalingAllowed() const { return m_allowWidthScaling; }
    std::shared_ptr<clsRTFCtrlPts> getRTFCtrlPts() const { return m_corners; }

    bool assignObject(const clsStraightTextProperties* other);
    bool assignObject(const infPersistentObject& other) override;
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    QString getSaveTag() const override { return QStringLiteral("StraightTextProperties"); }
    QString getClassName() const override { return QStringLiteral("clsStraightTextProperties"); }

private:
    double m_angle = 0;
    int m_hAlign = 0;
    int m_vAlign = 0;
    double m_spacing = 0;
    bool m_allowWidthScaling = false;
    double m_widthScaling = 1.0;
    std::shared_ptr<clsRTFCtrlPts> m_corners = std::make_shared<clsRTFCtrlPts>();
};
