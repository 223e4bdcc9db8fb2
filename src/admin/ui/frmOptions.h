#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class clsWDORecordsetOptions;

// The "Options" dialog of the designer: the interface language, the undo/redo levels of the
// workstation, the user's printing defaults, whether the record-filter wizard runs before the
// active document's records are listed, and a reset of the user's preferences. OK applies; Reset
// acts at once.
class frmOptions : public QDialog
{
    Q_OBJECT
public:
    explicit frmOptions(QWidget* parent = nullptr);
    ~frmOptions() override;

    // Copies the active document's recordset options (none: the defaults) and loads the controls.
    void intializeDialog(const clsWDORecordsetOptions* options);
    bool GetExitStatus() const { return m_exitStatus; }
    // The copy with the edited wizard flag and every other option as handed in.
    const clsWDORecordsetOptions& getActiveRecordsetOptions() const { return *m_options; }

    QComboBox* cboLanguage = nullptr;
    QPushButton* cmdTranslate = nullptr;
    QSpinBox* wstUndoRedoLevel = nullptr;
    QCheckBox* chkPrintAsGraphics = nullptr;
    QCheckBox* chkSpoolEachPage = nullptr;
    QCheckBox* chkEnableRecordCenterFilterWizard = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdReset = nullptr;

private:
    void loadControls();
    // The language box only when the start-up leaves the choice to the user; Customize not for English.
    void refreshLanguageControls();
    int selectedLanguage() const;
    void cmdOk_Click();
    void cmdReset_Click();

    std::unique_ptr<clsWDORecordsetOptions> m_options;
    clsEventQueue m_busy;
    bool m_exitStatus = false;
};
