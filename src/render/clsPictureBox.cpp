/*
 * Leases one scratch box from the shared pool for the object's lifetime, and answers false to
 * resizing or freeing when it holds none.
 */
#include "render/clsPictureBox.h"

#include "base/modColor.h"
#include "platform/DrawSurface.h"
#include "render/modScratchPicBoxes.h"

clsPictureBox::clsPictureBox() : m_box(modScratchPicBoxes::allocatePicTmp(1.0, 1.0, modColor::getReservedMaskColor())) {}

clsPictureBox::~clsPictureBox()
{
    // Without a box there is no lease to return.
    if (m_box)
        modScratchPicBoxes::freePicTmp(m_box);
}

bool clsPictureBox::reallocatePicBox(int width, int height, quint32 backColour)
{
    return m_box && modScratchPicBoxes::reallocatePicTmp(m_box, double(width), double(height), backColour);
}

bool clsPictureBox::freePicBox() { return m_box && modScratchPicBoxes::freePicTmp(m_box); }
