#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QTableWidget;
class clsWDOCommand;
class clsWDOColumnValue;
class clsWDOFilter;
class clsWDOFilterCriteria;
class clsWDOXColumnList;

// The record filter editor: a criteria grid (parentheses, left value, condition, right value,
// closing parentheses, the operation joining the next row) or a free SQL condition, an apply
// switch and a Clear Filter link. The working filter is the model; the grid shows it, and every
// choice is written into the criterion before its cell.
class wDOFilter : public QWidget
{
    Q_OBJECT
public:
    enum GridColumn : int { gcBegin = 0, gcLeftValue = 1, gcCondition = 2, gcRightValue = 3, gcEnd = 4, gcCombine = 5 };
    enum FilterUIOption : int { uiFilter = 0, uiDisconnected = 1, uiJoin = 2 };

    explicit wDOFilter(QWidget* parent = nullptr);
    ~wDOFilter() override;

    bool getHideApply() const { return m_hideApply; }
    void setHideApply(bool hide);
    int getFilterUIOption() const { return m_uiOption; }
    void setFilterUIOption(int option);

    void initializeFilterData(clsWDOCommand* command, const clsWDOFilter* filter, int filterUIOption);
    // The working filter itself; hosts copy it after isInputValid.
    std::shared_ptr<clsWDOFilter> getFilter() const { return m_filter; }
    // False after telling the user what is wrong. isBlank: no condition was given (all records).
    bool isInputValid(bool* isBlank = nullptr);
    // Asks nothing: the link asks first.
    void clearFilter();
    void synchControlFonts();
    void formatRows();

    bool isCustomMode() const { return m_customMode; }
    // As a click on the mode link when the mode differs.
    void setCustomMode(bool custom);
    // A data row (0 the first) filled as the user would: a column on the left, a compare method,
    // a text on the right and the Combine choice.
    void setCriteriaRow(int row, const QString& column, int compareMethod, const QString& value, int join = 1);
    int criteriaRowCount() const;
    std::shared_ptr<clsWDOXColumnList> getLeftColumnList() const { return m_leftColumns; }
    std::shared_ptr<clsWDOXColumnList> getRightColumnList() const { return m_rightColumns; }
    // The editor of a cell (data row from 1): a list over it, or the column value dialog.
    void displayFilterCriteriaEditControl(int row, int column, bool fromFocus);

    QGroupBox* fraFilterContainer = nullptr;
    QCheckBox* chkApplyMatchCondition = nullptr;
    QLabel* lblApplyFilter = nullptr;
    QWidget* fraFilter = nullptr;
    QWidget* picFilterOptions = nullptr;
    QLabel* whlToggleMode = nullptr;
    QLabel* whlClearFilter = nullptr;
    QLabel* lblFootnote = nullptr;
    QWidget* fraSpecifyFilter = nullptr;
    QTableWidget* msgFilterCriteria = nullptr;
    QComboBox* cboBegParenthesis = nullptr;
    QComboBox* cboCompareMethod = nullptr;
    QComboBox* cboEndParenthesis = nullptr;
    QComboBox* cboLogicalOperation = nullptr;
    QComboBox* cboBinary = nullptr;
    QWidget* fraCustom = nullptr;
    QPlainTextEdit* txtCustomFilter = nullptr;

signals:
    void eveFocusChanged(bool inFocus);
    void flexGridGotFocus();
    void eveStatusChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Grid rows: data row r (from 1) is table row r - 1.
    int rows() const;
    void setRows(int rows);
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString& text);
    int getGridColumnCount() const { return m_uiOption == uiJoin ? 4 : 6; }

    void loadFilterColumnLists();
    void displayFilter();
    void displayMatchCondition();
    void displayFilterMode();
    void updateFilterOption();
    void enableMatchConditionUI(bool enable);
    void arrangeControls();
    bool isApplyMatchConditionShown() const { return m_uiOption == uiFilter && !m_hideApply; }

    void fillFilterCriteriaGrid();
    void fillCompareMethodBox(int row, const QString& text);
    void displayColumnValue(const clsWDOColumnValue* value, int column, int row);
    std::shared_ptr<clsWDOFilterCriteria> getFilterCriteriaForRow(int row);
    void removeFilterCriteriaAfterRow(int row);
    void setLogicalOperationForRow(int code, int row);
    void setCompareMethodForRow(int code, int row);
    void applyCombineRows(int code, int row);
    int getLeftValueDataType(int row);
    bool noCriteriaSpecified() const;
    bool isSufficientFilterCriteriaSpecified();
    bool validateCompareMethodForRow(int row);
    bool isMandatoryFilterCriteriaSpecified(int row);
    bool validateFilterCriteria();
    bool allowColumnRightValue(int row);
    bool allowDateTimeValue(int row);
    bool allowSystemValue(int row, bool leftSide);
    void updateCustomFilterFromCriteria();

    void commitBox(QComboBox* box);
    void displayComboEditControl(QComboBox* box, int column, int row);
    void editColumnValueInDialog(int column, int row);
    void hideFilterEditControl(QComboBox* box);
    void hideFilterEditControls();
    void navigateFrom(QComboBox* box, bool backwards);
    void whlToggleMode_Click();
    void whlClearFilter_Click();
    void chkApplyMatchCondition_Click();

    clsWDOCommand* m_command = nullptr;
    std::shared_ptr<clsWDOFilter> m_filter;
    std::shared_ptr<clsWDOXColumnList> m_leftColumns;
    std::shared_ptr<clsWDOXColumnList> m_rightColumns;
    int m_uiOption = uiFilter;
    bool m_hideApply = false;
    bool m_customMode = false;
    int m_row = 1;
    int m_column = 0;
    // Busy while the control changes its own child controls: their handlers then commit nothing.
    clsEventQueue m_editQueue;
    // Busy while a list is being hidden: no focus events then.
    clsEventQueue m_focusQueue;
};
