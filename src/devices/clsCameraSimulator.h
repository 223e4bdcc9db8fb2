#pragma once

#include "devices/infImageAcquisition.h"
#include "devices/infVideoSource.h"

#include <QImage>
#include <QStringList>
#include <QTimer>

#include <memory>

// A camera that has no hardware: its frames are image files (or pictures given in code), handed
// out in turn. It acquires still images under its own name and under the tethered-camera entry,
// and serves as a video source.
class clsCameraSimulator : public infImageAcquisition
{
public:
    // The name it is listed under.
    static QString defaultName() { return QStringLiteral("Camera Simulator"); }

    explicit clsCameraSimulator(const QString& name = defaultName());
    // Frames from these files or folders (a folder gives its image files in name order).
    void setFrameFiles(const QStringList& paths);
    void setFrames(const QList<QImage>& frames) { m_frames = frames; }
    QString getName() const { return m_name; }
    int getFrameCount() const { return m_frames.size(); }
    // The next frame in turn; null when it has none.
    QImage nextFrame();
    // Scripted failure: the next acquisitions answer this code (0: none).
    void setFailureCode(int code) { m_failureCode = code; }

    QStringList retrieveDevices() override;
    int acquireImage(const QString& deviceName, const QString& filePath) override;
    QString getErrorMessage(int code) const override;

    // The error codes it answers.
    enum : int { errNoFrames = 1, errUnknownDevice = 2, errWriteFailed = 3 };

    // The simulator that the program offers when RALLYON_CAMERA_SIMULATOR names image files or a
    // folder of them (several separated by ':'); none otherwise.
    static std::shared_ptr<clsCameraSimulator> fromEnvironment();

private:
    QString m_name;
    QList<QImage> m_frames;
    int m_next = 0;
    int m_failureCode = 0;
};

// The simulator as a live camera: a timer hands its frames out in turn.
class clsSimulatedVideoSource : public infVideoSource
{
    Q_OBJECT
public:
    explicit clsSimulatedVideoSource(std::shared_ptr<clsCameraSimulator> camera, int frameIntervalMs = 100,
                                     QObject* parent = nullptr);
    QString getName() const override { return m_camera ? m_camera->getName() : QString(); }
    bool start() override;
    void stop() override;
    bool isRunning() const override { return m_timer.isActive(); }
    QImage grabFrame() override;

private:
    void tick();

    std::shared_ptr<clsCameraSimulator> m_camera;
    QTimer m_timer;
    QImage m_current;
};
