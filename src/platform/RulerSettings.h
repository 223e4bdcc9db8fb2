#pragma once

#include <QString>

// The rulers of a design window: whether they show and the measuring unit they count in.
class RulerSettings
{
public:
    bool getRulerVisibility() const { return m_visible; }
    void setRulerVisibility(bool visible) { m_visible = visible; }
    // A measuring-unit code (MeasuringUnits::UnitCode); the inch by default.
    int getScaleMode() const { return m_scaleMode; }
    void setScaleMode(int unit) { m_scaleMode = unit; }

    void assignObject(const RulerSettings& other) { *this = other; }
    bool isSameAs(const RulerSettings& other) const
    {
        return m_visible == other.m_visible && m_scaleMode == other.m_scaleMode;
    }
    QString writeObject() const;
    // Reads "RulerVisibility" and "ScaleMode" wherever they stand in the text, so that older texts
    // whose markers were renamed to these keys read alike; missing items keep the defaults.
    void readObject(const QString& text);
    QString getSaveTag() const { return QStringLiteral("RulerSettings"); }

private:
    bool m_visible = true;
    int m_scaleMode = 1;
};
