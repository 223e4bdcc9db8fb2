#pragma once

#include "data/format/clsDBColumnFormatBinary.h"
#include "base/infPersistentObject.h"

// The file type captured images of an image-path column are saved as; the numbers are stored.
enum ImagePathFileType : int { ipfBitmap = 0, ipfJPEG = 1, ipfPNG = 2, ipfTIFF = 3 };

// Where and how captured image files of an image-path column are saved: the file type, and the
// JPEG quality as the compression method.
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
    // The JPEG quality for a JPEG file; 0 for other file types.
    int getVerifiedCompressionMethod() const { return m_fileType == ipfJPEG ? m_compressionMethod : 0; }
    void setStoredPath(const QString& path) { m_storedPath = path; }
    QString getStoredPath() const { return m_storedPath; }

private:
    int m_fileType = ipfBitmap;
    int m_compressionMethod = jqGood;
    QString m_storedPath;
};
