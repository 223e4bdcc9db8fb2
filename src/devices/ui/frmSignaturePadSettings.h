#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class SignaturePadSettings;
class wColorLabel;

// "Signature Pad Settings": colours, thickness, size, quality and buttons of a pad, edited
// directly on the settings object given (the workstation's, from the signature dialog).
class frmSignaturePadSettings : public QDialog
{
    Q_OBJECT
public:
    explicit frmSignaturePadSettings(QWidget* parent = nullptr);
    void setSettings(SignaturePadSettings* settings) { m_settings = settings; }
    void setDeviceName(const QString& name) { m_deviceName = name; }
    void initializeUI();
    bool GetExitStatus() const { return m_exitStatus; }

    QComboBox* cboImageQuality = nullptr;
    QComboBox* cboImageSize = nullptr;
    QComboBox* cboButtonStyle = nullptr;
    QComboBox* cboLineThickness = nullptr;
    wColorLabel* wForeColor = nullptr;
    wColorLabel* wBackColor = nullptr;
    QPushButton* wHyperLabel_Reset = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void cmdOk_Click();
    void wHyperLabel_Reset_Click();

private:
    SignaturePadSettings* m_settings = nullptr;
    QString m_deviceName;
    bool m_exitStatus = false;
};
