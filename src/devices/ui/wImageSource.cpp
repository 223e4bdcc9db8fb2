#include "devices/ui/wImageSource.h"

#include "base/modDialogs.h"
#include "data/format/clsDBColumnFormatBinary.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

wImageSource::wImageSource(QWidget* parent) : QWidget(parent)
{
    picPreview = new QLabel(this);
    picPreview->setMinimumSize(240, 180);
    picPreview->setFrameShape(QFrame::Box);
    picPreview->setAlignment(Qt::AlignCenter);
    cmdBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
    cmdCapture = new QPushButton(QStringLiteral("&Capture..."), this);
    cmdEdit = new QPushButton(QStringLiteral("&Edit..."), this);
    // The image editor comes with the editing work; until then the button stays off.
    cmdEdit->setEnabled(false);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdBrowse);
    buttons->addWidget(cmdCapture);
    buttons->addWidget(cmdEdit);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picPreview, 1);
    layout->addLayout(buttons);
    connect(cmdBrowse, &QPushButton::clicked, this, &wImageSource::cmdBrowse_Click);
    connect(cmdCapture, &QPushButton::clicked, this, &wImageSource::cmdCapture_Click);
}

wImageSource::~wImageSource() = default;

void wImageSource::setImageOptions(const clsDBColumnFormatBinary* options)
{
    if (!options)
        return;
    m_deviceName = options->getDeviceName();
    m_showDeviceSelection = options->getShowDeviceSelection();
}

void wImageSource::setSelectedImage(const QImage& image)
{
    m_image = image;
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

void wImageSource::cmdBrowse_Click()
{
    const QString path = modDialogs::browseForFile(
        QStringLiteral("Open Image"), {},
        QStringLiteral("Images (*.bmp *.jpg *.jpeg *.png *.tif *.tiff)|*.bmp;*.jpg;*.jpeg;*.png;*.tif;*.tiff"));
    if (path.isEmpty())
        return;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (!image.isNull())
        setSelectedImage(image);
}

void wImageSource::cmdCapture_Click()
{
    const QImage image = modDialogs::showCaptureImageDialog(m_deviceName, m_showDeviceSelection || m_deviceName.isEmpty());
    if (!image.isNull())
        setSelectedImage(image);
}
