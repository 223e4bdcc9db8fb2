/*
 * Shows a live camera preview and captures four frames for the user to choose from. setDriverName
 * opens the camera and sets every control to match whether that worked. A click on the capture
 * button starts a chain of single-shot timer waits, and step() advances m_step through three
 * countdown stages and four grabs before returning it to -1. The thumbnails accept a choice only
 * outside a capture, and getImage returns the chosen frame. m_step is the one state that the
 * button, the preview and the timer share.
 */
#include "devices/ui/wCaptureVideo.h"

#include "devices/infVideoSource.h"
#include "devices/modCaptureImage.h"
#include "text/modL10.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

wCaptureVideo::wCaptureVideo(QWidget* parent) : QWidget(parent)
{
    auto* lblPreview = new QLabel(QStringLiteral("Live Preview"), this);
    picPreview = new QLabel(this);
    picPreview->setFixedSize(320, 240);
    picPreview->setFrameShape(QFrame::Box);
    picPreview->setAlignment(Qt::AlignCenter);
    cmdVideoSource = new QPushButton(QStringLiteral("Video Source"), this);
    cmdVideoFormat = new QPushButton(QStringLiteral("Video Format"), this);
    cmdCapture = new QPushButton(QStringLiteral("Start Capture"), this);
    lblNoCamera = new QLabel(QStringLiteral("No camera or webcam is available"), this);
    lblSelectBest = new QLabel(QStringLiteral("Select Best Image"), this);
    // The camera's own format and source choices belong to the system's camera settings here.
    cmdVideoSource->hide();
    cmdVideoFormat->hide();

    auto* frames = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        imgCaptured[i] = new QLabel(this);
        imgCaptured[i]->setFixedSize(120, 90);
        imgCaptured[i]->setAlignment(Qt::AlignCenter);
        imgCaptured[i]->setObjectName(QStringLiteral("imgCaptured%1").arg(i));
        // QLabel has no click signal, so the clicks are picked up in eventFilter().
        imgCaptured[i]->installEventFilter(this);
        frames->addWidget(imgCaptured[i]);
    }
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdVideoSource);
    buttons->addWidget(cmdVideoFormat);
    buttons->addWidget(cmdCapture);
    buttons->addStretch();
    auto* top = new QGridLayout;
    top->addWidget(lblPreview, 0, 0);
    top->addWidget(picPreview, 1, 0);
    top->addLayout(buttons, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lblNoCamera);
    layout->addWidget(lblSelectBest);
    layout->addLayout(frames);

    connect(cmdCapture, &QPushButton::clicked, this, &wCaptureVideo::cmdCapture_Click);
    connect(&m_timer, &QTimer::timeout, this, &wCaptureVideo::step);
    // Each step starts the next wait itself, because the countdown and the grabs use different
    // intervals.
    m_timer.setSingleShot(true);
    // An empty name puts the controls into their no-camera state. This must come last, as it
    // touches the button, the labels and the thumbnails created above.
    setDriverName({});
}

wCaptureVideo::~wCaptureVideo()
{
    if (m_source)
        m_source->stop();
}

void wCaptureVideo::setTimings(int countdownMs, int grabMs)
{
    m_countdownMs = countdownMs;
    m_grabMs = grabMs;
}

bool wCaptureVideo::isConnected() const { return m_source && m_source->isRunning(); }

// The old camera is stopped and released before the new one is opened, which matters when both
// names mean the same device. A source that fails to start is dropped, so a non-null m_source
// means that start() succeeded.
void wCaptureVideo::setDriverName(const QString& name)
{
    if (m_source) {
        m_source->stop();
        m_source.reset();
    }
    if (!name.isEmpty()) {
        m_source = modCaptureImage::openVideoSource(name);
        if (m_source) {
            // Connected before start(), so that the first frames are not missed.
            connect(m_source.get(), &infVideoSource::frameChanged, this, &wCaptureVideo::showFrame);
            if (!m_source->start())
                m_source.reset();
        }
    }
    const bool connected = m_source != nullptr;
    // Must come before resetBorders(), which shows or hides the thumbnails according to whether
    // this button is enabled.
    cmdCapture->setEnabled(connected);
    resetBorders();
    enableImages(false);
    lblNoCamera->setVisible(!connected);
    lblSelectBest->setVisible(connected);
}

void wCaptureVideo::showFrame(const QImage& frame)
{
    // The preview pauses while the four frames are grabbed.
    if (frame.isNull() || m_step >= 3)
        return;
    picPreview->setPixmap(QPixmap::fromImage(frame).scaled(picPreview->size(), Qt::KeepAspectRatio));
}

QImage wCaptureVideo::getImage() const { return m_selected >= 0 ? m_frames[m_selected] : QImage(); }

void wCaptureVideo::clearImages()
{
    for (int i = 0; i < 4; ++i) {
        m_frames[i] = QImage();
        imgCaptured[i]->clear();
    }
}

// Drops the choice as well as the borders, so getImage() returns a null image afterwards. The
// thumbnails are left disabled until a capture ends or enableImages(true) is called.
void wCaptureVideo::resetBorders()
{
    m_selected = -1;
    for (QLabel* image : imgCaptured) {
        image->setFrameStyle(QFrame::NoFrame);
        image->setVisible(cmdCapture->isEnabled());
        image->setEnabled(false);
    }
}

void wCaptureVideo::enableImages(bool enable)
{
    for (QLabel* image : imgCaptured)
        image->setEnabled(enable);
}

void wCaptureVideo::selectImage(int index, bool doubleClick)
{
    // The enabled check refuses choices before the first capture and while one is running; the
    // index check protects the four-element arrays from outside callers.
    if (index < 0 || index > 3 || !imgCaptured[index]->isEnabled())
        return;
    m_selected = index;
    for (int i = 0; i < 4; ++i) {
        imgCaptured[i]->setFrameStyle(i == index ? (QFrame::Panel | QFrame::Raised) : QFrame::NoFrame);
        imgCaptured[i]->setLineWidth(i == index ? 3 : 0);
    }
    emit eveIsImageValid(true);
    if (doubleClick)
        emit eveImageSelected();
}

// Qt sends a press before the double-click event, so a double click first selects the frame and
// then selects it again with eveImageSelected. The event is passed on, not consumed.
bool wCaptureVideo::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 4; ++i) {
        if (watched != imgCaptured[i])
            continue;
        if (event->type() == QEvent::MouseButtonPress)
            selectImage(i, false);
        else if (event->type() == QEvent::MouseButtonDblClick)
            selectImage(i, true);
    }
    return QWidget::eventFilter(watched, event);
}

void wCaptureVideo::cmdCapture_Click()
{
    // m_step is 0 or more throughout a capture, so a second call cannot restart the countdown
    // halfway.
    if (!m_source || m_step >= 0)
        return;
    // The old frames are emptied but m_selected is kept, so getImage() returns a null image until
    // the chosen position is grabbed again.
    enableImages(false);
    clearImages();
    cmdCapture->setEnabled(false);
    m_step = 0;
    cmdCapture->setText(QStringLiteral("[ ") + modL10::translate(QStringLiteral("Ready in ")) + QStringLiteral("3 ]"));
    m_timer.start(m_countdownMs);
}

// With the default waits of 1000 and 500 ms, the click shows 3, and the steps at 1 and 2 seconds
// show 2 and 1. The step at 3 seconds makes m_step 3 and grabs frame 0; frames 1, 2 and 3 follow
// at 3.5, 4 and 4.5 seconds. The last grab falls through to the closing part in the same call.
void wCaptureVideo::step()
{
    ++m_step;
    if (m_step < 3) {
        cmdCapture->setText(QStringLiteral("[ ") + modL10::translate(QStringLiteral("Ready in "))
                            + QString::number(3 - m_step) + QStringLiteral(" ]"));
        m_timer.start(m_countdownMs);
        return;
    }
    if (m_step == 3)
        cmdCapture->setText(QStringLiteral("[ ") + modL10::translate(QStringLiteral("Capturing")) + QStringLiteral(" ]"));
    const int frame = m_step - 3;
    if (frame < 4) {
        // The source may have gone since the countdown began; an empty image then fills the
        // position and the sequence still runs to its end.
        m_frames[frame] = m_source ? m_source->grabFrame() : QImage();
        if (!m_frames[frame].isNull())
            imgCaptured[frame]->setPixmap(QPixmap::fromImage(m_frames[frame]).scaled(imgCaptured[frame]->size(),
                                                                                    Qt::KeepAspectRatio));
        if (frame < 3) {
            m_timer.start(m_grabMs);
            return;
        }
    }
    // Back to idle before the signals go out, so a slot sees isCapturing() as false and may start
    // another capture.
    m_step = -1;
    enableImages(true);
    cmdCapture->setEnabled(true);
    cmdCapture->setText(modL10::translate(QStringLiteral("Start Capture...")));
    // A frame chosen before keeps its place and now holds the new picture.
    if (m_selected >= 0)
        emit eveIsImageValid(true);
    emit captureFinished();
}
