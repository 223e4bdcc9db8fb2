/*
 * Lets the user edit one value of a search criterion: first its type, then the value in the input
 * that suits the type, and for some fields and formulas an adjustment. showColumnValueDialog runs
 * the whole cycle. InitializeDialog copies the caller's operand into m_operand, fills the lists
 * and loads the controls; OK checks the input and writes it back to m_operand, from where it
 * reaches the caller. The type box steers everything else: showing, checking and saving all switch
 * on its current data.
 */
#include "dataui/ui/frmWDOColumnValue.h"

#include "data/query/clsWDOColumnValue.h"
#include "data/schema/clsWDOXColumn.h"
#include "data/schema/clsWDOXColumnList.h"
#include "platform/recordset/AdoTypes.h"
#include "text/modMSGDB.h"
#include "text/modProductCaption.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// ufNone comes first and becomes the blank row, which selectText falls back to.
constexpr int kDateFormulas[] = {ufNone,
                                 ufCurrentDate,
                                 ufCurrentDateSetTime,
                                 ufCurrentDatePlusDays,
                                 ufCurrentDateMinusDays,
                                 ufCurrentDateTime,
                                 ufCurrentDateTimePlusHours,
                                 ufCurrentDateTimeMinusHours,
                                 ufCurrentDateTimePlusMinutes,
                                 ufCurrentDateTimeMinusMinutes};

// Decides whether the adjustment box shows for a date formula. A code missing from this list hides
// the box, and saveControlsToOperand then stores an empty adjustment for it.
bool formulaTakesAdjustment(int code)
{
    switch (code) {
    case ufCurrentDateSetTime:
    case ufCurrentDatePlusDays:
    case ufCurrentDateMinusDays:
    case ufCurrentDateTimePlusHours:
    case ufCurrentDateTimeMinusHours:
    case ufCurrentDateTimePlusMinutes:
    case ufCurrentDateTimeMinusMinutes: return true;
    default: return false;
    }
}

void selectText(QComboBox* box, const QString& text)
{
    // MatchFixedString compares the whole text without regard to case. A text that isn't found
    // selects row 0, the blank row of these lists.
    const int index = box->findText(text, Qt::MatchFixedString);
    box->setCurrentIndex(index >= 0 ? index : 0);
}

QComboBox* newList(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}
} // namespace

// Builds the controls but leaves the lists empty; InitializeDialog has to run before the dialog is
// of use.
frmWDOColumnValue::frmWDOColumnValue(QWidget* parent)
    : QDialog(parent), m_operand(std::make_unique<clsWDOColumnValue>())
{
    setObjectName(QStringLiteral("frmWDOColumnValue"));
    setWindowTitle(QStringLiteral("Search Criteria"));
    auto* layout = new QVBoxLayout(this);
    Label2 = new QLabel(QStringLiteral("Set the search Criteria."), this);
    layout->addWidget(Label2);
    auto* grid = new QGridLayout;
    Label1 = new QLabel(QStringLiteral("Value Type:"), this);
    cboValueType = newList(this, "cboValueType");
    lblValue = new QLabel(QStringLiteral("Value:"), this);
    txtValue = new QLineEdit(this);
    txtValue->setObjectName(QStringLiteral("txtValue"));
    cboFieldNames = newList(this, "cboFieldNames");
    cboFieldNames->setProperty("tag", QStringLiteral("DNT"));
    cboDateFormula = newList(this, "cboDateFormula");
    cboSystemFormula = newList(this, "cboSystemFormula");
    cboBooleanValues = newList(this, "cboBooleanValues");
    cboBooleanValues->setProperty("tag", QStringLiteral("DNT"));
    lblAdjustment = new QLabel(QStringLiteral("Adjustment +/-:"), this);
    txtAdjustment = new QLineEdit(this);
    txtAdjustment->setObjectName(QStringLiteral("txtAdjustment"));
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(cboValueType, 0, 1);
    grid->addWidget(lblValue, 1, 0);
    // The value inputs share one place; at most one shows.
    for (QWidget* input : {static_cast<QWidget*>(txtValue), static_cast<QWidget*>(cboFieldNames),
                           static_cast<QWidget*>(cboDateFormula), static_cast<QWidget*>(cboSystemFormula),
                           static_cast<QWidget*>(cboBooleanValues)})
        grid->addWidget(input, 1, 1);
    grid->addWidget(lblAdjustment, 2, 0);
    grid->addWidget(txtAdjustment, 2, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setProperty("tag", QStringLiteral("DNT"));
    layout->addWidget(rule);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    layout->addLayout(buttons);
    setMinimumSize(306, 179);   // 4590 by 2685 twips
    // All value inputs are in the chain though at most one shows, because Qt passes over hidden
    // widgets when tabbing.
    setTabOrder(cboValueType, cboBooleanValues);
    setTabOrder(cboBooleanValues, cboDateFormula);
    setTabOrder(cboDateFormula, cboSystemFormula);
    setTabOrder(cboSystemFormula, cboFieldNames);
    setTabOrder(cboFieldNames, txtValue);
    setTabOrder(txtValue, txtAdjustment);
    setTabOrder(txtAdjustment, cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, &frmWDOColumnValue::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
    });
    // These are the boxes whose choice changes what is visible: the type picks the input, while
    // the date formula and the field decide on the adjustment.
    for (QComboBox* box : {cboValueType, cboDateFormula, cboFieldNames})
        connect(box, &QComboBox::currentIndexChanged, this, &frmWDOColumnValue::showControlsForValueType);
    modL10::localizeForm(this);
    showControlsForValueType();
}

// Defined here, where clsWDOColumnValue is a complete type, as the unique_ptr needs for deleting
// it.
frmWDOColumnValue::~frmWDOColumnValue() = default;

// The order matters: the offer flags, columns and filter option are stored before the fill methods
// that read them, and the lists are filled before loadOperandIntoControls looks for its rows in
// them.
void frmWDOColumnValue::InitializeDialog(const clsWDOColumnValue* operand, std::shared_ptr<clsWDOXColumnList> columns,
                                         int filterUIOption, const QString& caption, bool offerDatabaseField,
                                         bool offerDateTime, bool offerSystemValue)
{
    m_offerDatabaseField = offerDatabaseField;
    m_offerDateTime = offerDateTime;
    m_offerSystemValue = offerSystemValue;
    m_columns = std::move(columns);
    m_filterUIOption = filterUIOption;
    // The dialog edits an operand of its own, so Cancel leaves the caller's untouched. With a null
    // operand the fresh one is used as it is.
    m_operand = std::make_unique<clsWDOColumnValue>();
    if (operand)
        m_operand->assignObject(operand);
    fillValueTypeList();
    fillColumnList();
    fillDateFormulaList();
    fillBooleanList();
    fillSystemValueList();
    loadOperandIntoControls();
    setWindowTitle(caption);
    // Clears an earlier OK in case the same dialog is initialized again.
    m_okPressed = false;
}

void frmWDOColumnValue::fillValueTypeList()
{
    cboValueType->clear();
    cboValueType->addItem(QString(), int(vtNone));
    // The type is kept as row data because the rows shift with the offers: vtNumeric is row 4 when
    // all three are offered and row 1 when none is. Look types up with findData, not by position.
    const auto add = [this](int type) { cboValueType->addItem(modProductCaption::captionValueTypeName(type), type); };
    if (m_offerDatabaseField)
        add(vtColumn);
    if (m_offerSystemValue)
        add(vtSystem);
    if (m_offerDateTime)
        add(vtDateTime);
    add(vtNumeric);
    add(vtText);
    add(vtBoolean);
    cboValueType->setCurrentIndex(0);
}

void frmWDOColumnValue::fillColumnList()
{
    // Clearing and refilling fires currentIndexChanged, so showControlsForValueType also runs
    // while the lists are half filled. It copes because an empty box gives an invalid QVariant,
    // which toInt turns into 0.
    cboFieldNames->clear();
    cboFieldNames->addItem(QString(), 0);
    // The blank row is already current here, since the first row added to an empty combo box
    // becomes the current one.
    if (!m_columns)
        return;
    for (int i = 1; i <= m_columns->getNumberOfColumns(); ++i) {
        const auto column = m_columns->getColumnAtIndex(i);
        if (!column)
            continue;
        const int type = column->getColumnType();
        // Binary columns are listed only when the filter option is 0.
        if (AdoTypeUtilities::isBinaryType(type) && m_filterUIOption != 0)
            continue;
        // The column type goes along as data; showControlsForValueType reads it to decide whether
        // the field takes an adjustment.
        cboFieldNames->addItem(column->getColumnName(), type);
    }
    cboFieldNames->setCurrentIndex(0);
}

void frmWDOColumnValue::fillDateFormulaList()
{
    cboDateFormula->clear();
    for (int code : kDateFormulas)
        cboDateFormula->addItem(code == ufNone ? QString() : modProductCaption::captionAutoUpdateFormulaName(code), code);
    cboDateFormula->setCurrentIndex(0);
}

void frmWDOColumnValue::fillBooleanList()
{
    cboBooleanValues->clear();
    // These rows carry no data: the caption itself is saved as the value and is searched for again
    // on loading.
    cboBooleanValues->addItems({QString(), modProductCaption::captionTrue(), modProductCaption::captionFalse()});
}

void frmWDOColumnValue::fillSystemValueList()
{
    cboSystemFormula->clear();
    cboSystemFormula->addItem(QString(), int(ufNone));
    // The formula code is the row's data, and saving writes that number, not the caption.
    for (int code : {ufCurrentLocation, ufCurrentOperator})
        cboSystemFormula->addItem(modProductCaption::captionAutoUpdateFormulaName(code), code);
    cboSystemFormula->setCurrentIndex(0);
}

void frmWDOColumnValue::loadOperandIntoControls()
{
    const int type = m_operand->getValueType();
    const int typeIndex = cboValueType->findData(type);
    // A type that was not offered this time has no row, and the box falls back to the blank one.
    cboValueType->setCurrentIndex(type == vtNone || typeIndex < 0 ? 0 : typeIndex);
    const QString value = m_operand->getValue();
    bool isNumber = false;
    // Date and system formulas are stored as their code in text form, so the number is turned back
    // into a caption to find its row. A value that isn't a number, or is ufNone, leads to the
    // blank row.
    const int code = value.trimmed().toInt(&isNumber);
    switch (type) {
    case vtText:
    case vtNumeric: txtValue->setText(value); break;
    case vtColumn: selectText(cboFieldNames, value); break;
    case vtDateTime:
        selectText(cboDateFormula, isNumber && code != ufNone ? modProductCaption::captionAutoUpdateFormulaName(code) : QString());
        break;
    case vtSystem:
        selectText(cboSystemFormula, isNumber && code != ufNone ? modProductCaption::captionAutoUpdateFormulaName(code) : QString());
        break;
    case vtBoolean: selectText(cboBooleanValues, value); break;
    default: break;
    }
    txtAdjustment->setText(m_operand->getAdjustment());
    // Called explicitly because the signals fire only when an index changes, and loading may leave
    // every index where it was.
    showControlsForValueType();
}

// Hides everything first and then shows what the current type needs, so no input of the previous
// type stays behind. Hidden inputs keep their contents.
void frmWDOColumnValue::showControlsForValueType()
{
    for (QWidget* w : {static_cast<QWidget*>(lblValue), static_cast<QWidget*>(txtValue),
                       static_cast<QWidget*>(cboFieldNames), static_cast<QWidget*>(cboDateFormula),
                       static_cast<QWidget*>(cboSystemFormula), static_cast<QWidget*>(cboBooleanValues),
                       static_cast<QWidget*>(lblAdjustment), static_cast<QWidget*>(txtAdjustment)})
        w->hide();
    QWidget* input = nullptr;
    bool adjustment = false;
    switch (cboValueType->currentData().toInt()) {
    case vtText:
    case vtNumeric: input = txtValue; break;
    case vtColumn:
        input = cboFieldNames;
        // The test for a row above 0 keeps the blank row out, whose data of 0 is not the type of a
        // column.
        adjustment = cboFieldNames->currentIndex() > 0 && AdoTypeUtilities::isNumericType(cboFieldNames->currentData().toInt());
        break;
    case vtDateTime:
        input = cboDateFormula;
        adjustment = formulaTakesAdjustment(cboDateFormula->currentData().toInt());
        break;
    case vtSystem: input = cboSystemFormula; break;
    case vtBoolean: input = cboBooleanValues; break;
    default: break;
    }
    if (input) {
        input->show();
        lblValue->show();
    }
    lblAdjustment->setVisible(adjustment);
    txtAdjustment->setVisible(adjustment);
}

// Only types with a list of choices are checked: the blank row is refused there. Text and numeric
// values, and the blank type itself, pass without a check.
bool frmWDOColumnValue::isInputValid() const
{
    switch (cboValueType->currentData().toInt()) {
    case vtColumn: return !cboFieldNames->currentText().isEmpty();
    case vtDateTime: return !cboDateFormula->currentText().isEmpty();
    case vtSystem: return !cboSystemFormula->currentText().isEmpty();
    case vtBoolean: return !cboBooleanValues->currentText().isEmpty();
    default: return true;
    }
}

void frmWDOColumnValue::saveControlsToOperand()
{
    const int type = cboValueType->currentData().toInt();
    m_operand->setValueType(type);
    switch (type) {
    case vtText:
    case vtNumeric: m_operand->setValue(txtValue->text()); break;
    case vtColumn: m_operand->setValue(cboFieldNames->currentText()); break;
    // Written as decimal text, the form that loadOperandIntoControls reads back.
    case vtDateTime: m_operand->setValue(QString::number(cboDateFormula->currentData().toInt())); break;
    case vtSystem: m_operand->setValue(QString::number(cboSystemFormula->currentData().toInt())); break;
    case vtBoolean: m_operand->setValue(cboBooleanValues->currentText()); break;
    default: m_operand->setValue(QString()); break;
    }
    // isVisibleTo asks whether the box would show if the dialog did, so the answer does not depend
    // on the dialog being on screen. Text left in a box that has since been hidden is dropped.
    m_operand->setAdjustment(txtAdjustment->isVisibleTo(this) ? txtAdjustment->text() : QString());
}

void frmWDOColumnValue::cmdOK_Click()
{
    if (!isInputValid()) {
        modMSGDB::showMsgFilterCriteriaMissing();
        // Returning without accept keeps the dialog open, with the entries as they are, for the
        // user to complete.
        return;
    }
    // Saving has to come before accept, which ends exec and lets showColumnValueDialog read the
    // operand.
    saveControlsToOperand();
    m_okPressed = true;
    accept();
}

bool frmWDOColumnValue::showColumnValueDialog(clsWDOColumnValue& operand, std::shared_ptr<clsWDOXColumnList> columns,
                                              int filterUIOption, const QString& caption, bool offerDatabaseField,
                                              bool offerDateTime, bool offerSystemValue)
{
    // Without an active window the parent is null and the dialog stands as a window of its own.
    frmWDOColumnValue dialog(QApplication::activeWindow());
    dialog.InitializeDialog(&operand, std::move(columns), filterUIOption, caption, offerDatabaseField, offerDateTime,
                            offerSystemValue);
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    // The caller's operand changes here and nowhere earlier, so a result of false means it still
    // holds its old value.
    operand.assignObject(dialog.getColumnValue());
    return true;
}
