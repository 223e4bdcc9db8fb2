/*
 * Shows a picture with its size and lets the user replace it. The bytes enter through
 * setImageBytes; a new picture in the image source overwrites them as PNG and marks the change,
 * and Ok sets a second flag. The bytes are overwritten even if Cancel follows, so a caller has to
 * ask GetExitStatus before using getImageBytes.
 */
#include "objects/ui/frmImagePreview.h"

#include "devices/ui/wImageSource.h"
#include "text/ui/modL10Form.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QVBoxLayout>

frmImagePreview::frmImagePreview(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Image Preview"));
    auto* layout = new QVBoxLayout(this);
    wImageSource1 = new wImageSource(this);
    wImageSource1->setObjectName(QStringLiteral("wImageSource1"));
    wImageSource1->setMinimumSize(248, 104); // 3720 by 1560 twips
    layout->addWidget(wImageSource1, 1);
    auto* buttons = new QHBoxLayout;
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    layout->addLayout(buttons);
    StatusBar1 = new QStatusBar(this);
    m_imageSize = new QLabel(StatusBar1);
    m_imageSize->setObjectName(QStringLiteral("IMAGE SIZE"));
    m_imageSize->setProperty("Tag", QStringLiteral("DNT"));
    StatusBar1->addWidget(m_imageSize, 1);
    layout->addWidget(StatusBar1);
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        m_okPressed = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(wImageSource1, &wImageSource::imageChanged, this, [this](bool present) {
        // Losing the picture leaves the bytes and the change flag as they were.
        if (!present)
            return;
        const QImage picture = wImageSource1->getSelectedImage();
        QBuffer buffer(&m_bytes);
        // Opening with WriteOnly alone does not shorten the array, so without clearing, the tail
        // of a longer old picture would stay behind a shorter new one.
        m_bytes.clear();
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        m_changed = true;
        showImageSize(picture);
    });
    modL10::localizeForm(this);
}

frmImagePreview::~frmImagePreview() = default;

void frmImagePreview::setImageBytes(const QByteArray& bytes)
{
    // Kept exactly as given, so the original format is handed back until a new picture arrives.
    m_bytes = bytes;
    if (bytes.isEmpty())
        return;
    const QImage picture = QImage::fromData(bytes);
    {
        // Showing the answer it came with is no change.
        const QSignalBlocker blocker(wImageSource1);
        // An imageChanged signal let through here would re-encode m_bytes as PNG and set
        // m_changed.
        wImageSource1->setSelectedImage(picture);
    }
    // Bytes that cannot be decoded give a null image, shown as 0 x 0.
    showImageSize(picture);
}

void frmImagePreview::setImageOptions(const clsDBColumnFormatBinary* options) { wImageSource1->setImageOptions(options); }

QString frmImagePreview::getImageSizeText() const { return m_imageSize->text(); }

void frmImagePreview::showImageSize(const QImage& picture)
{
    m_imageSize->setText(QStringLiteral("Image size:  %1 x %2").arg(picture.width()).arg(picture.height()));
}
