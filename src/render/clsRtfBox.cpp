/*
 * Leases one scratch rich-text box from the shared pool and passes clearing and refreshing on to
 * the pool's own routines.
 */
#include "render/clsRtfBox.h"

#include "base/modColor.h"
#include "platform/RichTextBox.h"
#include "render/modScratchPicBoxes.h"

clsRtfBox::clsRtfBox() : m_box(modScratchPicBoxes::allocateRtfTmp(modColor::getReservedMaskColor())) {}

clsRtfBox::~clsRtfBox()
{
    // An empty pointer means there is no lease to return.
    if (m_box)
        modScratchPicBoxes::freeRtfTmp(m_box);
}

bool clsRtfBox::freeRtfBox() { return m_box && modScratchPicBoxes::freeRtfTmp(m_box); }
void clsRtfBox::refresh(quint32 backColour) { modScratchPicBoxes::refreshRichTextBox(m_box, backColour); }
void clsRtfBox::reset() { modScratchPicBoxes::initializeRichTextBox(m_box); }
