#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;

// "Quendel Server Login": a login name and a password for the company database, or, for the
// account linked to the user running this program, a login by itself after a countdown that the
// Shift key interrupts.
class frmLogin : public QDialog
{
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    // administratorOnly: the login name is "Administrator" and cannot be changed.
    void InitializeDialog(bool allowAutoSignOn, bool administratorOnly);
    // True when a user was logged in.
    bool GetExitStatus() const { return m_exitStatus; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void txtUserName_Change();
    void tmrAutoLoginDelay_Timer();

private:
    void layoutDialog(bool showMessage);
    void focusPassword();

    QFrame* fraAutoLoginMessage = nullptr;
    QLabel* Label1 = nullptr;
    QWidget* picLogin = nullptr;
    QLabel* lblUserName = nullptr;
    QLineEdit* txtUserName = nullptr;
    QLabel* lblPassword = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    QTimer* tmrAutoLoginDelay = nullptr;
    bool m_exitStatus = false;
    bool m_autoLogin = false;
    int m_ticks = 0;
};
