#pragma once

#include <QDialog>

class QPushButton;
class wCameraController;

// "Photo Capture": the tethered camera's control writes the photo to the file it is given.
class frmCaptureCanonEOS : public QDialog
{
    Q_OBJECT
public:
    explicit frmCaptureCanonEOS(QWidget* parent = nullptr);
    ~frmCaptureCanonEOS() override;
    void InitializeDialog(const QString& fileName);
    // True when Ok closed the dialog after the control wrote a photo.
    bool GetExitStatus() const { return m_exitStatus; }

    wCameraController* wCameraController1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    // Every way of closing passes here: the control is told to close first.
    void done(int result) override;

private:
    bool m_exitStatus = false;
};
