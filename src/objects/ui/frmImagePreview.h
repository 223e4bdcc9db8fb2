#pragma once

#include <QByteArray>
#include <QDialog>

class QLabel;
class QPushButton;
class QStatusBar;
class clsDBColumnFormatBinary;
class wImageSource;

// "Image Preview": the current picture answer of an image fill-in field, which the operator may
// replace by capturing, browsing or editing; new bytes are handed back only after a new picture
// and Ok.
class frmImagePreview : public QDialog
{
    Q_OBJECT
public:
    explicit frmImagePreview(QWidget* parent = nullptr);
    ~frmImagePreview() override;

    // Empty bytes, or bytes that are no picture, preview nothing.
    void setImageBytes(const QByteArray& bytes);
    QByteArray getImageBytes() const { return m_bytes; }
    void setImageOptions(const clsDBColumnFormatBinary* options);
    // Ok pressed after the picture changed.
    bool GetExitStatus() const { return m_okPressed && m_changed; }
    QString getImageSizeText() const;

    wImageSource* wImageSource1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    QStatusBar* StatusBar1 = nullptr;

private:
    void showImageSize(const QImage& picture);

    QLabel* m_imageSize = nullptr;
    QByteArray m_bytes;
    bool m_okPressed = false;
    bool m_changed = false;
};
