#pragma once

#include <QImage>
#include <QString>

// The picture files of barcode fields: 24-bit bitmaps in a folder of this run that only its
// owner can read, under names nobody can predict. A consumer of a "%%" path value takes only
// paths that isOwnPicture accepts, and removes the file once it used it; the rest go at exit.
namespace modBarcodePictures {

// The path of a new file holding the picture; empty when it could not be written.
QString savePicture(const QImage& picture);
bool isOwnPicture(const QString& path);
// Removes one of the folder's files; false for any other path.
bool removePicture(const QString& path);
void removeAllPictures();
QString getFolder();

} // namespace modBarcodePictures
