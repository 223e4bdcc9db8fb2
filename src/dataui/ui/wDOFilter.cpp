#include "dataui/ui/wDOFilter.h"

#include "base/modCLShare.h"
#include "data/query/clsWDOColumnValue.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOFilterCriteria.h"
#include "data/query/clsWDOFilterCriteriaList.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOCommand.h"
#include "text/modL10.h"
#include "text/modMSGDB.h"
#include "text/modProductCaption.h"
#include "text/modProductCaptionOutput.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }

// The compare methods offered for a new row; a loaded row keeps its own even when not listed.
constexpr int kOfferedMethods[] = {cmEqual,    cmNotEqual,    cmLessThan,   cmLessOrEqual, cmGreaterThan,
                                   cmGreaterOrEqual, cmContains, cmNotContains, cmStartsWith, cmEndsWith,
                                   cmIsEmpty,  cmIsNotEmpty};

bool needsValue(int method) { return method != cmIsEmpty && method != cmIsNotEmpty; }

QComboBox* comboAt(const QTableWidget* grid, int row, int column)
{
    return qobject_cast<QComboBox*>(grid->cellWidget(row, column));
}
} // namespace

wDOFilter::wDOFilter(QWidget* parent) : QWidget(parent), m_filter(std::make_unique<clsWDOFilter>())
{
    setObjectName(QStringLiteral("wDOFilter"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    grdCriteria = new QTableWidget(0, 4, this);
    grdCriteria->setObjectName(QStringLiteral("grdCriteria"));
    grdCriteria->setHorizontalHeaderLabels({t("Field"), t("Compare"), t("Value"), t("And/Or")});
    grdCriteria->horizontalHeader()->setSectionResizeMode(gcValue, QHeaderView::Stretch);
    grdCriteria->verticalHeader()->hide();
    txtCustomFilter = new QPlainTextEdit(this);
    txtCustomFilter->setObjectName(QStringLiteral("txtCustomFilter"));
    lblSwitchMode = new QLabel(this);
    lblSwitchMode->setObjectName(QStringLiteral("lblSwitchMode"));
    lblSwitchMode->setTextFormat(Qt::RichText);
    layout->addWidget(grdCriteria, 1);
    layout->addWidget(txtCustomFilter, 1);
    layout->addWidget(lblSwitchMode);
    connect(lblSwitchMode, &QLabel::linkActivated, this, [this] { setCustomMode(!m_customMode); });
    setCustomMode(false);
}

wDOFilter::~wDOFilter() = default;

void wDOFilter::initializeFilterData(clsWDOCommand* command, const clsWDOFilter* filter, int filterUIOption)
{
    Q_UNUSED(filterUIOption);
    m_command = command;
    m_filter = std::make_unique<clsWDOFilter>();
    if (filter)
        m_filter->assignObject(*filter);
    m_columns.clear();
    if (const auto columns = command ? command->getWDOXColumnList() : nullptr)
        m_columns = columns->getColumnNames();
    grdCriteria->setRowCount(0);
    m_rows.clear();
    if (const auto list = m_filter->getFilterCriteriaList())
        for (int i = 1; i <= list->getNumberOfFilterCriteria(); ++i)
            addRow(list->getFilterCriteria(i).get());
    ensureBlankLastRow();
    txtCustomFilter->setPlainText(m_filter->getCustomSQLFilter());
    setCustomMode(m_filter->getFilterOption() == clsWDOFilter::foCustomSQL);
}

void wDOFilter::setCustomMode(bool custom)
{
    // The condition the rows make is where a switch to SQL starts.
    if (custom && !m_customMode && txtCustomFilter->toPlainText().trimmed().isEmpty()) {
        clsWDOFilterCriteriaList list;
        for (int r = 0, last = criteriaRowCount() - 1; r <= last; ++r)
            if (const auto c = criteriaOf(r, r == last))
                list.addFilterCriteria(c.get());
        if (list.getNumberOfFilterCriteria() > 0)
            txtCustomFilter->setPlainText(
                list.getMatchCondition(m_command ? m_command->getActiveLiterals() : nullptr, false));
    }
    m_customMode = custom;
    grdCriteria->setVisible(!custom);
    txtCustomFilter->setVisible(custom);
    const QString text = custom ? modProductCaption::captionUseQueryBuilder() : modProductCaption::captionUseSQLExpression();
    lblSwitchMode->setText(QStringLiteral("<a href=\"switch\">%1</a>").arg(text.toHtmlEscaped()));
}

void wDOFilter::addRow(const clsWDOFilterCriteria* criteria)
{
    const int row = grdCriteria->rowCount();
    grdCriteria->insertRow(row);
    Row kept;
    auto* field = new QComboBox(grdCriteria);
    field->addItem(QString());
    field->addItems(m_columns);
    auto* compare = new QComboBox(grdCriteria);
    for (int method : kOfferedMethods)
        compare->addItem(clsWDOFilterCriteria::getCompareMethodDisplayName(method), method);
    auto* value = new QLineEdit(grdCriteria);
    auto* join = new QComboBox(grdCriteria);
    join->addItem(t("And"), int(loAnd));
    join->addItem(t("Or"), int(loOr));
    if (criteria) {
        kept.original = std::make_shared<clsWDOFilterCriteria>();
        kept.original->assignObject(criteria);
        const QString column = criteria->getLHSValue() ? criteria->getLHSValue()->getValue() : QString();
        if (field->findText(column) < 0)
            field->addItem(column);
        field->setCurrentText(column);
        const int method = criteria->getCompareMethod();
        if (compare->findData(method) < 0)
            compare->addItem(clsWDOFilterCriteria::getCompareMethodDisplayName(method), method);
        compare->setCurrentIndex(compare->findData(method));
        kept.shownValue = criteria->getRHSValue() ? criteria->getRHSValue()->getValue() : QString();
        value->setText(kept.shownValue);
        join->setCurrentIndex(criteria->getLogicalOperation() == loOr ? 1 : 0);
    }
    grdCriteria->setCellWidget(row, gcField, field);
    grdCriteria->setCellWidget(row, gcCompare, compare);
    grdCriteria->setCellWidget(row, gcValue, value);
    grdCriteria->setCellWidget(row, gcJoin, join);
    m_rows.push_back(kept);
    connect(field, &QComboBox::currentTextChanged, this, &wDOFilter::ensureBlankLastRow);
}

void wDOFilter::ensureBlankLastRow()
{
    const int rows = grdCriteria->rowCount();
    if (rows == 0 || !fieldOf(rows - 1).isEmpty())
        addRow(nullptr);
}

void wDOFilter::setCriteriaRow(int row, const QString& column, int compareMethod, const QString& value, int join)
{
    while (grdCriteria->rowCount() <= row)
        addRow(nullptr);
    auto* compare = comboAt(grdCriteria, row, gcCompare);
    if (compare->findData(compareMethod) < 0)
        compare->addItem(clsWDOFilterCriteria::getCompareMethodDisplayName(compareMethod), compareMethod);
    compare->setCurrentIndex(compare->findData(compareMethod));
    qobject_cast<QLineEdit*>(grdCriteria->cellWidget(row, gcValue))->setText(value);
    comboAt(grdCriteria, row, gcJoin)->setCurrentIndex(join == loOr ? 1 : 0);
    comboAt(grdCriteria, row, gcField)->setCurrentText(column);
}

int wDOFilter::criteriaRowCount() const
{
    int last = grdCriteria->rowCount();
    while (last > 0 && rowIsBlank(last - 1))
        --last;
    return last;
}

QString wDOFilter::fieldOf(int row) const { return comboAt(grdCriteria, row, gcField)->currentText(); }
int wDOFilter::compareOf(int row) const { return comboAt(grdCriteria, row, gcCompare)->currentData().toInt(); }
QString wDOFilter::valueOf(int row) const
{
    return qobject_cast<QLineEdit*>(grdCriteria->cellWidget(row, gcValue))->text();
}

bool wDOFilter::rowIsBlank(int row) const { return fieldOf(row).isEmpty() && valueOf(row).isEmpty(); }

std::shared_ptr<clsWDOFilterCriteria> wDOFilter::criteriaOf(int row, bool last) const
{
    if (rowIsBlank(row))
        return nullptr;
    auto criteria = std::make_shared<clsWDOFilterCriteria>();
    const Row& kept = m_rows.at(size_t(row));
    if (kept.original)
        criteria->assignObject(kept.original.get());
    const QString column = fieldOf(row);
    if (!kept.original || kept.original->getLHSValue()->getValue() != column) {
        criteria->getLHSValue()->setValueType(vtColumn);
        criteria->getLHSValue()->setValue(column);
    }
    criteria->setCompareMethod(compareOf(row));
    // A loaded operand keeps its kind (a column, a date, a system value) until its text changes.
    if (!kept.original || kept.shownValue != valueOf(row)) {
        criteria->getRHSValue()->setValueType(vtText);
        criteria->getRHSValue()->setValue(valueOf(row));
    }
    criteria->setLogicalOperation(last ? int(loEnd) : comboAt(grdCriteria, row, gcJoin)->currentData().toInt());
    return criteria;
}

std::shared_ptr<clsWDOFilter> wDOFilter::getFilter() const
{
    auto filter = std::make_shared<clsWDOFilter>();
    filter->assignObject(*m_filter);
    clsWDOFilterCriteriaList list;
    for (int r = 0, last = criteriaRowCount() - 1; r <= last; ++r)
        if (const auto c = criteriaOf(r, r == last))
            list.addFilterCriteria(c.get());
    filter->setFilterCriteriaList(&list);
    const QString custom = txtCustomFilter->toPlainText().trimmed();
    filter->setCustomSQLFilter(custom);
    if (m_customMode)
        filter->setFilterOption(custom.isEmpty() ? clsWDOFilter::foNone : clsWDOFilter::foCustomSQL);
    else
        filter->setFilterOption(list.getNumberOfFilterCriteria() > 0 ? clsWDOFilter::foCriteriaList
                                                                     : clsWDOFilter::foNone);
    // An empty condition is all records, with nothing left over from the other mode.
    if (filter->getFilterOption() == clsWDOFilter::foNone)
        filter->resetFilter();
    return filter;
}

bool wDOFilter::isInputValid()
{
    if (!m_customMode)
        for (int r = 0; r < criteriaRowCount(); ++r)
            if (rowIsBlank(r) || fieldOf(r).isEmpty() || (needsValue(compareOf(r)) && valueOf(r).isEmpty())) {
                modMSGDB::showMsgFilterCriteriaMissing();
                return false;
            }
    const auto filter = getFilter();
    if (filter->getFilterOption() == clsWDOFilter::foNone || !m_command)
        return true;
    if (m_command->isFilterValid(filter.get()))
        return true;
    // The database's own words say best what is wrong with the condition.
    if (!m_command->peekErrorMessage().isEmpty())
        modCLShare::showMessage(modProductCaption::captionFilterNotValid() + m_command->readErrorMessage(),
                                modCLShare::vbOKOnly | modCLShare::vbExclamation, QString(), false);
    else if (m_customMode)
        modMSGDB::showMsgInvalidCustomFilter();
    else
        modMSGDB::showMsgCannotApplyFilter();
    return false;
}
