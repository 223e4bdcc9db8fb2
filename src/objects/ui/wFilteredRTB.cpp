/*
 * Shows the document of a RichTextBox in a text editor, restricts plain text to a character set,
 * and treats field and special tags as units when the caret moves or a key deletes. A key press
 * passes through executeKeyDown and the character mapping before the editor sees it; the resulting
 * change comes back through handleTextChange, is filtered and is then announced. m_queue guards
 * against feedback: code that moves the caret or rewrites text holds a clsEventLock, and the
 * handlers return early while the queue is busy. Positions exchanged with callers and with the box
 * are text positions and have to be converted before they are used on the document.
 */
#include "objects/ui/wFilteredRTB.h"

#include "base/clsPropertyBag.h"
#include "objects/modInputFilter.h"
#include "platform/DrawSurface.h"
#include "platform/recordset/clsEventLock.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {
// Since end is inclusive, a cursor selection that covers the tag runs from start to end + 1.
struct TagSpan {
    int start; // the first character
    int end;   // the last character
};

// The tags opened by open and closed by close, on one line each and not nested.
QList<TagSpan> tagsOf(const QString& text, const QString& open, const QString& close)
{
    QList<TagSpan> spans;
    int from = 0;
    while (true) {
        const int s = int(text.indexOf(open, from));
        if (s < 0)
            break;
        const int c = int(text.indexOf(close, s + int(open.size())));
        // Without a closing mark after this opening one there is none for a later opening one
        // either, so the scan can stop.
        if (c < 0)
            break;
        const QString inner = text.mid(s + open.size(), c - s - open.size());
        // The search resumes one character further on, so an inner opening mark gets its own
        // chance. In "<<a <<b>>" the first try spans 0 to 8 and is dropped because its inside
        // holds "<<"; the second starts at 4 and gives the span 4 to 8.
        if (inner.contains(open) || inner.contains(QChar::ParagraphSeparator) || inner.contains(QLatin1Char('\n'))) {
            from = s + 1;
            continue;
        }
        spans.append({s, c + int(close.size()) - 1});
        from = c + int(close.size());
    }
    return spans;
}

const QString kFieldOpen = QStringLiteral("<<");
const QString kFieldClose = QStringLiteral(">>");
const QString kSpecialOpen = QStringLiteral("[[");
const QString kSpecialClose = QStringLiteral("]]");

// A caret position strictly between two characters of the tag.
bool inside(const TagSpan& tag, int position) { return position > tag.start && position <= tag.end; }

// Widens [a, b) over the tags of one kind; true when it changed.
bool widen(const QList<TagSpan>& tags, int& a, int& b)
{
    // With a tag at 4 to 8, a bare caret at 6 becomes the selection 4 to 9. If a is 6 and b is 20,
    // inside a second tag at 18 to 24, the first loop moves only a to 4 and the second loop moves
    // b to 25. When the first loop has already set b just behind its tag, the second loop is not
    // needed.
    bool changed = false;
    bool endMoved = false;
    for (const TagSpan& tag : tags) {
        if (inside(tag, a)) {
            a = tag.start;
            if (b < tag.end + 1) {
                b = tag.end + 1;
                endMoved = true;
            }
            changed = true;
            break;
        }
    }
    if (!endMoved) {
        for (const TagSpan& tag : tags) {
            if (inside(tag, b)) {
                b = tag.end + 1;
                changed = true;
                break;
            }
        }
    }
    return changed;
}

// Both Enter keys give 13, which executeKeyDown tests along with 8 and 46; a code missing here
// would bypass the handling of tags or of Enter.
int keyCodeOf(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Escape: return 27;
    default: return event->key() < 0x100 ? event->key() : 0xFFFF & event->key();
    }
}

// Other modifiers, such as the keypad flag, are left out, so Enter on the keypad still arrives
// with shift 0 and counts as a plain Enter.
int shiftOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? wFilteredRTB::shShift : 0) | (modifiers & Qt::ControlModifier ? wFilteredRTB::shCtrl : 0)
           | (modifiers & Qt::AltModifier ? wFilteredRTB::shAlt : 0);
}
} // namespace

// ---- the editor

wFilteredTextEdit::wFilteredTextEdit(wFilteredRTB* owner) : QTextEdit(owner), m_owner(owner) {}

// executeKeyDown gets the code by reference, and a zero coming back swallows the key. Any other
// changed code has no effect, because the base class receives the original event. The call must
// come before the base handling, since it may select a whole tag that the base then deletes.
void wFilteredTextEdit::keyPressEvent(QKeyEvent* event)
{
    int keyCode = keyCodeOf(event);
    int shift = shiftOf(event->modifiers());
    m_owner->executeKeyDown(keyCode, shift);
    if (keyCode == 0) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (typed.size() == 1 && typed.at(0).isPrint()) {
        // A limit of 0 means no limit. A selection lets the character through because typing
        // replaces it, and keys without a printable character, such as Backspace, never get to
        // this test.
        if (m_owner->m_maxLength > 0 && !textCursor().hasSelection()
            && m_owner->m_box.getTextLength() >= m_owner->m_maxLength) {
            event->accept();
            return;
        }
        const QChar mapped = m_owner->mapTypedCharacter(typed.at(0));
        if (mapped != typed.at(0)) {
            textCursor().insertText(QString(mapped));
            event->accept();
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

void wFilteredTextEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class selects the word first and the selection handler widens that over an allowed
    // tag, so a listener already finds the whole tag selected.
    QTextEdit::mouseDoubleClickEvent(event);
    if (!m_owner->m_queue.isBusy())
        emit m_owner->eveDblClick();
}

void wFilteredTextEdit::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    // Only tabbing forward into a plain-text box selects its content; a mouse click keeps the
    // caret where the user put it.
    if (!m_owner->m_isRTF && event->reason() == Qt::TabFocusReason)
        selectAll();
}

// The text takes the format at the caret, and in plain mode the change then runs through
// applyInputFilter by way of textChanged.
void wFilteredTextEdit::insertFromMimeData(const QMimeData* source)
{
    // Only text is taken: a picture or another object never enters the value.
    if (source && source->hasText())
        textCursor().insertText(source->text());
}

// ---- the box

wFilteredRTB::wFilteredRTB(QWidget* parent) : QWidget(parent), m_edit(new wFilteredTextEdit(this))
{
    m_edit->setObjectName(QStringLiteral("rtbFilter"));
    m_edit->setDocument(m_box.document());
    m_edit->setAcceptRichText(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit);
    setMinimumSize(11, 21); // 165 by 315 twips
    // Caret moves and selection changes arrive by separate signals, and either can end inside a
    // tag. One user action may therefore run the handler twice.
    connect(m_edit, &QTextEdit::cursorPositionChanged, this, &wFilteredRTB::handleSelectionChange);
    connect(m_edit, &QTextEdit::selectionChanged, this, &wFilteredRTB::handleSelectionChange);
    connect(m_edit, &QTextEdit::textChanged, this, &wFilteredRTB::handleTextChange);
    // Going through the setters brings wrap mode, scroll bars and palette in line with the
    // members. The propertyChanged signals raised here reach nobody, as no host can be connected
    // yet.
    setMultiLine(false);
    setBackColor(m_backColor);
}

wFilteredRTB::~wFilteredRTB()
{
    // The editor shows the box's document; it must not outlive it.
    const QSignalBlocker blocker(m_edit);
    // Members are destroyed before the QWidget base deletes its children, so m_box would go while
    // m_edit still lives. The substitute document is a child of the editor and dies with it, and
    // the blocker keeps the swap from reaching the handlers.
    m_edit->setDocument(new QTextDocument(m_edit));
}

void wFilteredRTB::setEnabledState(bool enabled)
{
    setEnabled(enabled);
    m_edit->setEnabled(enabled);
    emit propertyChanged(QStringLiteral("wkvEnabled"));
}

bool wFilteredRTB::getLocked() const { return m_edit->isReadOnly(); }

void wFilteredRTB::setLocked(bool locked)
{
    m_edit->setReadOnly(locked);
    emit propertyChanged(QStringLiteral("wkvLocked"));
}

QFont wFilteredRTB::getBoxFont() const { return m_edit->font(); }

void wFilteredRTB::setBoxFont(const QFont& font)
{
    m_edit->setFont(font);
    emit propertyChanged(QStringLiteral("wkvFont"));
}

// Changes one attribute of the current font and goes through setBoxFont, so hosts see it as a
// change of wkvFont.
void wFilteredRTB::setFontBold(bool bold)
{
    QFont font = m_edit->font();
    font.setBold(bold);
    setBoxFont(font);
}

void wFilteredRTB::setFontItalic(bool italic)
{
    QFont font = m_edit->font();
    font.setItalic(italic);
    setBoxFont(font);
}

void wFilteredRTB::setForeColor(quint32 colour)
{
    m_foreColor = colour;
    applyForeColor();
    emit propertyChanged(QStringLiteral("wkvForeColor"));
}

void wFilteredRTB::setBackColor(quint32 colour)
{
    m_backColor = colour;
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Base, DrawSurface::toQColor(colour));
    m_edit->setPalette(palette);
    emit propertyChanged(QStringLiteral("wkvBackColor"));
}

void wFilteredRTB::setScrollBars(int mode)
{
    m_scrollBars = mode;
    applyScrollBars();
    emit propertyChanged(QStringLiteral("wkvScrollBars"));
}

// The mode is a bit mask: 1 allows the horizontal bar, 2 the vertical one, 3 both. Mode 1 in a
// multi-line box therefore also gives both.
void wFilteredRTB::applyScrollBars()
{
    // A multi-line box keeps its vertical bar as needed whatever the mode.
    m_edit->setHorizontalScrollBarPolicy((m_scrollBars & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_edit->setVerticalScrollBarPolicy(((m_scrollBars & 2) || m_multiLine) ? Qt::ScrollBarAsNeeded
                                                                           : Qt::ScrollBarAlwaysOff);
}

void wFilteredRTB::setMultiLine(bool multiLine)
{
    // Must be set before applyScrollBars, which reads it for the vertical bar. Line breaks already
    // in the text are not touched here.
    m_multiLine = multiLine;
    m_edit->setLineWrapMode(multiLine ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    applyScrollBars();
    emit propertyChanged(QStringLiteral("wkvMultiLine"));
}

QString wFilteredRTB::getBoxText() const
{
    // Called for its effect on the box rather than for its result, as in getText.
    m_box.document();
    return m_box.getText();
}

void wFilteredRTB::setBoxText(const QString& text)
{
    {
        // While this is held, handleTextChange ignores the change, so hosts hear propertyChanged
        // but no eveTextChanged. The scope ends before the filter, which takes a lock of its own.
        const clsEventLock lock(m_queue);
        m_box.setText(text);
        // If the box now holds another document, the editor has to be pointed at it, or it would
        // go on showing and editing the old one.
        if (m_edit->document() != m_box.document())
            m_edit->setDocument(m_box.document());
    }
    applyInputFilter();
    emit propertyChanged(QStringLiteral("wkvText"));
}

QString wFilteredRTB::getTextRTF() const
{
    m_box.document();
    return m_box.getTextRTF();
}

// Loads rich text whatever m_isRTF says. In plain mode the filter runs afterwards and, if it
// changes anything, rewrites the whole content as plain text.
void wFilteredRTB::setTextRTF(const QString& rtf)
{
    {
        const clsEventLock lock(m_queue);
        m_box.setTextRTF(rtf);
        if (m_edit->document() != m_box.document())
            m_edit->setDocument(m_box.document());
    }
    applyInputFilter();
    emit propertyChanged(QStringLiteral("wkvTextRTF"));
}

void wFilteredRTB::setToolTipText(const QString& text)
{
    m_edit->setToolTip(text);
    emit propertyChanged(QStringLiteral("wkvToolTipText"));
}

void wFilteredRTB::setMaxLength(int length)
{
    // A negative length is stored as 0, which means no limit. Text already in the box is not
    // shortened.
    m_maxLength = length < 0 ? 0 : length;
    emit propertyChanged(QStringLiteral("wkvMaxLength"));
}

void wFilteredRTB::setAccessKeys(const QString& keys)
{
    m_accessKeys = keys;
    emit propertyChanged(QStringLiteral("wkvAccessKeys"));
}

void wFilteredRTB::setAllowSCTag(bool allow)
{
    m_allowSCTag = allow;
    // The flag is an argument of the filter, so text already in the box is checked again at once.
    // In RTF mode the filter does nothing and the flag only affects how tags are handled.
    applyInputFilter();
    emit propertyChanged(QStringLiteral("wkvAllowSCTag"));
}

void wFilteredRTB::setAllowVFTag(bool allow)
{
    m_allowVFTag = allow;
    applyInputFilter();
    emit propertyChanged(QStringLiteral("wkvAllowVFTag"));
}

void wFilteredRTB::setIsRTF(bool isRtf)
{
    // Must be set before applyInputFilter, which returns at once in RTF mode. Switching to plain
    // mode thus filters text that was exempt until now.
    m_isRTF = isRtf;
    m_edit->setAcceptRichText(isRtf);
    applyInputFilter();
    emit propertyChanged(QStringLiteral("wkvIsRTF"));
}

void wFilteredRTB::setInputCharset(int filterType)
{
    m_inputCharset = filterType;
    // Mapping and filtering read only m_customCharset, so a predefined type copies its characters
    // there. For icCustom the present string stays in force until setCustomCharset replaces it.
    if (filterType != modInputFilter::icCustom)
        m_customCharset = modInputFilter::getInputCharset(filterType);
    applyInputFilter();
    emit propertyChanged(QStringLiteral("wkvInputCharset"));
}

void wFilteredRTB::setCustomCharset(const QString& charset)
{
    m_customCharset = charset;
    if (m_inputCharset == modInputFilter::icCustom)
        applyInputFilter();
    emit propertyChanged(QStringLiteral("wkvCustomCharset"));
}

// An empty set restricts nothing. With the set "ABC", a typed "b" becomes "B", while "x" comes
// back unchanged and, in plain mode, is left to applyInputFilter after the insertion. Only the
// letters A to Z change case.
QChar wFilteredRTB::mapTypedCharacter(QChar typed) const
{
    if (m_customCharset.isEmpty() || m_customCharset.contains(typed))
        return typed;
    if (typed >= QLatin1Char('A') && typed <= QLatin1Char('Z') && m_customCharset.contains(typed.toLower()))
        return typed.toLower();
    if (typed >= QLatin1Char('a') && typed <= QLatin1Char('z') && m_customCharset.contains(typed.toUpper()))
        return typed.toUpper();
    return typed;
}

// ---- positions: the box counts a line break as CR LF, the document as one separator

int wFilteredRTB::toTextPosition(int docPosition) const
{
    // Each earlier block adds one character for its line break. In "ab" and "cd" on two lines, the
    // "c" is at document position 3 in block 1, which gives text position 4. A position behind the
    // last block counts the breaks of the whole document.
    const QTextBlock block = m_edit->document()->findBlock(docPosition);
    return docPosition + (block.isValid() ? block.blockNumber() : m_edit->document()->blockCount() - 1);
}

// Finds the block whose text range holds the position. A position between CR and LF goes to the
// start of the next block: for "ab" and "cd" on two lines, text positions 3 and 4 both give
// document position 3. Anything past the end gives the last caret position.
int wFilteredRTB::toDocPosition(int textPosition) const
{
    const QTextDocument* doc = m_edit->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const int textStart = b.position() + b.blockNumber();
        const int length = b.length() - 1;
        if (textPosition <= textStart + length)
            return b.position() + std::max(0, textPosition - textStart);
        if (textPosition <= textStart + length + 1 && b.next().isValid())
            return b.next().position();
    }
    return std::max(0, doc->characterCount() - 1);
}

// Qt turns each block separator into a single line feed, so an index into this string is also a
// document position. The tag spans computed from it rely on that when they are used with a cursor.
QString wFilteredRTB::plainText() const { return m_edit->document()->toPlainText(); }

int wFilteredRTB::getSelStart() const { return toTextPosition(m_edit->textCursor().selectionStart()); }

// Collapses the selection, so callers must set the start before the length. No lock is held, so a
// caret landing inside an allowed tag is widened to the whole tag.
void wFilteredRTB::setSelStart(int start)
{
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(toDocPosition(std::max(0, start)));
    m_edit->setTextCursor(cursor);
}

int wFilteredRTB::getSelLength() const
{
    const QTextCursor cursor = m_edit->textCursor();
    return toTextPosition(cursor.selectionEnd()) - toTextPosition(cursor.selectionStart());
}

void wFilteredRTB::setSelLength(int length)
{
    QTextCursor cursor = m_edit->textCursor();
    const int start = cursor.selectionStart();
    // The length counts a line break as two characters, so the end is found through text
    // positions. For "ab" and "cd" on two lines, start 0 and length 4 select up to document
    // position 3.
    const int end = toDocPosition(toTextPosition(start) + std::max(0, length));
    cursor.setPosition(start);
    cursor.setPosition(std::min(end, m_edit->document()->characterCount() - 1), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(cursor);
}

// ---- the value

void wFilteredRTB::setText(const QString& text)
{
    // Held to the end of the method, so loading a value raises neither eveTextChanged nor
    // eveSelectionChanged. Unlike setBoxText, this method follows m_isRTF, resets the document
    // first, puts the caret at the start and does not emit propertyChanged.
    const clsEventLock lock(m_queue);
    // Read before the reset, so that the new document starts with the font the box had as its
    // default.
    const RtfCodec::CharFormat format = m_box.getDefaultFormat();
    QFont font(format.fontName);
    font.setPointSizeF(format.pointSize);
    m_box.resetDocument(font, DrawSurface::toQColor(m_foreColor));
    if (m_isRTF)
        m_box.setTextRTF(text);
    else
        m_box.setText(text);
    QTextDocument* document = m_box.document();
    if (m_edit->document() != document)
        m_edit->setDocument(document);
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(0);
    m_edit->setTextCursor(cursor);
    applyInputFilter();
}

QString wFilteredRTB::getText() const
{
    m_box.document(); // the editor changed it behind the box's back
    return m_isRTF ? m_box.getTextRTF() : m_box.getText();
}

bool wFilteredRTB::containsSCTags() const
{
    return m_allowSCTag && !tagsOf(getText(), kSpecialOpen, kSpecialClose).isEmpty();
}

// Differs from getText in that it first changes the document, so that no tag has formatting that
// varies partway through. The lock in unifyTagFormats keeps this from being reported as an edit.
QString wFilteredRTB::readValue()
{
    unifyTagFormats();
    return getText();
}

// Spaces and line breaks alone count as blank; a tag counts as text.
bool wFilteredRTB::isBlank() const { return plainText().trimmed().isEmpty(); }

// Replaces the selection, if there is one, and takes no lock, so the filter and eveTextChanged
// follow as they do for typing.
void wFilteredRTB::insertText(const QString& text)
{
    QTextCursor cursor = m_edit->textCursor();
    cursor.insertText(text);
    m_edit->setTextCursor(cursor);
}

void wFilteredRTB::clearText()
{
    QTextCursor cursor(m_edit->document());
    cursor.select(QTextCursor::Document);
    // Inserting an empty string over a full selection deletes it. No lock is taken, so the change
    // is announced like an edit by the user.
    cursor.insertText(QString());
}

// The box has a selection of its own, which is copied from the editor at each call. A caller that
// then moves it on the box has to bring it back with takeSelectionFromRTB. The box stays a member
// of this widget, so the pointer must not be deleted or outlive it.
RichTextBox* wFilteredRTB::getRTB()
{
    m_box.document();
    const QTextCursor cursor = m_edit->textCursor();
    const int start = toTextPosition(cursor.selectionStart());
    m_box.setSelStart(start);
    m_box.setSelLength(toTextPosition(cursor.selectionEnd()) - start);
    return &m_box;
}

void wFilteredRTB::takeSelectionFromRTB()
{
    // The selection is taken as the box has it: under the lock it is neither widened over tags nor
    // announced.
    const clsEventLock lock(m_queue);
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(toDocPosition(m_box.getSelStart()));
    cursor.setPosition(toDocPosition(m_box.getSelStart() + m_box.getSelLength()), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(cursor);
}

// ---- keys, selection and changes

void wFilteredRTB::executeKeyDown(int& keyCode, int& shift)
{
    // Only unmodified keys get special treatment. In a single-line box Enter turns into code 0,
    // which stops the line break, and eveKeyDown still follows with that 0. For Backspace and
    // Delete nothing is deleted here; at most a tag gets selected for the editor to remove. A
    // subscriber can swallow a key by setting its code to 0.
    if (shift == 0) {
        if (keyCode == 13 && !m_multiLine) {
            keyCode = 0;
            if (!m_queue.isBusy())
                emit eveEnterPressed();
        } else if (keyCode == 8) {
            handleDeleteKey(false);
        } else if (keyCode == 46) {
            handleDeleteKey(true);
        }
    }
    if (!m_queue.isBusy())
        emit eveKeyDown(keyCode, shift);
}

bool wFilteredRTB::isCaretInAllowedTag(int docPosition) const
{
    const QString text = plainText();
    if (m_allowVFTag)
        for (const TagSpan& tag : tagsOf(text, kFieldOpen, kFieldClose))
            if (inside(tag, docPosition))
                return true;
    if (m_allowSCTag)
        for (const TagSpan& tag : tagsOf(text, kSpecialOpen, kSpecialClose))
            if (inside(tag, docPosition))
                return true;
    return false;
}

void wFilteredRTB::handleDeleteKey(bool forward)
{
    QTextCursor cursor = m_edit->textCursor();
    // The editor deletes an existing selection as it stands, so no tag has to be looked for.
    if (cursor.hasSelection())
        return;
    const clsEventLock lock(m_queue);
    const int p = cursor.position();
    // q is the far side of the character about to go. With "<<Name>>" at 0 to 7 and the caret at
    // 8, Backspace gives q = 7, which lies inside the tag; the selection becomes 0 to 8 and the
    // key then removes the whole tag instead of one bracket.
    const int q = forward ? p + 1 : p - 1;
    if (q >= 0 && isCaretInAllowedTag(q)) {
        cursor.setPosition(q);
        m_edit->setTextCursor(cursor);
        adjustSelectionToTags();
    }
}

bool wFilteredRTB::widenSelectionToTags()
{
    QTextCursor cursor = m_edit->textCursor();
    int a = cursor.selectionStart();
    int b = cursor.selectionEnd();
    const QString text = plainText();
    bool changed = m_allowVFTag && widen(tagsOf(text, kFieldOpen, kFieldClose), a, b);
    if (!changed && m_allowSCTag)
        changed = widen(tagsOf(text, kSpecialOpen, kSpecialClose), a, b);
    if (changed) {
        // The anchor goes to the start and the caret to the end, so a widened selection runs
        // forward even if the user dragged backward.
        cursor.setPosition(a);
        cursor.setPosition(b, QTextCursor::KeepAnchor);
        m_edit->setTextCursor(cursor);
    }
    return changed;
}

void wFilteredRTB::adjustSelectionToTags()
{
    // Setting the cursor fires the selection signals again; the lock keeps them from re-entering
    // handleSelectionChange.
    const clsEventLock lock(m_queue);
    widenSelectionToTags();
}

void wFilteredRTB::executeSelectionChange()
{
    if (m_queue.isBusy())
        return;
    handleSelectionChange();
}

void wFilteredRTB::handleSelectionChange()
{
    if (m_queue.isBusy())
        return;
    {
        const clsEventLock lock(m_queue);
        // A locked box always has its whole text selected. The test comes first so that the cursor
        // is set only when it differs; the document's character count includes a final separator,
        // hence the minus 1.
        if (getLocked()) {
            QTextCursor cursor = m_edit->textCursor();
            if (cursor.selectionStart() != 0 || cursor.selectionEnd() != m_edit->document()->characterCount() - 1) {
                cursor.select(QTextCursor::Document);
                m_edit->setTextCursor(cursor);
            }
        } else {
            adjustSelectionToTags();
        }
    }
    // Emitted under a lock, so a subscriber that moves the caret does not start this handler
    // again. Changes it makes to the text during the signal are not filtered or announced by
    // handleTextChange either.
    const clsEventLock lock(m_queue);
    emit eveSelectionChanged();
}

void wFilteredRTB::handleTextChange()
{
    if (m_queue.isBusy())
        return;
    // Filtering comes first, so subscribers read the cleaned text. The rewrite happens under a
    // lock, so one edit gives one eveTextChanged.
    applyInputFilter();
    emit eveTextChanged();
}

void wFilteredRTB::applyInputFilter()
{
    // Rich text is exempt, because the rewrite below inserts plain text and would lose its
    // formatting.
    if (m_isRTF)
        return;
    const clsEventLock lock(m_queue);
    const QString text = plainText();
    const QString filtered = modInputFilter::filterText(text, m_customCharset, m_allowSCTag, m_allowVFTag);
    // Stopping here when nothing changed spares the document a full rewrite on each keystroke.
    if (filtered == text)
        return;
    QTextCursor cursor = m_edit->textCursor();
    // Saved as numbers because replacing the content moves the cursors. With digits only allowed,
    // typing "a" after "12" leaves the caret at 3; the filtered text ends at 2, so the caret is
    // clamped to 2.
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QTextCursor all(m_edit->document());
    all.select(QTextCursor::Document);
    all.insertText(filtered);
    const int last = m_edit->document()->characterCount() - 1;
    cursor.setPosition(std::min(start, last));
    cursor.setPosition(std::min(end, last), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(cursor);
}

void wFilteredRTB::applyForeColor()
{
    if (plainText().isEmpty() && m_isRTF)
        return;
    const clsEventLock lock(m_queue);
    QTextCursor all(m_edit->document());
    all.select(QTextCursor::Document);
    QTextCharFormat colour;
    colour.setForeground(DrawSurface::toQColor(m_foreColor));
    // Merging changes the colour alone and keeps font and other attributes, but it recolours the
    // whole text, including parts that had a colour of their own.
    all.mergeCharFormat(colour);
}

void wFilteredRTB::unifyTagFormats()
{
    if (!m_isRTF)
        return;
    const clsEventLock lock(m_queue);
    const QString text = plainText();
    QList<TagSpan> tags;
    if (m_allowVFTag)
        tags += tagsOf(text, kFieldOpen, kFieldClose);
    if (m_allowSCTag)
        tags += tagsOf(text, kSpecialOpen, kSpecialClose);
    // Setting formats does not change the text length, so the spans found beforehand stay valid
    // through the loop.
    for (const TagSpan& tag : tags) {
        QTextCursor cursor(m_edit->document());
        // A cursor reports the format of the character before it, so start + 1 yields that of the
        // first bracket. For a tag at 4, position 5 is asked.
        cursor.setPosition(tag.start + 1);
        const QTextCharFormat first = cursor.charFormat();
        cursor.setPosition(tag.start);
        cursor.setPosition(tag.end + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(first);
    }
}

// ---- design-time properties

namespace {
// Reading and writing both take their default for wkvFont from here, so the two agree. Without a
// parent the application's default font is used.
QString ambientFontOf(const QWidget* control)
{
    return (control->parentWidget() ? control->parentWidget()->font() : QFont()).toString();
}

// The stored font with all its attributes; one that does not read gives the ambient font.
QFont storedFont(const clsPropertyBag& bag, const QString& key, const QWidget* control)
{
    QFont font;
    if (!font.fromString(bag.readProperty(key, ambientFontOf(control)).toString()))
        font.fromString(ambientFontOf(control));
    return font;
}
} // namespace

// Each setter takes effect at once and emits propertyChanged, so the order of the calls matters.
void wFilteredRTB::readProperties(const clsPropertyBag& bag)
{
    setEnabledState(bag.readProperty(QStringLiteral("wkvEnabled"), true).toBool());
    setLocked(bag.readProperty(QStringLiteral("wkvLocked"), false).toBool());
    setBoxFont(storedFont(bag, QStringLiteral("wkvFont"), this));
    setForeColor(bag.readProperty(QStringLiteral("wkvForeColor"), 0u).toUInt());
    setBackColor(bag.readProperty(QStringLiteral("wkvBackColor"), 0xFFFFFFu).toUInt());
    setScrollBars(bag.readProperty(QStringLiteral("wkvScrollBars"), 0).toInt());
    setMultiLine(bag.readProperty(QStringLiteral("wkvMultiLine"), false).toBool());
    setBoxText(bag.readProperty(QStringLiteral("wkvText"), QString()).toString());
    // Loaded after wkvText into the same document; the other way round, the plain text would
    // replace the formatted one.
    setTextRTF(bag.readProperty(QStringLiteral("wkvTextRTF"), QString()).toString());
    setToolTipText(bag.readProperty(QStringLiteral("wkvToolTipText"), QString()).toString());
    setMaxLength(bag.readProperty(QStringLiteral("wkvMaxLength"), 0).toInt());
    setAccessKeys(bag.readProperty(QStringLiteral("wkvAccessKeys"), QString()).toString());
    setAllowSCTag(bag.readProperty(QStringLiteral("wkvAllowSCTag"), false).toBool());
    setAllowVFTag(bag.readProperty(QStringLiteral("wkvAllowVFTag"), false).toBool());
    setIsRTF(bag.readProperty(QStringLiteral("wkvIsRTF"), false).toBool());
    setInputCharset(bag.readProperty(QStringLiteral("wkvInputCharset"), 18).toInt());
    // Comes after the charset type, because setInputCharset overwrites m_customCharset for any
    // type but icCustom.
    setCustomCharset(bag.readProperty(QStringLiteral("wkvCustomCharset"), QString()).toString());
}

// Keys and defaults pair up with those in readProperties, such as 18 for wkvInputCharset, and have
// to be changed together.
void wFilteredRTB::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(QStringLiteral("wkvEnabled"), getEnabledState(), true);
    bag.writeProperty(QStringLiteral("wkvLocked"), getLocked(), false);
    bag.writeProperty(QStringLiteral("wkvFont"), getBoxFont().toString(), ambientFontOf(this));
    bag.writeProperty(QStringLiteral("wkvForeColor"), m_foreColor, 0u);
    bag.writeProperty(QStringLiteral("wkvBackColor"), m_backColor, 0xFFFFFFu);
    bag.writeProperty(QStringLiteral("wkvScrollBars"), m_scrollBars, 0);
    bag.writeProperty(QStringLiteral("wkvMultiLine"), m_multiLine, false);
    bag.writeProperty(QStringLiteral("wkvText"), getBoxText(), QString());
    // An empty box still has a rich-text header; it is stored as no text.
    bag.writeProperty(QStringLiteral("wkvTextRTF"), plainText().isEmpty() ? QString() : getTextRTF(), QString());
    bag.writeProperty(QStringLiteral("wkvToolTipText"), getToolTipText(), QString());
    bag.writeProperty(QStringLiteral("wkvMaxLength"), m_maxLength, 0);
    bag.writeProperty(QStringLiteral("wkvAccessKeys"), m_accessKeys, QString());
    bag.writeProperty(QStringLiteral("wkvAllowSCTag"), m_allowSCTag, false);
    bag.writeProperty(QStringLiteral("wkvAllowVFTag"), m_allowVFTag, false);
    bag.writeProperty(QStringLiteral("wkvIsRTF"), m_isRTF, false);
    bag.writeProperty(QStringLiteral("wkvInputCharset"), m_inputCharset, 18);
    bag.writeProperty(QStringLiteral("wkvCustomCharset"), m_customCharset, QString());
}
