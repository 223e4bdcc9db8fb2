#pragma once

#include <QString>

// Where a user last left the designer's layers window, in twips: left and top relative to the
// frame window (less the frame's border and title offsets), width and height. Nothing is stored
// until the window has been closed once; then it is kept in the user's preferences as "OptionsLayers".
class clsOptionsLayers
{
public:
    bool isStored() const { return m_width > 0 && m_height > 0; }
    int getLeft() const { return m_left; }
    void setLeft(int twips) { m_left = twips; }
    int getTop() const { return m_top; }
    void setTop(int twips) { m_top = twips; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    void setPlacement(int left, int top, int width, int height);

    QString getSaveTag() const { return QStringLiteral("OptionsLayers"); }
    QString writeObject() const;
    // Missing, unreadable or empty sizes leave nothing stored.
    void readObject(const QString& text);

private:
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
};
