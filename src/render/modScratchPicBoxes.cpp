#include "render/modScratchPicBoxes.h"

#include "designer/modColor.h"
#include "platform/DrawSurface.h"
#include "platform/MeasuringUnits.h"
#include "platform/RichTextBox.h"
#include "text/modMessages.h"
#include "util/modDefaults.h"

#include <QList>

namespace modScratchPicBoxes {

namespace {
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

// Loads the pool on first use: every picture box 0 by 0, free and painted in the mask colour;
// every rich-text box initialised, free, quiet and in the mask colour.
Pool& pool()
{
    static Pool p = [] {
        Pool loaded;
        loaded.defaultRtf = buildDefaultRtf();
        loaded.black = modColor::avoidReservedColor(0x000000);
        const quint32 mask = modColor::getReservedMaskColor();
        for (int i = 0; i < kPictureBoxes; ++i) {
            auto box = std::make_shared<DrawSurface>(0, 0);
            box->owner = &loaded;
            box->index = i;
            box->backColor = mask;
            box->resizeInThousandths(0, 0);
            box->tag = kFree;
            loaded.pictures.append(box);
        }
        for (int i = 0; i < kRichTextBoxes; ++i) {
            auto box = std::make_shared<RichTextBox>();
            box->owner = &loaded;
            box->index = i;
            box->textRTF = loaded.defaultRtf;
            box->tag = kFree;
            box->eventMask = 0;
            box->redraw = false;
            box->backColor = mask;
            box->refresh();
            loaded.richTexts.append(box);
        }
        return loaded;
    }();
    return p;
}

bool isPooledPicture(const std::shared_ptr<DrawSurface>& box)
{
    return box && box->owner == &pool() && box->index >= 0 && box->index < kPictureBoxes
        && pool().pictures.at(box->index) == box;
}

bool isPooledRichText(const std::shared_ptr<RichTextBox>& box)
{
    return box && box->owner == &pool() && box->index >= 0 && box->index < kRichTextBoxes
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
    for (const auto& box : pool().pictures) {
        if (box->tag != kFree)
            continue;
        box->clearPicture();
        box->autoRedraw = true;
        box->backColor = backColour;
        resizePicTmp(box, width, height);
        resetDrawProperties(box);
        box->tag = kAllocated;
        return box;
    }
    modMessages::showMsgPictureBoxAllocationError();
    return nullptr;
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
    box->selStart = 0;
    box->selLength = 0;
    box->textRTF.clear();
    box->textRTF = getDefaultRTF();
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
    for (const auto& box : pool().richTexts) {
        if (box->tag != kFree)
            continue;
        initializeRichTextBox(box);
        box->backColor = backColour;
        box->tag = kAllocated;
        return box;
    }
    return nullptr;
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
