/*
 * Gives the editing code one place to reach the document and the part of it being edited. The
 * getters form a chain: the designs give the current design, that gives the layers of its side,
 * then come the current layer, its objects and their selection. Each of these steps tests the one
 * before it, so a missing link travels down as null, or as 0 for an index or a count. Nothing
 * found is kept, so a call reflects the document as it stands.
 */
#include "document/clsDocumentWindow.h"

#include "document/clsDocument.h"

#include <cmath>

clsDocumentWindow::clsDocumentWindow() : m_document(std::make_shared<clsDocument>()) {}

void clsDocumentWindow::assignDocumentData(const clsDocument& document)
{
    // The window's document is filled in place, so a pointer got earlier from getDocument still
    // refers to it.
    m_document->assignObject(&document);
    m_document->setDamage(document.getDamage());
}

QString clsDocumentWindow::getCaption() const
{
    // The document's own caption wins; the one given to setCaption shows only while that is empty.
    const QString caption = m_document->getCaption();
    if (!caption.isEmpty())
        return caption;
    return m_caption.isEmpty() ? QStringLiteral("Untitled") : m_caption;
}

std::shared_ptr<clsDesign> clsDocumentWindow::getCurrentDesign() const
{
    return m_document->getDesigns() ? m_document->getDesigns()->getCurrentDesign() : nullptr;
}

int clsDocumentWindow::getCurrentDesignIndex() const
{
    return m_document->getDesigns() ? m_document->getDesigns()->getCurrentDesignIndex() : 0;
}

int clsDocumentWindow::getDesignSide() const
{
    const auto design = getCurrentDesign();
    return design ? design->getDesignSide() : 0;
}

std::shared_ptr<clsCollLayers> clsDocumentWindow::getDocLayers() const
{
    const auto design = getCurrentDesign();
    return design ? design->getCurrentLayers() : nullptr;
}

std::shared_ptr<clsLayer> clsDocumentWindow::getCurrentLayer() const
{
    const auto layers = getDocLayers();
    return layers ? layers->getCurrentLayer() : nullptr;
}

int clsDocumentWindow::getCurrentLayerIndex() const
{
    const auto layers = getDocLayers();
    return layers ? layers->getCurrentLayerIndex() : 0;
}

std::shared_ptr<clsCollObj> clsDocumentWindow::getCurrentObjects() const
{
    const auto layer = getCurrentLayer();
    return layer ? layer->getObjects() : nullptr;
}

std::shared_ptr<clsCollObj> clsDocumentWindow::getSelection() const
{
    const auto objects = getCurrentObjects();
    return objects ? objects->getSelection() : nullptr;
}

int clsDocumentWindow::getSelectionCount() const
{
    const auto selection = getSelection();
    return selection ? selection->getNumberOfObjects() : 0;
}

double clsDocumentWindow::getDocWidth() const { return m_document->getPageSettings()->getDocumentWidth(); }

double clsDocumentWindow::getDocHeight() const { return m_document->getPageSettings()->getDocumentHeight(); }

clsBoundingBox clsDocumentWindow::getViewArea() const
{
    // Once setViewArea has run, its box is returned whatever it holds, even an empty one.
    if (m_viewAreaSet)
        return m_viewArea;
    return clsBoundingBox(0, 0, qint32(std::nearbyint(getDocWidth())), qint32(std::nearbyint(getDocHeight())));
}

clsBoundingBox clsDocumentWindow::getMaxViewArea() const
{
    // The page centre plus and minus 25000 each way.
    constexpr qint32 kReach = 25000;
    // Halves round to the even number by default: a width of 1013 gives 506.5, so centre 506 and a
    // reach from -24494 to 25506.
    const qint32 centreX = qint32(std::nearbyint(getDocWidth() / 2));
    const qint32 centreY = qint32(std::nearbyint(getDocHeight() / 2));
    clsBoundingBox area;
    area.setCornerPoints(centreX - kReach, centreY - kReach, centreX + kReach, centreY + kReach);
    return area;
}

void clsDocumentWindow::setDragState(int state)
{
    m_dragState = state;
    if (state == dsNone) {
        cursorStart = QPoint();
        cursorEnd = QPoint();
    }
}
