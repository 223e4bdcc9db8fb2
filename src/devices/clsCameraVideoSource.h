#pragma once

#include "devices/infVideoSource.h"

#include <QCameraDevice>

#include <memory>

class QCamera;
class QMediaCaptureSession;
class QVideoSink;

// A camera of the system through Qt Multimedia: the frames come from a video sink, never the clipboard.
class clsCameraVideoSource : public infVideoSource
{
    Q_OBJECT
public:
    explicit clsCameraVideoSource(const QCameraDevice& device, QObject* parent = nullptr);
    ~clsCameraVideoSource() override;
    QString getName() const override { return m_device.description(); }
    bool start() override;
    void stop() override;
    bool isRunning() const override;
    QImage grabFrame() override { return m_current; }

private:
    QCameraDevice m_device;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QVideoSink> m_sink;
    QImage m_current;
};
