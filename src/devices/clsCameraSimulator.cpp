/*
 * Plays a camera from picture files, handing out the loaded frames in an endless round. Still
 * pictures and the video source draw on the same position, so taking a still moves the video on by
 * one frame. The video source pulls a frame at each timer tick, keeps it as the current one and
 * announces it.
 */
#include "devices/clsCameraSimulator.h"

#include "devices/modCaptureImage.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

clsCameraSimulator::clsCameraSimulator(const QString& name) : m_name(name) {}

// Replaces the earlier frames and restarts at the first. Folders give their direct files in name
// order, without subfolders, and files that cannot be read as pictures are skipped.
void clsCameraSimulator::setFrameFiles(const QStringList& paths)
{
    m_frames.clear();
    m_next = 0;
    for (const QString& path : paths) {
        QStringList files;
        const QFileInfo info(path);
        if (info.isDir()) {
            const QDir dir(path);
            for (const QString& entry : dir.entryList(QDir::Files, QDir::Name))
                files << dir.filePath(entry);
        } else {
            files << path;
        }
        for (const QString& file : files) {
            QImageReader reader(file);
            // Applies the orientation stored in the file, so a photo taken sideways is loaded
            // upright.
            reader.setAutoTransform(true);
            const QImage frame = reader.read();
            if (!frame.isNull())
                m_frames << frame;
        }
    }
}

QImage clsCameraSimulator::nextFrame()
{
    if (m_frames.isEmpty())
        return {};
    const QImage frame = m_frames.at(m_next % m_frames.size());
    // With three frames the position runs 0, 1, 2, 0.
    m_next = (m_next + 1) % m_frames.size();
    return frame;
}

QStringList clsCameraSimulator::retrieveDevices() { return {m_name}; }

int clsCameraSimulator::acquireImage(const QString& deviceName, const QString& filePath)
{
    // A set failure code wins over all other checks, and neither it nor an unknown device uses up
    // a frame.
    if (m_failureCode != 0)
        return m_failureCode;
    if (deviceName != m_name && !modCaptureImage::isCanonEOSCamera(deviceName))
        return errUnknownDevice;
    const QImage frame = nextFrame();
    if (frame.isNull())
        return errNoFrames;
    QImageWriter writer(filePath);
    // The writer normally takes its format from the file suffix; a path without one needs the
    // format named.
    if (QFileInfo(filePath).suffix().isEmpty())
        writer.setFormat("bmp");
    return writer.write(frame) ? 0 : errWriteFailed;
}

QString clsCameraSimulator::getErrorMessage(int code) const
{
    switch (code) {
    case errNoFrames:
        return QStringLiteral("The camera has no picture to give.");
    case errUnknownDevice:
        return QStringLiteral("The device is not connected.");
    case errWriteFailed:
        return QStringLiteral("The picture could not be written.");
    default:
        return {};
    }
}

std::shared_ptr<clsCameraSimulator> clsCameraSimulator::fromEnvironment()
{
    const QString value = qEnvironmentVariable("RALLYON_CAMERA_SIMULATOR");
    if (value.isEmpty())
        return nullptr;
    auto camera = std::make_shared<clsCameraSimulator>();
    // Paths are separated by colons. If none yields a picture the camera still exists, but has no
    // frames to give.
    camera->setFrameFiles(value.split(QLatin1Char(':'), Qt::SkipEmptyParts));
    return camera;
}

clsSimulatedVideoSource::clsSimulatedVideoSource(std::shared_ptr<clsCameraSimulator> camera, int frameIntervalMs,
                                                 QObject* parent)
    : infVideoSource(parent), m_camera(std::move(camera))
{
    m_timer.setInterval(frameIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
}

bool clsSimulatedVideoSource::start()
{
    if (!m_camera || m_camera->getFrameCount() == 0)
        return false;
    // Shows the first frame at once instead of after one full interval.
    tick();
    m_timer.start();
    return true;
}

void clsSimulatedVideoSource::stop() { m_timer.stop(); }

void clsSimulatedVideoSource::tick()
{
    // Stored before the signal, so a handler calling grabFrame gets the very frame announced.
    m_current = m_camera->nextFrame();
    emit frameChanged(m_current);
}

// Returns the last frame shown without advancing, also after stop.
QImage clsSimulatedVideoSource::grabFrame() { return m_current; }
