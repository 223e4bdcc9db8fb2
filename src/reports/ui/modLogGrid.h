#pragma once

#include "platform/recordset/AdoRecordset.h"

#include <QStringList>

class QTableWidget;

namespace modLogGrid {
// Shows every row of the recordset as text under its column names, then puts the recordset back
// on its first row; no recordset leaves the grid empty. Returns the column names shown.
QStringList fillTable(QTableWidget* grid, const AdoRecordsetPtr& rs);
} // namespace modLogGrid
