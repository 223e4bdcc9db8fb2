#pragma once

#include "objects/clsGradientProperties.h"
#include "base/infPersistentObject.h"

#include <memory>

// How a shape's inside is drawn: a pattern in one colour (fill pattern 0 solid, 1 transparent,
// 2 to 7 hatches) or, with fill style 1, its own gradient, which it never shares.
class clsFillProperties : public infPersistentObject
{
public:
    enum FillStyle : int { fsPattern = 0, fsGradient = 1 };

    clsFillProperties();

    bool assignObject(const clsFillProperties* other);
    bool assignObject(const infPersistentObject& other) override;
    bool isSameAs(const clsFillProperties* other) const;
    // Older texts marked "FillColor" and "FillStyle" (read as the fill pattern) with markers.
    static void replacePoundTags(QString& text);
    bool readObject(const QString& text) override;
    bool readObjectView(const TaggedTextView& text) override;
    QString writeObject() const override;
    void writeObjectTo(QString& out) const override;
    void setfillPattern(int pattern) { m_fillPattern = pattern; }
    int getfillPattern() const { return m_fillPattern; }
    void setFillColor(quint32 colour) { m_fillColor = colour; }
    quint32 getFillColor() const { return m_fillColor; }
    void setFillStyle(int style) { m_fillStyle = style; }
    int getFillStyle() const { return m_fillStyle; }
    // Copies the given gradient into the own one; none resets it to a default gradient, which is
    // handed back through the argument.
    void setGradientProperties(std::shared_ptr<clsGradientProperties>& gradient);
    void setGradientProperties(const clsGradientProperties& gradient);
    // The live own gradient.
    std::shared_ptr<clsGradientProperties> getGradientProperties() const { return m_gradient; }
    // The fill colour is kept off the reserved mask colour (not the gradient's).
    void correctColors(quint32 oldMaskColour, quint32 newMaskColour);
    QString getSaveTag() const override { return QStringLiteral("FillProperties"); }
    QString getClassName() const override { return QStringLiteral("clsFillProperties"); }

private:
    quint32 m_fillColor;
    int m_fillPattern;
    int m_fillStyle = fsPattern;
    std::shared_ptr<clsGradientProperties> m_gradient;
};
