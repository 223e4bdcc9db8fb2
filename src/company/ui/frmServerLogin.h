#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Database Authentication": the login of a company database server whose address and settings
// give none; it is kept for this run only.
class frmServerLogin : public QDialog
{
    Q_OBJECT
public:
    explicit frmServerLogin(QWidget* parent = nullptr);

    void InitializeDialog(const QString& target, const QString& login);
    bool GetExitStatus() const { return m_exitStatus; }
    QString getLogin() const;
    QString getPassword() const;

private slots:
    void cmdOK_Click();

private:
    QLabel* lblTarget = nullptr;
    QLabel* lblLogin = nullptr;
    QLineEdit* txtLogin = nullptr;
    QLabel* lblPassword = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    bool m_exitStatus = false;
};
