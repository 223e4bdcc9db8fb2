/*
 * Holds a line edit to the characters of one allowed set. Printable keys are converted one by one
 * in eventFilter before they reach the box, while pasted or otherwise inserted text is cleaned
 * afterwards by onTextChanged. Both paths use m_allowedSet, and applyFilter does the rewriting
 * with m_eventQueue locked, so the box's own rewrites are not taken for the user's. m_knownText
 * holds the text last set or reported; setText and the two filter setters store it again after
 * their silent rewrite, and textChanged is raised only when the filtered text differs from it.
 */
#include "controls/ui/wFilteredText.h"

#include "base/clsPropertyBag.h"
#include "controls/ColorUtilities.h"

#include "controls/modFilterSets.h"
#include "platform/recordset/clsEventLock.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
// No limit: the line edit's own largest length.
constexpr int kUnlimited = 32767;
}

wFilteredText::wFilteredText(QWidget* parent)
    : QWidget(parent), m_txtFilter(new QLineEdit(this)), m_allowedSet(QString::fromLatin1(modFilterSets::kDefaultCustomSet))
{
    m_txtFilter->setObjectName(QStringLiteral("txtFilter"));
    m_txtFilter->setProperty("Tag", QStringLiteral("DNT"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_txtFilter);
    setFocusProxy(m_txtFilter);
    m_txtFilter->installEventFilter(this);
    connect(m_txtFilter, &QLineEdit::textChanged, this, &wFilteredText::onTextChanged);
}

bool wFilteredText::wkvIsMasked() const { return m_txtFilter->echoMode() == QLineEdit::Password; }

void wFilteredText::setWkvIsMasked(bool masked)
{
    m_txtFilter->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    // Qt reads the number as a Unicode code point, and 42 is the asterisk. The empty sheet gives
    // the style's own masking character back.
    m_txtFilter->setStyleSheet(masked ? QStringLiteral("lineedit-password-character: 42") : QString());
}

int wFilteredText::wkvMaxLength() const
{
    // The internal limit reads back as 0, so "no limit" survives a round trip: 0 is set as 32767
    // and returned as 0.
    return m_txtFilter->maxLength() >= kUnlimited ? 0 : m_txtFilter->maxLength();
}

void wFilteredText::setWkvMaxLength(int length) { m_txtFilter->setMaxLength(length > 0 ? length : kUnlimited); }
QString wFilteredText::wkvToolTipText() const { return m_txtFilter->toolTip(); }
void wFilteredText::setWkvToolTipText(const QString& text) { m_txtFilter->setToolTip(text); }

void wFilteredText::setWkvFilterType(int filterType)
{
    m_filterType = filterType;
    // The custom type, like a number that is not a known type, brings no set of its own, so the
    // set in force stays.
    if (filterType != modFilterSets::ftCustom && modFilterSets::isKnownType(filterType))
        m_allowedSet = modFilterSets::getTypeSet(filterType);
    applyFilter();
    // The host made this change, so the shortened text counts as known and textChanged is not
    // raised for it.
    m_knownText = m_txtFilter->text();
}

void wFilteredText::setWkvFilterString(const QString& allowedSet)
{
    QString set = allowedSet;
    // A blank set does not clear the filter: it is ignored while a set is in force, and becomes
    // the default set only when there is none.
    if (set.trimmed().isEmpty()) {
        if (!m_allowedSet.isEmpty())
            return;
        set = QString::fromLatin1(modFilterSets::kDefaultCustomSet);
    }
    // With a type other than custom the set belongs to the type, and the string is dropped.
    if (m_filterType == modFilterSets::ftCustom) {
        m_allowedSet = set;
        applyFilter();
        m_knownText = m_txtFilter->text();
    }
}

bool wFilteredText::Locked() const { return m_txtFilter->isReadOnly(); }
void wFilteredText::setLocked(bool locked) { m_txtFilter->setReadOnly(locked); }

void wFilteredText::setText(const QString& text)
{
    clsEventLock lock(m_eventQueue);
    m_txtFilter->setText(text);
    applyFilter();
    // Stores the text after filtering, not the host's argument, because onTextChanged compares the
    // next edit with what the box really shows.
    m_knownText = m_txtFilter->text();
}

QString wFilteredText::getText() const { return m_txtFilter->text(); }
void wFilteredText::selectAll() { m_txtFilter->selectAll(); }
QList<QWidget*> wFilteredText::getControls() const { return {m_txtFilter}; }

void wFilteredText::applyFilter()
{
    clsEventLock lock(m_eventQueue);
    const QString text = m_txtFilter->text();
    const QString kept = modFilterSets::filterText(text, m_allowedSet);
    // Leaving clean text alone matters, because setText would clear the undo history and move the
    // caret on each key.
    if (kept == text)
        return;
    // Caret and selection are read first, since setText puts the caret at the end and drops the
    // selection. With only letters allowed, "ab1cd" with the caret at 5 becomes "abcd" with the
    // caret at 4.
    const int caret = m_txtFilter->cursorPosition();
    const int selection = m_txtFilter->selectedText().size();
    m_txtFilter->setText(kept);
    const int start = std::min<int>(caret, kept.size());
    m_txtFilter->setCursorPosition(start);
    if (selection > 0)
        m_txtFilter->setSelection(start, std::min<int>(selection, kept.size() - start));
}

void wFilteredText::onTextChanged()
{
    if (m_eventQueue.isBusy())
        return;
    applyFilter();
    // With digits allowed and "12" known, a typed "x" gives "12x", which is filtered back to "12":
    // nothing is reported.
    if (m_txtFilter->text() == m_knownText)
        return;
    m_knownText = m_txtFilter->text();
    emit textChanged();
}

bool wFilteredText::eventFilter(QObject* watched, QEvent* event)
{
    // Queued so that it runs after the line edit has handled the focus event and the mouse press
    // behind it, which would otherwise place the caret and undo the selection.
    if (watched == m_txtFilter && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(m_txtFilter, &QLineEdit::selectAll, Qt::QueuedConnection);
    if (watched == m_txtFilter && event->type() == QEvent::FocusOut) {
        clsEventLock lock(m_eventQueue);
        applyFilter();
    }
    if (watched == m_txtFilter && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys held with Ctrl, Alt or Meta pass untouched; if they insert text, as a paste does,
        // onTextChanged filters it.
        const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (!shortcut && text.size() == 1 && text.at(0).isPrint() && !m_txtFilter->isReadOnly()) {
            const QChar converted = modFilterSets::convertCharacter(text.at(0), m_allowedSet);
            if (converted != text.at(0)) {
                // insert replaces the selection and respects the maximum length as typing does,
                // and returning true keeps the original character from being entered as well. A
                // character that needs no conversion goes on to the line edit.
                m_txtFilter->insert(QString(converted));
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

namespace {
// Red lies in the lowest byte and blue in the third, so a plain value of 0x0000FF is pure red.
QColor colourOf(quint32 value)
{
    const quint32 c = ColorUtilities::plainColor(value);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Packs in the byte order colourOf reads. If plainColor changed a value on the way in, the changed
// colour is what comes back.
quint32 valueOf(const QColor& colour) { return quint32(colour.red() | (colour.green() << 8) | (colour.blue() << 16)); }

// The default for "Font" in both reading and writing: the parent's font, or the control's own when
// it has no parent.
QString ambientFont(const QWidget* control)
{
    return (control->parentWidget() ? control->parentWidget()->font() : control->font()).toString();
}
}

void wFilteredText::readProperties(const clsPropertyBag& bag)
{
    // Held for the whole read, so loading a stored text or filter does not raise textChanged.
    const clsEventLock lock(m_eventQueue);
    setLocked(bag.readProperty(QStringLiteral("Locked"), false).toBool());
    QFont font;
    if (!font.fromString(bag.readProperty(QStringLiteral("Font"), ambientFont(this)).toString()))
        font.fromString(ambientFont(this));
    // These two keys overrule whatever weight and slant the font string carries.
    font.setBold(bag.readProperty(QStringLiteral("FontBold"), false).toBool());
    font.setItalic(bag.readProperty(QStringLiteral("FontItalic"), false).toBool());
    m_txtFilter->setFont(font);
    QPalette palette = m_txtFilter->palette();
    palette.setColor(QPalette::Text, colourOf(bag.readProperty(QStringLiteral("ForeColor"), 0u).toUInt()));
    palette.setColor(QPalette::Base, colourOf(bag.readProperty(QStringLiteral("BackColor"), 0xFFFFFFu).toUInt()));
    m_txtFilter->setPalette(palette);
    m_txtFilter->setEnabled(bag.readProperty(QStringLiteral("Enabled"), true).toBool());
    setWkvToolTipText(bag.readProperty(QStringLiteral("wkvToolTipText"), QString()).toString());
    setWkvMaxLength(bag.readProperty(QStringLiteral("wkvMaxLength"), 255).toInt());
    // The string comes before the type: a known type other than custom then replaces the set, and
    // the custom type keeps the one in force. The text comes last, so it meets the final filter
    // and maximum length.
    setWkvFilterString(bag.readProperty(QStringLiteral("wkvFilterString"),
                                        QString::fromLatin1(modFilterSets::kDefaultCustomSet)).toString());
    setWkvFilterType(bag.readProperty(QStringLiteral("wkvFilterType"), 0).toInt());
    setText(bag.readProperty(QStringLiteral("Text"), QString()).toString());
}

void wFilteredText::writeProperties(clsPropertyBag& bag) const
{
    const QFont font = m_txtFilter->font();
    // Bold and italic are stored under their own keys, so the font string is written without them.
    QFont plain = font;
    plain.setBold(false);
    plain.setItalic(false);
    // Each default below equals the one readProperties uses for that key, so a key missing because
    // it held its default reads back unchanged.
    bag.writeProperty(QStringLiteral("Locked"), Locked(), false);
    bag.writeProperty(QStringLiteral("Font"), plain.toString(), ambientFont(this));
    bag.writeProperty(QStringLiteral("FontBold"), font.bold(), false);
    bag.writeProperty(QStringLiteral("FontItalic"), font.italic(), false);
    bag.writeProperty(QStringLiteral("ForeColor"), valueOf(m_txtFilter->palette().color(QPalette::Text)), 0u);
    bag.writeProperty(QStringLiteral("BackColor"), valueOf(m_txtFilter->palette().color(QPalette::Base)), 0xFFFFFFu);
    bag.writeProperty(QStringLiteral("Text"), getText(), QString());
    bag.writeProperty(QStringLiteral("Enabled"), m_txtFilter->isEnabled(), true);
    bag.writeProperty(QStringLiteral("wkvToolTipText"), wkvToolTipText(), QString());
    bag.writeProperty(QStringLiteral("wkvMaxLength"), wkvMaxLength(), 255);
    bag.writeProperty(QStringLiteral("wkvFilterType"), m_filterType, 0);
    bag.writeProperty(QStringLiteral("wkvFilterString"), m_allowedSet, QString::fromLatin1(modFilterSets::kDefaultCustomSet));
}
