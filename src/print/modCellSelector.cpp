/*
 * Maps a point on the picture of a label sheet to a cell number and turns a press and drag into a
 * run of cells. sheetOf takes the measures from the page settings, getCellAtPoint works on that
 * Sheet alone, and Drag works on cell numbers, with -1 for no cell in both. A page without stock
 * gives a zeroed Sheet, for which getCellAtPoint answers -1.
 */
#include "print/modCellSelector.h"

#include "document/clsPageSettings.h"

#include <algorithm>
#include <cmath>

namespace modCellSelector {

Sheet sheetOf(const clsPageSettings& page)
{
    Sheet s;
    const auto stock = page.getTemplateInfo();
    if (!stock)
        return s;
    s.pageWidth = page.getPageWidth();
    s.pageHeight = page.getPageHeight();
    s.leftMargin = stock->getLeftMargin();
    s.topMargin = stock->getTopMargin();
    s.labelWidth = page.getDocumentWidth();
    s.labelHeight = page.getDocumentHeight();
    s.columnSeparation = stock->getColumnSeparation();
    s.rowSeparation = stock->getRowSeparation();
    s.rows = stock->getRows();
    s.columns = stock->getColumns();
    return s;
}

int getCellAtPoint(const Sheet& sheet, double x, double y, double pictureWidth, double pictureHeight,
                   bool verticalMajor, bool backSide)
{
    const double pitchX = sheet.labelWidth + sheet.columnSeparation;
    const double pitchY = sheet.labelHeight + sheet.rowSeparation;
    if (sheet.rows <= 0 || sheet.columns <= 0 || pictureWidth <= 0 || pictureHeight <= 0 || pitchX <= 0
        || pitchY <= 0)
        return -1;
    const double px = x * sheet.pageWidth / pictureWidth;
    const double py = y * sheet.pageHeight / pictureHeight;
    int column = int(std::floor((px - sheet.leftMargin) / pitchX)) + 1;
    int row = int(std::floor((py - sheet.topMargin) / pitchY)) + 1;
    column = std::max(std::min(column, sheet.columns), 1);
    row = std::max(std::min(row, sheet.rows), 1);
    // The back side counts columns from the right. With 3 columns and 10 rows, row 4 of column 1
    // is cell 4 down the columns, or 24 on the back; along the rows it is 10, or 12 on the back.
    if (verticalMajor)
        return (backSide ? sheet.columns - column : column - 1) * sheet.rows + row;
    return (row - 1) * sheet.columns + (backSide ? sheet.columns - column + 1 : column);
}

bool Drag::press(int cell, int& start, int& end)
{
    // The anchor is stored even when it is -1, so a press on no cell also stops later moves from
    // raising a run.
    m_anchor = cell;
    if (cell == -1)
        return false;
    start = end = cell;
    return true;
}

bool Drag::move(int cell, int& start, int& end) const
{
    if (m_anchor == -1 || cell == -1)
        return false;
    start = std::min(m_anchor, cell);
    end = std::max(m_anchor, cell);
    return true;
}
} // namespace modCellSelector
