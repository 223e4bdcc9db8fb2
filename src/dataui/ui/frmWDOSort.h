#pragma once

#include <QDialog>

#include <memory>

class QPushButton;
class clsWDOCommand;
class clsWDOSort;
class wDOSort;

// "Sort Setup...": the sort of a data command, edited in the sort editor.
class frmWDOSort : public QDialog
{
    Q_OBJECT
public:
    explicit frmWDOSort(QWidget* parent = nullptr);
    ~frmWDOSort() override;

    void initializeSortData(clsWDOCommand* command, const clsWDOSort* sort);
    bool GetExitStatus() const { return m_exitStatus; }
    std::unique_ptr<clsWDOSort> getSort() const;

    wDOSort* wDOSort1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    void cmdOK_Click();

    bool m_exitStatus = false;
};
