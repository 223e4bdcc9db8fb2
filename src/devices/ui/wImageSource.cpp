#include "devices/ui/wImageSource.h"

#include "base/clsPropertyBag.h"
#include "render/modPictureBox.h"
#include "devices/ui/wFetchImage.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <cmath>

namespace {
// Twips at the screen's 15 a pixel.
constexpr int px(int twips) { return twips / 15; }
constexpr int kMinWidth = px(3720);
constexpr int kMinHeight = px(1560);
// Between the frame and the fetch buttons, and between the frame and the picture.
constexpr int kGap = px(60);
} // namespace

wImageSource::wImageSource(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(kMinWidth, kMinHeight);
    shpOrigPic = new QFrame(this);
    shpOrigPic->setObjectName(QStringLiteral("shpOrigPic"));
    shpOrigPic->setFrameShape(QFrame::Box);
    imgOrig = new QLabel(this);
    imgOrig->setObjectName(QStringLiteral("imgOrig"));
    imgOrig->setScaledContents(true);
    imgOrig->hide();
    wFetchImage1 = new wFetchImage(this);
    wFetchImage1->setObjectName(QStringLiteral("wFetchImage1"));
    cmdBrowse = wFetchImage1->cmdBrowse;
    cmdCapture = wFetchImage1->cmdCapture;
    cmdEdit = wFetchImage1->cmdEdit;
    connect(wFetchImage1, &wFetchImage::imageFetched, this, &wImageSource::wFetchImage1_imageFetched);
    placeControls();
}

wImageSource::~wImageSource() = default;

void wImageSource::setEnabledState(bool enabled)
{
    setEnabled(enabled);
    wFetchImage1->setEnabledState(enabled);
    emit propertyChanged(QStringLiteral("Enabled"));
}

void wImageSource::setAccessKeys(const QString& keys)
{
    m_accessKeys = keys;
    emit propertyChanged(QStringLiteral("wkvAccessKeys"));
}

void wImageSource::readProperties(const clsPropertyBag& bag)
{
    setEnabledState(bag.readProperty(QStringLiteral("Enabled"), true).toBool());
    setAccessKeys(bag.readProperty(QStringLiteral("wkvAccessKeys"), QString()).toString());
}

void wImageSource::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(QStringLiteral("Enabled"), getEnabledState(), true);
    bag.writeProperty(QStringLiteral("wkvAccessKeys"), m_accessKeys, QString());
}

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

QList<QWidget*> wImageSource::getControls() const
{
    QList<QWidget*> controls{shpOrigPic, imgOrig, wFetchImage1};
    controls.append(wFetchImage1->getControls());
    return controls;
}

// What the control looked like before its frame was placed by hand: room for a preview of 240 by
// 180 beside the buttons.
QSize wImageSource::sizeHint() const { return QSize(240 + kGap + wFetchImage1->width(), 180); }

void wImageSource::wFetchImage1_imageFetched(clsFieldValue* value)
{
    if (!value)
        return;
    m_value.assignObject(value);
    m_image = m_value.generatePicture();
    showPreview();
    emit imageChanged(!m_image.isNull());
}

// The buttons at the top right; the frame keeps its left and top, takes the full height and
// reaches to the gap before the buttons.
void wImageSource::placeControls()
{
    wFetchImage1->move(width() - wFetchImage1->width(), 0);
    const QPoint origin = shpOrigPic->pos();
    shpOrigPic->setGeometry(origin.x(), origin.y(), std::max(0, wFetchImage1->x() - kGap - origin.x()),
                            std::max(0, height() - origin.y()));
}

// The picture is fitted into the frame less its margin, centred, at its own proportions. The
// frame is placed first: a hidden control hears of its new size only when shown.
void wImageSource::showPreview()
{
    placeControls();
    imgOrig->hide();
    if (m_image.isNull()) {
        imgOrig->clear();
        return;
    }
    imgOrig->setPixmap(QPixmap::fromImage(m_image));
    const QRect area = shpOrigPic->geometry().adjusted(kGap, kGap, -kGap, -kGap);
    double insetX = 0, insetY = 0;
    if (!modPictureBox::fitPictureInArea(area.width(), area.height(), m_image.width(), m_image.height(), true, insetX,
                                         insetY))
        return;
    const int mx = static_cast<int>(std::lround(insetX));
    const int my = static_cast<int>(std::lround(insetY));
    imgOrig->setGeometry(area.left() + mx, area.top() + my, area.width() - 2 * mx, area.height() - 2 * my);
    imgOrig->show();
}

void wImageSource::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    showPreview();
}
