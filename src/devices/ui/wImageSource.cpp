#include "devices/ui/wImageSource.h"

#include "devices/ui/wFetchImage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

wImageSource::wImageSource(QWidget* parent) : QWidget(parent)
{
    picPreview = new QLabel(this);
    picPreview->setMinimumSize(240, 180);
    picPreview->setFrameShape(QFrame::Box);
    picPreview->setAlignment(Qt::AlignCenter);
    wFetchImage1 = new wFetchImage(this);
    wFetchImage1->setObjectName(QStringLiteral("wFetchImage1"));
    cmdBrowse = wFetchImage1->cmdBrowse;
    cmdCapture = wFetchImage1->cmdCapture;
    cmdEdit = wFetchImage1->cmdEdit;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4); // 60 twips between the preview and the buttons
    layout->addWidget(picPreview, 1);
    layout->addWidget(wFetchImage1, 0, Qt::AlignTop);
    connect(wFetchImage1, &wFetchImage::imageFetched, this, &wImageSource::wFetchImage1_imageFetched);
}

wImageSource::~wImageSource() = default;

void wImageSource::setImageOptions(const clsDBColumnFormatBinary* options) { wFetchImage1->setImageOptions(options); }

// Hosts are told of a picture they set, as of one fetched.
void wImageSource::setSelectedImage(const QImage& image)
{
    m_image = image;
    m_value.loadFromPicture(image);
    wFetchImage1->setImageData(&m_value);
    showPreview();
    emit imageChanged(!m_image.isNull());
}

void wImageSource::setImageData(const clsFieldValue* value)
{
    if (value)
        m_value.assignObject(value);
    else
        m_value = clsFieldValue();
    wFetchImage1->setImageData(&m_value);
    if (m_value.isBlank())
        return;
    m_image = m_value.generatePicture();
    showPreview();
}

void wImageSource::wFetchImage1_imageFetched(clsFieldValue* value)
{
    if (!value)
        return;
    m_value.assignObject(value);
    m_image = m_value.generatePicture();
    showPreview();
    emit imageChanged(!m_image.isNull());
}

void wImageSource::showPreview()
{
    if (m_image.isNull()) {
        picPreview->clear();
        return;
    }
    picPreview->setPixmap(QPixmap::fromImage(m_image).scaled(picPreview->contentsRect().size(), Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation));
}

void wImageSource::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    showPreview();
}
