#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QDialog>
#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class clsItemDesc;
class clsItemDescList;
class clsVFDate;

// Edits one date field: today or today moved by days, months or years, one of twelve standard
// formats or a character template, capitals; the preview shows what it yields today.
class wVFDate : public QWidget
{
    Q_OBJECT
public:
    explicit wVFDate(QWidget* parent = nullptr);
    ~wVFDate() override;

    // Copies the field in and shows it; nothing for none.
    void setVFDate(const clsVFDate* field);
    // The control's own field with the controls written into it.
    clsVFDate* getVFDate();
    void enableControls(bool enabled);

    // The template of a standard format; "M/D/YY" outside 0 to 11.
    static QString standardTemplate(int row);

    QGroupBox* fraStandardFormat = nullptr;
    QRadioButton* optStandardFormat = nullptr;
    QComboBox* cboFormat = nullptr;
    QGroupBox* fraCustomFormat = nullptr;
    QRadioButton* optCustomFormat = nullptr;
    QLabel* lblCharactertemplate = nullptr;
    QLineEdit* txtCharacterTemplate = nullptr;
    QLabel* lblTemplateNotes = nullptr;
    QGroupBox* fraValue = nullptr;
    QComboBox* cboFormula = nullptr;
    QSpinBox* wSpinText_Adjustment = nullptr;
    QComboBox* cboAdjustmentUnit = nullptr;
    QCheckBox* chkCapitalize = nullptr;
    QLabel* lblPreviewNote = nullptr;
    QLabel* lblPreview = nullptr;

private:
    void fillStandardFormats();
    void writeValuesToUI();
    void readValuesFromUI();
    void refreshPreview();
    void selectStandardFormat(const QString& formatString);
    void enableFormatControls(bool custom);
    void showAdjustmentControls(int formula);

    std::unique_ptr<clsVFDate> m_field;
    clsEventQueue m_queue;
};

// The "Date Field" dialog: the caption of the field and its date settings.
class frmVFDate : public QDialog
{
    Q_OBJECT
public:
    explicit frmVFDate(QWidget* parent = nullptr);
    ~frmVFDate() override;

    // A missing list or descriptor is made and handed back (a new date field named uniquely).
    void initializeVFDate(std::shared_ptr<clsItemDescList>& list, std::shared_ptr<clsItemDesc>& descriptor);
    std::shared_ptr<clsItemDesc> getVFDesc() const { return m_descriptor; }
    bool GetExitStatus() const { return m_exitStatus; }

    QLabel* lblFieldName = nullptr;
    QLineEdit* txtFieldName = nullptr;
    wVFDate* wVFDate1 = nullptr;
    QPushButton* cmdInsert = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    bool isInputValid();
    void cmdInsert_Click();

    std::shared_ptr<clsItemDescList> m_list;
    std::shared_ptr<clsItemDesc> m_descriptor;
    bool m_exitStatus = false;
};
