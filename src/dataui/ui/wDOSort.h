#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;
class clsWDOCommand;
class clsWDOSort;
class clsWDOXColumnList;

// The sort editor: an apply switch over a grid of criteria (field, sorting order, and the keyword
// that continues the list or ends it). The sort given is never changed; getSort builds a new one
// from the rows.
class wDOSort : public QWidget
{
    Q_OBJECT
public:
    enum GridColumn : int { gcField = 0, gcOrder = 1, gcCombine = 2 };

    explicit wDOSort(QWidget* parent = nullptr);
    ~wDOSort() override;

    void initializeSortData(clsWDOCommand* command, const clsWDOSort* sort);
    std::unique_ptr<clsWDOSort> getSort() const;
    // False after telling the user what is wrong.
    bool isInputValid();
    void synchronizeControlFonts();
    // Data rows, 1 the first; the grid always keeps one.
    int criteriaRowCount() const;
    QString cellText(int row, int column) const;
    // The edit box of a cell (data row from 1), shown over it.
    void showEditControl(int row, int column);
    QComboBox* editControlFor(int column) const;
    std::shared_ptr<clsWDOXColumnList> getSortColumnList() const { return m_sortColumns; }

    QCheckBox* chkApplySort = nullptr;
    QLabel* lblApplySort = nullptr;
    QTableWidget* msgSortCriteria = nullptr;
    QComboBox* cboFieldNames = nullptr;
    QComboBox* cboSortOrder = nullptr;
    QComboBox* cboLogicalOperator = nullptr;

signals:
    void eveFocusChanged(bool inFocus);
    void flexGridGotFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int rows() const;
    void setRows(int rows);
    void setCellText(int row, int column, const QString& text);
    void loadSortIntoGrid(const clsWDOSort* sort);
    void fillFieldNamesBox();
    void enableSortCriteriaGrid();
    void commitBox(QComboBox* box);
    void hideEditControl(QComboBox* box);
    void hideEditControls();
    void navigateFrom(QComboBox* box, bool backwards);
    bool noCriteriaSpecified() const;
    bool isSufficientCriteriaSpecified();

    clsWDOCommand* m_command = nullptr;
    std::unique_ptr<clsWDOCommand> m_ownCommand;
    std::shared_ptr<clsWDOXColumnList> m_sortColumns;
    int m_row = 1;
    int m_column = 0;
    // Busy while the control fills or places its own boxes and rows: their handlers commit nothing.
    clsEventQueue m_editQueue;
    // Busy while a box is being hidden: no focus events then.
    clsEventQueue m_focusQueue;
};
