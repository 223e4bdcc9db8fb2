/*
 * Does the arithmetic of zooming in per cent and the text conversion for the zoom box. The page
 * size sets the limits: its shorter side decides the least zoom, its longer side the greatest, and
 * stepZoom passes through both. readZoomText and zoomText are counterparts that share the first
 * list entry as the name of the fit zoom.
 */
#include "designer/modZoom.h"

#include "platform/NumberUtilities.h"

#include <QRegularExpression>

#include <cmath>

namespace modZoom {

namespace {
constexpr double kZoomStep = 1.25;
// The shorter page side measures at least this many screen units, the longer at most the other.
constexpr double kShortestSide = 10;
constexpr double kLongestSide = 64000;

double roundTo3(double value) { return NumberUtilities::roundHalfEven(value * 1000.0) / 1000.0; }
}

double getMinZoomValue(double pageWidth, double pageHeight)
{
    if (pageWidth <= 0 || pageHeight <= 0)
        return kShortestSide;
    // A page of 8500 by 11000 gives 1000 / 8500, so 0.118. Sides below 1 count as 1, which keeps
    // the quotient bounded.
    return roundTo3(100.0 * kShortestSide / qMax(1.0, qMin(pageWidth, pageHeight)));
}

double getMaxZoomValue(double pageWidth, double pageHeight)
{
    if (pageWidth <= 0 || pageHeight <= 0)
        return kLongestSide;
    // The same page gives 6400000 / 11000, so 581.818.
    return roundTo3(100.0 * kLongestSide / qMax(1.0, qMax(pageWidth, pageHeight)));
}

double clipZoomValue(double zoom, double pageWidth, double pageHeight)
{
    const double least = getMinZoomValue(pageWidth, pageHeight);
    const double most = getMaxZoomValue(pageWidth, pageHeight);
    if (zoom < least)
        return least;
    if (zoom > most)
        return most;
    return zoom;
}

int getFitToScreenZoom(double designWidth, double designHeight, double pageWidth, double pageHeight)
{
    // The design area shrunk about its centre by a tenth of each side.
    const double width = designWidth - designWidth * 10.0 / 100.0;
    const double height = designHeight - designHeight * 10.0 / 100.0;
    const double rw = pageWidth > 0 ? width / pageWidth : 0;
    const double rh = pageHeight > 0 ? height / pageHeight : 0;
    // A design area of 6000 by 5000 shrinks to 5400 by 4500; over that page the ratios are 0.635
    // and 0.409, and the smaller gives 41. A missing page side counts as ratio 0 and ends at 1.
    return qMax(1, NumberUtilities::roundToInt32(qMin(rw, rh) * 100.0));
}

double stepZoom(double zoom, bool zoomIn, double pageWidth, double pageHeight)
{
    return clipZoomValue(zoomIn ? zoom * kZoomStep : zoom / kZoomStep, pageWidth, pageHeight);
}

QStringList getZoomBoxEntries()
{
    return {QStringLiteral("Fit to Window"), QStringLiteral("10%"),  QStringLiteral("25%"),  QStringLiteral("50%"),
            QStringLiteral("100%"),          QStringLiteral("200%"), QStringLiteral("400%"), QStringLiteral("800%")};
}

double readZoomText(const QString& given, double fitZoom)
{
    QString text = given;
    if (text == getZoomBoxEntries().constFirst())
        return fitZoom;
    if (text.contains(u'%'))
        text.chop(1);
    text = text.trimmed();
    qsizetype end = 0;
    bool point = false;
    // Reading stops at the second point or the first other character, so "12.5.7" gives 12.5 and
    // "-5" gives the fit zoom.
    while (end < text.size() && (text.at(end).isDigit() || (text.at(end) == u'.' && !point))) {
        point = point || text.at(end) == u'.';
        ++end;
    }
    const double zoom = text.left(end).toDouble();
    return zoom > 0 && std::isfinite(zoom) ? zoom : fitZoom;
}

QString zoomText(double zoom, double fitZoom)
{
    if (fitZoom > 0 && zoom == fitZoom)
        return getZoomBoxEntries().constFirst();
    // Three decimals are always printed first, so the zeros of a whole number are kept by the
    // point: "100.000" becomes "100" and "12.500" becomes "12.5".
    return QString::number(roundTo3(zoom), 'f', 3).remove(QRegularExpression(QStringLiteral("\\.?0+$")))
           + QStringLiteral("%");
}

} // namespace modZoom
