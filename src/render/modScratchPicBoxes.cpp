#include "render/modScratchPicBoxes.h"

#include "render/modDrawStatus.h"

#include "designer/modColor.h"
#include "platform/DrawSurface.h"
#include "platform/MeasuringUnits.h"
#include "platform/RichTextBox.h"
#include "text/modMessages.h"
#include "util/modDefaults.h"

#include <QList>

namespace modScratchPicBoxes {

namespace {
constexpr int kErrOutOfMemory = 7;
const QString kFree = QStringLiteral("FREE");
const QString kAllocated = QStringLiteral("ALLOCATED");

struct Pool {
    QList<std::shared_ptr<DrawSurface>> pictures;
    QList<std::shared_ptr<RichTextBox>> richTexts;
    QString defaultRtf;
    quint32 black = 0;
};

QString buildDefaultRtf()
{
    const quint32 colour = modDefaults::getDefaultFontColor();
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil %1;}}{\\colortbl ;\\red%2\\green%3\\blue%4;}"
                          "\\pard\\cf1\\f0\\fs%5 \\par}")
        .arg(modDefaults::getDefaultFontName())
        .arg(colour & 0xFF)
        .arg((colour >> 8) & 0xFF)
        .arg((colour >> 16) & 0xFF)
        .arg(modDefaults::getDefaultFontSize() * 2);
}

std::shared_ptr<DrawSurface> newPictureBox(const void* owner, int index)
{
    auto box = std::make_shared<DrawSurface>(0, 0);
    box->owner = owner;
    box->index = index;
    box->backColor = modColor::getReservedMaskColor();
    box->resizeInThousandths(0, 0);
    box->tag = kFree;
    return box;
}

std::shared_ptr<RichTextBox> newRichTextBox(const void* owner, int index, const QString& defaultRtf)
{
    auto box = std::make_shared<RichTextBox>();
    box->owner = owner;
    box->index = index;
    box->setTextRTF(defaultRtf);
    box->tag = kFree;
    box->eventMask = 0;
    box->redraw = false;
    box->backColor = modColor::getReservedMaskColor();
    box->refresh();
    return box;
}

// Loads the pool on first use: every picture box 0 by 0, free and painted in the mask colour;
// every rich-text box initialised, free, quiet and in the mask colour. The pool grows when every
// box is lent, so that nested drawing never runs out of boxes.
Pool& pool()
{
    static Pool p = [] {
        Pool loaded;
        loaded.defaultRtf = buildDefaultRtf();
        loaded.black = modColor::avoidReservedColor(0x000000);
        return loaded;
    }();
    static const bool filled = [] {
        for (int i = 0; i < kPictureBoxes; ++i)
            p.pictures.append(newPictureBox(&p, i));
        for (int i = 0; i < kRichTextBoxes; ++i)
            p.richTexts.append(newRichTextBox(&p, i, p.defaultRtf));
        return true;
    }();
    Q_UNUSED(filled);
    return p;
}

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
}

bool resizePicTmp(const std::shared_ptr<DrawSurface>& box, double width, double height)
{
    if (!box)
        return false;
    box->resizeInThousandths(width, height);
    return true;
}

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
    box->font.setPointSize(modDefaults::getDefaultFontSize());
    box->fontTransparent = true;
    box->currentX = 0;
    box->currentY = 0;
}

std::shared_ptr<DrawSurface> allocatePicTmp(double width, double height, quint32 backColour)
{
    std::shared_ptr<DrawSurface> box;
    for (const auto& candidate : pool().pictures) {
        if (candidate->tag == kFree) {
            box = candidate;
            break;
        }
    }
    if (!box) {
        box = newPictureBox(&pool(), int(pool().pictures.size()));
        pool().pictures.append(box);
    }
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

void initializeRichTextBox(const std::shared_ptr<RichTextBox>& box)
{
    if (!box)
        return;
    box->setTextRTF(QString());
    box->setTextRTF(getDefaultRTF());
    box->setSelStart(0);
}

void refreshRichTextBox(const std::shared_ptr<RichTextBox>& box, quint32 backColour)
{
    if (!box)
        return;
    box->backColor = backColour;
    box->refresh();
}

std::shared_ptr<RichTextBox> allocateRtfTmp(quint32 backColour)
{
    std::shared_ptr<RichTextBox> box;
    for (const auto& candidate : pool().richTexts) {
        if (candidate->tag == kFree) {
            box = candidate;
            break;
        }
    }
    if (!box) {
        box = newRichTextBox(&pool(), int(pool().richTexts.size()), pool().defaultRtf);
        pool().richTexts.append(box);
    }
    initializeRichTextBox(box);
    box->backColor = backColour;
    box->tag = kAllocated;
    return box;
}

bool freeRtfTmp(std::shared_ptr<RichTextBox>& box)
{
    if (!isPooledRichText(box))
        return false;
    initializeRichTextBox(box);
    box->tag = kFree;
    box.reset();
    return true;
}

} // namespace modScratchPicBoxes
