/*
 * Edits a record filter either as rows of conditions in a grid or as a free SQL expression. Grid
 * cells are plain text: a click opens a combo box over the cell or a value dialog, and the choice
 * goes into both the criteria list of m_filter and the cell. The rows are rebuilt into SQL text
 * while the criteria list is the active option. m_editQueue silences handlers while code changes
 * the controls, and m_focusQueue keeps focus changes from reopening a list. initializeFilterData
 * supplies command, columns and filter; isInputValid closes open editors and checks the result.
 */
#include "dataui/ui/wDOFilter.h"
#include "dataui/ui/GridCellKeys.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "data/query/clsWDOColumnValue.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOFilterCriteria.h"
#include "data/query/clsWDOFilterCriteriaList.h"
#include "data/query/clsWDOLiterals.h"
#include "data/schema/clsWDOXColumn.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOCommand.h"
#include "platform/EditionFeatures.h"
#include "platform/recordset/AdoTypes.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "text/modMSGDB.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "text/modProductCaptionOutput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }

QString link(const QString& text) { return QStringLiteral("<a href=\"go\">%1</a>").arg(text.toHtmlEscaped()); }

constexpr int kTextSet[] = {cmStartsWith, cmNotStartsWith, cmContains, cmNotContains,
                            cmMatches,    cmNotMatches,    cmEndsWith, cmNotEndsWith};
constexpr int kDateSet[] = {cmBefore, cmOn, cmAfter, cmNotBefore, cmNotOn, cmNotAfter};
constexpr int kRelationalSet[] = {cmLessThan, cmEqual, cmGreaterThan, cmLessOrEqual, cmGreaterOrEqual, cmNotEqual};
constexpr int kBooleanSet[] = {cmBoolEqual, cmBoolNotEqual};

enum LeftKind { lkText, lkDate, lkBoolean, lkBinary, lkNumeric };
// Sorts a database column type into the kind that decides which methods and right values fit it. A
// type none of the tests recognises ends up as numeric, so callers that must tell an unknown
// column apart check for type 0 themselves.
LeftKind leftKind(int adoType)
{
    if (AdoTypeUtilities::isTextType(adoType))
        return lkText;
    if (AdoTypeUtilities::isDateType(adoType))
        return lkDate;
    if (AdoTypeUtilities::isBooleanType(adoType))
        return lkBoolean;
    if (AdoTypeUtilities::isBinaryType(adoType))
        return lkBinary;
    return lkNumeric;
}

// These two methods test for a blank value, so the right side takes the cboBinary list instead of
// a column, date or system value.
bool isBinaryMethod(int method) { return method == cmIs || method == cmIsNot; }

bool dataCenterInUse()
{
    const auto features = modApp::getEditionFeatures();
    return features && features->isDataCenterInUse();
}

// Builds a hidden cell editor. Its parent is the grid's viewport, so a cell rectangle can serve as
// its geometry unchanged, and eventFilter recognises the editors by that same parent.
QComboBox* newBox(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setProperty("tag", QStringLiteral("DNT"));
    box->hide();
    return box;
}
} // namespace

wDOFilter::wDOFilter(QWidget* parent)
    : QWidget(parent), m_filter(std::make_shared<clsWDOFilter>()), m_leftColumns(std::make_shared<clsWDOXColumnList>()),
      m_rightColumns(std::make_shared<clsWDOXColumnList>())
{
    setObjectName(QStringLiteral("wDOFilter"));
    setMinimumSize(439, 115);   // 6590 by 1730 twips
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    fraFilterContainer = new QGroupBox(this);
    fraFilterContainer->setObjectName(QStringLiteral("fraFilterContainer"));
    outer->addWidget(fraFilterContainer);
    auto* container = new QVBoxLayout(fraFilterContainer);
    auto* apply = new QHBoxLayout;
    chkApplyMatchCondition = new QCheckBox(fraFilterContainer);
    chkApplyMatchCondition->setObjectName(QStringLiteral("chkApplyMatchCondition"));
    lblApplyFilter = new QLabel(QStringLiteral("Apply &Filter"), fraFilterContainer);
    lblApplyFilter->setObjectName(QStringLiteral("lblApplyFilter"));
    lblApplyFilter->setBuddy(chkApplyMatchCondition);
    apply->addWidget(chkApplyMatchCondition);
    apply->addWidget(lblApplyFilter);
    apply->addStretch();
    container->addLayout(apply);

    fraFilter = new QWidget(fraFilterContainer);
    fraFilter->setObjectName(QStringLiteral("fraFilter"));
    container->addWidget(fraFilter, 1);
    auto* filter = new QVBoxLayout(fraFilter);
    filter->setContentsMargins(0, 0, 0, 0);
    fraSpecifyFilter = new QWidget(fraFilter);
    fraSpecifyFilter->setObjectName(QStringLiteral("fraSpecifyFilter"));
    auto* specify = new QVBoxLayout(fraSpecifyFilter);
    specify->setContentsMargins(0, 0, 0, 0);
    msgFilterCriteria = new QTableWidget(1, 6, fraSpecifyFilter);
    msgFilterCriteria->setObjectName(QStringLiteral("msgFilterCriteria"));
    msgFilterCriteria->setProperty("tag", QStringLiteral("DNT"));
    msgFilterCriteria->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgFilterCriteria->setSelectionMode(QAbstractItemView::SingleSelection);
    msgFilterCriteria->setSelectionBehavior(QAbstractItemView::SelectItems);
    msgFilterCriteria->verticalHeader()->hide();
    msgFilterCriteria->horizontalHeader()->setSectionsClickable(true);
    msgFilterCriteria->setHorizontalHeaderLabels(
        {modProductCaption::captionBeginColumn(), modProductCaption::captionLeftValue(),
         modProductCaption::captionConditionColumn(), modProductCaption::captionRightValue(),
         modProductCaption::captionEndColumn(), modProductCaption::captionFilterCombineColumn()});
    // Without tracking, move events arrive only with a button held down, and the pointing hand
    // over the value cells would not appear.
    msgFilterCriteria->viewport()->setMouseTracking(true);
    specify->addWidget(msgFilterCriteria);
    QWidget* viewport = msgFilterCriteria->viewport();
    cboBegParenthesis = newBox(viewport, "cboBegParenthesis");
    cboCompareMethod = newBox(viewport, "cboCompareMethod");
    cboEndParenthesis = newBox(viewport, "cboEndParenthesis");
    cboLogicalOperation = newBox(viewport, "cboLogicalOperation");
    cboBinary = newBox(viewport, "cboBinary");
    fraCustom = new QWidget(fraFilter);
    fraCustom->setObjectName(QStringLiteral("fraCustom"));
    auto* custom = new QVBoxLayout(fraCustom);
    custom->setContentsMargins(0, 0, 0, 0);
    txtCustomFilter = new QPlainTextEdit(fraCustom);
    txtCustomFilter->setObjectName(QStringLiteral("txtCustomFilter"));
    txtCustomFilter->setProperty("tag", QStringLiteral("DNT"));
    custom->addWidget(txtCustomFilter);
    filter->addWidget(fraSpecifyFilter, 1);
    filter->addWidget(fraCustom, 1);

    picFilterOptions = new QWidget(fraFilter);
    picFilterOptions->setObjectName(QStringLiteral("picFilterOptions"));
    auto* strip = new QHBoxLayout(picFilterOptions);
    strip->setContentsMargins(0, 0, 0, 0);
    whlToggleMode = new QLabel(picFilterOptions);
    whlToggleMode->setObjectName(QStringLiteral("whlToggleMode"));
    lblFootnote = new QLabel(QStringLiteral("[ Leave blank to match all records ]"), picFilterOptions);
    lblFootnote->setObjectName(QStringLiteral("lblFootnote"));
    whlClearFilter = new QLabel(picFilterOptions);
    whlClearFilter->setObjectName(QStringLiteral("whlClearFilter"));
    whlClearFilter->setText(link(t("Clear Filter")));
    whlClearFilter->setToolTip(t("Clear Filter"));
    strip->addWidget(whlToggleMode);
    strip->addStretch();
    strip->addWidget(lblFootnote);
    strip->addStretch();
    strip->addWidget(whlClearFilter);
    filter->addWidget(picFilterOptions);

    msgFilterCriteria->installEventFilter(this);
    viewport->installEventFilter(this);
    txtCustomFilter->installEventFilter(this);
    lblApplyFilter->installEventFilter(this);
    for (QComboBox* box : {cboBegParenthesis, cboCompareMethod, cboEndParenthesis, cboLogicalOperation, cboBinary}) {
        box->installEventFilter(this);
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] { commitBox(box); });
    }
    // QTableWidget counts rows from 0, while m_row and the row arguments of the methods here count
    // from 1; setCriteriaRow is the exception and takes a row from 0. A click on the top row
    // therefore gives m_row 1.
    connect(msgFilterCriteria, &QTableWidget::cellClicked, this, [this](int row, int column) {
        m_row = row + 1;
        m_column = column;
        displayFilterCriteriaEditControl(m_row, m_column, false);
    });
    // The header row acts as a click on the current cell.
    connect(msgFilterCriteria->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this] { displayFilterCriteriaEditControl(m_row, m_column, false); });
    // A scroll by the user closes the open editor, which also brings the SQL text up to date.
    // Scrolling brought about under m_editQueue, such as when rows are added, leaves it open.
    connect(msgFilterCriteria->verticalScrollBar(), &QAbstractSlider::valueChanged, this, [this] {
        if (!m_editQueue.isBusy())
            hideFilterEditControls();
    });
    connect(whlToggleMode, &QLabel::linkActivated, this, [this] { whlToggleMode_Click(); });
    connect(whlClearFilter, &QLabel::linkActivated, this, [this] { whlClearFilter_Click(); });
    connect(chkApplyMatchCondition, &QCheckBox::clicked, this, [this] { chkApplyMatchCondition_Click(); });
    connect(txtCustomFilter, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_editQueue.isBusy())
            m_filter->setCustomSQLFilter(txtCustomFilter->toPlainText());
    });

    // The fixed lists: not translated.
    cboBegParenthesis->addItems({QString(), QStringLiteral("("), QStringLiteral("(("), QStringLiteral("((("),
                                 QStringLiteral("(((("), QStringLiteral("(((((")});
    cboEndParenthesis->addItems({QString(), QStringLiteral(")"), QStringLiteral("))"), QStringLiteral(")))"),
                                 QStringLiteral("))))"), QStringLiteral(")))))")});
    cboLogicalOperation->addItem(QString(), int(loNone));
    cboLogicalOperation->addItem(QStringLiteral("END"), int(loEnd));
    cboLogicalOperation->addItem(QStringLiteral("AND"), int(loAnd));
    cboLogicalOperation->addItem(QStringLiteral("OR"), int(loOr));
    cboBinary->addItems({QString(), modProductCaption::captionBlank()});
    formatRows();
    arrangeControls();
    displayFilterMode();
}

wDOFilter::~wDOFilter() = default;

// ---- grid helpers -------------------------------------------------------------------------

int wDOFilter::rows() const { return msgFilterCriteria->rowCount(); }

void wDOFilter::setRows(int rows)
{
    msgFilterCriteria->setRowCount(std::max(rows, 0));
}

QString wDOFilter::cellText(int row, int column) const
{
    const auto* item = msgFilterCriteria->item(row - 1, column);
    return item ? item->text() : QString();
}

void wDOFilter::setCellText(int row, int column, const QString& text)
{
    if (row < 1 || row > rows() || column >= getGridColumnCount())
        return;
    auto* item = msgFilterCriteria->item(row - 1, column);
    if (!item) {
        item = new QTableWidgetItem;
        msgFilterCriteria->setItem(row - 1, column, item);
    }
    item->setText(text);
}

void wDOFilter::formatRows()
{
    // The value cells look like links: a click opens the value dialog.
    for (int r = 1; r <= rows(); ++r)
        for (int column : {int(gcLeftValue), int(gcRightValue)}) {
            // Writing the cell's own text back creates the item when there is none yet, because an
            // empty cell has nothing to carry the colour and underline.
            setCellText(r, column, cellText(r, column));
            auto* item = msgFilterCriteria->item(r - 1, column);
            if (!item)
                continue;
            item->setForeground(QColor(0, 0, 255));
            item->setBackground(QColor(255, 255, 255));
            QFont font = item->font();
            font.setUnderline(true);
            item->setFont(font);
        }
}

// ---- set-up, modes and layout -------------------------------------------------------------

void wDOFilter::setHideApply(bool hide)
{
    m_hideApply = hide;
    arrangeControls();
}

void wDOFilter::setFilterUIOption(int option)
{
    m_uiOption = option;
    arrangeControls();
}

// Loads a filter for editing. The widget works on its own clsWDOFilter, filled from the given one,
// and a null filter starts an empty one. The command pointer is kept and used later for columns,
// literals and checking, so the command has to outlive that use. An exception is reported and
// leaves whatever was set up by then.
void wDOFilter::initializeFilterData(clsWDOCommand* command, const clsWDOFilter* filter, int filterUIOption)
{
    try {
        m_command = command;
        m_filter = std::make_shared<clsWDOFilter>();
        if (filter)
            m_filter->assignObject(*filter);
        {
            const clsEventLock lock(m_editQueue);
            setFilterUIOption(filterUIOption);
            msgFilterCriteria->setColumnCount(getGridColumnCount());
            loadFilterColumnLists();
            m_row = 1;
            m_column = 0;
        }
        displayFilter();
        msgFilterCriteria->setCurrentCell(0, 0);
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("wDOFilter.initializeFilterData"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
    }
}

// Both lists start empty and stay so when there is no command or no column list; a left column
// then has type 0 and counts as unknown.
void wDOFilter::loadFilterColumnLists()
{
    m_leftColumns = std::make_shared<clsWDOXColumnList>();
    m_rightColumns = std::make_shared<clsWDOXColumnList>();
    const auto columns = m_command ? m_command->getWDOXColumnList() : nullptr;
    const auto filterColumns = columns ? columns->getFilterColumnList() : nullptr;
    if (!filterColumns)
        return;
    m_leftColumns->assignObject(filterColumns.get());
    m_rightColumns->assignObject(filterColumns.get());
}

// The order matters: displayMatchCondition settles the mode from the loaded option, the grid is
// filled next, and updateFilterOption then writes the option back from the controls. A filter
// marked as custom SQL but holding no SQL thus ends up in row mode with foCriteriaList.
void wDOFilter::displayFilter()
{
    displayMatchCondition();
    fillFilterCriteriaGrid();
    {
        const clsEventLock lock(m_editQueue);
        txtCustomFilter->setPlainText(m_filter->getCustomSQLFilter());
    }
    updateFilterOption();
}

void wDOFilter::displayMatchCondition()
{
    const clsEventLock lock(m_editQueue);
    // When the check box is not offered it is kept ticked, because isInputValid treats an unticked
    // box as a blank filter.
    const bool apply = m_filter->getFilterOption() != clsWDOFilter::foNone || !isApplyMatchConditionShown();
    chkApplyMatchCondition->setChecked(apply);
    enableMatchConditionUI(apply);
    m_customMode = m_filter->getFilterOption() == clsWDOFilter::foCustomSQL && !m_filter->getCustomSQLFilter().isEmpty();
    displayFilterMode();
}

void wDOFilter::displayFilterMode()
{
    fraSpecifyFilter->setVisible(!m_customMode);
    fraCustom->setVisible(m_customMode);
    whlToggleMode->setText(link(m_customMode ? modProductCaption::captionUseQueryBuilder()
                                             : modProductCaption::captionUseSQLExpression()));
}

// The option follows the controls: foNone when the offered check box is unticked, otherwise the
// one for the current mode. updateCustomFilterFromCriteria depends on it, since it rebuilds the
// SQL text under foCriteriaList alone.
void wDOFilter::updateFilterOption()
{
    if (!chkApplyMatchCondition->isChecked() && isApplyMatchConditionShown())
        m_filter->setFilterOption(clsWDOFilter::foNone);
    else
        m_filter->setFilterOption(m_customMode ? clsWDOFilter::foCustomSQL : clsWDOFilter::foCriteriaList);
}

void wDOFilter::enableMatchConditionUI(bool enable)
{
    msgFilterCriteria->setEnabled(enable);
    txtCustomFilter->setVisible(enable);
    whlToggleMode->setEnabled(enable);
    whlClearFilter->setEnabled(enable);
}

void wDOFilter::arrangeControls()
{
    const bool applyShown = isApplyMatchConditionShown();
    chkApplyMatchCondition->setVisible(applyShown);
    lblApplyFilter->setVisible(applyShown);
    fraFilterContainer->setFlat(!applyShown);
    fraFilterContainer->setStyleSheet(applyShown ? QString() : QStringLiteral("QGroupBox#fraFilterContainer { border: 0; }"));
    picFilterOptions->setVisible(m_uiOption != uiJoin);
    whlToggleMode->setVisible(m_uiOption != uiJoin);
}

void wDOFilter::resizeEvent(QResizeEvent* event)
{
    hideFilterEditControls();
    QWidget::resizeEvent(event);
    // Column widths in units of a thirtieth: 3, 7, 6, 7, 3, 4.
    static constexpr int kUnits[] = {3, 7, 6, 7, 3, 4};
    const int columns = getGridColumnCount();
    // With six columns the divisor is 30, the sum of the units: a viewport 600 wide gives a unit
    // of 20 and widths of 60, 140, 120, 140, 60 and 80. Integer division leaves any remainder
    // unused at the right.
    const int unit = msgFilterCriteria->viewport()->width() / (columns * 5);
    for (int c = 0; c < columns; ++c)
        msgFilterCriteria->setColumnWidth(c, unit * kUnits[c]);
}

void wDOFilter::synchControlFonts()
{
    for (QWidget* w : {static_cast<QWidget*>(whlClearFilter), static_cast<QWidget*>(whlToggleMode),
                       static_cast<QWidget*>(lblApplyFilter), static_cast<QWidget*>(lblFootnote)})
        w->setFont(font());
    msgFilterCriteria->horizontalHeader()->setFont(font());
}

void wDOFilter::setCustomMode(bool custom)
{
    if (custom != m_customMode)
        whlToggleMode_Click();
}

void wDOFilter::whlToggleMode_Click()
{
    if (m_editQueue.isBusy())
        return;
    // Closing an open editor rebuilds the SQL from the rows, which works only while the option is
    // still foCriteriaList; after the switch that rebuild would be skipped.
    hideFilterEditControls();
    // Switching back to the rows shows them as they were, since typed SQL is not parsed into
    // criteria. The next rebuild from the rows then replaces the typed text.
    m_customMode = !m_customMode;
    displayFilterMode();
    updateFilterOption();
    // SQL starts from the condition the rows make.
    if (m_customMode && m_filter->getCustomSQLFilter() != txtCustomFilter->toPlainText()) {
        const clsEventLock lock(m_editQueue);
        txtCustomFilter->setPlainText(m_filter->getCustomSQLFilter());
    }
}

void wDOFilter::whlClearFilter_Click()
{
    if (modMSGDB::askClearFilter())
        clearFilter();
}

void wDOFilter::clearFilter()
{
    hideFilterEditControls();
    setRows(0);
    m_filter->resetFilter();
    m_row = 1;
    m_column = 0;
    displayFilter();
}

void wDOFilter::chkApplyMatchCondition_Click()
{
    if (m_editQueue.isBusy())
        return;
    enableMatchConditionUI(chkApplyMatchCondition->isChecked() || !isApplyMatchConditionShown());
    updateFilterOption();
    emit eveStatusChanged();
}

// ---- rows and criteria --------------------------------------------------------------------

std::shared_ptr<clsWDOFilterCriteria> wDOFilter::getFilterCriteriaForRow(int row)
{
    if (row < 1)
        return nullptr;
    const auto list = m_filter->getFilterCriteriaList();
    // The list grows on demand: asking for row 3 of an empty list adds three blank criteria. A row
    // newly shown in the grid therefore needs no criteria of its own until something reads or sets
    // it, and a null result can mean that the row is below 1 or that the list refused to grow.
    while (list->getNumberOfFilterCriteria() < row) {
        const clsWDOFilterCriteria fresh;
        if (!list->addFilterCriteria(&fresh))
            return nullptr;
    }
    return list->getFilterCriteria(row);
}

void wDOFilter::removeFilterCriteriaAfterRow(int row)
{
    const auto list = m_filter->getFilterCriteriaList();
    // The entry after the row is removed repeatedly as the later ones move up: with 5 criteria and
    // row 2, position 3 goes three times. The break ends the loop when the list refuses, as the
    // count would then not fall.
    while (list->getNumberOfFilterCriteria() > row)
        if (!list->removeFilterCriteria(row + 1))
            break;
}

int wDOFilter::criteriaRowCount() const { return m_filter->getFilterCriteriaList()->getNumberOfFilterCriteria(); }

void wDOFilter::fillFilterCriteriaGrid()
{
    const clsEventLock lock(m_editQueue);
    const auto list = m_filter->getFilterCriteriaList();
    const int n = list->getNumberOfFilterCriteria();
    // Dropping to no rows first discards the old cell items, so texts from the previous filter
    // cannot remain.
    setRows(0);
    setRows(std::max(n, 1));
    formatRows();
    for (int i = 1; i <= n; ++i) {
        const auto c = list->getFilterCriteria(i);
        const auto column = m_leftColumns->getColumn(c->getLHSValue()->getValue());
        // A filter may hold the general equal and not-equal methods for a boolean column. They are
        // changed in the criteria itself, so that the method belongs to the set
        // fillCompareMethodBox offers for such columns.
        if (column && AdoTypeUtilities::isBooleanType(column->getColumnType())) {
            if (c->getCompareMethod() == cmEqual)
                c->setCompareMethod(cmBoolEqual);
            else if (c->getCompareMethod() == cmNotEqual)
                c->setCompareMethod(cmBoolNotEqual);
        }
        setCellText(i, gcBegin, c->getBegParenthesis());
        setCellText(i, gcCondition, modProductCaption::captionCompareMethodName(c->getCompareMethod()));
        setCellText(i, gcEnd, c->getEndParenthesis());
        setCellText(i, gcCombine, clsWDOFilter::getLogicalOperationString(c->getLogicalOperation()));
        displayColumnValue(c->getLHSValue().get(), gcLeftValue, i);
        displayColumnValue(c->getRHSValue().get(), gcRightValue, i);
    }
    updateCustomFilterFromCriteria();
}

void wDOFilter::displayColumnValue(const clsWDOColumnValue* value, int column, int row)
{
    if (!value)
        return;
    const int type = value->getValueType();
    const QString caption = modProductCaption::captionValueTypeName(type);
    QString text;
    // A value type without a caption leaves the cell empty, which noCriteriaSpecified and
    // editColumnValueInDialog read as not set.
    if (!caption.isEmpty()) {
        // For these two types a whole number is a formula code and is shown by its name, while
        // anything else shows the type caption alone. An adjustment follows after a comma in
        // either case.
        if (type == vtDateTime || type == vtSystem) {
            bool isNumber = false;
            const int code = value->getValue().trimmed().toInt(&isNumber);
            text = isNumber ? caption + QStringLiteral(": ") + modProductCaption::captionAutoUpdateFormulaName(code) : caption;
        } else {
            text = caption + QStringLiteral(": ") + value->getValue();
        }
        if (!value->getAdjustment().isEmpty())
            text += QStringLiteral(", ") + value->getAdjustment();
    }
    setCellText(row, column, text);
}

void wDOFilter::setCompareMethodForRow(int code, int row)
{
    const auto c = getFilterCriteriaForRow(row);
    if (!c)
        return;
    c->setCompareMethod(code);
    setCellText(row, gcCondition, modProductCaption::captionCompareMethodName(code));
}

void wDOFilter::setLogicalOperationForRow(int code, int row)
{
    const auto c = getFilterCriteriaForRow(row);
    if (!c)
        return;
    c->setLogicalOperation(code);
    setCellText(row, gcCombine, clsWDOFilter::getLogicalOperationString(code));
}

// Sets how the row joins the next and fits the row count to it. AND on row 2 of 2 makes a blank
// row 3, AND on row 1 of 2 changes no rows, and END on row 2 of 4 leaves two rows and two
// criteria.
void wDOFilter::applyCombineRows(int code, int row)
{
    setLogicalOperationForRow(code, row);
    if (code == loAnd || code == loOr) {
        // One empty row follows the last one joined to a next.
        if (row >= rows()) {
            setRows(row + 1);
            formatRows();
        }
    } else {
        // END, or nothing: the rows below go, and their criteria with them.
        if (rows() > row)
            setRows(row);
        removeFilterCriteriaAfterRow(row);
    }
}

// Gives the type that decides on methods and right values: that of the column, or a fitting ADO
// type for a constant. 0 means unknown, as for a column missing from m_leftColumns or a value type
// such as vtSystem that has no case here.
int wDOFilter::getLeftValueDataType(int row)
{
    const auto c = getFilterCriteriaForRow(row);
    if (!c)
        return 0;
    switch (c->getLHSValue()->getValueType()) {
    case vtColumn: {
        const auto column = m_leftColumns->getColumn(c->getLHSValue()->getValue());
        return column ? column->getColumnType() : 0;
    }
    case vtDateTime: return Ado::adDBTimeStamp;
    case vtNumeric: return Ado::adNumeric;
    case vtText: return Ado::adLongVarChar;
    case vtBoolean: return Ado::adBoolean;
    default: return 0;
    }
}

// Rebuilds the method list for the row's left value and selects the given text, or the blank entry
// when the text is not offered. The lock covers the whole rebuild, because clearing and filling
// change the current index and would otherwise reach commitBox as a user's choice.
void wDOFilter::fillCompareMethodBox(int row, const QString& text)
{
    const clsEventLock lock(m_editQueue);
    cboCompareMethod->clear();
    cboCompareMethod->addItem(QString(), int(cmNone));
    const auto c = getFilterCriteriaForRow(row);
    if (!c)
        return;
    // Disconnected filters go without the three negated pattern methods. A known text column thus
    // has 11 entries, counting the blank one, cmIs and cmIsNot, but 8 when disconnected.
    const auto add = [this](int method) {
        if (m_uiOption == uiDisconnected && (method == cmNotStartsWith || method == cmNotContains || method == cmNotEndsWith))
            return;
        cboCompareMethod->addItem(modProductCaption::captionCompareMethodName(method), method);
    };
    const auto addSet = [&add](const auto& set) {
        for (int method : set)
            add(method);
    };
    const int type = c->getLHSValue()->getValueType();
    if (type == vtColumn) {
        const int adoType = getLeftValueDataType(row);
        const LeftKind kind = leftKind(adoType);
        if (adoType == 0) {
            // A column the list does not know: every method, "Is" and "Is Not" included.
            for (int method : kRelationalSet)
                cboCompareMethod->addItem(modProductCaption::captionCompareMethodName(method), method);
            for (int method : kTextSet)
                cboCompareMethod->addItem(modProductCaption::captionCompareMethodName(method), method);
            addSet(kDateSet);
        } else if (kind == lkText) {
            addSet(kTextSet);
        } else if (kind == lkDate) {
            addSet(kDateSet);
        } else if (kind == lkBoolean) {
            addSet(kBooleanSet);
        } else if (kind == lkBinary) {
            add(cmIs);
            add(cmIsNot);
        } else {
            addSet(kRelationalSet);
        }
        // For a known binary column the two were added above; repeating them would list them
        // twice.
        if (kind != lkBinary || adoType == 0) {
            add(cmIs);
            add(cmIsNot);
        }
    } else if (type == vtDateTime) {
        addSet(kDateSet);
    } else if (type == vtNumeric) {
        addSet(kRelationalSet);
    } else if (type == vtBoolean) {
        addSet(kBooleanSet);
    } else if (type == vtText || type == vtSystem) {
        addSet(kTextSet);
    }
    const int index = cboCompareMethod->findText(text, Qt::MatchFixedString);
    cboCompareMethod->setCurrentIndex(index >= 0 ? index : 0);
}

// ---- checks -------------------------------------------------------------------------------

bool wDOFilter::noCriteriaSpecified() const
{
    // Judged by the cell texts of a single row. Two or more rows count as a filter even when
    // blank, and isInputValid then asks for the missing parts.
    if (rows() != 1)
        return false;
    for (int c = 0; c < getGridColumnCount(); ++c)
        if (!cellText(1, c).isEmpty())
            return false;
    return true;
}

// Tells whether the method shown in the row still fits its left value, and clears it if not. When
// the left value changes from a text column to a date column, cmContains is missing from the
// refilled list and gives way to cmNone. A blank cell passes, as the list starts with a blank
// entry; isMandatoryFilterCriteriaSpecified is what rejects it.
bool wDOFilter::validateCompareMethodForRow(int row)
{
    const QString text = cellText(row, gcCondition);
    fillCompareMethodBox(row, text);
    const bool offered = cboCompareMethod->findText(text, Qt::MatchFixedString) >= 0;
    if (!offered)
        setCompareMethodForRow(cmNone, row);
    updateCustomFilterFromCriteria();
    return offered;
}

// A row needs a method and at least one side with a value. Under cmMatches and cmNotMatches it
// passes even with both sides blank.
bool wDOFilter::isMandatoryFilterCriteriaSpecified(int row)
{
    const auto c = getFilterCriteriaForRow(row);
    if (!c || c->getCompareMethod() == cmNone)
        return false;
    return !c->getLHSValue()->getValue().isEmpty() || !c->getRHSValue()->getValue().isEmpty()
           || c->getCompareMethod() == cmNotMatches || c->getCompareMethod() == cmMatches;
}

bool wDOFilter::isSufficientFilterCriteriaSpecified()
{
    for (int r = 1; r <= rows(); ++r) {
        // Remembers the row under check, so that on failure isInputValid can move the current cell
        // to it.
        m_row = r;
        if (!validateCompareMethodForRow(r) || !isMandatoryFilterCriteriaSpecified(r))
            return false;
        const auto c = getFilterCriteriaForRow(r);
        // A complete row without a join gets END, in the criteria and in the cell, so the user
        // need not choose it to finish the filter.
        if (c && c->getLogicalOperation() == loNone)
            setLogicalOperationForRow(loEnd, r);
    }
    return true;
}

bool wDOFilter::validateFilterCriteria()
{
    clsWDOXColumnList columns;
    columns.appendColumns(m_leftColumns.get());
    columns.appendColumns(m_rightColumns.get());
    const auto list = m_filter->getFilterCriteriaList();
    if (list->isFilterCriteriaValid(&columns))
        return true;
    if (!list->peekErrorMessage().isEmpty())
        modMessages::showMsgErrorText(list->readErrorMessage());
    else
        modMSGDB::showMsgCannotApplyFilter();
    return false;
}

// A column on the right is refused for a known binary left column and under cmIs and cmIsNot,
// where the right cell offers the cboBinary list. An unknown left type bars nothing.
bool wDOFilter::allowColumnRightValue(int row)
{
    if (leftKind(getLeftValueDataType(row)) == lkBinary && getLeftValueDataType(row) != 0)
        return false;
    const auto c = getFilterCriteriaForRow(row);
    return !(c && isBinaryMethod(c->getCompareMethod()));
}

bool wDOFilter::allowDateTimeValue(int row)
{
    const auto c = getFilterCriteriaForRow(row);
    if (c && isBinaryMethod(c->getCompareMethod()))
        return false;
    const int type = getLeftValueDataType(row);
    const LeftKind kind = leftKind(type);
    // An unknown type is let through here, while allowSystemValue refuses it: a system value on
    // the right needs a left value known to be text.
    return type == 0 || (kind != lkBoolean && kind != lkBinary);
}

bool wDOFilter::allowSystemValue(int row, bool leftSide)
{
    if (leftSide)
        return dataCenterInUse();
    const auto c = getFilterCriteriaForRow(row);
    if (c && isBinaryMethod(c->getCompareMethod()))
        return false;
    const int type = getLeftValueDataType(row);
    return type != 0 && leftKind(type) == lkText && dataCenterInUse();
}

// Rebuilds the SQL text from the rows, for display and for a later switch to SQL mode. Under
// another option it does nothing, which protects an expression the user has typed.
void wDOFilter::updateCustomFilterFromCriteria()
{
    if (m_filter->getFilterOption() != clsWDOFilter::foCriteriaList)
        return;
    clsWDOLiterals own;
    const clsWDOLiterals* literals = &own;
    // A disconnected filter gets the disjoint recordset's identifier marks; otherwise the
    // command's active literals apply, and without those the defaults of a new clsWDOLiterals.
    if (m_uiOption == uiDisconnected) {
        own.setIdentifierPrefix(clsWDOLiterals::getDisjointRSPrefix());
        own.setIdentifierSuffix(clsWDOLiterals::getDisjointRSSuffix());
    } else if (m_command && m_command->getActiveLiterals()) {
        literals = m_command->getActiveLiterals();
    }
    // Shown only: the rows themselves run with their values bound, never as this text.
    const QString text = m_filter->getFilterCriteriaList()->getMatchCondition(literals, m_uiOption == uiDisconnected);
    // The lock stops the textChanged handler from storing the text, so it is stored explicitly
    // below.
    const clsEventLock lock(m_editQueue);
    txtCustomFilter->setPlainText(text);
    m_filter->setCustomSQLFilter(text);
}

// Decides whether the filter may be used. Blank input is valid and reported through isBlank, which
// may be null; an unticked box leaves the filter's contents alone, while a blank expression or a
// single blank row resets it. Otherwise rows are checked for completeness and against the columns,
// and the command, if there is one, judges the filter last. An exception is reported and counts as
// invalid.
bool wDOFilter::isInputValid(bool* isBlank)
{
    try {
        // An open editor is closed first, so that the SQL text includes its last change before
        // anything is checked.
        hideFilterEditControls();
        if (isBlank)
            *isBlank = false;
        if (!chkApplyMatchCondition->isChecked()) {
            if (isBlank)
                *isBlank = true;
            return true;
        }
        if (m_customMode) {
            if (txtCustomFilter->toPlainText().trimmed().isEmpty()) {
                m_filter->resetFilter();
                if (isBlank)
                    *isBlank = true;
                return true;
            }
        } else {
            if (noCriteriaSpecified()) {
                m_filter->resetFilter();
                if (isBlank)
                    *isBlank = true;
                return true;
            }
            if (!isSufficientFilterCriteriaSpecified()) {
                msgFilterCriteria->setCurrentCell(m_row - 1, m_column);
                modMSGDB::showMsgFilterCriteriaMissing();
                return false;
            }
            if (!validateFilterCriteria())
                return false;
        }
        if (!m_command || m_command->isFilterValid(m_filter.get()))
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
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("wDOFilter.isInputValid"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return false;
    }
}

// Fills one row from code with a column on the left and a text on the right; row counts from 0. A
// join other than AND or OR cuts off the rows below, so a caller has to work from the top down: a
// second row set before the first one's END would be lost.
void wDOFilter::setCriteriaRow(int row, const QString& column, int compareMethod, const QString& value, int join)
{
    const int r = row + 1;
    if (rows() < r)
        setRows(r);
    formatRows();
    const auto c = getFilterCriteriaForRow(r);
    if (!c)
        return;
    c->getLHSValue()->setValueType(vtColumn);
    c->getLHSValue()->setValue(column);
    // Adjustments are cleared on both sides, because a row used before would otherwise keep the
    // old one and show it after the new value.
    c->getLHSValue()->setAdjustment(QString());
    displayColumnValue(c->getLHSValue().get(), gcLeftValue, r);
    setCompareMethodForRow(compareMethod, r);
    c->getRHSValue()->setValueType(vtText);
    c->getRHSValue()->setValue(value);
    c->getRHSValue()->setAdjustment(QString());
    displayColumnValue(c->getRHSValue().get(), gcRightValue, r);
    applyCombineRows(join, r);
    updateCustomFilterFromCriteria();
}

// ---- cell editing -------------------------------------------------------------------------

void wDOFilter::displayFilterCriteriaEditControl(int row, int column, bool fromFocus)
{
    // Opens the editor that suits the cell: four columns use their own list, and a value cell uses
    // the dialog, or on the right the cboBinary list under cmIs and cmIsNot. fromFocus marks a
    // call caused by the grid gaining focus; the dialog then stays shut, as focus returning to the
    // grid after closing it would open it once more.
    try {
        if (row < 1 || row > rows() || column < 0 || column >= getGridColumnCount() || !msgFilterCriteria->isEnabled())
            return;
        hideFilterEditControls();
        msgFilterCriteria->setCurrentCell(row - 1, column);
        switch (column) {
        case gcBegin: displayComboEditControl(cboBegParenthesis, column, row); break;
        case gcLeftValue:
            if (!fromFocus)
                editColumnValueInDialog(column, row);
            break;
        case gcCondition:
            fillCompareMethodBox(row, cellText(row, gcCondition));
            displayComboEditControl(cboCompareMethod, column, row);
            break;
        case gcRightValue: {
            const QString condition = cellText(row, gcCondition);
            if (condition == modProductCaption::captionCompareMethodName(cmIs)
                || condition == modProductCaption::captionCompareMethodName(cmIsNot))
                displayComboEditControl(cboBinary, column, row);
            else if (!fromFocus)
                editColumnValueInDialog(column, row);
            break;
        }
        case gcEnd: displayComboEditControl(cboEndParenthesis, column, row); break;
        case gcCombine: displayComboEditControl(cboLogicalOperation, column, row); break;
        default: break;
        }
        emit eveFocusChanged(true);
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("displayFilterCriteriaEditControl"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
    }
}

void wDOFilter::displayComboEditControl(QComboBox* box, int column, int row)
{
    const clsEventLock lock(m_editQueue);
    // commitBox writes to m_row, so the target row has to be set before the box can take a choice.
    m_row = row;
    m_column = column;
    const QString text = cellText(row, column);
    const int index = box->findText(text, Qt::MatchFixedString);
    if (index >= 0)
        box->setCurrentIndex(index);
    else if (box->currentIndex() < 0)
        box->setCurrentIndex(0);
    const QRect cell = msgFilterCriteria->visualRect(msgFilterCriteria->model()->index(row - 1, column));
    // visualRect is in viewport coordinates, which suits a child of the viewport. In a low row the
    // box overlaps the cells below rather than being squeezed.
    box->setGeometry(cell.left(), cell.top(), cell.width(), std::max(cell.height(), box->sizeHint().height()));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    box->show();
    box->raise();
    box->setFocus(Qt::OtherFocusReason);
}

// Takes the choice just made in a cell list into the criteria and the cell of m_row. Changes made
// under m_editQueue are the code's own and are ignored, as is index -1, which a cleared box
// reports.
void wDOFilter::commitBox(QComboBox* box)
{
    if (m_editQueue.isBusy() || box->currentIndex() < 0)
        return;
    const int r = m_row;
    const auto c = getFilterCriteriaForRow(r);
    if (!c)
        return;
    const QString text = box->currentText();
    if (box == cboBegParenthesis) {
        c->setBegParenthesis(text);
        setCellText(r, gcBegin, text);
    } else if (box == cboEndParenthesis) {
        c->setEndParenthesis(text);
        setCellText(r, gcEnd, text);
    } else if (box == cboCompareMethod) {
        // validateCompareMethodForRow clears and refills this very box, so its index changes must
        // not come back here. The chosen code is read before that happens.
        const clsEventLock lock(m_editQueue);
        setCompareMethodForRow(box->currentData().toInt(), r);
        validateCompareMethodForRow(r);
    } else if (box == cboBinary) {
        // "Blank" is stored as the literal NULL.
        const QString stored = text.compare(modProductCaption::captionBlank(), Qt::CaseInsensitive) == 0
                                   ? QStringLiteral("NULL") : text;
        c->getRHSValue()->setValueType(vtText);
        c->getRHSValue()->setValue(stored);
        setCellText(r, gcRightValue, stored.compare(QStringLiteral("NULL"), Qt::CaseInsensitive) == 0
                                         ? modProductCaption::captionBlank() : stored);
        updateCustomFilterFromCriteria();
    } else if (box == cboLogicalOperation) {
        {
            // Adding or removing rows can move the scroll bar, whose handler would close this box;
            // the lock prevents that.
            const clsEventLock lock(m_editQueue);
            applyCombineRows(box->currentData().toInt(), r);
        }
        if (!box->isHidden())
            displayComboEditControl(box, gcCombine, r);
    }
}

// Lets the value dialog change a left or right value and refreshes the cell when it reports
// success. An empty cell starts out as a column on the left and as text on the right. What the
// dialog may offer on the right depends on the row's left type and method.
void wDOFilter::editColumnValueInDialog(int column, int row)
{
    const clsEventLock lock(m_editQueue);
    m_row = row;
    m_column = column;
    const bool empty = cellText(row, column).isEmpty();
    const auto c = getFilterCriteriaForRow(row);
    if (!c)
        return;
    bool ok = false;
    if (column == gcLeftValue) {
        if (empty)
            c->getLHSValue()->setValueType(vtColumn);
        ok = modDialogs::showColumnValueDialog(*c->getLHSValue(), m_leftColumns, m_uiOption,
                                               modProductCaption::captionLeftValue(), true, allowDateTimeValue(row),
                                               allowSystemValue(row, true));
        if (ok)
            displayColumnValue(c->getLHSValue().get(), column, row);
    } else {
        if (empty)
            c->getRHSValue()->setValueType(vtText);
        ok = modDialogs::showColumnValueDialog(*c->getRHSValue(), m_rightColumns, m_uiOption,
                                               modProductCaption::captionRightValue(), allowColumnRightValue(row),
                                               allowDateTimeValue(row), allowSystemValue(row, false));
        if (ok)
            displayColumnValue(c->getRHSValue().get(), column, row);
    }
    // A new left value can have another type, so the method is checked again and cleared if it no
    // longer fits.
    if (ok)
        validateCompareMethodForRow(row);
}

void wDOFilter::hideFilterEditControl(QComboBox* box)
{
    // isHidden asks for the box's own state, so an open box counts as open even when a parent is
    // not visible. Returning here keeps the signal and the SQL rebuild for a box that was really
    // open.
    if (box->isHidden())
        return;
    {
        // Hiding the focused box makes Qt pass the focus on. If it lands on the grid, the FocusIn
        // branch of eventFilter would open the current cell's list again; the lock spans
        // processEvents so that pending focus events are covered as well.
        const clsEventLock lock(m_focusQueue);
        box->hide();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    emit eveFocusChanged(false);
    updateCustomFilterFromCriteria();
}

void wDOFilter::hideFilterEditControls()
{
    for (QComboBox* box : {cboBegParenthesis, cboCompareMethod, cboEndParenthesis, cboLogicalOperation, cboBinary})
        hideFilterEditControl(box);
}

// Moves from an open list to the neighbouring cell, wrapping at both ends. With six columns and
// three rows, going forward from column 5 of row 3 leads to column 0 of row 1, and going back from
// there returns to column 5 of row 3. Arriving on a value cell can open the dialog, since the move
// is not passed on as a mere focus change.
void wDOFilter::navigateFrom(QComboBox* box, bool backwards)
{
    hideFilterEditControl(box);
    const int last = getGridColumnCount() - 1;
    int row = m_row;
    int column = m_column + (backwards ? -1 : 1);
    if (column > last) {
        column = 0;
        row = row >= rows() ? 1 : row + 1;
    } else if (column < 0) {
        column = last;
        row = row <= 1 ? rows() : row - 1;
    }
    {
        // The cell has to be in view before its editor opens, since the editor takes its place
        // from the visible rectangle.
        const clsEventLock lock(m_editQueue);
        msgFilterCriteria->scrollToItem(msgFilterCriteria->item(row - 1, column));
    }
    displayFilterCriteriaEditControl(row, column, false);
}

bool wDOFilter::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QComboBox*>(watched);
    if (box && box->parent() == msgFilterCriteria->viewport()) {
        return handleGridCellListEvent(
            event,
            [&](bool escaped) {
                if (escaped) {
                    // Focus is given to the grid on purpose here, so the lock keeps that FocusIn
                    // from reopening the list that is being closed.
                    const clsEventLock lock(m_focusQueue);
                    msgFilterCriteria->setFocus(Qt::OtherFocusReason);
                }
                hideFilterEditControl(box);
            },
            [&](bool backwards) { navigateFrom(box, backwards); });
    }
    if (watched == msgFilterCriteria) {
        if (event->type() == QEvent::FocusIn && !m_focusQueue.isBusy()) {
            emit flexGridGotFocus();
            // A click opens its own cell; focus from elsewhere shows the current cell's list.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
                displayFilterCriteriaEditControl(m_row, m_column, true);
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Enter on the numeric pad carries KeypadModifier, which is masked out so that both
            // Enter keys work; any other modifier leaves the key to the grid.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space)
                && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                m_row = msgFilterCriteria->currentRow() + 1;
                m_column = std::max(msgFilterCriteria->currentColumn(), 0);
                displayFilterCriteriaEditControl(m_row, m_column, false);
                return true;
            }
        }
        return false;
    }
    if (watched == msgFilterCriteria->viewport() && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        const QModelIndex index = msgFilterCriteria->indexAt(move->position().toPoint());
        const bool overValue = index.isValid() && (index.column() == gcLeftValue || index.column() == gcRightValue);
        msgFilterCriteria->viewport()->setCursor(overValue ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return false;
    }
    if (watched == txtCustomFilter && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        emit eveFocusChanged(event->type() == QEvent::FocusIn);
        return false;
    }
    if (watched == lblApplyFilter && event->type() == QEvent::MouseButtonRelease && chkApplyMatchCondition->isEnabled()) {
        // A click on a QLabel does not reach its buddy, so the box is toggled here. setChecked
        // does not emit clicked, hence the direct call of the handler.
        chkApplyMatchCondition->setChecked(!chkApplyMatchCondition->isChecked());
        chkApplyMatchCondition_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
