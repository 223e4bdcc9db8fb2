#pragma once

#include <QString>

// The transparency mask of a picture: whether it applies, where its colour comes from (0 the
// picture's background colour, found at each drawing; 1 the chosen colour), that colour and the
// tolerance (per colour channel, 0 to 255) within which pixels count as it.
class MaskProperties
{
public:
    enum ColourOption : int { coDetected = 0, coChosen = 1 };

    bool getApplyMask() const { return m_apply; }
    void setApplyMask(bool value) { m_apply = value; }
    bool getApplyMaskColor() const { return m_apply; }
    void setApplyMaskColor(bool value) { m_apply = value; }
    int getColorOption() const { return m_colourOption; }
    void setColorOption(int option) { m_colourOption = option; }
    quint32 getMaskColor() const { return m_colour; }
    void setMaskColor(quint32 colour) { m_colour = colour; }
    int getTolerance() const { return m_tolerance; }
    void setTolerance(int tolerance) { m_tolerance = tolerance; }

    void assignObject(const MaskProperties& other) { *this = other; }
    bool isSameAs(const MaskProperties& other) const
    {
        return m_apply == other.m_apply && m_colourOption == other.m_colourOption && m_colour == other.m_colour
            && m_tolerance == other.m_tolerance;
    }
    QString writeObject() const;
    // Reads the items of the "MaskProperties" block; a missing item keeps its value.
    void readObject(const QString& text);
    QString getSaveTag() const { return QStringLiteral("MaskProperties"); }

private:
    bool m_apply = false;
    int m_colourOption = coDetected;
    quint32 m_colour = 0xFFFFFF;
    int m_tolerance = 0;
};
