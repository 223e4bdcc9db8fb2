/*
 * Shows a system camera as a video source through Qt Multimedia. Once started, the camera feeds a
 * capture session whose sink turns each frame into an image, which is kept for grabFrame and
 * announced by frameChanged. Two C entry points list the cameras and open one by its description.
 */
#include "devices/clsCameraVideoSource.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

clsCameraVideoSource::clsCameraVideoSource(const QCameraDevice& device, QObject* parent)
    : infVideoSource(parent), m_device(device)
{
}

clsCameraVideoSource::~clsCameraVideoSource() { stop(); }

bool clsCameraVideoSource::start()
{
    if (m_device.isNull())
        return false;
    // Built on the first start and reused after a stop, so the sink is connected once and a
    // restart does not announce frames twice.
    if (!m_camera) {
        m_camera = std::make_unique<QCamera>(m_device);
        m_session = std::make_unique<QMediaCaptureSession>();
        m_sink = std::make_unique<QVideoSink>();
        m_session->setCamera(m_camera.get());
        m_session->setVideoSink(m_sink.get());
        connect(m_sink.get(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            const QImage image = frame.toImage();
            // A frame that cannot be converted leaves the previous picture in place.
            if (image.isNull())
                return;
            m_current = image;
            emit frameChanged(m_current);
        });
    }
    m_camera->start();
    return m_camera->error() == QCamera::NoError;
}

void clsCameraVideoSource::stop()
{
    if (m_camera)
        m_camera->stop();
}

bool clsCameraVideoSource::isRunning() const { return m_camera && m_camera->isActive(); }

// The camera module's entries (loaded on first use through OptionalModule).
extern "C" Q_DECL_EXPORT void rallyon_camera_names(QStringList* names)
{
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
        *names << device.description();
}

extern "C" Q_DECL_EXPORT infVideoSource* rallyon_camera_open(const QString& name, QObject* parent)
{
    // Of cameras sharing a description, the first listed is opened.
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
        if (device.description() == name)
            return new clsCameraVideoSource(device, parent);
    return nullptr;
}
