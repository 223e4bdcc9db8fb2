#pragma once

#include <QCursor>
#include <QString>

// The canvas's cursor pictures by their names ("LINE", "RECTANGLE", "ELLIPSE", "ZOOM", "ZOOMP",
// "ZOOMM", "IMAGE", "TEXT", "BARCODE", "BARCODE2D", "PROHIBIT"); the standard arrow for an empty
// or unknown name.
namespace modCanvasCursors {

QCursor cursorFor(const QString& name);

} // namespace modCanvasCursors
