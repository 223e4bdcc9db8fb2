#pragma once

#include <QDialog>

#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class clsAdminResCardSource;
class wManualUpdateFields;

// "Manual Update Fields Form": the operator fills in the manual-update fields before an action
// that was started outside the task screens.
class frmManualUpdateFieldsEntry : public QDialog
{
    Q_OBJECT
public:
    explicit frmManualUpdateFieldsEntry(QWidget* parent = nullptr);
    ~frmManualUpdateFieldsEntry() override;

    // Works on its own copy of the card source.
    void InitializeDialog(const clsAdminResCardSource* cardSource, int updatePurpose);
    // True only after an Ok whose input was valid.
    bool GetExitStatus() const { return m_exitStatus; }
    QStringList getManualUpdateFieldValues() const;

    wManualUpdateFields* wManualUpdateFields1 = nullptr;

private slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

private:
    QLabel* lblContextFieldDesc = nullptr;
    QFrame* fraSeparator = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    std::unique_ptr<clsAdminResCardSource> m_cardSource;
    bool m_exitStatus = false;
};
