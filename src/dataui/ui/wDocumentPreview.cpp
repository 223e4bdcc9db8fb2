/*
 * Draws the host's document into a picture once per refresh and fits that picture into a label on
 * each resize. The snapshot lands in m_picture, and showPicture only turns it into a pixmap, so
 * resizing does not draw the document again. When the document moves to another record,
 * refreshDocumentPreview has to be called before the preview follows.
 */
#include "dataui/ui/wDocumentPreview.h"

#include "document/clsDocument.h"
#include "document/modSnapshot.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
// Twips of the label per twip of the picture: the picture stays small enough to draw per record.
constexpr int kDivisor = 2;
constexpr int kPrintDrawing = 1;
} // namespace

wDocumentPreview::wDocumentPreview(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    picPreview = new QLabel(this);
    picPreview->setAlignment(Qt::AlignCenter);
    // A label is otherwise at least as large as its pixmap, so the control could not shrink below
    // the picture shown.
    picPreview->setMinimumSize(1, 1);
    layout->addWidget(picPreview, 1);
}

void wDocumentPreview::initializeData(const std::shared_ptr<clsDocument>& document)
{
    m_document = document;
    refreshDocumentPreview();
}

void wDocumentPreview::destroyData()
{
    m_document.reset();
    m_picture.reset();
    picPreview->clear();
}

void wDocumentPreview::refreshDocumentPreview()
{
    m_picture = m_document ? modSnapshot::createDocumentSnapshot(*m_document, kPrintDrawing, kDivisor, false) : nullptr;
    showPicture();
}

void wDocumentPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    showPicture();
}

void wDocumentPreview::showPicture()
{
    if (!m_picture || !m_picture->isDecoded()) {
        picPreview->clear();
        return;
    }
    const QPixmap pixmap = QPixmap::fromImage(m_picture->getImage());
    const QSize room = picPreview->size();
    // Shrinks but does not enlarge: in a room of 200 by 200, a 400 by 200 pixmap becomes 200 by
    // 100 and a 100 by 50 one stays.
    picPreview->setPixmap(pixmap.size().width() > room.width() || pixmap.size().height() > room.height()
                              ? pixmap.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : pixmap);
}
