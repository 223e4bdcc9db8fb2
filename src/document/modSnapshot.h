#pragma once

#include <QImage>
#include <QString>

// The pictures that stand for design files in the file-open dialog: the snapshot stored in a
// document's header and the page preview of a template.
//
// The document container's header and the template information are read by the document-file
// subsystem, which is not built yet: until then both answer no picture.
namespace modSnapshot {
QImage getDocumentFileSnapshot(const QString& path);
QImage getTemplateFileSnapshot(const QString& path);
}
