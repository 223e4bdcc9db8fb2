/*
 * Copies a recordset's rows into one flat vector of strings and serves them to Qt views as a
 * read-only table. setRows does the copying; data and headerData then answer from the copy through
 * text and caption, so painting does not touch the recordset. Captions are kept apart from the
 * rows, by column name, and survive a reload.
 */
#include "reports/ui/clsLogGridModel.h"

#include "platform/recordset/AdoField.h"

clsLogGridModel::clsLogGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void clsLogGridModel::setRows(const AdoRecordsetPtr& rs, int maxRows)
{
    // Views drop their indexes during a reset, so the names, cells and row count change only
    // between this call and endResetModel.
    beginResetModel();
    m_names.clear();
    m_cells.clear();
    m_rows = 0;
    if (rs) {
        const int columns = rs->fieldCount();
        for (int c = 0; c < columns; ++c)
            m_names << rs->field(c).name();
        // With 30 records, a maxRows of 100 gives 30, 10 gives 10 and -1 gives 30; qMax keeps a
        // negative record count out of reserve.
        const int rows = qMax(0, maxRows < 0 ? rs->recordCount() : qMin(maxRows, rs->recordCount()));
        m_cells.reserve(rows * columns);
        // m_rows counts the rows really appended, so it stays right when the recordset ends early.
        for (bool ok = rs->moveFirst(); ok && !rs->isEOF() && m_rows < rows; ok = rs->moveNext(), ++m_rows)
            for (int c = 0; c < columns; ++c)
                m_cells.append(rs->value(c).toString());
        rs->moveFirst();
    }
    endResetModel();
}

void clsLogGridModel::clear() { setRows(nullptr); }

void clsLogGridModel::setCaptions(const QHash<QString, QString>& captionsByName)
{
    m_captions = captionsByName;
    // Without columns the last section would be -1, so no signal is sent.
    if (!m_names.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, int(m_names.size()) - 1);
}

QString clsLogGridModel::caption(int column) const
{
    const QString name = m_names.value(column);
    const QString shown = m_captions.value(name);
    return shown.isEmpty() ? name : shown;
}

QStringList clsLogGridModel::captions() const
{
    QStringList shown;
    for (int c = 0; c < m_names.size(); ++c)
        shown << caption(c);
    return shown;
}

// A table's cells have no children, so a valid parent has no rows.
int clsLogGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int clsLogGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_names.size()); }

QString clsLogGridModel::text(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_names.size())
        return QString();
    // With four columns, row 2, column 1 is cell 2 * 4 + 1 = 9.
    return m_cells.at(row * m_names.size() + column);
}

QVariant clsLogGridModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    return text(index.row(), index.column());
}

QVariant clsLogGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return caption(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}
