/*
 * Paints simple pictures of scanner types in code, without image files. pictureForScannerModel
 * turns a model code into a picture number, and drawScannerPicture paints that number on a
 * transparent pixmap by calling one drawing function per device type. Those functions share small
 * helpers for bodies, cards, passports and status lights. The helpers leave their pen and brush
 * set on the painter, so code that draws after them must set its own.
 */
#include "tracking/ui/modScannerPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace modScannerPictures {

namespace {
// The canvas in pixels. Most coordinates below are fixed numbers on this 200 by 130 area, so
// changing the size does not scale the drawings.
constexpr int kWidth = 200;
constexpr int kHeight = 130;

const QColor kBody(70, 74, 82);
const QColor kBodyLight(118, 124, 134);
const QColor kGlass(36, 52, 70);
const QColor kCard(236, 240, 246);
const QColor kCardLine(150, 160, 178);
const QColor kLight(80, 200, 110);

void fillBody(QPainter& p, const QRectF& r, qreal radius)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kBodyLight);
    g.setColorAt(1, kBody);
    p.setPen(QPen(kBody.darker(140), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
}

// An ID card: photo box on the left, text lines on the right.
void drawCard(QPainter& p, const QRectF& r, bool stripe = false)
{
    p.setPen(QPen(kCardLine, 1));
    p.setBrush(kCard);
    p.drawRoundedRect(r, 3, 3);
    // The striped side shows neither photo nor text lines, hence the early return.
    if (stripe) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));
        p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.2, r.width(), r.height() * 0.18));
        return;
    }
    // Photo and lines are fractions of the card's rectangle, so the same code serves cards of
    // different sizes.
    const QRectF photo(r.left() + r.width() * 0.08, r.top() + r.height() * 0.2, r.width() * 0.25, r.height() * 0.6);
    p.setBrush(kCardLine.lighter(115));
    p.setPen(Qt::NoPen);
    p.drawRect(photo);
    p.setPen(QPen(kCardLine, 2));
    for (int i = 0; i < 3; ++i) {
        // The lines lie at 30, 50 and 70 percent of the height: a card with top 18 and height 44
        // gets them at 31.2, 40 and 48.8.
        const qreal y = r.top() + r.height() * (0.3 + 0.2 * i);
        p.drawLine(QPointF(photo.right() + r.width() * 0.08, y), QPointF(r.right() - r.width() * 0.1, y));
    }
}

// An open passport lying flat.
void drawPassport(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(40, 50, 90), 1));
    p.setBrush(QColor(60, 70, 120));
    // The cover reaches 3 pixels beyond the pages on all sides, so callers must leave that margin
    // around r.
    p.drawRoundedRect(r.adjusted(-3, -3, 3, 3), 3, 3);
    const QRectF left(r.left(), r.top(), r.width() / 2, r.height());
    const QRectF right(r.center().x(), r.top(), r.width() / 2, r.height());
    // The left page reuses the card drawing for its photo and text; the right page stays blank.
    drawCard(p, left.adjusted(1, 1, -1, -1));
    p.setPen(QPen(kCardLine, 1));
    p.setBrush(kCard);
    p.drawRect(right.adjusted(1, 1, -1, -1));
}

void drawStatusLight(QPainter& p, const QPointF& at)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kLight);
    p.drawEllipse(at, 3.5, 3.5);
}

// A sheet-fed card scanner with a card going into its slot.
void drawSheetFed(QPainter& p, qreal width)
{
    // Centers the device: a width of 120 starts at 40, one of 160 at 20.
    const qreal left = (kWidth - width) / 2;
    // Drawn before the body on purpose: the card reaches down to 62 and the body starts at 52, so
    // its lower 10 pixels are covered and it seems to enter the device.
    drawCard(p, QRectF(left + width * 0.2, 18, width * 0.6, 44));
    fillBody(p, QRectF(left, 52, width, 58), 10);
    p.setPen(Qt::NoPen);
    p.setBrush(kBody.darker(170));
    p.drawRoundedRect(QRectF(left + width * 0.15, 58, width * 0.7, 6), 3, 3);
    drawStatusLight(p, QPointF(left + width - 14, 98));
}

// A camera box: the document lies on the glass on top.
void drawSnapBox(QPainter& p, bool passport, bool slanted)
{
    QPainterPath body;
    // The slanted body is a trapezoid, 130 wide at the top and 160 at the bottom; both shapes run
    // from 40 to 112, which the gradient below relies on.
    if (slanted) {
        body.moveTo(40, 40);
        body.lineTo(170, 40);
        body.lineTo(180, 112);
        body.lineTo(20, 112);
        body.closeSubpath();
    } else {
        body.addRoundedRect(QRectF(30, 40, 140, 72), 8, 8);
    }
    QLinearGradient g(0, 40, 0, 112);
    g.setColorAt(0, kBodyLight);
    g.setColorAt(1, kBody);
    p.setPen(QPen(kBody.darker(140), 1.5));
    p.setBrush(g);
    p.drawPath(body);
    // The glass spans 22 to 56 and overlaps the body's top edge at 40, so it has to be painted
    // after the body.
    const QRectF glass(48, 22, 104, 34);
    p.setBrush(kGlass);
    p.drawRoundedRect(glass, 4, 4);
    if (passport)
        drawPassport(p, glass.adjusted(10, 4, -10, -4));
    else
        drawCard(p, glass.adjusted(24, 5, -24, -5));
    drawStatusLight(p, QPointF(slanted ? 160 : 156, 100));
}

// A swipe reader and a card with its magnetic stripe.
void drawSwipeReader(QPainter& p)
{
    fillBody(p, QRectF(24, 70, 152, 40), 8);
    p.setPen(Qt::NoPen);
    p.setBrush(kBody.darker(180));
    p.drawRect(QRectF(28, 76, 144, 5));
    // The card ends at 22 + 48 = 70, exactly where the body begins, so it stands on the reader.
    drawCard(p, QRectF(62, 22, 76, 48), true);
    drawStatusLight(p, QPointF(164, 98));
}

// A flat document reader with its dark glass and a passport laid on it.
void drawFlatReader(QPainter& p)
{
    fillBody(p, QRectF(20, 30, 160, 84), 10);
    const QRectF glass(34, 40, 132, 62);
    p.setPen(Qt::NoPen);
    p.setBrush(kGlass);
    p.drawRoundedRect(glass, 5, 5);
    drawPassport(p, glass.adjusted(14, 8, -14, -8));
    drawStatusLight(p, QPointF(170, 106));
}
} // namespace

// Several codes share a picture: 3 and 14 both give spScanShell800. The swipe reader and the flat
// reader are never returned here; a caller asks for those pictures by their own numbers.
int pictureForScannerModel(int modelCode)
{
    switch (modelCode) {
    case 2: case 3: case 7: case 8: case 11: case 14: case 15: return spScanShell800;
    case 4: case 25: return spScanShell1000;
    case 13: return spSnapShell;
    case 19: case 38: return spSnapShellPassport;
    case 33: return spSnapShellR2;
    default: return -1;
    }
}

QPixmap drawScannerPicture(int picture)
{
    QPixmap pixmap(kWidth, kHeight);
    // A new QPixmap has undefined content, so it is cleared first. An unknown picture number, such
    // as the -1 from pictureForScannerModel, therefore gives a fully transparent pixmap.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case spScanShell800: drawSheetFed(p, 120); break;
    case spScanShell1000: drawSheetFed(p, 160); break;
    case spSnapShell: drawSnapBox(p, false, false); break;
    case spSnapShellPassport: drawSnapBox(p, true, false); break;
    case spSnapShellR2: drawSnapBox(p, false, true); break;
    case spBarcodeMagStripeScanner: drawSwipeReader(p); break;
    case spAssureTecScanner: drawFlatReader(p); break;
    default: break;
    }
    return pixmap;
}

} // namespace modScannerPictures
