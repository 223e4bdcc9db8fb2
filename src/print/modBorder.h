#pragma once

class DrawSurface;
class clsPageSettings;

// The marks that show where to cut each label of a sheet: none, a dotted rectangle, crosses at
// the corners or marks on the sheet edges in line with the label edges. On a picture (preview)
// the label's outline is framed too.
namespace modBorder {
enum CropMarks : int { cmNone = 0, cmDotted = 1, cmCross = 2, cmEdge = 3 };
// Offsets are those of the printable area; x, y, width and height the label's, in the device's
// units; row and column 1-based. False when drawing failed.
bool drawCropMarks(DrawSurface* device, const clsPageSettings* pageSettings, int cropMarks, double leftOffset,
                   double rightOffset, double topOffset, double bottomOffset, double x, double y, double width,
                   double height, int row, int column);
} // namespace modBorder
