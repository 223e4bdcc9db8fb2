/*
 * Works out which style controls are visible and what they hold, as plain data for the caller to
 * apply. For a drawing tool, getCurrentToolName turns the tool code into a kind and
 * setToolDefaults fills in the defaults of that kind; for selected objects,
 * showPropertiesForSelection reads the values from the collection. arrangePropertyControls packs
 * the visible controls from left to right.
 */
#include "designer/modRefreshToolBoxes.h"

#include "designer/modToolboxImageControl.h"
#include "document/clsCollObj.h"
#include "objects/clsObject.h"
#include "platform/NumberUtilities.h"
#include "util/modDefaults.h"

namespace modRefreshToolBoxes {

namespace {
constexpr int kGap = 6; // pixels: 90 twips

int whole(double value) { return int(NumberUtilities::roundHalfEven(value)); }
}

// These texts are the keys that setToolDefaults compares with, so both must change together. A
// kind it does not know gets the default colours but no visible controls.
QString getCurrentToolName(int toolCode)
{
    using namespace modToolboxImageControl;
    switch (toolCode) {
    case tcEllipse:
    case tcRectangle: return QStringLiteral("Shape");
    case tcLine: return QStringLiteral("Line");
    case tcText: return QStringLiteral("Text");
    case tcImage: return QStringLiteral("Image");
    case tcBarcode: return QStringLiteral("Barcode");
    case tcBarcode2D: return QStringLiteral("Barcode 2D");
    default: return QStringLiteral("None");
    }
}

// A control can be visible without a value: Text and Image show the draw pattern and width, and
// Barcode 2D the font controls, with their has flags left unset. Check the has flag before using a
// value.
StyleState setToolDefaults(const QString& kind, int currentDrawPattern)
{
    StyleState s;
    const auto showAll = [&s](std::initializer_list<StyleControl> controls) {
        for (StyleControl c : controls)
            s.visible[c] = true;
    };
    const auto loadAngle = [&s] {
        s.hasAngle = true;
        s.angle = modDefaults::getDefaultAngle();
    };
    if (kind == u"Shape") {
        s.hasDrawPattern = s.hasFillPattern = s.hasDrawWidth = true;
        s.drawPattern = modDefaults::getDefaultDrawPattern();
        s.fillPattern = modDefaults::getDefaultFillPattern();
        s.drawWidth = modDefaults::getDefaultDrawWidth();
        showAll({scColors, scDrawPattern, scFillPattern, scDrawWidth});
    } else if (kind == u"Line") {
        s.hasDrawPattern = s.hasDrawWidth = true;
        s.drawPattern = modDefaults::getDefaultDrawPattern();
        s.drawWidth = modDefaults::getDefaultDrawWidth();
        showAll({scColors, scDrawPattern, scDrawWidth});
    } else if (kind == u"Text") {
        s.hasFontSize = s.hasFontName = true;
        s.fontSize = modDefaults::getDefaultFontSize();
        s.fontName = modDefaults::getDefaultFontName();
        loadAngle();
        showAll({scColors, scAngleBox, scFontName, scFontSize, scDrawPattern, scDrawWidth});
    } else if (kind == u"Image") {
        loadAngle();
        showAll({scColors, scAngleBox, scDrawPattern, scDrawWidth});
    } else if (kind == u"Barcode") {
        loadAngle();
        s.hasFontName = s.hasFontSize = true;
        s.fontName = modDefaults::getDefaultBarcodeFontName();
        s.fontSize = modDefaults::getDefaultBarcodeFontSize();
        showAll({scColors, scAngleBox, scFontName, scFontSize});
    } else if (kind == u"Barcode 2D") {
        loadAngle();
        showAll({scColors, scAngleBox, scFontName, scFontSize});
    }
    // Every kind, "None" too, hands the default colours to the swatches.
    s.hasPenColor = s.hasFillColor = true;
    s.penColor = modDefaults::getDefaultPenColor();
    s.fillColor = modDefaults::getDefaultFillColor();
    // An invisible line has no use for a width. A kind that sets no pattern of its own is judged
    // by the caller's: Text with kInvisibleLine as the current pattern gets the width control
    // disabled.
    s.drawWidthEnabled = (s.hasDrawPattern ? s.drawPattern : currentDrawPattern) != kInvisibleLine;
    return s;
}

StyleState showPropertiesForSelection(const clsCollObj& selection, int currentDrawPattern)
{
    StyleState s;
    if (selection.getNumberOfObjects() == 0)
        return s;
    if (selection.isPropertyEditable(opAngle)) {
        const double angle = selection.getProperty(opAngle).toDouble();
        // Kind 0 puts the angle unrounded into the box; another kind puts it as a whole number
        // into the spin control. At most one of the two is visible.
        if (selection.getProperty(opAngleKind).toInt() == 0) {
            s.visible[scAngleBox] = true;
            s.hasAngle = true;
            s.angle = angle;
        } else {
            s.visible[scAngleSpin] = true;
            s.hasSpinAngle = true;
            s.spinAngle = whole(angle);
        }
    }
    // The single equals sign is intended: one answer both sets the visibility and guards the read.
    // The blocks below work the same way.
    if ((s.visible[scFontName] = selection.isPropertyEditable(opFontName))) {
        s.hasFontName = true;
        s.fontName = selection.getProperty(opFontName).toString();
    }
    if ((s.visible[scFontSize] = selection.isPropertyEditable(opFontSize))) {
        s.hasFontSize = true;
        s.fontSize = whole(selection.getProperty(opFontSize).toDouble());
    }
    if ((s.visible[scDrawPattern] = selection.isPropertyEditable(opDrawPattern))) {
        s.hasDrawPattern = true;
        s.drawPattern = selection.getProperty(opDrawPattern).toInt();
    }
    if ((s.visible[scFillPattern] = selection.isPropertyEditable(opFillPattern))) {
        s.hasFillPattern = true;
        s.fillPattern = selection.getProperty(opFillPattern).toInt();
    }
    if ((s.visible[scDrawWidth] = selection.isPropertyEditable(opDrawWidth))) {
        s.hasDrawWidth = true;
        s.drawWidth = selection.getProperty(opDrawWidth).toDouble();
        // Relies on the draw pattern having been read above; when that is not editable,
        // currentDrawPattern decides instead.
        s.drawWidthEnabled = (s.hasDrawPattern ? s.drawPattern : currentDrawPattern) != kInvisibleLine;
    }
    s.visible[scColors] = true;
    s.hasPenColor = s.hasFillColor = true;
    s.penColor = selection.getProperty(opPenColor).toUInt();
    s.fillColor = selection.getProperty(opFillColor).toUInt();
    s.visible[scProperties] = selection.getNumberOfObjects() == 1;
    return s;
}

// Hidden controls keep their old left position and take no room. Widths 20, 30, 40 with the middle
// one hidden and lefts 0, 50, 90 give 0, 50, 26, as the third starts at 20 plus the gap of 6.
// Entries beyond the shortest list keep their old position.
QList<int> arrangePropertyControls(const QList<int>& widths, const QList<bool>& visible, const QList<int>& lefts)
{
    QList<int> result = lefts;
    int position = 0;
    for (int i = 0; i < widths.size() && i < visible.size() && i < result.size(); ++i) {
        if (!visible.at(i))
            continue;
        result[i] = position;
        position = position + widths.at(i) + kGap;
    }
    return result;
}

} // namespace modRefreshToolBoxes
