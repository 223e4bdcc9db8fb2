#pragma once

#include "platform/RichTextBox.h"
#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QTextEdit;
class QToolBar;
class clsDocument;
class clsTextField;
class wCompositeText;
class wColorLabel;
class wFontName;
class wFontSize;

// The rich-text panel: a formatting tool bar, font name and size, text colour and the text of a text
// field, with its background colour and vertical alignment. The text is edited in the composite text
// editor, whose "+ Field" inserts variable fields through their dialogs.
class wRTF : public QWidget
{
    Q_OBJECT

public:
    explicit wRTF(QWidget* parent = nullptr);
    ~wRTF() override;

    void initializeValues(const clsTextField& field, clsDocument* document = nullptr);
    void readValues(clsTextField& field);
    bool isBlank() const;
    // The chosen font name and size become the user's drawing defaults.
    void savePreferences();
    RichTextBox& getRtbBox();
    wCompositeText* compositeText() const { return m_wCompositeText1; }
    QTextEdit* editor() const { return m_editor; }
    QAction* action(const QString& key) const;
    QList<QWidget*> getControls() const;

signals:
    void textChange(const QString& text);

private:
    void showSelectionFormat();
    void setVerticalAlignment(int alignment);

    QToolBar* m_tlbFont;
    wCompositeText* m_wCompositeText1;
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
