#pragma once

#include "base/infPersistentObject.h"

// A two-colour gradient: start and end colour (0x00BBGGRR) and direction (0 horizontal,
// 1 vertical, 2 centred horizontal, 3 centred vertical, 4 radial, 5 diagonal upward, 6 diagonal
// downward, 7 top left, 8 top right, 9 bottom left, 10 bottom right), stored as "GradientStyle".
class clsGradientProperties : public infPersistentObject
{
public:
    clsGradientProperties();

    bool assignObject(const clsGradientProperties* other);
    bool assignObject(const infPersistentObject& other) override;
    bool isSameAs(const clsGradientProperties* other) const;
    // Older texts marked the three values between "<#name#>" markers.
    static void replacePoundTags(QString& text);
    bool readObject(const QString& text) override;
    bool readObjectView(const TaggedTextView& text) override;
    QString writeObject() const override;
    void writeObjectTo(QString& out) const override;
    void setGradientType(int type) { m_gradientType = type; }
    int getGradientType() const { return m_gradientType; }
    void setStartColor(quint32 colour) { m_startColor = colour; }
    quint32 getStartColor() const { return m_startColor; }
    void setEndColor(quint32 colour) { m_endColor = colour; }
    quint32 getEndColor() const { return m_endColor; }
    void correctColors(quint32 oldMaskColour, quint32 newMaskColour);
    QString getSaveTag() const override { return QStringLiteral("GradientProperties"); }
    QString getClassName() const override { return QStringLiteral("clsGradientProperties"); }

private:
    int m_gradientType = 0;
    quint32 m_startColor;
    quint32 m_endColor;
};
