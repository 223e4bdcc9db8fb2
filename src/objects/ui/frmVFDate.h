#pragma once

#include "platform/recordset/clsEventQueue.h"

#include "objects/ui/frmVFFieldDialog.h"

#include <QDialog>
#include <QStringList>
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
class clsPropertyBag;
class clsItemDescList;
class clsVFDate;
class infVariableField;

// The editor shared by the date and time fields: the moment (now, or now moved by an amount of a
// unit), a standard format or a character template, and a preview of what the field yields now.
class wVFMomentEditor : public QWidget
{
    Q_OBJECT
public:
    struct Captions {
        QString standardOption, customOption, customFrame, initialTemplate, templateNotes, valueFrame, previewNote;
        QStringList templates, formulas, units, unitCodes;
        bool capitals = false;
    };
    // The settings of a field as the controls show them.
    struct Settings {
        int format = 0;
        QString formatString;
        bool capitals = false;
        int formula = 0;
        int adjustment = 0;
        QString unit;
    };

    ~wVFMomentEditor() override;

    void enableControls(bool enabled);
    // The design-time property "Enabled": applied through enableControls.
    bool getEnabledState() const { return !testAttribute(Qt::WA_Disabled); }
    void setEnabledState(bool enabled);
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;
    // The template of a standard format; the first one outside the list.
    QString standardTemplate(int row) const;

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
    QCheckBox* chkCapitalize = nullptr; // date fields only
    QLabel* lblPreviewNote = nullptr;
    QLabel* lblPreview = nullptr;

signals:
    void propertyChanged(const QString& key);

protected:
    wVFMomentEditor(const Captions& captions, QWidget* parent);
    // Fills the standard formats; called once by the derived control when it is made.
    void fillStandardFormats();
    void writeValuesToUI();
    void readValuesFromUI();

    // The field's settings, written back, and the field's text for a moment.
    virtual Settings getSettings() const = 0;
    virtual void setSettings(const Settings& settings) = 0;
    virtual QString generate(const QDateTime& moment) const = 0;
    // The moment a preview shows.
    virtual QDateTime now() const = 0;

private:
    void refreshPreview();
    void selectStandardFormat(const QString& formatString);
    void enableFormatControls(bool custom);
    void showAdjustmentControls(int formula);

    Captions m_captions;
    clsEventQueue m_queue;
};

// Edits one date field: today or today moved by days, months or years, one of twelve standard
// formats or a character template, capitals.
class wVFDate : public wVFMomentEditor
{
    Q_OBJECT
public:
    explicit wVFDate(QWidget* parent = nullptr);
    ~wVFDate() override;

    // Copies the field in and shows it; nothing for none.
    void setVFDate(const clsVFDate* field);
    // The control's own field with the controls written into it.
    clsVFDate* getVFDate();

protected:
    Settings getSettings() const override;
    void setSettings(const Settings& settings) override;
    QString generate(const QDateTime& moment) const override;
    QDateTime now() const override;

private:
    std::unique_ptr<clsVFDate> m_field;
};

// The dialog of a field with a caption: the caption box, the field's editor, Insert (or
// Update), Cancel and Help, and the check of the caption against the other fields.
class frmVFMomentDialog : public frmVFFieldDialog
{
    Q_OBJECT
public:
    ~frmVFMomentDialog() override;


    QLabel* lblFieldName = nullptr;
    QLineEdit* txtFieldName = nullptr;

protected:
    frmVFMomentDialog(const QString& title, QWidget* parent);
    // Puts the editor between the caption and the buttons.
    void setEditor(QWidget* editor);
    // A missing list or descriptor is made and handed back (a new field of the type, named uniquely).
    void initialize(int fieldType, std::shared_ptr<clsItemDescList>& list, std::shared_ptr<clsItemDesc>& descriptor);
    virtual void loadField(const infVariableField* field) = 0;
    virtual const infVariableField* fetchField() = 0;

private:
    bool isInputValid();
    void cmdInsert_Click();

    QLayout* m_frameLayout = nullptr;
};

// The "Date Field" dialog.
class frmVFDate : public frmVFMomentDialog
{
    Q_OBJECT
public:
    explicit frmVFDate(QWidget* parent = nullptr);
    void initializeVFDate(std::shared_ptr<clsItemDescList>& list, std::shared_ptr<clsItemDesc>& descriptor);

    wVFDate* wVFDate1 = nullptr;

protected:
    void loadField(const infVariableField* field) override;
    const infVariableField* fetchField() override;
};
