/*
 * Takes photos through a shared camera object and shows the latest one. The owner calls
 * initializeHost to get the camera, setFileName to say where photos go, and start to allow taking
 * them. Both the button and direct callers go through takePhoto, which does nothing until those
 * steps are done. stop only withdraws permission and keeps the camera, so start can follow again.
 */
#include "devices/ui/wCameraController.h"

#include "devices/infImageAcquisition.h"
#include "devices/modCaptureImage.h"
#include "text/modMessages.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

wCameraController::wCameraController(QWidget* parent) : QWidget(parent)
{
    picPhoto = new QLabel(this);
    picPhoto->setObjectName(QStringLiteral("picPhoto"));
    picPhoto->setFixedSize(320, 240);
    picPhoto->setFrameShape(QFrame::Box);
    picPhoto->setAlignment(Qt::AlignCenter);
    lblNoCamera = new QLabel(QStringLiteral("No camera or webcam is available"), this);
    cmdTakePhoto = new QPushButton(QStringLiteral("Take &Photo"), this);
    cmdTakePhoto->setObjectName(QStringLiteral("cmdTakePhoto"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picPhoto, 0, Qt::AlignHCenter);
    layout->addWidget(lblNoCamera);
    layout->addWidget(cmdTakePhoto, 0, Qt::AlignHCenter);
    connect(cmdTakePhoto, &QPushButton::clicked, this, &wCameraController::takePhoto);
    lblNoCamera->hide();
    cmdTakePhoto->setEnabled(false);
}

wCameraController::~wCameraController() { stop(); }

bool wCameraController::initializeHost()
{
    m_camera = modCaptureImage::getAcquisition();
    lblNoCamera->setVisible(!m_camera);
    return m_camera != nullptr;
}

// Without a camera this leaves the control stopped and the button disabled, so takePhoto() can use
// m_camera without its own null check.
void wCameraController::start()
{
    m_running = m_camera != nullptr;
    cmdTakePhoto->setEnabled(m_running);
}

void wCameraController::stop()
{
    m_running = false;
    cmdTakePhoto->setEnabled(false);
}

bool wCameraController::takePhoto()
{
    if (!m_running || m_filePath.isEmpty())
        return false;
    const int code = m_camera->acquireImage(modCaptureImage::canonEOSCameraName(), m_filePath);
    // Zero means success; other codes are shown to the user, with the general message passed
    // along.
    if (code != 0) {
        modCaptureImage::showAcquireErrorMessage(code, modMessages::getMsgUnableToAcquireImage());
        return false;
    }
    QImageReader reader(m_filePath);
    // Applies the orientation stored in the image file, so a photo taken with the camera turned is
    // shown upright.
    reader.setAutoTransform(true);
    const QImage photo = reader.read();
    if (photo.isNull())
        return false;
    // contentsRect() leaves out the frame, so the picture does not run under the box border.
    picPhoto->setPixmap(
        QPixmap::fromImage(photo).scaled(picPhoto->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Set before the signal, so a slot that asks isPhotoTaken() already gets true.
    m_photoTaken = true;
    emit photoTaken();
    return true;
}

void wCameraController::closeControl() { stop(); }
