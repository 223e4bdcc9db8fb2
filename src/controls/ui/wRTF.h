#pragma once

#include "platform/RichTextBox.h"
#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QTextEdit;
class QToolBar;
class clsTextField;
class wColorLabel;
class wFontName;
class wFontSize;

// The rich-text panel: a formatting tool bar, font name and size, text colour and the text of a text
// field, with its background colour and vertical alignment. The text is edited in a plain text editor
// over the rich-text box's document; the composite field editor takes its place later.
class wRTF : public QWidget
{
    Q_OBJECT

public:
    explicit wRTF(QWidget* parent = nullptr);
    ~wRTF() override;

    void initializeValues(const clsTextField& field);
    void readValues(clsTextField& field);
    bool isBlank() const;
    // The chosen font name and size become the user's drawing defaults.
    void savePreferences();
    RichTextBox& getRtbBox() { return m_box; }
    QTextEdit* editor() const { return m_editor; }
    QAction* action(const QString& key) const;
    QList<QWidget*> getControls() const;

signals:
    void textChange(const QString& text);

private:
    void showSelectionFormat();
    void setVerticalAlignment(int alignment);

    RichTextBox m_box;
    QToolBar* m_tlbFont;
    QTextEdit* m_editor;
    wColorLabel* m_wForeColorLabel;
    wFontName* m_wFontName1;
    wFontSize* m_wFontSize1;
    QCheckBox* m_chkBackColor;
    wColorLabel* m_wBackColorLabel;
    QList<QAction*> m_actions;
    int m_verticalAlignment = 0;
    clsEventQueue m_eventQueue;
};
