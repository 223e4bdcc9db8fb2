#pragma once

#include "base/infPersistentObject.h"

// How a captured photo is cropped around the face found in it. Stored as the block "FaceDetectSettings".
class clsFaceDetectSettings : public infPersistentObject
{
public:
    void assignObject(const clsFaceDetectSettings* other) { *this = other ? *other : clsFaceDetectSettings(); }
    bool getEnabled() const { return m_enabled; }
    void setEnabled(bool value) { m_enabled = value; }
    int getWidthToHeightRatio() const { return m_ratio; }
    void setWidthToHeightRatio(int value) { m_ratio = value; }
    int getCropBoxSize() const { return m_cropBoxSize; }
    void setCropBoxSize(int value) { m_cropBoxSize = value; }
    int getAccuracy() const { return m_accuracy; }
    void setAccuracy(int value) { m_accuracy = value; }

    QString getClassName() const override { return QStringLiteral("clsFaceDetectSettings"); }
    QString getSaveTag() const override { return QStringLiteral("FaceDetectSettings"); }
    QString writeObject() const override;
    // An empty text changes nothing; a missing key takes its default.
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    bool m_enabled = true;
    int m_ratio = 3;
    int m_cropBoxSize = 1;
    int m_accuracy = 0;
};
