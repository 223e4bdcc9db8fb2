#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QDialog>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class clsPropertyBag;
class clsVFSerialNumber;

// The advanced settings of a serial-number field: its number system, the rollover bounds and how
// often a new term is made, with a preview of the first ten terms.
class wSerialNumberOptions : public QWidget
{
    Q_OBJECT
public:
    explicit wSerialNumberOptions(QWidget* parent = nullptr);
    ~wSerialNumberOptions() override;

    void initializeControl(const clsVFSerialNumber& field, bool showSerializeOptions);
    // Writes the number system, alphabet, bounds, frequency and unit into the field.
    bool getSerialNumberOptions(clsVFSerialNumber& field) const;
    void setCountDirection(int direction) { m_countDirection = direction; }
    QString getErrorMessage() const;
    // True when the bounds are in order, or when the user goes on despite them.
    bool isDataValid() const;
    void enableControls(bool enabled);
    // The design-time property "Enabled": applied through enableControls.
    bool getEnabledState() const { return !testAttribute(Qt::WA_Disabled); }
    void setEnabledState(bool enabled);
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;
    QList<QWidget*> getControls() const;

    QLabel* lblNumberSystem = nullptr;
    QComboBox* cboNumberSystem = nullptr;
    QLabel* lblMax = nullptr;
    QLineEdit* txtRolloverAfter = nullptr;
    QLabel* lblMin = nullptr;
    QLineEdit* txtRolloverFrom = nullptr;
    QLabel* lblRepeat = nullptr;
    QSpinBox* wSpinText_Repeat = nullptr;
    QComboBox* cboSerializeOn = nullptr;
    QPushButton* wHyperLabel_Preview = nullptr;

signals:
    void propertyChanged(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The boxes of the lower and upper bound for the counting direction.
    QLineEdit* minimumBox() const;
    QLineEdit* maximumBox() const;
    void applyNumberSystemDefaults();
    void showPreview();

    std::unique_ptr<clsVFSerialNumber> m_field;
    clsEventQueue m_queue;
    bool m_showSerializeOptions = false;
    int m_countDirection = 1;
};

// "Serial Number Options": an edited copy of the field, handed back after Ok.
class frmSerialNumberOptions : public QDialog
{
    Q_OBJECT
public:
    explicit frmSerialNumberOptions(QWidget* parent = nullptr);
    ~frmSerialNumberOptions() override;

    void initializeUI(const clsVFSerialNumber* field, bool showSerializeOptions);
    clsVFSerialNumber* getVFSerialNumber() const { return m_field.get(); }
    bool GetExitStatus() const { return m_exitStatus; }

    wSerialNumberOptions* wSerialNumberOptions1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    std::unique_ptr<clsVFSerialNumber> m_field;
    bool m_exitStatus = false;
};
