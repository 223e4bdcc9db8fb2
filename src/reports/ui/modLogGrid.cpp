/*
 * Fills a plain table widget from a recordset and sizes the columns of a model-backed log grid to
 * their text. The two parts are independent: fillTable copies the values into table items, while
 * the fit functions read the text from clsLogGridModel and set widths on the view. Each fit call
 * measures with the grid's current font and keeps the character widths it has found until the call
 * ends.
 */
#include "reports/ui/modLogGrid.h"

#include "platform/recordset/AdoField.h"
#include "reports/ui/clsLogGridModel.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

#include <array>
#include <cmath>

QStringList modLogGrid::fillTable(QTableWidget* grid, const AdoRecordsetPtr& rs, int maxRows)
{
    grid->clear();
    grid->setRowCount(0);
    grid->setColumnCount(0);
    QStringList headers;
    if (!rs)
        return headers;
    for (int c = 0; c < rs->fieldCount(); ++c)
        headers << rs->field(c).name();
    grid->setColumnCount(int(headers.size()));
    grid->setHorizontalHeaderLabels(headers);
    // A negative maxRows means no limit. With 120 records, maxRows 50 shows 50 rows and -1 shows
    // all 120.
    const int rows = maxRows < 0 ? rs->recordCount() : qMin(maxRows, rs->recordCount());
    grid->setRowCount(qMax(0, rows));
    int row = 0;
    for (bool ok = rs->moveFirst(); ok && !rs->isEOF() && row < rows; ok = rs->moveNext(), ++row) {
        // The table takes ownership of each item, so they are not deleted here.
        for (int c = 0; c < rs->fieldCount(); ++c)
            grid->setItem(row, c, new QTableWidgetItem(rs->value(c).toString()));
    }
    rs->moveFirst();
    return headers;
}

namespace {

// Text widths from the advances of single characters, kept per character: asking the font for
// every cell of a page costs more than fetching the page. Text outside the Latin ranges, where
// characters may join, is measured whole.
class TextWidths
{
public:
    // -1 marks a character not measured yet; 0 would not do, since a character can have zero
    // width.
    explicit TextWidths(const QFont& font) : m_metrics(font) { m_advance.fill(-1); }

    qreal width(const QString& text)
    {
        qreal sum = 0;
        for (const QChar ch : text) {
            const ushort code = ch.unicode();
            // One character beyond the table drops the partial sum and measures the complete text
            // instead.
            if (code >= m_advance.size())
                return m_metrics.horizontalAdvance(text);
            // A reference into the table, so a measured advance is kept: in "AVA" the second A
            // costs no font call.
            qreal& advance = m_advance[code];
            if (advance < 0)
                advance = m_metrics.horizontalAdvance(ch);
            sum += advance;
        }
        return sum;
    }

private:
    QFontMetricsF m_metrics;
    std::array<qreal, 0x250> m_advance;
};

void fitColumn(QTableView* grid, const clsLogGridModel& model, int column, TextWidths& widths, int margin)
{
    qreal widest = 0;
    for (int row = 0; row < model.rowCount(); ++row)
        widest = qMax(widest, widths.width(model.text(row, column)));
    // Rounding up keeps a fractional width from cutting the text. A widest text of 80.2 with a
    // margin of 7 needs 88 pixels; if the caption needs 95, the column gets 95. Without rows the
    // caption alone decides.
    const int cells = model.rowCount() > 0 ? int(std::ceil(widest)) + margin : 0;
    grid->setColumnWidth(column, qMax(cells, grid->horizontalHeader()->sectionSizeHint(column)));
}

// What the item delegate adds around a cell's text, and the grid line.
int cellMargin(const QTableView* grid)
{
    // Qt's item delegate insets text by the focus frame margin plus one pixel on both sides. A
    // style margin of 2 gives 2 * 3 = 6, or 7 with the grid line.
    const int textMargin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    return 2 * textMargin + (grid->showGrid() ? 1 : 0);
}

} // namespace

void modLogGrid::fitColumnsToContents(QTableView* grid, const clsLogGridModel& model)
{
    // One cache serves all columns, so a character met in the first column is not measured again
    // in the later ones.
    TextWidths widths(grid->font());
    const int margin = cellMargin(grid);
    for (int c = 0; c < model.columnCount(); ++c)
        fitColumn(grid, model, c, widths, margin);
}

void modLogGrid::fitColumnToContents(QTableView* grid, const clsLogGridModel& model, int column)
{
    TextWidths widths(grid->font());
    fitColumn(grid, model, column, widths, cellMargin(grid));
}
