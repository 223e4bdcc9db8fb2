#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPicture>
#include <QPoint>
#include <QString>

#include <memory>

// A surface that drawing goes to: a picture box (an image in memory) or the printer (a paint
// device that a print target hands over). Callers give coordinates in the surface's scale, the
// logical rectangle that covers the whole surface: thousandths of an inch on every surface that
// draws design objects. The surface maps them to its pixels; MeasuringUnits is the one place
// that asks it to.
class DrawSurface
{
public:
    enum class Kind { PictureBox, Printer };

    // A picture box of this pixel size at this resolution (0: the screen's), its scale in
    // thousandths of an inch.
    DrawSurface(int pixelWidth, int pixelHeight, double dotsPerInchX = 0, double dotsPerInchY = 0);
    // The printer or another paint device. With a painter, drawing goes through it (the print
    // target keeps it open for the page); without one the surface opens its own when first asked.
    DrawSurface(QPaintDevice* device, QPainter* painter = nullptr);
    ~DrawSurface();
    DrawSurface(const DrawSurface&) = delete;
    DrawSurface& operator=(const DrawSurface&) = delete;

    Kind kind() const { return m_kind; }

    // The scale: logical left, top, width and height of the whole surface.
    double scaleLeft() const { return m_scaleLeft; }
    double scaleTop() const { return m_scaleTop; }
    double scaleWidth() const { return m_scaleWidth; }
    double scaleHeight() const { return m_scaleHeight; }
    void setScale(double left, double top, double width, double height);
    // Scale of thousandths of an inch from the top-left pixel.
    void setThousandthsScale();

    int pixelWidth() const { return m_pixelWidth; }
    int pixelHeight() const { return m_pixelHeight; }
    double dotsPerInchX() const { return m_dpiX; }
    double dotsPerInchY() const { return m_dpiY; }

    // Logical position or length to pixels, rounded half to even; what MeasuringUnits answers.
    double toPixelX(double x) const;
    double toPixelY(double y) const;
    double toPixelWidth(double width) const;
    double toPixelHeight(double height) const;
    double fromPixelWidth(double pixels) const;
    double fromPixelHeight(double pixels) const;

    // A picture box takes another surface's pixel size, resolution and scale (cleared in its back colour).
    void matchSurface(const DrawSurface& other);
    // The resolution of later sizing in thousandths; the pixels stay.
    void setResolution(double dotsPerInchX, double dotsPerInchY);
    // A picture box is sized in thousandths of an inch; its scale follows with origin 0, 0.
    void resizeInThousandths(double width, double height);
    double widthInThousandths() const;
    double heightInThousandths() const;

    // The device context: the painter through which primitives draw (opened when first asked).
    QPainter* painter();
    // Closes the surface's own painter, so that its picture can be read.
    void endPainting();
    // The picture of a picture box (null for the printer).
    QImage image();
    void setImage(const QImage& image);
    // Cls: the whole surface in the back colour, the current point at the scale's origin.
    void clear();
    // The picture emptied (also in the back colour) without touching the draw properties.
    void clearPicture();

    // Draw and fill properties of the surface's own drawing (colours are 0x00BBGGRR).
    int drawStyle = 0;
    int drawWidth = 1; // pixels
    int drawMode = 13;
    quint32 foreColor = 0;
    int fillStyle = 1;
    quint32 fillColor = 0;
    quint32 backColor = 0xFFFFFF;
    bool fontTransparent = true;
    bool autoRedraw = true;
    QFont font;
    double currentX = 0;
    double currentY = 0;

    // Pool bookkeeping of scratch boxes: the owner's tag text, index and the owning pool.
    QString tag;
    int index = -1;
    const void* owner = nullptr;

    // The pen and brush that follow the draw and fill properties; selectPenAndBrush puts them in
    // the device context, as the surface's shape methods and the region-free primitives draw.
    QPen currentPen() const;
    QBrush currentBrush() const;
    void selectPenAndBrush();
    // Qt's pen style for a draw style (0 solid ... 4 dash-dot-dot, 5 none, 6 solid inside the
    // frame) and brush style for a hatch style (0 horizontal ... 5 diagonal cross).
    static Qt::PenStyle penStyleOf(int drawStyle);
    static Qt::BrushStyle hatchStyleOf(int hatchStyle);

    // The surface's own line method, in logical coordinates.
    void line(double x1, double y1, double x2, double y2, quint32 colour);
    // The surface's own box method: from corner to corner, both included, outlined or filled.
    void lineBox(double x1, double y1, double x2, double y2, quint32 colour, bool filled);
    // Prints a text at the current point in the fore colour and moves the current point below it.
    void print(const QString& text);

    // The screen position of the surface's top-left pixel, for outlines drawn over the screen.
    QPoint clientToScreen(const QPoint& client) const { return client + m_screenOrigin; }
    void setScreenOrigin(const QPoint& origin) { m_screenOrigin = origin; }

    // Outlines drawn over the surface while something is dragged, in screen pixels; the surface's
    // window paints them on top. Drawing an outline that is already shown takes it away again, so a caller
    // erases the previous outline by drawing it once more.
    void toggleGhostOutline(const QPicture& outline);
    QList<QPicture> ghostOutlines() const { return m_ghosts; }

    // The application's current printer, answered for printer draw devices that name none.
    static void setCurrentPrinter(std::shared_ptr<DrawSurface> printer);
    static std::shared_ptr<DrawSurface> currentPrinter();

    // The colour of a 0x00BBGGRR value.
    static QColor toQColor(quint32 colour);

    // The screen's resolution (96 when there is no screen).
    static double screenDotsPerInchX();
    static double screenDotsPerInchY();

private:
    void resizePixels(int width, int height);

    Kind m_kind;
    QImage m_image;
    QPaintDevice* m_device = nullptr;
    QPainter* m_externalPainter = nullptr;
    std::unique_ptr<QPainter> m_ownPainter;
    int m_pixelWidth = 0;
    int m_pixelHeight = 0;
    double m_dpiX = 96;
    double m_dpiY = 96;
    double m_scaleLeft = 0;
    double m_scaleTop = 0;
    double m_scaleWidth = 1;
    double m_scaleHeight = 1;
    QPoint m_screenOrigin;
    QList<QPicture> m_ghosts;
};
