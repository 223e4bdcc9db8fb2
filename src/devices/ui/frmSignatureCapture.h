#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QStackedWidget;
class SignaturePadSettings;
class infSignaturePad;
class wSignatureCapture;

// "Signature Capture": one signature from a pad (kind 0 the pad with a display, kind 1 the ink
// pad family) or the touch screen (kind 2), written as an image at the caller's path.
class frmSignatureCapture : public QDialog
{
    Q_OBJECT
public:
    explicit frmSignatureCapture(QWidget* parent = nullptr);
    ~frmSignatureCapture() override;

    // The pad settings to use; the workstation's own when none are given.
    void setSignaturePadSettings(SignaturePadSettings* settings) { m_settings = settings; }
    void InitializeDialog(const QString& filePath, const QString& deviceName, int padKind);
    // True only when the signature image was written at the path (or no path was given).
    bool GetExitStatus() const { return m_exitStatus; }
    infSignaturePad* getPad() const { return m_pad.get(); }
    wSignatureCapture* getTouchCapture() const { return m_touch; }

    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSettings = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* wHyperLabel_Clear = nullptr;

public slots:
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdSettings_Click();
    void wHyperLabel_Clear_Click();
    void cmdHelp_Click();

protected:
    void done(int result) override;

private:
    SignaturePadSettings* settings() const;
    void startDevice();
    void startTopazDevice();
    void startIntegrisignDevice();
    bool hasSignature() const;
    bool writeIntegrisignFile();

    QStackedWidget* m_stack = nullptr;
    QLabel* m_padView = nullptr;
    wSignatureCapture* m_touch = nullptr;
    std::unique_ptr<infSignaturePad> m_pad;
    SignaturePadSettings* m_settings = nullptr;
    QString m_filePath;
    QString m_deviceName;
    int m_kind = 2;
    bool m_exitStatus = false;
    bool m_stopped = false;
};
