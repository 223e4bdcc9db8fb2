#pragma once

#include "util/infPersistentObject.h"

// Where and how captured image files of an image-path column are saved.
// FileType: 0 Bitmap, 1 JPEG, 2 PNG, 3 TIFF. CompressionMethod: JPEG quality 128 to 2048.
class clsOptionsImagePath : public infPersistentObject
{
public:
    // With no object, copies a new default object.
    bool assignObject(const clsOptionsImagePath* other);
    bool assignObject(const infPersistentObject& other) override;
    // Takes the content of the "OptionsImagePath" block.
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    bool isSameAs(const clsOptionsImagePath* other) const;
    QString getSaveTag() const override { return QStringLiteral("OptionsImagePath"); }
    QString getClassName() const override { return QStringLiteral("clsOptionsImagePath"); }

    void setFileType(int fileType) { m_fileType = fileType; }
    int getFileType() const { return m_fileType; }
    void setCompressionMethod(int method) { m_compressionMethod = method; }
    int getCompressionMethod() const { return m_compressionMethod; }
    void setStoredPath(const QString& path) { m_storedPath = path; }
    QString getStoredPath() const { return m_storedPath; }

private:
    int m_fileType = 0;
    int m_compressionMethod = 256;
    QString m_storedPath;
};
