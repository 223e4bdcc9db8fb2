/*
 * Paints the canvas tools' cursors at run time and hands them out by name. cursorFor looks in a
 * table that lives as long as the program and calls make for a name it has not met; make returns a
 * standard Qt shape or passes a small sign to drawn, which paints it beside a common cross. The
 * pictures are pixmaps, so a QGuiApplication must exist before the first call.
 */
#include "designer/ui/modCanvasCursors.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

#include <functional>

namespace modCanvasCursors {

namespace {
constexpr int kSize = 32;
constexpr int kHot = 7; // the cross's centre, where the tool acts

// A cross at the hot spot and the tool's sign beside it, black on a white rim so it shows on any colour.
QCursor drawn(const std::function<void(QPainter&)>& sign)
{
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // White goes first, 3 wide, and black over it, 1 wide; the other way round the white would
    // cover the black line.
    for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 3}, std::pair{QColor(Qt::black), 1}}) {
        p.setPen(QPen(colour, width));
        p.drawLine(kHot, 0, kHot, 2 * kHot);
        p.drawLine(0, kHot, 2 * kHot, kHot);
    }
    // From here a sign counts from its own origin: its point 13 lands on pixel 29 of 32.
    p.translate(16, 16);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    sign(p);
    p.end();
    return QCursor(picture, kHot, kHot);
}

QCursor magnifier(int sign)
{
    return drawn([sign](QPainter& p) {
        p.setBrush(Qt::white);
        p.drawEllipse(0, 0, 10, 10);
        p.drawLine(9, 9, 14, 14);
        p.drawLine(3, 5, 7, 5);
        if (sign > 0)
            p.drawLine(5, 3, 5, 7);
    });
}

QCursor make(const QString& name)
{
    if (name == u"PROHIBIT")
        return QCursor(Qt::ForbiddenCursor);
    if (name == u"LINE")
        return drawn([](QPainter& p) { p.drawLine(0, 12, 12, 0); });
    if (name == u"RECTANGLE")
        return drawn([](QPainter& p) { p.drawRect(0, 2, 13, 9); });
    if (name == u"ELLIPSE")
        return drawn([](QPainter& p) { p.drawEllipse(0, 2, 13, 9); });
    if (name == u"ZOOM")
        return magnifier(0);
    if (name == u"ZOOMP")
        return magnifier(1);
    if (name == u"ZOOMM")
        return magnifier(-1);
    if (name == u"IMAGE")
        return drawn([](QPainter& p) {
            p.drawRect(0, 1, 13, 11);
            p.drawLine(1, 11, 5, 6);
            p.drawLine(5, 6, 8, 9);
            p.drawLine(8, 9, 12, 4);
        });
    if (name == u"TEXT")
        return drawn([](QPainter& p) {
            p.drawLine(1, 1, 11, 1);
            p.drawLine(6, 1, 6, 12);
        });
    if (name == u"BARCODE")
        return drawn([](QPainter& p) {
            for (int x : {0, 2, 3, 6, 8, 9, 11, 13})
                p.drawLine(x, 0, x, 12);
        });
    if (name == u"BARCODE2D")
        return drawn([](QPainter& p) {
            p.setBrush(Qt::black);
            for (int i = 0; i < 9; ++i)
                if ((i * 5) % 3 != 1)
                    p.drawRect((i % 3) * 4, (i / 3) * 4, 3, 3);
        });
    return QCursor(Qt::ArrowCursor);
}
}

QCursor cursorFor(const QString& name)
{
    // An unknown name is stored too, with the arrow. The table has no lock, so calls belong on the
    // GUI thread.
    static QHash<QString, QCursor> made;
    const auto found = made.constFind(name);
    if (found != made.constEnd())
        return *found;
    return *made.insert(name, make(name));
}

} // namespace modCanvasCursors
