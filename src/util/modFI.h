#pragma once

#include <QImage>
#include <QString>

// Loads picture files: every picture field, photo, signature, image object and imported image of
// the program comes through here.
namespace modFI {

// The picture in the file, read by its content whatever its extension says; a null image when
// the path is empty or the file cannot be read.
QImage loadPictureFromFile(const QString& path);

} // namespace modFI
