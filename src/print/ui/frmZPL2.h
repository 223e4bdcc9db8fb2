#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class clsPrinterSettings;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ZPL2Settings;
class wMeasuringUnit;
class wTextbox;

// "Zebra ZPL2 Printer Settings": edits the ZPL II options of a printer settings record. The
// settings object changes only in getObject, which the caller runs after Ok.
class frmZPL2 : public QDialog
{
    Q_OBJECT

public:
    explicit frmZPL2(QWidget* parent = nullptr);
    ~frmZPL2() override;

    bool GetExitStatus() const { return m_exitStatus; }
    void setObject(std::shared_ptr<ZPL2Settings>& settings);
    void getObject(const std::shared_ptr<ZPL2Settings>& settings) const;

    wTextbox* wtfTopAdjustment;
    wTextbox* wtfTearOffAdjustment;
    QLabel* lblTearOffAdjustment;
    wMeasuringUnit* wMeasuringUnit1;
    QComboBox* cboPrintSpeed;
    QComboBox* cboSlewSpeed;
    QComboBox* cboBackfeedSpeed;
    QComboBox* cboPageMode;
    QComboBox* cboPrintMode;
    QComboBox* cboPrintDarkness;
    QComboBox* cboPrintOrientation;
    QComboBox* cboFeedMode;
    QComboBox* cboPauseMode;
    QComboBox* cboCutterMode;
    QComboBox* cboBackfeedMode;
    QLabel* lblPause;
    QLabel* lblCutter;
    QLabel* lblInterval;
    QLabel* lblPercentage;
    QLineEdit* txtPauseInterval;
    QLineEdit* txtCutterInterval;
    QLineEdit* txtBackfeedPercentage;
    QCheckBox* chkPauseAfterCut;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;

private slots:
    void updateControlStates();
    void wMeasuringUnit1_MeasuringUnitChanged(int unit);
    void cmdOk_Click();

private:
    void fillLists();

    bool m_exitStatus = false;
    std::unique_ptr<clsEventQueue> m_eventQueue;
};

// Opens the dialog on the record's ZPL2 settings, as the printer settings panel does: the
// settings take the dialog's values only when it closes with Ok, which answers true.
bool showZPL2SettingsDialog(clsPrinterSettings& settings);
