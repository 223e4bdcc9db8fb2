/*
 * Draws a preview of a label sheet and turns mouse presses and drags on it into runs of cells.
 * Changes of order, side, run or enabled state are stored and then redrawn through refreshPreview.
 * Mouse events of the picture pass through eventFilter, which finds the cell, lets m_drag work out
 * the run and emits cellsSelected.
 */
#include "print/ui/wPageCellSelector.h"

#include "document/clsPageSettings.h"
#include "platform/Picture.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

wPageCellSelector::wPageCellSelector(QWidget* parent)
    : QWidget(parent)
{
    fraCellSelector = new QGroupBox(tr("Select Specific Label(s)"), this);
    imgPagePreview = new QLabel(fraCellSelector);
    imgPagePreview->setAlignment(Qt::AlignCenter);
    // Filtering the label's own events gives positions relative to the picture. A QLabel has mouse
    // tracking off by default, so moves arrive while a button is held.
    imgPagePreview->installEventFilter(this);
    auto* inner = new QVBoxLayout(fraCellSelector);
    inner->addWidget(imgPagePreview, 0, Qt::AlignCenter);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(fraCellSelector);
}

void wPageCellSelector::setPageSettings(std::shared_ptr<clsPageSettings> pageSettings)
{
    // Does not redraw; the new sheet appears at the next refreshPreview, such as on showing or
    // after selectCells.
    m_pageSettings = std::move(pageSettings);
}

void wPageCellSelector::setVerticalMajor(bool verticalMajor)
{
    m_verticalMajor = verticalMajor;
    refreshPreview();
}

void wPageCellSelector::setBackSide(bool isBackSide)
{
    m_backSide = isBackSide;
    refreshPreview();
}

// Emits no signal, so a host can call it from its cellsSelected handler without starting a loop.
void wPageCellSelector::selectCells(int startCell, int endCell)
{
    m_startCell = startCell;
    m_endCell = endCell;
    refreshPreview();
}

void wPageCellSelector::setSelectorEnabled(bool enabled)
{
    setEnabled(enabled);
    fraCellSelector->setEnabled(enabled);
    refreshPreview();
}

void wPageCellSelector::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The preview is bounded by the frame's size, so it is drawn again once the widget is shown.
    refreshPreview();
}

void wPageCellSelector::refreshPreview()
{
    if (!m_pageSettings)
        return;
    // The largest picture in thousandths of an inch: the frame less room for its caption and edges.
    const double perPixel = 1000.0 / std::max(logicalDpiX(), 1);
    // At 96 dpi a frame 200 pixels wide gives 2083 - 150 = 1933; one of 40 pixels gives 266 and is
    // raised to 500.
    const int maxWidth = std::max(int(fraCellSelector->width() * perPixel) - 150, 500);
    const int maxHeight = std::max(int(fraCellSelector->height() * perPixel) - 300, 500);
    const bool on = fraCellSelector->isEnabled();
    // A disabled selector passes -1 for both cells, yet the stored run is kept and returns when it
    // is enabled again.
    const PicturePtr picture = m_pageSettings->generatePagePreview(true, on ? m_startCell : -1, on ? m_endCell : -1,
                                                                  m_verticalMajor, m_backSide, maxWidth, maxHeight);
    if (picture && !picture->getImage().isNull()) {
        imgPagePreview->setPixmap(QPixmap::fromImage(picture->getImage()));
        // The label takes exactly the picture's size, so getCellAtPoint can use its width and
        // height as the scale of the sheet.
        imgPagePreview->setFixedSize(picture->getImage().size());
    }
}

int wPageCellSelector::getCellAtPoint(double x, double y) const
{
    if (!m_pageSettings)
        return -1;
    return modCellSelector::getCellAtPoint(modCellSelector::sheetOf(*m_pageSettings), x, y, imgPagePreview->width(),
                                           imgPagePreview->height(), m_verticalMajor, m_backSide);
}

bool wPageCellSelector::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != imgPagePreview)
        return QWidget::eventFilter(watched, event);
    int start = 0;
    int end = 0;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const QPointF p = static_cast<QMouseEvent*>(event)->position();
        if (m_drag.press(getCellAtPoint(p.x(), p.y()), start, end)) {
            // Stored before the signal, so a handler that asks for the selected cells gets the new
            // run. The picture itself is not redrawn here.
            m_startCell = start;
            m_endCell = end;
            emit cellsSelected(start, end);
        }
        // Answering true stops the event here, even when the press changed no run.
        return true;
    }
    case QEvent::MouseMove: {
        const QPointF p = static_cast<QMouseEvent*>(event)->position();
        if (m_drag.move(getCellAtPoint(p.x(), p.y()), start, end)) {
            m_startCell = start;
            m_endCell = end;
            emit cellsSelected(start, end);
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_drag.release();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
