/*
 * Holds a font name and a symbol as plain strings; assignObject copies both from another object
 * and leaves this one unchanged when given null.
 */
#pragma once

#include <QString>

// One favourite symbol character of a font.
class clsFontSymbol
{
public:
    QString getFontName() const { return m_fontName; }
    void setFontName(const QString& name) { m_fontName = name; }
    QString getSymbol() const { return m_symbol; }
    void setSymbol(const QString& symbol) { m_symbol = symbol; }
    void assignObject(const clsFontSymbol* other)
    {
        if (other)
            *this = *other;
    }

private:
    QString m_fontName;
    QString m_symbol;
};
