/*
 * Shows a fitted picture of a chosen file, with a second, framed picture area beside it that
 * starts hidden. Both areas are PreviewArea widgets: the setter stores an image and asks for a
 * repaint, and the paint handler works out the picture's place afresh from the current size, so
 * resizing needs no extra code. Loading and fitting are left to modImagePreview.
 */
#include "text/ui/wImagePreview.h"

#include "text/modImagePreview.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

wImagePreview::PreviewArea::PreviewArea(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(160, 160);
}

void wImagePreview::PreviewArea::setPicture(const QImage& picture)
{
    m_picture = picture;
    // Only queues a paint event, so several pictures set in a row may cost a single repaint.
    update();
}

QRect wImagePreview::PreviewArea::pictureRect() const
{
    return modImagePreview::getFittedRect(size(), m_picture.size());
}

void wImagePreview::PreviewArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    // A null picture leaves just the background fill, which also wipes the picture shown before.
    if (!m_picture.isNull())
        painter.drawImage(pictureRect(), m_picture);
}

wImagePreview::wImagePreview(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("wImagePreview"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    picPreview = new PreviewArea(this);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    layout->addWidget(picPreview, 1);

    fraOriginal = new QFrame(this);
    fraOriginal->setObjectName(QStringLiteral("fraOriginal"));
    fraOriginal->setFrameShape(QFrame::Box);
    auto* original = new QVBoxLayout(fraOriginal);
    original->setContentsMargins(2, 2, 2, 2);
    picOriginal = new PreviewArea(fraOriginal);
    picOriginal->setObjectName(QStringLiteral("picOriginal"));
    lblOriginal = new QLabel(QStringLiteral("Current Image"), fraOriginal);
    lblOriginal->setObjectName(QStringLiteral("lblOriginal"));
    lblOriginal->setAlignment(Qt::AlignHCenter);
    original->addWidget(picOriginal, 1);
    original->addWidget(lblOriginal);
    layout->addWidget(fraOriginal);
    // Needs fraOriginal to exist; while the frame is hidden, the layout gives its width to
    // picPreview.
    setShowOriginalImage(false);
}

void wImagePreview::setShowOriginalImage(bool show) { fraOriginal->setVisible(show); }

void wImagePreview::setOriginalImage(const QImage& picture) { picOriginal->setPicture(picture); }

void wImagePreview::setSelectedFile(const QString& path)
{
    picPreview->setPicture(modImagePreview::loadPreviewPicture(path));
}
