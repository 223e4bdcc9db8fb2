#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the password of a protected document before the designer opens it. It compares the
// typed text with the stored hash and reports only whether the right password was given.
class frmVerifyPassword : public QDialog
{
    Q_OBJECT
public:
    explicit frmVerifyPassword(QWidget* parent = nullptr);

    void setFilePath(const QString& path);
    // The stored hash of the expected password.
    void setFilePassword(const QString& passwordHash);
    bool GetExitStatus() const { return m_exitStatus; }

private slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void txtPassword_Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* lblPasswordMsg = nullptr;
    QLabel* lblFilePath = nullptr;
    QLabel* lblDesignerOnly = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    QString m_filePath;
    QString m_passwordHash;
    bool m_exitStatus = false;
};
