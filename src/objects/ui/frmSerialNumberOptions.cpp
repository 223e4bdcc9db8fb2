/*
 * Edits the number system, rollover bounds and repeat settings of a serial number, as a panel and
 * as a dialog around it. Loading goes from initializeUI to initializeControl, which fills the
 * controls under an event lock; Ok validates and then writes the controls into the dialog's copy
 * of the field. The panel has a second copy for the preview and the start value. The two bound
 * boxes swap roles with the counting direction, so code reaches them through minimumBox and
 * maximumBox or repeats that choice.
 */
#include "objects/ui/frmSerialNumberOptions.h"

#include "base/clsPropertyBag.h"
#include "objects/clsVFSerialNumber.h"
#include "objects/modSerializedData.h"
#include "objects/ui/modNumberSystemKeys.h"
#include "platform/SerialNumberArithmetic.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modMessages.h"
#include "text/ui/modL10Form.h"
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
}

wSerialNumberOptions::wSerialNumberOptions(QWidget* parent) : QWidget(parent), m_field(std::make_unique<clsVFSerialNumber>())
{
    auto* layout = new QGridLayout(this);
    lblNumberSystem = new QLabel(QStringLiteral("&Number system"), this);
    cboNumberSystem = new QComboBox(this);
    // The position in this list is the number system's value: it is stored in the field and used
    // to look up symbols and defaults. Reordering the items would change the meaning of stored
    // fields.
    cboNumberSystem->addItems({QStringLiteral("Decimal"), QStringLiteral("Alphabetic"), QStringLiteral("Alphabetic (L)"),
                               QStringLiteral("Binary"), QStringLiteral("Octal"), QStringLiteral("Hexadecimal"),
                               QStringLiteral("Hexadecimal(L)"), QStringLiteral("AlphaNumBase36"),
                               QStringLiteral("AlphaNumBase36(L)")});
    // Adding items selects the first one, so the selection is taken back. The signal is connected
    // further down, so no defaults are applied by this.
    cboNumberSystem->setCurrentIndex(-1);
    lblNumberSystem->setBuddy(cboNumberSystem);
    lblMax = new QLabel(QStringLiteral("Restart counting &after the number reaches"), this);
    txtRolloverAfter = new QLineEdit(this);
    txtRolloverAfter->setProperty("Tag", QStringLiteral("DNT"));
    lblMax->setBuddy(txtRolloverAfter);
    lblMin = new QLabel(QStringLiteral("Restart counting &from"), this);
    txtRolloverFrom = new QLineEdit(this);
    txtRolloverFrom->setProperty("Tag", QStringLiteral("DNT"));
    lblMin->setBuddy(txtRolloverFrom);
    lblRepeat = new QLabel(QStringLiteral("&Generate subsequent terms every"), this);
    wSpinText_Repeat = new QSpinBox(this);
    wSpinText_Repeat->setRange(1, 1000000);
    wSpinText_Repeat->setWrapping(false);
    lblRepeat->setBuddy(wSpinText_Repeat);
    cboSerializeOn = new QComboBox(this);
    // Here too the position is the value stored in the field.
    cboSerializeOn->addItems({QStringLiteral("records"), QStringLiteral("labels"), QStringLiteral("copies of record")});
    cboSerializeOn->setCurrentIndex(-1);
    wHyperLabel_Preview = new QPushButton(QStringLiteral("P&review sequence..."), this);
    wHyperLabel_Preview->setFlat(true);
    wHyperLabel_Preview->setCursor(Qt::PointingHandCursor);
    layout->addWidget(lblNumberSystem, 0, 0);
    layout->addWidget(cboNumberSystem, 0, 1, 1, 2);
    layout->addWidget(lblMax, 1, 0);
    layout->addWidget(txtRolloverAfter, 1, 1, 1, 2);
    layout->addWidget(lblMin, 2, 0);
    layout->addWidget(txtRolloverFrom, 2, 1, 1, 2);
    layout->addWidget(lblRepeat, 3, 0);
    layout->addWidget(wSpinText_Repeat, 3, 1);
    layout->addWidget(cboSerializeOn, 3, 2);
    layout->addWidget(wHyperLabel_Preview, 4, 1, 1, 2);
    for (QLineEdit* box : {txtRolloverAfter, txtRolloverFrom})
        box->installEventFilter(this);
    connect(cboNumberSystem, &QComboBox::currentIndexChanged, this, [this] {
        // The queue is busy while initializeControl loads a field. Without this test, selecting
        // the field's number system would put default bounds in the boxes and could change the
        // start value.
        if (!m_queue.isBusy())
            applyNumberSystemDefaults();
    });
    connect(wHyperLabel_Preview, &QPushButton::clicked, this, &wSerialNumberOptions::showPreview);
}

wSerialNumberOptions::~wSerialNumberOptions() = default;

// Direction 0 counts up: it restarts from the minimum after reaching the maximum. Otherwise it
// runs from the maximum down, so the "from" box holds the maximum and the "after" box the minimum.
QLineEdit* wSerialNumberOptions::minimumBox() const { return m_countDirection == 0 ? txtRolloverFrom : txtRolloverAfter; }
QLineEdit* wSerialNumberOptions::maximumBox() const { return m_countDirection == 0 ? txtRolloverAfter : txtRolloverFrom; }

void wSerialNumberOptions::initializeControl(const clsVFSerialNumber& field, bool showSerializeOptions)
{
    m_field->assignObject(field);
    m_showSerializeOptions = showSerializeOptions;
    {
        const clsEventLock lock(m_queue);
        // Has to be set before the bounds are filled in, because minimumBox and maximumBox choose
        // by it.
        m_countDirection = field.getCountingDirection();
        // A value outside the list leaves the selection as it was.
        if (field.getNumberSystem() >= 0 && field.getNumberSystem() < cboNumberSystem->count())
            cboNumberSystem->setCurrentIndex(field.getNumberSystem());
        minimumBox()->setText(field.getMin());
        maximumBox()->setText(field.getMax());
        wSpinText_Repeat->setValue(field.getSerializeEvery());
        if (field.getSerializeOn() >= 0 && field.getSerializeOn() < cboSerializeOn->count())
            cboSerializeOn->setCurrentIndex(field.getSerializeOn());
    }
    // This only hides the controls; getSerialNumberOptions still writes their values.
    for (QWidget* w : std::initializer_list<QWidget*>{lblRepeat, wSpinText_Repeat, cboSerializeOn})
        w->setVisible(showSerializeOptions);
}

bool wSerialNumberOptions::getSerialNumberOptions(clsVFSerialNumber& field) const
{
    const int system = cboNumberSystem->currentIndex();
    field.setNumberSystem(system);
    // The symbols are written together with the number system so that the two agree in the field.
    field.setNSSymbols(Arithmetic::instance().getSymbols(system));
    // The boxes are read for the field's own direction.
    const bool up = field.getCountingDirection() == 0;
    // With "99" in the "after" box and "1" in the "from" box, a field counting up gets maximum 99
    // and minimum 1; for the other direction the same boxes give maximum 1 and minimum 99. A
    // direction given to setCountDirection has no effect here.
    field.setMax((up ? txtRolloverAfter : txtRolloverFrom)->text());
    field.setMin((up ? txtRolloverFrom : txtRolloverAfter)->text());
    field.setSerializeEvery(wSpinText_Repeat->value());
    field.setSerializeOn(cboSerializeOn->currentIndex());
    return true;
}

bool wSerialNumberOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Delayed until the current event is done, because a mouse click that brings the focus
        // would place the caret afterwards and drop the selection. With the box as context, the
        // call lapses if the box is deleted first.
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* box = qobject_cast<QLineEdit*>(watched);
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    // Control keys such as Backspace, keys without text and the full stop go on to the box
    // unchanged.
    if (!box || typed.size() != 1 || !typed.at(0).isPrint() || typed == QLatin1String("."))
        return false;
    // A true answer stops the key press here, so the box does not handle it a second time.
    return modNumberSystemKeys::takeTypedSymbol(box, cboNumberSystem->currentIndex(), typed.at(0));
}

void wSerialNumberOptions::applyNumberSystemDefaults()
{
    const int system = cboNumberSystem->currentIndex();
    const QString symbols = Arithmetic::instance().getSymbols(system);
    QString start;
    // Keeps those characters of the old start value that the new system knows. If its symbols are
    // 0 and 1, "1203" becomes "10"; if nothing is left, the system's default start is used.
    for (const QChar c : m_field->getStart())
        if (symbols.contains(c))
            start += c;
    if (start.trimmed().isEmpty())
        start = modDefaults::getSerialNumberStartValue(system);
    // The panel has no box for the start value; it lives in this copy, where showPreview uses it.
    m_field->setStart(start);
    // Both bounds are replaced, including any the user typed, since they may use symbols that the
    // new system lacks.
    maximumBox()->setText(modDefaults::getSerialNumberMaxValue(system));
    minimumBox()->setText(modDefaults::getSerialNumberStartValue(system));
}

QString wSerialNumberOptions::getErrorMessage() const
{
    const QString minimum = minimumBox()->text();
    const QString maximum = maximumBox()->text();
    // Equal bounds have to leave here: the test below only asks whether the larger text is the
    // minimum, and could not tell them from bounds in the wrong order.
    if (minimum.compare(maximum, Qt::CaseInsensitive) == 0)
        return {};
    const QString symbols = Arithmetic::instance().getSymbols(cboNumberSystem->currentIndex());
    if (Arithmetic::instance().getLarger(symbols, minimum, maximum) == minimum)
        return QStringLiteral("* Counter min is greater than counter max\r\n");
    return {};
}

bool wSerialNumberOptions::isDataValid() const
{
    const QString problems = getErrorMessage();
    // The message appears only when there is a problem, and its answer then decides.
    return problems.trimmed().isEmpty() || modMessages::showMsgInvalidSerialData(problems);
}

void wSerialNumberOptions::showPreview()
{
    if (!isDataValid())
        return;
    // Written into the panel's own copy, so a preview followed by Cancel leaves the dialog's field
    // untouched.
    getSerialNumberOptions(*m_field);
    modMessages::showMsgFirst10Sequences(modSerializedData::getSequencePreview(m_field.get()));
}

void wSerialNumberOptions::enableControls(bool enabled)
{
    // The preview button is not in this list, although getControls returns it; it is disabled only
    // when the whole panel is.
    for (QWidget* w : std::initializer_list<QWidget*>{lblNumberSystem, cboNumberSystem, lblMax, txtRolloverAfter, lblMin,
                                                      txtRolloverFrom, lblRepeat, wSpinText_Repeat, cboSerializeOn})
        w->setEnabled(enabled);
}

QList<QWidget*> wSerialNumberOptions::getControls() const
{
    return {lblNumberSystem, cboNumberSystem, lblMax, txtRolloverAfter, lblMin, txtRolloverFrom,
            lblRepeat, wSpinText_Repeat, cboSerializeOn, wHyperLabel_Preview};
}

// ---- the dialog

frmSerialNumberOptions::frmSerialNumberOptions(QWidget* parent)
    : QDialog(parent), m_field(std::make_unique<clsVFSerialNumber>())
{
    setWindowTitle(QStringLiteral("Serial Number Options"));
    auto* layout = new QVBoxLayout(this);
    wSerialNumberOptions1 = new wSerialNumberOptions(this);
    layout->addWidget(wSerialNumberOptions1);
    auto* buttons = new QHBoxLayout;
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    layout->addLayout(buttons);
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        // If the user does not accept the bounds, the dialog stays open and nothing is written.
        if (!wSerialNumberOptions1->isDataValid())
            return;
        // Settings without a control here, such as the counting direction, keep the values copied
        // in by initializeUI.
        wSerialNumberOptions1->getSerialNumberOptions(*m_field);
        m_exitStatus = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        // Takes back a true left by an earlier Ok when the same dialog is shown again.
        m_exitStatus = false;
        reject();
    });
    modL10::localizeForm(this);
}

frmSerialNumberOptions::~frmSerialNumberOptions() = default;

void frmSerialNumberOptions::initializeUI(const clsVFSerialNumber* field, bool showSerializeOptions)
{
    // Without a field the dialog keeps its newly made one and the controls stay as they are.
    if (field) {
        m_field->assignObject(*field);
        wSerialNumberOptions1->initializeControl(*field, showSerializeOptions);
    }
    // Hiding or showing the repeat controls changes the space the panel needs.
    adjustSize();
}

void wSerialNumberOptions::setEnabledState(bool enabled)
{
    setEnabled(enabled);
    enableControls(enabled);
    emit propertyChanged(QStringLiteral("Enabled"));
}

void wSerialNumberOptions::readProperties(const clsPropertyBag& bag)
{
    // A bag without this entry leaves the panel enabled. Unlike setEnabledState, loading does not
    // emit propertyChanged.
    const bool enabled = bag.readProperty(QStringLiteral("Enabled"), true).toBool();
    setEnabled(enabled);
    enableControls(enabled);
}

void wSerialNumberOptions::writeProperties(clsPropertyBag& bag) const
{
    // The final true has to match the default that readProperties falls back on.
    bag.writeProperty(QStringLiteral("Enabled"), !testAttribute(Qt::WA_Disabled), true);
}
