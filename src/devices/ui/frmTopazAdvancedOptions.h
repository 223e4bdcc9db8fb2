#pragma once

#include "devices/SignaturePadSettings.h"

#include <QDialog>

class QPushButton;
class wSpinText;

// "Topaz Advanced Options": the line tolerance of the agreement shown on the display pad.
class frmTopazAdvancedOptions : public QDialog
{
    Q_OBJECT
public:
    explicit frmTopazAdvancedOptions(QWidget* parent = nullptr);
    void InitializeDialog(const SignaturePadSettings* settings);
    bool GetExitStatus() const { return m_exitStatus; }
    const SignaturePadSettings& GetSignaturePadOptions() const { return m_settings; }

    wSpinText* wSpinTopzRefresh = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    SignaturePadSettings m_settings;
    bool m_exitStatus = false;
};
