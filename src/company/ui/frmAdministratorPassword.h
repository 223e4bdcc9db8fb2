#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Administrator Password": the built-in Administrator account has no password yet, and the
// company database is opened only once it has one, typed twice.
class frmAdministratorPassword : public QDialog
{
    Q_OBJECT
public:
    explicit frmAdministratorPassword(QWidget* parent = nullptr);

    void InitializeDialog();
    bool GetExitStatus() const { return m_exitStatus; }
    QString getPassword() const;

private slots:
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    QLabel* lblInstructions = nullptr;
    QLabel* lblPassword = nullptr;
    QLineEdit* txtPassword = nullptr;
    QLabel* lblConfirmPassword = nullptr;
    QLineEdit* txtConfirmPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    bool m_exitStatus = false;
};
