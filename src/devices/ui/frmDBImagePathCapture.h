#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class clsDBColumnFormatBinary;
class wImageSource;

// "Image Missing": an image for a path whose file is missing, captured or browsed and saved there.
class frmDBImagePathCapture : public QDialog
{
    Q_OBJECT
public:
    explicit frmDBImagePathCapture(QWidget* parent = nullptr);
    void InitializeDialog(const QString& imagePath, const clsDBColumnFormatBinary* options);
    // True only when the image was written at the path.
    bool GetExitStatus() const { return m_exitStatus; }

    QLabel* lblMissingFile = nullptr;
    wImageSource* wImageSource1 = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

private:
    QString m_path;
    bool m_exitStatus = false;
};
