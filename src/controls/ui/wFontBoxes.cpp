/*
 * Two editable combo boxes that turn picked or typed text into a font name or size and signal the
 * host when the value changes. Each keeps the value last in force, m_current or m_reported, and
 * writes its own text with m_eventQueue locked so that this is not taken for user input. The name
 * box leaves typed text alone until Enter or loss of focus calls commit. The size box reports
 * while the user types, and its commit then tidies the text. The event filter sits on both the
 * combo and its line edit.
 */
#include "controls/ui/wFontBoxes.h"

#include "base/clsPropertyBag.h"

#include "controls/modFontLists.h"
#include "platform/recordset/clsEventLock.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
// Runs from the constructors' initialiser lists: the QWidget base exists by then, but
// m_eventQueue, declared after the combo, does not, so nothing here may depend on it.
QComboBox* editableCombo(const QString& name, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    // Without this, Enter would add typed text to the list. The default completer is removed
    // because it would fill in list entries while the user is still typing.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    auto* layout = new QHBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(combo);
    parent->setFocusProxy(combo);
    return combo;
}

bool isCommitKey(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return is the main key and Enter the one on the keypad.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isLeaving(QEvent* event, QComboBox* combo)
{
    // Opening the drop-down list can also take the focus from the box; the visible list tells that
    // apart from leaving, so half-typed text is not settled while the user is choosing.
    return event->type() == QEvent::FocusOut && !combo->hasFocus() && !combo->view()->isVisible();
}
} // namespace

// --- wFontName ---------------------------------------------------------------------------------

wFontName::wFontName(QWidget* parent) : QWidget(parent), m_cboFontName(editableCombo(QStringLiteral("cboFontName"), this))
{
    m_cboFontName->setToolTip(tr("Select the font name"));
    m_cboFontName->installEventFilter(this);
    m_cboFontName->lineEdit()->installEventFilter(this);
    connect(m_cboFontName, &QComboBox::textActivated, this, [this](const QString& name) {
        if (m_eventQueue.isBusy())
            return;
        // Compared before setFontName overwrites m_current. The signal follows the update, so a
        // slot that calls getFontName gets the new name.
        const bool changed = name != m_current;
        setFontName(name);
        if (changed)
            emit FontNameChanged(name);
    });
    initializeFontNames();
}

void wFontName::setFontName(const QString& name)
{
    clsEventLock lock(m_eventQueue);
    m_current = name;
    m_cboFontName->setEditText(name);
}

void wFontName::initializeFontNames(int writingSystem)
{
    clsEventLock lock(m_eventQueue);
    const QStringList names = modFontLists::getFontNames(writingSystem);
    // When no names are found the old list stays.
    if (names.isEmpty())
        return;
    m_cboFontName->clear();
    m_cboFontName->addItems(names);
    // Filling an empty combo selects its first entry and so changes the text; the name in force is
    // put back, whether or not the new list has it.
    m_cboFontName->setEditText(m_current);
}

QList<QWidget*> wFontName::getControls() const { return {m_cboFontName}; }

// Completes the text against the box's own list. The new name is stored before it is signalled.
void wFontName::commit()
{
    QStringList names;
    for (int i = 0; i < m_cboFontName->count(); ++i)
        names << m_cboFontName->itemText(i);
    const QString completed = modFontLists::completeFontName(m_cboFontName->currentText(), names);
    if (!completed.isEmpty() && completed != m_current) {
        setFontName(completed);
        emit FontNameChanged(completed);
    } else {
        // Without a match, or when the match is the name already in force, the typed text is
        // replaced by that name and nothing is signalled.
        setFontName(m_current);
    }
}

bool wFontName::eventFilter(QObject* watched, QEvent* event)
{
    if (isCommitKey(event)) {
        commit();
        // Swallowed, so that Enter does not also press a dialog's default button. Loss of focus is
        // passed on below, since the widgets need it themselves.
        return true;
    }
    if (isLeaving(event, m_cboFontName))
        commit();
    return QWidget::eventFilter(watched, event);
}

// --- wFontSize ---------------------------------------------------------------------------------

wFontSize::wFontSize(QWidget* parent) : QWidget(parent), m_cboFontSize(editableCombo(QStringLiteral("cboFontSize"), this))
{
    m_cboFontSize->setToolTip(tr("Select the font size"));
    {
        clsEventLock lock(m_eventQueue);
        m_cboFontSize->addItems(modFontLists::getFontSizes());
        // addItems has just selected the first size; -1 clears that, so the box starts blank until
        // a size is set.
        m_cboFontSize->setCurrentIndex(-1);
    }
    m_cboFontSize->installEventFilter(this);
    m_cboFontSize->lineEdit()->installEventFilter(this);
    // Raised on each keystroke, so typing 12 reports 1 and then 12. A box emptied for retyping
    // reports nothing.
    connect(m_cboFontSize, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!m_eventQueue.isBusy() && !text.isEmpty())
            report(modFontLists::normaliseFontSize(text));
    });
    // A pick that changes the text raises both signals, and report drops the second as a repeat.
    connect(m_cboFontSize, &QComboBox::textActivated, this, [this](const QString& text) {
        if (!m_eventQueue.isBusy())
            report(modFontLists::normaliseFontSize(text));
    });
}

void wFontSize::setFontSize(int size)
{
    clsEventLock lock(m_eventQueue);
    const int normal = modFontLists::normaliseFontSize(QString::number(size));
    m_cboFontSize->setEditText(QString::number(normal));
    // Remembering the host's size keeps a later commit of the same size from signalling it back.
    m_reported = normal;
}

// Reads the text on show, not m_reported, so it follows typing too.
int wFontSize::getFontSize() const { return modFontLists::normaliseFontSize(m_cboFontSize->currentText()); }
QList<QWidget*> wFontSize::getControls() const { return {m_cboFontSize}; }

void wFontSize::report(int size)
{
    // A size already reported is no change.
    if (size == m_reported)
        return;
    // Stored before the signal, so a slot that sets another size is not overwritten afterwards.
    m_reported = size;
    emit FontSizeChanged(size);
}

void wFontSize::commit()
{
    if (m_eventQueue.isBusy())
        return;
    const int size = getFontSize();
    report(size);
    // Locked only after report, so that just the rewriting is silent. If "010" normalises to 10,
    // the box then shows "10".
    clsEventLock lock(m_eventQueue);
    if (m_cboFontSize->currentText() != QString::number(size))
        m_cboFontSize->setEditText(QString::number(size));
}

bool wFontSize::eventFilter(QObject* watched, QEvent* event)
{
    if (isCommitKey(event)) {
        commit();
        return true;
    }
    if (isLeaving(event, m_cboFontSize))
        commit();
    return QWidget::eventFilter(watched, event);
}

void wFontName::readProperties(const clsPropertyBag& bag)
{
    // The font name itself is not among the stored properties; it comes through setFontName.
    m_cboFontName->setEnabled(bag.readProperty(QStringLiteral("Enabled"), true).toBool());
    m_cboFontName->setToolTip(bag.readProperty(QStringLiteral("wkvToolTipText"), QStringLiteral("Select the font name")).toString());
}

void wFontName::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(QStringLiteral("Enabled"), m_cboFontName->isEnabled(), true);
    bag.writeProperty(QStringLiteral("wkvToolTipText"), m_cboFontName->toolTip(), QStringLiteral("Select the font name"));
}

void wFontSize::readProperties(const clsPropertyBag& bag)
{
    m_cboFontSize->setEnabled(bag.readProperty(QStringLiteral("Enabled"), true).toBool());
    m_cboFontSize->setToolTip(bag.readProperty(QStringLiteral("wkvToolTipText"), QStringLiteral("Select the font size")).toString());
}

void wFontSize::writeProperties(clsPropertyBag& bag) const
{
    // The defaults must stay equal to those in readProperties. The size is not stored.
    bag.writeProperty(QStringLiteral("Enabled"), m_cboFontSize->isEnabled(), true);
    bag.writeProperty(QStringLiteral("wkvToolTipText"), m_cboFontSize->toolTip(), QStringLiteral("Select the font size"));
}
