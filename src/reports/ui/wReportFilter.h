#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class clsWDOFilterCriteria;

// One report-field filter of a log: whether it is used (the box captioned with the field's
// name), a text compare method and the text to match.
class wReportFilter : public QWidget
{
    Q_OBJECT
public:
    explicit wReportFilter(QWidget* parent = nullptr);

    // Ticked when the criterion's left operand names this row's column exactly.
    void WriteValuesToUi(const QString& reportFieldName, const QString& columnName, const clsWDOFilterCriteria* criteria);
    // Sets the compare method and the text; the left operand is the panel's business.
    void ReadValuesFromUi(bool& use, clsWDOFilterCriteria* criteria) const;
    bool isInputValid() const;
    QList<QWidget*> getControls() const;

    QCheckBox* useBox() const { return chkUseReportFieldFilter; }
    QComboBox* compareBox() const { return cboCompareMethod; }
    QLineEdit* matchBox() const { return txtMatchString; }

private:
    void enableParts();

    QCheckBox* chkUseReportFieldFilter = nullptr;
    QComboBox* cboCompareMethod = nullptr;
    QLineEdit* txtMatchString = nullptr;
};
