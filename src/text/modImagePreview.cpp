#include "text/modImagePreview.h"

#include "document/modSnapshot.h"
#include "util/modFI.h"

#include <QFileInfo>

namespace modImagePreview {

QImage loadPreviewPicture(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == u"wkm" || extension == u"wkv") {
        const PicturePtr snapshot = extension == u"wkm" ? modSnapshot::getTemplateFileSnapshot(path)
                                                        : modSnapshot::getDocumentFileSnapshot(path);
        return snapshot ? snapshot->getImage() : QImage();
    }
    return modFI::loadPictureFromFile(path);
}

QRect getFittedRect(const QSize& box, const QSize& picture)
{
    if (box.isEmpty() || picture.isEmpty())
        return {};
    const QSize fitted = picture.scaled(box, Qt::KeepAspectRatio);
    const int offX = (box.width() - fitted.width()) / 2;
    const int offY = (box.height() - fitted.height()) / 2;
    return QRect(offX, offY, box.width() - 2 * offX, box.height() - 2 * offY);
}

} // namespace modImagePreview
