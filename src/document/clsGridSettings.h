#pragma once

#include <QString>

// The grid of a design window: spacing (thousandths of an inch), colour, style and visibility.
class clsGridSettings
{
public:
    // The current user's grid options, else dots of light grey every 0.1 inch, shown.
    clsGridSettings();

    int getGridSize() const { return m_size; }
    void setGridSize(int size) { m_size = size; }
    // Never the reserved mask colour, which would not show.
    quint32 getGridColor() const;
    void setGridColor(quint32 colour) { m_color = colour; }
    int getGridStyle() const { return m_style; }
    void setGridStyle(int style) { m_style = style; }
    bool getGridVisibility() const { return m_visible; }
    void setGridVisibility(bool visible) { m_visible = visible; }

    void assignObject(const clsGridSettings& other) { *this = other; }
    bool isSameAs(const clsGridSettings& other) const
    {
        return m_size == other.m_size && getGridColor() == other.getGridColor() && m_style == other.m_style
            && m_visible == other.m_visible;
    }
    QString writeObject() const;
    // The items of the first "GridSettings" block of the text; missing items keep the defaults.
    void readObject(const QString& text);
    QString getSaveTag() const { return QStringLiteral("GridSettings"); }

private:
    int m_size;
    quint32 m_color;
    int m_style;
    bool m_visible;
};
