#pragma once

#include "objects/barcode/clsHRTextProperties.h"

#include <memory>

// The appearance settings of every linear barcode, whatever its symbology: colours, angle, the bar
// geometry (ratio, narrow-bar width, reduction and whether the width follows the bar width), the
// anchor kept when variable data changes the size, the EAN/UPC add-on with its text mask, and the
// human-readable text settings. Lengths are thousandths of an inch, colours 0x00BBGGRR.
class clsBarcodeProperties : public infPersistentObject
{
public:
    enum BarWidthOption : int { bwAuto = 0, bwFixed = 1 };
    enum Extension : int { exNone = 0, exTwoDigits = 1, exFiveDigits = 2 };
    enum HAlign : int { haLeft = 0, haCenter = 1, haRight = 2 };
    enum VAlign : int { vaTop = 0, vaMiddle = 1, vaBottom = 2 };

    clsBarcodeProperties();

    bool getUseBackColor() const { return m_useBackColor; }
    void setUseBackColor(bool value) { m_useBackColor = value; }
    static quint32 getDefaultBackColor() { return 0xFFFFFF; }
    quint32 getBackColor() const { return m_backColor; }
    void setBackColor(quint32 colour) { m_backColor = colour; }
    quint32 getForeColor() const { return m_foreColor; }
    void setForeColor(quint32 colour) { m_foreColor = colour; }
    void setAngle(double angle) { m_angle = angle; }
    double getAngle() const { return m_angle; }
    // Clamped to the constants provider's limits.
    void setBarReduction(double reduction);
    double getBarReduction() const { return m_barReduction; }
    double getBarRatio() const { return m_barRatio; }
    void setBarRatio(double ratio) { m_barRatio = ratio; }
    int getBarWidthOption() const { return m_barWidthOption; }
    void setBarWidthOption(int option) { m_barWidthOption = option; }
    // Clamped to 1 .. 200.
    void setBarWidth(double width);
    double getBarWidth() const { return m_barWidth; }
    void setEan13Ext(int extension) { m_ean13Ext = extension; }
    int getEan13Ext() const { return m_ean13Ext; }
    void setEan13ExtApplyFormat(bool value) { m_ean13ExtApplyFormat = value; }
    bool getEan13ExtApplyFormat() const { return m_ean13ExtApplyFormat; }
    void setEan13ExtFormat(const QString& mask) { m_ean13ExtFormat = mask; }
    QString getEan13ExtFormat() const { return m_ean13ExtFormat; }
    void setHAlign(int value) { m_hAlign = value; }
    int getHAlign() const { return m_hAlign; }
    void setVAlign(int value) { m_vAlign = value; }
    int getVAlign() const { return m_vAlign; }
    // The object is held, not copied; none stands for a new default one, handed back.
    void setHRTextProperties(std::shared_ptr<clsHRTextProperties>& properties);
    std::shared_ptr<clsHRTextProperties> getHRTextProperties() const { return m_hrText; }

    // A back colour equal to the old mask colour becomes the new one; other colours are kept off
    // the reserved mask colour.
    void correctColors(quint32 oldMaskColour, quint32 newMaskColour);

    bool readObject(const QString& text) override;
    QString writeObject() const override;
    bool assignObject(const infPersistentObject& other) override;
    QString getSaveTag() const override { return QStringLiteral("BarcodeProperties"); }
    QString getClassName() const override { return QStringLiteral("clsBarcodeProperties"); }

private:
    void setDefaultValues();
    static QString renameOldReleaseTags(const QString& text);

    quint32 m_backColor = 0xFFFFFF;
    quint32 m_foreColor = 0;
    bool m_useBackColor = false;
    double m_angle = 0;
    double m_barRatio = 3;
    double m_barReduction = 0;
    double m_barWidth = 10;
    int m_barWidthOption = bwAuto;
    int m_ean13Ext = exNone;
    bool m_ean13ExtApplyFormat = false;
    QString m_ean13ExtFormat;
    int m_hAlign = haCenter;
    int m_vAlign = vaTop;
    std::shared_ptr<clsHRTextProperties> m_hrText;
};
