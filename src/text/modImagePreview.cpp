/*
 * Chooses the picture that stands for a file, by its extension, and works out where that picture
 * goes in its box.
 */
#include "text/modImagePreview.h"

#include "util/modFI.h"

#include <QFileInfo>

namespace modImagePreview {
namespace {
SnapshotReader& snapshotReader()
{
    static SnapshotReader reader;
    return reader;
}
} // namespace

void setSnapshotReader(SnapshotReader reader) { snapshotReader() = std::move(reader); }

QImage loadPreviewPicture(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == u"wkm" || extension == u"wkv")
        return snapshotReader() ? snapshotReader()(path, extension == u"wkm") : QImage();
    return modFI::loadPictureFromFile(path);
}

QRect getFittedRect(const QSize& box, const QSize& picture)
{
    if (box.isEmpty() || picture.isEmpty())
        return {};
    const QSize fitted = picture.scaled(box, Qt::KeepAspectRatio);
    const int offX = (box.width() - fitted.width()) / 2;
    const int offY = (box.height() - fitted.height()) / 2;
    // The width comes from the margins, not from fitted, so an odd spare pixel widens the
    // rectangle: 50x50 in 103x100 gives offX 1 and width 101.
    return QRect(offX, offY, box.width() - 2 * offX, box.height() - 2 * offY);
}

} // namespace modImagePreview
