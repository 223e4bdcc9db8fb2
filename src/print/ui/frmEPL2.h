#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QDialog>

#include <memory>

class EPL2Settings;
class clsPrinterSettings;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class wFilteredText;
class wTextbox;

// "Zebra / Eltron EPL2 Printer Settings": edits the EPL2 options of a printer settings record. The
// settings object changes only in getObject, which the caller runs after Ok.
class frmEPL2 : public QDialog
{
    Q_OBJECT

public:
    explicit frmEPL2(QWidget* parent = nullptr);
    ~frmEPL2() override;

    bool GetExitStatus() const { return m_exitStatus; }
    // Fills the controls from the settings; none is replaced by new settings, handed back.
    void setObject(std::shared_ptr<EPL2Settings>& settings);
    void getObject(const std::shared_ptr<EPL2Settings>& settings) const;

    QComboBox* cboPageModes;
    QComboBox* cboPrintModes;
    QComboBox* cboPrintSpeed;
    QComboBox* cboPrintDarkness;
    QComboBox* cboCutterOptions;
    QComboBox* cboPrintOrientations;
    QComboBox* cboTapToPrint;
    QComboBox* cboTopOfFormBackup;
    wTextbox* wtfGapHeight;
    wTextbox* wtfGapOffset;
    wTextbox* wtfMarkHeight;
    wTextbox* wtfMarkOffset;
    wTextbox* wtfExtraFeed;
    wTextbox* wtfCutPosition;
    wFilteredText* wftCutterInterval;
    QLabel* lblGapHeight;
    QLabel* lblGapOffset;
    QLabel* lblMarkHeight;
    QLabel* lblMarkOffset;
    QLabel* lblExtraFeed;
    QLabel* lblCutterInterval;
    QLabel* lblCutPosition;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;

private slots:
    void cboPageModes_Click();
    void cboCutterOptions_Click();
    void cmdOk_Click();

private:
    void fillLists();
    void loadControlsFromObject(const EPL2Settings& settings);
    void saveControlsToObject(EPL2Settings& settings) const;
    void updatePageModeControls();
    void updateCutterControls();

    bool m_exitStatus = false;
    std::unique_ptr<clsEventQueue> m_eventQueue;
};

// Opens the dialog on the record's EPL2 settings, as the printer settings panel does: the
// settings take the dialog's values only when it closes with Ok, which answers true.
bool showEPL2SettingsDialog(clsPrinterSettings& settings);
