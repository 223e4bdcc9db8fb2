#pragma once

#include <QString>

// The grid of a design window: spacing (thousandths of an inch), colour, style and visibility.
class clsGridSettings
{
public:
    int getGridSize() const { return m_size; }
    void setGridSize(int size) { m_size = size; }
    quint32 getGridColor() const { return m_color; }
    void setGridColor(quint32 colour) { m_color = colour; }
    int getGridStyle() const { return m_style; }
    void setGridStyle(int style) { m_style = style; }
    bool getGridVisibility() const { return m_visible; }
    void setGridVisibility(bool visible) { m_visible = visible; }

    void assignObject(const clsGridSettings& other) { *this = other; }
    bool isSameAs(const clsGridSettings& other) const
    {
        return m_size == other.m_size && m_color == other.m_color && m_style == other.m_style
            && m_visible == other.m_visible;
    }
    QString writeObject() const;
    // The items of the first "GridSettings" block of the text; missing items keep the defaults.
    void readObject(const QString& text);
    QString getSaveTag() const { return QStringLiteral("GridSettings"); }

private:
    int m_size = 125;
    quint32 m_color = 0xC0C0C0;
    int m_style = 0;
    bool m_visible = false;
};
