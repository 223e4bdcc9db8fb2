#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class clsAdminResCardSource;
class clsWDOXColumnList;

// Chooses the eight columns that the operator fills in at one kind of action of a card source.
class frmManualUpdates : public QDialog
{
    Q_OBJECT
public:
    explicit frmManualUpdates(QWidget* parent = nullptr);

    void InitializeDialog(clsAdminResCardSource* cardSource, int updatePurpose, const clsWDOXColumnList* columns);
    bool GetExitStatus() const { return m_exitStatus; }
    // Writes the eight choices into the card source's list of the purpose.
    void ReadValuesFromUi(clsAdminResCardSource* cardSource) const;

    QComboBox* cboManualUpdateField[8] = {};

private slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

private:
    QLabel* lblUserDefinedFields = nullptr;
    QGroupBox* fraDatabaseDefinedFields = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    int m_purpose = 0;
    bool m_exitStatus = false;
};
