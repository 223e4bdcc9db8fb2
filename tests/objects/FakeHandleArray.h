#pragma once

#include "objects/infHandleArray.h"

#include <QMap>
#include <QPointF>

// A window's control array of handle pictures as the tests see it: element 0 exists from the
// window's layout; the container's unit is the pixel, so a handle is as wide as its picture.
class FakeHandleArray : public infHandleArray
{
public:
    struct Element {
        QImage picture;
        int cursor = -1;
        bool visible = false;
        QPointF position{-1, -1};
    };

    FakeHandleArray() { elements.insert(0, Element{}); }

    int loadElement() override
    {
        if (refuseAfter >= 0 && elements.size() > refuseAfter)
            return -1;
        const int index = elements.lastKey() + 1;
        elements.insert(index, Element{});
        return index;
    }
    void unloadElement(int index) override { elements.remove(index); }
    void setPicture(int index, const QImage& picture) override { elements[index].picture = picture; }
    void setCursor(int index, int cursorCode) override { elements[index].cursor = cursorCode; }
    void setVisible(int index, bool visible) override { elements[index].visible = visible; }
    double getWidth(int index) const override { return elements.value(index).picture.width() + extraWidth; }
    double getHeight(int index) const override { return elements.value(index).picture.height(); }
    void moveTo(int index, double left, double top) override { elements[index].position = QPointF(left, top); }

    QMap<int, Element> elements;
    int refuseAfter = -1;
    int extraWidth = 0;
};
