#pragma once

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QTableWidget;
class clsWDOCommand;
class clsWDOFilter;
class clsWDOFilterCriteria;

// The record filter editor in its least form: a criteria grid (field, compare method, value and
// the operation joining the next row) or a free SQL condition, switched by a link. Parentheses,
// operand kinds and everything else a loaded criterion holds are kept unless its row is changed.
class wDOFilter : public QWidget
{
    Q_OBJECT
public:
    enum GridColumn : int { gcField = 0, gcCompare = 1, gcValue = 2, gcJoin = 3 };

    explicit wDOFilter(QWidget* parent = nullptr);
    ~wDOFilter() override;

    void initializeFilterData(clsWDOCommand* command, const clsWDOFilter* filter, int filterUIOption);
    // Blank or incomplete rows and conditions the command refuses are told to the user: false.
    // No criteria and no condition is valid: all records.
    bool isInputValid();
    std::shared_ptr<clsWDOFilter> getFilter() const;

    bool isCustomMode() const { return m_customMode; }
    void setCustomMode(bool custom);
    // A criteria row as the user would fill it; the grid grows to hold it.
    void setCriteriaRow(int row, const QString& column, int compareMethod, const QString& value, int join = 2);
    int criteriaRowCount() const;

    QTableWidget* grdCriteria = nullptr;
    QPlainTextEdit* txtCustomFilter = nullptr;
    QLabel* lblSwitchMode = nullptr;

private:
    struct Row {
        std::shared_ptr<clsWDOFilterCriteria> original;
        QString shownValue;
    };
    void addRow(const clsWDOFilterCriteria* criteria);
    void ensureBlankLastRow();
    bool rowIsBlank(int row) const;
    QString fieldOf(int row) const;
    int compareOf(int row) const;
    QString valueOf(int row) const;
    std::shared_ptr<clsWDOFilterCriteria> criteriaOf(int row, bool last) const;

    clsWDOCommand* m_command = nullptr;
    std::unique_ptr<clsWDOFilter> m_filter;
    std::vector<Row> m_rows;
    QStringList m_columns;
    bool m_customMode = false;
};
