#pragma once

#include <QtGlobal>

// A user's design grid: spacing in thousandths of an inch, visibility, colour and style (1 dots,
// 2 lines). Only the values with their new-object settings so far.
class clsOptionsGrid
{
public:
    double getGridSize() const { return m_gridSize; }
    void setGridSize(double size) { m_gridSize = size; }
    bool getGridVisibility() const { return m_gridVisibility; }
    void setGridVisibility(bool visible) { m_gridVisibility = visible; }
    quint32 getGridColor() const { return m_gridColor; }
    void setGridColor(quint32 colour) { m_gridColor = colour; }
    int getGridStyle() const { return m_gridStyle; }
    void setGridStyle(int style) { m_gridStyle = style; }

private:
    double m_gridSize = 100.0;
    bool m_gridVisibility = true;
    quint32 m_gridColor = 0xC0C0C0;
    int m_gridStyle = 1;
};
