#pragma once

#include <QtGlobal>

#include <memory>

class DrawSurface;

// The lease of one scratch picture box: taken when the object is made (1 by 1 thousandth, in the
// reserved mask colour), returned when it ends or is freed.
class clsPictureBox
{
public:
    clsPictureBox();
    ~clsPictureBox();
    clsPictureBox(const clsPictureBox&) = delete;
    clsPictureBox& operator=(const clsPictureBox&) = delete;

    // The leased box; none when the pool had none free or after freePicBox.
    std::shared_ptr<DrawSurface> getPicBox() const { return m_box; }
    // Clears the box and sizes it in thousandths of an inch; its draw properties stay.
    bool reallocatePicBox(int width, int height, quint32 backColour);
    bool freePicBox();

private:
    std::shared_ptr<DrawSurface> m_box;
};
