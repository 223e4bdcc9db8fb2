#pragma once

#include "base/infPersistentObject.h"

// How a shape's outline is drawn: line pattern (0 solid, 1 dash, 2 dot, 3 dash dot, 4 dash dot dot,
// 5 no line, 6 solid inside the frame), line width in document units and line colour (0x00BBGGRR).
class clsDrawProperties : public infPersistentObject
{
public:
    clsDrawProperties();

    bool assignObject(const clsDrawProperties* other);
    bool assignObject(const infPersistentObject& other) override;
    bool isSameAs(const clsDrawProperties* other) const;
    // An empty text keeps every value; a missing or unreadable item keeps its own.
    bool readObject(const QString& text) override;
    bool readObjectView(const TaggedTextView& text) override;
    QString writeObject() const override;
    void writeObjectTo(QString& out) const override;
    void setDrawWidth(double width) { m_drawWidth = width; }
    double getDrawWidth() const { return m_drawWidth; }
    void setDrawPattern(int pattern) { m_drawPattern = pattern; }
    int getDrawPattern() const { return m_drawPattern; }
    void setDrawColor(quint32 colour) { m_drawColor = colour; }
    quint32 getDrawColor() const { return m_drawColor; }
    // The colours are kept off the reserved mask colour; the two mask colours are not used.
    void correctColors(quint32 oldMaskColour, quint32 newMaskColour);
    QString getSaveTag() const override { return QStringLiteral("DrawProperties"); }
    QString getClassName() const override { return QStringLiteral("clsDrawProperties"); }

private:
    int m_drawPattern;
    double m_drawWidth;
    quint32 m_drawColor;
};
