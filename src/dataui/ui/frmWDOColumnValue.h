/*
 * Declares a modal-style editor for one operand. An operand and a column list go in through
 * InitializeDialog, the private fill and load methods serve the controls, and m_operand holds the
 * dialog's own object that getColumnValue exposes. The static showColumnValueDialog wraps the
 * whole round trip for callers that only need a yes or no.
 */
#pragma once

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
// Only pointers to these two classes appear below, so a forward declaration is enough and
// includers don't pull in their headers.
class clsWDOColumnValue;
class clsWDOXColumnList;

// "Search Criteria": one operand of a filter criterion (a text, number, boolean, column, date
// formula or system value) edited on a copy; it never touches a database.
class frmWDOColumnValue : public QDialog
{
    Q_OBJECT
public:
    explicit frmWDOColumnValue(QWidget* parent = nullptr);
    // Declared here and defined where clsWDOColumnValue is complete, because unique_ptr cannot
    // delete an incomplete type.
    ~frmWDOColumnValue() override;

    void InitializeDialog(const clsWDOColumnValue* operand, std::shared_ptr<clsWDOXColumnList> columns,
                          int filterUIOption, const QString& caption, bool offerDatabaseField, bool offerDateTime,
                          bool offerSystemValue);
    bool GetExitStatus() const { return m_okPressed; }
    // The dialog keeps ownership; the pointer dies with the dialog, so copy what must outlive it.
    const clsWDOColumnValue* getColumnValue() const { return m_operand.get(); }

    // Loads, shows and on OK copies the edited operand back: true then.
    static bool showColumnValueDialog(clsWDOColumnValue& operand, std::shared_ptr<clsWDOXColumnList> columns,
                                      int filterUIOption, const QString& caption, bool offerDatabaseField,
                                      bool offerDateTime, bool offerSystemValue);

    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cboValueType = nullptr;
    QLabel* lblValue = nullptr;
    QLineEdit* txtValue = nullptr;
    QComboBox* cboFieldNames = nullptr;
    QComboBox* cboDateFormula = nullptr;
    QComboBox* cboSystemFormula = nullptr;
    QComboBox* cboBooleanValues = nullptr;
    QLabel* lblAdjustment = nullptr;
    QLineEdit* txtAdjustment = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private slots:
    void cmdOK_Click();
    void showControlsForValueType();

private:
    void fillValueTypeList();
    void fillColumnList();
    void fillDateFormulaList();
    void fillBooleanList();
    void fillSystemValueList();
    void loadOperandIntoControls();
    bool isInputValid() const;
    void saveControlsToOperand();

    std::unique_ptr<clsWDOColumnValue> m_operand;
    // Shared ownership keeps the column list alive for as long as the dialog holds it.
    std::shared_ptr<clsWDOXColumnList> m_columns;
    int m_filterUIOption = 0;
    bool m_offerDatabaseField = false;
    bool m_offerDateTime = false;
    bool m_offerSystemValue = false;
    bool m_okPressed = false;
};
