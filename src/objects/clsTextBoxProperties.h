#pragma once

#include "objects/infTextLayout.h"

// Text in a box: in one of four directions (0, 90, 180, 270 degrees), with optional word wrap,
// placed at the top, middle or bottom across its lines, and shrunk when substituted values make
// it wider than the line length. A resize changes the box and leaves the font sizes.
class clsTextBoxProperties : public infTextLayout
{
public:
    clsTextBoxProperties() { initializeObject(); }

    bool draw(clsDrawContext& context, const QString& textRTF, qint32 x, qint32 y) override;
    bool modify(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax, QString& textRTF) override;
    // Shrinks the fonts of a text wider than the line length to about a tenth under it.
    void fitToBox(QString& textRTF);
    bool computeCoordinates(const QString& textRTF, const clsBoundingBox& outerBounds) override;
    BoundingBoxPtr getBoundingBox() const override;
    // The centre of the box.
    PointPtr getRefPoint() const override;
    void setAngle(double angle) override { m_angle = angle; }
    double getAngle() const override { return m_angle; }
    void setHAlign(int alignment) override { m_hAlign = alignment; }
    int getHAlign() const { return m_hAlign; }
    void setVAlign(int alignment) { m_vAlign = alignment; }
    int getVAlign() const { return m_vAlign; }
    void setWordWrap(bool value) { m_wordWrap = value; }
    bool getWordWrap() const { return m_wordWrap; }
    void setFitToBox(bool value) { m_fitToBox = value; }
    bool getFitToBox() const { return m_fitToBox; }
    void setBoxWidth(double width) { m_boxWidth = width; }
    double getBoxWidth() const { return m_boxWidth; }
    void setBoxHeight(double height) { m_boxHeight = height; }
    double getBoxHeight() const { return m_boxHeight; }
    // Where the first line starts, from the box's top-left corner.
    PointPtr getStartPoint() const;
    void initializeObject();

    bool assignObject(const clsTextBoxProperties* other);
    bool assignObject(const infPersistentObject& other) override;
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    QString getSaveTag() const override { return QStringLiteral("TextBoxProperties"); }
    QString getClassName() const override { return QStringLiteral("clsTextBoxProperties"); }

    // The length of a line and the length across the lines.
    qint32 getLineLength() const;
    qint32 getCrossLength() const;
    // Where the text block sits across the lines, added to the start point.
    QPoint getVerticalOffset(const QString& textRTF) const;

private:
    double m_angle = 0;
    int m_hAlign = 0;
    int m_vAlign = 0;
    bool m_wordWrap = true;
    bool m_fitToBox = true;
    double m_boxWidth = 1.0;
    double m_boxHeight = 1.0;
};
