#pragma once

#include "platform/recordset/clsEventQueue.h"

#include "objects/ui/frmVFFieldDialog.h"

#include <QDialog>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class clsPropertyBag;
class clsItemDesc;
class clsItemDescList;
class clsVFSerialNumber;

// Edits one serial-number field: the start of the sequence, the step up or down, the length of a
// term and its padding, and (in the advanced options) the number system and the bounds. The
// preview lists the first ten terms the settings give.
class wVFSerialNumber : public QWidget
{
    Q_OBJECT
public:
    explicit wVFSerialNumber(QWidget* parent = nullptr);
    ~wVFSerialNumber() override;

    void initializeControl(bool showSerializeOptions, bool showPrefixSuffix);
    void setNumberSystem(int code);
    // Copies the field in and shows it; nothing for none.
    void setVFSerialNumber(const clsVFSerialNumber* field);
    // The control's own field with the controls written into it.
    clsVFSerialNumber* getVFSerialNumber();
    // The problems of the start against the bounds, one "* " line each.
    QString getErrorMessage() const;
    // True without problems, or when the user goes on despite them.
    bool dataAccepted() const;
    void enableControls(bool enabled);
    // The design-time property "Enabled": applied through enableControls.
    bool getEnabledState() const { return !testAttribute(Qt::WA_Disabled); }
    void setEnabledState(bool enabled);
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;
    // The first ten terms, shown when the data is accepted.
    void showSequencePreview();
    QList<QWidget*> getControls() const;

    QLabel* lblStart = nullptr;
    QLineEdit* txtStart = nullptr;
    QLabel* lblStep = nullptr;
    QComboBox* cboDirection = nullptr;
    QLineEdit* txtStep = nullptr;
    QLabel* lblFixedLength = nullptr;
    QComboBox* cboPadding = nullptr;
    QSpinBox* wSpinText_Digits = nullptr;
    QLabel* lblPrefix = nullptr;
    QLineEdit* txtPrefix = nullptr;
    QLabel* lblSuffix = nullptr;
    QLineEdit* txtSuffix = nullptr;
    QPushButton* wHyperLabel_Preview = nullptr;
    QPushButton* cmdAdvancedOptions = nullptr;

signals:
    void propertyChanged(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void writeValuesToUI();
    void readValuesFromUI(clsVFSerialNumber& field) const;
    void filterStartText();
    void ensureStartValue();
    void capStep();
    void showLengthControl();
    void cmdAdvancedOptions_Click();

    std::unique_ptr<clsVFSerialNumber> m_field;
    clsEventQueue m_queue;
    bool m_showSerializeOptions = false;
    bool m_showPrefixSuffix = false;
};

// The "Serial Number Field" dialog: the caption of the field and its settings.
class frmVFSerialNumber : public frmVFFieldDialog
{
    Q_OBJECT
public:
    explicit frmVFSerialNumber(QWidget* parent = nullptr);
    ~frmVFSerialNumber() override;

    // A missing list or descriptor is made and handed back (a new field named uniquely).
    void initializeVFSerialNumber(std::shared_ptr<clsItemDescList>& list, std::shared_ptr<clsItemDesc>& descriptor);

    QLabel* lblFieldName = nullptr;
    QLineEdit* txtFieldName = nullptr;
    wVFSerialNumber* wVFSerialNumber1 = nullptr;

private:
    bool isInputValid();
    void cmdInsert_Click();
};
