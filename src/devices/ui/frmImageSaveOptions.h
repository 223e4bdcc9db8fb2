#pragma once

#include "tracking/clsOptionsPGImageCapture.h"
#include "tracking/clsPGKeyFields.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class clsDocument;
class wImagePath;

// Where a captured photo, signature or fingerprint of a card source is stored: a binary column, an
// image file (its name optionally kept in a text column, its path optionally made by a formula) or,
// for signatures, nowhere.
class frmImageSaveOptions : public QDialog
{
    Q_OBJECT
public:
    explicit frmImageSaveOptions(QWidget* parent = nullptr);
    // Image kinds: 0 photo, 1 signature, 2 fingerprint.
    void InitializeDialog(const clsOptionsPGImageCapture* options, int imageKind, const clsPGKeyFields* keyFields,
                          int keyFieldCode, std::shared_ptr<clsDocument> document);
    bool GetExitStatus() const { return m_exitStatus; }
    const clsOptionsPGImageCapture& getImageCaptureOptions() const { return m_options; }
    const clsPGKeyFields& getKeyFields() const { return m_keyFields; }

    QLabel* lblImageSaveOptionsDesc = nullptr;
    QRadioButton* optSaveImageToDatabase = nullptr;
    QLabel* lblBinaryDBField = nullptr;
    QComboBox* cboBinaryDatabaseField = nullptr;
    QRadioButton* optSaveImageToFile = nullptr;
    QCheckBox* chkSavePathInDB = nullptr;
    QLabel* lblImagePathDBField = nullptr;
    QComboBox* cboImagePathDBField = nullptr;
    QCheckBox* chkAutoGenerateFilePath = nullptr;
    wImagePath* wImagePath1 = nullptr;
    QRadioButton* optDoNotSave = nullptr;
    QLabel* lblDoNotSaveNote = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();

private:
    void applyEnablingRules();
    bool validate();

    clsOptionsPGImageCapture m_options;
    clsPGKeyFields m_keyFields;
    int m_imageKind = 0;
    int m_keyFieldCode = 0;
    std::shared_ptr<clsDocument> m_document;
    bool m_exitStatus = false;
};
