/*
 * Shows eight filter rows, each tied by position to one event-log column, and turns them into
 * criteria and back. WriteValuesToUi picks a caption for each row, hides the rows without one and
 * hands each row the criterion found under its column name. ReadValuesFromUi rebuilds the whole
 * list, taking the column number from the row's Tag property. Both directions form the column name
 * in the same way, with the brackets removed, and have to stay in step.
 */
#include "reports/ui/wLogReportFilters.h"

#include "data/query/clsWDOColumnValue.h"
#include "data/query/clsWDOFilterCriteria.h"
#include "reports/ui/wReportFilter.h"
#include "text/modProductCaption.h"
#include "text/modProductCaptionWorkstation.h"
#include "tracking/clsAdminLogChoiceRFFilters.h"
#include "tracking/clsPGKeyFields.h"
#include "tracking/modAdminDBILog.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// The event-log column of each row.
constexpr int kColumns[8] = {10, 11, 12, 13, 20, 21, 22, 23};
} // namespace

wLogReportFilters::wLogReportFilters(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 8; ++i) {
        wrfReportField[i] = new wReportFilter(this);
        wrfReportField[i]->setObjectName(QStringLiteral("wrfReportField%1").arg(i + 1));
        // Kept as text, since ReadValuesFromUi gets it back with toString().toInt(). The fifth
        // row, for example, carries "20".
        wrfReportField[i]->setProperty("Tag", QString::number(kColumns[i]));
        layout->addWidget(wrfReportField[i]);
    }
    lblNoReportFieldsMapped = new QLabel(this);
    lblNoReportFieldsMapped->setObjectName(QStringLiteral("lblNoReportFieldsMapped"));
    lblNoReportFieldsMapped->setWordWrap(true);
    lblNoReportFieldsMapped->hide();
    layout->addWidget(lblNoReportFieldsMapped);
    layout->addStretch(1);
}

void wLogReportFilters::WriteValuesToUi(const clsAdminLogChoiceRFFilters* filters, bool groupSpecific,
                                        const clsPGKeyFields* keyFields)
{
    bool noneShown = true;
    for (int i = 0; i < 8; ++i) {
        const int column = kColumns[i];
        // Report fields count from 1, hence i + 1. A group log without key fields gets empty
        // captions, so all rows hide and the note shows instead.
        const QString caption = !groupSpecific ? modProductCaption::captionLogColumnName(column)
                                               : (keyFields ? keyFields->getReportField(i + 1) : QString());
        // A hidden row leaves no gap: the layout stacks the shown ones.
        wrfReportField[i]->setVisible(!caption.isEmpty());
        if (!caption.isEmpty())
            noneShown = false;
        const QString columnName = modAdminDBILog::getEventLogColumnSQL(column, false, 0).remove(u'[').remove(u']');
        // Hidden rows are filled too, because ReadValuesFromUi and isInputValid go through all
        // eight whatever their visibility.
        const auto criteria = filters ? filters->getFieldFilterCriteriaByColumnName(columnName) : nullptr;
        wrfReportField[i]->WriteValuesToUi(caption, columnName, criteria.get());
        wrfReportField[i]->setProperty("Tag", QString::number(column));
    }
    if (groupSpecific) {
        lblNoReportFieldsMapped->setText(modProductCaption::captionThereNoReportFieldsConfigured());
        lblNoReportFieldsMapped->setVisible(noneShown);
    } else {
        lblNoReportFieldsMapped->hide();
    }
}

void wLogReportFilters::ReadValuesFromUi(clsAdminLogChoiceRFFilters* filters) const
{
    if (!filters)
        return;
    // Emptied first, so that reading twice does not pile up sixteen criteria.
    filters->clearReportFieldFilters();
    for (const wReportFilter* row : wrfReportField) {
        clsWDOFilterCriteria criteria;
        bool use = false;
        row->ReadValuesFromUi(use, &criteria);
        if (use) {
            const int column = row->property("Tag").toString().toInt();
            // Set after the row has written its part of the criterion, so the left-hand side is
            // the column the Tag names.
            criteria.getLHSValue()->setValueType(vtColumn);
            criteria.getLHSValue()->setValue(modAdminDBILog::getEventLogColumnSQL(column, false, 0).remove(u'[').remove(u']'));
        }
        filters->addFieldFilterCriteria(&criteria);
    }
}

bool wLogReportFilters::isInputValid() const
{
    for (const wReportFilter* row : wrfReportField)
        if (!row->isInputValid())
            return false;
    return true;
}

QList<QWidget*> wLogReportFilters::getControls() const
{
    QList<QWidget*> controls;
    for (const wReportFilter* row : wrfReportField)
        controls += row->getControls();
    controls << lblNoReportFieldsMapped;
    return controls;
}
