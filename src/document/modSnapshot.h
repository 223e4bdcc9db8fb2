#pragma once

#include "platform/Picture.h"

#include <QString>

class clsDocument;

// Snapshots: small pictures of a document as it prints, the front side of its current design.
namespace modSnapshot {

// The front side drawn into a scratch picture of the label's size divided by the divisor (in
// twips; a divisor of 0 or less is 4), inside the label shape on silver. Draw mode 0 design
// drawing, 1 print drawing with record data. None when it cannot be drawn.
PicturePtr createDocumentSnapshot(const clsDocument& document, int drawMode, int divisor, bool askForRecord);
// The snapshot in a document file's header, read without building the document; none for a
// missing, empty or other file.
PicturePtr getDocumentFileSnapshot(const QString& path);
// The page preview of a template file's stock; none when it cannot be read.
PicturePtr getTemplateFileSnapshot(const QString& path);

} // namespace modSnapshot
