#pragma once

#include "devices/infFaceDetector.h"

#include <QString>

#include <memory>

// The face finder of the photo crop: a frontal-face cascade classifier from the system's data.
class clsCascadeFaceDetector : public infFaceDetector
{
public:
    // The cascade file; the system's frontal-face cascade when none is given.
    explicit clsCascadeFaceDetector(const QString& cascadeFile = {});
    ~clsCascadeFaceDetector() override;
    static QString defaultCascadeFile();
    bool isLoaded() const;
    // The largest face found.
    std::optional<QRect> detectFace(const QImage& photo, int accuracy) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
