#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Quendel Server Login": a login name and a password for the company database. Its automatic
// login through a directory account and its on-screen keyboard come with the accounts' dialogs.
class frmLogin : public QDialog
{
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    // administratorOnly: the login name is "Administrator" and cannot be changed.
    void InitializeDialog(bool allowAutoSignOn, bool administratorOnly);
    // True when a user was logged in.
    bool GetExitStatus() const { return m_exitStatus; }

private slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void txtUserName_Change();

private:
    QLabel* lblUserName = nullptr;
    QLineEdit* txtUserName = nullptr;
    QLabel* lblPassword = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    bool m_exitStatus = false;
};
