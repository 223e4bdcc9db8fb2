#pragma once

#include "objects/clsCircularTextProperties.h"
#include "objects/clsDrawProperties.h"
#include "objects/clsPreciseRect.h"
#include "objects/clsStraightTextProperties.h"
#include "objects/clsTextBoxProperties.h"
#include "objects/infDesignObject.h"

class clsEllipse;
class clsRectangle;

// One piece of formatted text on a design: its rich text, laid out straight (style 0), on an arc
// (1) or in a box (2) by the matching layout, with an optional border and background, and its
// outline in real numbers. All three layouts are kept, so switching the style back restores the
// earlier layout. The text field owns one and draws record values through it.
class clsText : public infDesignObject
{
public:
    enum TextStyle : int { tsStraight = 0, tsCircular = 1, tsBox = 2 };

    clsText();
    ~clsText() override;

    QRegion getWin32RegionInPixels(const DrawSurface* device) const override;
    QPainterPath getWin32Region() const override;
    int getPropertyEditor() const override { return peTextField; }
    QString getObjectIdentifier() const override { return QStringLiteral("text"); }
    const clsPreciseRect& getOutlineRect() const { return m_outline; }
    clsPreciseRect& getOutlineRect() { return m_outline; }
    void setWysiwyg(bool value) { m_wysiwyg = value; }
    bool getWysiwyg() const { return m_wysiwyg; }
    bool assignObject(const clsText* other);
    bool assignObject(const infPersistentObject& other) override;
    BoundingBoxPtr getBoundingBox() const override;
    BoundingBoxPtr getUpdateArea() const override { return getBoundingBox(); }
    void move(qint32 dx, qint32 dy) override;
    void modify(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax) override;
    void reshape(qint32 x, qint32 y, qint32 width, qint32 height) override;
    void resize(qint32 width, qint32 height) override;
    void rescale(double widthRatio, double heightRatio) override;
    void showGhostImage(const DrawSurface* canvas, QPainter* screenDC, qint32 dxMin, qint32 dyMin, qint32 dxMax,
                        qint32 dyMax) const override;
    bool isResizable() const override { return true; }
    bool isAspectLocked() const override;
    bool isCenterLocked() const override { return m_textStyle == tsCircular; }
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    void draw(clsDrawContext& context) override;
    void correctColors(quint32 oldMaskColour, quint32 newMaskColour) override;
    void drawThumbnailPicture(clsDrawContext& context) override;

    // Takes new rich text, shrunk to its box first when the box layout fits it.
    void substituteTextRTF(const QString& textRTF);
    void setTextRTF(const QString& textRTF) { m_textRTF = textRTF; }
    QString getTextRTF() const { return m_textRTF; }
    QString getTextStr() const;
    // The plain text replaces the text, keeping the format of its first character; then as substituteTextRTF.
    void substituteText(const QString& text);
    void replaceText(const QString& text);
    // Copies the given border properties; none resets them.
    void setDrawProperties(const clsDrawProperties* border);
    std::shared_ptr<clsDrawProperties> getDrawProperties() const { return m_border; }
    void setStraightTextProperties(const clsStraightTextProperties* properties);
    std::shared_ptr<clsStraightTextProperties> getStraightTextProperties() const { return m_straight; }
    void setCircularTextProperties(const clsCircularTextProperties* properties);
    std::shared_ptr<clsCircularTextProperties> getCircularTextProperties() const { return m_circular; }
    void setTextBoxProperties(const clsTextBoxProperties* properties);
    std::shared_ptr<clsTextBoxProperties> getTextBoxProperties() const { return m_box; }
    void setTextStyle(int style) { m_textStyle = style; }
    int getTextStyle() const { return m_textStyle; }
    double getLeft() const { return m_outline.getLeft(); }
    double getTop() const { return m_outline.getTop(); }
    double getWidth() const { return m_outline.getWidth(); }
    double getHeight() const { return m_outline.getHeight(); }
    void setEditable(bool value) { m_isEditable = value; }
    bool IsEditable() const { return m_isEditable; }
    void setTransformable(bool value) { m_isTransformable = value; }
    bool IsTransformable() const { return m_isTransformable; }
    bool isPointOnObject(qint32 x, qint32 y) const override;
    bool isRectOnObject(const clsBoundingBox* box) const override;
    ControlPointsPtr getControlPoints() const override;
    // Lays the text out again, keeping its reference point where it was; false without a layout.
    bool recalculateBounds();
    bool setProperty(int property, const QVariant& value) override;
    QVariant getProperty(int property) const override;
    bool isPropertyEditable(int property) const override;
    // Size (whole points), font name and colour of the whole text; 0 or empty when it mixes them.
    void setFontSize(qint32 points);
    qint32 getFontSize() const;
    void setFontName(const QString& name);
    QString getFontName() const;
    void setFontColor(quint32 colour);
    quint32 getFontColor() const;
    bool getUseBackColor() const { return m_useBackColor; }
    void setUseBackColor(bool value) { m_useBackColor = value; }
    quint32 getBackColor() const { return m_backColor; }
    void setBackColor(quint32 colour) { m_backColor = colour; }
    // The angle of the current layout only.
    void setAngle(double angle);
    double getAngle() const;
    void setCoordinates(double left, double top, double width, double height);
    bool isSameAs(const infDesignObject& other) const override;
    QString getSaveTag() const override { return QStringLiteral("Text"); }
    QString getClassName() const override { return QStringLiteral("clsText"); }

private:
    infTextLayout* getCurrentTextProperties() const;
    void applyEdgeOffsets(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax);
    void reshapeTo(double x, double y, double width, double height);
    std::unique_ptr<clsRectangle> getBorderRectangle() const;
    std::unique_ptr<clsEllipse> getBorderEllipse() const;
    bool drawBorder(clsDrawContext& context);
    void connectLayouts();
    void readLayouts(const QString& text);

    QString m_textRTF;
    int m_textStyle = tsBox;
    bool m_isEditable = true;
    bool m_isTransformable = true;
    std::shared_ptr<clsDrawProperties> m_border;
    clsPreciseRect m_outline;
    bool m_useBackColor = false;
    quint32 m_backColor = 0xFFFFFF;
    bool m_wysiwyg = false;
    std::shared_ptr<clsStraightTextProperties> m_straight;
    std::shared_ptr<clsCircularTextProperties> m_circular;
    std::shared_ptr<clsTextBoxProperties> m_box;
    bool m_sizedOnce = false;
};
