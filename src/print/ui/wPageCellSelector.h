#pragma once

#include "print/modCellSelector.h"

#include <QWidget>

#include <memory>

class QGroupBox;
class QLabel;
class clsPageSettings;

// A small picture of one label sheet with its cells numbered in printing order: a press picks
// the start cell, a drag a run of cells. It only reports the run; the host highlights what it
// accepts through selectCells.
class wPageCellSelector : public QWidget
{
    Q_OBJECT
public:
    explicit wPageCellSelector(QWidget* parent = nullptr);

    void setPageSettings(std::shared_ptr<clsPageSettings> pageSettings);
    void setVerticalMajor(bool verticalMajor);
    void setBackSide(bool isBackSide);
    void selectCells(int startCell, int endCell);
    // The run the host highlighted last.
    int getSelectedStartCell() const { return m_startCell; }
    int getSelectedEndCell() const { return m_endCell; }
    void setSelectorEnabled(bool enabled);
    // The cell at a point of the picture, -1 when none.
    int getCellAtPoint(double x, double y) const;

    QGroupBox* fraCellSelector = nullptr;
    QLabel* imgPagePreview = nullptr;

signals:
    void cellsSelected(int startCell, int endCell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refreshPreview();

    std::shared_ptr<clsPageSettings> m_pageSettings;
    int m_startCell = 1;
    int m_endCell = 1;
    bool m_verticalMajor = false;
    bool m_backSide = false;
    modCellSelector::Drag m_drag;
};
