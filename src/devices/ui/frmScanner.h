#pragma once

#include <QDialog>

#include <memory>

class QComboBox;
class QPushButton;
class QTableWidget;
class clsWDOColumnAttributesList;
class infScanner;

// "Card Scanner Settings": which scanner field fills each column of a record view. Each row keeps
// its field's code, so two fields that share a caption stay apart.
class frmScanner : public QDialog
{
    Q_OBJECT
public:
    explicit frmScanner(QWidget* parent = nullptr);
    ~frmScanner() override;
    // Works on copies; Ok writes the choices back into the columns given.
    void setData(infScanner* scanner, clsWDOColumnAttributesList* columns);
    bool GetExitStatus() const { return m_exitStatus; }
    // The combo box of a row (1-based, as the grid's data rows count).
    QComboBox* fieldBox(int row) const;

    QTableWidget* msgFieldMapping = nullptr;
    QPushButton* cmdAutoMap = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void cmdOk_Click();
    void cmdAutoMap_Click();

private:
    void writeValuesToFieldMappingUI();
    void readValuesFromFieldMappingUI();

    clsWDOColumnAttributesList* m_callerColumns = nullptr;
    std::unique_ptr<clsWDOColumnAttributesList> m_columns;
    std::shared_ptr<infScanner> m_scanner;
    bool m_exitStatus = false;
};
