/*
 * Offers a plain-text editor with a link above it that inserts special-character tags, and treats
 * each tag as one unit. Caret and selection changes go to keepTagsWhole, which widens a selection
 * over a tag, and the event filter sees the keys before the editor does, so that Backspace and
 * Delete can take a whole tag. Code that moves the caret for these purposes holds a lock on the
 * event queue, which stops the box from answering its own signals. Host settings are stored in and
 * read from a property bag.
 */
#include "controls/ui/wSCBox.h"

#include "base/modDialogs.h"
#include "base/clsPropertyBag.h"
#include "controls/ui/wHyperLabel.h"
#include "objects/modTaggedField.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modMessages.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace {
const QString kEnabled = QStringLiteral("Enabled");
const QString kToolTip = QStringLiteral("wkvToolTipText");
// At 15 twips a pixel, 345 / 15 gives the 23 above and 90 / 15 the 6 here.
constexpr int kLinkHeight = 23; // pixels: 345 twips
constexpr int kGap = 6;         // 90 twips
}

bool wSCTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    // Accepted so that a pasted object reaches insertFromMimeData and is refused there with a message.
    return source && !source->formats().isEmpty();
}

// Text wins: content that offers text next to other formats is inserted as plain text. The message
// appears just for content without text and names its first format.
void wSCTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source)
        return;
    if (source->hasText()) {
        insertPlainText(source->text());
        return;
    }
    const QStringList formats = source->formats();
    if (!formats.isEmpty())
        modMessages::showMsgOleObjectNotPastable(formats.first());
}

wSCBox::wSCBox(QWidget* parent)
    : QWidget(parent)
{
    m_wHyperLabel_SC = new wHyperLabel(this);
    m_wHyperLabel_SC->setObjectName(QStringLiteral("wHyperLabel_SC"));
    m_wHyperLabel_SC->setWkvText(QStringLiteral("Insert &Special Character..."));
    m_wHyperLabel_SC->setWkvForeColor(0x00C56A31);
    m_wHyperLabel_SC->setWkvFontSize(8.25);
    m_rtbSpecialChar = new wSCTextEdit(this);
    m_rtbSpecialChar->setObjectName(QStringLiteral("rtbSpecialChar"));
    m_rtbSpecialChar->setAcceptRichText(false);
    // Lets eventFilter see key presses before the editor handles them.
    m_rtbSpecialChar->installEventFilter(this);
    connect(m_wHyperLabel_SC, &wHyperLabel::Clicked, this, &wSCBox::insertSpecialCharacter);
    connect(m_rtbSpecialChar, &QTextEdit::cursorPositionChanged, this, &wSCBox::keepTagsWhole);
    connect(m_rtbSpecialChar, &QTextEdit::selectionChanged, this, &wSCBox::keepTagsWhole);
    connect(m_rtbSpecialChar, &QTextEdit::textChanged, this, [this] {
        if (!m_eventQueue.isBusy())
            emit textChange(getText());
    });
    resize(161, 50);
}

bool wSCBox::enabled() const { return m_rtbSpecialChar->isEnabled(); }

void wSCBox::setEnabled(bool enabled)
{
    applyEnabled(enabled);
    emit propertyChanged(kEnabled);
}

// Changes both controls without raising propertyChanged, which is why readProperties calls this
// and not setEnabled.
void wSCBox::applyEnabled(bool enabled)
{
    m_rtbSpecialChar->setEnabled(enabled);
    m_wHyperLabel_SC->enableUI(enabled);
}

QString wSCBox::wkvToolTipText() const { return m_rtbSpecialChar->toolTip(); }

void wSCBox::setWkvToolTipText(const QString& text)
{
    m_rtbSpecialChar->setToolTip(text);
    emit propertyChanged(kToolTip);
}

// Replaces the selection, if there is one, and leaves the caret behind the inserted text.
void wSCBox::insertText(const QString& text)
{
    QTextCursor cursor = m_rtbSpecialChar->textCursor();
    cursor.insertText(text);
    cursor.clearSelection();
    m_rtbSpecialChar->setTextCursor(cursor);
}

QString wSCBox::getText() const { return m_rtbSpecialChar->toPlainText(); }

QList<QWidget*> wSCBox::getControls() const { return {m_wHyperLabel_SC, m_rtbSpecialChar}; }

void wSCBox::insertSpecialCharacter()
{
    const QString tag = modDialogs::getLaunchers().showInsertSpecialCharDialog();
    if (!tag.isEmpty())
        insertText(tag);
}

// setTextCursor below raises the very signals that lead here; the busy test ends that second call
// at once.
void wSCBox::keepTagsWhole()
{
    if (m_eventQueue.isBusy())
        return;
    const clsEventLock lock(m_eventQueue);
    QTextCursor cursor = m_rtbSpecialChar->textCursor();
    int start = cursor.anchor();
    int end = cursor.position();
    // Noted before the call, which may change start and end. If a selection dragged from 9 back to
    // 4 is widened to 2 and 9, the anchor goes to 9 and the caret to 2, so the user can go on
    // dragging in the same direction.
    const bool backwards = end < start;
    if (!modTaggedField::selectSpecialTag(getText(), start, end))
        return;
    cursor.setPosition(backwards ? end : start);
    cursor.setPosition(backwards ? start : end, QTextCursor::KeepAnchor);
    m_rtbSpecialChar->setTextCursor(cursor);
}

// Deletes nothing itself: it selects the tag next to the caret, and the key press, passed on
// afterwards, removes the selection. With the caret at 12, Backspace tests position 11 and Delete
// 13. An existing selection is left as it is.
void wSCBox::takeTagWhole(int direction)
{
    QTextCursor cursor = m_rtbSpecialChar->textCursor();
    if (cursor.hasSelection())
        return;
    const clsEventLock lock(m_eventQueue);
    int start = 0, end = 0;
    if (!modTaggedField::isCaretInSpecialTag(getText(), cursor.position() + direction, start, end))
        return;
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    m_rtbSpecialChar->setTextCursor(cursor);
}

bool wSCBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_rtbSpecialChar && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // With Shift, Ctrl or Alt held, Backspace and Delete keep the editor's usual behaviour.
        // The keypad modifier is not tested, so the keypad's Delete counts as plain.
        const bool plain = (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!m_eventQueue.isBusy())
                emit enterPressed();
            // Swallows the key even when no signal is raised, so Enter puts no line break into the
            // text.
            return true;
        case Qt::Key_Backspace:
            if (plain)
                takeTagWhole(-1);
            break;
        case Qt::Key_Delete:
            if (plain)
                takeTagWhole(+1);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void wSCBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_wHyperLabel_SC->move(0, 0);
    const int top = m_wHyperLabel_SC->y() + m_wHyperLabel_SC->height() + kGap;
    // At the initial height of 50 this leaves 50 - 23 - 6 = 21 for the editor. Below 29 it turns
    // negative, and the editor then keeps its earlier height.
    const int height = this->height() - kLinkHeight - kGap;
    if (height >= 0)
        m_rtbSpecialChar->setGeometry(0, top, width(), height);
    else
        m_rtbSpecialChar->setGeometry(0, top, width(), m_rtbSpecialChar->height());
}

void wSCBox::readProperties(const clsPropertyBag& bag)
{
    applyEnabled(bag.readProperty(kEnabled, true).toBool());
    // Set on the editor directly, since setWkvToolTipText would report a change while the box is
    // merely being loaded.
    m_rtbSpecialChar->setToolTip(bag.readProperty(kToolTip, QString()).toString());
}

void wSCBox::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(kEnabled, enabled(), true);
    // Always written: the key has no default.
    bag.writeProperty(kToolTip, wkvToolTipText(), QVariant());
}
