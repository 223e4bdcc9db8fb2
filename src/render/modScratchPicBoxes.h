#pragma once

#include <QString>

#include <memory>

class DrawSurface;
class QTcpSocket;
class QTimer;
class RichTextBox;

// The scratch controls: off-screen picture boxes (drawing surfaces in memory) and rich-text boxes
// that drawing and measuring borrow and give back, timers lent out the same way, and the two
// sockets of the mail and the TCP messenger. Nothing here is a widget. Each pool makes a new
// member when none is free, so a borrower never goes without; a member carries "FREE" or
// "ALLOCATED" in its tag. Picture boxes are sized and scaled in thousandths of an inch. The
// start-up loads it, the shutdown unloads it, and any use while it is not loaded loads it again.
// The leases (clsPictureBox, clsRtfBox) are the usual way in.
namespace modScratchPicBoxes {

void load();
// Drops every member, lent or not.
void unload();
bool isLoaded();

// The lowest-index free picture box, cleared and sized, with its draw properties reset.
std::shared_ptr<DrawSurface> allocatePicTmp(double width, double height, quint32 backColour);
// Clears, recolours and resizes a box of the pool (a free one becomes lent); its draw properties
// stay. False for a box of no pool.
bool reallocatePicTmp(const std::shared_ptr<DrawSurface>& box, double width, double height, quint32 backColour);
// Returns a box to the pool and empties the caller's reference; a box of no pool is refused with
// the corrupted-box message.
bool freePicTmp(std::shared_ptr<DrawSurface>& box);
bool resizePicTmp(const std::shared_ptr<DrawSurface>& box, double width, double height);
void resetDrawProperties(const std::shared_ptr<DrawSurface>& box);
// Every picture box 0 by 0 and free; every picture box in the reserved mask colour.
void resetPictureBoxes();
void clearPictureBoxes();
int getNumberOfPictureBoxes();

// The lowest-index free rich-text box (a new one when all are lent), holding the default rich text.
std::shared_ptr<RichTextBox> allocateRtfTmp(quint32 backColour);
bool freeRtfTmp(std::shared_ptr<RichTextBox>& box);
// The default rich text again and lent; the back colour stays. False for a box of no pool.
bool reallocateRtfTmp(const std::shared_ptr<RichTextBox>& box);
void initializeRichTextBox(const std::shared_ptr<RichTextBox>& box);
void refreshRichTextBox(const std::shared_ptr<RichTextBox>& box, quint32 backColour);
// Every rich-text box initialised, free and quiet; every one in the reserved mask colour.
void resetRichTextBoxes();
void clearRichTextBoxes();
int getNumberOfRichTextBoxes();
// The rich text every lent box starts with: the default font, size and pen colour of new text.
QString getDefaultRTF();

// The lowest-index free timer, lent; a new one when none is free. Only resetTimer frees a timer.
std::shared_ptr<QTimer> getAFreeTimer();
// Stops the timer, sets its interval to 0 and marks it free.
void resetTimer(const std::shared_ptr<QTimer>& timer);
int getNumberOfTimers();
// The tag of a timer of the pool ("FREE" or "ALLOCATED").
QString getTimerTag(const std::shared_ptr<QTimer>& timer);

QTcpSocket* getWinsockSMTP();
QTcpSocket* getWinsockTCP();

} // namespace modScratchPicBoxes
