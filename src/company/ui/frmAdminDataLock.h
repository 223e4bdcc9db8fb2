#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Resource Locked": who holds the lock of the row the user wants to edit, and the breaking of
// that lock with the built-in Administrator's password.
class frmAdminDataLock : public QDialog
{
    Q_OBJECT
public:
    explicit frmAdminDataLock(QWidget* parent = nullptr);

    void InitializeDialog(const QString& ownerUserName, const QString& ownerHardwareId, const QString& ownerWorkstationName);
    // True when the user broke the lock.
    bool GetExitStatus() const { return m_exitStatus; }

private slots:
    void cmdUnlock_Click();
    void cmdOK_Click();

private:
    QLabel* lblInstructions = nullptr;
    QLabel* lblLockedByUsername = nullptr;
    QGroupBox* fraBreakLock = nullptr;
    QLabel* lblBreakLockInstructions = nullptr;
    QLabel* lblAdministratorPassword = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdUnlock = nullptr;
    QPushButton* cmdOK = nullptr;
    bool m_exitStatus = false;
};
