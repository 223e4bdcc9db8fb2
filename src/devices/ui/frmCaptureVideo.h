#pragma once

#include <QDialog>

class QPushButton;
class wCaptureVideo;

// "Capture Live Image": the live preview with its four frames; Ok writes the chosen frame.
class frmCaptureVideo : public QDialog
{
    Q_OBJECT
public:
    explicit frmCaptureVideo(QWidget* parent = nullptr);
    void setDriverName(const QString& name);
    void setFileName(const QString& path) { m_filePath = path; }
    // True only when the chosen frame was written to the file.
    bool GetExitStatus() const { return m_exitStatus; }

    wCaptureVideo* wCaptureVideo1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

private:
    QString m_filePath;
    bool m_exitStatus = false;
};
