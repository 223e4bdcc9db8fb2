#pragma once

#include "platform/Picture.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsDocument;

// "Document Properties": the background colour and image of the current design's front, whether the design
// is double-sided, and the document password, masked and never shown back.
class frmDocumentProperties : public QDialog
{
    Q_OBJECT
public:
    explicit frmDocumentProperties(QWidget* parent = nullptr);

    void setDocument(const clsDocument* document);
    // Writes the edits into the document; nothing unless Ok ended the dialog.
    void getDocument(clsDocument* document) const;
    bool GetExitStatus() const { return m_exitStatus; }

    // The picture of an image file the user picks; the current one when nothing (or no image) is picked.
    static PicturePtr browseForBackgroundImage(QWidget* owner, const PicturePtr& current);
    // The picture shown in an image box, fitted and centred; an empty box for none.
    static void showBackgroundImage(QLabel* box, const PicturePtr& picture);

private slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdBrowseImage_Click();

private:
    QCheckBox* chkBackgroundColor = nullptr;
    QLineEdit* wBackgroundColor = nullptr;
    QCheckBox* chkBackGroundImage = nullptr;
    QLabel* imgBackground = nullptr;
    QPushButton* cmdBrowseImage = nullptr;
    PicturePtr m_backgroundImage;
    QCheckBox* chkDocumentDoubleSided = nullptr;
    QCheckBox* chkUsePassword = nullptr;
    QLineEdit* txtPassword1 = nullptr;
    QLineEdit* txtPassword2 = nullptr;
    bool m_hadPassword = false;
    bool m_exitStatus = false;
};
