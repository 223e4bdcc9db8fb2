#pragma once

#include <QImage>
#include <QRect>

#include <optional>

// Finds the face in a photo: its rectangle in pixels of the photo, or none.
class infFaceDetector
{
public:
    virtual ~infFaceDetector() = default;
    // accuracy: the face-detect settings' code (0 auto, 1 low, 2 medium, 3 high).
    virtual std::optional<QRect> detectFace(const QImage& photo, int accuracy) = 0;
};
