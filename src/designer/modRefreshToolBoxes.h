#pragma once

#include <QList>
#include <QString>

class clsCollObj;

// The Properties bar's style controls kept in step with the current tool (nothing selected) or
// with the selection: which of the nine controls show, what they hold, and where they sit.
namespace modRefreshToolBoxes {

// The nine controls from left to right.
enum StyleControl : int {
    scColors = 0, scAngleBox, scAngleSpin, scFontName, scFontSize, scDrawPattern, scFillPattern, scDrawWidth,
    scProperties, scCount
};

// The numbered properties of design objects read here.
enum ObjectProperty : int {
    opPenColor = 0, opFillColor = 1, opDrawPattern = 2, opFillPattern = 3, opAngle = 5, opFontSize = 6,
    opFontName = 7, opAngleKind = 8, opDrawWidth = 9
};

constexpr int kInvisibleLine = 5;

// "Shape", "Line", "Text", "Image", "Barcode", "Barcode 2D" or "None" for a tool code.
QString getCurrentToolName(int toolCode);

// What a refresh puts into the controls. A value is loaded only when its flag is set; controls
// left out keep their previous values.
struct StyleState
{
    bool visible[scCount] = {};
    bool drawWidthEnabled = true;
    bool hasPenColor = false, hasFillColor = false, hasAngle = false, hasSpinAngle = false, hasFontName = false,
         hasFontSize = false, hasDrawPattern = false, hasFillPattern = false, hasDrawWidth = false;
    quint32 penColor = 0;
    quint32 fillColor = 0;
    double angle = 0;
    int spinAngle = 0;
    QString fontName;
    int fontSize = 0;
    int drawPattern = 0;
    int fillPattern = 0;
    double drawWidth = 0;
};

// The controls of a tool kind with the user's defaults. The line width is enabled unless the line
// pattern the control will hold (currentDrawPattern when the kind loads none) is the invisible line.
StyleState setToolDefaults(const QString& kind, int currentDrawPattern);
// The controls of a selection, read from its active object; a property shows only when every
// selected object can edit it. None for an empty selection.
StyleState showPropertiesForSelection(const clsCollObj& selection, int currentDrawPattern);

// Left edges of the shown controls, packed from 0 with a gap of 6 pixels (90 twips); hidden ones
// keep leftOf's value.
QList<int> arrangePropertyControls(const QList<int>& widths, const QList<bool>& visible, const QList<int>& lefts);

} // namespace modRefreshToolBoxes
