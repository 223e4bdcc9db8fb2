/*
 * Edits one filter row made of a tick box, a compare method and a text. WriteValuesToUi fills the
 * row from a criterion, ReadValuesFromUi copies method and text back into one, and isInputValid
 * tells whether the row can be used. The method and text are enabled only while the box is ticked.
 */
#include "reports/ui/wReportFilter.h"

#include "data/query/clsWDOColumnValue.h"
#include "data/query/clsWDOFilterCriteria.h"
#include "text/modProductCaption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

wReportFilter::wReportFilter(QWidget* parent) : QWidget(parent)
{
    chkUseReportFieldFilter = new QCheckBox(this);
    chkUseReportFieldFilter->setObjectName(QStringLiteral("chkUseReportFieldFilter"));
    cboCompareMethod = new QComboBox(this);
    cboCompareMethod->setObjectName(QStringLiteral("cboCompareMethod"));
    txtMatchString = new QLineEdit(this);
    txtMatchString->setObjectName(QStringLiteral("txtMatchString"));
    for (QWidget* w : getControls())
        w->setProperty("Tag", QStringLiteral("DNT"));
    // The method code travels as item data, but positions count as well: WriteValuesToUi selects
    // position 1 when there is no criterion and position 0 for a code not in this list.
    for (int code : {cmStartsWith, cmNotStartsWith, cmContains, cmNotContains, cmMatches, cmNotMatches, cmEndsWith,
                     cmNotEndsWith})
        cboCompareMethod->addItem(modProductCaption::captionCompareMethodName(code), code);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chkUseReportFieldFilter, 3);
    layout->addWidget(cboCompareMethod, 2);
    layout->addWidget(txtMatchString, 3);
    connect(chkUseReportFieldFilter, &QCheckBox::toggled, this, [this] { enableParts(); });
    // The box starts unticked without emitting toggled, so the first disabling has to be done
    // here.
    enableParts();
}

void wReportFilter::WriteValuesToUi(const QString& reportFieldName, const QString& columnName,
                                    const clsWDOFilterCriteria* criteria)
{
    chkUseReportFieldFilter->setText(reportFieldName);
    if (!criteria) {
        chkUseReportFieldFilter->setChecked(false);
        cboCompareMethod->setCurrentIndex(1);
        txtMatchString->clear();
    } else {
        // A criterion on another column leaves the box unticked, yet its method and text are still
        // filled in.
        chkUseReportFieldFilter->setChecked(criteria->getLHSValue()->getValue() == columnName);
        const int i = cboCompareMethod->findData(criteria->getCompareMethod());
        cboCompareMethod->setCurrentIndex(i >= 0 ? i : 0);
        txtMatchString->setText(criteria->getRHSValue()->getValue());
    }
    enableParts();
}

// The tick state is reported even when no criterion is given.
void wReportFilter::ReadValuesFromUi(bool& use, clsWDOFilterCriteria* criteria) const
{
    use = chkUseReportFieldFilter->isChecked();
    if (!criteria)
        return;
    criteria->setCompareMethod(cboCompareMethod->currentIndex() >= 0 ? cboCompareMethod->currentData().toInt() : 0);
    criteria->getRHSValue()->setValue(txtMatchString->text());
}

// An unticked row is valid whatever it holds; a ticked one with only spaces is not.
bool wReportFilter::isInputValid() const
{
    return !chkUseReportFieldFilter->isChecked() || !txtMatchString->text().trimmed().isEmpty();
}

QList<QWidget*> wReportFilter::getControls() const
{
    return {chkUseReportFieldFilter, cboCompareMethod, txtMatchString};
}

void wReportFilter::enableParts()
{
    const bool use = chkUseReportFieldFilter->isChecked();
    cboCompareMethod->setEnabled(use);
    txtMatchString->setEnabled(use);
}
