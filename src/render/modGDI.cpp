#include "render/modGDI.h"

#include "base/modCLShare.h"
#include "platform/DrawSurface.h"

#include <QPainter>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <optional>

#include <cmath>

namespace modGDI {

namespace {
// The outline rectangle of two corners whose right and bottom are exclusive: a one-pixel pen
// stroked round it covers exactly the pixels from the first corner up to the second.
QRectF outline(int x1, int y1, int x2, int y2)
{
    const int left = qMin(x1, x2);
    const int top = qMin(y1, y2);
    return QRectF(left, top, qAbs(x2 - x1) - 1, qAbs(y2 - y1) - 1);
}

// A device that can be drawn on now.
bool canDraw(const QPainter* dc) { return dc && dc->isActive(); }

// The brush of a fill: solid, or one of the six hatch styles (0 horizontal to 5 diagonal cross);
// none for another hatch style.
std::optional<QBrush> brushOf(bool hatched, int hatchStyle, quint32 colour)
{
    if (!hatched)
        return QBrush(DrawSurface::toQColor(colour));
    if (hatchStyle < 0 || hatchStyle > 5)
        return std::nullopt;
    return QBrush(DrawSurface::toQColor(colour), DrawSurface::hatchStyleOf(hatchStyle));
}

// The pen of a geometric line: draw styles 0 solid to 6 inside frame, one of the three end caps;
// none for anything else.
std::optional<QPen> linePenOf(int drawStyle, int width, quint32 colour, int endCap)
{
    if (drawStyle < 0 || drawStyle > 6 || (endCap != ecRound && endCap != ecSquare && endCap != ecFlat))
        return std::nullopt;
    QPen pen(QBrush(DrawSurface::toQColor(colour)), qMax(1, width), DrawSurface::penStyleOf(drawStyle));
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(endCap == ecFlat ? Qt::FlatCap : endCap == ecSquare ? Qt::SquareCap : Qt::RoundCap);
    return pen;
}

double angleOf(double cx, double cy, double x, double y)
{
    return std::atan2(-(y - cy), x - cx) * 180.0 / M_PI;
}

struct Rgb {
    double r = 0, g = 0, b = 0;
    Rgb operator-(const Rgb& o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator*(double f) const { return {r * f, g * f, b * f}; }
    double dot(const Rgb& o) const { return r * o.r + g * o.g + b * o.b; }
};

Rgb rgbOf(const GradientVertex& v) { return {v.red / 256.0, v.green / 256.0, v.blue / 256.0}; }

QColor colourOf(const Rgb& c)
{
    const auto channel = [](double v) { return qBound(0, qRound(v), 255); };
    return QColor(channel(c.r), channel(c.g), channel(c.b));
}

// A triangle whose three colours differ in more than one direction: every pixel centre inside it
// gets its barycentric mix, painted as one image.
void shadeTriangle(QPainter* dc, const QPointF p[3], const Rgb c[3])
{
    const QRectF bounds = QPolygonF({p[0], p[1], p[2]}).boundingRect();
    const QRect box(QPoint(int(std::floor(bounds.left())), int(std::floor(bounds.top()))),
                    QPoint(int(std::ceil(bounds.right())), int(std::ceil(bounds.bottom()))));
    const double det = (p[1].y() - p[2].y()) * (p[0].x() - p[2].x()) + (p[2].x() - p[1].x()) * (p[0].y() - p[2].y());
    if (box.isEmpty() || det == 0)
        return;
    QImage patch(box.size(), QImage::Format_ARGB32);
    patch.fill(Qt::transparent);
    for (int y = 0; y < box.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(patch.scanLine(y));
        const double py = box.top() + y + 0.5;
        for (int x = 0; x < box.width(); ++x) {
            const double px = box.left() + x + 0.5;
            const double l0 = ((p[1].y() - p[2].y()) * (px - p[2].x()) + (p[2].x() - p[1].x()) * (py - p[2].y())) / det;
            const double l1 = ((p[2].y() - p[0].y()) * (px - p[2].x()) + (p[0].x() - p[2].x()) * (py - p[2].y())) / det;
            const double l2 = 1.0 - l0 - l1;
            if (l0 < 0 || l1 < 0 || l2 < 0)
                continue;
            line[x] = colourOf(c[0] * l0 + c[1] * l1 + c[2] * l2).rgb();
        }
    }
    dc->drawImage(box.topLeft(), patch);
}

// Neighbouring meshes overlap by a little, so that no seam shows between them where a device
// smooths their edges (a page viewer does); the shape's clip trims what passes its outline.
// On a picture (no smoothing) the meshes already meet exactly.
double seamOverlap(QPainter* dc)
{
    const QPaintDevice* device = dc->device();
    if (!device || device->devType() == QInternal::Image)
        return 0;
    return qMax(1.0, device->logicalDpiX() / 150.0);
}

void fillPolygon(QPainter* dc, const QPolygonF& polygon, const QBrush& brush)
{
    const double overlap = seamOverlap(dc);
    if (overlap > 0) {
        QPen edge(brush, overlap);
        edge.setJoinStyle(Qt::MiterJoin);
        dc->setPen(edge);
    } else {
        dc->setPen(Qt::NoPen);
    }
    dc->setBrush(brush);
    dc->drawPolygon(polygon);
}

// A triangle whose colours lie on one line between two colours is a linear gradient across it:
// exact on every device, vector fills included.
void fillTriangle(QPainter* dc, const GradientVertex* v[3])
{
    const QPointF p[3] = {QPointF(v[0]->x, v[0]->y), QPointF(v[1]->x, v[1]->y), QPointF(v[2]->x, v[2]->y)};
    const Rgb c[3] = {rgbOf(*v[0]), rgbOf(*v[1]), rgbOf(*v[2])};
    const Rgb d1 = c[1] - c[0];
    const Rgb d2 = c[2] - c[0];
    const Rgb direction = d1.dot(d1) >= d2.dot(d2) ? d1 : d2;
    const double length2 = direction.dot(direction);
    QPolygonF polygon({p[0], p[1], p[2]});
    if (length2 < 1e-12) {
        fillPolygon(dc, polygon, colourOf(c[0]));
        return;
    }
    double t[3] = {0.0, d1.dot(direction) / length2, d2.dot(direction) / length2};
    const Rgb off1 = d1 - direction * t[1];
    const Rgb off2 = d2 - direction * t[2];
    if (off1.dot(off1) > 1e-6 || off2.dot(off2) > 1e-6) {
        shadeTriangle(dc, p, c);
        return;
    }
    // t as a plane over the triangle: t(p) = t0 + g . (p - p0).
    const double ax = p[1].x() - p[0].x(), ay = p[1].y() - p[0].y();
    const double bx = p[2].x() - p[0].x(), by = p[2].y() - p[0].y();
    const double det = ax * by - ay * bx;
    if (det == 0)
        return; // a triangle without area fills nothing
    const double gx = ((t[1] - t[0]) * by - (t[2] - t[0]) * ay) / det;
    const double gy = ((t[2] - t[0]) * ax - (t[1] - t[0]) * bx) / det;
    const double g2 = gx * gx + gy * gy;
    if (g2 < 1e-18) {
        fillPolygon(dc, polygon, colourOf(c[0]));
        return;
    }
    const double tMin = std::min({t[0], t[1], t[2]});
    const double tMax = std::max({t[0], t[1], t[2]});
    const auto at = [&](double s) { return QPointF(p[0].x() + (s - t[0]) * gx / g2, p[0].y() + (s - t[0]) * gy / g2); };
    QLinearGradient gradient(at(tMin), at(tMax));
    gradient.setColorAt(0, colourOf(c[0] + direction * tMin));
    gradient.setColorAt(1, colourOf(c[0] + direction * tMax));
    gradient.setSpread(QGradient::PadSpread);
    fillPolygon(dc, polygon, gradient);
}
}

namespace {
// A gradient needs vertices and meshes; without either the caller's arrays were never filled.
bool hasGradientInput(const QString& procedure, qsizetype vertices, qsizetype meshes)
{
    if (vertices > 0 && meshes > 0)
        return true;
    modCLShare::reportError(procedure, modCLShare::kErrRuntime, QStringLiteral("The gradient has no vertices or no meshes."));
    return false;
}
}

bool gdiDrawLine(QPainter* dc, int x1, int y1, int x2, int y2, int drawStyle, int width, quint32 colour,
                 int extraPenBits)
{
    const auto pen = linePenOf(drawStyle, width, colour, extraPenBits);
    if (!canDraw(dc) || !pen)
        return false;
    dc->save();
    dc->setRenderHint(QPainter::Antialiasing, false);
    dc->setPen(*pen);
    dc->drawLine(QPoint(x1, y1), QPoint(x2, y2));
    dc->restore();
    return true;
}

bool gdiRectangle(QPainter* dc, int x1, int y1, int x2, int y2)
{
    if (!canDraw(dc))
        return false;
    dc->drawRect(outline(x1, y1, x2, y2));
    return true;
}

bool gdiEllipse(QPainter* dc, int x1, int y1, int x2, int y2)
{
    if (!canDraw(dc))
        return false;
    dc->drawEllipse(outline(x1, y1, x2, y2));
    return true;
}

bool gdiRoundRect(QPainter* dc, int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    if (!canDraw(dc))
        return false;
    dc->drawRoundedRect(outline(x1, y1, x2, y2), qAbs(cornerWidth) / 2.0, qAbs(cornerHeight) / 2.0, Qt::AbsoluteSize);
    return true;
}

bool gdiArc(QPainter* dc, int x1, int y1, int x2, int y2, int xRadial1, int yRadial1, int xRadial2, int yRadial2)
{
    if (!canDraw(dc))
        return false;
    const double cx = (x1 + x2) / 2.0;
    const double cy = (y1 + y2) / 2.0;
    const double start = angleOf(cx, cy, xRadial1, yRadial1);
    double span = angleOf(cx, cy, xRadial2, yRadial2) - start;
    while (span <= 0)
        span += 360.0;
    dc->drawArc(outline(x1, y1, x2, y2), qRound(start * 16), qRound(span * 16));
    return true;
}

bool gdiFillRegion(QPainter* dc, const QRegion& region, bool hatched, int hatchStyle, quint32 colour)
{
    const auto brush = brushOf(hatched, hatchStyle, colour);
    if (!canDraw(dc) || !brush)
        return false;
    QPainterPath path;
    path.addRegion(region);
    dc->save();
    dc->setRenderHint(QPainter::Antialiasing, false);
    dc->fillPath(path, *brush);
    dc->restore();
    return true;
}

bool gdiFrameRegion(QPainter* dc, const QRegion& region, bool hatched, int hatchStyle, quint32 colour, int frameWidth,
                    int frameHeight)
{
    if (!canDraw(dc) || !brushOf(hatched, hatchStyle, colour))
        return false;
    // The border is what the region loses when it shrinks by the frame's width and height.
    const int w = qMax(1, frameWidth);
    const int h = qMax(1, frameHeight);
    const QRegion inner = region.intersected(region.translated(w, 0))
                              .intersected(region.translated(-w, 0))
                              .intersected(region.translated(0, h))
                              .intersected(region.translated(0, -h));
    return gdiFillRegion(dc, region.subtracted(inner), hatched, hatchStyle, colour);
}


bool gdiGradientFillRect(QPainter* dc, const QList<GradientVertex>& vertices, const QList<QPair<int, int>>& meshes,
                         int mode)
{
    if (!hasGradientInput(QStringLiteral("gdiGradientFillRect"), vertices.size(), meshes.size()))
        return false;
    const auto known = [&](int index) { return index >= 0 && index < vertices.size(); };
    const bool valid = std::all_of(meshes.begin(), meshes.end(),
                                   [&](const QPair<int, int>& mesh) { return known(mesh.first) && known(mesh.second); });
    if (!canDraw(dc) || !valid || (mode != gfRectHorizontal && mode != gfRectVertical))
        return false;
    dc->save();
    dc->setRenderHint(QPainter::Antialiasing, false);
    dc->setPen(Qt::NoPen);
    for (const auto& mesh : meshes) {
        const GradientVertex& a = vertices.at(mesh.first);
        const GradientVertex& b = vertices.at(mesh.second);
        const QRect area = QRect(QPoint(qMin(a.x, b.x), qMin(a.y, b.y)), QPoint(qMax(a.x, b.x), qMax(a.y, b.y)))
                               .adjusted(0, 0, -1, -1);
        if (area.isEmpty())
            continue;
        const bool horizontal = mode == gfRectHorizontal;
        QLinearGradient gradient(QPointF(horizontal ? a.x : 0, horizontal ? 0 : a.y),
                                 QPointF(horizontal ? b.x : 0, horizontal ? 0 : b.y));
        gradient.setColorAt(0, colourOf(rgbOf(a)));
        gradient.setColorAt(1, colourOf(rgbOf(b)));
        const double overlap = seamOverlap(dc);
        dc->fillRect(QRectF(area).adjusted(-overlap, -overlap, overlap, overlap), gradient);
    }
    dc->restore();
    return true;
}

bool gdiGradientFillTri(QPainter* dc, const QList<GradientVertex>& vertices, const QList<std::array<int, 3>>& meshes)
{
    if (!hasGradientInput(QStringLiteral("gdiGradientFillTri"), vertices.size(), meshes.size()))
        return false;
    const auto known = [&](int index) { return index >= 0 && index < vertices.size(); };
    const bool valid = std::all_of(meshes.begin(), meshes.end(), [&](const std::array<int, 3>& mesh) {
        return known(mesh[0]) && known(mesh[1]) && known(mesh[2]);
    });
    if (!canDraw(dc) || !valid)
        return false;
    dc->save();
    dc->setRenderHint(QPainter::Antialiasing, false);
    dc->setPen(Qt::NoPen);
    for (const auto& mesh : meshes) {
        const GradientVertex* v[3] = {&vertices.at(mesh[0]), &vertices.at(mesh[1]), &vertices.at(mesh[2])};
        fillTriangle(dc, v);
    }
    dc->restore();
    return true;
}

// ---- text

namespace {
QString faceNameOf(const LogFont& font)
{
    QString name = font.lfFaceName;
    const qsizetype nul = name.indexOf(QChar(0));
    if (nul >= 0)
        name.truncate(nul);
    return name.trimmed();
}

QPaintDevice* deviceOf(QPainter* dc) { return dc ? dc->device() : nullptr; }

// Where the reference point lies in the text's own frame, from its left end on the baseline.
QPointF anchorOffset(const QFontMetricsF& metrics, double width, int horizontalAlign, int verticalAlign)
{
    double x = 0;
    if ((horizontalAlign & taCenter) == taCenter)
        x = -width / 2.0;
    else if (horizontalAlign & taRight)
        x = -width;
    double y = 0;
    if ((verticalAlign & taBaseline) == taBaseline)
        y = 0;
    else if (verticalAlign & taBottom)
        y = -metrics.descent();
    else
        y = metrics.ascent();
    return {x, y};
}

// Opens the text's frame: the reference point at x, y, turned by the angle, glyphs stretched.
void enterTextFrame(QPainter* dc, double x, double y, double angle, double widthScale)
{
    dc->translate(x, y);
    if (angle != 0)
        dc->rotate(-angle);
    if (widthScale > 0 && widthScale != 1.0)
        dc->scale(widthScale, 1.0);
}
}

QFont fontOf(const LogFont& font)
{
    QFont f(faceNameOf(font));
    f.setPixelSize(qMax(1, qAbs(font.lfHeight)));
    f.setWeight(font.lfWeight > 0 ? QFont::Weight(qBound(100, int(font.lfWeight), 900)) : QFont::Normal);
    f.setItalic(font.lfItalic != 0);
    f.setUnderline(font.lfUnderline != 0);
    f.setStrikeOut(font.lfStrikeOut != 0);
    f.setKerning(false);
    return f;
}

namespace {
// Which font at which resolution (and, for an extent, which text): compared field by field, so
// that asking costs no text built for the question.
struct ExtentKey {
    QString face;
    qint32 height = 0;
    qint32 weight = 0;
    quint8 italic = 0;
    quint8 underline = 0;
    quint8 strikeOut = 0;
    int dpi = 0;
    QString text;
    bool operator==(const ExtentKey&) const = default;
};

size_t qHash(const ExtentKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.face, k.height, k.weight, k.italic, k.underline, k.strikeOut, k.dpi, k.text);
}
}

TextMetrics getFontTextMetrics(QPainter* dc, const LogFont& font)
{
    TextMetrics tm;
    QPaintDevice* device = deviceOf(dc);
    if (!device)
        return tm;
    // Every text drawn or measured asks for its font's metrics: those of the fonts met last are kept.
    static QHash<ExtentKey, TextMetrics> known;
    ExtentKey key{faceNameOf(font),  font.lfHeight,    font.lfWeight,         font.lfItalic,
                  font.lfUnderline, font.lfStrikeOut, device->logicalDpiY(), QString()};
    if (const auto it = known.constFind(key); it != known.constEnd()) {
        tm = it.value();
        // Not part of the key: they are only handed back.
        tm.tmCharSet = font.lfCharSet;
        tm.tmPitchAndFamily = font.lfPitchAndFamily;
        return tm;
    }
    const QFont f = fontOf(font);
    const QFontMetricsF m(f, device);
    tm.tmAscent = qRound(m.ascent());
    tm.tmDescent = qRound(m.descent());
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = qMax(0, tm.tmHeight - f.pixelSize());
    tm.tmExternalLeading = qMax(0, qRound(m.leading()));
    tm.tmAveCharWidth = qRound(m.averageCharWidth());
    tm.tmMaxCharWidth = qRound(m.maxWidth());
    tm.tmWeight = font.lfWeight;
    tm.tmOverhang = 0;
    tm.tmItalic = font.lfItalic;
    tm.tmUnderlined = font.lfUnderline;
    tm.tmStruckOut = font.lfStrikeOut;
    tm.tmCharSet = font.lfCharSet;
    tm.tmPitchAndFamily = font.lfPitchAndFamily;
    if (known.size() >= 256)
        known.clear();
    known.insert(std::move(key), tm);
    return tm;
}

namespace {
// A text's advance and line height in a font at a resolution. Laying out a label measures the same
// texts several times (fitting, wrapping, placing each line), each time shaping them anew: the
// answers for the texts met last are kept.
QSizeF naturalTextExtent(const LogFont& font, QPaintDevice* device, const QString& text)
{
    static QHash<ExtentKey, QSizeF> known;
    ExtentKey key{faceNameOf(font), font.lfHeight,    font.lfWeight,         font.lfItalic,
                  font.lfUnderline, font.lfStrikeOut, device->logicalDpiY(), text};
    const auto it = known.constFind(key);
    if (it != known.constEnd())
        return it.value();
    const QFontMetricsF m(fontOf(font), device);
    const QSizeF extent(text.isEmpty() ? 0.0 : m.horizontalAdvance(text), std::round(m.ascent()) + std::round(m.descent()));
    if (known.size() >= 4096)
        known.clear();
    if (text.size() < 4096)
        known.insert(std::move(key), extent);
    return extent;
}
}

QSizeF getScaledTextExtent(QPainter* dc, const LogFont& font, double widthScale, const QString& text)
{
    QPaintDevice* device = deviceOf(dc);
    if (!device)
        return {};
    const QSizeF natural = naturalTextExtent(font, device, text);
    if (text.isEmpty())
        return {0, natural.height()};
    return {natural.width() * (widthScale > 0 ? widthScale : 1.0), natural.height()};
}

bool drawJustifiedText(QPainter* dc, const LogFont& font, double x, double y, int horizontalAlign, int verticalAlign,
                       const QString& text, double angle, double characterExtra, double widthScale, int backgroundMode,
                       quint32 colour, double justificationExtra)
{
    if (!canDraw(dc))
        return false;
    const double stretch = widthScale > 0 ? widthScale : 1.0;
    QFont f = fontOf(font);
    // The extra space is in pixels of the device; inside the stretched frame it is stretched too.
    if (characterExtra != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, characterExtra / stretch);
    const int breaks = int(text.count(u' '));
    if (justificationExtra != 0 && breaks > 0)
        f.setWordSpacing(justificationExtra / breaks / stretch);
    const QFontMetricsF m(f, dc->device());
    // Text placed from its left end on a clear background needs no width: shaping it only to
    // measure would cost as much again as drawing it.
    const bool widthUsed = (horizontalAlign & (taCenter | taRight)) != 0 || backgroundMode == bmOpaque;
    const double width = widthUsed ? m.horizontalAdvance(text) : 0.0;
    const QPointF anchor = anchorOffset(m, width * stretch, horizontalAlign, verticalAlign);
    dc->save();
    enterTextFrame(dc, x, y, angle, stretch);
    const QPointF origin(anchor.x() / stretch, anchor.y());
    if (backgroundMode == bmOpaque)
        dc->fillRect(QRectF(origin.x(), origin.y() - m.ascent(), width, m.ascent() + m.descent()), dc->background().color());
    dc->setFont(f);
    dc->setPen(DrawSurface::toQColor(colour));
    dc->drawText(origin, text);
    dc->restore();
    return true;
}

bool drawTextWithCharacterWidths(QPainter* dc, const LogFont& font, double x, double y, int horizontalAlign,
                                 int verticalAlign, const QString& text, double angle, double widthScale,
                                 int backgroundMode, quint32 colour, const QList<double>& advances)
{
    // Every character needs its advance.
    if (!canDraw(dc) || advances.size() < text.size())
        return false;
    const double stretch = widthScale > 0 ? widthScale : 1.0;
    const QFont f = fontOf(font);
    const QFontMetricsF m(f, dc->device());
    double width = 0;
    for (const double a : advances)
        width += a;
    const QPointF anchor = anchorOffset(m, width, horizontalAlign, verticalAlign);
    dc->save();
    enterTextFrame(dc, x, y, angle, 1.0);
    if (backgroundMode == bmOpaque)
        dc->fillRect(QRectF(anchor.x(), anchor.y() - m.ascent(), width, m.ascent() + m.descent()), dc->background().color());
    dc->setFont(f);
    dc->setPen(DrawSurface::toQColor(colour));
    double at = anchor.x();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        dc->save();
        dc->translate(at, anchor.y());
        dc->scale(stretch, 1.0);
        dc->drawText(QPointF(0, 0), text.mid(i, length));
        dc->restore();
        // A pair's two halves each have their advance.
        for (qsizetype k = i; k < i + length; ++k)
            at += advances.at(k);
        i += length - 1;
    }
    dc->restore();
    return true;
}

} // namespace modGDI
