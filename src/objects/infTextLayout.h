#pragma once

#include "base/clsBoundingBox.h"
#include "base/clsPoint.h"
#include "base/infPersistentObject.h"

#include <functional>

class clsDrawContext;

// The layout of a text object's rich text: straight, on an arc or in a box. The text object
// calls the current one; each measures the text, keeps its own extent and the point of the text
// that stays in place when the text is laid out again, and draws the text. It asks its owner for
// the WYSIWYG setting through the request the owner gives it.
class infTextLayout : public infPersistentObject
{
public:
    // Draws the text with the top-left of its layout at x, y; false when nothing was drawn.
    virtual bool draw(clsDrawContext& context, const QString& textRTF, qint32 x, qint32 y) = 0;
    // Fits the layout to its box with the edges moved; may rewrite the text's font sizes.
    virtual bool modify(qint32 dxMin, qint32 dyMin, qint32 dxMax, qint32 dyMax, QString& textRTF) = 0;
    virtual bool computeCoordinates(const QString& textRTF, const clsBoundingBox& outerBounds) = 0;
    // A box at 0, 0 of the extent of the last layout.
    virtual BoundingBoxPtr getBoundingBox() const = 0;
    // The point that stays in place, measured from the layout's top-left corner.
    virtual PointPtr getRefPoint() const = 0;
    virtual void setAngle(double angle) = 0;
    virtual double getAngle() const = 0;
    // Straight and box layouts anchor by the text's horizontal alignment.
    virtual void setHAlign(int alignment) { Q_UNUSED(alignment); }

    void setWysiwygRequest(std::function<bool()> request) { m_wysiwyg = std::move(request); }

protected:
    // The owner's WYSIWYG setting; false when it gives none.
    bool askWysiwyg() const { return m_wysiwyg ? m_wysiwyg() : false; }

private:
    std::function<bool()> m_wysiwyg;
};
