/*
 * Lets the user change a copy of the face crop settings, which the caller passes in before showing
 * the dialog and reads back when the exit status is true.
 */
#pragma once

#include "devices/clsFaceDetectSettings.h"

#include <QDialog>

class QComboBox;
class QPushButton;

// "Face Crop Settings": the ratio, size and accuracy of the crop around a face.
class frmFaceDetectSettings : public QDialog
{
    Q_OBJECT
public:
    explicit frmFaceDetectSettings(QWidget* parent = nullptr);
    void InitializeDialog(const clsFaceDetectSettings& settings);
    bool GetExitStatus() const { return m_exitStatus; }
    // Refers to the dialog's own member, so copy it before the dialog is destroyed.
    const clsFaceDetectSettings& getFaceDetectSettings() const { return m_settings; }

    QComboBox* cboWidthToHeightRatio = nullptr;
    QComboBox* cboCropBoxSize = nullptr;
    QComboBox* cboAccuracy = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void cmdOK_Click();

private:
    clsFaceDetectSettings m_settings;
    bool m_exitStatus = false;
};
