#pragma once

#include <QString>

// Which colour of a picture counts as transparent, and whether it does.
class MaskProperties
{
public:
    bool getApplyMaskColor() const { return m_applyMaskColor; }
    void setApplyMaskColor(bool value) { m_applyMaskColor = value; }
    // A 0x00BBGGRR colour.
    quint32 getMaskColor() const { return m_maskColor; }
    void setMaskColor(quint32 colour) { m_maskColor = colour; }

    void assignObject(const MaskProperties& other) { *this = other; }
    bool isSameAs(const MaskProperties& other) const
    {
        return m_applyMaskColor == other.m_applyMaskColor && m_maskColor == other.m_maskColor;
    }
    QString writeObject() const;
    // The items of the block under the save tag in the text; missing items keep the defaults.
    void readObject(const QString& text);
    QString getSaveTag() const { return QStringLiteral("MaskProperties"); }

private:
    bool m_applyMaskColor = false;
    quint32 m_maskColor = 0xFFFFFF;
};
