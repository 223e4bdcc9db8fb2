/*
 * Three widgets: a date box, a time box, and a pair of the two that gives its host one value. Each
 * box keeps a stored value, which its getter returns, and the last reported value, against which
 * leaveBox decides whether anything is new. Typed text runs through a DateUtilities parser into
 * the stored value, is written back in standard form and goes out through report, which emits
 * eveChanged. Values set from code update stored and reported together and emit nothing. The pair
 * listens to both boxes and joins the half that changed with the stored value of the other.
 */
#include "controls/ui/wDateTime.h"

#include "base/clsPropertyBag.h"
#include "controls/ui/modControlFont.h"

#include "base/modDialogs.h"
#include "controls/DateUtilities.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QToolButton>

namespace {
// Both sizes are twips at 15 to the pixel: 1500 / 15 = 100 and 90 / 15 = 6.
constexpr int kTimeWidth = 100; // pixels: 1500 twips
constexpr int kGap = 6;         // 90 twips

// A calendar page: a grid of day cells with one cell highlighted.
QIcon calendarIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.fillRect(1, 1, 14, 14, Qt::white);
    p.fillRect(1, 1, 14, 3, QColor(0x80, 0, 0));
    p.setPen(Qt::gray);
    for (int x = 4; x < 15; x += 3)
        p.drawLine(x, 4, x, 14);
    for (int y = 7; y < 15; y += 3)
        p.drawLine(1, y, 14, y);
    p.fillRect(8, 8, 2, 2, QColor(0, 0, 0x80));
    p.setPen(Qt::black);
    // An outline of size 15 covers pixels 0 to 15, so it reaches the last row and column of the
    // 16.
    p.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

// Text that holds no date or time stays as typed, in red, until it is corrected.
void setInvalidLook(QWidget* box, bool invalid)
{
    // An empty sheet removes the red, along with any other style sheet set on the box itself.
    box->setStyleSheet(invalid ? QStringLiteral("color: red") : QString());
}

// A variant can be without a type, or have a type and still be null; both count as no date or
// time.
bool isEmpty(const QVariant& value) { return !value.isValid() || value.isNull(); }
} // namespace

// --- wDate -------------------------------------------------------------------------------------

wDate::wDate(QWidget* parent) : QWidget(parent), m_txtDate(new QLineEdit(this)), m_cmdSelectDate(new QToolButton(this))
{
    m_txtDate->setObjectName(QStringLiteral("txtDate"));
    m_cmdSelectDate->setObjectName(QStringLiteral("cmdSelectDate"));
    m_txtDate->setProperty("Tag", QStringLiteral("DNT"));
    m_cmdSelectDate->setProperty("Tag", QStringLiteral("DNT"));
    m_cmdSelectDate->setIcon(calendarIcon());
    m_cmdSelectDate->setFixedSize(21, 21);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_txtDate, 1);
    layout->addWidget(m_cmdSelectDate);
    setMinimumSize(87, 21);
    setFocusProxy(m_txtDate);
    m_txtDate->installEventFilter(this);
    // Enter and a later loss of focus both run leaveBox; the second run finds the date already
    // reported and stays silent.
    connect(m_txtDate, &QLineEdit::returnPressed, this, &wDate::leaveBox);
    connect(m_cmdSelectDate, &QToolButton::clicked, this,
            [this] { takeSelectorAnswer(modDialogs::getLaunchers().showDateSelector(m_stored)); });
}

// Stored and reported are set alike, so loading a date raises no event and the next typed date is
// compared with this one.
void wDate::setDate(const QVariant& value)
{
    m_stored = DateUtilities::parseDate(value);
    m_reported = m_stored;
    m_txtDate->setText(DateUtilities::formatDate(m_stored));
    showInvalid(false);
}

void wDate::setLocked(bool locked)
{
    m_txtDate->setReadOnly(locked);
    updateButton();
}

// The read-only flag of the text box is the lock itself; there is no second field to keep in step.
bool wDate::getLocked() const { return m_txtDate->isReadOnly(); }
QList<QWidget*> wDate::getControls() const { return {m_txtDate, m_cmdSelectDate}; }

// An empty answer leaves the date alone. Since setDate is silent, report has to be called here,
// and it runs without a comparison, even for the date already shown.
void wDate::takeSelectorAnswer(const QVariant& answer)
{
    if (isEmpty(answer))
        return;
    setDate(answer);
    report(m_stored);
}

// Blank text empties the date, unreadable text turns red and changes nothing else, and a readable
// date is stored, reformatted and reported if new. Example: after 5 March was reported, "abc"
// turns red while getDate still answers 5 March; typing 5 March again clears the red without an
// event.
void wDate::leaveBox()
{
    const QString text = m_txtDate->text();
    if (text.trimmed().isEmpty()) {
        m_stored = QVariant();
        showInvalid(false);
        // Leaving a box that was already reported as empty raises nothing.
        if (!isEmpty(m_reported))
            report(QVariant());
        return;
    }
    const QVariant read = DateUtilities::parseDate(text);
    if (isEmpty(read)) {
        showInvalid(true);
        return;
    }
    m_stored = read;
    m_txtDate->setText(DateUtilities::formatDate(m_stored));
    showInvalid(false);
    if (m_stored != m_reported)
        report(m_stored);
}

void wDate::report(const QVariant& value)
{
    // Recorded before the signal, so a slot that moves the focus and so runs leaveBox again does
    // not cause a second report.
    m_reported = value;
    emit eveChanged(value);
}

void wDate::showInvalid(bool invalid)
{
    m_invalid = invalid;
    setInvalidLook(m_txtDate, invalid);
}

void wDate::updateButton() { m_cmdSelectDate->setEnabled(isEnabled() && !m_txtDate->isReadOnly()); }

void wDate::changeEvent(QEvent* event)
{
    // Disabling the button directly marks it as disabled in its own right, and Qt does not lift
    // that when the parent is enabled again, so updateButton must run on each change.
    if (event->type() == QEvent::EnabledChange)
        updateButton();
    QWidget::changeEvent(event);
}

bool wDate::eventFilter(QObject* watched, QEvent* event)
{
    // Queued, because a mouse press that brings the focus is handled after this event and would
    // drop a selection made now.
    if (watched == m_txtDate && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(m_txtDate, &QLineEdit::selectAll, Qt::QueuedConnection);
    else if (watched == m_txtDate && event->type() == QEvent::FocusOut)
        leaveBox();
    return QWidget::eventFilter(watched, event);
}

// --- wTime -------------------------------------------------------------------------------------

wTime::wTime(QWidget* parent) : QWidget(parent), m_cboTime(new QComboBox(this))
{
    m_cboTime->setObjectName(QStringLiteral("cboTime"));
    m_cboTime->setProperty("Tag", QStringLiteral("DNT"));
    m_cboTime->setEditable(true);
    // Without this, Qt could add typed times to the list of hours.
    m_cboTime->setInsertPolicy(QComboBox::NoInsert);
    // The default completer could extend a half-typed time into one of the listed hours.
    m_cboTime->setCompleter(nullptr);
    for (int hour = 0; hour < 24; ++hour)
        m_cboTime->addItem(DateUtilities::formatTime(QTime(hour, 0)));
    // Qt selects the first item added to an empty list, so the box would otherwise start at hour 0
    // instead of blank.
    m_cboTime->setCurrentIndex(-1);
    m_cboTime->setEditText(QString());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_cboTime);
    setMinimumSize(87, 21);
    setFocusProxy(m_cboTime);
    m_cboTime->installEventFilter(this);
    m_cboTime->lineEdit()->installEventFilter(this);
    // A pick is a whole change and is reported at once; typed text when the box is left or on Enter.
    connect(m_cboTime, &QComboBox::textActivated, this, &wTime::onPicked);
}

void wTime::initializeTime(const QVariant& value, bool hoursAlone)
{
    // Set before setTime, which parses with it; leaveBox uses it later for typed text as well.
    m_hoursAlone = hoursAlone;
    setTime(value);
}

void wTime::setTime(const QVariant& value)
{
    // While the flag is up, onPicked does nothing. The guard restores the former state, so a host
    // calling setTime from eveChanged during leaveBox does not lower the flag early.
    QScopedValueRollback<bool> guard(m_settingUp, true);
    m_stored = DateUtilities::parseTime(value, m_hoursAlone);
    m_reported = m_stored;
    m_cboTime->setEditText(DateUtilities::formatForDisplay(DateUtilities::formatTime(m_stored)));
    showInvalid(false);
}

void wTime::setLocked(bool locked)
{
    m_locked = locked;
    m_cboTime->lineEdit()->setReadOnly(locked);
}

QList<QWidget*> wTime::getControls() const { return {m_cboTime}; }

void wTime::onPicked(const QString& text)
{
    if (m_settingUp)
        return;
    // List entries are full times written by formatTime, so the hours-alone reading is not applied
    // to them.
    const QVariant picked = DateUtilities::parseTime(text, false);
    if (isEmpty(picked) || picked == m_reported)
        return;
    m_stored = picked;
    showInvalid(false);
    report(picked);
}

// Same three outcomes as in wDate, but the text is read with the hours-alone setting given to
// initializeTime.
void wTime::leaveBox()
{
    QScopedValueRollback<bool> guard(m_settingUp, true);
    const QString text = m_cboTime->currentText();
    if (text.trimmed().isEmpty()) {
        m_stored = QVariant();
        showInvalid(false);
        if (!isEmpty(m_reported))
            report(QVariant());
        return;
    }
    const QVariant read = DateUtilities::parseTime(text, m_hoursAlone);
    if (isEmpty(read)) {
        showInvalid(true);
        return;
    }
    m_stored = read;
    m_cboTime->setEditText(DateUtilities::formatForDisplay(DateUtilities::formatTime(m_stored)));
    showInvalid(false);
    if (m_stored != m_reported)
        report(m_stored);
}

void wTime::report(const QVariant& value)
{
    m_reported = value;
    emit eveChanged(value);
}

void wTime::showInvalid(bool invalid)
{
    m_invalid = invalid;
    setInvalidLook(m_cboTime, invalid);
}

bool wTime::eventFilter(QObject* watched, QEvent* event)
{
    // Blocks the arrow and the wheel, which would change the time despite the lock. Presses in the
    // inner line edit pass, so locked text can still be selected.
    if (m_locked && watched == m_cboTime
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick
            || event->type() == QEvent::Wheel))
        return true;
    if (!m_locked && event->type() == QEvent::KeyPress
        && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return
            || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter)) {
        // Enter is consumed here, so it does not go on to the combo box or a dialog's default
        // button.
        leaveBox();
        return true;
    }
    if (m_locked && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_F4 || key == Qt::Key_PageUp
            || key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End)
            return true;
    }
    // Focus that stays in the combo box or moves to its open list does not count as leaving.
    if (event->type() == QEvent::FocusOut && !m_cboTime->hasFocus() && !m_cboTime->view()->isVisible())
        leaveBox();
    return QWidget::eventFilter(watched, event);
}

// --- wDateTime ---------------------------------------------------------------------------------

wDateTime::wDateTime(QWidget* parent) : QWidget(parent), m_wDate1(new wDate(this)), m_wTime1(new wTime(this))
{
    m_wDate1->setObjectName(QStringLiteral("wDate1"));
    m_wTime1->setObjectName(QStringLiteral("wTime1"));
    m_wTime1->setFixedWidth(kTimeWidth);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kGap);
    layout->addWidget(m_wDate1, 1);
    layout->addWidget(m_wTime1);
    layout->addStretch(0);
    setMinimumSize(kTimeWidth, 21);
    // The signal carries the new half; the other half comes from its box's stored value.
    connect(m_wDate1, &wDate::eveChanged, this, [this](const QVariant& date) { combine(date, m_wTime1->getTime()); });
    connect(m_wTime1, &wTime::eveChanged, this, [this](const QVariant& time) { combine(m_wDate1->getDate(), time); });
    setDateTimeOption(DateUtilities::dtoDateAndTime);
}

// Both boxes take their part from the same value, and neither raises an event.
void wDateTime::setValue(const QVariant& value, bool hoursAlone)
{
    m_wDate1->setDate(value);
    m_wTime1->initializeTime(value, hoursAlone);
}

// Builds the value from the stored parts, not from text still being typed. With both parts shown,
// the date text and time text are joined by a space and parsed as one.
QVariant wDateTime::getValue() const
{
    QString text;
    if (DateUtilities::isDatePartShown(m_option))
        text = DateUtilities::formatDate(m_wDate1->getDate());
    if (DateUtilities::isTimePartShown(m_option)) {
        if (DateUtilities::isDatePartShown(m_option))
            text += QLatin1Char(' ');
        text += DateUtilities::formatTime(m_wTime1->getTime());
    }
    return DateUtilities::parseDateTime(text);
}

// Hiding a box keeps its stored value; getValue, combine and hasInvalidText leave it out by
// checking the option.
void wDateTime::setDateTimeOption(int option)
{
    m_option = DateUtilities::checkDateTimeOption(option);
    m_wDate1->setVisible(DateUtilities::isDatePartShown(m_option));
    m_wTime1->setVisible(DateUtilities::isTimePartShown(m_option));
}

bool wDateTime::hasInvalidText() const
{
    return (DateUtilities::isDatePartShown(m_option) && m_wDate1->hasInvalidText())
           || (DateUtilities::isTimePartShown(m_option) && m_wTime1->hasInvalidText());
}

void wDateTime::setLocked(bool locked)
{
    m_wDate1->setLocked(locked);
    m_wTime1->setLocked(locked);
}

// The date box answers for both, since setLocked gives them the same state.
bool wDateTime::getLocked() const { return m_wDate1->getLocked(); }
QList<QWidget*> wDateTime::getControls() const { return {m_wDate1, m_wTime1}; }

void wDateTime::combine(const QVariant& date, const QVariant& time)
{
    // Only the shown parts make the value, so an emptied date never comes out as the base date.
    const QVariant d = DateUtilities::isDatePartShown(m_option) ? date : QVariant();
    const QVariant t = DateUtilities::isTimePartShown(m_option) ? time : QVariant();
    if (isEmpty(d) && isEmpty(t)) {
        emit eveChanged(QVariant());
        return;
    }
    // A missing half is filled in: 14:30 without a date becomes the base date at 14:30, and 5
    // March without a time becomes 5 March at 0:00.
    const QDate day = isEmpty(d) ? DateUtilities::baseDate() : d.toDateTime().date();
    const QTime clock = isEmpty(t) ? QTime(0, 0) : t.toDateTime().time();
    emit eveChanged(QDateTime(day, clock));
}

void wDate::readProperties(const clsPropertyBag& bag)
{
    // The key and its default must match those in writeProperties, or a saved state would load
    // differently.
    setEnabled(bag.readProperty(QStringLiteral("Enabled"), true).toBool());
    modControlFont::readFont(this, bag, QStringLiteral("ControlFont"));
}

void wDate::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(QStringLiteral("Enabled"), isEnabled(), true);
    modControlFont::writeFont(this, bag, QStringLiteral("ControlFont"));
}

void wTime::readProperties(const clsPropertyBag& bag)
{
    setEnabled(bag.readProperty(QStringLiteral("Enabled"), true).toBool());
    // The time box and the pair keep their font under "Font", the date box under "ControlFont".
    modControlFont::readFont(this, bag, QStringLiteral("Font"));
}

void wTime::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(QStringLiteral("Enabled"), isEnabled(), true);
    modControlFont::writeFont(this, bag, QStringLiteral("Font"));
}

void wDateTime::readProperties(const clsPropertyBag& bag)
{
    // Qt passes the enabled state on to both boxes, whose dates and times are not saved here.
    setEnabled(bag.readProperty(QStringLiteral("Enabled"), true).toBool());
    modControlFont::readFont(this, bag, QStringLiteral("Font"));
}

void wDateTime::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(QStringLiteral("Enabled"), isEnabled(), true);
    modControlFont::writeFont(this, bag, QStringLiteral("Font"));
}
