/*
 * Makes, places, shows and removes the small square controls that mark a selection. loadSelectors
 * empties the old list, then takes elements from the caller's control array one at a time and has
 * makeHandle paint and register each; showSelectors moves them through placeHandles and switches
 * their visibility. A handle's place in the list is its number, so the order of appending decides
 * its position and its cursor. The list is held by shared pointer, so selectors that took it from
 * each other act on the same controls.
 */
#include "objects/clsSelectors.h"

#include "base/clsPoint.h"
#include "objects/infHandleArray.h"
#include "platform/DrawSurface.h"
#include "platform/MeasuringUnits.h"
#include "platform/NumberUtilities.h"
#include "render/clsPictureBox.h"

namespace {
constexpr int kBoxHandles = 8;
constexpr int kLineHandles = 2;
constexpr int kHandlePixels = 7;

// Numbers start at 1 and opposite handles share a cursor: 1 (top left) and 5 (bottom right) both
// size along the same diagonal. Handles 4 and 8, the side centres, fall to the default.
int cursorOf(int handleNumber)
{
    switch (handleNumber) {
    case 1:
    case 5: return clsSelectors::crSizeNWSE;
    case 2:
    case 6: return clsSelectors::crSizeNS;
    case 3:
    case 7: return clsSelectors::crSizeNESW;
    default: return clsSelectors::crSizeWE;
    }
}
}

clsSelectors::clsSelectors() : m_list(std::make_shared<HandleList>()) {}

void clsSelectors::assignObject(const clsSelectors& other)
{
    // This local pointer is what setSelectors may replace. If the other has no list, as after
    // unloading, this object gets a new one and the other still has none.
    std::shared_ptr<HandleList> list = other.getSelectors();
    setSelectors(list);
}

void clsSelectors::setSelectors(std::shared_ptr<HandleList>& list)
{
    if (!list)
        list = std::make_shared<HandleList>();
    m_list = list;
}

bool clsSelectors::loadSelectors(const std::shared_ptr<infHandleArray>& array, quint32 outerColour,
                                 quint32 innerColour, bool showResizingCursors, int objectType)
{
    unloadSelectors();
    // A new list, not the old one refilled: another holder of the old list keeps it, now emptied,
    // and does not receive these handles.
    m_list = std::make_shared<HandleList>();
    if (!array)
        return false;
    const bool line = objectType == 0;
    const int count = line ? kLineHandles : kBoxHandles;
    for (int i = 0; i < count; ++i) {
        const int index = array->loadElement();
        if (index < 0 || !makeHandle(array, index, outerColour, innerColour, showResizingCursors, line))
            return false;
    }
    return true;
}

bool clsSelectors::makeHandle(const std::shared_ptr<infHandleArray>& array, int index, quint32 outerColour,
                              quint32 innerColour, bool showResizingCursors, bool lineHandles)
{
    if (!m_list)
        return false;
    // Registered before it is painted, so that a failure further down still leaves the element
    // where unloadSelectors finds it. The size after appending is the handle's number, counted
    // from 1.
    m_list->append(Handle{array, index});
    const int number = int(m_list->size());
    // A 7-pixel square with a one-pixel border, drawn on a leased scratch picture.
    clsPictureBox scratch;
    const int size = NumberUtilities::toInt32(MeasuringUnits::screenPixelsToThousandths(kHandlePixels)).value_or(0);
    const int one = NumberUtilities::toInt32(MeasuringUnits::screenPixelsToThousandths(1)).value_or(0);
    if (!scratch.reallocatePicBox(size, size, 0xFFFFFF))
        return false;
    const std::shared_ptr<DrawSurface> box = scratch.getPicBox();
    const double right = box->scaleWidth() - one;
    const double bottom = box->scaleHeight() - one;
    box->lineBox(0, 0, right, bottom, innerColour, true);
    box->lineBox(0, 0, right, bottom, outerColour, false);
    array->setPicture(index, box->image());
    int cursor = crDefault;
    if (showResizingCursors)
        cursor = lineHandles ? int(crSizeAll) : cursorOf(number);
    array->setCursor(index, cursor);
    return true;
}

bool clsSelectors::placeHandles(qint32 x1, qint32 y1, qint32 x2, qint32 y2, int objectType)
{
    const HandleList& h = *m_list;
    if (objectType != 0 && h.size() >= kBoxHandles) {
        const double halfWidth = h.at(0).array->getWidth(h.at(0).index) / 2 - 0.5;
        const double halfHeight = h.at(0).array->getHeight(h.at(0).index) / 2 - 0.5;
        // Widened to double before adding, so two large coordinates cannot overflow; 10 and 21
        // give 15.5.
        const double xm = (double(x1) + x2) / 2;
        const double ym = (double(y1) + y2) / 2;
        const QPointF places[kBoxHandles] = {{double(x1), double(y1)}, {xm, double(y1)}, {double(x2), double(y1)},
                                             {double(x2), ym},         {double(x2), double(y2)}, {xm, double(y2)},
                                             {double(x1), double(y2)}, {double(x1), ym}};
        for (int i = 0; i < kBoxHandles; ++i)
            h.at(i).array->moveTo(h.at(i).index, places[i].x() - halfWidth, places[i].y() - halfHeight);
        return true;
    }
    if (objectType == 0 && h.size() >= kLineHandles) {
        // Whole-number halves: a width of 7 gives 3, so an end at x = 100 puts the handle's left
        // edge at 97.
        const int halfWidth = NumberUtilities::toInt32(h.at(0).array->getWidth(h.at(0).index)).value_or(0) / 2;
        const int halfHeight = NumberUtilities::toInt32(h.at(0).array->getHeight(h.at(0).index)).value_or(0) / 2;
        const clsPoint ends[kLineHandles] = {clsPoint(x1, y1), clsPoint(x2, y2)};
        for (int i = 0; i < kLineHandles; ++i)
            h.at(i).array->moveTo(h.at(i).index, double(ends[i].getX()) - halfWidth, double(ends[i].getY()) - halfHeight);
        return true;
    }
    return false;
}

bool clsSelectors::showSelectors(bool visible, qint32 x1, qint32 y1, qint32 x2, qint32 y2, int objectType)
{
    if (!m_list)
        return false;
    // Placing comes first, so when the list is too short for the object type nothing changes its
    // visibility.
    if (visible && !placeHandles(x1, y1, x2, y2, objectType))
        return false;
    for (const Handle& handle : *m_list)
        handle.array->setVisible(handle.index, visible);
    return true;
}

bool clsSelectors::unloadSelectors()
{
    if (m_list && !m_list->isEmpty()) {
        while (!m_list->isEmpty()) {
            // Taking from the list empties it for every holder, so no other selectors object can
            // reach a control that is already unloaded.
            const Handle handle = m_list->takeLast();
            if (handle.array) {
                handle.array->setVisible(handle.index, false);
                handle.array->unloadElement(handle.index);
            }
        }
        m_list.reset();
    }
    return true;
}
