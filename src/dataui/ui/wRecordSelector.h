#pragma once

#include "util/clsSelectionList.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class clsWDOSession;
class wRecordSelector;

// The rows of a data session's recordset for the selector's grid. Cells are read when the view
// asks for them, a page at a time, so a large recordset costs only what is on screen.
class clsRecordSelectorModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit clsRecordSelectorModel(wRecordSelector* owner);

    void reset(clsWDOSession* session, bool adjustCells);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    const QStringList& columnNames() const { return m_names; }

private:
    struct Cell {
        QString text;
        unsigned rgb = 0;
        bool coloured = false;
    };
    const QList<Cell>& row(int row) const;

    wRecordSelector* m_owner;
    clsWDOSession* m_session = nullptr;
    bool m_adjustCells = false;
    QStringList m_names;
    QList<int> m_types;
    int m_rows = 0;
    mutable QHash<int, QList<Cell>> m_cache;
};

// The record selector: a paged list of a data session's records with a find box, one or several
// rows to select, and a double-click that opens a record. Its owner decides which columns show and
// may adjust each shown cell's text and colour through the events below.
class wRecordSelector : public QWidget
{
    Q_OBJECT
public:
    explicit wRecordSelector(QWidget* parent = nullptr);

    void initializeRecordSelector(std::shared_ptr<clsWDOSession>& session, bool showRecordLinks,
                                  bool showSelectionRange, bool showFindBox, bool showThumbnails,
                                  bool allowDragAndDrop, bool allowMultipleSelection, bool fitColumnsToContent,
                                  bool allowCellAdjustment, bool showRefreshButton = false);
    // The selected record positions (1-based), limited to the recordset's rows.
    clsSelectionList getSelectedRecords() const;
    std::shared_ptr<clsWDOSession> getWDOSession() const { return m_session; }

    // What the grid shows, for the owner and for tests.
    int rowCount() const;
    int columnCount() const;
    int columnOf(const QString& name) const;
    QString headerText(int column) const;
    bool isColumnHidden(int column) const;
    QString cellText(int row, int column) const;
    QColor cellColor(int row, int column) const;
    void selectRow(int row);
    void selectRows(const QList<int>& rows);
    void clearRecords();
    // Moves to the next row below the current one whose shown text contains the find box's text.
    bool findNext();

    QLineEdit* txtFind = nullptr;
    QPushButton* cmdFind = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QLabel* lblSelectionRange = nullptr;
    QTableView* grdRecords = nullptr;

signals:
    void selectionChanged(clsSelectionList& selectedRecords);
    void viewRecord(int recordPosition);
    void eveGetColumnVisibility(const QString& columnName, bool& isVisible);
    void eveGetAdjustedCellValue(const QString& columnName, QString& cellValue, unsigned& textColor);
    void eveRefresh();

private:
    void onSelectionChanged();
    void updateSelectionRange(const clsSelectionList& selection);

    friend class clsRecordSelectorModel;
    clsRecordSelectorModel* m_model = nullptr;
    std::shared_ptr<clsWDOSession> m_session;
    bool m_showSelectionRange = true;
};
