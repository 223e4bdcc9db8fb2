#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

// The language choice at start-up. The dialog stores only whether to ask again; its launcher
// switches to the chosen language.
class frmSelectLanguage : public QDialog
{
    Q_OBJECT
public:
    explicit frmSelectLanguage(QWidget* parent = nullptr);

    void InitializeDialog();
    // True when the user went on with "Next".
    bool GetExitStatus() const { return m_exitStatus; }
    // The chosen language; English when none is chosen.
    int readLanguage() const;

    QFrame* fraTitle = nullptr;
    QLabel* lblWelcome = nullptr;
    QFrame* fraBody = nullptr;
    QLabel* lblLanguage = nullptr;
    QComboBox* cboLanguage = nullptr;
    QPushButton* cmdTranslation = nullptr;
    QCheckBox* chkShowAtStartup = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdHelp = nullptr;

protected:
    void reject() override;

private slots:
    void cboLanguage_Click();
    void cmdTranslation_Click();
    void cmdOk_Click();
    void cmdHelp_Click();

private:
    void selectLanguage(int languageId);
    void enableControls();

    bool m_exitStatus = false;
};
