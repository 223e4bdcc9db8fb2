#include "reports/ui/modLogGrid.h"

#include "platform/recordset/AdoField.h"

#include <QTableWidget>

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
    const int rows = maxRows < 0 ? rs->recordCount() : qMin(maxRows, rs->recordCount());
    grid->setRowCount(qMax(0, rows));
    int row = 0;
    for (bool ok = rs->moveFirst(); ok && !rs->isEOF() && row < rows; ok = rs->moveNext(), ++row) {
        for (int c = 0; c < rs->fieldCount(); ++c)
            grid->setItem(row, c, new QTableWidgetItem(rs->value(c).toString()));
    }
    rs->moveFirst();
    return headers;
}
