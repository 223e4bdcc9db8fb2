#include "util/modFI.h"

#include <QImageReader>

namespace modFI {

QImage loadPictureFromFile(const QString& path)
{
    if (path.trimmed().isEmpty())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        // Some readers know a format only by its extension (icons, cursors, Targa).
        QImageReader byName(path);
        image = byName.read();
    }
    return image;
}

} // namespace modFI
