#pragma once

#include "objects/barcode/clsBarcodeProperties.h"
#include "objects/barcode/infBarcodeRenderer.h"
#include "base/clsBoundingBox.h"
#include "objects/clsCompositeField.h"
#include "objects/infDesignObject.h"

#include <optional>

// The design object of a linear barcode: a symbology code (0 to 20) with the renderer of that
// code, the unrotated box (thousandths of an inch; at 90 and 270 degrees the page area has width
// and height exchanged), the user's check-digit choice, the data as a composite field and the
// appearance. Its size follows the data of each drawing around the anchor of its properties.
class clsBarcode : public infDesignObject
{
public:
    enum Symbology : int {
        bcUpcA = 0, bcPostnet = 1, bcEan13 = 2, bcIsbn = 3, bcIssn = 4, bcCode39 = 5, bcSupplement5 = 6,
        bcSupplement2 = 7, bcCode128 = 8, bcStandard2Of5 = 9, bcInterleaved2Of5 = 10, bcCodabar = 11, bcUcc128 = 12,
        bcUpcE = 13, bcCode39FullAscii = 14, bcCode93 = 15, bcMsi = 16, bcEan8 = 17, bcCode93FullAscii = 18,
        bcAustraliaPost = 19, bcRoyalMail = 20
    };
    // Shared property numbers the barcode answers.
    enum Property : int {
        prForeColor = 0, prBackColor = 1, prAngle = 5, prFontSize = 6, prFontName = 7, prAngleStyle = 8,
        prVariableField = 10, prRecalculate = 11
    };

    clsBarcode();
    ~clsBarcode() override;
    clsBarcode(const clsBarcode&) = delete;
    clsBarcode& operator=(const clsBarcode&) = delete;

    QRegion getWin32RegionInPixels(const DrawSurface* device) const override;
    QPainterPath getWin32Region() const override;
    int getPropertyEditor() const override { return peBarcode; }
    QString getObjectIdentifier() const override { return QStringLiteral("barcode"); }
    float getPrintoutFontSize() const;

    // Attribute questions for the current code.
    QString getBarcodeIdentifier() const;
    QString getDefaultData() const;
    int getMinimumLengthOfCode() const;
    int getMaximumLengthOfCode() const;
    bool isCheckDigitAvailable() const;
    bool isCheckDigitIncludedInHRText() const;
    bool isCheckDigitOptional() const;
    bool isCheckDigitPresentByDefault() const;
    bool isSeparatorCharacterPresent() const;
    bool isShowCheckDigitInHRTextAvailable() const;
    bool isShowStartStopBitInHRTextAvailable() const;
    bool isTextStyleAvailable() const;
    bool isTextPlacementAvailable() const;
    bool isTextFormatAvailable() const;
    bool isTextAlignmentAvailableForExtendedStyle() const;
    bool isBarRatioAllowed() const;
    bool isBarWidthConstant() const;
    bool isBarHeightConstant() const;
    int getDefaultTextAlignment() const;
    int getDefaultTextPlacement() const;
    int getDefaultTextStyle() const;
    // UPC-A, EAN-13, ISBN, ISSN, UPC-E and EAN-8.
    bool isEan13Type() const;

    // The data path through the encoder; empty text (or 0) when the data cannot be encoded.
    QString getRefinedData(const QString& data) const;
    QString getCheckDigit(const QString& data) const;
    QString getFormattedData(const QString& data, const QString& separator = QString()) const;
    qint32 getTotalBarsInOriginalData(const QString& data) const;
    QString getThermalRefinedData(const QString& data) const;
    // The composite text with its field tags.
    QString getStaticData() const { return m_composite->getCompositeText(); }

    void setSymbology(int code);
    int getSymbology() const { return m_symbology; }
    // The renderer itself, not a copy.
    infBarcodeRenderer* getBarcodeObject() const { return m_renderer.get(); }
    // False without a check digit, the stored choice where it is optional, true otherwise.
    bool isCheckDigitIncluded() const;
    void includeCheckDigit(bool value) { m_checkDigitIncluded = value; }
    // Copied into the held object; none stands for a new default one, handed back.
    void setBarcodeProperties(std::shared_ptr<clsBarcodeProperties>& properties);
    std::shared_ptr<clsBarcodeProperties> getBarcodeProperties() const { return m_properties; }
    void setCompositeField(std::shared_ptr<clsCompositeField>& field);
    std::shared_ptr<clsCompositeField> getCompositeField() const { return m_composite; }
    std::shared_ptr<clsArrayList> getObjectsOfType(int objectType) const override;

    // The stored (unrotated) box, without refitting.
    void setLeft(qint32 value) { m_box.setX(value); }
    qint32 getLeft() const { return m_box.getX(); }
    void setTop(qint32 value) { m_box.setY(value); }
    qint32 getTop() const { return m_box.getY(); }
    void setWidth(qint32 value) { m_box.setWidth(value); }
    qint32 getWidth() const { return m_box.getWidth(); }
    void setHeight(qint32 value) { m_box.setHeight(value); }
    qint32 getHeight() const { return m_box.getHeight(); }
    // A copy of the stored box.
    BoundingBoxPtr getPhysicalBoundingBox() const;

    // The page box: the stored box with width and height exchanged at 90 and 270 degrees.
    BoundingBoxPtr getBoundingBox() const override;
    BoundingBoxPtr getUpdateArea() const override { return getBoundingBox(); }
    ControlPointsPtr getControlPoints() const override;
    bool isPointOnObject(qint32 x, qint32 y) const override;
    bool isRectOnObject(const clsBoundingBox* box) const override;
    void move(qint32 dx, qint32 dy) override;
    void modify(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax) override;
    void reshape(qint32 x, qint32 y, qint32 width, qint32 height) override;
    void resize(qint32 width, qint32 height) override;
    void rescale(double widthRatio, double heightRatio) override;
    void showGhostImage(const DrawSurface* canvas, QPainter* screenDC, qint32 dxMin, qint32 dyMin, qint32 dxMax,
                        qint32 dyMax) const override;
    bool isResizable() const override;

    bool isAutoGenerated() const override;
    bool isSerialized() const override;
    bool isUpdateNeeded(clsDrawContext& context) const override;
    bool isLinkedWithDB(const clsWDOSession* session) const override;
    bool containsDBField(const QString& fieldName) const override;
    bool containsAnyDBField() const override;
    bool requiresPrompting() const override;

    // Draws the data of the context: the record's while printing, the text without its field
    // tags on the design. While printing, data that cannot be encoded or a symbol that cannot be
    // drawn is a failed step of the drawing, and the box fitted to the record's data is put back
    // afterwards, so that a print run leaves the design as it was.
    void draw(clsDrawContext& context) override { draw(context, false); }
    // With adjustBitmap a picture-box device is sized to the barcode.
    void draw(clsDrawContext& context, bool adjustBitmap);
    void correctColors(quint32 oldMaskColour, quint32 newMaskColour) override;
    void drawThumbnailPicture(clsDrawContext& context) override;

    bool setProperty(int property, const QVariant& value) override;
    QVariant getProperty(int property) const override;
    bool isPropertyEditable(int property) const override;
    bool isSameAs(const infDesignObject& other) const override;

    // Fits the size to the data around the anchor (refit to data).
    void fitToData(const QString& data);

    bool assignObject(const infPersistentObject& other) override;
    bool readObject(const QString& text) override;
    bool readObjectView(const TaggedTextView& text) override;
    QString writeObject() const override;
    QString getSaveTag() const override { return QStringLiteral("Barcode"); }
    // The settings text every encoder call receives: the items of the barcode's own text the
    // encoder reads, taken once per drawing (nothing a drawing changes reaches the encoder).
    QString getEncoderSettings() const { return m_drawSettings.isEmpty() ? encoderSettings() : m_drawSettings; }
    QString getClassName() const override { return QStringLiteral("clsBarcode"); }

    // The "-"-separated UCC/EAN-128 data of older releases in the parenthesised form.
    static QString convertLegacyUccData(const QString& text);

private:
    std::optional<QString> encode(int mode, const QString& data) const;
    QString encoderSettings() const;
    int quadrant() const;
    void setRotatedBounds(qint32 x, qint32 y, qint32 width, qint32 height);
    qint32 getModuleCount(const QString& data) const;
    qint32 computeWidthFromData(const QString& data) const;
    qint32 getMinimumHeight() const;
    void changeFont(const QString& fontName, int fontSize);
    void growHeightKeepingAnchor(qint32 change);
    void fillBackground(DrawSurface* device) const;
    bool renderBarcodeObject(DrawSurface* device, const QString& data);
    QString dataToDraw(clsDrawContext& context) const;

    int m_symbology = bcCode39;
    clsBoundingBox m_box;
    bool m_checkDigitIncluded = false;
    std::shared_ptr<clsCompositeField> m_composite;
    BarcodeRendererPtr m_renderer;
    std::shared_ptr<clsBarcodeProperties> m_properties;
    QString m_drawSettings;
};
