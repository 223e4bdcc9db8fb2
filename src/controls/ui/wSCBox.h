#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QTextEdit>
#include <QWidget>

class clsPropertyBag;
class wHyperLabel;

// The text box of wSCBox: pasted text goes in as plain text, a pasted object (a picture, any
// other data) is refused with a message.
class wSCTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    using QTextEdit::QTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

// A short text that may hold special-character tags "[[name]]", with a link above it that inserts
// one from the special-character dialog. A tag acts as one character: the selection takes it whole
// and Backspace or Delete beside it removes all of it. Enter never breaks the line; it raises
// enterPressed.
class wSCBox : public QWidget
{
    Q_OBJECT

public:
    explicit wSCBox(QWidget* parent = nullptr);

    bool enabled() const;
    void setEnabled(bool enabled);
    QString wkvToolTipText() const;
    void setWkvToolTipText(const QString& text);
    void insertText(const QString& text);
    QString getText() const;
    QList<QWidget*> getControls() const;
    // The link's action, as a click on it runs it.
    void insertSpecialCharacter();

    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

signals:
    void textChange(const QString& text);
    void enterPressed();
    void propertyChanged(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyEnabled(bool enabled);
    void keepTagsWhole();
    // Backspace (-1) or Delete (+1) beside a tag selects the tag, so the key removes all of it.
    void takeTagWhole(int direction);

    wHyperLabel* m_wHyperLabel_SC;
    wSCTextEdit* m_rtbSpecialChar;
    clsEventQueue m_eventQueue;
};
