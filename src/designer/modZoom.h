#pragma once

#include <QString>
#include <QStringList>

// The zoom of a document window: its limits for a page, the zoom at which the page fits the
// window, the steps in and out, and how the zoom box reads and shows a zoom. Zooms are per cent;
// sizes are thousandths of an inch (the page in document units, the window's design area on screen).
namespace modZoom {

// Without a page side (0) the limits are those of no document: 10 and 64000.
double getMinZoomValue(double pageWidth, double pageHeight);
double getMaxZoomValue(double pageWidth, double pageHeight);
double clipZoomValue(double zoom, double pageWidth, double pageHeight);
// A whole number, at least 1: the page with a tenth of the design area to spare.
int getFitToScreenZoom(double designWidth, double designHeight, double pageWidth, double pageHeight);
// One step in (times 1.25) or out (divided by 1.25), within the limits.
double stepZoom(double zoom, bool zoomIn, double pageWidth, double pageHeight);

// The zoom box's list: "Fit to Window" first.
QStringList getZoomBoxEntries();
// The zoom a typed or chosen text stands for: the leading number ("." is the decimal point), a
// "%" anywhere dropping the last character; 0 or no number gives the fit zoom.
double readZoomText(const QString& text, double fitZoom);
// The text the box shows: rounded to three decimals and "%", or "Fit to Window" at the fit zoom.
QString zoomText(double zoom, double fitZoom);

} // namespace modZoom
