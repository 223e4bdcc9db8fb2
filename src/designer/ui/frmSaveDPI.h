#pragma once

#include <QDialog>

class QLabel;
class QSpinBox;
class clsDocument;

// "Save Options": the resolution a design is saved as a picture at, with the picture's size.
class frmSaveDPI : public QDialog
{
    Q_OBJECT
public:
    explicit frmSaveDPI(QWidget* parent = nullptr);

    void setDocument(const clsDocument* document, int defaultResolution);
    bool GetExitStatus() const { return m_exitStatus; }
    int getSaveDPI() const;

private:
    void updateImageSize();

    QSpinBox* wSpinTextDPI = nullptr;
    QLabel* lblWidth = nullptr;
    QLabel* lblHeight = nullptr;
    double m_pageWidth = 1000;
    double m_pageHeight = 1000;
    bool m_exitStatus = false;
};
