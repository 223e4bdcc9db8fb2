#pragma once

#include <QString>

#include <memory>

class DrawSurface;
class RichTextBox;

// The pool of off-screen picture boxes and rich-text boxes that drawing and measuring lease. It
// starts with ten and six and grows when every box is lent, so nested drawing never runs dry. A
// box is tagged "FREE" or "ALLOCATED"; picture boxes are sized in thousandths of an inch and
// scaled in the same unit. The leases (clsPictureBox, clsRtfBox) are the usual way in.
namespace modScratchPicBoxes {

// The boxes the pool starts with.
constexpr int kPictureBoxes = 10;
constexpr int kRichTextBoxes = 6;

// The lowest-index free picture box (a new one when all are lent), cleared and sized, with its
// draw properties reset; none, after an error report and the allocation message, when a surface
// of that size cannot be made.
std::shared_ptr<DrawSurface> allocatePicTmp(double width, double height, quint32 backColour);
// Clears, recolours and resizes a lent box; its draw properties stay. False for a box of no pool.
bool reallocatePicTmp(const std::shared_ptr<DrawSurface>& box, double width, double height, quint32 backColour);
// Returns a box to the pool and empties the caller's reference; a box of no pool is refused with
// the corrupted-box message.
bool freePicTmp(std::shared_ptr<DrawSurface>& box);
bool resizePicTmp(const std::shared_ptr<DrawSurface>& box, double width, double height);
void resetDrawProperties(const std::shared_ptr<DrawSurface>& box);

// The lowest-index free rich-text box (a new one when all are lent), holding the default rich text.
std::shared_ptr<RichTextBox> allocateRtfTmp(quint32 backColour);
bool freeRtfTmp(std::shared_ptr<RichTextBox>& box);
void initializeRichTextBox(const std::shared_ptr<RichTextBox>& box);
void refreshRichTextBox(const std::shared_ptr<RichTextBox>& box, quint32 backColour);
// The rich text every lent box starts with: the default font, size and pen colour of new text.
QString getDefaultRTF();

} // namespace modScratchPicBoxes
