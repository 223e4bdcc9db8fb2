/*
 * Holds one picture, taken from a document's header or from a file, and shows it centred in a
 * label. The setters and a resize all end in refreshSnapshot, which scales the held picture anew,
 * so repeated resizing does not add up scaling losses.
 */
#include "document/ui/wDocumentSnapshot.h"

#include "document/clsDocument.h"
#include "document/modSnapshot.h"
#include "platform/MeasuringUnits.h"

#include <QLabel>
#include <QPixmap>

namespace {
// The margin kept free on each side: 150 twips.
int marginPixels()
{
    // At 96 dots per inch this is 10 pixels, as 1440 twips make an inch.
    return qRound(MeasuringUnits::thousandthsToScreenPixels(MeasuringUnits::toThousandths(MeasuringUnits::muTwips, 150)));
}
}

wDocumentSnapshot::wDocumentSnapshot(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wDocumentSnapshot"));
    imgPreview = new QLabel(this);
    imgPreview->setObjectName(QStringLiteral("imgPreview"));
    imgPreview->setAlignment(Qt::AlignCenter);
}

void wDocumentSnapshot::setSnapshotFromDocument(const clsDocument* document)
{
    m_picture = document ? document->getWKVHeader()->getSnapshot() : nullptr;
    refreshSnapshot();
}

void wDocumentSnapshot::setSnapshotFromFile(const QString& path)
{
    m_picture = modSnapshot::getDocumentFileSnapshot(path);
    refreshSnapshot();
}

void wDocumentSnapshot::clearSnapshot()
{
    m_picture.reset();
    refreshSnapshot();
}

void wDocumentSnapshot::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    refreshSnapshot();
}

void wDocumentSnapshot::refreshSnapshot()
{
    // A missing or undecoded picture hides the label, so no old image stays behind.
    if (!m_picture || !m_picture->isDecoded()) {
        imgPreview->clear();
        imgPreview->hide();
        return;
    }
    const int margin = marginPixels();
    // At least one pixel is kept when the control is smaller than its margins. With 10 pixel
    // margins, a 200 by 100 control leaves 180 by 80, so a square picture becomes 80 by 80 and
    // sits at 60, 10.
    const QSize room(qMax(1, width() - 2 * margin), qMax(1, height() - 2 * margin));
    const QImage fitted = m_picture->getImage().scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    imgPreview->setPixmap(QPixmap::fromImage(fitted));
    imgPreview->setGeometry((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(),
                            fitted.height());
    imgPreview->show();
}
