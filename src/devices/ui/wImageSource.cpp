#include "devices/ui/wImageSource.h"

#include "base/modApp.h"
#include "base/modDialogs.h"
#include "workstation/clsWorkstation.h"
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
    connect(cmdEdit, &QPushButton::clicked, this, &wImageSource::cmdEdit_Click);
}

wImageSource::~wImageSource() = default;

void wImageSource::setImageOptions(const clsDBColumnFormatBinary* options)
{
    if (!options)
        return;
    m_deviceName = options->getDeviceName();
    m_showDeviceSelection = options->getShowDeviceSelection();
    m_actionAfterCapture = options->getActionAfterCapture();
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
    bool changed = false;
    const QImage image = modDialogs::showCaptureImageDialog(
        m_deviceName, m_showDeviceSelection || m_deviceName.isEmpty(), m_actionAfterCapture, nullptr, changed);
    if (!image.isNull())
        setSelectedImage(image);
}

void wImageSource::cmdEdit_Click()
{
    // The workstation's own default attributes: what the editor accepts becomes the new default.
    const auto workstation = modApp::getWorkstationOptions();
    bool changed = false;
    const QImage image = modDialogs::showImageEditorDialog(
        m_image, workstation ? &workstation->getDefaultImageAttributes() : nullptr, changed);
    if (!image.isNull())
        setSelectedImage(image);
}
