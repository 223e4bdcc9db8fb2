#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

// The pictures of the file-open dialog's preview panel: which picture stands for a file, and
// where a picture stands in its area.
namespace modImagePreview {

// The stored snapshot of a document ("wkv"), the page preview of a template ("wkm"), or the
// picture in the file itself; a null image when there is none or it cannot be read.
QImage loadPreviewPicture(const QString& path);

// Reads the stored snapshot of a document file, or the page preview of a template file; a null
// image when there is none. The document area installs it when the library loads; without it
// those files show no picture.
using SnapshotReader = std::function<QImage(const QString& path, bool templateFile)>;
void setSnapshotReader(SnapshotReader reader);

// The picture scaled into the box with its proportions kept and centred: the same margin left
// and right, above and below. A picture smaller than the box is enlarged too. An empty rectangle
// for an empty box or picture.
QRect getFittedRect(const QSize& box, const QSize& picture);

} // namespace modImagePreview
