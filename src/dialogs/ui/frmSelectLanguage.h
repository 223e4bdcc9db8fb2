#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The language choice at start-up. Its customise and help buttons come with the language dialog.
class frmSelectLanguage : public QDialog
{
    Q_OBJECT
public:
    explicit frmSelectLanguage(QWidget* parent = nullptr);

    void InitializeDialog();
    // True when the user went on with a language (it has been switched to and stored).
    bool GetExitStatus() const { return m_exitStatus; }

private slots:
    void cmdOK_Click();

private:
    QLabel* lblWelcome = nullptr;
    QLabel* lblLanguage = nullptr;
    QComboBox* cboLanguage = nullptr;
    QCheckBox* chkShowAtStartup = nullptr;
    QPushButton* cmdOK = nullptr;
    bool m_exitStatus = false;
};
