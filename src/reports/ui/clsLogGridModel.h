#pragma once

#include "platform/recordset/AdoRecordset.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QVector>

// The rows of one fetched page as text, for a grid that draws only the cells it shows: one string
// per cell instead of a widget item per cell.
class clsLogGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit clsLogGridModel(QObject* parent = nullptr);

    // Reads the recordset's rows (no more than maxRows when that is not negative) under its column
    // names, then puts it back on its first row; no recordset empties the model.
    void setRows(const AdoRecordsetPtr& rs, int maxRows = -1);
    void clear();
    // The header's texts by column name; a column without one is headed by its name.
    void setCaptions(const QHash<QString, QString>& captionsByName);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QString text(int row, int column) const;
    // What the header shows.
    QString caption(int column) const;
    QStringList captions() const;
    // The recordset's own names, which stored layouts are keyed by.
    QString columnName(int column) const { return m_names.value(column); }
    const QStringList& columnNames() const { return m_names; }

private:
    QStringList m_names;
    QHash<QString, QString> m_captions;
    QVector<QString> m_cells;   // row by row
    int m_rows = 0;
};
