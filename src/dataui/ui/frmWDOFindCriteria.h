#pragma once

#include "data/query/clsWDOFindCriteria.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class clsWDOFind;
class clsWDORecordset;

// "Specify Criteria": the column to look in (one column or "<All Fields>"), how the find text
// must match and whether case counts, for a finder's search. OK keeps them in the dialog's own
// criteria and in the user's database options.
class frmWDOFindCriteria : public QDialog
{
    Q_OBJECT
public:
    explicit frmWDOFindCriteria(QWidget* parent = nullptr);

    // False (the reason shown) when the finder's recordset cannot be searched.
    bool initializeUI(clsWDOFind* finder);
    bool GetExitStatus() const { return m_exitStatus; }
    clsWDOFindCriteria* getFindCriteria() { return &m_criteria; }

    QLabel* lblLookIn = nullptr;
    QComboBox* cboLookIn = nullptr;
    QLabel* lblMatchCriteria = nullptr;
    QComboBox* cboMatchCriteria = nullptr;
    QCheckBox* chkMatchCase = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

private slots:
    void cmdOk_Click();
    void cmdCancel_Click();

private:
    bool fillLookInBox();
    void writeValuesToUI(const clsWDOFindCriteria* criteria);
    void fillBoxWithMatchCriterias();
    static QString getMatchCriteriaString(int index);

    std::shared_ptr<clsWDORecordset> m_recordset;
    clsWDOFindCriteria m_criteria;
    bool m_exitStatus = false;
};
