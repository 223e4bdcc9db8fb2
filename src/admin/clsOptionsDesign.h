#pragma once

#include <QString>

// A user's drawing defaults of new design objects. Only the values with their new-object
// settings so far; the options subsystem adds its setter rules and tagged text.
class clsOptionsDesign
{
public:
    clsOptionsDesign();

    double getDrawWidth() const { return m_drawWidth; }
    void setDrawWidth(double width) { m_drawWidth = width; }
    int getDrawPattern() const { return m_drawPattern; }
    void setDrawPattern(int pattern) { m_drawPattern = pattern; }
    int getfillPattern() const { return m_fillPattern; }
    void setfillPattern(int pattern) { m_fillPattern = pattern; }
    quint32 getPenColor() const { return m_penColor; }
    void setPenColor(quint32 colour) { m_penColor = colour; }
    quint32 getFillColor() const { return m_fillColor; }
    void setFillColor(quint32 colour) { m_fillColor = colour; }
    QString getFontName() const { return m_fontName; }
    void setFontName(const QString& name) { m_fontName = name; }
    int getFontSize() const { return m_fontSize; }
    void setFontSize(int size) { m_fontSize = size; }
    // The sixteen favourite colours of the colour dialog, slots 0 to 15; a new user's are a grey ramp.
    quint32 getCustomColor(int slot) const { return slot >= 0 && slot < 16 ? m_customColors[slot] : 0xFFFFFF; }
    // Stored after the reserved mask colour is swapped for its substitute.
    void setCustomColor(int slot, quint32 colour);
    // True when a favourite colour differs from the new user's grey ramp; only then is the block
    // written, so preferences that never touched them stay as they were.
    bool hasOwnCustomColors() const;

    // The favourite colours in their block, keys "CustomColor0" to "CustomColor15".
    QString getSaveTag() const { return QStringLiteral("OptionsDrawing"); }
    QString writeObject() const;
    // A missing or unreadable key keeps that slot's ramp colour.
    void readObject(const QString& text);

private:
    double m_drawWidth = 1.0;
    int m_drawPattern = 0;
    int m_fillPattern = 0;
    quint32 m_penColor = 0x000000;
    quint32 m_fillColor = 0xFFFFFF;
    QString m_fontName = QStringLiteral("Arial");
    int m_fontSize = 10;
    quint32 m_customColors[16] = {};
};
