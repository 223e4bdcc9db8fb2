#pragma once

// The cell of a label sheet under a point of its picture, and the run of cells a press and drag
// pick, for the label cell selector. Lengths in thousandths of an inch.
class clsPageSettings;

namespace modCellSelector {

struct Sheet
{
    double pageWidth = 0, pageHeight = 0;
    double leftMargin = 0, topMargin = 0;
    double labelWidth = 0, labelHeight = 0;
    double columnSeparation = 0, rowSeparation = 0;
    int rows = 0, columns = 0;
};

// The sheet of the page settings' stock.
Sheet sheetOf(const clsPageSettings& page);

// The cell (from 1, in printing order) at (x, y) of a picture of the given size; a point in a
// margin or gap counts as the nearest cell to the left or above. -1 when the sheet has no cells.
int getCellAtPoint(const Sheet& sheet, double x, double y, double pictureWidth, double pictureHeight,
                   bool verticalMajor, bool backSide);

// A press sets the anchor; moves with the button down extend the run from it.
class Drag
{
public:
    // The run to raise; false when nothing is raised (no cell, or no press under way).
    bool press(int cell, int& start, int& end);
    bool move(int cell, int& start, int& end) const;
    void release() { m_anchor = -1; }

private:
    int m_anchor = -1;
};
} // namespace modCellSelector
