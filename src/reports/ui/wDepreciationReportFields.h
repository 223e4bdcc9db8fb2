#pragma once

#include <QDialog>
#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsDepreciationRptSettings;
class clsPGKeyFields;
class clsWDOXColumnList;

// Which columns of a group's record table the depreciation report reads and writes. The control
// maps the four required columns and opens the dialogs for the optional ones; every screen works
// on the one settings object the group's key fields share, so a dialog's OK takes effect at once.
class wDepreciationReportFields : public QWidget
{
    Q_OBJECT
public:
    explicit wDepreciationReportFields(QWidget* parent = nullptr);
    ~wDepreciationReportFields() override;

    void initializeControl(const clsPGKeyFields* keyFields, const clsWDOXColumnList* columns);
    // As initializeControl; a caller without key fields gets new empty ones first.
    void updateKeyFieldsAndColumnList(std::shared_ptr<clsPGKeyFields>& keyFields, const clsWDOXColumnList* columns);
    // Writes the required columns and the two switches into the settings of these key fields.
    void ReadValuesFromUi(const clsPGKeyFields* keyFields);
    QList<QWidget*> getControls() const;
    // Every child follows the flag; a "Configure" button also needs its box checked.
    void setEnabled(bool enabled);
    // True while the report is switched off; otherwise the four required columns must be stored
    // (as last written), and each missing one's label turns to the warning style.
    bool areRequiredFieldsMapped();

    QComboBox* cboPurchaseDate = nullptr;
    QComboBox* cboOriginalCost = nullptr;
    QComboBox* cboSalvageValue = nullptr;
    QComboBox* cboLifeCycle = nullptr;
    QLabel* lblPurchaseDate = nullptr;
    QLabel* lblOriginalCost = nullptr;
    QLabel* lblSalvageValue = nullptr;
    QLabel* lblLifeCycle = nullptr;
    QCheckBox* chkDepreciationReportOptionalFields = nullptr;
    QCheckBox* chkDepreciationReportOptionalCalcFields = nullptr;
    QPushButton* cmdDepreciationReportOptionalFields = nullptr;
    QPushButton* cmdDepreciationReportOptionalCalcFields = nullptr;

signals:
    // Asked before a dialog opens; a test answers it instead of the modal window. Left alone the
    // dialog is shown.
    void eveOpenDialog(QDialog* dialog, bool& handled);

private:
    void showMappings();
    void storeMappings();
    void openOptionalFields();
    void openOptionalCalcFields();
    std::shared_ptr<clsDepreciationRptSettings> settings() const;

    std::unique_ptr<clsPGKeyFields> m_keyFields;
    std::unique_ptr<clsWDOXColumnList> m_columns;
};

// The base of the three mapping dialogs: their own key fields and columns, the settings object
// those key fields reach, and whether OK closed them.
class frmDepreciationKeyFieldsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit frmDepreciationKeyFieldsDialog(QWidget* parent = nullptr);
    ~frmDepreciationKeyFieldsDialog() override;

    void InitializeDialog(const clsPGKeyFields* keyFields, const clsWDOXColumnList* columns);
    clsPGKeyFields* getKeyFields() const { return m_keyFields.get(); }
    bool GetExitStatus() const { return m_exitStatus; }

    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

protected:
    virtual void fillControls() = 0;
    // Writes the controls; false keeps the dialog open.
    virtual bool storeControls() = 0;
    void addButtons(const QString& okCaption);
    void finishWithOk();

    std::unique_ptr<clsPGKeyFields> m_keyFields;
    std::unique_ptr<clsWDOXColumnList> m_columns;
    std::shared_ptr<clsDepreciationRptSettings> m_settings;
    bool m_exitStatus = false;
};

class frmDepreciationReportOptionalFields : public frmDepreciationKeyFieldsDialog
{
    Q_OBJECT
public:
    explicit frmDepreciationReportOptionalFields(QWidget* parent = nullptr);
    // Index 1 to 8.
    QComboBox* cboOptionalReportField(int index) const { return m_boxes.value(index - 1); }

protected:
    void fillControls() override;
    bool storeControls() override;

private:
    QList<QComboBox*> m_boxes;
};

class frmDepreciationReportOptionalCalcFields : public frmDepreciationKeyFieldsDialog
{
    Q_OBJECT
public:
    explicit frmDepreciationReportOptionalCalcFields(QWidget* parent = nullptr);
    // Cycles Used and the method mapping need a method column.
    void enableMethodDependentFields();

    QComboBox* cboQuantity = nullptr;
    QComboBox* cboDisposed = nullptr;
    QComboBox* cboDisposedDate = nullptr;
    QComboBox* cboDepreciationMethod = nullptr;
    QComboBox* cboCyclesUsed = nullptr;
    QComboBox* cboBookValue = nullptr;
    QComboBox* cboDepreciationPerCycle = nullptr;
    QComboBox* cboAccumulatedDepreciation = nullptr;
    QComboBox* cboTotalDepreciation = nullptr;
    QLabel* lblCyclesUsed = nullptr;
    QPushButton* cmdDepreciationMethodMapping = nullptr;

signals:
    void eveOpenDialog(QDialog* dialog, bool& handled);

protected:
    void fillControls() override;
    bool storeControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPair<QComboBox*, QString>> boxes() const;
};

class frmDepreciationMethodMapping : public frmDepreciationKeyFieldsDialog
{
    Q_OBJECT
public:
    explicit frmDepreciationMethodMapping(QWidget* parent = nullptr);
    // Each non-empty value must occur once in the others, letter case ignored; a value found
    // again (also inside a longer one) marks its box and says so.
    bool isInputValid();

    QLineEdit* txtStraightLine = nullptr;
    QLineEdit* txtAcceleratedDecliningBalance = nullptr;
    QLineEdit* txtAcceleratedSumOfTheYears = nullptr;
    QLineEdit* txtActivityCycleCount = nullptr;
    QLineEdit* txtActivityUnitsOfProduction = nullptr;
    QLineEdit* txtActivityUnitsOfTime = nullptr;

protected:
    void fillControls() override;
    bool storeControls() override;

private:
    QList<QPair<QLineEdit*, QString>> boxes() const;
};
