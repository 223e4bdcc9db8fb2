#pragma once

#include "tracking/clsOptionsNDA.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsDocument;
class wRTF;

// "Non-Disclosure Agreement Settings": one agreement's title, instructions and text, whether it
// prints by itself, whether a print button is offered (registration only), and whether the signed
// agreement is filed and where. Works on its own copy; the caller takes it over on OK. The file
// path formula is a plain text box here (folder, then the name with database-field codes).
class frmNDAConfig : public QDialog
{
    Q_OBJECT
public:
    explicit frmNDAConfig(QWidget* parent = nullptr);

    void InitializeDialog(const clsOptionsNDA* options, const std::shared_ptr<clsDocument>& document, int task);
    bool GetExitStatus() const { return m_exitStatus; }
    const clsOptionsNDA& getNDAOptions() const { return m_options; }

    QLineEdit* txtDisplayedTitle = nullptr;
    QLineEdit* txtInstructions = nullptr;
    wRTF* wRTF1 = nullptr;
    QCheckBox* chkAutomaticallyPrintNDA = nullptr;
    QCheckBox* chkShowPrintNDAButton = nullptr;
    QCheckBox* chkSaveNDA = nullptr;
    QLabel* lblSaveNDA = nullptr;
    QLineEdit* txtFilePathFormula = nullptr;
    QLabel* lblSaveDesc = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadOptionsIntoControls();
    void saveControlsToOptions();
    void refreshSaveControls();
    bool isSaveOptionValid();
    void cmdOK_Click();

    clsOptionsNDA m_options;
    int m_task = 3;
    bool m_exitStatus = false;
};
