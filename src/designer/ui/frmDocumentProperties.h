#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class clsDocument;

// "Document Properties": the background colour of the current design's front, whether the design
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

private slots:
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    QCheckBox* chkBackgroundColor = nullptr;
    QLineEdit* wBackgroundColor = nullptr;
    QCheckBox* chkDocumentDoubleSided = nullptr;
    QCheckBox* chkUsePassword = nullptr;
    QLineEdit* txtPassword1 = nullptr;
    QLineEdit* txtPassword2 = nullptr;
    bool m_hadPassword = false;
    bool m_exitStatus = false;
};
