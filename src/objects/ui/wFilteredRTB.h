#pragma once

#include "platform/RichTextBox.h"
#include "platform/recordset/clsEventQueue.h"

#include <QFont>
#include <QTextEdit>
#include <QWidget>

class clsPropertyBag;
class wFilteredRTB;

// The editor of the box: it hands its keys, double-clicks and focus to the box first.
class wFilteredTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit wFilteredTextEdit(wFilteredRTB* owner);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    wFilteredRTB* m_owner;
};

// A rich-text box that keeps only the characters of an allowed set, treats field tags "<<…>>" and
// special tags "[[…]]" as units (a caret never rests inside one; Backspace and Delete take a
// whole tag) and gives its value as plain text or rich text. Selection positions count a line
// break as two characters, as the rich-text box's plain text does.
class wFilteredRTB : public QWidget
{
    Q_OBJECT
public:
    // Shift states: a sum of these.
    enum Shift : int { shShift = 1, shCtrl = 2, shAlt = 4 };

    explicit wFilteredRTB(QWidget* parent = nullptr);
    ~wFilteredRTB() override;

    // Design-time properties; each setter reports its key through propertyChanged.
    bool getEnabledState() const { return !testAttribute(Qt::WA_Disabled); }
    void setEnabledState(bool enabled);
    bool getLocked() const;
    void setLocked(bool locked);
    QFont getBoxFont() const;
    void setBoxFont(const QFont& font);
    bool getFontBold() const { return getBoxFont().bold(); }
    void setFontBold(bool bold);
    bool getFontItalic() const { return getBoxFont().italic(); }
    void setFontItalic(bool italic);
    quint32 getForeColor() const { return m_foreColor; }
    void setForeColor(quint32 colour);
    quint32 getBackColor() const { return m_backColor; }
    void setBackColor(quint32 colour);
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    int getScrollBars() const { return m_scrollBars; }
    void setScrollBars(int mode);
    bool getMultiLine() const { return m_multiLine; }
    void setMultiLine(bool multiLine);
    // The inner box's plain text and rich text, whatever the value's mode.
    QString getBoxText() const;
    void setBoxText(const QString& text);
    QString getTextRTF() const;
    void setTextRTF(const QString& rtf);
    QString getToolTipText() const { return m_edit->toolTip(); }
    void setToolTipText(const QString& text);
    int getMaxLength() const { return m_maxLength; }
    void setMaxLength(int length);
    QString getAccessKeys() const { return m_accessKeys; }
    void setAccessKeys(const QString& keys);
    bool getAllowSCTag() const { return m_allowSCTag; }
    void setAllowSCTag(bool allow);
    bool getAllowVFTag() const { return m_allowVFTag; }
    void setAllowVFTag(bool allow);
    bool getIsRTF() const { return m_isRTF; }
    void setIsRTF(bool isRtf);
    int getInputCharset() const { return m_inputCharset; }
    void setInputCharset(int filterType);
    QString getCustomCharset() const { return m_customCharset; }
    void setCustomCharset(const QString& charset);

    int getSelStart() const;
    void setSelStart(int start);
    int getSelLength() const;
    void setSelLength(int length);

    // Replaces the whole value without raising an event.
    void setText(const QString& text);
    // The rich text when the box is rich, else the plain text.
    QString getText() const;
    bool containsSCTags() const;
    // The value with every tag in the format of its first character.
    QString readValue();
    void executeSelectionChange();
    void executeKeyDown(int& keyCode, int& shift);
    // The rich-text box with the selection of the editor.
    RichTextBox* getRTB();
    // Takes the selection of the rich-text box into the editor after a change made through it.
    void takeSelectionFromRTB();
    bool isBlank() const;
    void insertText(const QString& text);
    void clearText();
    clsEventQueue& getEventQueue() { return m_queue; }
    QTextEdit* editor() const { return m_edit; }
    QList<QWidget*> getControls() const { return {m_edit}; }

    // The typed character as the box takes it: switched to the other case when only that is allowed.
    QChar mapTypedCharacter(QChar typed) const;

    // The host's store of the design-time properties: read in the order of the keys, each
    // written with the default with which it is read.
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

signals:
    void propertyChanged(const QString& key);
    void eveEnterPressed();
    void eveKeyDown(int& keyCode, int& shift);
    void eveSelectionChanged();
    void eveTextChanged();
    void eveDblClick();

private:
    friend class wFilteredTextEdit;
    void handleSelectionChange();
    void handleTextChange();
    void handleDeleteKey(bool forward);
    bool widenSelectionToTags();
    void adjustSelectionToTags();
    void applyInputFilter();
    void applyForeColor();
    void applyScrollBars();
    void unifyTagFormats();
    bool isCaretInAllowedTag(int docPosition) const;
    int toTextPosition(int docPosition) const;
    int toDocPosition(int textPosition) const;
    QString plainText() const;

    mutable RichTextBox m_box;
    wFilteredTextEdit* m_edit;
    clsEventQueue m_queue;
    quint32 m_foreColor = 0;
    quint32 m_backColor = 0xFFFFFF;
    int m_scrollBars = 0;
    QString m_accessKeys;
    bool m_multiLine = false;
    int m_maxLength = 0;
    bool m_allowSCTag = false;
    bool m_allowVFTag = false;
    bool m_isRTF = false;
    int m_inputCharset = 18;
    QString m_customCharset;
};
