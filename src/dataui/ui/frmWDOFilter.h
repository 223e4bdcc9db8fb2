#pragma once

#include <QDialog>

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class clsWDOCommand;
class clsWDOFilter;
class wDOFilter;

// "Record Match Condition": one record filter of a data command, edited on a copy. A stored
// filter gets a name; an action rule's filter may instead cover all records.
class frmWDOFilter : public QDialog
{
    Q_OBJECT
public:
    explicit frmWDOFilter(QWidget* parent = nullptr);
    ~frmWDOFilter() override;

    void initializeFilterData(clsWDOCommand* command, const clsWDOFilter* filter, bool showRangeOption,
                              bool storedFilter);
    bool GetExitStatus() const { return m_exitStatus; }
    // Valid after Ok.
    const clsWDOFilter* getWdoFilter() const { return m_filter.get(); }

    QGroupBox* fraDesc = nullptr;
    QLabel* lblDescName = nullptr;
    QLineEdit* txtFilterName = nullptr;
    QGroupBox* fraOptions = nullptr;
    QRadioButton* optAllRecords = nullptr;
    QRadioButton* optFilteredRecords = nullptr;
    QGroupBox* fraAllRecords = nullptr;
    QLabel* lblAllRecords = nullptr;
    wDOFilter* wDOFilter1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private slots:
    void cmdOk_Click();
    void cmdCancel_Click();
    void refreshRangeChoice();

private:
    bool isInputValid();

    std::unique_ptr<clsWDOFilter> m_filter;
    bool m_storedFilter = false;
    bool m_showRangeOption = false;
    bool m_exitStatus = false;
};
