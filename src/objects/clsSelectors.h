#pragma once

#include <QList>

#include <memory>

class infHandleArray;

// The selection handles of one selected thing: small squares at the corners and edge centres of
// its box (eight, numbered clockwise from the top left), or at the two ends of a line (object
// type 0). They are controls of the caller's window; this class makes, places, shows and removes them.
class clsSelectors
{
public:
    // One handle: an element of a window's control array.
    struct Handle {
        std::shared_ptr<infHandleArray> array;
        int index = -1;
    };
    using HandleList = QList<Handle>;

    // Cursor codes of the handles.
    enum Cursor : int { crDefault = 0, crSizeNESW = 6, crSizeNS = 7, crSizeNWSE = 8, crSizeWE = 9, crSizeAll = 15 };

    clsSelectors();

    // Takes the other's list itself: both then share one set of handles.
    void assignObject(const clsSelectors& other);
    // Holds the given list; with none, a new empty one, handed back through the argument.
    void setSelectors(std::shared_ptr<HandleList>& list);
    std::shared_ptr<HandleList> getSelectors() const { return m_list; }
    // Makes the handles (hidden): eight, or two for object type 0. False when one cannot be made;
    // the handles made so far stay.
    bool loadSelectors(const std::shared_ptr<infHandleArray>& array, quint32 outerColour, quint32 innerColour,
                       bool showResizingCursors, int objectType);
    // Places the handles at the box's corners and edge centres, or a line's ends, and shows them;
    // hiding places nothing.
    bool showSelectors(bool visible, qint32 x1, qint32 y1, qint32 x2, qint32 y2, int objectType);
    // Removes every handle from the window; always true.
    bool unloadSelectors();

private:
    bool makeHandle(const std::shared_ptr<infHandleArray>& array, int index, quint32 outerColour, quint32 innerColour,
                    bool showResizingCursors, bool lineHandles);
    bool placeHandles(qint32 x1, qint32 y1, qint32 x2, qint32 y2, int objectType);

    std::shared_ptr<HandleList> m_list;
};
