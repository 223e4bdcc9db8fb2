#pragma once

#include "base/infPersistentObject.h"

#include <QFont>
#include <QString>

// How the human-readable text of a linear barcode shows: its font, whether it shows at all,
// whether the check digit and the start and stop characters appear in it, its style, placement
// and alignment, and a mask that reshapes it.
class clsHRTextProperties : public infPersistentObject
{
public:
    enum TextStyle : int { tsStandard = 0, tsExtended = 1 };
    enum TextPlacement : int { tpTop = 0, tpBottom = 1 };
    enum TextAlignment : int { taLeft = 0, taCenter = 1, taRight = 2, taJustified = 3 };

    clsHRTextProperties();

    // An empty name is ignored.
    void setFontName(const QString& name);
    QString getFontName() const { return m_fontName; }
    // 0 or less is ignored; otherwise the nearest whole number, halves to even.
    void setFontSize(float size);
    float getFontSize() const { return float(m_fontSize); }
    bool isTextDisplayed() const { return m_textDisplayed; }
    void setTextDisplayed(bool value) { m_textDisplayed = value; }
    void setShowCheckdigit(bool value) { m_showCheckdigit = value; }
    bool getShowCheckdigit() const { return m_showCheckdigit; }
    void setShowStartStopBit(bool value) { m_showStartStopBit = value; }
    bool getShowStartStopBit() const { return m_showStartStopBit; }
    void setTextStyle(int style) { m_textStyle = style; }
    int getTextStyle() const { return m_textStyle; }
    void setTextPlacement(int placement) { m_textPlacement = placement; }
    int getTextPlacement() const { return m_textPlacement; }
    void setTextAlignment(int alignment) { m_textAlignment = alignment; }
    int getTextAlignment() const { return m_textAlignment; }
    void setApplyTextFormat(bool value) { m_applyTextFormat = value; }
    bool getApplyTextFormat() const { return m_applyTextFormat; }
    void setTextFormat(const QString& mask) { m_textFormat = mask; }
    QString getTextFormat() const { return m_textFormat; }

    // The height of one line ("gM") in this font, thousandths of an inch; 0 when it cannot be had.
    qint32 computeTextHeight() const;
    // A new font of the name and size, sized in thousandths of an inch (the barcode drawing's unit).
    QFont getFontObject() const;

    bool readObject(const QString& text) override;
    QString writeObject() const override;
    bool assignObject(const infPersistentObject& other) override;
    QString getSaveTag() const override { return QStringLiteral("HRTextProperties"); }
    QString getClassName() const override { return QStringLiteral("clsHRTextProperties"); }

    // A font of the name and whole-point size in thousandths of an inch, and the height of "gM" in it.
    static QFont makeFont(const QString& name, int pointSize);
    static qint32 textLineHeight(const QString& name, int pointSize);

private:
    void setDefaultValues();
    static QString renameOldReleaseTags(const QString& text);

    QString m_fontName;
    qint16 m_fontSize = 10;
    bool m_textDisplayed = true;
    bool m_showCheckdigit = true;
    bool m_showStartStopBit = true;
    int m_textStyle = tsExtended;
    int m_textPlacement = tpBottom;
    int m_textAlignment = taCenter;
    bool m_applyTextFormat = false;
    QString m_textFormat;
};
