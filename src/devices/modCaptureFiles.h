#pragma once

#include <QString>

// Captured pictures and scanned ID images pass through files: these live in one private folder
// (readable by this user only) and each is deleted as soon as its user is done with it.
namespace modCaptureFiles {

// The private folder, made on first use with mode 0700; empty when it cannot be made.
QString privateFolder();

// A new, unused file path in the private folder, deleted with this object.
class clsTempCaptureFile
{
public:
    explicit clsTempCaptureFile(const QString& extension = QStringLiteral("bmp"));
    ~clsTempCaptureFile();
    clsTempCaptureFile(const clsTempCaptureFile&) = delete;
    clsTempCaptureFile& operator=(const clsTempCaptureFile&) = delete;
    bool isValid() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }

private:
    QString m_path;
};

} // namespace modCaptureFiles
