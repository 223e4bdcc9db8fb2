#pragma once

#include "base/clsBoundingBox.h"
#include "platform/Picture.h"

#include <QList>
#include <QPainterPath>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

class DrawSurface;
class MaskProperties;
class infRegionShape;

// Pictures: sizing and clearing picture boxes; new pictures flipped, turned by quarter turns or
// cropped; painting a picture into a rectangle keeping its proportions or with a transparent
// colour; its background colour; tiling, placing and fitting; label-sheet previews; and loading
// image files into pictures of a given size. Picture sizes are their natural size in thousandths
// of an inch (pixels at the picture's own resolution). Transparency lives in the alpha channel:
// no colour of a picture stands for transparent, so every real pixel stays as it is.
namespace modPictureBox {

// ---- state and transforms

// True when the picture holds a decoded image.
bool hasImage(const PicturePtr& picture);
QSizeF getNaturalSize(const PicturePtr& picture);
// Sizes the box (thousandths of an inch) and clears its drawing; false for a negative size or a
// size the surface refused.
bool resizePictureBox(DrawSurface* box, qint32 width, qint32 height);
void clearPicture(DrawSurface* box);
void setBackColorAndRefresh(DrawSurface* box, quint32 colour);
// The picture shown in the box, which takes its natural size; false (the box cleared) without one.
bool setPictureIfValid(DrawSurface* box, const PicturePtr& picture);
PicturePtr flipPictureHorizontally(const PicturePtr& picture, quint32 backColour);
PicturePtr flipPictureVertically(const PicturePtr& picture, quint32 backColour);
// 0 the picture itself, 1 horizontally, 2 vertically, 3 both; none for other codes.
PicturePtr getFlippedImage(const PicturePtr& picture, int flipCode);
// Turned counter-clockwise by the quarter turns of the angle; the picture itself for none.
PicturePtr rotatePicture(const PicturePtr& picture, double angle, quint32 backColour);
// The region of the picture (thousandths of an inch from its top-left); what lies outside it is white.
PicturePtr getCroppedImage(const clsBoundingBox& bounds, const PicturePtr& picture);
BoundingBoxPtr getPictureBounds(const PicturePtr& picture);
BoundingBoxPtr constrainBoxToPicture(const clsBoundingBox& bounds, const PicturePtr& picture);

// ---- painting

// The insets that centre a rectangle of the picture's proportions fitted into the area.
bool fitPictureInArea(double areaWidth, double areaHeight, double pictureWidth, double pictureHeight, bool fit,
                      double& insetX, double& insetY);
// A size of the proportions fitted into the maximum; false for a maximum of 0 by 0.
bool fitSizeInto(double width, double height, double maxWidth, double maxHeight, bool fit, double& fittedWidth,
                 double& fittedHeight);
// Paints the picture centred in the rectangle (the device's logical units) at its own proportions.
void paintMaintainingAspectRatio(DrawSurface* device, const PicturePtr& picture, qint32 x, qint32 y, qint32 width,
                                 qint32 height);
// Paints the picture into the rectangle leaving out its pixels within the tolerance (per colour
// channel, 0 to 255) of the transparent colour, and the margins that a kept aspect leaves.
void drawTransparentPicture(DrawSurface* device, const PicturePtr& picture, double x, double y, double width,
                            double height, bool keepAspect, quint32 transparentColour, qint32 tolerance);
// The colour most frequent along the picture's edges; white without a picture.
quint32 detectBackgroundColor(const PicturePtr& picture);
void resizeKeepingImage(DrawSurface* box, qint32 width, qint32 height, bool keepAspect);
// Fills the box with the picture it shows, repeated at its natural size.
void tilePicture(DrawSurface* box, qint32 width, qint32 height);
// The picture at its natural size at one of nine positions (2 top left ... 10 bottom right).
void placePictureAligned(DrawSurface* box, const PicturePtr& picture, int position);
// Where an image control inside a frame (twips) shows the picture fitted; a missing picture is
// replaced by a blank one.
QRectF fitPictureInImage(PicturePtr& picture, qint32 frameWidth, qint32 frameHeight, qint32 marginX, qint32 marginY,
                         bool fit);
// Where an image control shows the picture at its natural size centred in the frame (twips).
QRectF centerPictureInFrame(const PicturePtr& picture, int unitCode, double frameWidth, double frameHeight);

// The sheet of a label stock: page, shadow and cells in the shapes of one label, numbered and
// highlighted when asked.
struct PagePreview {
    QList<std::shared_ptr<infRegionShape>> cellShapes;
    double pageWidth = 0, pageHeight = 0, labelWidth = 0, labelHeight = 0;
    double rowSeparation = 0, columnSeparation = 0, topMargin = 0, leftMargin = 0;
    int rows = 0, columns = 0;
    bool showCardNumber = false;
    int highlightedStartCell = 0, highlightedEndCell = 0;
    bool isVerticalMajor = false, isBackSide = false;
    qint32 maxPreviewWidth = 0, maxPreviewHeight = 0;
};
PicturePtr drawPagePreview(const PagePreview& preview);
// The picture darkened by half outside the rectangle.
PicturePtr getCropShadedImage(const PicturePtr& picture, qint32 x, qint32 y, qint32 width, qint32 height);

// ---- loading

bool drawMaskedPicture(DrawSurface* target, const PicturePtr& picture, qint32 pictureWidth, qint32 pictureHeight,
                       bool keepAspect);
void stretchPictureIntoBox(DrawSurface* box, const PicturePtr& picture, qint32 pictureWidth, qint32 pictureHeight);
void copyBoxImage(DrawSurface* target, DrawSurface* source, bool keepAspect);
// The source copied onto the destination in the back colour (-1: the reserved substitute
// colour), which shows where the source is transparent.
void copyReplacingMaskColor(DrawSurface* destination, DrawSurface* source, qint64 colour);
// The picture of an image file, read with a size limit; none when it cannot be read.
PicturePtr loadPictureFromFile(const QString& path);

// Pictures drawn into boxes, blending, and the page-layout preview.

// The picture stretched over the box (document units, no aspect kept, not turned); with the mask
// applied, pixels of its mask colour stay transparent. False without a device or an image.
bool drawPicture(DrawSurface* device, const Picture& picture, qint32 x, qint32 y, qint32 width, qint32 height,
                 const MaskProperties* mask);

// Lays the source's pixels of the rectangle over the destination's rectangle at one alpha (0 to
// 255) through the painter's opacity; source pixels of the mask colour leave the destination as
// it was.
bool blendBlt(DrawSurface* destination, const QRect& destinationRect, DrawSurface* source, const QPoint& sourceTopLeft,
              quint32 maskColour, int alpha);

struct PageLayout {
    double pageWidth = 0, pageHeight = 0;     // thousandths of an inch
    double labelWidth = 0, labelHeight = 0;
    double rowSeparation = 0, columnSeparation = 0;
    double topMargin = 0, leftMargin = 0;
    int rows = 1, columns = 1;
};

// A picture of a page with one cell per label, the label shape (in label units) in each cell.
// Cells count from 1 across the rows, or down the columns for vertical-major order; the back side
// mirrors them. With showCardNumber the cells carry their numbers and those from the first to the
// last highlighted cell are marked. The picture fits the maximum size (0: no limit, screen scale).
PicturePtr drawPagePreview(const QPainterPath& labelShape, const PageLayout& layout, bool showCardNumber,
                           int highlightedStartCell, int highlightedEndCell, bool isVerticalMajor, bool isBackSide,
                           int maxWidth, int maxHeight);

} // namespace modPictureBox
