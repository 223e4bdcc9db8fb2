#pragma once

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class infImageAcquisition;

// The tethered camera's control: its session runs from start to stop, it takes a photo when asked
// and writes it to the file it was given, showing what it took.
class wCameraController : public QWidget
{
    Q_OBJECT
public:
    explicit wCameraController(QWidget* parent = nullptr);
    ~wCameraController() override;

    // Finds the camera; false when none can be reached (the control then takes nothing).
    bool initializeHost();
    void start();
    void stop();
    void setFileName(const QString& path) { m_filePath = path; }
    // Writes a photo to the file: true when it was written. A failure says why.
    bool takePhoto();
    // The owner is about to close: nothing more is taken.
    void closeControl();
    bool isPhotoTaken() const { return m_photoTaken; }

    QLabel* picPhoto = nullptr;
    QLabel* lblNoCamera = nullptr;
    QPushButton* cmdTakePhoto = nullptr;

signals:
    void photoTaken();

private:
    std::shared_ptr<infImageAcquisition> m_camera;
    QString m_filePath;
    bool m_running = false;
    bool m_photoTaken = false;
};
