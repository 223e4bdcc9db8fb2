/*
 * Lets the user crop, adjust, flip and rotate a picture while seeing the original and the result
 * side by side. The incoming picture stays unchanged: rebuildWorkingImage cuts and scales a
 * working copy from it, and applyChangesToFinalImage runs the other steps on that copy to give the
 * final image. Editing works at preview size, and Ok repeats both steps at full size before the
 * controls are written to the attributes. The crop box is kept in picture units, and drags, typed
 * values and face detection all change it through setCropBounds. m_busy marks changes made by
 * code, so the handlers ignore them.
 */
#include "devices/ui/frmImageEditor.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "controls/ui/wHyperLabel.h"
#include "controls/ui/wSize.h"
#include "controls/ui/wSpinText.h"
#include "designer/modProcessEvents.h"
#include "devices/clsFaceDetectSettings.h"
#include "devices/modCaptureImage.h"
#include "platform/recordset/clsEventLock.h"
#include "text/ui/modL10Form.h"
#include "util/modDefaults.h"
#include "util/modMiscUtilities.h"
#include "workstation/clsWorkstation.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {
// Each preview area; the previews sit centred in it with this margin.
constexpr int kFrameWidth = 320;
constexpr int kFrameHeight = 240;
constexpr int kPreviewMargin = 4;
// A handle is drawn 8 pixels wide and high, this far to each side of its centre.
constexpr int kHandleHalf = 4;
// Boxes narrower or lower than this are refused.
constexpr int kMinimumCrop = 25;

// Largest size with the shape of source that fits the area; small pictures are enlarged too. A
// side that would round down to nothing is held at 1: 1000 x 2 in 312 x 232 gives 312 x 0,
// returned as 312 x 1. An empty source or area gives an empty size, which callers test for.
QSize fitInto(const QSize& source, const QSize& area)
{
    if (source.isEmpty() || area.isEmpty())
        return {};
    QSize fitted = source.scaled(area, Qt::KeepAspectRatio);
    return fitted.expandedTo(QSize(1, 1));
}

// The program ships no sample picture yet: a plain drawn one stands in.
QImage samplePicture()
{
    QImage sample = modDefaults::getSamplePicture();
    if (!sample.isNull())
        return sample;
    sample = QImage(320, 240, QImage::Format_RGB32);
    sample.fill(QColor(220, 220, 220));
    QPainter painter(&sample);
    painter.setPen(QColor(90, 90, 90));
    painter.drawRect(sample.rect().adjusted(0, 0, -1, -1));
    painter.drawText(sample.rect(), Qt::AlignCenter, QStringLiteral("Sample"));
    return sample;
}

// The spin boxes are given the same -50 to 50 range in resetControls, and the two must agree
// because each copies its value into the other.
void setupSlider(QSlider* slider)
{
    slider->setRange(-50, 50);
    slider->setSingleStep(1);
    slider->setPageStep(10);
}
} // namespace

// ---- the original preview

wCropPreview::wCropPreview(QWidget* parent) : QWidget(parent)
{
    // Without tracking, move events arrive only while a mouse button is held, which is what the
    // drag code expects.
    setMouseTracking(false);
}

void wCropPreview::setPreviewImage(const QImage& image)
{
    m_image = image;
    update();
}

// Sets how many picture units the widget spans. Sizes of zero or less become 1, since toPixels
// divides by them.
void wCropPreview::setScaleSize(double width, double height)
{
    m_scaleWidth = width > 0 ? width : 1;
    m_scaleHeight = height > 0 ? height : 1;
    update();
}

// Takes over the values of the box, so the dialog has to call this again whenever its crop box
// changes.
void wCropPreview::showCropRectangle(const clsBoundingBox& box, bool handles)
{
    m_crop.assignObject(&box);
    m_cropShown = true;
    m_handlesShown = handles;
    update();
}

void wCropPreview::hideCropRectangle()
{
    m_cropShown = false;
    update();
}

// Handles are numbered clockwise from the top left corner: odd numbers are corners, even ones the
// middles of the sides. Another index gives the centre of the box. The result is in picture units.
QPointF wCropPreview::getHandleCentre(int index) const
{
    const double left = m_crop.getX();
    const double top = m_crop.getY();
    const double right = left + m_crop.getWidth();
    const double bottom = top + m_crop.getHeight();
    const double midX = (left + right) / 2.0;
    const double midY = (top + bottom) / 2.0;
    switch (index) {
    case 1: return {left, top};
    case 2: return {midX, top};
    case 3: return {right, top};
    case 4: return {right, midY};
    case 5: return {right, bottom};
    case 6: return {midX, bottom};
    case 7: return {left, bottom};
    case 8: return {left, midY};
    default: return {midX, midY};
    }
}

// Scales each axis on its own. With a preview 312 pixels wide that spans 624 units, pixel 156
// becomes 312 units. The size is taken as at least 1 to avoid dividing by zero.
QPointF wCropPreview::toPictureUnits(const QPointF& pixel) const
{
    const double w = std::max(1, width());
    const double h = std::max(1, height());
    return {pixel.x() / w * m_scaleWidth, pixel.y() / h * m_scaleHeight};
}

QPointF wCropPreview::toPixels(const QPointF& units) const
{
    return {units.x() / m_scaleWidth * width(), units.y() / m_scaleHeight * height()};
}

// Returns the handle under the pointer, or 0 for none. The catch area reaches one pixel beyond the
// drawn handle, 5 pixels from its centre; where handles overlap in a small box, the lowest number
// wins.
int wCropPreview::handleAt(const QPointF& pixel) const
{
    if (!areHandlesShown())
        return 0;
    for (int index = 1; index <= 8; ++index) {
        const QPointF centre = toPixels(getHandleCentre(index));
        if (std::abs(centre.x() - pixel.x()) <= kHandleHalf + 1 && std::abs(centre.y() - pixel.y()) <= kHandleHalf + 1)
            return index;
    }
    return 0;
}

void wCropPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_image.isNull())
        painter.drawImage(rect(), m_image);
    if (!m_cropShown)
        return;
    const QPointF topLeft = toPixels(QPointF(m_crop.getX(), m_crop.getY()));
    // The sums are formed as doubles, so they are not bound by the range of the box's own number
    // type.
    const QPointF bottomRight =
        toPixels(QPointF(double(m_crop.getX()) + m_crop.getWidth(), double(m_crop.getY()) + m_crop.getHeight()));
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(topLeft, bottomRight));
    if (!m_handlesShown)
        return;
    for (int index = 1; index <= 8; ++index) {
        const QPointF centre = toPixels(getHandleCentre(index));
        const QRectF outer(centre.x() - kHandleHalf, centre.y() - kHandleHalf, 2 * kHandleHalf, 2 * kHandleHalf);
        painter.fillRect(outer, QColor(0, 0, 255));
        // A 4 pixel green centre inside the 8 pixel blue square keeps the handle visible on light
        // and dark pictures.
        painter.fillRect(outer.adjusted(2, 2, -2, -2), QColor(0, 255, 0));
    }
}

void wCropPreview::mousePressEvent(QMouseEvent* event)
{
    // Handles are tested first because they overlap the box; a press on one must start a resize
    // and not also a move.
    const int handle = handleAt(event->position());
    if (handle > 0) {
        if (onHandleDown)
            onHandleDown(handle);
        return;
    }
    const QPointF units = toPictureUnits(event->position());
    if (onMouseDown)
        onMouseDown(units.x(), units.y());
}

void wCropPreview::mouseMoveEvent(QMouseEvent* event)
{
    // The pointer is held to the preview while a drag is under way.
    const QPointF pixel(std::clamp(event->position().x(), 0.0, double(width())),
                        std::clamp(event->position().y(), 0.0, double(height())));
    // After the clamp the result lies between 0 and the scale size, so a drag cannot report a
    // point outside the picture.
    const QPointF units = toPictureUnits(pixel);
    if (onMouseMove)
        onMouseMove(units.x(), units.y());
}

void wCropPreview::mouseReleaseEvent(QMouseEvent*)
{
    if (onMouseUp)
        onMouseUp();
}

// ---- the dialog

frmImageEditor::frmImageEditor(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Image Editor"));

    lblOriginalImage = new QLabel(QStringLiteral("Original Image:"), this);
    picOriginalFrame = new QWidget(this);
    picOriginalFrame->setFixedSize(kFrameWidth, kFrameHeight);
    picOriginalFrame->setAutoFillBackground(true);
    // The preview has no layout in its frame; placePreview sets its position and size by hand.
    picOriginalPreview = new wCropPreview(picOriginalFrame);
    picOriginalPreview->setObjectName(QStringLiteral("picOriginalPreview"));
    lblFinalImage = new QLabel(QStringLiteral("Final Image:"), this);
    picFinalFrame = new QWidget(this);
    picFinalFrame->setFixedSize(kFrameWidth, kFrameHeight);
    picFinalFrame->setAutoFillBackground(true);
    picFinalPreview = new QLabel(picFinalFrame);
    picFinalPreview->setScaledContents(true);

    fraAdjust = new QGroupBox(QStringLiteral("Enhance Image"), this);
    auto* adjust = new QGridLayout(fraAdjust);
    // The slider and spin box are passed as references to the member pointers, so the call also
    // fills the members that the connections below use.
    const auto addAdjustRow = [&](int row, const QString& caption, QSlider*& slider, wSpinText*& spin) {
        auto* label = new QLabel(caption, fraAdjust);
        slider = new QSlider(Qt::Horizontal, fraAdjust);
        setupSlider(slider);
        spin = new wSpinText(fraAdjust);
        label->setBuddy(slider);
        adjust->addWidget(label, row, 0);
        adjust->addWidget(slider, row, 1);
        adjust->addWidget(spin, row, 2);
    };
    addAdjustRow(0, QStringLiteral("&Brightness:"), sldBrightness, wstBrightness);
    addAdjustRow(1, QStringLiteral("Contras&t:"), sldContrast, wstContrast);
    addAdjustRow(2, QStringLiteral("&Exposure:"), sldExposure, wstExposure);
    wHyperLabel_ResetAll = new wHyperLabel(fraAdjust);
    wHyperLabel_ResetAll->setWkvText(QStringLiteral("&Reset All"));
    adjust->addWidget(wHyperLabel_ResetAll, 3, 1, 1, 2, Qt::AlignRight);

    fraCrop = new QGroupBox(QStringLiteral("Crop"), this);
    chkCropImage = new QCheckBox(QStringLiteral("&Crop Image"), fraCrop);
    chkAspect = new QCheckBox(QStringLiteral("&Lock width-to-height ratio of crop box"), fraCrop);
    lblLeft = new QLabel(QStringLiteral("Left:"), fraCrop);
    lblTop = new QLabel(QStringLiteral("Top:"), fraCrop);
    lblWidth = new QLabel(QStringLiteral("Width:"), fraCrop);
    lblHeight = new QLabel(QStringLiteral("Height:"), fraCrop);
    for (QLabel* label : {lblLeft, lblTop, lblWidth, lblHeight})
        label->setProperty("tag", QStringLiteral("DNT"));
    wDimensions1 = new wDimensions(fraCrop);
    // The control's own lock option is hidden because chkAspect takes its place and passes its
    // state on.
    wDimensions1->setShowLockWH(false);
    cmdDetectFace = new QPushButton(QStringLiteral("Snap-to-Face"), fraCrop);
    auto* crop = new QGridLayout(fraCrop);
    crop->addWidget(chkCropImage, 0, 0, 1, 2);
    crop->addWidget(chkAspect, 1, 0, 1, 2);
    auto* captions = new QVBoxLayout;
    for (QLabel* label : {lblLeft, lblTop, lblWidth, lblHeight})
        captions->addWidget(label);
    crop->addLayout(captions, 2, 0);
    crop->addWidget(wDimensions1, 2, 1);
    crop->addWidget(cmdDetectFace, 3, 1, Qt::AlignRight);

    fraTransform = new QGroupBox(QStringLiteral("Transform Image"), this);
    auto* lblFlip = new QLabel(QStringLiteral("&Flip:"), fraTransform);
    cboFlip = new QComboBox(fraTransform);
    // The position in this list is the flip code stored in the attributes, so the order must not
    // change.
    cboFlip->addItems({QStringLiteral("No"), QStringLiteral("Flip Horizontal"), QStringLiteral("Flip Vertical"),
                       QStringLiteral("Flip Both")});
    lblFlip->setBuddy(cboFlip);
    auto* lblRotation = new QLabel(QStringLiteral("R&otate:"), fraTransform);
    cboRotation = new QComboBox(fraTransform);
    // The angle is kept as item data, and readAngle takes it from there instead of parsing the
    // text.
    for (int angle : {0, 90, 180, 270})
        cboRotation->addItem(QString::number(angle), angle);
    cboRotation->setProperty("tag", QStringLiteral("DNT"));
    lblRotation->setBuddy(cboRotation);
    auto* transform = new QGridLayout(fraTransform);
    transform->addWidget(lblFlip, 0, 0);
    transform->addWidget(cboFlip, 0, 1);
    transform->addWidget(lblRotation, 1, 0);
    transform->addWidget(cboRotation, 1, 1);

    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdOk->setDefault(true);

    auto* previews = new QGridLayout;
    previews->addWidget(lblOriginalImage, 0, 0);
    previews->addWidget(picOriginalFrame, 1, 0);
    previews->addWidget(lblFinalImage, 0, 1);
    previews->addWidget(picFinalFrame, 1, 1);
    auto* tools = new QHBoxLayout;
    tools->addWidget(fraAdjust, 1);
    tools->addWidget(fraCrop, 1);
    tools->addWidget(fraTransform);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(previews);
    layout->addLayout(tools);
    layout->addLayout(buttons);

    // Slider and spin box of a pair mirror each other; the busy lock taken in the handlers stops
    // the copied value from coming back as a new change.
    connect(sldBrightness, &QSlider::valueChanged, this, [this] { sliderMoved(sldBrightness, wstBrightness); });
    connect(sldContrast, &QSlider::valueChanged, this, [this] { sliderMoved(sldContrast, wstContrast); });
    connect(sldExposure, &QSlider::valueChanged, this, [this] { sliderMoved(sldExposure, wstExposure); });
    connect(wstBrightness, &wSpinText::valueChanged, this, [this] { spinChanged(wstBrightness, sldBrightness); });
    connect(wstContrast, &wSpinText::valueChanged, this, [this] { spinChanged(wstContrast, sldContrast); });
    connect(wstExposure, &wSpinText::valueChanged, this, [this] { spinChanged(wstExposure, sldExposure); });
    connect(wHyperLabel_ResetAll, &wHyperLabel::Clicked, this, &frmImageEditor::wHyperLabel_ResetAll_Clicked);
    // Resetting and loading set this list under the busy lock, and the picture must not be rebuilt
    // halfway through.
    connect(cboFlip, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_busy.isBusy())
            applyChangesToFinalImage();
    });
    connect(cboRotation, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_busy.isBusy())
            applyChangesToFinalImage();
    });
    // clicked, unlike toggled, is not emitted by setChecked, so loading the attributes does not
    // start this handler.
    connect(chkCropImage, &QCheckBox::clicked, this, &frmImageEditor::chkCropImage_Click);
    connect(chkAspect, &QCheckBox::clicked, this, [this] {
        if (!m_busy.isBusy())
            wDimensions1->setLockWHChecked(chkAspect->isChecked());
    });
    // Skips values that the dialog wrote itself: a box equal to m_cropBox brings nothing new, and
    // without the test setCropBounds and this signal could call each other.
    connect(wDimensions1, &wDimensions::boundsChanged, this, [this](clsBoundingBox& box) {
        if (m_busy.isBusy() || box.isSameAs(&m_cropBox))
            return;
        setCropBounds(clsBoundingBox(box.getX(), box.getY(), box.getWidth(), box.getHeight()));
    });
    connect(cmdDetectFace, &QPushButton::clicked, this, &frmImageEditor::cmdDetectFace_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmImageEditor::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmImageEditor::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, [] { modMiscUtilities::showHelpTopic(0, 0); });

    picOriginalPreview->onMouseDown = [this](double x, double y) { picOriginalPreview_MouseDown(x, y); };
    picOriginalPreview->onHandleDown = [this](int index) { imgSelector_MouseDown(index); };
    picOriginalPreview->onMouseMove = [this](double x, double y) { picOriginalPreview_MouseMove(x, y); };
    picOriginalPreview->onMouseUp = [this] { picOriginalPreview_MouseUp(); };

    // Runs once all controls exist and are connected; the busy lock inside keeps the connected
    // handlers quiet.
    resetControls();
    modL10::localizeForm(this);
}

// The override cursor belongs to the whole application, so a dialog destroyed during a drag has to
// give it back.
frmImageEditor::~frmImageEditor() { endCursorCapture(); }

void frmImageEditor::resetControls()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        // Held while many controls change at once; without it the first change would already start
        // a rebuild from half-reset values.
        clsEventLock lock(m_busy);
        m_finalImage = QImage();
        picFinalPreview->clear();
        picFinalPreview->hide();
        chkCropImage->setChecked(false);
        enableCropControls(false);
        cboRotation->setCurrentIndex(0);
        cboFlip->setCurrentIndex(0);
        for (wSpinText* spin : {wstBrightness, wstContrast, wstExposure}) {
            // The range is set before the value, so that 0 is judged against the new limits.
            spin->initializeValues(-50, 50, 1, false);
            spin->setCurrentValue(0);
        }
        for (QSlider* slider : {sldBrightness, sldContrast, sldExposure})
            slider->setValue(0);
        cmdDetectFace->show();
    }
    // Called directly because the handlers that would normally refresh the link were held back by
    // the lock.
    refreshResetAllVisibility();
    QApplication::restoreOverrideCursor();
}

// Takes the picture by reference: a null picture is replaced by the sample in the caller's
// variable as well. The steps build on one another, from scale and preview size to the scaled
// original and then the controls.
void frmImageEditor::InitializeDialog(QImage& picture, const clsImageAttributes* attributes)
{
    if (picture.isNull())
        picture = samplePicture();
    m_incoming = picture;
    m_finalImage = picture;
    const clsBoundingBox bounds = getPictureBounds();
    picOriginalPreview->setScaleSize(bounds.getWidth(), bounds.getHeight());
    // Must come before the scaling below, which uses the size the preview is given here. That size
    // already has the picture's shape, so the aspect ratio can be ignored there.
    placePreview(picOriginalPreview, picOriginalFrame, m_incoming.size());
    m_originalPreviewImage = m_incoming.isNull()
                                 ? QImage()
                                 : m_incoming.scaled(picOriginalPreview->size(), Qt::IgnoreAspectRatio,
                                                     Qt::SmoothTransformation);
    picOriginalPreview->setPreviewImage(m_originalPreviewImage);
    picOriginalPreview->show();
    // Without attributes the dialog goes on with the ones it already holds.
    if (attributes)
        m_attributes.assignObject(attributes);
    loadAttributesIntoControls();
}

// Returns the whole picture as a box at 0, 0 in picture units. Each axis is converted with its own
// resolution, so pictures with different horizontal and vertical dpi keep their real proportions.
// No picture gives an empty box.
clsBoundingBox frmImageEditor::getPictureBounds() const
{
    if (m_incoming.isNull())
        return clsBoundingBox(0, 0, 0, 0);
    return clsBoundingBox(
        0, 0,
        modCaptureImage::pixelsToPictureUnits(m_incoming.width(), modCaptureImage::getPictureDpiX(m_incoming)),
        modCaptureImage::pixelsToPictureUnits(m_incoming.height(), modCaptureImage::getPictureDpiY(m_incoming)));
}

void frmImageEditor::loadAttributesIntoControls()
{
    {
        // Covers the loading of the controls; the images are rebuilt once after the block, when
        // all values are in place.
        clsEventLock lock(m_busy);
        wDimensions1->setMeasuringUnit(m_attributes.getMeasuringUnit());
        chkAspect->setChecked(m_attributes.getMaintainAspectRatio());
        wDimensions1->setLockWHChecked(m_attributes.getMaintainAspectRatio());
        // The stored crop box need not fit this picture, so it is limited to the picture before it
        // becomes the box in force.
        const clsBoundingBox bounds = getPictureBounds();
        const auto limited =
            m_attributes.getCropBounds()->getBoundsConstrainedToBox(&bounds, m_attributes.getMaintainAspectRatio());
        m_cropBox.assignObject(limited.get());
        showBoxInFields(m_cropBox);
        chkCropImage->setChecked(m_attributes.getCropEnabled());
        const int flip = m_attributes.getFlip();
        // A code outside the list leaves the entry shown as it is.
        if (flip >= 0 && flip < cboFlip->count())
            cboFlip->setCurrentIndex(flip);
        const int angle = cboRotation->findData(m_attributes.getAngle());
        // An angle that is not listed gives -1 and is shown as 0 degrees, the first entry.
        cboRotation->setCurrentIndex(angle > 0 ? angle : 0);
        const auto show = [](QSlider* slider, wSpinText* spin, int value) {
            // A value the slider cannot show leaves it where it was; the dialog then works with it.
            if (value >= slider->minimum() && value <= slider->maximum()) {
                slider->setValue(value);
                spin->setCurrentValue(value);
            }
        };
        show(sldBrightness, wstBrightness, m_attributes.getBrightness());
        show(sldContrast, wstContrast, m_attributes.getContrast());
        writeExposureToUI(&m_attributes);
    }
    // The order matters: this shows or hides the crop rectangle, the rebuild reads that state to
    // dim the original, and the last step needs the working image.
    enableCropControls(chkCropImage->isChecked());
    rebuildWorkingImage(true);
    applyChangesToFinalImage();
}

void frmImageEditor::writeExposureToUI(const clsImageAttributes* attributes)
{
    if (!attributes)
        return;
    // Halves go to the even neighbour.
    const double shown = std::nearbyint(attributes->getExposure() * 100.0 / 2.0 - 50.0);
    if (shown < sldExposure->minimum() || shown > sldExposure->maximum())
        return;
    // Takes its own lock, so the two controls can be set without starting a redraw whether or not
    // the caller holds one.
    clsEventLock lock(m_busy);
    sldExposure->setValue(int(shown));
    wstExposure->setCurrentValue(int(shown));
}

// Copies the state of the controls into the given attributes; null is ignored. The crop box is
// written even when cropping is off, so the box is still there when cropping is switched on again.
void frmImageEditor::writeControlsIntoAttributes(clsImageAttributes* attributes) const
{
    if (!attributes)
        return;
    attributes->setMeasuringUnit(wDimensions1->getMeasuringUnit());
    attributes->setMaintainAspectRatio(chkAspect->isChecked());
    attributes->setCropEnabled(chkCropImage->isChecked());
    attributes->setCropBounds(&m_cropBox);
    attributes->setFlip(readFlip());
    attributes->setAngle(readAngle());
    attributes->setBrightness(readBrightness());
    attributes->setContrast(readContrast());
    attributes->setExposure(readExposure());
}

int frmImageEditor::readBrightness() const { return std::clamp(sldBrightness->value(), -50, 50); }
int frmImageEditor::readContrast() const { return std::clamp(sldContrast->value(), -50, 50); }

// Maps the slider to a factor: 0 gives 100 / 100 = 1.0 exactly, 50 gives 2.0 and -25 gives 0.5.
// Positions from -50 to -45 all give 0.1, the lowest factor, so exposure cannot reach zero.
double frmImageEditor::readExposure() const
{
    const int v = std::clamp(sldExposure->value(), -50, 50);
    const double exposure = (v + 50) * 2 / 100.0;
    return exposure <= 0.1 ? 0.1 : exposure;
}

// No selection, index -1, counts as code 0, no flip.
int frmImageEditor::readFlip() const { return std::max(0, cboFlip->currentIndex()); }

int frmImageEditor::readAngle() const { return cboRotation->currentIndex() >= 0 ? cboRotation->currentData().toInt() : 0; }

// Asks for the hidden flag and not for isVisible, which would be false for as long as the dialog
// itself is not on screen.
bool frmImageEditor::isResetAllShown() const { return !wHyperLabel_ResetAll->isHidden(); }

// ---- previews and images

void frmImageEditor::placePreview(QWidget* preview, QWidget* frame, const QSize& source)
{
    // The margin is taken off on both sides, leaving 312 x 232 of a 320 x 240 frame. A picture of
    // 1000 x 500 becomes 312 x 156 and is placed at 4, 42, in the centre.
    const QSize area = frame->size() - QSize(2 * kPreviewMargin, 2 * kPreviewMargin);
    const QSize fitted = fitInto(source, area);
    // With nothing to show, the preview keeps its former place and visibility.
    if (fitted.isEmpty())
        return;
    preview->hide();
    preview->setGeometry((frame->width() - fitted.width()) / 2, (frame->height() - fitted.height()) / 2,
                         fitted.width(), fitted.height());
    preview->show();
}

// Returns a copy scaled to the area inside the final frame, or a null image when there is nothing
// to scale.
QImage frmImageEditor::getPreviewSizeImage(const QImage& picture) const
{
    if (picture.isNull())
        return {};
    const QSize area = picFinalFrame->size() - QSize(2 * kPreviewMargin, 2 * kPreviewMargin);
    const QSize fitted = fitInto(picture.size(), area);
    if (fitted.isEmpty())
        return {};
    QImage scaled = picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Gives the copy the dots per metre of its source, so scaling does not change the resolution
    // it reports.
    scaled.setDotsPerMeterX(picture.dotsPerMeterX());
    scaled.setDotsPerMeterY(picture.dotsPerMeterY());
    return scaled;
}

// Starts again from the incoming picture, so repeated edits do not add up losses. The crop comes
// before the scaling, which lets the cropped part fill the preview. True is passed during editing
// to keep redraws small, and false for the full-size result.
void frmImageEditor::rebuildWorkingImage(bool previewSize)
{
    QImage working = m_incoming;
    if (chkCropImage->isChecked() && !m_incoming.isNull()) {
        // A temporary object that carries just the crop box; it is used to turn picture units into
        // a pixel rectangle.
        clsImageAttributes crop;
        crop.setCropBounds(&m_cropBox);
        const QRect rect = crop.getCropRectInPixels(m_incoming);
        // A box that covers no pixels is ignored and the whole picture is used.
        if (!rect.isEmpty())
            working = m_incoming.copy(rect);
    }
    if (previewSize)
        working = getPreviewSizeImage(working);
    m_workingImage = working;
    // The dimmed area of the original follows the same crop box, so it is refreshed with every
    // rebuild.
    redrawOriginalPreview();
}

void frmImageEditor::redrawOriginalPreview()
{
    if (m_originalPreviewImage.isNull())
        return;
    // Without a crop rectangle the undimmed copy is put back, which also clears the dimming left
    // from an earlier box.
    if (!picOriginalPreview->isCropRectangleShown()) {
        picOriginalPreview->setPreviewImage(m_originalPreviewImage);
        return;
    }
    // Outside the crop box the preview is blended half and half with black.
    const double sx = m_originalPreviewImage.width() / picOriginalPreview->getScaleWidth();
    const double sy = m_originalPreviewImage.height() / picOriginalPreview->getScaleHeight();
    // Converts the box from picture units to pixels of the scaled original. With 312 pixels for
    // 624 units the factor is 0.5, so a left edge at 200 lands on pixel 100.
    const QRect inside(int(std::nearbyint(m_cropBox.getX() * sx)), int(std::nearbyint(m_cropBox.getY() * sy)),
                       int(std::nearbyint(m_cropBox.getWidth() * sx)), int(std::nearbyint(m_cropBox.getHeight() * sy)));
    // The conversion gives 32 bits a pixel, which the QRgb access below relies on. Writing to this
    // copy leaves m_originalPreviewImage undimmed for the next redraw.
    QImage dimmed = m_originalPreviewImage.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < dimmed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(dimmed.scanLine(y));
        for (int x = 0; x < dimmed.width(); ++x)
            if (!inside.contains(x, y))
                line[x] = qRgb(qRed(line[x]) / 2, qGreen(line[x]) / 2, qBlue(line[x]) / 2);
    }
    picOriginalPreview->setPreviewImage(dimmed);
}

void frmImageEditor::applyChangesToFinalImage()
{
    // Done before the early return, so the link matches the sliders even when there is no picture.
    refreshResetAllVisibility();
    // Errors are reported here and do not travel on into Qt's signal handling, which must not be
    // left by an exception.
    try {
        if (m_workingImage.isNull())
            return;
        // The pipeline of the processed image without its crop: the working image is already cropped.
        clsImageAttributes steps;
        steps.setBrightness(readBrightness());
        steps.setContrast(readContrast());
        steps.setExposure(readExposure());
        steps.setFlip(readFlip());
        steps.setAngle(readAngle());
        const QImage result = steps.getProcessedImage(m_workingImage);
        if (result.isNull())
            throw std::runtime_error("The picture could not be processed.");
        // Replaced after the processing has succeeded, so a failure leaves the last good image and
        // its preview in place.
        m_finalImage = result;
        // The result is placed anew each time because a crop or a turn by 90 degrees changes its
        // shape.
        placePreview(picFinalPreview, picFinalFrame, m_finalImage.size());
        picFinalPreview->setPixmap(QPixmap::fromImage(m_finalImage));
        picFinalPreview->show();
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("frmImageEditor.applyChangesToFinalImage"), 5, QString::fromUtf8(e.what()));
    }
}

// The link covers the three sliders; crop, flip and rotation do not make it appear. Comparing with
// 1.0 is exact here, since readExposure yields precisely that at slider position 0.
void frmImageEditor::refreshResetAllVisibility()
{
    wHyperLabel_ResetAll->setVisible(readExposure() != 1.0 || readBrightness() != 0 || readContrast() != 0);
}

void frmImageEditor::wHyperLabel_ResetAll_Clicked()
{
    {
        // One lock around all six controls leads to a single redraw afterwards instead of one for
        // each change.
        clsEventLock lock(m_busy);
        for (QSlider* slider : {sldBrightness, sldContrast, sldExposure})
            slider->setValue(0);
        for (wSpinText* spin : {wstBrightness, wstContrast, wstExposure})
            spin->setCurrentValue(0);
    }
    applyChangesToFinalImage();
}

// Copies the slider into its spin box and redraws. The lock ends before the redraw, as it is
// needed just to keep spinChanged from answering.
void frmImageEditor::sliderMoved(QSlider* slider, wSpinText* spin)
{
    if (m_busy.isBusy())
        return;
    {
        clsEventLock lock(m_busy);
        spin->setCurrentValue(slider->value());
    }
    applyChangesToFinalImage();
}

// The counterpart of sliderMoved for typed or stepped values.
void frmImageEditor::spinChanged(wSpinText* spin, QSlider* slider)
{
    if (m_busy.isBusy())
        return;
    {
        clsEventLock lock(m_busy);
        slider->setValue(spin->getCurrentValue());
    }
    applyChangesToFinalImage();
}

// ---- cropping

void frmImageEditor::enableCropControls(bool enable)
{
    // The flip, rotation and adjustment controls are left out, since they work with or without a
    // crop.
    for (QWidget* control : std::initializer_list<QWidget*>{chkAspect, lblLeft, lblTop, lblWidth, lblHeight,
                                                             wDimensions1, cmdDetectFace})
        control->setEnabled(enable);
    // The fields are filled from the box in force, so switching the crop on again brings back the
    // last box. Switching it off hides the rectangle but keeps m_cropBox.
    if (enable) {
        showCropRectangle();
        showBoxInFields(m_cropBox);
    } else {
        picOriginalPreview->hideCropRectangle();
    }
}

void frmImageEditor::showBoxInFields(const clsBoundingBox& box)
{
    // Writing equal values again is avoided, as it could disturb a field being edited and raise
    // another boundsChanged.
    if (wDimensions1->getBounds().isSameAs(&box))
        return;
    wDimensions1->setValues(wDimensions1->getMeasuringUnit(), box);
}

void frmImageEditor::showCropRectangle()
{
    // The handles are left out during a move or resize and come back on release, so they do not
    // cover the edges being placed.
    picOriginalPreview->showCropRectangle(m_cropBox, !m_moving && !m_resizing);
}

void frmImageEditor::chkCropImage_Click()
{
    if (m_busy.isBusy())
        return;
    // Comes before the rebuild, which checks whether the crop rectangle is shown when it decides
    // to dim the original.
    enableCropControls(chkCropImage->isChecked());
    rebuildWorkingImage(true);
    applyChangesToFinalImage();
}

// Every change to the crop box by the user or by face detection ends here. The box is checked for
// its minimum size, limited to the picture, stored, shown in the fields and, when cropping is on,
// applied to both previews. A width of 24 is refused, one of 25 is accepted.
void frmImageEditor::setCropBounds(const clsBoundingBox& box)
{
    if (box.getWidth() < kMinimumCrop || box.getHeight() < kMinimumCrop) {
        // Typed values that are too small are replaced by the box in force.
        wDimensions1->setValues(wDimensions1->getMeasuringUnit(), m_cropBox);
        return;
    }
    const clsBoundingBox bounds = getPictureBounds();
    // The locked ratio is passed along, so limiting the box to the picture can take the
    // proportions into account.
    const auto limited = box.getBoundsConstrainedToBox(&bounds, wDimensions1->LockWHChecked());
    if (!limited) {
        modCLShare::reportError(QStringLiteral("frmImageEditor.setCropBounds"), 5,
                                QStringLiteral("The crop box could not be limited to the picture."));
        return;
    }
    // Stored before the fields are updated: the boundsChanged handler compares against m_cropBox
    // and so recognises the values as its own.
    m_cropBox.assignObject(limited.get());
    showBoxInFields(m_cropBox);
    if (chkCropImage->isChecked()) {
        // The preview holds its own copy of the box and needs the new one as well as the redrawn,
        // dimmed image.
        showCropRectangle();
        rebuildWorkingImage(true);
        applyChangesToFinalImage();
    }
}

void frmImageEditor::cmdDetectFace_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    clsFaceDetectSettings defaults;
    const auto workstation = modApp::getWorkstationOptions();
    // Settings may refer into the workstation object or to the defaults, so both are declared
    // before it and outlive its use. The defaults serve when there is no workstation.
    const clsFaceDetectSettings& settings =
        workstation ? workstation->getWorkstationProfile().getTaskRegistration().getFaceDetectSettings() : defaults;
    clsBoundingBox face;
    // Searches the complete incoming picture, not the present crop. When no face is found, the
    // crop box stays as it was.
    if (modCaptureImage::detectFaceCropBounds(m_incoming, settings, &face))
        setCropBounds(face);
    QApplication::restoreOverrideCursor();
}

// Starts moving the box. The point is in picture units, and a press outside the box, or with
// cropping off, does nothing.
void frmImageEditor::picOriginalPreview_MouseDown(double x, double y)
{
    if (!chkCropImage->isChecked())
        return;
    const double left = m_cropBox.getX();
    const double top = m_cropBox.getY();
    if (x < left || x > left + m_cropBox.getWidth() || y < top || y > top + m_cropBox.getHeight())
        return;
    // The flag keeps this to one override cursor per drag; Qt stacks them, and endCursorCapture
    // takes off a single one.
    if (!m_cursorCaptured) {
        QApplication::setOverrideCursor(Qt::SizeAllCursor);
        m_cursorCaptured = true;
    }
    m_moving = true;
    m_resizing = false;
    // Point and box at the start of the drag are kept, and each move is worked out from them, so
    // rounding errors do not build up.
    m_startPoint = QPointF(x, y);
    m_dragStart.assignObject(&m_cropBox);
}

// Starts a resize by one of the handles 1 to 8; other numbers are ignored.
void frmImageEditor::imgSelector_MouseDown(int index)
{
    if (index < 1 || index > 8)
        return;
    if (!m_cursorCaptured) {
        QApplication::setOverrideCursor(Qt::SizeAllCursor);
        m_cursorCaptured = true;
    }
    m_resizing = true;
    m_moving = false;
    m_handleIndex = index;
    // Measured from the centre of the handle and not from the point clicked, so the dragged edge
    // lines up with the pointer.
    m_startPoint = picOriginalPreview->getHandleCentre(index);
    m_dragStart.assignObject(&m_cropBox);
}

void frmImageEditor::picOriginalPreview_MouseMove(double x, double y)
{
    if (!chkCropImage->isChecked() || (!m_moving && !m_resizing))
        return;
    // Repeated events at the same point would rebuild both previews for nothing.
    if (QPointF(x, y) == m_lastPoint)
        return;
    m_lastPoint = QPointF(x, y);
    // Begins with the box as it was at the start of the drag, because the offsets below are
    // measured from there.
    clsBoundingBox box(m_dragStart);
    const double dx = x - m_startPoint.x();
    const double dy = y - m_startPoint.y();
    if (m_moving) {
        // Rounds to whole units and holds the value within 32 bits first, since converting a
        // double outside that range to an integer is undefined.
        const auto whole = [](double v) {
            return qint32(std::clamp(std::nearbyint(v), double(std::numeric_limits<qint32>::min()),
                                     double(std::numeric_limits<qint32>::max())));
        };
        box.modifyBox(whole(dx), whole(dy), whole(dx), whole(dy));
    } else {
        // Whole units again, halves to the even neighbour: an offset of 10.5 counts as 10 and one
        // of 11.5 as 12. A locked ratio is handed to the marquee calculation as smShift.
        const double rx = std::nearbyint(dx);
        const double ry = std::nearbyint(dy);
        // An offset beyond 16 bits leaves the box where the drag began.
        if (rx >= -32768 && rx <= 32767 && ry >= -32768 && ry <= 32767)
            box = modProcessEvents::calculateNewMarqueeBounds(m_dragStart, m_handleIndex, qint32(rx), qint32(ry),
                                            wDimensions1->LockWHChecked() ? modProcessEvents::smShift : 0);
    }
    // The box may reach past the picture or be too small at this point; setCropBounds limits it or
    // keeps the last valid one.
    setCropBounds(box);
    picOriginalPreview->update();
}

void frmImageEditor::picOriginalPreview_MouseUp()
{
    if (m_moving || m_resizing) {
        // Cleared before the rectangle is shown, because showCropRectangle draws the handles when
        // neither flag is set.
        m_moving = false;
        m_resizing = false;
        if (chkCropImage->isChecked())
            showCropRectangle();
    }
    // A point no pointer can reach, so the first move of the next drag is not mistaken for a
    // repeated one.
    m_lastPoint = QPointF(-1e300, -1e300);
    endCursorCapture();
}

// Gives the cursor back if a drag had taken it. A second call does nothing, so both the mouse
// release and the destructor can call it.
void frmImageEditor::endCursorCapture()
{
    if (!m_cursorCaptured)
        return;
    m_cursorCaptured = false;
    QApplication::restoreOverrideCursor();
}

// ---- buttons

void frmImageEditor::cmdOk_Click()
{
    m_exitStatus = true;
    // Builds the working image at full size; the next call then turns it into the final image,
    // replacing the preview-sized one used while editing.
    rebuildWorkingImage(false);
    applyChangesToFinalImage();
    // The settings are copied from the controls at this point, so a cancelled dialog leaves
    // m_attributes without the user's changes.
    writeControlsIntoAttributes(&m_attributes);
    accept();
}

void frmImageEditor::cmdCancel_Click()
{
    // Set before reject, so the status is already false when the dialog closes.
    m_exitStatus = false;
    reject();
}
