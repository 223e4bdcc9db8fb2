/*
 * Lets the user edit a serial number field: start, step, direction, length and, where wanted,
 * prefix and suffix. The control holds its own field, copies a caller's values into it and writes
 * the boxes back when the field is fetched or the advanced options open. Number system, minimum
 * and maximum have no box here; they live in that field and govern which start values are taken.
 * Typed keys are filtered first, and text changes are then checked again, with a lock on the event
 * queue keeping the control's own writes from setting off its handlers. The dialog adds a caption
 * and stores name and field in its descriptor once both checks pass.
 */
#include "objects/ui/frmVFSerialNumber.h"

#include "base/clsPropertyBag.h"
#include "base/infLaunchers.h"
#include "base/modDialogs.h"
#include "objects/clsVFSerialNumber.h"
#include "objects/modSerializedData.h"
#include "objects/modVariableField.h"
#include "objects/ui/modNumberSystemKeys.h"
#include "platform/NumberUtilities.h"
#include "platform/SerialNumberArithmetic.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modMessages.h"
#include "text/modProductCaptionDesigner.h"
#include "text/ui/modL10Form.h"
#include "util/clsItemDesc.h"
#include "util/clsItemDescList.h"
#include "util/modDefaults.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {
using Arithmetic = SerialNumberArithmetic;
// The symbols handed to the arithmetic when steps are compared; the step is decimal whatever
// number system the start uses.
const QString kDecimal = QStringLiteral("0123456789");
} // namespace

wVFSerialNumber::wVFSerialNumber(QWidget* parent) : QWidget(parent), m_field(std::make_unique<clsVFSerialNumber>())
{
    auto* layout = new QGridLayout(this);
    lblStart = new QLabel(QStringLiteral("&Start of sequence:"), this);
    txtStart = new QLineEdit(this);
    txtStart->setProperty("Tag", QStringLiteral("DNT"));
    lblStart->setBuddy(txtStart);
    lblStep = new QLabel(QStringLiteral("Eac&h subsequent term:"), this);
    cboDirection = new QComboBox(this);
    // The position is the counting direction stored in the field: 0 increments, 1 decrements.
    cboDirection->addItems({QStringLiteral("Increment by"), QStringLiteral("Decrement by")});
    txtStep = new QLineEdit(this);
    txtStep->setProperty("Tag", QStringLiteral("DNT"));
    lblStep->setBuddy(cboDirection);
    lblFixedLength = new QLabel(QStringLiteral("&Length of term:"), this);
    cboPadding = new QComboBox(this);
    // The position is the stored padding option. Index 2, Auto, is tested by number in
    // showLengthControl and readValuesFromUI, so the order must stay.
    cboPadding->addItems({QStringLiteral("Fixed (Add Zeros)"), QStringLiteral("Fixed (Add Spaces)"), QStringLiteral("Auto")});
    lblFixedLength->setBuddy(cboPadding);
    wSpinText_Digits = new QSpinBox(this);
    wSpinText_Digits->setRange(1, 99);
    wSpinText_Digits->setWrapping(false);
    lblPrefix = new QLabel(QStringLiteral("&Prefix:"), this);
    txtPrefix = new QLineEdit(this);
    txtPrefix->setProperty("Tag", QStringLiteral("DNT"));
    lblSuffix = new QLabel(QStringLiteral("&Suffix:"), this);
    txtSuffix = new QLineEdit(this);
    txtSuffix->setProperty("Tag", QStringLiteral("DNT"));
    wHyperLabel_Preview = new QPushButton(QStringLiteral("P&review sequence..."), this);
    wHyperLabel_Preview->setFlat(true);
    wHyperLabel_Preview->setCursor(Qt::PointingHandCursor);
    cmdAdvancedOptions = new QPushButton(QStringLiteral("Ad&vanced Options"), this);
    layout->addWidget(lblStart, 0, 0);
    layout->addWidget(txtStart, 0, 1, 1, 2);
    layout->addWidget(lblStep, 1, 0);
    layout->addWidget(cboDirection, 1, 1);
    layout->addWidget(txtStep, 1, 2);
    layout->addWidget(lblFixedLength, 2, 0);
    layout->addWidget(cboPadding, 2, 1);
    layout->addWidget(wSpinText_Digits, 2, 2);
    layout->addWidget(lblPrefix, 3, 0);
    layout->addWidget(txtPrefix, 3, 1, 1, 2);
    layout->addWidget(lblSuffix, 4, 0);
    layout->addWidget(txtSuffix, 4, 1, 1, 2);
    layout->addWidget(wHyperLabel_Preview, 5, 0);
    layout->addWidget(cmdAdvancedOptions, 5, 2);

    txtStart->installEventFilter(this);
    txtStep->installEventFilter(this);
    connect(txtStart, &QLineEdit::textChanged, this, [this] {
        if (!m_queue.isBusy())
            filterStartText();
    });
    // An empty start is replaced only when editing ends, which lets the user clear the box and
    // type a new value.
    connect(txtStart, &QLineEdit::editingFinished, this, &wVFSerialNumber::ensureStartValue);
    connect(txtStep, &QLineEdit::textChanged, this, [this] {
        if (!m_queue.isBusy())
            capStep();
    });
    connect(cboPadding, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_queue.isBusy())
            showLengthControl();
    });
    connect(wHyperLabel_Preview, &QPushButton::clicked, this, &wVFSerialNumber::showSequencePreview);
    connect(cmdAdvancedOptions, &QPushButton::clicked, this, &wVFSerialNumber::cmdAdvancedOptions_Click);
    // The start and step boxes already have this filter. Installing it again moves it rather than
    // adding a second one, so each event is still seen once.
    for (QLineEdit* box : {txtStart, txtStep, txtPrefix, txtSuffix})
        box->installEventFilter(this);
    writeValuesToUI();
}

wVFSerialNumber::~wVFSerialNumber() = default;

// Call this before setVFSerialNumber: it shows or hides the prefix and suffix boxes but does not
// refill them, and writeValuesToUI consults the flag when it does.
void wVFSerialNumber::initializeControl(bool showSerializeOptions, bool showPrefixSuffix)
{
    m_showSerializeOptions = showSerializeOptions;
    m_showPrefixSuffix = showPrefixSuffix;
    for (QWidget* w : std::initializer_list<QWidget*>{lblPrefix, txtPrefix, lblSuffix, txtSuffix})
        w->setVisible(showPrefixSuffix);
}

void wVFSerialNumber::setNumberSystem(int code)
{
    m_field->setNumberSystem(code);
    // The symbols must follow the code, since filterStartText drops whatever the field's symbol
    // set lacks. The start box is not filtered again here; the caller does that.
    m_field->setNSSymbols(Arithmetic::instance().getSymbols(code));
}

void wVFSerialNumber::setVFSerialNumber(const clsVFSerialNumber* field)
{
    if (!field)
        return;
    // The values go into the control's own field, so edits do not reach the caller's object.
    m_field->assignObject(*field);
    writeValuesToUI();
}

// The control keeps ownership: the pointer is good only while the control lives, and a later call
// writes new values into the same object.
clsVFSerialNumber* wVFSerialNumber::getVFSerialNumber()
{
    readValuesFromUI(*m_field);
    return m_field.get();
}

void wVFSerialNumber::writeValuesToUI()
{
    // Holds off the textChanged and index handlers while the boxes are filled one by one. That is
    // why the length box and the start filter are brought up to date by hand at the end.
    const clsEventLock lock(m_queue);
    txtStart->setText(m_field->getStart());
    txtStep->setText(QString::number(m_field->getStep()));
    if (m_field->getCountingDirection() >= 0 && m_field->getCountingDirection() < cboDirection->count())
        cboDirection->setCurrentIndex(m_field->getCountingDirection());
    // Without prefix and suffix the boxes are left empty, and readValuesFromUI then stores empty
    // strings for both.
    txtPrefix->setText(m_showPrefixSuffix ? m_field->getPrefix() : QString());
    txtSuffix->setText(m_showPrefixSuffix ? m_field->getSuffix() : QString());
    if (m_field->getPaddingOption() >= 0 && m_field->getPaddingOption() < cboPadding->count())
        cboPadding->setCurrentIndex(m_field->getPaddingOption());
    wSpinText_Digits->setValue(m_field->getFixedLength());
    showLengthControl();
    filterStartText();
}

void wVFSerialNumber::readValuesFromUI(clsVFSerialNumber& field) const
{
    field.setStart(txtStart->text());
    bool ok = false;
    const double step = txtStep->text().toDouble(&ok);
    // The range is tested before the conversion because a double outside int has no defined result
    // there. Text that is no number, or is out of range, leaves the field's step as it was; "2.5"
    // rounds to the even neighbour, 2.
    if (ok && step >= -2147483648.0 && step <= 2147483647.0)
        field.setStep(int(NumberUtilities::roundHalfEven(step)));
    // With nothing selected the index is -1, which is stored as 0, increment.
    field.setCountingDirection(std::max(0, cboDirection->currentIndex()));
    field.setPrefix(txtPrefix->text());
    field.setSuffix(txtSuffix->text());
    field.setPaddingOption(cboPadding->currentIndex());
    // Auto stores a length of 20 whatever the hidden spin box says. With 8 in the box, choosing
    // Auto stores 20, and the box holds 20 the next time the field is shown. The padding option
    // must be set first because it is read back here.
    field.setFixedLength(field.getPaddingOption() == 2 ? 20 : wSpinText_Digits->value());
}

bool wVFSerialNumber::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // A mouse press that gives focus also places the caret and would undo a selection made
        // now, so the selection waits for the event loop. Returning false lets the box handle the
        // focus event as usual.
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    // Backspace, arrows and shortcuts give no printable character and pass through. So does a
    // point, which a step may contain; in the start box filterStartText removes it again unless it
    // is a symbol of the number system.
    if (typed.size() != 1 || !typed.at(0).isPrint() || typed == QLatin1String("."))
        return false;
    const QChar c = typed.at(0);
    // Returning true swallows the key. A minus sign cannot be typed, as the sign of the step is
    // expressed by the direction box.
    if (watched == txtStep)
        return !c.isDigit();
    if (watched != txtStart)
        return false;
    // The start takes only the symbols of its number system, in their case where it has one.
    return modNumberSystemKeys::takeTypedSymbol(txtStart, m_field->getNumberSystem(), c);
}

// Catches what the key filter does not see, such as pasted text. With decimal symbols "12-A4"
// becomes "124"; the comparison is case-sensitive.
void wVFSerialNumber::filterStartText()
{
    const clsEventLock lock(m_queue);
    const QString symbols = m_field->getNSSymbols();
    QString kept;
    for (const QChar c : txtStart->text())
        if (symbols.contains(c))
            kept += c;
    // Leaves good text alone, because setText would move the caret to the end and clear the undo
    // history.
    if (kept == txtStart->text())
        return;
    const int caret = txtStart->cursorPosition();
    txtStart->setText(kept);
    // Puts the caret back where it was, or at the end if the text is now shorter than that.
    txtStart->setCursorPosition(std::min(caret, int(kept.size())));
}

// The default depends on the number system in the field, so that must be up to date before this is
// called.
void wVFSerialNumber::ensureStartValue()
{
    if (!txtStart->text().isEmpty())
        return;
    const clsEventLock lock(m_queue);
    txtStart->setText(modDefaults::getSerialNumberStartValue(m_field->getNumberSystem()));
}

void wVFSerialNumber::capStep()
{
    const auto& arithmetic = Arithmetic::instance();
    const QString largest = arithmetic.getLargestValue(Arithmetic::nsDecimal, kDecimal);
    // Only the part before the point counts: "12.5" is compared as "12". Comparing as text lets
    // the input be longer than a numeric type could hold.
    const QString digits = txtStep->text().section(QLatin1Char('.'), 0, 0);
    // getLarger returns one of its two arguments, so a result other than the typed digits means
    // they are within the limit. Equality is tested separately, since there the result would match
    // both. Beyond the limit the whole text is replaced, fraction included.
    if (digits.isEmpty() || digits == largest || arithmetic.getLarger(kDecimal, digits, largest) != digits)
        return;
    const clsEventLock lock(m_queue);
    txtStep->setText(largest);
}

void wVFSerialNumber::showLengthControl() { wSpinText_Digits->setVisible(cboPadding->currentIndex() != 2); }

QString wVFSerialNumber::getErrorMessage() const
{
    const auto& arithmetic = Arithmetic::instance();
    const QString symbols = arithmetic.getSymbols(m_field->getNumberSystem());
    // The start comes from the box, as the field may not have been updated yet; the limits have no
    // box and come from the field.
    const QString start = txtStart->text();
    QString problems;
    const QString maximum = m_field->getMax();
    // Both limits are inclusive. The equality test comes first because getLarger cannot tell equal
    // values apart: with a maximum of "500", "500" passes and "501" is reported.
    if (start.compare(maximum, Qt::CaseInsensitive) != 0 && arithmetic.getLarger(symbols, start, maximum) == start)
        problems += QStringLiteral("* ") + modProductCaption::captionStartValueGreaterThanMaximum() + QStringLiteral("\r\n");
    const QString minimum = m_field->getMin();
    if (start.compare(minimum, Qt::CaseInsensitive) != 0 && arithmetic.getLarger(symbols, start, minimum) == minimum)
        problems += QStringLiteral("* ") + modProductCaption::captionStartValueLessThanMinimum() + QStringLiteral("\r\n");
    return problems;
}

bool wVFSerialNumber::dataAccepted() const
{
    const QString problems = getErrorMessage();
    // With problems found, the result of the message call decides, so a caller must rely on this
    // return value and not on getErrorMessage being empty.
    return problems.isEmpty() || modMessages::showMsgInvalidSerialData(problems);
}

void wVFSerialNumber::showSequencePreview()
{
    if (!dataAccepted())
        return;
    // The preview uses a copy so that looking at it does not commit the boxes to the field. The
    // copy starts from the field because number system and limits are not among the controls.
    clsVFSerialNumber copy;
    copy.assignObject(*m_field);
    readValuesFromUI(copy);
    modMessages::showMsgFirst10Sequences(modSerializedData::getSequencePreview(&copy));
}

void wVFSerialNumber::cmdAdvancedOptions_Click()
{
    // The order matters: the options dialog must receive what the boxes show now, and it may
    // change the number system. The symbols are then renewed, the start is filtered by them, and a
    // start left empty gets the default. Going from hexadecimal to decimal, "1A" becomes "1",
    // while "AB" is emptied and replaced.
    readValuesFromUI(*m_field);
    modDialogs::getLaunchers().showSerialNumberOptionsDialog(*m_field, m_showSerializeOptions);
    setNumberSystem(m_field->getNumberSystem());
    filterStartText();
    ensureStartValue();
}

void wVFSerialNumber::enableControls(bool enabled)
{
    for (QWidget* w : getControls())
        w->setEnabled(enabled);
}

QList<QWidget*> wVFSerialNumber::getControls() const
{
    // enableControls works from this list, so a control added to the form must be added here to be
    // switched with the rest.
    return {lblStart, txtStart, lblStep, cboDirection, txtStep, lblFixedLength, cboPadding, wSpinText_Digits,
            lblPrefix, txtPrefix, lblSuffix, txtSuffix, wHyperLabel_Preview, cmdAdvancedOptions};
}

// ---- the dialog

frmVFSerialNumber::frmVFSerialNumber(QWidget* parent) : frmVFFieldDialog(parent)
{
    setWindowTitle(QStringLiteral("Serial Number Field"));
    auto* layout = new QVBoxLayout(this);
    txtFieldName = addCaptionRow(this, layout, lblFieldName);
    wVFSerialNumber1 = new wVFSerialNumber(this);
    // Serialize options are offered in the advanced dialog, while prefix and suffix stay hidden.
    // This comes before any field is loaded, as initializeControl requires.
    wVFSerialNumber1->initializeControl(true, false);
    layout->addWidget(wVFSerialNumber1);
    addButtonRow(layout);
    connect(cmdInsert, &QPushButton::clicked, this, &frmVFSerialNumber::cmdInsert_Click);
    modL10::localizeForm(this);
}

frmVFSerialNumber::~frmVFSerialNumber() = default;

void frmVFSerialNumber::initializeVFSerialNumber(std::shared_ptr<clsItemDescList>& list, std::shared_ptr<clsItemDesc>& descriptor)
{
    prepareDescriptor(list, descriptor, 2);
    // isNameAccepted searches this list and compares with m_descriptor, so both must be set before
    // Insert can be used.
    m_list = list;
    m_descriptor->assignObject(descriptor.get());
    txtFieldName->setText(m_descriptor->getName());
    // An item of another type casts to null, which setVFSerialNumber ignores; the control then
    // keeps its default field.
    wVFSerialNumber1->setVFSerialNumber(dynamic_cast<const clsVFSerialNumber*>(m_descriptor->getItem().get()));
}

bool frmVFSerialNumber::isInputValid()
{
    // The serial data is checked first, so a caption message cannot appear while the start value
    // is still refused.
    if (!wVFSerialNumber1->dataAccepted())
        return false;
    if (isNameAccepted(txtFieldName->text()))
        return true;
    txtFieldName->setFocus();
    return false;
}

void frmVFSerialNumber::cmdInsert_Click()
{
    if (!isInputValid())
        return;
    m_descriptor->setName(txtFieldName->text().trimmed());
    // getVFSerialNumber writes the boxes into the control's field before handing it over, so no
    // separate read is needed.
    m_descriptor->setItem(wVFSerialNumber1->getVFSerialNumber());
    m_exitStatus = true;
    accept();
}

void wVFSerialNumber::setEnabledState(bool enabled)
{
    // Both calls are needed: controls disabled one by one stay disabled if only their parent is
    // enabled again.
    setEnabled(enabled);
    enableControls(enabled);
    emit propertyChanged(QStringLiteral("Enabled"));
}

void wVFSerialNumber::readProperties(const clsPropertyBag& bag)
{
    // A missing property counts as enabled. Unlike setEnabledState, loading emits no
    // propertyChanged.
    const bool enabled = bag.readProperty(QStringLiteral("Enabled"), true).toBool();
    setEnabled(enabled);
    enableControls(enabled);
}

void wVFSerialNumber::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(QStringLiteral("Enabled"), !testAttribute(Qt::WA_Disabled), true);
}
