#pragma once

#include "tracking/clsDuplicateRecordSettings.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// "Duplicate Record Check Settings": the comparison columns of a card source's duplicate check,
// up to three in each of two groups. Works on its own copy; the caller takes it over only after
// Ok. Whether the check runs at all is not shown here.
class frmDuplicateRecordSettings : public QDialog
{
    Q_OBJECT
public:
    explicit frmDuplicateRecordSettings(QWidget* parent = nullptr);

    // columns: the names of the card source's record columns; none leaves every list empty.
    void InitializeDialog(const clsDuplicateRecordSettings& settings, const QStringList* columns);
    bool GetExitStatus() const { return m_exitStatus; }
    const clsDuplicateRecordSettings& getDuplicateRecordSettings() const { return m_settings; }

    // Index 1 to 3 is slot 1 to 3 of the group; index 0 is unused.
    QComboBox* cboComparisonFieldsGroup1[4] = {};
    QComboBox* cboComparisonFieldsGroup2[4] = {};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    void cmdOK_Click();
    void cmdHelp_Click();

    clsDuplicateRecordSettings m_settings;
    bool m_exitStatus = false;
};
