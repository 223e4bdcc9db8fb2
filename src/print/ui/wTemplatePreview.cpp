/*
 * Shows a picture of a stock's page inside a frame that fills the control. The stock renders
 * itself to the room the frame offers, and the resulting image is kept for getPicture and placed
 * in the middle of the frame.
 */
#include "print/ui/wTemplatePreview.h"

#include "base/modCLShare.h"
#include "document/clsTemplateInfo.h"
#include "platform/Picture.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>

#include <exception>

wTemplatePreview::wTemplatePreview(QWidget* parent) : QWidget(parent)
{
    fraPagePreview = new QFrame(this);
    fraPagePreview->setObjectName(QStringLiteral("fraPagePreview"));
    fraPagePreview->setProperty("tag", QStringLiteral("DNT"));
    imgPagePreview = new QLabel(fraPagePreview);
    imgPagePreview->setObjectName(QStringLiteral("imgPagePreview"));
    imgPagePreview->setProperty("tag", QStringLiteral("DNT"));
    setMinimumSize(60, 60);
}

void wTemplatePreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only the frame follows the new size; the picture keeps its size and place until the next
    // previewLabelLayout.
    fraPagePreview->setGeometry(contentsRect());
}

QList<QWidget*> wTemplatePreview::getControls() const { return {fraPagePreview, imgPagePreview}; }

// Maps the picture's place from the frame's coordinates to those of this control.
QRect wTemplatePreview::getPictureRect() const
{
    return QRect(fraPagePreview->mapTo(this, imgPagePreview->pos()), imgPagePreview->size());
}

void wTemplatePreview::previewLabelLayout(std::shared_ptr<clsTemplateInfo>& stock)
{
    try {
        if (!stock)
            stock = std::make_shared<clsTemplateInfo>();
        const QSize room = fraPagePreview->contentsRect().size();
        const auto picture = stock->generatePagePreview(false, -1, -1, false, false, room.width(), room.height());
        // Without a new picture the earlier one stays on show.
        if (!picture || picture->getImage().isNull())
            return;
        m_picture = picture->getImage();
        const QSize size = m_picture.size();
        // Half of the spare room goes to each side: a picture 120 wide in a frame 200 wide starts
        // at 40.
        imgPagePreview->setGeometry((fraPagePreview->width() - size.width()) / 2,
                                    (fraPagePreview->height() - size.height()) / 2, size.width(), size.height());
        imgPagePreview->setPixmap(QPixmap::fromImage(m_picture));
        imgPagePreview->update();
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("wTemplatePreview.previewLabelLayout"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
    }
}
