#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class clsPageSettings;
class clsPrinterSettings;
class wMeasuringUnit;
class wSpinText;
class wTextbox;

// The panel that edits one printer settings record: printer, printer type, paper size, tray and
// type, crop marks, print mode, spooling, print side, calibration and the smart-card encoder
// delay. It works on a record of its own: initializeData copies the host's record in,
// getPrinterSettings writes the controls into it and hands it back.
class wPrinterSettings : public QWidget
{
    Q_OBJECT
public:
    explicit wPrinterSettings(QWidget* parent = nullptr);
    ~wPrinterSettings() override;

    void showCropMarksUI(bool show);
    void initializeData(const clsPrinterSettings* printerSettings, std::shared_ptr<clsPageSettings> pageSettings,
                        bool initializeForReport, bool showPrintSide, bool chipEncodingEnabled = false);
    // The panel's own record with the controls written into it (not a copy).
    clsPrinterSettings& getPrinterSettings();
    QList<QWidget*> getControls() const;
    // Whether other computers can reach the chosen printer; asks the user when they cannot.
    bool isValidServerPrinterSettings();

    QLabel* lblPrinter = nullptr;
    QComboBox* cboPrinterNames = nullptr;
    QPushButton* cmdProperties = nullptr;
    QLabel* lblType = nullptr;
    QComboBox* cboPrinterTypes = nullptr;
    QPushButton* cmdAutoDetect = nullptr;
    QPushButton* cmdAdvancedSettings = nullptr;
    QPushButton* cmdEncoderOptions = nullptr;
    QFrame* fraSeparator1 = nullptr;
    QWidget* fraPaperOptions = nullptr;
    QComboBox* cboPaperSizes = nullptr;
    QPushButton* cmdAutoSelect = nullptr;
    QComboBox* cboPaperBins = nullptr;
    QComboBox* cboPaperTypes = nullptr;
    QWidget* fraCropMarks = nullptr;
    QComboBox* cboCropMarks = nullptr;
    QFrame* fraSeparator2 = nullptr;
    QWidget* fraPrintMode = nullptr;
    QComboBox* cboPrintMode = nullptr;
    QComboBox* cboSpoolOption = nullptr;
    QLabel* lblPrintSide = nullptr;
    QComboBox* cboPrintSide = nullptr;
    QCheckBox* chkCalibrate = nullptr;
    QWidget* fraCalibration = nullptr;
    wTextbox* wTextbox_XCalibration = nullptr;
    wTextbox* wTextbox_YCalibration = nullptr;
    wMeasuringUnit* wMeasuringUnit1 = nullptr;
    QWidget* fraEncoderPause = nullptr;
    wSpinText* wSpinEncoderPause = nullptr;

public slots:
    void cmdProperties_Click();
    void cmdAutoDetect_Click();
    void cmdAdvancedSettings_Click();
    void cmdEncoderOptions_Click();
    void cmdAutoSelect_Click();

private:
    void writeValuesToUI();
    void readValuesFromUI();
    void arrangeUIForMode(bool forReport, bool chipEncoding);
    void fillPrinterNames();
    void fillPaperBins();
    void fillPaperTypes();
    void fillPaperSizes();
    void fillList(QComboBox* list, const QStringList& names, const QList<int>& numbers, int current);
    void selectPrinterName(const QString& name);
    void selectPrinterType(int code);
    void enableButtonsForPrinterType(int code);
    void changePrinter();
    void showCalibrationUI(bool show);
    void cboPrinterNames_Click();
    void cboPrinterTypes_Click();
    void paperList_Click(QComboBox* list);

    std::unique_ptr<clsPrinterSettings> m_settings;
    std::shared_ptr<clsPageSettings> m_pageSettings;
    bool m_showPrintSide = false;
    clsEventQueue m_busy;
    int m_encoderPauseTop = 0;
};
