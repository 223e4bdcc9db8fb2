#pragma once

#include "platform/recordset/AdoRecordset.h"

#include <QStringList>

class QTableView;
class QTableWidget;
class clsLogGridModel;

namespace modLogGrid {
// Shows the rows of the recordset (no more than maxRows of them when that is not negative) as text
// under its column names, then puts the recordset back on its first row; no recordset leaves the
// grid empty. Returns the column names shown.
QStringList fillTable(QTableWidget* grid, const AdoRecordsetPtr& rs, int maxRows = -1);

// Widens each column (or the one given) to its caption and its widest text in the model.
void fitColumnsToContents(QTableView* grid, const clsLogGridModel& model);
void fitColumnToContents(QTableView* grid, const clsLogGridModel& model, int column);
} // namespace modLogGrid
