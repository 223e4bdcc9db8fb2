/*
 * Lends out drawing surfaces, rich-text boxes and timers from one shared pool that is created on
 * first use. A borrower takes the first member tagged free, or a new one is appended, and giving
 * it back only changes the tag, so members stay in their lists until unload() drops the whole
 * pool. A box records its pool and its position in the list, and these are checked before a box is
 * taken back or reallocated. The default font, colour and rich text are read once by load() and
 * then shared by the rich-text boxes. The two sockets are made on first request and kept for the
 * life of the pool.
 */
#include "render/modScratchPicBoxes.h"

#include "base/modDrawStatus.h"

#include "base/modColor.h"
#include "platform/DrawSurface.h"
#include "platform/MeasuringUnits.h"
#include "platform/NetworkModule.h"
#include "platform/OptionalModule.h"
#include "platform/RichTextBox.h"
#include "text/modMessages.h"
#include "util/modDefaults.h"

#include <QList>
#include <QTimer>

namespace modScratchPicBoxes {

namespace {
constexpr int kErrOutOfMemory = 7;
const QString kFree = QStringLiteral("FREE");
const QString kAllocated = QStringLiteral("ALLOCATED");
// QTimer has no tag member, so its lent or free state is kept as a dynamic property under this
// name.
const char* const kTimerTag = "wkvTag";

// Everything that unload() drops at once. The lists only grow while the pool lives, because a
// box's index must go on matching its position.
struct Pool {
    QList<std::shared_ptr<DrawSurface>> pictures;
    QList<std::shared_ptr<RichTextBox>> richTexts;
    QList<std::shared_ptr<QTimer>> timers;
    // The sockets come from the network module; each owner holds its socket.
    std::unique_ptr<QObject> smtpOwner;
    std::unique_ptr<QObject> tcpOwner;
    QTcpSocket* smtpSocket = nullptr;
    QTcpSocket* tcpSocket = nullptr;
    QString defaultRtf;
    QFont defaultFont;
    quint32 defaultFontColor = 0;
    // The default fill and fore colour of the pool's picture boxes: black off the mask colour.
    quint32 black = 0;
};

// Empty before load() and after unload(). Code that must not bring the pool to life asks this; the
// rest goes through pool().
std::unique_ptr<Pool>& loadedPool()
{
    static std::unique_ptr<Pool> pool;
    return pool;
}

// Loads on demand, so even a plain query through it can create the pool. The reference ends with
// unload() and must not be kept across it.
Pool& pool()
{
    if (!loadedPool())
        load();
    return *loadedPool();
}

// The colour holds red in its lowest byte, so 0x0000FF gives red 255, green 0, blue 0. The colour
// table opens with an empty entry, which makes the given colour number 1, the one \cf1 selects.
// RTF counts font sizes in half-points, so size 10 is written as \fs20.
QString buildDefaultRtf(const QString& fontName, int fontSize, quint32 colour)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil %1;}}{\\colortbl ;\\red%2\\green%3\\blue%4;}"
                          "\\pard\\cf1\\f0\\fs%5 \\par}")
        .arg(fontName)
        .arg(colour & 0xFF)
        .arg((colour >> 8) & 0xFF)
        .arg((colour >> 16) & 0xFF)
        .arg(fontSize * 2);
}

// The owner and index tests keep the list access in range; the identity test then proves the box
// is the very one at that place. That also rejects a box left from a pool since unloaded, even if
// the new pool has the same address.
bool isPooledPicture(const std::shared_ptr<DrawSurface>& box)
{
    return box && box->owner == &pool() && box->index >= 0 && box->index < pool().pictures.size()
        && pool().pictures.at(box->index) == box;
}

bool isPooledRichText(const std::shared_ptr<RichTextBox>& box)
{
    return box && box->owner == &pool() && box->index >= 0 && box->index < pool().richTexts.size()
        && pool().richTexts.at(box->index) == box;
}

// The index is the list size before the append, so it equals the position the box is about to
// take. The tag stays free; allocatePicTmp marks it lent once the sizing has succeeded.
std::shared_ptr<DrawSurface> newPictureBox()
{
    auto box = std::make_shared<DrawSurface>(0, 0);
    box->owner = &pool();
    box->index = int(pool().pictures.size());
    MeasuringUnits::setThousandthsScale(box.get());
    box->resizeInThousandths(0, 0);
    box->tag = kFree;
    pool().pictures.append(box);
    return box;
}

// Takes its index as newPictureBox does and is likewise left free for allocateRtfTmp to mark as
// lent.
std::shared_ptr<RichTextBox> newRichTextBox()
{
    auto box = std::make_shared<RichTextBox>();
    box->owner = &pool();
    box->index = int(pool().richTexts.size());
    initializeRichTextBox(box);
    box->tag = kFree;
    box->eventMask = 0;
    box->redraw = false;
    refreshRichTextBox(box, modColor::getReservedMaskColor());
    pool().richTexts.append(box);
    return box;
}
} // namespace

void load()
{
    if (loadedPool())
        return;
    // The pool is in place before the defaults are read, so a call to pool() from here on finds it
    // and does not load again.
    loadedPool() = std::make_unique<Pool>();
    Pool& p = *loadedPool();
    // The template of every rich-text box: the drawing defaults of the user.
    const QString fontName = modDefaults::getDefaultFontName();
    const int fontSize = modDefaults::getDefaultFontSize();
    p.defaultFontColor = modDefaults::getDefaultFontColor();
    p.defaultRtf = buildDefaultRtf(fontName, fontSize, p.defaultFontColor);
    p.defaultFont = QFont(fontName);
    // QFont accepts only point sizes above 0, so any other default becomes 10.
    p.defaultFont.setPointSize(fontSize > 0 ? fontSize : 10);
    p.black = modColor::avoidReservedColor(0x000000);
}

// A lent box lives on while its borrower holds the pointer, but it no longer counts as pooled and
// freePicTmp refuses it. Socket pointers handed out earlier must not be used after this.
void unload() { loadedPool().reset(); }

bool isLoaded() { return bool(loadedPool()); }

bool resizePicTmp(const std::shared_ptr<DrawSurface>& box, double width, double height)
{
    if (!box)
        return false;
    box->resizeInThousandths(width, height);
    return true;
}

// The font is read from the defaults at each call, whereas the rich-text boxes keep the font read
// by load().
void resetDrawProperties(const std::shared_ptr<DrawSurface>& box)
{
    if (!box)
        return;
    box->drawWidth = 1;
    box->drawMode = 13;
    box->drawStyle = 0;
    box->fillStyle = 1;
    box->fillColor = pool().black;
    box->foreColor = pool().black;
    box->font = QFont(modDefaults::getDefaultFontName());
    box->font.setPointSize(modDefaults::getDefaultFontSize() > 0 ? modDefaults::getDefaultFontSize() : 10);
    box->fontTransparent = true;
    box->currentX = 0;
    box->currentY = 0;
}

// Lent boxes are marked free as well, so this belongs where no borrower is still drawing;
// otherwise the same box can be lent twice.
void resetPictureBoxes()
{
    for (const auto& box : pool().pictures) {
        resizePicTmp(box, 0, 0);
        box->tag = kFree;
    }
}

void clearPictureBoxes()
{
    for (const auto& box : pool().pictures) {
        box->backColor = modColor::getReservedMaskColor();
        box->clear();
    }
}

// Tests isLoaded() first so that counting does not create a pool.
int getNumberOfPictureBoxes() { return isLoaded() ? int(pool().pictures.size()) : 0; }

// With boxes 0 and 2 lent and box 1 free, box 1 is taken. The tag changes last, so a box that
// could not be sized is still free when null is returned, and the next request can use it.
std::shared_ptr<DrawSurface> allocatePicTmp(double width, double height, quint32 backColour)
{
    std::shared_ptr<DrawSurface> box;
    for (const auto& candidate : pool().pictures)
        if (candidate->tag == kFree) {
            box = candidate;
            break;
        }
    if (!box)
        box = newPictureBox();
    box->clearPicture();
    box->autoRedraw = true;
    box->backColor = backColour;
    resizePicTmp(box, width, height);
    if (box->image().isNull()) {
        // A surface of that size cannot be had: the drawing that asked for it is not whole.
        resizePicTmp(box, 0, 0);
        modDrawStatus::reportError(QStringLiteral("allocatePicTmp"), kErrOutOfMemory,
                                   QStringLiteral("A picture box of %1 by %2 cannot be made.").arg(width).arg(height));
        modMessages::showMsgPictureBoxAllocationError();
        return nullptr;
    }
    resetDrawProperties(box);
    box->tag = kAllocated;
    return box;
}

// Setting the tag again matters when resetPictureBoxes has freed the box under its holder.
bool reallocatePicTmp(const std::shared_ptr<DrawSurface>& box, double width, double height, quint32 backColour)
{
    if (!isPooledPicture(box))
        return false;
    box->clearPicture();
    box->backColor = backColour;
    resizePicTmp(box, width, height);
    box->clear();
    box->tag = kAllocated;
    return true;
}

// An empty reference fails quietly, while a foreign box also brings up a message. Emptying the
// caller's pointer makes a second call through it harmless, but copies held elsewhere still point
// at a box that may be lent to someone else.
bool freePicTmp(std::shared_ptr<DrawSurface>& box)
{
    if (!box)
        return false;
    if (!isPooledPicture(box)) {
        modMessages::showMsgPictureBoxCorrupted();
        return false;
    }
    resizePicTmp(box, 0, 0);
    box->clearPicture();
    box->tag = kFree;
    box.reset();
    return true;
}

QString getDefaultRTF() { return pool().defaultRtf; }

// The RTF text and the document are both set from the pool's defaults so that the two agree.
void initializeRichTextBox(const std::shared_ptr<RichTextBox>& box)
{
    if (!box)
        return;
    box->selStart = 0;
    box->selLength = 0;
    box->textRTF.clear();
    box->textRTF = getDefaultRTF();
    box->resetDocument(pool().defaultFont, DrawSurface::toQColor(pool().defaultFontColor));
}

void refreshRichTextBox(const std::shared_ptr<RichTextBox>& box, quint32 backColour)
{
    if (!box)
        return;
    box->backColor = backColour;
    box->refresh();
}

// Like resetPictureBoxes, this also frees boxes that are still lent.
void resetRichTextBoxes()
{
    for (const auto& box : pool().richTexts) {
        initializeRichTextBox(box);
        box->tag = kFree;
        box->eventMask = 0;
        box->redraw = false;
    }
}

void clearRichTextBoxes()
{
    for (const auto& box : pool().richTexts)
        refreshRichTextBox(box, modColor::getReservedMaskColor());
}

int getNumberOfRichTextBoxes() { return isLoaded() ? int(pool().richTexts.size()) : 0; }

std::shared_ptr<RichTextBox> allocateRtfTmp(quint32 backColour)
{
    std::shared_ptr<RichTextBox> box;
    for (const auto& candidate : pool().richTexts)
        if (candidate->tag == kFree) {
            box = candidate;
            break;
        }
    if (!box)
        box = newRichTextBox();
    initializeRichTextBox(box);
    box->backColor = backColour;
    box->tag = kAllocated;
    return box;
}

// A null or foreign box returns false without a message, unlike freePicTmp.
bool freeRtfTmp(std::shared_ptr<RichTextBox>& box)
{
    if (!isPooledRichText(box))
        return false;
    initializeRichTextBox(box);
    box->tag = kFree;
    box.reset();
    return true;
}

bool reallocateRtfTmp(const std::shared_ptr<RichTextBox>& box)
{
    if (!isPooledRichText(box))
        return false;
    initializeRichTextBox(box);
    box->tag = kAllocated;
    return true;
}

// A free timer was stopped when resetTimer freed it, so it is lent as it stands.
std::shared_ptr<QTimer> getAFreeTimer()
{
    for (const auto& timer : pool().timers)
        if (timer->property(kTimerTag).toString() == kFree) {
            timer->setProperty(kTimerTag, kAllocated);
            return timer;
        }
    auto timer = std::make_shared<QTimer>();
    resetTimer(timer);
    // Has to follow resetTimer, which tags the timer free; the other way round the same timer
    // would be lent again.
    timer->setProperty(kTimerTag, kAllocated);
    pool().timers.append(timer);
    return timer;
}

// Connections to the timer's signals are not removed, so a borrower has to disconnect its own
// before giving the timer back.
void resetTimer(const std::shared_ptr<QTimer>& timer)
{
    if (!timer)
        return;
    timer->stop();
    timer->setInterval(0);
    timer->setProperty(kTimerTag, kFree);
}

int getNumberOfTimers() { return isLoaded() ? int(pool().timers.size()) : 0; }

QString getTimerTag(const std::shared_ptr<QTimer>& timer)
{
    return timer ? timer->property(kTimerTag).toString() : QString();
}

namespace {
// Null when the network module cannot be loaded (the reason is in the log).
QTcpSocket* makeSocket(std::unique_ptr<QObject>& owner, QTcpSocket*& socket)
{
    if (socket)
        return socket;
    // The factory returns the owner and fills in the socket pointer through its argument. When it
    // cannot be resolved the pointer stays null, so the next call tries again.
    const auto make = OptionalModule::resolveAs<NetworkModule::MakeTcpSocket>("network", "rallyon_network_tcp_socket");
    if (make)
        owner.reset(make(&socket));
    return socket;
}
} // namespace

QTcpSocket* getWinsockSMTP() { return makeSocket(pool().smtpOwner, pool().smtpSocket); }

QTcpSocket* getWinsockTCP() { return makeSocket(pool().tcpOwner, pool().tcpSocket); }

} // namespace modScratchPicBoxes
